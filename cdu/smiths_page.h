// What every SMITHS_FMS page shares: the 282 x 245 design grid scaled to the screen, the green and
// black brushes, the green pen, the Arial fonts of 18 and 12 pixels, and the helpers that draw
// texts, box prompts, entry boxes, the ACT/MOD tag and the bottom line. One SmithsPage lives for
// one page call; its objects go when it does.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

constexpr int32_t kSmithsGridWidth = 282;
constexpr int32_t kSmithsGridHeight = 245;
constexpr gdiplus::ARGB kSmithsGreen = 0xFF00FA00u;
constexpr gdiplus::ARGB kSmithsBlack = 0xFF000000u;
// Longest text a page draws in one call (the rest is cut).
constexpr size_t kSmithsTextMax = 99;

// The entry box: a green filled rectangle from (x, y), 14 units a character wide and 20 high.
// PREV PAGE and NEXT PAGE on a page of `count` sub-pages: PREV steps down and wraps below 1 to the
// count, NEXT steps up and wraps past the count to 1 (the keys swapped where `reversed`); a page
// outside 1..count starts again at 1. True when the page wrapped upward to 1.
bool step_smiths_page(int32_t& page, int32_t count, bool reversed = false);

void draw_entry_box_smiths(DisplayState* state, int32_t x, int32_t y, gdiplus::Graphics* g, int32_t chars);

class SmithsPage {
 public:
  SmithsPage(DisplayState* state, gdiplus::Graphics* g);
  // A page in another design grid (the C-17 CDU's own pages are 365 x 289), with its bottom line
  // at bottom_y.
  SmithsPage(DisplayState* state, gdiplus::Graphics* g, int32_t grid_width, int32_t grid_height, float bottom_y);
  SmithsPage(const SmithsPage&) = delete;
  SmithsPage& operator=(const SmithsPage&) = delete;

  gdiplus::Graphics* graphics() const { return g_; }
  DisplayState* state() const { return state_; }

  // Text at a point, green, in the large (18) or small (12) font.
  void large(float x, float y, std::string_view text) const;
  void small(float x, float y, std::string_view text) const;
  // Black text in the large font (over an entry box).
  void large_black(float x, float y, std::string_view text) const;
  // Large text over an entry box of its own length at (x, y).
  void boxed(float x, float y, std::string_view text) const;
  // The text cut so that in the large font it takes at most `width` grid units, its last
  // character then the continues mark; the whole text when it fits.
  std::string fit_large(std::string_view text, float width) const;
  // Large text drawn right to left into the box from right - per_char * n to right, y to y + 20,
  // so that it ends at `right`.
  void large_right(float right, float per_char, float y, std::string_view text) const;
  // `count` box outlines 5 wide and 10 high, the first at x0, `step` apart, from y to y + 10.
  void box_prompts(int32_t x0, int32_t step, int32_t count, int32_t y) const;
  // "ACT" at (ax, 0) while route_state is 3; "MOD" in black on a 3-character entry box at (20, 0)
  // while it is 4, the text at (mx, 0).
  void route_status_tag(float ax, float mx) const;
  // The bottom line at (0, 227): the message when there is one, else the scratchpad, of the unit
  // being drawn.
  void bottom_line() const;
  // Text in Arial of another size (15 and 20 on a few pages, Courier New bold 14 on NAV STATUS).
  void sized(float size, float x, float y, std::string_view text) const;
  void courier_bold(float size, float x, float y, std::string_view text) const;
  // A line with the green pen of the given width.
  void line(float width, float x1, float y1, float x2, float y2) const;
  // A green filled rectangle.
  void fill(float x, float y, float w, float h) const;

 private:
  void text(const gdiplus::Font& font, const gdiplus::Brush& brush, float x, float y, std::string_view s) const;

  DisplayState* state_;
  gdiplus::Graphics* g_;
  gdiplus::SolidBrush green_;
  gdiplus::SolidBrush black_;
  gdiplus::Pen pen_;
  gdiplus::FontFamily arial_;
  gdiplus::Font large_;
  gdiplus::Font small_;
  gdiplus::StringFormat right_to_left_;
  float bottom_y_ = 227.0f;
};

}  // namespace vyr

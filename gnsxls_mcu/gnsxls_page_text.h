// What every GNSXLS page function shares: the scaled font and brushes of one call, the line
// markers drawn last, and the line-state helpers of the selection lists.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Font, brushes and markers of one page call; the world transform is scaled to the 495 x 400 grid
// on construction and reset when the page is done.
class GnsxlsPageText {
 public:
  GnsxlsPageText(DisplayState* state, gdiplus::Graphics* g);
  ~GnsxlsPageText();
  GnsxlsPageText(const GnsxlsPageText&) = delete;
  GnsxlsPageText& operator=(const GnsxlsPageText&) = delete;

  void text(float x, float y, std::string_view s, gdiplus::ARGB colour);
  // The same in a font of another size (the few smaller lines).
  void text_sized(float x, float y, std::string_view s, gdiplus::ARGB colour, float size);
  // Text in a field that ends at grid x `right`: cut to the characters that fit (the font is
  // monospaced) with the continues mark, so it never runs into the next column.
  void field(float x, float y, std::string_view s, float right, gdiplus::ARGB colour);
  // A selected field: the yellow box as wide as the text (at least `chars`), the text in black.
  void boxed(int32_t x, int32_t y, std::string_view s, int32_t chars = 0);
  // Line key marker ("<" on the left keys, ">" on the right ones unless a glyph is given), drawn
  // when the page is done.
  void marker(int32_t key, const char* glyph = nullptr) {
    if (key < 1 || key > 10) return;
    markers_[key] = true;
    glyphs_[key] = glyph;
  }
  // The glyph of the right-hand markers (">" unless a page points its right keys with "<").
  void right_marker_glyph(const char* glyph) { right_glyph_ = glyph; }
  // The plain design-grid scale (after a page drew in a moved transform).
  void grid_transform();
  gdiplus::Graphics* graphics() const { return g_; }

 private:
  DisplayState* state_;
  gdiplus::Graphics* g_;
  gdiplus::FontFamily family_;
  gdiplus::Font font_;
  bool markers_[11] = {};
  const char* glyphs_[11] = {};
  const char* right_glyph_ = ">";
};

// Line state of line key n (1..10); anything else reaches a spare slot.
int32_t& gnsxls_ls(int32_t n);
// Pages of a list of `count` items, `per_page` a page; at least 1.
int32_t gnsxls_list_pages(int32_t count, int32_t per_page);
void gnsxls_zero_keys(std::initializer_list<int32_t> keys);
// The six cursor keys of the selection lists: two cursor places each (3L..5L left, 3R..5R right);
// built_stops: the key's second press ends the selection instead of taking the lower place.
void gnsxls_cursor_key(int32_t key, int32_t cursor_upper, bool built_stops);

// One selection list of the DEPARTURE, ARRIVAL and APCH pages: items first..count in twelve places
// (six rows from y 160 at left_x, then six at x 292). The item at the cursor place
// (gnsxls_list_mode) is boxed in its "?" form and copied into the entry line. Returns the number
// of items drawn.
enum class GnsxlsListKind { kRunway, kName, kTransition };
int32_t gnsxls_draw_selection_list(GnsxlsPageText& t, int32_t first, int32_t count, int32_t left_x,
                                   GnsxlsListKind kind, const std::function<const char*(int32_t)>& text_of);
// The markers of the six cursor keys for a list of `drawn` items, with the glyphs of the left and
// the right keys.
void gnsxls_list_cursor_markers(GnsxlsPageText& t, int32_t drawn, const char* left, const char* right);
// Digit fields typed from the right: a digit enters at the last of the field's digit places and
// pushes the others one place left; BACK takes the last digit out and moves the others back right,
// leaving the first place blank. Places outside the text are ignored.
void gnsxls_push_digit(std::string& s, std::initializer_list<size_t> places, char digit);
void gnsxls_pop_digit(std::string& s, std::initializer_list<size_t> places);
// The airport prompt of the selection pages while no airport is set; true when one is.
bool gnsxls_airport_prompt(GnsxlsPageText& t, const std::string& airport);
// The title line of the selection pages: the title, the airport (boxed entry while line 6 is
// open) and the list page counter.
void gnsxls_selection_title(GnsxlsPageText& t, const char* title, const std::string& airport, int32_t page,
                            int32_t pages);
// One choice line of the selection pages (RUNWAY, SID, TRANSITION...): yellow while its list is open.
void gnsxls_choice_line(GnsxlsPageText& t, float y, const char* label, const std::string& value, bool open);
// The SELECT? and ERASE? prompts under the built legs of a selection page.
void gnsxls_select_erase_prompts(GnsxlsPageText& t);
// A caption of the page (its title, the heading of its legs, its instruction line), or, while an
// insertion made on this page was refused for room, "FLIGHT PLAN FULL" in its place: every line
// of a page may hold a row, so the notice takes the one line that holds none.
void gnsxls_caption(GnsxlsPageText& t, float x, float y, std::string_view caption, gdiplus::ARGB colour);

}  // namespace vyr

namespace vyr {

// Ten-character position fields from a position: "N 47 26.58" and "W122 18.27" (seconds after the
// point). three_digit_lon: a two-digit longitude gets a leading "0" ("W098 05.07"); otherwise it
// takes the latitude's places ("E 08 32.05").
void gnsxls_position_fields(double lat, double lon, bool three_digit_lon, std::string& lat_field,
                            std::string& lon_field);

}  // namespace vyr

/*
 * Draws the common parts of a page for one page call and steps a sub-page number from the pending
 * PREV and NEXT keys. The constructor puts the design grid on the graphics, so positions given
 * afterwards are in grid units. Text placed at a point passes through one helper that skips null
 * graphics and empty text and cuts what is too long. The bottom line reads the active unit at the
 * moment it is called, so a page should call it after its keys have acted.
 */
#include "cdu/smiths_page.h"

#include "display/label_text.h"

#include <cmath>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "display/draw_frame.h"
#include "flightplan/route.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

// A page out of range is set to 1 even when no key is pending. With count 3, NEXT on page 3 gives
// 1 and true, while PREV on page 1 gives 3 and false, as the downward wrap is not reported.
bool step_smiths_page(int32_t& page, int32_t count, bool reversed) {
  if (page < 1 || page > count) page = 1;
  const bool prev = smiths_prev_page_key == 1;
  if (!prev && smiths_next_page_key != 1) return false;
  // PREV is looked at first: with both keys down the page follows PREV.
  if (prev == reversed) {
    if (page >= count) {
      page = 1;
      return true;
    }
    ++page;
  } else {
    page = page <= 1 ? count : page - 1;
  }
  return false;
}

namespace {

std::string_view cut(std::string_view s) { return s.size() > kSmithsTextMax ? s.substr(0, kSmithsTextMax) : s; }

// A width in grid units from a count of characters (at most kSmithsTextMax of them).
float grid_units(float per_char, size_t chars) {
  return per_char * static_cast<float>(chars > kSmithsTextMax ? kSmithsTextMax : chars);
}

}  // namespace

void draw_entry_box_smiths(DisplayState* /*state*/, int32_t x, int32_t y, gp::Graphics* g, int32_t chars) {
  if (g == nullptr || chars <= 0) return;
  if (chars > static_cast<int32_t>(kSmithsTextMax)) chars = static_cast<int32_t>(kSmithsTextMax);
  gp::SolidBrush green(kSmithsGreen);
  g->FillRectangle(&green, x, y, saturate_i32(14.0 * chars), 20);
}

SmithsPage::SmithsPage(DisplayState* state, gp::Graphics* g)
    : SmithsPage(state, g, kSmithsGridWidth, kSmithsGridHeight, 227.0f) {}

// The fonts take the address of arial_, so arial_ must stay declared before large_ and small_ in
// the class: members are built in declaration order, whatever the order written here.
SmithsPage::SmithsPage(DisplayState* state, gp::Graphics* g, int32_t grid_width, int32_t grid_height, float bottom_y)
    : state_(state),
      g_(g),
      green_(kSmithsGreen),
      black_(kSmithsBlack),
      pen_(kSmithsGreen, 1.0f),
      arial_(std::string_view("Arial")),
      large_(&arial_, 18.0f, gp::FontStyleRegular, gp::UnitPixel),
      small_(&arial_, 12.0f, gp::FontStyleRegular, gp::UnitPixel),
      right_to_left_(gp::StringFormatFlagsDirectionRightToLeft) {
  bottom_y_ = bottom_y;
  // Line alignment is the vertical one in GDI+ and keeps the text at the top of its box; the
  // right-to-left flag is what brings it to the right edge.
  right_to_left_.SetLineAlignment(gp::StringAlignmentNear);
  if (g_ != nullptr && state_ != nullptr)
    apply_grid_scale(g_, state_->pixel_width, state_->pixel_height, grid_width, grid_height);
}

void SmithsPage::text(const gp::Font& font, const gp::Brush& brush, float x, float y, std::string_view s) const {
  if (g_ == nullptr || s.empty()) return;
  g_->DrawString(cut(s), &font, gp::PointF(x, y), &brush);
}

void SmithsPage::large(float x, float y, std::string_view s) const { text(large_, green_, x, y, s); }
void SmithsPage::small(float x, float y, std::string_view s) const { text(small_, green_, x, y, s); }
void SmithsPage::large_black(float x, float y, std::string_view s) const { text(large_, black_, x, y, s); }

void SmithsPage::boxed(float x, float y, std::string_view s) const {
  // The box goes down first, or it would cover the letters. Its length is that of the cut text,
  // which is what gets drawn.
  draw_entry_box_smiths(state_, saturate_i32(x), saturate_i32(y), g_, static_cast<int32_t>(cut(s).size()));
  large_black(x, y, s);
}

std::string SmithsPage::fit_large(std::string_view s, float width) const {
  s = cut(s);
  if (g_ == nullptr || s.empty()) return std::string(s);
  auto fits = [&](std::string_view t) {
    gp::RectF box;
    // A failed measurement counts as fitting, so the text is then kept rather than cut to nothing.
    if (g_->MeasureString(t, &large_, gp::RectF(0.0f, 0.0f, 10000.0f, 100.0f), nullptr, &box) != gp::Ok) return true;
    return box.Width <= width;
  };
  if (fits(s)) return std::string(s);
  // The first try is already one character shorter: "ABCDE" is tried as "ABCD" and the mark, then
  // "ABC" and the mark. At n 0 the result is empty, even where the mark alone would fit.
  for (size_t n = s.size(); n-- > 0;) {
    std::string t(s.substr(0, n));
    t += kContinuesMark;
    if (fits(t) || n == 0) return n == 0 ? std::string() : t;
  }
  return {};
}

void SmithsPage::large_right(float right, float per_char, float y, std::string_view s) const {
  if (g_ == nullptr || s.empty()) return;
  s = cut(s);
  // With right 270, per_char 10 and three characters the box runs from 240 to 270.
  const float w = grid_units(per_char, s.size());
  g_->DrawString(s, &large_, gp::RectF(right - w, y, w, 20.0f), &right_to_left_, &green_);
}

void SmithsPage::box_prompts(int32_t x0, int32_t step, int32_t count, int32_t y) const {
  if (g_ == nullptr) return;
  for (int32_t k = 0; k < count && k < 24; ++k) {
    const int32_t x = saturate_i32(static_cast<double>(x0) + static_cast<double>(step) * k);
    // DrawLines does not close a figure, so the fifth point repeats the first. An x0 of 5 and a
    // step of 10 put the boxes at 5, 15 and 25.
    const gp::Point outline[5] = {{x, y}, {x + 5, y}, {x + 5, y + 10}, {x, y + 10}, {x, y}};
    g_->DrawLines(&pen_, outline, 5);
  }
}

void SmithsPage::route_status_tag(float ax, float mx) const {
  if (route_state == 3) {
    large(ax, 0.0f, "ACT");
  } else if (route_state == 4) {
    // Only the text follows mx; the box stays at 20 and ends at 62.
    draw_entry_box_smiths(state_, 20, 0, g_, 3);
    large_black(mx, 0.0f, "MOD");
  }
}

void SmithsPage::bottom_line() const {
  const CduContext& cdu = active_cdu();
  large(0.0f, bottom_y_, cdu.message.empty() ? cdu.scratchpad : cdu.message);
}

void SmithsPage::sized(float size, float x, float y, std::string_view s) const {
  if (g_ == nullptr || s.empty()) return;
  gp::Font font(&arial_, size, gp::FontStyleRegular, gp::UnitPixel);
  text(font, green_, x, y, s);
}

void SmithsPage::courier_bold(float size, float x, float y, std::string_view s) const {
  if (g_ == nullptr || s.empty()) return;
  gp::FontFamily courier(std::string_view("Courier New"));
  gp::Font font(&courier, size, gp::FontStyleBold, gp::UnitPixel);
  text(font, green_, x, y, s);
}

void SmithsPage::line(float width, float x1, float y1, float x2, float y2) const {
  if (g_ == nullptr) return;
  gp::Pen pen(kSmithsGreen, width);
  g_->DrawLine(&pen, x1, y1, x2, y2);
}

void SmithsPage::fill(float x, float y, float w, float h) const {
  if (g_ == nullptr) return;
  g_->FillRectangle(&green_, x, y, w, h);
}

}  // namespace vyr

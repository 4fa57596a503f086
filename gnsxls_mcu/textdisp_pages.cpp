/*
 * Draws one of four text pages per call and applies the pending key presses to it.
 * draw_text_pages_display scales the grid to the window, picks the page, calls it and then clears
 * the key flags. The pages keep their cursor and first visible row in globals, so a position
 * survives between calls, while a TextPainter lasts for one page call. Choosing a plan or runway
 * also updates the MCU's own list globals and leaves a load or tuning request behind. A
 * destination handover can force the APT page for one frame by acting as a typed ident followed by
 * Enter.
 */
#include "gnsxls_mcu/textdisp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "display/label_text.h"
#include "flightplan/messages.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Drawing coordinates are in this 210 by 108 grid; a 420 by 216 window doubles them.
constexpr float kGridW = 210.0f;
constexpr float kGridH = 108.0f;
constexpr gp::ARGB kCyan = 0xFF00E6E9u;
constexpr gp::ARGB kYellow = 0xFFFFFF00u;
constexpr gp::ARGB kPurple = 0xFF800080u;

// Rows count from 1: row 1 is at 12 and row 8 at 82, which leaves 92 for the entry line.
float row_y(int32_t k) { return 12.0f + 10.0f * static_cast<float>(k - 1); }

std::string cut(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(0, n); }

// Fonts and brushes of one page call.
class TextPainter {
 public:
  // Both fonts are built from family_, which therefore has to be declared before them.
  explicit TextPainter(gp::Graphics* g)
      : g_(g), family_(std::string_view("Courier New")), title_(&family_, 14.0f, gp::FontStyleBold, gp::UnitPixel),
        row_(&family_, 12.0f, gp::FontStyleBold, gp::UnitPixel) {}
  void title(const std::string& s) { draw(s, title_, kCyan, 0.0f, 0.0f); }
  void row(const std::string& s, gp::ARGB c, float x, float y) { draw(s, row_, c, x, y); }
  void line(float x1, float y1, float x2, float y2) {
    gp::Pen pen{gp::Color(kCyan), 1.0f};
    g_->DrawLine(&pen, x1, y1, x2, y2);
  }
  // The box framing list row c, w wide.
  void cursor_box(int32_t c, float w) {
    const float top = 10.0f * static_cast<float>(c) + 3.0f, bottom = 10.0f * static_cast<float>(c) + 13.0f;
    line(0, top, w, top);
    line(w, top, w, bottom);
    line(w, bottom, 0, bottom);
    line(0, bottom, 0, top);
  }
  void entry_line() { row("> " + textdisp_entry, kCyan, 0.0f, 92.0f); }

 private:
  void draw(const std::string& s, gp::Font& f, gp::ARGB c, float x, float y) {
    gp::SolidBrush b{gp::Color(c)};
    g_->DrawString(s, &f, gp::PointF(x, y), &b);
  }
  gp::Graphics* g_;
  gp::FontFamily family_;
  gp::Font title_, row_;
};

// Plans are numbered from 1, so the highest usable index is one less than the number of slots.
int32_t listed_plans() { return std::clamp(stored_plan_count, 0, kStoredPlanSlots - 1); }

// Up and down of an eight-row list of n items: the cursor row c moves, and at rows 1 and 8 the
// first row f scrolls.
void scroll_rows(int32_t& c, int32_t& f, int32_t n) {
  if (textdisp_key_up == 1) {
    if (c >= 2) --c;
    else if (f > 1) --f;
  }
  // The cursor is on item f + c - 1, and down works only while another item follows. With n = 20,
  // f = 5 and c = 8 that is item 12, so f becomes 6 and the cursor stays on row 8. The 64-bit sum
  // cannot overflow.
  if (textdisp_key_down == 1 && static_cast<int64_t>(c) - 1 + f < n) {
    if (c < 8) ++c;
    else ++f;
  }
}

}  // namespace

void textdisp_fpln_page(DisplayState*, gp::Graphics* g) {
  TextPainter p(g);
  p.title("FPLN:");
  const int32_t n = listed_plans();
  int32_t& c = textdisp_fpln_cursor;
  int32_t& f = textdisp_fpln_first;
  c = std::clamp(c, 1, 8);
  // The plan count may have dropped since the last call; an empty list still keeps f at 1.
  f = std::clamp(f, 1, std::max(n, 1));
  scroll_rows(c, f, n);
  if (textdisp_key_pgup == 1) f = std::max(f - 8, 1);
  // Paging needs a plan below the visible eight. With n = 12 and f = 1, f becomes 9; cursor row 4
  // then holds plan 12 and stays, while row 5 would be plan 13 and goes back to row 1.
  if (textdisp_key_pgdn == 1 && f + 7 < n) {
    f += 8;
    if (c - 1 + f > n) c = 1;
  }
  for (int32_t k = 1; k <= 8; ++k) {
    const int32_t plan = f + k - 1;
    if (plan > n) break;
    p.row(cut(stored_flight_plans[plan].name, 34), k == stored_plan_index ? kYellow : kCyan, 0.0f, row_y(k));
  }
  p.cursor_box(c, 105.0f);
  p.entry_line();
  if (textdisp_key_enter == 1) {
    const int32_t plan = f + c - 1;
    // Only a listed plan with a file name is loaded.
    if (plan >= 1 && plan <= n && !stored_flight_plans[plan].name.empty()) {
      if (stored_plan_index != c) {
        stored_plan_index = c;
        mcu_fpln_first = f;
        mcu_fpln_loaded_row = c;
      }
      // The page reads no plan itself; it leaves the file name and the request in globals.
      route_file_name = stored_flight_plans[plan].name;
      route_load_request = 3;
    }
  }
}

void textdisp_apt_page(DisplayState*, gp::Graphics* g) {
  TextPainter p(g);
  if (textdisp_key_enter == 1 && !textdisp_entry.empty()) {
    // The ident is copied first, so the call does not depend on textdisp_entry, which is cleared
    // below.
    const std::string ident = textdisp_entry;
    set_route_airport(ident, 0);
    textdisp_apt_row = 1;
    textdisp_entry.clear();
    selected_runway = -999;
    mcu_apt_row = 1;
    mcu_apt_cursor = -999;
    // Enter is used up here. Left set, it would also select the runway under the cursor further
    // down and request tuning for it.
    textdisp_key_enter = 0;
  }
  // The page stays blank in this frame, since the caller has already cleared the surface.
  if (route_load_request_last == 1) return;
  const int32_t k = std::clamp(airport_runway_count, 0, static_cast<int32_t>(slot_runway_capacity));
  int32_t& r = textdisp_apt_row;
  int32_t& f = runway_list_first;
  r = std::clamp(r, 1, 8);
  // A first row beyond the list goes back to the top instead of to the last runway: f = 9 with 4
  // runways becomes 1.
  if (f < 1 || f > std::max(k, 1)) f = 1;
  if (k == 0) {
    p.title("APT:");
  } else {
    // Ident and elevation of one airport: the one whose runways are listed.
    p.title(format_label(64, "APT: %-4s - Elev:%s", cut(loaded_airport_ident, 6).c_str(),
                         cut(last_set_airport_elevation, 6).c_str()));
  }
  scroll_rows(r, f, k);
  for (int32_t i = 1; i <= 8; ++i) {
    const int32_t rwy = f + i - 1;
    if (rwy > k) break;
    const RunwayRecord& w = airport_runways[rwy];
    // The cuts hold the text fields to their column widths, so a long value cannot push the later
    // columns aside. A heading of 7 shows as 007.
    const std::string row = format_label(64, "%-3s %3s %-6s %03d %6d", cut(w.designator, 3).c_str(),
                                         cut(w.runway_text, 3).c_str(), cut(w.ils_frequency, 6).c_str(),
                                         saturate_i32(w.heading), w.length_ft);
    p.row(row, rwy == selected_runway ? kYellow : kCyan, 0.0f, row_y(i));
  }
  p.cursor_box(r, 25.0f);
  p.entry_line();
  if (textdisp_key_enter == 1 && k > 0) {
    // selected_runway is the runway's index in airport_runways, as the tuning reads it.
    const int32_t rwy = f + r - 1;
    // Enter on the runway already selected deselects it, with no tuning request and no message.
    if (rwy == selected_runway) {
      selected_runway = -999;
      // The row limit of 8 does not depend on the list length, so the cursor can be below the last
      // runway; Enter then does nothing.
      mcu_apt_cursor = -999;
    } else if (rwy >= 1 && rwy <= k) {
      selected_runway = rwy;
      mcu_apt_cursor = r;
      mcu_runway_list_first = f;
      radio_tune_request = 1;
      const RunwayRecord& w = airport_runways[rwy];
      append_message("APP" + std::string(w.designator) + "-" + std::string(w.ils_frequency) + " Set");
    }
  }
}

void textdisp_perf_page(DisplayState*, gp::Graphics* g) {
  TextPainter p(g);
  p.title("PERF:");
  // A flight time that is not finite counts as zero. A negative one shows 00:00:00, but its own
  // value still appears in the brackets. 3725.4 gives 01:02:05 and 3725.
  const double t = std::isfinite(flight_time_seconds) ? flight_time_seconds : 0.0;
  const int32_t s = std::max(saturate_i32(t), 0);
  p.row(format_label(64, "Flt Time: %02d:%02d:%02d (%6.0f)", s / 3600, s % 3600 / 60, s % 60, t), kCyan, 0.0f, 22.0f);
  p.row("> ", kCyan, 0.0f, 92.0f);
}

void textdisp_msg_page(DisplayState*, gp::Graphics* g) {
  TextPainter p(g);
  const int32_t n = std::clamp(message_count, 0, message_list_max);
  p.title(format_label(32, "MSG: (%d)", n));
  int32_t& c = textdisp_msg_cursor;
  int32_t& f = textdisp_msg_first;
  // Row 0 means no cursor and draws no underline. The first down press with a message listed moves
  // it to row 1, and up does not bring it back to 0.
  c = std::clamp(c, 0, 8);
  f = std::clamp(f, 1, std::max(n, 1));
  scroll_rows(c, f, n);
  for (int32_t k = 1; k <= 8; ++k) {
    const int32_t line = f + k - 1;
    // Row 1 is drawn even for an empty list, as its number with no text; message_list is not read
    // in that case.
    if (k > 1 && line > n) break;
    const std::string text = line <= n ? cut(message_list[line], 50) : std::string();
    p.row(format_label(64, "%2d %s", line, text.c_str()), kCyan, 0.0f, row_y(k));
  }
  if (c >= 1 && c <= 8) {
    const float y = 10.0f * static_cast<float>(c) + 13.0f;
    p.line(0.0f, y, 25.0f, y);
  }
}

void draw_text_pages_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height) {
  if (hdc == nullptr) return;
  if (state != nullptr) {
    state->pixel_width = width;
    state->pixel_height = height;
  }
  auto g = std::make_unique<gp::Graphics>(hdc);
  g->SetSmoothingMode(gp::SmoothingModeHighQuality);
  g->Clear(gp::Color(0x00000000u));
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(width) / kGridW, static_cast<float>(height) / kGridH);
  // The band is filled before the page is drawn, so the entry text lies on top of it.
  if (textdisp_keyboard_entry == 1) {
    const gp::PointF box[5] = {{0, 92}, {220, 92}, {220, 104}, {0, 104}, {0, 92}};
    gp::SolidBrush fill{gp::Color(kPurple)};
    gp::Pen pen{gp::Color(kPurple), 1.0f};
    g->FillPolygon(&fill, box, 5);
    g->DrawPolygon(&pen, box, 5);
  }
  // A destination set up far from the origin hands its airport to the APT page.
  if (dest_airport_setup == 1 && textdisp_entry.empty() && active_route_last >= 0 && active_route_last <= kRouteLastMax) {
    double d = 0.0, b = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, active_route[0].lat, active_route[0].lon, d, b);
    if (d > 5.0) {
      textdisp_entry = active_route[active_route_last].ident;
      route_load_request_last = 3;
      // Leaving state 1 makes the handover happen once; otherwise it would repeat as soon as the
      // entry was empty again.
      dest_airport_setup = 2;
    }
  }
  // Only this local copy is changed below, so the page chosen in textdisp_page returns in the next
  // frame.
  int32_t page = textdisp_page;
  if (route_load_request_last == 3) {
    page = 2;
    textdisp_key_enter = 1;
  }
  switch (page) {
    case 1: textdisp_fpln_page(state, g.get()); break;
    case 2: textdisp_apt_page(state, g.get()); break;
    case 3: textdisp_perf_page(state, g.get()); break;
    case 4: textdisp_msg_page(state, g.get()); break;
    default: break;
  }
  // Only the value 3 is cleared, so another load result stays in place. While it is nonzero,
  // mcu_draw_entry_line draws nothing.
  if (route_load_request_last == 3) route_load_request_last = 0;
  g->ResetTransform();
  // Clearing after the page has run makes a key press count for one frame, and a press the page
  // does not use is dropped rather than saved for another page.
  textdisp_key_enter = 0;
  textdisp_key_up = 0;
  textdisp_key_down = 0;
  textdisp_key_pgup = 0;
  textdisp_key_pgdn = 0;
}

}  // namespace vyr

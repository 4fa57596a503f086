/*
 * Draws text, lines and boxes for the MCU pages and lets four cursor keys edit a short entry one
 * character at a time. A page makes a McuPainter for its call and passes it to the drawing code.
 * mcu_edit_entry and mcu_draw_entry_line derive the same working text and bounded position from
 * mcu_entry and mcu_field_edit, so the underline sits on the character the next key changes.
 */
#include "gnsxls_mcu/mcu_screen.h"

#include <vector>

#include "flightplan/exec_erase.h"
#include "flightplan/route_files.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace gdiplus;

bool mcu_refuses_active_change() {
  // An allowed change leaves mcu_message as it was.
  if (!active_route_change_refused()) return false;
  mcu_message = kModPendingMessage;
  mcu_redraw = 1;
  display_refresh_tick = 999;
  return true;
}

// font_ is built from family_, so family_ must stay declared before it in the class: members are
// initialised in declaration order.
McuPainter::McuPainter(Graphics* g)
    : g_(g),
      family_("Courier New"),
      font_(&family_, 14.0f, FontStyleBold, UnitPixel),
      amber_(Color(kMcuAmber)),
      green_(Color(kMcuGreen)),
      pink_(Color(kMcuPink)),
      black_(Color(kMcuBlack)),
      other_(Color(kMcuGreen)),
      pen_(Color(kMcuGreen), 2.0f) {}

SolidBrush& McuPainter::brush(ARGB colour) {
  switch (colour) {
    case kMcuAmber: return amber_;
    case kMcuGreen: return green_;
    case kMcuPink: return pink_;
    case kMcuBlack: return black_;
    default:
      // Colours without a brush of their own, such as kMcuPurple, share this one, so the returned
      // reference keeps its colour only until the next such call.
      other_.SetColor(Color(colour));
      return other_;
  }
}

void McuPainter::text(std::string_view s, ARGB colour, float x, float y) {
  if (g_ == nullptr || s.empty()) return;
  g_->DrawString(s, &font_, PointF(x, y), &brush(colour));
}

void McuPainter::line(ARGB colour, float x1, float y1, float x2, float y2) {
  if (g_ == nullptr) return;
  pen_.SetColor(Color(colour));
  g_->DrawLine(&pen_, x1, y1, x2, y2);
}

void McuPainter::cursor_box(int32_t row, float w) {
  // Row 2 gives 25 to 37, one unit below its text top of 24.
  const float top = 12.0f * static_cast<float>(row) + 1.0f;
  const float bottom = top + 12.0f;
  line(kMcuGreen, 0.0f, top, w, top);
  line(kMcuGreen, w, top, w, bottom);
  line(kMcuGreen, w, bottom, 0.0f, bottom);
  line(kMcuGreen, 0.0f, bottom, 0.0f, top);
}

void McuPainter::fill_black(float x, float y, float w, float h) {
  if (g_ == nullptr) return;
  g_->FillRectangle(&black_, x, y, w, h);
}

std::string mcu_cut(std::string_view s, size_t n) { return std::string(s.substr(0, n < s.size() ? n : s.size())); }

char mcu_char_up(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  // The cycle is blank, 0 to 9, A to Z, then blank again; lower-case letters also land on blank
  // here.
  if (c >= 'Z') return ' ';
  unsigned char r = static_cast<unsigned char>(c + 1);
  if (r == '!') r = '0';
  if (r == ':') r = 'A';
  return static_cast<char>(r);
}

char mcu_char_down(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c < '!') return 'Z';
  unsigned char r = static_cast<unsigned char>(c - 1);
  if (r == '0' - 1) r = ' ';
  if (r == 'A' - 1) r = '9';
  return static_cast<char>(r);
}

namespace {

// The text being edited: the entry with one blank to extend it while it is short.
std::string working_text() {
  std::string w = mcu_cut(mcu_entry, kMcuEntryMax);
  if (w.size() <= 5) w += ' ';
  return w;
}

// The edited position kept on a character of the working text.
int32_t bounded_position(const std::string& w) {
  int32_t p = mcu_field_edit;
  const auto n = static_cast<int32_t>(w.size());
  if (p < 1) p = 1;
  if (p > n) p = n;
  return p;
}

}  // namespace

void mcu_edit_entry() {
  if (mcu_field_edit == 0) return;
  std::string w = working_text();
  int32_t p = bounded_position(w);
  switch (mcu_key_cursor) {
    case 3:
      if (p > 1) --p;
      break;
    case 4:
      if (p < 7 && p < static_cast<int32_t>(w.size())) ++p;
      break;
    case 1:
    case 2: {
      char& c = w[static_cast<size_t>(p - 1)];
      c = mcu_key_cursor == 1 ? mcu_char_up(c) : mcu_char_down(c);
      // Only the first token is kept, so a blank stepped into the text cuts it there: KSFO with a
      // blank third character becomes KS. The blank added by working_text drops out the same way.
      const std::vector<std::string_view> words = split_tokens(w);
      mcu_entry = mcu_cut(token_at(words, 0), kMcuEntryMax);
      break;
    }
    default:
      break;
  }
  mcu_field_edit = p;
}

void mcu_draw_entry_line(McuPainter& p) {
  if (route_load_request_last != 0) return;
  if (mcu_field_edit == 0) {
    p.text("> " + mcu_entry, kMcuGreen, 0.0f, kMcuEntryY);
    return;
  }
  const std::string w = working_text();
  const int32_t pos = bounded_position(w);
  for (size_t i = 0; i < w.size(); ++i) {
    p.text(std::string_view(&w[i], 1), kMcuGreen, 17.0f + 9.0f * static_cast<float>(i), kMcuEntryY);
  }
  // Position 3 gives x = 18, a line from 37 to 46 under the character drawn at 35.
  const float x = 9.0f * static_cast<float>(pos - 1);
  p.line(kMcuPink, 19.0f + x, 75.0f, 28.0f + x, 75.0f);
  p.text("> ", kMcuGreen, 0.0f, kMcuEntryY);
}

}  // namespace vyr

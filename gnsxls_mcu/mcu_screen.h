// The MCU screen's conventions shared by its pages: the 239 x 78 design grid, Courier New bold
// 14 text, the colours, the cursor box and the entry line with its cursor-pad editing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdiplus/gdiplus.h"

namespace vyr {

constexpr int32_t kMcuGridWidth = 239;
constexpr int32_t kMcuGridHeight = 78;

constexpr gdiplus::ARGB kMcuAmber = 0xFFE9B73Eu;
constexpr gdiplus::ARGB kMcuGreen = 0xFF5BE5A7u;
constexpr gdiplus::ARGB kMcuPink = 0xFFFF13D5u;
constexpr gdiplus::ARGB kMcuBlack = 0xFF000000u;
constexpr gdiplus::ARGB kMcuPurple = 0xFF800080u;

// Text rows of the grid: title 0, rows 1..4 at 12 n, the entry line at 61, status texts at 62.
constexpr float kMcuEntryY = 61.0f;
constexpr float kMcuStatusY = 62.0f;
inline float mcu_row_y(int32_t row) { return 12.0f * static_cast<float>(row); }

// The tools of one page call: font, brushes and pens made for the call, deleted with it.
class McuPainter {
 public:
  explicit McuPainter(gdiplus::Graphics* g);
  // Narrow (CP1252) text with its top-left corner at (x, y).
  void text(std::string_view s, gdiplus::ARGB colour, float x, float y);
  void line(gdiplus::ARGB colour, float x1, float y1, float x2, float y2);
  // The four green lines framing list row n, w wide.
  void cursor_box(int32_t row, float w);
  void fill_black(float x, float y, float w, float h);
  gdiplus::Graphics* graphics() const { return g_; }

 private:
  gdiplus::Graphics* g_;
  gdiplus::FontFamily family_;
  gdiplus::Font font_;
  gdiplus::SolidBrush amber_, green_, pink_, black_, other_;
  gdiplus::Pen pen_;
  gdiplus::SolidBrush& brush(gdiplus::ARGB colour);
};

// Asks active_route_change_refused for a change of the active route or of mod_route; a refused
// one shows kModPendingMessage (mcu_message) and the caller changes nothing.
bool mcu_refuses_active_change();

// The text cut to at most n characters.
std::string mcu_cut(std::string_view s, size_t n);

// Cursor-pad editing of mcu_entry (pages APT and DIRTO): the cursor key of this frame acts on the
// character position mcu_field_edit. Nothing happens while cursor editing is off.
void mcu_edit_entry();
// The entry line of pages APT and DIRTO: "> " and mcu_entry, with the underline of the edited
// position while cursor editing is on. Nothing is drawn in the frame of a finished plan load.
void mcu_draw_entry_line(McuPainter& p);
// The character cycle of the cursor pad: forward (up) and backward (down).
char mcu_char_up(char c);
char mcu_char_down(char c);

}  // namespace vyr

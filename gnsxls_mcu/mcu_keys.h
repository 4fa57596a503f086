// The MCU's push keys: what each one records for the next draw, and the few that act at once
// (LNAV, HOLD, PREV/NEXT on the TO page, ENTER on the LEGS page, KBD, APT's runway query).
#pragma once
#include <cstdint>

namespace vyr {

// Ends typed keyboard entry: capture flag off, hook removed, keyboard device released.
void end_mcu_keyboard_entry();

// Key handlers: (x, y within the key, mouse flags) -> 0.
int32_t toggle_mcu_window(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_to_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_fpln_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_lnav_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_dirto_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_hold_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_cross_alt_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_legs_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_up_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_alt_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_apt_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_down_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_kbd_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_cursor_up_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_cursor_left_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_cursor_down_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_cursor_right_key(int32_t x, int32_t y, uint32_t flags);
int32_t press_mcu_enter_key(int32_t x, int32_t y, uint32_t flags);

// One key of the pad as the gauge lays it out: its rectangle in gauge pixels, whether the host
// repeats it while held, and its handler.
struct McuKeyArea {
  const char* label;
  int32_t x, y, width, height;
  bool repeat;
  int32_t (*handler)(int32_t, int32_t, uint32_t);
};
constexpr int kMcuKeyCount = 17;
extern const McuKeyArea mcu_key_areas[kMcuKeyCount];

// PRE_INITIALIZE of the MCU gauge: a full repaint and an immediate sampling frame.
void mcu_after_startup_loads();

}  // namespace vyr

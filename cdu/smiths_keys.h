// The keys of the SMITHS_FMS CDU (both gauges share them and every variable they set): page keys,
// EXEC, DEL and the screen act at once; line-select keys and PREV/NEXT PAGE only record a pending
// key for the page drawn next; character keys edit the scratchpad.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gauge/gauge_records.h"

namespace vyr {

// The scratchpad never holds more than this many characters.
constexpr size_t kSmithsScratchpadMax = 24;

// Character keys A..Z, 0..9, "." and "/": appended while the scratchpad has room. G..Z are also
// echoed to the GNSXLS entry. Other characters are ignored.
void press_smiths_char_key(char c);
void press_smiths_plus_minus_key();
void press_smiths_sp_key();
void press_smiths_del_key();
void press_smiths_clr_key();
// Line-select key code (1..12 as smiths_lsk); any other code does nothing.
void press_smiths_line_key(int32_t code);
void press_smiths_prev_page_key();
void press_smiths_next_page_key();
void press_smiths_init_ref_key();
void press_smiths_rte_key();
void press_smiths_clb_key();
void press_smiths_crz_key();
void press_smiths_des_key();
void press_smiths_dir_intc_key();
void press_smiths_legs_key();
void press_smiths_dep_arr_key();
void press_smiths_hold_key();
void press_smiths_prog_key();
void press_smiths_exec_key();
void press_smiths_fix_key();
// The screen area: shows or hides the unit's popup window 4012.
void press_smiths_screen();

// After every page call: the one-frame flags that hold 1 and a positive smiths_lsk return to 0.
void end_smiths_key_frame(DisplayState* state);

// One key area of the bezel (415 x 640 bezel pixels): the parent area, the child area inside it
// (same place and size, except D whose child is 30 wide), the click kinds and the handler.
struct SmithsKeyArea {
  const char* name;
  int32_t x, y, w, h;
  int32_t child_w;
  uint32_t mouse_flags;  // kMouseLeftSingle
  bool repeats;          // CLR: the click repeats while the button is held
  MouseHandler handler;
};
// The key areas in bezel order (function keys, line keys, letters, digits, the screen), the same
// for SMITHS_FMS and SMITHS_FMS_BR.
extern const SmithsKeyArea smiths_key_areas[];
extern const int32_t smiths_key_area_count;
// The area of a key name ("A", "1L", "EXEC", "CLR", "SCREEN", ...); null when none.
const SmithsKeyArea* find_smiths_key_area(const char* name);
// The key areas as the gauges' mouse-rectangle list: per key a parent area holding one child area
// (hand cursor, left click; CLR also repeats while held), ended by kMouseEnd. Built on first use.
const MouseRect* smiths_mouse_rects();
// Entries of that list before its kMouseEnd: three per key area.
constexpr int32_t kSmithsMouseRectCount = 3 * 69;

}  // namespace vyr

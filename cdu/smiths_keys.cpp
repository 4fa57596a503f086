/*
 * Turns clicks on the panel's keys into changes of the shared smiths state. A table ties each
 * key's name and rectangle to a handler, and from it a list of mouse rectangles is built once for
 * the host. The handlers edit the scratchpad and message, choose a page, or leave a line key code
 * or key flag for the page drawing to read. end_smiths_key_frame clears those codes and flags, so
 * it has to run after the pages have read them; otherwise one press would act again at the next
 * draw.
 */
#include "cdu/smiths_keys.h"

#include <array>
#include <cstring>
#include <string>

#include "cdu/cdu_state.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/panel_services.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"

namespace vyr {

// Takes capitals, digits, "." and "/" and ignores anything else. A full scratchpad drops the
// character without a message.
void press_smiths_char_key(char c) {
  const bool letter = c >= 'A' && c <= 'Z';
  const bool digit = c >= '0' && c <= '9';
  if (!letter && !digit && c != '.' && c != '/') return;
  if (smiths_scratchpad.size() < kSmithsScratchpadMax) smiths_scratchpad.push_back(c);
  // G..Z also type into the GNSXLS, whatever the scratchpad's length.
  if (c >= 'G' && c <= 'Z') type_into_gnsxls_entry(c, 0);
}

// The first press appends a minus and further presses flip that last character: "12" becomes
// "12-", then "12+", then "12-" again.
void press_smiths_plus_minus_key() {
  std::string& s = smiths_scratchpad;
  if (s.size() >= kSmithsScratchpadMax) return;
  if (!s.empty() && s.back() == '-') {
    s.back() = '+';
  } else if (!s.empty() && s.back() == '+') {
    s.back() = '-';
  } else {
    s.push_back('-');
  }
}

// Also the confirming key for DEL: while the message is "DELETE" it empties the message and the
// scratchpad, and returns so that the confirming press does not type a blank.
void press_smiths_sp_key() {
  if (smiths_message == "DELETE") {
    smiths_message.clear();
    smiths_scratchpad.clear();
    return;
  }
  // The blank obeys the same bound as every other character.
  if (smiths_scratchpad.size() < kSmithsScratchpadMax) smiths_scratchpad.push_back(' ');
}

// Deletes nothing by itself. press_smiths_sp_key compares the message with this exact text, so the
// two must change together.
void press_smiths_del_key() { smiths_message = "DELETE"; }

// Clears one thing a press: first the message, uncovering the typed text, then single characters
// from the end.
void press_smiths_clr_key() {
  if (!smiths_message.empty()) {
    smiths_message.clear();
    return;
  }
  // The test is required, as pop_back on an empty string is undefined behaviour.
  if (!smiths_scratchpad.empty()) smiths_scratchpad.pop_back();
}

// Code 0 means no key, so codes outside 1 to 12 are dropped, not stored. There is room for one
// code: a second press before the frame ends replaces the first.
void press_smiths_line_key(int32_t code) {
  if (code < 1 || code > 12) return;
  smiths_lsk = code;
}

// The paging keys only raise flags, since what they step depends on the page being drawn;
// smiths_stored_flight_plans_page, for one, tests them for 1.
void press_smiths_prev_page_key() { smiths_prev_page_key = 1; }
void press_smiths_next_page_key() { smiths_next_page_key = 1; }

// Opens page 26 while active_wpt_index is 999 and page 3 otherwise.
void press_smiths_init_ref_key() {
  smiths_perf_subpage = 1;
  smiths_page = active_wpt_index == 999 ? 26 : 3;
}

void press_smiths_rte_key() {
  smiths_page = 22;
  smiths_rte_subpage = 1;
  smiths_rte_key = 1;
}

void press_smiths_clb_key() { smiths_page = 34; }
void press_smiths_crz_key() { smiths_page = 35; }
void press_smiths_des_key() { smiths_page = 36; }

// Page 6 serves three keys and smiths_legs_mode tells them apart: 0 for LEGS, 1 for DIR INTC, 2
// for HOLD. Below route_state 2 the page on show stays and only a message is set.
void press_smiths_dir_intc_key() {
  if (route_state >= 2) {
    smiths_legs_mode = 1;
    smiths_page = 6;
  } else {
    smiths_message = "NO ACTIVE ROUTE";
  }
}

// Resets the mode and the chosen legs, because a DIR INTC or HOLD begun earlier would otherwise
// still be in force on the same page.
void press_smiths_legs_key() {
  smiths_page = 6;
  smiths_legs_mode = 0;
  smiths_dir_intc_leg = 0;
  smiths_hold_at_leg = 0;
  smiths_legs_subpage = 1;
  smiths_legs_key = 1;
}

void press_smiths_dep_arr_key() { smiths_page = 24; }

// With a hold stored it goes to page 39 at hold 1; with none it opens page 6 in mode 2.
void press_smiths_hold_key() {
  smiths_hold_key = 1;
  smiths_hold_number = 1;
  if (hold_count != 0) {
    smiths_page = 39;
  } else {
    plan_center_leg = 0;
    smiths_legs_mode = 2;
    smiths_page = 6;
  }
}

void press_smiths_prog_key() {
  smiths_page = 33;
  smiths_progress_subpage = 1;
}

// Only states 2 and 4 wait for EXEC, the two that smiths_stored_flight_plans_page leaves after a
// load; in other states the key does nothing.
void press_smiths_exec_key() {
  if (route_state == 2 || route_state == 4) activate_mod_route();
}

void press_smiths_fix_key() {
  smiths_page = 37;
  smiths_fix_subpage = 1;
}

void press_smiths_screen() { panel_window_toggle(4012); }

// Takes back the one-frame inputs. A new key flag must join the list here, or it stays raised
// after its first press.
void end_smiths_key_frame(DisplayState* /*state*/) {
  for (int32_t* flag : {&smiths_prev_page_key, &smiths_next_page_key, &smiths_legs_key, &smiths_hold_key,
                        &smiths_rte_key}) {
    if (*flag == 1) *flag = 0;
  }
  if (smiths_lsk > 0) smiths_lsk = 0;
}

namespace {

// Mouse handlers: every one returns 0 to the host.
template <char C>
int32_t char_area(int32_t, int32_t, uint32_t) {
  press_smiths_char_key(C);
  return 0;
}
// The handler signature has no place for a key code, so the code is a template argument and each
// value makes its own function to point at.
template <int32_t Code>
int32_t line_area(int32_t, int32_t, uint32_t) {
  press_smiths_line_key(Code);
  return 0;
}
// Wraps a plain press function, which takes and returns nothing, in the signature the host calls.
template <void (*F)()>
int32_t key_area(int32_t, int32_t, uint32_t) {
  F();
  return 0;
}

constexpr uint32_t kClick = kMouseLeftSingle;

// Keyboard grid columns and rows.
constexpr int32_t kCol[5] = {172, 212, 252, 293, 332};
constexpr int32_t kNumCol[3] = {51, 90, 130};
// Left and right line keys share these rows, so the two keys of a row stay level.
constexpr int32_t kLineRow[6] = {68, 100, 132, 165, 197, 230};

// The second w is the clickable width. Keys that differ from it, such as D with 30 of 36, or that
// repeat, such as CLR, are written out in full.
#define VYR_KEY(name, x, y, w, h, fn) {name, x, y, w, h, w, kClick, false, key_area<fn>}

}  // namespace

// The names of the right line keys do not match their codes: 1R to 5R send 6 to 10, while 6L and
// 6R send 11 and 12. Names must be unique, because find_smiths_key_area returns the first match.
const SmithsKeyArea smiths_key_areas[] = {
    VYR_KEY("INIT REF", 51, 298, 44, 30, press_smiths_init_ref_key),
    VYR_KEY("RTE", 104, 298, 44, 30, press_smiths_rte_key),
    VYR_KEY("CLB", 153, 298, 44, 30, press_smiths_clb_key),
    VYR_KEY("CRZ", 206, 298, 44, 30, press_smiths_crz_key),
    VYR_KEY("DES", 258, 298, 44, 30, press_smiths_des_key),
    VYR_KEY("DIR INTC", 51, 338, 44, 30, press_smiths_dir_intc_key),
    VYR_KEY("LEGS", 104, 338, 44, 30, press_smiths_legs_key),
    VYR_KEY("DEP ARR", 153, 338, 44, 30, press_smiths_dep_arr_key),
    VYR_KEY("HOLD", 206, 338, 44, 30, press_smiths_hold_key),
    VYR_KEY("PROG", 258, 338, 44, 30, press_smiths_prog_key),
    VYR_KEY("EXEC", 318, 338, 44, 30, press_smiths_exec_key),
    VYR_KEY("FIX", 104, 377, 44, 30, press_smiths_fix_key),
    VYR_KEY("PREV PAGE", 51, 418, 46, 34, press_smiths_prev_page_key),
    VYR_KEY("NEXT PAGE", 104, 418, 46, 34, press_smiths_next_page_key),
    {"1L", 7, kLineRow[0], 46, 34, 46, kClick, false, line_area<1>},
    {"2L", 7, kLineRow[1], 46, 34, 46, kClick, false, line_area<2>},
    {"3L", 7, kLineRow[2], 46, 34, 46, kClick, false, line_area<3>},
    {"4L", 7, kLineRow[3], 46, 34, 46, kClick, false, line_area<4>},
    {"5L", 7, kLineRow[4], 46, 34, 46, kClick, false, line_area<5>},
    {"6L", 7, kLineRow[5], 46, 34, 46, kClick, false, line_area<11>},
    {"1R", 379, kLineRow[0], 46, 34, 46, kClick, false, line_area<6>},
    {"2R", 379, kLineRow[1], 46, 34, 46, kClick, false, line_area<7>},
    {"3R", 379, kLineRow[2], 46, 34, 46, kClick, false, line_area<8>},
    {"4R", 379, kLineRow[3], 46, 34, 46, kClick, false, line_area<9>},
    {"5R", 379, kLineRow[4], 46, 34, 46, kClick, false, line_area<10>},
    {"6R", 379, kLineRow[5], 46, 34, 46, kClick, false, line_area<12>},
    {"A", kCol[0], 381, 36, 36, 36, kClick, false, char_area<'A'>},
    {"B", kCol[1], 381, 36, 36, 36, kClick, false, char_area<'B'>},
    {"C", kCol[2], 381, 36, 36, 36, kClick, false, char_area<'C'>},
    {"D", kCol[3], 381, 36, 36, 30, kClick, false, char_area<'D'>},
    {"E", kCol[4], 381, 36, 36, 36, kClick, false, char_area<'E'>},
    {"F", kCol[0], 422, 36, 36, 36, kClick, false, char_area<'F'>},
    {"G", kCol[1], 422, 36, 36, 36, kClick, false, char_area<'G'>},
    {"H", kCol[2], 422, 36, 36, 36, kClick, false, char_area<'H'>},
    {"I", kCol[3], 422, 36, 36, 36, kClick, false, char_area<'I'>},
    {"J", kCol[4], 422, 36, 36, 36, kClick, false, char_area<'J'>},
    {"K", kCol[0], 461, 36, 36, 36, kClick, false, char_area<'K'>},
    {"L", kCol[1], 461, 36, 36, 36, kClick, false, char_area<'L'>},
    {"M", kCol[2], 461, 36, 36, 36, kClick, false, char_area<'M'>},
    {"N", kCol[3], 461, 36, 36, 36, kClick, false, char_area<'N'>},
    {"O", kCol[4], 461, 36, 36, 36, kClick, false, char_area<'O'>},
    {"P", kCol[0], 502, 36, 36, 36, kClick, false, char_area<'P'>},
    {"Q", kCol[1], 502, 36, 36, 36, kClick, false, char_area<'Q'>},
    {"R", kCol[2], 502, 36, 36, 36, kClick, false, char_area<'R'>},
    {"S", kCol[3], 502, 36, 36, 36, kClick, false, char_area<'S'>},
    {"T", kCol[4], 502, 36, 36, 36, kClick, false, char_area<'T'>},
    {"U", kCol[0], 542, 36, 36, 36, kClick, false, char_area<'U'>},
    {"V", kCol[1], 542, 36, 36, 36, kClick, false, char_area<'V'>},
    {"W", kCol[2], 542, 36, 36, 36, kClick, false, char_area<'W'>},
    {"X", kCol[3], 542, 36, 36, 36, kClick, false, char_area<'X'>},
    {"Y", kCol[4], 542, 36, 36, 36, kClick, false, char_area<'Y'>},
    {"Z", kCol[0], 582, 36, 36, 36, kClick, false, char_area<'Z'>},
    VYR_KEY("SP", 212, 582, 34, 34, press_smiths_sp_key),
    VYR_KEY("DEL", 252, 582, 34, 34, press_smiths_del_key),
    {"/", kCol[3], 582, 36, 36, 36, kClick, false, char_area<'/'>},
    {"CLR", 332, 582, 34, 34, 34, kClick, true, key_area<press_smiths_clr_key>},
    {"1", kNumCol[0], 461, 34, 34, 34, kClick, false, char_area<'1'>},
    {"2", kNumCol[1], 461, 34, 34, 34, kClick, false, char_area<'2'>},
    {"3", kNumCol[2], 461, 34, 34, 34, kClick, false, char_area<'3'>},
    {"4", kNumCol[0], 502, 34, 34, 34, kClick, false, char_area<'4'>},
    {"5", kNumCol[1], 502, 34, 34, 34, kClick, false, char_area<'5'>},
    {"6", kNumCol[2], 502, 34, 34, 34, kClick, false, char_area<'6'>},
    {"7", kNumCol[0], 542, 34, 34, 34, kClick, false, char_area<'7'>},
    {"8", kNumCol[1], 542, 34, 34, 34, kClick, false, char_area<'8'>},
    {"9", kNumCol[2], 542, 34, 34, 34, kClick, false, char_area<'9'>},
    {".", kNumCol[0], 582, 34, 34, 34, kClick, false, char_area<'.'>},
    {"0", kNumCol[1], 582, 34, 34, 34, kClick, false, char_area<'0'>},
    VYR_KEY("+/-", 130, 582, 34, 34, press_smiths_plus_minus_key),
    VYR_KEY("SCREEN", 160, 100, 92, 92, press_smiths_screen),
};

const int32_t smiths_key_area_count = static_cast<int32_t>(sizeof smiths_key_areas / sizeof smiths_key_areas[0]);
// Each key becomes three rectangles, so the 69 keys need 207. Adding or removing a key fails to
// compile until kSmithsMouseRectCount follows.
static_assert(3 * (sizeof smiths_key_areas / sizeof smiths_key_areas[0]) == kSmithsMouseRectCount);

// Matches the whole name, case included, and gives null for a null or unknown name. The result
// points into the table itself, so the caller must not free it.
const SmithsKeyArea* find_smiths_key_area(const char* name) {
  if (name == nullptr) return nullptr;
  for (const SmithsKeyArea& a : smiths_key_areas)
    if (std::strcmp(a.name, name) == 0) return &a;
  return nullptr;
}

namespace {

struct SmithsRects {
  std::array<MouseRect, kSmithsMouseRectCount + 1> rects{};  // the last entry stays the zeroed end
  int n = 0;
  // Refuses to fill the last element, which therefore keeps its zeros and ends the list.
  void add(const MouseRect& r) {
    if (n + 1 < static_cast<int>(rects.size())) rects[n++] = r;
  }
};

// Expands each key into a parent at its panel position, a child that holds the cursor, flags and
// handler, and an end marker. The child's 0, 0 is relative to the parent, so moving a key means
// changing the parent alone.
SmithsRects make_smiths_rects() {
  SmithsRects p;
  for (const SmithsKeyArea& a : smiths_key_areas) {
    // The array has one element more than the keys need: the last key is added at n = 204, where
    // 207 is still below 208.
    if (p.n + 3 >= static_cast<int>(p.rects.size())) break;  // never a parent without its child
    // Holding the mouse button repeats the handler only for keys marked so; CLR uses this to erase
    // several characters.
    const uint32_t flags = a.mouse_flags | (a.repeats ? kMouseDownRepeat : 0u);
    p.add({kMouseParent, a.x, a.y, a.w, a.h, kCursorNone, 0, nullptr});
    p.add({kMouseChild, 0, 0, a.child_w, a.h, kCursorHand, flags, a.handler});
    p.add({kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr});
  }
  return p;
}

}  // namespace

// Built on first use: the gauge table copies the list while the module's globals are still being
// constructed.
const MouseRect* smiths_mouse_rects() {
  // The list is static, so the returned pointer stays valid after the call and later calls return
  // the same list.
  static const SmithsRects rects = make_smiths_rects();
  return rects.rects.data();
}

}  // namespace vyr

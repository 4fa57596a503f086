// The GNSXLS CDU's keys, entry line and the page state both of its gauges share.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "navdb/nav_tables.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Line keys: 1..5 = 1L..5L, 6..10 = 1R..5R, 0 none.
extern int32_t gnsxls_lsk;
extern int32_t gnsxls_lsk_next;
// Field state of each line, index 1..10 in line-key order (0 idle, 1 selected, 2 second stage).
extern int32_t gnsxls_line_state[11];
extern int32_t gnsxls_list_mode;
// One-frame key flags, cleared at the end of the next draw.
extern int32_t gnsxls_key_enter;
extern int32_t gnsxls_key_back;
extern int32_t gnsxls_key_prev;
extern int32_t gnsxls_key_next;
extern int32_t gnsxls_key_direct;
extern int32_t gnsxls_entry_clear_pending;
extern int32_t gnsxls_return_page;
extern int32_t gnsxls_active_fpl_page;
extern int32_t gnsxls_active_fpl_pages;
extern int32_t gnsxls_plan_list_page;
extern int32_t gnsxls_stored_fpl_page;
extern int32_t gnsxls_stored_fpl_pages;
extern int32_t gnsxls_fpl_column;
extern int32_t gnsxls_fpl_column_default;
extern int32_t gnsxls_nav_subpage;
extern int32_t gnsxls_vnav_subpage;
extern int32_t gnsxls_vnav_pages;
extern int32_t gnsxls_plan_subpage;
extern int32_t gnsxls_direct_list_page;
extern int32_t gnsxls_direct_list_pages;
extern int32_t gnsxls_database_wpt_shown;
extern int32_t gnsxls_departure_list_page;
extern int32_t gnsxls_departure_list_pages;
extern int32_t gnsxls_arrival_list_page;
extern int32_t gnsxls_arrival_list_pages;
extern int32_t gnsxls_airway_list_page;
extern int32_t gnsxls_airway_list_pages;
extern int32_t gnsxls_offset_ref_index;
extern std::string gnsxls_offset_ref_ident;
extern int32_t gnsxls_nav_mode_choice;
extern int32_t gnsxls_hold_turn_choice;
extern int32_t gnsxls_hold_exit_choice;
extern int32_t gnsxls_delete_pending;
// active_route index of the leg whose field a line key opened (the HOLD key's leg).
extern int32_t gnsxls_selected_active_leg;
// 1 = the DIRECT target came from the DATABASE WPT page.
extern int32_t gnsxls_direct_from_database;
// DIRECT page view: 1 leg list, 2 closest airports.
extern int32_t gnsxls_direct_view;
// Entries 1..9, farthest first; entry 0 is spare.
extern NavRecord gnsxls_closest_airports[10];

// The entry line operation: types a key (or "*1" to delete the last character) into the open field,
// then pads it with blanks to its length (10 on page 14, else 6). pad_only: only pad.
void type_into_gnsxls_entry(std::string key, int32_t pad_only);
void clear_gnsxls_line_keys();
// Yellow box behind `characters` characters of entry text at (x, y) in design units.
void draw_entry_box_gnsxls(DisplayState* state, int32_t x, int32_t y, gdiplus::Graphics* g, int32_t characters);

// The GNSXLS entry line without its blank padding.
std::string gnsxls_entry_trimmed();

// Key handlers (mouse-rectangle signature; they return 0).
int32_t press_gnsxls_nav_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_vnav_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_fpl_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_plan_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_hold_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_prev_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_next_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_direct_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_back_key(int32_t, int32_t, uint32_t);
int32_t press_gnsxls_enter_key(int32_t = 0, int32_t = 0, uint32_t = 0);
// Line key n (1..10); outside that range nothing happens.
void press_gnsxls_line_key(int32_t n);
// A character key ("A".."Z", "0".."9", "*", "#").
void press_gnsxls_char_key(std::string_view key);

// One mouse rectangle of a GNSXLS key, in gauge pixels.
struct GnsxlsKeyRect {
  int32_t x, y, w, h;
  int32_t (*handler)(int32_t, int32_t, uint32_t);
};
// The keys of both GNSXLS gauges; count through *count.
const GnsxlsKeyRect* gnsxls_key_rects(int32_t* count);

}  // namespace vyr

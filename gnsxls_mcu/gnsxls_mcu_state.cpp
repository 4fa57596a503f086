/*
 * Holds the variables through which the GNSXLS pages, the MCU pages and the text displays share
 * their state with the FMS core. There is no logic here apart from reset_gnsxls_mcu_state_globals,
 * which writes the initial values back. Definitions and reset must be kept equal by hand.
 */
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"

#include "cdu/cdu_state.h"

namespace vyr {

int32_t gnsxls_fpl_mode = 1;
// Store only 0 or 1. The FPL and BACK keys test for exactly 1 and the page step tests for 0, so
// another value would be treated differently by each.
int32_t edit_in_mod_route = 0;
std::string gnsxls_airway_title;
int32_t gnsxls_airway_page_no = 1;
int32_t gnsxls_airway_cursor = 0;
std::string gnsxls_entry;
std::string gnsxls_departure_airport;
std::string gnsxls_arrival_airport;
std::string gnsxls_arrival_star;
std::string gnsxls_approach_name;
std::string gnsxls_approach_transition;
// Empty until something sets it; the DIRECT key writes "NO".
std::string gnsxls_flyover_text;

// The pending choices start empty, not as "------", so either text can stand for no choice.
std::string pending_sid_name;
std::string pending_sid_transition;
std::string pending_star_name;
std::string pending_star_transition;
std::string pending_arr_runway;
std::string pending_approach_name;
std::string pending_approach_transition;

std::string wpt_turn_direction;

int32_t display_refresh_tick = 0;
// Starts at 1 so that the first draw paints the page.
int32_t mcu_redraw = 1;

// 0 lies before the first candidate. From there NEXT goes to 1 and PREV to the last one.
int32_t gnsxls_database_wpt_index = 0;
uint32_t gnsxls_apch_pending = 0;
int32_t gnsxls_cursor_field = 0;
int32_t mcu_runway_list_first = 1;
// None of the key handlers uses 0 as a page number, so the first press of a page key opens its
// page instead of stepping.
int32_t gnsxls_page = 0;
int32_t mcu_keyboard_capture = 0;

uint32_t gnsxls_dep_pending = 0;
uint32_t gnsxls_arr_pending = 0;
uint32_t mcu_direct_only = 0;
std::string mcu_apt_ident;
std::string mcu_apt_elevation;
// Rows count from 1, and -999 keeps "no row" well away from them.
int32_t mcu_apt_cursor = -999;
std::string mcu_entry;
std::string mcu_message;
int32_t mcu_key_enter = 0;
int32_t mcu_apt_subpages = 1;
int32_t mcu_page = 5;
int32_t mcu_alt_entry_mode = 0;
std::string mcu_legs_entry;
int32_t mcu_key_up = 0;
int32_t mcu_key_down = 0;
int32_t mcu_key_pgup = 0;
int32_t mcu_key_pgdn = 0;

uint32_t fpl_file_loaded = 0;
uint32_t gnsxls_route_entered = 0;
int32_t mcu_selected_leg = 2;

int32_t mcu_key_cursor = 0;
int32_t mcu_fpln_refresh = 0;
int32_t mcu_field_edit = 0;
std::string mcu_dirto_search_text;
int32_t mcu_dirto_line = 0;
// A whole number of feet for LEGS, kept apart from the ALT/FL value, which is a double.
int32_t mcu_entry_altitude = 0;
double mcu_new_altitude = 0.0;
int32_t mcu_apt_subpage = 1;
int32_t mcu_apt_row = 1;
int32_t mcu_fpln_cursor = 1;
int32_t mcu_fpln_first = 1;
int32_t mcu_fpln_loaded_row = 0;
int32_t textdisp_fpln_first = 1;
int32_t textdisp_apt_row = 1;
int32_t textdisp_page = 0;
int32_t textdisp_fpln_cursor = 1;
int32_t textdisp_msg_cursor = 0;
int32_t textdisp_msg_first = 1;
int32_t direct_turn_direction = 0;
uint32_t active_route_from_ppos = 1;


}  // namespace vyr

namespace vyr {

uint32_t active_procedure_inserted = 0;

}  // namespace vyr

namespace vyr {

// Covers active_procedure_inserted as well, although it is defined apart from the others.
void reset_gnsxls_mcu_state_globals() {
  gnsxls_fpl_mode = 1;
  edit_in_mod_route = 0;
  reset_value(gnsxls_airway_title);
  gnsxls_airway_page_no = 1;
  gnsxls_airway_cursor = 0;
  reset_value(gnsxls_entry);
  reset_value(gnsxls_departure_airport);
  reset_value(gnsxls_arrival_airport);
  reset_value(gnsxls_arrival_star);
  reset_value(gnsxls_approach_name);
  reset_value(gnsxls_approach_transition);
  reset_value(gnsxls_flyover_text);
  reset_value(pending_sid_name);
  reset_value(pending_sid_transition);
  reset_value(pending_star_name);
  reset_value(pending_star_transition);
  reset_value(pending_arr_runway);
  reset_value(pending_approach_name);
  reset_value(pending_approach_transition);
  reset_value(wpt_turn_direction);
  display_refresh_tick = 0;
  // Set rather than cleared, so the picture from before the reset is painted over.
  mcu_redraw = 1;
  gnsxls_database_wpt_index = 0;
  gnsxls_apch_pending = 0;
  gnsxls_cursor_field = 0;
  mcu_runway_list_first = 1;
  // Goes back to the load value 0, not to page 1.
  gnsxls_page = 0;
  mcu_keyboard_capture = 0;
  gnsxls_dep_pending = 0;
  gnsxls_arr_pending = 0;
  mcu_direct_only = 0;
  reset_value(mcu_apt_ident);
  reset_value(mcu_apt_elevation);
  mcu_apt_cursor = -999;
  reset_value(mcu_entry);
  reset_value(mcu_message);
  mcu_key_enter = 0;
  mcu_apt_subpages = 1;
  mcu_page = 5;
  mcu_alt_entry_mode = 0;
  reset_value(mcu_legs_entry);
  mcu_key_up = 0;
  mcu_key_down = 0;
  mcu_key_pgup = 0;
  mcu_key_pgdn = 0;
  fpl_file_loaded = 0;
  gnsxls_route_entered = 0;
  mcu_selected_leg = 2;
  mcu_key_cursor = 0;
  mcu_fpln_refresh = 0;
  mcu_field_edit = 0;
  reset_value(mcu_dirto_search_text);
  mcu_dirto_line = 0;
  mcu_entry_altitude = 0;
  mcu_new_altitude = 0.0;
  mcu_apt_subpage = 1;
  mcu_apt_row = 1;
  mcu_fpln_cursor = 1;
  mcu_fpln_first = 1;
  mcu_fpln_loaded_row = 0;
  textdisp_fpln_first = 1;
  textdisp_apt_row = 1;
  textdisp_page = 0;
  textdisp_fpln_cursor = 1;
  textdisp_msg_cursor = 0;
  textdisp_msg_first = 1;
  direct_turn_direction = 0;
  active_route_from_ppos = 1;
  active_procedure_inserted = 0;
}

}  // namespace vyr

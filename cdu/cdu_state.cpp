/*
 * Defines the SMITHS_FMS globals with their load values and a reset that writes the same values
 * again. Several values have a second name, made as a reference, so page code using either name
 * shares one storage location. The reset goes through the owning variables and leaves the
 * references out, because they follow by themselves. A changed initial value has to be changed in
 * both places.
 */
#include "cdu/cdu_state.h"
#include "cdu/cdu_reset.h"

namespace vyr {

int32_t smiths_page = 0;
std::string smiths_scratchpad;
std::string smiths_message;
int32_t smiths_legs_mode = 0;
// Hold numbers and page numbers count from 1, so their load value is 1; for leg and row numbers 0
// means none.
int32_t smiths_hold_number = 1;
int32_t smiths_hold_page_count = 1;
int32_t smiths_hold_at_leg = 0;

std::string picked_wpt_ident;
double picked_wpt_lat = 0.0;
double picked_wpt_lon = 0.0;
std::string picked_wpt_kind;
std::string picked_wpt_freq;
std::string picked_wpt_elevation;
std::string ref_nav_runway_data;
std::string ref_runway;
int32_t smiths_waypoint_kind = 0;
double tc_oat = -30.0;

int32_t plan_center_leg = 0;
int32_t dep_runway_index = 0;
int32_t arr_runway_index = 0;
int32_t smiths_dep_list_page = 1;
uint32_t smiths_dep_runway_marked = 0;
uint32_t smiths_dep_list_mode = 0;
uint32_t smiths_dep_sid_marked = 0;
int32_t smiths_arr_list_page = 1;
uint32_t smiths_arr_flags[5] = {};
int32_t smiths_arr_approach_row = 0;
int32_t smiths_arr_app_trans_row = 0;

// These references bind to variables with static storage, so they are set before any dynamic
// initialization runs and other files' initializers can use them.
int32_t& dep_page_number = smiths_dep_list_page;
uint32_t& dep_page_mode = smiths_dep_list_mode;
uint32_t& dep_transition_chosen = smiths_dep_sid_marked;
uint32_t& dep_runway_chosen = smiths_dep_runway_marked;
int32_t dep_page_count = 1;
int32_t& smiths_arr_subpage = smiths_arr_list_page;
int32_t smiths_arr_subpage_count = 1;
// The position in the array fixes the meaning of each flag: STAR, STAR transition, runway,
// approach, approach transition. Reordering the elements would change what code that indexes
// smiths_arr_flags reads.
uint32_t& smiths_arr_star_state = smiths_arr_flags[0];
uint32_t& smiths_arr_trans_selected = smiths_arr_flags[1];
uint32_t& smiths_arr_runway_selected = smiths_arr_flags[2];
uint32_t& smiths_arr_approach_selected = smiths_arr_flags[3];
uint32_t& smiths_arr_app_trans_selected = smiths_arr_flags[4];
int32_t& approach_name_index = smiths_arr_approach_row;
int32_t& approach_transition_index = smiths_arr_app_trans_row;

int32_t smiths_lsk = 0;
int32_t smiths_prev_page_key = 0;
int32_t smiths_next_page_key = 0;
int32_t smiths_rte_key = 0;
int32_t smiths_legs_key = 0;
int32_t smiths_hold_key = 0;

int32_t smiths_legs_subpage = 1;
int32_t smiths_rte_subpage = 1;
int32_t smiths_progress_subpage = 1;
int32_t smiths_perf_subpage = 1;
int32_t smiths_fix_subpage = 1;
int32_t smiths_stored_page = 1;
int32_t smiths_stored_page_count = 1;
int32_t smiths_pos_subpage = 1;
int32_t smiths_nav_status_subpage = 1;
// Turning the page through this name also moves smiths_legs_subpage; only the page count beside it
// is a separate variable.
int32_t& legs_page_number = smiths_legs_subpage;
int32_t legs_page_count = 1;
int32_t smiths_rte_page_count = 2;

int32_t smiths_dir_intc_leg = 0;
int32_t& dir_intc_picked_leg = smiths_dir_intc_leg;
// Bound to the hold leg defined near the top, so clearing smiths_hold_at_leg clears this pick too.
int32_t& hold_at_picked_leg = smiths_hold_at_leg;
int32_t hold_at_candidate = 0;

int32_t smiths_select_return_page = 6;
int32_t select_return_leg = 0;
int32_t select_page_number = 1;
int32_t select_page_count = 1;

}  // namespace vyr

namespace vyr {

void reset_cdu_state_globals() {
  smiths_page = 0;
  reset_value(smiths_scratchpad);
  reset_value(smiths_message);
  smiths_legs_mode = 0;
  smiths_hold_number = 1;
  smiths_hold_page_count = 1;
  smiths_hold_at_leg = 0;
  reset_value(picked_wpt_ident);
  picked_wpt_lat = 0.0;
  picked_wpt_lon = 0.0;
  reset_value(picked_wpt_kind);
  reset_value(picked_wpt_freq);
  reset_value(picked_wpt_elevation);
  reset_value(ref_nav_runway_data);
  reset_value(ref_runway);
  smiths_waypoint_kind = 0;
  tc_oat = -30.0;
  plan_center_leg = 0;
  dep_runway_index = 0;
  arr_runway_index = 0;
  // Also resets dep_page_number; the three flags below likewise reset the dep_ names bound to
  // them.
  smiths_dep_list_page = 1;
  smiths_dep_runway_marked = 0;
  smiths_dep_list_mode = 0;
  smiths_dep_sid_marked = 0;
  smiths_arr_list_page = 1;
  // Clears the whole array, and with it the five named ARRIVALS flags.
  reset_value(smiths_arr_flags);
  smiths_arr_approach_row = 0;
  smiths_arr_app_trans_row = 0;
  dep_page_count = 1;
  smiths_arr_subpage_count = 1;
  smiths_lsk = 0;
  smiths_prev_page_key = 0;
  smiths_next_page_key = 0;
  smiths_rte_key = 0;
  smiths_legs_key = 0;
  smiths_hold_key = 0;
  smiths_legs_subpage = 1;
  smiths_rte_subpage = 1;
  smiths_progress_subpage = 1;
  smiths_perf_subpage = 1;
  smiths_fix_subpage = 1;
  smiths_stored_page = 1;
  smiths_stored_page_count = 1;
  smiths_pos_subpage = 1;
  smiths_nav_status_subpage = 1;
  legs_page_count = 1;
  smiths_rte_page_count = 2;
  // Also clears dir_intc_picked_leg, while hold_at_candidate has storage of its own and needs its
  // own line.
  smiths_dir_intc_leg = 0;
  hold_at_candidate = 0;
  smiths_select_return_page = 6;
  select_return_leg = 0;
  select_page_number = 1;
  select_page_count = 1;
}

}  // namespace vyr

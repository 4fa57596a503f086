// State of the SMITHS_FMS control-display unit that the FMS core reads.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// The page shown: 6 RTE LEGS, 39 RTE HOLD, ... (0 until the first install sets 25).
extern int32_t smiths_page;
// The scratchpad (typed entry) and the message line shown instead of it while not empty.
extern std::string smiths_scratchpad;
extern std::string smiths_message;
// RTE LEGS mode: 0 legs, 1 DIR INTC, 2 HOLD AT.
extern int32_t smiths_legs_mode;
// RTE HOLD page: the hold shown (1-based), the number of hold pages, the HOLD AT leg (0 none).
extern int32_t smiths_hold_number;
extern int32_t smiths_hold_page_count;
extern int32_t smiths_hold_at_leg;

// The waypoint picked on the SELECT WAYPOINT and REF NAV DATA pages.
extern std::string picked_wpt_ident;
extern double picked_wpt_lat;
extern double picked_wpt_lon;
extern std::string picked_wpt_kind;
extern std::string picked_wpt_freq;
extern std::string picked_wpt_elevation;
// The airport description value found for the runway typed on REF NAV DATA.
extern std::string ref_nav_runway_data;
// REF NAV DATA: the runway typed there, and the kind of the picked waypoint (2 intersection,
// 3 navaid, 4 airport; 0 none).
extern std::string ref_runway;
extern int32_t smiths_waypoint_kind;

// Top-of-climb outside air temperature (degrees Celsius) of the PERF INIT page; -30.0 until the
// page sets it. The Mach conversion reads it.
extern double tc_oat;

// The leg of active_route the plan formats centre on; below 1 the active waypoint.
extern int32_t plan_center_leg;
// The runway rows last chosen on the DEPARTURES and ARRIVALS pages (1-based, 0 none); the map
// route layers take them as runway records of airport slot 1 and slot 2.
extern int32_t dep_runway_index;
extern int32_t arr_runway_index;
// DEPARTURES page: list page (from 1), runway marked, SID column mode, SID marked.
extern int32_t smiths_dep_list_page;
extern uint32_t smiths_dep_runway_marked;
extern uint32_t smiths_dep_list_mode;
extern uint32_t smiths_dep_sid_marked;
// The same DEPARTURES state under the page's other names: list page, left-half view (0 SID list,
// 1 transitions of the chosen SID, 2 the SID list again), transition chosen, runway chosen; and
// the page count (recomputed every frame).
extern int32_t& dep_page_number;
extern uint32_t& dep_page_mode;
extern uint32_t& dep_transition_chosen;
extern uint32_t& dep_runway_chosen;
extern int32_t dep_page_count;
// ARRIVALS page: list page (from 1), its five selection and list-mode flags, and the rows of
// the marked approach and approach transition (0 none).
extern int32_t smiths_arr_list_page;
extern uint32_t smiths_arr_flags[5];
extern int32_t smiths_arr_approach_row;
extern int32_t smiths_arr_app_trans_row;
// The ARRIVALS state under the page's other names: sub-page and its count; the STAR column (0
// list, 1 a STAR chosen, 2 list again), STAR transition, runway, approach and approach transition
// chosen; the chosen approach and approach transition entries.
extern int32_t& smiths_arr_subpage;
extern int32_t smiths_arr_subpage_count;
extern uint32_t& smiths_arr_star_state;
extern uint32_t& smiths_arr_trans_selected;
extern uint32_t& smiths_arr_runway_selected;
extern uint32_t& smiths_arr_approach_selected;
extern uint32_t& smiths_arr_app_trans_selected;
extern int32_t& approach_name_index;
extern int32_t& approach_transition_index;

// --- keys and one-frame flags ---
// Pending line-select key: 1..5 = 1L..5L, 6..10 = 1R..5R, 11 = 6L, 12 = 6R, 0 none.
extern int32_t smiths_lsk;
// One-frame flags (1 = pressed since the last frame), cleared by end_smiths_key_frame.
extern int32_t smiths_prev_page_key;
extern int32_t smiths_next_page_key;
extern int32_t smiths_rte_key;
extern int32_t smiths_legs_key;
extern int32_t smiths_hold_key;

// Sub-pages (1-based) of the pages that have them.
extern int32_t smiths_legs_subpage;  // RTE LEGS list page
extern int32_t smiths_rte_subpage;
extern int32_t smiths_progress_subpage;
extern int32_t smiths_perf_subpage;
extern int32_t smiths_fix_subpage;
extern int32_t smiths_stored_page;
extern int32_t smiths_stored_page_count;
extern int32_t smiths_pos_subpage;
extern int32_t smiths_nav_status_subpage;
// RTE LEGS list page under its other name, and its page count (recomputed every frame).
extern int32_t& legs_page_number;
extern int32_t legs_page_count;
// RTE page count (recomputed every frame, at least 2).
extern int32_t smiths_rte_page_count;

// The leg whose ident a left key copied in DIR INTC mode (0 none), also known as
// dir_intc_picked_leg; and the HOLD AT leg (smiths_hold_at_leg) as hold_at_picked_leg.
extern int32_t smiths_dir_intc_leg;
extern int32_t& dir_intc_picked_leg;
extern int32_t& hold_at_picked_leg;
// The candidate a "HOLD AT " leg entry puts in.
extern int32_t hold_at_candidate;

// SELECT WAYPOINT: the page that opened it (6 RTE LEGS, 22 RTE, 28 REF NAV DATA), the leg (RTE
// LEGS) or row (RTE) waiting for the pick (0 none), and its own list page and count.
extern int32_t smiths_select_return_page;
extern int32_t select_return_leg;
extern int32_t select_page_number;
extern int32_t select_page_count;

}  // namespace vyr

#include "flightplan/exec_erase.h"
#include "flightplan/flightplan_reset.h"

#include <initializer_list>

#include <string>
#include <string_view>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "flightplan/sim_handover.h"
#include "frame/active_runways.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

std::string sid_name_act = "------";
std::string sid_transition_act = "------";
std::string dep_runway_act = "------";
std::string star_name_act = "------";
std::string star_transition_act = "------";
std::string arr_runway_act = "------";
int32_t smiths_arr_approach_row_act = 0;
int32_t smiths_arr_app_trans_row_act = 0;

double climb_ias_undo = 0.0;
double climb_mach_undo = 0.0;
double cruise_ias_undo = 0.0;
double cruise_mach_undo = 0.0;
double descent_ias_undo = 0.0;
double descent_mach_undo = 0.0;
int32_t cruise_altitude_undo = 0;
int32_t cost_index_undo = -1;

std::string plan_approach_info;
int32_t plan_cruise_altitude = 0;
uint32_t new_plan_pending = 0;

namespace {

// The destination at which the approach search found selected_approach_index: the index means
// an approach of that airport's table only.
std::string selected_approach_airport;

// What a stored-plan pick over an active route changes before EXEC, as it was before the pick.
struct ActiveAirports {
  bool held = false;
  std::string origin_ident, dest_ident, dep_airport_ident, arr_airport_ident;
  std::string sid_name, sid_transition, dep_runway, star_name, star_transition, arr_runway;
  std::string approach_name, approach_transition, star_legs_runway;
  std::string pending_sid_name, pending_sid_transition, pending_dep_runway;
  std::string pending_star_name, pending_star_transition, pending_arr_runway;
};
ActiveAirports kept_airports;

bool held[static_cast<size_t>(UndoField::Count)] = {};

bool& held_flag(UndoField f) { return held[static_cast<size_t>(f) % static_cast<size_t>(UndoField::Count)]; }

void drop_held_undo() {
  for (bool& h : held) h = false;
}

// ERASE: a held copy goes back into its field whatever its value.
void restore_held_undo() {
  if (held_flag(UndoField::ClimbIas)) climb_ias = saturate_i32(climb_ias_undo);
  if (held_flag(UndoField::ClimbMach)) climb_mach = climb_mach_undo;
  if (held_flag(UndoField::CruiseIas)) cruise_ias = saturate_i32(cruise_ias_undo);
  if (held_flag(UndoField::CruiseMach)) cruise_mach = cruise_mach_undo;
  if (held_flag(UndoField::DescentIas)) descent_ias = saturate_i32(descent_ias_undo);
  if (held_flag(UndoField::DescentMach)) descent_mach = descent_mach_undo;
  if (held_flag(UndoField::CruiseAltitude)) cruise_altitude = cruise_altitude_undo;
  if (held_flag(UndoField::CostIndex)) cost_index = cost_index_undo;
}

}  // namespace

void keep_undo(UndoField field) {
  bool& h = held_flag(field);
  if (h) return;
  h = true;
  switch (field) {
    case UndoField::ClimbIas: climb_ias_undo = climb_ias; break;
    case UndoField::ClimbMach: climb_mach_undo = climb_mach; break;
    case UndoField::CruiseIas: cruise_ias_undo = cruise_ias; break;
    case UndoField::CruiseMach: cruise_mach_undo = cruise_mach; break;
    case UndoField::DescentIas: descent_ias_undo = descent_ias; break;
    case UndoField::DescentMach: descent_mach_undo = descent_mach; break;
    case UndoField::CruiseAltitude: cruise_altitude_undo = cruise_altitude; break;
    case UndoField::CostIndex: cost_index_undo = cost_index; break;
    case UndoField::Count: h = false; break;
  }
}

bool undo_held(UndoField field) { return field != UndoField::Count && held_flag(field); }

namespace {

constexpr const char* kNone = "------";

// An entry typed on the RTE page; the configuration load starts them as "------", which means
// none as much as an empty text does.
bool pending_entry(const std::string& text) { return !text.empty() && text != kNone; }

int32_t bounded_last(int32_t last) { return last > kRouteLastMax ? kRouteLastMax : last; }

// A new airport at one end of the route: its procedure choices, the pending ones and the copies
// an ERASE brings back all become none, so nothing of the old airport may come back.
void forget_choices(std::initializer_list<std::string*> choices) {
  for (std::string* c : choices) *c = kNone;
}

void save_activation_copies() {
  sid_name_act = sid_name;
  sid_transition_act = sid_transition;
  dep_runway_act = dep_runway;
  star_name_act = star_name;
  star_transition_act = star_transition;
  arr_runway_act = arr_runway;
  smiths_arr_approach_row_act = smiths_arr_approach_row;
  smiths_arr_app_trans_row_act = smiths_arr_app_trans_row;
}

// The direct leg EXEC starts after a direct-to or hold entry, from the present position to the
// active waypoint; the course is magnetic like every other reader of it expects.
void start_direct_leg() {
  direct_origin_lat = aircraft_lat;
  direct_origin_lon = aircraft_lon;
  direct_leg_active = 1;
  double dist = 0.0;
  double brg = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, active_wpt_lat, active_wpt_lon, dist, brg);
  direct_course = normalize_magnetic(brg - magnetic_variation);
}

void delete_every_hold() {
  // Each call removes one hold; the bound only guards against a list that does not shrink.
  for (int32_t guard = 0; hold_count > 0 && guard <= kHoldMax + 1; ++guard) {
    int32_t before = hold_count;
    delete_hold_at_leg(hold_list[1].active_leg, 0);
    if (hold_count >= before) break;
  }
}

void apply_destination(uint32_t state) {
  int32_t last = bounded_last(active_route_last);
  const RouteLeg& dest = active_route[last];
  if (dest.type != "APT") return;
  const std::string ident = dest.ident;
  if (state < 3) {
    set_route_airport(ident, 1);
    clear_fix_info(0);
  }
  bool typed = state == 4 && pending_entry(mod_dest_ident);
  if (ident != dest_ident || typed) {
    if (typed) {
      mod_dest_ident.clear();
      set_route_airport(ident, 1);
    }
    dest_ident = ident;
    load_airport_slot(dest_ident, 2);
    forget_choices({&star_name, &star_transition, &arr_runway, &arr_airport_ident, &pending_star_name,
                    &pending_star_transition, &pending_arr_runway, &star_name_act, &star_transition_act,
                    &arr_runway_act, &approach_name, &approach_transition, &pending_approach_name,
                    &pending_approach_transition});
    selected_approach_index = 0;
    selected_approach_runway = 0;
  }
  // The entry is applied: a later modification must not take it for a new one.
  mod_dest_ident.clear();
}

void apply_origin(uint32_t state) {
  const RouteLeg& origin = active_route[0];
  if (origin.type != "APT") return;
  const std::string ident = origin.ident;
  if (state < 3) {
    set_route_airport(ident, 0);
    dest_airport_setup = 1;
    mcu_apt_elevation = loaded_airport_elevation;
    mcu_apt_ident = loaded_airport_ident;
    if (mcu_show_active_rwys == 1) query_active_runways(mcu_apt_ident);
    runway_list_first = 1;
    mcu_runway_list_first = 1;
    mcu_key_enter = 0;
    mcu_entry.clear();
    if (ground_speed < 5.0) {
      flight_clock_last = -99.0;
      flight_time_seconds = 0.0;
      flight_phase = -1;
      flight_log_update(0);
    }
  }
  if (pending_entry(mod_origin_ident)) {
    origin_ident = mod_origin_ident;
    mod_origin_ident.clear();
    if (state == 3) set_route_airport(ident, 0);
  }
  if (ident != origin_ident) {
    origin_ident = ident;
    load_airport_slot(origin_ident, 1);
    forget_choices({&sid_name, &sid_transition, &dep_runway, &dep_airport_ident, &pending_sid_name,
                    &pending_sid_transition, &pending_dep_runway, &sid_name_act, &sid_transition_act,
                    &dep_runway_act});
    climb_ias = climb_ias_ref;
    cruise_ias = cruise_ias_ref;
    descent_ias = descent_ias_ref;
    delete_every_hold();
  }
}

// The first destination runway with this designator (0 none).
int32_t find_dest_runway(const std::string& designator) {
  const AirportSlot& slot = airport_slots[2];
  int32_t n = slot.runway_count > slot_runway_capacity ? slot_runway_capacity : slot.runway_count;
  for (int32_t r = 1; r <= n; ++r)
    if (designator == slot.runways[r].designator) return r;
  return 0;
}

void runway_search() {
  if (selected_approach_runway == 0 && !star_legs_runway.empty()) {
    int32_t r = find_dest_runway(star_legs_runway);
    if (r > 0) selected_approach_runway = r;
  }
}

void select_approach() {
  if (selected_approach_index != 0 && !selected_approach_airport.empty() && selected_approach_airport != dest_ident) {
    // Chosen at another destination: its index names another airport's approach.
    selected_approach_index = 0;
    selected_approach_runway = 0;
  }
  if (!plan_approach_info.empty()) {
    // Two words, approach name and runway, joined by "_" as the route-file writer writes them.
    std::string text = plan_approach_info.substr(0, 29);
    for (char& c : text)
      if (c == '_') c = ' ';
    std::vector<std::string_view> words;
    split_tokens(text, words);
    approach_name = std::string(token_at(words, 0));
    star_legs_runway = std::string(token_at(words, 1));
    plan_approach_info.clear();
    selected_approach_index = 0;
  } else if (selected_approach_index != 0) {
    runway_search();
    return;
  }
  if (approach_name.empty() || approach_name == kNone) {
    runway_search();
    return;
  }
  const AirportSlot& slot = airport_slots[2];
  int32_t n = slot.approach_count > slot_approach_capacity ? slot_approach_capacity : slot.approach_count;
  for (int32_t i = 1; i <= n; ++i) {
    const ProcedureRecord& a = slot.approaches[i];
    if (approach_name == a.proc_name && star_legs_runway == a.runways) {
      selected_approach_index = i;
      selected_approach_airport = dest_ident;
      int32_t r = find_dest_runway(star_legs_runway);
      if (r > 0) selected_approach_runway = r;
      return;
    }
  }
}

void plan_vertical_profile() {
  if (plan_cruise_altitude > 0) cruise_altitude = plan_cruise_altitude;
  const uint32_t state_before = route_state;
  route_state = 3;
  replan_active_route(state_before == 4 ? 1u : 0u);
}

void sync_with_sim() {
  if (host_version > 9 && synch_fplan_with_fsgps == 1) load_flight_plan_into_sim();
}

bool names_airport(const std::string& ident) { return !ident.empty() && ident != kNone; }

// Slot `slot_no` back to the active route's airport; leg 0 of the active route keeps its
// elevation, which a departure slot load would overwrite.
bool reload_slot(const std::string& ident, int32_t slot_no) {
  if (!names_airport(ident) || ident == airport_slots[slot_no].ident) return false;
  const double leg0_altitude = active_route[0].altitude;
  load_airport_slot(ident, slot_no);
  active_route[0].altitude = leg0_altitude;
  return true;
}

void give_back_active_airports() {
  if (!kept_airports.held) return;
  const ActiveAirports k = kept_airports;
  kept_airports = ActiveAirports{};
  origin_ident = k.origin_ident;
  dest_ident = k.dest_ident;
  dep_airport_ident = k.dep_airport_ident;
  arr_airport_ident = k.arr_airport_ident;
  sid_name = k.sid_name;
  sid_transition = k.sid_transition;
  dep_runway = k.dep_runway;
  star_name = k.star_name;
  star_transition = k.star_transition;
  arr_runway = k.arr_runway;
  approach_name = k.approach_name;
  approach_transition = k.approach_transition;
  star_legs_runway = k.star_legs_runway;
  pending_sid_name = k.pending_sid_name;
  pending_sid_transition = k.pending_sid_transition;
  pending_dep_runway = k.pending_dep_runway;
  pending_star_name = k.pending_star_name;
  pending_star_transition = k.pending_star_transition;
  pending_arr_runway = k.pending_arr_runway;
  if (reload_slot(origin_ident, 1)) build_sid_list(kNone, kNone);
  if (reload_slot(dest_ident, 2)) build_star_list(kNone, kNone);
}

}  // namespace

void drop_kept_active_airports() { kept_airports = ActiveAirports{}; }

bool keep_active_airports_for_erase() {
  if (kept_airports.held || route_state < 3) return false;
  kept_airports = ActiveAirports{true,
                                 origin_ident,
                                 dest_ident,
                                 dep_airport_ident,
                                 arr_airport_ident,
                                 sid_name,
                                 sid_transition,
                                 dep_runway,
                                 star_name,
                                 star_transition,
                                 arr_runway,
                                 approach_name,
                                 approach_transition,
                                 star_legs_runway,
                                 pending_sid_name,
                                 pending_sid_transition,
                                 pending_dep_runway,
                                 pending_star_name,
                                 pending_star_transition,
                                 pending_arr_runway};
  return true;
}

void forget_picked_plan() {
  new_plan_pending = 0;
  plan_approach_info.clear();
  plan_cruise_altitude = 0;
  if (!kept_airports.held) return;
  mod_origin_ident.clear();
  mod_dest_ident.clear();
  give_back_active_airports();
}

void settle_selected_plan() {
  save_activation_copies();
  select_approach();
  new_plan_pending = 0;
  kept_airports = ActiveAirports{};
}

void follow_active_route() {
  if (route_state != 3) return;
  // A plan picked and not selected goes with the copy, and what its pick changed comes back.
  copy_active_to_mod_route();
  mod_origin_ident.clear();
  mod_dest_ident.clear();
  edit_in_mod_route = 0;
  save_activation_copies();
  build_route_airway_list();
}

bool active_route_change_refused() { return route_state == 4 && edit_in_mod_route == 0; }

void activate_mod_route() {
  vnav_target_index = vnav_target_index != 0 ? mod_vnav_target_index : mod_route_last;
  if (pending_hold_delete_leg > 0) delete_hold_at_leg(pending_hold_delete_leg, 0);

  climb_ias_undo = 0.0;
  climb_mach_undo = 0.0;
  cruise_ias_undo = 0.0;
  cruise_mach_undo = 0.0;
  descent_ias_undo = 0.0;
  descent_mach_undo = 0.0;
  if (dir_intc_leg > 0) dir_intc_leg = 0;
  if (cost_index_undo >= 0) cost_index_undo = -1;
  drop_held_undo();

  // A pending direct-to or hold entry starts a direct leg from the present position; its
  // course is taken once the active waypoint of the new route is known.
  const bool direct_pending = smiths_legs_mode != 0;
  smiths_legs_mode = 0;

  if (active_wpt_index != 999) plan_center_leg = active_wpt_index;
  dir_intc_open = 0;

  if (pending_dep_runway != kNone) {
    dep_runway = pending_dep_runway;
    smiths_dep_runway_marked = 1;
    pending_dep_runway = kNone;
    sid_legs_runway = kNone;
  }
  save_activation_copies();
  if (route_state < 3) {
    selected_runway = -999;
    mcu_apt_cursor = -999;
  }

  if (mod_route_last < 1) {
    // Nothing to activate.
    if (direct_pending) start_direct_leg();
    if (cruise_altitude_undo > 0) cruise_altitude_undo = 0;
    sync_with_sim();
    return;
  }

  const int32_t last = bounded_last(mod_route_last);
  for (int32_t i = 0; i <= last; ++i) {
    RouteLeg& a = active_route[i];
    const RouteLeg& m = mod_route[i];
    std::string dep_position = a.dep_position;
    copy_leg_whole(a, m);
    a.dep_position = dep_position;
  }
  commit_hold_mod_legs();

  // A plan read from a file is a new route whatever was flown before it: it starts at its
  // first leg and its airports are set up as a new route's are.
  const uint32_t state = new_plan_pending == 1 ? 2u : route_state;
  kept_airports = ActiveAirports{};
  mcu_direct_only = 0;
  active_route_last = last;
  if (state < 3 || active_wpt_index == 999 || active_wpt_index < 1)
    active_wpt_index = 1;
  else if (active_wpt_index > last)
    active_wpt_index = last;
  active_wpt_lat = active_route[active_wpt_index].lat;
  active_wpt_lon = active_route[active_wpt_index].lon;
  if (direct_pending) start_direct_leg();
  recompute_hold_numbers();

  if (lnav_set_en_route_freqs == 1 && lnav_engaged == 1) tune_enroute_radios(2);
  if (set_wpt_baro == 1) send_key_event(key::kBarometricSet, 0.0);

  apply_destination(state);
  apply_origin(state);
  select_approach();
  // A new plan (the first activation, or a plan read from a file) climbs from the start: the
  // TOC and TOD of an earlier flight are not this one's.
  if (state < 3) start_new_vertical_plan();
  new_plan_pending = 0;
  plan_vertical_profile();

  dist_to_active_wpt = 999.0;
  plan_cruise_altitude = 0;
  if (cruise_altitude_undo > 0) cruise_altitude_undo = 0;
  sync_with_sim();
}

void erase_route_modifications() {
  mod_origin_ident.clear();
  mod_dest_ident.clear();
  // The airports a pick changed come back first; the choices then are those of the last activation.
  give_back_active_airports();
  sid_name = sid_name_act;
  sid_transition = sid_transition_act;
  dep_runway = dep_runway_act;
  star_name = star_name_act;
  star_transition = star_transition_act;
  arr_runway = arr_runway_act;

  if (smiths_page == 10) {
    smiths_dep_list_page = 1;
    build_sid_list(kNone, kNone);
    build_dep_runway_list(kNone);
  }
  smiths_dep_runway_marked = 0;
  smiths_dep_list_mode = 0;
  smiths_dep_sid_marked = 0;
  if (smiths_page == 11) {
    smiths_arr_list_page = 1;
    build_star_list(kNone, kNone);
    build_arr_runway_list(kNone);
  }
  for (uint32_t& flag : smiths_arr_flags) flag = 0;
  smiths_arr_approach_row = smiths_arr_approach_row_act;
  smiths_arr_app_trans_row = smiths_arr_app_trans_row_act;

  smiths_legs_mode = 0;
  pending_hold_delete_leg = 0;
  new_plan_pending = 0;
  // The erased plan's own cruise altitude and approach go with it.
  plan_approach_info.clear();
  plan_cruise_altitude = 0;

  restore_held_undo();
  if (climb_ias_undo != 0.0) climb_ias = saturate_i32(climb_ias_undo);
  if (climb_mach_undo != 0.0) climb_mach = climb_mach_undo;
  if (descent_ias_undo != 0.0) descent_ias = saturate_i32(descent_ias_undo);
  if (descent_mach_undo != 0.0) descent_mach = descent_mach_undo;
  if (cruise_ias_undo != 0.0) cruise_ias = saturate_i32(cruise_ias_undo);
  if (cruise_mach_undo != 0.0) cruise_mach = cruise_mach_undo;
  climb_ias_undo = 0.0;
  climb_mach_undo = 0.0;
  descent_ias_undo = 0.0;
  descent_mach_undo = 0.0;
  cruise_ias_undo = 0.0;
  cruise_mach_undo = 0.0;
  if (cruise_altitude_undo > 0) {
    cruise_altitude = cruise_altitude_undo;
    cruise_altitude_undo = 0;
  }
  if (cost_index_undo >= 0) cost_index = cost_index_undo;
  // Spent: a later ERASE must not bring this value back.
  cost_index_undo = -1;
  drop_held_undo();

  dir_intc_leg = 0;
  if (route_state == 4) route_state = 3;
  dir_intc_open = 0;

  // Holds made during the modification go; the committed ones belong to the active plan.
  delete_uncommitted_holds();
  copy_active_to_mod_route();
  build_route_airway_list();
}

}  // namespace vyr

namespace vyr {

void reset_exec_erase_globals() {
  reset_value(sid_name_act, "------");
  reset_value(sid_transition_act, "------");
  reset_value(dep_runway_act, "------");
  reset_value(star_name_act, "------");
  reset_value(star_transition_act, "------");
  reset_value(arr_runway_act, "------");
  smiths_arr_approach_row_act = 0;
  smiths_arr_app_trans_row_act = 0;
  climb_ias_undo = 0.0;
  climb_mach_undo = 0.0;
  cruise_ias_undo = 0.0;
  cruise_mach_undo = 0.0;
  descent_ias_undo = 0.0;
  descent_mach_undo = 0.0;
  cruise_altitude_undo = 0;
  cost_index_undo = -1;
  reset_value(plan_approach_info);
  plan_cruise_altitude = 0;
  new_plan_pending = 0;
  reset_value(held);
  reset_value(selected_approach_airport);
  reset_value(kept_airports);
}

}  // namespace vyr

#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"

#include "flightplan/airway_insert.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_selections.h"
#include "flightplan/sim_handover.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "flightplan/approach_lists.h"
#include "flightplan/route_files.h"
#include "frame/aircraft_settings.h"
#include "frame/aircraft_file.h"
#include "guidance/vnav_plan.h"
#include <cmath>
#include <cstdlib>
#include "flightplan/procedure_insertion.h"
#include "flightplan/selection_lists.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav.h"
#include "navdb/airport_slots.h"
#include "navdb/procedures.h"
#include <algorithm>
#include "navdb/airway_fixes.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

std::string pilot_wpt_name;
std::string pilot_wpt_lat_text = "----------";
std::string pilot_wpt_lon_text = "----------";
int32_t pilot_wpt_field = 0;
std::string offset_radial_text = "-----";
std::string offset_radial_saved = "-----";
std::string offset_distance_text = "------";
std::string offset_distance_saved = "------";
std::string offset_lat_text = "----------";
std::string offset_lon_text = "----------";
double offset_radial = -1.0;
double offset_distance = -1.0;
double offset_wpt_lat = 0.0;
double offset_wpt_lon = 0.0;

namespace {

constexpr const char* kNone = "------";

// Moves a leg inside a route: the departure-position text stays with its slot.
void move_leg(RouteLeg& dst, const RouteLeg& src) {
  std::string dep = dst.dep_position;
  copy_leg_whole(dst, src);
  dst.dep_position = std::move(dep);
}

void reload_active_wpt_position() {
  if (active_wpt_index >= 0 && active_wpt_index < kRouteSlots && active_wpt_index <= active_route_last) {
    active_wpt_lat = active_route[active_wpt_index].lat;
    active_wpt_lon = active_route[active_wpt_index].lon;
  }
}

void reset_active_arrival() {
  star_name = kNone;
  star_transition = kNone;
  approach_transition = kNone;
  arr_runway = kNone;
  approach_name = kNone;
}

void reset_pending_arrival() {
  pending_star_name = kNone;
  pending_star_transition = kNone;
  pending_approach_transition = kNone;
  pending_arr_runway = kNone;
  pending_approach_name = kNone;
}

// Every hold of the active route at leg `from` or behind moves by `by` legs.
void shift_active_holds(int32_t from, int32_t by) {
  for (int32_t h = 1; h <= hold_count && h <= kHoldMax; ++h) {
    if (hold_list[h].active_leg >= from) hold_list[h].active_leg += by;
  }
}

bool is_star_row(const RouteLeg& leg) { return leg.ident == "******"; }

bool is_direct_target(const RouteLeg& leg) {
  const std::string& id = leg.ident;
  return !id.empty() && id != "******" && id != "DISCO" && id != "THEN" && id != "---" && id != "------";
}

// The selected line moves one row down after an insertion from the DATABASE WPT page.
void move_selection_down() {
  int32_t* s = gnsxls_line_state;
  if (s[1] == 1) {
    s[1] = 0;
    s[2] = 1;
  } else if (s[2] == 1) {
    s[2] = 2;
  } else if (s[2] == 2) {
    s[2] = 0;
    s[3] = 1;
  } else if (s[3] == 1) {
    s[3] = 2;
  } else if (s[3] == 2) {
    s[3] = 0;
    s[4] = 1;
  } else if (s[4] == 1) {
    s[4] = 0;
    ++gnsxls_active_fpl_page;
    s[1] = 1;
  }
}

// The airway's fixes fit the working plan with its two spare rows; a choice outside the list
// inserts nothing.
bool airway_fits() {
  const int32_t count = candidate_count < 0 ? 0 : candidate_count > kCandidateMax ? kCandidateMax : candidate_count;
  const int64_t e = airway_entry_candidate;
  const int64_t sel = airway_fix_sel_index;
  if (e < 1 || e > count || sel < 1 || sel > count) return false;
  const int32_t last = edit_in_mod_route != 0 ? mod_route_last : active_route_last;
  const int64_t n = e == sel ? 1 : (e < sel ? sel - e : e - sel);
  if (insertion_room(last, n) == PlanIntentResult::kDone) return true;
  gnsxls_plan_full_page = gnsxls_page;
  return false;
}

const NavRecord* shown_candidate() {
  const int32_t i = gnsxls_database_wpt_index;
  if (i < 1 || i > candidate_count || i > kCandidateMax) return nullptr;
  return &candidate_waypoints[i];
}

void enter_flight_plan_page();
void open_departure_page();
void enter_departure_page();
void open_arrival_page();
void enter_arrival_page();
void enter_database_wpt_page();
void open_apch_page();
void enter_apch_page();
void enter_vnav_hold_plan_pages();
void enter_save_page();
std::string safe_file_name(const std::string& text);
void enter_direct_page();
void enter_pilot_wpt_page();
void enter_offset_wpt_page();

}  // namespace

GnsxlsPlan gnsxls_working_plan() {
  GnsxlsPlan p;
  if (gnsxls_fpl_mode == 1) {
    p.legs = active_route;
    p.last = &active_route_last;
    p.active = true;
  } else if (gnsxls_fpl_mode == 2 && edit_in_mod_route == 1) {
    p.legs = mod_route;
    p.last = &mod_route_last;
    p.active = false;
  }
  return p;
}

void gnsxls_follow_active_route() {
  // The row cursor of the plan pages lives in mod_wpt_index; the copy must not move it.
  const int32_t cursor = mod_wpt_index;
  follow_active_route();
  mod_wpt_index = cursor;
}

bool gnsxls_refuses_active_change() {
  if (!active_route_change_refused()) return false;
  gnsxls_mod_pending_page = gnsxls_page;
  return true;
}

void gnsxls_active_route_changed() {
  replan_active_route(1);
  if (host_version > 9 && synch_fplan_with_fsgps == 1) load_flight_plan_into_sim();
  gnsxls_follow_active_route();
}

void gnsxls_break_procedures(const GnsxlsPlan& plan) {
  if (!plan.valid()) return;
  const int32_t last = *plan.last < kRouteLastMax ? *plan.last : kRouteLastMax;
  const int32_t c = mod_wpt_index;
  if (c < 0 || c >= kRouteSlots) return;
  RouteLeg* legs = plan.legs;
  if (legs[c].segment == "SID" || legs[c].segment == "SIDSTAR") {
    for (int32_t i = 1; i <= last; ++i) {
      if (legs[i].segment == "SID") legs[i].segment.clear();
      else if (legs[i].segment == "SIDSTAR") legs[i].segment = "STAR";
    }
  }
  if (legs[c].segment == "STAR" || legs[c].segment == "SIDSTAR") {
    for (int32_t i = 1; i <= last; ++i) {
      if (legs[i].segment == "STAR") legs[i].segment.clear();
      else if (legs[i].segment == "SIDSTAR") legs[i].segment = "SID";
    }
  }
  if (legs[c].segment == "APPR") {
    for (int32_t i = 1; i <= last; ++i) {
      if (legs[i].segment == "APPR") legs[i].segment.clear();
    }
  }
}

bool gnsxls_insert_at_cursor(const GnsxlsPlan& plan, const std::string& ident, const std::string& type,
                             double lat, double lon, const std::string& frequency, bool database_variant) {
  if (!plan.valid()) return false;
  if (plan.active && gnsxls_refuses_active_change()) return false;
  int32_t& last = *plan.last;
  const int32_t c = mod_wpt_index;
  // Room for one more leg and the "******" row after it; a cursor outside the plan inserts nothing.
  if (insertion_room(last, 1) != PlanIntentResult::kDone) {
    gnsxls_plan_full_page = gnsxls_page;
    return false;
  }
  if (c < 0 || c > last + 1) return false;
  RouteLeg* legs = plan.legs;
  // Holds of the active route follow their legs, committed or not.
  if (plan.active) shift_active_holds(c, 1);
  for (int32_t i = last; i >= c; --i) {
    move_leg(legs[i + 1], legs[i]);
    if (plan.active) {
      if (vnav_target_index == i) vnav_target_index = i + 1;
      if (active_wpt_index == i && (!database_variant || active_wpt_index >= 2)) active_wpt_index = i + 1;
    } else {
      renumber_hold_mod_leg(i + 1, i);
      if (mod_vnav_target_index == i) mod_vnav_target_index = i + 1;
    }
  }
  ++last;
  if (last + 1 <= kRouteLastMax) legs[last + 1].ident = "******";
  RouteLeg& leg = legs[c];
  leg.ident = ident;
  leg.type = type;
  leg.lat = lat;
  leg.lon = lon;
  leg.frequency = frequency;
  leg.altitude = -999.0;
  leg.altitude_set = 0;
  leg.hold_number = 0;
  leg.via.clear();
  leg.segment.clear();
  leg.proc_note.clear();
  leg.ata.clear();
  leg.flyover = gnsxls_flyover_text == "YES" ? 1 : 0;
  gnsxls_flyover_text = "NO";
  if (plan.active) {
    recompute_hold_numbers();
    reload_active_wpt_position();
    gnsxls_active_route_changed();
  } else {
    recompute_hold_numbers();
  }
  return true;
}

bool gnsxls_delete_at_cursor(const GnsxlsPlan& plan) {
  if (!plan.valid()) return false;
  int32_t& last = *plan.last;
  const int32_t c = mod_wpt_index;
  if (c < 1 || c > last || last > kRouteLastMax) return false;
  if (plan.active && gnsxls_refuses_active_change()) return false;
  gnsxls_break_procedures(plan);
  RouteLeg* legs = plan.legs;
  // The hold of the deleted leg goes with it; the holds behind follow their legs.
  if (plan.active) {
    for (int32_t h = 1; h <= hold_count && h <= kHoldMax; ++h) {
      if (hold_list[h].active_leg == c) {
        delete_hold_at_leg(c, 0);
        break;
      }
    }
    shift_active_holds(c + 1, -1);
  } else {
    drop_holds_on_mod_legs(c, c);
  }
  for (int32_t i = c + 1; i <= last; ++i) {
    move_leg(legs[i - 1], legs[i]);
    if (plan.active) {
      if (vnav_target_index == i) vnav_target_index = i - 1;
    } else {
      renumber_hold_mod_leg(i - 1, i);
      if (mod_vnav_target_index == i) mod_vnav_target_index = i - 1;
    }
  }
  --last;
  legs[last + 1] = RouteLeg{};
  legs[last + 1].ident = "******";
  recompute_hold_numbers();
  if (plan.active) {
    if (active_wpt_index != 999 && active_wpt_index > c) --active_wpt_index;
    if (active_wpt_index > 0) reload_active_wpt_position();
  }
  gnsxls_entry = legs[c].ident;
  gnsxls_delete_pending = 0;
  if (last >= 1 && legs[last].type == "APT") {
    const std::string& dest = plan.active ? dest_ident : arr_airport_ident;
    if (legs[last].ident != dest) {
      const std::string ident = legs[last].ident;
      if (plan.active) {
        dest_ident = ident;
        load_airport_slot(ident, 2);
        reset_active_arrival();
      } else {
        arr_airport_ident = ident;
        load_airport_slot(ident, 2);
        reset_pending_arrival();
      }
    }
  }
  if (plan.active) gnsxls_active_route_changed();
  return true;
}

void gnsxls_start_direct() {
  gnsxls_direct_from_database = 0;
  gnsxls_direct_list_page = 1;
  clear_gnsxls_line_keys();
  mod_wpt_index = 0;
  mod_route_last = 0;
  if (active_route_last > 0) {
    // The copy takes the "******" row after the active plan, so it must leave a slot behind it.
    const int32_t top = active_route_last + 1 < kRouteLastMax ? active_route_last + 1 : kRouteLastMax;
    for (int32_t i = 0; i <= top; ++i) move_leg(mod_route[i], active_route[i]);
    // The DIRECT plan ends in its "******" row whatever the active route's spare slot holds: the
    // activation drops the last row, which must never be the destination.
    if (top == active_route_last + 1) {
      mod_route[top] = RouteLeg{};
      mod_route[top].ident = "******";
    }
    copy_hold_legs_to_mod();
    forget_picked_plan();  // the DIRECT plan replaces a plan picked from the list
    mod_wpt_index = active_wpt_index >= 0 && active_wpt_index <= top ? active_wpt_index : 0;
    mod_route_last = top;
    if (top + 1 <= kRouteLastMax) {
      mod_route[top + 1] = RouteLeg{};
      mod_route[top + 1].ident = "******";
    }
  } else {
    mod_route[0].ident = "******";
  }
  gnsxls_entry = mod_route[mod_wpt_index].ident;
  gnsxls_entry_open = 1;
  gnsxls_entry_clear_pending = 1;
  type_into_gnsxls_entry("", 1);
}

bool gnsxls_activate_direct(bool untouched_field) {
  if (gnsxls_refuses_active_change()) return false;
  const int32_t L = mod_route_last;
  const int32_t c = mod_wpt_index;
  // The DIRECT plan is mod_route with its "******" row last; anything else (a modification
  // another unit began since, which starts from the flown route) has no leg to fly to.
  if (L < 1 || L > kRouteLastMax || c < 0 || c > L || !is_star_row(mod_route[L])) return false;
  // The DIRECT leg is an insertion like any other: past the limit the flown route stays whole.
  if (direct_to_room(L - 1) != PlanIntentResult::kDone) {
    gnsxls_plan_full_page = gnsxls_page;
    return false;
  }
  active_route_last = L - 1;
  if (untouched_field) vnav_target_index = 0;
  int32_t o = 0;
  int32_t cursor = 0;
  bool direct_written = false;
  const int32_t top = L + 1 < kRouteSlots ? L + 1 : kRouteSlots - 1;
  for (int32_t i = 0; i <= top; ++i) {
    if (i == 1 && mod_route[1].type == "APT" && mod_route[0].ident == "---") {
      o = 0;
      active_route_last = L - 1;
    }
    if (i == c && !direct_written && o < kRouteSlots) {
      RouteLeg& d = active_route[o];
      d.ident = "DIRECT";
      d.lat = aircraft_lat;
      d.lon = aircraft_lon;
      d.flyover = 0;
      d.type = "WPT";
      d.frequency.clear();
      d.proc_note.clear();
      d.segment = "DCT";
      d.altitude = -999.0;
      d.altitude_set = 0;
      d.hold_number = 0;
      d.ata.clear();
      d.via.clear();
      ++o;
      // The extra leg must still fit: a full plan keeps its last index.
      if (active_route_last < kRouteLastMax) ++active_route_last;
      cursor = o;
      direct_written = true;
    }
    if (o >= kRouteSlots) break;
    move_leg(active_route[o], mod_route[i]);
    ++o;
  }
  commit_hold_mod_legs();
  recompute_hold_numbers();
  active_wpt_index = cursor;
  double dist = 0.0, brg = 0.0;
  if (cursor >= 0 && cursor < kRouteSlots) {
    great_circle_dist_brg(aircraft_lat, aircraft_lon, active_route[cursor].lat, active_route[cursor].lon, dist,
                          brg);
  }
  double course = brg - magnetic_variation;
  if (course < 0.5) course += 360.0;
  const int32_t side = turn_side(course, heading_magnetic);
  direct_turn_direction = 0;
  if (wpt_turn_direction == "RIGHT" && side == 1) {
    direct_turn_direction = 2;
    int32_t hdg = saturate_i32(heading_magnetic + 160.0);
    if (hdg >= 361) hdg -= 360;
    trigger_key_event(0x101FA, static_cast<uint32_t>(hdg));
  } else if (wpt_turn_direction == "LEFT" && side == 2) {
    direct_turn_direction = 1;
    int32_t hdg = saturate_i32(heading_magnetic - 160.0);
    if (hdg < 0) hdg += 360;
    trigger_key_event(0x101FA, static_cast<uint32_t>(hdg));
  }
  reload_active_wpt_position();
  active_procedure_inserted = 1;
  gnsxls_fpl_column = gnsxls_fpl_column_default;
  active_route_from_ppos = 0;
  gnsxls_page = 1;
  gnsxls_fpl_mode = 1;
  gnsxls_active_fpl_page = 1;
  gnsxls_active_route_changed();
  return true;
}

int32_t press_gnsxls_enter_key(int32_t, int32_t, uint32_t) {
  gnsxls_key_enter = 1;
  gnsxls_lsk = 0;
  display_refresh_tick = 999;
  gnsxls_plan_full_page = 0;
  gnsxls_mod_pending_page = 0;
  switch (gnsxls_page) {
    case 1: enter_flight_plan_page(); break;
    case 7: enter_direct_page(); break;
    case 8: enter_database_wpt_page(); break;
    case 10: enter_departure_page(); break;
    case 11: enter_arrival_page(); break;
    case 12: enter_apch_page(); break;
    case 14: enter_save_page(); break;
    case 15:
    case 16:
    case 18:
    case 19: enter_vnav_hold_plan_pages(); break;
    case 13:
      if (!airway_fits()) break;
      if (edit_in_mod_route == 0 && gnsxls_refuses_active_change()) break;
      insert_airway_fixes();
      if (edit_in_mod_route == 0) {
        replan_active_route(1);
        gnsxls_follow_active_route();
      }
      gnsxls_page = 1;
      gnsxls_fpl_column = gnsxls_fpl_column_default;
      clear_gnsxls_line_keys();
      airway_entry_candidate = 0;
      airway_fix_sel_index = 0;
      break;
    case 20: enter_pilot_wpt_page(); break;
    case 21: enter_offset_wpt_page(); break;
    default: break;
  }
  return 0;
}

namespace {

void enter_flight_plan_page() {
  int32_t* s = gnsxls_line_state;
  const bool fpl = gnsxls_fpl_mode == 1;
  if (s[4] == 2) {
    open_departure_page();
    return;
  }
  if (s[5] == 1) {
    open_arrival_page();
    return;
  }
  if (s[5] == 2) {
    open_apch_page();
    return;
  }
  if (fpl && gnsxls_entry_open != 1 && s[10] == 1) {
    gnsxls_fpl_column_default = gnsxls_fpl_column;
    clear_gnsxls_line_keys();
    return;
  }
  if (fpl && s[9] == 2 && active_route_last > 1 && active_route_last <= kRouteLastMax &&
      active_route[0].type == "APT" && active_route[active_route_last].type == "APT") {
    save_file_name = safe_file_name(active_route[0].ident + active_route[active_route_last].ident);
    gnsxls_entry = save_file_name;
    gnsxls_save_failed = 0;
    clear_gnsxls_line_keys();
    gnsxls_entry_open = 0;
    gnsxls_page = 14;
    return;
  }
  if (fpl && s[10] == 2) {
    if (gnsxls_refuses_active_change()) return;
    import_sim_gps_route(7);
    clear_gnsxls_line_keys();
    return;
  }
  if (gnsxls_entry_open != 1) return;
  if (!fpl && edit_in_mod_route != 1) return;
  const GnsxlsPlan plan = gnsxls_working_plan();
  if (gnsxls_delete_pending == 1) {
    gnsxls_delete_at_cursor(plan);
    return;
  }
  std::string text = gnsxls_entry_trimmed();
  if (!text.empty() && text[0] == '#') {
    airway_entry_candidate = 0;
    airway_fix_sel_index = 0;
    gnsxls_airway_page_no = 1;
    list_airway_fixes(text, fpl ? AirwayReference::ActiveRoute : AirwayReference::ModRoute);
    gnsxls_page = 13;
    gnsxls_return_page = 1;
    // The airway opens on the page of its entry fix, with no place chosen: the leg line chosen
    // on the FLIGHT PLAN page is not a place of the fix list.
    gnsxls_airway_list_page = gnsxls_airway_page_no >= 1 ? gnsxls_airway_page_no : 1;
    airway_selected_slot = 0;
    clear_gnsxls_line_keys();
    return;
  }
  if (!text.empty() && text.back() == '*') {
    text.pop_back();
    if (text.empty()) text = "TMPXX";
    lookup_ident = text;
    lookup_waypoint_entry(0);
    if (candidate_count < 1) return;
    gnsxls_return_page = 1;
    gnsxls_page = 21;
    gnsxls_offset_ref_ident = text;
    gnsxls_offset_ref_index = 1;
    offset_radial = offset_distance = -1.0;
    offset_radial_text = offset_radial_saved = "-----";
    offset_distance_text = offset_distance_saved = "------";
    offset_lat_text = offset_lon_text = "----------";
    return;
  }
  lookup_ident = text;
  lookup_waypoint_entry(0);
  if (candidate_count >= 1) {
    gnsxls_return_page = 1;
    gnsxls_page = 8;
    gnsxls_database_wpt_index = gnsxls_database_wpt_shown = 1;
    return;
  }
  pilot_wpt_name = text.empty() ? "TMP00" : text;
  gnsxls_return_page = 1;
  gnsxls_page = 20;
  gnsxls_entry_open = 1;
  gnsxls_entry_clear_pending = 1;
  pilot_wpt_lat_text = pilot_wpt_lon_text = "----------";
  s[8] = 1;
  entry_lat = entry_lon = 0.0;
}

// An airport ident, not the empty text nor "------".
bool names_airport(const std::string& ident) { return !ident.empty() && ident != kNone; }

// What the DEPARTURE and ARRIVAL pages pick and where a pick is stored: the origin's SIDs in
// airport slot 1, the destination's STARs in slot 2.
struct ProcedurePick {
  int32_t slot_index;
  int32_t page;
  std::string& airport;     // the airport the page shows
  std::string& name;        // the page's procedure choice
  std::string& transition;
  std::string& runway;
  std::string& shared_name; // the selection the legs are built from
  void (*build_legs)();
  int32_t& built;           // the legs of the three choices are built
  int32_t& list_page;
  std::string* active[4];   // name, transition, runway, airport of the active plan
  std::string* pending[4];  // the same, kept for a plan edited from the list
};

ProcedurePick departure_pick() {
  return {1, 10, gnsxls_departure_airport, gnsxls_sid_name, sid_legs_transition, sid_legs_runway, sid_name,
          build_sid_legs, sid_legs_built, gnsxls_departure_list_page,
          {&sid_name, &sid_transition, &dep_runway, &origin_ident},
          {&pending_sid_name, &pending_sid_transition, &pending_dep_runway, &dep_airport_ident}};
}

ProcedurePick arrival_pick() {
  return {2, 11, gnsxls_arrival_airport, gnsxls_star_name, star_legs_transition, star_legs_runway, star_name,
          build_star_legs, star_legs_built, gnsxls_arrival_list_page,
          {&star_name, &star_transition, &arr_runway, &dest_ident},
          {&pending_star_name, &pending_star_transition, &pending_arr_runway, &arr_airport_ident}};
}

// The page opens on the choices of the plan it edits, with the first line still to pick open.
// Returns true when nothing is left to pick.
bool open_picked_page(const ProcedurePick& p) {
  gnsxls_page = p.page;
  gnsxls_airport_not_found = 0;
  clear_gnsxls_line_keys();
  std::string* const* from = gnsxls_fpl_mode == 1 ? p.active : p.pending;
  p.name = *from[0];
  p.transition = *from[1];
  p.runway = *from[2];
  p.airport = *from[3];
  gnsxls_entry = p.airport;
  p.list_page = 1;
  int32_t* s = gnsxls_line_state;
  if (p.airport == kNone) {
    s[6] = 1;
    gnsxls_entry_open = 1;
    gnsxls_entry_clear_pending = 1;
  } else if (p.name == kNone) {
    s[7] = 2;
    gnsxls_lsk = 7;
  } else if (p.transition == kNone) {
    s[7] = 1;
    gnsxls_lsk = 7;
  } else if (p.runway == kNone) {
    s[6] = 1;
    gnsxls_lsk = 6;
  } else {
    return true;
  }
  return false;
}

void open_departure_page() {
  const ProcedurePick p = departure_pick();
  if (p.airport == kNone) p.built = 0;
  if (open_picked_page(p)) p.built = 1;
}

// The record of a procedure name (1-based) among the slot's SIDs or STARs, 0 when there is none.
int32_t procedure_record(const ProcedurePick& p, const std::string& name) {
  const AirportSlot& slot = airport_slots[p.slot_index];
  const bool sids = p.slot_index == 1;
  const int32_t n = sids ? std::min(std::max(slot.sid_count, 0), slot_sid_capacity)
                         : std::min(std::max(slot.star_count, 0), slot_star_capacity);
  for (int32_t i = 1; i <= n; ++i) {
    if (name == (sids ? slot.sids[i].name : slot.stars[i].name)) return i;
  }
  return 0;
}

int32_t departure_sid_record(const std::string& name) { return procedure_record(departure_pick(), name); }
int32_t arrival_star_record(const std::string& name) { return procedure_record(arrival_pick(), name); }

// The legs are built from the shared selection of the procedure name; the GNSXLS choice stands in
// for it while they are built, so the active plan's procedure is not changed by a pick.
void build_picked_legs(const ProcedurePick& p) {
  const std::string saved = p.shared_name;
  p.shared_name = p.name;
  p.build_legs();
  p.shared_name = saved;
}

// The choices of an inserted procedure become the active plan's own, or stay pending for a plan
// edited from the list. A page without an airport leaves the plan's airport as it is.
void store_picked_choices(const ProcedurePick& p) {
  std::string* const* to = gnsxls_fpl_mode == 1 ? p.active : p.pending;
  *to[0] = p.name;
  *to[1] = p.transition;
  *to[2] = p.runway;
  if (names_airport(p.airport)) *to[3] = p.airport;
}

// While a page's procedure is tried and inserted, the route end it adds when the plan has none is
// the page's airport; the SMITHS_FMS RTE entries that stand in those texts are kept for its EXEC.
class PageAirportsInUse {
 public:
  PageAirportsInUse() : origin_(mod_origin_ident), dest_(mod_dest_ident) {
    mod_origin_ident = gnsxls_departure_airport;
    mod_dest_ident = gnsxls_arrival_airport;
  }
  ~PageAirportsInUse() {
    mod_origin_ident = origin_;
    mod_dest_ident = dest_;
  }
  PageAirportsInUse(const PageAirportsInUse&) = delete;
  PageAirportsInUse& operator=(const PageAirportsInUse&) = delete;

 private:
  std::string origin_, dest_;
};

// The airport line takes an ident: its slot is loaded and the DATABASE WPT page shows it.
void enter_picked_airport(const ProcedurePick& p, const std::string& entry) {
  if (load_airport_slot(entry, p.slot_index) == 1) {
    p.airport = entry;
    gnsxls_return_page = p.page;
    gnsxls_page = 8;
    gnsxls_airport_not_found = 0;
  } else {
    gnsxls_airport_not_found = 1;
  }
}

// SELECT on the built legs: they go into the plan the page edits (`insert` is the page's own
// insertion), the choices are stored and the page returns to the plan. True when it was SELECT.
bool select_picked_legs(const ProcedurePick& p, void (*insert)()) {
  if (p.built != 1 || gnsxls_line_state[5] != 1) return false;
  if (gnsxls_fpl_mode == 1 && gnsxls_refuses_active_change()) return true;
  const PageAirportsInUse airports;
  // The procedure goes in whole or not at all; a refused one leaves the page and its choices.
  const bool sid = p.slot_index == 1;
  if (procedure_room(sid ? ProcedureKind::kSid : ProcedureKind::kStar, gnsxls_fpl_mode == 1, 0,
                     sid ? sid_built_legs : star_built_legs, sid ? sid_built_leg_count : star_built_leg_count) !=
      PlanIntentResult::kDone) {
    gnsxls_plan_full_page = gnsxls_page;
    return true;
  }
  insert();
  store_picked_choices(p);
  if (gnsxls_fpl_mode == 1) gnsxls_follow_active_route();
  gnsxls_page = 1;
  gnsxls_fpl_column = gnsxls_fpl_column_default;
  clear_gnsxls_line_keys();
  return true;
}

// The SID goes in from the active waypoint on, which becomes the first leg again.
void insert_departure_legs() {
  if (gnsxls_fpl_mode == 1) {
    insert_sid_legs_active();
    active_wpt_index = 1;
    reload_active_wpt_position();
    replan_active_route(1);
    active_procedure_inserted = 1;
    gnsxls_active_fpl_page = 1;
    active_route_from_ppos = 0;
  } else {
    insert_sid_legs();
  }
  gnsxls_entry_open = 0;
  gnsxls_departure_list_page = 0;
}

void insert_arrival_legs() {
  star_legs_built = 0;
  if (gnsxls_fpl_mode == 1) {
    insert_star_legs_active();
    replan_active_route(1);
    gnsxls_active_fpl_page = 1;
  } else {
    insert_star_legs();
  }
  active_route_from_ppos = 0;
}

bool all_picked(const ProcedurePick& p) { return p.name != kNone && p.transition != kNone && p.runway != kNone; }

void enter_departure_page() {
  int32_t* s = gnsxls_line_state;
  const AirportSlot& slot = airport_slots[1];
  if (select_picked_legs(departure_pick(), insert_departure_legs)) return;
  const std::string entry = gnsxls_entry_trimmed();
  if (s[6] == 1) {
    enter_picked_airport(departure_pick(), entry);
  } else if ((s[6] == 2 || s[7] == 1 || s[7] == 2) && gnsxls_cursor_item_shown != 1) {
    // A list without an item under the cursor offers nothing: the entry line holds an old text.
    return;
  } else if (s[6] == 2) {
    sid_legs_runway = entry;
    clear_gnsxls_line_keys();
    build_sid_list(sid_legs_runway, sid_legs_transition);
    if (gnsxls_sid_name == kNone) s[7] = 1;
    else if (sid_legs_transition == kNone) s[7] = 2;
    gnsxls_departure_list_page = 1;
  } else if (s[7] == 1) {
    gnsxls_sid_name = entry;
    clear_gnsxls_line_keys();
    gnsxls_departure_list_page = 1;
    gnsxls_list_mode = 1;
    if (sid_legs_runway == kNone) {
      build_dep_runway_list(gnsxls_sid_name);
      s[6] = 2;
    }
    const int32_t rec = departure_sid_record(gnsxls_sid_name);
    if (sid_legs_transition != kNone) {
      if (rec > 0) selected_sid_record = rec;
    } else {
      build_sid_transition_list(gnsxls_sid_name, sid_legs_runway, 0);
      if (rec > 0) {
        // A SID of a single transition takes it without a pick; of more, the pilot picks one.
        const ProcedureRecord& r = slot.sids[rec];
        const int32_t legs = std::min(std::max(r.leg_count, 0), procedure_leg_capacity);
        std::string found;
        for (int32_t i = 1; i <= legs; ++i) {
          const std::string tr(r.legs[i].transition);
          if (tr.empty() || r.legs[i].marker[0] == '*') continue;
          if (found.empty()) {
            found = tr;
            sid_legs_transition = tr;
          } else if (tr != found) {
            sid_legs_transition = kNone;
            s[6] = 0;
            s[7] = 2;
            break;
          }
        }
        selected_sid_record = rec;
      }
    }
    if (sid_legs_transition == kNone) s[7] = 2;
    else if (sid_legs_runway == kNone) s[6] = 2;
  } else if (s[7] == 2) {
    sid_legs_transition = entry;
    clear_gnsxls_line_keys();
    if (gnsxls_sid_name == kNone) {
      build_sid_list(sid_legs_runway, sid_legs_transition);
      const int32_t names = std::min(std::max(slot.sid_name_count, 0), slot_sid_name_capacity);
      if (names == 1) {
        gnsxls_sid_name = slot.sid_names[1];
        const int32_t rec = departure_sid_record(gnsxls_sid_name);
        if (rec > 0) selected_sid_record = rec;
      } else if (names >= 2) {
        s[3] = 1;
      }
    }
    if (gnsxls_sid_name != kNone) {
      if (sid_legs_runway == kNone) {
        build_dep_runway_list(gnsxls_sid_name);
        s[6] = 2;
      }
    } else {
      s[7] = 1;
    }
    gnsxls_departure_list_page = 1;
  } else {
    return;
  }
  if (all_picked(departure_pick()) && sid_legs_built == 0) {
    build_picked_legs(departure_pick());
    gnsxls_departure_list_page = 1;
    sid_legs_built = 1;
    s[5] = 1;
  }
}

void open_arrival_page() {
  star_legs_built = 0;
  open_picked_page(arrival_pick());
}

void enter_arrival_page() {
  int32_t* s = gnsxls_line_state;
  const AirportSlot& slot = airport_slots[2];
  if (select_picked_legs(arrival_pick(), insert_arrival_legs)) return;
  const std::string entry = gnsxls_entry_trimmed();
  if (s[6] == 1) {
    enter_picked_airport(arrival_pick(), entry);
  } else if ((s[6] == 2 || s[7] == 1 || s[7] == 2) && gnsxls_cursor_item_shown != 1) {
    return;
  } else if (s[7] == 2) {
    gnsxls_star_name = entry;
    build_star_transition_list(gnsxls_star_name, star_legs_runway, 0);
    build_arr_runway_list(gnsxls_star_name);
    clear_gnsxls_line_keys();
    gnsxls_arrival_list_page = 1;
    gnsxls_list_mode = 1;
    const int32_t rec = arrival_star_record(gnsxls_star_name);
    if (rec > 0) {
      // A STAR whose legs name exactly one transition takes it without a pick.
      const ProcedureRecord& r = slot.stars[rec];
      const int32_t legs = std::min(std::max(r.leg_count, 0), procedure_leg_capacity);
      int32_t named = 0;
      std::string name;
      for (int32_t i = 1; i <= legs; ++i) {
        // A marker leg names its own fix, not a transition.
        if (r.legs[i].transition[0] == '\0' || r.legs[i].marker[0] == '*') continue;
        ++named;
        name = r.legs[i].transition;
      }
      if (named == 1) star_legs_transition = name;
      selected_star_record = rec;
    }
    if (star_legs_transition == kNone) s[7] = 1;
    else if (star_legs_runway == kNone) s[6] = 2;
  } else if (s[7] == 1) {
    star_legs_transition = entry;
    clear_gnsxls_line_keys();
    if (gnsxls_star_name == kNone) {
      build_star_list(star_legs_runway, star_legs_transition);
      if (slot.star_name_count == 1) {
        gnsxls_star_name = slot.star_names[1];
        const int32_t rec = arrival_star_record(gnsxls_star_name);
        if (rec > 0) selected_star_record = rec;
      }
    }
    if (gnsxls_star_name != kNone && star_legs_runway != kNone) {
      gnsxls_arrival_list_page = 1;
    } else if (gnsxls_star_name == kNone) {
      s[7] = 2;
      if (slot.star_name_count >= 2) s[3] = 1;
      gnsxls_list_mode = 1;
      gnsxls_arrival_list_page = 1;
    } else {
      build_arr_runway_list(gnsxls_star_name);
      s[6] = 2;
      if (slot.runway_name_count >= 1) s[3] = 1;
      gnsxls_list_mode = 1;
      gnsxls_arrival_list_page = 1;
    }
  } else if (s[6] == 2) {
    // The runway is taken from the list like the other picks.
    star_legs_runway = entry;
    clear_gnsxls_line_keys();
  } else {
    return;
  }
  if (all_picked(arrival_pick()) && star_legs_built == 0) {
    gnsxls_arrival_list_page = 1;
    star_legs_built = 1;
    build_picked_legs(arrival_pick());
    clear_gnsxls_line_keys();
    s[5] = 1;
  }
}

void follow_plan_airports(const GnsxlsPlan& plan) {
  const int32_t last = *plan.last;
  RouteLeg* legs = plan.legs;
  if (!plan.active) {
    if (mod_wpt_index == 1 && legs[0].type == "APT") {
      dep_airport_ident = legs[0].ident;
      load_airport_slot(dep_airport_ident, 1);
      pending_sid_name = kNone;
      pending_sid_transition = kNone;
      pending_dep_runway = kNone;
    }
    if (last >= 1 && last <= kRouteLastMax && legs[last].type == "APT" && legs[last].ident != arr_airport_ident) {
      arr_airport_ident = legs[last].ident;
      load_airport_slot(arr_airport_ident, 2);
      reset_pending_arrival();
    }
    return;
  }
  if (legs[0].type == "APT" && legs[0].ident != origin_ident) {
    origin_ident = legs[0].ident;
    load_airport_slot(origin_ident, 1);
    sid_name = kNone;
    sid_transition = kNone;
    dep_runway = kNone;
  }
  if (last >= 1 && last <= kRouteLastMax && legs[last].type == "APT" && legs[last].ident != dest_ident) {
    dest_ident = legs[last].ident;
    load_airport_slot(dest_ident, 2);
    reset_active_arrival();
    set_route_airport(dest_ident, 1);
    dest_airport_setup = 2;
    mcu_apt_elevation = loaded_airport_elevation;
    mcu_apt_ident = loaded_airport_ident;
  }
}

// The DATABASE WPT candidate becomes the DIRECT target at the cursor of mod_route.
void database_to_direct_target(const NavRecord& cand) {
  int32_t& L = mod_route_last;
  const int32_t c = mod_wpt_index;
  // The target is one more leg of the direct-to plan: its last row becomes the flown route's last.
  if (L < 0 || insertion_room(L, 1) != PlanIntentResult::kDone || c < 0 || c > L + 1) return;
  // The legs from the cursor on make room, as every insertion does.
  for (int32_t i = L; i >= c; --i) {
    move_leg(mod_route[i + 1], mod_route[i]);
    renumber_hold_mod_leg(i + 1, i);
    if (mod_vnav_target_index == i) mod_vnav_target_index = i + 1;
  }
  if (!is_star_row(mod_route[L])) ++L;
  RouteLeg& leg = mod_route[c];
  leg.ident = cand.ident;
  leg.lat = cand.latitude;
  leg.lon = cand.longitude;
  leg.type = cand.kind;
  leg.frequency = cand.frequency;
  leg.flyover = 0;
  leg.altitude = -999.0;
  leg.altitude_set = 0;
  leg.hold_number = 0;
  leg.ata.clear();
  leg.proc_note.clear();
  leg.segment.clear();
  leg.via.clear();
  if (L + 1 <= kRouteLastMax) mod_route[L + 1].ident = "******";
  recompute_hold_numbers();
  gnsxls_page = 7;
  gnsxls_entry = mod_route[c].ident;
  gnsxls_entry_open = 1;
  gnsxls_entry_clear_pending = 1;
  gnsxls_direct_from_database = 1;
  clear_gnsxls_line_keys();
  type_into_gnsxls_entry("", 1);
}

void enter_database_wpt_page() {
  int32_t* s = gnsxls_line_state;
  if (s[10] == 1) {
    clear_gnsxls_line_keys();
    gnsxls_flyover_text = gnsxls_entry_trimmed();
    return;
  }
  const NavRecord* cand = shown_candidate();
  if (gnsxls_return_page == 1) {
    const GnsxlsPlan plan = gnsxls_working_plan();
    if (!plan.valid() || cand == nullptr) return;
    if (plan.active && gnsxls_refuses_active_change()) return;
    // Decided before the plan's procedures are broken up: a refusal changes nothing.
    if (insertion_room(*plan.last, 1) != PlanIntentResult::kDone) {
      gnsxls_plan_full_page = gnsxls_page;
      return;
    }
    gnsxls_break_procedures(plan);
    if (!gnsxls_insert_at_cursor(plan, std::string(cand->ident), cand->kind, cand->latitude, cand->longitude,
                                 std::string(cand->frequency),
                                 true)) {
      return;
    }
    gnsxls_page = 1;
    gnsxls_fpl_column = gnsxls_fpl_column_default;
    ++mod_wpt_index;
    gnsxls_entry = mod_wpt_index < kRouteSlots ? plan.legs[mod_wpt_index].ident : std::string();
    gnsxls_entry_open = 1;
    gnsxls_entry_clear_pending = 1;
    type_into_gnsxls_entry("", 1);
    move_selection_down();
    follow_plan_airports(plan);
    if (plan.active) gnsxls_follow_active_route();
    return;
  }
  if (gnsxls_return_page == 10) {
    // The departure airport typed on the DEPARTURE page was confirmed: its choices start afresh.
    gnsxls_page = 10;
    gnsxls_departure_list_page = 1;
    clear_gnsxls_line_keys();
    s[7] = 1;
    s[3] = 1;
    gnsxls_list_mode = 1;
    gnsxls_sid_name = sid_legs_transition = sid_legs_runway = kNone;
    build_sid_list(sid_legs_runway, sid_legs_transition);
    sid_legs_built = 0;
    return;
  }
  if (gnsxls_return_page == 11) {
    gnsxls_page = 11;
    clear_gnsxls_line_keys();
    s[7] = 1;
    s[3] = 1;
    gnsxls_list_mode = 1;
    star_legs_runway = gnsxls_star_name = star_legs_transition = kNone;
    build_star_list(star_legs_runway, star_legs_transition);
    star_legs_built = 0;
    return;
  }
  if (gnsxls_return_page == 12) {
    gnsxls_page = 12;
    clear_gnsxls_line_keys();
    star_legs_runway = approach_name = approach_transition = kNone;
    gnsxls_ls(6) = 2;
    build_approach_runway_list(approach_name, approach_transition);
    gnsxls_apch_list_page = 1;
    return;
  }
  if (gnsxls_return_page == 7 && s[10] == 2) {
    clear_gnsxls_line_keys();
    wpt_turn_direction = gnsxls_entry_trimmed();
    return;
  }
  // The DIRECT plan lives in mod_route, which holds the pending modification now.
  if (cand != nullptr && !gnsxls_refuses_active_change()) database_to_direct_target(*cand);
}

void enter_direct_page() {
  if (gnsxls_refuses_active_change()) return;
  if (gnsxls_direct_view != 1) {
    const std::string e = gnsxls_entry;
    for (int32_t i = 1; i <= 9; ++i) {
      const NavRecord& apt = gnsxls_closest_airports[i];
      if (apt.ident[0] == '\0' || e != apt.ident) continue;
      RouteLeg& leg = active_route[1];
      leg.ident = apt.ident;
      leg.lat = apt.latitude;
      leg.lon = apt.longitude;
      leg.flyover = 0;
      leg.type = "APT";
      leg.frequency.clear();
      leg.proc_note.clear();
      leg.segment.clear();
      leg.ata.clear();
      leg.via.clear();
      leg.altitude = -999.0;
      leg.altitude_set = 0;
      leg.hold_number = 0;
      active_route_last = 1;
      active_route[2] = RouteLeg{};
      active_route[2].ident = "******";
      active_wpt_index = 1;
      active_wpt_lat = leg.lat;
      active_wpt_lon = leg.lon;
      mcu_selected_leg = 1;
      dest_ident = leg.ident;
      load_airport_slot(dest_ident, 2);
      set_route_airport(active_route[1].ident, 1);
      vnav_target_lat = leg.lat;
      vnav_target_lon = leg.lon;
      leg.altitude = vnav_target_alt;
      vnav_target_index = 1;
      recompute_hold_numbers();
      gnsxls_page = 1;
      gnsxls_fpl_mode = 1;
      gnsxls_active_route_changed();
      return;
    }
    return;
  }
  if (gnsxls_direct_from_database == 1 || gnsxls_entry_clear_pending != 0) {
    // Only a waypoint can be flown to: the "******" row, a DISCO or THEN row or an empty one is no
    // target, and the active route stays as it is.
    const int32_t c = mod_wpt_index;
    if (c < 0 || c > mod_route_last || c > kRouteLastMax || !is_direct_target(mod_route[c])) return;
    if (gnsxls_activate_direct(gnsxls_direct_from_database == 0)) clear_gnsxls_line_keys();
    return;
  }
  const std::string text = gnsxls_entry_trimmed();
  gnsxls_database_wpt_index = 0;
  lookup_ident = text;
  lookup_waypoint_entry(0);
  if (candidate_count >= 1) {
    gnsxls_return_page = 7;
    gnsxls_page = 8;
    gnsxls_database_wpt_shown = gnsxls_database_wpt_index = 1;
  }
}

// Degrees and whole minutes of a position text; false when a digit position holds no digit or the
// value is out of range, so a half-typed field never becomes a position.
bool parse_position_text(const std::string& t, size_t deg_at, size_t deg_len, double max_deg, char neg,
                         double& out) {
  if (t.size() < 7) return false;
  int32_t deg = 0;
  for (size_t k = deg_at; k < deg_at + deg_len; ++k) {
    const char ch = t[k];
    if (ch == ' ') continue;
    if (ch < '0' || ch > '9') return false;
    deg = deg * 10 + (ch - '0');
  }
  if (t[5] < '0' || t[5] > '9' || t[6] < '0' || t[6] > '9') return false;
  const int32_t min = (t[5] - '0') * 10 + (t[6] - '0');
  if (min >= 60 || deg > max_deg || (deg == max_deg && min > 0)) return false;
  out = deg + min / 60.0;
  if (t[0] == neg) out = -out;
  return true;
}

void enter_pilot_wpt_page() {
  int32_t* s = gnsxls_line_state;
  if (s[10] == 1) {
    gnsxls_flyover_text = gnsxls_flyover_text == "NO" ? "YES" : "NO";
    clear_gnsxls_line_keys();
  }
  if (pilot_wpt_field == 1 && pilot_wpt_lat_text.size() > 3 && pilot_wpt_lat_text[3] != ' ') {
    double v = 0.0;
    if (parse_position_text(pilot_wpt_lat_text, 2, 2, 90.0, 'S', v)) entry_lat = v;
    if (entry_lon == 0.0) {
      pilot_wpt_field = 2;
      return;
    }
  } else if (pilot_wpt_field == 2 && pilot_wpt_lon_text.size() > 3 && pilot_wpt_lon_text[3] != ' ') {
    double v = 0.0;
    if (parse_position_text(pilot_wpt_lon_text, 1, 3, 180.0, 'W', v)) entry_lon = v;
    if (entry_lat == 0.0) {
      pilot_wpt_field = 1;
      return;
    }
  }
  if (entry_lat == 0.0 || entry_lon == 0.0) return;
  const GnsxlsPlan plan = gnsxls_working_plan();
  if (!plan.valid()) return;
  if (gnsxls_insert_at_cursor(plan, pilot_wpt_name, "WPT", entry_lat, entry_lon, "", false)) {
    if (mod_wpt_index < *plan.last) ++mod_wpt_index;
  }
  gnsxls_page = gnsxls_return_page;
  if (gnsxls_plan_full_page != 0) gnsxls_plan_full_page = gnsxls_page;  // the refusal shows where it returns
  if (gnsxls_mod_pending_page != 0) gnsxls_mod_pending_page = gnsxls_page;
  gnsxls_entry = pilot_wpt_name;
  clear_gnsxls_line_keys();
}

void enter_offset_wpt_page() {
  int32_t* s = gnsxls_line_state;
  // Only an ENTER with no field open inserts: the one that closes the distance field takes it into
  // use, so the point is never inserted before it was computed from both values.
  const bool field_open = s[8] != 0;
  if (s[8] == 1) {
    offset_radial_text = offset_radial_saved;
    s[8] = 2;
    offset_distance_text = offset_distance_saved;
  } else if (s[8] == 2) {
    offset_distance_saved = offset_distance_text;
    s[8] = 0;
  }
  if (s[10] == 1) {
    gnsxls_flyover_text = gnsxls_flyover_text == "NO" ? "YES" : "NO";
    clear_gnsxls_line_keys();
  }
  if (offset_radial_text == "-----" || offset_distance_text == "------" || field_open) return;
  if (!gnsxls_offset_point()) return;
  gnsxls_page = gnsxls_return_page;
  const GnsxlsPlan plan = gnsxls_working_plan();
  if (!plan.valid()) return;
  if (gnsxls_insert_at_cursor(plan, gnsxls_offset_ref_ident + "*", "INT", offset_wpt_lat, offset_wpt_lon, "",
                              false)) {
    if (mod_wpt_index < *plan.last) ++mod_wpt_index;
  }
}


// --- APCH (page 12) ---

void open_apch_page() {
  gnsxls_page = 12;
  gnsxls_apch_list_page = 1;
  gnsxls_apch_pending = 0;
  clear_gnsxls_line_keys();
  const bool active = gnsxls_fpl_mode == 1;
  gnsxls_arrival_airport = active ? dest_ident : arr_airport_ident;
  star_legs_runway = active ? arr_runway : pending_arr_runway;
  approach_name = active ? gnsxls_approach_name : pending_approach_name;
  approach_transition = active ? gnsxls_approach_transition : pending_approach_transition;
  gnsxls_return_page = 1;
  if (gnsxls_arrival_airport == kNone) {
    gnsxls_entry = gnsxls_arrival_airport;
    gnsxls_ls(6) = 1;
  } else {
    // The runway list opens with its runways in it.
    gnsxls_ls(6) = 2;
    build_approach_runway_list(approach_name, approach_transition);
  }
}

// The approach list of the runway and transition chosen; its only entry becomes the approach,
// otherwise the TYPE list opens. True when the approach was taken.
bool take_single_approach() {
  build_approach_list(star_legs_runway, approach_transition);
  const AirportSlot& slot = airport_slots[2];
  if (std::clamp(slot.approach_name_count, 0, slot_approach_name_capacity) != 1) {
    gnsxls_line_state[7] = 1;
    return false;
  }
  approach_name = slot.approach_names[1].list_name;
  return true;
}

// The runways of the approach and transition chosen, as the open list.
void open_approach_runways() {
  build_approach_runway_list(approach_name, approach_transition);
  gnsxls_line_state[6] = 2;
}

void enter_apch_page() {
  int32_t* s = gnsxls_line_state;
  const std::string entry = gnsxls_entry_trimmed();
  if (s[6] == 1) {
    if (load_airport_slot(entry, 2) == 1) {
      gnsxls_arrival_airport = entry;
      gnsxls_return_page = 12;
      gnsxls_page = 8;
      gnsxls_airport_not_found = 0;
      gnsxls_database_wpt_index = gnsxls_database_wpt_shown = 1;
    } else {
      gnsxls_airport_not_found = 1;
      gnsxls_arrival_airport = kNone;
      gnsxls_entry_open = 0;
      s[6] = 0;
    }
    return;
  }
  // A list without an item under the cursor offers nothing: the entry line holds an old text.
  if ((s[6] == 2 || s[7] == 1 || s[7] == 2) && gnsxls_cursor_item_shown != 1) return;
  if (s[6] == 2 || s[7] == 1 || s[7] == 2) {
    // Each pick fills the first choice still missing when its list holds one entry, or opens it.
    const bool runway_pick = s[6] == 2, approach_pick = s[7] == 1;
    clear_gnsxls_line_keys();
    (runway_pick ? star_legs_runway : approach_pick ? approach_name : approach_transition) = entry;
    const bool runway = star_legs_runway != kNone, approach = approach_name != kNone;
    const bool transition = approach_transition != kNone;
    if (runway && approach && transition) {
      find_approach_legs();
    } else if (runway_pick) {
      if (!approach) {
        if (take_single_approach() && transition) find_approach_legs();
      } else {
        build_approach_transition_list();
        s[7] = 2;
      }
    } else if (approach_pick && !transition) {
      build_approach_transition_list();
      const AirportSlot& slot = airport_slots[2];
      if (std::clamp(slot.approach_transition_count, 0, slot_approach_transition_capacity) == 1) {
        approach_transition = slot.approach_transitions[1].text;
      }
      if (approach_transition != kNone && runway) find_approach_legs();
      else open_approach_runways();
    } else if (!approach_pick && !approach) {
      if (take_single_approach()) {
        if (runway) find_approach_legs();
        else open_approach_runways();
      }
    } else {
      open_approach_runways();
    }
    gnsxls_apch_list_page = 1;
    return;
  }
  if (gnsxls_apch_pending != 1) return;
  if (gnsxls_fpl_mode == 1 && gnsxls_refuses_active_change()) return;
  if (procedure_room(ProcedureKind::kApproach, gnsxls_fpl_mode == 1, 0, approach_built_legs,
                     approach_built_leg_count) != PlanIntentResult::kDone) {
    gnsxls_plan_full_page = gnsxls_page;
    return;
  }
  gnsxls_apch_pending = 0;
  if (gnsxls_fpl_mode == 1) {
    insert_approach_legs_active();
    gnsxls_page = 1;
    gnsxls_fpl_column = gnsxls_fpl_column_default;
    // The leg being flown stays active (the insertion moved it with its leg); only a route not
    // yet flown starts at its first leg.
    if (active_wpt_index == 999 || active_wpt_index < 1) active_wpt_index = 1;
    reload_active_wpt_position();
    gnsxls_active_fpl_page = 1;
    active_procedure_inserted = 1;
    gnsxls_approach_transition = approach_transition;
    gnsxls_approach_name = approach_name;
    if (names_airport(gnsxls_arrival_airport)) dest_ident = gnsxls_arrival_airport;
    arr_runway = star_legs_runway;
    replan_active_route(1);
    gnsxls_follow_active_route();
  } else {
    insert_approach_legs(0);
    // A plan edited from the list keeps its choices pending.
    pending_approach_transition = approach_transition;
    pending_approach_name = approach_name;
    if (names_airport(gnsxls_arrival_airport)) arr_airport_ident = gnsxls_arrival_airport;
    pending_arr_runway = star_legs_runway;
  }
  active_route_from_ppos = 0;
  clear_gnsxls_line_keys();
}

// --- VNAV, VNAV DATA, HOLDING PATTERN, PLAN (pages 15, 16, 18, 19) ---

double leading_number(const std::string& text) {
  const double v = std::strtod(text.c_str(), nullptr);
  return std::isfinite(v) ? v : 0.0;
}

int32_t leading_int(const std::string& text) {
  const double v = std::trunc(leading_number(text));
  return v > 2147483647.0 ? 2147483647 : v < -2147483648.0 ? INT32_MIN : static_cast<int32_t>(v);
}

void enter_vnav_hold_plan_pages() {
  int32_t* s = gnsxls_line_state;
  const std::string entry = gnsxls_entry;
  switch (gnsxls_page) {
    case 15:
      if (s[5] == 1) {
        clear_gnsxls_line_keys();
        gnsxls_page = 16;
      }
      return;
    case 16:
      if (s[7] == 1) {
        // The SMITHS_FMS range: an altitude of 0 or below, or 99999 and above, is not taken.
        const int32_t feet = leading_int(entry);
        if (cruise_altitude_acceptable(feet)) {
          cruise_altitude = feet;
          cruise_altitude_plan(cruise_altitude, 0);
          // No EXEC follows on this unit: the flown route is planned at the new altitude now.
          if (active_wpt_index != 999) {
            replan_active_route(1);
            gnsxls_follow_active_route();
          }
        }
      } else if (s[7] == 2) {
        trans_alt = leading_int(entry);
      }
      if (s[8] == 1) {
        std::string text;
        if (!entry.empty()) text += entry[0];
        text += '.';
        if (entry.size() > 1 && entry[1] != ' ') text += entry[1];
        fpa = leading_number(text);
        if (fpa > 6.0) fpa = 6.0;
        if (fpa > 0.0) {
          const double tas_c = ias_to_tas(climb_ias, 15000.0);
          const double tas_d = ias_to_tas(descent_ias, 15000.0);
          const double up = std::trunc(fpa * 100.0 * tas_c / 60.0);
          const double down = std::trunc((fpa * 100.0 * tas_d / 60.0 + 50.0) / 100.0) * 100.0;
          if (std::isfinite(up) && std::fabs(up) < 1.0e8) climb_rate = (50 + static_cast<int32_t>(up)) / 100 * 100;
          if (std::isfinite(down)) descent_rate = down;
        }
      }
      break;
    case 18: {
      HoldEntry& h = hold_list[1];
      if (s[7] == 1) {
        const double c = leading_number(gnsxls_hold_course_text);
        // A course above 360 is no course: the stored one stays.
        if (c >= 0.0 && c <= 360.0) h.inbound_course = c >= 360.0 ? 0.0 : c;
      }
      if (s[8] == 1) h.turn = gnsxls_hold_turn_choice == 1 ? 1u : 2u;
      if (s[9] == 1) {
        h.leg_minutes = leading_number(gnsxls_hold_time_text);
        gnsxls_hold_leg_kind_shown = 1;
      } else if (s[9] == 2) {
        h.leg_nm = leading_number(gnsxls_hold_dist_text);
        gnsxls_hold_leg_kind_shown = 2;
      }
      if (s[10] == 1) hold_exit_mode = gnsxls_hold_exit_choice == 2 ? 2 : 1;
      break;
    }
    case 19:
      if (gnsxls_plan_subpage == 1 && s[7] == 1) {
        const double v = leading_number(entry);
        fuel_reserve = weight_unit == "KGS" ? v * kLbPerKg : v;
      }
      break;
    default: return;
  }
  clear_gnsxls_line_keys();
}

// --- SAVE ACTIVE FPL (page 14) ---

// A route file name keeps only letters, digits, '#', '-' and '_': never a path or a drive.
std::string safe_file_name(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '#' || ch == '-' || ch == '_';
    if (ok) out += ch;
  }
  return out.substr(0, 10);
}

void enter_save_page() {
  gnsxls_save_failed = 0;
  if (gnsxls_entry_open == 1) {
    save_file_name = safe_file_name(gnsxls_entry_trimmed());
    gnsxls_entry = save_file_name;
    gnsxls_entry_open = 0;
    gnsxls_ls(2) = 0;
    return;
  }
  const std::string name = safe_file_name(gnsxls_entry_trimmed());
  if (name.empty() || save_active_plan(name + ".RTE") != PlanIntentResult::kDone) {
    // Nothing is written under an empty name; a failed write stays here and says so.
    gnsxls_save_failed = 1;
    return;
  }
  gnsxls_page = 1;
  gnsxls_fpl_column = gnsxls_fpl_column_default;
  clear_gnsxls_line_keys();
}

}  // namespace

}  // namespace vyr

namespace vyr {

void reset_gnsxls_enter_globals() {
  reset_value(pilot_wpt_name);
  reset_value(pilot_wpt_lat_text, "----------");
  reset_value(pilot_wpt_lon_text, "----------");
  pilot_wpt_field = 0;
  reset_value(offset_radial_text, "-----");
  reset_value(offset_radial_saved, "-----");
  reset_value(offset_distance_text, "------");
  reset_value(offset_distance_saved, "------");
  reset_value(offset_lat_text, "----------");
  reset_value(offset_lon_text, "----------");
  offset_radial = -1.0;
  offset_distance = -1.0;
  offset_wpt_lat = 0.0;
  offset_wpt_lon = 0.0;
}

}  // namespace vyr

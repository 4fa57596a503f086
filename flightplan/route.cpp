/*
 * Keeps the active, modified and next routes in fixed arrays that other code reads and writes
 * directly, together with the indices that point into them. An edit works on a copy: the active
 * legs, indices and holds are copied to the modified route, while route_state records how far
 * entry or modification has got. The RTE row list is derived from mod_route and does not follow it
 * by itself, so it has to be rebuilt after the legs change. Clearing blanks legs but keeps the
 * last index; the full reset restores the indices and the state too.
 */
#include "flightplan/route.h"
#include "flightplan/flightplan_reset.h"

#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/sim_handover.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/flight_log.h"
#include "guidance/vnav_plan.h"

namespace vyr {

RouteLeg active_route[kRouteSlots];
int32_t active_route_last = 0;
RouteLeg mod_route[kRouteSlots];
int32_t mod_route_last = 0;
RouteLeg next_plan[kRouteSlots];
int32_t next_plan_last = 0;

int32_t active_wpt_index = 999;
int32_t mod_wpt_index = 999;
int32_t vnav_target_index = 0;
int32_t mod_vnav_target_index = 0;

uint32_t route_state = 0;

RouteViaRow route_via_list[kRouteViaRows];
int32_t route_via_count = 0;

double planned_fuel = 0.0;
double planned_reserve = 0.0;
int32_t selected_approach_index = 0;
int32_t selected_approach_runway = 0;

// The symbol position belongs to the slot, not to the leg, so it is saved around the whole-record
// assignment and put back.
void copy_leg_whole(RouteLeg& dst, const RouteLeg& src) {
  if (&dst == &src) return;
  int32_t x = dst.map_x;
  int32_t y = dst.map_y;
  dst = src;
  dst.map_x = x;
  dst.map_y = y;
}

bool is_marker_row(const RouteLeg& leg) { return leg.ident == "DISCO" || leg.ident == "THEN"; }

void clear_leg_constraints(RouteLeg& leg) {
  leg.altitude = -999.0;
  leg.altitude_set = 0;
  leg.speed = -999.0;
  leg.course = -1.0;
  leg.hold_number = 0;
}

void make_disco_leg(RouteLeg& leg) {
  leg.ident = "DISCO";
  leg.type.clear();
  leg.via.clear();
  leg.segment.clear();
  leg.proc_note.clear();
  leg.ata.clear();
  leg.lat = 0.0;
  leg.lon = 0.0;
  leg.flyover = 0;
  clear_leg_constraints(leg);
}

// Caps only the upper end, so a corrupt index cannot run past leg 200. An empty route's -1 passes
// through, and loops up to it do nothing.
static int32_t bounded_last(int32_t last) { return last > kRouteLastMax ? kRouteLastMax : last; }

int64_t generated_name_number(const std::string& ident, const std::string& prefix) {
  // An ident equal to the bare prefix has no digits and is rejected here, so the loop sees at
  // least one character.
  if (prefix.empty() || ident.size() <= prefix.size() || ident.compare(0, prefix.size(), prefix) != 0)
    return -1;
  int64_t n = 0;
  for (size_t i = prefix.size(); i < ident.size(); ++i) {
    char c = ident[i];
    if (c < '0' || c > '9') return -1;
    // Digits are added only while n is below 100000000, so the result never exceeds 999999999 and
    // cannot overflow. Later characters are still checked, so a trailing letter gives -1 even
    // after the number stops growing.
    if (n < 100000000) n = n * 10 + (c - '0');  // any width; huge numbers stop growing
  }
  return n;
}

int64_t highest_generated_number(const std::string& prefix) {
  int64_t best = 0;
  int32_t last = bounded_last(mod_route_last);
  for (int32_t i = 1; i <= last; ++i) {
    int64_t n = generated_name_number(mod_route[i].ident, prefix);
    if (n > best) best = n;
  }
  return best;
}

// Copies field by field, leaving the symbol position and dep_position of mod_route as they were.
// Slots beyond the active last leg are not blanked, so mod_route_last alone marks where the copy
// ends.
void copy_active_to_mod_route() {
  int32_t last = bounded_last(active_route_last);
  for (int32_t i = 0; i <= last; ++i) {
    const RouteLeg& a = active_route[i];
    RouteLeg& m = mod_route[i];
    m.ident = a.ident;
    m.via = a.via;
    m.segment = a.segment;
    m.lat = a.lat;
    m.lon = a.lon;
    m.type = a.type;
    m.flyover = a.flyover;
    m.frequency = a.frequency;
    m.proc_note = a.proc_note;
    m.altitude = a.altitude;
    m.altitude_set = a.altitude_set;
    m.speed = a.speed;
    m.course = a.course;
    m.hold_number = a.hold_number;
    m.ata.clear();
  }
  mod_route_last = active_route_last;
  mod_wpt_index = active_wpt_index;
  mod_vnav_target_index = vnav_target_index;
  copy_hold_legs_to_mod();
  forget_picked_plan();
}

static void clear_route_legs(RouteLeg* route, int32_t last) {
  last = bounded_last(last);
  for (int32_t i = 0; i <= last; ++i) {
    RouteLeg& leg = route[i];
    leg.ident.clear();
    leg.type.clear();
    leg.via.clear();
    leg.segment.clear();
    leg.proc_note.clear();
    leg.ata.clear();
    leg.frequency.clear();
    leg.lat = 0.0;
    leg.lon = 0.0;
    leg.flyover = 0;
    leg.altitude_set = 0;
    leg.hold_number = 0;
    leg.altitude = -999.0;
    leg.speed = -999.0;
    leg.course = -999.0;
  }
  // The row list is shared, so clearing either route blanks its texts. route_via_count stays
  // unchanged until the list is rebuilt.
  int32_t rows = route_via_count < kRouteViaRows - 1 ? route_via_count : kRouteViaRows - 1;
  for (int32_t r = 0; r <= rows; ++r) {
    route_via_list[r].to_fix.clear();
    route_via_list[r].via.clear();
  }
}

void clear_active_route() {
  clear_route_legs(active_route, active_route_last);
  hold_count = 0;
  hold_list[1].active_leg = 0;
  recompute_hold_numbers();
  descent_planned = 0;
  tod_planned = 0;
  selected_approach_index = 0;
  selected_approach_runway = 0;
}

void clear_mod_route() { clear_route_legs(mod_route, mod_route_last); }

// Legs 1 to 4 with vias "", "", "A1", "A1" and destination 5 give starts 1, 2, 3: each direct leg
// opens its own row, while leg 4 continues the row of leg 3. With last below 2 there is nothing
// between origin and destination.
int32_t mod_route_row_starts(int32_t* starts, int32_t cap) {
  int32_t count = 0;
  std::string previous;
  int32_t last = bounded_last(mod_route_last);
  if (last < 2) return 0;
  for (int32_t i = 1; i <= last - 1; ++i) {
    const RouteLeg& leg = mod_route[i];
    bool opens = leg.via.empty() || leg.via != previous || leg.ident == "THEN";
    if (opens) {
      if (count >= cap) break;
      starts[count++] = i;
    }
    previous = leg.via.empty() ? std::string("DIRECT") : leg.via;
  }
  return count;
}

void build_route_airway_list() {
  // The old count is taken before it is overwritten, because the rows left over from a longer list
  // are blanked at the end.
  int32_t old_count = route_via_count;
  if (old_count > kRouteViaRows - 1) old_count = kRouteViaRows - 1;
  int32_t starts[kRouteViaRows];
  int32_t rows = mod_route_row_starts(starts, kRouteViaRows - 1);
  int32_t last = bounded_last(mod_route_last);
  for (int32_t r = 0; r < rows; ++r) {
    // A row ends just before the next one starts, and the final row ends at the leg before the
    // destination. Starts 1, 2, 3 with last 5 give ends 1, 2, 4.
    int32_t end = r + 1 < rows ? starts[r + 1] - 1 : last - 1;
    const RouteLeg& first = mod_route[starts[r]];
    route_via_list[r + 1].via = first.via.empty() ? std::string("DIRECT") : first.via;
    route_via_list[r + 1].to_fix = mod_route[end].ident;
  }
  route_via_count = rows;
  for (int32_t r = rows + 1; r <= old_count; ++r) {
    route_via_list[r].to_fix.clear();
    route_via_list[r].via.clear();
  }
}

// States 3 and 4 alternate, so a second step during a modification returns to 3. Any state above 4
// is left alone.
void route_state_step() {
  switch (route_state) {
    case 0:
      route_state = 1;
      if (ground_speed < 5.0) {
        // A route begun on the ground starts a new flight.
        flight_phase = -1;
        if (load_fuel_on_flight_plan_load == 1 && planned_fuel > 5.0) load_fuel_into_tanks(planned_fuel);
        fuel_reserve = planned_reserve;
        flight_time_seconds = 0.0;
        flight_clock_last = -99.0;
        flight_log_update(0);
      }
      break;
    case 1: route_state = 2; break;
    case 2: route_state = 3; break;
    case 3: route_state = 4; break;
    case 4: route_state = 3; break;
    default: break;
  }
}

}  // namespace vyr

namespace vyr {

// Restores the same values as the definitions above, including the 999 that marks no waypoint.
void reset_route_globals() {
  reset_value(active_route);
  active_route_last = 0;
  reset_value(mod_route);
  mod_route_last = 0;
  reset_value(next_plan);
  next_plan_last = 0;
  active_wpt_index = 999;
  mod_wpt_index = 999;
  vnav_target_index = 0;
  mod_vnav_target_index = 0;
  route_state = 0;
  reset_value(route_via_list);
  route_via_count = 0;
  planned_fuel = 0.0;
  planned_reserve = 0.0;
  selected_approach_index = 0;
  selected_approach_runway = 0;
}

}  // namespace vyr

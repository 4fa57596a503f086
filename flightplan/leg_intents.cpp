/*
 * Works out the course into a route leg and uses it to decide whether an intercept, a hold or a
 * constraint may go there. Both public course functions share one helper and differ in the
 * fallback without an earlier positioned leg and in how they bring the result into range. The
 * functions that edit the route test their refusals first and only then step route_state or insert
 * legs, because smiths_legs_entry and add_hold_at_leg return nothing to say they declined.
 */
#include "flightplan/leg_intents.h"

#include <cmath>
#include <string_view>

#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/plan_intents.h"
#include "navdb/waypoint_lookup.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"

namespace vyr {

namespace {

// The second bound keeps the index inside the array even if the caller's `last` is too large.
bool in_route(int32_t last, int32_t leg) { return leg >= 0 && leg <= last && leg <= kRouteLastMax; }

// The nearest leg before `leg` that has a position; -1 for none.
int32_t earlier_positioned_leg(const RouteLeg* route, int32_t leg) {
  // Marker rows are skipped: with a DISCO at 3, leg 4 is measured from leg 2. For leg 0 the loop
  // does not run.
  for (int32_t i = leg - 1; i >= 0; --i)
    if (leg_has_position(route[i])) return i;
  return -1;
}

// True bearing less the variation, not yet brought into range.
double magnetic_bearing(double lat1, double lon1, double lat2, double lon2) {
  double dist = 0.0, brg = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, dist, brg);
  // May fall outside 0..360: bearing 5 with variation 12 gives -7, which wrap_course turns into
  // 353.
  return brg - magnetic_variation;
}

// A course into 0..360 as the intercept shows it: 360 or more less 360, below 0 plus 360.
double wrap_course(double c) {
  if (!std::isfinite(c)) return 0.0;
  // fmod keeps the sign of its input, so -370 becomes -10 here and 350 after the next line.
  c = std::fmod(c, 360.0);
  if (c < 0.0) c += 360.0;
  return c;
}

// Both course rules; aircraft_when_none: with no earlier leg that has a position the course is
// taken from the aircraft's position instead of refused.
LegIntentResult inbound_course(const RouteLeg* route, int32_t last, int32_t leg, bool aircraft_when_none,
                               double& course) {
  if (route == nullptr || !in_route(last, leg) || !leg_has_position(route[leg])) return LegIntentResult::kRefused;
  const RouteLeg& to = route[leg];
  const int32_t from = earlier_positioned_leg(route, leg);
  if (from >= 0) {
    course = magnetic_bearing(route[from].lat, route[from].lon, to.lat, to.lon);
  } else if (leg == 0 || aircraft_when_none) {
    course = magnetic_bearing(aircraft_lat, aircraft_lon, to.lat, to.lon);
  } else {
    return LegIntentResult::kRefused;
  }
  return LegIntentResult::kDone;
}

}  // namespace

bool leg_has_position(const RouteLeg& leg) {
  return !is_marker_row(leg) && !leg.ident.empty() && std::isfinite(leg.lat) && std::isfinite(leg.lon);
}

LegIntentResult intercept_course(const RouteLeg* route, int32_t last, int32_t leg, double& course) {
  double c = 0.0;
  const LegIntentResult r = inbound_course(route, last, leg, true, c);
  if (r == LegIntentResult::kDone) course = wrap_course(c);
  return r;
}

LegIntentResult hold_inbound_course(const RouteLeg* route, int32_t last, int32_t leg, double& course) {
  double c = 0.0;
  const LegIntentResult r = inbound_course(route, last, leg, false, c);
  // Unlike wrap_course, this shows north as 360: 0.2 becomes 360.2, where an intercept would keep
  // 0.2.
  if (r == LegIntentResult::kDone) course = normalize_magnetic(c);
  return r;
}

LegIntentResult intercept_leg(int32_t leg) {
  if (leg < 1) return LegIntentResult::kRefused;
  double course = 0.0;
  if (intercept_course(mod_route, mod_route_last, leg, course) != LegIntentResult::kDone)
    return LegIntentResult::kRefused;
  if (route_state == 3) route_state_step();
  RouteLeg& l = mod_route[leg];
  // A course of -1 or less counts as not set; one already stored is kept.
  if (l.course <= -1.0) l.course = course;
  return LegIntentResult::kDone;
}

LegIntentResult hold_at_leg(int32_t leg, uint32_t step) {
  if (hold_count < 0 || hold_count >= kHoldMax || leg < 1) return LegIntentResult::kRefused;
  double course = 0.0;
  if (hold_inbound_course(mod_route, mod_route_last, leg, course) != LegIntentResult::kDone)
    return LegIntentResult::kRefused;
  const int32_t before = hold_count;
  add_hold_at_leg(leg, step);
  // add_hold_at_leg reports nothing, so a grown hold_count is the proof that the hold went in.
  return hold_count > before ? LegIntentResult::kDone : LegIntentResult::kRefused;
}

LegIntentResult hold_at_new_fix(int32_t at, int32_t k) {
  if (hold_count < 0 || hold_count >= kHoldMax || k < 1 || k > kCandidateMax || k > candidate_count)
    return LegIntentResult::kRefused;
  const NavRecord& c = candidate_waypoints[k];
  if (std::string_view(c.ident).empty() || !std::isfinite(c.latitude) || !std::isfinite(c.longitude))
    return LegIntentResult::kRefused;
  // smiths_legs_entry makes this same room check but returns silently, so it is asked here first.
  if (legs_entry_room(at, k) != PlanIntentResult::kDone) return LegIntentResult::kRefused;
  // The legs before `at` stay where they are, so the inbound course is known before the fix goes in.
  if (earlier_positioned_leg(mod_route, at) < 0) return LegIntentResult::kRefused;
  smiths_legs_entry(nullptr, at, k);
  return hold_at_leg(at, 1);
}

LegIntentResult hold_at_present_position() {
  if (hold_count < 0 || hold_count >= kHoldMax) return LegIntentResult::kRefused;
  const bool flown = route_state == 3;
  // When the flown route is active, the limits come from it, since the insertion goes into its
  // copy.
  const int32_t last = flown ? active_route_last : mod_route_last;
  const int32_t at = active_wpt_index == 999 ? 1 : active_wpt_index;
  // The present position goes in without a DISCO behind it.
  if (last < -1 || last > kRouteLastMax || at < 1 || at > last + 1 ||
      insertion_room(last, 1) != PlanIntentResult::kDone)
    return LegIntentResult::kRefused;
  if (flown) {
    follow_active_route();
    // Must precede add_hold_at_leg, which with step 0 marks a hold committed while route_state is
    // 3.
    route_state_step();
  }
  candidate_count = 1;
  NavRecord& c = candidate_waypoints[1];
  c = NavRecord{};
  // smiths_legs_entry matches this exact text to leave out the DISCO, then renames the fix to a
  // numbered name such as WPT01.
  set_text(c.ident, "HOLD PPOS");
  c.latitude = aircraft_lat;
  c.longitude = aircraft_lon;
  set_text(c.kind, "I");
  smiths_legs_entry(nullptr, at, 1);
  add_hold_at_leg(at, 0);
  return LegIntentResult::kDone;
}

LegIntentResult leg_constraint_allowed(const RouteLeg* route, int32_t last, int32_t leg) {
  if (route == nullptr || !in_route(last, leg) || !leg_has_position(route[leg])) return LegIntentResult::kRefused;
  return LegIntentResult::kDone;
}

}  // namespace vyr

/*
 * Steers the aircraft along the active route in three stages that share the global leg state. The
 * waypoint stage judges, from the distance last stored, whether the active waypoint is reached,
 * and advances active_wpt_index if so. The leg stage then measures the leg that index names:
 * desired track, leg length, distance and bearing. The steering stage turns those figures into a
 * cross-track error and a course, and sends the course as a heading-bug key. Steering reads what
 * leg_geometry wrote, so a changed index or waypoint position needs a fresh leg stage first.
 */
#include "guidance/lnav.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/tick_actions.h"
#include "guidance/traffic_pattern.h"
#include "guidance/vnav_link.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

// Both upper bounds are needed: active_route_last is the route's own count and may exceed what the
// array holds.
bool index_in_route(int32_t i) { return i >= 0 && i <= active_route_last && i <= kRouteLastMax; }

// Hands back a blank leg for a bad index, 999 (no active waypoint) included, so callers can read
// fields without a check of their own.
const RouteLeg& leg_at(int32_t i) {
  static const RouteLeg blank;
  return index_in_route(i) ? active_route[i] : blank;
}

// The waypoint the active leg starts from: the nearest real leg before i (leg 0 at worst).
int32_t leg_origin_index(int32_t i) {
  // An index past the end is first pulled to one past the last leg: with last leg 12, index 999
  // starts the search at 12, while index 5 starts it at 4.
  int32_t j = (i > active_route_last ? active_route_last + 1 : i) - 1;
  // A last index past the arrays (a corrupt route) must not walk outside them.
  if (j > kRouteLastMax) j = kRouteLastMax;
  while (j > 0 && is_marker_row(active_route[j])) --j;
  return j < 0 ? 0 : j;
}

// The first real leg after i (the last leg at most).
int32_t next_real_leg(int32_t i) {
  // The caller passes an index below active_route_last, which keeps the result inside the route.
  // The last leg is returned even if it is a marker row.
  int32_t j = i + 1;
  while (j < active_route_last && is_marker_row(leg_at(j))) ++j;
  return j;
}

bool is_procedure_segment(const std::string& s) {
  return s == "SID" || s == "STAR" || s == "SIDSTAR" || s == "APPR";
}

// The format must take exactly two doubles. Hour 7 and minute 5 with "%02.0f:%02.0f" give "07:05".
std::string two_digit_pair(double a, double b, const char* format) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, a, b);
  return std::string(buf).substr(0, 16);
}

// The origin of the active leg: the direct origin or the previous waypoint.
void active_leg_origin(double& lat, double& lon) {
  if (direct_leg_active == 1) {
    lat = direct_origin_lat;
    lon = direct_origin_lon;
  } else {
    const RouteLeg& o = leg_at(leg_origin_index(active_wpt_index));
    lat = o.lat;
    lon = o.lon;
  }
}

// Side and angle of `value` against `reference`: 1 when value lies clockwise of it by at most
// 180 degrees; the angle is the plain difference, not folded.
void side_and_angle(double value, double reference, uint32_t& side, double& angle) {
  // The difference is compared with 180 to find the shorter way round. Value 10 against reference
  // 350 is 340 below it, so the side is 1 and the angle stays 340. Equal values give side 2 and
  // angle 0.
  if (value > reference) {
    side = value - reference <= 180.0 ? 1u : 2u;
    angle = value - reference;
  } else {
    side = reference - value <= 180.0 ? 2u : 1u;
    angle = reference - value;
  }
}

void abeam_test() {
  if (lnav_engaged != 1 || ap_heading_hold != 1 || !(dist_to_active_wpt < 10.0)) return;
  // The last leg and the one before it are left out, so there the waypoint has to come within the
  // change distance to be sequenced.
  if (active_wpt_index >= active_route_last - 1) return;
  const int32_t guided = guided_hold();
  // A pattern flown at the active waypoint puts the fix behind the aircraft as a matter of course,
  // which must not count as passing it.
  if (guided > 0 && hold_list[guided].active_leg == active_wpt_index) return;
  // The waypoint lies behind: it is sequenced on this tick.
  if (heading_difference(bearing_to_active_wpt, desired_track) > 90) {
    // A negative distance passes the change-distance tests of stamp_arrival_time and
    // sequence_waypoint later in the same stage. leg_geometry replaces it with a measured one.
    dist_to_active_wpt = -1.0;
    vnav_link_abeam();
  }
}

void stamp_arrival_time() {
  if (!(dist_to_active_wpt < wpt_change_dist) || !index_in_route(active_wpt_index)) return;
  RouteLeg& leg = active_route[active_wpt_index];
  // The first time stamped is kept, since later ticks find the field filled. At 65 knots or less
  // no arrival is recorded.
  if (leg.ata.empty() && ground_speed > 65.0) {
    leg.ata = two_digit_pair(zulu_hour, zulu_minute, "%02.0f:%02.0f");
  }
}

void holds_stage() {
  if (hold_count <= 0) return;
  if (guided_hold() > 0) build_pattern_legs();
  // Committed holds left behind go. Holds of a pending modification are still sorted by their
  // modified-route legs, so every entry is looked at.
  for (int32_t i = 1; i <= hold_count && i <= kHoldMax;) {
    const HoldEntry& h = hold_list[i];
    if (h.committed == 1 && h.active_leg < active_wpt_index) {
      const int32_t before = hold_count;
      delete_hold_at_leg(h.active_leg, 0);
      // After a deletion the same index is examined again. If the count did not drop, the loop
      // moves on, so an entry that stays cannot hold it for ever.
      if (hold_count < before) continue;
    }
    ++i;
  }
}

void sequence_waypoint() {
  if (!(dist_to_active_wpt < wpt_change_dist)) return;
  if (lnav_engaged != 1 && sequence_fplan_wpts != 1) return;
  // A pattern being flown blocks sequencing until hold_exit_mode is 4. That mode is cleared below,
  // so it releases one sequencing.
  if (!(holds_present == 0 || pattern_leg_index == 0 || hold_exit_mode == 4)) return;

  vnav_link_before_sequencing();
  if (hold_exit_mode == 4) hold_exit_mode = 0;
  if (active_wpt_index >= active_route_last) {
    // Sequencing never moves past the last leg: LNAV ends there.
    if (lnav_engaged != 0) set_lnav_engaged(0);
    return;
  }
  if (flight_phase < 11) flight_log_update(1);

  // The passed waypoint's data must be taken before the index moves on.
  const RouteLeg& passed = leg_at(active_wpt_index);
  last_passed_wpt = passed.ident;
  last_passed_time = two_digit_pair(zulu_hour, zulu_minute, "%02.0f%02.0fZ");
  last_passed_alt = indicated_altitude;
  last_passed_fuel = get_fuel_on_board();
  if (weight_unit == "KGS") last_passed_fuel *= 0.45359237;

  active_wpt_index = active_wpt_index < 0 ? 1 : active_wpt_index + 1;
  // A discontinuity is no place to fly to: the next real waypoint becomes active.
  while (active_wpt_index < active_route_last && is_marker_row(leg_at(active_wpt_index))) {
    ++active_wpt_index;
  }

  vnav_link_after_sequencing();
  // These switches act as soon as the last waypoint becomes active, not when it is reached.
  // Reaching it is handled by the early return above.
  if (active_wpt_index >= active_route_last) {
    if (vnav_off_at_last_wpt == 1 && vnav_link_toc_passed() == 1) set_vnav_engaged(0);
    if (lnav_off_at_last_wpt == 1) set_lnav_engaged(0);
  }
  if (lnav_set_en_route_freqs == 1 && (lnav_engaged == 1 || sequence_fplan_wpts == 1)) {
    tune_enroute_radios(2);
  }
  // Allows steer_course to follow the leg's track instead of the plain bearing. Clearing the
  // direct leg makes the route's previous waypoint the origin again.
  wpt_sequenced = 1;
  direct_leg_active = 0;
  // leg_geometry measures distance from this copy, so it must move with the index. Until it does,
  // dist_to_active_wpt still holds the old, short distance, and a second waypoint stage could skip
  // a leg.
  active_wpt_lat = leg_at(active_wpt_index).lat;
  active_wpt_lon = leg_at(active_wpt_index).lon;
  if (set_wpt_baro == 1) trigger_key_event(key::kBarometricSet, 0);
}

void leg_geometry() {
  prev_desired_track = desired_track;
  prev_dist_to_active_wpt = dist_to_active_wpt;

  const RouteLeg& active = leg_at(active_wpt_index);
  double origin_lat = 0.0, origin_lon = 0.0;
  active_leg_origin(origin_lat, origin_lon);
  double course = 0.0;
  great_circle_dist_brg(origin_lat, origin_lon, active.lat, active.lon, leg_length, course);
  // Courses from the geodesy call are true; subtracting the variation makes them magnetic. Course
  // 5 with variation 10 gives -5, brought to 355.
  desired_track = magnetic_in_range(course - magnetic_variation);

  double brg = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, active_wpt_lat, active_wpt_lon,
                        dist_to_active_wpt, brg);
  bearing_to_active_wpt = magnetic_in_range(brg - magnetic_variation);

  // Farther out than 10 nm, or on the last leg, the next leg's length and course keep their
  // earlier values.
  if (active_wpt_index < active_route_last && dist_to_active_wpt < 10.0) {
    const RouteLeg& next = leg_at(next_real_leg(active_wpt_index));
    double next_course = 0.0;
    great_circle_dist_brg(active.lat, active.lon, next.lat, next.lon, next_leg_length,
                          next_course);
    next_leg_course = magnetic_in_range(next_course - magnetic_variation);
  }
}

void steer_course() {
  const double look_ahead =
      (cross_track_error > 0.0 && cross_track_error <= 3.5) ? 3.0 : 5.0;
  // Progress along the leg: 40 nm long with 30 to go gives 10, so the aim point lies 13 or 15 nm
  // from the origin. Aiming ahead on the track closes the error gradually.
  const double along = leg_length - dist_to_active_wpt;
  double aim_lat = 0.0, aim_lon = 0.0, dist = 0.0, brg = 0.0;
  if (direct_leg_active == 1) {
    // destination_point works with true courses, so the variation is added back to the magnetic
    // one.
    destination_point(direct_origin_lat, direct_origin_lon, direct_course + magnetic_variation,
                      along + look_ahead, aim_lat, aim_lon);
    great_circle_dist_brg(aircraft_lat, aircraft_lon, aim_lat, aim_lon, dist, brg);
    course_to_steer = brg - magnetic_variation;
    if (course_to_steer < 0.5) course_to_steer += 360.0;
    if (cross_track_error <= wpt_change_dist) direct_leg_active = 0;
    return;
  }
  // The bearing to the waypoint is the fallback; the aim point replaces it while the leg was
  // entered by sequencing and the track is less than 10 nm away.
  course_to_steer = bearing_to_active_wpt;
  const RouteLeg& origin = leg_at(leg_origin_index(active_wpt_index));
  destination_point(origin.lat, origin.lon, desired_track + magnetic_variation,
                    along + look_ahead, aim_lat, aim_lon);
  const bool index_valid = active_wpt_index != 999 && active_wpt_index <= active_route_last;
  if (index_valid && cross_track_error < 10.0 && wpt_sequenced == 1) {
    great_circle_dist_brg(aircraft_lat, aircraft_lon, aim_lat, aim_lon, dist, brg);
    course_to_steer = brg - magnetic_variation;
    if (course_to_steer < 0.5) course_to_steer += 360.0;
  }
  // Once cleared, the flag stays 0 until the next sequencing, so coming back within 10 nm does not
  // by itself resume track following.
  if (!index_valid || !(cross_track_error < 10.0)) wpt_sequenced = 0;
}

void heading_command() {
  const bool pattern_flown = !(holds_present == 0 || pattern_leg_index == 0);
  if (lnav_engaged == 1 && ap_heading_hold == 1 && !pattern_flown) {
    if (forced_turn_side == 0) {
      const int32_t whole = saturate_i32(course_to_steer);
      // The key is sent only when the whole degree changes, which keeps the tick from repeating
      // the same event.
      if (whole != lnav_heading_sent) {
        trigger_key_event(key::kHeadingBug, static_cast<uint32_t>(whole));
        lnav_heading_sent = whole;
      }
    } else if (turn_side(bearing_to_active_wpt, heading_magnetic) == forced_turn_side) {
      // The chosen turn has brought the nose round: steering resumes on the next tick.
      forced_turn_side = 0;
      wpt_turn_direction = "DEFAULT";
    }
    return;
  }
  // 999 is no heading, so the first course after LNAV steering resumes is sent even if it equals
  // the last one.
  lnav_heading_sent = 999;
}

}  // namespace

// Corrects by one turn at most, so the input must not be more than a turn out of range. A value
// such as 0.3 becomes 360.3.
double magnetic_in_range(double degrees) {
  if (degrees < 0.5) return degrees + 360.0;
  if (degrees >= 360.0) return degrees - 360.0;
  return degrees;
}

void update_wpt_change_dist() {
  // Knots over 3600 are nautical miles per second: 360 kt and 10 s give 1.0 nm. With 0 seconds
  // set, the stored distance is used unchanged.
  if (wpt_chg_secs > 0.0) wpt_chg_dist = ground_speed / 3600.0 * wpt_chg_secs;
  if (wpt_proc_chg_secs > 0.0) wpt_proc_chg_dist = ground_speed / 3600.0 * wpt_proc_chg_secs;
  const RouteLeg& leg = leg_at(active_wpt_index);
  double d = wpt_chg_dist;
  // The procedure distance wins over the fly-over one, yet a fly-over leg gets no turn allowance
  // below in either case.
  if (is_procedure_segment(leg.segment)) {
    d = wpt_proc_chg_dist;
  } else if (leg.flyover == 1) {
    d = flyover_wpt_chg_dist;
  }
  if (adjust_turn_dist_for_angle == 1 && dist_to_active_wpt < 15.0 && leg.flyover != 1) {
    // Sharper turns start earlier: a 90 degree change adds 2.52 nm.
    d += heading_difference(next_leg_course, desired_track) * 0.028;
  }
  wpt_change_dist = d;
}

// The order matters: abeam_test may force the distance negative for the later steps, and the
// arrival time must be stamped before sequencing changes the active leg.
void lnav_waypoint_stage() {
  abeam_test();
  vnav_link_target_at_wpt_change();
  stamp_arrival_time();
  holds_stage();
  sequence_waypoint();
}

void lnav_leg_stage() {
  // Runs before leg_geometry, so it works with the track, next course and distance of the previous
  // pass.
  update_wpt_change_dist();
  leg_geometry();
}

void lnav_steering_stage() {
  // Mode 7 lets the error reach 125 nm. With the 5 nm cap of other modes, steer_course's 10 nm
  // test would pass at any distance.
  active_leg_geometry(nav_wpt_side, nav_wpt_angle, cross_track_side, cross_track_error,
                      nav_heading_side, nav_heading_angle, 7);
  steer_course();
  heading_command();
}

void active_leg_geometry(uint32_t& wpt_side, double& wpt_angle, uint32_t& track_side,
                         double& cross_track, uint32_t& heading_side, double& heading_angle,
                         int32_t mode) {
  if (active_wpt_index == 999) {
    cross_track = -99.0;
    return;
  }
  const RouteLeg& active = leg_at(active_wpt_index);
  double dist = 0.0, wpt_bearing = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, active.lat, active.lon, dist, wpt_bearing);
  double origin_lat = 0.0, origin_lon = 0.0;
  active_leg_origin(origin_lat, origin_lon);
  double course = 0.0;
  great_circle_dist_brg(origin_lat, origin_lon, active.lat, active.lon, dist, course);
  double course_magnetic = course - magnetic_variation;
  if (course_magnetic < 0.5) course_magnetic += 360.0;

  double p_lat = 0.0, p_lon = 0.0;
  // The reference point lies on the track as far from the origin as the leg has been flown; its
  // distance to the aircraft is the cross-track error. desired_track, leg_length and
  // dist_to_active_wpt must therefore be current.
  destination_point(origin_lat, origin_lon, desired_track + magnetic_variation,
                    leg_length - dist_to_active_wpt, p_lat, p_lon);
  double x = 0.0, p_bearing = 0.0;
  great_circle_dist_brg(p_lat, p_lon, aircraft_lat, aircraft_lon, x, p_bearing);
  if (x > 5.0 && mode != 7) {
    x = 5.0;
  } else if (x > 125.0) {
    x = 125.0;
  }
  side_and_angle(heading_magnetic, course_magnetic, heading_side, heading_angle);
  // Bearings here are both true, while the heading above is compared with the magnetic course, so
  // each pair shares one north.
  side_and_angle(wpt_bearing, course, wpt_side, wpt_angle);
  double unused_angle = 0.0;
  side_and_angle(p_bearing, course, track_side, unused_angle);
  cross_track = x;
}

}  // namespace vyr

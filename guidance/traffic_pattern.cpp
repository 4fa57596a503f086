/*
 * Builds a rectangular pattern from the guided hold's fix, inbound course, turn side and leg
 * length, and steers the aircraft around it with heading bug events. The four points are
 * recomputed on every call that finds a guided hold; the steering part runs with LNAV engaged. It
 * measures the distance to the current point, moves on by at most one point per call, and sends a
 * heading when the whole degree changes. pattern_leg_index and pattern_prev_index carry the
 * position in the pattern between calls, and hold_exit_mode decides when to leave it.
 */
#include "guidance/traffic_pattern.h"
#include "guidance/guidance_reset.h"

#include <cmath>

#include "flightplan/holds.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

int32_t pattern_prev_index = 0;
double pattern_xwind_lat = 0.0, pattern_xwind_lon = 0.0;
double pattern_dwind_lat = 0.0, pattern_dwind_lon = 0.0;
double pattern_base_lat = 0.0, pattern_base_lon = 0.0;
double pattern_final_lat = 0.0, pattern_final_lon = 0.0;
double pattern_point_dist = 0.0, pattern_point_brg = 0.0;
double pattern_leg_dist = 0.0, pattern_leg_course = 0.0;
double pattern_heading = 0.0;
double pattern_heading_sent = 0.0;

namespace {

// A quarter turn of the pattern's side: right turns add 90, left turns subtract 90.
double turn_course(double course, double quarter_turns, bool right) {
  double c = right ? course + 90.0 * quarter_turns : course - 90.0 * quarter_turns;
  while (c >= 360.0) c -= 360.0;
  while (c < 0.0) c += 360.0;
  return c;
}

// The leg length of a timed hold: the ground speed (at least 150 kt) over the leg time.
double timed_leg_nm(double minutes) {
  // A leg time of 0 or below (or not a number) would collapse the pattern onto the fix.
  if (!(minutes > 0.0) || !std::isfinite(minutes)) minutes = 1.0;
  const double speed = ground_speed <= 150.0 ? 150.0 : ground_speed;
  // At 120 kt the floor of 150 applies, so one minute gives 150 / 60 = 2.5 nm; at 180 kt it gives
  // 3 nm.
  return speed / 60.0 * minutes;
}

// The points run in a ring 1, 2, 3, 4, 1. The fix, point 0, is the way in and is not visited
// again: it leads to 1, while the point before 1 is 4.
int32_t next_point(int32_t p) { return p >= 4 ? 1 : p + 1; }
int32_t point_before(int32_t p) { return p <= 1 ? 4 : p - 1; }

}  // namespace

void build_pattern_legs() {
  const int32_t guided = guided_hold();
  if (guided < 1) return;
  HoldEntry& hold = hold_list[guided];
  // The inbound course is magnetic; adding the variation gives the true course that
  // destination_point works with here, matching the true bearings turned back to magnetic below.
  double course = hold.inbound_course + magnetic_variation;
  if (course == 360.0) course = 0.0;

  double leg_nm = hold.leg_nm;
  if (hold.leg_kind == 1) {
    // The computed length is written back to the hold, so it follows the ground speed from call to
    // call. The fallback below leaves hold.leg_nm as it is.
    hold.leg_nm = timed_leg_nm(hold.leg_minutes);
    leg_nm = hold.leg_nm;
  } else if (!(leg_nm > 0.0) || !std::isfinite(leg_nm)) {
    // A distance hold without a leg length flies the timed pattern of its minutes.
    leg_nm = timed_leg_nm(hold.leg_minutes);
  }
  // A 2.5 nm leg gives a size of 3.75 nm: "Xwind" 0.75 nm past the fix, then sides of 1.875, 2.81
  // and 1.875 nm. "Final" ends up 0.75 - 0.2 = 0.55 of the size before the fix, so the way from it
  // to "Xwind" leads over the fix.
  const double size = 1.5 * leg_nm;
  const bool right = hold.turn == 1;
  const double fix_lat = hold.points[0].lat;
  const double fix_lon = hold.points[0].lon;

  destination_point(fix_lat, fix_lon, course, 0.2 * size, pattern_xwind_lat, pattern_xwind_lon);
  destination_point(pattern_xwind_lat, pattern_xwind_lon, turn_course(course, 1, right),
                    0.5 * size, pattern_dwind_lat, pattern_dwind_lon);
  destination_point(pattern_dwind_lat, pattern_dwind_lon, turn_course(course, 2, right),
                    0.75 * size, pattern_base_lat, pattern_base_lon);
  destination_point(pattern_base_lat, pattern_base_lon, turn_course(course, 3, right), 0.5 * size,
                    pattern_final_lat, pattern_final_lon);

  // Without LNAV the points above are still fresh, but the hold's own points and the steering
  // state stay untouched.
  if (lnav_engaged != 1) return;

  const double lats[5] = {fix_lat, pattern_xwind_lat, pattern_dwind_lat, pattern_base_lat,
                          pattern_final_lat};
  const double lons[5] = {fix_lon, pattern_xwind_lon, pattern_dwind_lon, pattern_base_lon,
                          pattern_final_lon};
  static const char* const kNames[5] = {"", "Xwind", "Dwind", "Base", "Final"};
  for (int i = 1; i <= 4; ++i) {
    hold.points[i].lat = lats[i];
    hold.points[i].lon = lons[i];
    hold.points[i].name = kNames[i];
  }

  int32_t p = pattern_leg_index;
  if (p < 0 || p > 4) p = 0;
  if (pattern_prev_index < 0 || pattern_prev_index > 4) pattern_prev_index = point_before(p);

  // Distance to point p; a point far behind or passed abeam counts as reached.
  auto measure = [&](int32_t point) {
    great_circle_dist_brg(aircraft_lat, aircraft_lon, lats[point], lons[point],
                          pattern_point_dist, pattern_point_brg);
    double d = pattern_point_dist;
    // Point 0 has no leg leading to it, so its plain distance is used.
    if (point > 0) {
      great_circle_dist_brg(lats[pattern_prev_index], lons[pattern_prev_index], lats[point],
                            lons[point], pattern_leg_dist, pattern_leg_course);
      if (d > 2.5 * pattern_leg_dist ||
          heading_difference(pattern_point_brg, pattern_leg_course) > 90) {
        d = 0.0;
      }
    }
    return d;
  };

  const double d = measure(p);
  // The fix is also reached within the normal waypoint change distance, whichever of the two
  // limits is larger.
  if (d <= 0.25 * size || (p == 0 && d <= wpt_change_dist)) {
    if (p == 0) {
      holds_present = 1;
      hold_exit_mode = 0;
    }
    // Exit mode 2 waits until "Xwind" is reached, past the fix; mode 3 leaves at the next point
    // reached. Reaching the fix for the first time has just cleared the mode, so entry does not
    // end the pattern.
    if ((p == 1 && hold_exit_mode == 2) || hold_exit_mode == 3) {
      hold_exit_mode = 3;
      holds_present = 0;
      pattern_leg_index = 0;
      delete_hold_at_leg(hold.active_leg, 0);
      pattern_leg_index = 0;
      return;
    }
    p = next_point(p);
    pattern_prev_index = point_before(p);
    pattern_leg_index = p;
    // Measured again for its side effect: the bearing used below must belong to the new point.
    // pattern_prev_index has to be set first because the measurement reads it.
    measure(p);
  }

  pattern_heading = pattern_point_brg - magnetic_variation;
  // A bearing of 2 with a variation of 5 gives -3, which becomes 357; values just above zero are
  // sent as 360 rather than 0.
  if (pattern_heading < 0.5) pattern_heading += 360.0;
  if (holds_present == 1 && p > 0 &&
      saturate_i32(pattern_heading) != saturate_i32(pattern_heading_sent)) {
    trigger_key_event(key::kHeadingBug, static_cast<uint32_t>(saturate_i32(pattern_heading)));
    pattern_heading_sent = pattern_heading;
  }
}

}  // namespace vyr

namespace vyr {

// pattern_leg_index is not reset here, as it belongs to the hold list.
void reset_traffic_pattern_globals() {
  pattern_prev_index = 0;
  pattern_xwind_lat = 0.0;
  pattern_xwind_lon = 0.0;
  pattern_dwind_lat = 0.0;
  pattern_dwind_lon = 0.0;
  pattern_base_lat = 0.0;
  pattern_base_lon = 0.0;
  pattern_final_lat = 0.0;
  pattern_final_lon = 0.0;
  pattern_point_dist = 0.0;
  pattern_point_brg = 0.0;
  pattern_leg_dist = 0.0;
  pattern_leg_course = 0.0;
  pattern_heading = 0.0;
  pattern_heading_sent = 0.0;
}

}  // namespace vyr

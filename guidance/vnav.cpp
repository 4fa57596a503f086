/*
 * Flies the vertical profile by sending altitude, vertical speed, airspeed and Mach events to the
 * autopilot. toc_passed and tod_passed split the flight into climb, cruise and descent, and nearly
 * every method branches on them. vnav_tick_start must run before vnav_tick_stage, since it sends
 * what the last tick left pending and reads back what the autopilot accepted. The stage then
 * checks the phase changes, refreshes the distances and issues the commands. Clearing vnav_alt_set
 * or vnav_speed_set asks for a new command; the command methods set them to 1 again.
 */
#include "guidance/vnav.h"
#include "guidance/guidance_reset.h"

#include <cmath>
#include <limits>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/route_walk.h"
#include "guidance/tick_options.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

double vnav_target_lat = 0.0, vnav_target_lon = 0.0;
double vnav_target_alt = 0.0;
double vnav_required_vs = 0.0;
int32_t vnav_vs_cmd = 0;
// -999 matches no rate the limits would give, so it forces the next rate to be sent.
int32_t vnav_vs_sent = -999;
// 1 while the climb is levelled off for lack of airspeed; see the end of vnav_vs_command.
int32_t vnav_low_speed = 0;
uint32_t vnav_alt_set = 0;
uint32_t vnav_speed_set = 0;
uint32_t vnav_force_speed = 0;
// The selections VNAV expects to find on the autopilot. A steady bug that differs from them is
// taken as a change by hand; -999 turns that test off.
int32_t vnav_commanded_alt = -999;
int32_t vnav_commanded_speed = -999;
int32_t vnav_commanded_mach = -999;
int32_t vnav_last_cmd_mach = 0;
// Set when an altitude is sent and back to -999 once vnav_tick_start has read the bug. The test
// for a change by hand is held off in between.
int32_t vnav_alt_cmd_tick = -999;
int32_t vnav_spd_cmd_tick = -999;
int32_t commanded_mach_x100 = 0;
// Counts the ticks on which the cruise Mach is still to be sent.
int32_t pending_mach_keys = 0;
int32_t pending_descent_speed = 0;
// 1 after the climb restriction speed was sent; it lets vnav_speed_restrictions restore the climb
// speed above the restriction altitude.
double clb_spd_rest_active = 0.0;
double desc_spd_rest_sent = 0.0;
int32_t desc_rest_dist_reached = 0;
int32_t tod_abeam_flag = 0;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Leg 0 does not count as active, because a leg needs one before it.
bool active_valid() { return active_wpt_index >= 1 && active_wpt_index <= active_route_last; }

// Mach x 100 as a whole number; the small allowance keeps 0.57 from reading as 56.
int32_t mach_x100(double mach) { return saturate_i32(mach * 100.0 + 1e-7); }

// A speed of none (-999) or of 0 kt is never sent: the autopilot keeps the speed it has.
void send_speed(int32_t knots) {
  if (!vnav_speed_is_real(knots)) return;
  send_key_event(key::kApAirspeed, knots);
  vnav_commanded_speed = knots;
  // Marks knots as the scale vnav_speed_command compares on; send_cruise_mach marks Mach.
  vnav_last_cmd_mach = 0;
}

void send_cruise_mach() {
  // CruiseMach 0 is no Mach: nothing is sent and the autopilot keeps its own.
  if (mach_x100(cruise_mach) <= 0) return;
  commanded_mach_x100 = mach_x100(cruise_mach);
  send_key_event(key::kApMach, commanded_mach_x100);
  vnav_commanded_mach = commanded_mach_x100;
  vnav_last_cmd_mach = 1;
}

// The altitude key is sent only with an altitude: a target left without one holds the
// autopilot's own selection.
void send_altitude(double feet) {
  if (!vnav_altitude_is_real(feet)) return;
  send_key_event(key::kApAltitude, std::trunc(feet));
}

bool target_leg(int32_t i) { return vnav_target_to_leg(i); }

double gc_dist(double lat1, double lon1, double lat2, double lon2) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  return d;
}

// Rate (ft/min) to change `diff` feet over `dist` nm at the ground speed. A time to the point
// of 0 or below (no distance or no ground speed) leaves the rate unbounded.
double required_rate(double diff, double dist, double gs) {
  // To lose 3000 ft over 10 nm at 300 kt takes 10 / 5 = 2 minutes, so the rate is 1500 ft/min.
  const double minutes = (gs > 0.0 && dist > 0.0) ? dist / (gs / 60.0) : 0.0;
  if (!(minutes > 0.0)) {
    if (diff > 0.0) return kInf;
    if (diff < 0.0) return -kInf;
    return 0.0;
  }
  return diff / minutes;
}

// Cuts toward zero, 1850 to 1800; an infinite rate passes through and is caught by the callers'
// limits.
double whole_hundreds(double v) { return std::isfinite(v) ? std::trunc(v / 100.0) * 100.0 : v; }

// The host reports vertical speed with float noise (999.99999999999773 for 1000): a measured
// rate is taken to the nearest ft/min before it is stepped and truncated to whole hundreds.
double measured_fpm(double v) { return std::isfinite(v) ? std::round(v) : v; }

// Along-route distance from the aircraft to the VNAV target leg.
double dist_to_target_leg() {
  if (!active_valid()) return 0.0;
  // Straight to the active waypoint, then along the legs after it. If the target is the active leg
  // itself the second part is 0.
  double sum = gc_dist(aircraft_lat, aircraft_lon, active_route[active_wpt_index].lat,
                       active_route[active_wpt_index].lon);
  return sum + route_length_between(active_wpt_index + 1, vnav_target_index);
}

}  // namespace

int32_t vnav_tick() { return saturate_i32(fms_tick_value); }

// -999 means no altitude; a value that is not a number fails as well.
bool vnav_altitude_is_real(double feet) { return feet > -999.0 && feet < 1.0e6; }

bool vnav_speed_is_real(double knots) { return knots > 0.0 && knots < 999.0; }

// The target position is moved even when the leg has no usable altitude. In that case false is
// returned and vnav_target_alt keeps its old value, so callers set the altitude they want as a
// fallback beforehand.
bool vnav_target_to_leg(int32_t i) {
  if (i < 0 || i > active_route_last || i > kRouteLastMax) return false;
  vnav_target_lat = active_route[i].lat;
  vnav_target_lon = active_route[i].lon;
  if (!vnav_altitude_is_real(active_route[i].altitude)) return false;
  vnav_target_alt = active_route[i].altitude;
  return true;
}

// If no leg from first onward has a flagged altitude, the last leg is returned, with or without an
// altitude.
int32_t vnav_target_leg_from(int32_t first) {
  const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
  for (int32_t i = first < 0 ? 0 : first; i <= last; ++i) {
    if (active_route[i].altitude_set == 1 && vnav_altitude_is_real(active_route[i].altitude)) return i;
  }
  return last;
}

void vnav_tick_start() {
  if (pending_mach_keys > 0) {
    send_cruise_mach();
    // vnav_toc_check sets this to 2, so the Mach goes out on two successive ticks.
    --pending_mach_keys;
  }
  if (pending_descent_speed == 1) {
    send_speed(descent_ias);
    pending_descent_speed = 0;
  }
  if (vnav_alt_cmd_tick != -999) {
    // The baseline is the bug as the autopilot now shows it, not the number sent, so a value the
    // autopilot adjusted is not mistaken for a change by hand.
    vnav_commanded_alt = saturate_i32(ap_altitude_bug);
    vnav_alt_cmd_tick = -999;
  }
  if (vnav_spd_cmd_tick != -999) {
    vnav_spd_cmd_tick = -999;
    vnav_commanded_mach = mach_x100(ap_mach_bug);
    vnav_commanded_speed = saturate_i32(ap_speed_bug);
  }
}

// Moves the target past the active waypoint shortly before the route advances. In climb the target
// is the TOC or an earlier flagged leg, in cruise the TOD point, and in descent the next flagged
// leg.
void vnav_target_at_wpt_change() {
  if (!active_valid() || active_wpt_index >= active_route_last) return;
  if (!(dist_to_active_wpt < wpt_change_dist) || lnav_engaged != 1) return;
  // The phase is sampled once so that the branches and the flags at the end agree, whatever the
  // compute calls do.
  const int32_t toc0 = toc_passed;
  const int32_t tod0 = tod_passed;

  // The target being flown, kept when the new target leg has no altitude.
  const double held_alt = vnav_target_alt;
  vnav_target_index = vnav_target_leg_from(active_wpt_index + 1);
  vnav_target_lat = toc_lat;
  vnav_target_lon = toc_lon;
  vnav_target_alt = cruise_altitude;
  const double cruise_before = cruise_altitude;
  const bool active_flagged = active_route[active_wpt_index].altitude_set == 1 &&
                              vnav_altitude_is_real(active_route[active_wpt_index].altitude);
  bool from_leg = false;

  if (toc0 == 0) {
    const int32_t toc_leg = compute_toc_point(1);
    vnav_target_lat = toc_lat;
    vnav_target_lon = toc_lon;
    vnav_target_alt = cruise_altitude;
    // A flagged leg replaces the TOC as target if it comes no later than the leg the TOC lies on.
    if (vnav_target_index <= toc_leg) from_leg = target_leg(vnav_target_index);
  } else if (tod0 != 0) {
    if (active_flagged) compute_tod_point(1);
    // Undoes the provisional cruise altitude set above, so a descent toward a leg without an
    // altitude keeps its present target.
    vnav_target_alt = held_alt;
    from_leg = target_leg(vnav_target_index);
  } else {
    if (active_flagged) compute_tod_point(1);
    vnav_target_lat = tod_lat;
    vnav_target_lon = tod_lon;
    vnav_target_alt = cruise_before;
  }
  if (toc0 != 0 && from_leg && vnav_target_index == active_route_last &&
      active_route[active_route_last].type == "APT" && vnav_target_alt != cruise_altitude &&
      vnav_engaged == 1) {
    // The descent to a destination airport aims 200 ft above the leg's altitude: 500 becomes 700.
    vnav_target_alt += 200.0;
  }
  // In climb and descent both flags are cleared so the new target is sent; in cruise the altitude
  // stays as selected.
  if (toc0 == 0 || tod0 != 0) {
    vnav_alt_set = 0;
    vnav_speed_set = 0;
  } else {
    vnav_alt_set = 1;
  }
}

void vnav_toc_check() {
  if (cruise_altitude <= 0) return;
  // With a cruise altitude of 35000 the climb ends above 34850 ft. toc_passed then keeps this from
  // running again.
  if (toc_passed != 0 || !(cruise_altitude - indicated_altitude < 150.0)) return;
  tod_alt = cruise_altitude;
  toc_passed = 1;
  if (smiths_page == 34) smiths_page = 35;
  // Makes the pause and one-times rate options ready for the coming descent.
  pause_at_tod_done = 0;
  pause_at_dist_done = 0;
  lnav1x_done = 0;
  if (vnav_engaged == 1 && route_state >= 3 && vnav_set_spd == 1) {
    if (vnav_set_mach_cruise_spd == 1) {
      if (ap_airspeed_hold > 0.0) trigger_key_event(key::kMachCruiseFirst, 0);
      trigger_key_event(key::kMachCruiseSecond, 0);
      // The mode keys go first; the Mach value follows from vnav_tick_start on the next two ticks.
      pending_mach_keys = 2;
    } else {
      send_speed(cruise_ias);
    }
    clb_spd_rest_active = 0.0;
  }
  desc_spd_rest_sent = 0.0;
  target_leg(vnav_target_index);
}

// Detects the top of descent in one of three ways: within 1.5 nm of the point, by the remaining
// route distance, or by the flag from route_distances. The common part below then runs once, on
// the tick of passage.
void vnav_tod_check() {
  bool passed_now = false;
  if (tod_planned != 1) {
    // No descent planned yet: there is no point to pass.
    tod_passed_along_route = 0;
    return;
  }
  if (tod_passed == 0) {
    double d = gc_dist(aircraft_lat, aircraft_lon, tod_lat, tod_lon);
    if (tod_abeam_flag == 1) {
      // A TOD flagged as abeam counts as passed if it is within 10 nm: -1 meets the 1.5 nm test.
      // The flag is used up either way.
      if (d < 10.0) d = -1.0;
      tod_abeam_flag = 0;
    }
    if (d <= 1.5) {
      tod_passed = 1;
      descent_planned = 1;
      tune_localizer_at_tod();
      passed_now = true;
    } else if (toc_passed != 0 && cruise_altitude > 1000 &&
               tod_dist_from_destination >= dist_to_destination) {
      // A TOD 120 nm before the destination is passed here once 120 nm or less remain, even if the
      // aircraft never came close to the point.
      tod_passed = 1;
      descent_planned = 1;
      vnav_speed_set = 0;
      vnav_speed_command();
      passed_now = true;
    }
  } else if (tod_passed_along_route == 1) {
    // route_distances found the TOD behind on this tick: the same passage as the along-route
    // test above.
    descent_planned = 1;
    vnav_speed_set = 0;
    vnav_speed_command();
    passed_now = true;
  }
  tod_passed_along_route = 0;
  if (!passed_now) return;

  tod_alt = cruise_altitude;
  // A descent that starts before cruise was reached closes the climb too, so the climb branches no
  // longer apply.
  if (toc_passed == 0) {
    toc_passed = 1;
    lnav1x_done = 0;
  }
  tod_to_constraint_dist = active_valid() ? tod_along_route_to_leg(vnav_target_index) : 0.0;
  if (smiths_page == 34 || smiths_page == 35) smiths_page = 36;
  target_leg(vnav_target_index);
  if (vnav_engaged != 1) return;
  if (vnav_set_alts == 1) send_altitude(vnav_target_alt);
  // Set here so that vnav_vs_command, later in the same tick, does not send the altitude again.
  vnav_alt_set = 1;
  vnav_alt_cmd_tick = vnav_tick();
  if (vnav_set_spd != 1) return;
  // Near the active waypoint the choice is left to vnav_speed_command, which may use that leg's
  // speed instead of descent_ias.
  if (dist_to_active_wpt < vnav_set_spd_rest_dist) {
    vnav_speed_set = 0;
    if (ap_mach_hold > 0.0) {
      trigger_key_event(key::kLeaveMachFirst, 0);
      trigger_key_event(key::kLeaveMachSecond, 0);
      // The airspeed follows at the next vnav_tick_start, after the keys that leave Mach hold.
      pending_descent_speed = 1;
    }
  } else if (ap_mach_hold > 0.0) {
    trigger_key_event(key::kLeaveMachFirst, 0);
    trigger_key_event(key::kLeaveMachSecond, 0);
    pending_descent_speed = 1;
  } else {
    send_speed(descent_ias);
  }
}

void vnav_vs_command() {
  const double alt = indicated_altitude;
  // Disengaged, the required descent rate is still worked out but no key is sent.
  if (vnav_engaged != 1) {
    if (tod_passed != 0 && alt >= vnav_target_alt) {
      const double r = required_rate(alt - vnav_target_alt, dist_to_next_vnav_point, ground_speed);
      vnav_required_vs = std::isfinite(r) ? r : max_vnav_desc_rate;
    }
    return;
  }
  const int32_t tick = vnav_tick();
  if (vnav_alt_set == 1) {
    // The bug must be steady since the previous tick, with no VNAV altitude waiting to be read
    // back, before a difference counts as a change by hand.
    if (vnav_off_on_man_alt_chg == 1 && ap_altitude_bug == prev_ap_altitude_bug &&
        vnav_alt_cmd_tick == -999 && vnav_commanded_alt != -999 &&
        saturate_i32(ap_altitude_bug) != vnav_commanded_alt) {
      set_vnav_engaged(0);
    }
  } else {
    if (vnav_set_alts == 1) {
      if (toc_passed != 0 && tod_passed == 0) {
        // A cruise altitude of 0 is none.
        if (cruise_altitude > 0) send_altitude(cruise_altitude);
      } else {
        send_altitude(vnav_target_alt);
      }
    }
    vnav_alt_cmd_tick = tick;
    vnav_alt_set = 1;
    // Has the next rate sent even if it equals the last one, now that the altitude selection is
    // new.
    vnav_vs_sent = -999;
  }

  if (toc_passed != 0 && tod_passed == 0) return;  // cruise

  // Without a target altitude there is nothing to climb or descend to.
  if (!vnav_altitude_is_real(vnav_target_alt)) return;

  if (tod_passed != 0) {
    if (!(alt >= vnav_target_alt)) return;
    const double r = required_rate(alt - vnav_target_alt, dist_to_next_vnav_point, ground_speed);
    vnav_required_vs = std::isfinite(r) ? r : max_vnav_desc_rate;
    // Rates are positive downward here. A required 1850 becomes 1800, is held within the descent
    // limits, and goes out as -1800.
    double cmd = whole_hundreds(r);
    if (cmd > max_vnav_desc_rate) cmd = max_vnav_desc_rate;
    if (cmd < min_vnav_desc_rate) cmd = min_vnav_desc_rate;
    // Comes after the limits so that low airspeed can level off below the minimum rate.
    if (indicated_airspeed < min_vnav_ias) cmd = 0.0;
    vnav_vs_cmd = -saturate_i32(cmd);
    if (vnav_vs_cmd != vnav_vs_sent) {
      send_key_event(key::kApVerticalSpeed, vnav_vs_cmd);
      vnav_vs_sent = vnav_vs_cmd;
    }
    return;
  }

  // Climb.
  double required = 0.0;
  // Close to the minimum climb speed with no real acceleration, the present rate is kept, or cut
  // by 100 if speed is falling: 1800 becomes 1700.
  if (vnav_low_speed == 0 && airspeed_trend < 0.005 &&
      indicated_airspeed < min_vnav_climb_ias + 5.0 && ap_speed_bug > min_vnav_climb_ias) {
    required = measured_fpm(vertical_speed);
    if (airspeed_trend < 0.0) required -= 100.0;
  } else {
    required = required_rate(vnav_target_alt - alt, dist_to_next_vnav_point, ground_speed);
    // An unbounded rate goes straight to the limit instead of ramping up.
    const double measured = measured_fpm(vertical_speed);
    if (std::isfinite(required) && measured < required - 200.0) {
      // Steepens the climb gradually: with 2000 required and 1000 measured, the next command is
      // 1100.
      required = measured + 100.0;
    }
  }
  vnav_required_vs = std::isfinite(required) ? required : max_vnav_climb_rate;
  double cmd = whole_hundreds(required);
  if (cmd > max_vnav_climb_rate) {
    cmd = max_vnav_climb_rate;
  } else if (cmd < min_vnav_climb_rate) {
    cmd = min_vnav_climb_rate;
  }
  // The 10 kt gap prevents hunting: with a minimum of 200, the climb stops below 200 and resumes
  // above 210.
  if (vnav_low_speed == 1) {
    if (indicated_airspeed > min_vnav_ias + 10.0) {
      vnav_low_speed = 0;
    } else {
      cmd = 0.0;
    }
  } else if (indicated_airspeed < min_vnav_ias) {
    vnav_low_speed = 1;
    cmd = 0.0;
  }
  vnav_vs_cmd = saturate_i32(cmd);
  // Unlike in descent, a changed climb rate waits for frame counter 0 before it is sent.
  if (fms_frame_counter == 0 && vnav_vs_cmd != vnav_vs_sent) {
    send_key_event(key::kApVerticalSpeed, vnav_vs_cmd);
    vnav_vs_sent = vnav_vs_cmd;
  }
}

void vnav_speed_restrictions() {
  const double alt = indicated_altitude;
  // Sends the descent restriction speed once, when below its altitude with a faster speed
  // selected. vnav_toc_check makes it ready again.
  if (vnav_engaged == 1 && descent_planned == 1 && desc_alt_rest > 0.0 && desc_alt_rest > alt &&
      desc_spd_rest > 0.0 && desc_spd_rest < ap_speed_bug && route_state >= 3 &&
      desc_spd_rest_sent == 0.0 && vnav_set_spd == 1) {
    send_speed(saturate_i32(desc_spd_rest));
    desc_spd_rest_sent = 1.0;
  }
  if (toc_passed == 0 && clb_spd_rest_active == 1.0 && alt > clb_alt_rest && vnav_engaged == 1 &&
      route_state >= 3 && vnav_set_spd == 1) {
    int32_t speed = climb_ias;
    // A valid speed on a flagged active leg takes precedence over the general climb speed.
    if (active_valid() && active_route[active_wpt_index].altitude_set == 1 &&
        vnav_speed_is_real(active_route[active_wpt_index].speed)) {
      speed = saturate_i32(active_route[active_wpt_index].speed);
    }
    send_speed(speed);
    clb_spd_rest_active = 0.0;
  }
  if (dist_to_active_wpt < vnav_set_spd_rest_dist && vnav_engaged == 1 && descent_planned == 1 &&
      desc_rest_dist_reached == 0 && active_valid() &&
      active_route[active_wpt_index].altitude_set == 1) {
    // Asks once for a fresh speed choice near a flagged waypoint; the call below acts on it in the
    // same tick.
    vnav_speed_set = 0;
    desc_rest_dist_reached = 1;
  }
  vnav_speed_command();
}

// First looks for a speed change by hand, then picks a speed for the phase if one is due. A due
// speed needs vnav_speed_set at 0 and the active waypoint near, or vnav_force_speed.
void vnav_speed_command() {
  if (vnav_set_spd == 1 && vnav_speed_set == 1 && vnav_set_spd_off_on_man_spd_chg == 1 &&
      ap_speed_bug == prev_ap_speed_bug && vnav_spd_cmd_tick == -999) {
    // Compare the selection VNAV set last, each on its own whole scale.
    bool changed = false;
    if (vnav_last_cmd_mach == 1) {
      changed = vnav_commanded_mach != -999 && mach_x100(ap_mach_bug) != vnav_commanded_mach;
    } else {
      changed = vnav_commanded_speed != -999 && saturate_i32(ap_speed_bug) != vnav_commanded_speed;
    }
    // The value 2 stops further speed commands, since they all require 1.
    if (changed) vnav_set_spd = 2;
  }
  if (!(dist_to_active_wpt < vnav_set_spd_rest_dist || vnav_force_speed == 1)) return;
  if (!active_valid() || vnav_speed_set != 0 || vnav_engaged != 1 || route_state < 3 ||
      vnav_set_spd != 1) {
    return;
  }
  const RouteLeg& leg = active_route[active_wpt_index];
  if (vnav_altitude_is_real(leg.altitude) && vnav_speed_is_real(leg.speed)) {
    const double alt = indicated_altitude;
    const bool constrained = leg.altitude_set == 1;
    const int32_t leg_speed = saturate_i32(leg.speed);
    if (descent_planned == 1) {
      if (constrained && dist_to_active_wpt > 0.0) {
        // Below the restriction altitude the lower speed wins: a leg speed of 280 with a
        // restriction of 250 sends 250.
        if (desc_spd_rest > 0.0 && alt < desc_alt_rest && leg.speed > desc_spd_rest) {
          send_speed(saturate_i32(desc_spd_rest));
        } else {
          if (leg.speed < descent_ias) {
            // A slower leg speed becomes the descent speed from here on, so a later leg without a
            // flagged altitude does not speed the aircraft up again.
            descent_ias = leg_speed;
            cruise_ias = leg_speed;
          }
          send_speed(leg_speed);
        }
      } else if (desc_spd_rest > 0.0 && alt < desc_alt_rest && descent_ias > desc_spd_rest) {
        send_speed(saturate_i32(desc_spd_rest));
      } else {
        send_speed(descent_ias);
      }
    } else if (toc_passed == 0) {
      if (constrained && dist_to_active_wpt >= 0.0) {
        if (clb_spd_rest > 0.0 && alt < clb_alt_rest && clb_spd_rest < leg.speed) {
          // Remembered so that the climb speed is restored above clb_alt_rest.
          clb_spd_rest_active = 1.0;
          send_speed(saturate_i32(clb_spd_rest));
        } else {
          send_speed(leg_speed);
        }
      } else if (clb_spd_rest > 0.0 && alt < clb_alt_rest && climb_ias > clb_spd_rest) {
        clb_spd_rest_active = 1.0;
        send_speed(saturate_i32(clb_spd_rest));
      } else {
        send_speed(climb_ias);
      }
    } else {
      // Cruise speed is kept until a flagged active leg and a nearby target leg both call for the
      // leg's speed.
      if (!constrained || dist_to_target_leg() >= vnav_set_spd_rest_dist) {
        if (vnav_set_mach_cruise_spd == 1) {
          send_cruise_mach();
        } else {
          send_speed(cruise_ias);
        }
      } else {
        send_speed(leg_speed);
      }
    }
  }
  // Reached even if the leg has no usable altitude or speed and nothing was sent, so the request
  // is used up.
  vnav_speed_set = 1;
  vnav_spd_cmd_tick = vnav_tick();
}

// The order matters: both phase checks come first so that the distances and the commands work with
// the phase just reached.
void vnav_tick_stage() {
  if (cruise_altitude > 0) vnav_toc_check();
  vnav_tod_check();
  route_distances();
  vnav_vs_command();
  vnav_speed_restrictions();
}

}  // namespace vyr

namespace vyr {

// The -999 values keep the tests for changes by hand off until VNAV has sent something. toc_passed
// and tod_passed are not reset here.
void reset_vnav_globals() {
  vnav_target_lat = 0.0;
  vnav_target_lon = 0.0;
  vnav_target_alt = 0.0;
  vnav_required_vs = 0.0;
  vnav_vs_cmd = 0;
  vnav_vs_sent = -999;
  vnav_low_speed = 0;
  vnav_alt_set = 0;
  vnav_speed_set = 0;
  vnav_force_speed = 0;
  vnav_commanded_alt = -999;
  vnav_commanded_speed = -999;
  vnav_commanded_mach = -999;
  vnav_last_cmd_mach = 0;
  vnav_alt_cmd_tick = -999;
  vnav_spd_cmd_tick = -999;
  commanded_mach_x100 = 0;
  pending_mach_keys = 0;
  pending_descent_speed = 0;
  clb_spd_rest_active = 0.0;
  desc_spd_rest_sent = 0.0;
  desc_rest_dist_reached = 0;
  tod_abeam_flag = 0;
}

}  // namespace vyr

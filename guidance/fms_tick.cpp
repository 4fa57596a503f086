/*
 * Runs the periodic FMS work: it samples the simulator, derives wind, track and times, and drives
 * the LNAV and VNAV stages. fms_update may be called many times per host tick; the full pass runs
 * only when the host counter has changed. An 18-frame counter spreads the slower reads over
 * successive ticks, while position, heading and the heading bug are read on each one. Sampling
 * comes first, because the guidance stages work from the shared globals it fills. Those stages run
 * only with an active waypoint, but the end-of-tick requests and flight log are handled either
 * way.
 */
#include "guidance/fms_tick.h"
#include "guidance/guidance_reset.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/flight_log.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "guidance/lnav_vnav.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_link.h"
#include "navdb/geodesy.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

// The P1000 control gauge's draw count at the last watch, and how many watches saw it still.
uint32_t p1000_seen_draw_count = 0;
// The watch runs on frames 0 and 9, so it takes 11 still watches in a row, about 99 ticks, before
// the control gauge counts as gone.
int32_t p1000_missed_watches = 0;
// The heading bug as the last tick sampled it (the SERVER also refreshes heading_bug between
// ticks, so the change test keeps its own copy).
double last_heading_bug_sample = 0.0;
// What the times en route were last worked out for: the active waypoint, and whether the aircraft
// was moving (above 25 kt) or they were zeroed for a stopped one.
int32_t times_en_route_wpt = 999;
// Together with the waypoint above, this is the key of the last calculation; update_times_en_route
// writes both even when it only zeroes the times.
bool times_en_route_moving = false;

// Times worked out for another waypoint, or zeroed before the aircraft started to move, would show
// as the ETA of a passed waypoint (or of the present moment) until the next frame 0.
bool times_en_route_stale() {
  // The 25 kt limit must match the one in update_times_en_route, or this would stay true and force
  // a recalculation on each tick. Example: going from 20 to 30 kt on frame 5 gives false against
  // true, so the times are refreshed at once.
  return times_en_route_wpt != active_wpt_index || times_en_route_moving != (ground_speed > 25.0);
}

bool frame_is(uint32_t frame, std::initializer_list<uint32_t> frames) {
  for (uint32_t f : frames) {
    if (f == frame) return true;
  }
  return false;
}

void sample_every_tick() {
  heading_magnetic = get_heading_magnetic();
  heading_true = get_heading_true();
  pitch_angle = get_pitch_angle();
  bank_angle = get_bank_angle();
  if (bank_angle > -0.035 && bank_angle < 0.035) bank_angle = 0.0;
  fd_pitch_command = get_flight_director_pitch();
  fd_bank_command = get_flight_director_bank();
  aircraft_lat = get_aircraft_latitude();
  aircraft_lon = get_aircraft_longitude();
  // The old sample has to be saved before the next line overwrites it. After a reset it is 0.0, so
  // a bug at any other heading counts as moved on the first tick.
  prev_heading_bug = last_heading_bug_sample;
  heading_bug = last_heading_bug_sample = get_heading_bug();
  if (heading_bug != prev_heading_bug) {
    heading_bug_changed_ticks = 54;
  } else if (heading_bug_changed_ticks > 0) {
    --heading_bug_changed_ticks;
  }
  ap_nav1_hold = get_ap_nav1_hold();
  clock_second = get_local_second();
}

void count_second() {
  // Any change of the clock reading counts as one second, however far it moved: a step from 10 to
  // 14 adds 1, not 4.
  if (clock_second == flight_clock_last) return;
  if (flight_phase < 11) flight_time_seconds += 1.0;
  sim_second_flag = 1;
  flight_clock_last = clock_second;
  // The limit stops the elapsed timer at INT32_MAX, since incrementing past it would be signed
  // overflow.
  if (p1000pfd_et_running == 1 && p1000pfd_et_seconds < INT32_MAX) ++p1000pfd_et_seconds;
  const bool max_thrust = get_engine1_n1() > 99.0 || get_engine2_n1() > 99.0 ||
                          get_engine3_n1() > 99.0 || get_engine4_n1() > 99.0;
  // One engine above the limit is enough to count. A single counted second with all four at or
  // below it returns the total to 0, so this measures an unbroken run; the EGT timer works the
  // same way.
  max_thrust_seconds = max_thrust ? max_thrust_seconds + 1.0 : 0.0;
  const bool egt_limit = get_engine1_egt() > 645.0 || get_engine2_egt() > 645.0 ||
                         get_engine3_egt() > 645.0 || get_engine4_egt() > 645.0;
  egt_limit_seconds = egt_limit ? egt_limit_seconds + 1.0 : 0.0;
}

void add_fuel_used() {
  const double flows[4] = {get_engine1_fuel_flow(), get_engine2_fuel_flow(),
                           get_engine3_fuel_flow(), get_engine4_fuel_flow()};
  // Turns an hourly flow into the share of one tick, taking 18 ticks to the second: 6480 lb/h is
  // 1.8 lb per second and 0.1 lb per tick. It must therefore run once per tick, not once per gauge
  // call.
  for (int i = 0; i < 4; ++i) engine_fuel_used[i] += flows[i] / 60.0 / 60.0 / 18.0;
}

void sample_frame_zero() {
  local_hour = get_local_hour();
  local_minute = get_local_minute();
  local_second = get_local_second();
  zulu_hour = get_zulu_hour();
  zulu_minute = get_zulu_minute();
  // Keep the old reading before it is replaced; the power-on test below needs both.
  const int32_t was_powered = display_power;
  display_power = get_display_power();
  // Power coming on repaints the kept-picture displays whole at once, labels included.
  if (was_powered == 0 && display_power != 0) display_refresh_tick = 0;
  outside_air_temp = get_outside_air_temperature();
  ap_altitude_hold = get_ap_altitude_hold();
  ap_heading_hold = saturate_i32(get_ap_heading_hold());
  yaw_damper_on = get_yaw_damper();
  autothrottle_on = get_autothrottle_active();
  magnetic_variation = get_magnetic_variation();
  prev_altimeter_setting_mb = altimeter_setting_mb;
  altimeter_setting_mb = get_altimeter_setting_mb();
  // Scales from the standard pressure pair: 1013.25 mb gives 29.92, and 1000 mb gives about 29.53.
  altimeter_setting_inhg = altimeter_setting_mb / 1013.25 * 29.92;
  ap_approach_hold = get_ap_approach_hold();
  ap_mach_hold = get_ap_mach_hold();
}

// When the P1000 control gauge stops being drawn, its plan view ends.
void watch_p1000_control() {
  if (p1000mfd_cntr_active != 1) return;
  if (p1000mfd_cntr_draw_count != p1000_seen_draw_count) {
    p1000_seen_draw_count = p1000mfd_cntr_draw_count;
    p1000_missed_watches = 0;
    return;
  }
  // Reached only when the draw count has not moved since the previous watch; any movement sets the
  // count of still watches back to 0.
  if (++p1000_missed_watches > 10) {
    p1000mfd_cntr_active = 0;
    if (p1000mfd_plan_view == 1) {
      p1000mfd_plan_view = 0;
      p1000mfd_center_x = 134;
      p1000mfd_center_y = 148;
      p1000mfd_radius_px = 53;
    }
    // The next tick increments this past 91, which wraps it to 0 and starts a new refresh cycle.
    display_refresh_tick = 999;
  }
}

void sample_radios() {
  prev_nav1_glideslope_deviation = nav1_glideslope_deviation;
  nav1_glideslope_deviation = get_nav1_glideslope_deviation();
  adf_signal = get_adf_signal();
  adf_relative_bearing = get_adf_relative_bearing();
  nav1_relative_bearing = get_nav1_relative_bearing();
  nav2_relative_bearing = get_nav2_relative_bearing();
  nav1_dme_distance = get_nav1_dme_distance();
  dme_speed = get_nav1_dme_speed();
  nav2_dme_distance = get_nav2_dme_distance();
}

void derive_wind() {
  // Both directions are true, so no variation enters here. Wind from 090 at 20 kt on a heading of
  // 000 gives a headwind of 0 and a crosswind of 20.
  const double angle = (wind_direction - heading_true) * kDegToRad;
  headwind = wind_speed * std::cos(angle);
  crosswind = wind_speed * std::sin(angle);
  true_airspeed = ground_speed > 25.0 ? ground_speed + headwind : 0.0;
  wind_direction_magnetic = magnetic_in_range(wind_direction - magnetic_variation);
  if (true_airspeed > 0.0) {
    // One-in-sixty rule: a 20 kt crosswind at 120 kt gives 20 / 2 = 10 degrees. The sign follows
    // the crosswind, so wind from the right is positive and is subtracted from the heading to get
    // the track.
    drift_angle = crosswind / (true_airspeed / 60.0);
    // A crosswind as strong as the airspeed gives no real drift beyond the beam.
    if (drift_angle > 90.0) drift_angle = 90.0;
    if (drift_angle < -90.0) drift_angle = -90.0;
    // A NaN fails both comparisons above and would otherwise pass through to the ground track.
    if (!std::isfinite(drift_angle)) drift_angle = 0.0;
  } else {
    drift_angle = 0.0;
  }
}

void sample_air_data() {
  prev_vertical_speed = vertical_speed;
  vertical_speed = get_vertical_speed();
  prev_ap_altitude_bug = ap_altitude_bug;
  ap_altitude_bug = get_autopilot_altitude_lock_var();
  ap_airspeed_hold = get_ap_airspeed_hold();
  // The raw value is a fraction of 65536 with a full scale of Mach 3.2, so 16384 becomes 0.8.
  mach_number = get_mach_raw() * 3.2 / 65536.0;
  wind_speed = get_wind_speed();
  wind_direction = get_wind_direction();
  // Must come before derive_wind, which overwrites true_airspeed; derive_wind in turn needs the
  // wind speed and direction read just above.
  prev_true_airspeed = true_airspeed;
  derive_wind();
  prev_ap_vs_bug = ap_vs_bug;
  ap_vs_bug = get_ap_vertical_speed_hold_var();
  prev_ap_speed_bug = ap_speed_bug;
  ap_speed_bug = get_ap_airspeed_hold_var();
  ap_mach_bug = get_ap_mach_hold_var();
}

void sample_nav_course() {
  radio_altitude = get_radio_altitude();
  nav1_obs = get_nav1_obs();
  nav1_course_deviation = get_nav1_course_deviation();
}

void sample_sim_rate() {
  sim_rate = get_sim_value_336();
  // Host version 10 reports the rate in 256ths, so a reading of 256 becomes 1.0.
  if (host_version == 10) sim_rate *= 1.0 / 256.0;
  // A paused or unknown rate would turn the real-time estimates into divisions by zero.
  if (!(sim_rate > 0.0) || !std::isfinite(sim_rate)) sim_rate = 1.0;
}

void update_ground_track() {
  ground_track = heading_magnetic;
  if (true_airspeed > 0.0) {
    ground_track = heading_magnetic - drift_angle;
    if (ground_track < 0.0) ground_track += 360.0;
  }
}

void guidance_stages() {
  lnav_waypoint_stage();
  lnav_leg_stage();
  fms_snapshot();
  vnav_link_route_distances();
  tick_arrival_actions();
  vnav_link_stage();
  // Tested after the earlier stages, so a waypoint change they make is picked up in the same tick
  // instead of at the next frame 0.
  if (fms_frame_counter == 0 || times_en_route_stale()) update_times_en_route();
  tick_destination_airport_setup();
  lnav_steering_stage();
}

void end_of_tick() {
  if (radio_tune_request > 0) tune_enroute_radios(static_cast<uint32_t>(radio_tune_request));
  tick_route_load_request();
  // Cleared whatever its value, so a request is served once and not repeated on the next tick.
  radio_tune_request = 0;
  vnav_link_end_of_tick();
  if (flight_phase < 11) flight_log_update(0);
  tick_ap_master_option();
}

}  // namespace

void split_hours_minutes(double total, double& hours, double& minutes) {
  // Example: 125 minutes gives 2 hours and 5 minutes, while 59.9 stays at 0 hours and 59.9
  // minutes. A negative total takes the other branch and ends as 0 and 0.
  if (total / 60.0 >= 1.0) {
    hours = std::trunc(total / 60.0);
    minutes = total - hours * 60.0;
  } else {
    hours = 0.0;
    minutes = total;
  }
  if (minutes < 0.0 || minutes == 60.0) minutes = 0.0;
}

void update_times_en_route() {
  times_en_route_wpt = active_wpt_index;
  times_en_route_moving = ground_speed > 25.0;
  ete_active_wpt_prev = ete_active_wpt;
  // Leaves before the divisions by ground speed. Only the split hour, minute and tenth values are
  // zeroed; the totals in minutes keep their last values.
  if (ground_speed <= 25.0) {
    ete_active_wpt_hours = ete_active_wpt_minutes = ete_active_wpt_tenths = 0.0;
    ete_active_wpt_real_hours = ete_active_wpt_real_minutes = 0.0;
    ete_destination_hours = ete_destination_minutes = 0.0;
    ete_destination_real_hours = ete_destination_real_minutes = 0.0;
    return;
  }
  // 40 nm at 240 kt is 10 minutes of simulated time; at a simulation rate of 4 the next line makes
  // that 2.5 real minutes.
  ete_active_wpt = dist_to_active_wpt / ground_speed * 60.0;
  ete_active_wpt_real = ete_active_wpt / sim_rate;
  ete_active_wpt_real_copy = ete_active_wpt_real;
  split_hours_minutes(ete_active_wpt, ete_active_wpt_hours, ete_active_wpt_minutes);
  // Cuts off instead of rounding: 7.48 minutes gives 4 tenths.
  ete_active_wpt_tenths =
      std::trunc((ete_active_wpt_minutes - std::trunc(ete_active_wpt_minutes)) * 10.0);
  split_hours_minutes(ete_active_wpt_real, ete_active_wpt_real_hours,
                      ete_active_wpt_real_minutes);

  ete_destination_prev = ete_destination;
  ete_destination = vnav_link_dist_to_destination() / ground_speed * 60.0;
  ete_destination_real = ete_destination / sim_rate;
  split_hours_minutes(ete_destination, ete_destination_hours, ete_destination_minutes);
  split_hours_minutes(ete_destination_real, ete_destination_real_hours,
                      ete_destination_real_minutes);
}

void update_airspeed_trend() {
  airspeed_trend = (airspeed_history[0] - airspeed_history[15]) / 14.0;
  // Shifts from the old end down, so each sample is copied before its slot is overwritten. The
  // trend above was taken first and so excludes the sample added below.
  for (int i = 15; i > 0; --i) airspeed_history[i] = airspeed_history[i - 1];
  airspeed_history[0] = get_smoothed_airspeed();
}

void fms_update() {
  ground_speed = get_ground_speed();
  indicated_airspeed = get_smoothed_airspeed();
  prev_indicated_altitude = indicated_altitude;
  indicated_altitude = get_indicated_altitude();

  fms_tick_value = get_sim_tick();
  // Calls within the same host tick stop here, which keeps the per-tick counters and fuel totals
  // from advancing once per gauge.
  if (fms_tick_value == fms_last_tick) return;

  update_airspeed_trend();
  ++fms_frame_counter;
  // Also turns a 999 written by another gauge into frame 0 on this tick.
  if (fms_frame_counter > 17) fms_frame_counter = 0;
  fms_last_tick = fms_tick_value;
  const uint32_t frame = fms_frame_counter;

  ++display_refresh_tick;
  if (display_refresh_tick > 91) display_refresh_tick = 0;
  // Runs before this tick's sampling, so it compares the two previous samples: a bug movement
  // sampled on one tick restarts the refresh cycle on the next.
  if (last_heading_bug_sample != prev_heading_bug) display_refresh_tick = 0;
  if (refresh_burst_count < 10) ++refresh_burst_count;
  if (refresh_burst_count < 6) display_refresh_tick = 0;

  sample_every_tick();
  count_second();
  add_fuel_used();
  if (frame == 0) sample_frame_zero();
  if (frame == 0 || frame == 9) watch_p1000_control();
  if (frame_is(frame, {0, 6, 12}) && mcu_keyboard_capture == 1) mcu_redraw = 1;
  if (frame_is(frame, {3, 4, 8, 12})) sample_radios();
  if (frame_is(frame, {2, 3, 6, 9, 12, 15})) sample_air_data();
  if (frame % 2 == 1 && frame != 13 && frame != 17) sample_nav_course();
  // Saved after this tick's read, so on the next tick it holds the speed of this one.
  prev_ground_speed = ground_speed;

  vnav_link_tick_start();
  // Must precede the guidance stages, where the times en route divide by the rate.
  sample_sim_rate();
  tick_rate_and_pause_options();
  update_ground_track();

  if (active_wpt_index != 999) guidance_stages();

  end_of_tick();
}

}  // namespace vyr

namespace vyr {

void reset_fms_tick_globals() {
  p1000_seen_draw_count = 0;
  p1000_missed_watches = 0;
  last_heading_bug_sample = 0.0;
  // Guidance stages never start with waypoint 999, so the first times-en-route check after a reset
  // normally finds them stale.
  times_en_route_wpt = 999;
  times_en_route_moving = false;
}

}  // namespace vyr

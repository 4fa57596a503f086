/*
 * Gives storage and load values to the globals through which the FMS tick hands its samples to the
 * guidance stages and displays. There is no logic here: fms_update writes the samples early in a
 * tick, and the wind, ground track and times en route are then worked out from them. A group
 * sampled on a few frames holds its last reading in between, so values read together can differ in
 * age by several ticks. Some load values are markers instead of measurements.
 */
#include "guidance/fms_state.h"

namespace vyr {

double heading_magnetic = 0.0;
// Starting at 0 makes the first powered reading on a frame 0 count as power coming on, which
// restarts the display refresh cycle.
int32_t display_power = 0;
double aircraft_lat = 0.0;
double aircraft_lon = 0.0;
double ground_speed = 0.0;
double magnetic_variation = 0.0;

double flight_time_seconds = 0.0;
// No clock second equals -99.0, so the first tick's comparison in count_second differs and that
// second is counted.
double flight_clock_last = -99.0;
// The tick counts flight time and calls the flight log only for phases below 11, so 999 keeps both
// off, while -1 lets both run.
int32_t flight_phase = 999;
double fuel_reserve = 0.0;
int32_t descent_planned = 0;

double fms_tick_value = 0.0;
double fms_last_tick = 0.0;
// The tick increments this before using it: after a load the first tick is frame 1, and frame 0
// first comes round on the 18th tick unless 999 is written here.
uint32_t fms_frame_counter = 0;
int32_t refresh_burst_count = 0;
int32_t heading_bug_changed_ticks = 0;
double clock_second = 0.0;
uint32_t sim_second_flag = 0;

double indicated_airspeed = 0.0;
double indicated_altitude = 0.0;
double prev_indicated_altitude = 0.0;
double heading_true = 0.0;
double pitch_angle = 0.0;
double bank_angle = 0.0;
double fd_pitch_command = 0.0;
double fd_bank_command = 0.0;
double heading_bug = 0.0;
double prev_heading_bug = 0.0;
double ap_nav1_hold = 0.0;
// Real-time estimates divide by this, so it starts at 1.0 and not at 0.
double sim_rate = 1.0;
double prev_ground_speed = 0.0;
double local_hour = 0.0;
double local_minute = 0.0;
double local_second = 0.0;
double zulu_hour = 0.0;
double zulu_minute = 0.0;
double outside_air_temp = 0.0;
double ap_altitude_hold = 0.0;
int32_t ap_heading_hold = 0;
double yaw_damper_on = 0.0;
double autothrottle_on = 0.0;
double altimeter_setting_mb = 0.0;
double prev_altimeter_setting_mb = 0.0;
double altimeter_setting_inhg = 0.0;
double ap_approach_hold = 0.0;
double ap_mach_hold = 0.0;
double nav1_glideslope_deviation = 0.0;
double prev_nav1_glideslope_deviation = 0.0;
double adf_signal = 0.0;
double adf_relative_bearing = 0.0;
double nav1_relative_bearing = 0.0;
double nav2_relative_bearing = 0.0;
double nav1_dme_distance = 0.0;
double dme_speed = 0.0;
double nav2_dme_distance = 0.0;
double vertical_speed = 0.0;
double prev_vertical_speed = 0.0;
double ap_altitude_bug = 0.0;
double prev_ap_altitude_bug = 0.0;
double ap_speed_bug = 0.0;
double prev_ap_speed_bug = 0.0;
double ap_mach_bug = 0.0;
double ap_vs_bug = 0.0;
double prev_ap_vs_bug = 0.0;
double ap_airspeed_hold = 0.0;
double mach_number = 0.0;
double wind_speed = 0.0;
double wind_direction = 0.0;
double prev_true_airspeed = 0.0;
double headwind = 0.0;
double crosswind = 0.0;
// While this is 0.0 the drift angle is 0 and the ground track equals the magnetic heading.
double true_airspeed = 0.0;
double wind_direction_magnetic = 0.0;
double drift_angle = 0.0;
double radio_altitude = 0.0;
double nav1_obs = 0.0;
double nav1_course_deviation = 0.0;
double ground_track = 0.0;

double max_thrust_seconds = 0.0;
double egt_limit_seconds = 0.0;
double engine_fuel_used[4] = {};
double airspeed_trend = 0.0;
// Index 0 is the newest sample and index 15 the oldest; update_airspeed_trend shifts the array by
// one place on each tick.
double airspeed_history[16] = {};

double ete_active_wpt_prev = 0.0;
double ete_active_wpt = 0.0;
double ete_active_wpt_real = 0.0;
double ete_active_wpt_real_copy = 0.0;
double ete_active_wpt_hours = 0.0;
double ete_active_wpt_minutes = 0.0;
double ete_active_wpt_tenths = 0.0;
double ete_active_wpt_real_hours = 0.0;
double ete_active_wpt_real_minutes = 0.0;
double ete_destination_prev = 0.0;
double ete_destination = 0.0;
double ete_destination_real = 0.0;
double ete_destination_hours = 0.0;
double ete_destination_minutes = 0.0;
double ete_destination_real_hours = 0.0;
double ete_destination_real_minutes = 0.0;

double active_wpt_lat = 0.0;
double active_wpt_lon = 0.0;
double leg_length = 0.0;
double desired_track = 0.0;
double prev_desired_track = 0.0;
double dist_to_active_wpt = 0.0;
double prev_dist_to_active_wpt = 0.0;
double bearing_to_active_wpt = 0.0;
double next_leg_course = 0.0;
double next_leg_length = 0.0;
double wpt_change_dist = 0.0;
uint32_t direct_leg_active = 0;
double direct_origin_lat = 0.0;
double direct_origin_lon = 0.0;
double direct_course = 0.0;
uint32_t wpt_sequenced = 0;
double course_to_steer = 0.0;
int32_t lnav_heading_sent = 999;
int32_t forced_turn_side = 0;
uint32_t cross_track_side = 0;
double cross_track_error = 0.0;
uint32_t nav_wpt_side = 0;
double nav_wpt_angle = 0.0;
uint32_t nav_heading_side = 0;
double nav_heading_angle = 0.0;
std::string last_passed_wpt;
std::string last_passed_time;
double last_passed_alt = 0.0;
double last_passed_fuel = 0.0;

uint32_t lnav_engaged = 0;
uint32_t vnav_engaged = 0;

int32_t pause_at_tod_done = 0;
int32_t pause_at_dist_done = 0;
int32_t lnav1x_done = 0;

double zero_fuel_weight = 0.0;


double payload_refresh_done = 0.0;
std::string takeoff_time_text = "-----";

}  // namespace vyr

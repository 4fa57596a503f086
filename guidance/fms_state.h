// Values the FMS tick samples from the simulator and keeps for the displays and pages, and the
// tick's own bookkeeping. The tick writes the samples; tests set them directly.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// Magnetic heading in degrees, refreshed every tick; the map-up angle for magnetic courses.
extern double heading_magnetic;
// The host's display-power value (host variable 773); 0 means the avionics are unpowered.
extern int32_t display_power;
// Fuel reserve of the flight, pounds.
extern double fuel_reserve;

// Aircraft position, degrees, north and east positive.
extern double aircraft_lat;
extern double aircraft_lon;
// Ground speed, knots.
extern double ground_speed;
// The simulator's magnetic variation, degrees (east positive): magnetic = true - variation.
extern double magnetic_variation;

// Flight time counted in seconds while a flight is logged, and the clock second counted last
// (-99.0 makes the next tick count).
extern double flight_time_seconds;
extern double flight_clock_last;
// Phase of the logged flight: 999 idle, -1 restart requested by a route begun on the ground.
extern int32_t flight_phase;
// 1 while a descent has been planned for the active route.
extern int32_t descent_planned;

// --- tick state ---
// The host tick counter read on this call, and the value of the last tick that ran.
extern double fms_tick_value;
extern double fms_last_tick;
// Frame of the 18-frame sampling cycle, 0..17 (17 or more makes the next tick frame 0; other
// gauges write 999 for an immediate frame 0).
extern uint32_t fms_frame_counter;
// 0 at load; counts to 10; below 6 the slow text displays refresh on every tick. 999 ends it.
extern int32_t refresh_burst_count;
// 54 after the heading bug moved, then counted down per tick (maps show the selected heading).
extern int32_t heading_bug_changed_ticks;
// The simulator clock second read on every tick.
extern double clock_second;
// 1 on each counted second of flight time; the readers clear it.
extern uint32_t sim_second_flag;

// --- samples: every call ---
extern double indicated_airspeed;   // kt, smoothed
extern double indicated_altitude;   // ft
extern double prev_indicated_altitude;  // the sample before indicated_altitude
// --- samples: every tick ---
extern double heading_true;
extern double pitch_angle;
extern double bank_angle;  // within -0.035..0.035 (exclusive) stored as 0
extern double fd_pitch_command;
extern double fd_bank_command;
extern double heading_bug;       // degrees magnetic
extern double prev_heading_bug;  // the sample before heading_bug
extern double ap_nav1_hold;      // 1.0 on
extern double sim_rate;          // 1.0 normal; a reading of 0 or below counts as 1
extern double prev_ground_speed;
// --- samples: frame 0 ---
extern double local_hour;
extern double local_minute;
extern double local_second;
extern double zulu_hour;
extern double zulu_minute;
extern double outside_air_temp;  // deg C
extern double ap_altitude_hold;
extern int32_t ap_heading_hold;  // 1 on
extern double yaw_damper_on;
extern double autothrottle_on;
extern double altimeter_setting_mb;
extern double prev_altimeter_setting_mb;
extern double altimeter_setting_inhg;
extern double ap_approach_hold;
extern double ap_mach_hold;
// --- samples: frames 3, 4, 8, 12 ---
extern double nav1_glideslope_deviation;
extern double prev_nav1_glideslope_deviation;
extern double adf_signal;
extern double adf_relative_bearing;
extern double nav1_relative_bearing;
extern double nav2_relative_bearing;
extern double nav1_dme_distance;  // nm
extern double dme_speed;          // kt
extern double nav2_dme_distance;  // nm
// --- samples: frames 2, 3, 6, 9, 12, 15 ---
extern double vertical_speed;  // ft/min
extern double prev_vertical_speed;
// Autopilot selections: altitude bug (ft) and its previous sample, speed bug (kt) and its
// previous sample, Mach bug (a plain Mach number), vertical-speed bug (ft/min).
extern double ap_altitude_bug;
extern double prev_ap_altitude_bug;
extern double ap_speed_bug;
extern double prev_ap_speed_bug;
extern double ap_mach_bug;
extern double ap_vs_bug;
extern double prev_ap_vs_bug;
extern double ap_airspeed_hold;  // 1.0 on
extern double mach_number;
extern double wind_speed;       // kt
extern double wind_direction;   // degrees true, from
extern double prev_true_airspeed;
// Derived wind values: headwind positive from ahead, crosswind positive from the right, true
// airspeed (0 at 25 kt ground speed or less), the wind direction made magnetic, and the drift
// angle in degrees (within -90..90; 0 while the true airspeed is 0).
extern double headwind;
extern double crosswind;
extern double true_airspeed;
extern double wind_direction_magnetic;
extern double drift_angle;
// --- samples: odd frames except 13 and 17 ---
extern double radio_altitude;  // ft
extern double nav1_obs;
extern double nav1_course_deviation;
// Magnetic ground track: the heading less the drift angle.
extern double ground_track;

// --- timers and totals ---
extern double max_thrust_seconds;  // seconds with an N1 above 99 percent
extern double egt_limit_seconds;   // seconds with an EGT above 645 deg C
extern double engine_fuel_used[4];  // pounds, engines 1..4
// Airspeed trend: the change of the smoothed airspeed per tick over the last 14 ticks, and the
// last 16 trend samples, newest first.
extern double airspeed_trend;
extern double airspeed_history[16];

// --- times en route (minutes, hours; refreshed on frame 0 while there is an active waypoint) ---
extern double ete_active_wpt_prev;
extern double ete_active_wpt;
extern double ete_active_wpt_real;
extern double ete_active_wpt_real_copy;
extern double ete_active_wpt_hours;
extern double ete_active_wpt_minutes;
extern double ete_active_wpt_tenths;
extern double ete_active_wpt_real_hours;
extern double ete_active_wpt_real_minutes;
extern double ete_destination_prev;
extern double ete_destination;
extern double ete_destination_real;
extern double ete_destination_hours;
extern double ete_destination_minutes;
extern double ete_destination_real_hours;
extern double ete_destination_real_minutes;

// --- LNAV: active waypoint and leg ---
// Position of the active waypoint (set at sequencing, route activation and direct-to entries).
extern double active_wpt_lat;
extern double active_wpt_lon;
extern double leg_length;        // nm, from the leg origin to the active waypoint
extern double desired_track;     // magnetic course of the active leg at its origin
extern double prev_desired_track;
// Great-circle distance (nm) from the aircraft to the active waypoint; -1.0 forces a
// sequencing, 999.0 is written at activation.
extern double dist_to_active_wpt;
extern double prev_dist_to_active_wpt;
extern double bearing_to_active_wpt;  // magnetic
extern double next_leg_course;        // magnetic, the leg after the active waypoint
extern double next_leg_length;
// The distance to the active waypoint at which it counts as reached.
extern double wpt_change_dist;
// 1: the active leg starts at the direct origin (LNAV engagement, direct-to).
extern uint32_t direct_leg_active;
extern double direct_origin_lat;
extern double direct_origin_lon;
extern double direct_course;  // magnetic, from the direct origin to the active waypoint
// 1 after a sequencing: steer along the leg; 0: straight to the waypoint.
extern uint32_t wpt_sequenced;
extern double course_to_steer;   // magnetic
extern int32_t lnav_heading_sent;  // whole degrees last sent; 999 none
// 0 none; 1 or 2: a turn in a chosen direction is in progress (the LNAV heading waits).
extern int32_t forced_turn_side;
// Cross-track side (1 right, 2 left of the track) and distance (nm) of the aircraft.
extern uint32_t cross_track_side;
extern double cross_track_error;
// The rest of the same geometry, for the navigation pages.
extern uint32_t nav_wpt_side;
extern double nav_wpt_angle;
extern uint32_t nav_heading_side;
extern double nav_heading_angle;
// Passage record of the last sequenced waypoint.
extern std::string last_passed_wpt;
extern std::string last_passed_time;  // "HHMMZ"
extern double last_passed_alt;        // ft
extern double last_passed_fuel;       // lb, or kg with WeightUnit "KGS"

// Engage flags of LNAV and VNAV (0 or 1). Change them through set_lnav_engaged and
// set_vnav_engaged (guidance/lnav_vnav.h), which publish them.
extern uint32_t lnav_engaged;
extern uint32_t vnav_engaged;

// --- TOD options: re-armed at the TOC ---
extern int32_t pause_at_tod_done;
extern int32_t pause_at_dist_done;
extern int32_t lnav1x_done;

// Zero-fuel weight, pounds (from the simulator or entered on PERF INIT).
extern double zero_fuel_weight;

// --- route-file loads ---
// Payload refresh of the flight log (0.0 asks for a fresh read) and the take-off time text.
extern double payload_refresh_done;
extern std::string takeoff_time_text;

}  // namespace vyr

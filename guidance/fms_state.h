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
// Frame of the 18-frame sampling cycle, 0..17 (17 or more makes the next tick frame 0).
extern uint32_t fms_frame_counter;

// --- samples (refreshed on every call or on the frames of the sampling cycle) ---
// Smoothed indicated airspeed (kt) and indicated altitude (ft).
extern double indicated_airspeed;
extern double indicated_altitude;
// Vertical speed, ft/min.
extern double vertical_speed;
// Autopilot selections: altitude bug (ft) and its previous sample, speed bug (kt) and its
// previous sample, Mach bug (a plain Mach number), vertical-speed bug (ft/min).
extern double ap_altitude_bug;
extern double prev_ap_altitude_bug;
extern double ap_speed_bug;
extern double prev_ap_speed_bug;
extern double ap_mach_bug;
extern double ap_vs_bug;
// Autopilot modes: airspeed hold and Mach hold (1.0 on).
extern double ap_airspeed_hold;
extern double ap_mach_hold;
// Airspeed trend: the change of the smoothed airspeed per tick over the last 14 ticks.
extern double airspeed_trend;

// --- LNAV state the vertical guidance reads ---
// Great-circle distance (nm) and magnetic bearing from the aircraft to the active waypoint;
// the distance at which the active waypoint counts as reached.
extern double dist_to_active_wpt;
extern double bearing_to_active_wpt;
extern double wpt_change_dist;
// Engage flags of LNAV and VNAV (0 or 1).
extern uint32_t lnav_engaged;
extern uint32_t vnav_engaged;

// --- TOD options: re-armed at the TOC ---
extern int32_t pause_at_tod_done;
extern int32_t pause_at_dist_done;
extern int32_t lnav1x_done;

// Zero-fuel weight, pounds (from the simulator or entered on PERF INIT).
extern double zero_fuel_weight;

// --- route-file loads ---
// Position of the active waypoint, degrees.
extern double active_wpt_lat;
extern double active_wpt_lon;
// 1 while a direct-to leg is flown.
extern uint32_t direct_leg_active;
// 1 once a waypoint of the active route has been sequenced.
extern uint32_t wpt_sequenced;
// Payload refresh of the flight log (0.0 asks for a fresh read) and the take-off time text.
extern double payload_refresh_done;
extern std::string takeoff_time_text;

}  // namespace vyr

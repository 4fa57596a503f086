// Values the FMS tick samples from the simulator and keeps for the displays and pages, and the
// tick's own bookkeeping. The tick writes the samples; tests set them directly.
#pragma once
#include <cstdint>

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

// Frame of the 18-frame sampling cycle, 0..17.
extern uint32_t fms_frame_counter;
// Engage flags of LNAV and VNAV (0 or 1).
extern uint32_t lnav_engaged;
extern uint32_t vnav_engaged;
// The magnetic course LNAV commands to the autopilot, degrees.
extern double course_to_steer;
// The autopilot's heading hold as sampled (1 on).
extern int32_t ap_heading_hold;

}  // namespace vyr

// The FMS tick: every gauge that needs fresh FMS state calls fms_update at the start of its
// frame; the guidance stages run once per host tick, gated on the host's tick counter.
#pragma once

namespace vyr {

// Refreshes ground speed, smoothed airspeed and altitude on every call, then runs one FMS tick
// when the host tick counter changed since the last one.
void fms_update();

// The airspeed trend over the last 14 samples, then a new sample (one more filter step).
void update_airspeed_trend();

// The times en route to the active waypoint and the destination (frame 0 of the tick).
void update_times_en_route();

// Splits a time in minutes into whole hours and the remaining minutes (0 for minutes below 0
// or at 60.0).
void split_hours_minutes(double total_minutes, double& hours, double& minutes);

}  // namespace vyr

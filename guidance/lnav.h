// Lateral navigation along active_route: when the active waypoint counts as reached, the move
// to the next leg, the geometry of the active leg, and the course to steer sent to the
// autopilot as a heading-bug key while LNAV is engaged.
#pragma once
#include <cstdint>

namespace vyr {

// A magnetic value brought into range: below 0.5 add 360, at 360 or more subtract 360 (north
// reads 360, and a computed 360.0 becomes 0.0).
double magnetic_in_range(double degrees);

// The waypoint stage of the tick: the abeam test, the VNAV target near the waypoint, the
// actual time of arrival, the holds and the pattern, and the sequencing.
void lnav_waypoint_stage();
// The change distance of the active leg and the leg geometry.
void lnav_leg_stage();
// The cross-track geometry, the course to steer and the heading command.
void lnav_steering_stage();

// The change distance of the active leg (turn anticipation, fly-over, procedure legs).
void update_wpt_change_dist();

// Geometry of the aircraft against the active leg: side (1 right, 2 left) and angle of the
// waypoint bearing against the leg course, the side of the track the aircraft is on and its
// distance from it (capped at 125 nm; at 5 nm for modes other than 7), and side and angle of
// the heading against the leg course. With no active waypoint the cross-track output is
// -99.0 and the others are left as they are.
void active_leg_geometry(uint32_t& wpt_side, double& wpt_angle, uint32_t& track_side,
                         double& cross_track, uint32_t& heading_side, double& heading_angle,
                         int32_t mode);

}  // namespace vyr

// The rectangular traffic pattern flown around the guided hold (guided_hold): four points
// "Xwind", "Dwind", "Base" and "Final" around the hold fix, flown point to point by heading
// commands while LNAV is engaged.
#pragma once
#include <cstdint>

namespace vyr {

// Point flown to: 1 "Xwind", 2 "Dwind", 3 "Base", 4 "Final"; 0 not in the pattern
// (pattern_leg_index itself lives with the hold list). The point before it (4 before 1).
extern int32_t pattern_prev_index;
// The four points, recomputed on every call (the holding-pattern map layer draws them).
extern double pattern_xwind_lat, pattern_xwind_lon;
extern double pattern_dwind_lat, pattern_dwind_lon;
extern double pattern_base_lat, pattern_base_lon;
extern double pattern_final_lat, pattern_final_lon;
// Distance and true bearing from the aircraft to the point flown to.
extern double pattern_point_dist, pattern_point_brg;
// Length and true course of the leg from the previous point to it.
extern double pattern_leg_dist, pattern_leg_course;
// Magnetic heading to the point, and the heading last sent.
extern double pattern_heading;
extern double pattern_heading_sent;

// Lays out the pattern of the guided hold and, with LNAV engaged, flies it; run by the FMS
// tick while that hold has an active leg.
void build_pattern_legs();

}  // namespace vyr

// Distances along the active route: leg lengths (a "DISCO" or "THEN" row adds no distance and
// the leg after it starts at the last real leg), and points placed at a distance along the legs.
#pragma once
#include <cstdint>

namespace vyr {

// True when leg i of the active route is a real leg (in 0..active_route_last, not "DISCO" or
// "THEN").
bool route_leg_real(int32_t i);
// Length (nm) of leg i: from the last real leg before it to it; 0 for a marker row, leg 0 or
// an index out of range.
double route_leg_length(int32_t i);
// Sum of the leg lengths of legs first..last (bounded to the route).
double route_length_between(int32_t first, int32_t last);
// The real leg nearest before i, or -1.
int32_t route_prev_real_leg(int32_t i);

// Places a point at distance d along the route, starting at (start_lat, start_lon) and going
// through legs first..last in order. On the leg where the running sum first reaches d the
// point is the leg's length less the excess along its initial course. Returns the index of the
// leg the point lies on, or -1 (outputs untouched) when the legs run out first.
int32_t route_walk_forward(double start_lat, double start_lon, int32_t first, int32_t last,
                           double d, double& out_lat, double& out_lon);
// The same walking backwards: from leg `from` towards leg `to` (from > to), each leg's course
// taken from it back to the earlier leg. Returns the index of the later leg of the segment the
// point lies on, or -1 when the legs run out; `remaining` then holds the distance left over.
int32_t route_walk_backward(int32_t from, int32_t to, double d, double& out_lat, double& out_lon,
                            double& remaining);

}  // namespace vyr

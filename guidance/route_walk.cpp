/*
 * Measures the active route and places points along it. Distances skip marker rows through
 * route_leg_real, so a leg after a marker is measured from the last real leg before it. The two
 * walks add great-circle leg lengths until the running sum reaches the distance asked for, then
 * place the point short of that leg's end by the excess. No lengths are stored: the route is read
 * afresh on each call.
 */
#include "guidance/route_walk.h"

#include "flightplan/route.h"
#include "navdb/geodesy.h"

namespace vyr {

bool route_leg_real(int32_t i) {
  // A DISCO row and an airway's THEN row lie at 0/0: no distance is measured from or to them.
  return i >= 0 && i <= active_route_last && i <= kRouteLastMax && active_route[i].ident != "DISCO" &&
         active_route[i].ident != "THEN";
}

int32_t route_prev_real_leg(int32_t i) {
  // An index past the end is pulled back to one after the last leg, so the search starts at the
  // last leg.
  if (i > active_route_last + 1) i = active_route_last + 1;
  for (int32_t j = i - 1; j >= 0; --j) {
    if (route_leg_real(j)) return j;
  }
  return -1;
}

double route_leg_length(int32_t i) {
  if (i < 1 || !route_leg_real(i)) return 0.0;
  const int32_t p = route_prev_real_leg(i);
  if (p < 0) return 0.0;
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(active_route[p].lat, active_route[p].lon, active_route[i].lat,
                        active_route[i].lon, d, b);
  return d;
}

double route_length_between(int32_t first, int32_t last) {
  if (first < 1) first = 1;
  if (last > active_route_last) last = active_route_last;
  double sum = 0.0;
  for (int32_t i = first; i <= last; ++i) sum += route_leg_length(i);
  return sum;
}

int32_t route_walk_forward(double start_lat, double start_lon, int32_t first, int32_t last,
                           double d, double& out_lat, double& out_lon) {
  if (first < 0) first = 0;
  if (last > active_route_last) last = active_route_last;
  double sum = 0.0;
  double from_lat = start_lat, from_lon = start_lon;
  for (int32_t i = first; i <= last; ++i) {
    if (!route_leg_real(i)) continue;
    double len = 0.0, course = 0.0;
    great_circle_dist_brg(from_lat, from_lon, active_route[i].lat, active_route[i].lon, len,
                          course);
    sum += len;
    if (sum >= d) {
      // With legs of 10 and 20 nm and d = 25 the sum is 30, the excess 5, and the point lies 20 -
      // 5 = 15 nm along the second leg.
      destination_point(from_lat, from_lon, course, len - (sum - d), out_lat, out_lon);
      return i;
    }
    from_lat = active_route[i].lat;
    from_lon = active_route[i].lon;
  }
  return -1;
}

int32_t route_walk_backward(int32_t from, int32_t to, double d, double& out_lat, double& out_lon,
                            double& remaining) {
  if (from > active_route_last) from = active_route_last;
  if (to < 0) to = 0;
  double sum = 0.0;
  remaining = d;
  // Find the first real leg at or before `from`.
  int32_t later = from;
  while (later > to && !route_leg_real(later)) --later;
  // With no real leg to start from, remaining still holds the whole of d.
  if (!route_leg_real(later)) return -1;
  for (int32_t j = later - 1; j >= to; --j) {
    if (!route_leg_real(j)) continue;
    double len = 0.0, course = 0.0;
    great_circle_dist_brg(active_route[later].lat, active_route[later].lon, active_route[j].lat,
                          active_route[j].lon, len, course);
    sum += len;
    if (sum >= d) {
      destination_point(active_route[later].lat, active_route[later].lon, course, len - (sum - d),
                        out_lat, out_lon);
      remaining = 0.0;
      return later;
    }
    later = j;
  }
  remaining = d - sum;
  return -1;
}

}  // namespace vyr

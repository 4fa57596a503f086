// Routes along the equator for the vertical-planning tests: one degree of longitude is 60 nm,
// so along-route distances are the longitudes x 60.
#pragma once
#include <string>
#include <vector>

#include "flightplan/route.h"

namespace vyr::test {

struct LegSpec {
  double nm;                 // along-track position from the origin (nm), eastbound
  double altitude = -999.0;  // -999 none
  bool flagged = false;      // entered altitude (a VNAV target)
  double speed = -999.0;
  const char* ident = nullptr;
};

// Builds active_route from the specs (leg 0 the origin at 0 nm, the last the destination).
// direction -1 lays the route westbound.
inline void equator_route(const std::vector<LegSpec>& legs, double direction = 1.0) {
  for (size_t i = 0; i < legs.size(); ++i) {
    RouteLeg leg;
    leg.ident = legs[i].ident ? legs[i].ident : (i == 0 ? "ORIG" : (i + 1 == legs.size() ? "DEST" : "W" + std::to_string(i)));
    leg.lat = 0.0;
    // A hair over the nominal spacing, so whole-hundred predictions do not round down.
    leg.lon = direction * (legs[i].nm + 1e-6 * static_cast<double>(i)) / 60.0;
    leg.altitude = legs[i].altitude;
    leg.speed = legs[i].speed;
    leg.altitude_set = legs[i].flagged ? 1 : 0;
    leg.type = (i == 0 || i + 1 == legs.size()) ? "APT" : "I";
    if (leg.ident == "DISCO") {
      leg.type.clear();
      leg.lon = 0.0;
    }
    active_route[i] = leg;
  }
  active_route_last = static_cast<int32_t>(legs.size()) - 1;
}

// Evenly spaced route: n legs after the origin, spacing nm apart, origin and destination at
// elevation 0.
inline void even_route(int n, double spacing, double direction = 1.0) {
  std::vector<LegSpec> legs;
  legs.push_back({0.0, 0.0});
  for (int i = 1; i < n; ++i) legs.push_back({i * spacing});
  legs.push_back({n * spacing, 0.0});
  equator_route(legs, direction);
}

// Along-track position (nm) of a point on the equator route.
inline double nm_of(double lon) { return lon * 60.0; }

}  // namespace vyr::test

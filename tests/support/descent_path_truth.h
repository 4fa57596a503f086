// The descent path worked out from the active route's geometry alone, with vectors on the unit
// sphere (no bearings, no course formulas): where the TOD lies on the route, the along-route
// distance from it to the aircraft's abeam point on its active leg, and the path altitude there.
// The tests hold what the FMS and its displays show against it.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "flightplan/route.h"

namespace vyr::test {

namespace truth {

using Vec = std::array<double, 3>;

inline constexpr double kNmPerRad = 10800.0 / 3.14159265358979323846;

inline Vec unit(double lat, double lon) {
  const double la = lat * 3.14159265358979323846 / 180.0, lo = lon * 3.14159265358979323846 / 180.0;
  return {std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la)};
}
inline double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double norm(const Vec& a) { return std::sqrt(dot(a, a)); }
inline double nm(const Vec& a, const Vec& b) { return std::atan2(norm(cross(a, b)), dot(a, b)) * kNmPerRad; }

// P against the great circle from A to B: the signed distance along it from A to P's foot, and
// P's distance off it.
struct Foot {
  double along = 0.0, off = 0.0;
};
inline Foot foot(const Vec& a, const Vec& b, const Vec& p) {
  Vec n = cross(a, b);
  const double len = norm(n);
  Foot f;
  if (!(len > 0.0)) return f;
  for (double& c : n) c /= len;
  const double h = dot(p, n);
  const Vec q = {p[0] - h * n[0], p[1] - h * n[1], p[2] - h * n[2]};
  f.along = std::atan2(dot(cross(a, q), n), dot(a, q)) * kNmPerRad;
  f.off = std::asin(std::clamp(h, -1.0, 1.0)) * kNmPerRad;
  return f;
}

inline bool has_position(int32_t i) {
  return i >= 0 && i <= active_route_last && active_route[i].ident != "DISCO" && active_route[i].ident != "THEN";
}
inline Vec leg_at(int32_t i) { return unit(active_route[i].lat, active_route[i].lon); }

// The leg with a position nearest before i, or -1.
inline int32_t from_leg(int32_t i) {
  for (int32_t j = i - 1; j >= 0; --j)
    if (has_position(j)) return j;
  return -1;
}

// Along the route from leg 0 to leg i's waypoint.
inline double route_to(int32_t i) {
  double sum = 0.0;
  for (int32_t j = 1; j <= i && j <= active_route_last; ++j) {
    if (!has_position(j)) continue;
    const int32_t f = from_leg(j);
    if (f >= 0) sum += nm(leg_at(f), leg_at(j));
  }
  return sum;
}

}  // namespace truth

struct DescentPathTruth {
  bool ok = false;      // the TOD lies on a leg and the active leg has a position
  std::string why;      // when not
  double tod_at = 0.0;  // the TOD's along-route position from leg 0
  double aircraft_at = 0.0;
  double past = 0.0;    // from the TOD to the aircraft's abeam point, 0 short of the TOD
  double tod_to_target = 0.0;
  double path = 0.0;    // the path altitude at the aircraft
};

// The path from (tod_lat, tod_lon) at tod_alt down to target_alt at leg `target`, for an aircraft
// at (lat, lon) flying leg `active` (from the leg before it to it).
inline DescentPathTruth descent_path_truth(double tod_lat, double tod_lon, double tod_alt, int32_t target,
                                           double target_alt, int32_t active, double lat, double lon) {
  using namespace truth;
  DescentPathTruth t;
  // The TOD: abeam on the leg nearest to it (within 0.5 nm: a TOD placed back from the active
  // waypoint on the bearing to it lies beside the leg, not on it).
  const Vec tod = unit(tod_lat, tod_lon);
  double best = 0.5;
  bool found = false;
  for (int32_t j = 1; j <= active_route_last; ++j) {
    if (!has_position(j) || from_leg(j) < 0) continue;
    const Vec a = leg_at(from_leg(j)), b = leg_at(j);
    const Foot f = foot(a, b, tod);
    if (f.along < -0.02 || f.along > nm(a, b) + 0.02 || std::fabs(f.off) > best) continue;
    best = std::fabs(f.off);
    t.tod_at = route_to(from_leg(j)) + f.along;
    found = true;
  }
  if (!found) {
    t.why = "the TOD lies near no leg";
    return t;
  }
  if (!has_position(active) || from_leg(active) < 0) {
    t.why = "the active leg has no position";
    return t;
  }
  const Foot f = foot(leg_at(from_leg(active)), leg_at(active), unit(lat, lon));
  t.aircraft_at = route_to(from_leg(active)) + f.along;
  t.past = std::max(t.aircraft_at - t.tod_at, 0.0);
  t.tod_to_target = route_to(target) - t.tod_at;
  const double part = t.tod_to_target > 0.0 ? std::min(t.past / t.tod_to_target, 1.0) : 1.0;
  t.path = tod_alt - (tod_alt - target_alt) * part;
  t.ok = true;
  return t;
}

}  // namespace vyr::test

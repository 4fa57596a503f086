#include "navdb/nearby_lists.h"
#include "navdb/navdb_reset.h"

#include <cmath>
#include <cstring>

#include "navdb/geodesy.h"

namespace vyr {

NavRecord nearby_airports_600[nearby_600_capacity + 1];
int32_t nearby_airports_600_count = 0;
double nearby_airports_600_build_lat = nearby_never_built, nearby_airports_600_build_lon = nearby_never_built;
NavRecord nearby_airports[nearby_airports_capacity + 1];
int32_t nearby_airports_count = 0;
double nearby_airports_build_lat = nearby_never_built, nearby_airports_build_lon = nearby_never_built;

NavRecord nearby_intersections_600[nearby_600_capacity + 1];
int32_t nearby_intersections_600_count = 0;
double nearby_intersections_600_build_lat = nearby_never_built,
       nearby_intersections_600_build_lon = nearby_never_built;
NavRecord nearby_intersections[nearby_intersection_limit + 1];
int32_t nearby_intersections_count = 0;
double nearby_intersections_build_lat = nearby_never_built, nearby_intersections_build_lon = nearby_never_built;

NavRecord nearby_navaids_600[nearby_600_capacity + 1];
int32_t nearby_navaids_600_count = 0;
double nearby_navaids_600_build_lat = nearby_never_built, nearby_navaids_600_build_lon = nearby_never_built;
NavRecord nearby_navaids[nearby_navaids_capacity + 1];
int32_t nearby_navaids_count = 0;
double nearby_navaids_build_lat = nearby_never_built, nearby_navaids_build_lon = nearby_never_built;

namespace {

struct ListRef {
  NavRecord* list;
  int32_t capacity;
  int32_t& count;
  double& build_lat;
  double& build_lon;
};

// A cheap test that passes every point within radius_nm of a centre, so that only the points it
// passes need the great-circle distance. On the sphere a point within an angle r of the centre
// differs from it by at most r in latitude, and by at most asin(sin r / cos lat) in longitude
// unless the circle reaches a pole. The bounds carry a margin of a mile, far above the rounding
// of the distance itself, so no point the distance would keep is ever turned away.
class NearbyWindow {
 public:
  NearbyWindow(double lat, double lon, double radius_nm) : lat_(lat), lon_(lon) {
    const double r = (radius_nm + 1.0) / kNmPerRadian;  // radians, with the margin
    // A centre or a point off the earth folds over a pole, where the bounds do not hold.
    on_ = lat >= -90.0 && lat <= 90.0 && std::isfinite(lon) && r >= 0.0 && r < kPi / 2.0;
    if (!on_) return;
    lat_limit_ = r * kRadToDeg;
    const double cos_lat = std::cos(lat * kDegToRad);
    const double sin_r = std::sin(r);
    // With a pole inside the circle, longitude bounds nothing.
    if (sin_r < cos_lat) lon_limit_ = std::asin(sin_r / cos_lat) * kRadToDeg + 1e-6;
  }
  // False only for a point certainly farther than the radius.
  bool may_hold(double lat, double lon) const {
    if (!on_ || !(lat >= -90.0 && lat <= 90.0)) return true;
    if (std::fabs(lat - lat_) > lat_limit_) return false;
    double dlon = std::fabs(lon - lon_);
    if (!(dlon <= lon_limit_)) {
      if (!std::isfinite(dlon)) return true;
      dlon = std::fmod(dlon, 360.0);
      if (dlon > 180.0) dlon = 360.0 - dlon;
      if (dlon > lon_limit_) return false;
    }
    return true;
  }

 private:
  double lat_, lon_;
  bool on_ = false;
  double lat_limit_ = 1000.0, lon_limit_ = 1000.0;
};

// Copies the source entries within radius of (lat, lon) into the list, in source order.
void build(const NavRecord* source, int32_t source_count, ListRef dst, double radius, bool kind_and_frequency,
           double lat, double lon) {
  dst.count = 0;
  const NearbyWindow window(lat, lon, radius);
  for (int32_t i = 1; i <= source_count && dst.count < dst.capacity; ++i) {
    const NavRecord& s = source[i];
    if (!window.may_hold(s.latitude, s.longitude)) continue;
    double distance = 0.0, bearing = 0.0;
    great_circle_dist_brg(lat, lon, s.latitude, s.longitude, distance, bearing);
    if (!(distance <= radius)) continue;
    NavRecord& d = dst.list[++dst.count];
    d.ident = s.ident;
    d.latitude = s.latitude;
    d.longitude = s.longitude;
    if (kind_and_frequency) {
      std::memcpy(d.kind, s.kind, sizeof d.kind);
      d.frequency = s.frequency;
    }
  }
  dst.build_lat = lat;
  dst.build_lon = lon;
}

bool needs_rebuild(double build_lat, double build_lon, double lat, double lon, double limit) {
  if (build_lat == nearby_never_built && build_lon == nearby_never_built) return true;
  double distance = 0.0, bearing = 0.0;
  great_circle_dist_brg(build_lat, build_lon, lat, lon, distance, bearing);
  return distance > limit;
}

// What differs between the three kinds: the source table, the wide and near lists, the near
// radius and whether kind and frequency are copied.
struct NearbyKind {
  const NavRecord* source;
  const int32_t& source_count;
  ListRef wide;
  ListRef near;
  double near_radius;
  bool kind_and_frequency;
};

constexpr NearbyKind kAirports{airport_table,
                           airport_count,
                           {nearby_airports_600, nearby_600_capacity, nearby_airports_600_count,
                            nearby_airports_600_build_lat, nearby_airports_600_build_lon},
                           {nearby_airports, nearby_airports_capacity, nearby_airports_count,
                            nearby_airports_build_lat, nearby_airports_build_lon},
                           nearby_airports_radius_nm,
                           false};
constexpr NearbyKind kIntersections{airway_fix_table,
                                airway_fix_count,
                                {nearby_intersections_600, nearby_600_capacity, nearby_intersections_600_count,
                                 nearby_intersections_600_build_lat, nearby_intersections_600_build_lon},
                                {nearby_intersections, nearby_intersection_limit, nearby_intersections_count,
                                 nearby_intersections_build_lat, nearby_intersections_build_lon},
                                nearby_intersections_radius_nm,
                                true};
constexpr NearbyKind kNavaids{navaid_table,
                          navaid_count,
                          {nearby_navaids_600, nearby_600_capacity, nearby_navaids_600_count,
                           nearby_navaids_600_build_lat, nearby_navaids_600_build_lon},
                          {nearby_navaids, nearby_navaids_capacity, nearby_navaids_count, nearby_navaids_build_lat,
                           nearby_navaids_build_lon},
                          nearby_navaids_radius_nm,
                          true};

void build_wide(const NearbyKind& k, double lat, double lon) {
  build(k.source, k.source_count, k.wide, nearby_600_radius_nm, k.kind_and_frequency, lat, lon);
}

void build_near(const NearbyKind& k, double lat, double lon) {
  build(k.wide.list, k.wide.count, k.near, k.near_radius, k.kind_and_frequency, lat, lon);
}

void refresh(const NearbyKind& k, double lat, double lon) {
  if (needs_rebuild(k.wide.build_lat, k.wide.build_lon, lat, lon, nearby_600_rebuild_nm)) build_wide(k, lat, lon);
  if (needs_rebuild(k.near.build_lat, k.near.build_lon, lat, lon, nearby_near_rebuild_nm)) build_near(k, lat, lon);
}

}  // namespace

void build_nearby_airports_600(double lat, double lon) { build_wide(kAirports, lat, lon); }
void build_nearby_airports(double lat, double lon) { build_near(kAirports, lat, lon); }
void build_nearby_intersections_600(double lat, double lon) { build_wide(kIntersections, lat, lon); }
void build_nearby_intersections(double lat, double lon) { build_near(kIntersections, lat, lon); }
void build_nearby_navaids_600(double lat, double lon) { build_wide(kNavaids, lat, lon); }
void build_nearby_navaids(double lat, double lon) { build_near(kNavaids, lat, lon); }

void refresh_nearby_airports(double lat, double lon) { refresh(kAirports, lat, lon); }
void refresh_nearby_intersections(double lat, double lon) { refresh(kIntersections, lat, lon); }
void refresh_nearby_navaids(double lat, double lon) { refresh(kNavaids, lat, lon); }

}  // namespace vyr

namespace vyr {

void reset_nearby_lists_globals() {
  reset_value(nearby_airports_600);
  nearby_airports_600_count = 0;
  nearby_airports_600_build_lat = nearby_never_built;
  nearby_airports_600_build_lon = nearby_never_built;
  reset_value(nearby_airports);
  nearby_airports_count = 0;
  nearby_airports_build_lat = nearby_never_built;
  nearby_airports_build_lon = nearby_never_built;
  reset_value(nearby_intersections_600);
  nearby_intersections_600_count = 0;
  nearby_intersections_600_build_lat = nearby_never_built;
  nearby_intersections_600_build_lon = nearby_never_built;
  reset_value(nearby_intersections);
  nearby_intersections_count = 0;
  nearby_intersections_build_lat = nearby_never_built;
  nearby_intersections_build_lon = nearby_never_built;
  reset_value(nearby_navaids_600);
  nearby_navaids_600_count = 0;
  nearby_navaids_600_build_lat = nearby_never_built;
  nearby_navaids_600_build_lon = nearby_never_built;
  reset_value(nearby_navaids);
  nearby_navaids_count = 0;
  nearby_navaids_build_lat = nearby_never_built;
  nearby_navaids_build_lon = nearby_never_built;
}

}  // namespace vyr

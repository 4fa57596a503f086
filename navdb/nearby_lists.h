// Nearby lists of airports, airway intersections and navaids for the maps and the control-unit
// pages: a wide list of the table's points within 600 nm of its build position, rebuilt rarely,
// and a near list taken from the wide list.
#pragma once
#include <cstdint>

#include "navdb/nav_tables.h"

namespace vyr {

constexpr int32_t nearby_600_capacity = 3000;
constexpr int32_t nearby_airports_capacity = 1000;
constexpr int32_t nearby_intersection_limit = 5000;
constexpr int32_t nearby_navaids_capacity = 1000;

constexpr double nearby_600_radius_nm = 600.0;
constexpr double nearby_airports_radius_nm = 180.0;
constexpr double nearby_intersections_radius_nm = 200.0;
constexpr double nearby_navaids_radius_nm = 320.0;

// Users rebuild a wide list when their centre is more than this from its build position, a
// near list beyond the second distance.
constexpr double nearby_600_rebuild_nm = 200.0;
constexpr double nearby_near_rebuild_nm = 50.0;

// Build position of a list that was never built.
constexpr double nearby_never_built = -999.0;

// Lists indexed from 1, in the order of their source (not of distance).
extern NavRecord nearby_airports_600[nearby_600_capacity + 1];
extern int32_t nearby_airports_600_count;
extern double nearby_airports_600_build_lat, nearby_airports_600_build_lon;
extern NavRecord nearby_airports[nearby_airports_capacity + 1];
extern int32_t nearby_airports_count;
extern double nearby_airports_build_lat, nearby_airports_build_lon;

// Built from the airway fixes: the maps show the fixes that lie on airways.
extern NavRecord nearby_intersections_600[nearby_600_capacity + 1];
extern int32_t nearby_intersections_600_count;
extern double nearby_intersections_600_build_lat, nearby_intersections_600_build_lon;
extern NavRecord nearby_intersections[nearby_intersection_limit + 1];
extern int32_t nearby_intersections_count;
extern double nearby_intersections_build_lat, nearby_intersections_build_lon;

extern NavRecord nearby_navaids_600[nearby_600_capacity + 1];
extern int32_t nearby_navaids_600_count;
extern double nearby_navaids_600_build_lat, nearby_navaids_600_build_lon;
extern NavRecord nearby_navaids[nearby_navaids_capacity + 1];
extern int32_t nearby_navaids_count;
extern double nearby_navaids_build_lat, nearby_navaids_build_lon;

// Builders: the entries of the source within the list's radius of (lat, lon), up to the list's
// capacity; (lat, lon) becomes the build position. Airports copy ident and position; the
// intersection and navaid lists also kind and frequency. Other fields are not written.
void build_nearby_airports_600(double lat, double lon);
void build_nearby_airports(double lat, double lon);
void build_nearby_intersections_600(double lat, double lon);
void build_nearby_intersections(double lat, double lon);
void build_nearby_navaids_600(double lat, double lon);
void build_nearby_navaids(double lat, double lon);

// The rebuild rule the users follow for a centre (map centre or aircraft): the wide list when
// the centre is more than 200 nm from its build position or it was never built, then the near
// list when the centre is more than 50 nm from its build position or it was never built.
void refresh_nearby_airports(double lat, double lon);
void refresh_nearby_intersections(double lat, double lon);
void refresh_nearby_navaids(double lat, double lon);

}  // namespace vyr

/*
 * Gives the map layers their common groundwork: measuring between positions, choosing the point a
 * map is centred on, keeping the nearby lists current and cutting labels. The centre helpers try a
 * route leg first and fall back to the aircraft, so their outputs are filled on every path. List
 * upkeep compares a position with the place where each list was last built and calls the builder
 * when it is too far away. Route, aircraft and list data are globals read at each call.
 */
#include "display/map_layer_common.h"

#include "cdu/cdu_state.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"
#include "navdb/geodesy.h"
#include "navdb/nearby_lists.h"

namespace vyr::map_layer {

// Both results are written without a test, so neither pointer may be null.
void dist_brg(double lat1, double lon1, double lat2, double lon2, double* distance, double* bearing) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  *distance = d;
  *bearing = b;
}

bool route_leg_exists(int32_t index) {
  // active_route_last is itself a valid index, hence the <=. The slot limit also holds if that
  // value ever runs past the table.
  return index >= 0 && index <= active_route_last && index < kRouteSlots;
}

// 999 means no active waypoint and is refused by itself, whatever the route length.
bool has_active_wpt() { return active_wpt_index != 999 && route_leg_exists(active_wpt_index); }

void aircraft_position(double* lat, double* lon) {
  *lat = aircraft_lat;
  *lon = aircraft_lon;
}

// Returns a leg index or -1. The leg picked for the plan view wins, then the active one; with last
// 5 and active 4, a picked leg of 7 falls back to 4. An active value of 999 gives -1 even when a
// leg is picked.
int32_t plan_centre_leg(const RouteLeg* route, int32_t last, int32_t active) {
  if (route == nullptr || active == 999) return -1;
  const int32_t top = last < kRouteSlots ? last : kRouteSlots - 1;
  // The bounds are tested before route[i] is read, and marker rows never serve as a centre.
  const auto waypoint = [&](int32_t i) { return i >= 0 && i <= top && !is_marker_row(route[i]); };
  if (plan_center_leg >= 1 && waypoint(plan_center_leg)) return plan_center_leg;
  return waypoint(active) ? active : -1;
}

bool plan_centre(double* lat, double* lon) {
  const int32_t leg = plan_centre_leg(active_route, active_route_last, active_wpt_index);
  if (leg < 0) {
    aircraft_position(lat, lon);
    // False tells the caller that the position is the aircraft's and not a waypoint's.
    return false;
  }
  *lat = active_route[leg].lat;
  *lon = active_route[leg].lon;
  return true;
}

void active_wpt_or_aircraft(double* lat, double* lon) {
  // Takes the active leg as it stands, without the marker row test of plan_centre_leg.
  if (has_active_wpt()) {
    *lat = active_route[active_wpt_index].lat;
    *lon = active_route[active_wpt_index].lon;
  } else {
    aircraft_position(lat, lon);
  }
}

// A list whose build position is the never-built mark is rebuilt whatever the distance: the mark
// is not a position, and measuring from it would leave the list empty near 81N 81E.
bool needs_rebuild(double build_lat, double build_lon, double lat, double lon, double limit) {
  if (build_lat == nearby_never_built && build_lon == nearby_never_built) return true;
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat, lon, build_lat, build_lon, d, b);
  // A distance exactly at the limit keeps the list.
  return d > limit;
}

namespace {

// The build positions and builders of one kind's wide and near lists.
struct NearbyPair {
  // Pointers rather than values, so the near position is read after the wide builder has run and
  // shows any change it made.
  const double *wide_lat, *wide_lon;
  void (*build_wide)(double, double);
  const double *near_lat, *near_lon;
  void (*build_near)(double, double);
};

NearbyPair nearby_pair(Nearby list) {
  switch (list) {
    case Nearby::kAirports:
      return {&nearby_airports_600_build_lat, &nearby_airports_600_build_lon, build_nearby_airports_600,
              &nearby_airports_build_lat,     &nearby_airports_build_lon,     build_nearby_airports};
    case Nearby::kNavaids:
      return {&nearby_navaids_600_build_lat, &nearby_navaids_600_build_lon, build_nearby_navaids_600,
              &nearby_navaids_build_lat,     &nearby_navaids_build_lon,     build_nearby_navaids};
    case Nearby::kIntersections:
      break;
  }
  // Intersections share the final return, so every path out of the switch yields a full set.
  return {&nearby_intersections_600_build_lat, &nearby_intersections_600_build_lon, build_nearby_intersections_600,
          &nearby_intersections_build_lat,     &nearby_intersections_build_lon,     build_nearby_intersections};
}

}  // namespace

// The age of the lists is judged from p, but they are built around q, so a caller can measure from
// one position and centre the list on another.
void upkeep_nearby(Nearby list, double p_lat, double p_lon, double q_lat, double q_lon) {
  const NearbyPair pair = nearby_pair(list);
  // The near list is taken from the wide one, so the wide list is brought up to date first.
  if (needs_rebuild(*pair.wide_lat, *pair.wide_lon, p_lat, p_lon, nearby_600_rebuild_nm))
    pair.build_wide(q_lat, q_lon);
  // Tested on its own: a wide rebuild does not by itself force a near one here.
  if (needs_rebuild(*pair.near_lat, *pair.near_lon, p_lat, p_lon, nearby_near_rebuild_nm))
    pair.build_near(q_lat, q_lon);
}

std::string label_of(std::string_view text, size_t max_chars) {
  // A string_view need not end in a null, which "%s" requires, so the text is copied first.
  // Passing it as an argument also keeps a percent sign in it from being read as a format.
  const std::string whole(text);
  return format_label(max_chars, "%s", whole.c_str());
}

}  // namespace vyr::map_layer

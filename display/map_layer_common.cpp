#include "display/map_layer_common.h"

#include <algorithm>
#include <cmath>

#include "cdu/cdu_state.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"
#include "navdb/geodesy.h"
#include "navdb/nearby_lists.h"

namespace vyr::map_layer {

void dist_brg(double lat1, double lon1, double lat2, double lon2, double* distance, double* bearing) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  *distance = d;
  *bearing = b;
}

bool route_leg_exists(int32_t index) {
  return index >= 0 && index <= active_route_last && index < kRouteSlots;
}

bool has_active_wpt() { return active_wpt_index != 999 && route_leg_exists(active_wpt_index); }

void aircraft_position(double* lat, double* lon) {
  *lat = aircraft_lat;
  *lon = aircraft_lon;
}

int32_t plan_centre_leg(const RouteLeg* route, int32_t last, int32_t active) {
  if (route == nullptr || active == 999) return -1;
  const int32_t top = last < kRouteSlots ? last : kRouteSlots - 1;
  const auto waypoint = [&](int32_t i) { return i >= 0 && i <= top && !is_marker_row(route[i]); };
  if (plan_center_leg >= 1 && waypoint(plan_center_leg)) return plan_center_leg;
  return waypoint(active) ? active : -1;
}

bool plan_centre(double* lat, double* lon) {
  const int32_t leg = plan_centre_leg(active_route, active_route_last, active_wpt_index);
  if (leg < 0) {
    aircraft_position(lat, lon);
    return false;
  }
  *lat = active_route[leg].lat;
  *lon = active_route[leg].lon;
  return true;
}

void active_wpt_or_aircraft(double* lat, double* lon) {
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
  return d > limit;
}

namespace {

// The build positions and builders of one kind's wide and near lists.
struct NearbyPair {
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
  return {&nearby_intersections_600_build_lat, &nearby_intersections_600_build_lon, build_nearby_intersections_600,
          &nearby_intersections_build_lat,     &nearby_intersections_build_lon,     build_nearby_intersections};
}

}  // namespace

void upkeep_nearby(Nearby list, double p_lat, double p_lon, double q_lat, double q_lon) {
  const NearbyPair pair = nearby_pair(list);
  // The near list is taken from the wide one, so the wide list is brought up to date first.
  if (needs_rebuild(*pair.wide_lat, *pair.wide_lon, p_lat, p_lon, nearby_600_rebuild_nm))
    pair.build_wide(q_lat, q_lon);
  if (needs_rebuild(*pair.near_lat, *pair.near_lon, p_lat, p_lon, nearby_near_rebuild_nm))
    pair.build_near(q_lat, q_lon);
}

OffSurface::OffSurface(gp::Graphics* g, int32_t width, int32_t height) {
  if (g == nullptr || width <= 0 || height <= 0) return;
  gp::Matrix found;
  if (g->GetTransform(&found) != gp::Ok) return;
  const double* e = found.elements();
  usable_ = true;
  for (int i = 0; i < 6; ++i) {
    m_[i] = e[i];
    usable_ = usable_ && std::isfinite(e[i]);
  }
  width_ = width;
  height_ = height;
  // The longest a world unit gets on the device, in either direction.
  stretch_ = std::max(std::fabs(m_[0]) + std::fabs(m_[2]), std::fabs(m_[1]) + std::fabs(m_[3]));
}

bool OffSurface::device_box(double x0, double y0, double x1, double y1, double pen_width, bool corners,
                            double out[4]) const {
  if (!usable_ || !std::isfinite(pen_width)) return false;
  double lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
  for (const double x : {x0, x1})
    for (const double y : {y0, y1}) {
      const double dx = x * m_[0] + y * m_[2] + m_[4];
      const double dy = x * m_[1] + y * m_[3] + m_[5];
      lo_x = std::min(lo_x, dx), hi_x = std::max(hi_x, dx);
      lo_y = std::min(lo_y, dy), hi_y = std::max(hi_y, dy);
    }
  if (!std::isfinite(lo_x) || !std::isfinite(lo_y) || !std::isfinite(hi_x) || !std::isfinite(hi_y)) return false;
  // A pen of width 0 draws one pixel wide. Two pixels spare hold the anti-aliased edge, the half
  // pixel offset and the rounding to the pixel grid.
  const double pen = std::max(1.0, std::fabs(pen_width) * stretch_);
  const double reach = (corners ? 5.0 : 0.5) * pen + 2.0;
  out[0] = lo_x - reach;
  out[1] = lo_y - reach;
  out[2] = hi_x + reach;
  out[3] = hi_y + reach;
  return true;
}

bool OffSurface::text_box(double x, double y, size_t chars, double em, double out[4]) const {
  if (!std::isfinite(em)) return false;
  // No capital, digit or sign of the map fonts is wider than an em; the padding (a sixth of an
  // em each side) and the line (ascent and descent) stay within a quarter and a half em more.
  const double e = std::fabs(em);
  return device_box(x - 0.25 * e, y - 0.25 * e, x + (static_cast<double>(chars) + 0.5) * e, y + 1.5 * e, 0.0, false,
                    out);
}

bool OffSurface::off(const double box[4]) const {
  return box[2] < 0.0 || box[3] < 0.0 || box[0] > width_ || box[1] > height_;
}

std::string label_of(std::string_view text, size_t max_chars) {
  const std::string whole(text);
  return format_label(max_chars, "%s", whole.c_str());
}

}  // namespace vyr::map_layer

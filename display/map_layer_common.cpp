#include "display/map_layer_common.h"

#include "cdu/cdu_state.h"
#include "display/draw_frame.h"
#include "display/label_text.h"
#include "display/projection.h"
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

bool plan_centre(double* lat, double* lon) {
  // A plan leg past the end of the route (a shortened route) falls back to the active waypoint
  // rather than reading a leg that is not there.
  int32_t leg = -1;
  if (plan_center_leg >= 1 && route_leg_exists(plan_center_leg)) {
    leg = plan_center_leg;
  } else if (has_active_wpt()) {
    leg = active_wpt_index;
  }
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

void upkeep_nearby(Nearby list, double p_lat, double p_lon, double q_lat, double q_lon) {
  switch (list) {
    case Nearby::kAirports:
      if (needs_rebuild(nearby_airports_600_build_lat, nearby_airports_600_build_lon, p_lat, p_lon,
                        nearby_600_rebuild_nm))
        build_nearby_airports_600(q_lat, q_lon);
      if (needs_rebuild(nearby_airports_build_lat, nearby_airports_build_lon, p_lat, p_lon, nearby_near_rebuild_nm))
        build_nearby_airports(q_lat, q_lon);
      break;
    case Nearby::kNavaids:
      if (needs_rebuild(nearby_navaids_600_build_lat, nearby_navaids_600_build_lon, p_lat, p_lon,
                        nearby_600_rebuild_nm))
        build_nearby_navaids_600(q_lat, q_lon);
      if (needs_rebuild(nearby_navaids_build_lat, nearby_navaids_build_lon, p_lat, p_lon, nearby_near_rebuild_nm))
        build_nearby_navaids(q_lat, q_lon);
      break;
    case Nearby::kIntersections:
      if (needs_rebuild(nearby_intersections_600_build_lat, nearby_intersections_600_build_lon, p_lat, p_lon,
                        nearby_600_rebuild_nm))
        build_nearby_intersections_600(q_lat, q_lon);
      if (needs_rebuild(nearby_intersections_build_lat, nearby_intersections_build_lon, p_lat, p_lon,
                        nearby_near_rebuild_nm))
        build_nearby_intersections(q_lat, q_lon);
      break;
  }
}

std::string label_of(std::string_view text, size_t max_chars) {
  const std::string whole(text);
  return format_label(max_chars, "%s", whole.c_str());
}

bool setup_frame(gp::Graphics* g, const DisplayState* state, FrameKind kind, double grid_w, double grid_h,
                 double centre_x, double centre_y, double sx, double sy, PointFrame* frame) {
  *frame = PointFrame{};
  if (g == nullptr) return false;
  frame->kind = kind;
  switch (kind) {
    case FrameKind::kOwnSpace: {
      if (state == nullptr) return false;
      const MapLayerSpace space = map_layer_space(*state, grid_w, grid_h, centre_x, centre_y);
      if (!apply_map_layer_space(g, space)) return false;
      frame->sx = space.sx;
      frame->sy = space.sy;
      break;
    }
    case FrameKind::kCallerSpace:
      frame->sx = sx;
      frame->sy = sy;
      break;
    case FrameKind::kP1000: {
      if (state == nullptr) return false;
      const MapLayerSpace space =
          p1000_map_layer_space(state->pixel_width, state->pixel_height, grid_w, grid_h, centre_x, centre_y);
      if (!apply_map_layer_space(g, space)) return false;
      frame->sx = space.sx;
      frame->sy = space.sy;
      frame->origin_x = space.origin_x;
      frame->origin_y = space.origin_y;
      frame->pixel_width = state->pixel_width;
      frame->pixel_height = state->pixel_height;
      frame->grid_w = grid_w;
      frame->grid_h = grid_h;
      break;
    }
  }
  frame->ok = usable_factor(frame->sx) && usable_factor(frame->sy);
  return frame->ok;
}

void finish_frame(gp::Graphics* g, const PointFrame& frame) {
  if (g == nullptr || frame.kind != FrameKind::kP1000 || !frame.ok) return;
  apply_grid_scale(g, frame.pixel_width, frame.pixel_height, static_cast<int32_t>(frame.grid_w),
                   static_cast<int32_t>(frame.grid_h));
}

double p1000_layer_px_per_nm(const PointFrame& frame) {
  return std::trunc(p1000mfd_radius_px * frame.sx) / p1000mfd_range;
}

void project_point(const PointFrame& frame, double map_up, double bearing, double distance_px, double* x,
                   double* y) {
  double px = 0.0, py = 0.0;
  if (frame.kind == FrameKind::kP1000) {
    polar_to_screen(map_up, bearing, frame.origin_x, frame.origin_y, distance_px, &px, &py);
    *x = px;
    *y = py;
  } else {
    polar_to_screen(map_up, bearing, 0.0, 0.0, distance_px, &px, &py);
    *x = px * frame.sx;
    *y = py * frame.sy;
  }
}

bool b737nd_point_frame(gp::Graphics* g, DisplayState* state, PointFrame* frame, double* ref_lat,
                        double* ref_lon, double* map_up) {
  const bool plan = b737nd_mode == 7;
  const double centre_y = (b737nd_mode == 6 || b737nd_mode == 7) ? 171.0 : 249.0;
  if (!setup_frame(g, state, FrameKind::kOwnSpace, 244, 302, 122, centre_y, 0, 0, frame)) return false;
  if (plan && has_active_wpt()) {
    plan_centre(ref_lat, ref_lon);
  } else {
    aircraft_position(ref_lat, ref_lon);
  }
  *map_up = plan ? 0.0 : heading_true;
  return true;
}

}  // namespace vyr::map_layer

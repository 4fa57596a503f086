// Intersection layer: the named en-route fixes of the near list around the map centre, a small
// symbol and the ident.
#include <algorithm>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/nearby_lists.h"
#include "nd/nd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

struct IntersectionStyle {
  double anchor_dx = 0, anchor_dy = 0;
  uint32_t kind = triangle_symbol, style = 1;
  gp::ARGB label_colour = 0xFF02A7EBu;
  double font_size = 10.0;  // x sx
  double label_dx = 7, label_dy = -10;  // from the anchor, x sx and x sy
};

struct IntersectionPass {
  double ref_lat = 0, ref_lon = 0, map_up = 0;
  double p_lat = 0, p_lon = 0, q_lat = 0, q_lon = 0;
  double range = 0, px_per_nm = 0;
};

void draw_intersection_points(gp::Graphics* g, const PointFrame& frame, const IntersectionPass& pass,
                              const IntersectionStyle& st) {
  upkeep_nearby(Nearby::kIntersections, pass.p_lat, pass.p_lon, pass.q_lat, pass.q_lon);
  const double sx = frame.sx, sy = frame.sy;
  gp::SolidBrush brush{gp::Color(st.label_colour)};
  LayerFont font("Arial", st.font_size * sx, gp::FontStyleBold);
  const double limit = 2.0 * pass.range + 50.0;
  const int32_t count = std::min(nearby_intersections_count, nearby_intersection_limit);
  for (int32_t i = 1; i <= count; ++i) {
    const NavRecord& fix = nearby_intersections[i];
    double d = 0.0, b = 0.0;
    dist_brg(pass.ref_lat, pass.ref_lon, fix.latitude, fix.longitude, &d, &b);
    if (!(d <= limit)) continue;
    double x = 0.0, y = 0.0;
    project_point(frame, pass.map_up, b, d * pass.px_per_nm, &x, &y);
    const double ax = x - st.anchor_dx * sx, ay = y - st.anchor_dy * sy;
    draw_map_symbol(g, ax, ay, st.kind, -99, sx, sy, st.style, pass.range);
    text_at(g, label_of(field_text(fix.ident), 6), font, brush, ax + st.label_dx * sx, ay + st.label_dy * sy);
  }
}

bool pass_usable(const IntersectionPass& pass) {
  return map_range_usable(pass.range) && usable_factor(pass.px_per_nm);
}

}  // namespace

void draw_intersections_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (nd_intersections_on != 1 || b737nd_range > 40.0) return;
  IntersectionPass pass;
  pass.range = b737nd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!b737nd_point_frame(g, state, &frame, &pass.ref_lat, &pass.ref_lon, &pass.map_up)) return;
  aircraft_position(&pass.p_lat, &pass.p_lon);
  pass.q_lat = pass.p_lat;
  pass.q_lon = pass.p_lon;
  draw_intersection_points(g, frame, pass, IntersectionStyle{});
}

void draw_intersections_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (md11nd_intersections_on != 1 || md11nd_range > 80.0) return;
  IntersectionPass pass;
  pass.range = md11nd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kOwnSpace, 240, 258, md11nd_center_x, md11nd_center_y, 0, 0, &frame))
    return;
  const bool plan = md11nd_mode == 2;
  if (plan && has_active_wpt()) {
    plan_centre(&pass.ref_lat, &pass.ref_lon);
  } else {
    aircraft_position(&pass.ref_lat, &pass.ref_lon);
  }
  pass.map_up = plan ? 0.0 : heading_true;
  pass.p_lat = pass.q_lat = pass.ref_lat;
  pass.p_lon = pass.q_lon = pass.ref_lon;
  IntersectionStyle st;
  st.anchor_dx = 1, st.anchor_dy = 1;
  draw_intersection_points(g, frame, pass, st);
}

void draw_intersections_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (md80_intersections_on != 1 || md80_range > 80.0) return;
  IntersectionPass pass;
  pass.range = md80_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kOwnSpace, 266, 232, md80_center_x, md80_center_y, 0, 0, &frame)) return;
  aircraft_position(&pass.ref_lat, &pass.ref_lon);
  pass.map_up = heading_true;
  pass.p_lat = pass.q_lat = pass.ref_lat;
  pass.p_lon = pass.q_lon = pass.ref_lon;
  IntersectionStyle st;
  st.anchor_dx = 1, st.anchor_dy = 1;
  draw_intersection_points(g, frame, pass, st);
}

void draw_intersections_du1000(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx,
                               double sy, double range_nm, double map_up_deg) {
  const KeepTransform keep_transform(g);
  if (du1000_intersections_on != 1 || range_nm > 60.0) return;
  IntersectionPass pass;
  pass.range = range_nm;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, sx, sy, &frame)) return;
  pass.ref_lat = pass.p_lat = pass.q_lat = ref_lat;
  pass.ref_lon = pass.p_lon = pass.q_lon = ref_lon;
  pass.map_up = map_up_deg;
  IntersectionStyle st;
  st.anchor_dx = 3, st.anchor_dy = 4;
  st.kind = diamond_symbol;
  st.style = 4;
  st.label_colour = 0xFFFF13D5u;
  st.font_size = 12.0;
  draw_intersection_points(g, frame, pass, st);
}

void draw_intersections_c17mfd(DisplayState*, gp::Graphics* g, double sx, double sy, double ref_lat, double ref_lon,
                               double map_up_deg, double px_per_nm) {
  if (pl4mfd_intersections_on != 1 || c17mfd_range > 160.0) return;
  IntersectionPass pass;
  pass.range = c17mfd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, sx, sy, &frame)) return;
  pass.ref_lat = ref_lat;
  pass.ref_lon = ref_lon;
  pass.map_up = map_up_deg;
  // The near lists follow the aircraft, whatever the map is centred on.
  aircraft_position(&pass.p_lat, &pass.p_lon);
  pass.q_lat = pass.p_lat;
  pass.q_lon = pass.p_lon;
  IntersectionStyle st;
  st.label_colour = 0xFF18C2E7u;
  st.label_dx = 10, st.label_dy = -3;
  draw_intersection_points(g, frame, pass, st);
}

}  // namespace vyr

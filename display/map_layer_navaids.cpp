// Navaid layer: the stations of the near list around the map centre, a station symbol and the
// ident. A station is a VOR when its kind text is exactly "V".
#include <algorithm>
#include <cmath>
#include <cstring>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/nearby_lists.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

enum class OtherMark { kSymbol, kTwoCircles };

struct NavaidStyle {
  double anchor_dx = 3, anchor_dy = 4;  // the anchor is the point minus this offset
  uint32_t vor_kind = lobed_hexagon_symbol, vor_style = 3;
  bool draw_vor = true;
  OtherMark other_mark = OtherMark::kSymbol;
  uint32_t other_kind = hexagon_symbol, other_style = 3;
  bool draw_other = true;
  bool other_only_ndb = false;  // only the kind text "N" counts as another station
  gp::ARGB label_colour = 0xFF00FA00u;
  double font_size = 10.0;  // x sx
  double label_dx = 7, label_dy = -10;
  bool label_left_by_length = false;  // C-17: x offset -9 x the ident's length
};

struct NavaidPass {
  double ref_lat = 0, ref_lon = 0, map_up = 0;
  double p_lat = 0, p_lon = 0, q_lat = 0, q_lon = 0;
  double range = 0, px_per_nm = 0;
};

void draw_navaid_points(gp::Graphics* g, const PointFrame& frame, const NavaidPass& pass, const NavaidStyle& st) {
  upkeep_nearby(Nearby::kNavaids, pass.p_lat, pass.p_lon, pass.q_lat, pass.q_lon);
  const double sx = frame.sx, sy = frame.sy;
  gp::Pen circle_pen = make_pen(0xFF02A7EBu, sx);
  gp::SolidBrush brush{gp::Color(st.label_colour)};
  LayerFont font("Arial", st.font_size * sx, gp::FontStyleBold);
  const double limit = 2.0 * pass.range + 50.0;
  const int32_t count = std::min(nearby_navaids_count, nearby_navaids_capacity);
  for (int32_t i = 1; i <= count; ++i) {
    const NavRecord& nav = nearby_navaids[i];
    const std::string_view kind = field_text(nav.kind);
    const bool vor = kind == "V";
    if (vor && !st.draw_vor) continue;
    if (!vor && (!st.draw_other || (st.other_only_ndb && kind != "N"))) continue;
    double d = 0.0, b = 0.0;
    dist_brg(pass.ref_lat, pass.ref_lon, nav.latitude, nav.longitude, &d, &b);
    if (!(d <= limit)) continue;
    double x = 0.0, y = 0.0;
    project_point(frame, pass.map_up, b, d * pass.px_per_nm, &x, &y);
    const double ax = x - st.anchor_dx * sx, ay = y - st.anchor_dy * sy;
    if (vor) {
      draw_map_symbol(g, ax, ay, st.vor_kind, -99, sx, sy, st.vor_style, pass.range);
    } else if (st.other_mark == OtherMark::kTwoCircles) {
      ellipse_i(g, circle_pen, ax, ay, 10.0 * sx, 10.0 * sy);
      ellipse_i(g, circle_pen, ax + 2.0 * sx, ay + 2.0 * sy, 6.0 * sx, 6.0 * sy);
    } else {
      draw_map_symbol(g, ax, ay, st.other_kind, -99, sx, sy, st.other_style, pass.range);
    }
    const std::string_view ident = field_text(nav.ident);
    const double dx = st.label_left_by_length ? -9.0 * static_cast<double>(ident.size()) : st.label_dx;
    text_at(g, label_of(ident, 6), font, brush, ax + dx * sx, ay + st.label_dy * sy);
  }
}

bool pass_usable(const NavaidPass& pass) { return map_range_usable(pass.range) && usable_factor(pass.px_per_nm); }

NavaidStyle md_family_style() {
  NavaidStyle st;
  st.anchor_dx = 2, st.anchor_dy = 3;
  st.vor_style = 1;
  st.other_mark = OtherMark::kTwoCircles;
  st.label_colour = 0xFF02A7EBu;
  st.label_dx = 8, st.label_dy = -7;
  return st;
}

}  // namespace

void draw_navaids_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (nd_navaids_on != 1 || b737nd_range > 160.0) return;
  NavaidPass pass;
  pass.range = b737nd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!b737nd_point_frame(g, state, &frame, &pass.ref_lat, &pass.ref_lon, &pass.map_up)) return;
  aircraft_position(&pass.p_lat, &pass.p_lon);
  pass.q_lat = pass.p_lat;
  pass.q_lon = pass.p_lon;
  draw_navaid_points(g, frame, pass, NavaidStyle{});
}

void draw_navaids_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  const bool plan = md11nd_mode == 2;
  if (md11nd_navaids_on != 1 || md11nd_range > (plan ? 160.0 : 320.0)) return;
  NavaidPass pass;
  pass.range = md11nd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kOwnSpace, 240, 258, md11nd_center_x, md11nd_center_y, 0, 0, &frame))
    return;
  if (plan && has_active_wpt()) {
    plan_centre(&pass.ref_lat, &pass.ref_lon);
  } else {
    aircraft_position(&pass.ref_lat, &pass.ref_lon);
  }
  pass.map_up = plan ? 0.0 : heading_true;
  pass.p_lat = pass.q_lat = pass.ref_lat;
  pass.p_lon = pass.q_lon = pass.ref_lon;
  draw_navaid_points(g, frame, pass, md_family_style());
}

void draw_navaids_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (md80_navaids_on != 1 || md80_range > 160.0) return;
  NavaidPass pass;
  pass.range = md80_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kOwnSpace, 266, 232, md80_center_x, md80_center_y, 0, 0, &frame)) return;
  aircraft_position(&pass.ref_lat, &pass.ref_lon);
  pass.map_up = heading_true;
  pass.p_lat = pass.q_lat = pass.ref_lat;
  pass.p_lon = pass.q_lon = pass.ref_lon;
  draw_navaid_points(g, frame, pass, md_family_style());
}

void draw_navaids_du1000(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx, double sy,
                         double range_nm, double map_up_deg, uint32_t show_vor, uint32_t show_ndb) {
  const KeepTransform keep_transform(g);
  if (show_vor != 1 && show_ndb != 1) return;
  NavaidPass pass;
  pass.range = range_nm;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, sx, sy, &frame)) return;
  pass.ref_lat = pass.p_lat = pass.q_lat = ref_lat;
  pass.ref_lon = pass.p_lon = pass.q_lon = ref_lon;
  pass.map_up = map_up_deg;
  NavaidStyle st;
  st.vor_kind = ring_four_ticks_symbol;
  st.vor_style = 3;
  st.draw_vor = show_vor == 1;
  st.other_kind = triangle_symbol;
  st.other_style = 4;
  st.draw_other = show_ndb == 1;
  st.other_only_ndb = true;
  st.label_colour = 0xFFFF13D5u;
  st.font_size = 12.0;
  draw_navaid_points(g, frame, pass, st);
}

void draw_navaids_pl4mfd(DisplayState* state, gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (state == nullptr || pl4mfd_range > 160.0 || (pl4mfd_navaids_on != 1 && pl4mfd_ndbs_on != 1)) return;
  NavaidPass pass;
  pass.range = pl4mfd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  const MapLayerSpace space = map_layer_space(*state, 247, 285, 0, 0);
  if (!space.valid) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, space.sx, space.sy, &frame)) return;
  pass.ref_lat = pass.p_lat = pass.q_lat = ref_lat;
  pass.ref_lon = pass.p_lon = pass.q_lon = ref_lon;
  pass.map_up = pl4mfd_mode == 2 ? 0.0 : heading_true;
  NavaidStyle st;
  st.vor_style = 1;
  st.draw_vor = pl4mfd_navaids_on == 1;
  st.other_style = 1;
  st.draw_other = pl4mfd_ndbs_on == 1;
  st.other_only_ndb = true;
  st.label_colour = 0xFF02A7EBu;
  st.label_dy = -4;
  draw_navaid_points(g, frame, pass, st);
}

void draw_navaids_c17mfd(DisplayState*, gp::Graphics* g, double sx, double sy, double ref_lat, double ref_lon,
                         double map_up_deg, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (c17mfd_range > 160.0 || (pl4mfd_navaids_on != 1 && pl4mfd_ndbs_on != 1)) return;
  NavaidPass pass;
  pass.range = c17mfd_range;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, sx, sy, &frame)) return;
  pass.ref_lat = pass.p_lat = ref_lat;
  pass.ref_lon = pass.p_lon = ref_lon;
  aircraft_position(&pass.q_lat, &pass.q_lon);
  pass.map_up = map_up_deg;
  NavaidStyle st;
  st.label_left_by_length = true;
  st.label_dy = -5;
  draw_navaid_points(g, frame, pass, st);
}

void draw_navaids_p1000mfd(DisplayState* state, gp::Graphics* g) {
  const KeepTransform keep_transform(g);
  if (p1000mfd_navaids_on != 1 || !map_range_usable(p1000mfd_range)) return;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kP1000, 272, 314, p1000mfd_center_x, p1000mfd_center_y, 0, 0, &frame))
    return;
  NavaidPass pass;
  pass.range = p1000mfd_range;
  pass.px_per_nm = p1000_layer_px_per_nm(frame);
  if (pass_usable(pass)) {
    if (p1000mfd_plan_view != 0) {
      active_wpt_or_aircraft(&pass.ref_lat, &pass.ref_lon);
    } else {
      aircraft_position(&pass.ref_lat, &pass.ref_lon);
    }
    pass.p_lat = pass.ref_lat;
    pass.p_lon = pass.ref_lon;
    aircraft_position(&pass.q_lat, &pass.q_lon);
    pass.map_up = heading_true;
    NavaidStyle st;
    st.anchor_dx = 0, st.anchor_dy = 0;
    st.label_colour = 0xFF5BE5A7u;
    draw_navaid_points(g, frame, pass, st);
  }
  finish_frame(g, frame);
}

}  // namespace vyr

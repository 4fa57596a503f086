// Airport layer: the airports of the near list around the map centre, a circle (the DU-1000 an
// asterisk) and the ident beside it.
#include <algorithm>
#include <cmath>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/nearby_lists.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

enum class AirportMark { kCircle, kAsterisk };

struct AirportStyle {
  AirportMark mark = AirportMark::kCircle;
  double box_x = 0, box_y = 0, box_w = 0, box_h = 0;  // circle box, design offsets from the point
  gp::ARGB colour = 0xFF02A7EBu;
  double pen_width = 4.0;  // layer units
  size_t label_chars = 6;
  double font_size = 10.0;  // x sx
  double label_dx = 0, label_dy = 0;
  bool label_left_by_length = false;  // C-17: x offset -9 x the ident's whole length
};

struct AirportPass {
  double ref_lat = 0, ref_lon = 0, map_up = 0;
  double p_lat = 0, p_lon = 0, q_lat = 0, q_lon = 0;
  double range = 0, margin = 0, px_per_nm = 0;
};

void draw_airport_points(gp::Graphics* g, const PointFrame& frame, const AirportPass& pass, const AirportStyle& st) {
  upkeep_nearby(Nearby::kAirports, pass.p_lat, pass.p_lon, pass.q_lat, pass.q_lon);
  const double sx = frame.sx, sy = frame.sy;
  gp::Pen pen = make_pen(st.colour, st.pen_width);
  gp::SolidBrush brush{gp::Color(st.colour)};
  LayerFont label_font("Arial", st.font_size * sx, gp::FontStyleBold);
  LayerFont star_font("Arial", 17.0 * sx, gp::FontStyleBold);
  const double limit = 2.0 * pass.range + pass.margin;
  const int32_t count = std::min(nearby_airports_count, nearby_airports_capacity);
  for (int32_t i = 1; i <= count; ++i) {
    const NavRecord& apt = nearby_airports[i];
    double d = 0.0, b = 0.0;
    dist_brg(pass.ref_lat, pass.ref_lon, apt.latitude, apt.longitude, &d, &b);
    if (!(d <= limit)) continue;
    double x = 0.0, y = 0.0;
    project_point(frame, pass.map_up, b, d * pass.px_per_nm, &x, &y);
    const std::string_view ident = field_text(apt.ident);
    if (st.mark == AirportMark::kAsterisk) {
      text_at(g, "*", star_font, brush, x - 6.0 * sx, y - 8.0 * sy);
    } else {
      ellipse_i(g, pen, x + st.box_x * sx, y + st.box_y * sy, st.box_w * sx, st.box_h * sy);
    }
    const double dx = st.label_left_by_length ? -9.0 * static_cast<double>(ident.size()) : st.label_dx;
    text_at(g, label_of(ident, st.label_chars), label_font, brush, x + dx * sx, y + st.label_dy * sy);
  }
}

bool pass_usable(const AirportPass& pass) {
  return map_range_usable(pass.range) && usable_factor(pass.px_per_nm);
}

}  // namespace

void draw_airports_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (nd_airports_on != 1 || b737nd_range > 160.0) return;
  AirportPass pass;
  pass.range = b737nd_range;
  pass.margin = 10.0;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!b737nd_point_frame(g, state, &frame, &pass.ref_lat, &pass.ref_lon, &pass.map_up)) return;
  aircraft_position(&pass.p_lat, &pass.p_lon);
  pass.q_lat = pass.p_lat;
  pass.q_lon = pass.p_lon;
  AirportStyle st;
  st.box_x = -5, st.box_y = -5, st.box_w = 10, st.box_h = 10;
  st.pen_width = 4.0;
  st.label_chars = 5;
  st.label_dx = -3, st.label_dy = -20;
  draw_airport_points(g, frame, pass, st);
}

void draw_airports_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (md11nd_airports_on != 1 || md11nd_range > 160.0) return;
  AirportPass pass;
  pass.range = md11nd_range;
  pass.margin = 50.0;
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
  AirportStyle st;
  st.box_x = -4, st.box_y = -4, st.box_w = 8, st.box_h = 8;
  st.pen_width = 2.0 * frame.sx;
  st.label_dx = 3, st.label_dy = -14;
  draw_airport_points(g, frame, pass, st);
}

void draw_airports_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (md80_airports_on != 1 || md80_range > 160.0) return;
  AirportPass pass;
  pass.range = md80_range;
  pass.margin = 50.0;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kOwnSpace, 266, 232, md80_center_x, md80_center_y, 0, 0, &frame)) return;
  aircraft_position(&pass.ref_lat, &pass.ref_lon);
  pass.map_up = heading_true;
  pass.p_lat = pass.q_lat = pass.ref_lat;
  pass.p_lon = pass.q_lon = pass.ref_lon;
  AirportStyle st;
  st.box_x = -4, st.box_y = -4, st.box_w = 8, st.box_h = 8;
  st.pen_width = 2.0 * frame.sx;
  st.label_dx = 3, st.label_dy = -14;
  draw_airport_points(g, frame, pass, st);
}

void draw_airports_du1000(gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx, double sy,
                          double range_nm, double map_up_deg) {
  const KeepTransform keep_transform(g);
  if (du1000_airports_on != 1 || range_nm > 120.0) return;
  AirportPass pass;
  pass.range = range_nm;
  pass.margin = 50.0;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, sx, sy, &frame)) return;
  pass.ref_lat = pass.p_lat = pass.q_lat = ref_lat;
  pass.ref_lon = pass.p_lon = pass.q_lon = ref_lon;
  pass.map_up = map_up_deg;
  AirportStyle st;
  st.mark = AirportMark::kAsterisk;
  st.colour = 0xFFFF13D5u;
  st.font_size = 12.0;
  st.label_dx = 4, st.label_dy = -14;
  draw_airport_points(g, frame, pass, st);
}

void draw_airports_pl4mfd(DisplayState* state, gp::Graphics* g, double ref_lat, double ref_lon, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (pl4mfd_airports_on != 1 || pl4mfd_range > 80.0 || state == nullptr) return;
  AirportPass pass;
  pass.range = pl4mfd_range;
  pass.margin = 50.0;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  // The caller set the space; the factors come from the surface size.
  const MapLayerSpace space = map_layer_space(*state, 247, 285, 0, 0);
  if (!space.valid) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, space.sx, space.sy, &frame)) return;
  pass.ref_lat = pass.p_lat = pass.q_lat = ref_lat;
  pass.ref_lon = pass.p_lon = pass.q_lon = ref_lon;
  pass.map_up = pl4mfd_mode == 2 ? 0.0 : heading_true;
  AirportStyle st;
  st.box_x = -3, st.box_y = -4, st.box_w = 10, st.box_h = 10;
  st.pen_width = 4.0;
  st.label_dx = 9, st.label_dy = -6;
  draw_airport_points(g, frame, pass, st);
}

void draw_airports_c17mfd(DisplayState*, gp::Graphics* g, double sx, double sy, double ref_lat, double ref_lon,
                          double map_up_deg, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (pl4mfd_airports_on != 1 || c17mfd_range > 160.0) return;
  AirportPass pass;
  pass.range = c17mfd_range;
  pass.margin = 10.0;
  pass.px_per_nm = px_per_nm;
  if (!pass_usable(pass)) return;
  PointFrame frame;
  if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, sx, sy, &frame)) return;
  pass.ref_lat = pass.p_lat = ref_lat;
  pass.ref_lon = pass.p_lon = ref_lon;
  aircraft_position(&pass.q_lat, &pass.q_lon);
  pass.map_up = map_up_deg;
  AirportStyle st;
  st.box_x = -5, st.box_y = -5, st.box_w = 10, st.box_h = 10;
  st.colour = 0xFF18C2E7u;
  st.pen_width = 4.0;
  st.label_chars = 5;
  st.label_left_by_length = true;
  st.label_dy = 2;
  draw_airport_points(g, frame, pass, st);
}

void draw_airports_p1000mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  if (p1000mfd_airports_on != 1 || p1000mfd_range > 80.0 || !usable_factor(px_per_nm)) return;
  AirportPass pass;
  pass.range = p1000mfd_range;
  pass.margin = 10.0;
  PointFrame frame;
  if (!setup_frame(g, state, FrameKind::kP1000, 272, 314, p1000mfd_center_x, p1000mfd_center_y, 0, 0, &frame))
    return;
  // The frame is in layer units, not design pixels: the airports share the navaids' scale.
  pass.px_per_nm = p1000_layer_px_per_nm(frame);
  if (!pass_usable(pass)) {
    finish_frame(g, frame);
    return;
  }
  if (p1000mfd_plan_view != 0) {
    active_wpt_or_aircraft(&pass.ref_lat, &pass.ref_lon);
  } else {
    aircraft_position(&pass.ref_lat, &pass.ref_lon);
  }
  pass.p_lat = pass.ref_lat;
  pass.p_lon = pass.ref_lon;
  aircraft_position(&pass.q_lat, &pass.q_lon);
  pass.map_up = heading_true;
  AirportStyle st;
  st.box_x = 0, st.box_y = 0, st.box_w = 10, st.box_h = 10;
  st.pen_width = 4.0;
  st.label_chars = 5;
  st.label_dx = 2, st.label_dy = -15;
  draw_airport_points(g, frame, pass, st);
  finish_frame(g, frame);
}

}  // namespace vyr

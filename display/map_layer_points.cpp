#include "display/map_layer_points.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "display/draw_frame.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/nearby_lists.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr::map_layer {

namespace {

// The coordinate frame of a point layer: the map layer space set by the layer itself, the space
// its caller set (factors passed), or the P1000 variant (projected around an integer origin, the
// grid scale put back afterwards). A layer point at design offset (dx, dy) from a projected point
// (x, y) lies at (x + dx sx, y + dy sy).
enum class FrameKind { kOwnSpace, kCallerSpace, kP1000 };
struct PointFrame {
  FrameKind kind = FrameKind::kOwnSpace;
  double sx = 0.0, sy = 0.0;
  int32_t origin_x = 0, origin_y = 0;
  int32_t pixel_width = 0, pixel_height = 0;
  double grid_w = 0.0, grid_h = 0.0;
  bool ok = false;
};

// One pass of a layer: the map reference and map-up angle, the positions the near lists are kept
// for (p, measured against the build positions) and built around (q), the range and the scale.
struct PointPass {
  double ref_lat = 0, ref_lon = 0, map_up = 0;
  double p_lat = 0, p_lon = 0, q_lat = 0, q_lon = 0;
  double range = 0, px_per_nm = 0;
};

// Sets up the frame (the transform for the own and P1000 kinds); false when there is no usable
// space (no graphics, an empty surface, factors not finite or not above 0).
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

// The P1000 frame puts its display's grid scale back; the others leave the transform.
void finish_frame(gp::Graphics* g, const PointFrame& frame) {
  if (g == nullptr || frame.kind != FrameKind::kP1000 || !frame.ok) return;
  apply_grid_scale(g, frame.pixel_width, frame.pixel_height, static_cast<int32_t>(frame.grid_w),
                   static_cast<int32_t>(frame.grid_h));
}

// The layer point of a bearing and a distance in design pixels (P1000: layer pixels).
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

double family_range(PointFamily family, const PointCall& call) {
  switch (family) {
    case PointFamily::kB737nd: return b737nd_range;
    case PointFamily::kMd11nd:
    case PointFamily::kMd11ndPlan: return md11nd_range;
    case PointFamily::kMd80: return md80_range;
    case PointFamily::kDu1000: return call.range;
    case PointFamily::kPl4mfd: return pl4mfd_range;
    case PointFamily::kC17mfd: return c17mfd_range;
    case PointFamily::kP1000mfd: return p1000mfd_range;
  }
  return 0.0;
}

// The plan formats of the B737 and MD-11 NDs centre on the plan leg while there is an active
// waypoint; the other formats (and a plan without one) on the aircraft.
void plan_or_aircraft(bool plan, PointPass* pass) {
  if (plan && has_active_wpt()) {
    plan_centre(&pass->ref_lat, &pass->ref_lon);
  } else {
    aircraft_position(&pass->ref_lat, &pass->ref_lon);
  }
  pass->map_up = plan ? 0.0 : heading_true;
}

// The frame and the reference of the family. The near lists are kept for the map reference and
// built there, but for the B737 ND (kept and built around the aircraft) and the C-17 and P1000
// MFDs (built around the aircraft).
bool open_family(gp::Graphics* g, PointFamily family, const PointCall& call, PointFrame* frame, PointPass* pass) {
  bool lists_at_aircraft = false, built_at_aircraft = false;
  switch (family) {
    case PointFamily::kB737nd: {
      const double centre_y = (b737nd_mode == 6 || b737nd_mode == 7) ? 171.0 : 249.0;
      if (!setup_frame(g, call.state, FrameKind::kOwnSpace, 244, 302, 122, centre_y, 0, 0, frame)) return false;
      plan_or_aircraft(b737nd_mode == 7, pass);
      lists_at_aircraft = built_at_aircraft = true;
      break;
    }
    case PointFamily::kMd11nd:
    case PointFamily::kMd11ndPlan:
      if (!setup_frame(g, call.state, FrameKind::kOwnSpace, 240, 258, md11nd_center_x, md11nd_center_y, 0, 0,
                       frame))
        return false;
      plan_or_aircraft(md11nd_mode == 2, pass);
      break;
    case PointFamily::kMd80:
      if (!setup_frame(g, call.state, FrameKind::kOwnSpace, 266, 232, md80_center_x, md80_center_y, 0, 0, frame))
        return false;
      plan_or_aircraft(false, pass);
      break;
    case PointFamily::kDu1000:
    case PointFamily::kC17mfd:
      if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, call.sx, call.sy, frame)) return false;
      pass->ref_lat = call.ref_lat;
      pass->ref_lon = call.ref_lon;
      pass->map_up = call.map_up;
      built_at_aircraft = family == PointFamily::kC17mfd;
      break;
    case PointFamily::kPl4mfd: {
      // The caller set the space; the factors come from the surface size.
      if (call.state == nullptr) return false;
      const MapLayerSpace space = map_layer_space(*call.state, 247, 285, 0, 0);
      if (!space.valid) return false;
      if (!setup_frame(g, nullptr, FrameKind::kCallerSpace, 0, 0, 0, 0, space.sx, space.sy, frame)) return false;
      pass->ref_lat = call.ref_lat;
      pass->ref_lon = call.ref_lon;
      pass->map_up = pl4mfd_mode == 2 ? 0.0 : heading_true;
      break;
    }
    case PointFamily::kP1000mfd:
      if (!setup_frame(g, call.state, FrameKind::kP1000, 272, 314, p1000mfd_center_x, p1000mfd_center_y, 0, 0,
                       frame))
        return false;
      // The frame is in layer units, not design pixels: the compass radius taken into them
      // (truncated, as the compass circle is drawn) over the range.
      pass->px_per_nm = std::trunc(p1000mfd_radius_px * frame->sx) / p1000mfd_range;
      if (p1000mfd_plan_view != 0) {
        active_wpt_or_aircraft(&pass->ref_lat, &pass->ref_lon);
      } else {
        aircraft_position(&pass->ref_lat, &pass->ref_lon);
      }
      pass->map_up = heading_true;
      built_at_aircraft = true;
      break;
  }
  pass->p_lat = pass->ref_lat;
  pass->p_lon = pass->ref_lon;
  if (lists_at_aircraft) aircraft_position(&pass->p_lat, &pass->p_lon);
  pass->q_lat = pass->p_lat;
  pass->q_lon = pass->p_lon;
  if (built_at_aircraft) aircraft_position(&pass->q_lat, &pass->q_lon);
  return true;
}

struct NearList {
  const NavRecord* records = nullptr;
  int32_t count = 0;  // records 1..count, within the list's array
};

NearList near_list(Nearby list) {
  switch (list) {
    case Nearby::kAirports: return {nearby_airports, std::min(nearby_airports_count, nearby_airports_capacity)};
    case Nearby::kNavaids: return {nearby_navaids, std::min(nearby_navaids_count, nearby_navaids_capacity)};
    case Nearby::kIntersections:
      return {nearby_intersections, std::min(nearby_intersections_count, nearby_intersection_limit)};
  }
  return {};
}

// The mark of a record under the style; nullptr when the record is not drawn.
const PointMark* mark_of(const PointCall& call, const PointStyle& st, const NavRecord& rec) {
  const PointMark* mark = &st.mark;
  if (st.stations) {
    const std::string_view kind = field_text(rec.kind);
    if (kind == "V") {
      if (!call.vors_on) return nullptr;
      mark = &st.vor_mark;
    } else if (!call.other_stations_on || (st.ndb_only && kind != "N")) {
      return nullptr;
    }
  }
  return mark->kind == MarkKind::kNone ? nullptr : mark;
}

gp::Pen mark_pen(const PointMark& m, double sx) {
  return make_pen(m.pen_colour, m.pen_in_sx ? m.pen_width * sx : m.pen_width);
}

void draw_points(gp::Graphics* g, const PointCall& call, Nearby list, const PointFrame& frame,
                 const PointPass& pass, double limit, const PointStyle& st) {
  upkeep_nearby(list, pass.p_lat, pass.p_lon, pass.q_lat, pass.q_lon);
  const double sx = frame.sx, sy = frame.sy;
  gp::Pen pen = mark_pen(st.mark, sx);
  gp::Pen vor_pen = mark_pen(st.vor_mark, sx);
  gp::SolidBrush brush{gp::Color(st.label_colour)};
  LayerFont font("Arial", st.font_size * sx, gp::FontStyleBold);
  std::optional<LayerFont> star_font;
  if (st.mark.kind == MarkKind::kAsterisk || st.vor_mark.kind == MarkKind::kAsterisk)
    star_font.emplace("Arial", 17.0 * sx, gp::FontStyleBold);
  const NearList near = near_list(list);
  for (int32_t i = 1; i <= near.count; ++i) {
    const NavRecord& rec = near.records[i];
    const PointMark* m = mark_of(call, st, rec);
    if (m == nullptr) continue;
    double d = 0.0, b = 0.0;
    dist_brg(pass.ref_lat, pass.ref_lon, rec.latitude, rec.longitude, &d, &b);
    if (!(d <= limit)) continue;
    double x = 0.0, y = 0.0;
    project_point(frame, pass.map_up, b, d * pass.px_per_nm, &x, &y);
    const double ax = x - st.anchor_dx * sx, ay = y - st.anchor_dy * sy;
    const double bx = ax + m->box_x * sx, by = ay + m->box_y * sy;
    const gp::Pen& p = m == &st.vor_mark ? vor_pen : pen;
    switch (m->kind) {
      case MarkKind::kNone: break;
      case MarkKind::kCircle: ellipse_i(g, p, bx, by, m->box_w * sx, m->box_h * sy); break;
      case MarkKind::kAsterisk: text_at(g, "*", *star_font, brush, bx, by); break;
      case MarkKind::kTwoCircles:
        ellipse_i(g, p, bx, by, m->box_w * sx, m->box_h * sy);
        ellipse_i(g, p, bx + 2.0 * sx, by + 2.0 * sy, (m->box_w - 4.0) * sx, (m->box_h - 4.0) * sy);
        break;
      case MarkKind::kSymbol: draw_map_symbol(g, ax, ay, m->symbol, -99, sx, sy, m->symbol_style, pass.range); break;
    }
    const std::string_view ident = rec.ident.view();
    const double dx = st.label_left_by_length ? -9.0 * static_cast<double>(ident.size()) : st.label_dx;
    text_at(g, label_of(ident, st.label_chars), font, brush, ax + dx * sx, ay + st.label_dy * sy);
  }
}

}  // namespace

void draw_point_layer(gp::Graphics* g, const PointCall& call, std::span<const PointRow> rows, PointFamily family,
                      Nearby list) {
  const KeepTransform keep_transform(g);
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const PointRow& r) { return r.family == family; });
  if (row == rows.end()) return;
  const double range = family_range(family, call);
  if (range > row->range_limit) return;
  const bool p1000 = family == PointFamily::kP1000mfd;
  // The P1000's scale comes from its frame; the others' from the call, checked before any frame.
  if (!map_range_usable(range) || (!p1000 && !usable_factor(call.px_per_nm))) return;
  PointFrame frame;
  PointPass pass;
  pass.range = range;
  pass.px_per_nm = call.px_per_nm;
  if (!open_family(g, family, call, &frame, &pass)) return;
  if (usable_factor(pass.px_per_nm)) {
    if (row->lists_follow_aircraft) {
      aircraft_position(&pass.p_lat, &pass.p_lon);
      pass.q_lat = pass.p_lat;
      pass.q_lon = pass.p_lon;
    }
    draw_points(g, call, list, frame, pass, 2.0 * range + row->margin, row->style);
  }
  finish_frame(g, frame);
}

}  // namespace vyr::map_layer

// Active route of the P1000 MFD map and its waypoint labels, with the FMS box (ident, distance
// and time to the active waypoint). Both draw in eighths of a device pixel; the route layer keeps
// each drawn waypoint's point in its leg for the labels of the same frame.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// The eighth-pixel factors of the state's surface; false when there is no usable surface.
struct EighthFrame {
  double sx = 0;
  double sy = 0;
  int32_t cx = 0;  // the map centre in eighths
  int32_t cy = 0;
};

bool eighth_frame(const DisplayState* state, EighthFrame* f) {
  if (state == nullptr || state->pixel_width <= 0 || state->pixel_height <= 0) return false;
  f->sx = 8.0 * state->pixel_width / kP1000mfdGridWidth;
  f->sy = 8.0 * state->pixel_height / kP1000mfdGridHeight;
  f->cx = saturate_i32(p1000mfd_center_x * f->sx);
  f->cy = saturate_i32(p1000mfd_center_y * f->sy);
  return std::isfinite(f->sx) && std::isfinite(f->sy);
}

void enter_eighths(gp::Graphics* g) {
  g->ResetTransform();
  g->ScaleTransform(0.125f, 0.125f);
}

// The active leg range that can be drawn: the active waypoint lies within the route.
bool route_drawable() {
  return active_route_last >= 0 && active_route_last <= kRouteLastMax && active_wpt_index >= 0 &&
         active_wpt_index <= active_route_last;
}

// Screen point (eighths) of a position measured from a reference position; the distance scale
// turns nautical miles into eighths.
gp::Point screen_point(const EighthFrame& f, double ref_lat, double ref_lon, double lat, double lon,
                       double eighths_per_nm) {
  double nm = 0.0, brg = 0.0;
  great_circle_dist_brg(ref_lat, ref_lon, lat, lon, nm, brg);
  int32_t x = 0, y = 0;
  polar_to_screen_int(heading_true, brg, f.cx, f.cy, nm * eighths_per_nm, &x, &y);
  return {x, y};
}

// The route's lines through legs first .. last, each leg's map position stored; the first line
// starts at previous when have_prev is set. A DISCO or THEN row has no position: nothing drawn,
// and no line runs through it.
void route_lines(gp::Graphics* g, const gp::Pen* pen, const EighthFrame& f, double ref_lat, double ref_lon,
                 double scale, int32_t first, int32_t last, gp::Point previous, bool have_prev) {
  for (int32_t i = first; i <= last; ++i) {
    RouteLeg& leg = active_route[i];
    if (is_marker_row(leg)) {
      have_prev = false;
      continue;
    }
    const gp::Point p = screen_point(f, ref_lat, ref_lon, leg.lat, leg.lon, scale);
    if (have_prev) g->DrawLine(pen, previous, p);
    have_prev = true;
    leg.map_x = p.X;
    leg.map_y = p.Y;
    previous = p;
  }
}

bool show_previous_leg() { return disp_prev_wpt == 1 && active_wpt_index >= 1 && p1000mfd_range >= 5.0; }

}  // namespace

void draw_route_p1000mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  EighthFrame f;
  if (g == nullptr || !eighth_frame(state, &f) || !std::isfinite(px_per_nm) || !route_drawable()) return;
  enter_eighths(g);
  gp::Pen white(gp::Color(kP1000White), static_cast<float>(2.0 * f.sx));
  gp::Pen yellow(gp::Color(kP1000Yellow), static_cast<float>(2.0 * f.sx));
  yellow.SetDashStyle(gp::DashStyleDash);
  const int32_t active = active_wpt_index;
  const int32_t last = active_route_last;

  if (p1000mfd_plan_view != 1) {
    const double scale = px_per_nm * (f.sx + f.sy) / 2.0;
    const double lat0 = aircraft_lat, lon0 = aircraft_lon;
    const RouteLeg& to = active_route[active];
    const gp::Point to_pt = screen_point(f, lat0, lon0, to.lat, to.lon, scale);
    if (show_previous_leg()) {
      RouteLeg& prev = active_route[active - 1];
      const bool direct = direct_leg_active == 1;
      const gp::Point from = screen_point(f, lat0, lon0, direct ? direct_origin_lat : prev.lat,
                                          direct ? direct_origin_lon : prev.lon, scale);
      prev.map_x = from.X;
      prev.map_y = from.Y;
      g->DrawLine(&yellow, from, to_pt);
    }
    // The first line starts at the aircraft.
    route_lines(g, &white, f, lat0, lon0, scale, active, last, gp::Point{f.cx, f.cy}, true);
  } else {
    const double scale = px_per_nm * f.sx;
    const RouteLeg& centre = active_route[active];
    route_lines(g, &white, f, centre.lat, centre.lon, scale, 0, last, gp::Point{}, false);
    const gp::Point a = screen_point(f, centre.lat, centre.lon, aircraft_lat, aircraft_lon, scale);
    p1000mfd_design_frame(g, state);
    g->TranslateTransform(static_cast<float>(a.X / f.sx), static_cast<float>(a.Y / f.sy));
    g->RotateTransform(static_cast<float>(heading_magnetic));
    draw_map_symbol(g, 0, -9, ownship_symbol, -99, 1.0, 1.0, 0, p1000mfd_range);
  }
  p1000mfd_design_frame(g, state);
}

namespace {

// X of a right-aligned number in the FMS box by its length.
double distance_x(size_t n) {
  switch (n) {
    case 0:
    case 1:
    case 2:
    case 3: return 218;
    case 4: return 210;
    case 5: return 202;
    case 6: return 194;
    default: return 187;
  }
}

double minutes_x(size_t n) {
  switch (n) {
    case 0:
    case 1: return 229;
    case 2: return 222;
    case 3: return 214;
    case 4: return 206;
    default: return 198;  // 10000 minutes or more: one more digit to the left
  }
}

}  // namespace

void draw_waypoint_data_p1000mfd(DisplayState* state, gp::Graphics* g) {
  EighthFrame f;
  if (g == nullptr || !eighth_frame(state, &f) || !route_drawable()) return;
  enter_eighths(g);
  const double small = 12.0 * f.sx;
  const double big = 14.0 * f.sx;
  const int32_t active = active_wpt_index;
  const bool plan = p1000mfd_plan_view == 1;

  auto label_leg = [&](int32_t i, gp::ARGB text_colour, uint32_t style) {
    const RouteLeg& leg = active_route[i];
    if (is_marker_row(leg)) return;  // placed nowhere by the route layer
    const double x = leg.map_x, y = leg.map_y;
    p1000mfd_text(g, format_label(9, "%s", leg.ident.c_str()), "QV Arial", small, true, text_colour,
                  x + 7.0 * f.sx, y - 6.0 * f.sy);
    draw_map_symbol(g, x, y - 5.0 * f.sy, star_symbol, i, f.sx, f.sy, style, p1000mfd_range);
  };
  // The points come from the route layer of this frame, which a range it cannot draw leaves out.
  if (map_range_usable(p1000mfd_range)) {
    if (show_previous_leg()) label_leg(active - 1, kP1000Yellow, 0);
    for (int32_t i = plan ? 0 : active; i <= active_route_last; ++i) {
      const bool is_active = i == active;
      label_leg(i, is_active ? kP1000Magenta : kP1000White, is_active ? 4u : 0u);
    }
  }

  g->ResetClip();
  const bool full = p1000mfd_full_repaint();
  gp::SolidBrush background{gp::Color(p1000mfd_background())};
  auto erase = [&](double x, double y, double w, double h) {
    g->FillRectangle(&background, static_cast<float>(x * f.sx), static_cast<float>(y * f.sy),
                     static_cast<float>(w * f.sx), static_cast<float>(h * f.sy));
  };
  auto text = [&](const std::string& s, gp::ARGB colour, double x, double y) {
    p1000mfd_text(g, s, "QV Arial", big, true, colour, x * f.sx, y * f.sy);
  };
  if (full) {
    text("FMS", kP1000Magenta, 220, 0);
    text("NM", kP1000White, 241, 13);
    erase(220, 29, 55, 14);
    text(format_label(5, "%s", active_route[active].ident.c_str()), kP1000Magenta, 220, 26);
  }
  if (full || dist_to_active_wpt != prev_dist_to_active_wpt) {
    const std::string s(trim(format_label(24, "%5.1f", dist_to_active_wpt)));
    erase(187, 15, 55, 14);
    text(s, kP1000Magenta, distance_x(s.size()), 13);
  }
  if (full || ete_active_wpt != ete_active_wpt_prev) {
    const double minutes = ground_speed > 25.0 ? dist_to_active_wpt / ground_speed * 60.0 : 0.0;
    const std::string s(trim(format_label(24, "%4.0f", minutes)));
    erase(214, 43, 26, 14);
    text(s, kP1000Magenta, minutes_x(s.size()), 39);
  }
  if (full) text("MIN", kP1000White, 238, 39);
}

}  // namespace vyr

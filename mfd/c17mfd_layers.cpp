// C-17 MFD map layer set: the shared layers of the C-17 maps and the active route, drawn around
// the aircraft heading-up (map views) or around the plan centre north-up (plan format).
#include <algorithm>
#include <cmath>

#include "cdu/cdu_state.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace c17mfd_tools;

namespace {


// The last leg index that lies inside the route table.
int32_t route_last() { return std::min(active_route_last, kRouteLastMax); }

// The range test comes first, so a negative index or one past the route never reads the table.
// DISCO and THEN rows hold no waypoint to draw or centre on and are refused too.
bool usable_leg(int32_t i) { return i >= 0 && i <= route_last() && !is_marker_row(active_route[i]); }

// What the layers share for one drawing: the scale factors sx and sy, the reference point that
// bearings and distances are measured from, and map_up, the true bearing that points to the top of
// the screen.
struct LayerFrame {
  double sx = 0, sy = 0;
  double ref_lat = 0, ref_lon = 0, map_up = 0;
  bool plan = false;
};

// The scaled world of the layers: a point drawn at (x sx, y sy) lies at the design point (x, y)
// from the format's centre.
bool set_layer_frame(gp::Graphics* g, const DisplayState& st, LayerFrame* f) {
  // When the space is not valid the function returns before it touches either the graphics
  // transform or the frame.
  const MapLayerSpace space = map_layer_space(st, kC17GridWidth, kC17GridHeight, c17mfd_center_x, c17mfd_center_y);
  if (!space.valid) return false;
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(space.scale_x), static_cast<float>(space.scale_y));
  g->TranslateTransform(static_cast<float>(space.translate_x), static_cast<float>(space.translate_y));
  f->sx = space.sx;
  f->sy = space.sy;
  return true;
}

// Each waypoint is placed by its great-circle distance and bearing from the reference point. An
// active index of 999 means that no waypoint is active, and then nothing of the route is drawn.
void draw_route(gp::Graphics* g, const LayerFrame& f, double px_per_nm) {
  if (active_wpt_index == 999 || c17mfd_route_on != 1) return;
  // The world here is not in design units, so pen widths, font sizes and text offsets are
  // multiplied by the layer scale as the points are.
  const gp::Pen magenta{gp::Color(kMagenta), static_cast<float>(2.0 * f.sy)};
  const gp::SolidBrush white{gp::Color(kWhite)};
  const gp::SolidBrush magenta_brush{gp::Color(kMagenta)};
  const FontTool font{"Arial", 10.0 * f.sy};
  const auto point_of = [&](int32_t i, double* x, double* y) {
    double dist = 0.0, brg = 0.0;
    great_circle_dist_brg(f.ref_lat, f.ref_lon, active_route[i].lat, active_route[i].lon, dist, brg);
    polar_to_screen(f.map_up, brg, 0.0, 0.0, dist * px_per_nm, x, y);
    *x *= f.sx;
    *y *= f.sy;
  };
  // No line starts at a DISCO or THEN row: the leg after one begins afresh.
  bool have_prev = false;
  double px = 0.0, py = 0.0;
  // Leg 0 serves as its own predecessor, so at i = 0 the line would have no length; the test in
  // the loop lets it through only when leg 0 is the active one.
  if (usable_leg(0)) {
    point_of(0, &px, &py);
    have_prev = true;
  }
  const int32_t last = route_last();
  for (int32_t i = 0; i <= last; ++i) {
    const RouteLeg& leg = active_route[i];
    if (is_marker_row(leg)) {
      have_prev = false;
      continue;
    }
    double x = 0.0, y = 0.0;
    point_of(i, &x, &y);
    const bool active = i == active_wpt_index;
    // For rows A, B, DISCO, C, D this draws A-B and C-D but no line from B to C, because the
    // marker row cleared have_prev.
    if (have_prev && (active || i > 0)) line_i(g, magenta, px, py, x, y);
    text(g, font, active ? static_cast<const gp::Brush&>(magenta_brush) : white, leg.ident, x + 7.0 * f.sx,
         y - 7.0 * f.sy);
    draw_map_symbol(g, x, y - 6.0 * f.sy, star_symbol, -99, f.sx, f.sy, active ? 4 : 0, c17mfd_range);
    px = x;
    py = y;
    have_prev = true;
  }
}

}  // namespace

// The aircraft position is stored first, so both outputs are filled even when the result is false.
bool c17mfd_plan_centre(double* lat, double* lon) {
  *lat = aircraft_lat;
  *lon = aircraft_lon;
  if (active_wpt_index == 999 || plan_center_leg < 0) return false;
  int32_t leg = plan_center_leg;
  // A marker row falls back like a leg past the end: with plan_center_leg 3 on a DISCO row and
  // waypoint 4 active, the plan centres on leg 4.
  if (!usable_leg(leg)) leg = active_wpt_index;
  if (!usable_leg(leg)) return false;
  *lat = active_route[leg].lat;
  *lon = active_route[leg].lon;
  return true;
}

void draw_map_layers_c17mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  // A range or scale that cannot be drawn leaves the map empty.
  if (!map_range_usable(c17mfd_range) || !std::isfinite(px_per_nm) || !(px_per_nm > 0.0)) return;
  LayerFrame f;
  // The frame must succeed before the first layer, since the calls below depend on f.sx and f.sy.
  if (!set_layer_frame(g, st, &f)) return;
  f.plan = c17mfd_format == 6;
  if (f.plan) {
    // The result can be ignored: without a usable leg the reference point is the aircraft.
    c17mfd_plan_centre(&f.ref_lat, &f.ref_lon);
    f.map_up = 0.0;
  } else {
    f.ref_lat = aircraft_lat;
    f.ref_lon = aircraft_lon;
    f.map_up = heading_true;
  }
  if ((pl4mfd_navaids_on == 1 || pl4mfd_ndbs_on == 1) && c17mfd_range <= 160.0) {
    draw_navaids_c17mfd(state, g, f.sx, f.sy, f.ref_lat, f.ref_lon, f.map_up, px_per_nm);
  }
  if (pl4mfd_airports_on == 1 && c17mfd_range <= 160.0) {
    draw_airports_c17mfd(state, g, f.sx, f.sy, f.ref_lat, f.ref_lon, f.map_up, px_per_nm);
  }
  if (pl4mfd_intersections_on == 1 && c17mfd_range <= 160.0) {
    draw_intersections_c17mfd(state, g, f.sx, f.sy, f.ref_lat, f.ref_lon, f.map_up, px_per_nm);
  }
  draw_route(g, f, px_per_nm);
  if (selected_runway != -999 && !f.plan) {
    draw_runway_centerline(g, c17mfd_radius_px, 0, 0, c17mfd_range, f.sx, f.sy);
  }
  if (hold_list[1].active_leg > 0) {
    draw_holding_c17mfd(state, g, f.sx, f.sy, f.ref_lat, f.ref_lon, f.map_up, px_per_nm);
    // The holding drawing works on the same graphics object, so the layer frame is set again for
    // the markers that follow, whatever transform it leaves.
    set_layer_frame(g, st, &f);
  }
  draw_tod_toc_markers(g, c17mfd_radius_px, c17mfd_range, 0, 0, 8, f.sx, f.sy, f.ref_lat, f.ref_lon, f.map_up);
  if (!fix_info_table[1].ident.empty() || !fix_info_table[2].ident.empty()) {
    draw_fix_info_c17mfd(state, g, px_per_nm);
  }
  // From here on the helpers are given no sx and sy; they draw in the design units of the centred
  // frame.
  centred_frame(g, st);
  // The arc needs a descent towards the selected altitude: above the bug and sinking faster than
  // 200. A climb towards the bug draws none.
  if (ap_master == 1.0 && ap_altitude_hold == 1.0 && indicated_altitude > ap_altitude_bug && vertical_speed < -200.0) {
    draw_altitude_arc_c17mfd(state, g, px_per_nm);
  }
  if (airport_runway_count > 0 && c17mfd_range <= 2.5) draw_runways(g, c17mfd_radius_px, 0, 0, c17mfd_range);
  if (nd_boundaries_on == 1) {
    draw_atc_boundaries(g, c17mfd_radius_px, 0, 0, c17mfd_range, f.plan ? 0.0 : heading_true);
  }
  // Leaves the caller a known, unrotated frame whichever optional layers ran.
  centred_frame(g, st);
}

}  // namespace vyr

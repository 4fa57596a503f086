// The map layer set of the PROLINE4 MFD map and plan formats: everything projected from latitude
// and longitude (navaids, airports, intersections, the active route, TOD/TOC, the runway
// centreline, the hold, boundaries, the plan's aircraft symbol and the level-off arc).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "cdu/cdu_state.h"
#include "display/draw_frame.h"
#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "navdb/geodesy.h"
#include "navdb/nearby_lists.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace pl4mfd_tools;

namespace {


// Caps the last index at kRouteSlots - 1, so loops that run up to and including it stay inside the
// route table. A negative active_route_last passes through and such loops then do nothing.
int32_t route_last() { return std::min(active_route_last, kRouteSlots - 1); }

// A leg of the active route that has a position.
bool positioned_leg(int32_t i) { return i >= 0 && i <= route_last() && !is_marker_row(active_route[i]); }

// An index of 999 is refused outright, and positioned_leg refuses an index outside the route or on
// a marker row. The route layer depends on this test: without a usable active waypoint no route
// line is drawn, even if the table holds legs.
bool active_wpt_on_route() { return active_wpt_index != 999 && positioned_leg(active_wpt_index); }

// The point the layers are measured from. up is the bearing that points to the top of the screen,
// and grid_y is the design-grid row where the centre sits; the column is 123 in both formats.
struct MapCentre {
  double lat = 0, lon = 0, up = 0;
  // This default serves the map and map_centre() replaces it with 155 for the plan. The two rows
  // must equal kMapCentreY and kPlanCentreY in pl4mfd_map.cpp, or the layers slide away from the
  // rings drawn there.
  double grid_y = 220;
};

// The map format centres on the aircraft, heading up; the plan on a leg of the route, north up:
// plan_center_leg when it is a leg of the route with a position, else the active waypoint, else
// (no active waypoint) the aircraft.
MapCentre map_centre() {
  MapCentre c;
  c.lat = aircraft_lat;
  c.lon = aircraft_lon;
  if (pl4mfd_mode != 2) {
    c.up = heading_true;
    return c;
  }
  c.grid_y = 155;
  c.up = 0.0;
  const int32_t leg = map_layer::plan_centre_leg(active_route, route_last(), active_wpt_index);
  // A negative leg means there is nothing to centre on, so the aircraft position stored above
  // stays in place.
  if (leg < 0) return c;
  c.lat = active_route[leg].lat;
  c.lon = active_route[leg].lon;
  return c;
}

// Whole design units of a position from the map centre.
void project_int(const MapCentre& c, double lat, double lon, double px_per_nm, int32_t* x, int32_t* y) {
  // The result is relative to the centre, not to the grid corner, so the caller's frame must have
  // its origin there. With up = 0 and 7 units per nm, a fix 10 nm due north lands 70 units above
  // the centre.
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(c.lat, c.lon, lat, lon, d, b);
  polar_to_screen_int(c.up, b, 0, 0, d * px_per_nm, x, y);
}

// GDI+ fixes the clip with the transform in force when it is set. The centred frame therefore has
// to come first, and later transform changes do not move the clip.
void set_clip(gp::Graphics* g, const DisplayState& st, const MapCentre& c) {
  centred_frame(g, st, 123, c.grid_y);
  gp::GraphicsPath region;
  if (pl4mfd_mode == 2) {
    // On the grid this covers columns 0 to 246 and rows 75 to 293, with the upper left corner cut
    // off along a slant from (0, 115) to (43, 75).
    const gp::Point corners[5] = {{-80, -80}, {123, -80}, {123, 138}, {-123, 138}, {-123, -40}};
    region.AddPolygon(corners, 5);
  } else {
    // The same circle as the outer range ring, so layers stop at the ring.
    region.AddEllipse(-140, -140, 280, 280);
  }
  g->SetClip(&region);
}

// Expects the layer space to be applied already. Positions, pen width and font size are multiplied
// by sx and sy here.
void draw_route(gp::Graphics* g, const MapCentre& c, const MapLayerSpace& space, double px_per_nm) {
  const double sx = space.sx, sy = space.sy;
  const gp::Pen pen{gp::Color(kWhite), static_cast<float>(2.0 * sx)};
  const gp::SolidBrush white{gp::Color(kWhite)}, cyan{gp::Color(kCyan)}, magenta{gp::Color(kMagenta)};
  const FontTool font{"Arial", 12.0 * sx};
  const int32_t a = active_wpt_index;
  // Rounds twice: first to whole design units, then down to whole scaled units. With ix = 35 and
  // sx = 1.5 the product 52.5 becomes 52.
  const auto point = [&](int32_t i, double* x, double* y) {
    int32_t ix = 0, iy = 0;
    project_int(c, active_route[i].lat, active_route[i].lon, px_per_nm, &ix, &iy);
    *x = std::trunc(ix * sx);
    *y = std::trunc(iy * sy);
  };
  double px = 0.0, py = 0.0;
  // No line runs into a row without a position, nor across it to the next leg.
  bool have_prev = false;
  for (int32_t i = 0; i <= route_last(); ++i) {
    if (is_marker_row(active_route[i])) {
      have_prev = false;
      continue;
    }
    double qx = 0.0, qy = 0.0;
    point(i, &qx, &qy);
    // The first leg, or the first one after a marker row, starts its line at its own point, so
    // nothing joins it to an earlier leg.
    if (!have_prev) {
      px = qx;
      py = qy;
    }
    line(g, pen, px, py, qx, qy);
    // Just the leg directly before the active one counts as passed. With a = 3, leg 2 is cyan, leg
    // 3 magenta, and legs 0 and 1 are white like those ahead.
    const bool passed = i == a - 1, active = i == a;
    const gp::SolidBrush& brush = passed ? cyan : (active ? magenta : white);
    text(g, font, brush, format_label(kTextMax, "%s", active_route[i].ident.c_str()), qx + 7.0 * sx, qy - 8.0 * sy);
    draw_map_symbol(g, qx, qy - 6.0 * sx, star_symbol, -99, sx, sy, passed ? 1 : (active ? 4 : 0), pl4mfd_range);
    px = qx;
    py = qy;
    have_prev = true;
  }
}

// Moves the origin to the projected aircraft position: an offset of (20, -30) puts it at (143,
// 125). The 155 must match the plan's grid_y. The frame is left rotated, which is harmless to the
// caller because no further layer follows on the plan.
void draw_plan_aircraft(gp::Graphics* g, const DisplayState& st, const MapCentre& c, double px_per_nm) {
  int32_t x = 0, y = 0;
  project_int(c, aircraft_lat, aircraft_lon, px_per_nm, &x, &y);
  // The plan is north up on true bearings, so the symbol points along the true heading.
  centred_frame(g, st, 123.0 + x, 155.0 + y, heading_true);
  const gp::Pen pen{gp::Color(kWhite), 2.0f};
  line(g, pen, -10, 0, 10, 0);
  line(g, pen, 0, -10, 0, 10);
  line(g, pen, -5, 10, 5, 10);
  line(g, pen, 0, 10, 0, 13);
}

}  // namespace

void draw_intersections_pl4mfd(DisplayState* state, gp::Graphics* g, double centre_lat, double centre_lon,
                               double px_per_nm) {
  // Written as !(x > 0) so that a NaN scale is refused too.
  if (state == nullptr || g == nullptr || !map_range_usable(pl4mfd_range) || !(px_per_nm > 0.0) ||
      !std::isfinite(px_per_nm))
    return;
  // Supplies the scale factors and a validity check; the space is not applied here, so the caller
  // must have set the transform.
  const MapLayerSpace space = map_layer_space(*state, kPl4mfdGridWidth, kPl4mfdGridHeight, 0, 0);
  if (!space.valid) return;
  const double sx = space.sx, sy = space.sy;
  const FontTool font{"Arial", 10.0 * sx};
  const gp::SolidBrush cyan{gp::Color(kCyan)};
  const double up = pl4mfd_mode == 2 ? 0.0 : heading_true;
  if (map_layer::needs_rebuild(nearby_intersections_600_build_lat, nearby_intersections_600_build_lon, centre_lat, centre_lon,
                    nearby_600_rebuild_nm)) {
    build_nearby_intersections_600(centre_lat, centre_lon);
  }
  if (map_layer::needs_rebuild(nearby_intersections_build_lat, nearby_intersections_build_lon, aircraft_lat, aircraft_lon,
                    nearby_near_rebuild_nm)) {
    build_nearby_intersections(centre_lat, centre_lon);
  }
  // Fixes well outside the view are dropped before projection: at range 40 the limit is 130 nm.
  const double limit = 2.0 * pl4mfd_range + 50.0;
  const int32_t count = std::min(nearby_intersections_count, nearby_intersection_limit);
  // The list is counted from 1, so count itself is a valid index.
  for (int32_t k = 1; k <= count; ++k) {
    const NavRecord& fix = nearby_intersections[k];
    double d = 0.0, b = 0.0;
    great_circle_dist_brg(centre_lat, centre_lon, fix.latitude, fix.longitude, d, b);
    // The negated test also skips a NaN distance.
    if (!(d <= limit)) continue;
    double x = 0.0, y = 0.0;
    polar_to_screen(up, b, 0.0, 0.0, d * px_per_nm, &x, &y);
    // Shifts the symbol off the raw position, and the label follows the symbol. For x = 30, y = 40
    // and a scale of 2, the symbol goes to (54, 72) and the label to (68, 64).
    const double sym_x = (x - 3.0) * sx, sym_y = (y - 4.0) * sy;
    draw_map_symbol(g, sym_x, sym_y, triangle_symbol, -99, sx, sy, 1, pl4mfd_range);
    text(g, font, cyan, format_label(6, "%s", fix.ident.c_str()), sym_x + 7.0 * sx, sym_y - 4.0 * sy);
  }
}

void draw_map_layers_pl4mfd(DisplayState* state, gp::Graphics* g, uint32_t draw_mode, double px_per_nm) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  // No scale (a range of 0 or below or not finite): no layers and no route.
  if (!map_range_usable(pl4mfd_range) || !(px_per_nm > 0.0) || !std::isfinite(px_per_nm)) return;
  const MapCentre c = map_centre();
  const MapLayerSpace space = map_layer_space(st, kPl4mfdGridWidth, kPl4mfdGridHeight, 123, c.grid_y);
  if (!space.valid) return;
  const bool map = pl4mfd_mode == 3;
  set_clip(g, st, c);
  // Must follow set_clip, which leaves its own centred frame active. It is repeated after several
  // layers below so that the next one starts from a known transform.
  apply_map_layer_space(g, space);

  const double range = pl4mfd_range;
  // Layers thin out as the range grows: at 40 all three groups can show, at 80 navaids and
  // airports, at 160 navaids alone.
  if (range <= 160.0 && (pl4mfd_navaids_on == 1 || pl4mfd_ndbs_on == 1)) {
    draw_navaids_pl4mfd(state, g, c.lat, c.lon, px_per_nm);
    apply_map_layer_space(g, space);
  }
  if (range <= 80.0 && pl4mfd_airports_on == 1) {
    draw_airports_pl4mfd(state, g, c.lat, c.lon, px_per_nm);
    apply_map_layer_space(g, space);
  }
  if (range <= 40.0 && pl4mfd_intersections_on == 1) {
    draw_intersections_pl4mfd(state, g, c.lat, c.lon, px_per_nm);
  }
  if (active_wpt_on_route()) draw_route(g, c, space, px_per_nm);
  if (map) {
    draw_tod_toc_markers(g, pl4mfd_radius_px, range, 0, 0, 10, space.sx, space.sy, aircraft_lat, aircraft_lon,
                         heading_true);
    apply_map_layer_space(g, space);
    if (selected_runway != -999) {
      draw_runway_centerline(g, pl4mfd_radius_px, 0, 0, range, space.sx, space.sy);
      apply_map_layer_space(g, space);
    }
  }
  if (hold_list[1].active_leg > 0) draw_holding_pl4mfd(state, g, 0, 0, px_per_nm);
  if (nd_boundaries_on == 1 && draw_mode != 3) draw_boundaries_pl4mfd(state, g);
  if (!map) draw_plan_aircraft(g, st, c, px_per_nm);
  // Needs a descent towards the selected altitude: a vertical speed of exactly -200, or a climb,
  // gives no arc.
  if (map && ap_master == 1.0 && ap_altitude_hold == 1.0 && indicated_altitude > ap_altitude_bug &&
      vertical_speed < -200.0) {
    draw_altitude_arc_pl4mfd(state, g, px_per_nm);
  }
  // Without this reset the map's heading box and the plan's "N", both drawn later above the clip's
  // top edge, would be cut away. The early returns come before the clip is set.
  g->ResetClip();
  design_frame(g, st);
}

}  // namespace vyr

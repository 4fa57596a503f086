/*
 * Draws the EHSI map, centred on the aircraft with the heading up, and the plan, centred on a
 * route waypoint with north up. The header and compass parts come first in design pixels; then a
 * circular clip is set and the navigation layers follow in a finer frame, where design offsets are
 * multiplied by fx and fy. The clip is lifted before the aircraft symbol, wind or north arrow is
 * drawn. The compass centre is shared state that the plan branch changes midway, so the order of
 * frame calls matters.
 */
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "navdb/geodesy.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "cdu/cdu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "nd/md80.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace md80_tools;

namespace {

struct MapTools : Pens {
  FontTool font13{"QV Arial", 13.0};
  FontTool font18{"QV Arial", 18.0};
  FontTool font10{"QV Arial", 10.0};
};

// The finer frame of the layers: 16 units per pixel, translated to the current compass centre.
void map_frame(gp::Graphics* g, const DisplayState& st, double fx, double fy) {
  const double w = st.pixel_width;
  const double h = st.pixel_height;
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(w / (w + h) / 16.0), static_cast<float>(h / (w + h) / 16.0));
  // Reads the shared centre at the time of the call, so the plan's change of md80_center_y must
  // come earlier.
  g->TranslateTransform(static_cast<float>(md80_center_x * fx), static_cast<float>(md80_center_y * fy));
}

}  // namespace

// Splits the flying time into whole hours and minutes and adds them to the clock with carries. For
// 300 nm at 240 kt from 23:50, 75 minutes become 1 h 15, the sum 24:65 carries to 25:05, and the
// result is 01:05.
bool md80_eta(double dist_nm, double ground_speed_kt, double zulu_h, double zulu_m, double* hour, double* minute) {
  if (hour == nullptr || minute == nullptr) return false;
  double t = dist_nm / ground_speed_kt * 60.0;
  // A ground speed of zero gives infinity or NaN and is caught here, before either output is
  // written.
  if (!std::isfinite(t) || !std::isfinite(zulu_h) || !std::isfinite(zulu_m)) return false;
  double hours = 0.0;
  if (t / 60.0 >= 1.0) {
    hours = std::trunc(t / 60.0);
    t -= 60.0 * hours;
  }
  double hh = zulu_h + hours;
  double mm = zulu_m + t;
  if (mm >= 60.0) {
    hh += 1.0;
    mm -= 60.0;
  }
  // Only one day is taken off, so the result is a clock time only while the sum stays below 48
  // hours.
  if (hh >= 24.0) hh -= 24.0;
  *hour = hh;
  *minute = mm;
  return true;
}

void draw_route_md80(DisplayState*, gp::Graphics* g, double fx, double fy, double map_up, double ref_lat,
                     double ref_lon, double px_per_nm) {
  if (g == nullptr || active_wpt_index == 999) return;
  const gp::Pen magenta{gp::Color(kMagenta), static_cast<float>(2.0 * fy)};
  const gp::SolidBrush white_brush{gp::Color(kWhite)};
  const gp::SolidBrush magenta_brush{gp::Color(kMagenta)};
  const FontTool font{"Arial", 12.0 * fy};
  // A corrupt last index stays inside the route table.
  const int32_t last = active_route_last < kRouteSlots ? active_route_last : kRouteSlots - 1;
  // Kept in design pixels; fx and fy are applied when the line is drawn.
  double prev_x = 0.0, prev_y = 0.0;
  bool have_prev = false;
  for (int32_t i = 0; i <= last; ++i) {
    // A DISCO or THEN row has no position: nothing drawn, and no line runs through it.
    if (is_marker_row(active_route[i])) {
      have_prev = false;
      continue;
    }
    double dist = 0.0, brg = 0.0;
    great_circle_dist_brg(ref_lat, ref_lon, active_route[i].lat, active_route[i].lon, dist, brg);
    double x = 0.0, y = 0.0;
    polar_to_screen(map_up, brg, 0.0, 0.0, dist * px_per_nm, &x, &y);
    if (have_prev) line(g, magenta, prev_x * fx, prev_y * fy, x * fx, y * fy);
    have_prev = true;
    // The active waypoint differs only in its symbol colour and magenta ident; its line is drawn
    // like the others.
    const bool active = i == active_wpt_index;
    draw_map_symbol(g, x * fx, (y - 6.0) * fy, star_symbol, -99, fx, fy, active ? 4 : 0, md80_range);
    text(g, font, active ? static_cast<const gp::Brush&>(magenta_brush) : white_brush, active_route[i].ident,
         (x + 7.0) * fx, (y - 7.0) * fy);
    prev_x = x;
    prev_y = y;
  }
}

void draw_map_md80(DisplayState* state, gp::Graphics* g, uint32_t draw_mode, double px_per_nm) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  if (st.pixel_width <= 0 || st.pixel_height <= 0) return;
  const MapTools t;
  const double heading = heading_magnetic;
  const bool plan = md80_mode == 2;
  const double ox = md80_center_x;
  const double oy = md80_center_y;

  centred_frame(g, st, ox, oy);
  if (active_wpt_index != 999) {
    const double d = dist_to_active_wpt;
    text(g, t.font13, t.white_brush,
         d >= 100.0 ? format_label(kLabelMax, "%-3.0fNM", d) : format_label(kLabelMax, "%-3.1fNM", d), -133, -200);
    text(g, t.font13, t.white_brush, "DTW", -133, -187);
    double hh = 0.0, mm = 0.0;
    // At 30 kt or less the ETA is left out while the distance stays.
    if (ground_speed > 30.0 && md80_eta(d, ground_speed, zulu_hour, zulu_minute, &hh, &mm)) {
      text(g, t.font13, t.white_brush, format_label(kLabelMax, "%02.0f%02.0fZ", hh, mm), 85, -200);
      text(g, t.font13, t.white_brush, "ETA", 90, -187);
    }
  }

  // The plan has its own half-range circle further down, so the card's inner ring is left out
  // there.
  draw_arc_scale(g, st, t, t.font18, ox, oy, heading, !plan);
  if (!plan) {
    centred_frame(g, st, ox, oy);
    text(g, t.font13, t.white_brush, half_range_label(), -75, -48);
  }
  draw_heading_bug_and_track(g, st, t, ox, oy, heading, !plan);

  centred_frame(g, st, ox, oy);
  gp::GraphicsPath clip;
  clip.AddEllipse(-180, -180, 360, 360);
  // The clip is fixed to the centre in force now and does not follow later transform changes,
  // including the plan's new centre.
  g->SetClip(&clip);

  if (plan) {
    // From here on the shared centre is the plan's, while ox and oy keep the old one. The new
    // value remains after the return.
    md80_center_y = 134;
    centred_frame(g, st, 133, 134);
    // The circle is drawn as two halves pulled apart: the upper is centred at y = -5 and the lower
    // at y = 10. The 15 pixel gap at each side leaves room for the range labels.
    g->DrawArc(&t.white, -70, -75, 140, 140, 180.0f, 180.0f);
    text(g, t.font13, t.white_brush, half_range_label(), -85, -5);
    text(g, t.font13, t.white_brush, half_range_label(), 55, -5);
    g->DrawArc(&t.white, -70, -60, 140, 140, 0.0f, 180.0f);
  }

  const double w = st.pixel_width;
  const double h = st.pixel_height;
  // Cancels the shrinking in map_frame: at 532 by 464 pixels fx is about 59.9, so a design x of
  // 133 becomes 7968 units and lands 266 pixels away, half the width.
  const double fx = 16.0 * (w + h) / kMd80GridWidth;
  const double fy = 16.0 * (w + h) / kMd80GridHeight;
  const double range = md80_range;

  map_frame(g, st, fx, fy);
  if (!plan) {
    draw_tod_toc_markers(g, md80_radius_px, range, 0, 0, 8, fx, fy, aircraft_lat, aircraft_lon, heading_true);
    // Wide ranges drop the dense layers: navaids and airports end above 160, intersections above
    // 80.
    if (md80_navaids_on == 1 && range <= 160.0) draw_navaids_md80(state, g, px_per_nm);
    if (md80_airports_on == 1 && range <= 160.0) draw_airports_md80(state, g, px_per_nm);
    if (md80_intersections_on == 1 && range <= 80.0) draw_intersections_md80(state, g, px_per_nm);
  }

  map_frame(g, st, fx, fy);
  if (active_wpt_index != 999) {
    // The plan view centres on a route waypoint (the plan leg, else the active one), north up.
    double ref_lat = aircraft_lat, ref_lon = aircraft_lon, map_up = heading_true;
    if (plan) {
      // If plan_centre supplies nothing, the aircraft position loaded above stays the reference.
      map_up = 0.0;
      map_layer::plan_centre(&ref_lat, &ref_lon);
    }
    draw_route_md80(state, g, fx, fy, map_up, ref_lat, ref_lon, px_per_nm);
  }
  if (!plan && selected_runway != -999) {
    draw_runway_centerline(g, md80_radius_px, 0, 0, range, fx, fy);
  }
  if (guided_hold() > 0) draw_holding_md80(state, g, 0, 0, fx, fy, px_per_nm);

  if (!plan) {
    centred_frame(g, st, md80_center_x, md80_center_y);
    // The arc is for descents only: the aircraft must be above the selected altitude and sinking
    // faster than 200 feet per minute with altitude hold on.
    if (ap_master == 1.0 && ap_altitude_hold == 1.0 && indicated_altitude > ap_altitude_bug &&
        vertical_speed < -200.0) {
      draw_altitude_arc_md80(state, g, px_per_nm);
    }
    if (airport_runway_count > 0 && range <= 2.5) draw_runways(g, md80_radius_px, 0, 0, range);
    if (nd_boundaries_on == 1 && draw_mode != 3) draw_boundaries_md80(state, g);
  }

  // Needed before the remaining symbols, which would otherwise still be cut at the circle.
  g->ResetClip();
  centred_frame(g, st, md80_center_x, md80_center_y);
  if (!plan) {
    line(g, t.white, 0, 0, 10, 20);
    line(g, t.white, 10, 20, -10, 20);
    line(g, t.white, -10, 20, 0, 0);
    // Below 1 both the wind speed and its arrow are hidden.
    if (wind_speed >= 1.0) {
      centred_frame(g, st, 10, 150);
      text(g, t.font10, t.white_brush, format_label(kLabelMax, "%2.0f", wind_speed), -5, 20);
      draw_wind_arrow(g, st, t.white1, 10, 150, heading);
    }
  } else {
    text(g, t.font13, t.white_brush, "N", 113, -5);
    line(g, t.white1, 120, 10, 120, 30);
    line(g, t.white1, 120, 10, 117, 15);
    line(g, t.white1, 120, 10, 123, 15);
  }
}

}  // namespace vyr

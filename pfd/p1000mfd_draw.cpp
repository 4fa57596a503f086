// Draw entry of the P1000 MFD: the kept picture with full or incremental repaints, the normal and
// plan views, and the clip regions that keep the map out of the text fields.
#include <cmath>

#include "display/colour.h"
#include "display/draw_frame.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_plan.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_draw.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace gp = gdiplus;

gp::ARGB p1000mfd_background() {
  return colour_from_settings(p1000mfd_bkgrd_color_red, p1000mfd_bkgrd_color_green, p1000mfd_bkgrd_color_blue);
}

// The keys ask for a repaint by setting the tick to 999, which does not itself pass this test; the
// full repaint comes once the tick is below 2 again.
bool p1000mfd_full_repaint() { return display_refresh_tick < 2; }

// Besides the drawing and the clip shapes, this decides which range the panel's range keys step:
// the TCAS range while it is true, else the map range.
bool p1000mfd_tcas_window_shown() { return nd_tcas_on == 1 && draw_tcas_window_on_p1000mfd == 1; }

// With a null state the transform stays as it was, so a caller cannot count on a reset in that
// case.
void p1000mfd_design_frame(gp::Graphics* g, const DisplayState* state) {
  if (g == nullptr || state == nullptr) return;
  apply_grid_scale(g, state->pixel_width, state->pixel_height, kP1000mfdGridWidth, kP1000mfdGridHeight);
}

void p1000mfd_text(gp::Graphics* g, std::string_view text, const char* family, double size_px, bool bold,
                   gp::ARGB colour, double x, double y) {
  // Non-finite numbers are stopped here, before the casts to float pass them on to the text
  // drawing.
  if (g == nullptr || text.empty() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(size_px)) return;
  draw_text_at(g, text, family, static_cast<float>(size_px), bold ? 1 : 0, colour, static_cast<float>(x),
               static_cast<float>(y));
}

// Variant 1 is the region for the heading scale and the bug, variant 2 the map region of the
// current view; other values leave the clip alone. The points are in design units and go through
// the current transform, so the design frame must be set before the call.
void draw_frame_p1000mfd(DisplayState*, gp::Graphics* g, int32_t variant) {
  if (g == nullptr || (variant != 1 && variant != 2)) return;
  const bool tcas = p1000mfd_tcas_window_shown();
  gp::GraphicsPath path(gp::FillModeAlternate);
  if (variant == 1) {
    if (tcas) {
      // With the TCAS window shown the region ends flat at y = 172, without the tip that otherwise
      // reaches down to (135, 215).
      const gp::Point pts[] = {{0, 0},     {267, 0},    {267, 90},  {267, 98}, {243, 90},
                               {205, 112}, {205, 172}, {73, 172},  {65, 109}, {26, 85}, {0, 85}};
      path.AddPolygon(pts, static_cast<gp::INT>(std::size(pts)));
    } else {
      const gp::Point pts[] = {{0, 0},     {267, 0},    {267, 90},  {267, 98}, {243, 90},  {205, 112},
                               {205, 172}, {135, 215}, {73, 172},  {65, 109}, {26, 85},   {0, 85}};
      path.AddPolygon(pts, static_cast<gp::INT>(std::size(pts)));
    }
  } else if (p1000mfd_plan_view == 1) {
    const int32_t bottom = tcas ? 171 : 185;
    const gp::Point pts[] = {{0, 10}, {210, 10}, {210, 60}, {268, 60}, {268, bottom}, {0, bottom}};
    path.AddPolygon(pts, static_cast<gp::INT>(std::size(pts)));
  } else {
    const gp::Point arc[] = {{27, 90},   {41, 70},   {56, 56},  {83, 38},  {103, 31}, {134, 27},
                             {165, 31},  {185, 38},  {212, 56}, {227, 70}, {240, 90}};
    // The curve ends at (240, 90), where the lines below begin, and they return to its start at
    // (27, 90), so the outline has no gap.
    path.AddCurve(arc, static_cast<gp::INT>(std::size(arc)), 0.5f);
    // With the TCAS window shown, the map between x = 41 and x = 220 stops at 171 instead of 271,
    // which keeps the layers out of the space below.
    const int32_t low = tcas ? 171 : 271;
    const gp::Point rest[] = {{240, 90}, {268, 130}, {268, 185}, {222, 185}, {220, 185}, {220, low},
                              {41, low}, {41, 185},  {0, 185},   {0, 130},   {27, 90}};
    path.AddLines(rest, static_cast<gp::INT>(std::size(rest)));
    path.CloseFigure();
  }
  // Replace mode drops the previous region, so successive calls do not intersect with each other.
  g->SetClip(&path, gp::CombineModeReplace);
}

namespace {

// Puts the sampled true heading back when the plan view drew its layers north up.
struct MapUpOverride {
  double saved;
  bool active;
  explicit MapUpOverride(bool north_up) : saved(heading_true), active(north_up) {
    if (active) heading_true = 0.0;
  }
  ~MapUpOverride() {
    if (active) heading_true = saved;
  }
  // A copy would write the saved heading back a second time, perhaps after something else had
  // changed it.
  MapUpOverride(const MapUpOverride&) = delete;
  MapUpOverride& operator=(const MapUpOverride&) = delete;
};

bool fix_info_present() { return !fix_info_table[1].ident.empty() || !fix_info_table[2].ident.empty(); }

}  // namespace

// The order of the steps matters: erase, heading scale under its own clip, map layers under the
// map clip, then the text fields and the TCAS window with no clip. The clip is set again between
// the steps because each group needs another region.
void draw_p1000mfd_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t mode) {
  if (hdc == nullptr) return;
  DisplayState local;
  DisplayState* st = p1000pfd::sized_state(state, &local, width, height);

  gp::Graphics graphics(hdc);
  gp::Graphics* g = &graphics;
  g->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  g->SetSmoothingMode(gp::SmoothingModeHighQuality);
  // This comes before the size check, so a display without power is cleared to transparent even
  // when its width or height is 0.
  if (display_power == 0 || mode == kDrawModeClearOnly) {
    g->Clear(gp::Color(0x00000000u));
    return;
  }
  if (width <= 0 || height <= 0) return;

  gp::SolidBrush black{gp::Color(0xFF000000u)};
  gp::SolidBrush background{gp::Color(p1000mfd_background())};
  p1000mfd_design_frame(g, st);
  if (p1000mfd_full_repaint()) {
    g->FillRectangle(&background, 0, 0, kP1000mfdGridWidth, kP1000mfdGridHeight);
  } else {
    // Only the map area is erased; the text fields keep their picture until they change.
    const gp::Point a[] = {{0, 85},    {14, 85},   {50, 30},  {115, 12}, {115, 0},  {155, 0},
                           {155, 12},  {220, 39},  {270, 100}, {210, 120}, {210, 175}, {135, 225},
                           {65, 180},  {55, 120},  {50, 105}, {50, 105}, {50, 105}, {0, 85}};
    const gp::Point b[] = {{0, 125},   {23, 95},   {50, 105},  {55, 120},  {65, 180},  {135, 225},
                           {210, 175}, {210, 120}, {250, 90},  {268, 98},  {268, 185}, {220, 185},
                           {220, 270}, {41, 270},  {41, 185},  {0, 185},   {0, 125}};
    g->FillPolygon(&black, a, static_cast<gp::INT>(std::size(a)));
    g->FillPolygon(&black, b, static_cast<gp::INT>(std::size(b)));
  }

  const bool plan = p1000mfd_plan_view == 1;
  // These are shared values that outlast the frame; toggle_p1000mfd_plan_view puts 148 and 53 back
  // when the plan view is left.
  if (plan) {
    p1000mfd_center_y = 116;
    p1000mfd_radius_px = 75;
  }
  // It must stand before map_up is read, which is then 0 in the plan view, and it lasts until the
  // function returns, so all later layers see the same heading. The compass scale and the bug use
  // heading_magnetic and are not affected.
  const MapUpOverride north_up(plan);
  const double map_up = heading_true;

  // A range that is 0, negative or not finite draws no map layer.
  double px_per_nm = 0.0;
  const bool map_ok = map_scale(p1000mfd_radius_px, p1000mfd_range, &px_per_nm);
  const int32_t radius = p1000mfd_radius_px;
  const int32_t cx = p1000mfd_center_x;
  const int32_t cy = p1000mfd_center_y;
  const double range = p1000mfd_range;
  const bool panel = p1000mfd_cntr_active != 0;
  // Index 999 means there is no active waypoint; the route, the waypoint data and the tod/toc
  // markers are then left out.
  const bool route = active_wpt_index != 999;

  draw_frame_p1000mfd(st, g, plan ? 2 : 1);
  draw_compass_p1000mfd(st, g);
  if (!plan) {
    draw_heading_bug_p1000mfd(st, g);
    g->ResetClip();
    draw_frame_p1000mfd(st, g, 2);
  }
  if (map_ok) {
    if (p1000mfd_navaids_on == 1) draw_navaids_p1000mfd(st, g);
    // On the range key's ladder only the 160 step is above this limit, so the airports disappear
    // there while the navaids stay.
    if (p1000mfd_airports_on == 1 && range <= 80.0) draw_airports_p1000mfd(st, g, px_per_nm);
    if (!panel && nd_boundaries_on == 1 && mode != kDrawModeReduced) {
      // The centre is passed as unsigned, so a negative value is raised to 0 first; -1 would
      // otherwise turn into 4294967295.
      draw_atc_boundaries(g, radius, static_cast<uint32_t>(cx < 0 ? 0 : cx), static_cast<uint32_t>(cy < 0 ? 0 : cy),
                          range, map_up);
    }
    if (!panel && selected_runway > 0) draw_runway_centerline(g, radius, cx, cy, range, 1.0, 1.0);
    if (!panel && airport_runway_count > 0 && range <= 2.5) draw_runways(g, radius, cx, cy, range);
    if (route) draw_route_p1000mfd(st, g, px_per_nm);
    if (fix_info_present()) draw_fix_info_p1000mfd(st, g, px_per_nm);
  }
  g->ResetClip();
  draw_frame_p1000mfd(st, g, 2);
  if (route) draw_waypoint_data_p1000mfd(st, g);
  // The clip points are scaled by the current transform, so the design frame is set again before
  // the region is rebuilt.
  p1000mfd_design_frame(g, st);
  draw_frame_p1000mfd(st, g, 2);
  if (map_ok) {
    if (guided_hold() > 0 && !plan) draw_holding_p1000mfd(st, g, cx, cy, px_per_nm);
    // The arc is for a descent towards the selected altitude: autopilot and altitude hold on, the
    // aircraft still above the bug and sinking faster than 200 ft/min.
    if (draw_bod_arc_on_p1000mfd == 1 && ap_master == 1.0 && ap_altitude_hold == 1.0 &&
        indicated_altitude > ap_altitude_bug && vertical_speed < -200.0 && !plan) {
      draw_altitude_arc_p1000mfd(st, g, px_per_nm);
    }
    if (dist_to_destination > 8.0 && route) {
      draw_tod_toc_markers(g, radius, range, static_cast<uint32_t>(cx < 0 ? 0 : cx),
                           static_cast<uint32_t>(cy < 0 ? 0 : cy), 2, 1.0, 1.0, aircraft_lat, aircraft_lon, map_up);
    }
  }
  // The text fields lie largely outside the map region and would be cut off if its clip were still
  // set.
  g->ResetClip();
  draw_data_fields_p1000mfd(st, g);
  if (p1000mfd_tcas_window_shown()) {
    g->ResetClip();
    draw_tcas_window_p1000mfd(st, g);
  }
}

}  // namespace vyr

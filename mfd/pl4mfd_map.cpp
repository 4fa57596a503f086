// The PROLINE4 MFD map formats: the heading-up moving map (format 3) and the north-up plan
// (format 2), each below the data header and waypoint table.
#include <cmath>

#include "display/label_text.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace pl4mfd_tools;

namespace {

// Row of the aircraft on the map. With a radius of 140 the outer ring tops out at row 80, which
// the heading box and compass labels are placed against.
constexpr double kMapCentreY = 220;
constexpr double kPlanCentreY = 155;

// Built anew for each draw and released when the draw function returns, so no GDI+ object outlives
// the frame.
struct MapTools {
  gp::Pen white{gp::Color(kWhite), 2.0f};
  gp::Pen green{gp::Color(kGreen), 2.0f};
  gp::Pen magenta{gp::Color(kMagenta), 2.0f};
  gp::Pen magenta_dash{gp::Color(kMagenta), 1.0f};
  gp::SolidBrush white_brush{gp::Color(kWhite)};
  gp::SolidBrush magenta_brush{gp::Color(kMagenta)};
  gp::SolidBrush background{gp::Color(background_colour())};
  FontTool arial9{"Arial", 9.0};
  FontTool arial11{"Arial", 11.0};
  FontTool arial13{"Arial", 13.0};
  FontTool qv11{"QV Arial", 11.0};
  FontTool qv13{"QV Arial", 13.0};
  MapTools() { magenta_dash.SetDashStyle(gp::DashStyleDash); }
};

bool usable_surface(const DisplayState* state, gp::Graphics* g) {
  return state != nullptr && g != nullptr && state->pixel_width > 0 && state->pixel_height > 0;
}

void range_rings(gp::Graphics* g, const DisplayState& st, const MapTools& t, double px_per_nm) {
  centred_frame(g, st, 123, kMapCentreY);
  g->DrawEllipse(&t.white, -140, -140, 280, 280);
  // GDI+ angles run clockwise from the right, so 350 degrees from 200 ends at 190. The 10 degree
  // gap at the left makes room for the half-range label.
  g->DrawArc(&t.white, -70, -70, 140, 140, 200.0f, 350.0f);
  text(g, t.qv11, t.white_brush, format_label(kTextMax, "%-3.0f", pl4mfd_range), -125, -65);
  const double half = pl4mfd_range / 2.0;
  // Half of 5 is 2.5 and needs its decimal; other ranges are printed as whole numbers.
  text(g, t.qv11, t.white_brush, pl4mfd_range == 5.0 ? format_label(kTextMax, "%3.1f", half) : format_label(kTextMax, "%3.0f", half), -85, -25);
  // The dashes mark 1.5 to 2 nm from the aircraft at the short ranges.
  const bool dashes = pl4mfd_range <= 20.0 && px_per_nm > 0.0;
  // At 14 units per nm the dashes run from 21 to 28 units out.
  const int32_t dash_in = saturate_i32(1.5 * px_per_nm), dash_out = saturate_i32(2.0 * px_per_nm);
  for (int a = 0; a < 360; a += 30) {
    centred_frame(g, st, 123, kMapCentreY, a);
    // The ticks straddle the inner ring at radius 70, and those at 150, 180 and 210 degrees,
    // behind the aircraft, are left out.
    if (a < 150 || a > 210) line(g, t.white, 0, -68, 0, -72);
    if (dashes) line(g, t.white, 0, -dash_in, 0, -dash_out);
  }
}

void compass_arc(gp::Graphics* g, const DisplayState& st, const MapTools& t) {
  const double heading = heading_magnetic;
  for (int c = 0; c < 360; c += 5) {
    const double r = c - heading;
    // Keeps marks less than 60 degrees from the top, including across north. With heading 350,
    // mark 10 gives r = -340, the same direction as 20 degrees right.
    if (!((r > 300.0 && r < 360.0) || (r > -360.0 && r < -300.0) || (r > -60.0 && r < 60.0))) continue;
    centred_frame(g, st, 123, kMapCentreY, r);
    line(g, t.white, 0, -140, 0, c % 10 == 0 ? -148 : -144);
    // Labels are in tens of degrees, so 90 reads 9 and 120 reads 12; two digits start further left
    // to stay centred.
    if (c % 30 == 0) text(g, t.qv11, t.white_brush, format_label(kTextMax, "%d", c / 10), c < 100 ? -5 : -8, -160);
  }
}

// Has to follow the compass and layers, because the fill hides what they drew beneath the readout.
// The pointer tip at row 79 ends just above the ring.
void heading_box(gp::Graphics* g, const DisplayState& st, const MapTools& t) {
  design_frame(g, st);
  g->FillRectangle(&t.background, 107, 62, 32, 12);
  polyline(g, t.white, {{107, 64}, {107, 74}, {118, 74}, {123, 79}, {128, 74}, {139, 74}, {139, 64}});
  text(g, t.qv13, t.white_brush, format_label(kTextMax, "%03.0f", heading_magnetic), 109, 61);
}

void heading_bug_track_aircraft(gp::Graphics* g, const DisplayState& st, const MapTools& t) {
  const bool recent = heading_bug_changed_ticks > 0;
  design_frame(g, st);
  if (recent) text(g, t.arial9, t.magenta_brush, format_label(kTextMax, "HDG %03.0f", heading_bug), 46, 61);
  // The difference needs no wrapping, since a rotation repeats after 360 degrees. Bug 90 with
  // heading 60 sits 30 degrees right of the top.
  centred_frame(g, st, 123, kMapCentreY, heading_bug - heading_magnetic);
  polygon(g, t.magenta, {{0, -140}, {10, -140}, {10, -145}, {5, -145}, {0, -140}, {-5, -145}, {-10, -145},
                         {-10, -140}, {0, -140}});
  if (recent) line(g, t.magenta_dash, 0, 0, 0, -140);
  centred_frame(g, st, 123, kMapCentreY, ground_track - heading_magnetic);
  g->DrawEllipse(&t.green, -3, -145, 6, 6);
  // Drops the track rotation, so the aircraft symbol points straight up on this heading-up format.
  centred_frame(g, st, 123, kMapCentreY);
  line(g, t.white, -10, 0, 10, 0);
  line(g, t.white, 0, -10, 0, 10);
  line(g, t.white, -5, 10, 5, 10);
  line(g, t.white, 0, 10, 0, 13);
}

}  // namespace

void draw_map_pl4mfd(DisplayState* state, gp::Graphics* g, uint32_t draw_mode, double px_per_nm) {
  if (!usable_surface(state, g)) return;
  const DisplayState& st = *state;
  const MapTools t;
  design_frame(g, st);
  draw_waypoint_table_pl4mfd(state, g, false);
  range_rings(g, st, t, px_per_nm);
  compass_arc(g, st, t);
  // Comes after the rings and compass and before the heading box, bug and aircraft, which must
  // stay on top.
  draw_map_layers_pl4mfd(state, g, draw_mode, px_per_nm);
  heading_box(g, st, t);
  draw_wind_arrow(g, st, t.white);
  heading_bug_track_aircraft(g, st, t);
  design_frame(g, st);
}

void draw_plan_pl4mfd(DisplayState* state, gp::Graphics* g, uint32_t draw_mode, double px_per_nm) {
  if (!usable_surface(state, g)) return;
  const DisplayState& st = *state;
  const MapTools t;
  design_frame(g, st);
  draw_waypoint_table_pl4mfd(state, g, true);
  centred_frame(g, st, 123, kPlanCentreY);
  // Radius 70 is the full range here, whereas on the map it marks half.
  g->DrawEllipse(&t.white, -70, -70, 140, 140);
  text(g, t.arial11, t.white_brush, format_label(kTextMax, "%-3.0f", pl4mfd_range), pl4mfd_range >= 100.0 ? -10 : -7, -70);
  draw_map_layers_pl4mfd(state, g, draw_mode, px_per_nm);
  // The layers return early when there is no scale, leaving the centred frame from above active;
  // "N" is placed in grid coordinates and would land elsewhere.
  design_frame(g, st);
  text(g, t.arial13, t.white_brush, "N", 118, 70);
  draw_wind_arrow(g, st, t.white);
  design_frame(g, st);
}

}  // namespace vyr

// MD-80 EHSI: the draw entry's formats (rose, arc, map) and their drawing helpers.
#pragma once
#include <cstdint>
#include <string>

#include "display/display_state.h"
#include "nd/nd_tools.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the display.
inline constexpr int32_t kMd80GridWidth = 266;
inline constexpr int32_t kMd80GridHeight = 232;

// The centre knob: 1 shows the ADF pointer and its legend in the rose and arc.
extern uint32_t md80_adf_pointer_on;

// Formats, called by draw_md80_display after the background.
void draw_rose_md80(DisplayState* state, gdiplus::Graphics* g);
void draw_arc_md80(DisplayState* state, gdiplus::Graphics* g);
// Map (mode 3) and plan (mode 2); called only with a usable map scale.
void draw_map_md80(DisplayState* state, gdiplus::Graphics* g, uint32_t draw_mode, double px_per_nm);
// The active route in the map frame (fx, fy map units per design pixel).
void draw_route_md80(DisplayState* state, gdiplus::Graphics* g, double fx, double fy, double map_up,
                     double ref_lat, double ref_lon, double px_per_nm);
// The ETA of the map header: hour and minute (not yet rounded) of the arrival at the active
// waypoint. False, leaving both alone, when a value is not finite.
bool md80_eta(double dist_nm, double ground_speed_kt, double zulu_h, double zulu_m, double* hour, double* minute);

// MD80_EHSI_CTRL controls (host mouse-handler signature; every one returns 0).
int32_t turn_md80_mode_knob_left(int32_t, int32_t, uint32_t);
int32_t turn_md80_mode_knob_right(int32_t, int32_t, uint32_t);
int32_t turn_md80_adf_knob(int32_t, int32_t, uint32_t);
int32_t turn_md80_range_knob_left(int32_t, int32_t, uint32_t);
int32_t turn_md80_range_knob_right(int32_t, int32_t, uint32_t);
int32_t press_md80_naid_key(int32_t, int32_t, uint32_t);
int32_t press_md80_arpt_key(int32_t, int32_t, uint32_t);
int32_t press_md80_data_key(int32_t, int32_t, uint32_t);
int32_t press_md80_wpt_key(int32_t, int32_t, uint32_t);
int32_t press_md80_tcas_key(int32_t, int32_t, uint32_t);
// The panel's click areas, ended by a zeroed entry.
MouseRect* md80_ctrl_mouse_rects();
// Shows the knob caps (elements 1 to 3) and lights the five lamps (4 to 8) from the overlay flags.
void md80_ctrl_lamps(ElementHeader* first);

namespace md80_tools {

namespace gp = gdiplus;
// The shared frames, lines, fonts, text, readings and palette.
using namespace nd_tools;

// The longest label the display shows.
inline constexpr size_t kLabelMax = 16;

// Reset and scale to the design grid 266 x 232; then translated to (cx, cy) and rotated by angle
// degrees (non-finite angles: not rotated).
inline void design_frame(gp::Graphics* g, const DisplayState& st) {
  nd_tools::grid_frame(g, st, kMd80GridWidth, kMd80GridHeight);
}
inline void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle = 0.0) {
  nd_tools::centred_grid_frame(g, st, kMd80GridWidth, kMd80GridHeight, cx, cy, angle);
}

// The pens and brushes every format draws with.
struct Pens {
  gp::Pen white{gp::Color(kWhite), 2.0f};
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::Pen blue{gp::Color(kBlue), 2.0f};
  gp::Pen magenta{gp::Color(kMagenta), 2.0f};
  gp::Pen green_dash{gp::Color(kGreen), 2.0f};
  gp::SolidBrush white_brush{gp::Color(kWhite)};
  gp::SolidBrush green_brush{gp::Color(kGreen)};
  gp::SolidBrush magenta_brush{gp::Color(kMagenta)};
  Pens() { green_dash.SetDashStyle(gp::DashStyleDash); }
};

// The parts the rose, arc and map formats draw alike.
// Half the selected range, one decimal at 5 nm and below, more where the distance has them (0.25).
std::string half_range_label();
// The glideslope scale at the right edge, its centre at centre_y (design frame).
void draw_glideslope(gp::Graphics* g, const Pens& t, double centre_y);
// The ADF1 legend and its pointer symbol at the lower left (design frame).
void draw_adf_legend(gp::Graphics* g, const Pens& t, const FontTool& font13);
// The ILS/VOR legend (with a NAV1 signal) and the wind speed and arrow at the lower left.
void draw_nav_and_wind_legends(gp::Graphics* g, const DisplayState& st, const Pens& t, const FontTool& font13,
                               const FontTool& font10, bool nav1, double heading);
// The wind arrow centred at (x, y), turned by wind_arrow_angle.
void draw_wind_arrow(gp::Graphics* g, const DisplayState& st, const gp::Pen& pen, double x, double y,
                     double heading);
// The arc card round (cx, cy): the outer arc, with inner_ring the half-range ring and its top tick,
// the lubber triangle, and the heading marks and labels within 65 degrees of the nose.
void draw_arc_scale(gp::Graphics* g, const DisplayState& st, const Pens& t, const FontTool& font18, double cx,
                    double cy, double heading, bool inner_ring);
// The heading bug (with bug_line its dashed line from the centre) and the track diamond on the arc.
void draw_heading_bug_and_track(gp::Graphics* g, const DisplayState& st, const Pens& t, double cx, double cy,
                                double heading, bool bug_line);
// The aircraft cross at the frame's origin.
void draw_aircraft_cross(gp::Graphics* g, const gp::Pen& pen);

// The TO test of the course pointer: |b - obs| < 90, b the station bearing reduced below 360.
inline bool nav1_to(double relative_bearing, double heading, double obs) {
  return nd_tools::nav1_course_to_station(relative_bearing, heading, obs);
}

}  // namespace md80_tools

}  // namespace vyr

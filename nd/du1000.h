// DU-1000 EHSI: the draw entry's formats (full rose, expanded arc, north-up plan), the map layer
// set with the selected runways and the data fields, and their drawing helpers.
#pragma once
#include <cstdint>
#include <string>

#include "display/display_state.h"
#include "nd/nd_tools.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the display.
inline constexpr int32_t kDu1000GridWidth = 318;
inline constexpr int32_t kDu1000GridHeight = 310;

// Popup window of both gauges.
inline constexpr uint32_t kDu1000Window = 4017;

// Mouse handler of both gauges: toggles the popup window; returns what the host returns.
int32_t toggle_du1000_ehsi_window(int32_t x, int32_t y, uint32_t flags);

// Formats, called by draw_du1000_display after the background; each sets its own transforms and
// leaves no clip.
void draw_rose_du1000(DisplayState* state, gdiplus::Graphics* g);                   // mode 0
void draw_arc_du1000(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);  // modes 1 and 3
void draw_plan_du1000(DisplayState* state, gdiplus::Graphics* g);                   // mode 2

// The map of modes 2 (north up, centred on a route leg) and 3 (heading up, centred on the
// aircraft), px_per_nm the design pixels per nm. A scale or surface that cannot be drawn draws no
// map. Leaves the world transform as it found it and no clip.
void draw_map_layers_du1000(DisplayState* state, gdiplus::Graphics* g, uint32_t draw_mode, double px_per_nm);
// The selected departure (which 1) or arrival (which 2) runway within 100 nm of the reference, in
// the map frame the caller set (fx, fy map units per design pixel). Other values, a runway number
// outside the slot's runways or a threshold 100 nm or more away draw nothing. Leaves the world
// transform as it found it.
void draw_runway_marks_du1000(DisplayState* state, gdiplus::Graphics* g, double ref_lat, double ref_lon, double fx,
                              double fy, uint32_t which, double px_per_nm);
// Speeds, radio or waypoint information, range labels and the wind, in the design grid. Leaves the
// world transform as it found it.
void draw_data_fields_du1000(DisplayState* state, gdiplus::Graphics* g);

namespace du1000_tools {

namespace gp = gdiplus;

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kBlue = 0xFF02A7EBu;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kAmber = 0xFFE3CF8Au;

// The longest text the display shows; runway designators have room for three characters.
inline constexpr size_t kLabelMax = 16;
inline constexpr size_t kDesignatorMax = 3;

// Reset and scale to the design grid 318 x 310; then translated to (cx, cy) and rotated by angle
// degrees (non-finite angles: not rotated).
inline void design_frame(gp::Graphics* g, const DisplayState& st) {
  nd_tools::grid_frame(g, st, kDu1000GridWidth, kDu1000GridHeight);
}
inline void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle = 0.0) {
  nd_tools::centred_grid_frame(g, st, kDu1000GridWidth, kDu1000GridHeight, cx, cy, angle);
}

// The TO test of the course pointer: the station bearing (relative bearing + heading, below 360)
// lies within 90 degrees of the course, the difference taken the short way round.
inline bool nav1_to(double relative_bearing, double heading, double obs) {
  return nd_tools::nav1_course_to_station(relative_bearing, heading, obs);
}
using nd_tools::fill;
using nd_tools::FontTool;
using nd_tools::line;
using nd_tools::polyline;
using nd_tools::text;

// The NAV1 active frequency text, the BCD digits 0950 being 109.50 MHz.
std::string nav1_frequency_text();
// The heading bug against the heading: the smaller angle between them and whether the bug lies
// counter-clockwise (left) of the heading.
void heading_bug_offset(double heading, double bug, double* angle, bool* left);
// The wind arrow's rotation: trunc(wind direction + 180), less 360 from 361 on, minus the heading.
double wind_arrow_angle(double wind_direction, double heading);

}  // namespace du1000_tools

}  // namespace vyr

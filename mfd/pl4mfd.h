// The PROLINE4 MFD (HSI rose, arc, plan and moving map, with its data header and waypoint table),
// its two control panels and the PROLINE EICAS: their state, formats and drawing helpers.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/display_state.h"
#include "display/map_layer_common.h"
#include "nd/nd_tools.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grids of the MFD and of the EICAS strip.
inline constexpr int32_t kPl4mfdGridWidth = 247;
inline constexpr int32_t kPl4mfdGridHeight = 285;
inline constexpr int32_t kPleicasGridWidth = 486;
inline constexpr int32_t kPleicasGridHeight = 110;

// Bearing pointer sources: 0 off, 1 VOR1 (VOR2 for the second), 2 ADF, 3 FMS.
extern uint32_t pl4mfd_bearing_ptr1;
extern uint32_t pl4mfd_bearing_ptr2;

// Formats, called by draw_pl4mfd_display after the background. The map and plan formats get a
// px_per_nm of 0 when the range cannot be drawn; they then draw no map layers and no route.
void draw_hsi_pl4mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_arc_pl4mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_plan_pl4mfd(DisplayState* state, gdiplus::Graphics* g, uint32_t draw_mode, double px_per_nm);
void draw_map_pl4mfd(DisplayState* state, gdiplus::Graphics* g, uint32_t draw_mode, double px_per_nm);

// Everything projected from latitude and longitude on the map and plan formats; leaves the clip
// reset and the world transform at the design grid.
void draw_map_layers_pl4mfd(DisplayState* state, gdiplus::Graphics* g, uint32_t draw_mode, double px_per_nm);
// The intersection layer of those formats, drawn into the current (layer) frame.
void draw_intersections_pl4mfd(DisplayState* state, gdiplus::Graphics* g, double centre_lat, double centre_lon,
                               double px_per_nm);

// The data header, the four-row waypoint table and the wind line of the map (plan false) and
// plan formats, in the design-grid frame.
void draw_waypoint_table_pl4mfd(DisplayState* state, gdiplus::Graphics* g, bool plan);

// The EICAS instruments, in the strip's design grid.
void draw_engines_pleicas(DisplayState* state, gdiplus::Graphics* g, int32_t pixel_width, int32_t pixel_height);

// PROLINE4_MFD_CTRL and PROLINE4_AUX_CTRL handlers (host mouse-handler signature; each returns 0).
int32_t cycle_pl4mfd_bearing_ptr1(int32_t, int32_t, uint32_t);
int32_t cycle_pl4mfd_bearing_ptr2(int32_t, int32_t, uint32_t);
int32_t toggle_pl4mfd_ndbs(int32_t, int32_t, uint32_t);
// The panels' click areas, each list ended by a zeroed entry.
const MouseRect* pl4mfd_ctrl_mouse_rects();
const MouseRect* pl4mfd_aux_mouse_rects();
// PRE_UPDATE of PROLINE4_AUX_CTRL: lamp n (element n after the panel bitmap) follows its flag.
void pl4mfd_aux_lamps(ElementHeader* first);

namespace pl4mfd_tools {

namespace gp = gdiplus;
// The shared frames, lines, fonts, text, readings and palette.
using namespace nd_tools;

// The longest text the display prints in one place (the cut of its format_label texts).
inline constexpr size_t kTextMax = 40;
// The NAV1 identifier is read no further than this many bytes.
inline constexpr size_t kNav1IdentMax = 8;

// The background colour of the MFD and the EICAS from the three colour settings.
gp::ARGB background_colour();

// Reset and scale to the 247 x 285 grid; then translated to (cx, cy) and rotated by angle degrees
// clockwise (a non-finite angle is not applied).
inline void design_frame(gp::Graphics* g, const DisplayState& st) {
  nd_tools::grid_frame(g, st, kPl4mfdGridWidth, kPl4mfdGridHeight);
}
inline void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle = 0.0) {
  nd_tools::centred_grid_frame(g, st, kPl4mfdGridWidth, kPl4mfdGridHeight, cx, cy, angle);
}

// A circle of diameter d centred at (x, y).
void circle(gp::Graphics* g, const gp::Pen& pen, int32_t x, int32_t y, int32_t d);

// A time to go split into whole hours and minutes: the minutes are rounded to a whole number
// first, so 59.7 minutes read 1:00 and never 0:60. False for a value that is not finite or is
// negative (nothing to show).
bool split_minutes(double minutes, double* hours, double* mins);

// The NAV1 station identifier (host variable 47), at most kNav1IdentMax bytes; empty when NAV1
// receives nothing or the host gives no text.
std::string nav1_ident();

// The wind arrow of the map and plan formats at (20, 90), when the wind is 1 kt or more.
void draw_wind_arrow(gp::Graphics* g, const DisplayState& st, const gp::Pen& pen);

}  // namespace pl4mfd_tools

}  // namespace vyr

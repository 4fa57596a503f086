// MD-80 EHSI: the draw entry's formats (rose, arc, map) and their drawing helpers.
#pragma once
#include <cstdint>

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

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kBlue = 0xFF02A7EBu;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;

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

using nd_tools::fill;
using nd_tools::FontTool;
using nd_tools::line;
using nd_tools::polyline;
using nd_tools::text;
using nd_tools::wind_arrow_angle;

// The TO test of the course pointer: |b - obs| < 90, b the station bearing reduced below 360.
inline bool nav1_to(double relative_bearing, double heading, double obs) {
  return nd_tools::nav1_course_to_station(relative_bearing, heading, obs);
}

}  // namespace md80_tools

}  // namespace vyr

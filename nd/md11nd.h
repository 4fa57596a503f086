// QV MD-11 ND: the renderers of the display (compass, route, plan format, data fields), its
// drawing helpers and the MD11_EFIS_CTRL panel's click handlers.
#pragma once
#include <cstdint>
#include <string>

#include "display/display_state.h"
#include "nd/nd_tools.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the display.
inline constexpr int32_t kMd11ndGridWidth = 240;
inline constexpr int32_t kMd11ndGridHeight = 258;

// First bearing pointer on ADF 1 (the VOR 1 flag of nd_state.h shows NAV 1).
extern uint32_t md11nd_adf1_pointer_on;

// Renderers, called by draw_md11nd_display; scale in design units per nautical mile.
void draw_compass_md11nd(DisplayState* state, gdiplus::Graphics* g, double scale);
void draw_plan_md11nd(DisplayState* state, gdiplus::Graphics* g, double scale);
void draw_route_md11nd(DisplayState* state, gdiplus::Graphics* g, double scale);
void draw_data_fields_md11nd(DisplayState* state, gdiplus::Graphics* g);

// MD11_EFIS_CTRL buttons (host mouse-handler signature; every one returns 0).
int32_t press_md11efis_brdy_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_wpt_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_vor_ndb_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_arpt_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_map_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_plan_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_vor_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_appr_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_tcas_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_vor1_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_adf1_key(int32_t, int32_t, uint32_t);
int32_t press_md11efis_range_incr(int32_t, int32_t, uint32_t);
int32_t press_md11efis_range_decr(int32_t, int32_t, uint32_t);
int32_t press_md11efis_vor2_key(int32_t, int32_t, uint32_t);
// The panel's click areas, ended by a zeroed entry (one parent per button, 34 x 23).
MouseRect* md11efis_mouse_rects();

namespace md11nd_tools {

namespace gp = gdiplus;
// The shared frames, lines, fonts, text, readings and palette.
using namespace nd_tools;

// The longest label the display shows (idents included).
inline constexpr size_t kLabelMax = 40;

// Reset and scale to the design grid 240 x 258; then translated to (cx, cy) and rotated by angle degrees.
inline void design_frame(gp::Graphics* g, const DisplayState& st) {
  nd_tools::grid_frame(g, st, kMd11ndGridWidth, kMd11ndGridHeight);
}
inline void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle = 0.0) {
  nd_tools::centred_grid_frame(g, st, kMd11ndGridWidth, kMd11ndGridHeight, cx, cy, angle);
}

// A text host variable (empty when the host gives none) and a BCD host variable as its decimal number.
std::string host_text(uint32_t number);
double host_bcd(uint32_t number);

// The white aircraft outline and centre dot in the current frame.
void draw_md11nd_aircraft(gp::Graphics* g);

}  // namespace md11nd_tools

}  // namespace vyr

// QV MD-11 ND: the renderers of the display (compass, route, plan format, data fields), its
// drawing helpers and the MD11_EFIS_CTRL panel's click handlers.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "display/display_state.h"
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

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kBlue = 0xFF02A7EBu;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;

// The longest label the display shows (idents included).
inline constexpr size_t kLabelMax = 40;

// Reset and scale to the design grid 240 x 258.
void design_frame(gp::Graphics* g, const DisplayState& st);
// design_frame, translated to (cx, cy) and rotated by angle degrees.
void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle = 0.0);

void line(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2, double y2);
void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points);
void fill(gp::Graphics* g, const gp::Brush& brush, std::initializer_list<gp::Point> points);

struct FontTool {
  gp::FontFamily family;
  gp::Font font;
  FontTool(const char* name, double size_px, bool bold = true);
};
// A narrow text with its top-left corner at (x, y); empty texts and non-finite points draw nothing.
void text(gp::Graphics* g, const FontTool& font, const gp::Brush& brush, std::string_view s, double x, double y);

// A text host variable (empty when the host gives none) and a BCD host variable as its decimal number.
std::string host_text(uint32_t number);
double host_bcd(uint32_t number);

// The white aircraft outline and centre dot in the current frame.
void draw_md11nd_aircraft(gp::Graphics* g);

}  // namespace md11nd_tools

}  // namespace vyr

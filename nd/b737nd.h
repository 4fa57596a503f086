// The QV B737 ND: its draw entry's renderers (rose, expanded compass, route, modified route,
// data fields, course line, trend vector), the traffic binding of QV_B737_ND_NB and the two EFIS
// control panels QV_B737_EFIS_CNTR and QV_B737_EFIS_CNTR_BR.
#pragma once
#include <cstdint>
#include <string>

#include "display/display_state.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gauge/panel_functions.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the display.
inline constexpr int32_t kB737ndGridWidth = 244;
inline constexpr int32_t kB737ndGridHeight = 302;

// Renderers, each drawing in the graphics of the draw call and setting its own transform.
void draw_rose_b737nd(DisplayState* state, gdiplus::Graphics* g);
void draw_compass_arc_b737nd(DisplayState* state, gdiplus::Graphics* g);
void draw_data_fields_b737nd(DisplayState* state, gdiplus::Graphics* g);
// Map layers; scale in design units per nautical mile.
void draw_route_b737nd(DisplayState* state, gdiplus::Graphics* g, double scale);
void draw_mod_route_b737nd(DisplayState* state, gdiplus::Graphics* g, double scale);
void draw_course_line_b737nd(DisplayState* state, gdiplus::Graphics* g, double scale);
void draw_trend_vector_b737nd(DisplayState* state, gdiplus::Graphics* g, double scale);

// Traffic of another module: the two bound records ("tcas_targets", "tcas_target_cnt").
extern ModuleVar tcas_targets_var;
extern ModuleVar tcas_target_cnt_var;
// PRE_UPDATE of QV_B737_ND_NB: keeps the bound block pointer in tcas_target_list and copies the
// bound count into tcas_target_count (each only while its binding has data).
void update_b737nd_traffic();
// The first traffic target as the data fields show it; false when there is none to read.
struct TrafficTarget {
  std::string ident;  // at most 32 characters are taken
  double altitude = 0.0;
  double ground_speed = 0.0;
};
bool read_first_traffic_target(TrafficTarget* out);

// --- EFIS control panels ---
// PRE_UPDATE: knob pictures 1..6 follow b737nd_mode, 7..11 the range (element 7 differs between
// the grey and the brown panel). `first` is the panel's first element.
void update_b737efis_knobs(ElementHeader* first, bool brown_panel);
// The panels' click areas in the host's list form (parents with their children, ended by
// kMouseEnd), one list per panel.
const MouseRect* b737efis_mouse_rects(bool brown_panel);

int32_t press_b737efis_mode_decr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_mode_incr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_range_decr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_range_incr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_wpt_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_arpt_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_navaid_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_vor_adf_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_rte_data_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_tfc_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_wxr_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_mode_decr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_mode_incr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_range_decr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_range_incr(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_wpt_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_arpt_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_navaid_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_vor_adf_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_rte_data_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_tfc_key(int32_t, int32_t, uint32_t);
int32_t press_b737efis_br_wxr_key(int32_t, int32_t, uint32_t);

}  // namespace vyr

// EFS 50 EHSI and TCAS display: the family's own state, its renderers and the control panel.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Design grid of the EHSI, the TCAS display and the EADI.
constexpr int32_t kEfs50GridWidth = 266;
constexpr int32_t kEfs50GridHeight = 230;

// Range of the TCAS ring (EHSI mode 8 and the EFS50_TCAS gauge), nm; ladder 2, 5, 10, 20, 40.
extern double efs50_tcas_range;
// Bearing pointer sources: 0 off, 1 NAV1 (single) / NAV2 (double), 2 FMS waypoint, 3 ADF.
extern int32_t efs50_bearing_pointer_1;
extern int32_t efs50_bearing_pointer_2;
// Compass radius in design pixels that sets the map scale: 50 full compass, 95 sector.
extern double efs50_radius_px;

// Renderers of the EHSI, called by draw_efs50_display in its fixed order.
void draw_rose_efs50(DisplayState* state, gdiplus::Graphics* g, uint32_t draw_mode);
void draw_sector_efs50(DisplayState* state, gdiplus::Graphics* g);
void draw_route_efs50(DisplayState* state, gdiplus::Graphics* g);
void draw_data_fields_efs50(DisplayState* state, gdiplus::Graphics* g);
void draw_lateral_deviation_efs50(DisplayState* state, gdiplus::Graphics* g);
void draw_range_ring_efs50(DisplayState* state, gdiplus::Graphics* g);
void draw_range_ring_efs50tcas(DisplayState* state, gdiplus::Graphics* g);

// EADI attitude picture, drawn by draw_efs50eadi_display.
void draw_attitude_efs50eadi(DisplayState* state, gdiplus::Graphics* g);
// The EADI bezel's inclinometer ball (a slider element): its vertical source, |ball| x 0.025, so
// the ball rises a little as it moves off centre and follows the curved tube.
double efs50_inclinometer_offset(ElementHeader* element);

// Range ladders of the panel's RNG keys: the next rung up or down; a value off the ladder gives
// the ladder's first rung upwards and its last rung downwards.
double efs50_range_step_up(double range_nm);
double efs50_range_step_down(double range_nm);
double efs50_tcas_range_step_up(double range_nm);
double efs50_tcas_range_step_down(double range_nm);

// Control panel (EFS50_EHSI_CNTR and _LM): mouse handlers, arguments ignored, result 0.
int32_t toggle_efs50_ehsi_window(int32_t, int32_t, uint32_t);
int32_t press_efs50_hsi_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_arc_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_nav_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_rng_up_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_rng_down_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_brg1_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_brg2_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_tcas_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_lnav_key(int32_t, int32_t, uint32_t);
int32_t press_efs50_bdry_key(int32_t, int32_t, uint32_t);
int32_t turn_efs50_crs_knob_left(int32_t, int32_t, uint32_t);
int32_t turn_efs50_crs_knob_right(int32_t, int32_t, uint32_t);
int32_t turn_efs50_dh_knob_up(int32_t, int32_t, uint32_t);
int32_t turn_efs50_dh_knob_down(int32_t, int32_t, uint32_t);
int32_t turn_efs50_hdg_knob_left(int32_t, int32_t, uint32_t);
int32_t turn_efs50_hdg_knob_right(int32_t, int32_t, uint32_t);

// The click areas of both control panels (parents with their children, ended by kMouseEnd).
const MouseRect* efs50_cntr_mouse_rects();

}  // namespace vyr

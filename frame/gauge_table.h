// The module's 54 gauges: their headers (templates the host copies per instance), callbacks,
// element lists and mouse rectangles.
#pragma once
#include <cstdint>
#include <string_view>

#include "display/display_state.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// The gauge headers in table order (MCU first, DEBUG last).
extern GaugeHeader gauge_headers[kGaugeCount];

// The table index of a gauge name (exact), -1 when there is none.
int gauge_index(std::string_view name);
// The header template of a gauge name, null when there is none.
GaugeHeader* find_gauge(std::string_view name);
// The popup window a gauge tests for its draw mode or toggles from its click area (0 none).
uint32_t gauge_window(int index);
// Whether the gauge draws into a surface (and so counts as a GDI+ user).
bool gauge_draws(int index);

// The draw entry each drawing gauge calls (displays with their draw mode, the C-17 MFD with its
// MFD number; CDUs without a mode). Filled from the table at load; writable so that a test can
// watch the calls.
using DisplayDrawEntry = void (*)(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t);
using CduDrawEntry = void (*)(DisplayState*, gdiplus::HDC, int32_t, int32_t);
extern DisplayDrawEntry gauge_draw_entries[kGaugeCount];
extern CduDrawEntry gauge_cdu_draw_entries[kGaugeCount];

// Gauge callbacks.
void mcu_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void mcu_lm_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void p1000_mfd_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void p1000_mfd_cntr_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void p1000_mfd_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void p1000_mfd_nb_cntr_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void gnsxls_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void gnsxls_lm_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_eadi_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_ehsi_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_eadi_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_ehsi_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_tcas_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_ehsi_cntr_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void efs50_ehsi_cntr_lm_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void vnav_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void lnav_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_b737_ehsi_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_b737_ehsi_br_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_b737_ehsi_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_b737_ehsi_cntr_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_b737_ehsi_cntr_br_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void smiths_fms_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void smiths_fms_br_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void server_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_md11_nd_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void qv_md11_nd_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void du_1000_ehsi_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void du_1000_ehsi_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void md11_efis_cntr_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void a300_ehsi_ctrl_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void proline4_mfd_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void proline_eicas_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void proline4_mfd_nb_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void proline4_mfd_cntr_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void proline4_mfd_displ_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void bdry_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void b777_pfd_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void a320_eadi_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void md80_ehsi_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void md80_ehsi_ctrl_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void c17_mfd_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void c17_mfcp_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);
void debug_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra = 0);

// String-element callbacks of the EFIS control panels: "ON" shown while the flag is 1.
double efis_navaids_on_element(ElementHeader* element);
double efis_airports_on_element(ElementHeader* element);
double efis_intersections_on_element(ElementHeader* element);
// Elements whose callback only returns the source value.
double element_source_value(ElementHeader* element);

// 1 once the C17_MFD gauge has created the "MFDX1 mode" .. "MFDX4 mode" variables.
extern bool c17mfd_variables_created;
// C17_MFD instances between their CONNECT_TO_WINDOW and DISCONNECT.
extern int32_t c17mfd_instances_connected;

}  // namespace vyr

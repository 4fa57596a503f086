// State of the P1000 MFD that other subsystems read or set.
#pragma once
#include <cstdint>

namespace vyr {

// Draw count of the P1000_MFD_CNTR control gauge (wraps after 30000), and the compass centre
// and radius in design pixels.
extern uint32_t p1000mfd_cntr_draw_count;
extern int32_t p1000mfd_center_x;
extern int32_t p1000mfd_center_y;
extern int32_t p1000mfd_radius_px;
// 1 while the P1000 MFD shows its plan view, centred on the active waypoint.
extern uint32_t p1000mfd_plan_view;
// Map range and TCAS-window range in nm.
extern double p1000mfd_range;
extern double p1000mfd_tcas_range;
extern uint32_t p1000mfd_navaids_on;
extern uint32_t p1000mfd_airports_on;
extern uint32_t p1000mfd_intersections_on;
// 1 while the P1000_MFD_CNTR control gauge is drawn; the shared range steps leave the P1000
// alone then, since that panel steps its own ranges.
extern uint32_t p1000mfd_cntr_active;

// Elapsed time of the P1000 PFD's "ET" field: while running, the tick adds a second each time the
// simulator clock's second changes.
extern uint32_t p1000pfd_et_running;
extern int32_t p1000pfd_et_seconds;

// Displayed positions of the flight director's bank and pitch bars (degrees), shared by every
// attitude display that draws a flight director: each moves them a limited step per call towards
// its own target, so the bars glide on from where the last display left them.
extern double fd_bank_bar;
extern double fd_pitch_bar;

}  // namespace vyr

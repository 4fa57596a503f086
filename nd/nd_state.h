// State of the navigation display families that other subsystems read or set: modes, ranges
// and overlay copies of the QV B737 ND, EFS 50 EHSI, DU-1000 EHSI, QV MD-11 ND and MD-80 EHSI.
#pragma once
#include <cstdint>

namespace vyr {

// QV B737 ND: mode 1 rose, 2 rose with VOR/ADF needles, 3 and 4 expanded arc, 5 MAP,
// 6 centred MAP, 7 PLAN; range in nm.
extern int32_t b737nd_mode;
extern double b737nd_range;
// VOR and ADF needles in rose mode 2.
extern uint32_t b737nd_vor_adf_on;

// EFS 50 EHSI: mode 1..3 full compass, 4..7 sector, 8 TCAS range ring.
extern int32_t efs50_mode;
// Navigation source: 1 NAV radio, 2 FMS.
extern int32_t efs50_nav_source;
// The mode to return to when the TCAS ring is switched off.
extern int32_t efs50_mode_before_tcas;
extern double efs50_range;

// DU-1000 EHSI: mode 0 rose, 1 arc, 2 plan, 3 arc with map.
extern uint32_t du1000_mode;
extern double du1000_range;
extern uint32_t du1000_navaids_on;
extern uint32_t du1000_airports_on;
extern uint32_t du1000_intersections_on;
// NDBs on the DU-1000 map.
extern uint32_t du1000_ndbs_on;
// Compass radius in design pixels that sets the DU-1000 map scale.
extern int32_t du1000_radius_px;

// QV MD-11 ND: mode 2 PLAN, 3 MAP, 4 VOR, 5 APP; other values show the compass alone.
extern uint32_t md11nd_mode;
extern double md11nd_range;
extern uint32_t md11nd_navaids_on;
extern uint32_t md11nd_airports_on;
extern uint32_t md11nd_intersections_on;
// Bearing pointers of VOR 1 and VOR 2.
extern uint32_t md11nd_vor1_pointer_on;
extern uint32_t md11nd_vor2_pointer_on;
// Map radius (150 in MAP, 94 in PLAN) and the compass and map centre, design units.
extern int32_t md11nd_radius_px;
extern int32_t md11nd_center_x;
extern int32_t md11nd_center_y;

// MD-80 EHSI: mode 0 rose, 1 arc, 2 plan, 3 map.
extern uint32_t md80_mode;
// Compass radius and centre in design pixels; the draw entry writes the centre every frame.
extern int32_t md80_radius_px;
extern int32_t md80_center_x;
extern int32_t md80_center_y;
extern double md80_range;
extern uint32_t md80_navaids_on;
extern uint32_t md80_airports_on;
extern uint32_t md80_intersections_on;
extern uint32_t md80_boundaries_on;

// Traffic targets the QV B737 ND keeps from the other module's "tcas_target_cnt".
extern int32_t tcas_target_count;
// The other module's "tcas_targets" block as the QV B737 ND last saw it (null none).
extern const void* tcas_target_list;

// QV B737 ND geometry of the expanded compass and every map layer, design units: radius and
// centre height (the centre's x is always 122). Set by the draw entry in modes 3 to 7.
extern int32_t b737nd_radius_px;
extern int32_t b737nd_center_y;
// The WXR button of the B737 EFIS panels: the MAP format shows its range arcs while 1.
extern uint32_t b737nd_wxr_on;

}  // namespace vyr

// State of the C-17 MFD and the Pro Line 4 MFD that other subsystems read or set.
#pragma once
#include <cstdint>

namespace vyr {

// Pro Line 4 MFD: format 0 HSI rose, 1 arc, 2 plan, 3 map.
extern uint32_t pl4mfd_mode;
// Map radius in design pixels: 70 in plan, 140 in map.
extern int32_t pl4mfd_radius_px;
extern double pl4mfd_range;
// Overlay copies of the Pro Line 4 MFD, also read by the C-17 MFD map layers.
extern uint32_t pl4mfd_navaids_on;
extern uint32_t pl4mfd_airports_on;
extern uint32_t pl4mfd_intersections_on;
// NDBs on the Pro Line 4 MFD maps (the C-17 MFD map layers read it too).
extern uint32_t pl4mfd_ndbs_on;

// C-17 MFD. The four MFDs share one current format state, loaded from an MFD's slots before it
// is drawn and stored back after. Formats: 0 HSI, 1 PFD, 3..5 map views, 6 plan, 9..11 engine
// pages, 12 configuration; other values show the background only.
extern uint32_t c17mfd_format;
extern uint32_t c17mfd_last_nav_format;     // 0, 3 or 6: where a navigation step continues
extern uint32_t c17mfd_last_engine_format;  // 9..11: where the engine key returns to

// Slots of MFDs 1..4.
extern uint32_t c17mfd1_format;
extern uint32_t c17mfd2_format;
extern uint32_t c17mfd3_format;
extern uint32_t c17mfd4_format;
extern uint32_t c17mfd1_last_nav_format;
extern uint32_t c17mfd2_last_nav_format;
extern uint32_t c17mfd3_last_nav_format;
extern uint32_t c17mfd4_last_nav_format;
extern uint32_t c17mfd1_last_engine_format;
extern uint32_t c17mfd2_last_engine_format;
extern uint32_t c17mfd3_last_engine_format;
extern uint32_t c17mfd4_last_engine_format;

// Geometry of the format being drawn (design units) and the map range in nm, shared by the MFDs.
extern int32_t c17mfd_radius_px;
extern int32_t c17mfd_center_x;
extern int32_t c17mfd_center_y;
extern double c17mfd_range;

// C17_MFCP switches of the C-17 maps (1 shown): the active route and the NAV1 course deviation
// scale of map view 3.
extern uint32_t c17mfd_route_on;
extern uint32_t c17mfd_course_dev_on;

}  // namespace vyr

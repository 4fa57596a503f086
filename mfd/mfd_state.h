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

// C-17 MFD map range in nm.
extern double c17mfd_range;
// Format of the C-17 MFD being drawn (6 its plan format) and the format's centre, design units.
extern int32_t c17mfd_format;
extern int32_t c17mfd_center_x;
extern int32_t c17mfd_center_y;

// Format of each C-17 MFD (1 PFD, 3..5 map views, 9 engines, 12 configuration, ...).
extern int32_t c17mfd1_format;
extern int32_t c17mfd2_format;
extern int32_t c17mfd3_format;
extern int32_t c17mfd4_format;

}  // namespace vyr

// State of the primary flight displays and the P1000 MFD that the FMS core reads and writes.
#pragma once
#include <cstdint>

namespace vyr {

// The P1000_MFD_CNTR control gauge: active flag, draw count (wraps after 30000), plan view,
// compass centre and radius in design pixels.
extern uint32_t p1000mfd_cntr_active;
extern uint32_t p1000mfd_cntr_draw_count;
extern uint32_t p1000mfd_plan_view;
extern int32_t p1000mfd_center_x;
extern int32_t p1000mfd_center_y;
extern int32_t p1000mfd_radius_px;

}  // namespace vyr

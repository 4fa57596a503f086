#include "pfd/pfd_state.h"

namespace vyr {

uint32_t p1000mfd_plan_view = 0;
double p1000mfd_range = 12.5;
double p1000mfd_tcas_range = 12.5;
uint32_t p1000mfd_navaids_on = 0;
uint32_t p1000mfd_airports_on = 0;
uint32_t p1000mfd_intersections_on = 0;
uint32_t p1000mfd_cntr_active = 0;

}  // namespace vyr

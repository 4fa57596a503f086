#include "mfd/mfd_state.h"

namespace vyr {

uint32_t pl4mfd_mode = 3;
int32_t pl4mfd_radius_px = 140;
double pl4mfd_range = 40.0;
uint32_t pl4mfd_navaids_on = 0;
uint32_t pl4mfd_airports_on = 0;
uint32_t pl4mfd_intersections_on = 0;

double c17mfd_range = 80.0;

}  // namespace vyr

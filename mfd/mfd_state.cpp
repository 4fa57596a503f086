#include "mfd/mfd_state.h"

namespace vyr {

uint32_t pl4mfd_mode = 3;
int32_t pl4mfd_radius_px = 140;
double pl4mfd_range = 40.0;
uint32_t pl4mfd_navaids_on = 0;
uint32_t pl4mfd_airports_on = 0;
uint32_t pl4mfd_intersections_on = 0;
uint32_t pl4mfd_ndbs_on = 0;

double c17mfd_range = 80.0;
int32_t c17mfd_format = 1;
int32_t c17mfd_center_x = 122;
int32_t c17mfd_center_y = 178;

int32_t c17mfd1_format = 1;
int32_t c17mfd2_format = 3;
int32_t c17mfd3_format = 9;
int32_t c17mfd4_format = 12;

}  // namespace vyr

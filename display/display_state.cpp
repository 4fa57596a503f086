/*
 * Holds the shared display globals and puts them back to their start values on request; each start
 * value is written twice, so a change to one must be repeated in the reset.
 */
#include "display/display_state.h"
#include "display/display_reset.h"

namespace vyr {

uintptr_t gdiplus_token = 0;
uint32_t gdiplus_session = 0;
int32_t drawing_gauges_connected = 0;

uint32_t nd_navaids_on = 0;
uint32_t nd_airports_on = 0;
uint32_t nd_intersections_on = 0;
uint32_t nd_tcas_on = 0;
uint32_t nd_boundaries_on = 0;

// The one start value that is not 0; set_nd_mode maps 3 to B737 mode 5 and DU-1000 mode 3.
int32_t common_nd_mode = 3;

uint32_t lvar_display_apts_last = 0;
uint32_t lvar_display_navs_last = 0;
uint32_t lvar_display_ints_last = 0;
uint32_t lvar_vor1_pointer_last = 0;
uint32_t lvar_vor2_pointer_last = 0;

}  // namespace vyr

namespace vyr {

void reset_display_state_globals() {
  gdiplus_token = 0;
  gdiplus_session = 0;
  drawing_gauges_connected = 0;
  nd_navaids_on = 0;
  nd_airports_on = 0;
  nd_intersections_on = 0;
  nd_tcas_on = 0;
  nd_boundaries_on = 0;
  common_nd_mode = 3;
  lvar_display_apts_last = 0;
  lvar_display_navs_last = 0;
  lvar_display_ints_last = 0;
  lvar_vor1_pointer_last = 0;
  lvar_vor2_pointer_last = 0;
}

}  // namespace vyr

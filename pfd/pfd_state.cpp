/*
 * Holds the P1000 and flight-director globals that several displays share, and a function that
 * puts them back to their starting values.
 */
#include "pfd/pfd_state.h"
#include "pfd/pfd_reset.h"

namespace vyr {

uint32_t p1000mfd_cntr_draw_count = 0;
int32_t p1000mfd_center_x = 134;
int32_t p1000mfd_center_y = 148;
int32_t p1000mfd_radius_px = 53;
uint32_t p1000mfd_plan_view = 0;
double p1000mfd_range = 12.5;
double p1000mfd_tcas_range = 12.5;
uint32_t p1000mfd_navaids_on = 0;
uint32_t p1000mfd_airports_on = 0;
uint32_t p1000mfd_intersections_on = 0;
uint32_t p1000mfd_cntr_active = 0;
uint32_t p1000pfd_et_running = 0;
int32_t p1000pfd_et_seconds = 0;
double fd_bank_bar = 0.0;
double fd_pitch_bar = 0.0;

}  // namespace vyr

namespace vyr {

// Each assignment repeats an initialiser above, so a default has to change in both places, or a
// reset would leave a different state from a fresh load.
void reset_pfd_state_globals() {
  p1000mfd_cntr_draw_count = 0;
  p1000mfd_center_x = 134;
  p1000mfd_center_y = 148;
  p1000mfd_radius_px = 53;
  p1000mfd_plan_view = 0;
  p1000mfd_range = 12.5;
  p1000mfd_tcas_range = 12.5;
  p1000mfd_navaids_on = 0;
  p1000mfd_airports_on = 0;
  p1000mfd_intersections_on = 0;
  p1000mfd_cntr_active = 0;
  p1000pfd_et_running = 0;
  p1000pfd_et_seconds = 0;
  fd_bank_bar = 0.0;
  fd_pitch_bar = 0.0;
}

}  // namespace vyr

/*
 * Turns clicks on the panel into changes of the shared EFIS state and lights the lamps from that
 * state. The handlers keep nothing themselves, so a change made elsewhere also shows on the lamps.
 * Mode clicks are limited to the DU-1000 by their selector, while range and overlay clicks also
 * step or toggle the other display families.
 */
#include "display/a300_efis_ctrl.h"

#include "display/display_state.h"
#include "display/efis_controls.h"
#include "frame/gauge_frame.h"
#include "frame/sim_readers.h"
#include "nd/nd_state.h"

namespace vyr {

int32_t a300_mode_knob_down(int32_t, int32_t, uint32_t) {
  decrement_nd_mode(kNdSelectDu1000);
  return 0;
}
int32_t a300_mode_knob_up(int32_t, int32_t, uint32_t) {
  increment_nd_mode(kNdSelectDu1000);
  return 0;
}
int32_t a300_range_knob_down(int32_t, int32_t, uint32_t) {
  decrement_nd_range();
  return 0;
}
int32_t a300_range_knob_up(int32_t, int32_t, uint32_t) {
  increment_nd_range();
  return 0;
}
int32_t a300_intersections_button(int32_t, int32_t, uint32_t) {
  toggle_nd_intersections();
  return 0;
}
int32_t a300_navaids_button(int32_t, int32_t, uint32_t) {
  toggle_nd_navaids();
  return 0;
}
int32_t a300_ndbs_button(int32_t, int32_t, uint32_t) {
  // Toggles the DU-1000 flag alone, with no master flag or panel variable involved.
  du1000_ndbs_on = du1000_ndbs_on == 0 ? 1u : 0u;
  return 0;
}
int32_t a300_airports_button(int32_t, int32_t, uint32_t) {
  toggle_nd_airports();
  return 0;
}
int32_t a300_tcas_button(int32_t, int32_t, uint32_t) {
  // Also moves the EFS 50 into mode 8, or back to its earlier mode.
  toggle_nd_tcas();
  return 0;
}
int32_t a300_key_knob_left(int32_t, int32_t, uint32_t) {
  send_key_1007e();
  return 0;
}
int32_t a300_key_knob_right(int32_t, int32_t, uint32_t) {
  send_key_1007f();
  return 0;
}

void a300_efis_ctrl_lamps(ElementHeader* first) {
  if (first == nullptr) return;
  // Order matters: entry n - 1 drives lamp n. A range of 60 lights no range lamp, and mode 3 no
  // mode lamp.
  const bool lit[12] = {
      du1000_range <= 15.0,         du1000_range == 30.0,         du1000_range == 120.0,
      du1000_range == 240.0,        du1000_mode == 0,             du1000_mode == 1,
      du1000_mode == 2,             du1000_intersections_on == 1, du1000_navaids_on == 1,
      du1000_ndbs_on == 1,          du1000_airports_on == 1,      nd_tcas_on == 1,
  };
  for (int n = 1; n <= 12; ++n) show_element_if(first, n, lit[n - 1]);
}

}  // namespace vyr

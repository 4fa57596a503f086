/*
 * Thin forwarding layer over the vertical guidance that, between the calls, clears or sets the
 * shared flags deciding what is commanded again.
 */
#include "guidance/vnav_link.h"

#include "frame/config.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"

namespace vyr {

void vnav_link_tick_start() { vnav_tick_start(); }

void vnav_link_target_at_wpt_change() { vnav_target_at_wpt_change(); }

void vnav_link_abeam() {
  vnav_alt_set = 0;
  vnav_speed_set = 0;
  if (toc_passed == 1 && tod_passed == 0) tod_abeam_flag = 1;
}

void vnav_link_before_sequencing() { desc_rest_dist_reached = 0; }

void vnav_link_after_sequencing() {
  route_distances();
  // Cleared before the call because the speed is commanded once per leg and phase; the new leg
  // needs its own.
  vnav_speed_set = 0;
  vnav_speed_command();
}

int vnav_link_toc_passed() { return toc_passed; }

void vnav_link_route_distances() { route_distances(); }

void vnav_link_stage() { vnav_tick_stage(); }

// Not recomputed here: the value is as fresh as the last route_distances pass.
double vnav_link_dist_to_destination() { return dist_to_destination; }

void vnav_link_engage_reset() {
  vnav_speed_set = 0;
  vnav_alt_set = 0;
  vnav_force_speed = 1;
  vnav_commanded_alt = -999;
  vnav_commanded_speed = -999;
  vnav_commanded_mach = -999;
  // Only 2 goes back to 1; other values stay.
  if (vnav_set_spd == 2) vnav_set_spd = 1;
}

void vnav_link_end_of_tick() { vnav_force_speed = 0; }

}  // namespace vyr

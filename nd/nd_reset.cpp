/*
 * Chains six per-file resets; a new global left out of them survives a reset.
 */
#include "nd/nd_reset.h"

namespace vyr {

void reset_nd_state() {
  reset_b737nd_draw_globals();
  reset_efs50_panel_globals();
  reset_md11efis_panel_globals();
  reset_md11nd_draw_globals();
  reset_md80_panel_globals();
  reset_nd_state_globals();
}

}  // namespace vyr

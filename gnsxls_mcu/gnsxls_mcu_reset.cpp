/*
 * Runs the ten per-file resets one after another; a further file with globals needs its own call
 * here, or its state survives.
 */
#include "gnsxls_mcu/gnsxls_mcu_reset.h"

namespace vyr {

void reset_gnsxls_mcu_state() {
  reset_gnsxls_enter_globals();
  reset_gnsxls_keys_globals();
  reset_gnsxls_mcu_state_globals();
  reset_gnsxls_pages_globals();
  reset_gnsxls_pages_apch_globals();
  reset_gnsxls_pages_data_globals();
  reset_gnsxls_pages_nav_globals();
  reset_gnsxls_pages_pilot_globals();
  reset_gnsxls_pages_wpt_globals();
  reset_mcu_pages_plan_globals();
}

}  // namespace vyr

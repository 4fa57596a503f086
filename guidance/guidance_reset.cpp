/*
 * Delegates the reset file by file, since file-local state such as the tick's watch counters
 * cannot be reached from here.
 */
#include "guidance/guidance_reset.h"

namespace vyr {

void reset_guidance_state() {
  reset_flight_log_globals();
  reset_fms_state_globals();
  reset_fms_tick_globals();
  reset_lnav_vnav_globals();
  reset_perf_tables_globals();
  reset_tick_actions_globals();
  reset_traffic_pattern_globals();
  reset_vnav_globals();
  reset_vnav_plan_globals();
}

}  // namespace vyr

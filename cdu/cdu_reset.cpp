/*
 * Restores the CDU globals by calling each state owner's reset in turn.
 */
#include "cdu/cdu_reset.h"

namespace vyr {

void reset_cdu_state() {
  reset_cdu_context_globals();
  reset_cdu_state_globals();
  reset_smiths_departures_globals();
  reset_smiths_perf_entries_globals();
  reset_smiths_progress_globals();
}

}  // namespace vyr

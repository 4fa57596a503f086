/*
 * Runs the per-file resets one after another; a file that gains globals needs its own reset
 * function declared in the header and called here.
 */
#include "flightplan/flightplan_reset.h"

namespace vyr {

void reset_flightplan_state() {
  reset_approach_lists_globals();
  reset_exec_erase_globals();
  reset_holds_globals();
  reset_legs_entry_globals();
  reset_messages_globals();
  reset_route_globals();
  reset_route_airports_globals();
  reset_route_files_globals();
  reset_route_selections_globals();
  reset_selection_lists_globals();
  reset_sim_handover_globals();
  reset_stored_plans_globals();
}

}  // namespace vyr

/*
 * Runs the per-file navigation resets in one fixed sequence and reports no result.
 */
#include "navdb/navdb_reset.h"

namespace vyr {

void reset_navdb_state() {
  reset_airport_slots_globals();
  reset_airway_fixes_globals();
  reset_atc_boundaries_globals();
  reset_geodesy_globals();
  reset_ident_index_globals();
  reset_magvar_globals();
  reset_nav_tables_globals();
  // Build positions return to -999, so the next refresh rebuilds the wide list, then the near one.
  reset_nearby_lists_globals();
  reset_procedures_globals();
  reset_waypoint_lookup_globals();
}

}  // namespace vyr

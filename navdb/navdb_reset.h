// The navigation database state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_navdb_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_navdb_state();

void reset_airport_slots_globals();  // airport_slots.cpp
void reset_airway_fixes_globals();  // airway_fixes.cpp
void reset_atc_boundaries_globals();  // atc_boundaries.cpp
void reset_geodesy_globals();  // geodesy.cpp
void reset_ident_index_globals();  // ident_index.cpp
void reset_magvar_globals();  // magvar.cpp
void reset_nav_tables_globals();  // nav_tables.cpp
void reset_nearby_lists_globals();  // nearby_lists.cpp
void reset_procedures_globals();  // procedures.cpp
void reset_waypoint_lookup_globals();  // waypoint_lookup.cpp

}  // namespace vyr

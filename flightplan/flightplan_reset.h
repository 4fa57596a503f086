// The flight plan state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_flightplan_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_flightplan_state();

void reset_approach_lists_globals();  // approach_lists.cpp
void reset_exec_erase_globals();  // exec_erase.cpp
void reset_holds_globals();  // holds.cpp
void reset_legs_entry_globals();  // legs_entry.cpp
void reset_messages_globals();  // messages.cpp
void reset_route_globals();  // route.cpp
void reset_route_airports_globals();  // route_airports.cpp
void reset_route_files_globals();  // route_files.cpp
void reset_route_selections_globals();  // route_selections.cpp
void reset_selection_lists_globals();  // selection_lists.cpp
void reset_sim_handover_globals();  // sim_handover.cpp
void reset_stored_plans_globals();  // stored_plans.cpp

}  // namespace vyr

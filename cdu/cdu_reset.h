// The control-display unit state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_cdu_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_cdu_state();

void reset_cdu_context_globals();  // cdu_context.cpp
void reset_cdu_state_globals();  // cdu_state.cpp
void reset_smiths_departures_globals();  // smiths_departures.cpp
void reset_smiths_perf_entries_globals();  // smiths_perf_entries.cpp
void reset_smiths_progress_globals();  // smiths_progress.cpp

}  // namespace vyr

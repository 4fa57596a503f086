// The guidance state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_guidance_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_guidance_state();

void reset_flight_log_globals();  // flight_log.cpp
void reset_fms_state_globals();  // fms_state.cpp
void reset_fms_tick_globals();  // fms_tick.cpp
void reset_lnav_vnav_globals();  // lnav_vnav.cpp
void reset_perf_tables_globals();  // perf_tables.cpp
void reset_tick_actions_globals();  // tick_actions.cpp
void reset_traffic_pattern_globals();  // traffic_pattern.cpp
void reset_vnav_globals();  // vnav.cpp
void reset_vnav_plan_globals();  // vnav_plan.cpp

}  // namespace vyr

// The GNSXLS and MCU state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_gnsxls_mcu_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_gnsxls_mcu_state();

void reset_gnsxls_enter_globals();  // gnsxls_enter.cpp
void reset_gnsxls_keys_globals();  // gnsxls_keys.cpp
void reset_gnsxls_mcu_state_globals();  // gnsxls_mcu_state.cpp
void reset_gnsxls_pages_globals();  // gnsxls_pages.cpp
void reset_gnsxls_pages_apch_globals();  // gnsxls_pages_apch.cpp
void reset_gnsxls_pages_data_globals();  // gnsxls_pages_data.cpp
void reset_gnsxls_pages_nav_globals();  // gnsxls_pages_nav.cpp
void reset_gnsxls_pages_pilot_globals();  // gnsxls_pages_pilot.cpp
void reset_gnsxls_pages_wpt_globals();  // gnsxls_pages_wpt.cpp
void reset_mcu_pages_plan_globals();  // mcu_pages_plan.cpp

}  // namespace vyr

// The module frame state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_frame_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_frame_state();

void reset_active_runways_globals();  // active_runways.cpp
void reset_aircraft_file_globals();  // aircraft_file.cpp
void reset_aircraft_settings_globals();  // aircraft_settings.cpp
void reset_config_globals();  // config.cpp
void reset_gauge_frame_globals();  // gauge_frame.cpp
void reset_gauge_table_globals();  // gauge_table.cpp
void reset_key_events_globals();  // key_events.cpp
void reset_key_values_globals();  // key_values.cpp
void reset_lvars_globals();  // lvars.cpp
void reset_mcu_keyboard_globals();  // mcu_keyboard.cpp
void reset_module_state_globals();  // module_state.cpp
void reset_server_gauge_globals();  // server_gauge.cpp
void reset_sim_readers_globals();  // sim_readers.cpp

}  // namespace vyr

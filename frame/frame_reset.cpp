/*
 * Calls each file's own reset in turn; the gauge frame step also closes the debug log and the
 * SimConnect connection, beyond restoring values.
 */
#include "frame/frame_reset.h"

namespace vyr {

void reset_frame_state() {
  reset_active_runways_globals();
  reset_aircraft_file_globals();
  reset_aircraft_settings_globals();
  reset_config_globals();
  reset_gauge_frame_globals();
  reset_gauge_table_globals();
  reset_key_events_globals();
  reset_key_values_globals();
  reset_lvars_globals();
  reset_mcu_keyboard_globals();
  reset_module_state_globals();
  reset_server_gauge_globals();
  reset_sim_readers_globals();
}

}  // namespace vyr

/*
 * Keeps two shared strings and resolves each path against the folder's value at the call, so
 * sim_folder must be set first.
 */
#include "frame/module_state.h"
#include "frame/frame_reset.h"

#include "platform/win32/files.h"

namespace vyr {

std::string sim_folder;
std::string aircraft_name;

std::string sim_path(const char* design_path) { return resolve_data_path(sim_folder, design_path); }

}  // namespace vyr

namespace vyr {

void reset_module_state_globals() {
  reset_value(sim_folder);
  reset_value(aircraft_name);
}

}  // namespace vyr

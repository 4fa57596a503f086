#include "frame/module_state.h"

#include "platform/win32/files.h"

namespace vyr {

std::string sim_folder;
std::string aircraft_name;

std::string sim_path(const char* design_path) { return resolve_data_path(sim_folder, design_path); }

}  // namespace vyr

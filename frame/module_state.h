// Module-wide state that every subsystem reads: where the simulator folder is and which aircraft
// file the panel named.
#pragma once
#include <string>

namespace vyr {

// The simulator folder (the host's current directory); every data path is built on it.
extern std::string sim_folder;
// The aircraft file name given as a gauge parameter.
extern std::string aircraft_name;

// The path of a design data path ("\vyr\navdata\navs.txt") under sim_folder.
std::string sim_path(const char* design_path);

}  // namespace vyr

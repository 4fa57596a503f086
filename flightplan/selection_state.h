// The procedure selections of the departure and arrival pages ("------" = nothing chosen).
#pragma once
#include <string>

namespace vyr {

extern std::string sid_name;
extern std::string sid_transition;
extern std::string dep_runway;
extern std::string star_name;
extern std::string star_transition;
extern std::string arr_runway;

}  // namespace vyr

#include "flightplan/route_selections.h"

namespace vyr {

std::string origin_ident;
std::string dest_ident;
std::string dep_airport_ident;
std::string arr_airport_ident;
std::string mod_origin_ident;
std::string mod_dest_ident;
std::string pending_dep_runway;

std::string sid_name;
std::string sid_transition;
std::string dep_runway;
std::string star_name;
std::string star_transition;
std::string arr_runway;
std::string approach_name;
std::string approach_transition;
std::string sid_legs_transition;
std::string sid_legs_runway;
std::string star_legs_transition;
std::string star_legs_runway;

}  // namespace vyr

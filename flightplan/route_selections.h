// The route airports and the procedure selections of the flight plan, with the entries that a
// modification keeps pending until EXEC. "------" means none.
#pragma once
#include <string>

namespace vyr {

// Airports of the active route (airport slots 1 and 2).
extern std::string origin_ident;
extern std::string dest_ident;
// Departure and destination airports as the selection pages know them.
extern std::string dep_airport_ident;
extern std::string arr_airport_ident;
// Origin and destination typed on the RTE page while the route is modified.
extern std::string mod_origin_ident;
extern std::string mod_dest_ident;
// Departure runway typed on the RTE page while the route is modified.
extern std::string pending_dep_runway;

// Procedure selections.
extern std::string sid_name;
extern std::string sid_transition;
extern std::string dep_runway;
extern std::string star_name;
extern std::string star_transition;
extern std::string arr_runway;
extern std::string approach_name;
extern std::string approach_transition;
// What the procedure legs were built with.
extern std::string sid_legs_transition;
extern std::string sid_legs_runway;
extern std::string star_legs_transition;
extern std::string star_legs_runway;

}  // namespace vyr

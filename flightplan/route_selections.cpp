/*
 * Stores the airports, procedure choices and leg-building choices that the selection code shares
 * as plain globals, and puts them all back in one call. Each string starts empty, which is a
 * different value from "------" until something sets it.
 */
#include "flightplan/route_selections.h"
#include "flightplan/flightplan_reset.h"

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
// Taken over from the selections just before the legs are built, so a later change of dep_runway
// or sid_transition does not by itself alter what the present legs stand for.
std::string sid_legs_transition;
std::string sid_legs_runway;
std::string star_legs_transition;
std::string star_legs_runway;

}  // namespace vyr

namespace vyr {

// Each string defined above has its line here; a new one needs a line too, or it keeps its text
// across a reset.
void reset_route_selections_globals() {
  reset_value(origin_ident);
  reset_value(dest_ident);
  reset_value(dep_airport_ident);
  reset_value(arr_airport_ident);
  reset_value(mod_origin_ident);
  reset_value(mod_dest_ident);
  reset_value(pending_dep_runway);
  reset_value(sid_name);
  reset_value(sid_transition);
  reset_value(dep_runway);
  reset_value(star_name);
  reset_value(star_transition);
  reset_value(arr_runway);
  reset_value(approach_name);
  reset_value(approach_transition);
  reset_value(sid_legs_transition);
  reset_value(sid_legs_runway);
  reset_value(star_legs_transition);
  reset_value(star_legs_runway);
}

}  // namespace vyr

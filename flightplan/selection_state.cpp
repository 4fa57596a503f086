/*
 * Defines the six shared procedure selections, each starting at the nothing-chosen text.
 */
#include "flightplan/selection_state.h"

namespace vyr {

std::string sid_name = "------";
std::string sid_transition = "------";
std::string dep_runway = "------";
std::string star_name = "------";
std::string star_transition = "------";
std::string arr_runway = "------";

}  // namespace vyr

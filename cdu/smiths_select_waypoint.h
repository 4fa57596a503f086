// SELECT WAYPOINT helpers besides the page function (declared with the page switch).
#pragma once
#include <cstdint>

#include "display/display_state.h"

namespace vyr {

// Copies candidate n into the picked-waypoint record of REF NAV DATA (nothing outside
// 1..candidate_count).
void pick_candidate_waypoint(DisplayState* state, int32_t n);

}  // namespace vyr

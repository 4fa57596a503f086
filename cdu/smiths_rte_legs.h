// RTE LEGS page helpers besides the page function (declared with the page switch).
#pragma once
#include <cstdint>

#include "display/display_state.h"

namespace vyr {

// Reads the scratchpad as a speed/altitude entry ("250/FL100", "FL350", "/350", "250/") for leg
// `leg` of mod_route.
void enter_leg_constraint_smiths(DisplayState* state, int32_t leg);
// The same entry on the C-17 CDU's scratchpad and message line.
void enter_leg_constraint_c17cdu(DisplayState* state, int32_t leg);

// The leg of a SELECT WAYPOINT pick or a direct-to: active_wpt_index, or 1 without one.
int32_t smiths_active_leg();

}  // namespace vyr

// LNAV and VNAV engage toggles, reached from the push-buttons, the host's key events, the
// SERVER's command variables and the [Lvars] bindings, and the copy of the LNAV state into the
// block the SERVER publishes.
#pragma once
#include <cstdint>

namespace vyr {

// Ids of the panel variables "vyr_lnav" and "vyr_vnav" as last looked up (-1 none).
extern int32_t lnav_named_var_id;
extern int32_t vnav_named_var_id;

// The one way to change the engaged flags: every path (toggles, the disengage at the last
// waypoint, the manual-altitude disengage) goes through these, so "vyr_lnav" and "vyr_vnav"
// always show the flags. Values other than 0 count as 1.
void set_lnav_engaged(uint32_t on);
void set_vnav_engaged(uint32_t on);

void toggle_lnav();
void toggle_vnav();

// Copies the LNAV state into the published block; run by the FMS tick after the leg geometry.
void fms_snapshot();

}  // namespace vyr

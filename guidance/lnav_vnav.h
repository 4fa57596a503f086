// LNAV and VNAV engage toggles, reached from the push-buttons, the host's key events, the
// SERVER's command variables and the [Lvars] bindings.
#pragma once

namespace vyr {

void toggle_lnav();
void toggle_vnav();

}  // namespace vyr

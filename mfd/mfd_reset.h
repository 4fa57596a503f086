// The C-17 and PROLINE display state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_mfd_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_mfd_state();

void reset_c17mfd_keys_globals();  // c17mfd_keys.cpp
void reset_mfd_state_globals();  // mfd_state.cpp
void reset_pl4mfd_panels_globals();  // pl4mfd_panels.cpp

}  // namespace vyr

// The shared display state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_display_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_display_state();

void reset_display_state_globals();  // display_state.cpp

}  // namespace vyr

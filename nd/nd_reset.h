// The navigation display state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_nd_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_nd_state();

void reset_b737nd_draw_globals();  // b737nd_draw.cpp
void reset_efs50_panel_globals();  // efs50_panel.cpp
void reset_md11efis_panel_globals();  // md11efis_panel.cpp
void reset_md11nd_draw_globals();  // md11nd_draw.cpp
void reset_md80_panel_globals();  // md80_panel.cpp
void reset_nd_state_globals();  // nd_state.cpp

}  // namespace vyr

// The platform layers bring their state back to what a freshly loaded module holds. Each
// file that keeps state resets it beside its definitions; the module's reset calls this last,
// after the subsystems above have released what they held through these layers.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_fsuipc_globals();  // fsuipc.cpp
void reset_gdiplus_core_globals();  // gdiplus_core.cpp
void reset_gdiplus_graphics_globals();  // gdiplus_graphics.cpp
void reset_keyboard_globals();  // keyboard.cpp
void reset_simconnect_globals();  // simconnect.cpp

inline void reset_platform_state() {
  reset_fsuipc_globals();
  reset_gdiplus_core_globals();
  reset_gdiplus_graphics_globals();
  reset_keyboard_globals();
  reset_simconnect_globals();
}

}  // namespace vyr

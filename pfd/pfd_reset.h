// The primary flight display state back to what a freshly loaded module holds: each file that keeps
// globals resets them beside their definitions, and reset_pfd_state calls every one of them.
#pragma once
#include "platform/load_state.h"

namespace vyr {

void reset_pfd_state();

void reset_p1000mfd_fields_globals();  // p1000mfd_fields.cpp
void reset_p1000mfd_keys_globals();  // p1000mfd_keys.cpp
void reset_p1000pfd_draw_globals();  // p1000pfd_draw.cpp
void reset_p1000pfd_fields_globals();  // p1000pfd_fields.cpp
void reset_pfd_state_globals();  // pfd_state.cpp
void reset_pfd_frames_globals();  // pfd_frames.cpp

}  // namespace vyr

// State shared by every map display: the master overlay flags, the common mode switch and the
// last values applied by the aircraft file's [Lvars] bindings.
#pragma once
#include <cstdint>

namespace vyr {

// Master overlay flags (0 off, 1 on); the QV B737 ND reads them directly, the other families
// keep their own copies next to their state.
extern uint32_t nd_navaids_on;
extern uint32_t nd_airports_on;
extern uint32_t nd_intersections_on;
// TCAS overlay of every family.
extern uint32_t nd_tcas_on;
// ATC boundaries on every family but the MD-80, which keeps md80_boundaries_on.
extern uint32_t nd_boundaries_on;

// The last common mode given to set_nd_mode (0..7).
extern int32_t common_nd_mode;

// Last values applied through the overlay and bearing-pointer set actions, so that a binding
// fires only when its variable changes.
extern uint32_t lvar_display_apts_last;
extern uint32_t lvar_display_navs_last;
extern uint32_t lvar_display_ints_last;
extern uint32_t lvar_vor1_pointer_last;
extern uint32_t lvar_vor2_pointer_last;

}  // namespace vyr

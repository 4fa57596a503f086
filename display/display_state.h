// State of the shared display services that other subsystems read or call: the per-display drawing
// state, the lifetime of the drawing library, and the EFIS state shared by every map display (master
// overlay flags, the common mode switch, the last values applied by the [Lvars] bindings).
#pragma once
#include <cstdint>

namespace vyr {

// The drawing state of one display, shared by its gauge variants. The draw entry stores the pixel
// size of its surface here on every call; renderers and map layers scale from it.
struct DisplayState {
  int32_t pixel_width = 0;
  int32_t pixel_height = 0;
};

// The drawing-library start token shared by all gauges; 0 while the library is not running.
extern uintptr_t gdiplus_token;
// The object handed to the start and stop calls; it holds no state.
extern uint32_t gdiplus_session;
// Drawing gauges between their CONNECT_TO_WINDOW and DISCONNECT; never below 0.
extern int32_t drawing_gauges_connected;

// Starts the drawing library (version 1, no debug callback, background thread not suppressed) and
// stores the token in gdiplus_token; a failed start leaves the token 0. Returns the token. While
// the library already runs it returns the running token and starts nothing.
uintptr_t start_gdiplus();
// Shuts the library down for the token and returns 0, which the caller stores in gdiplus_token.
uintptr_t stop_gdiplus(uintptr_t token);

// CONNECT_TO_WINDOW of a drawing gauge instance, whose own flag is *instance_connected: counts the
// instance once (a repeated connect changes nothing) and starts the library while it is not running
// (so a failed earlier start is retried by the next connection).
void connect_drawing_gauge(bool* instance_connected);
// DISCONNECT of that instance: counts it off (a disconnect without a connect changes nothing); when
// it was the last connected one the library is shut down and gdiplus_token is 0.
void disconnect_drawing_gauge(bool* instance_connected);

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

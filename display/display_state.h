// State of the shared display services that other subsystems read or call: the per-display drawing
// state and the lifetime of the drawing library, shared by every drawing gauge.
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
// stores the token in gdiplus_token; a failed start leaves the token 0. Returns the token.
uintptr_t start_gdiplus();
// Shuts the library down for the token and returns 0, which the caller stores in gdiplus_token.
uintptr_t stop_gdiplus(uintptr_t token);

// CONNECT_TO_WINDOW of a drawing gauge: counts it, and starts the library when it is the first one
// and the library is not running (a failed earlier start is retried by the next connection).
void connect_drawing_gauge();
// DISCONNECT of a drawing gauge: counts it off; when it was the last one the library is shut down
// and gdiplus_token is 0. A disconnect without a connection does nothing.
void disconnect_drawing_gauge();

}  // namespace vyr

// The DEBUG gauge: a four-line readout of the aircraft position, the magnetic variation and the
// traffic target count, for whoever builds a panel.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Stores the pixel size, clears the surface to transparent black and draws the readout. The
// draw mode is not used.
void draw_debug_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
// The four lines on a 330 x 310 grid scaled to the surface.
void draw_debug_readout(DisplayState* state, gdiplus::Graphics* g);

}  // namespace vyr

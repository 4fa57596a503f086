// Draw entries of the P1000 MFD, the B777 PFD and the A320 EADI.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void draw_p1000mfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_b777pfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_a320eadi_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);

}  // namespace vyr

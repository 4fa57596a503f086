// Draw entry of the SMITHS_FMS CDU (both gauges share its state and scratchpad).
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void draw_smiths_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);

}  // namespace vyr

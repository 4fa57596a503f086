// Draw entries of the GNSXLS CDU and the MCU, the MCU's keyboard poll and the GNSXLS start page.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void draw_gnsxls_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);
// The MCU screen: repaints only when a key, a keyboard poll, a watched value or the shared refresh
// counter asks for it, and otherwise leaves the previous picture in the image.
void draw_mcu_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);

// Reads the keyboard device while typed entry is on (MCU PRE_DRAW); defined with the keyboard
// entry in frame/mcu_keyboard.
void poll_mcu_keyboard_entry();

// PRE_INSTALL of the GNSXLS gauges: page 1 and the other page variables reset.
void reset_gnsxls_pages();
// PRE_INSTALL of the GNSXLS gauge itself: also leaves the editing of a stored plan.
void reset_gnsxls_main_pages();

}  // namespace vyr

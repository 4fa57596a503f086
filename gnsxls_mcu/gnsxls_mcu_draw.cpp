#include "gnsxls_mcu/gnsxls_mcu_draw.h"

#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_pages.h"

namespace vyr {

// The MCU's draw entry is in mcu_draw.cpp.

void draw_gnsxls_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height) {
  draw_gnsxls_frame(state, hdc, width, height);
}

void reset_gnsxls_pages() { reset_gnsxls_frame(false); }
void reset_gnsxls_main_pages() { reset_gnsxls_frame(true); }

}  // namespace vyr

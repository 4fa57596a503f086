#include "gnsxls_mcu/gnsxls_mcu_draw.h"

#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_pages.h"

namespace vyr {

// The pages come with their own work; until then the gauges draw nothing.
void draw_mcu_display(DisplayState*, gdiplus::HDC, int32_t, int32_t) {}

void draw_gnsxls_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height) {
  draw_gnsxls_frame(state, hdc, width, height);
}

void reset_gnsxls_pages() { reset_gnsxls_frame(false); }
void reset_gnsxls_main_pages() { reset_gnsxls_frame(true); }

}  // namespace vyr

#include "gnsxls_mcu/gnsxls_mcu_draw.h"

#include "gnsxls_mcu/gnsxls_mcu_state.h"

namespace vyr {

// The pages come with their own work; until then the gauges draw nothing.
void draw_gnsxls_display(DisplayState*, gdiplus::HDC, int32_t, int32_t) {}
void draw_mcu_display(DisplayState*, gdiplus::HDC, int32_t, int32_t) {}

void reset_gnsxls_pages() { gnsxls_page = 1; }

}  // namespace vyr

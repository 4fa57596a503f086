#include "gnsxls_mcu/gnsxls_mcu_draw.h"

#include "gnsxls_mcu/gnsxls_mcu_state.h"

namespace vyr {

// The GNSXLS pages come with their own work; until then that gauge draws nothing. The MCU's draw
// entry is in mcu_draw.cpp.
void draw_gnsxls_display(DisplayState*, gdiplus::HDC, int32_t, int32_t) {}

void reset_gnsxls_pages() { gnsxls_page = 1; }

}  // namespace vyr

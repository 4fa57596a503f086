#include "pfd/pfd_draw.h"

namespace vyr {

// The displays come with their own work; until then their gauges draw nothing.
void draw_b777pfd_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}
void draw_a320eadi_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}

}  // namespace vyr

#include "nd/nd_draw.h"

namespace vyr {

// The displays come with their own work; until then their gauges hand them the surface and
// nothing is drawn.
void draw_du1000_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}
void draw_md80_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}

}  // namespace vyr

#include "mfd/mfd_draw.h"

namespace vyr {

// The PROLINE4 MFD and the PROLINE EICAS come with their own work; until then their gauges draw
// nothing.
void draw_pl4mfd_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}
void draw_pleicas_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}

}  // namespace vyr

#include "cdu/smiths_draw.h"

namespace vyr {

// The CDU pages come with their own work; until then the gauge draws nothing.
void draw_smiths_display(DisplayState*, gdiplus::HDC, int32_t, int32_t) {}

}  // namespace vyr

#include "mfd/mfd_draw.h"

namespace vyr {

// The C-17 MFD comes with its own work; until then its gauges draw nothing.
void draw_c17mfd_display(DisplayState*, gdiplus::HDC, int32_t, int32_t, uint32_t) {}

void ProcessMFDX1(GaugeHeader*) {}
void ProcessMFDX2(GaugeHeader*) {}
void ProcessMFDX3(GaugeHeader*) {}
void ProcessMFDX4(GaugeHeader*) {}

}  // namespace vyr

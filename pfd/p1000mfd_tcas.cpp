// TCAS window of the P1000 MFD.
#include "pfd/p1000mfd.h"

namespace vyr {

void draw_tcas_window_p1000mfd(DisplayState*, gdiplus::Graphics*) {}

}  // namespace vyr

// Text fields and soft-key legends of the P1000 MFD.
#include "pfd/p1000mfd.h"

namespace vyr {

void draw_data_fields_p1000mfd(DisplayState*, gdiplus::Graphics*) {}

}  // namespace vyr

#include "nd/md80.h"

namespace vyr {

void draw_arc_md80(DisplayState*, gdiplus::Graphics*) {}

}  // namespace vyr

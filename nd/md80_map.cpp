#include "nd/md80.h"

namespace vyr {

// The map and plan formats come with their own work; until then modes 2 and 3 show the background.
void draw_map_md80(DisplayState*, gdiplus::Graphics*, uint32_t, double) {}

}  // namespace vyr

#include "frame/config.h"

namespace vyr {

double min_map_range = 10.0;
int32_t draw_tcas_window_on_p1000mfd = 1;

}  // namespace vyr

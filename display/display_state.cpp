#include "display/display_state.h"

namespace vyr {

uintptr_t gdiplus_token = 0;
uint32_t gdiplus_session = 0;
int32_t drawing_gauges_connected = 0;

}  // namespace vyr

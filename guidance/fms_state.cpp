#include "guidance/fms_state.h"

namespace vyr {

double heading_magnetic = 0.0;
int32_t display_power = 0;

}  // namespace vyr

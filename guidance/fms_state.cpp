#include "guidance/fms_state.h"

namespace vyr {

double heading_magnetic = 0.0;
int32_t display_power = 0;
double fuel_reserve = 0.0;

}  // namespace vyr

#include "guidance/fms_state.h"

namespace vyr {

double fuel_reserve = 0.0;

}  // namespace vyr

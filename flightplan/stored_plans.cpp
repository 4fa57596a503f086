#include "flightplan/stored_plans.h"

namespace vyr {

int32_t stored_plan_count = 0;

// The catalogue is built with the route-file work; until then it stays empty.
void build_stored_plan_list() {}

}  // namespace vyr

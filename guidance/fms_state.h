// What the FMS tick samples from the simulator and the tick's own bookkeeping, read by the route
// operations and the displays. The tick writes the samples; tests set them directly.
#pragma once
#include <cstdint>

namespace vyr {

// Fuel reserve of the flight, pounds.
extern double fuel_reserve;

}  // namespace vyr

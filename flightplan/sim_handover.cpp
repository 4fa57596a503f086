#include "flightplan/sim_handover.h"

namespace vyr {

// The simulator hand-over is not built yet; the callers already make their calls.
void load_flight_plan_into_sim() {}
void load_fuel_into_tanks(double /*fuel_lb*/) {}

}  // namespace vyr

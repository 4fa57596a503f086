// Hand-over of the flight plan and the fuel to the simulator.
#pragma once

namespace vyr {

// Writes the active plan as the simulator's flight plan file and has the simulator load it.
void load_flight_plan_into_sim();
// Fills the aircraft's tanks with the given fuel (pounds).
void load_fuel_into_tanks(double fuel_lb);

}  // namespace vyr

// Values the FMS tick samples from the simulator and keeps for the displays and pages, and the
// tick's own bookkeeping. The tick writes the samples; tests set them directly.
#pragma once
#include <cstdint>

namespace vyr {

// Magnetic heading in degrees, refreshed every tick; the map-up angle for magnetic courses.
extern double heading_magnetic;
// The host's display-power value (host variable 773); 0 means the avionics are unpowered.
extern int32_t display_power;
// Fuel reserve of the flight, pounds.
extern double fuel_reserve;

}  // namespace vyr

// The origin and destination of a route from the airport files: the airport leg, its runway list
// with the traffic-pattern sides of apt_additional_info.txt, and the parking position.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "navdb/airport_slots.h"

namespace vyr {

// The runways of the airport last set in mode 0 or 1; entries 1..airport_runway_count.
extern RunwayRecord airport_runways[slot_runway_capacity + 1];
extern int32_t airport_runway_count;
// The runway chosen on the GNSXLS and MCU airport pages (index in airport_runways); -999 none.
extern int32_t selected_runway;
// Parking position found for the airport last looked up (0 none).
extern double parking_lat;
extern double parking_lon;
extern double parking_heading;
// Ident of the airport last set in mode 0 or 1 (its elevation text is loaded_airport_elevation).
extern std::string loaded_airport_ident;
// The elevation text of that same airport: a procedure slot load also writes
// loaded_airport_elevation, this one stays with loaded_airport_ident.
extern std::string last_set_airport_elevation;
// Elevation text of the destination set in mode 1, 2 or 4.
extern std::string route_airport_elevation;
// First row of the runway list.
extern int32_t runway_list_first;

// Modes: 0 origin (leg 0 altitude, runways, parking), 1 destination (altitude, runways,
// parking), 2 destination elevation only, 3 / 5 the airport becomes leg 0 of active_route /
// mod_route, 4 / 6 the airport is appended to active_route / mod_route.
void set_route_airport(std::string_view ident, uint32_t mode);
// An airport's elevation text in feet; a text that is not wholly a number is none (-999).
double airport_elevation_feet(std::string_view text);
// Sets parking_lat, parking_lon and parking_heading from the parking file.
void lookup_parking_position(std::string_view ident);
// The selected runway, or nullptr when selected_runway is not one of the listed runways.
const RunwayRecord* selected_airport_runway();

}  // namespace vyr

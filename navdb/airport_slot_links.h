// What loading an airport slot hands to the rest of the system: the departure elevation on leg 0
// of the active route, and the airport as the first waypoint candidate of the DATABASE WPT page.
#pragma once
#include <string_view>

namespace vyr {

// Leg 0 altitude of active_route := the departure airport's elevation.
void set_departure_elevation(double elevation_ft);
// Entry 1 of candidate_waypoints := the airport (kind "APT"); the DATABASE WPT page shows entry 1.
void offer_airport_candidate(std::string_view ident, double lat, double lon);

}  // namespace vyr

#include "flightplan/route_files_links.h"

namespace vyr {

// Until their owners land: plain defaults and empty operations.
uint32_t dest_airport_setup = 0;
uint32_t dest_arrival_actions_done = 0;
int32_t route_load_request = 0;
void tune_enroute_radios(uint32_t /*request*/) {}
void activate_mod_route() {}
SimConnectHandle simconnect_handle = nullptr;
std::string aircraft_flight_plans_folder;
int32_t set_mcp_crz_alt_on_flight_plan_load = 0;

}  // namespace vyr

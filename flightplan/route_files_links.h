// Stand-ins for state and operations that the route-file loads use and that other subsystems own:
// the end-of-tick destination set-up and radio tuning, EXEC, the SimConnect client handle and the
// aircraft file's flight-plan settings. Each entry goes once its owner defines it.
#pragma once
#include <cstdint>
#include <string>

#include "platform/simconnect/simconnect.h"

namespace vyr {

// 1 = the destination airport is still to be loaded, 2 = done (plan loads set it).
extern uint32_t dest_airport_setup;
// 1 once the arrival actions near the destination ran (plan loads clear it).
extern uint32_t dest_arrival_actions_done;
// 1 or 3: the MCU FPLN page asks the next tick to call load_route_file; 0 nothing pending.
extern int32_t route_load_request;
// Tunes the en-route radios (request 2: from the flight plan).
void tune_enroute_radios(uint32_t request);

// EXEC: the modified route becomes the active one.
void activate_mod_route();

// The module's SimConnect client (null while none is open).
extern SimConnectHandle simconnect_handle;

// FlightPlansFolder of the aircraft file ("" none) and SetMCPCrzAltOnFlightPlanLoad.
extern std::string aircraft_flight_plans_folder;
extern int32_t set_mcp_crz_alt_on_flight_plan_load;

}  // namespace vyr

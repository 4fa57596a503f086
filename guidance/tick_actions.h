// The optional actions of the FMS tick besides guidance: radio tuning from the flight plan,
// the pause and simulation-rate options, the arrival actions, the loading of the destination
// airport, the plan loads asked of the tick and the autopilot-master speed option. The tick
// calls them at their places; their work comes with the radio-tuning and options feature.
#pragma once
#include <cstdint>

namespace vyr {

// 1 = the destination airport is still to be loaded, 2 = done (activation and plan loads set 1).
extern uint32_t dest_airport_setup;
// 1 once the arrival actions within 25 nm of the destination ran (plan loads clear it).
extern uint32_t dest_arrival_actions_done;
// Request for tune_enroute_radios at the end of the tick (the MCU airport page sets 1);
// cleared at every tick end.
extern int32_t radio_tune_request;
// 1 or 3: the MCU flight plan page asks the tick for a plan load.
extern int32_t route_load_request;
// Autopilot master of the previous tick.
extern double ap_master;

// Tunes NAV1, ADF1 and the NAV1 course: request 1 from the selected runway, 2 from the flight
// plan; other requests do nothing.
void tune_enroute_radios(uint32_t request);
// After the simulation rate is sampled: one-times rate and pause at the TOD, pause at a
// distance from the destination.
void tick_rate_and_pause_options();
// Within 25 nm of the destination, once: tower view and altimeter.
void tick_arrival_actions();
// The destination airport loaded once the aircraft is away from the origin.
void tick_destination_airport_setup();
// End of tick: a plan load the MCU asked for.
void tick_route_load_request();
// End of tick: the autopilot speed hold off when the autopilot master went off.
void tick_ap_master_option();

}  // namespace vyr

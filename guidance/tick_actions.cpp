#include "guidance/tick_actions.h"

namespace vyr {

uint32_t dest_airport_setup = 0;
uint32_t dest_arrival_actions_done = 0;
int32_t radio_tune_request = 0;
int32_t route_load_request = 0;
double ap_master = 0.0;

// Not built yet: the tick already calls these at their places.
void tune_enroute_radios(uint32_t /*request*/) {}
void tick_rate_and_pause_options() {}
void tick_arrival_actions() {}
void tick_destination_airport_setup() {}
void tick_route_load_request() {}
void tick_ap_master_option() {}

}  // namespace vyr

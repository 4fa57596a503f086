#include "gnsxls_mcu/gnsxls_mcu_state.h"

namespace vyr {

std::string gnsxls_entry;
std::string gnsxls_departure_airport;
std::string gnsxls_arrival_star;
std::string gnsxls_approach_name;
std::string gnsxls_approach_transition;
std::string gnsxls_flyover_text;

std::string pending_sid_name;
std::string pending_sid_transition;
std::string pending_star_name;
std::string pending_star_transition;
std::string pending_arr_runway;
std::string pending_approach_name;
std::string pending_approach_transition;

std::string wpt_turn_direction;

int32_t display_refresh_tick = 0;

}  // namespace vyr

#include "cdu/cdu_state.h"

namespace vyr {

int32_t smiths_page = 0;
std::string smiths_scratchpad;
std::string smiths_message;
int32_t smiths_legs_mode = 0;
int32_t smiths_hold_number = 1;
int32_t smiths_hold_page_count = 1;
int32_t smiths_hold_at_leg = 0;

std::string picked_wpt_ident;
double picked_wpt_lat = 0.0;
double picked_wpt_lon = 0.0;
std::string picked_wpt_kind;
std::string picked_wpt_freq;
std::string picked_wpt_elevation;
std::string ref_nav_runway_data;
double tc_oat = -30.0;

}  // namespace vyr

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

int32_t plan_center_leg = 0;
int32_t dep_runway_index = 0;
int32_t arr_runway_index = 0;
int32_t smiths_dep_list_page = 1;
uint32_t smiths_dep_runway_marked = 0;
uint32_t smiths_dep_list_mode = 0;
uint32_t smiths_dep_sid_marked = 0;
int32_t smiths_arr_list_page = 1;
uint32_t smiths_arr_flags[5] = {};
int32_t smiths_arr_approach_row = 0;
int32_t smiths_arr_app_trans_row = 0;

}  // namespace vyr

#include "frame/aircraft_settings.h"

namespace vyr {

int32_t best_hold_ias = 220;
double climb_ias_min = 180.0;
double climb_ias_max = 250.0;
double cruise_ias_min = 230.0;
double cruise_ias_max = 280.0;
double descent_ias_min = 180.0;
double descent_ias_max = 250.0;
int32_t climb_rate = 1800;
double descent_rate = 1800.0;
int32_t cost_index = -1;
int32_t max_cruise = 35000;
double fpa = 0.0;
std::string performance_data;
double clb_alt_rest = 0.0;
double clb_spd_rest = 0.0;
double desc_alt_rest = 0.0;
double desc_spd_rest = 0.0;

double max_vnav_climb_rate = 2500.0;
double max_vnav_desc_rate = 3000.0;
double min_vnav_climb_rate = 1500.0;
double min_vnav_desc_rate = 1500.0;
double min_vnav_climb_ias = 180.0;
double min_vnav_ias = 155.0;
int32_t vnav_set_mach_cruise_spd = 0;
int32_t vnav_set_spd_rest_dist = 25;

int32_t climb_ias_ref = 220;
int32_t cruise_ias_ref = 250;
int32_t descent_ias_ref = 220;
int32_t cruise_ias_default = 250;
int32_t descent_ias_default = 220;

}  // namespace vyr

/*
 * Holds the performance and VNAV settings as plain globals with their starting values, plus a
 * function that puts those values back. No logic lives here: the aircraft-file loader writes them
 * through its key table.
 */
#include "frame/aircraft_settings.h"
#include "frame/frame_reset.h"

namespace vyr {

// Also overwritten by a DescentIas line, not just by its own key.
int32_t best_hold_ias = 220;
double climb_ias_min = 180.0;
double climb_ias_max = 250.0;
double cruise_ias_min = 230.0;
double cruise_ias_max = 280.0;
double descent_ias_min = 180.0;
double descent_ias_max = 250.0;
int32_t climb_rate = 1800;
double descent_rate = 1800.0;
// Below the accepted range of 0 to 200, so -1 can stand for no cost index.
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

// Equal to the starting climb_ias, cruise_ias and descent_ias in config.cpp, so working and
// reference speeds agree before a load.
int32_t climb_ias_ref = 220;
int32_t cruise_ias_ref = 250;
int32_t descent_ias_ref = 220;
int32_t cruise_ias_default = 250;
int32_t descent_ias_default = 220;

}  // namespace vyr

namespace vyr {

// Repeats each initial value above; a default changed in one place has to be changed in the other.
void reset_aircraft_settings_globals() {
  best_hold_ias = 220;
  climb_ias_min = 180.0;
  climb_ias_max = 250.0;
  cruise_ias_min = 230.0;
  cruise_ias_max = 280.0;
  descent_ias_min = 180.0;
  descent_ias_max = 250.0;
  climb_rate = 1800;
  descent_rate = 1800.0;
  cost_index = -1;
  max_cruise = 35000;
  fpa = 0.0;
  reset_value(performance_data);
  clb_alt_rest = 0.0;
  clb_spd_rest = 0.0;
  desc_alt_rest = 0.0;
  desc_spd_rest = 0.0;
  max_vnav_climb_rate = 2500.0;
  max_vnav_desc_rate = 3000.0;
  min_vnav_climb_rate = 1500.0;
  min_vnav_desc_rate = 1500.0;
  min_vnav_climb_ias = 180.0;
  min_vnav_ias = 155.0;
  vnav_set_mach_cruise_spd = 0;
  vnav_set_spd_rest_dist = 25;
  climb_ias_ref = 220;
  cruise_ias_ref = 250;
  descent_ias_ref = 220;
  cruise_ias_default = 250;
  descent_ias_default = 220;
}

}  // namespace vyr

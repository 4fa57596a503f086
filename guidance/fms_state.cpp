#include "guidance/fms_state.h"

namespace vyr {

double heading_magnetic = 0.0;
int32_t display_power = 0;
double aircraft_lat = 0.0;
double aircraft_lon = 0.0;
double ground_speed = 0.0;
double magnetic_variation = 0.0;

double flight_time_seconds = 0.0;
double flight_clock_last = -99.0;
int32_t flight_phase = 999;
double fuel_reserve = 0.0;
int32_t descent_planned = 0;

double fms_tick_value = 0.0;
double fms_last_tick = 0.0;
uint32_t fms_frame_counter = 0;

double indicated_airspeed = 0.0;
double indicated_altitude = 0.0;
double vertical_speed = 0.0;
double ap_altitude_bug = 0.0;
double prev_ap_altitude_bug = 0.0;
double ap_speed_bug = 0.0;
double prev_ap_speed_bug = 0.0;
double ap_mach_bug = 0.0;
double ap_vs_bug = 0.0;
double ap_airspeed_hold = 0.0;
double ap_mach_hold = 0.0;
double airspeed_trend = 0.0;

double dist_to_active_wpt = 0.0;
double bearing_to_active_wpt = 0.0;
double wpt_change_dist = 0.0;
uint32_t lnav_engaged = 0;
uint32_t vnav_engaged = 0;

int32_t pause_at_tod_done = 0;
int32_t pause_at_dist_done = 0;
int32_t lnav1x_done = 0;

double zero_fuel_weight = 0.0;


double active_wpt_lat = 0.0;
double active_wpt_lon = 0.0;
uint32_t direct_leg_active = 0;
uint32_t wpt_sequenced = 0;
double payload_refresh_done = 0.0;
std::string takeoff_time_text = "-----";

}  // namespace vyr

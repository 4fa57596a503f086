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

uint32_t fms_frame_counter = 0;
uint32_t lnav_engaged = 0;
uint32_t vnav_engaged = 0;
double course_to_steer = 0.0;
int32_t ap_heading_hold = 0;

}  // namespace vyr

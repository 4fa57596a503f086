// Simulation-variable readers: one function per value and conversion, each asking the host once
// and answering in the unit its callers work in (degrees, knots, feet, feet per minute, pounds,
// gallons). A value the host does not know reads 0.
#pragma once
#include <cstdint>

#include "platform/gauge/panel_functions.h"

namespace vyr {

// The module-variable record of the indicated airspeed (token 61); its value and previous value
// hold the smoothed airspeed between calls of get_smoothed_airspeed.
extern ModuleVar airspeed_module_var;

// Whether the low 32 bits of the record's value, taken as an integer, share a bit with mask.
bool flag_bits_set(const ModuleVar& var, uint32_t mask);

// Clock and tick.
double get_sim_tick();
double get_local_hour();
double get_local_minute();
double get_local_second();
double get_zulu_hour();
double get_zulu_minute();
double get_zulu_day_of_year();
double get_zulu_year();

// Position, speeds, altitudes.
double get_aircraft_latitude();   // degrees, north positive
double get_aircraft_longitude();  // degrees, east positive, -180..180
double get_ground_speed();        // kt
double get_vertical_speed();      // ft/min
double get_indicated_altitude();  // ft
double get_radio_altitude();      // ft
double get_smoothed_airspeed();   // kt, 0.3 new + 0.7 previous per call
double get_mach_raw();            // x 3.2 / 65536 gives Mach
double get_max_speed_raw();       // x 1/128 gives kt

// Attitude and heading.
double get_pitch_angle();
double get_bank_angle();
double get_heading_magnetic();
double get_heading_true();
double get_magnetic_variation();  // subtracted from true gives magnetic
double get_g_force();
double get_turn_coordinator_ball();
int32_t get_on_ground();
double get_stall_warning();
int32_t get_overspeed_warning();
double get_pitch_limit_value();

// Air data and environment.
double get_outside_air_temperature();  // deg C
double get_total_air_temperature();    // deg C
double get_ambient_pressure();
double get_altimeter_setting_mb();
double get_wind_direction();
double get_wind_speed();
int32_t get_display_power();
double get_sim_value_336();
double get_flight_end_switch();
double get_zero_stub();

// Autopilot.
double get_ap_master();
double get_ap_nav1_hold();
double get_ap_heading_hold();
double get_heading_bug();  // degrees magnetic
double get_ap_altitude_hold();
double get_ap_attitude_hold();
double get_ap_glideslope_hold();
double get_ap_approach_hold();
double get_ap_backcourse_hold();
double get_yaw_damper();
double get_ap_airspeed_hold();
double get_ap_airspeed_hold_var();  // kt
double get_ap_mach_hold();
double get_ap_mach_hold_var();      // Mach
double get_ap_vertical_speed_hold_var();  // ft/min
double get_autothrottle_active();
double get_autopilot_altitude_lock_var();  // ft
double get_ap_loc_hold_on();
uint32_t get_flight_director_active();
double get_flight_director_active_value();
double get_flight_director_pitch();
double get_flight_director_bank();
double get_design_speed_vs0();
double get_design_speed_vs1();
double get_decision_height();  // ft

// Radios.
double get_nav1_signal();
double get_nav1_obs();
double get_nav1_course_deviation();
double get_nav1_glideslope_deviation();
int32_t get_nav1_unavailable();
bool get_nav1_has_glideslope();
bool get_nav1_is_localizer();
bool get_nav1_backcourse_flag();  // token 46, bit 0x20
double get_nav1_glideslope_flag();
double get_nav1_bearing_to_station();  // degrees, towards the station
double get_nav2_bearing_to_station();
double get_nav1_relative_bearing();
double get_nav2_relative_bearing();
double get_nav2_signal();
double get_nav1_dme_distance();
double get_nav1_dme_speed();
double get_nav2_dme_distance();
double get_adf_signal();
double get_adf_bearing();
double get_adf_relative_bearing();
double get_marker_beacon();

// Engines 1 to 4.
double get_engine1_n1();
double get_engine2_n1();
double get_engine3_n1();
double get_engine4_n1();
double get_engine1_n2();
double get_engine2_n2();
double get_engine3_n2();
double get_engine4_n2();
double get_engine1_corrected_n2();
double get_engine2_corrected_n2();
double get_engine1_epr();
double get_engine2_epr();
double get_engine3_epr();
double get_engine4_epr();
double get_engine1_egt();  // deg C
double get_engine2_egt();
double get_engine3_egt();
double get_engine4_egt();
double get_engine1_oil_temperature();  // deg C
double get_engine2_oil_temperature();
double get_engine3_oil_temperature();
double get_engine4_oil_temperature();
double get_engine1_oil_pressure();  // psi
double get_engine2_oil_pressure();
double get_engine3_oil_pressure();
double get_engine4_oil_pressure();
double get_engine1_oil_quantity();  // quarts
double get_engine2_oil_quantity();
double get_engine3_oil_quantity();
double get_engine4_oil_quantity();
double get_engine1_throttle_position();
double get_engine2_throttle_position();
double get_engine3_throttle_position();
double get_engine4_throttle_position();
double get_engine1_jet_thrust();
double get_engine2_jet_thrust();
double get_engine3_jet_thrust();
double get_engine4_jet_thrust();
double get_engine1_fuel_flow();  // lb/h
double get_engine2_fuel_flow();
double get_engine3_fuel_flow();
double get_engine4_fuel_flow();

// Fuel.
double get_center_tank_capacity();  // gallons
double get_left_main_tank_capacity();
double get_right_main_tank_capacity();
double get_left_aux_tank_capacity();
double get_right_aux_tank_capacity();
double get_left_tip_tank_capacity();
double get_right_tip_tank_capacity();
double get_fuel_weight_per_gallon();  // lb/gal
double get_fuel_quantity();           // gallons
// Sum of the four first fuel-flow tokens when engine 1's first is above 0, else of the four
// second ones; lb/h.
double get_total_fuel_flow();
// Fuel quantity x weight per gallon, lb; lowers fuel_reserve to it when the reserve is larger.
double get_fuel_on_board();

// Flight controls and gear.
double get_aileron_position();
double get_aileron_trim();
double get_elevator_position();
double get_elevator_trim();
double get_rudder_position();
double get_rudder_trim();
double get_flaps_handle_position();
double get_flaps_deployed();
double get_trailing_edge_flaps_left();
double get_trailing_edge_flaps_right();
double get_leading_edge_flaps_left_angle();
double get_leading_edge_flaps_right_angle();
double get_spoilers_left_position();
double get_spoilers_right_position();
double get_nose_gear_position();
double get_left_gear_position();
double get_right_gear_position();

// Key senders of the EFS 50 EHSI control panel buttons.
void send_decision_height_inc();  // only while the decision height is below 990
void send_decision_height_dec();  // only while it is above 0
void send_key_1007e();
void send_key_1007f();

}  // namespace vyr

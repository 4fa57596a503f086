/*
 * Turns the host's simulation variables into plain numbers for the rest of the module. Most
 * readers pass a numeric token to token(), which looks up a new record, and then scale the result;
 * a few evaluate calculator code that names the unit instead. Nothing is cached, so each call asks
 * the host again and two calls may differ. Two readers also change state: get_smoothed_airspeed
 * advances its filter in airspeed_module_var, and get_fuel_on_board may lower fuel_reserve. A few
 * choose their source by host_version, and the senders at the end turn button presses into key
 * events.
 */
#include "frame/sim_readers.h"
#include "frame/frame_reset.h"

#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "guidance/fms_state.h"
#include "platform/win32/text.h"

namespace vyr {

// Kept between calls, unlike the records made by looked_up, because the airspeed filter needs its
// last result.
ModuleVar airspeed_module_var{61};

namespace {

// A fresh record per call: token set, every other field zero.
ModuleVar looked_up(uint32_t token) {
  ModuleVar v;
  v.number = token;
  // The number must be set first, since it tells the host which variable to fill in.
  lookup_var(v);
  return v;
}

// Reads the value as a real number. Bit flags must go through looked_up and flag_bits_set instead,
// which read the integer side.
double token(uint32_t t) { return looked_up(t).value.n; }

double calc_f64(const char* code) { return calculator_f64(code); }
// Takes the host's integer result and widens it, so readers using this return whole numbers.
double calc_i32(const char* code) { return static_cast<double>(calculator_i32(code)); }

double rankine_to_celsius(double r) { return (r - 491.69) * 0.5555555555555556; }

// A full turn is 16384 raw units, and adding 180 turns the direction round to point at the
// station. Raw 4096 gives 90 + 180 = 270; raw 12288 gives 270 + 180 = 450, which wraps to 90. A
// sum of exactly 360 becomes 0. One subtraction is enough for raw values below 16384.
double bearing_to_station(uint32_t t) {
  double b = token(t) * 360.0 / 16384.0 + 180.0;
  return b >= 360.0 ? b - 360.0 : b;
}

// The second token serves as the fallback when the first is zero or negative. Both are looked up
// either way.
double fuel_flow(uint32_t first, uint32_t second) {
  double a = token(first);
  double b = token(second);
  return a > 0.0 ? a : b;
}

}  // namespace

bool flag_bits_set(const ModuleVar& var, uint32_t mask) { return (var.value.u & mask) != 0; }

double get_sim_tick() { return token(1); }
double get_local_hour() { return token(3); }
double get_local_minute() { return token(4); }
double get_local_second() { return token(5); }
double get_zulu_hour() { return token(6); }
double get_zulu_minute() { return token(7); }
double get_zulu_day_of_year() { return token(8); }
double get_zulu_year() { return token(9); }

// The divisor is the raw length of one degree: 10001750 raw gives about 90. The sign is kept, so
// south stays negative.
double get_aircraft_latitude() { return token(71) / 111130.555557; }

// A full circle is 2^48 raw units, and the divisor is that over 360. Values past the half circle
// are western longitudes: three quarters of 2^48 gives 270, returned as -90.
double get_aircraft_longitude() {
  double raw = token(72);
  double deg = raw / 781874935307.4;
  return raw > 140737488355332.0 ? deg - 360.0 : deg;
}

// Feet per second to knots: 168.781 gives 100.
double get_ground_speed() { return token(551) / 1.68781; }
// Raw 256 gives about 196.85, the feet per minute in one metre per second, so the raw unit is
// 1/256 m/s.
double get_vertical_speed() { return token(65) / 1.30048; }
double get_indicated_altitude() { return calc_f64("(A:INDICATED ALTITUDE, feet)"); }
// Metres to feet: 100 gives about 328.
double get_radio_altitude() { return token(614) * 3.2808399; }

// Each call moves the filter one step, so calling it more often makes the result settle faster.
// With a steady raw 100 and a previous value of 0, successive calls give 30, 51 and 65.7.
double get_smoothed_airspeed() {
  lookup_var(airspeed_module_var);
  const double smoothing = 0.7;
  double s = (1.0 - smoothing) * airspeed_module_var.value.n + smoothing * airspeed_module_var.previous.n;
  // The smoothed result replaces the raw value too, so anyone reading the record sees the smoothed
  // figure until the next lookup. The copy in previous feeds the next step.
  airspeed_module_var.value.n = s;
  airspeed_module_var.previous.n = s;
  return s;
}

double get_mach_raw() { return token(64); }
double get_max_speed_raw() { return token(63); }

double get_pitch_angle() { return token(77); }
// Only version 9 uses token 80; versions below and above it use 79.
double get_bank_angle() { return token(host_version == 9 ? 80 : 79); }
double get_heading_magnetic() { return token(81); }
double get_heading_true() { return token(86); }
double get_magnetic_variation() { return token(82); }
double get_g_force() { return token(351) / 624.0; }
double get_turn_coordinator_ball() { return token(69); }
// Fractions are cut toward zero, and a value beyond the int32 range is held at its limit.
int32_t get_on_ground() { return saturate_i32(token(60)); }
double get_stall_warning() { return token(67); }
int32_t get_overspeed_warning() { return saturate_i32(token(68)); }
double get_pitch_limit_value() { return token(349); }

double get_outside_air_temperature() { return token(341); }
// The host carries the total air temperature in 1/256 degrees.
double get_total_air_temperature() { return token(350) / 256.0; }
double get_ambient_pressure() { return token(342); }
double get_altimeter_setting_mb() { return token(75); }
double get_wind_direction() { return token(344); }
double get_wind_speed() { return token(343); }
int32_t get_display_power() { return saturate_i32(token(773)); }
double get_sim_value_336() { return token(336); }
double get_flight_end_switch() { return token(323); }
// Makes no host call, so it fits where a reader is expected but there is no value to read.
double get_zero_stub() { return 0.0; }

double get_ap_master() { return token(103); }
double get_ap_nav1_hold() { return token(105); }
double get_ap_heading_hold() { return token(106); }
double get_heading_bug() { return token(107); }
double get_ap_altitude_hold() { return token(108); }
double get_ap_attitude_hold() { return token(110); }
double get_ap_glideslope_hold() { return token(111); }
double get_ap_approach_hold() { return token(112); }
double get_ap_backcourse_hold() { return token(113); }
double get_yaw_damper() { return token(114); }
double get_ap_airspeed_hold() { return token(115); }
double get_ap_airspeed_hold_var() { return token(116); }
double get_ap_mach_hold() { return token(117); }
double get_ap_mach_hold_var() { return token(118); }
double get_ap_vertical_speed_hold_var() { return token(120); }
double get_autothrottle_active() { return token(123); }
double get_autopilot_altitude_lock_var() { return calc_f64("(A:AUTOPILOT ALTITUDE LOCK VAR, feet)"); }
double get_ap_loc_hold_on() { return calc_i32("(A:AP_LOC_HOLD_ON,Enum)"); }
// Through the saturating i32 truncation, so no real value converts to unsigned out of range.
uint32_t get_flight_director_active() { return static_cast<uint32_t>(saturate_i32(token(792))); }
// The same token as get_flight_director_active but unconverted: 0.5 stays 0.5 here and becomes 0
// there.
double get_flight_director_active_value() { return token(792); }
double get_flight_director_pitch() { return token(793); }
double get_flight_director_bank() { return token(794); }
double get_design_speed_vs0() { return calc_i32("(A:Design Speed VS0, knots)"); }
double get_design_speed_vs1() { return calc_i32("(A:Design Speed VS1, knots)"); }
double get_decision_height() {
  // Versions below 10 read the token; from 10 on the calculator supplies whole feet. The two
  // decision height senders depend on this reader for their limits.
  if (host_version < 10) return token(615);
  return calc_i32("(A:DECISION HEIGHT,FEET)");
}

double get_nav1_signal() { return token(49); }
double get_nav1_obs() { return token(45); }
double get_nav1_course_deviation() { return token(40); }
double get_nav1_glideslope_deviation() { return token(41); }
// This and the next three readers test separate bits of token 46, each with its own lookup. A
// value of 0xC0 means glideslope and localizer are both set, while unavailable is 0 and backcourse
// false. A lookup that yields 0 also reports unavailable as 0.
int32_t get_nav1_unavailable() { return flag_bits_set(looked_up(46), 0x08) ? 1 : 0; }
bool get_nav1_has_glideslope() { return flag_bits_set(looked_up(46), 0x40); }
bool get_nav1_is_localizer() { return flag_bits_set(looked_up(46), 0x80); }
bool get_nav1_backcourse_flag() { return flag_bits_set(looked_up(46), 0x20); }
double get_nav1_glideslope_flag() { return token(852); }
double get_nav1_bearing_to_station() { return bearing_to_station(25); }
double get_nav2_bearing_to_station() { return bearing_to_station(28); }
double get_nav1_relative_bearing() { return token(550); }
double get_nav2_relative_bearing() { return token(59); }
double get_nav2_signal() { return token(58); }
double get_nav1_dme_distance() { return token(31); }
double get_nav1_dme_speed() { return token(32); }
double get_nav2_dme_distance() { return token(35); }
double get_adf_signal() { return token(20); }
double get_adf_bearing() { return token(22); }
double get_adf_relative_bearing() { return token(39); }
double get_marker_beacon() { return token(354); }

// Tokens from here to the fuel flows step evenly from engine to engine: 19 for N1, N2, EPR and jet
// thrust, 10 for temperatures and oil pressure, 35 for oil quantity and throttle. This helps when
// checking or adding a number.
double get_engine1_n1() { return token(626); }
double get_engine2_n1() { return token(645); }
double get_engine3_n1() { return token(664); }
double get_engine4_n1() { return token(683); }
double get_engine1_n2() { return token(625); }
double get_engine2_n2() { return token(644); }
double get_engine3_n2() { return token(663); }
double get_engine4_n2() { return token(682); }
double get_engine1_corrected_n2() { return token(627); }
double get_engine2_corrected_n2() { return token(646); }
double get_engine1_epr() { return token(630); }
double get_engine2_epr() { return token(649); }
double get_engine3_epr() { return token(668); }
double get_engine4_epr() { return token(687); }
double get_engine1_egt() { return rankine_to_celsius(token(567)); }
double get_engine2_egt() { return rankine_to_celsius(token(577)); }
double get_engine3_egt() { return rankine_to_celsius(token(587)); }
double get_engine4_egt() { return rankine_to_celsius(token(597)); }
double get_engine1_oil_temperature() { return rankine_to_celsius(token(561)); }
double get_engine2_oil_temperature() { return rankine_to_celsius(token(571)); }
double get_engine3_oil_temperature() { return rankine_to_celsius(token(581)); }
double get_engine4_oil_temperature() { return rankine_to_celsius(token(591)); }
// Pounds per square foot to psi: 7200 gives 50.
double get_engine1_oil_pressure() { return token(562) / 144.0; }
double get_engine2_oil_pressure() { return token(572) / 144.0; }
double get_engine3_oil_pressure() { return token(582) / 144.0; }
double get_engine4_oil_pressure() { return token(592) / 144.0; }
// The raw value is a fraction of 16384, scaled to a full quantity of 30 quarts: 8192 gives 15.
double get_engine1_oil_quantity() { return token(149) / 16384.0 * 30.0; }
double get_engine2_oil_quantity() { return token(184) / 16384.0 * 30.0; }
double get_engine3_oil_quantity() { return token(219) / 16384.0 * 30.0; }
double get_engine4_oil_quantity() { return token(254) / 16384.0 * 30.0; }
double get_engine1_throttle_position() { return token(128); }
double get_engine2_throttle_position() { return token(163); }
double get_engine3_throttle_position() { return token(198); }
double get_engine4_throttle_position() { return token(233); }
double get_engine1_jet_thrust() { return token(633); }
double get_engine2_jet_thrust() { return token(652); }
double get_engine3_jet_thrust() { return token(671); }
double get_engine4_jet_thrust() { return token(690); }
// The first tokens of the four engines are 39 apart and the second ones 19 apart;
// get_total_fuel_flow lists the same eight, so change both together.
double get_engine1_fuel_flow() { return fuel_flow(421, 638); }
double get_engine2_fuel_flow() { return fuel_flow(460, 657); }
double get_engine3_fuel_flow() { return fuel_flow(499, 676); }
double get_engine4_fuel_flow() { return fuel_flow(538, 695); }

double get_center_tank_capacity() { return token(290); }
double get_left_main_tank_capacity() { return token(292); }
double get_right_main_tank_capacity() { return token(298); }
double get_left_aux_tank_capacity() { return token(294); }
double get_right_aux_tank_capacity() { return token(300); }
double get_left_tip_tank_capacity() { return token(296); }
double get_right_tip_tank_capacity() { return token(302); }
double get_fuel_weight_per_gallon() { return token(306); }
double get_fuel_quantity() { return token(386); }

double get_total_fuel_flow() {
  const double first[4] = {token(421), token(460), token(499), token(538)};
  const double second[4] = {token(638), token(657), token(676), token(695)};
  // The source is chosen once for all engines, unlike fuel_flow, which chooses for each engine, so
  // the sum never mixes the two sets.
  const double* use = first[0] > 0.0 ? first : second;
  return use[0] + use[1] + use[2] + use[3];
}

double get_fuel_on_board() {
  double fob = get_fuel_quantity() * get_fuel_weight_per_gallon();
  // A side effect of reading: with 100 gallons at 6.7 lb, a reserve of 800 drops to 670. It is not
  // raised again here when fuel is added, and a fuel reading of 0 takes a positive reserve to 0.
  if (fuel_reserve > fob) fuel_reserve = fob;
  return fob;
}

double get_aileron_position() { return token(784); }
double get_aileron_trim() { return token(785); }
double get_elevator_position() { return token(782); }
double get_elevator_trim() { return token(783); }
double get_rudder_position() { return token(786); }
double get_rudder_trim() { return token(787); }
double get_flaps_handle_position() { return token(328); }
double get_flaps_deployed() { return token(907); }
// Reads the same token as get_flaps_deployed, so those two agree; the right side has its own.
double get_trailing_edge_flaps_left() { return token(907); }
double get_trailing_edge_flaps_right() { return token(908); }
double get_leading_edge_flaps_left_angle() { return calc_f64("(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)"); }
double get_leading_edge_flaps_right_angle() { return calc_f64("(A:LEADING EDGE FLAPS RIGHT ANGLE,degrees)"); }
double get_spoilers_left_position() { return token(326); }
double get_spoilers_right_position() { return token(327); }
double get_nose_gear_position() { return token(332); }
double get_left_gear_position() { return token(333); }
double get_right_gear_position() { return token(334); }

void send_decision_height_inc() {
  // The height is read afresh for each press. At exactly 990 nothing is sent, while 989 still
  // sends one step.
  if (get_decision_height() < 990.0) trigger_key_event(key::kDecisionHeightUp, 0);
}

void send_decision_height_dec() {
  if (get_decision_height() > 0.0) trigger_key_event(key::kDecisionHeightDown, 0);
}

// Sent without a check on any state, unlike the decision height keys; the event value is 0.
void send_key_1007e() { trigger_key_event(key::kEfs50Button7E, 0); }
void send_key_1007f() { trigger_key_event(key::kEfs50Button7F, 0); }

}  // namespace vyr

namespace vyr {

void reset_sim_readers_globals() {
  // Token 61 is given again because the lookup goes by that number. The smoothing history is
  // dropped with the rest of the record.
  reset_value(airspeed_module_var, 61u);
}

}  // namespace vyr

/*
 * Checks the functions that read simulator values, by putting a raw value into the desk simulation
 * and comparing what the reader returns in its own units. Plain token readers are rows of two
 * tables, one for single quantities and one for quantities read per engine, which all_token_cases
 * joins into a single list for one test to walk. Readers that truncate, branch on the host
 * version, test bits, smooth or change other state have tests of their own. Some of these work on
 * program globals such as host_version, fuel_reserve and airspeed_module_var, so their results
 * depend on more than the token.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "host/sim_units.h"

using namespace vyr;

namespace {

// raw is what the host holds and want is what the reader must make of it; the two differ only
// where the reader converts units.
struct TokenCase {
  std::string name;
  double (*reader)();
  uint32_t token;
  double raw;
  double want;
};

// The function's name also becomes the row's label, so a failure names the reader.
#define R(fn, tok, raw, want) {#fn, fn, tok, raw, want}

// The longitude rows fix the wrap: 140737488355332 is 180 degrees and stays positive, one more
// reads about -180, and 237.7 degrees reads -122.3. The bearing rows show a full circle of 16384
// with 180 degrees added: 4096 is 90 and reads 270, 8192 is 180 and reads 0, and 12288 is 270 and
// reads 90.
const TokenCase kTokenCases[] = {
    R(get_sim_tick, 1, 1234, 1234),
    R(get_local_hour, 3, 14, 14),
    R(get_local_minute, 4, 25, 25),
    R(get_local_second, 5, 59, 59),
    R(get_zulu_hour, 6, 13, 13),
    R(get_zulu_minute, 7, 7, 7),
    R(get_zulu_day_of_year, 8, 200, 200),
    R(get_zulu_year, 9, 2026, 2026),
    R(get_aircraft_latitude, 71, 47.5 * 111130.555557, 47.5),
    R(get_aircraft_latitude, 71, -33.25 * 111130.555557, -33.25),
    R(get_aircraft_longitude, 72, 8.5 * 781874935307.4, 8.5),
    R(get_aircraft_longitude, 72, 140737488355332.0, 140737488355332.0 / 781874935307.4),
    R(get_aircraft_longitude, 72, 140737488355333.0, 140737488355333.0 / 781874935307.4 - 360.0),
    R(get_aircraft_longitude, 72, (360.0 - 122.3) * 781874935307.4, -122.3),
    R(get_ground_speed, 551, 450 * 1.68781, 450),
    R(get_vertical_speed, 65, -1800 * 1.30048, -1800),
    R(get_radio_altitude, 614, 304.8, 304.8 * 3.2808399),
    R(get_mach_raw, 64, 25000, 25000),
    R(get_max_speed_raw, 63, 44800, 44800),
    R(get_pitch_angle, 77, 2.5, 2.5),
    R(get_bank_angle, 79, -25, -25),
    R(get_heading_magnetic, 81, 271, 271),
    R(get_heading_true, 86, 275, 275),
    R(get_magnetic_variation, 82, 4, 4),
    R(get_g_force, 351, 624 * 1.5, 1.5),
    R(get_turn_coordinator_ball, 69, -3, -3),
    R(get_stall_warning, 67, 1, 1),
    R(get_pitch_limit_value, 349, 77, 77),
    R(get_outside_air_temperature, 341, -45, -45),
    R(get_total_air_temperature, 350, -20.5 * 256, -20.5),
    R(get_ambient_pressure, 342, 29.92, 29.92),
    R(get_altimeter_setting_mb, 75, 1013.25, 1013.25),
    R(get_wind_direction, 344, 270, 270),
    R(get_wind_speed, 343, 35, 35),
    R(get_sim_value_336, 336, 512, 512),
    R(get_flight_end_switch, 323, 1, 1),
    R(get_ap_master, 103, 1, 1),
    R(get_ap_nav1_hold, 105, 1, 1),
    R(get_ap_heading_hold, 106, 1, 1),
    R(get_heading_bug, 107, 123, 123),
    R(get_ap_altitude_hold, 108, 1, 1),
    R(get_ap_attitude_hold, 110, 1, 1),
    R(get_ap_glideslope_hold, 111, 1, 1),
    R(get_ap_approach_hold, 112, 1, 1),
    R(get_ap_backcourse_hold, 113, 1, 1),
    R(get_yaw_damper, 114, 1, 1),
    R(get_ap_airspeed_hold, 115, 1, 1),
    R(get_ap_airspeed_hold_var, 116, 280, 280),
    R(get_ap_mach_hold, 117, 1, 1),
    R(get_ap_mach_hold_var, 118, 0.78, 0.78),
    R(get_ap_vertical_speed_hold_var, 120, -1500, -1500),
    R(get_autothrottle_active, 123, 1, 1),
    R(get_flight_director_active_value, 792, 1, 1),
    R(get_flight_director_pitch, 793, 3.5, 3.5),
    R(get_flight_director_bank, 794, -12, -12),
    R(get_nav1_signal, 49, 1, 1),
    R(get_nav1_obs, 45, 217, 217),
    R(get_nav1_course_deviation, 40, -64, -64),
    R(get_nav1_glideslope_deviation, 41, 30, 30),
    R(get_nav1_glideslope_flag, 852, 1, 1),
    R(get_nav1_bearing_to_station, 25, 4096, 270),
    R(get_nav1_bearing_to_station, 25, 8192, 0),
    R(get_nav1_bearing_to_station, 25, 0, 180),
    R(get_nav2_bearing_to_station, 28, 12288, 90),
    R(get_nav1_relative_bearing, 550, 45, 45),
    R(get_nav2_relative_bearing, 59, 315, 315),
    R(get_nav2_signal, 58, 1, 1),
    R(get_nav1_dme_distance, 31, 12.5, 12.5),
    R(get_nav1_dme_speed, 32, 300, 300),
    R(get_nav2_dme_distance, 35, 40, 40),
    R(get_adf_signal, 20, 1, 1),
    R(get_adf_bearing, 22, 200, 200),
    R(get_adf_relative_bearing, 39, 20, 20),
    R(get_marker_beacon, 354, 2, 2),
    R(get_center_tank_capacity, 290, 2000, 2000),
    R(get_left_main_tank_capacity, 292, 1500, 1500),
    R(get_right_main_tank_capacity, 298, 1501, 1501),
    R(get_left_aux_tank_capacity, 294, 300, 300),
    R(get_right_aux_tank_capacity, 300, 301, 301),
    R(get_left_tip_tank_capacity, 296, 50, 50),
    R(get_right_tip_tank_capacity, 302, 51, 51),
    R(get_fuel_weight_per_gallon, 306, 6.7, 6.7),
    R(get_fuel_quantity, 386, 4000, 4000),
    R(get_aileron_position, 784, -100, -100),
    R(get_aileron_trim, 785, 5, 5),
    R(get_elevator_position, 782, 200, 200),
    R(get_elevator_trim, 783, -7, -7),
    R(get_rudder_position, 786, 10, 10),
    R(get_rudder_trim, 787, 1, 1),
    R(get_flaps_handle_position, 328, 16383, 16383),
    R(get_flaps_deployed, 907, 8000, 8000),
    R(get_trailing_edge_flaps_left, 907, 8000, 8000),
    R(get_trailing_edge_flaps_right, 908, 8100, 8100),
    R(get_spoilers_left_position, 326, 4000, 4000),
    R(get_spoilers_right_position, 327, 4100, 4100),
    R(get_nose_gear_position, 332, 1, 1),
    R(get_left_gear_position, 333, 0.5, 0.5),
    R(get_right_gear_position, 334, 0, 0),
};

#undef R

// The four engines' readers of one quantity: each engine's token stands `stride` after the one
// before; a quantity read for two engines only has no third and fourth reader.
struct EngineCase {
  const char* name;
  std::array<double (*)(), 4> readers;
  uint32_t token;
  // With stride 19 the n1 tokens are 626, 645, 664 and 683.
  uint32_t stride;
  std::array<double, 4> raw;
  std::array<double, 4> want;
};

// Pastes the quantity into four reader names, so it fits only a quantity with a reader for each of
// the four engines. corrected_n2 has two and is written out by hand.
#define E4(q, tok, stride, raw, want) \
  {#q, {get_engine1_##q, get_engine2_##q, get_engine3_##q, get_engine4_##q}, tok, stride, raw, want}
// Keeps four numbers together as one macro argument. A bare braced list would be split at its
// commas when passed to E4.
#define V(...) std::array<double, 4>{__VA_ARGS__}

// The temperatures come in on a scale where freezing is 491.69 and a Celsius degree is 1.8 units:
// 491.69 + 900 gives 900 / 1.8 = 500, and 491.69 - 18 gives -10. Oil pressure is divided by 144,
// and an oil quantity of 16384 stands for 30.
const EngineCase kEngineCases[] = {
    E4(n1, 626, 19, V(91, 92, 93, 94), V(91, 92, 93, 94)),
    E4(n2, 625, 19, V(95, 96, 97, 98), V(95, 96, 97, 98)),
    {"corrected_n2", {get_engine1_corrected_n2, get_engine2_corrected_n2, nullptr, nullptr}, 627, 19, {88, 89}, {88, 89}},
    E4(epr, 630, 19, V(1.1, 1.2, 1.3, 1.4), V(1.1, 1.2, 1.3, 1.4)),
    E4(egt, 567, 10, V(491.69 + 900, 491.69 + 9, 491.69, 491.69 - 18), V(500, 5, 0, -10)),
    E4(oil_temperature, 561, 10, V(491.69 + 180, 491.69 + 90, 491.69 + 45, 491.69 + 9), V(100, 50, 25, 5)),
    E4(oil_pressure, 562, 10, V(144 * 40, 144 * 41, 144 * 42, 144 * 43), V(40, 41, 42, 43)),
    E4(oil_quantity, 149, 35, V(16384, 8192, 4096, 0), V(30, 15, 7.5, 0)),
    E4(throttle_position, 128, 35, V(-0.25, 0.5, 0.75, 1), V(-0.25, 0.5, 0.75, 1)),
    E4(jet_thrust, 633, 19, V(20000, 20001, 20002, 20003), V(20000, 20001, 20002, 20003)),
};

#undef V
#undef E4

// Both tables as one list of token readers.
std::vector<TokenCase> all_token_cases() {
  std::vector<TokenCase> out(std::begin(kTokenCases), std::end(kTokenCases));
  for (const EngineCase& e : kEngineCases) {
    // The loop ends at the first null reader, so nulls must come last in a row. The zeros that
    // fill up the short raw and want lists of corrected_n2 are then not used.
    for (uint32_t n = 0; n < 4 && e.readers[n] != nullptr; ++n) {
      // n counts from 0 but the names count from 1: for epr, n = 1 gives get_engine2_epr and token
      // 630 + 19 = 649.
      out.push_back({"get_engine" + std::to_string(n + 1) + "_" + e.name, e.readers[n], e.token + n * e.stride,
                     e.raw[n], e.want[n]});
    }
  }
  return out;
}

// Each test reads through a desk simulation installed as the host.
class Readers : public ::testing::Test {
 protected:
  void SetUp() override { sim.install(); }
  host::DeskSim sim;
};

}  // namespace

TEST_F(Readers, EveryTokenReaderAgainstItsTokenAndUnit) {
  const std::vector<TokenCase> cases = all_token_cases();
  for (const auto& c : cases) {
    // Every other token of the table holds a stray value, so a reader of the wrong token shows.
    for (const auto& other : cases) sim.set_token_raw(other.token, -777.0);
    // This has to follow the loop above, which also overwrites the token under test. Two readers
    // may share a token, as the flaps readers do with 907.
    sim.set_token_raw(c.token, c.raw);
    // The tolerance grows with the expected value but does not fall below 1e-9, so rows that
    // expect 0 still have some room.
    EXPECT_NEAR(c.reader(), c.want, 1e-9 * std::max(1.0, std::fabs(c.want))) << c.name << " token " << c.token;
  }
}

// Here the value goes in already in the reader's units, and the desk's own conversion makes the
// raw number. This catches a desk and a reader that disagree about a scale.
TEST_F(Readers, ValuesTheDeskTurnsIntoRawUnitsReadBackInTheReadersUnits) {
  struct Case { uint32_t token; double units; double (*reader)(); } cases[] = {
      {71, 47.5, get_aircraft_latitude},   {72, -122.25, get_aircraft_longitude}, {551, 432.0, get_ground_speed},
      {65, -1500.0, get_vertical_speed},   {614, 2500.0, get_radio_altitude},     {351, 1.25, get_g_force},
      {350, -12.0, get_total_air_temperature}, {25, 123.0, get_nav1_bearing_to_station},
      {567, 650.0, get_engine1_egt},       {562, 55.0, get_engine1_oil_pressure}, {149, 12.0, get_engine1_oil_quantity},
  };
  for (const auto& c : cases) {
    sim.set_token(c.token, c.units);
    EXPECT_NEAR(c.reader(), c.units, 1e-6) << c.token;
    // The desk's two conversions must also undo each other, so that an error in them is not taken
    // for one in the reader.
    EXPECT_NEAR(host::token_units_from_raw(c.token, host::token_raw_from_units(c.token, c.units)), c.units, 1e-6);
  }
}

// The integer readers cut towards zero, so -0.9 is no overspeed warning and 12.7 reads 12. For the
// flight director, 0.4 is off and -1.0 is still on.
TEST_F(Readers, TruncatingReaders) {
  sim.set_token_raw(60, 1.9);
  EXPECT_EQ(get_on_ground(), 1);
  sim.set_token_raw(68, -0.9);
  EXPECT_EQ(get_overspeed_warning(), 0);
  sim.set_token_raw(773, 12.7);
  EXPECT_EQ(get_display_power(), 12);
  sim.set_token_raw(792, 1.0);
  EXPECT_EQ(get_flight_director_active(), 1u);
  sim.set_token_raw(792, -1.0);  // no unsigned conversion out of range
  EXPECT_NE(get_flight_director_active(), 0u);
  sim.set_token_raw(792, 0.4);
  EXPECT_EQ(get_flight_director_active(), 0u);
  EXPECT_EQ(get_zero_stub(), 0.0);
}

TEST_F(Readers, CalculatorReadersUseTheirExpressionAndResultKind) {
  struct Case { const char* code; double answer; double (*reader)(); double want; } cases[] = {
      {"(A:INDICATED ALTITUDE, feet)", 12345.6, get_indicated_altitude, 12345.6},
      {"(A:AUTOPILOT ALTITUDE LOCK VAR, feet)", 31000.0, get_autopilot_altitude_lock_var, 31000.0},
      {"(A:AP_LOC_HOLD_ON,Enum)", 1.0, get_ap_loc_hold_on, 1.0},
      {"(A:Design Speed VS0, knots)", 105.8, get_design_speed_vs0, 105.0},  // integer place
      {"(A:Design Speed VS1, knots)", 120.2, get_design_speed_vs1, 120.0},
      {"(A:DECISION HEIGHT,FEET)", 200.9, get_decision_height, 200.0},
      {"(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)", 12.5, get_leading_edge_flaps_left_angle, 12.5},
      {"(A:LEADING EDGE FLAPS RIGHT ANGLE,degrees)", 13.5, get_leading_edge_flaps_right_angle, 13.5},
  };
  for (const auto& c : cases) {
    sim.set_calculator(c.code, c.answer);
    EXPECT_DOUBLE_EQ(c.reader(), c.want) << c.code;
    // Removing the answer keeps it from serving a later check. The one after the loop relies on
    // this, since it needs the decision height reader's own expression to be unknown.
    sim.clear_calculator(c.code);
  }
  // An expression the host does not know reads 0.
  sim.set_calculator("(A:DECISION HEIGHT, feet)", 500.0);
  // The host matches the text of the expression exactly. The reader asks with ",FEET)", so the 500
  // stored under ", feet)" is not found.
  EXPECT_EQ(get_decision_height(), 0.0);
}

// With host_version 9 the bank angle moves from token 79 to token 80, and the decision height from
// the calculator to token 615. The sources hold different numbers, so reading the wrong one shows.
TEST_F(Readers, HostVersionBranches) {
  sim.set_token_raw(79, 10.0);
  sim.set_token_raw(80, 20.0);
  sim.set_token_raw(615, 300.0);
  sim.set_calculator("(A:DECISION HEIGHT,FEET)", 200.0);
  EXPECT_EQ(get_bank_angle(), 10.0);
  EXPECT_EQ(get_decision_height(), 200.0);
  host_version = 9;
  EXPECT_EQ(get_bank_angle(), 20.0);
  EXPECT_EQ(get_decision_height(), 300.0);
}

// The readers each test one bit of token 46: 0x80 localizer, 0x40 glideslope, 0x20 backcourse and
// 0x08 unavailable. The bits are independent: a backcourse flag alone does not make the station a
// localizer.
TEST_F(Readers, Nav1CodeBits) {
  sim.set_token_integer(46, 0x80 | 0x40);
  EXPECT_TRUE(get_nav1_is_localizer());
  EXPECT_TRUE(get_nav1_has_glideslope());
  EXPECT_EQ(get_nav1_unavailable(), 0);
  sim.set_token_integer(46, 0xF7);  // every bit but 0x08
  EXPECT_EQ(get_nav1_unavailable(), 0);
  sim.set_token_integer(46, 0x08);
  EXPECT_EQ(get_nav1_unavailable(), 1);
  EXPECT_FALSE(get_nav1_is_localizer());
  EXPECT_FALSE(get_nav1_has_glideslope());
  EXPECT_FALSE(get_nav1_backcourse_flag());
  sim.set_token_integer(46, 0x20);
  EXPECT_TRUE(get_nav1_backcourse_flag());
  EXPECT_FALSE(get_nav1_is_localizer());
  ModuleVar v;
  v.value.i = 0x100000008LL;  // only the low 32 bits count
  EXPECT_TRUE(flag_bits_set(v, 0x08));
  EXPECT_FALSE(flag_bits_set(v, 0x01));
}

// A call returns 0.3 of the raw speed plus 0.7 of the last result, starting from 0: 0.3 * 250 =
// 75, then 75 + 0.7 * 75 = 127.5. The last result is kept in airspeed_module_var, so an extra call
// in an update moves the value on and makes the smoothing faster.
TEST_F(Readers, SmoothedAirspeedBlendsOncePerCall) {
  sim.set_token_raw(61, 250.0);
  double first = get_smoothed_airspeed();
  EXPECT_DOUBLE_EQ(first, (1.0 - 0.7) * 250.0);
  double second = get_smoothed_airspeed();
  EXPECT_DOUBLE_EQ(second, (1.0 - 0.7) * 250.0 + 0.7 * first);
  EXPECT_EQ(airspeed_module_var.number, 61u);
  EXPECT_EQ(airspeed_module_var.value.n, second);
  EXPECT_EQ(airspeed_module_var.previous.n, second);
  // What is missing from 250 shrinks by the factor 0.7 with each call, so after 200 more calls it
  // is far below the tolerance.
  for (int k = 0; k < 200; ++k) get_smoothed_airspeed();
  EXPECT_NEAR(get_smoothed_airspeed(), 250.0, 1e-6);
}

// An engine's reader uses its first token if that is positive and otherwise the second, so 0 and
// -5 both fall through. The total chooses differently: engine 1's first token alone decides for
// the whole sum. At 10 it adds the first tokens as they are, 10 + 20 + 0 - 5 = 25, and at 0 it
// adds the second tokens, 10500.
TEST_F(Readers, FuelFlowPerEngineAndTotal) {
  sim.fm.engine_count = 0;
  sim.set_token_raw(421, 0.0);
  sim.set_token_raw(638, 1500.0);
  EXPECT_EQ(get_engine1_fuel_flow(), 1500.0);
  sim.set_token_raw(421, 10.0);
  EXPECT_EQ(get_engine1_fuel_flow(), 10.0);
  sim.set_token_raw(460, 20.0);
  sim.set_token_raw(657, 2000.0);
  EXPECT_EQ(get_engine2_fuel_flow(), 20.0);
  sim.set_token_raw(499, 0.0);
  sim.set_token_raw(676, 3000.0);
  EXPECT_EQ(get_engine3_fuel_flow(), 3000.0);
  sim.set_token_raw(538, -5.0);
  sim.set_token_raw(695, 4000.0);
  EXPECT_EQ(get_engine4_fuel_flow(), 4000.0);
  // Engine 1's first token is positive: the four first tokens.
  EXPECT_EQ(get_total_fuel_flow(), 10.0 + 20.0 + 0.0 - 5.0);
  // Engine 1's first token 0: the four second tokens, whatever the others' first tokens.
  sim.set_token_raw(421, 0.0);
  EXPECT_EQ(get_total_fuel_flow(), 1500.0 + 2000.0 + 3000.0 + 4000.0);
}

// Reading the fuel has a side effect. 500 gallons at 6.0 make 3000, and a reserve above that is
// pulled down to it, from 5000 to 3000. A reserve of 1000 is already lower and is not raised.
TEST_F(Readers, FuelOnBoardLowersTheReserve) {
  sim.set_token_raw(386, 500.0);
  sim.set_token_raw(306, 6.0);
  fuel_reserve = 5000.0;
  EXPECT_EQ(get_fuel_on_board(), 3000.0);
  EXPECT_EQ(fuel_reserve, 3000.0);
  fuel_reserve = 1000.0;
  EXPECT_EQ(get_fuel_on_board(), 3000.0);
  EXPECT_EQ(fuel_reserve, 1000.0);
}

// The limits are tested from both sides: 990 sends no increase but 989 does, and 0 sends no
// decrease but 1 does.
TEST_F(Readers, DecisionHeightSendersStopAtTheirEnds) {
  const char* dh = "(A:DECISION HEIGHT,FEET)";
  sim.set_calculator(dh, 990.0);
  send_decision_height_inc();
  EXPECT_TRUE(sim.key_log.empty());
  sim.set_calculator(dh, 989.0);
  send_decision_height_inc();
  sim.set_calculator(dh, 0.0);
  send_decision_height_dec();
  // The one entry is the increase sent at 989, so the decrease asked for at 0 added nothing.
  EXPECT_EQ(sim.key_log.size(), 1u);
  sim.set_calculator(dh, 1.0);
  send_decision_height_dec();
  send_key_1007e();
  send_key_1007f();
  // The log is compared as a whole, which also fixes the order of the events and their value of 0.
  std::vector<host::KeyEventRecord> want = {{0x10311, 0}, {0x10312, 0}, {0x1007E, 0}, {0x1007F, 0}};
  EXPECT_EQ(sim.key_log, want);
}

// This is a plain TEST without the fixture, so no desk is installed. The bearing is the exception
// to zero: a raw 0 still gets its 180 degrees added, so a caller cannot take 0 as the sign of a
// missing host.
TEST(ReadersWithoutAHost, EveryReaderReadsZero) {
  EXPECT_EQ(get_aircraft_latitude(), 0.0);
  EXPECT_EQ(get_nav1_bearing_to_station(), 180.0);
  EXPECT_EQ(get_indicated_altitude(), 0.0);
  EXPECT_EQ(get_smoothed_airspeed(), 0.0);
  EXPECT_FALSE(get_nav1_is_localizer());
}

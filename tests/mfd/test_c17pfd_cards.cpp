// Pictures of the C-17 MFD's PFD in a climbing right turn and of its engine and configuration
// pages with four engines at different values, written to c17_cards/ in the build folder for a
// person to look at; the test checks that each was drawn without a failing call and written whole.
#include <filesystem>

#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "tests/mfd/c17pfd_fixture.h"

namespace vyr::test {
namespace {

class C17Cards : public C17Test {
 protected:
  void card(Renderer fn, uint32_t format, const std::string& name, int32_t w = 246, int32_t h = 241) {
    render(fn, format, w, h);
    EXPECT_GT(std::filesystem::file_size(write_card("c17_cards", name + ".png")), 1000u) << name;
  }
};

TEST_F(C17Cards, PfdInAClimbingRightTurn) {
  indicated_airspeed = 254.37;
  airspeed_trend = 0.02;
  indicated_altitude = 12355.7;
  vertical_speed = 1800.0;
  radio_altitude = 9000.0;
  ground_speed = 290.0;
  drift_angle = -3.0;
  pitch_angle = -6.0;  // nose up: the horizon goes down
  bank_angle = -22.0;  // right wing down: the sky turns anticlockwise
  heading_magnetic = 88.4;
  heading_bug = 105.0;
  nav1_obs = 95.0;
  ap_master = 1.0;
  ap_airspeed_hold = 1.0;
  ap_speed_bug = 270.0;
  ap_altitude_hold = 1.0;
  ap_altitude_bug = 15000.0;
  ap_heading_hold = 1;
  fd_bank_command = -25.0;
  fd_pitch_command = -8.0;
  fd_bank_bar = -3.0;
  fd_pitch_bar = 2.0;
  nav1_course_deviation = -30.0;
  nav1_glideslope_deviation = 40.0;
  disp_fpv = 1;
  disp_c17_spd_trend = 1;
  sim_.set_token_raw(792, 1);          // flight director on
  sim_.set_token_integer(46, 0xC0);    // a localizer with a glideslope
  sim_.set_token_raw(49, 1);           // received
  sim_.set_token_raw(31, 12.4);        // DME
  sim_.set_token_raw(354, 2);          // middle marker
  sim_.set_token_raw(64, 0.45 * 65536 / 3.2);
  sim_.set_token_raw(351, 1.2 * 624);  // load factor
  sim_.set_token_raw(69, 40);          // slip ball a little right
  sim_.nav1_ident = "ISEA";
  card(draw_pfd_c17mfd, 1, "c17_pfd");
  card(draw_pfd_c17mfd, 1, "c17_pfd_large", 492, 482);
}

// Four engines at different values: one in reverse, one hot, one at low oil.
void four_engines(host::DeskSim& sim) {
  const double n1[] = {62.0, 88.5, 99.6, 35.0}, n2[] = {80.0, 95.0, 101.0, 60.0};
  const double egt[] = {540.0, 640.0, 660.0, 420.0}, ff[] = {5230.0, 7810.0, 9120.0, 2100.0};
  const double thrust[] = {6000.0, 11000.0, 14500.0, -2500.0}, lever[] = {9000.0, 14000.0, 16383.0, -6000.0};
  const double press[] = {72.0, 95.0, 140.0, 60.0}, temp[] = {90.0, 120.0, 170.0, 35.0}, qty[] = {18.0, 14.0, 9.0, 3.0};
  const uint32_t n1_t[] = {626, 645, 664, 683}, n2_t[] = {625, 644, 663, 682}, egt_t[] = {567, 577, 587, 597};
  const uint32_t ff_t[] = {421, 460, 499, 538}, thrust_t[] = {633, 652, 671, 690}, lever_t[] = {128, 163, 198, 233};
  const uint32_t press_t[] = {562, 572, 582, 592}, temp_t[] = {561, 571, 581, 591}, qty_t[] = {149, 184, 219, 254};
  for (int n = 0; n < 4; ++n) {
    sim.set_token_raw(n1_t[n], n1[n]);
    sim.set_token_raw(n2_t[n], n2[n]);
    sim.set_token_raw(egt_t[n], rankine(egt[n]));
    sim.set_token_raw(ff_t[n], ff[n]);
    sim.set_token_raw(thrust_t[n], thrust[n]);
    sim.set_token_raw(lever_t[n], lever[n]);
    sim.set_token_raw(press_t[n], press[n] * 144.0);
    sim.set_token_raw(temp_t[n], rankine(temp[n]));
    sim.set_token_raw(qty_t[n], qty[n] * 16384.0 / 30.0);
    engine_fuel_used[n] = 1234.6 * (n + 1);
  }
  sim.set_token_raw(342, 9000.0);
}

TEST_F(C17Cards, EnginePagesWithFourEngines) {
  four_engines(sim_);
  max_thrust_seconds = 95.0;
  egt_limit_seconds = 340.0;
  card(draw_engine_egt_c17mfd, 9, "c17_format9_thrust");
  card(draw_engine_epr_c17mfd, 10, "c17_format10_epr");
  card(draw_engine_oil_fuel_c17mfd, 11, "c17_format11_oil");
  card(draw_engine_epr_c17mfd, 10, "c17_format10_epr_large", 492, 482);
}

TEST_F(C17Cards, ConfigurationPageInATurnWithFlapsOut) {
  sim_.set_token_raw(328, 10000);  // flaps 3/4
  sim_.set_token_raw(907, 40);
  sim_.set_token_raw(908, 40);
  sim_.set_calculator("(A:LEADING EDGE FLAPS LEFT ANGLE,degrees)", 50.0);
  sim_.set_calculator("(A:LEADING EDGE FLAPS RIGHT ANGLE,degrees)", 50.0);
  sim_.set_token_raw(782, 0.1);     // elevator up
  sim_.set_token_raw(784, 0.2);     // aileron: left down, right up
  sim_.set_token_raw(786, -0.3);    // rudder left
  sim_.set_token_raw(783, 0.1309);  // stabiliser nose up
  sim_.set_token_raw(785, 0.05);
  sim_.set_token_raw(787, -0.0872);
  sim_.set_token_raw(326, 9000);
  sim_.set_token_raw(327, 9000);
  sim_.set_token_raw(332, 16383);
  sim_.set_token_raw(333, 16383);
  sim_.set_token_raw(334, 8000);    // right main still travelling
  card(draw_config_c17mfd, 12, "c17_format12_config");
  card(draw_config_c17mfd, 12, "c17_format12_config_large", 492, 482);
}

}  // namespace
}  // namespace vyr::test

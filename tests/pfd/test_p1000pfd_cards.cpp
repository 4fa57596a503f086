// Renders the P1000 PFD in a climb, a turn and an ILS approach to PNG files in the build folder
// (pfd_cards/), at its own size and at twice it, so a person can look at them; the tests check what
// each picture must show.
#include <filesystem>

#include "tests/pfd/p1000pfd_fixture.h"

namespace vyr::test {
namespace {

class P1000PfdCards : public P1000Pfd {
 protected:
  void SetUp() override {
    P1000Pfd::SetUp();
    sim_.set_token_raw(792, 1);  // flight director on
    sim_.set_token_raw(49, 1);   // NAV1 received
    altimeter_setting_mb = 1013.25;
    altimeter_setting_inhg = 29.92;
    wind_direction_magnetic = 300.0;
    wind_speed = 25.0;
  }
  void write(const char* name, int scale) {
    display_refresh_tick = 0;
    draw(272 * scale, 314 * scale);
    write_card("pfd_cards", name);
  }
};

TEST_F(P1000PfdCards, Climb) {
  indicated_airspeed = 254.37;
  ap_speed_bug = 270.0;
  indicated_altitude = 12345.0;
  ap_altitude_bug = 13000.0;
  radio_altitude = 9000.0;
  vertical_speed = 1800.0;
  ap_vs_bug = 1800.0;
  pitch_angle = -8.0;  // the host's sign: nose up
  bank_angle = 0.0;
  fd_pitch_command = -9.0;
  fd_bank_command = 0.0;
  heading_magnetic = 88.0;
  heading_bug = 90.0;
  nav1_obs = 95.0;
  mach_number = 0.52;
  ground_speed = 300.0;
  ap_master = 1.0;
  ap_heading_hold = 1;
  ap_airspeed_hold = 1.0;
  write("p1000pfd_climb.png", 1);
  EXPECT_NE(text("HDG"), nullptr);
  EXPECT_NE(text("IAS"), nullptr);
  EXPECT_NE(text(".520"), nullptr);
  write("p1000pfd_climb_x2.png", 2);
}

TEST_F(P1000PfdCards, Turn) {
  indicated_airspeed = 231.0;
  ap_speed_bug = 230.0;
  indicated_altitude = 9985.0;
  ap_altitude_bug = 10000.0;
  radio_altitude = 9000.0;
  vertical_speed = 0.0;
  pitch_angle = -2.0;
  bank_angle = 25.0;
  fd_bank_command = 25.0;
  fd_bank_bar = 25.0;
  heading_magnetic = 135.0;
  heading_bug = 210.0;
  nav1_obs = 180.0;
  nav1_course_deviation = 60.0;
  ground_speed = 250.0;
  ap_master = 1.0;
  ap_heading_hold = 1;
  lnav_engaged = 1;
  ap_altitude_hold = 1.0;
  p1000pfd_fd_mode = 2;
  write("p1000pfd_turn.png", 1);
  EXPECT_NE(text("LNAV"), nullptr);
  EXPECT_NE(text("ALT"), nullptr);
}

TEST_F(P1000PfdCards, IlsApproach) {
  indicated_airspeed = 141.6;
  ap_speed_bug = 140.0;
  indicated_altitude = 1480.0;
  ap_altitude_bug = 1500.0;
  radio_altitude = 420.0;
  vertical_speed = -720.0;
  ap_vs_bug = -700.0;
  pitch_angle = -2.5;
  bank_angle = -3.0;
  heading_magnetic = 163.0;
  heading_bug = 160.0;
  nav1_obs = 161.0;
  nav1_course_deviation = -20.0;
  nav1_glideslope_deviation = 30.0;
  nav1_dme_distance = 4.3;
  ground_speed = 132.0;
  sim_.set_token_integer(46, 0xC0);  // a localizer with glideslope
  sim_.set_token_raw(354, 2);        // middle marker
  ap_master = 1.0;
  ap_approach_hold = 1.0;
  write("p1000pfd_ils.png", 1);
  EXPECT_NE(text("LOC"), nullptr);
  EXPECT_NE(text("GS"), nullptr);
  EXPECT_NE(text("ILS1"), nullptr);
  EXPECT_NE(text(" 420"), nullptr);
  EXPECT_NE(text("-720"), nullptr);
  write("p1000pfd_ils_x2.png", 2);
}

TEST_F(P1000PfdCards, ArcHsiWithTheFmsAndBothBearingPointers) {
  // The alternative pictures no control selects yet: the arc HSI on the FMS, both pointers, ET.
  p1000pfd_hsi_arc_mode = 1;
  p1000pfd_nav1_source = 0;
  p1000pfd_fms_source = 1;
  p1000pfd_bearing1_source = 2;
  p1000pfd_bearing2_source = 1;
  p1000pfd_timer_mode = 1;
  p1000pfd_et_seconds = 5025;
  indicated_airspeed = 280.0;
  indicated_altitude = 24000.0;
  ap_altitude_bug = 24000.0;
  radio_altitude = 9000.0;
  heading_magnetic = 272.0;
  heading_bug = 280.0;
  magnetic_variation = 0.0;
  active_route[0] = RouteLeg{};
  active_route[0].ident = "FROM";
  active_route[0].lon = 1.0;
  active_route[1] = RouteLeg{};
  active_route[1].ident = "TO";
  active_route_last = 1;
  active_wpt_index = 1;
  desired_track = 270.0;
  leg_length = 60.0;
  aircraft_lat = 1.0 / 60.0;  // 1 nm north of a westbound leg: the course lies left
  aircraft_lon = 0.5;
  dist_to_active_wpt = 30.0;
  ground_speed = 420.0;
  mach_number = 0.74;
  ap_speed_bug = 280.0;
  sim_.set_token(22, 250.0);  // the NDB bearing
  write("p1000pfd_arc_fms.png", 2);
  EXPECT_NE(text("01:23"), nullptr);
  EXPECT_NE(text("272"), nullptr);
  EXPECT_NE(text("DTRK"), nullptr);
}

}  // namespace
}  // namespace vyr::test

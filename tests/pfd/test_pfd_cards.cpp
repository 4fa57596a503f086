// Renders the A320 EADI and the B777 PFD with plausible values to PNG files in the build folder
// (pfd_cards/), so a person can look at them; the test checks each file was written whole.
#include <filesystem>

#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/tick_actions.h"
#include "tests/pfd/pfd_fixture.h"

namespace vyr::test {
namespace {

class PfdCards : public PfdTest {
 protected:
  void SetUp() override {
    PfdTest::SetUp();
    indicated_airspeed = 254.37;
    indicated_altitude = 12355.7;
    pitch_angle = 4.5;
    bank_angle = -12.0;
    heading_magnetic = 88.4;
    ground_track = 92.0;
    heading_bug = 100.0;
    vertical_speed = 1500.0;
    ap_speed_bug = 260.0;
    ap_altitude_bug = 15000.0;
    airspeed_trend = 0.03;
    mach_number = 0.52;
    radio_altitude = 9000.0;
    altimeter_setting_mb = 1013.25;
    ap_master = 1.0;
    ap_altitude_hold = 1.0;
    vnav_engaged = 1;
    ap_vs_bug = 1500.0;
    ap_heading_hold = 1;
    lnav_engaged = 1;
    ap_airspeed_hold = 1.0;
    autothrottle_on = 1.0;
    fd_pitch_command = 6.0;
    fd_bank_command = -15.0;
    fd_bank_bar = 3.0;
    fd_pitch_bar = 1.0;
    nav1_glideslope_deviation = 40.0;
    nav1_course_deviation = -30.0;
    sim_.set_token_raw(792, 1);     // flight director on
    sim_.set_token_integer(46, 0xC0);   // localizer with glideslope
    sim_.set_token_raw(49, 1);      // NAV1 received
    sim_.nav1_ident = "ISEA";
  }
};

TEST_F(PfdCards, WritesOnePictureOfEachDisplay) {
  draw_a320(1, 318, 311);
  const std::string a320 = write_card("pfd_cards", "a320_eadi.png");
  draw_b777(1, 247, 294);
  const std::string b777 = write_card("pfd_cards", "b777_pfd.png");
  EXPECT_TRUE(std::filesystem::file_size(a320) > 1000);
  EXPECT_TRUE(std::filesystem::file_size(b777) > 1000);
}

}  // namespace
}  // namespace vyr::test

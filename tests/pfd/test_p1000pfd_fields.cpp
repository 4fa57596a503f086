// P1000 PFD annunciations and data fields: the mode texts, Mach, the navigation blocks, the
// right-aligned values, the wind and the lower-right field with its times to go, which show "---"
// rather than a division by nothing.
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "tests/pfd/p1000pfd_fixture.h"

namespace vyr::test {
namespace {

// Each row leaves more than one mode or flag set where it can, since the one slot at (105, 0)
// shows a single text. With heading hold, LNAV and approach hold all on, the localizer bit 0x80
// gives "LOC"; 0xA0 is 0x80 plus 0x20, and with back-course hold on the text becomes "BC". The
// last row has NAV1 hold on a localizer without approach hold, which leaves "HDG" standing.
TEST_F(P1000Pfd, LateralModeLaterMatchesReplaceEarlierOnes) {
  const struct {
    int32_t hdg;
    uint32_t lnav;
    double app, bc, nav;
    int64_t flags;  // NAV1 flag bits: 0x80 localizer, 0x20 back course
    const char* shown;
  } cases[] = {{1, 0, 0, 0, 0, 0x00, "HDG"},  {1, 1, 0, 0, 0, 0x00, "LNAV"}, {1, 1, 1, 0, 0, 0x80, "LOC"},
               {0, 0, 1, 1, 0, 0xA0, "BC"},   {0, 0, 0, 0, 1, 0x00, "VOR"},  {1, 0, 0, 0, 1, 0x80, "HDG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    ap_heading_hold = c.hdg;
    lnav_engaged = c.lnav;
    ap_approach_hold = c.app;
    ap_nav1_hold = c.nav;
    sim_.set_token_raw(113, c.bc);  // back-course hold
    sim_.set_token_integer(46, c.flags);
    draw();
    EXPECT_NE(text_near(c.shown, 105, 0), nullptr) << dump();
  }
}

// Airspeed hold stays on throughout and altitude hold stays on for the second draw, so "ALT" must
// win over the airspeed text, and "GS" over both once approach hold meets flags 0xC0.
TEST_F(P1000Pfd, VerticalModeAndEngagedAutopilot) {
  ap_airspeed_hold = 1.0;
  ap_altitude_hold = 1.0;
  ap_master = 1.0;
  draw();
  EXPECT_NE(text_near("ALT", 150, 0), nullptr);
  EXPECT_NE(text_near("AP", 115, 10), nullptr);
  EXPECT_NE(text_near("ENG", 140, 10), nullptr);
  ap_approach_hold = 1.0;
  sim_.set_token_integer(46, 0xC0);
  draw();
  EXPECT_NE(text_near("GS", 150, 0), nullptr);
}

// Three decimals are shown, and the zero before the point is dropped below Mach 1. The last row
// keeps a valid Mach number, so its dashes come from the 40 kt ground speed alone.
TEST_F(P1000Pfd, MachNumberForms) {
  const struct {
    double gs, mach;
    const char* shown;
  } cases[] = {{300, 0.785, ".785"}, {300, 1.02, "1.020"}, {40, 0.785, ".---"}};
  for (const auto& c : cases) {
    ground_speed = c.gs;
    mach_number = c.mach;
    draw();
    EXPECT_NE(text_near(c.shown, 3, 165), nullptr) << c.shown;
  }
}

TEST_F(P1000Pfd, RightAlignedValuesByLength) {
  // The expected x is the left edge of the text: it moves left by 5 or 6 units per added digit,
  // which keeps the right edge roughly in place. The dashes for a negative distance sit where a
  // three-digit number would.
  const struct {
    double dme;
    const char* shown;
    double x;
  } dme[] = {{-1, "---", 182}, {7, "7", 193}, {42, "42", 187}, {123, "123", 182}, {1234, "1234", 176}};
  for (const auto& c : dme) {
    nav1_dme_distance = c.dme;
    draw();
    EXPECT_NE(text_near(c.shown, c.x, 185), nullptr) << c.shown;
  }
  // The altitude in feet is shown in metres, rounded to the nearest: 1000 ft is 304.8 m and reads
  // "305", not "304".
  const struct {
    double feet;
    const char* shown;
    double x;
  } metres[] = {{10, "3", 247}, {100, "30", 240}, {1000, "305", 234}, {10000, "3048", 228}, {40000, "12192", 222}};
  for (const auto& c : metres) {
    indicated_altitude = c.feet;
    draw();
    EXPECT_NE(text_near(c.shown, c.x, 175), nullptr) << c.shown;
  }
  const struct {
    double kt;
    const char* shown;
    double x;
  } speeds[] = {{5, "---", 171}, {9, "9", 182}, {85, "85", 177}, {250, "250", 171}, {1200, "1200", 164}};
  for (const auto& c : speeds) {
    ground_speed = c.kt;
    draw();
    EXPECT_NE(text_near(c.shown, c.x, 290), nullptr) << c.shown;
  }
}

TEST_F(P1000Pfd, Nav1BlockLeftOutWithoutSignal) {
  draw();
  EXPECT_NE(text("CRS"), nullptr);
  // The draw before this one proves that the block appears in the same state, so its absence below
  // is due to the flag alone.
  sim_.set_token_integer(46, 0x08);  // NAV1 reports no signal
  draw();
  EXPECT_EQ(text("CRS"), nullptr);
  EXPECT_EQ(text("VOR1"), nullptr);
}

TEST_F(P1000Pfd, FmsBlockWithoutActiveWaypointShowsDashes) {
  p1000pfd_nav1_source = 0;
  p1000pfd_fms_source = 1;
  draw();
  EXPECT_NE(text_near("---", 3, 185), nullptr);
  EXPECT_NE(text_near("---", 182, 185), nullptr);
  EXPECT_NE(text_near("DTRK", 2, 175), nullptr);
  EXPECT_NE(text_near("FMS", 195, 175), nullptr);
  EXPECT_NE(text_near("FMS", 190, 40), nullptr);
}

TEST_F(P1000Pfd, WindDirectionAndArrow) {
  // 0.4 rounds to 0, but north must read "360".
  wind_direction_magnetic = 0.4;
  heading_magnetic = 90.0;
  draw();
  EXPECT_NE(text_near("360", 40, 290), nullptr);
  // The arrow turns about (65, 295) by wind - heading: its head (0, -4) lies 4 units to the left.
  const auto arrows = strokes(gp::RecordKind::DrawLines, kP1000pfdMagenta);
  ASSERT_FALSE(arrows.empty());
  // The angle is -89.6 degrees, so the head lies near (61.00, 294.97). A direction rounded to 360
  // would put it at y 295.00, outside the 0.01 tolerance, so the arrow must turn by the unrounded
  // wind.
  const double a = (0.4 - 90.0) * 3.14159265358979323846 / 180.0;
  EXPECT_NEAR(arrows.back()->device[0].X, 65 + 4 * std::sin(a), 0.01);
  EXPECT_NEAR(arrows.back()->device[0].Y, 295 - 4 * std::cos(a), 0.01);
}

// NAV1 divides its DME distance by the DME speed: 20 nm at 240 kt is 5 minutes. The FMS divides
// the waypoint distance by true airspeed: 30 nm at 360 kt is also 5, whereas the 200 kt ground
// speed would give 9.
TEST_F(P1000Pfd, TimesToGoShowDashesWhenTheDivisorIsNotPositive) {
  p1000pfd_ttg_mode = 1;
  ground_speed = 200.0;
  const struct {
    uint32_t nav1, fms;
    double dme, dme_speed, dist, tas;
    const char* shown;
    gp::ARGB colour;
  } cases[] = {{1, 0, 20, 0, 0, 0, "---", kP1000pfdGreen},         {1, 0, 20, -5, 0, 0, "---", kP1000pfdGreen},
               {1, 0, 20, 240, 0, 0, "  5", kP1000pfdGreen},       {0, 1, 0, 0, 30, 0, "---", kP1000pfdMagenta},
               {0, 1, 0, 0, 30, 360, "  5", kP1000pfdMagenta}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nav1 << c.fms << " " << c.shown);
    p1000pfd_nav1_source = c.nav1;
    p1000pfd_fms_source = c.fms;
    nav1_dme_distance = c.dme;
    dme_speed = c.dme_speed;
    dist_to_active_wpt = c.dist;
    true_airspeed = c.tas;
    draw();
    const gp::DrawRecord* r = text_near(c.shown, 175, 290);
    ASSERT_NE(r, nullptr) << dump();
    EXPECT_EQ(r->color, c.colour);
    EXPECT_NE(text_near("TTG", 183, 280), nullptr);
    EXPECT_NE(text_near("MIN", 190, 290), nullptr);
  }
  // The DME speed is positive here, yet dashes are still expected at 40 kt ground speed.
  ground_speed = 40.0;
  p1000pfd_nav1_source = 1;
  p1000pfd_fms_source = 0;
  dme_speed = 240.0;
  draw();
  EXPECT_NE(text_near("---", 175, 290), nullptr);
}

TEST_F(P1000Pfd, ElapsedTimeInHoursAndMinutes) {
  p1000pfd_timer_mode = 1;
  // The 59 spare seconds check that minutes are cut off, not rounded up to "03:08".
  p1000pfd_et_seconds = 3 * 3600 + 7 * 60 + 59;
  draw();
  EXPECT_NE(text_near("ET", 188, 280), nullptr);
  EXPECT_NE(text_near("03:07", 180, 290), nullptr);
  EXPECT_EQ(text("GSPD"), nullptr);
}

TEST_F(P1000Pfd, GroundSpeedFollowsTheAircraftBetweenFullRefreshes) {
  ground_speed = 200.0;
  draw();
  // Frames from here on do not clear the surface, so the old digits must be erased before new ones
  // are drawn.
  display_refresh_tick = 10;
  for (const double kt : {201.0, 202.4, 203.9}) {
    ground_speed = kt;
    draw();
    EXPECT_TRUE(erased(164, 290, 20, 10)) << kt;
    // The format pads to four characters; substr(1) drops the leading blank, which holds only for
    // three-digit speeds. 203.9 is looked up as "204".
    EXPECT_NE(text_near(format_label(8, "%4.0f", kt).substr(1), 171, 290), nullptr) << kt;
  }
  draw();  // unchanged: neither erased nor drawn
  EXPECT_FALSE(erased(164, 290, 20, 10));
}

}  // namespace
}  // namespace vyr::test

// The PROLINE4 MFD HSI and arc formats: TO/FROM, deviation scales, time to go, the navigation
// block, bearing pointers, the heading readout, the top line and the arc's range figures and card.
#include "guidance/lnav_vnav.h"
#include "tests/mfd/pl4mfd_fixture.h"

namespace vyr::test {
namespace {

using pl4mfd_tools::nav1_course_to_station;

class Pl4mfdCompass : public Pl4mfd {
 protected:
  void SetUp() override {
    Pl4mfd::SetUp();
    pl4mfd_mode = 0;
    lnav_engaged = 0;
    heading_bug_changed_ticks = 0;
  }
  void nav1_received(double obs, double relative_bearing) {
    sim_.set_token(49, 1.0);
    nav1_obs = obs;
    nav1_relative_bearing = relative_bearing;
  }
  // The white 2 TO/FROM triangle: -1 pointing to the head (TO), 1 to the tail (FROM), 0 none.
  int to_from() const {
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawPolygon, kWhite)) {
      if (r->world.size() == 3 && r->world[0].X == 0.0f && std::fabs(std::fabs(r->world[0].Y) - 50.0f) < 9.0f)
        return r->world[0].Y < 0 ? -1 : 1;
    }
    return 0;
  }
};

TEST(Pl4mfdToFrom, TheStationIsAheadWithinNinetyDegreesTheShortWayRound) {
  struct Case {
    double relative, heading, course;
    bool to;
  };
  const Case cases[] = {
      {0, 350, 10, true},    // station 350, course 010: 20 degrees apart across north
      {20, 350, 340, true},  // station 010, course 340
      {180, 0, 0, false},    // behind
      {100, 0, 0, false},    // abeam and past
      {89, 0, 0, true},
      {0, 10, 10, true},     // straight ahead
      {350, 20, 190, false},  // station 010, course 190
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nav1_course_to_station(c.relative, c.heading, c.course), c.to)
        << c.relative << " " << c.heading << " " << c.course;
  }
}

TEST_F(Pl4mfdCompass, ToFromAcrossNorthOnTheHsiAndOnlyWithoutLnav) {
  heading_magnetic = 350.0;
  nav1_received(10.0, 0.0);  // station 350 ahead, course 010
  draw();
  EXPECT_EQ(to_from(), -1) << dump();
  nav1_obs = 170.0;
  draw();
  EXPECT_EQ(to_from(), 1);
  lnav_engaged = 1;
  draw();
  EXPECT_EQ(to_from(), 0);
  // The arc draws it with LNAV engaged as well.
  pl4mfd_mode = 1;
  nav1_obs = 10.0;
  draw();
  EXPECT_EQ(to_from(), -1);
  sim_.set_token(49, 0.0);
  draw();
  EXPECT_EQ(to_from(), 0);
}

TEST_F(Pl4mfdCompass, FmsCrossTrackBarAtTenUnitsPerMileLimitedToFifty) {
  // A leg due north along the meridian, the aircraft seven miles east (right) of it.
  set_leg(0, "AAA", 0.0, 0.0);
  set_leg(1, "BBB", 1.0, 0.0);
  active_route_last = 1;
  active_wpt_index = 1;
  lnav_engaged = 1;
  desired_track = 0.0;
  leg_length = 60.0;
  dist_to_active_wpt = 30.0;  // half way along
  aircraft_lat = 0.5;
  for (const auto& [lon, offset] : {std::pair{7.0 / 60.0, -50.0}, {-7.0 / 60.0, 50.0}, {2.55 / 60.0, -25.0}}) {
    aircraft_lon = lon;
    draw();
    EXPECT_NE(world_line(kWhite, offset, 40, offset, -40), nullptr) << lon << dump();
  }
  // Without an active waypoint the bar stays centred.
  active_wpt_index = 999;
  draw();
  EXPECT_NE(world_line(kWhite, 0, 40, 0, -40), nullptr);
}

TEST_F(Pl4mfdCompass, NavDeviationFullScaleOnTheOuterDotOfEachFormat) {
  nav1_received(0.0, 0.0);
  nav1_course_deviation = 127.0;
  draw();
  EXPECT_NE(world_line(kWhite, 60, 40, 60, -40), nullptr) << dump();
  pl4mfd_mode = 1;
  draw();
  EXPECT_NE(world_line(kWhite, 50, 60, 50, -60), nullptr);
  sim_.set_token(49, 0.0);  // no reception: centred
  draw();
  EXPECT_NE(world_line(kWhite, 0, 60, 0, -60), nullptr);
}

TEST_F(Pl4mfdCompass, TimeToGoIsRoundedToWholeMinutesBeforeItIsSplit) {
  set_leg(0, "AAA", 0.0, 0.0);
  set_leg(1, "BBB", 1.0, 0.0);
  active_route_last = 1;
  active_wpt_index = 1;
  lnav_engaged = 1;
  struct Case {
    double dist, gs;
    const char* ttg;
  };
  const Case cases[] = {{450, 200, "TTG 02:15"}, {150, 200, "TTG 00:45"}, {199, 200, "TTG 01:00"},
                        {199.9, 60, "TTG 03:20"}, {0.5, 31, "TTG 00:01"}};
  for (const Case& c : cases) {
    dist_to_active_wpt = c.dist;
    ground_speed = c.gs;
    draw();
    const gp::DrawRecord* r = text_at(0, 40);
    ASSERT_NE(r, nullptr) << c.dist;
    EXPECT_EQ(r->text, c.ttg) << c.dist << " at " << c.gs;
  }
  ground_speed = 30.0;  // too slow: no time
  draw();
  EXPECT_EQ(text_at(0, 40)->text, "TTG");
  expect_text_at(text("--:--"), 30, 40, 0.05);
  EXPECT_EQ(text("--:--")->font.family, "Courier New");
}

TEST_F(Pl4mfdCompass, NavBlockShowsTheFmsLegOrTheNavReceiver) {
  set_leg(0, "AAA", 0.0, 0.0);
  set_leg(1, "OLM", 1.0, 0.0);
  active_route_last = 1;
  active_wpt_index = 1;
  dist_to_active_wpt = 42.4;
  desired_track = 7.0;
  lnav_engaged = 1;
  draw();
  EXPECT_EQ(text_at(0, 20)->text, "FMS       CRS 007");
  EXPECT_EQ(text_at(0, 30)->text, "OLM             42NM");
  // Without an active waypoint the block falls to NAV1 while the pointer keeps the FMS course.
  active_wpt_index = 999;
  nav1_received(123.0, 0.0);
  sim_.nav1_ident = "SEAXYZ12345";  // only eight bytes of an identifier are read
  draw();
  EXPECT_EQ(text_at(0, 20)->text, "NAV1       CRS 123");
  EXPECT_EQ(text_at(0, 30)->text, "SEAXYZ12         ---");
  EXPECT_EQ(text_at(0, 40)->text, "TTG");
  EXPECT_EQ(to_from(), 0);
  lnav_engaged = 0;
  sim_.nav1_ident = "SEA";
  nav1_dme_distance = 12.0;
  ground_speed = 240.0;
  draw();
  EXPECT_EQ(text_at(0, 30)->text, "SEA            12NM");
  EXPECT_EQ(text_at(0, 40)->text, "TTG 00:03");
  // Nothing received, no LNAV: no block at all.
  sim_.set_token(49, 0.0);
  draw();
  EXPECT_EQ(text_at(0, 20), nullptr);
  EXPECT_EQ(text_at(0, 40), nullptr);
}

TEST_F(Pl4mfdCompass, BearingPointersShowTheirLabelAlwaysAndTheNeedleOnlyForAValidSource) {
  pl4mfd_bearing_ptr1 = 2;  // ADF
  pl4mfd_bearing_ptr2 = 1;  // VOR2
  adf_signal = 1.0;         // not above 1: no needle
  draw();
  expect_text_at(text("ADF"), 0, 250, 0.05);
  expect_text_at(text("VOR2"), 0, 265, 0.05);
  EXPECT_EQ(text("VOR2")->color, kCyan);
  EXPECT_EQ(of(gp::RecordKind::DrawLine, kMagenta).size(), 3u) << dump();  // the legend only
  EXPECT_EQ(of(gp::RecordKind::DrawLine, kCyan).size(), 5u);
  adf_signal = 1.5;
  adf_relative_bearing = 90.0;
  sim_.set_token(58, 1.0);
  nav2_relative_bearing = 270.0;
  draw();
  EXPECT_NE(world_line(kMagenta, 0, -40, 0, -90), nullptr);
  EXPECT_NE(world_line(kCyan, -4, -64, -4, -40), nullptr);
  // The needles turn with their sources: the ADF at 90 degrees points right.
  const gp::DrawRecord* adf = world_line(kMagenta, 0, -40, 0, -90);
  EXPECT_NEAR(adf->device[1].X, 123 + 90, 0.01);
  EXPECT_NEAR(adf->device[1].Y, 170, 0.01);
  pl4mfd_bearing_ptr1 = 0;
  pl4mfd_bearing_ptr2 = 0;
  draw();
  EXPECT_EQ(text("ADF"), nullptr);
  EXPECT_TRUE(of(gp::RecordKind::DrawLine, kCyan).empty());
}

TEST_F(Pl4mfdCompass, HeadingReadoutAndDashedLineOnlyWhileTheBugChangedLately) {
  heading_bug = 270.0;
  draw();
  EXPECT_EQ(text("HDG 270"), nullptr);
  EXPECT_EQ(of(gp::RecordKind::DrawLines, kMagenta).size(), 1u);  // the bug
  const auto dashed = [&] {
    int n = 0;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, kMagenta)) n += r->pen.dash == gp::DashStyleDash;
    return n;
  };
  EXPECT_EQ(dashed(), 0);
  heading_bug_changed_ticks = 54;
  draw();
  expect_text_at(text("HDG 270"), 50, 50, 0.05);
  EXPECT_EQ(dashed(), 1);
  pl4mfd_mode = 1;
  draw();
  expect_text_at(text("HDG 270"), 60, 40, 0.05);
  EXPECT_EQ(text("HDG 270")->font.family, "QV Arial");
}

TEST_F(Pl4mfdCompass, TopLineTotalAirTemperatureFromTheTrueAirspeed) {
  outside_air_temp = -20.0;
  true_airspeed = 0.0;
  draw();
  EXPECT_EQ(text_at(180, 10)->text, "-20");
  EXPECT_EQ(text_at(220, 10)->text, "-20");
  true_airspeed = 250.0;
  draw();
  EXPECT_EQ(text_at(220, 10)->text, "-11");
  zulu_hour = 9.0;
  zulu_minute = 5.0;
  draw();
  EXPECT_EQ(text_at(18, 10)->text, " 9:05");
  pl4mfd_mode = 1;
  draw();
  EXPECT_EQ(text_at(20, 10)->text, " 9:05");
}

TEST_F(Pl4mfdCompass, ArcRangeFigures) {
  pl4mfd_mode = 1;
  struct Case {
    double range;
    const char* full;
    const char* half;
  };
  for (const Case c : {Case{5, "5.0", "2.5"}, Case{40, "40.0", " 20"}, Case{320, "320.0", "160"}}) {
    pl4mfd_range = c.range;
    draw();
    ASSERT_NE(text_at(123 - 125, 200 - 65), nullptr) << c.range;
    EXPECT_EQ(text_at(123 - 125, 200 - 65)->text, c.full);
    ASSERT_NE(text_at(123 - 85, 200 - 25), nullptr);
    EXPECT_EQ(text_at(123 - 85, 200 - 25)->text, c.half);
  }
}

TEST_F(Pl4mfdCompass, ArcCardShowsOnlyTheDirectionsWithinSixtyDegrees) {
  pl4mfd_mode = 1;
  heading_magnetic = 355.0;
  draw();
  int ticks = 0;
  for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, kWhite)) {
    if (r->world.size() == 2 && r->world[0].X == 0.0f && r->world[0].Y == -140.0f &&
        (r->world[1].Y == -148.0f || r->world[1].Y == -144.0f))
      ++ticks;
  }
  EXPECT_EQ(ticks, 23);  // 300..355 and 0..50
  for (const char* label : {"30", "33", "0", "3"}) EXPECT_NE(text(label), nullptr) << label;
  for (const char* label : {"27", "6"}) EXPECT_EQ(text(label), nullptr) << label;
  // The HSI card is the whole rose.
  pl4mfd_mode = 0;
  draw();
  for (const char* label : {"0", "9", "18", "27", "33"}) EXPECT_NE(text(label), nullptr) << label;
}

}  // namespace
}  // namespace vyr::test

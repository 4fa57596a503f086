// The MD-11 ND route layer through the recorder: legs and idents at hand-computed positions in
// MAP and PLAN, the active leg's course line, the NAV 1 station and the pending modification.
#include <cstdio>

#include "navdb/airport_slots.h"
#include "tests/nd/md11nd_fixture.h"

namespace vyr::test {
namespace {

// A surface of the grid's size: SX = 498 / 240, SY = 498 / 258, and a route-frame point lands on
// the design offset from the map centre.
constexpr double kSy = 498.0 / 258.0;
constexpr double kScaleMap80 = 150.0 / 80.0;

class Md11ndRoute : public Md11nd {
 protected:
  // Texts of the route layer (the data fields show the active waypoint's ident at (159, 7) too).
  int map_text_count(const std::string& s) const {
    int n = 0;
    for (const gp::DrawRecord& r : rec_.records) {
      n += r.kind == gp::RecordKind::DrawString && r.text == s && !(r.device[0].X == 159 && r.device[0].Y == 7);
    }
    return n;
  }
  void SetUp() override {
    Md11nd::SetUp();
    md11nd_mode = 3;
    md11nd_range = 80.0;
    route_state = 3;
    set_leg(0, "ORIG", 0.0, 0.0);
    set_leg(1, "ALPHA", 10.0 / 60.0, 0.0);           // 10 nm north
    set_leg(2, "BRAVO", 10.0 / 60.0, 20.0 / 60.0);   // then about 20 nm east
    active_route_last = 2;
    active_wpt_index = 2;
  }
};

TEST_F(Md11ndRoute, MapLegsAndIdentsAtTheirPositions) {
  draw();
  // ALPHA is 18.75 units above the aircraft; its ident 7 right and 7 up of it.
  const gp::DrawRecord* alpha = text("ALPHA");
  expect_text_at(alpha, 127, 178 - 18.75 - 7, 0.05);
  EXPECT_EQ(alpha->color, kWhite);
  EXPECT_NEAR(alpha->font.size, 10.0 * kSy, 1e-4);
  const gp::DrawRecord* bravo = text("BRAVO");
  expect_text_at(bravo, 120 + 20 * kScaleMap80 + 7, 178 - 18.75 - 7, 0.2);
  EXPECT_EQ(bravo->color, kMagenta);  // the active waypoint
  EXPECT_NE(text("ORIG"), nullptr);
  // Leg 1 from the origin, then the active leg from ALPHA to BRAVO (points truncated in the frame).
  EXPECT_NE(line_near(kMagenta, 120, 178, 120, 178 - 18.75, 0.3), nullptr) << dump();
  EXPECT_NE(line_near(kMagenta, 120, 178 - 18.75, 120 + 37.5, 178 - 18.75, 0.6), nullptr);
}

TEST_F(Md11ndRoute, MapIsHeadingUp) {
  heading_true = 90.0;
  heading_magnetic = 90.0;
  draw();
  // ALPHA, due north, now lies to the left of the aircraft.
  expect_text_at(text("ALPHA"), 120 - 18.75 + 7, 178 - 7, 0.05);
}

TEST_F(Md11ndRoute, ActiveLegWithCourseRunsOutAlongIt) {
  active_wpt_index = 1;
  active_route[1].course = 90.0;
  draw();
  // From ALPHA toward the east, ending 200 nm east of the map reference.
  EXPECT_NE(line_near(kMagenta, 120, 178 - 18.75, 120 + 200 * kScaleMap80, 178, 0.7), nullptr) << dump();
  EXPECT_EQ(text("ALPHA")->color, kMagenta);
}

TEST_F(Md11ndRoute, TunedStationThatIsTheWaypointIsMarkedOnce) {
  set_leg(2, "ABC", 14.0 / 60.0, 0.0);  // 14 nm north
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  sim_.set_token_text(kNav1IdentToken, "ABC");
  nav1_relative_bearing = 0.0;
  nav1_dme_distance = 12.0;
  draw();
  ASSERT_EQ(map_text_count("ABC"), 1) << dump();
  // The station: 12 nm ahead, its ident blue 8 right and 7 up of it.
  const gp::DrawRecord* station = text("ABC");
  EXPECT_EQ(station->color, kCyan);
  expect_text_at(station, 128, 178 - 22.5 - 7, 0.05);
  // The magenta ring round it.
  bool ring = false;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawEllipse, kMagenta)) {
    ring = ring || (std::fabs(r->device[0].X - 112) < 0.05 && std::fabs(r->device[0].Y - (178 - 30.5)) < 0.05);
  }
  EXPECT_TRUE(ring);

  // Another station with the ident: the DME does not match the waypoint's distance.
  set_leg(2, "ABC", 40.0 / 60.0, 0.0);
  draw();
  EXPECT_EQ(map_text_count("ABC"), 2);
}

TEST_F(Md11ndRoute, LocalizerIsNoStation) {
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  sim_.set_token_integer(kNav1FlagsToken, 0x80);
  sim_.set_token_text(kNav1IdentToken, "IXYZ");
  nav1_dme_distance = 5.0;
  draw();
  EXPECT_EQ(text("IXYZ"), nullptr);
}

TEST_F(Md11ndRoute, PendingModificationDashed) {
  route_state = 4;
  mod_route[0] = active_route[0];
  mod_route[1] = active_route[1];
  mod_route[2] = RouteLeg{};
  mod_route[2].ident = "CHARL";
  mod_route[2].lat = 20.0 / 60.0;
  mod_route_last = 2;
  draw();
  EXPECT_EQ(strokes(gp::RecordKind::DrawLine, kMagenta, gp::DashStyleDash).size(), 2u);
  expect_text_at(text("CHARL"), 127, 178 - 37.5 - 7, 0.05);
  route_state = 3;
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kMagenta, gp::DashStyleDash).empty());
  EXPECT_EQ(text("CHARL"), nullptr);
}

TEST_F(Md11ndRoute, NoActiveWaypointDrawsNoLegs) {
  active_wpt_index = 999;
  draw();
  EXPECT_EQ(text("ALPHA"), nullptr);
  EXPECT_EQ(text("BRAVO"), nullptr);
}

TEST_F(Md11ndRoute, PlanIsNorthUpAroundTheActiveWaypoint) {
  md11nd_mode = 2;
  heading_true = 90.0;  // ignored in PLAN
  active_wpt_index = 1;
  draw();
  // ALPHA is the plan centre (120, 129); the origin 10 nm south of it at 94 / 80 units per nm.
  expect_text_at(text("ALPHA"), 127, 122, 0.05);
  expect_text_at(text("ORIG"), 127, 129 + 10 * 94.0 / 80.0 - 7, 0.05);
}

TEST_F(Md11ndRoute, PlanCentreLegOutsideTheRouteIsSafe) {
  md11nd_mode = 2;
  // Past the last leg, or past the route's capacity: the plan centres on the active waypoint
  // (BRAVO), as the other layers of the plan do; ALPHA lies due west of it.
  for (const int32_t leg : {150, 100000}) {
    plan_center_leg = leg;
    draw();
    expect_text_at(text("BRAVO"), 127, 122, 0.05);
    const gp::DrawRecord* alpha = text("ALPHA");
    ASSERT_NE(alpha, nullptr);
    EXPECT_NEAR(alpha->device[0].Y, 122, 0.05);
    EXPECT_LT(alpha->device[0].X, 127 - 20);
  }
  plan_center_leg = 0;
}

}  // namespace
}  // namespace vyr::test

namespace vyr::test {
namespace {

// A departure runway 10560 ft long (L = 2 nm) heading south, its threshold north of the aircraft.
class Md11ndRunways : public Md11nd {
 protected:
  void SetUp() override {
    Md11nd::SetUp();
    md11nd_mode = 3;
    md11nd_range = 40.0;
    set_leg(0, "ORIG", 0.0, 0.0);
    set_leg(1, "ALPHA", -0.1, 0.0);
    active_route_last = 1;
    active_wpt_index = 1;
    AirportSlot& a = airport_slots[1];
    a.runway_count = 1;
    a.runways[1] = RunwayRecord{};
    std::snprintf(a.runways[1].designator, sizeof a.runways[1].designator, "%s", "18");
    a.runways[1].length_ft = 10560;
    a.runways[1].heading = 180.0;
    dep_runway_index = 1;
  }
  void TearDown() override {
    dep_runway_index = 0;
    airport_slots[1].runway_count = 0;
    Md11nd::TearDown();
  }
  void threshold_north(double nm) {
    airport_slots[1].runways[1].latitude = nm / 60.0;
    airport_slots[1].runways[1].longitude = 0.0;
  }
  // Device y of a runway point n nm north of the aircraft (mean factor, truncated in the frame).
  static double runway_y(double nm) {
    const double mean = (498.0 / 240.0 + 498.0 / 258.0) / 2.0;
    return 178.0 + std::trunc(-nm * 3.75 * mean) * 258.0 / 498.0;
  }
};

TEST_F(Md11ndRunways, DepartureExtensionAtShortRange) {
  threshold_north(50.0);
  draw();
  // The take-off extension starts 1.4 nm down the runway and runs 18 nm further.
  EXPECT_NE(line_near(kCyan, 120, runway_y(48.6), 120, runway_y(30.6), 0.8), nullptr) << dump();
  // The designator under the origin.
  expect_text_at(text("18"), 127, 178 + 17, 0.05);
  // The white side lines, 2 nm long, half a mile either side.
  int sides = 0;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) {
    if (r->device.size() == 2 && std::fabs(r->device[0].Y - runway_y(50.0)) < 0.8 &&
        std::fabs(r->device[1].Y - runway_y(48.0)) < 0.8) {
      ++sides;
    }
  }
  EXPECT_EQ(sides, 2);
}

TEST_F(Md11ndRunways, NoDepictionFarAwayOrAtLongRange) {
  threshold_north(120.0);
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kCyan).empty());
  threshold_north(50.0);
  md11nd_range = 80.0;
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kCyan).empty());
  // A runway index past the airport's list draws nothing and names nothing.
  md11nd_range = 40.0;
  dep_runway_index = 5;
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kCyan).empty());
  EXPECT_EQ(text("18"), nullptr);
}

}  // namespace
}  // namespace vyr::test

#include "flightplan/route_airports.h"
#include "guidance/tick_actions.h"
#include "navdb/nav_tables.h"

namespace vyr::test {

// Descending on approach at short range: the level-off arc shows, and the runways drawn after it
// stay where they are without it, at the real size and at twice it.
TEST_F(Md11nd, RunwaysStayPutWhileTheLevelOffArcShows) {
  md11nd_range = 2.0;
  airport_runway_count = 1;
  RunwayRecord& r = airport_runways[1];
  r = RunwayRecord{};
  set_text(r.designator, "01");
  r.latitude = 0.5 / 60.0;
  r.longitude = 0.0;
  r.heading = r.display_heading = 10.0;
  r.length_ft = 6076;
  ap_master = 1.0;
  ap_altitude_hold = 1.0;
  indicated_altitude = 3000.0;
  ap_altitude_bug = 2500.0;
  ground_speed = 150.0;
  for (const int factor : {1, 2}) {
    SCOPED_TRACE(factor);
    std::vector<float> without;
    for (const double vs : {0.0, -1000.0}) {
      vertical_speed = vs;
      draw(1, 240 * factor, 258 * factor);
      std::vector<const gp::DrawRecord*> lines;
      for (const gp::DrawRecord& rr : rec_.records)
        if (rr.kind == gp::RecordKind::DrawLine && rr.has_pen && rr.pen.color == 0xFFC90101u) lines.push_back(&rr);
      ASSERT_EQ(lines.size(), 1u) << "vertical speed " << vs;
      const std::vector<float> now = {lines[0]->device[0].X, lines[0]->device[0].Y, lines[0]->device[1].X,
                                      lines[0]->device[1].Y};
      if (vs == 0.0) {
        without = now;
        continue;
      }
      EXPECT_GT(rec_.count(gp::RecordKind::DrawArc), 0) << "no level-off arc";
      for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(now[i], without[i], 0.01) << i;
    }
  }
}

}  // namespace vyr::test

#include "tests/support/marker_rows_check.h"

namespace vyr::test {

// DISCO and THEN rows draw nothing and no line runs to them, in MAP and PLAN, at two sizes.
TEST_F(Md11nd, MarkerRowsDrawNothingAndBreakTheLine) {
  aircraft_lat = 10.0;
  aircraft_lon = 10.0;
  md11nd_range = 10.0;
  set_route_with_marker_rows(10.0, 10.0);
  for (const uint32_t mode : {3u, 2u}) {
    for (const int factor : {1, 2}) {
      SCOPED_TRACE(std::to_string(mode) + " x" + std::to_string(factor));
      md11nd_mode = mode;
      draw(1, 240 * factor, 258 * factor);
      EXPECT_FALSE(marker_row_text_drawn(rec_));
      EXPECT_EQ(far_lines(rec_, 240 * factor, 258 * factor), 0);
      EXPECT_NE(rec_.find_text("B"), nullptr);
    }
  }
}

}  // namespace vyr::test

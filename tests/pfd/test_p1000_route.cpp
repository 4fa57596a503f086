// The P1000 MFD route layer and waypoint data, and one rendered picture to look at.
#include <cmath>
#include <cstdlib>
#include <string>

#include "flightplan/route.h"
#include "frame/config.h"
#include "tests/pfd/p1000_fixture.h"

namespace vyr::test {
namespace {

class P1000Route : public P1000 {
 protected:
  void SetUp() override {
    P1000::SetUp();
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    p1000mfd_range = 12.5;
    const struct {
      const char* ident;
      double lat, lon;
    } legs[] = {{"ORIG", -0.1, 0.0}, {"ALPHA", 0.1, 0.0}, {"BRAVO", 0.1, 0.1}, {"CHARLIE", 0.2, 0.1}};
    for (int i = 0; i < 4; ++i) {
      active_route[i] = RouteLeg{};
      active_route[i].ident = legs[i].ident;
      active_route[i].lat = legs[i].lat;
      active_route[i].lon = legs[i].lon;
    }
    active_route_last = 3;
    active_wpt_index = 1;
  }
  // Lines of the route (pen width 2 design units in eighths).
  std::vector<const gp::DrawRecord*> route_lines(gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, colour)) {
      if (r->pen.width == 16.0f) out.push_back(r);
    }
    return out;
  }
};

TEST_F(P1000Route, LegsAreDrawnFromTheAircraftAndTheirPointsKept) {
  draw();
  const auto lines = route_lines(kP1000White);
  ASSERT_EQ(lines.size(), 3u);
  // The first line starts at the aircraft: the map centre in eighths.
  EXPECT_EQ(lines[0]->world[0].X, 134 * 8);
  EXPECT_EQ(lines[0]->world[0].Y, 148 * 8);
  // ALPHA, 6 nm straight ahead at 53 / 12.5 px per nm: about 25.4 px above the centre.
  const double px = 6.0 * 53.0 / 12.5;
  EXPECT_EQ(active_route[1].map_x, 134 * 8);
  EXPECT_NEAR(active_route[1].map_y, (148.0 - px) * 8.0, 8.0);
  EXPECT_GT(active_route[2].map_x, active_route[1].map_x);
  EXPECT_EQ(lines[2]->world[1].X, active_route[3].map_x);
  // Labels at the kept points: the active one magenta, the others white; the long ident cut to 9.
  const gp::DrawRecord* alpha = nullptr;
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind == gp::RecordKind::DrawString && r.text == "ALPHA" && r.font.size == 12.0f * 8.0f) alpha = &r;
  }
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(alpha->color, kP1000Magenta);
  EXPECT_NEAR(alpha->world[0].X, active_route[1].map_x + 7 * 8, 1e-3);
  EXPECT_NE(text("CHARLIE"), nullptr);
  // No previous leg at 12.5 nm with DispPrevWpt off.
  EXPECT_TRUE(route_lines(kP1000Yellow).empty());
}

TEST_F(P1000Route, PreviousLegFromFiveNmAndFromTheDirectToOrigin) {
  disp_prev_wpt = 1;
  p1000mfd_range = 2.5;
  draw();
  EXPECT_TRUE(route_lines(kP1000Yellow).empty());
  EXPECT_EQ(text("ORIG"), nullptr);
  p1000mfd_range = 5.0;
  draw();
  ASSERT_EQ(route_lines(kP1000Yellow).size(), 1u);
  EXPECT_EQ(route_lines(kP1000Yellow)[0]->pen.dash, gp::DashStyleDash);
  ASSERT_NE(text("ORIG"), nullptr);
  EXPECT_EQ(text("ORIG")->color, kP1000Yellow);
  const int32_t from_prev = active_route[0].map_y;
  direct_leg_active = 1;
  direct_origin_lat = 0.0;
  direct_origin_lon = 0.0;
  draw();
  // The dashed leg starts at the direct-to origin: here the aircraft position.
  EXPECT_EQ(route_lines(kP1000Yellow)[0]->world[0].Y, 148 * 8);
  EXPECT_NE(active_route[0].map_y, from_prev);
}

TEST_F(P1000Route, FmsBoxDistanceAndTimeByLength) {
  ground_speed = 240.0;
  const struct {
    double nm;
    const char* text;
    double x;
  } cases[] = {{12.3, "12.3", 210}, {999.0, "999.0", 202}, {1234.5, "1234.5", 194}, {5.0, "5.0", 218}};
  for (const auto& c : cases) {
    dist_to_active_wpt = c.nm;
    draw();
    const gp::DrawRecord* r = text(c.text);
    ASSERT_NE(r, nullptr) << c.text;
    EXPECT_NEAR(r->device[0].X, c.x, 1e-3) << c.text;
    EXPECT_NEAR(r->device[0].Y, 13, 1e-3) << c.text;
  }
  dist_to_active_wpt = 12.0;
  draw();
  // 12 nm at 240 kt: 3 minutes (the compass has a "3" of its own, in another font).
  const gp::DrawRecord* minutes = nullptr;
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind == gp::RecordKind::DrawString && r.text == "3" && r.font.size == 14.0f * 8.0f) minutes = &r;
  }
  ASSERT_NE(minutes, nullptr);
  EXPECT_NEAR(minutes->device[0].X, 229, 1e-3);
  EXPECT_NEAR(minutes->device[0].Y, 39, 1e-3);
  ground_speed = 20.0;
  draw();
  ASSERT_NE(text("0"), nullptr);
  EXPECT_NE(text("MIN"), nullptr);
  EXPECT_NE(text("FMS"), nullptr);
  EXPECT_NE(text("ALPHA"), nullptr);
}

TEST_F(P1000Route, IncrementalFrameLeavesAnUnchangedFmsBox) {
  display_refresh_tick = 10;
  dist_to_active_wpt = prev_dist_to_active_wpt = 12.3;
  ete_active_wpt = ete_active_wpt_prev = 3.0;
  draw();
  EXPECT_EQ(text("FMS"), nullptr);
  EXPECT_EQ(text("12.3"), nullptr);
  prev_dist_to_active_wpt = 12.4;
  draw();
  EXPECT_NE(text("12.3"), nullptr);
}

TEST_F(P1000Route, NoActiveWaypointDrawsNoRouteNorFmsBox) {
  active_wpt_index = 999;
  draw();
  EXPECT_TRUE(route_lines(kP1000White).empty());
  EXPECT_EQ(text("FMS"), nullptr);
  EXPECT_EQ(text("ALPHA"), nullptr);
}

TEST_F(P1000Route, IndicesOutsideTheRouteDrawNothing) {
  for (int32_t bad : {-1, 4, 500}) {
    active_wpt_index = bad;
    draw();
    EXPECT_TRUE(route_lines(kP1000White).empty()) << bad;
    EXPECT_EQ(text("FMS"), nullptr) << bad;
  }
  active_wpt_index = 1;
  active_route_last = 100000;
  draw();
  EXPECT_TRUE(route_lines(kP1000White).empty());
}

TEST_F(P1000Route, PlanViewCentresOnTheActiveWaypointNorthUp) {
  p1000mfd_plan_view = 1;
  heading_true = 90.0;
  heading_magnetic = 80.0;
  draw();
  EXPECT_EQ(heading_true, 90.0);
  // From leg 0: three lines; the active waypoint at the plan centre (134, 116).
  EXPECT_EQ(route_lines(kP1000White).size(), 3u);
  EXPECT_EQ(active_route[1].map_x, 134 * 8);
  EXPECT_EQ(active_route[1].map_y, 116 * 8);
  // ORIG lies south of ALPHA, north up: below it.
  EXPECT_GT(active_route[0].map_y, active_route[1].map_y);
  EXPECT_EQ(active_route[0].map_x, 134 * 8);
  EXPECT_NE(text("ORIG"), nullptr);
}

TEST_F(P1000Route, HugeDistancesSaturate) {
  p1000mfd_range = 0.5;
  active_route[3].lat = 80.0;
  active_route[3].lon = 179.0;
  draw();
  // Far points saturate into the integer frame; the route still ends at the last leg's point.
  const auto lines = route_lines(kP1000White);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2]->world[1].X, static_cast<float>(active_route[3].map_x));
}

// One full picture, written for looking at.
TEST_F(P1000Route, RendersAPicture) {
  heading_magnetic = 20.0;
  heading_bug = 40.0;
  dist_to_active_wpt = 6.1;
  ground_speed = 240;
  true_airspeed = 250;
  wind_speed = 15;
  ap_altitude_bug = 12000;
  disp_prev_wpt = 1;
  nd_tcas_on = 1;
  draw(1, 544, 628);
  write_card("pfd_cards", "p1000mfd.png");
}

}  // namespace
}  // namespace vyr::test

#include "tests/support/marker_rows_check.h"

namespace vyr::test {

// DISCO and THEN rows draw nothing and no line runs to them, in the map and the plan view, at
// two sizes.
TEST_F(P1000, MarkerRowsDrawNothingAndBreakTheLine) {
  aircraft_lat = 10.0;
  aircraft_lon = 10.0;
  p1000mfd_range = 12.5;
  set_route_with_marker_rows(10.0, 10.0);
  for (const uint32_t plan : {0u, 1u}) {
    for (const int factor : {1, 2}) {
      SCOPED_TRACE(std::to_string(plan) + " x" + std::to_string(factor));
      p1000mfd_plan_view = plan;
      draw(1, 272 * factor, 314 * factor);
      EXPECT_FALSE(marker_row_text_drawn(rec_));
      EXPECT_EQ(far_lines(rec_, 272 * factor, 314 * factor), 0);
      EXPECT_NE(rec_.find_text("B"), nullptr);
    }
  }
}

}  // namespace vyr::test

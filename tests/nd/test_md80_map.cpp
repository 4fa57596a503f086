// The MD-80 EHSI map and plan formats through the recorder: a range that cannot be drawn leaves the
// map out, the header with distance and ETA, the aircraft triangle and the plan view's north mark.
#include <cmath>
#include <limits>

#include "flightplan/route.h"
#include "tests/nd/md80_fixture.h"

namespace vyr::test {
namespace {

class Md80Map : public Md80 {
 protected:
  void SetUp() override {
    Md80::SetUp();
    md80_mode = 3;
    active_wpt_index = 999;
    active_route_last = -1;
    ground_speed = 0.0;
  }
};

TEST_F(Md80Map, AircraftTriangleAndRingLabel) {
  draw();
  EXPECT_NE(line_near(kWhite, 133, 204, 143, 224), nullptr) << dump();
  EXPECT_NE(line_near(kWhite, 143, 224, 123, 224), nullptr);
  expect_text_at(text(" 10"), 133 - 75, 204 - 48);
}

TEST_F(Md80Map, UnusableRangeDrawsNoMap) {
  for (const double range : {0.0, -20.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
    md80_range = range;
    draw();
    EXPECT_EQ(string_count(), 0) << range;
    EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kWhite).empty()) << range;
  }
}

TEST_F(Md80Map, HeaderDistanceAndEta) {
  active_wpt_index = 1;
  dist_to_active_wpt = 99.96;
  ground_speed = 20.0;  // too slow for an ETA
  draw();
  expect_text_at(text("100.0NM"), 0, 4);
  expect_text_at(text("DTW"), 0, 17);
  EXPECT_EQ(text("ETA"), nullptr);
  dist_to_active_wpt = 100.0;
  ground_speed = 300.0;  // 20 minutes
  zulu_hour = 23.0;
  zulu_minute = 50.0;
  draw();
  EXPECT_NE(text("100NM"), nullptr);
  expect_text_at(text("0010Z"), 133 + 85, 4);
}

TEST(Md80Eta, Cases) {
  struct Case { double dist, gs, h, m, eh, em; };
  for (const Case c : {Case{100, 300, 23, 50, 0, 10}, Case{450, 300, 10, 0, 11, 30}, Case{10, 600, 8, 5, 8, 6}}) {
    double h = -1, m = -1;
    ASSERT_TRUE(md80_eta(c.dist, c.gs, c.h, c.m, &h, &m));
    EXPECT_DOUBLE_EQ(h, c.eh) << c.dist;
    EXPECT_NEAR(m, c.em, 1e-9) << c.dist;
  }
  double h = 0, m = 0;
  EXPECT_FALSE(md80_eta(std::numeric_limits<double>::infinity(), 300, 1, 1, &h, &m));
}

TEST_F(Md80Map, PlanViewMovesTheCentreAndShowsNorth) {
  md80_mode = 2;
  draw();
  EXPECT_EQ(md80_center_y, 134);
  expect_text_at(text("N"), 133 + 113, 134 - 5);
  EXPECT_EQ(line_near(kWhite, 133, 134, 143, 154), nullptr);  // no aircraft symbol
}

TEST_F(Md80Map, RouteIdentsActiveInMagentaAndOthersWhite) {
  aircraft_lat = 0.0;
  aircraft_lon = 0.0;
  heading_true = 0.0;
  for (int i = 0; i < 2; ++i) active_route[i] = RouteLeg{};
  active_route[0].ident = "ORIG";
  active_route[1].ident = "NEXT";
  active_route[1].lat = 0.1;  // 6 nm north, 54 design pixels at 9 px/nm
  active_route_last = 1;
  active_wpt_index = 1;
  draw();
  expect_text_at(text("ORIG"), 140, 197, 0.5);
  expect_text_at(text("NEXT"), 140, 204 - 54 - 7, 0.5);
  EXPECT_EQ(text("ORIG")->color, kWhite);
  EXPECT_EQ(text("NEXT")->color, kMagenta);
  EXPECT_NE(line_near(kMagenta, 133, 204, 133, 150, 1.0), nullptr) << dump();
}

TEST_F(Md80Map, CorruptRouteIndexStaysInsideTheRoute) {
  active_route_last = 1 << 30;
  active_wpt_index = 3;
  draw();  // must not read past the route table
  SUCCEED();
}

}  // namespace
}  // namespace vyr::test

#include "tests/support/marker_rows_check.h"

namespace vyr::test {

// DISCO and THEN rows draw nothing and no line runs to them, in MAP and PLAN, at two sizes.
TEST_F(Md80, MarkerRowsDrawNothingAndBreakTheLine) {
  aircraft_lat = 10.0;
  aircraft_lon = 10.0;
  md80_range = 10.0;
  set_route_with_marker_rows(10.0, 10.0);
  for (const uint32_t mode : {3u, 2u}) {
    for (const int factor : {1, 2}) {
      SCOPED_TRACE(std::to_string(mode) + " x" + std::to_string(factor));
      md80_mode = mode;
      draw(1, 266 * factor, 232 * factor);
      EXPECT_FALSE(marker_row_text_drawn(rec_));
      EXPECT_EQ(far_lines(rec_, 266 * factor, 232 * factor), 0);
      EXPECT_NE(rec_.find_text("B"), nullptr);
    }
  }
}

}  // namespace vyr::test

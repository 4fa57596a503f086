// The EFS 50 EHSI full-compass formats (modes 1 to 3) and the draw entry around them.
#include <gtest/gtest.h>

#include "tests/nd/efs50_fixture.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

TEST_F(Efs50, CardLabelsAndFixedMarksAtHeadingZero) {
  draw();
  // "N" at the top: its left edge 8 left of the centre line, 80 above the centre.
  expect_text_at(text("N"), 129 - 8, 114 - 80);
  const gp::DrawRecord* e = text("E");
  ASSERT_NE(e, nullptr);
  EXPECT_NEAR(e->device[0].X, 129 + 80, 0.01);
  EXPECT_NEAR(e->device[0].Y, 114 - 8, 0.01);  // (-8, -80) turned a quarter clockwise
  // 72 card ticks, 7 fixed marks whatever the heading.
  heading_magnetic = 17.0;
  draw();
  int marks = 0;
  // The card ticks are white lines too, so the fixed marks are picked out by their end points
  // before rotation. The angle is read back from the transform: at heading 17 a mark that turned
  // with the card would be 17 degrees off a multiple of 45.
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kWhite)) {
    if (r->world[0].Y == -102 && r->world[1].Y == -111) {
      ++marks;
      const double angle = std::atan2(r->transform[1], r->transform[0]) * 180.0 / M_PI;
      EXPECT_NEAR(std::remainder(angle, 45.0), 0.0, 1e-3);
    }
  }
  EXPECT_EQ(marks, 7);
  EXPECT_NE(text("017"), nullptr);  // digital heading
}

TEST_F(Efs50, NavCourseArrowWithoutSignal) {
  nav1_received(false);
  draw();
  // Arrow head polyline and tail in green; no deviation bar, no TO/FROM triangle.
  int arrow = 0, tail = 0, bar = 0;
  // Head and tail share one colour and record kind, so the point count and the first y tell them
  // apart.
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLines, kDarkGreen)) {
    if (r->world.size() == 10 && r->world[0].Y == -85) ++arrow;
    if (r->world.size() == 7 && r->world[0].Y == 24) ++tail;
    if (r->world.size() == 6 && r->world[0].Y == -20) ++bar;
  }
  EXPECT_EQ(arrow, 1);
  EXPECT_EQ(tail, 1);
  EXPECT_EQ(bar, 0);
  // A TO/FROM triangle would be a second white polygon, so a count of one rules it out.
  EXPECT_EQ(fills(RecordKind::FillPolygon, kWhite).size(), 1u);  // only the lubber triangle
}

TEST_F(Efs50, DeviationBarAndToFrom) {
  nav1_received(true);
  nav1_course_deviation = 127.0;
  // The two bearings are 10 degrees apart across north. A plain subtraction gives 350 and would
  // wrongly read as FROM.
  nav1_relative_bearing = 355.0;  // station bearing 355 with course 5: TO
  nav1_obs = 5.0;
  draw();
  const gp::DrawRecord* bar = nullptr;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLines, kDarkGreen)) {
    if (r->world.size() == 6 && r->world[1].Y == -20) bar = r;
  }
  ASSERT_NE(bar, nullptr) << dump();
  // Deflection 127 puts the bar 50 units to the side of the course line.
  EXPECT_EQ(bar->world[0].X, 50);
  bool to = false;
  for (const gp::DrawRecord* r : fills(RecordKind::FillPolygon, kWhite)) {
    // The lubber triangle is in this list as well. A first point at y -25, ahead of the centre,
    // marks the TO triangle.
    to |= r->world.size() == 3 && r->world[0].Y == -25;
  }
  EXPECT_TRUE(to);

  // FMS cross-track beyond 5 nm is held at 50; no active waypoint: no arrow, no bar.
  efs50_nav_source = 2;
  draw();
  EXPECT_TRUE(text("DTK ---") != nullptr);
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLines, kCyan)) {
    EXPECT_FALSE(r->world.size() == 10) << "no course arrow without an active waypoint";
  }
}

TEST_F(Efs50, VnavScale) {
  efs50_nav_source = 2;
  active_route_last = 2;
  active_route[1].lat = 1.0;
  active_wpt_index = 1;
  dist_to_destination = 40.0;
  tod_passed = 1;
  nav1_received(false);
  const struct {
    double diff;
    int y;
  } cases[] = {{1500.0, 47}, {0.0, -10}, {-5000.0, -67}, {NAN, -10}};
  // diff is the aircraft's height above the path, and y is measured down from the compass centre.
  // Level with the path, V rests at -10. 1500 ft high moves it 57 down to 47, and 5000 ft low
  // moves it only 57 up to -67, so the travel is limited. An altitude that is not a number leaves
  // it at rest.
  for (const auto& c : cases) {
    indicated_altitude = 10000.0 + c.diff;
    vnav_path_altitude = 10000.0;
    if (std::isnan(c.diff)) indicated_altitude = NAN;
    draw();
    const gp::DrawRecord* v = text("V");
    ASSERT_NE(v, nullptr) << c.diff;
    EXPECT_NEAR(v->device[0].Y, 114 + c.y, 0.01) << c.diff;
  }
  // A glideslope on the frequency with the FMS source: no vertical scale at all.
  nav1_received(true, 0x40);
  draw();
  EXPECT_EQ(text("V"), nullptr);
  EXPECT_EQ(text("G"), nullptr);
  // Index 999 means no active waypoint and -1 an empty route, so the leg set up here does not
  // carry over into a later test.
  active_wpt_index = 999;
  active_route_last = -1;
}

TEST_F(Efs50, StaticHeadingPointerOff) {
  ehsi_static_hdg_pointer = 0;
  heading_magnetic = 123.0;
  draw();
  EXPECT_EQ(text("123"), nullptr);
}

TEST_F(Efs50, MapModeRangeRingAndSixtyDegreeLines) {
  efs50_mode = 3;
  draw();
  const gp::DrawRecord* label = text("12.5");
  expect_text_at(label, 129 + 50, 114 - 4);
  int dashed = 0;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kCyan)) dashed += r->pen.dash == gp::DashStyleDash;
  EXPECT_EQ(dashed, 2);
  // Drawing also stores the ring radius, which matches the label's offset of 50 from the centre.
  EXPECT_EQ(efs50_radius_px, 50.0);
  efs50_mode = 2;
  draw();
  dashed = 0;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kCyan)) dashed += r->pen.dash == gp::DashStyleDash;
  EXPECT_EQ(dashed, 0);
  // This text shows that mode 2 did draw, so the zero dashed lines are not the result of a blank
  // picture.
  EXPECT_NE(text("WX OFF"), nullptr);
}

TEST_F(Efs50, TcasModeShowsOnlyTheRing) {
  efs50_mode = 8;
  draw();
  EXPECT_EQ(text("N"), nullptr);
  EXPECT_EQ(text("CRS 000"), nullptr);
  expect_text_at(text(" 5"), 129 + 80, 114 + 94);
  // The ring is counted as 36 filled dots, not as one stroked circle.
  EXPECT_EQ(fills(RecordKind::FillEllipse, kCyan).size(), 36u);
}

TEST_F(Efs50, BadRangeDrawsNoMapLayerAndNoFault) {
  efs50_mode = 2;
  efs50_nav_source = 2;
  active_route_last = 1;
  active_route[0] = RouteLeg{};
  active_route[1] = RouteLeg{};
  active_route[1].ident = "ABC";
  // 0.2 degrees of latitude is 12 nm north of the aircraft, just inside the 12.5 range used at the
  // end.
  active_route[1].lat = 0.2;
  active_wpt_index = 1;
  aircraft_lat = 0.0;
  aircraft_lon = 0.0;
  // NaN fails every ordered comparison, so a check for range <= 0 alone would let it through, and
  // infinity too.
  for (const double range : {0.0, -5.0, double(NAN), double(INFINITY)}) {
    efs50_range = range;
    draw();
    EXPECT_EQ(text("ABC"), nullptr) << range;
    EXPECT_TRUE(rec_.failures().empty()) << range << dump();
  }
  // The same route appears once the range is valid, so the bad range alone kept it away.
  efs50_range = 12.5;
  draw();
  EXPECT_NE(text("ABC"), nullptr);
  active_wpt_index = 999;
  active_route_last = -1;
}

TEST_F(Efs50, UnpoweredAndClearOnly) {
  display_power = 0;
  draw();
  EXPECT_EQ(rec_.count(RecordKind::DrawString), 0);
  display_power = 1;
  // Power is back on here, so it is draw mode 2 that keeps the text out. The last draw, in mode 1,
  // proves the setup has text to show.
  draw(2);
  EXPECT_EQ(rec_.count(RecordKind::DrawString), 0);
  draw(1);
  EXPECT_GT(rec_.count(RecordKind::DrawString), 0);
}

}  // namespace
}  // namespace vyr::test

// The EFS 50 EHSI sector formats, route layer, data fields and the TCAS display.
#include <gtest/gtest.h>

#include "navdb/geodesy.h"
#include "tests/nd/efs50_fixture.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

TEST_F(Efs50, SectorArcAtHeading30) {
  efs50_mode = 4;
  heading_magnetic = 30.0;
  draw();
  EXPECT_EQ(efs50_radius_px, 95.0);
  int ticks = 0;
  // Each tick is drawn in its own rotated frame, so all share the same world Y values whatever
  // their place on the arc: -180 at one end, -170 or -175 at the other.
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kWhite)) {
    if (r->world[1].Y == -180 && (r->world[0].Y == -170 || r->world[0].Y == -175)) ++ticks;
  }
  EXPECT_EQ(ticks, 21);  // 340 .. 80 in steps of 5
  EXPECT_NE(text("N"), nullptr);
  EXPECT_NE(text("3"), nullptr);
  EXPECT_NE(text("6"), nullptr);
  EXPECT_EQ(text("9"), nullptr);
  EXPECT_EQ(text("E"), nullptr);
  EXPECT_NE(text("030"), nullptr);
}

TEST_F(Efs50, SectorMapCourseLineAndUprightBar) {
  efs50_mode = 5;
  nav1_received(true);
  nav1_course_deviation = 127.0;
  nav1_obs = 20.0;
  draw();
  const gp::DrawRecord* course = nullptr;
  // The course line is recognised by its shape, six points starting at Y -170, because other dark
  // green polygons may be in the picture.
  for (const gp::DrawRecord* r : fills(RecordKind::FillPolygon, kDarkGreen)) {
    if (r->world.size() == 6 && r->world[0].Y == -170) course = r;
  }
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->world[0].X, 111);
  const gp::DrawRecord* bar = nullptr;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLines, kDarkGreen)) {
    if (r->world.size() == 6 && r->world[0].Y == -30) bar = r;
  }
  ASSERT_NE(bar, nullptr);
  // Device coordinates are what prove the bar upright: world coordinates would read the same if
  // the bar were turned with the 20 degree course.
  EXPECT_NEAR(bar->device[0].X, 129 + 49, 0.01);  // upright at the aircraft
  EXPECT_NEAR(bar->device[2].X, 129 + 50, 0.01);
}

TEST_F(Efs50, SectorFmsWithoutActiveWaypointDrawsNoCourse) {
  efs50_mode = 4;
  // Source 2 is the FMS. No waypoint is set here, so the test needs an idle route at its start;
  // tests that fill the route put back index 999 and last row -1.
  efs50_nav_source = 2;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLines, kCyan).empty());
  EXPECT_EQ(rec_.count(RecordKind::DrawEllipse), 0);  // no deviation dots
}

class Efs50Route : public Efs50 {
 protected:
  void SetUp() override {
    Efs50::SetUp();
    // The position must be set before put() is called, since put() measures its distances from the
    // aircraft. ORIG, 0.1 degree of latitude to the south, is about 6 nm behind.
    aircraft_lat = 40.0;
    aircraft_lon = 10.0;
    efs50_nav_source = 2;
    active_route_last = 2;
    for (int i = 0; i <= 2; ++i) active_route[i] = RouteLeg{};
    active_route[0].ident = "ORIG";
    active_route[0].lat = 39.9;
    active_route[0].lon = 10.0;
    active_route[0].type = "APT";
    put(1, "AHEAD", 25.0, "WPT");
    put(2, "FAR", 30.0, "VOR");
    active_wpt_index = 1;
  }
  void TearDown() override {
    // Undone before the base TearDown, in the reverse order of SetUp. The rows keep their
    // contents; index 999 and last row -1 are what mark the route as idle.
    active_wpt_index = 999;
    active_route_last = -1;
    Efs50::TearDown();
  }
  void put(int i, const char* ident, double nm_north, const char* type) {
    active_route[i].ident = ident;
    // Bearing 0 places the waypoint due north, so its distance turns straight into pixels above
    // the aircraft. The result is written into the row's own latitude and longitude.
    destination_point(aircraft_lat, aircraft_lon, 0.0, nm_north, active_route[i].lat, active_route[i].lon);
    active_route[i].type = type;
  }
};

TEST_F(Efs50Route, FullCompassScaleAndClip) {
  efs50_mode = 2;
  draw();
  const gp::DrawRecord* ahead = text("AHEAD");
  ASSERT_NE(ahead, nullptr);
  EXPECT_NEAR(ahead->device[0].X, 129 + 7, 0.01);
  // At this scale 25 nm is 100 pixels, so the waypoint falls at Y 14 and its label 7 higher. The
  // tolerance allows for about one pixel of rounding.
  EXPECT_NEAR(ahead->device[0].Y, 114 - 100 - 7, 1.01);
  EXPECT_EQ(ahead->pen.color, 0u);
  // The active leg in cyan from the aircraft, the next in white; both under the circle clip.
  const auto cyan = strokes(RecordKind::DrawLine, kCyan);
  const auto white = strokes(RecordKind::DrawLine, kWhite);
  const gp::DrawRecord* leg1 = nullptr;
  for (const gp::DrawRecord* r : cyan) {
    if (r->world[0].X == 0 && r->world[0].Y == 0 && r->world[1].Y < -90) leg1 = r;
  }
  ASSERT_NE(leg1, nullptr);
  EXPECT_TRUE(leg1->clipped);
  const gp::DrawRecord* far_label = text("FAR");
  ASSERT_NE(far_label, nullptr);
  // FAR, at 30 nm, comes out 120 pixels up, which is above the top edge of the surface. The text
  // call is still recorded, so the clip flag is what shows it is confined.
  EXPECT_TRUE(far_label->clipped);
}

TEST_F(Efs50Route, SectorScaleAndLegStart) {
  efs50_mode = 5;
  put(1, "AHEAD", 12.5, "APT");
  draw();
  const gp::DrawRecord* ahead = text("AHEAD");
  ASSERT_NE(ahead, nullptr);
  // In the sector the aircraft sits at Y 190 and 12.5 nm is 95 pixels, which puts the waypoint at
  // 95 and its label at 88.
  EXPECT_NEAR(ahead->device[0].Y, 190 - 95 - 7, 1.01);
  EXPECT_EQ(text("ORIG"), nullptr);  // DispPrevWpt off
  disp_prev_wpt = 1;
  // The previous waypoint needs both the option and a range of at least 5 nm: 2.5 hides it, and
  // 5.0 is the first value tested that shows it.
  efs50_range = 2.5;
  draw();
  EXPECT_EQ(text("ORIG"), nullptr);  // below 5 nm
  efs50_range = 5.0;
  draw();
  EXPECT_NE(text("ORIG"), nullptr);
  direct_leg_active = 1;
  direct_origin_lat = aircraft_lat;
  direct_origin_lon = aircraft_lon;
  draw();
  EXPECT_NE(text("DCT"), nullptr);
  // This fixture's TearDown does not reset the direct leg, so it is switched off by hand.
  direct_leg_active = 0;
  // Route indices past the arrays never reach them.
  active_route_last = 100000;
  active_wpt_index = kRouteSlots + 5;
  draw();
  EXPECT_TRUE(rec_.failures().empty());
}

TEST_F(Efs50, DataFieldsFmsWithoutWaypoint) {
  efs50_nav_source = 2;
  for (const int32_t mode : {1, 2, 3, 4, 5, 6, 7}) {
    efs50_mode = mode;
    draw();
    ASSERT_NE(text("DTK ---"), nullptr);
    expect_text_at(text("---"), 218, 0);
    const bool map = mode == 2 || mode == 3 || mode == 5 || mode == 6;
    EXPECT_EQ(text("NO MAP") != nullptr, map) << mode;
    EXPECT_EQ(text("WX OFF") != nullptr, mode == 2 || mode == 6 || mode == 7) << mode;
    // The notice sits lower in the full compass modes, at Y 155, and at Y 45 in the sector modes.
    if (map) expect_text_at(text("NO MAP"), 110, mode <= 3 ? 155 : 45);
  }
}

TEST_F(Efs50, DataFieldsDistanceTimeAndSpeed) {
  efs50_nav_source = 2;
  active_route_last = 1;
  active_wpt_index = 1;
  ground_speed = 240.0;
  const struct {
    double dist;
    const char* text;
    double x;
    const char* ttg;
    double ttg_x;
  } cases[] = {{12.34, "12.3", 210, "0:03", 230}, {1234.5, "1234.5", 194, "5:09", 230}, {420.0, "420.0", 202, "1:45", 230}};
  for (const auto& c : cases) {
    dist_to_active_wpt = c.dist;
    draw();
    expect_text_at(text(c.text), c.x, 0);
    expect_text_at(text(c.ttg), c.ttg_x, 30);
    expect_text_at(text("240"), 214, 15);
  }
  ground_speed = 50.0;
  draw();
  // Among these fields only the time holds a colon, so finding none means that no time is shown at
  // 50 knots.
  EXPECT_TRUE(rec_.find_texts_containing(":").empty());
  active_wpt_index = 999;
  active_route_last = -1;
}

TEST_F(Efs50, HeadingBugDigits) {
  heading_bug = 0.0;
  draw();
  expect_text_at(text("360"), 208, 180);
  efs50_mode = 5;
  heading_magnetic = 10.0;
  heading_bug = 350.0;
  draw();
  const gp::DrawRecord* r = text("350");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->device[0].X, 15, 0.01);  // left edge frame
  EXPECT_NEAR(r->device[0].Y, 105, 0.01);
  // Element 1 of the transform is the sine of the rotation, so it is negative for a turn to the
  // left.
  EXPECT_LT(r->transform[1], 0.0);  // rotated -40
  heading_bug = 40.0;
  draw();
  EXPECT_EQ(text("040"), nullptr);  // on the arc
}

TEST_F(Efs50, PointerLegends) {
  efs50_bearing_pointer_1 = 3;
  sim_.set_token(20, 0.5);
  adf_signal = 0.5;
  draw();
  EXPECT_NE(text("ADF"), nullptr);
  // Two red lines mark a pointer whose source has no usable signal; they go once adf_signal rises
  // from 0.5 to 2.0.
  EXPECT_EQ(strokes(RecordKind::DrawLine, kRed).size(), 2u);
  adf_signal = 2.0;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLine, kRed).empty());
  efs50_bearing_pointer_1 = 0;
  efs50_bearing_pointer_2 = 1;
  nav1_received(false);
  draw();
  EXPECT_NE(text("VOR 2"), nullptr);
  expect_text_at(text("NM"), 240, 0);
  EXPECT_EQ(strokes(RecordKind::DrawLine, kRed).size(), 2u);
  efs50_bearing_pointer_2 = 7;  // out of range: no legend, no pointer
  draw();
  EXPECT_EQ(text("VOR 2"), nullptr);
  EXPECT_TRUE(fills(RecordKind::FillPolygon, kMagenta).empty());
}

TEST_F(Efs50, LateralDeviationPointer) {
  nav1_received(true);
  nav1_course_deviation = 127.0;
  draw();
  const auto amber = strokes(RecordKind::DrawLine, kAmber);
  ASSERT_EQ(amber.size(), 1u);
  EXPECT_EQ(amber[0]->world[0].X, 53);
}

TEST_F(Efs50, TcasGaugeRing) {
  draw_tcas();
  int ticks = 0;
  // The comparison adds 1 for each line that starts at Y -90, the world position shared by ticks
  // drawn in rotated frames.
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kCyan)) ticks += r->world[0].Y == -90;
  EXPECT_EQ(ticks, 12);
  int inner = 0, outer = 0;
  for (const gp::DrawRecord* r : fills(RecordKind::FillEllipse, kCyan)) {
    inner += r->args[1] == -40;
    outer += r->args[1] == -100;
  }
  EXPECT_EQ(inner, 12);
  EXPECT_EQ(outer, 24);
  expect_text_at(text(" 5"), 129 + 40, 114 + 94);
  efs50_tcas_range = 40.0;
  draw_tcas();
  // The total covers both rings: 12 inner and 24 outer dots at the first range, but 24 altogether
  // at range 40.
  EXPECT_EQ(fills(RecordKind::FillEllipse, kCyan).size(), 24u);
  EXPECT_NE(text("40"), nullptr);
  display_power = 0;
  draw_tcas();
  EXPECT_EQ(rec_.count(RecordKind::Clear), 1);
  EXPECT_EQ(rec_.count(RecordKind::DrawString), 0);
  EXPECT_EQ(surface_->pixel(130, 115), 0u);
}

}  // namespace
}  // namespace vyr::test

namespace vyr::test {
namespace {

// Extreme readings in every mode: offsets saturate, nothing overflows and every call succeeds.
TEST_F(Efs50, ExtremeValuesInEveryMode) {
  nav1_received(true, 0x40);
  sim_.set_token(852, 1.0);
  // 1e300 is finite yet far outside the integer range, so converting it to an integer unchecked
  // would be undefined. NaN and infinity test the paths that comparisons and wrapping can miss.
  const double extremes[] = {1e300, -1e300, double(NAN), double(INFINITY)};
  for (const double v : extremes) {
    heading_magnetic = v;
    heading_bug = v;
    nav1_course_deviation = v;
    nav1_glideslope_deviation = v;
    nav1_relative_bearing = v;
    nav1_dme_distance = v;
    ground_speed = v;
    wind_speed = v;
    efs50_bearing_pointer_1 = 1;
    efs50_bearing_pointer_2 = 3;
    adf_signal = 5.0;
    // Modes 0 and 9 lie just outside the 1 to 8 that the keys select, so an unknown mode must also
    // draw without a failed call.
    for (int32_t mode = 0; mode <= 9; ++mode) {
      for (const int32_t source : {1, 2}) {
        efs50_mode = mode;
        efs50_nav_source = source;
        draw();
        EXPECT_TRUE(rec_.failures().empty()) << mode << " " << v << dump();
      }
    }
  }
}

}  // namespace
}  // namespace vyr::test

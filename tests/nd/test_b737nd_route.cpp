// The route, modified-route, course-line and trend-vector layers of the QV B737 ND map formats.
#include "tests/nd/b737nd_fixture.h"

#include "flightplan/route.h"
#include "cdu/cdu_state.h"
#include "frame/config.h"
#include "navdb/airport_slots.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

class B737ndRoute : public B737nd {
 protected:
  void SetUp() override {
    B737nd::SetUp();
    aircraft_lat = 47.0;
    aircraft_lon = -122.0;
    heading_true = 0.0;
    b737nd_mode = 5;
    b737nd_range = 40.0;  // 215 / 40 = 5.375 design units per nm
    set_leg(active_route, 0, "KSEA", 46.9, -122.0);
    set_leg(active_route, 1, "ALPHA", 47.0 + 10.0 / 60.0, -122.0);  // 10 nm ahead
    set_leg(active_route, 2, "BRAVO", 47.0 + 20.0 / 60.0, -122.0);  // 20 nm ahead
    active_route_last = 2;
    active_wpt_index = 1;
    for (int i = 0; i <= 2; ++i) mod_route[i] = active_route[i];
    mod_route_last = 2;
    mod_wpt_index = 1;
    route_state = 3;
  }
  static void set_leg(RouteLeg* route, int i, const char* ident, double lat, double lon) {
    route[i] = RouteLeg{};
    route[i].ident = ident;
    route[i].lat = lat;
    route[i].lon = lon;
  }
  // Solid lines of a colour, as (x1, y1, x2, y2) in device terms.
  std::vector<const gp::DrawRecord*> lines(gp::ARGB colour, int dash) const {
    return strokes(RecordKind::DrawLine, colour, dash);
  }
};

TEST_F(B737ndRoute, LegsAndLabelsAtTheirProjectedPositions) {
  draw();
  // ALPHA 10 nm ahead: 53.75 design units above the compass centre (122, 249).
  const gp::DrawRecord* alpha = text("ALPHA");
  expect_text_at(alpha, 122 + 7, 249 - 53.75 - 7, 0.01);
  EXPECT_EQ(alpha->color, kMagenta);
  EXPECT_EQ(alpha->font.family, "QV Arial");
  const gp::DrawRecord* bravo = text("BRAVO");
  expect_text_at(bravo, 122 + 7, 249 - 107.5 - 7, 0.01);
  EXPECT_EQ(bravo->color, kWhite);
  // No origin label below 80 nm; legs behind the active waypoint are not drawn.
  EXPECT_EQ(text("KSEA"), nullptr);
  // Magenta: aircraft to ALPHA, ALPHA to BRAVO (end points truncated in the map space).
  const auto legs = lines(kMagenta, gp::DashStyleSolid);
  ASSERT_EQ(legs.size(), 2u) << dump();
  EXPECT_NEAR(legs[0]->device[0].X, 122, 0.01);
  EXPECT_NEAR(legs[0]->device[0].Y, 249, 0.01);
  EXPECT_NEAR(legs[0]->device[1].Y, 249 - 53.75, 0.6);
  EXPECT_NEAR(legs[1]->device[0].Y, 249 - 53.75, 0.6);
  EXPECT_NEAR(legs[1]->device[1].Y, 249 - 107.5, 0.6);
  // Stars: the active one magenta, the other white, hanging 6 units above the point.
  const auto magenta_stars = strokes(RecordKind::DrawLines, kMagenta);
  ASSERT_FALSE(magenta_stars.empty());
  EXPECT_NEAR(magenta_stars[0]->device[0].Y, 249 - 53.75 - 6, 0.6);
}

TEST_F(B737ndRoute, HeadingUpTurnsTheRoute) {
  heading_true = 90.0;  // ALPHA, due north, now lies to the left
  draw();
  expect_text_at(text("ALPHA"), 122 - 53.75 + 7, 249 - 7, 0.2);
}

TEST_F(B737ndRoute, OriginCircleAtEightyMiles) {
  b737nd_range = 80.0;
  draw();
  const gp::DrawRecord* origin = text("KSEA");
  ASSERT_NE(origin, nullptr);
  EXPECT_EQ(origin->color, kWhite);
  // 6 nm behind at 215 / 80 design units per nm.
  expect_text_at(origin, 122 + 7, 249 + 6 * 215.0 / 80.0 - 7, 0.05);
  EXPECT_EQ(strokes(RecordKind::DrawEllipse, kWhite).size(), 2u);  // the compass circle and the origin
}

TEST_F(B737ndRoute, DiscontinuityBreaksTheLine) {
  set_leg(active_route, 2, "DISCO", 0.0, 0.0);
  set_leg(active_route, 3, "BRAVO", 47.0 + 20.0 / 60.0, -122.0);
  active_route_last = 3;
  draw();
  EXPECT_EQ(lines(kMagenta, gp::DashStyleSolid).size(), 1u);
  EXPECT_EQ(text("DISCO"), nullptr);
  EXPECT_NE(text("BRAVO"), nullptr);
}

TEST_F(B737ndRoute, PlanFormatIsNorthUpOnThePlanCentre) {
  b737nd_mode = 7;
  heading_true = 90.0;
  draw();
  // Centred on the active waypoint at (122, 171), north up, 110 / 40 per nm; from leg 0.
  expect_text_at(text("ALPHA"), 122 + 7, 171 - 7, 0.01);
  expect_text_at(text("BRAVO"), 122 + 7, 171 - 27.5 - 7, 0.01);
  expect_text_at(text("KSEA"), 122 + 7, 171 + 16 * 2.75 - 7, 0.05);
  // Leg 0 has no line into it: KSEA-ALPHA and ALPHA-BRAVO.
  EXPECT_EQ(lines(kMagenta, gp::DashStyleSolid).size(), 2u);
  plan_center_leg = 2;
  draw();
  expect_text_at(text("BRAVO"), 122 + 7, 171 - 7, 0.01);
  // A centre leg past the route, or a discontinuity, centres on the active waypoint again.
  for (int32_t leg : {3, 250}) {
    plan_center_leg = leg;
    draw();
    expect_text_at(text("ALPHA"), 122 + 7, 171 - 7, 0.01);
  }
  set_leg(active_route, 2, "DISCO", 0.0, 0.0);
  plan_center_leg = 2;
  draw();
  expect_text_at(text("ALPHA"), 122 + 7, 171 - 7, 0.01);
}

TEST_F(B737ndRoute, PreviousWaypointDirectToOrigin) {
  disp_prev_wpt = 1;
  direct_leg_active = 1;
  direct_origin_lat = 47.0 - 5.0 / 60.0;
  direct_origin_lon = -122.0;
  draw();
  const gp::DrawRecord* dct = text("DCT");
  expect_text_at(dct, 122 + 7, 249 + 5 * 5.375 - 7, 0.05);
  EXPECT_EQ(dct->color, kYellow);
  EXPECT_EQ(lines(kYellow, gp::DashStyleDash).size(), 1u);
  // Below 5 nm of range it is left out.
  b737nd_range = 2.5;
  draw();
  EXPECT_EQ(text("DCT"), nullptr);
}

TEST_F(B737ndRoute, ModifiedRouteDashedByRouteState) {
  struct Case {
    uint32_t state;
    gp::ARGB colour;
    size_t lines;
  };
  for (const Case c : {Case{1, kCyan, 2}, Case{2, kCyan, 2}, Case{4, kWhite, 2}, Case{3, kWhite, 0}}) {
    route_state = c.state;
    draw();
    EXPECT_EQ(lines(c.colour, gp::DashStyleDash).size(), c.lines) << "state " << c.state;
    if (c.lines > 0) {
      // The overlay labels everything but the active route's waypoint, which is labelled once.
      EXPECT_EQ(text_count("ALPHA"), 1) << c.state;
      EXPECT_EQ(text_count("BRAVO"), 2) << c.state;
    }
  }
  // A working copy without an active waypoint draws nothing, even while a plan is entered.
  route_state = 1;
  mod_wpt_index = 999;
  draw();
  EXPECT_TRUE(lines(kCyan, gp::DashStyleDash).empty());
}

TEST_F(B737ndRoute, ModifiedRouteDrawsNoLineIntoADiscontinuity) {
  route_state = 4;
  set_leg(mod_route, 2, "DISCO", 0.0, 0.0);
  set_leg(mod_route, 3, "BRAVO", 47.0 + 20.0 / 60.0, -122.0);
  mod_route_last = 3;
  draw();
  EXPECT_EQ(lines(kWhite, gp::DashStyleDash).size(), 1u);
}

TEST_F(B737ndRoute, NoMapLayerForARangeThatCannotBeDrawn) {
  route_state = 4;
  for (double range : {0.0, -10.0, std::nan(""), double(INFINITY)}) {
    b737nd_range = range;
    draw();
    EXPECT_EQ(text("ALPHA"), nullptr) << range;
    EXPECT_TRUE(lines(kMagenta, gp::DashStyleSolid).empty()) << range;
    EXPECT_TRUE(rec_.failures().empty()) << rec_.dump();
  }
}

TEST_F(B737ndRoute, RoseModesDrawNoMapLayer) {
  route_state = 4;
  for (int32_t mode : {1, 2, 3, 4}) {
    b737nd_mode = mode;
    draw();
    EXPECT_EQ(text("BRAVO"), nullptr) << mode;
  }
}

TEST_F(B737ndRoute, WeatherArcsOnlyInMap) {
  b737nd_wxr_on = 1;
  draw();
  int arcs = 0;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawArc, kWhite)) arcs += r->pen.width == 2.0f;
  EXPECT_EQ(arcs, 3);
  b737nd_mode = 6;
  draw();
  arcs = 0;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawArc, kWhite)) arcs += r->pen.width == 2.0f;
  EXPECT_EQ(arcs, 0);
}

TEST_F(B737ndRoute, TrendVectorArcsByRange) {
  ground_speed = 250.0;
  bank_angle = -25.0;  // right turn: about 2.03 degrees per second
  struct Case {
    double range;
    std::vector<float> sweeps;
  };
  for (const Case& c : {Case{10.0, {60.0f}}, Case{20.0, {60.0f, 54.0f}}, Case{40.0, {60.0f, 54.0f, 54.0f}}}) {
    b737nd_range = c.range;
    draw();
    std::vector<float> sweeps;
    for (const gp::DrawRecord* r : strokes(RecordKind::DrawArc, kWhite)) sweeps.push_back(static_cast<float>(r->args[5]));
    EXPECT_EQ(sweeps, c.sweeps) << c.range;
  }
  const auto arcs = strokes(RecordKind::DrawArc, kWhite);
  ASSERT_FALSE(arcs.empty());
  EXPECT_EQ(arcs[0]->args[4], 180.0);
  // Wings level: no arc; plan format: none either.
  bank_angle = 0.0;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawArc, kWhite).empty());
  bank_angle = 25.0;
  b737nd_mode = 7;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawArc, kWhite).empty());
}

TEST_F(B737ndRoute, CourseLineThroughTheNav1Station) {
  sim_.set_token_raw(49, 1.0);
  sim_.set_token_integer(46, 0);
  nav1_dme_distance = 10.0;
  nav1_relative_bearing = 0.0;
  heading_magnetic = 45.0;
  nav1_obs = 90.0;
  draw();
  const auto dashed = strokes(RecordKind::DrawLine, 0xFF5BE5A7u, gp::DashStyleDash);
  ASSERT_EQ(dashed.size(), 1u) << dump();
  const gp::DrawRecord* course = text("090");
  const gp::DrawRecord* reciprocal = text("270");
  ASSERT_NE(course, nullptr);
  ASSERT_NE(reciprocal, nullptr);
  EXPECT_EQ(course->color, kGreen);
  // Heading counter-clockwise of the course: the course number 25 sy to the right of the station
  // along the rotated axis, with a rotation of -45 degrees.
  EXPECT_NEAR(course->world[0].X, 25.0 * 546.0 / 302.0, 0.01);
  EXPECT_NEAR(course->world[0].Y, 10.0, 0.01);
  // A localizer or no DME: no course line.
  nav1_dme_distance = 0.0;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLine, 0xFF5BE5A7u, gp::DashStyleDash).empty());
  nav1_dme_distance = 10.0;
  sim_.set_token_integer(46, 0x80);
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLine, 0xFF5BE5A7u, gp::DashStyleDash).empty());
}

void set_runway(int slot, double lat, double lon, int32_t length_ft, double heading) {
  AirportSlot& s = airport_slots[slot];
  s.runway_count = 3;
  for (int i = 1; i <= 3; ++i) {
    s.runways[i].latitude = lat;
    s.runways[i].longitude = lon;
    s.runways[i].length_ft = length_ft;
    s.runways[i].heading = heading;
  }
}

TEST_F(B737ndRoute, DepartureRunwayLinesFromTheThreshold) {
  magnetic_variation = 0.0;
  set_runway(1, 47.0, -122.0, 5280, 360.0);  // threshold under the aircraft, L = 1 nm, north
  dep_runway_index = 1;
  draw();
  const auto white = lines(kWhite, gp::DashStyleDash);
  ASSERT_EQ(white.size(), 3u) << dump();
  // (a) the take-off extension from 0.7 L beyond the threshold out to 18 nm further.
  EXPECT_NEAR(white[0]->device[0].X, 122, 0.6);
  EXPECT_NEAR(white[0]->device[0].Y, 249 - 0.7 * 5.375, 0.6);
  EXPECT_NEAR(white[0]->device[1].Y, 249 - 18.7 * 5.375, 0.6);
  // (c), (d) the sides 0.5 nm left and right, one runway length long.
  EXPECT_NEAR(white[1]->device[0].X, 122 - 0.5 * 5.375, 0.6);
  EXPECT_NEAR(white[2]->device[0].X, 122 + 0.5 * 5.375, 0.6);
  EXPECT_NEAR(white[2]->device[1].Y, 249 - 5.375, 0.6);
  // (b) yellow behind the threshold.
  const auto yellow = lines(kYellow, gp::DashStyleDash);
  ASSERT_EQ(yellow.size(), 1u);
  EXPECT_NEAR(yellow[0]->device[0].Y, 249 + 0.2 * 5.375, 0.6);
  EXPECT_NEAR(yellow[0]->device[1].Y, 249 + 18.2 * 5.375, 0.6);
}

TEST_F(B737ndRoute, RunwaysByIndexDistanceAndRange) {
  magnetic_variation = 0.0;
  set_runway(2, 47.0, -122.0, 5280, 90.0);
  dep_runway_index = 0;
  arr_runway_index = 3;
  draw();
  // Only the arrival: five white dashed lines, no yellow.
  EXPECT_EQ(lines(kWhite, gp::DashStyleDash).size(), 5u);
  EXPECT_TRUE(lines(kYellow, gp::DashStyleDash).empty());
  // An index past the airport's runways draws nothing.
  arr_runway_index = 4;
  draw();
  EXPECT_TRUE(lines(kWhite, gp::DashStyleDash).empty());
  // 100 nm from the map centre is too far (a hair beyond, as the law of cosines rounds); 99.9 is drawn.
  arr_runway_index = 1;
  set_runway(2, 47.0 - 100.001 / 60.0, -122.0, 5280, 90.0);
  draw();
  EXPECT_TRUE(lines(kWhite, gp::DashStyleDash).empty());
  set_runway(2, 47.0 - 99.9 / 60.0, -122.0, 5280, 90.0);
  draw();
  EXPECT_EQ(lines(kWhite, gp::DashStyleDash).size(), 5u);
  // At 80 nm the origin is shown instead.
  b737nd_range = 80.0;
  draw();
  EXPECT_TRUE(lines(kWhite, gp::DashStyleDash).empty());
}

}  // namespace
}  // namespace vyr::test

#include "display/display_state.h"
#include "flightplan/route_airports.h"
#include "navdb/atc_boundaries.h"
#include "navdb/nav_tables.h"

namespace vyr::test {

// On approach at short range with the boundaries overlay on: the runways are drawn after the
// boundary layer and must stay where they are without it, at the real size and at twice it.
TEST_F(B737nd, RunwaysStayPutWhileTheBoundariesShow) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  b737nd_mode = 5;
  b737nd_range = 2.0;
  airport_runway_count = 1;
  RunwayRecord& r = airport_runways[1];
  r = RunwayRecord{};
  set_text(r.designator, "01");
  r.latitude = 47.0 + 0.5 / 60.0;
  r.longitude = -122.0;
  r.heading = r.display_heading = 10.0;
  r.length_ft = 6076;
  atc_boundaries_loaded = 1;
  AtcBoundary& b = atc_boundaries[++atc_boundary_count];
  b.name = "ZSE";
  b.type = "ARTCC";
  b.point_count = 2;
  b.points[1].latitude = 46.9;
  b.points[1].longitude = -121.99;
  b.points[2].latitude = 47.1;
  b.points[2].longitude = -121.99;
  for (const int factor : {1, 2}) {
    SCOPED_TRACE(factor);
    std::vector<std::vector<float>> without;
    for (const uint32_t on : {0u, 1u}) {
      nd_boundaries_on = on;
      draw(1, 244 * factor, 302 * factor);
      std::vector<std::vector<float>> runway;
      for (const gp::DrawRecord* s : strokes(gp::RecordKind::DrawLine, 0xFFC90101u))
        runway.push_back({s->device[0].X, s->device[0].Y, s->device[1].X, s->device[1].Y});
      ASSERT_EQ(runway.size(), 1u) << "boundaries " << on;
      if (on == 0) {
        without = runway;
        continue;
      }
      for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(runway[0][i], without[0][i], 0.01) << i;
    }
  }
}

}  // namespace vyr::test

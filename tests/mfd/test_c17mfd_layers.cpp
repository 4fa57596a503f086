// The C-17 MFD map layer set and plan format through the draw entry: the route with DISCO and
// THEN rows and corrupt indices, the route switch, the intersection layer's distance limit and
// range limit, the plan centre, the plan's grid and its aircraft symbol.
#include <cstring>
#include <utility>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "guidance/tick_actions.h"
#include "navdb/nearby_lists.h"
#include "tests/mfd/c17mfd_fixture.h"

namespace vyr::test {
namespace {

class C17Layers : public C17mfd {
 protected:
  void SetUp() override {
    C17mfd::SetUp();
    plan_center_leg = 0;
    active_wpt_index = 999;
    active_route_last = -1;
  }
  // Legs northward from the aircraft (at 0, 0), `step` degrees apart; "DISCO" and "THEN" rows
  // keep the position 0, 0 that such rows have.
  void route(std::initializer_list<const char*> idents, double step = 0.1) {
    active_route_last = -1;
    int n = 0;
    for (const char* id : idents) {
      RouteLeg& leg = active_route[++active_route_last];
      leg = RouteLeg{};
      leg.ident = id;
      ++n;
      if (std::strcmp(id, "DISCO") != 0 && std::strcmp(id, "THEN") != 0) leg.lat = step * n;
    }
  }
  // Map view 3 at heading 0 true: a leg lat degrees north lies 172 / range * 60 * lat above the
  // aircraft at (122, 200).
  double leg_y(double lat) const { return 200 - 172.0 / c17mfd_range * 60.0 * lat; }
  bool leg_line(double lat1, double lat2) const { return line_near(kMagenta, 122, leg_y(lat1), 122, leg_y(lat2), 0.8) != nullptr; }
};

TEST_F(C17Layers, RouteSkipsDiscoAndThenRowsAndDrawsNoLineThroughThem) {
  c17mfd_range = 20.0;
  route({"AAA", "BBB", "DISCO", "CCC", "THEN", "DDD", "EEE"});
  active_wpt_index = 3;
  draw_format(3);
  EXPECT_EQ(text("DISCO"), nullptr);
  EXPECT_EQ(text("THEN"), nullptr);
  for (const char* id : {"AAA", "BBB", "CCC", "DDD", "EEE"}) EXPECT_NE(text(id), nullptr) << id;
  EXPECT_EQ(text("CCC")->color, kMagenta);
  EXPECT_EQ(text("BBB")->color, kWhite);
  EXPECT_TRUE(leg_line(0.1, 0.2));    // AAA - BBB
  EXPECT_FALSE(leg_line(0.2, 0.4));   // BBB - CCC runs through the DISCO row
  EXPECT_FALSE(leg_line(0.4, 0.6));   // CCC - DDD runs through the THEN row
  EXPECT_TRUE(leg_line(0.6, 0.7));    // DDD - EEE
  EXPECT_FALSE(leg_line(0.0, 0.2));   // nothing from a marker row's 0, 0
  EXPECT_FALSE(leg_line(0.0, 0.4));
  EXPECT_FALSE(leg_line(0.0, 0.6));
  EXPECT_EQ(strokes(gp::RecordKind::DrawLine, kMagenta).size(), 2u + 2u) << dump();  // + the heading bug's lines
}

TEST_F(C17Layers, NoRouteWithoutAnActiveWaypointOrWithTheRouteSwitchOff) {
  c17mfd_range = 20.0;
  route({"AAA", "BBB"});
  active_wpt_index = 999;
  draw_format(3);
  EXPECT_EQ(text("BBB"), nullptr);
  active_wpt_index = 1;
  c17mfd_route_on = 0;
  for (const uint32_t format : {3u, 4u, 5u, 6u}) {
    draw_format(format);
    EXPECT_EQ(text("BBB"), nullptr) << format;
  }
  c17mfd_route_on = 1;
  draw_format(4);
  EXPECT_NE(text("BBB"), nullptr);
}

TEST_F(C17Layers, CorruptRouteIndicesStayInsideTheRoute) {
  route({"AAA", "BBB"});
  for (const int32_t last : {1 << 30, kRouteLastMax + 1, -7}) {
    for (const int32_t wpt : {-3, 1, 5000}) {
      active_route_last = last;
      active_wpt_index = wpt;
      plan_center_leg = 1 << 29;
      for (const uint32_t format : {3u, 6u}) draw_format(format);  // must stay inside the tables
    }
  }
  SUCCEED();
}

TEST_F(C17Layers, PlanCentreIsALegOfTheRouteOrTheActiveWaypointOrTheAircraft) {
  route({"AAA", "DISCO", "CCC", "DDD"});
  aircraft_lat = -1.0;
  aircraft_lon = 2.0;
  struct Case {
    int32_t wpt, leg;
    double lat;  // of the centre; -1 the aircraft
    bool from_route;
  };
  const Case cases[] = {{2, 3, 0.4, true},  {2, 0, 0.1, true},    {2, 1, 0.3, true},  // DISCO: the active waypoint
                        {2, 4, 0.3, true},  {2, 500, 0.3, true},  {2, -1, -1.0, false},
                        {999, 3, -1.0, false}, {1, 9, -1.0, false}};  // active waypoint a DISCO row too
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "active " << c.wpt << " plan leg " << c.leg);
    active_wpt_index = c.wpt;
    plan_center_leg = c.leg;
    double lat = 99, lon = 99;
    EXPECT_EQ(c17mfd_plan_centre(&lat, &lon), c.from_route);
    EXPECT_DOUBLE_EQ(lat, c.lat);
    EXPECT_DOUBLE_EQ(lon, c.from_route ? 0.0 : 2.0);
  }
}

TEST_F(C17Layers, PlanIsNorthUpAroundItsCentreLeg) {
  c17mfd_range = 20.0;  // 5 px per nm
  route({"AAA", "BBB", "CCC", "DDD", "EEE"});
  active_wpt_index = 2;
  plan_center_leg = 3;  // DDD at 0.4 N
  heading_true = 123.0;      // the plan does not turn with the aircraft
  heading_magnetic = 107.0;  // a variation of 16 degrees east
  aircraft_lat = 0.9;        // 30 nm north of DDD
  draw_format(6);
  // EEE lies 6 nm north of DDD: 30 design units above the plan centre (122, 120).
  expect_text_at(text("EEE"), 122 + 7, 120 - 30 - 7, 0.6);
  // The aircraft symbol: 150 units up, its stroke (0, -5) .. (0, 15) turned by the true heading,
  // as everything on the north-up plan is drawn on true bearings.
  const gp::PointF nose = rotated_point(122, 120 - 150, 123.0, 0, -5);
  const gp::PointF tail = rotated_point(122, 120 - 150, 123.0, 0, 15);
  EXPECT_NE(line_near(kWhite, nose.X, nose.Y, tail.X, tail.Y, 0.8), nullptr) << dump();
}

TEST_F(C17Layers, PlanGridLabelsItsParallelsAndMeridians) {
  struct Case {
    double lat, lon;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {33.6, -111.9, {"N28\xC2\xB0", "N37\xC2\xB0", "W116\xC2\xB0", "W106\xC2\xB0"}, {"N27\xC2\xB0", "N38\xC2\xB0", "W117\xC2\xB0", "W105\xC2\xB0"}},
      {-0.5, 10.2, {"S05\xC2\xB0", "S01\xC2\xB0", "N00\xC2\xB0", "N04\xC2\xB0", "E05\xC2\xB0", "E15\xC2\xB0"}, {"S06\xC2\xB0", "N05\xC2\xB0"}},
      {10.0, 179.0, {"E174\xC2\xB0", "E180\xC2\xB0", "W179\xC2\xB0", "W176\xC2\xB0"}, {"E181\xC2\xB0", "W180\xC2\xB0"}},
  };
  c17mfd_range = 160.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lat << ", " << c.lon);
    aircraft_lat = c.lat;
    aircraft_lon = c.lon;
    draw_format(6);
    for (const std::string& s : c.shown) EXPECT_NE(text(s), nullptr) << s;
    for (const std::string& s : c.hidden) EXPECT_EQ(text(s), nullptr) << s;
  }
  // Longitude labels along the top edge, latitude labels along the left edge.
  aircraft_lat = 33.6;
  aircraft_lon = -111.9;
  draw_format(6);
  EXPECT_NEAR(text("W112\xC2\xB0")->device[0].Y, 120 - 90, 0.1);
  EXPECT_NEAR(text("N33\xC2\xB0")->device[0].X, 0, 0.1);
  c17mfd_range = 320.0;  // no grid at all
  draw_format(6);
  EXPECT_TRUE(rec_.find_texts_containing("\xC2\xB0").empty());
  EXPECT_NE(text("320 NM"), nullptr);
}

TEST_F(C17Layers, PlanHeaderShowsTheRangeWithItsDecimals) {
  struct Case { double range; const char* header; };
  const Case cases[] = {{80.0, "80 NM"}, {5.0, " 5 NM"}, {2.5, "2.5 NM"}, {0.5, "0.5 NM"}};
  for (const auto& [w, h] : {std::pair{246, 241}, std::pair{492, 361}}) {
    for (const Case& c : cases) {
      c17mfd_range = c.range;
      draw_format(6, w, h);
      // At (65, -115) from the header's centre (122, 120), in the plain design grid.
      const gp::DrawRecord* r = text(c.header);
      ASSERT_NE(r, nullptr) << c.header << " at " << w;
      EXPECT_NEAR(r->device[0].X, (122 + 65) * w / 246.0, 0.05) << c.header;
      EXPECT_NEAR(r->device[0].Y, (120 - 115) * h / 241.0, 0.05) << c.header;
    }
  }
}

TEST_F(C17Layers, LevelOffArcOnlyWhileDescendingFasterThan200FeetAMinute) {
  ap_master = 1.0;
  ap_altitude_hold = 1.0;
  indicated_altitude = 12000.0;
  ap_altitude_bug = 8000.0;
  ground_speed = 300.0;
  c17mfd_range = 40.0;
  const struct {
    double vs;
    bool arc;
  } cases[] = {{-150.0, false}, {-200.0, false}, {-1500.0, true}};
  for (const auto& c : cases) {
    vertical_speed = c.vs;
    draw_format(3);
    EXPECT_EQ(!strokes(gp::RecordKind::DrawArc, kGreen).empty(), c.arc) << c.vs;
  }
}

class C17Intersections : public C17Layers {
 protected:
  void SetUp() override {
    C17Layers::SetUp();
    pl4mfd_intersections_on = 1;
    // The lists built here, at the aircraft: no rebuild from the (empty) tables.
    nearby_intersections_600_build_lat = nearby_intersections_build_lat = 0.0;
    nearby_intersections_600_build_lon = nearby_intersections_build_lon = 0.0;
    nearby_intersections_count = 0;
  }
  void fix(const char* ident, double north_nm) {
    NavRecord& r = nearby_intersections[++nearby_intersections_count];
    r = NavRecord{};
    set_text(r.ident, ident);
    r.latitude = north_nm / 60.0;
  }
};

TEST_F(C17Intersections, DrawnWithinTwiceTheRangePlusFiftyMiles) {
  c17mfd_range = 10.0;
  fix("INSIDE", 2 * 10 + 49);
  fix("OUTSIDE", 2 * 10 + 51);
  fix("NEAR", 5.0);
  draw_format(3);
  EXPECT_NE(text("INSIDE"), nullptr);  // drawn, and clipped by the map area
  EXPECT_EQ(text("OUTSIDE"), nullptr);
  // NEAR: 5 nm up at 17.2 px per nm, its label 10 right and 3 up of the triangle's apex.
  expect_text_at(text("NEAR"), 122 + 10, 200 - 86 - 3, 0.6);
  EXPECT_EQ(text("NEAR")->color, kC17Cyan);
}

TEST_F(C17Intersections, NoPointLayersBeyond160MilesButTheRouteStays) {
  fix("NEAR", 5.0);
  route({"AAA", "BBB"}, 1.0);
  active_wpt_index = 1;
  c17mfd_range = 320.0;
  draw_format(3);
  EXPECT_EQ(text("NEAR"), nullptr);
  EXPECT_NE(text("BBB"), nullptr);
  c17mfd_range = 160.0;
  draw_format(3);
  EXPECT_NE(text("NEAR"), nullptr);
}

}  // namespace
}  // namespace vyr::test

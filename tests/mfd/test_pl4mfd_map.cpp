// The PROLINE4 MFD map and plan formats and their layer set through the recorder: the compass arc,
// range rings and labels, the wind arrow, the route with a discontinuity, the plan's centre and
// aircraft, the range limits of the point layers on the embedded data set and the level-off arc.
#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/module_state.h"
#include "guidance/tick_actions.h"
#include "navdb/nav_tables.h"
#include "tests/mfd/pl4mfd_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {
namespace {

class Pl4mfdMap : public Pl4mfd {
 protected:
  void SetUp() override {
    Pl4mfd::SetUp();
    pl4mfd_mode = 3;
    pl4mfd_range = 40.0;
    heading_bug_changed_ticks = 0;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
  }
  // The device point of a layer-frame point: the frame is scaled by w/(w+h) about the map centre.
  static gp::PointF device_of_design_offset(double cy, double dx, double dy) {
    return gp::PointF(static_cast<float>(123 + dx), static_cast<float>(cy + dy));
  }
  // White route lines: the route pen is 2 x sx wide (sx = (w + h) / 247).
  std::vector<const gp::DrawRecord*> route_lines() const {
    std::vector<const gp::DrawRecord*> out;
    const double sx = (247.0 + 285.0) / 247.0;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, kWhite)) {
      if (std::fabs(r->pen.width - 2.0 * sx) < 1e-3) out.push_back(r);
    }
    return out;
  }
  int tick_count() const {
    int n = 0;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, kWhite)) {
      n += r->world.size() == 2 && r->world[0].X == 0.0f && r->world[0].Y == -140.0f &&
           (r->world[1].Y == -148.0f || r->world[1].Y == -144.0f);
    }
    return n;
  }
};

TEST_F(Pl4mfdMap, CompassArcOfSixtyDegreesEachSideOfTheHeading) {
  heading_magnetic = 5.0;
  draw();
  EXPECT_EQ(tick_count(), 23);  // 310..355 and 0..060
  for (const char* label : {"33", "0", "3", "6"}) EXPECT_NE(text(label), nullptr) << label;
  for (const char* label : {"30", "9"}) EXPECT_EQ(text(label), nullptr) << label;
  expect_text_at(text("005"), 109, 61, 0.05);
}

TEST_F(Pl4mfdMap, RangeLabelsAndTheShortRangeDashes) {
  struct Case {
    double range;
    const char *full, *half;
    int dashes;
  };
  for (const Case c : {Case{5, "5  ", "2.5", 12}, Case{40, "40 ", " 20", 0}, Case{320, "320", "160", 0},
                       Case{20, "20 ", " 10", 12}}) {
    pl4mfd_range = c.range;
    draw();
    EXPECT_EQ(text_at(123 - 125, 220 - 65)->text, c.full) << c.range;
    EXPECT_EQ(text_at(123 - 85, 220 - 25)->text, c.half) << c.range;
    const double ppn = 140.0 / c.range;
    int dashes = 0;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, kWhite)) {
      dashes += r->world.size() == 2 && r->world[0].X == 0.0f &&
                r->world[0].Y == static_cast<float>(-std::trunc(1.5 * ppn)) &&
                r->world[1].Y == static_cast<float>(-std::trunc(2.0 * ppn));
    }
    EXPECT_EQ(dashes, c.dashes) << c.range;
  }
  // At 5 nm the dashes run from 42 to 56 units out.
  pl4mfd_range = 5.0;
  draw();
  EXPECT_NE(world_line(kWhite, 0, -42, 0, -56), nullptr);
}

TEST_F(Pl4mfdMap, WindArrowFromOneKnotAndTheTrackMarkerUnderTheBox) {
  wind_speed = 0.9;
  wind_direction_magnetic = 90.0;
  draw();
  EXPECT_EQ(world_line(kWhite, 0, 0, 0, 10), nullptr);
  EXPECT_EQ(text_at(0, 60)->text, "090/1 ");
  wind_speed = 1.0;
  draw();
  // The wind from 090 blows to 270: the head points left on a north heading.
  const gp::DrawRecord* shaft = world_line(kWhite, 0, 0, 0, -10);
  ASSERT_NE(shaft, nullptr);
  EXPECT_NEAR(shaft->device[1].X, 20 - 10, 1e-3);
  EXPECT_NEAR(shaft->device[1].Y, 90, 1e-3);
  // The ground track on the heading: the green circle just below the heading box's pointer.
  const auto circles = of(gp::RecordKind::DrawEllipse, kGreen);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0]->device[0].X, 120, 1e-3);
  EXPECT_NEAR(circles[0]->device[0].Y, 75, 1e-3);
}

TEST_F(Pl4mfdMap, RouteLabelsInTheirColoursAndNoLineThroughADiscontinuity) {
  // North along a meridian at 10 N: the aircraft at 10.1 N, legs 0.05 degree (3 nm) apart; the
  // discontinuity's blank position (0, 0) lies 600 nm to the south.
  aircraft_lat = 10.1;
  set_leg(0, "ORIG", 10.0, 0.0);
  set_leg(1, "PAST", 10.05, 0.0);
  set_leg(2, "NEXT", 10.15, 0.0);
  make_disco_leg(active_route[3]);
  set_leg(4, "AFTER", 10.2, 0.0);
  set_leg(5, "DEST", 10.25, 0.0);
  active_route_last = 5;
  active_wpt_index = 2;
  draw();
  const struct {
    const char* ident;
    gp::ARGB colour;
  } labels[] = {{"ORIG", kWhite}, {"PAST", kCyan}, {"NEXT", kMagenta}, {"AFTER", kWhite}, {"DEST", kWhite}};
  for (const auto& l : labels) {
    ASSERT_NE(text(l.ident), nullptr) << l.ident << dump();
    EXPECT_EQ(text(l.ident)->color, l.colour) << l.ident;
  }
  EXPECT_EQ(text("DISCO"), nullptr);
  // Lines: a zero-length start, ORIG-PAST, PAST-NEXT, then a new start at AFTER and AFTER-DEST.
  const auto lines = route_lines();
  ASSERT_EQ(lines.size(), 5u) << dump();
  const double ppn = 140.0 / 40.0;
  const double next_y = 220 - 3 * ppn, after_y = 220 - 6 * ppn;
  for (const gp::DrawRecord* r : lines) {
    for (const gp::PointF& p : r->device) {
      EXPECT_GT(p.Y, 185.0) << describe(*r);
      EXPECT_LT(p.Y, 245.0) << describe(*r);
    }
    const bool next_to_after = (std::fabs(r->device[0].Y - next_y) < 1.5 && std::fabs(r->device[1].Y - after_y) < 1.5) ||
                               (std::fabs(r->device[1].Y - next_y) < 1.5 && std::fabs(r->device[0].Y - after_y) < 1.5);
    EXPECT_FALSE(next_to_after) << describe(*r);
  }
  // An airway marker row is passed over the same way.
  active_route[3] = RouteLeg{};
  active_route[3].ident = "THEN";
  draw();
  EXPECT_EQ(text("THEN"), nullptr);
  EXPECT_EQ(route_lines().size(), 5u);
  // Without an active waypoint there is no route.
  active_wpt_index = 999;
  draw();
  EXPECT_TRUE(route_lines().empty());
  EXPECT_EQ(text("NEXT"), nullptr);
}

TEST_F(Pl4mfdMap, OneLegRouteShowsOnlyTheOrigin) {
  set_leg(0, "ORIG", 0.05, 0.0);
  active_route_last = 0;
  active_wpt_index = 0;
  draw();
  ASSERT_NE(text("ORIG"), nullptr);
  const auto lines = route_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->world[0].X, lines[0]->world[1].X);
  EXPECT_EQ(lines[0]->world[0].Y, lines[0]->world[1].Y);
}

TEST_F(Pl4mfdMap, PlanCentreIsTheChosenLegWithinTheRouteElseTheActiveWaypointElseTheAircraft) {
  pl4mfd_mode = 2;
  pl4mfd_range = 40.0;  // 70 / 40 units per nm
  for (int i = 0; i < 5; ++i) set_leg(i, ("L" + std::to_string(i)).c_str(), 0.0, 0.1 * i);
  make_disco_leg(active_route[4]);
  active_route_last = 4;
  active_wpt_index = 1;
  aircraft_lat = 0.0;
  aircraft_lon = 0.05;
  heading_true = 90.0;
  heading_magnetic = 74.0;  // a variation of 16 degrees east
  // The label of the centre leg sits 7 right and 8 above the plan centre (123, 155).
  const auto centred_on = [&](const char* ident) {
    const gp::DrawRecord* r = text(ident);
    return r != nullptr && std::fabs(r->device[0].X - 130) < 0.6 && std::fabs(r->device[0].Y - 147) < 0.6;
  };
  struct Case {
    int32_t centre_leg;
    const char* expected;
  };
  for (const Case c : {Case{3, "L3"}, Case{0, "L1"}, Case{-2, "L1"}, Case{9, "L1"}, Case{4, "L1"}}) {
    plan_center_leg = c.centre_leg;
    draw();
    EXPECT_TRUE(centred_on(c.expected)) << c.centre_leg << dump();
  }
  // The aircraft symbol, rotated by the true heading (the plan is north up on true bearings),
  // where the aircraft is: half a leg left
  // of L1 (3 nm x 1.75 units per nm).
  plan_center_leg = 0;
  draw();
  const gp::DrawRecord* wings = world_line(kWhite, -10, 0, 10, 0);
  ASSERT_NE(wings, nullptr);
  EXPECT_NEAR((wings->device[0].X + wings->device[1].X) / 2, 123 - 3 * 1.75, 1.0);
  EXPECT_NEAR(wings->device[0].X, wings->device[1].X, 1e-3);  // turned to 090: the wings run up and down
  // No active waypoint: the aircraft in the middle of the ring.
  active_wpt_index = 999;
  draw();
  wings = world_line(kWhite, -10, 0, 10, 0);
  ASSERT_NE(wings, nullptr);
  EXPECT_NEAR((wings->device[0].X + wings->device[1].X) / 2, 123, 1e-3);
  EXPECT_NEAR((wings->device[0].Y + wings->device[1].Y) / 2, 155, 1e-3);
}

TEST_F(Pl4mfdMap, PlanRangeLabelAndNorthMark) {
  pl4mfd_mode = 2;
  pl4mfd_range = 160.0;
  draw();
  expect_text_at(text("160"), 123 - 10, 155 - 70, 0.05);
  expect_text_at(text("N"), 118, 70, 0.05);
  pl4mfd_range = 40.0;
  draw();
  expect_text_at(text("40 "), 123 - 7, 155 - 70, 0.05);
}

TEST_F(Pl4mfdMap, LevelOffArcWhileDescendingToTheSelectedAltitude) {
  ap_master = 1.0;
  ap_altitude_hold = 1.0;
  indicated_altitude = 11500.0;
  ap_altitude_bug = 10000.0;
  ground_speed = 300.0;
  const auto arcs = [&] { return of(gp::RecordKind::DrawArc, kGreen).size(); };
  for (const auto& [vs, mode, drawn] : {std::tuple{-1000.0, 3u, true}, {-150.0, 3u, false}, {-1000.0, 2u, false}}) {
    vertical_speed = vs;
    pl4mfd_mode = mode;
    draw();
    EXPECT_EQ(arcs(), drawn ? 1u : 0u) << vs << " " << mode;
  }
}

class Pl4mfdLayers : public Pl4mfdMap {
 protected:
  void SetUp() override {
    Pl4mfdMap::SetUp();
    ASSERT_TRUE(load_example_world());
    aircraft_lat = 47.45;  // over Seattle
    aircraft_lon = -122.31;
    pl4mfd_navaids_on = 1;
    pl4mfd_airports_on = 1;
    pl4mfd_intersections_on = 1;
  }
};

TEST_F(Pl4mfdLayers, RangeLimitsOfTheNavaidAirportAndIntersectionLayers) {
  struct Case {
    double range;
    bool navaids, airports, intersections;
  };
  for (const Case c : {Case{320, false, false, false}, Case{160, true, false, false}, Case{80, true, true, false},
                       Case{40, true, true, true}, Case{20, true, true, true}}) {
    pl4mfd_range = c.range;
    draw();
    EXPECT_EQ(text("SEA") != nullptr, c.navaids) << c.range;
    EXPECT_EQ(text("KSEA") != nullptr, c.airports) << c.range;
    EXPECT_EQ(text("BLAKO") != nullptr, c.intersections) << c.range;
  }
  // NDBs alone still call the navaid layer, which then draws no VOR.
  pl4mfd_range = 40.0;
  pl4mfd_navaids_on = 0;
  pl4mfd_intersections_on = 0;  // SEA is an airway fix as well
  pl4mfd_ndbs_on = 1;
  draw();
  EXPECT_EQ(text("SEA"), nullptr);
  pl4mfd_ndbs_on = 0;
  pl4mfd_airports_on = 0;
  pl4mfd_intersections_on = 0;
  draw();
  EXPECT_EQ(text("KSEA"), nullptr);
  EXPECT_EQ(text("BLAKO"), nullptr);
}

TEST_F(Pl4mfdLayers, IntersectionsWithinTwiceTheRangePlusFiftyMiles) {
  pl4mfd_range = 5.0;  // limit 60 nm; BLAKO lies about 28 nm east-south-east of Seattle
  draw();
  const gp::DrawRecord* label = text("BLAKO");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->color, kCyan);
  EXPECT_EQ(text("ELN"), nullptr);  // about 80 nm away: beyond the limit
  EXPECT_TRUE(rec_.failures().empty()) << dump();
}

TEST_F(Pl4mfdLayers, TheLayerSetLeavesTheDesignGridAndNoClipAtTwoSizes) {
  pl4mfd_range = 20.0;
  pl4mfd_ndbs_on = 1;
  nd_boundaries_on = 1;
  set_leg(0, "KSEA", 47.45, -122.31);
  set_leg(1, "SEA", 47.43, -122.31);
  make_disco_leg(active_route[2]);
  set_leg(3, "OLM", 46.97, -122.90);
  active_route_last = 3;
  active_wpt_index = 1;
  for (const uint32_t mode : {2u, 3u}) {
    for (const auto& [w, h] : {std::pair{247, 285}, {494, 570}}) {
      pl4mfd_mode = mode;
      DisplayState st{w, h};
      gp::PixelSurface surface(w, h);
      gp::Recorder rec;
      surface.set_recorder(&rec);
      gp::Graphics g(surface.hdc());
      g.ScaleTransform(static_cast<float>(w) / 247.0f, static_cast<float>(h) / 285.0f);
      draw_map_layers_pl4mfd(&st, &g, 1, (mode == 2 ? 70.0 : 140.0) / 20.0);
      gp::Matrix m;
      g.GetTransform(&m);
      float e[6] = {};
      m.GetElements(e);
      EXPECT_NEAR(e[0], w / 247.0, 1e-5) << mode << " " << w;
      EXPECT_NEAR(e[3], h / 285.0, 1e-5);
      EXPECT_EQ(e[1], 0.0f);
      EXPECT_EQ(e[2], 0.0f);
      EXPECT_EQ(e[4], 0.0f);
      EXPECT_EQ(e[5], 0.0f);
      const gp::Pen pen(gp::Color(kWhite), 1.0f);
      g.DrawLine(&pen, 0, 0, 1, 1);
      EXPECT_FALSE(rec.records.back().clipped);
      EXPECT_EQ(rec.count(gp::RecordKind::SetClipPath), 1);
    }
  }
}

TEST_F(Pl4mfdLayers, BoundariesAreLeftOutInTheReducedMode) {
  constexpr gp::ARGB kBoundary = 0xFF979700u;
  pl4mfd_range = 320.0;
  for (const uint32_t mode : {2u, 3u}) {
    pl4mfd_mode = mode;
    nd_boundaries_on = 1;
    draw(1);
    EXPECT_GT(of(gp::RecordKind::DrawLine, kBoundary).size(), 5u) << mode;
    draw(3);
    EXPECT_TRUE(of(gp::RecordKind::DrawLine, kBoundary).empty()) << mode;
    nd_boundaries_on = 0;
    draw(1);
    EXPECT_TRUE(of(gp::RecordKind::DrawLine, kBoundary).empty());
  }
}

}  // namespace
}  // namespace vyr::test

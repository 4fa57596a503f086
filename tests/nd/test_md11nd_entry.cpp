// The MD-11 ND draw entry and gauges: the radius that follows the mode, the layers and fields
// by mode, unusable ranges, the gauges' draw modes around popup window 4014, and a picture card.
#include <filesystem>

#include "display/efis_controls.h"
#include "frame/gauge_frame.h"
#include "navdb/atc_boundaries.h"
#include "tests/frame/gauge_instance.h"
#include "tests/nd/md11nd_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Md11nd, RadiusFollowsTheModeSetAnywhere) {
  set_nd_mode(2);  // PLAN through the common mode switch
  ASSERT_EQ(md11nd_mode, 2u);
  // The radius is deliberately spoiled after the mode change, so the 94 found below can only come
  // from the draw itself and not from the mode switch.
  md11nd_radius_px = 150;
  draw();
  EXPECT_EQ(md11nd_radius_px, 94);
  EXPECT_EQ(md11nd_center_y, 129);
  set_nd_mode(3);
  draw();
  EXPECT_EQ(md11nd_radius_px, 150);
  EXPECT_EQ(md11nd_center_y, 178);
  md11nd_mode = 4;
  // Modes other than 2 and 3 keep whatever radius is there, even one left by the plan, but the
  // centre still goes back to 178. Code that reads the radius in a rose mode must not assume 150.
  md11nd_radius_px = 94;
  draw();
  EXPECT_EQ(md11nd_radius_px, 94);  // the other modes leave it
  EXPECT_EQ(md11nd_center_y, 178);
}

TEST_F(Md11nd, RoseModesDrawNoRoute) {
  set_leg(0, "ORIG", 0, 0);
  set_leg(1, "ALPHA", 0.1, 0);
  active_route_last = 1;
  active_wpt_index = 1;
  for (const uint32_t mode : {1u, 4u, 5u}) {
    md11nd_mode = mode;
    draw();
    int route_idents = 0;
    // The active waypoint's ident also appears in the data field at x 159, in every mode tried
    // here. Only texts at another x can come from the route layer.
    for (const gp::DrawRecord* r : rec_.find_texts_containing("ALPHA")) route_idents += r->device[0].X != 159;
    EXPECT_EQ(route_idents, 0) << mode;
  }
  md11nd_mode = 3;
  draw();
  EXPECT_EQ(rec_.find_texts_containing("ALPHA").size(), 2u);  // the map's ident and the field's
}

TEST_F(Md11nd, UnusableRangeDrawsNoMapLayer) {
  set_leg(0, "ORIG", 0, 0);
  set_leg(1, "ALPHA", 0.1, 0);
  active_route_last = 1;
  active_wpt_index = 1;
  for (const uint32_t mode : {2u, 3u}) {
    // Zero, a negative, NaN and infinity each defeat a different simple check: NaN fails every
    // comparison, and infinity passes a test for being positive. All of them must suppress the
    // route without stopping the rest of the draw.
    for (const double range : {0.0, -40.0, std::nan(""), HUGE_VAL}) {
      md11nd_mode = mode;
      md11nd_range = range;
      draw();
      EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kMagenta).empty()) << mode << " " << range;
      EXPECT_EQ(text("ORIG"), nullptr);
      // The frame and fields are still drawn, and nothing failed.
      EXPECT_NE(text("NAV"), nullptr);
      EXPECT_TRUE(rec_.failures().empty()) << rec_.dump();
    }
  }
}

TEST_F(Md11nd, ReducedDrawModeLeavesOutOnlyTheBoundaries) {
  atc_boundaries_loaded = 1;
  // The tables are filled from index 1: the count is raised before it is used as an index, and the
  // two points go into slots 1 and 2. The label looked for below is the type, "CTA", not the name.
  AtcBoundary& b = atc_boundaries[++atc_boundary_count];
  b.name = "NEAR001";
  b.type = "CTA";
  b.point_count = 2;
  b.points[1].latitude = 0.1;
  b.points[1].longitude = -0.1;
  b.points[2].latitude = 0.1;
  b.points[2].longitude = 0.1;
  b.center_latitude = 0.05;
  b.center_longitude = 0.0;
  nd_boundaries_on = 1;
  for (const uint32_t mode : {2u, 3u}) {
    md11nd_mode = mode;
    draw(kDrawModeNormal);
    EXPECT_NE(text("CTA"), nullptr) << mode;
    draw(kDrawModeReduced);
    EXPECT_EQ(text("CTA"), nullptr) << mode;
    EXPECT_NE(text("NAV"), nullptr);
  }
  md11nd_mode = 4;
  draw(kDrawModeNormal);
  EXPECT_EQ(text("CTA"), nullptr);  // no map layers on the rose
  // The boundary data stays loaded here, so this shows that the overlay switch alone is enough to
  // hide it.
  nd_boundaries_on = 0;
  md11nd_mode = 3;
  draw(kDrawModeNormal);
  EXPECT_EQ(text("CTA"), nullptr);
}

// The map layers are drawn through a clip that leaves out the corners of the display. If it were
// still set when the fields are drawn, texts standing there would be cut away.
TEST_F(Md11nd, ClipIsResetBeforeTheFields) {
  md11nd_mode = 3;
  draw();
  const gp::DrawRecord* nav = text("NAV");
  ASSERT_NE(nav, nullptr);
  EXPECT_FALSE(nav->clipped);
}

TEST_F(Md11nd, ClearOnlyAndUnpowered) {
  draw(kDrawModeClearOnly);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  display_power = 0;
  draw();
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
}

// The samples aim at the usual numeric traps: converting 1e300 or NaN to an integer is undefined
// in C++, and wrapping an infinite angle by repeated subtraction would never end. Reaching the
// "NAV" field shows that the draw got through the earlier steps.
TEST_F(Md11nd, BadSamplesDrawWithoutFailures) {
  md11nd_mode = 3;
  heading_magnetic = std::nan("");
  heading_bug = 1e300;
  ground_track = -HUGE_VAL;
  nav1_course_deviation = 1e300;
  wind_speed = 5.0;
  wind_direction_magnetic = std::nan("");
  flight_time_seconds = 1e300;
  set_leg(0, "ORIG", 0, 0);
  active_route_last = 0;
  active_wpt_index = 0;
  for (const uint32_t mode : {1u, 2u, 3u, 4u}) {
    md11nd_mode = mode;
    sim_.set_token_raw(kNav1SignalToken, 1.0);
    draw();
    EXPECT_NE(text("NAV"), nullptr) << mode;
  }
}

// This test asserts no values; it writes three images to be looked at. The data is kept consistent
// so that the pictures make sense: true heading 216 is magnetic 200 plus the variation of 16, and
// the aircraft lies between legs 1 and 2 with leg 2 active.
TEST_F(Md11nd, PictureCards) {
  set_leg(0, "KSEA", 47.45, -122.31);
  set_leg(1, "SEA", 47.43, -122.30);
  set_leg(2, "OLM", 46.97, -122.90);
  set_leg(3, "BTG", 45.75, -122.59);
  set_leg(4, "KPDX", 45.59, -122.60);
  active_route_last = 4;
  active_wpt_index = 2;
  active_route[2].course = 220.0;
  aircraft_lat = 47.2;
  aircraft_lon = -122.5;
  heading_magnetic = 200.0;
  heading_true = 216.0;
  magnetic_variation = 16.0;
  heading_bug = 210.0;
  ground_track = 205.0;
  ground_speed = 280.0;
  true_airspeed = 300.0;
  wind_direction_magnetic = 250.0;
  wind_speed = 24.0;
  dist_to_active_wpt = 18.4;
  ete_active_wpt_minutes = 4.0;
  zulu_hour = 14.0;
  zulu_minute = 5.0;
  md11nd_vor2_pointer_on = 1;
  sim_.set_token_raw(kNav2SignalToken, 1.0);
  sim_.set_token_text(kNav2IdentToken, "OLM");
  nav2_relative_bearing = 25.0;
  nav2_dme_distance = 20.5;
  md11nd_range = 80.0;
  for (const auto& [name, mode] : {std::pair{"md11nd_map.png", 3u}, {"md11nd_plan.png", 2u}, {"md11nd_vor.png", 4u}}) {
    md11nd_mode = mode;
    sim_.set_token_raw(kNav1SignalToken, 1.0);
    nav1_relative_bearing = 350.0;
    // The surface is 480 by 516, twice the 240 by 258 design size in both directions, so the cards
    // show the drawing scaled without distortion.
    draw(kDrawModeNormal, 480, 516);
    write_card("nd_cards", name);
  }
}

// Both display gauges share one state; the popup window 4014 decides who draws.
TEST(Md11ndGauges, InstancesAroundThePopupWindow) {
  // This test does not use the fixture, so it installs its own simulator before creating the
  // gauges and opens all three before any draw.
  host::DeskSim sim;
  sim.install();
  sim.set_token_raw(773, 1.0);
  test::GaugeInstance main_nd("QV_MD11_ND");
  test::GaugeInstance popup_nd("QV_MD11_ND_NB", "WN");
  test::GaugeInstance vc2("QV_MD11_ND_NB", "VC2");
  for (test::GaugeInstance* g : {&main_nd, &popup_nd, &vc2}) ASSERT_TRUE(g->open());
  sim.set_window_visible(0, true);
  sim.tick();
  display_power = 1;
  main_nd.draw();
  ASSERT_NE(main_nd.recorder(1), nullptr);
  EXPECT_GT(main_nd.recorder(1)->count(gp::RecordKind::DrawString), 0);
  // The size comes from the gauge that drew last, because the state is shared. It has to be
  // checked before the popup draws.
  EXPECT_EQ(md11nd_state.pixel_width, 246);
  EXPECT_EQ(md11nd_state.pixel_height, 241);

  sim.set_window_visible(4014, true);
  // A gauge's recorder keeps its records from one draw to the next, so without this the strings of
  // the first draw would hide that the second one drew none.
  main_nd.recorder(1)->clear();
  main_nd.draw();
  EXPECT_EQ(main_nd.recorder(1)->count(gp::RecordKind::DrawString), 0);
  popup_nd.draw();
  EXPECT_GT(popup_nd.recorder(1)->count(gp::RecordKind::DrawString), 0);
  vc2.draw();
  EXPECT_GT(vc2.recorder(1)->count(gp::RecordKind::DrawString), 0);

  // A click on either screen toggles window 4014.
  sim.window_toggles.clear();
  EXPECT_TRUE(main_nd.click(75 + 50, 100 + 50));
  EXPECT_TRUE(popup_nd.click(80, 110));
  EXPECT_EQ(sim.window_toggles, (std::vector<uint32_t>{4014, 4014}));
  for (test::GaugeInstance* g : {&main_nd, &popup_nd, &vc2}) g->disconnect();
}

}  // namespace
}  // namespace vyr::test

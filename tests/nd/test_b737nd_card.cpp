// Renders the QV B737 ND over the embedded Pacific Northwest data set to PNG files in the build
// folder (nd_cards/), so a person can look at the picture: the map with a route from Seattle to
// Portland, the centred map with a pending modification, the plan format and the rose. The test
// checks that each picture was written and that the route's idents were drawn.
#include "tests/nd/b737nd_fixture.h"

#include <filesystem>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "navdb/nav_tables.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {
namespace {

class B737ndCard : public B737nd {
 protected:
  void SetUp() override {
    B737nd::SetUp();
    ASSERT_TRUE(load_example_world());
    ASSERT_TRUE(fly_idents({"KSEA", "SEA", "TCM", "OLM", "BTG", "PDX", "KPDX"}, 3));  // OLM active
    for (int i = 0; i <= active_route_last; ++i) mod_route[i] = active_route[i];
    mod_route_last = active_route_last;
    mod_wpt_index = 3;
    // Between TCM and OLM, heading for Olympia.
    aircraft_lat = 47.06;
    aircraft_lon = -122.70;
    heading_true = 215.0;
    magnetic_variation = 16.0;
    heading_magnetic = heading_true - magnetic_variation;
    heading_bug = 205.0;
    desired_track = 224.0;
    ground_speed = 280.0;
    true_airspeed = 310.0;
    bank_angle = -12.0;
    wind_direction_magnetic = 250.0;
    wind_speed = 24.0;
    dist_to_active_wpt = 11.2;
    dist_to_destination = 95.0;
    ete_active_wpt_minutes = 2.0;
    ete_active_wpt_tenths = 4.0;
    zulu_hour = 14.0;
    zulu_minute = 5.0;
    nd_airports_on = 1;
    nd_navaids_on = 1;
    b737nd_range = 40.0;
  }

  void render(const char* name, int32_t mode) {
    b737nd_mode = mode;
    draw(kDrawModeNormal, 494, 588);
    EXPECT_TRUE(std::filesystem::exists(write_card("nd_cards", name)));
  }
};

TEST_F(B737ndCard, MapWithRoute) {
  render("b737nd_map.png", 5);
  for (const char* id : {"OLM", "BTG", "PDX", "KPDX"}) EXPECT_NE(text(id), nullptr) << id;
}

TEST_F(B737ndCard, CentredMapWithPendingModification) {
  route_state = 4;
  mod_route[4].ident = "UBG";
  mod_route[4].lat = 45.353199;
  mod_route[4].lon = -122.977997;
  b737nd_range = 80.0;
  render("b737nd_ctr_map_mod.png", 6);
  EXPECT_NE(text("UBG"), nullptr);
  EXPECT_NE(text("KSEA"), nullptr);  // the origin at 80 nm
}

TEST_F(B737ndCard, PlanAndRose) {
  b737nd_range = 80.0;
  render("b737nd_plan.png", 7);
  EXPECT_NE(text("KSEA"), nullptr);
  render("b737nd_rose.png", 1);
  EXPECT_NE(text("11.2"), nullptr);
}

TEST_F(B737ndCard, ReducedDrawModeLeavesOutTheIntersections) {
  nd_intersections_on = 1;
  b737nd_mode = 5;
  b737nd_range = 40.0;
  draw(kDrawModeNormal);
  EXPECT_NE(text("BLAKO"), nullptr);
  draw(kDrawModeReduced);
  EXPECT_EQ(text("BLAKO"), nullptr);
  EXPECT_NE(text("OLM"), nullptr);
  // Above 40 nm the layer is not called.
  b737nd_range = 80.0;
  draw(kDrawModeNormal);
  EXPECT_EQ(text("BLAKO"), nullptr);
}

}  // namespace
}  // namespace vyr::test

// Renders the DU-1000 EHSI over the embedded Pacific Northwest data set to PNG files in the build
// folder (nd_cards/), so a person can look at the four formats: the rose and the arc with an ILS
// tuned, the plan centred on a route waypoint and the arc with the map. The route from Seattle to
// Portland carries a discontinuity, which draws no line.
#include <filesystem>

#include "frame/config.h"
#include "frame/module_state.h"
#include "navdb/airport_slots.h"
#include "navdb/nav_tables.h"
#include "tests/nd/du1000_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {
namespace {

class Du1000Card : public Du1000 {
 protected:
  void SetUp() override {
    Du1000::SetUp();
    ASSERT_TRUE(load_example_world());
    ASSERT_TRUE(fly_seattle_portland());
    aircraft_lat = 47.06;
    aircraft_lon = -122.70;
    heading_true = 215.0;
    magnetic_variation = 16.0;
    heading_magnetic = heading_true - magnetic_variation;
    heading_bug = 205.0;
    ground_track = 208.0;
    nav1_obs = 200.0;
    nav1_relative_bearing = -12.0;
    nav1_course_deviation = -25.0;
    nav1_glideslope_deviation = 30.0;
    adf_signal = 5.0;
    adf_relative_bearing = 40.0;
    ground_speed = 280.0;
    true_airspeed = 310.0;
    wind_direction_magnetic = 250.0;
    wind_speed = 24.0;
    dist_to_active_wpt = 11.2;
    bearing_to_active_wpt = 201.0;
    du1000_navaids_on = 1;
    du1000_airports_on = 1;
    du1000_range = 60.0;
    sim_.set_token_raw(49, 1);             // NAV1 received
    sim_.set_token_integer(46, 0xC0);      // a localizer with glideslope
    sim_.set_token_integer(24, 0x1090);    // 110.90
  }

  void render(const char* name, uint32_t mode) {
    du1000_mode = mode;
    draw(kDrawModeNormal, 636, 620);
    EXPECT_TRUE(std::filesystem::exists(write_card("nd_cards", name)));
  }
};

TEST_F(Du1000Card, RoseAndArc) {
  render("du1000_rose.png", 0);
  EXPECT_NE(text("ILS"), nullptr);
  EXPECT_NE(text("110.90"), nullptr);
  render("du1000_arc.png", 1);
  EXPECT_NE(text("G/S"), nullptr);
}

TEST_F(Du1000Card, PlanAndArcWithMap) {
  render("du1000_plan.png", 2);
  for (const char* id : {"KSEA", "OLM", "BTG"}) EXPECT_NE(text(id), nullptr) << id;
  render("du1000_map.png", 3);
  for (const char* id : {"OLM", "BTG"}) EXPECT_NE(text(id), nullptr) << id;
  EXPECT_EQ(text("DISCO"), nullptr);
  EXPECT_NE(text("11NM"), nullptr);
}

}  // namespace
}  // namespace vyr::test

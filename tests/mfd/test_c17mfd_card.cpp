// Renders the C-17 MFD navigation formats over the embedded Pacific Northwest data set to PNG
// files in the build folder (mfd_cards/), so a person can look at them: the HSI with NAV1, NAV2
// and ADF received, the three map views with a route (a DISCO row in it) and the overlays, and
// the plan. Each card is drawn at twice the design size; the test checks what the card must show.
#include <filesystem>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/module_state.h"
#include "navdb/nav_tables.h"
#include "tests/mfd/c17mfd_fixture.h"
#include "tests/support/display_bench.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {
namespace {

class C17mfdCard : public C17mfd {
 protected:
  void SetUp() override {
    C17mfd::SetUp();
    ASSERT_TRUE(load_example_world());
    ASSERT_TRUE(fly_seattle_portland());
    plan_center_leg = 4;
    // Between TCM and OLM, heading for Olympia.
    aircraft_lat = 47.06;
    aircraft_lon = -122.70;
    heading_true = 215.0;
    heading_magnetic = 199.0;
    heading_bug = 205.0;
    ground_track = 203.0;
    ground_speed = 280.0;
    pl4mfd_navaids_on = 1;
    pl4mfd_airports_on = 1;
    pl4mfd_intersections_on = 1;
    c17mfd_range = 40.0;
  }

  void render(const char* name, uint32_t format) {
    draw_format(format, 492, 482);
    write_card("mfd_cards", name);
  }
};

TEST_F(C17mfdCard, Hsi) {
  nav1_received(true, 0);
  sim_.set_token_text(kNav1IdentToken, "OLM");
  sim_.set_token_raw(kNav2SignalToken, 1.0);
  nav1_obs = 210.0;
  nav1_course_deviation = -40.0;
  nav1_relative_bearing = 12.0;
  nav2_relative_bearing = -60.0;
  nav1_dme_distance = 11.2;
  adf_signal = 1.0;
  adf_relative_bearing = 35.0;
  render("c17mfd_hsi.png", 0);
  EXPECT_NE(text("OLM"), nullptr);
  EXPECT_NE(text("VOR-1"), nullptr);
  EXPECT_NE(text("TO"), nullptr);
  EXPECT_NE(text("199"), nullptr);
}

TEST_F(C17mfdCard, MapViewsWithRoute) {
  nav1_received(true, 0x40);
  nav1_glideslope_deviation = 30.0;
  nav1_course_deviation = 25.0;
  for (const uint32_t view : {3u, 4u, 5u}) {
    SCOPED_TRACE(view);
    render(("c17mfd_map" + std::to_string(view) + ".png").c_str(), view);
    EXPECT_EQ(text("DISCO"), nullptr);
    // The active waypoint's ident in magenta (the navaid layer writes OLM in green as well).
    bool magenta_olm = false;
    for (const gp::DrawRecord* r : rec_.find_texts_containing("OLM")) magenta_olm |= r->text == "OLM" && r->color == kMagenta;
    EXPECT_TRUE(magenta_olm);
  }
}

TEST_F(C17mfdCard, Plan) {
  c17mfd_range = 80.0;
  render("c17mfd_plan.png", 6);
  for (const char* id : {"SEA", "OLM", "BTG", "PDX"}) EXPECT_NE(text(id), nullptr) << id;
  EXPECT_NE(text("N46\xC2\xB0"), nullptr);   // the grid labels around Olympia
  EXPECT_NE(text("W123\xC2\xB0"), nullptr);
  EXPECT_NE(text("80 NM"), nullptr);
}

}  // namespace
}  // namespace vyr::test

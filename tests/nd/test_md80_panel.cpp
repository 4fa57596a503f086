// The MD80_EHSI_CTRL panel through the gauge's click areas: the mode knob's stops, the ADF switch,
// the range knob, the overlay keys and the lamps that follow them.
#include <gtest/gtest.h>

#include "display/efis_controls.h"
#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "nd/md80.h"
#include "nd/nd_state.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

class Md80Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_.install();
    for (const char* v : {"vyr_nd_int", "vyr_nd_apt", "vyr_nd_nav", "vyr_nd_tcas"}) sim_.create_named(v);
    panel_ = std::make_unique<test::GaugeInstance>("MD80_EHSI_CTRL");
    // A fatal failure here ends SetUp and gtest then skips the test body, so the tests can use
    // panel_ unchecked.
    ASSERT_TRUE(panel_->valid());
    // The switches are globals that outlive a test; this one is reset here, the others are set by
    // the tests that read them.
    md80_adf_pointer_on = 0;
  }
  void click(int32_t x, int32_t y) { EXPECT_TRUE(panel_->click(x, y)) << x << "," << y; }

  host::DeskSim sim_;
  // Declared after sim_, so it is destroyed first, while the simulator still exists.
  std::unique_ptr<test::GaugeInstance> panel_;
};

TEST_F(Md80Panel, GaugeUsesThePanelsClickAreas) {
  EXPECT_EQ(find_gauge("MD80_EHSI_CTRL")->mouse_rect, md80_ctrl_mouse_rects());
  int parents = 0;
  // The table has no count: the walk ends at its kMouseEnd entry, and only kMouseParent entries
  // are added up.
  for (const MouseRect* r = md80_ctrl_mouse_rects(); r->rect_type != kMouseEnd; ++r) parents += r->rect_type == kMouseParent;
  EXPECT_EQ(parents, 10);
}

// The knob's order is not numeric: from left to right the modes are 0, 1, 3, 2. Left clicks from 2
// therefore give 3, 1, 0, and a click past either end changes nothing.
TEST_F(Md80Panel, ModeKnobStepsRoseArcMapPlanAndStops) {
  md80_mode = 2;
  click(86, 76);  // right half: plan is the last stop
  EXPECT_EQ(md80_mode, 2u);
  click(57, 76);  // left half
  EXPECT_EQ(md80_mode, 3u);
  click(57, 76);
  EXPECT_EQ(md80_mode, 1u);
  click(57, 76);
  EXPECT_EQ(md80_mode, 0u);
  click(57, 76);
  EXPECT_EQ(md80_mode, 0u);
  click(86, 76);
  EXPECT_EQ(md80_mode, 1u);
}

TEST_F(Md80Panel, AdfKnobTogglesAndRangeKnobSteps) {
  click(188, 75);
  EXPECT_EQ(md80_adf_pointer_on, 1u);
  click(188, 75);
  EXPECT_EQ(md80_adf_pointer_on, 0u);
  md80_range = 20.0;
  click(334, 76);
  EXPECT_EQ(md80_range, 40.0);
  click(305, 76);
  EXPECT_EQ(md80_range, 20.0);
}

TEST_F(Md80Panel, KeysToggleAndLampsFollow) {
  md80_navaids_on = 0;
  md80_boundaries_on = 0;
  click(66, 167);  // N-AID
  click(181, 167);  // DATA
  EXPECT_EQ(md80_navaids_on, 1u);
  EXPECT_EQ(md80_boundaries_on, 1u);
  // The DATA key sets the shared boundaries switch along with the MD-80's own.
  EXPECT_EQ(nd_boundaries_on, 1u);
  md80_airports_on = 0;
  md80_intersections_on = 0;
  nd_tcas_on = 0;
  // Lamps are image elements, lit when kImageHidden is clear; the flags are read only after this
  // update has run on the switches set above.
  panel_->update();
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(panel_->element(n)->image_flags & kImageHidden, 0u) << n;
  EXPECT_EQ(panel_->element(4)->image_flags & kImageHidden, 0u);  // N-AID lamp
  EXPECT_NE(panel_->element(5)->image_flags & kImageHidden, 0u);  // ARPT lamp
  EXPECT_EQ(panel_->element(6)->image_flags & kImageHidden, 0u);  // DATA lamp
  EXPECT_NE(panel_->element(7)->image_flags & kImageHidden, 0u);
  EXPECT_NE(panel_->element(8)->image_flags & kImageHidden, 0u);
}

}  // namespace
}  // namespace vyr

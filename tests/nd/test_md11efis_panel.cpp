// The MD11_EFIS_CTRL panel: its fourteen buttons through the gauge's click areas, the shared
// EFIS actions they call and the MD-11's own mode and pointer selections.
#include <gtest/gtest.h>

#include "display/display_state.h"
#include "display/efis_controls.h"
#include "frame/config.h"
#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

class Md11efisPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_.install();
    for (const char* v : {"vyr_nd_int", "vyr_nd_apt", "vyr_nd_nav", "vyr_nd_tcas"}) sim_.create_named(v);
    panel_ = std::make_unique<test::GaugeInstance>("MD11_EFIS_CTRL");
    ASSERT_TRUE(panel_->valid());
  }
  // A click in the middle of the button whose area starts at (x, y).
  void press(int32_t x, int32_t y) { EXPECT_TRUE(panel_->click(x + 17, y + 11)) << x << "," << y; }

  host::DeskSim sim_;
  std::unique_ptr<test::GaugeInstance> panel_;
};

TEST_F(Md11efisPanel, GaugeUsesThePanelsClickAreas) {
  EXPECT_EQ(find_gauge("MD11_EFIS_CTRL")->mouse_rect, md11efis_mouse_rects());
  int parents = 0;
  const MouseRect* r = md11efis_mouse_rects();
  for (; r->rect_type != kMouseEnd; ++r) {
    if (r->rect_type == kMouseParent) {
      ++parents;
      EXPECT_EQ(r->width, 34);
      EXPECT_EQ(r->height, 23);
    }
    if (r->rect_type == kMouseChild) {
      EXPECT_EQ(r->cursor, kCursorHand);
      EXPECT_EQ(r->mouse_flags, kMouseLeftSingle);
      EXPECT_NE(r->handler, nullptr);
    }
  }
  EXPECT_EQ(parents, 14);
}

TEST_F(Md11efisPanel, ModeButtons) {
  const int32_t b737_mode = b737nd_mode;
  press(155, 60);  // PLAN
  EXPECT_EQ(md11nd_mode, 2u);
  EXPECT_EQ(md11nd_radius_px, 94);
  press(155, 22);  // MAP
  EXPECT_EQ(md11nd_mode, 3u);
  EXPECT_EQ(md11nd_radius_px, 150);
  press(210, 22);  // VOR
  EXPECT_EQ(md11nd_mode, 4u);
  EXPECT_EQ(md11nd_radius_px, 150);
  press(210, 60);  // APPR
  EXPECT_EQ(md11nd_mode, 5u);
  // The mode buttons move the MD-11 only.
  EXPECT_EQ(b737nd_mode, b737_mode);
}

TEST_F(Md11efisPanel, OverlayAndTcasButtonsActOnEveryFamily) {
  press(96, 71);  // WPT
  EXPECT_EQ(md11nd_intersections_on, 1u);
  EXPECT_EQ(nd_intersections_on, 1u);
  EXPECT_EQ(sim_.named("vyr_nd_int"), 1.0);
  press(96, 104);  // VOR NDB
  EXPECT_EQ(md11nd_navaids_on, 1u);
  press(96, 138);  // ARPT
  EXPECT_EQ(md11nd_airports_on, 1u);
  press(96, 6);  // BRDY
  EXPECT_EQ(nd_boundaries_on, 1u);
  press(263, 22);  // TCAS
  EXPECT_EQ(nd_tcas_on, 1u);
  EXPECT_EQ(sim_.named("vyr_nd_tcas"), 1.0);
  press(96, 71);
  EXPECT_EQ(md11nd_intersections_on, 0u);
}

TEST_F(Md11efisPanel, RangeButtons) {
  md11nd_range = 80.0;
  press(191, 105);  // INCR
  EXPECT_EQ(md11nd_range, 160.0);
  press(191, 138);  // DECR
  press(191, 138);
  EXPECT_EQ(md11nd_range, 40.0);
}

TEST_F(Md11efisPanel, BearingPointerButtons) {
  press(150, 105);  // VOR 1
  EXPECT_EQ(md11nd_vor1_pointer_on, 1u);
  press(150, 105);
  EXPECT_EQ(md11nd_vor1_pointer_on, 0u);
  press(150, 105);
  press(150, 138);  // ADF 1 replaces VOR 1
  EXPECT_EQ(md11nd_vor1_pointer_on, 0u);
  EXPECT_EQ(md11nd_adf1_pointer_on, 1u);
  press(150, 105);  // and VOR 1 replaces ADF 1
  EXPECT_EQ(md11nd_adf1_pointer_on, 0u);
  EXPECT_EQ(md11nd_vor1_pointer_on, 1u);
  press(232, 105);  // VOR 2 is independent
  EXPECT_EQ(md11nd_vor2_pointer_on, 1u);
  EXPECT_EQ(md11nd_vor1_pointer_on, 1u);
  press(232, 105);
  EXPECT_EQ(md11nd_vor2_pointer_on, 0u);
}

TEST_F(Md11efisPanel, PaintedControlsWithoutAFunction) {
  // Between the buttons (the DATA and ADF 2 knobs, the barometric knob) nothing answers.
  EXPECT_FALSE(panel_->click(20, 20));
  EXPECT_FALSE(panel_->click(300, 170));
}

}  // namespace
}  // namespace vyr

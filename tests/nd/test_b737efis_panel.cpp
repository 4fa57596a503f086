// The B737 EFIS control panels: their keys call the shared EFIS actions, their knob pictures
// follow the display's mode and range, and their click-area lists.
#include <gtest/gtest.h>

#include "display/display_state.h"
#include "display/efis_controls.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "nd/b737nd.h"
#include "nd/nd_state.h"

namespace vyr {
namespace {

// Presses alternate between the two panels' handlers on the same mode and range, so a panel that
// kept its own copy would fail here.
TEST(B737efisPanel, ModeAndRangeKnobs) {
  b737nd_mode = 5;
  press_b737efis_mode_incr(0, 0, 0);
  EXPECT_EQ(b737nd_mode, 6);
  press_b737efis_br_mode_incr(0, 0, 0);
  EXPECT_EQ(b737nd_mode, 7);
  press_b737efis_mode_incr(0, 0, 0);  // PLAN is the last position
  EXPECT_EQ(b737nd_mode, 7);
  press_b737efis_mode_decr(0, 0, 0);
  EXPECT_EQ(b737nd_mode, 6);
  // Only the B737 family steps its mode.
  const uint32_t du = du1000_mode;
  press_b737efis_br_mode_decr(0, 0, 0);
  EXPECT_EQ(b737nd_mode, 5);
  EXPECT_EQ(du1000_mode, du);

  b737nd_range = 10.0;
  min_map_range = 10.0;
  press_b737efis_range_incr(0, 0, 0);
  EXPECT_EQ(b737nd_range, 20.0);
  press_b737efis_br_range_incr(0, 0, 0);
  EXPECT_EQ(b737nd_range, 40.0);
  // From 40 the presses give 20, then 10, and the third is held at the floor.
  press_b737efis_range_decr(0, 0, 0);
  press_b737efis_br_range_decr(0, 0, 0);
  press_b737efis_range_decr(0, 0, 0);  // stops at MinMapRange
  EXPECT_EQ(b737nd_range, 10.0);
  // md80_range is not set in this test, so the expected value depends on what it holds on entry.
  // Two steps up and three down leave it one step lower, 20 to 10.
  EXPECT_EQ(md80_range, 10.0);  // every family steps together (md80 started at 20)
}

// The overlay flags are not reset first, so the test relies on them being 0 on entry: each first
// press must read back as 1.
TEST(B737efisPanel, OverlayKeysOnBothPanels) {
  host::DeskSim sim;
  sim.install();
  sim.create_named("vyr_nd_int");
  sim.create_named("vyr_nd_apt");
  sim.create_named("vyr_nd_nav");
  sim.create_named("vyr_nd_tcas");
  press_b737efis_wpt_key(0, 0, 0);
  EXPECT_EQ(nd_intersections_on, 1u);
  EXPECT_EQ(sim.named("vyr_nd_int"), 1.0);
  press_b737efis_br_wpt_key(0, 0, 0);
  EXPECT_EQ(nd_intersections_on, 0u);
  press_b737efis_arpt_key(0, 0, 0);
  EXPECT_EQ(nd_airports_on, 1u);
  EXPECT_EQ(sim.named("vyr_nd_apt"), 1.0);
  press_b737efis_br_navaid_key(0, 0, 0);
  EXPECT_EQ(nd_navaids_on, 1u);
  press_b737efis_vor_adf_key(0, 0, 0);
  EXPECT_EQ(b737nd_vor_adf_on, 1u);
  press_b737efis_rte_data_key(0, 0, 0);
  EXPECT_EQ(nd_boundaries_on, 1u);
  EXPECT_EQ(md80_boundaries_on, 1u);
  press_b737efis_br_tfc_key(0, 0, 0);
  EXPECT_EQ(nd_tcas_on, 1u);
  EXPECT_EQ(sim.named("vyr_nd_tcas"), 1.0);
  // The traffic key reaches past the B737 display and is expected to leave the EFS 50 in mode 8 as
  // well.
  EXPECT_EQ(efs50_mode, 8);
  // WXR: the one shared flag, two clicks restore it.
  press_b737efis_wxr_key(0, 0, 0);
  EXPECT_EQ(b737nd_wxr_on, 1u);
  press_b737efis_br_wxr_key(0, 0, 0);
  EXPECT_EQ(b737nd_wxr_on, 0u);
  EXPECT_EQ(press_b737efis_wxr_key(5, 6, 7), 0);
}

// A missing element counts as hidden, so a chain that is too short would satisfy every check for a
// hidden picture. The caller therefore asserts that element 11 exists first.
bool hidden(ElementHeader* first, int n) {
  ElementHeader* e = chain_element(first, n);
  return e == nullptr || (e->image_flags & kImageHidden) != 0;
}

TEST(B737efisPanel, KnobPicturesFollowModeAndRange) {
  for (const bool brown : {false, true}) {
    GaugeHeader* gauge = find_gauge(brown ? "QV_B737_EFIS_CNTR_BR" : "QV_B737_EFIS_CNTR");
    ASSERT_NE(gauge, nullptr);
    ElementHeader* first = first_element(gauge);
    ASSERT_NE(chain_element(first, 11), nullptr);
    struct Case {
      int32_t mode;
      double range;
      int mode_shown;   // 0 none
      int range_shown;  // 0 none
    };
    // Modes 1 to 6 show the element of the same number, and ranges 10, 40, 80, 160 and 320 show
    // elements 7 to 11, so 160 gives 10. Mode 7 with range 20 shows neither knob picture, and
    // range 5 shows element 7 on the brown panel only.
    for (const Case c : {Case{3, 40.0, 3, 8}, Case{1, 320.0, 1, 11}, Case{7, 20.0, 0, 0}, Case{6, 10.0, 6, 7},
                         Case{2, 5.0, 2, brown ? 7 : 0}, Case{5, 160.0, 5, 10}, Case{4, 80.0, 4, 9}}) {
      b737nd_mode = c.mode;
      b737nd_range = c.range;
      update_b737efis_knobs(first, brown);
      // Checking the whole group each time also catches a picture left visible by the previous
      // case.
      for (int k = 1; k <= 6; ++k) EXPECT_EQ(hidden(first, k), k != c.mode_shown) << k << " mode " << c.mode;
      for (int k = 7; k <= 11; ++k) EXPECT_EQ(hidden(first, k), k != c.range_shown) << k << " range " << c.range;
    }
  }
  // A null chain must be tolerated; returning from the call is the whole check.
  update_b737efis_knobs(nullptr, false);
}

TEST(B737efisPanel, ClickAreasInPanelOrder) {
  for (const bool brown : {false, true}) {
    const MouseRect* r = b737efis_mouse_rects(brown);
    std::vector<MouseHandler> handlers;
    int parents = 0;
    int i = 0;
    // The list has no stored length, so the walk depends on its kMouseEnd entry.
    for (; r[i].rect_type != kMouseEnd; ++i) {
      if (r[i].rect_type == kMouseParent) ++parents;
      if (r[i].rect_type == kMouseChild) {
        EXPECT_EQ(r[i].mouse_flags, kMouseLeftSingle);
        handlers.push_back(r[i].handler);
      }
    }
    EXPECT_EQ(parents, 9);
    // Two knobs with two halves each and seven single keys make the eleven children. This must be
    // an assert because the fixed indices below would otherwise run past the vector.
    ASSERT_EQ(handlers.size(), 11u);
    EXPECT_EQ(handlers[0], brown ? press_b737efis_br_mode_decr : press_b737efis_mode_decr);
    EXPECT_EQ(handlers[3], brown ? press_b737efis_br_range_incr : press_b737efis_range_incr);
    EXPECT_EQ(handlers[10], brown ? press_b737efis_br_wxr_key : press_b737efis_wxr_key);
    // The mode knob: its parent and the right half stepping up.
    EXPECT_EQ(r[0].x, 145);
    EXPECT_EQ(r[0].y, 35);
    // A child's position is relative to its parent, so the right half starts at 145 + 27 = 172 on
    // the panel.
    EXPECT_EQ(r[2].x, 27);
    EXPECT_EQ(r[2].cursor, kCursorUpArrow);
    EXPECT_EQ(r[1].cursor, kCursorDownArrow);
  }
}

}  // namespace
}  // namespace vyr

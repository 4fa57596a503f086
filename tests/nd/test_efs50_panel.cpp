// The EFS 50 EHSI control panel: its keys, range ladders, knob key events and click areas.
#include <gtest/gtest.h>

#include "display/display_state.h"
#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "nd/efs50.h"
#include "nd/nd_state.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

// The HSI key cycles 1, 2, 3 and the ARC key 4, 5, 6, 7. Coming from the other group, from TCAS
// mode 8 or from a value above the range, a key enters its own group at the first mode. Values
// below 1 differ: HSI counts -3 up to -2, while ARC goes to 4.
TEST(Efs50Panel, ModeKeys) {
  const struct {
    int32_t from;
    int32_t hsi;
    int32_t arc;
  } cases[] = {{1, 2, 4}, {2, 3, 4}, {3, 1, 4}, {4, 1, 5}, {5, 1, 6}, {6, 1, 7}, {7, 1, 4}, {8, 1, 4},
               {0, 1, 4}, {-3, -2, 4}, {42, 1, 4}};
  for (const auto& c : cases) {
    efs50_mode = c.from;
    press_efs50_hsi_key(0, 0, 0);
    EXPECT_EQ(efs50_mode, c.hsi) << c.from;
    // Set again because the HSI press has already changed the mode.
    efs50_mode = c.from;
    press_efs50_arc_key(0, 0, 0);
    EXPECT_EQ(efs50_mode, c.arc) << c.from;
  }
  efs50_mode = INT32_MIN;  // below 1 counts up without overflow
  press_efs50_hsi_key(0, 0, 0);
  EXPECT_EQ(efs50_mode, INT32_MIN + 1);
}

TEST(Efs50Panel, NavAndPointerKeys) {
  for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {2, 1}, {7, 1}}) {
    efs50_nav_source = from;
    press_efs50_nav_key(0, 0, 0);
    EXPECT_EQ(efs50_nav_source, to);
  }
  efs50_bearing_pointer_1 = 0;
  efs50_bearing_pointer_2 = 9;
  // The presses build on one another: starting from 0 the pointer runs through 1, 2 and 3, returns
  // to off, then starts again at 1.
  const int expected1[] = {1, 2, 3, 0, 1};
  for (int e : expected1) {
    press_efs50_brg1_key(0, 0, 0);
    EXPECT_EQ(efs50_bearing_pointer_1, e);
  }
  press_efs50_brg2_key(0, 0, 0);
  EXPECT_EQ(efs50_bearing_pointer_2, 0);  // out of range goes back to off
  efs50_bearing_pointer_2 = -5;
  press_efs50_brg2_key(0, 0, 0);
  EXPECT_EQ(efs50_bearing_pointer_2, -4);
}

TEST(Efs50Panel, RangeLaddersAndTcasMode) {
  efs50_mode = 1;
  const struct {
    double from, up, down;
  } cases[] = {{12.5, 25, 5}, {160, 0.5, 80}, {0.5, 1, 160}, {10, 0.5, 160}, {2.5, 5, 1}, {-1, 0.5, 160}};
  for (const auto& c : cases) {
    efs50_range = c.from;
    press_efs50_rng_up_key(0, 0, 0);
    EXPECT_EQ(efs50_range, c.up) << c.from;
    efs50_range = c.from;
    press_efs50_rng_down_key(0, 0, 0);
    EXPECT_EQ(efs50_range, c.down) << c.from;
  }
  // Only the EFS 50 range moves.
  const double md80 = md80_range;
  // Starting from a valid rung makes sure that the press really changes a range, 12.5 to 25, while
  // the MD-80 one stays put.
  efs50_range = 12.5;
  press_efs50_rng_up_key(0, 0, 0);
  EXPECT_EQ(md80_range, md80);

  // In mode 8 the same two keys step the TCAS range instead. Its ladder runs from 2 to 40 and
  // wraps at both ends, and 7, which is not a rung, is treated like a stray map range.
  efs50_mode = 8;
  efs50_range = 12.5;
  efs50_tcas_range = 5;
  press_efs50_rng_up_key(0, 0, 0);
  EXPECT_EQ(efs50_tcas_range, 10);
  efs50_tcas_range = 5;
  press_efs50_rng_down_key(0, 0, 0);
  EXPECT_EQ(efs50_tcas_range, 2);
  press_efs50_rng_down_key(0, 0, 0);
  EXPECT_EQ(efs50_tcas_range, 40);
  press_efs50_rng_up_key(0, 0, 0);
  EXPECT_EQ(efs50_tcas_range, 2);
  efs50_tcas_range = 7;
  press_efs50_rng_up_key(0, 0, 0);
  EXPECT_EQ(efs50_tcas_range, 2);
  efs50_tcas_range = 7;
  press_efs50_rng_down_key(0, 0, 0);
  EXPECT_EQ(efs50_tcas_range, 40);
  // Six presses in TCAS mode have left the map range untouched.
  EXPECT_EQ(efs50_range, 12.5);
}

TEST(Efs50Panel, TcasKeySavesAndRestoresTheMode) {
  host::DeskSim sim;
  sim.install();
  efs50_mode = 5;
  press_efs50_tcas_key(0, 0, 0);
  EXPECT_EQ(efs50_mode, 8);
  press_efs50_tcas_key(0, 0, 0);
  EXPECT_EQ(efs50_mode, 5);
  // This press stores mode 5 a second time. The HSI key then leaves TCAS by its own rule for mode
  // 8, which gives 1 and not the stored 5.
  press_efs50_tcas_key(0, 0, 0);
  press_efs50_hsi_key(0, 0, 0);  // the saved mode is not consulted
  EXPECT_EQ(efs50_mode, 1);
  sim.uninstall();
}

// The "_LM" panel is the luminous one: its background carries the host's luminous image flag,
// the plain panel's does not; the elements are otherwise the same.
TEST(Efs50Panel, TheLmPanelsBackgroundIsLuminous) {
  host::DeskSim sim;
  sim.install();
  const struct {
    const char* name;
    bool luminous;
  } cases[] = {{"EFS50_EHSI_CNTR", false}, {"EFS50_EHSI_CNTR_LM", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::GaugeInstance gauge(c.name);
    ASSERT_TRUE(gauge.valid());
    const ElementHeader* background = gauge.element(0);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->resource_id, 284u);
    // Just the luminous bit is compared, so other image flags may change without failing the test.
    EXPECT_EQ((background->image_flags & kImageUseLuminous) != 0, c.luminous);
  }
  sim.uninstall();
}

// Clicks through the gauge's own click areas.
TEST(Efs50Panel, ClickAreasOfBothPanels) {
  for (const char* name : {"EFS50_EHSI_CNTR", "EFS50_EHSI_CNTR_LM"}) {
    host::DeskSim sim;
    sim.install();
    // The decision height is supplied both as a token and as a calculator expression, with the
    // same value. 500 is clear of both knob limits, so the two knob clicks further down each send
    // their event.
    sim.set_token(615, 500.0);
    sim.set_calculator("(A:DECISION HEIGHT,FEET)", 500.0);
    test::GaugeInstance gauge(name);
    ASSERT_TRUE(gauge.valid()) << name;
    efs50_mode = 1;
    EXPECT_TRUE(gauge.click(140, 50));  // HSI
    EXPECT_EQ(efs50_mode, 2);
    EXPECT_TRUE(gauge.click(200, 50));  // ARC
    EXPECT_EQ(efs50_mode, 4);
    efs50_nav_source = 1;
    EXPECT_TRUE(gauge.click(300, 75));  // NAV, bottom-right corner
    EXPECT_EQ(efs50_nav_source, 2);
    efs50_range = 12.5;
    EXPECT_TRUE(gauge.click(330, 50));
    // The upper area steps up and the lower one down, so the pair of clicks brings the range back
    // to 12.5.
    EXPECT_EQ(efs50_range, 25);
    EXPECT_TRUE(gauge.click(330, 90));
    EXPECT_EQ(efs50_range, 12.5);
    efs50_bearing_pointer_1 = efs50_bearing_pointer_2 = 0;
    EXPECT_TRUE(gauge.click(140, 90));
    EXPECT_TRUE(gauge.click(200, 90));
    EXPECT_EQ(efs50_bearing_pointer_1, 1);
    EXPECT_EQ(efs50_bearing_pointer_2, 1);
    // The flag's starting value is not fixed here, so the test compares against what it was before
    // the click.
    const uint32_t bdry = nd_boundaries_on;
    EXPECT_TRUE(gauge.click(265, 125));
    EXPECT_NE(nd_boundaries_on, bdry);
    EXPECT_FALSE(gauge.click(190, 50));  // the gap between HSI and ARC
    EXPECT_FALSE(gauge.click(250, 10));  // the BRT knob has no area

    // Knob halves answer press and release; the keys only the press.
    EXPECT_TRUE(gauge.click(60, 120, kMouseLeftSingle));
    EXPECT_TRUE(gauge.click(60, 120, kMouseLeftRelease));
    // One event for the press and one for the release. The count starts from nothing for each
    // panel because the simulator is created inside the loop.
    EXPECT_EQ(sim.keys_sent(0x1007E).size(), 2u);
    EXPECT_TRUE(gauge.click(100, 120, kMouseLeftSingle));
    EXPECT_EQ(sim.keys_sent(0x1007F).size(), 1u);
    EXPECT_TRUE(gauge.click(390, 110));
    EXPECT_EQ(sim.keys_sent(0x10158).size(), 1u);
    EXPECT_TRUE(gauge.click(420, 110, kMouseLeftRelease));
    // A release alone, with no press before it, is enough to send the event.
    EXPECT_EQ(sim.keys_sent(0x10157).size(), 1u);
    EXPECT_FALSE(gauge.click(140, 50, kMouseLeftRelease));
    EXPECT_TRUE(gauge.click(65, 20));
    EXPECT_TRUE(gauge.click(90, 20));
    EXPECT_EQ(sim.keys_sent(0x10311).size(), 1u);
    EXPECT_EQ(sim.keys_sent(0x10312).size(), 1u);
    nd_boundaries_on = 0;
    sim.uninstall();
  }
}

TEST(Efs50Panel, DecisionHeightKnobLimits) {
  host::DeskSim sim;
  sim.install();
  // At 990 a turn up must send nothing, and at 0 a turn down must send nothing. Both sources of
  // the height are changed together so that they agree.
  sim.set_token(615, 990.0);
  sim.set_calculator("(A:DECISION HEIGHT,FEET)", 990.0);
  turn_efs50_dh_knob_up(0, 0, 0);
  EXPECT_TRUE(sim.keys_sent(0x10311).empty());
  sim.set_token(615, 0.0);
  sim.set_calculator("(A:DECISION HEIGHT,FEET)", 0.0);
  turn_efs50_dh_knob_down(0, 0, 0);
  EXPECT_TRUE(sim.keys_sent(0x10312).empty());
  sim.uninstall();
}

}  // namespace
}  // namespace vyr

// The A300_EFIS_CTRL panel (knobs, buttons, key-event knob, lamps) and the BDRY button through
// gauge instances made as the host makes them.
#include <gtest/gtest.h>

#include "display/display_state.h"
#include "frame/config.h"
#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

// Members are built in declaration order, so sim exists before panel and is destroyed after it.
// install() runs only in SetUp, once the fixture is fully built, and the ASSERT there stops a test
// before it uses a gauge that did not load.
class A300Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.install();
    ASSERT_TRUE(panel.valid());
  }
  // Lamps 1..12 lit (true) or dark.
  std::vector<bool> lamps() {
    // Element n lands at index n - 1: indexes 0 to 3 are the range lamps, 4 to 6 the mode lamps
    // and 7 to 11 the overlay lamps. The tests slice the vector by these positions.
    std::vector<bool> lit;
    for (int n = 1; n <= 12; ++n) lit.push_back(!panel.hidden(n));
    return lit;
  }
  host::DeskSim sim;
  test::TempSim tmp;
  test::GaugeInstance panel{"A300_EFIS_CTRL"};
};

TEST_F(A300Panel, LampsFollowTheDu1000RangeModeAndOverlays) {
  const struct {
    double range;
    uint32_t mode;
    std::vector<bool> range_lamps;
    std::vector<bool> mode_lamps;
  } cases[] = {
      {5.0, 0, {true, false, false, false}, {true, false, false}},
      {0.05, 1, {true, false, false, false}, {false, true, false}},
      {30.0, 2, {false, true, false, false}, {false, false, true}},
      {60.0, 3, {false, false, false, false}, {false, false, false}},
      {120.0, 0, {false, false, true, false}, {true, false, false}},
      {240.0, 0, {false, false, false, true}, {true, false, false}},
  };
  // Globals are written first and update() then carries them to the lamps. Range 0.05 lights the
  // first lamp just as 5 does, while range 60 and mode 3 light none.
  for (const auto& c : cases) {
    du1000_range = c.range;
    du1000_mode = c.mode;
    panel.update();
    const std::vector<bool> lit = lamps();
    EXPECT_EQ(std::vector<bool>(lit.begin(), lit.begin() + 4), c.range_lamps) << c.range;
    EXPECT_EQ(std::vector<bool>(lit.begin() + 4, lit.begin() + 7), c.mode_lamps) << c.mode;
  }
  // Alternating on and off flags give the last five lamps the pattern 1, 0, 1, 0, 1, so a lamp
  // wired to its neighbour's flag shows up.
  du1000_intersections_on = 1;
  du1000_navaids_on = 0;
  du1000_ndbs_on = 1;
  du1000_airports_on = 0;
  nd_tcas_on = 1;
  panel.draw();  // the lamps follow at draw time as well
  const std::vector<bool> lit = lamps();
  EXPECT_EQ(std::vector<bool>(lit.begin() + 7, lit.end()), (std::vector<bool>{true, false, true, false, true}));
}

// Every lamp can be seen: inside the panel, apart from every other lamp, and off the click
// areas of the knobs and buttons.
TEST_F(A300Panel, LampsLieApartOnThePanel) {
  struct R {
    int x, y, w, h;
  };
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
  // at x = 149 and one starting at 149 pass.
  const auto overlap = [](const R& a, const R& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  // Same areas as the click tests below use: mode knob, range knob, the four overlay buttons, the
  // TCAS button and the key-event knob. Moving a control means changing both places.
  const R controls[] = {{53, 145, 76, 76}, {240, 145, 76, 76}, {94, 232, 55, 37}, {158, 232, 55, 37},
                        {221, 232, 55, 37}, {284, 232, 55, 37}, {21, 92, 55, 37},  {285, 48, 54, 54}};
  std::vector<R> boxes;
  for (int n = 1; n <= 12; ++n) {
    const ElementHeader* e = panel.element(n);
    ASSERT_NE(e, nullptr) << n;
    boxes.push_back({e->x, e->y, e->width, e->height});
    EXPECT_GE(e->x, 0) << n;
    EXPECT_GE(e->y, 0) << n;
    EXPECT_LE(e->x + e->width, 360) << n;
    EXPECT_LE(e->y + e->height, 280) << n;
  }
  for (int a = 0; a < 12; ++a) {
    for (int b = a + 1; b < 12; ++b) EXPECT_FALSE(overlap(boxes[a], boxes[b])) << "lamps " << a + 1 << " and " << b + 1;
    for (const R& c : controls) EXPECT_FALSE(overlap(boxes[a], c)) << "lamp " << a + 1 << " on a control";
  }
}

TEST_F(A300Panel, KnobsAndButtonsCallTheSharedActions) {
  // With the minimum at 10 the step down is still allowed for both families: 15 goes to 10 and 20
  // goes to 10.
  min_map_range = 10.0;
  du1000_range = 15.0;
  b737nd_range = 20.0;
  EXPECT_TRUE(panel.click(240 + 10, 145 + 10));  // range knob, left half: one step down everywhere
  EXPECT_EQ(du1000_range, 10.0);
  EXPECT_EQ(b737nd_range, 10.0);
  panel.update();
  EXPECT_FALSE(panel.hidden(1));
  EXPECT_TRUE(panel.click(240 + 50, 145 + 10));  // right half: up
  EXPECT_EQ(du1000_range, 15.0);
  du1000_mode = 0;
  EXPECT_TRUE(panel.click(53 + 50, 145 + 10));  // mode knob, right half: rose to arc
  EXPECT_EQ(du1000_mode, 1u);
  EXPECT_TRUE(panel.click(53 + 5, 145 + 10));
  EXPECT_EQ(du1000_mode, 0u);
  // The flags are compared with their values before the click, so the check holds whichever state
  // they start in.
  const uint32_t ints = du1000_intersections_on, navs = du1000_navaids_on, apts = du1000_airports_on;
  EXPECT_TRUE(panel.click(94 + 5, 232 + 5));
  EXPECT_TRUE(panel.click(158 + 5, 232 + 5));
  EXPECT_TRUE(panel.click(284 + 5, 232 + 5));
  EXPECT_NE(du1000_intersections_on, ints);
  EXPECT_NE(du1000_navaids_on, navs);
  EXPECT_NE(du1000_airports_on, apts);
  du1000_ndbs_on = 7;  // any value but 0 becomes 0
  EXPECT_TRUE(panel.click(221 + 5, 232 + 5));
  EXPECT_EQ(du1000_ndbs_on, 0u);
  EXPECT_TRUE(panel.click(221 + 5, 232 + 5));
  EXPECT_EQ(du1000_ndbs_on, 1u);
  const uint32_t tcas = nd_tcas_on;
  EXPECT_TRUE(panel.click(21 + 5, 92 + 5));
  EXPECT_NE(nd_tcas_on, tcas);
}

TEST_F(A300Panel, KeyKnobSendsTheTwoHostKeyEvents) {
  // Offsets 5 and 40 fall on either side of the middle of the 54 pixel wide area. The counts below
  // prove one event of each id, but not which side sends which.
  EXPECT_TRUE(panel.click(285 + 5, 48 + 5));
  EXPECT_TRUE(panel.click(285 + 40, 48 + 5));
  EXPECT_EQ(sim.keys_sent(0x1007E).size(), 1u);
  EXPECT_EQ(sim.keys_sent(0x1007F).size(), 1u);
  EXPECT_FALSE(panel.click(5, 5));  // outside every area
}

TEST_F(A300Panel, BdryTogglesOnlyTheSharedBoundaryFlag) {
  test::GaugeInstance bdry("BDRY");
  nd_boundaries_on = 0;
  // The MD-80 flag must still be 0 after both clicks. toggle_nd_boundaries() would carry it along,
  // so this tells the two toggles apart.
  md80_boundaries_on = 0;
  EXPECT_TRUE(bdry.click(20, 20));
  EXPECT_EQ(nd_boundaries_on, 1u);
  EXPECT_TRUE(bdry.click(20, 20));
  EXPECT_EQ(nd_boundaries_on, 0u);
  EXPECT_EQ(md80_boundaries_on, 0u);
}

}  // namespace
}  // namespace vyr

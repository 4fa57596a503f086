// Panels of the module's own gauges through the desk host's panel file and runner (the module
// linked in): parameters reach the gauges in panel order, openers toggle their windows through
// the host, and a gauge scaled on the panel gets a surface of its scaled size.
#include <gtest/gtest.h>

#include "frame/config.h"
#include "frame/module_state.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "tests/support/desk_bench.h"

namespace {

using namespace vyr::host;

using Panel = vyr::test::DeskPanel;

TEST(DeskPanels, TheFirstGaugeWithAnAircraftNameInPanelOrderSuppliesIt) {
  Panel p(
      "[Window00]\n"
      "gauge00=vyr1!QV_B737_ND, 0, 0, 0, 0, VC\n"
      "gauge01=vyr1!SMITHS_FMS, 0, 400, 0, 0, GPSSynch\n"
      "gauge02=vyr1!SERVER, 0, 0, 0, 0, B737-800\n"
      "gauge03=vyr1!DEBUG, 400, 0, 0, 0, MD11\n"
      "[Window01]\n"
      "ident=4011\n"
      "gauge00=vyr1!QV_B737_ND_NB, 0, 0, 0, 0, WN\n");
  ASSERT_TRUE(p.ok_) << p.why_;
  p.runner_.start();
  EXPECT_EQ(vyr::aircraft_name, "B737-800");
  EXPECT_EQ(vyr::synch_fplan_with_fsgps, 1);
  p.runner_.frames(18);
  p.runner_.stop();
}

TEST(DeskPanels, OpenersToggleTheirWindowsThroughTheHost) {
  Panel p(
      "[Window00]\n"
      "gauge00=vyr1!EHSI_CNTR_OPEN, 0, 0\n"
      "gauge01=vyr1!P1000_MFD_OPEN, 60, 0, 98, 98\n"
      "[Window01]\n"
      "ident=4007\n"
      "[Window02]\n"
      "ident=4002\n");
  ASSERT_TRUE(p.ok_) << p.why_;
  p.runner_.start();
  std::string why;
  ASSERT_TRUE(p.runner_.click({"EHSI_CNTR_OPEN", 1, false, 0}, 20, 20, vyr::kMouseLeftSingle, why)) << why;
  EXPECT_TRUE(p.sim_.window_visible(4007));
  // Shown at twice its size: (40, 40) on the panel is (20, 20) on the icon.
  ASSERT_TRUE(p.runner_.click({"P1000_MFD_OPEN", 1, false, 0}, 40, 40, vyr::kMouseLeftSingle, why)) << why;
  ASSERT_TRUE(p.runner_.click({"EHSI_CNTR_OPEN", 1, false, 0}, 20, 20, vyr::kMouseLeftSingle, why)) << why;
  EXPECT_FALSE(p.sim_.window_visible(4007));
  EXPECT_TRUE(p.sim_.window_visible(4002));
  EXPECT_EQ(p.sim_.window_toggles, (std::vector<uint32_t>{4007, 4002, 4007}));
  // Outside the icon's click area (7, 7, 35, 35) nothing is there.
  EXPECT_FALSE(p.runner_.click({"EHSI_CNTR_OPEN", 1, false, 0}, 3, 3, vyr::kMouseLeftSingle, why));
  p.runner_.stop();
}

TEST(DeskPanels, AScaledDebugGaugeDrawsOnItsScaledSurface) {
  Panel p(
      "[Window00]\n"
      "gauge00=vyr1!DEBUG, 0, 0\n"
      "gauge01=vyr1!DEBUG, 400, 0, 185, 184\n");
  ASSERT_TRUE(p.ok_) << p.why_;
  p.runner_.start();
  p.runner_.frames(2);
  const auto& full = *p.runner_.instances()[0];
  const auto& half = *p.runner_.instances()[1];
  ASSERT_EQ(full.surfaces.size(), 1u);
  ASSERT_EQ(half.surfaces.size(), 1u);
  EXPECT_EQ(full.surfaces[0].element->pixel_width, 330);
  EXPECT_EQ(half.surfaces[0].element->pixel_width, 165);
  EXPECT_EQ(half.surfaces[0].element->pixel_height, 155);
  // Each drew and cleared its on-screen flag every frame, so the host copied each picture.
  EXPECT_EQ(full.surfaces[0].copies, 2);
  EXPECT_EQ(half.surfaces[0].copies, 2);
  p.runner_.stop();
}

}  // namespace

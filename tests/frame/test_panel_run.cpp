// Every gauge of the table on one panel, driven in the host's order for a simulated minute:
// start-up, frames with the tick counter advancing, then disconnect and module exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "display/display_state.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "frame/lvars.h"
#include "frame/module_state.h"
#include "frame/server_gauge.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "navdb/nav_tables.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

TEST(PanelRun, EveryGaugeForASimulatedMinute) {
  host::DeskSim sim;
  sim.install();
  // A copy of the example simulator folder: the run writes its logs there.
  test::TempSim tmp;
  std::filesystem::copy(test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
  module_init();
  std::vector<std::unique_ptr<test::GaugeInstance>> panel;
  for (int i = 0; i < kGaugeCount; ++i) {
    const char* param = i == 27 ? "VYR_TWINJET" : (i == 51 ? "2" : "");
    panel.push_back(std::make_unique<test::GaugeInstance>(gauge_headers[i].gauge_name, param));
  }
  for (auto& g : panel) g->event(kPanelServicePreInstall);
  for (auto& g : panel) g->event(kPanelServicePostInstall);
  for (auto& g : panel) g->initialize();
  EXPECT_EQ(aircraft_name, "VYR_TWINJET");
  EXPECT_GT(airport_count, 0);
  for (auto& g : panel) g->connect();
  EXPECT_NE(gdiplus_token, 0u);
  EXPECT_EQ(sim.key_handler_count(), 1u);
  ASSERT_NE(debug_log_file, nullptr);  // the C17_MFD opened it
  // The desk powers the avionics: every display draws for the first two seconds, then the
  // avionics go off so that the rest of the minute stays quick under the sanitizers.
  bool powered_seen = false;
  for (int frame = 0; frame < 18 * 60; ++frame) {
    if (frame == 36) sim.set_token_raw(773, 0.0);
    sim.tick();
    for (auto& g : panel) g->update();
    for (auto& g : panel) g->draw();
    if (display_power == 1) powered_seen = true;
  }
  EXPECT_TRUE(powered_seen);
  EXPECT_EQ(display_power, 0);
  for (auto& g : panel) g->disconnect();
  EXPECT_EQ(gdiplus_token, 0u);
  EXPECT_EQ(drawing_gauges_connected, 0);
  EXPECT_EQ(sim.key_handler_count(), 0u);
  EXPECT_EQ(sim.named("vyr_server_active"), 0.0);
  module_deinit();
  EXPECT_EQ(debug_log_file, nullptr);
  EXPECT_EQ(sim.simconnect.closes, 1);
}

}  // namespace
}  // namespace vyr

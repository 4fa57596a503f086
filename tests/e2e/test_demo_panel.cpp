// The demo panel: every gauge of the module is placed, every popup window a gauge tests or
// toggles is on the panel, and the whole panel runs with each window shown in turn, every drawing
// gauge putting a picture on the screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "host/panel_file.h"
#include "host/panel_runner.h"
#include "platform/gdiplus/gdiplus.h"

#include "tests/support/temp_sim.h"

namespace {

namespace fs = std::filesystem;
using namespace vyr::host;

std::string source(const std::string& rel) { return std::string(VYR_SOURCE_DIR) + "/" + rel; }

PanelFile demo_panel() {
  PanelFile panel;
  FileError error;
  EXPECT_TRUE(load_panel_file(source("examples/sim/panel.cfg"), panel, error)) << error.message();
  return panel;
}

TEST(DemoPanel, EveryGaugeOfTheModuleIsPlacedAndEveryPopupWindowIsThere) {
  const PanelFile panel = demo_panel();
  std::map<std::string, int> placed;
  std::set<uint32_t> windows;
  for (const PanelWindow& w : panel.windows) {
    windows.insert(w.ident);
    for (const PanelGauge& g : w.gauges) {
      EXPECT_EQ(g.module, "vyr1") << g.name;
      ++placed[g.name];
    }
  }
  for (int i = 0; i < vyr::kGaugeCount; ++i) {
    const std::string name = vyr::gauge_headers[i].gauge_name;
    EXPECT_GT(placed[name], 0) << name << " is not on the demo panel";
    const uint32_t popup = vyr::gauge_window(i);
    if (popup != 0) { EXPECT_EQ(windows.count(popup), 1u) << name << " tests or toggles window " << popup; }
  }
  EXPECT_EQ(placed.size(), static_cast<size_t>(vyr::kGaugeCount));  // no name outside the table
  EXPECT_EQ(windows.count(0), 1u);
}

TEST(DemoPanel, EveryWindowShownInTurnDrawsEachOfItsGauges) {
  const fs::path saved = fs::current_path();
  const vyr::test::TempFolder folder;
  const fs::path sim_copy = folder.file("sim");
  fs::copy(source("examples/sim"), sim_copy, fs::copy_options::recursive);
  fs::current_path(sim_copy);
  {
    DeskSim sim;
    PanelRunner runner(sim);
    runner.set_resources_folder(source("resources"));
    FileError error;
    ASSERT_TRUE(runner.load(linked_gauge_module(), demo_panel(), error)) << error.message();
    // A pilot's arrangement: in each window the gauges lie inside the window and none covers
    // another (a gauge whose bitmap grew shows here first).
    std::map<uint32_t, std::pair<int32_t, int32_t>> sizes;
    for (const PanelWindow& w : demo_panel().windows) sizes[w.ident] = {w.width, w.height};
    const auto& all = runner.instances();
    for (size_t i = 0; i < all.size(); ++i) {
      const PanelGauge& a = all[i]->placed;
      const auto [ww, wh] = sizes[all[i]->window];
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= ww && a.y + a.h <= wh)
          << a.name << " at " << a.x << "," << a.y << " size " << a.w << "x" << a.h << " outside window "
          << all[i]->window << " (" << ww << "x" << wh << ")";
      for (size_t j = i + 1; j < all.size(); ++j) {
        const PanelGauge& b = all[j]->placed;
        if (all[j]->window != all[i]->window) continue;
        const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap in window " << all[i]->window;
      }
    }
    runner.start();
    runner.frames(18);
    for (uint32_t ident : runner.window_idents()) {
      const bool was = sim.window_visible(ident);
      sim.set_window_visible(ident, true);
      runner.frames(3);
      sim.set_window_visible(ident, was);
    }
    // Each drawing instance, at its place and size, was copied to the screen: it drew, and the
    // host saw its surface change hands.
    for (const auto& g : runner.instances()) {
      EXPECT_EQ(g->surfaces.empty(), !vyr::gauge_draws(g->table_index)) << g->name();
      for (const GaugeSurface& s : g->surfaces) EXPECT_GT(s.copies, 0) << g->name() << " in window " << g->window;
    }
    runner.stop();
    EXPECT_EQ(vyr::gdiplus::gdiplus_active_startups(), 0);
  }
  fs::current_path(saved);
}

}  // namespace

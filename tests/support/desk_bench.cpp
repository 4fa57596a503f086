/*
 * Puts a panel on the desk host for the tests: load fills a temporary simulator folder, parses the
 * panel text and hands the module to the runner. The other methods find a gauge through that
 * runner and report a failed lookup as a test expectation, with the runner's reason.
 */
#include "tests/support/desk_bench.h"

#include <filesystem>

#include "frame/gauge_table.h"
#include "frame/module_state.h"

namespace vyr::test {

host::GaugeModule linked_module_in(const TempSim& sim) {
  host::GaugeModule module = host::linked_gauge_module();
  sim_folder = sim.root();
  return module;
}

bool DeskPanel::load(const char* text) {
  // Load once per panel: this copy throws when a file is already in the target folder.
  std::filesystem::copy(example_sim_folder(), tmp_.root(), std::filesystem::copy_options::recursive);
  sim_.sim_folder = tmp_.root();
  host::FileError error;
  // A text that does not parse never reaches the runner, so error tells of the step that failed.
  ok_ = host::parse_panel_text(text, "panel.cfg", panel_, error) &&
        runner_.load(linked_module_in(tmp_), panel_, error);
  why_ = error.message();
  return ok_;
}

host::GaugeInstance* DeskPanel::gauge(const char* name, int instance) {
  std::string why;
  host::GaugeInstance* g = runner_.find(host::GaugeRef{name, instance, false, 0}, why);
  EXPECT_NE(g, nullptr) << why;
  return g;
}

bool DeskPanel::click(const char* name, int32_t x, int32_t y, int instance) {
  std::string why;
  const bool ok = runner_.click(host::GaugeRef{name, instance, false, 0}, x, y, kMouseLeftSingle, why);
  EXPECT_TRUE(ok) << name << " at " << x << "," << y << ": " << why;
  return ok;
}

const gdiplus::Recorder& DeskPanel::record_frame(const char* name, int instance) {
  rec_.clear();
  host::GaugeInstance* g = gauge(name, instance);
  if (g == nullptr || g->surfaces.empty()) return rec_;
  // The recorder is attached for one frame only, so later frames add nothing to rec_. The returned
  // reference is to rec_ itself, which the next call clears.
  g->surfaces[0].pixels->set_recorder(&rec_);
  runner_.frame();
  g->surfaces[0].pixels->set_recorder(nullptr);
  return rec_;
}

std::string DeskPanel::snapshot(const char* name, const std::string& folder, const std::string& file, int instance) {
  const std::string path = card_folder(folder) + "/" + file;
  std::string why;
  EXPECT_TRUE(runner_.snapshot(host::GaugeRef{name, instance, false, 0}, path, why)) << why;
  return path;
}

}  // namespace vyr::test

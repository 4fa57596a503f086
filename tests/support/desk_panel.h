// A panel of the module's gauges on the desk host (the module linked in), in a copy of the
// example simulator folder, for the end-to-end tests.
#pragma once
#include <filesystem>
#include <string>

#include "host/desk_sim.h"
#include "host/gauge_module.h"
#include "host/panel_file.h"
#include "host/panel_runner.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {

struct DeskPanel {
  explicit DeskPanel(const char* text) {
    std::filesystem::copy(example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    host::FileError error;
    ok = host::parse_panel_text(text, "panel.cfg", panel, error) &&
         runner.load(host::linked_gauge_module(), panel, error);
    why = error.message();
  }
  TempSim tmp;
  host::DeskSim sim;
  host::PanelRunner runner{sim};
  host::PanelFile panel;
  bool ok = false;
  std::string why;
};

}  // namespace vyr::test

// A panel on the desk host as the simulator would load it: the module linked in, a copy of the
// example simulator folder behind it, and the questions the desk tests ask of its gauges (find
// one, click it at its real size, record what a frame draws on it, write its picture).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "host/desk_sim.h"
#include "host/gauge_module.h"
#include "host/panel_runner.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {

// The module linked into the program as a fresh load gives it, in the simulator folder of `sim`:
// what the module finds at PRE_INSTALL when the host runs in that folder.
host::GaugeModule linked_module_in(const TempSim& sim);

struct DeskPanel {
  DeskPanel() = default;
  explicit DeskPanel(const char* text) { load(text); }
  ~DeskPanel() {
    if (runner_.started()) runner_.stop();
  }
  DeskPanel(const DeskPanel&) = delete;
  DeskPanel& operator=(const DeskPanel&) = delete;

  // Parses the panel text and loads its gauges; false, with why_ saying why, when either fails.
  bool load(const char* text);
  // Instance `instance` of a gauge (an expectation fails when there is none).
  host::GaugeInstance* gauge(const char* name, int instance = 1);
  // A left click at (x, y) of the gauge's own pixels.
  bool click(const char* name, int32_t x, int32_t y, int instance = 1);
  // What the gauge's first surface is drawn with during the next frame.
  const gdiplus::Recorder& record_frame(const char* name, int instance = 1);
  // A PNG of the gauge as the host shows it, in a folder of the cards folder; the file's path.
  std::string snapshot(const char* name, const std::string& folder, const std::string& file, int instance = 1);

  TempSim tmp_;
  host::DeskSim sim_;
  host::PanelRunner runner_{sim_};
  host::PanelFile panel_;
  gdiplus::Recorder rec_;
  bool ok_ = false;
  std::string why_;
};

// The same as a test fixture.
class DeskBench : public ::testing::Test, public DeskPanel {};

}  // namespace vyr::test

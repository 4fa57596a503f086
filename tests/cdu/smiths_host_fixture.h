// The SMITHS_FMS bench with a desk simulation behind the host calls, so that fuel on board, fuel
// flow, the clock and the radios read what the desk aircraft has.
#pragma once
#include "host/desk_sim.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr::test {

class SmithsCduWithHost : public SmithsCdu {
 protected:
  void SetUp() override {
    sim.install();
    SmithsCdu::SetUp();
  }
  void TearDown() override {
    SmithsCdu::TearDown();
    sim.uninstall();
  }
  // An entry typed into the scratchpad and a line key, then one frame.
  void enter(const std::string& text, const char* line_key) {
    smiths_message.clear();
    smiths_scratchpad = text;
    key(line_key);
    draw();
  }
  // Fuel on board in pounds (the desk's gallons at 6.7 lb each).
  void fuel_on_board(double lb) { sim.fm.fuel_gallons = lb / sim.fm.fuel_weight_per_gallon; }

  host::DeskSim sim;
};

}  // namespace vyr::test

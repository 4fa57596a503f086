// The PROLINE4 MFD drawn through the recorder on the display bench, on a surface of the gauge's
// real size (247 x 285, which is also its design grid, so device coordinates are design
// coordinates).
#pragma once
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class Pl4mfd : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    heading_bug = 0.0;
    ground_track = 0.0;
    wind_speed = 0.0;
    ground_speed = 0.0;
    true_airspeed = 0.0;
    active_wpt_index = 999;
    active_route_last = -1;
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 247, int32_t h = 285) { draw_with(draw_pl4mfd_display, draw_mode, w, h); }
};

}  // namespace vyr::test

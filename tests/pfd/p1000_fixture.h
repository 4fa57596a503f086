// The P1000 MFD drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size, so device
// coordinates are design coordinates.
#pragma once

#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_draw.h"
#include "pfd/pfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class P1000 : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    display_refresh_tick = 0;
    heading_bug = 0.0;
  }

  void draw(uint32_t mode = 1, int32_t w = 272, int32_t h = 314) { draw_with(draw_p1000mfd_display, mode, w, h); }
};

}  // namespace vyr::test

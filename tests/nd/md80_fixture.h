// An MD-80 EHSI drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (266 x 232), so
// device coordinates are design coordinates.
#pragma once

#include "display/draw_frame.h"
#include "nd/md80.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class Md80 : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    heading_bug = 0.0;
    ground_track = 0.0;
    nav1_obs = 0.0;
    nav1_dme_distance = 0.0;
    nav2_dme_distance = 0.0;
    wind_speed = 0.0;
    adf_signal = 0.0;
    md80_adf_pointer_on = 0;
    md80_mode = 0;
    md80_range = 20.0;
    md80_radius_px = 180;
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 266, int32_t h = 232) {
    draw_with(draw_md80_display, draw_mode, w, h);
  }
};

}  // namespace vyr::test

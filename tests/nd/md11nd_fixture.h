// A QV MD-11 ND drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (240 x 258),
// so device coordinates are design coordinates.
#pragma once

#include "cdu/cdu_state.h"
#include "display/draw_frame.h"
#include "nd/md11nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class Md11nd : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    heading_bug = 0.0;
    ground_track = 0.0;
    magnetic_variation = 0.0;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    md11nd_mode = 3;
    md11nd_range = 80.0;
    md11nd_vor1_pointer_on = 0;
    md11nd_adf1_pointer_on = 0;
    md11nd_vor2_pointer_on = 0;
    nd_tcas_on = 0;
    plan_center_leg = 0;
    route_state = 0;
    active_route_last = -1;
    active_wpt_index = 999;
    sim_.set_token_raw(kNav1SignalToken, 0.0);
    sim_.set_token_raw(kNav2SignalToken, 0.0);
    sim_.set_token_raw(kAdfSignalToken, 0.0);
    sim_.set_token_integer(kNav1FlagsToken, 0);
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 240, int32_t h = 258) {
    draw_with(draw_md11nd_display, draw_mode, w, h);
  }
};

}  // namespace vyr::test

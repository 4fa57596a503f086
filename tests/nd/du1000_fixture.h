// A DU-1000 EHSI drawn through the recorder on the display bench, on a surface of the design
// grid's size (318 x 310), so device coordinates are design coordinates.
#pragma once

#include "cdu/cdu_state.h"
#include "display/draw_frame.h"
#include "flightplan/holds.h"
#include "flightplan/route_airports.h"
#include "nd/du1000.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class Du1000 : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    heading_bug = 0.0;
    ground_track = 0.0;
    nav1_obs = 0.0;
    wind_speed = 0.0;
    adf_signal = 0.0;
    du1000_mode = 0;
    du1000_range = 60.0;
    du1000_radius_px = 234;
    du1000_navaids_on = du1000_ndbs_on = du1000_airports_on = du1000_intersections_on = 0;
    nd_tcas_on = nd_boundaries_on = 0;
    active_wpt_index = 999;
    active_route_last = -1;
    selected_runway = -999;
    airport_runway_count = 0;
    plan_center_leg = 0;
    dep_runway_index = arr_runway_index = 0;
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 318, int32_t h = 310) {
    draw_with(draw_du1000_display, draw_mode, w, h);
  }
};

inline constexpr gp::ARGB kDuAmber = 0xFFE3CF8Au;

}  // namespace vyr::test

// The EFS 50 EHSI drawn through the recorder on a surface of its design grid's size (device
// coordinates are design coordinates), with a desk simulation behind the host readers.
#pragma once

#include "flightplan/holds.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "guidance/vnav_plan.h"
#include "nd/efs50.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class Efs50 : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    heading_bug = 0.0;
    magnetic_variation = 0.0;
    efs50_mode = 1;
    efs50_nav_source = 1;
    efs50_range = 12.5;
    efs50_tcas_range = 5.0;
    efs50_bearing_pointer_1 = 0;
    efs50_bearing_pointer_2 = 0;
    active_wpt_index = 999;
    active_route_last = -1;
    nd_boundaries_on = 0;
    selected_runway = -999;
    airport_runway_count = 0;
    ehsi_static_hdg_pointer = 1;
    hold_list[1].active_leg = 0;
    dist_to_destination = 0.0;
    ground_speed = 0.0;
    wind_speed = 0.0;
    nav1_course_deviation = 0.0;
    nav1_obs = 0.0;
    nav1_dme_distance = 0.0;
    disp_prev_wpt = 0;
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 266, int32_t h = 230) {
    draw_with(draw_efs50_display, draw_mode, w, h);
  }
  void draw_tcas(uint32_t draw_mode = 1) { draw_with(draw_efs50tcas_display, draw_mode, 266, 230); }
};

}  // namespace vyr::test

// An MD-80 EHSI drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (266 x 232), so
// device coordinates are design coordinates.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "display/draw_frame.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/md80.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

namespace gp = gdiplus;

inline constexpr gp::ARGB kM80White = 0xFFDEE6E9u;
inline constexpr gp::ARGB kM80Blue = 0xFF02A7EBu;
inline constexpr gp::ARGB kM80Magenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kM80Green = 0xFF00FA00u;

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

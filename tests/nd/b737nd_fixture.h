// A QV B737 ND drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (so device
// coordinates are design coordinates), with helpers to find what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/draw_frame.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/b737nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

namespace gp = gdiplus;

class B737nd : public DisplayBench {
 protected:
  // Draws the display once into a fresh surface with a recorder; the records are kept in rec_.
  void draw(uint32_t draw_mode = 1, int32_t w = 244, int32_t h = 302) {
    draw_with(draw_b737nd_display, draw_mode, w, h);
  }
};

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kCyan = 0xFF02A7EBu;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kYellow = 0xFFFFFF00u;

}  // namespace vyr::test

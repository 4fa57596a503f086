// A QV B737 ND drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (so device
// coordinates are design coordinates), with helpers to find what was drawn.
#pragma once

#include "display/draw_frame.h"
#include "nd/b737nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

class B737nd : public DisplayBench {
 protected:
  // Draws the display once into a fresh surface with a recorder; the records are kept in rec_.
  void draw(uint32_t draw_mode = 1, int32_t w = 244, int32_t h = 302) {
    draw_with(draw_b737nd_display, draw_mode, w, h);
  }
};

}  // namespace vyr::test

// A C-17 MFD drawn through the recorder on the display bench, on a surface of the design grid's
// size (246 x 241) unless a test asks for another, so device coordinates are design coordinates.
#pragma once

#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

inline constexpr gp::ARGB kC17Cyan = 0xFF18C2E7u;

class C17mfd : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    heading_bug = 0.0;
    ground_track = 0.0;
    ground_speed = 0.0;
    nav1_obs = 0.0;
    nav1_course_deviation = 0.0;
    nav1_glideslope_deviation = 0.0;
    nav1_relative_bearing = 0.0;
    nav2_relative_bearing = 0.0;
    nav1_dme_distance = 0.0;
    adf_signal = 0.0;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    c17mfd_range = 80.0;
  }

  // Draws MFD `mfd` on a fresh surface.
  void draw(uint32_t mfd = 1, int32_t w = 246, int32_t h = 241) { draw_with(draw_c17mfd_display, mfd, w, h); }
  // Draws MFD 1 showing a format.
  void draw_format(uint32_t format, int32_t w = 246, int32_t h = 241) {
    c17mfd1_format = format;
    draw(1, w, h);
  }

  // The MFD draws its lines as single lines and as polylines: either counts.
  const gp::DrawRecord* line_near(gp::ARGB colour, double x1, double y1, double x2, double y2,
                                  double tol = 0.6) const {
    return segment_near(colour, x1, y1, x2, y2, tol);
  }
};

}  // namespace vyr::test

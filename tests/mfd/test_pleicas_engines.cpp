// The PROLINE EICAS through the recorder at the strip's real size (486 x 110): the N1 needles on
// their scale, the digital values, the cleared strip without power and the draw entry's guards.
#include <gtest/gtest.h>

#include <cmath>

#include "mfd/mfd_draw.h"
#include "tests/support/display_bench.h"

namespace vyr::test {
namespace {

class Pleicas : public DisplayBench {
 protected:
  void draw(uint32_t mode = 1, int32_t w = 486, int32_t h = 110) { draw_with(draw_pleicas_display, mode, w, h); }
  // The rotations of the green needle outlines, engine 1 then engine 2, in degrees 0..360.
  std::vector<double> needle_angles() const {
    std::vector<double> out;
    for (const gp::DrawRecord* r : rec_.of_kind(gp::RecordKind::DrawPolygon)) {
      if (!r->has_pen || r->pen.color != kGreen || r->world.size() != 9) continue;
      double a = std::atan2(r->transform[1], r->transform[0]) * 180.0 / 3.14159265358979323846;
      if (a < 0) a += 360.0;
      out.push_back(a);
    }
    return out;
  }
};

TEST_F(Pleicas, NeedleAngleIs290DegreesFor115PercentAndNotLimited) {
  struct Case {
    double n1, angle;
  };
  // 0 on the start tick, 100 on the red line, 115 on the end tick, 120 past it.
  for (const Case c : {Case{0, 0}, Case{100, 252.17391}, Case{115, 290}, Case{120, 302.6087}}) {
    sim_.set_token(626, c.n1);
    sim_.set_token(645, 50.0);
    draw();
    const auto angles = needle_angles();
    ASSERT_EQ(angles.size(), 2u) << rec_.dump();
    EXPECT_NEAR(std::fmod(angles[0], 360.0), std::fmod(c.angle, 360.0), 1e-3) << c.n1;
    EXPECT_NEAR(angles[1], 50.0 / 115.0 * 290.0, 1e-3);
  }
  // The red limit line sits where 100 per cent puts the needle.
  for (const gp::DrawRecord* r : rec_.of_kind(gp::RecordKind::DrawLine)) {
    if (!r->has_pen || r->pen.color != kRed) continue;
    const double a = std::atan2(r->transform[1], r->transform[0]) * 180.0 / 3.14159265358979323846 + 360.0;
    EXPECT_NEAR(a, 252.17392, 1e-3);
  }
}

TEST_F(Pleicas, ValuesAreRoundedAsTheirFormatsSay) {
  sim_.set_token(626, 95.04);
  sim_.set_token(421, 1234.6);  // fuel flow, engine 1
  sim_.set_token(460, 0.0);
  sim_.set_token(657, 1500.4);  // engine 2 from its second variable
  draw();
  EXPECT_NE(rec_.find_text("95.0"), nullptr) << rec_.dump();
  EXPECT_NE(rec_.find_text("1235"), nullptr);
  EXPECT_NE(rec_.find_text("1500"), nullptr);
  for (const char* label : {"N2", "FF", "PRESS", "OIL", "TEMP"}) {
    ASSERT_EQ(rec_.find_texts_containing(label).size(), 1u) << label;  // the labels once, in engine 1's pass
  }
}

TEST_F(Pleicas, UnpoweredOrClearOnlyIsTransparentAndBadSurfacesDrawNothing) {
  for (const auto& [power, mode] : {std::pair{0, 1u}, {1, 2u}}) {
    display_power = power;
    draw(mode);
    EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
    EXPECT_EQ(surface_->pixel(100, 55) >> 24, 0u);
  }
  display_power = 1;
  draw(1, 0, 110);
  EXPECT_EQ(state_.pixel_width, 0);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  state_.pixel_width = 486;
  draw_pleicas_display(&state_, nullptr, 10, 10, 1);
  EXPECT_EQ(state_.pixel_width, 486);
}

}  // namespace
}  // namespace vyr::test

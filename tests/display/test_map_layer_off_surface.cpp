// Telling drawings that leave no pixel on a surface: boxes through the world transform, the
// pen's reach, texts, and what cannot be told.
#include <limits>

#include "display/map_layer_common.h"
#include "tests/support/display_bench.h"

namespace vyr::test {
namespace {

using map_layer::OffSurface;

class OffSurfaceTest : public DisplayBench {};

TEST_F(OffSurfaceTest, BoxesThroughTheTransformWithThePensReach) {
  gp::Graphics* g = layer_graphics(100, 50);
  // World x2 and moved 10 right: device x = 2 world x + 10, device y = 2 world y.
  g->ScaleTransform(2.0f, 2.0f);
  g->TranslateTransform(10.0f, 0.0f, gp::MatrixOrderAppend);
  const OffSurface off(g, 100, 50);
  const double inf = std::numeric_limits<double>::infinity();
  // A box may take a miter: five pen widths (at least one device pixel) and two pixels spare.
  struct Case {
    double x0, y0, x1, y1, pen;
    bool off;
  } cases[] = {
      {10, 10, 20, 20, 1, false},   // inside
      {-20, 0, -8, 10, 0, false},   // ends at device -6, the reach 7
      {-20, 0, -9, 10, 0, true},    // ends at device -8
      {-20, 0, -9, 10, 2, false},   // a pen of 4 device pixels reaches 22
      {-30, 0, -20, 10, 2, true},   // ends at device -30
      {48, 10, 60, 20, 0, false},   // starts at device 106
      {49, 10, 60, 20, 0, true},    // starts at device 108
      {10, 26, 20, 30, 0, false},   // starts at device 52
      {10, 29, 20, 35, 0, true},    // starts at device 58
      {10, -30, 20, -4, 0, true},   // ends at device -8
      {-inf, 0, 10, 10, 0, false},  // not finite: cannot be told
      {0, 0, 10, 10, std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(off.box(c.x0, c.y0, c.x1, c.y1, c.pen), c.off) << c.x0 << " " << c.y0 << " " << c.x1 << " " << c.pen;
  // A text reaches a quarter em before its point and half an em past its characters' ems; it
  // takes no miter (half a pixel and two spare).
  EXPECT_FALSE(off.text(-24, 10, 4, 5));  // to world -1.5: device 7
  EXPECT_TRUE(off.text(-30, 10, 4, 5));   // to world -7.5: device -5
  EXPECT_TRUE(off.text(51, 10, 4, 5));    // from world 49.75: device 109.5
}

TEST_F(OffSurfaceTest, NoSurfaceOrAnUnusableTransformTellsNothing) {
  gp::Graphics* g = layer_graphics(100, 50);
  EXPECT_FALSE(OffSurface(g, 0, 50).box(-500, -500, -400, -400, 1));
  EXPECT_FALSE(OffSurface(nullptr, 100, 50).box(-500, -500, -400, -400, 1));
  g->ScaleTransform(0.0f, 1.0f);  // singular: every point lands on x 0
  EXPECT_FALSE(OffSurface(g, 100, 50).box(-500, 10, -400, 20, 1));
  EXPECT_TRUE(OffSurface(g, 100, 50).box(0, -500, 10, -400, 1));
}

}  // namespace
}  // namespace vyr::test

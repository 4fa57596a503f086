#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display/display_state.h"
#include "display/projection.h"

namespace vyr {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

struct PolarCase {
  double map_up, bearing, ox, oy, d;
  double x, y;  // computed by hand
};

TEST(Projection, HandComputedPoints) {
  const PolarCase cases[] = {
      // straight ahead lies above the origin
      {0, 0, 100, 100, 50, 100, 50},
      {123.4, 123.4, 10, 20, 7, 10, 13},
      // due east on a north-up map
      {0, 90, 0, 0, 10, 10, 0},
      // map_up 90, bearing 270: straight below the origin
      {90, 270, 50, 50, 20, 50, 70},
      // map_up 350, bearing 10: 20 degrees right of the up line
      {350, 10, 100, 100, 100, 100 + 100 * std::sin(rad(20)), 100 - 100 * std::cos(rad(20))},
      // map_up 10, bearing 350: 20 degrees left
      {10, 350, 100, 100, 100, 100 - 100 * std::sin(rad(20)), 100 - 100 * std::cos(rad(20))},
      // behind
      {45, 225, 0, 0, 30, 0, 30},
      // 30 degrees right on a heading-up map at 200
      {200, 230, -5, 5, 40, -5 + 20, 5 - 40 * std::cos(rad(30))},
      // bearings outside 0..360 are the same directions
      {0, 450, 0, 0, 10, 10, 0},
      {0, -90, 0, 0, 10, -10, 0},
      {720, 0, 3, 4, 0, 3, 4},
  };
  for (const PolarCase& c : cases) {
    double x = -1, y = -1;
    polar_to_screen(c.map_up, c.bearing, c.ox, c.oy, c.d, &x, &y);
    EXPECT_NEAR(x, c.x, 1e-9) << "map_up " << c.map_up << " bearing " << c.bearing;
    EXPECT_NEAR(y, c.y, 1e-9) << "map_up " << c.map_up << " bearing " << c.bearing;
  }
}

TEST(Projection, QuarterTurnsAreExact) {
  double x, y;
  polar_to_screen(0, 90, 122, 249, 100, &x, &y);
  EXPECT_EQ(x, 222.0);
  EXPECT_EQ(y, 249.0);
  polar_to_screen(30, 300, 122, 249, 100, &x, &y);
  EXPECT_EQ(x, 22.0);
  EXPECT_EQ(y, 249.0);
  int32_t ix, iy;
  // Exactly abeam: the point must stay on the origin's line, not drop a pixel by rounding.
  polar_to_screen_int(0, 90, 122, 249, 100, &ix, &iy);
  EXPECT_EQ(ix, 222);
  EXPECT_EQ(iy, 249);
  polar_to_screen_int(0, 270, 122, 249, 100, &ix, &iy);
  EXPECT_EQ(ix, 22);
  EXPECT_EQ(iy, 249);
}

TEST(Projection, MirroredAboutTheHorizontal) {
  // Differences of 90.5 and 89.5 degrees: just below and just above the origin's line.
  double x1, y1, x2, y2;
  polar_to_screen(100, 190.5, 0, 0, 100, &x1, &y1);
  polar_to_screen(100, 189.5, 0, 0, 100, &x2, &y2);
  EXPECT_GT(y1, 0.0);
  EXPECT_LT(y2, 0.0);
  EXPECT_EQ(x1, x2);
  EXPECT_EQ(y1, -y2);
  EXPECT_NEAR(y1, 100 * std::sin(rad(0.5)), 1e-12);
}

TEST(Projection, IntTruncatesTowardZero) {
  int32_t x = 0, y = 0;
  polar_to_screen_int(77, 77, 122, 249, 100.9, &x, &y);
  EXPECT_EQ(x, 122);
  EXPECT_EQ(y, 148);  // 148.1 truncated
  // Negative results truncate toward zero as well: -0.9 -> 0, -10.5 -> -10.
  polar_to_screen_int(0, 270, 0, 0, 0.9, &x, &y);
  EXPECT_EQ(x, 0);
  polar_to_screen_int(0, 270, 0, 0, 10.5, &x, &y);
  EXPECT_EQ(x, -10);
  polar_to_screen_int(0, 180, 5, 5, 10.5, &x, &y);
  EXPECT_EQ(y, 15);
}

TEST(Projection, IntSaturatesHugeAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  int32_t x = 1, y = 1;
  polar_to_screen_int(0, 90, 0, 0, 1e300, &x, &y);
  EXPECT_EQ(x, INT32_MAX);
  EXPECT_EQ(y, 0);
  polar_to_screen_int(0, 0, 0, 0, 1e300, &x, &y);
  EXPECT_EQ(y, INT32_MIN);
  polar_to_screen_int(0, 0, 10, 10, nan, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  polar_to_screen_int(nan, 0, 10, 10, 5, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  polar_to_screen_int(0, inf, 10, 10, 5, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // Origins at the ends of the i32 range do not wrap.
  polar_to_screen_int(0, 90, INT32_MAX, INT32_MIN, 1000, &x, &y);
  EXPECT_EQ(x, INT32_MAX);
  EXPECT_EQ(y, INT32_MIN);
}

TEST(MapScale, UsableRangesOnly) {
  double s = -1;
  EXPECT_TRUE(map_scale(100, 40, &s));
  EXPECT_DOUBLE_EQ(s, 2.5);
  const double bad[] = {0.0, -0.0, -10.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  for (double r : bad) {
    s = -1;
    EXPECT_FALSE(map_scale(100, r, &s)) << r;
    EXPECT_EQ(s, 0.0);
    EXPECT_FALSE(map_range_usable(r)) << r;
  }
  // A range so small that the scale overflows is not drawable either.
  EXPECT_FALSE(map_scale(1e300, 1e-300, &s));
  EXPECT_TRUE(map_range_usable(0.5));
}

TEST(MapLayerSpace, FactorsAndTranslation) {
  // 244 x 302 grid on a 488 x 604 surface, centre (122, 249).
  MapLayerSpace m = map_layer_space(488, 604, 244, 302, 122, 249);
  ASSERT_TRUE(m.valid);
  EXPECT_DOUBLE_EQ(m.sx, 1092.0 / 244.0);
  EXPECT_DOUBLE_EQ(m.sy, 1092.0 / 302.0);
  EXPECT_DOUBLE_EQ(m.scale_x, 488.0 / 1092.0);
  EXPECT_DOUBLE_EQ(m.scale_y, 604.0 / 1092.0);
  EXPECT_DOUBLE_EQ(m.translate_x, 122 * 1092.0 / 244.0);
  EXPECT_DOUBLE_EQ(m.translate_y, 249 * 1092.0 / 302.0);
  // A design offset (dx, dy) from the centre lands on pixel centre + (dx, dy) * (w / W, h / H).
  const double dx = 10, dy = -20;
  EXPECT_NEAR((m.translate_x + dx * m.sx) * m.scale_x, (122 + dx) * 2.0, 1e-9);
  EXPECT_NEAR((m.translate_y + dy * m.sy) * m.scale_y, (249 + dy) * 2.0, 1e-9);

  DisplayState st;
  st.pixel_width = 488;
  st.pixel_height = 604;
  MapLayerSpace m2 = map_layer_space(st, 244, 302, 122, 249);
  EXPECT_EQ(m2.sx, m.sx);
  EXPECT_EQ(m2.translate_y, m.translate_y);
}

TEST(MapLayerSpace, BadSizesGiveNoSpace) {
  EXPECT_FALSE(map_layer_space(0, 0, 244, 302, 0, 0).valid);
  EXPECT_FALSE(map_layer_space(100, -5, 244, 302, 0, 0).valid);
  EXPECT_FALSE(map_layer_space(100, 100, 0, 302, 0, 0).valid);
  EXPECT_FALSE(map_layer_space(100, 100, 244, std::nan(""), 0, 0).valid);
  EXPECT_FALSE(map_layer_space(100, 100, 244, 302, std::nan(""), 0).valid);
  // Sums that overflow i32 are fine in double.
  MapLayerSpace m = map_layer_space(INT32_MAX, INT32_MAX, 244, 302, 1, 1);
  EXPECT_TRUE(m.valid);
  EXPECT_DOUBLE_EQ(m.scale_x, 0.5);
}

TEST(MapLayerSpace, P1000Variant) {
  MapLayerSpace m = p1000_map_layer_space(400, 300, 200, 150, 100.7, 75.3);
  ASSERT_TRUE(m.valid);
  EXPECT_DOUBLE_EQ(m.scale_x, 0.5);
  EXPECT_DOUBLE_EQ(m.scale_y, 0.5);
  EXPECT_DOUBLE_EQ(m.sx, 4.0);
  EXPECT_DOUBLE_EQ(m.sy, 4.0);
  EXPECT_EQ(m.translate_x, 0.0);
  EXPECT_EQ(m.origin_x, 402);  // 402.8 truncated
  EXPECT_EQ(m.origin_y, 301);  // 301.2 truncated
  EXPECT_FALSE(p1000_map_layer_space(0, 300, 200, 150, 0, 0).valid);
}

}  // namespace
}  // namespace vyr

/*
 * Checks that colour_from_settings packs three signed settings into an opaque ARGB value, one byte
 * each, by comparing whole 32-bit results.
 */
#include <gtest/gtest.h>

#include "display/colour.h"

namespace vyr {
namespace {

TEST(ColourFromSettings, OpaqueWithEachSettingInItsByte) {
  struct Case {
    int32_t r, g, b;
    uint32_t argb;
  };
  // 300 is 0x12C, so green keeps 0x2C and the carry must not reach red. -1 has the low byte 0xFF.
  const Case cases[] = {
      {0, 0, 0, 0xFF000000u},
      {10, 20, 30, 0xFF0A141Eu},
      {255, 255, 255, 0xFFFFFFFFu},
      {255, 0, 0, 0xFFFF0000u},
      {0, 0, 255, 0xFF0000FFu},
      // Out of range: only the low byte counts, neighbours stay untouched.
      {256, 0, 0, 0xFF000000u},
      {0, 300, 0, 0xFF002C00u},
      {-1, 0, 0, 0xFFFF0000u},
      {0, 0, -1, 0xFF0000FFu},
      {0, -256, 7, 0xFF000007u},
      {INT32_MIN, INT32_MAX, 0x1234, 0xFF00FF34u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(colour_from_settings(c.r, c.g, c.b), c.argb) << c.r << " " << c.g << " " << c.b;
}

}  // namespace
}  // namespace vyr

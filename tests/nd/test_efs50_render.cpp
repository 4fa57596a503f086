// Whole EFS 50 pictures rendered to pixels: a PNG of each main format for a look by eye, and
// checks that the surface holds the expected colours where the picture puts them.
#include <gtest/gtest.h>

#include "tests/nd/efs50_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Efs50, RendersCompassSectorAndTcasToPng) {
  nav1_received(true);
  heading_magnetic = 30.0;
  heading_bug = 60.0;
  nav1_obs = 45.0;
  nav1_course_deviation = 40.0;
  nav1_relative_bearing = 20.0;
  nav1_dme_distance = 12.3;
  ground_speed = 250.0;
  wind_speed = 20.0;
  wind_direction_magnetic = 270.0;
  efs50_bearing_pointer_1 = 1;
  efs50_bearing_pointer_2 = 3;
  const std::string dir = ::testing::TempDir();
  for (const int32_t mode : {1, 5, 8}) {
    efs50_mode = mode;
    draw(1, 532, 460);
    const std::string path = dir + "efs50_ehsi_mode" + std::to_string(mode) + ".png";
    EXPECT_TRUE(gp::write_png(surface_->context(), path)) << path;
    EXPECT_TRUE(rec_.failures().empty()) << dump();
  }
  // The digital heading in mode 1 at twice the design size: green digits in the lubber box.
  efs50_mode = 1;
  draw(1, 532, 460);
  bool green = false;
  for (int y = 2 * 0; y < 2 * 15 && !green; ++y) {
    for (int x = 2 * 114; x < 2 * 144 && !green; ++x) green = surface_->argb(x, y) == kEfsGreen;
  }
  EXPECT_TRUE(green);
}

}  // namespace
}  // namespace vyr::test

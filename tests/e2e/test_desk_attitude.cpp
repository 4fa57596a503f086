// The attitude displays on the desk host in a climbing right turn: the desk's flight model
// speaks the host's attitude sense, so the horizon lies below the centre (nose up) and its right
// end stands higher than its left (right wing down) on the A320 EADI, the B777 PFD and the
// EFS 50 EADI, each at its real size.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "frame/module_state.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "host/resource_art.h"
#include "tests/support/desk_bench.h"

namespace {

using namespace vyr::host;

struct AttitudeCase {
  const char* gauge;
  double cx, cy;  // attitude centre in the surface's pixels
};

// The most frequent colour of a rectangle.
uint32_t main_colour(const vyr::gdiplus::PixelSurface& s, int x0, int y0, int x1, int y1) {
  std::map<uint32_t, int> count;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) ++count[s.pixel(x, y)];
  uint32_t best = 0;
  int most = -1;
  for (const auto& [c, n] : count)
    if (n > most) best = c, most = n;
  return best;
}

// The first row from y0 down where column x shows the ground colour; -1 none.
int horizon_row(const vyr::gdiplus::PixelSurface& s, int x, int y0, int y1, uint32_t ground) {
  for (int y = y0; y <= y1; ++y)
    if (s.pixel(x, y) == ground) return y;
  return -1;
}

using vyr::test::DeskPanel;

TEST(DeskAttitude, AClimbingRightTurnShowsNoseUpAndRightWingDown) {
  DeskPanel desk(
      "[Window00]\n"
      "gauge00=vyr1!A320_EADI_NB, 0, 0\n"
      "gauge01=vyr1!B777_PFD_NB, 320, 0\n"
      "gauge02=vyr1!EFS50_EADI_NB, 0, 320\n");
  ASSERT_TRUE(desk.ok_) << desk.why_;
  DeskSim& sim = desk.sim_;
  PanelRunner& runner = desk.runner_;
  runner.start();
  // A climb at 1500 ft/min with the heading bug 90 degrees to the right.
  sim.fm.on_ground = false;
  sim.fm.altitude = 5000.0;
  sim.fm.ap_master = true;
  sim.fm.altitude_hold = false;
  sim.fm.vs_select = 1500.0;
  sim.fm.heading_hold = true;
  sim.fm.heading_true = 90.0;
  sim.fm.heading_bug = 180.0;
  runner.frames(36);
  ASSERT_GT(sim.fm.bank, 10.0);   // the model itself: right wing down
  ASSERT_GT(sim.fm.pitch, 0.0);   // and nose up
  const AttitudeCase cases[] = {
      {"A320_EADI_NB", 149.0, 155.0 * 311.0 / 310.0},
      {"B777_PFD_NB", 115.0 * 247.0 / 260.0, 130.0 * 294.0 / 260.0},
      {"EFS50_EADI_NB", 129.0 * 280.0 / 266.0, 114.0 * 262.0 / 230.0},
  };
  const std::string cards = std::string(VYR_BINARY_DIR) + "/attitude_cards";
  std::filesystem::create_directories(cards);
  for (const AttitudeCase& c : cases) {
    SCOPED_TRACE(c.gauge);
    std::string why;
    EXPECT_TRUE(runner.snapshot({c.gauge, 1, false, 0}, cards + "/" + c.gauge + "_climbing_right_turn.png", why))
        << why;
    const GaugeInstance* gauge = nullptr;
    for (const auto& g : runner.instances())
      if (g->name() == c.gauge) gauge = g.get();
    ASSERT_NE(gauge, nullptr);
    ASSERT_FALSE(gauge->surfaces.empty());
    const vyr::gdiplus::PixelSurface& s = *gauge->surfaces[0].pixels;
    const int cx = static_cast<int>(c.cx), cy = static_cast<int>(c.cy);
    const uint32_t sky = main_colour(s, cx - 40, cy - 75, cx + 40, cy - 50);
    const uint32_t ground = main_colour(s, cx - 40, cy + 50, cx + 40, cy + 75);
    ASSERT_NE(sky, ground);
    const int left = horizon_row(s, cx - 25, cy - 60, cy + 60, ground);
    const int right = horizon_row(s, cx + 25, cy - 60, cy + 60, ground);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    EXPECT_LT(right, left - 5) << "the horizon's right end should stand higher (right wing down)";
    EXPECT_GT((left + right) / 2.0, cy + 2.0) << "the horizon should lie below the centre (nose up)";
  }
  runner.stop();
}

// The EFS 50 EADI's inclinometer ball on the desk: the host moves it across by the turn
// coordinator's ball and a little up as it leaves the centre, and shows it there.
TEST(DeskAttitude, TheInclinometerBallFollowsTheTurnCoordinator) {
  DeskPanel desk("[Window00]\ngauge00=vyr1!EFS50_EADI, 0, 0\n");
  ASSERT_TRUE(desk.ok_) << desk.why_;
  DeskSim& sim = desk.sim_;
  PanelRunner& runner = desk.runner_;
  runner.start();
  const auto ball_centre_x = [&](double ball) {
    sim.set_token_raw(69, ball);
    runner.frames(1);
    const GaugeInstance& g = *runner.instances()[0];
    const vyr::ElementHeader* slider = nullptr;
    for (const auto& e : g.elements)
      if (e->element_type == vyr::kElementSlider) slider = e.get();
    EXPECT_NE(slider, nullptr);
    if (slider == nullptr) return -1.0;
    EXPECT_NEAR(slider->slider_dx, 0.28 * ball, 1e-9);
    EXPECT_NEAR(slider->slider_dy, -0.025 * std::fabs(ball), 1e-9);
    // Where the ball's black shows in the tube's row on the host's picture.
    const std::string path = std::string(VYR_BINARY_DIR) + "/attitude_cards/efs50_eadi_ball_" +
                             std::to_string(static_cast<int>(ball)) + ".png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string why;
    EXPECT_TRUE(runner.snapshot({"EFS50_EADI", 1, false, 0}, path, why)) << why;
    Picture shot;
    EXPECT_TRUE(read_png(path, shot));
    double sum = 0.0;
    int n = 0;
    for (int x = 150; x < 240; ++x) {
      const uint32_t p = shot.at(x, 347);
      if ((p >> 24) == 0xFF && (p & 0xFFFFFFu) == 0x0A0A0Au) sum += x, ++n;
    }
    return n > 0 ? sum / n : -1.0;
  };
  const double centre = ball_centre_x(0.0);
  const double right = ball_centre_x(40.0);
  const double left = ball_centre_x(-40.0);
  EXPECT_NEAR(centre, 185 + 7, 1.0);
  EXPECT_NEAR(right - centre, 11.0, 1.0);  // 0.28 x 40, whole pixels
  EXPECT_NEAR(centre - left, 11.0, 1.0);
  runner.stop();
}

}  // namespace

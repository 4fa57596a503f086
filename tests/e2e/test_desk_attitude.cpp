// The attitude displays on the desk host in a climbing right turn: the desk's flight model
// speaks the host's attitude sense, so the horizon lies below the centre (nose up) and its right
// end stands higher than its left (right wing down) on the A320 EADI, the B777 PFD and the
// EFS 50 EADI, each at its real size.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame/module_state.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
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

TEST(DeskAttitude, AClimbingRightTurnShowsNoseUpAndRightWingDown) {
  vyr::test::DeskPanel desk;
  ASSERT_TRUE(desk.load("[Window00]\n"
                        "gauge00=vyr1!A320_EADI_NB, 0, 0\n"
                        "gauge01=vyr1!B777_PFD_NB, 320, 0\n"
                        "gauge02=vyr1!EFS50_EADI_NB, 0, 320\n"))
      << desk.why_;
  PanelRunner& runner = desk.runner_;
  DeskSim& sim = desk.sim_;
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
  runner.frames(108);             // six seconds: rolled in at an airliner's roll rate
  ASSERT_GT(sim.fm.bank, 20.0);   // the model itself: right wing down
  ASSERT_GT(sim.fm.pitch, 0.0);   // and nose up
  const AttitudeCase cases[] = {
      {"A320_EADI_NB", 149.0, 155.0 * 311.0 / 310.0},
      {"B777_PFD_NB", 115.0 * 247.0 / 260.0, 130.0 * 294.0 / 260.0},
      {"EFS50_EADI_NB", 129.0 * 280.0 / 266.0, 114.0 * 262.0 / 230.0},
  };
  for (const AttitudeCase& c : cases) {
    SCOPED_TRACE(c.gauge);
    desk.snapshot(c.gauge, "attitude_cards", std::string(c.gauge) + "_climbing_right_turn.png");
    const GaugeInstance* gauge = desk.gauge(c.gauge);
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

}  // namespace

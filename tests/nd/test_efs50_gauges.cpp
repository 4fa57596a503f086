// The EFS 50 display gauges as the host calls them: draw modes around the popup windows and
// the click area that opens the EHSI popup.
#include <gtest/gtest.h>

#include "frame/gauge_frame.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/efs50.h"
#include "nd/nd_state.h"
#include "platform/gauge/gauge_records.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

int strings(gp::Recorder* rec) { return rec == nullptr ? -1 : rec->count(gp::RecordKind::DrawString); }

TEST(Efs50Gauges, EhsiAndTcasAroundTheirPopups) {
  host::DeskSim sim;
  sim.install();
  sim.set_token_raw(773, 1.0);
  efs50_mode = 1;
  test::GaugeInstance ehsi("EFS50_EHSI");
  test::GaugeInstance popup("EFS50_EHSI_NB", "WN");
  test::GaugeInstance vc2("EFS50_EHSI", "VC2");
  test::GaugeInstance tcas_vc2("EFS50_TCAS", "VC2");
  for (test::GaugeInstance* g : {&ehsi, &popup, &vc2, &tcas_vc2}) ASSERT_TRUE(g->open());
  sim.tick();
  display_power = 1;
  ehsi.draw();
  EXPECT_GT(strings(ehsi.recorder(1)), 0);
  EXPECT_EQ(efs50_ehsi_state.pixel_width, 280);

  sim.set_window_visible(4008, true);
  ehsi.recorder(1)->clear();
  ehsi.draw();
  EXPECT_EQ(strings(ehsi.recorder(1)), 0);  // cleared only
  popup.draw();
  EXPECT_GT(strings(popup.recorder(1)), 0);
  vc2.draw();
  EXPECT_GT(strings(vc2.recorder(1)), 0);  // reduced mode still draws

  sim.set_window_visible(4010, true);
  tcas_vc2.draw();
  EXPECT_EQ(strings(tcas_vc2.recorder(1)), 0);  // no reduced mode: cleared
  for (test::GaugeInstance* g : {&ehsi, &popup, &vc2, &tcas_vc2}) g->disconnect();
  sim.uninstall();
}

TEST(Efs50Gauges, ScreenClickTogglesThePopup) {
  host::DeskSim sim;
  sim.install();
  test::GaugeInstance ehsi("EFS50_EHSI_NB");
  ASSERT_TRUE(ehsi.valid());
  sim.set_window_visible(4008, false);
  EXPECT_TRUE(ehsi.click(150, 150));
  ASSERT_EQ(sim.window_toggles.size(), 1u);
  EXPECT_EQ(sim.window_toggles[0], 4008u);
  toggle_efs50_ehsi_window(0, 0, 0);
  ASSERT_EQ(sim.window_toggles.size(), 2u);
  EXPECT_EQ(sim.window_toggles[1], 4008u);
  sim.uninstall();
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// The EADI's inclinometer ball: a slider element on the bezel, moved across by host variable 69
// and up by efs50_inclinometer_offset; the bare-screen gauge has none.
TEST(Efs50Gauges, TheEadiBezelCarriesTheInclinometerBall) {
  host::DeskSim sim;
  sim.install();
  test::GaugeInstance eadi("EFS50_EADI");
  ASSERT_TRUE(eadi.valid());
  const ElementHeader* ball = eadi.element(2);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->element_type, kElementSlider);
  EXPECT_EQ(ball->resource_id, 406u);
  EXPECT_EQ(ball->x, 185);
  EXPECT_EQ(ball->y, 335);
  EXPECT_EQ(ball->width, 14);
  EXPECT_EQ(ball->height, 18);
  EXPECT_EQ(ball->image_flags, 3u);
  EXPECT_EQ(ball->slider_x_variable, 69u);
  EXPECT_DOUBLE_EQ(ball->slider_x_scale, 0.28);
  EXPECT_DOUBLE_EQ(ball->slider_y_scale, -1.0);
  ASSERT_EQ(ball->slider_y_callback, &efs50_inclinometer_offset);
  const struct {
    double ball, offset;
  } cases[] = {{0.0, 0.0}, {40.0, 1.0}, {-40.0, 1.0}, {-127.0, 3.175}};
  for (const auto& c : cases) {
    sim.set_token_raw(69, c.ball);
    EXPECT_NEAR(efs50_inclinometer_offset(nullptr), c.offset, 1e-12) << c.ball;
  }
  test::GaugeInstance bare("EFS50_EADI_NB");
  ASSERT_TRUE(bare.valid());
  for (int n = 0; n < 4; ++n) {
    const ElementHeader* e = bare.element(n);
    if (e != nullptr) { EXPECT_NE(e->element_type, kElementSlider) << n; }
  }
  sim.uninstall();
}

}  // namespace
}  // namespace vyr

// The QV B737 ND drawn through its gauges as the host calls them: the draw modes of the
// instances around the popup window, the on-screen flag, and the shared state of the variants.
#include <gtest/gtest.h>

#include "frame/gauge_frame.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"
#include "platform/gauge/gauge_records.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

class B737ndGauges : public ::testing::Test {
 protected:
  void SetUp() override {
    sim_.install();
    sim_.set_token_raw(773, 1.0);  // avionics powered
  }
  host::DeskSim sim_;
};

int strings(gp::Recorder* rec) { return rec == nullptr ? -1 : rec->count(gp::RecordKind::DrawString); }

TEST_F(B737ndGauges, InstancesAroundThePopupWindow) {
  test::GaugeInstance main_nd("QV_B737_ND");
  test::GaugeInstance popup_nd("QV_B737_ND_NB", "WN");
  test::GaugeInstance vc2("QV_B737_ND_BR", "VC2");
  for (test::GaugeInstance* g : {&main_nd, &popup_nd, &vc2}) ASSERT_TRUE(g->open());
  sim_.set_window_visible(0, true);
  sim_.tick();
  display_power = 1;  // the tick samples it on its first frame of the cycle
  main_nd.draw();
  ASSERT_NE(main_nd.recorder(1), nullptr);
  EXPECT_GT(strings(main_nd.recorder(1)), 0);
  EXPECT_EQ(main_nd.element(1)->image_flags & kImageOnScreen, 0u);
  EXPECT_EQ(b737nd_state.pixel_width, 247);
  EXPECT_EQ(b737nd_state.pixel_height, 294);

  // The popup shows the display: the main instance only clears, the popup's own draws.
  sim_.set_window_visible(4011, true);
  main_nd.recorder(1)->clear();
  main_nd.draw();
  EXPECT_EQ(strings(main_nd.recorder(1)), 0);
  EXPECT_EQ(main_nd.recorder(1)->count(gp::RecordKind::Clear), 1);
  popup_nd.draw();
  EXPECT_GT(strings(popup_nd.recorder(1)), 0);
  // "VC2" draws too, in the reduced mode.
  vc2.draw();
  EXPECT_GT(strings(vc2.recorder(1)), 0);
  for (test::GaugeInstance* g : {&main_nd, &popup_nd, &vc2}) g->disconnect();
}

}  // namespace
}  // namespace vyr

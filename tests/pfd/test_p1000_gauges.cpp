// The P1000 MFD gauges draw the display through the frame, and the control panel counts its draws.
#include <gtest/gtest.h>

#include "frame/gauge_frame.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "pfd/pfd_state.h"
#include "platform/gauge/gauge_records.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

TEST(P1000Gauges, BezelAndBezelLessInstancesDrawTheSamePicture) {
  host::DeskSim sim;
  sim.install();
  sim.set_token_raw(773, 1.0);  // avionics powered
  test::GaugeInstance bezel("P1000_MFD");
  test::GaugeInstance nb("P1000_MFD_NB");
  test::GaugeInstance panel("P1000_MFD_CNTR");
  for (test::GaugeInstance* g : {&bezel, &nb, &panel}) ASSERT_TRUE(g->open());
  sim.set_window_visible(0, true);
  sim.tick();
  display_power = 1;
  display_refresh_tick = 0;
  bezel.draw();
  gp::Recorder* r = bezel.recorder(1);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->find_text("HDG"), nullptr);
  EXPECT_EQ(p1000mfd_state.pixel_width, 272);
  EXPECT_EQ(p1000mfd_state.pixel_height, 314);
  nb.draw();
  ASSERT_NE(nb.recorder(0), nullptr);
  EXPECT_NE(nb.recorder(0)->find_text("HDG"), nullptr);
  // The control panel is in use from its first drawn frame; the legends turn to the VNAV menu.
  panel.draw();
  EXPECT_EQ(p1000mfd_cntr_active, 1u);
  EXPECT_EQ(p1000mfd_cntr_draw_count, 1u);
  display_refresh_tick = 0;
  bezel.recorder(1)->clear();
  bezel.draw();
  EXPECT_NE(bezel.recorder(1)->find_text("VNAV"), nullptr);
  for (test::GaugeInstance* g : {&bezel, &nb, &panel}) g->disconnect();
  sim.uninstall();
}

}  // namespace
}  // namespace vyr

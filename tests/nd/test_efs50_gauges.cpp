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

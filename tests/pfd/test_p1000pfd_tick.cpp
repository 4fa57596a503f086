// What the FMS tick keeps for the P1000 PFD: the elapsed-time count while it runs, and the
// previous samples, which differ exactly on the tick on which their value changed.
#include <gtest/gtest.h>

#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "host/desk_sim.h"
#include "pfd/pfd_state.h"

namespace vyr {
namespace {

class P1000PfdTick : public ::testing::Test {
 protected:
  void SetUp() override { sim_.install(); }
  void TearDown() override { sim_.uninstall(); }
  void tick() {
    sim_.tick();
    fms_update();
  }
  host::DeskSim sim_;
};

TEST_F(P1000PfdTick, ElapsedTimeCountsSimulatorSecondsWhileRunning) {
  for (int i = 0; i < 18 * 3; ++i) tick();
  EXPECT_EQ(p1000pfd_et_seconds, 0);
  p1000pfd_et_running = 1;
  for (int i = 0; i < 18 * 5; ++i) tick();
  EXPECT_GE(p1000pfd_et_seconds, 4);
  EXPECT_LE(p1000pfd_et_seconds, 6);
  const int32_t at_stop = p1000pfd_et_seconds;
  p1000pfd_et_running = 0;
  for (int i = 0; i < 18 * 2; ++i) tick();
  EXPECT_EQ(p1000pfd_et_seconds, at_stop);
}

TEST_F(P1000PfdTick, PreviousSamplesDifferOnlyOnTheTickOfAChange) {
  for (int i = 0; i < 40; ++i) tick();
  // Each pair equal after quiet ticks.
  const auto pairs_equal = [] {
    return prev_vertical_speed == vertical_speed && prev_ap_vs_bug == ap_vs_bug &&
           prev_indicated_altitude == indicated_altitude && prev_altimeter_setting_mb == altimeter_setting_mb &&
           prev_nav1_glideslope_deviation == nav1_glideslope_deviation;
  };
  EXPECT_TRUE(pairs_equal());
  sim_.fm.altitude += 100.0;
  tick();
  EXPECT_NE(prev_indicated_altitude, indicated_altitude);
  EXPECT_DOUBLE_EQ(indicated_altitude - prev_indicated_altitude, 100.0);
  tick();
  EXPECT_EQ(prev_indicated_altitude, indicated_altitude);
  // A value sampled on some frames only: the pair differs on the frame that saw the change.
  sim_.set_token(75, 1000.0);
  int ticks = 0;
  while (prev_altimeter_setting_mb == altimeter_setting_mb && ticks < 18) {
    tick();
    ++ticks;
  }
  EXPECT_LT(ticks, 18);
  EXPECT_EQ(prev_altimeter_setting_mb, 1013.25);
  // The next samples find it unchanged.
  for (int i = 0; i < 18; ++i) tick();
  EXPECT_EQ(prev_altimeter_setting_mb, altimeter_setting_mb);
  EXPECT_NEAR(altimeter_setting_mb, 1000.0, 1e-6);
}

}  // namespace
}  // namespace vyr

// The SERVER gauge through the desk simulation: what it publishes, what it polls, the heading
// re-send and its key-handler life cycle.
#include <gtest/gtest.h>

#include <cstring>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "frame/key_events.h"
#include "frame/lvars.h"
#include "frame/server_gauge.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

// SetUp points the two server toggle hooks at lambdas that count here. Nothing sets the counts
// back to zero, so the exact count of 1 holds for one clicking test per process; a second one
// would have to compare with a starting value.
int lnav_toggles = 0;
int vnav_toggles = 0;

class ServerGauge : public ::testing::Test {
 protected:
  // The simulation must be installed before connect(), because connecting publishes variables and
  // registers the key handler with it. The hooks take lambdas without captures, which is why the
  // counters are globals and not members.
  void SetUp() override {
    sim.install();
    server_toggle_lnav = [] { ++lnav_toggles; };
    server_toggle_vnav = [] { ++vnav_toggles; };
    server.connect();
  }
  // The simulation is declared before the gauge, so the gauge is destroyed first and the
  // simulation outlives it.
  host::DeskSim sim;
  test::TempSim tmp;
  test::GaugeInstance server{"SERVER"};
};

TEST_F(ServerGauge, ConnectPublishesAndRegistersOnce) {
  EXPECT_EQ(sim.key_handler_count(), 1u);
  for (const char* name : kServerModuleVarNames) EXPECT_TRUE(sim.has_module_var(name)) << name;
  for (const char* name : kServerNamedVarNames) EXPECT_TRUE(sim.has_named(name)) << name;
  EXPECT_FALSE(sim.has_named("vyr_nd_mode_clicked"));  // polled, not created
  EXPECT_EQ(sim.named("vyr_server_active"), 1.0);
  EXPECT_EQ(sim.module_var("vyr_act_wpt_pos").type, 39u);
  EXPECT_EQ(sim.module_var("vyr_act_wpt_dist").type, 41u);
  EXPECT_EQ(sim.module_var("Vyr_FlightPlan").type, 38u);
  EXPECT_EQ(sim.module_var_u32("vyr_active"), 1u);
  EXPECT_EQ(sim.module_var_u32("vyr_fpln_wpt_cnt"), 0xFFFFFFFFu);
  EXPECT_STREQ(static_cast<const char*>(sim.module_var_pointer("vyr_act_wpt_id")), "INIT");
  // Compares addresses, not contents: the host is handed the active route array itself, so later
  // route changes need no new publishing.
  EXPECT_EQ(sim.module_var_pointer("Vyr_FlightPlan"), static_cast<void*>(active_route));
  // The host reads the live block through the addresses.
  fms_published.act_wpt_dist = 12.5;
  EXPECT_EQ(sim.module_var_f64("vyr_act_wpt_dist"), 12.5);
  server.connect();
  EXPECT_EQ(sim.key_handler_count(), 1u);
}

TEST_F(ServerGauge, DisconnectWithdrawsAndALaterConnectPublishesAgain) {
  server.disconnect();
  EXPECT_EQ(sim.key_handler_count(), 0u);
  EXPECT_EQ(sim.named("vyr_server_active"), 0.0);
  for (const char* name : kServerModuleVarNames) EXPECT_FALSE(sim.has_module_var(name)) << name;
  // A repeated disconnect must leave the registration mark at 0. If the mark were left set or went
  // below zero, the connect that follows could not register again and the count of 1 would fail.
  server.disconnect();
  EXPECT_EQ(key_handler_registered, 0u);
  server.connect();
  EXPECT_EQ(sim.key_handler_count(), 1u);
  EXPECT_EQ(sim.named("vyr_server_active"), 1.0);
  EXPECT_TRUE(sim.has_module_var("vyr_lnav_mode"));
}

TEST_F(ServerGauge, RegisteredHandlerReceivesHostKeyEvents) {
  const uint32_t before = nd_tcas_on;
  sim.host_key_event(key::kToggleTcas);
  EXPECT_NE(nd_tcas_on, before);
}

TEST_F(ServerGauge, ToggleCommandsActOnceAndAreReset) {
  struct Case {
    const char* var;
    double value;
    uint32_t* flag;
  };
  // Values 1, -1 and 2 all toggle, so the sign and size of a click do not matter. The TCAS flag is
  // listed twice; each case reads its own starting value, so the second simply flips it back.
  const Case cases[] = {
      {"vyr_nd_tcas_clicked", 1.0, &nd_tcas_on},       {"vyr_nd_tcas_clicked", -1.0, &nd_tcas_on},
      {"vyr_nd_apt_clicked", 1.0, &nd_airports_on},    {"vyr_nd_nav_clicked", 2.0, &nd_navaids_on},
      {"vyr_nd_int_clicked", 1.0, &nd_intersections_on}, {"vyr_nd_vor_adf_clicked", 1.0, &b737nd_vor_adf_on},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.var);
    const uint32_t before = *c.flag;
    sim.set_named(c.var, c.value);
    server.update();
    EXPECT_NE(*c.flag, before);
    EXPECT_EQ(sim.named(c.var), 0.0);
    // The click variable is now 0. Had it not been reset, this update would flip the flag a second
    // time, back to `before`.
    server.update();  // nothing more
    EXPECT_NE(*c.flag, before);
  }
  sim.set_named("vyr_lnav_clicked", 1.0);
  sim.set_named("vyr_vnav_clicked", 1.0);
  server.update();
  EXPECT_EQ(lnav_toggles, 1);
  EXPECT_EQ(vnav_toggles, 1);
  EXPECT_EQ(sim.named("vyr_lnav_clicked"), 0.0);
}

TEST_F(ServerGauge, RangeAndModeCommands) {
  sim.set_named("vyr_nd_range_clicked", 40.0);
  server.update();
  EXPECT_EQ(b737nd_range, 40.0);
  EXPECT_EQ(sim.named("vyr_nd_range"), 40.0);
  EXPECT_EQ(sim.named("vyr_nd_range_clicked"), 0.0);
  for (double bad : {0.0, -5.0}) {
    sim.set_named("vyr_nd_range_clicked", bad);
    server.update();
    EXPECT_EQ(b737nd_range, 40.0);
    EXPECT_EQ(sim.named("vyr_nd_range_clicked"), bad);  // not acted on, not reset
  }
  // The mode is cut to a whole number, not rounded: 5.7 selects mode 5, and the published variable
  // reads 5.0.
  sim.set_named("vyr_nd_mode_clicked", 5.7);
  server.update();
  EXPECT_EQ(b737nd_mode, 5);
  EXPECT_EQ(sim.named("vyr_nd_mode"), 5.0);
  EXPECT_EQ(sim.named("vyr_nd_mode_clicked"), 0.0);
  // A mode outside 1..7 is not taken; the variable is still reset.
  sim.set_named("vyr_nd_mode_clicked", 9.0);
  server.update();
  EXPECT_EQ(b737nd_mode, 5);
  EXPECT_EQ(sim.named("vyr_nd_mode"), 5.0);
  EXPECT_EQ(sim.named("vyr_nd_mode_clicked"), 0.0);
}

TEST_F(ServerGauge, ModeAndRangeSteps) {
  b737nd_mode = 3;
  sim.set_named("vyr_nd_mode_incr_clicked", 1.0);
  server.update();
  EXPECT_EQ(b737nd_mode, 4);
  sim.set_named("vyr_nd_mode_decr_clicked", 1.0);
  server.update();
  EXPECT_EQ(b737nd_mode, 3);
  // The range is compared with its own starting value. One step up and one down return to it as
  // long as the start is not already the largest range.
  const double range = b737nd_range;
  sim.set_named("vyr_nd_range_incr_clicked", 1.0);
  server.update();
  EXPECT_GT(b737nd_range, range);
  sim.set_named("vyr_nd_range_decr_clicked", 1.0);
  server.update();
  EXPECT_EQ(b737nd_range, range);
}

TEST_F(ServerGauge, LnavHeadingTextOnFramesZeroSevenAndFourteen) {
  lnav_engaged = 1;
  course_to_steer = 123.7;
  fms_frame_counter = 3;
  server.update();
  EXPECT_EQ(sim.named("vyr_lnav_hdg_set"), 0.0);
  // The variable is zeroed before each update so that a text left from the previous frame cannot
  // pass. The course 123.7 is published cut to 123; frame 3 above publishes nothing.
  for (uint32_t frame : {0u, 7u, 14u}) {
    sim.set_named("vyr_lnav_hdg_set", 0.0);
    fms_frame_counter = frame;
    server.update();
    EXPECT_EQ(sim.named("vyr_lnav_hdg_set"), 123.0) << frame;
  }
  lnav_engaged = 0;
  sim.set_named("vyr_lnav_hdg_set", 0.0);
  fms_frame_counter = 0;
  server.update();
  EXPECT_EQ(sim.named("vyr_lnav_hdg_set"), 0.0);
}

TEST_F(ServerGauge, HeadingIsResentInWholeDegreesOnlyWhileTheBugIsOff) {
  lnav_engaged = 1;
  ap_heading_hold = 1;
  reset_ap_hdg = 1;
  fms_frame_counter = 5;
  course_to_steer = 90.4;
  sim.fm.heading_bug = 120.0;
  server.update();
  ASSERT_EQ(sim.keys_sent(key::kHeadingBug).size(), 1u);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug)[0].value, 90u);
  // The desk autopilot took the bug to 90: the next updates send nothing.
  for (int i = 0; i < 5; ++i) server.update();
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug).size(), 1u);
  // The results fit a course cut to whole degrees and a bug rounded to the nearest, with 360 read
  // as 0. Course 359.6 gives 359 against a bug of 0, so it is sent; course 0.4 gives 0 and bug
  // 359.7 also 0, so it is not.
  const struct {
    double course, bug;
    bool sent;
  } cases[] = {{90.4, 89.6, false}, {359.6, 0.2, true}, {0.4, 359.7, false}, {10.9, 10.4, false}};
  for (const auto& c : cases) {
    sim.key_log.clear();
    course_to_steer = c.course;
    sim.fm.heading_bug = c.bug;
    server.update();
    EXPECT_EQ(sim.keys_sent(key::kHeadingBug).size(), c.sent ? 1u : 0u) << c.course << " " << c.bug;
  }
  // Without ResetApHdg, heading hold or LNAV nothing is sent.
  for (int which = 0; which < 3; ++which) {
    // Each pass takes away one of the three conditions and leaves the other two set. Course 200
    // against bug 100 would be sent if the missing condition were not checked.
    lnav_engaged = which != 0;
    ap_heading_hold = which != 1;
    reset_ap_hdg = which != 2;
    sim.key_log.clear();
    course_to_steer = 200.0;
    sim.fm.heading_bug = 100.0;
    server.update();
    EXPECT_TRUE(sim.keys_sent(key::kHeadingBug).empty()) << which;
  }
}

TEST_F(ServerGauge, BindingsRestForThreeUpdatesAfterAnLnavToggle) {
  parse_lvar_line("SW_RANGE=1,MapRange=80");
  sim.set_named("SW_RANGE", 1.0);
  b737nd_range = 10.0;
  // The binding would set the range to 80 on the first update. The pause holds it back for three,
  // so 10 must survive updates one to three and 80 arrives with the fourth.
  lvar_pause_updates = 3;
  for (int i = 0; i < 3; ++i) {
    server.update();
    EXPECT_EQ(b737nd_range, 10.0) << i;
  }
  server.update();
  EXPECT_EQ(b737nd_range, 80.0);
}

TEST_F(ServerGauge, PreDrawOnlyRunsTheTick) {
  server.draw();
  EXPECT_EQ(sim.key_log.size(), 0u);
}

}  // namespace
}  // namespace vyr

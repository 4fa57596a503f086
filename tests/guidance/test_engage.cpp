/*
 * Switches LNAV and VNAV on and off and checks that the engaged flags, the panel variables
 * vyr_lnav and vyr_vnav and the autopilot keys follow. Tests write the shared guidance variables
 * by hand, call a toggle or a single guidance function, and read the results from those variables
 * and the simulator. A route has to be laid before toggling, because without an active waypoint
 * the toggles refuse. Where step() is used, the tick samples the simulator again and may replace
 * values planted by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/server_gauge.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "guidance/lnav_vnav.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "guidance_fixture.h"
#include "navdb/geodesy.h"

using namespace vyr;
using vyr::test::FmsFixture;
using vyr::test::set_active_route;

namespace {

// Both panel variables start at 0.5, which is neither on nor off, so a later 0.0 or 1.0 shows that
// the code under test wrote it.
struct Engage : FmsFixture {
  void SetUp() override {
    FmsFixture::SetUp();
    sim.create_named("vyr_lnav", 0.5);
    sim.create_named("vyr_vnav", 0.5);
  }
};

TEST_F(Engage, WithoutAnActiveWaypointNothingEngagesButTheStateIsPublished) {
  active_wpt_index = 999;
  toggle_lnav();
  toggle_vnav();
  EXPECT_EQ(lnav_engaged, 0u);
  EXPECT_EQ(vnav_engaged, 0u);
  EXPECT_EQ(sim.named("vyr_lnav"), 0.0);
  EXPECT_EQ(sim.named("vyr_vnav"), 0.0);
  EXPECT_EQ(mcu_redraw, 1);
  // 999 makes the next tick bring this counter to 0, its refresh value, so the text displays
  // redraw although nothing engaged.
  EXPECT_EQ(display_refresh_tick, 999);
  EXPECT_EQ(lvar_pause_updates, 3);
  EXPECT_TRUE(sim.key_log.empty());
}

TEST_F(Engage, LnavStartsADirectLegFromThePresentPosition) {
  hdg_hold_on_lnav_on = 1;
  lnav_on_nav_lock = 1;
  magnetic_variation = 20.0;
  aircraft_lat = 0.0;
  aircraft_lon = 0.0;
  set_active_route({{"ORIG", 0, -1}, {"A", 0.5, 0.5}, {"DEST", 0, 2}});
  // No tick runs here: the toggle itself takes the origin and course from the position and
  // variation set above. The bearing to A is about 45 degrees true, so the course is about 25.
  toggle_lnav();
  EXPECT_EQ(lnav_engaged, 1u);
  EXPECT_EQ(sim.named("vyr_lnav"), 1.0);
  EXPECT_EQ(direct_leg_active, 1u);
  EXPECT_EQ(direct_origin_lat, 0.0);
  EXPECT_EQ(direct_origin_lon, 0.0);
  double d, brg;
  great_circle_dist_brg(0, 0, 0.5, 0.5, d, brg);
  EXPECT_NEAR(direct_course, brg - 20.0, 1e-12);  // magnetic
  ASSERT_EQ(sim.key_log.size(), 2u);
  EXPECT_EQ(sim.key_log[0].id, key::kHeadingHoldOn);
  EXPECT_EQ(sim.key_log[1].id, key::kAfterLnavToggle);
}

// The bearing is about 10.4 degrees and the variation 10, which leaves 0.4, kept as 360.4. Code
// that reads direct_course must accept values above 360.
TEST_F(Engage, ADirectCourseNearNorthReadsAbove360) {
  magnetic_variation = 10.0;
  set_active_route({{"ORIG", -1, 0}, {"A", 1.0, std::tan(10.4 * kDegToRad)}, {"DEST", 2, 0}});
  toggle_lnav();
  EXPECT_NEAR(direct_course, 360.4, 0.01);
}

TEST_F(Engage, DisengagingLnavLeavesTheHoldListButEndsThePattern) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
  toggle_lnav();
  // Planted after the first toggle, because engaging sets up a direct leg of its own. Hold entries
  // count from 1, so a single hold sits in hold_list[1].
  hold_count = 1;
  hold_list[1].active_leg = 1;
  hold_list[1].committed = 1;
  holds_present = 1;
  direct_leg_active = 1;
  wpt_sequenced = 1;
  toggle_lnav();
  EXPECT_EQ(lnav_engaged, 0u);
  EXPECT_EQ(sim.named("vyr_lnav"), 0.0);
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].active_leg, 0);
  EXPECT_EQ(holds_present, 0u);
  EXPECT_EQ(hold_exit_mode, 1);
  EXPECT_EQ(direct_leg_active, 0u);
  EXPECT_EQ(wpt_sequenced, 0u);
}

// Engaged 40 nm from the waypoint with the waypoint 30 degrees off the nose: the first tick
// steers straight at it from the present position, and the direct leg ends at once since the
// aircraft is on it.
TEST_F(Engage, FortyMilesOutAndThirtyDegreesOffTheNoseTheFirstCourseIsTheBearing) {
  // A bearing of 60 degrees splits into 20 nm north and 34.6 nm east; dividing by 60 turns miles
  // into degrees, about 0.33 and 0.58.
  const double north = 40.0 * std::cos(60.0 * kDegToRad) / 60.0;
  const double east = 40.0 * std::sin(60.0 * kDegToRad) / 60.0;
  set_active_route({{"ORIG", 0, -1}, {"A", north, east}, {"B", north, east + 1}, {"DEST", 0, 3}});
  to_frame_zero();  // heading hold sampled; the aircraft moved 0.07 nm east meanwhile
  toggle_lnav();
  step();
  double d = 0.0, brg = 0.0;
  great_circle_dist_brg(direct_origin_lat, direct_origin_lon, north, east, d, brg);
  EXPECT_NEAR(leg_length, d, 1e-9);  // the leg starts at the direct origin
  EXPECT_NEAR(d, 40.0, 0.1);
  EXPECT_NEAR(brg, 60.0, 0.1);
  EXPECT_NEAR(bearing_to_active_wpt, brg, 0.01);
  EXPECT_NEAR(course_to_steer, bearing_to_active_wpt, 0.05);
  EXPECT_EQ(direct_leg_active, 0u);  // on the direct leg already: it ends at once
  EXPECT_EQ(wpt_sequenced, 0u);      // and LNAV steers straight to the waypoint
  ASSERT_FALSE(sim.keys_sent(key::kHeadingBug).empty());
  // The bug is sent in whole degrees with the fraction cut off, not rounded: a course of 59.9 goes
  // out as 59.
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug).back().value,
            static_cast<uint32_t>(std::trunc(course_to_steer)));
}

TEST_F(Engage, VnavEngagementRestartsTheCommandState) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
  vnav_speed_set = 1;
  vnav_alt_set = 1;
  vnav_commanded_alt = 5000;
  vnav_commanded_speed = 250;
  vnav_commanded_mach = 78;
  vnav_set_spd = 2;  // suspended by a manual speed change
  toggle_vnav();
  EXPECT_EQ(vnav_engaged, 1u);
  EXPECT_EQ(sim.named("vyr_vnav"), 1.0);
  EXPECT_EQ(vnav_speed_set, 0u);
  EXPECT_EQ(vnav_alt_set, 0u);
  EXPECT_EQ(vnav_force_speed, 1u);
  // -999 marks a target as not commanded, so the 5000 ft, 250 kt and 78 of the earlier engagement
  // cannot be taken for current ones.
  EXPECT_EQ(vnav_commanded_alt, -999);
  EXPECT_EQ(vnav_commanded_speed, -999);
  EXPECT_EQ(vnav_commanded_mach, -999);
  EXPECT_EQ(vnav_set_spd, 1);
  step();
  EXPECT_EQ(vnav_force_speed, 0u);  // one tick only
  toggle_vnav();
  EXPECT_EQ(vnav_engaged, 0u);
  EXPECT_EQ(sim.named("vyr_vnav"), 0.0);
}

// Every path that changes the flags writes the panel variables: here the disengagement at the
// last waypoint (LNAV always, VNAV with VnavOffAtLastWpt once the TOC is passed).
TEST_F(Engage, TheLastWaypointDisengagementsArePublished) {
  vnav_off_at_last_wpt = 1;
  lnav_off_at_last_wpt = 1;
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
  toggle_lnav();
  toggle_vnav();
  toc_passed = 1;
  // Being 1 nm from A with a change distance of 3 nm makes the stage sequence to DEST without
  // moving the aircraft.
  dist_to_active_wpt = 1.0;
  wpt_change_dist = 3.0;
  lnav_waypoint_stage();  // A passed: DEST is the last
  EXPECT_EQ(active_wpt_index, 2);
  EXPECT_EQ(vnav_engaged, 0u);
  EXPECT_EQ(lnav_engaged, 0u);
  EXPECT_EQ(sim.named("vyr_lnav"), 0.0);
  EXPECT_EQ(sim.named("vyr_vnav"), 0.0);
}

TEST_F(Engage, AManualAltitudeChangeThatEndsVnavIsPublished) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
  toggle_vnav();
  ASSERT_EQ(sim.named("vyr_vnav"), 1.0);
  vnav_off_on_man_alt_chg = 1;
  vnav_alt_set = 1;
  vnav_alt_cmd_tick = -999;
  vnav_commanded_alt = 5000;
  // The bug and its previous value are equal, so the pilot's change shows as the difference from
  // the commanded 5000 ft, not as movement within this call.
  ap_altitude_bug = prev_ap_altitude_bug = 7000.0;  // the pilot turned the knob
  vnav_vs_command();
  EXPECT_EQ(vnav_engaged, 0u);
  EXPECT_EQ(sim.named("vyr_vnav"), 0.0);
}

TEST_F(Engage, TheSnapshotCopiesTheLnavStateForTheServer) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
  dist_to_active_wpt = 12.5;
  cross_track_side = 2;
  cross_track_error = 0.7;
  desired_track = 95.0;
  bearing_to_active_wpt = 97.0;
  lnav_engaged = 1;
  fms_published.active = 0;
  fms_snapshot();
  EXPECT_EQ(fms_published.act_wpt_pos, 1u);
  EXPECT_EQ(fms_published.act_wpt_dist, 12.5);
  // Three legs publish 2: the count is the index of the last leg, with the origin at 0.
  EXPECT_EQ(fms_published.fpln_wpt_cnt, 2u);
  EXPECT_EQ(fms_published.xtk_err_dir, 2u);
  EXPECT_EQ(fms_published.xtk_err_dist, 0.7);
  EXPECT_EQ(fms_published.act_wpt_trk, 95.0);
  EXPECT_EQ(fms_published.act_wpt_brg, 97.0);
  EXPECT_EQ(fms_published.lnav_mode, 1u);
  EXPECT_EQ(fms_published.vnav_mode, 0u);
  EXPECT_EQ(fms_published.active, 1u);
  active_wpt_index = 999;
  fms_snapshot();
  EXPECT_EQ(fms_published.act_wpt_pos, 0u);
}

}  // namespace

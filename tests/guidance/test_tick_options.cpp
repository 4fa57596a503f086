// The options of the FMS tick: one-times rate and pause at the TOD, pause at a distance from the
// destination, the arrival actions, the destination airport set-up, the plan load the MCU asks
// for and the autopilot-master speed option.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "frame/config.h"
#include "frame/fsuipc_offsets.h"
#include "frame/key_events.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_plan.h"
#include "guidance_fixture.h"
#include "tests/flightplan/route_files_fixture.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using vyr::test::FmsFixture;
using Keys = std::vector<host::KeyEventRecord>;

namespace {

using TickOptions = FmsFixture;

TEST_F(TickOptions, OneTimesRateStepsTheRateDownOnceATickUntilItReadsOne) {
  lnav_1x_at_tod = 1;
  // The fixture leaves the TOD unpassed and both options off, so each test arms just what it
  // needs; here the rate option and the TOD passage together start the stepping.
  tod_passed = 1;
  sim.fm.sim_rate = 4.0;
  step();
  step();
  EXPECT_EQ(sim.keys_sent(key::kSimRateDown).size(), 2u);  // 4 -> 2 -> 1
  // Done is set by a tick that already reads 1.0, not by the one that sends the last key. The
  // first two ticks send 4 to 2 and 2 to 1, and the third finds the rate right and latches.
  EXPECT_EQ(lnav1x_done, 0);
  step();
  EXPECT_EQ(lnav1x_done, 1);
  step(5);
  EXPECT_EQ(sim.keys_sent(key::kSimRateDown).size(), 2u);
  EXPECT_TRUE(sim.keys_sent(key::kSimRateUp).empty());
  EXPECT_DOUBLE_EQ(sim.fm.sim_rate, 1.0);
}

TEST_F(TickOptions, OneTimesRateStepsASlowRateUp) {
  lnav_1x_at_tod = 1;
  tod_passed = 1;
  sim.fm.sim_rate = 0.5;
  // The three ticks need one key only: 0.5 doubles to 1.0, and done is latched once the new rate
  // has been read.
  step(3);
  EXPECT_EQ(sim.key_log, (Keys{{key::kSimRateUp, 0}}));
  EXPECT_EQ(lnav1x_done, 1);
}

TEST_F(TickOptions, RateAndPauseWaitForTheTod) {
  lnav_1x_at_tod = 1;
  pause_at_tod = 1;
  sim.fm.sim_rate = 4.0;
  step(3);
  EXPECT_TRUE(sim.key_log.empty());
  // The rate is still 4.0, so a kSimRateDown in the log would show the switched-off option still
  // acting.
  lnav_1x_at_tod = 0;
  tod_passed = 1;
  step(3);
  EXPECT_EQ(sim.key_log, (Keys{{key::kPause, 0}}));  // the rate option is off
}

TEST_F(TickOptions, TodPauseIsSentOnceUntilTheTocRearmsIt) {
  pause_at_tod = 1;
  tod_passed = 1;
  step(4);
  EXPECT_EQ(sim.key_log, (Keys{{key::kPause, 0}}));
  // The request and the done flag are separate: sending the pause clears the first and sets the
  // second, and the second alone blocks a repeat.
  EXPECT_EQ(pause_at_tod, 0);
  EXPECT_EQ(pause_at_tod_done, 1);
  pause_at_tod = 1;  // a CDU page arms it again: the pause was already sent in this descent
  step(2);
  EXPECT_EQ(sim.key_log.size(), 1u);
  // pause_at_tod is still 1 from above, as the blocked ticks do not consume it. Clearing the done
  // flag is therefore enough to send the second pause.
  pause_at_tod_done = 0;  // re-armed at the next TOC
  step();
  EXPECT_EQ(sim.key_log.size(), 2u);
}

TEST(TickOptionsDistancePause, UsesTheRouteDistanceWithLnavAndTheDirectOneWithout) {
  // The limit is 30 nm. Without LNAV the direct 29 pauses although the route distance is 40; with
  // LNAV the route distance of 31 does not, although the direct one is 29. A distance of exactly
  // 30 does not pause yet, and without a planned descent even 10 does not.
  struct Case {
    uint32_t lnav;
    int32_t descent;
    double along;
    double direct;
    bool pauses;
  } cases[] = {
      {0, 1, 40.0, 29.0, true},  {1, 1, 31.0, 29.0, false}, {1, 1, 29.0, 40.0, true},
      {0, 1, 10.0, 30.0, false}, {0, 0, 10.0, 10.0, false},
  };
  host::DeskSim sim;
  sim.install();
  pause_dist_from_dest = 30;
  for (const Case& c : cases) {
    sim.key_log.clear();
    // Both flags are set again for each case, since a case that pauses leaves the request at 0 and
    // done at 1, which would silence the next one.
    pause_at_dist_from_dest = 1;
    pause_at_dist_done = 0;
    lnav_engaged = c.lnav;
    descent_planned = c.descent;
    dist_to_destination = c.along;
    gc_dist_to_destination = c.direct;
    tick_rate_and_pause_options();
    // The second call must add no key; where nothing is sent, the request has to stay armed.
    tick_rate_and_pause_options();
    const Keys expected = c.pauses ? Keys{{key::kPause, 0}} : Keys{};
    EXPECT_EQ(sim.key_log, expected) << c.lnav << ' ' << c.along << ' ' << c.direct;
    EXPECT_EQ(pause_at_dist_from_dest, c.pauses ? 0 : 1);
    EXPECT_EQ(pause_at_dist_done, c.pauses ? 1 : 0);
  }
}

TEST(TickOptionsArrival, AltimeterAndTowerOnceWithin25nm) {
  test::TempSim folder;
  host::DeskSim sim;
  sim.install();
  set_wpt_baro = 1;
  set_dest_load_tower_view_dist = 1;
  test::set_active_route({{"ORIG", 0.0, 0.0}, {"FIX", 0.0, 1.0}, {"DEST", 0.0, 2.0}});
  gc_dist_to_destination = 25.1;
  tick_arrival_actions();
  EXPECT_TRUE(sim.key_log.empty());
  EXPECT_EQ(sim.fsuipc.opens, 0);
  // The limit is inclusive: 25.1 does nothing, 25.0 runs the actions, and the call at 10.0 shows
  // that the done flag stops a second run.
  gc_dist_to_destination = 25.0;
  tick_arrival_actions();
  gc_dist_to_destination = 10.0;
  tick_arrival_actions();
  EXPECT_EQ(sim.key_log, (Keys{{key::kBarometricSet, 0}}));
  EXPECT_EQ(dest_arrival_actions_done, 1u);
  // The tower view went to the destination (no airport file: 100 ft above its position).
  ASSERT_EQ(sim.fsuipc.writes_at(fsuipc_offset::kTowerLongitude).size(), 1u);
  EXPECT_EQ(sim.fsuipc.get<int64_t>(fsuipc_offset::kTowerLongitude), fsuipc_tower_longitude(2.0));
  EXPECT_EQ(sim.fsuipc.get<int64_t>(fsuipc_offset::kTowerAltitude), fsuipc_tower_altitude(100.0));
  // A plan load clears the flag: the actions run again.
  dest_arrival_actions_done = 0;
  // With the tower option off the second run sends the altimeter key alone, so the log grows to
  // two while the FSUIPC open count stays at one.
  set_dest_load_tower_view_dist = 0;
  tick_arrival_actions();
  EXPECT_EQ(sim.key_log.size(), 2u);
  EXPECT_EQ(sim.fsuipc.opens, 1);
}

// dest_airport_setup is 1 while the set-up is pending and 2 once it is done. The runway and the
// cursor start on real rows so that their reset to -999 can be seen.
struct DestinationSetup : FmsFixture {
  void SetUp() override {
    FmsFixture::SetUp();
    sim_folder = test::example_sim_folder();
    test::set_active_route({{"KSEA", 47.450182, -122.312332}, {"OLM", 46.9716, -122.902}, {"KPDX", 45.588684, -122.598171}});
    dest_airport_setup = 1;
    selected_runway = 3;
    mcu_apt_cursor = 2;
  }
};

TEST_F(DestinationSetup, LoadsTheDestinationOnceAwayFromTheOrigin) {
  // A minute of latitude is about one nautical mile, and the longitude is the origin's, so this is
  // 7.9 nm due south of KSEA. The set-up still waits here and runs at 8.1 nm.
  aircraft_lat = 47.450182 - 7.9 / 60.0;
  aircraft_lon = -122.312332;
  tick_destination_airport_setup();
  EXPECT_EQ(dest_airport_setup, 1u);
  EXPECT_EQ(airport_runway_count, 0);
  aircraft_lat = 47.450182 - 8.1 / 60.0;
  tick_destination_airport_setup();
  EXPECT_EQ(dest_airport_setup, 2u);
  EXPECT_EQ(loaded_airport_ident, "KPDX");
  EXPECT_EQ(mcu_apt_ident, "KPDX");
  EXPECT_EQ(mcu_apt_elevation, "29");
  EXPECT_EQ(airport_runway_count, 6);
  // Row numbers chosen in an earlier runway list mean nothing in the new one, so both selections
  // are dropped.
  EXPECT_EQ(selected_runway, -999);
  EXPECT_EQ(mcu_apt_cursor, -999);
  EXPECT_EQ(sim.fsuipc.opens, 0);  // McuShowActiveRwys is off
}

TEST_F(DestinationSetup, AsksTheActiveRunwaysWhenTheSettingIsOn) {
  mcu_show_active_rwys = 1;
  aircraft_lat = 47.0;
  aircraft_lon = -122.6;
  tick_destination_airport_setup();
  ASSERT_EQ(sim.fsuipc.opens, 1);
  const auto asked = sim.fsuipc.writes_at(fsuipc_offset::kRunwayAirport);
  ASSERT_FALSE(asked.empty());
  // The ident is written as its four bare characters; a terminator or padding would make this
  // comparison fail.
  EXPECT_EQ(std::string(asked[0].bytes.begin(), asked[0].bytes.end()), "KPDX");
}

TEST_F(DestinationSetup, OnlyAnAirportDestinationIsLoaded) {
  active_route[active_route_last].type = "INT";
  // This latitude alone is some 27 nm from the origin, well past the distance limit, so the leg
  // type is what holds the set-up back and leaves it pending.
  aircraft_lat = 47.0;
  tick_destination_airport_setup();
  EXPECT_EQ(dest_airport_setup, 1u);
  EXPECT_EQ(airport_runway_count, 0);
}

TEST_F(DestinationSetup, TheTickDoesItWhileThereIsAnActiveWaypoint) {
  sim.fm.latitude = 47.2;
  sim.fm.longitude = -122.7;
  // 999 stands for no active waypoint. The position is already far enough from KSEA, so only the
  // missing waypoint keeps the request at 1.
  active_wpt_index = 999;
  step(2);
  EXPECT_EQ(dest_airport_setup, 1u);
  active_wpt_index = 1;
  step();
  EXPECT_EQ(dest_airport_setup, 2u);
  EXPECT_EQ(mcu_apt_ident, "KPDX");
}

TEST_F(TickOptions, SpeedHoldOffWhenTheAutopilotMasterGoesOff) {
  // A key needs both the setting and an active airspeed hold; the second and third cases each take
  // one of them away.
  struct Case {
    int32_t setting;
    bool airspeed_hold;
    size_t keys;
  } cases[] = {{1, true, 1}, {0, true, 0}, {1, false, 0}};
  for (const Case& c : cases) {
    sim.key_log.clear();
    set_spd_off_when_ap_master_set_off = c.setting;
    sim.fm.ap_master = true;
    sim.fm.airspeed_hold = c.airspeed_hold;
    to_frame_zero();
    // The master must first be read as on, because the key belongs to its change from on to off.
    step(3);  // air data sampled
    EXPECT_EQ(ap_master, 1.0);
    sim.fm.ap_master = false;
    // Enough ticks for the master to be read again, and for a key sent more than once to show in
    // the count.
    step(18);
    EXPECT_EQ(sim.keys_sent(key::kSpeedHoldOff).size(), c.keys) << c.setting << c.airspeed_hold;
    EXPECT_EQ(ap_master, 0.0);
  }
}

struct PlanLoadRequest : test::RouteFilesTest {};

// This fixture has its own desk, so each tick is run by hand: the desk first, then the FMS update.
TEST_F(PlanLoadRequest, TheTickLoadsTheMcuChoiceAndClearsTheRequest) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  route_file_name = "SEAPDX.RTE";
  route_load_request = 2;  // not a load request
  desk.tick();
  fms_update();
  EXPECT_EQ(route_load_request, 2);
  // route_load_request_last keeps the request that was last served, so the ignored 2 leaves it at
  // 0 and the load below sets it to 1.
  EXPECT_EQ(route_load_request_last, 0);  // nothing was loaded
  route_load_request = 1;
  desk.tick();
  fms_update();
  EXPECT_EQ(route_load_request, 0);
  // An assertion that stops the test, since the next line reads leg 4, which exists only if the
  // whole plan was loaded.
  ASSERT_EQ(active_route_last, 4);
  EXPECT_EQ(active_route[4].ident, "KPDX");
  EXPECT_EQ(route_load_request_last, 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "tests/guidance/vnav_fixture.h"

namespace vyr {
namespace {

using host::KeyEventRecord;
using test::LegSpec;

// VNAV engaged on an active route in the desk simulation: 300 kt over the ground, 250 kt
// indicated, the keys VNAV sends land in the simulation's key-event log.
class Vnav : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.install();
    test::even_route(10, 30.0);
    route_state = 3;
    tod_planned = 1;  // the TOD these tests place by hand belongs to a planned descent
    vnav_engaged = 1;
    lnav_engaged = 1;
    active_wpt_index = 3;
    vnav_target_index = 10;
    ground_speed = 300.0;
    indicated_airspeed = 250.0;
    ap_speed_bug = 250.0;
    prev_ap_speed_bug = 250.0;
    fms_tick_value = 100.0;
    fms_frame_counter = 0;
    cruise_altitude = 35000;
    climb_ias = 280;
    cruise_ias = 300;
    descent_ias = 260;
  }
  std::vector<KeyEventRecord> keys() const { return sim.key_log; }
  static KeyEventRecord k(uint32_t id, int32_t value) { return {id, static_cast<uint32_t>(value)}; }
  // Climb towards a target: vnav_alt_set 1 so only the vertical speed is commanded.
  void climb(double alt, double target, double dist) {
    toc_passed = 0;
    tod_passed = 0;
    vnav_alt_set = 1;
    indicated_altitude = alt;
    vnav_target_alt = target;
    dist_to_next_vnav_point = dist;
  }
  void descend(double alt, double target, double dist) {
    toc_passed = 1;
    tod_passed = 1;
    vnav_alt_set = 1;
    indicated_altitude = alt;
    vnav_target_alt = target;
    dist_to_next_vnav_point = dist;
  }
  host::DeskSim sim;
};

TEST_F(Vnav, ClimbRateRisesFromTheVerticalSpeedAndGoesOutOnFrameZeroOnly) {
  // 4800 ft over 10 nm at 300 kt (2 minutes): 2400 ft/min required; at 1800 ft/min the
  // command is 1900.
  climb(5000.0, 9800.0, 10.0);
  vertical_speed = 1800.0;
  fms_frame_counter = 5;
  vnav_vs_command();
  EXPECT_EQ(vnav_vs_cmd, 1900);
  EXPECT_TRUE(keys().empty());
  fms_frame_counter = 0;
  vnav_vs_command();
  vnav_vs_command();  // unchanged: not sent again
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApVerticalSpeed, 1900)}));
  // At 800 ft/min the 900 is raised to the minimum climb rate.
  vertical_speed = 800.0;
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, 1500));
  // Near the required rate it is commanded as it is, in whole hundreds, up to the maximum.
  vertical_speed = 2300.0;
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, 2400));
  vnav_target_alt = 20000.0;
  vertical_speed = 7000.0;
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, 2500));
}

// The host reports vertical speeds with float noise; the command steps from the measured rate
// taken to the nearest ft/min, so a hair below a hundred still rises 100 at a time.
TEST_F(Vnav, ClimbCommandStepsFromTheMeasuredRateToTheNearestFootPerMinute) {
  struct Case {
    double vertical_speed;
    bool protection;  // speed protection: hold the measured rate (less 100 on a falling trend)
    double trend;
    int32_t expected;
  };
  const Case cases[] = {
      {1800.0, false, 0.1, 1900},
      {1800.0 - 1e-12, false, 0.1, 1900},
      {999.99999999999773, false, 0.1, 1100},
      {2099.6, false, 0.1, 2200},
      {1850.4, false, 0.1, 1900},
      {2000.0 - 1e-9, true, 0.0, 2000},
      {2000.0 - 1e-9, true, -0.02, 1900},
      {1700.0 - 1e-12, true, -0.02, 1600},
  };
  const double saved_min = min_vnav_climb_rate;
  min_vnav_climb_rate = 1000.0;  // lets the 1100 of the demo's stalled climb show
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vertical_speed << (c.protection ? " protected" : ""));
    climb(5000.0, 9800.0, 10.0);  // 2400 ft/min required
    indicated_airspeed = c.protection ? 170.0 : 250.0;
    ap_speed_bug = c.protection ? 200.0 : 250.0;
    airspeed_trend = c.trend;
    vertical_speed = c.vertical_speed;
    vnav_vs_command();
    EXPECT_EQ(vnav_vs_cmd, c.expected);
  }
  min_vnav_climb_rate = saved_min;
}

TEST_F(Vnav, ClimbSpeedProtectionHoldsTheVerticalSpeed) {
  climb(5000.0, 9800.0, 10.0);
  indicated_airspeed = 170.0;  // below MinVnavClimbIas + 5 with the bug above 180
  ap_speed_bug = 200.0;
  airspeed_trend = -0.02;
  vertical_speed = 2000.0;
  vnav_vs_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApVerticalSpeed, 1900)}));
  vertical_speed = 1200.0;  // 1100 is raised to the climb minimum
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, 1500));
}

TEST_F(Vnav, LowAirspeedHoldsTheClimbAtZeroUntilTenKnotsAboveTheMinimum) {
  climb(5000.0, 9800.0, 10.0);
  vertical_speed = 2300.0;
  ap_speed_bug = 170.0;
  airspeed_trend = 0.1;
  indicated_airspeed = 150.0;
  vnav_vs_command();
  EXPECT_EQ(vnav_low_speed, 1);
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApVerticalSpeed, 0)}));
  indicated_airspeed = 165.0;
  vnav_vs_command();
  EXPECT_EQ(vnav_vs_cmd, 0);
  indicated_airspeed = 165.5;
  vnav_vs_command();
  EXPECT_EQ(vnav_low_speed, 0);
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, 2400));
}

TEST_F(Vnav, DescentRateLimitsAndAnyFrame) {
  // 12340 ft over 50 nm at 300 kt (10 minutes): 1234 ft/min, raised to -1500.
  descend(22340.0, 10000.0, 50.0);
  fms_frame_counter = 7;
  vnav_vs_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApVerticalSpeed, -1500)}));
  EXPECT_NEAR(vnav_required_vs, 1234.0, 1e-9);
  indicated_altitude = 44560.0;  // 3456 ft/min: limited to 3000
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, -3000));
  indicated_altitude = 30000.0;  // 2000 ft/min
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, -2000));
  indicated_airspeed = 150.0;
  vnav_vs_command();
  EXPECT_EQ(keys().back(), k(key::kApVerticalSpeed, 0));
  // Below the target nothing is commanded.
  indicated_airspeed = 250.0;
  indicated_altitude = 9000.0;
  const size_t n = keys().size();
  vnav_vs_command();
  EXPECT_EQ(keys().size(), n);
}

TEST_F(Vnav, NoTimeLeftCommandsTheLimits) {
  struct Case {
    double gs, dist, ias;
    bool descent;
    int32_t expect;
  };
  for (const Case c : {Case{0.0, 10.0, 250.0, false, 2500}, Case{300.0, 0.0, 250.0, false, 2500},
                       Case{0.0, 10.0, 250.0, true, -3000}, Case{300.0, -2.0, 250.0, true, -3000},
                       Case{0.0, 10.0, 150.0, true, 0}, Case{0.0, 10.0, 150.0, false, 0}}) {
    sim.key_log.clear();
    vnav_vs_sent = -999;
    vnav_low_speed = 0;
    vertical_speed = 1000.0;
    airspeed_trend = 0.1;
    if (c.descent) {
      descend(20000.0, 10000.0, c.dist);
    } else {
      climb(5000.0, 10000.0, c.dist);
    }
    ground_speed = c.gs;
    indicated_airspeed = c.ias;
    vnav_vs_command();
    ASSERT_EQ(keys().size(), 1u) << c.gs << " " << c.dist;
    EXPECT_EQ(keys()[0], k(key::kApVerticalSpeed, c.expect)) << c.gs << " " << c.dist;
  }
}

TEST_F(Vnav, AltitudeOncePerPhase) {
  // Cruise: the cruise altitude; climb and descent: the target.
  toc_passed = 1;
  tod_passed = 0;
  vnav_alt_set = 0;
  vnav_target_alt = 12000.0;
  vnav_vs_command();
  vnav_vs_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAltitude, 35000)}));
  EXPECT_EQ(vnav_alt_cmd_tick, 100);
  toc_passed = 0;
  vnav_alt_set = 0;
  indicated_altitude = 12500.0;  // above the target: the climb minimum
  vnav_vs_command();
  EXPECT_EQ(keys()[1], k(key::kApAltitude, 12000));
  EXPECT_EQ(keys()[2], k(key::kApVerticalSpeed, 1500));
  vnav_set_alts = 0;
  vnav_alt_set = 0;
  sim.key_log.clear();
  toc_passed = 1;
  vnav_vs_command();
  EXPECT_TRUE(keys().empty());
  EXPECT_EQ(vnav_alt_set, 1u);
}

TEST_F(Vnav, ManualAltitudeChangeDisengages) {
  vnav_off_on_man_alt_chg = 1;
  toc_passed = 1;
  vnav_alt_set = 1;
  vnav_commanded_alt = 35000;
  ap_altitude_bug = prev_ap_altitude_bug = 35000.0;
  vnav_vs_command();
  EXPECT_EQ(vnav_engaged, 1u);
  ap_altitude_bug = prev_ap_altitude_bug = 33000.0;
  vnav_alt_cmd_tick = 100;  // commanded on this tick: not a manual change yet
  vnav_vs_command();
  EXPECT_EQ(vnav_engaged, 1u);
  vnav_alt_cmd_tick = -999;
  vnav_vs_command();
  EXPECT_EQ(vnav_engaged, 0u);
}

TEST_F(Vnav, TocWithMachCruiseSendsThePairThenTheMachOnTwoTicks) {
  vnav_set_mach_cruise_spd = 1;
  cruise_mach = 0.78;
  ap_airspeed_hold = 1.0;
  indicated_altitude = 34900.0;
  smiths_page = 34;
  pause_at_tod_done = 1;
  clb_spd_rest_active = 1.0;
  desc_spd_rest_sent = 1.0;
  vnav_toc_check();
  EXPECT_EQ(toc_passed, 1);
  EXPECT_EQ(tod_alt, 35000.0);
  EXPECT_EQ(smiths_page, 35);
  EXPECT_EQ(pause_at_tod_done, 0);
  EXPECT_EQ(clb_spd_rest_active, 0.0);
  EXPECT_EQ(desc_spd_rest_sent, 0.0);
  EXPECT_EQ(vnav_target_alt, 0.0);  // the target leg: the destination
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kMachCruiseFirst, 0),
                                                  k(key::kMachCruiseSecond, 0)}));
  vnav_tick_start();
  vnav_tick_start();
  vnav_tick_start();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kMachCruiseFirst, 0),
                                                  k(key::kMachCruiseSecond, 0),
                                                  k(key::kApMach, 78), k(key::kApMach, 78)}));
  EXPECT_EQ(vnav_commanded_mach, 78);
  EXPECT_TRUE(sim.fm.mach_hold);
}

TEST_F(Vnav, TocWithoutMachSendsTheCruiseSpeed) {
  indicated_altitude = 34860.0;
  vnav_toc_check();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAirspeed, 300)}));
  EXPECT_EQ(vnav_commanded_speed, 300);
  sim.key_log.clear();
  toc_passed = 0;
  indicated_altitude = 34850.0;  // 150 ft short: not yet
  vnav_toc_check();
  EXPECT_EQ(toc_passed, 0);
  vnav_set_mach_cruise_spd = 1;  // without the airspeed hold only the second of the pair
  ap_airspeed_hold = 0.0;
  indicated_altitude = 34900.0;
  vnav_toc_check();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kMachCruiseSecond, 0)}));
}

// No descent planned: the TOD is no place yet. An aircraft at 0/0, where an unplaced point
// lies, does not start down, neither by distance nor by the along-route test.
TEST_F(Vnav, NoTodPassageWhileNoDescentIsPlanned) {
  tod_planned = 0;
  toc_passed = 1;
  cruise_altitude = 30000;
  tod_lat = tod_lon = 0.0;
  aircraft_lat = aircraft_lon = 0.0;
  for (int i = 0; i < 3; ++i) {
    vnav_tod_check();
    route_distances();
  }
  EXPECT_EQ(tod_passed, 0);
  EXPECT_EQ(descent_planned, 0);
  EXPECT_TRUE(keys().empty());
  // Once the plan places it, the same position passes it.
  tod_planned = 1;
  vnav_tod_check();
  EXPECT_EQ(tod_passed, 1);
}

TEST_F(Vnav, TodWithinOneAndAHalfMilesCommandsTheDescent) {
  toc_passed = 1;
  tod_lat = 0.0;
  tod_lon = 100.0 / 60.0;
  aircraft_lon = 99.0 / 60.0;
  active_wpt_index = 4;
  dist_to_active_wpt = 40.0;
  vnav_target_index = 10;
  active_route[10].altitude = 1500.0;
  smiths_page = 35;
  vnav_tod_check();
  EXPECT_EQ(tod_passed, 1);
  EXPECT_EQ(descent_planned, 1);
  EXPECT_EQ(smiths_page, 36);
  EXPECT_EQ(vnav_target_alt, 1500.0);
  EXPECT_EQ(vnav_alt_set, 1u);
  // The TOD to the active leg (120 nm) is 20 nm, plus the legs up to the destination.
  EXPECT_NEAR(tod_to_constraint_dist, 200.0, 1e-3);
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAltitude, 1500),
                                                  k(key::kApAirspeed, 260)}));
}

TEST_F(Vnav, TodInMachHoldLeavesMachThenSendsTheDescentSpeed) {
  toc_passed = 1;
  tod_lon = aircraft_lon = 100.0 / 60.0;
  ap_mach_hold = 1.0;
  dist_to_active_wpt = 10.0;  // within VnavSetSpdRestDist: the leg speed is re-armed too
  vnav_tod_check();
  EXPECT_EQ(vnav_speed_set, 0u);
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAltitude, 0),
                                                  k(key::kLeaveMachFirst, 0),
                                                  k(key::kLeaveMachSecond, 0)}));
  vnav_tick_start();
  EXPECT_EQ(keys().back(), k(key::kApAirspeed, 260));
  EXPECT_EQ(vnav_commanded_speed, 260);
  EXPECT_EQ(pending_descent_speed, 0);
}

TEST_F(Vnav, TodFoundAlongTheRouteRunsTheSameActions) {
  // The TOD point lies 30 nm behind (the route's along-route test found it) and no leg is near.
  test::even_route(10, 30.0);
  cruise_altitude = 35000;
  toc_passed = 1;
  tod_lon = 150.0 / 60.0;
  active_wpt_index = 7;
  aircraft_lon = 205.0 / 60.0;
  dist_to_active_wpt = 5.0;
  route_distances();
  ASSERT_EQ(tod_passed, 1);
  vnav_tod_check();
  EXPECT_EQ(tod_passed_along_route, 0);
  EXPECT_EQ(descent_planned, 1);
  // The speed command ran for the active leg (no speed entered: nothing sent), then the
  // altitude of the target.
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAltitude, 0)}));
  EXPECT_EQ(vnav_alt_set, 1u);
}

TEST_F(Vnav, AbeamFlagCountsANearTodAsPassed) {
  toc_passed = 1;
  tod_lon = 100.0 / 60.0;
  aircraft_lon = 92.0 / 60.0;
  dist_to_destination = 208.0;
  tod_dist_from_destination = 200.0;
  vnav_tod_check();
  EXPECT_EQ(tod_passed, 0);
  tod_abeam_flag = 1;
  vnav_tod_check();
  EXPECT_EQ(tod_passed, 1);
  EXPECT_EQ(tod_abeam_flag, 0);
}

// The active leg 3 of the route with a predicted altitude and speed.
void leg3(double alt, double speed, bool flagged) {
  active_route[3].altitude = alt;
  active_route[3].speed = speed;
  active_route[3].altitude_set = flagged ? 1 : 0;
}

TEST_F(Vnav, SpeedPerPhase) {
  struct Case {
    int32_t toc, descent;
    double alt;
    double speed;
    bool flagged;
    uint32_t id;
    int32_t expect;
  };
  dist_to_active_wpt = 10.0;
  for (const Case c : {Case{0, 0, 20000, 290, false, key::kApAirspeed, 280},
                       Case{0, 0, 20000, 240, true, key::kApAirspeed, 240},
                       Case{1, 0, 35000, 240, false, key::kApAirspeed, 300},
                       Case{1, 1, 20000, 240, false, key::kApAirspeed, 260}}) {
    sim.key_log.clear();
    toc_passed = c.toc;
    descent_planned = c.descent;
    leg3(c.alt, c.speed, c.flagged);
    vnav_speed_set = 0;
    vnav_speed_command();
    EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(c.id, c.expect)})) << c.toc << c.descent;
    EXPECT_EQ(vnav_speed_set, 1u);
    EXPECT_EQ(vnav_spd_cmd_tick, 100);
    vnav_speed_command();  // once per leg and phase
    EXPECT_EQ(keys().size(), 1u);
  }
}

TEST_F(Vnav, CruiseMachAndConstrainedCruiseLeg) {
  toc_passed = 1;
  dist_to_active_wpt = 10.0;
  vnav_set_mach_cruise_spd = 1;
  cruise_mach = 0.57;  // 57, not 56
  leg3(35000, 290, false);
  vnav_speed_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApMach, 57)}));
  EXPECT_EQ(commanded_mach_x100, 57);
  EXPECT_EQ(vnav_last_cmd_mach, 1);
  // A constrained leg whose target leg is near: its own speed.
  sim.key_log.clear();
  leg3(35000, 290, true);
  vnav_target_index = 3;
  aircraft_lon = 80.0 / 60.0;
  vnav_speed_set = 0;
  vnav_speed_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAirspeed, 290)}));
}

TEST_F(Vnav, ConstrainedDescentLegLowersTheDescentAndCruiseSpeeds) {
  descent_planned = 1;
  toc_passed = 1;
  tod_passed = 1;
  descent_ias = 250;
  dist_to_active_wpt = 10.0;
  leg3(8000, 210, true);
  vnav_speed_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAirspeed, 210)}));
  EXPECT_EQ(descent_ias, 210);
  EXPECT_EQ(cruise_ias, 210);
}

TEST_F(Vnav, SpeedCommandGates) {
  leg3(20000, 240, false);
  dist_to_active_wpt = 30.0;  // beyond VnavSetSpdRestDist
  vnav_speed_command();
  EXPECT_TRUE(keys().empty());
  EXPECT_EQ(vnav_speed_set, 0u);
  vnav_force_speed = 1;  // after engagement: at any distance
  vnav_speed_command();
  EXPECT_EQ(keys().size(), 1u);
  // A leg without a speed: nothing is sent, but the leg counts as done.
  sim.key_log.clear();
  vnav_speed_set = 0;
  leg3(20000, -999, false);
  vnav_speed_command();
  EXPECT_TRUE(keys().empty());
  EXPECT_EQ(vnav_speed_set, 1u);
  // Not engaged, route not active, or speeds suspended: nothing.
  leg3(20000, 240, false);
  for (int which = 0; which < 3; ++which) {
    vnav_speed_set = 0;
    vnav_engaged = which == 0 ? 0 : 1;
    route_state = which == 1 ? 2 : 3;
    vnav_set_spd = which == 2 ? 2 : 1;
    vnav_speed_command();
    EXPECT_TRUE(keys().empty()) << which;
  }
}

TEST_F(Vnav, ClimbRestrictionAndItsEnd) {
  clb_alt_rest = 10000.0;
  clb_spd_rest = 250.0;
  indicated_altitude = 5000.0;
  dist_to_active_wpt = 10.0;
  leg3(9000, 280, false);
  vnav_speed_restrictions();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAirspeed, 250)}));
  EXPECT_EQ(clb_spd_rest_active, 1.0);
  indicated_altitude = 10100.0;
  vnav_speed_restrictions();
  EXPECT_EQ(keys().back(), k(key::kApAirspeed, 280));  // climb_ias
  EXPECT_EQ(clb_spd_rest_active, 0.0);
  // A restriction speed of 0 never commands 0 kt.
  sim.key_log.clear();
  clb_spd_rest = 0.0;
  indicated_altitude = 5000.0;
  vnav_speed_set = 0;
  vnav_speed_command();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAirspeed, 280)}));
}

TEST_F(Vnav, DescentRestrictionOnceBelowItsAltitude) {
  descent_planned = 1;
  toc_passed = tod_passed = 1;
  desc_alt_rest = 10000.0;
  desc_spd_rest = 240.0;
  indicated_altitude = 9500.0;
  ap_speed_bug = 280.0;
  vnav_speed_set = 1;  // the leg's speed was already commanded
  vnav_speed_restrictions();
  vnav_speed_restrictions();
  EXPECT_EQ(keys(), (std::vector<KeyEventRecord>{k(key::kApAirspeed, 240)}));
  EXPECT_EQ(desc_spd_rest_sent, 1.0);
  // A constrained descent leg within the distance re-arms its speed once.
  leg3(6000, 220, true);
  dist_to_active_wpt = 20.0;
  vnav_speed_restrictions();
  EXPECT_EQ(desc_rest_dist_reached, 1);
  EXPECT_EQ(keys().back(), k(key::kApAirspeed, 220));
}

TEST_F(Vnav, ManualSpeedChangeComparesLikeWithLike) {
  vnav_set_spd_off_on_man_spd_chg = 1;
  dist_to_active_wpt = 10.0;
  toc_passed = 1;
  leg3(35000, 290, false);
  // A knots command: the next tick takes the autopilot's settings as the reference.
  vnav_speed_command();
  ASSERT_EQ(keys().back(), k(key::kApAirspeed, 300));
  ap_speed_bug = prev_ap_speed_bug = 300.4;
  ap_mach_bug = 0.61;  // the Mach selection is not what VNAV set: not compared
  vnav_tick_start();
  EXPECT_EQ(vnav_commanded_speed, 300);
  vnav_speed_command();
  EXPECT_EQ(vnav_set_spd, 1);
  ap_speed_bug = prev_ap_speed_bug = 290.0;
  vnav_speed_command();
  EXPECT_EQ(vnav_set_spd, 2);

  // A Mach command: the Mach bug x 100 against the commanded Mach.
  vnav_set_spd = 1;
  vnav_set_mach_cruise_spd = 1;
  cruise_mach = 0.78;
  vnav_speed_set = 0;
  vnav_speed_command();
  ASSERT_EQ(keys().back(), k(key::kApMach, 78));
  ap_mach_bug = 0.78;
  ap_speed_bug = prev_ap_speed_bug = 265.0;  // the knots the Mach gives: not compared
  vnav_tick_start();
  vnav_speed_command();
  EXPECT_EQ(vnav_set_spd, 1);
  ap_mach_bug = 0.80;
  vnav_speed_command();
  EXPECT_EQ(vnav_set_spd, 2);
}

TEST_F(Vnav, TargetAtTheWaypointChange) {
  // In cruise approaching leg 3 with the destination (an airport at 1000 ft) as the target.
  active_route[10].altitude = 1000.0;
  toc_passed = 1;
  tod_passed = 0;
  tod_lon = 250.0 / 60.0;
  dist_to_active_wpt = 2.0;
  wpt_change_dist = 3.0;
  vnav_target_at_wpt_change();
  EXPECT_EQ(vnav_target_index, 10);
  EXPECT_EQ(vnav_target_lon, tod_lon);
  EXPECT_EQ(vnav_target_alt, 35000.0);
  EXPECT_EQ(vnav_alt_set, 1u);
  // In descent the target is the airport, 200 ft above its elevation.
  tod_passed = 1;
  vnav_target_at_wpt_change();
  EXPECT_EQ(vnav_target_alt, 1200.0);
  EXPECT_EQ(vnav_alt_set, 0u);
  EXPECT_EQ(vnav_speed_set, 0u);
  // A constrained leg ahead becomes the target.
  active_route[5].altitude = 9000.0;
  active_route[5].altitude_set = 1;
  vnav_target_at_wpt_change();
  EXPECT_EQ(vnav_target_index, 5);
  EXPECT_EQ(vnav_target_alt, 9000.0);
  // Not while LNAV is off or before the change distance.
  vnav_target_index = 10;
  lnav_engaged = 0;
  vnav_target_at_wpt_change();
  EXPECT_EQ(vnav_target_index, 10);
}

}  // namespace
}  // namespace vyr

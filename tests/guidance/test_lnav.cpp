#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/key_events.h"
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
using vyr::test::PlanLeg;
using vyr::test::set_active_route;

namespace {

constexpr double kNm = 1.0 / 60.0;  // degrees of arc per nautical mile

TEST(MagneticRange, NorthReadsAs360AndAComputed360AsZero) {
  const struct {
    double in, out;
  } cases[] = {{0.4, 360.4}, {360.0, 0.0}, {359.9, 359.9}, {-10.0, 350.0}, {0.5, 0.5},
               {365.0, 5.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(magnetic_in_range(c.in), c.out) << c.in;
}

// The change distance of the active leg for each kind of leg and setting.
TEST(ChangeDistance, TurnAnticipationFlyOverAndProcedureLegs) {
  struct Case {
    const char* name;
    std::string segment;
    uint32_t flyover;
    int32_t adjust;
    double dist, next_course, expected;
  };
  const Case cases[] = {
      {"en route", "", 0, 0, 8.0, 180.0, 3.0},
      {"90-degree turn anticipated", "", 0, 1, 8.0, 180.0, 5.52},
      {"fly-over keeps its distance", "", 1, 1, 8.0, 180.0, 1.5},
      {"no anticipation beyond 15 nm", "", 0, 1, 15.0, 180.0, 3.0},
      {"approach leg", "APPR", 0, 0, 8.0, 180.0, 2.0},
      {"SID leg with a 45-degree turn", "SID", 0, 1, 8.0, 135.0, 2.0 + 45 * 0.028},
      {"turn folded across north", "", 0, 1, 8.0, 350.0, 3.0 + 100 * 0.028},
  };
  for (const Case& c : cases) {
    set_active_route({{"ORIG", 0, 0}, {"A", 0, 1, c.segment, c.flyover}, {"DEST", 0, 2}});
    wpt_chg_dist = 3.0;
    wpt_proc_chg_dist = 2.0;
    flyover_wpt_chg_dist = 1.5;
    adjust_turn_dist_for_angle = c.adjust;
    desired_track = 90.0;
    next_leg_course = c.next_course;
    dist_to_active_wpt = c.dist;
    update_wpt_change_dist();
    EXPECT_NEAR(wpt_change_dist, c.expected, 1e-9) << c.name;
  }
}

TEST(ChangeDistance, SecondsSettingsReplaceTheStoredDistances) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
  ground_speed = 240.0;
  wpt_chg_secs = 30.0;
  update_wpt_change_dist();
  EXPECT_NEAR(wpt_change_dist, 2.0, 1e-12);
  EXPECT_NEAR(wpt_chg_dist, 2.0, 1e-12);
  wpt_chg_secs = 0.0;
  ground_speed = 480.0;
  update_wpt_change_dist();
  EXPECT_NEAR(wpt_change_dist, 2.0, 1e-12);  // the stored value stays
  wpt_proc_chg_secs = 15.0;
  active_route[1].segment = "STAR";
  update_wpt_change_dist();
  EXPECT_NEAR(wpt_change_dist, 2.0, 1e-12);
  EXPECT_NEAR(wpt_proc_chg_dist, 2.0, 1e-12);
}

// Steering against hand-computed geometry: an eastbound leg along the equator, the aircraft
// beside it. The along-track distance is the leg length less the distance to the waypoint, so
// at n nm off the track and 30 nm before the waypoint the abeam point lies e = hypot(n, 30) - 30
// nm short of the aircraft's own abeam position; the cross-track error is hypot(n, e), the aim
// point lies k = 3 nm (5 nm beyond a 3.5 nm error) ahead of the abeam point, and the course is
// 90 + atan(n / (k - e)) (north of the track is left of it: steer right).
struct Steering : ::testing::Test {
  host::DeskSim sim;
  void SetUp() override {
    sim.install();
    set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"DEST", 0, 2}});
    lnav_engaged = 1;
    ap_heading_hold = 1;
    wpt_sequenced = 1;
    direct_leg_active = 0;
    magnetic_variation = 0.0;
    wpt_change_dist = 3.0;
  }
  void place(double north_nm, double east_nm) {
    aircraft_lat = north_nm * kNm;
    aircraft_lon = east_nm * kNm;
    lnav_leg_stage();
    lnav_steering_stage();
  }
  static double shortfall(double n, double to_go) { return std::hypot(n, to_go) - to_go; }
  static double expected_xte(double n, double to_go) { return std::hypot(n, shortfall(n, to_go)); }
  static double expected_course(double n, double to_go) {
    const double x = expected_xte(n, to_go);
    const double k = (x > 0.0 && x <= 3.5) ? 3.0 : 5.0;
    return 90.0 + std::atan2(n, k - shortfall(n, to_go)) / kDegToRad;
  }
};

TEST_F(Steering, CrossTrackSideLookAheadAndCourse) {
  // north of the track (n > 0) is left of it; 3.4 nm keeps the short look-ahead, while 3.5 nm
  // off has a cross-track error just above 3.5 and takes the long one.
  const struct {
    double north;
    uint32_t side;
  } cases[] = {{-2.0, 1}, {2.0, 2}, {-3.4, 1}, {-3.5, 1}, {-4.0, 1}, {0.0, 0}};
  for (const auto& c : cases) {
    place(c.north, 30.0);
    EXPECT_NEAR(cross_track_error, expected_xte(c.north, 30.0), 0.002) << c.north;
    if (c.side != 0) {
      EXPECT_EQ(cross_track_side, c.side) << c.north;
    }
    EXPECT_NEAR(course_to_steer, expected_course(c.north, 30.0), 0.02) << c.north;
    EXPECT_NEAR(leg_length, 60.0, 0.01);
    EXPECT_NEAR(desired_track, 90.0, 1e-6);
    EXPECT_NEAR(dist_to_active_wpt, std::hypot(c.north, 30.0), 0.01);
  }
  EXPECT_GT(expected_xte(-3.5, 30.0), 3.5);
}

TEST_F(Steering, TenMilesOffTheTrackFlyStraightToTheWaypoint) {
  place(10.2, 30.0);
  EXPECT_GE(cross_track_error, 10.0);
  EXPECT_NEAR(course_to_steer, bearing_to_active_wpt, 1e-12);
  EXPECT_EQ(wpt_sequenced, 0u);
  // Back near the track it still flies to the waypoint until the next sequencing.
  place(1.0, 31.0);
  EXPECT_NEAR(course_to_steer, bearing_to_active_wpt, 1e-12);
}

TEST_F(Steering, TheHeadingKeyGoesOnlyWhenItsWholeDegreesChange) {
  place(2.0, 30.0);
  const double first = expected_course(2.0, 30.0);  // 124.3
  ASSERT_EQ(sim.keys_sent(key::kHeadingBug).size(), 1u);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug)[0].value, static_cast<uint32_t>(first));
  EXPECT_EQ(lnav_heading_sent, static_cast<int32_t>(first));
  place(2.0, 20.0);  // 124.1: the same whole degrees
  ASSERT_EQ(std::trunc(expected_course(2.0, 40.0)), std::trunc(first));
  EXPECT_GT(std::fabs(course_to_steer - first), 0.1);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug).size(), 1u);
  place(-2.0, 30.0);  // 55.7
  ASSERT_EQ(sim.keys_sent(key::kHeadingBug).size(), 2u);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug)[1].value, 55u);
  // Heading hold off: nothing is sent, and the next engagement sends at once.
  ap_heading_hold = 0;
  place(-2.0, 30.5);
  EXPECT_EQ(lnav_heading_sent, 999);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug).size(), 2u);
  ap_heading_hold = 1;
  place(-2.0, 30.5);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug).size(), 3u);
}

TEST_F(Steering, AForcedTurnHoldsTheHeadingUntilTheNoseComesRound) {
  forced_turn_side = 2;
  heading_magnetic = 90.0;
  place(0.0, 30.0);  // waypoint straight ahead: turn_side(90, 90) is 2
  EXPECT_TRUE(sim.keys_sent(key::kHeadingBug).empty());
  EXPECT_EQ(forced_turn_side, 0);
  EXPECT_EQ(wpt_turn_direction, "DEFAULT");
  place(0.0, 30.1);
  EXPECT_EQ(sim.keys_sent(key::kHeadingBug).size(), 1u);
}

TEST_F(Steering, LegGeometryCapsAndTheNoWaypointAnswer) {
  place(-8.0, 30.0);
  uint32_t ws = 0, ts = 0, hs = 0;
  double wa = 0, x = 0, ha = 0;
  active_leg_geometry(ws, wa, ts, x, hs, ha, 3);
  EXPECT_EQ(x, 5.0);
  active_leg_geometry(ws, wa, ts, x, hs, ha, 7);
  EXPECT_NEAR(x, expected_xte(-8.0, 30.0), 0.002);
  EXPECT_EQ(ts, 1u);
  place(-200.0, 30.0);
  active_leg_geometry(ws, wa, ts, x, hs, ha, 7);
  EXPECT_EQ(x, 125.0);
  active_wpt_index = 999;
  x = 1.0;
  ws = 7;
  active_leg_geometry(ws, wa, ts, x, hs, ha, 7);
  EXPECT_EQ(x, -99.0);
  EXPECT_EQ(ws, 7u);
}

TEST_F(Steering, AWaypointPassedAbeamIsSequencedButNotNearTheEndOrAtAHold) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"B", 0, 2}, {"C", 0, 3}, {"DEST", 0, 4}});
  lnav_engaged = 1;
  desired_track = 90.0;
  dist_to_active_wpt = 5.0;
  wpt_change_dist = 3.0;
  bearing_to_active_wpt = 0.0;  // 90 degrees off: not yet behind
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 1);
  bearing_to_active_wpt = 355.0;  // 95 degrees off
  toc_passed = 1;  // in cruise the abeam passage also marks a near TOD as passed
  tod_passed = 0;
  vnav_alt_set = 1;
  vnav_speed_set = 1;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 2);
  EXPECT_EQ(tod_abeam_flag, 1);
  EXPECT_EQ(vnav_speed_set, 0u);  // re-armed (the waypoint change re-latches the altitude)
  // B: index 2 is below last - 1 (3): still tested.
  dist_to_active_wpt = 5.0;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 3);
  // C lies before the last leg only: no abeam test.
  dist_to_active_wpt = 5.0;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_EQ(dist_to_active_wpt, 5.0);
}

TEST_F(Steering, NoAbeamSequencingAtTheFirstHoldsLeg) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"B", 0, 2}, {"C", 0, 3}, {"DEST", 0, 4}});
  hold_count = 1;
  hold_list[1].active_leg = 1;
  hold_list[1].committed = 1;
  hold_list[1].points[0] = {0.0, 1.0, "A"};
  lnav_engaged = 0;  // the pattern is laid out but not flown
  lnav_engaged = 1;
  desired_track = 90.0;
  bearing_to_active_wpt = 355.0;
  dist_to_active_wpt = 5.0;
  wpt_change_dist = 3.0;
  aircraft_lat = 5.0 * kNm;
  aircraft_lon = 1.0;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 1);
}

// Holds left behind the active waypoint are removed.
TEST_F(Steering, HoldsBehindTheActiveWaypointAreDeleted) {
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"B", 0, 2}, {"C", 0, 3}, {"DEST", 0, 4}}, 3);
  hold_count = 3;
  hold_list[1].active_leg = 1;
  hold_list[1].fix = "A";
  hold_list[1].committed = 1;
  hold_list[2].active_leg = 2;
  hold_list[2].fix = "B";
  hold_list[2].committed = 1;
  // A hold of a pending modification at the modified route's leg 1 is not the active route's.
  hold_list[3].active_leg = 1;
  hold_list[3].mod_leg = 1;
  hold_list[3].fix = "X";
  dist_to_active_wpt = 50.0;
  lnav_waypoint_stage();
  ASSERT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "X");
}

TEST_F(Steering, SequencingSkipsADiscontinuityAndFliesFromTheWaypointBeforeIt) {
  std::vector<PlanLeg> legs = {{"ORIG", 0, 0}, {"A", 0, 1}, {"DISCO", 0, 0}, {"B", 1, 1},
                               {"DEST", 2, 1}};
  set_active_route(legs);
  make_disco_leg(active_route[2]);
  dist_to_active_wpt = 1.0;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_EQ(active_wpt_lat, 1.0);
  place(0.0, 60.0);  // at A
  EXPECT_NEAR(leg_length, 60.0, 0.01);
  EXPECT_EQ(desired_track, 0.0);  // due north: a computed 360 reads 0
}

TEST_F(Steering, APassageFillsTheRecordAndTheArrivalTime) {
  zulu_hour = 9.0;
  zulu_minute = 5.0;
  indicated_altitude = 12345.0;
  ground_speed = 240.0;
  weight_unit = "KGS";
  sim.fm.fuel_gallons = 1000.0;
  sim.fm.fuel_weight_per_gallon = 6.0;
  dist_to_active_wpt = 2.0;
  lnav_waypoint_stage();
  EXPECT_EQ(active_route[1].ata, "09:05");
  EXPECT_EQ(active_wpt_index, 2);
  EXPECT_EQ(last_passed_wpt, "A");
  EXPECT_EQ(last_passed_time, "0905Z");
  EXPECT_EQ(last_passed_alt, 12345.0);
  EXPECT_NEAR(last_passed_fuel, 6000.0 * 0.45359237, 1e-6);
  EXPECT_EQ(wpt_sequenced, 1u);
  EXPECT_EQ(direct_leg_active, 0u);
}

TEST_F(Steering, LnavOffNeedsSequenceFPlanWptsToSequence) {
  lnav_engaged = 0;
  dist_to_active_wpt = 1.0;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 1);
  sequence_fplan_wpts = 1;
  lnav_waypoint_stage();
  EXPECT_EQ(active_wpt_index, 2);
}

// Flights on the desk: the aircraft flies the legs by the heading keys LNAV sends.
struct LnavFlight : FmsFixture {
  std::vector<int32_t> sequence;  // active index after each change
  std::vector<double> dist_at_change;  // the distance the sequencing saw
  void fly(int max_ticks, bool stop_when_lnav_off = true) {
    sequence.push_back(active_wpt_index);
    double seen = dist_to_active_wpt;
    for (int i = 0; i < max_ticks; ++i) {
      step();
      if (active_wpt_index != sequence.back()) {
        sequence.push_back(active_wpt_index);
        dist_at_change.push_back(seen);
      }
      seen = dist_to_active_wpt;
      if (stop_when_lnav_off && lnav_engaged == 0) break;
    }
  }
};

// Two 90-degree turns flown with turn anticipation: each waypoint goes at the anticipated
// distance (3 nm + 90 x 0.028 nm), the last one disengages LNAV, and the autopilot got a heading
// key only when the whole degrees changed.
TEST_F(LnavFlight, SequencesEveryWaypointAtItsTurnDistanceAndEndsAtTheLast) {
  sim.create_named("vyr_lnav");
  adjust_turn_dist_for_angle = 1;
  sim.fm.longitude = 0.5;
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"B", 1, 1}, {"C", 1, 2}, {"DEST", 2, 2}});
  step();
  toggle_lnav();
  EXPECT_EQ(sim.named("vyr_lnav"), 1.0);
  fly(18 * 3600);
  ASSERT_EQ(sequence, (std::vector<int32_t>{1, 2, 3, 4}));
  ASSERT_EQ(dist_at_change.size(), 3u);
  // Each turn is 90 degrees, or 89.99 where the great circle leaves the parallel at 1 degree
  // north (whole degrees 89: 5.492 nm). One tick flies 0.0037 nm.
  for (int i = 0; i < 3; ++i) {
    EXPECT_LT(dist_at_change[i], 5.52) << i;
    EXPECT_GT(dist_at_change[i], 3.0 + 89 * 0.028 - 0.006) << i;
  }
  EXPECT_EQ(lnav_engaged, 0u);  // the destination reached: no setting needed
  EXPECT_EQ(sim.named("vyr_lnav"), 0.0);
  const auto keys = sim.keys_sent(key::kHeadingBug);
  ASSERT_FALSE(keys.empty());
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_NE(keys[i].value, keys[i - 1].value) << i;
  // Along the legs the course barely moves: far fewer keys than ticks.
  EXPECT_LT(keys.size(), 400u);
}

TEST_F(LnavFlight, AFlyOverWaypointIsReachedAtTheFlyOverDistance) {
  adjust_turn_dist_for_angle = 1;
  sim.fm.longitude = 0.7;
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1, "", 1}, {"B", 1, 1}, {"DEST", 2, 1}});
  step();
  toggle_lnav();
  fly(18 * 600);
  ASSERT_GE(dist_at_change.size(), 1u);
  EXPECT_LT(dist_at_change[0], 1.5);
  EXPECT_GT(dist_at_change[0], 1.4);
}

TEST_F(LnavFlight, WithLnavOffAndSequenceFPlanWptsTheWaypointsStepButNoHeadingIsSent) {
  sequence_fplan_wpts = 1;
  sim.fm.longitude = 0.8;
  set_active_route({{"ORIG", 0, 0}, {"A", 0, 1}, {"B", 0, 2}, {"DEST", 0, 3}});
  fly(18 * 60 * 30, false);
  EXPECT_EQ(sequence, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(sim.keys_sent(key::kHeadingBug).empty());
}

}  // namespace

TEST(LegGeometry, ALastIndexPastTheArraysReadsNothingOutsideThem) {
  // A corrupt last index and an active waypoint beyond the legs: the geometry stays inside the
  // route arrays (ASan reports any read past them).
  active_route_last = kRouteSlots + 40;
  active_wpt_index = kRouteSlots + 30;
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  uint32_t wpt_side = 0, track_side = 0, heading_side = 0;
  double wpt_angle = 0.0, cross_track = 0.0, heading_angle = 0.0;
  active_leg_geometry(wpt_side, wpt_angle, track_side, cross_track, heading_side, heading_angle, 7);
  EXPECT_TRUE(std::isfinite(cross_track));
}

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/key_events.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/traffic_pattern.h"
#include "guidance_fixture.h"
#include "navdb/geodesy.h"

using namespace vyr;
using vyr::test::FmsFixture;
using vyr::test::set_active_route;

namespace {

constexpr double kNm = 1.0 / 60.0;

void set_hold(double inbound, uint32_t turn, uint32_t kind, double minutes, double leg_nm) {
  hold_count = 1;
  HoldEntry& h = hold_list[1];
  h = HoldEntry{};
  h.fix = "A";
  h.active_leg = 1;
  h.points[0] = {0.0, 0.0, "A"};
  h.inbound_course = inbound;
  h.turn = turn;
  h.leg_kind = kind;
  h.leg_minutes = minutes;
  h.leg_nm = leg_nm;
  h.committed = 1;
  active_wpt_index = 1;  // the hold lies on the active route
}

// Position in nm north and east of the fix (at the equator).
void expect_at(double lat, double lon, double north_nm, double east_nm, const char* what) {
  EXPECT_NEAR(lat / kNm, north_nm, 1e-3) << what;
  EXPECT_NEAR(lon / kNm, east_nm, 1e-3) << what;
}

TEST(TrafficPattern, TimedOneMinuteHoldAtLowSpeedFliesAt150Knots) {
  magnetic_variation = 0.0;
  ground_speed = 120.0;
  set_hold(90.0, 1, 1, 1.0, 0.0);
  build_pattern_legs();
  EXPECT_NEAR(hold_list[1].leg_nm, 2.5, 1e-12);  // S = 3.75 nm
  expect_at(pattern_xwind_lat, pattern_xwind_lon, 0.0, 0.75, "Xwind");
  expect_at(pattern_dwind_lat, pattern_dwind_lon, -1.875, 0.75, "Dwind");
  expect_at(pattern_base_lat, pattern_base_lon, -1.875, 0.75 - 2.8125, "Base");
  expect_at(pattern_final_lat, pattern_final_lon, 0.0, 0.75 - 2.8125, "Final");
  // LNAV off: the points are there for the displays, the hold's own points are not set.
  EXPECT_EQ(hold_list[1].points[1].name, "");
}

TEST(TrafficPattern, LeftTurnsFromAnInboundCourseOf010) {
  magnetic_variation = 0.0;
  ground_speed = 200.0;
  set_hold(10.0, 2, 1, 1.0, 0.0);
  build_pattern_legs();
  double d = 0.0, crosswind = 0.0, downwind = 0.0, base = 0.0;
  great_circle_dist_brg(pattern_xwind_lat, pattern_xwind_lon, pattern_dwind_lat,
                        pattern_dwind_lon, d, crosswind);
  great_circle_dist_brg(pattern_dwind_lat, pattern_dwind_lon, pattern_base_lat, pattern_base_lon,
                        d, downwind);
  great_circle_dist_brg(pattern_base_lat, pattern_base_lon, pattern_final_lat,
                        pattern_final_lon, d, base);
  EXPECT_NEAR(crosswind, 280.0, 0.05);
  EXPECT_NEAR(downwind, 190.0, 0.05);
  EXPECT_NEAR(base, 100.0, 0.05);
}

TEST(TrafficPattern, TheInboundCourseIsMadeTrueWithTheVariation) {
  magnetic_variation = 20.0;
  ground_speed = 150.0;
  set_hold(340.0, 1, 1, 1.0, 0.0);  // 360 true: due north
  build_pattern_legs();
  expect_at(pattern_xwind_lat, pattern_xwind_lon, 0.75, 0.0, "Xwind");
}

TEST(TrafficPattern, DistanceHoldsUseTheirLegAndWithoutOneTheTimedPattern) {
  magnetic_variation = 0.0;
  ground_speed = 240.0;
  set_hold(90.0, 1, 2, 2.0, 5.0);
  build_pattern_legs();
  expect_at(pattern_xwind_lat, pattern_xwind_lon, 0.0, 0.2 * 7.5, "5 nm legs");
  set_hold(90.0, 1, 2, 2.0, 0.0);  // no length: 240 kt for 2 minutes, 8 nm legs
  build_pattern_legs();
  expect_at(pattern_xwind_lat, pattern_xwind_lon, 0.0, 0.2 * 12.0, "timed");
  EXPECT_EQ(hold_list[1].leg_nm, 0.0);  // the pilot's entry is left as it was
  set_hold(90.0, 1, 1, 0.0, 0.0);  // a timed leg of 0 minutes flies one minute
  build_pattern_legs();
  expect_at(pattern_xwind_lat, pattern_xwind_lon, 0.0, 0.2 * 6.0, "zero minutes");
}

// The pattern flown on the desk around a hold at A: entered at the fix, flown point by point
// by heading keys, left at the next Xwind after the exit was asked for, then A is sequenced.
using PatternFlight = FmsFixture;

TEST_F(PatternFlight, APatternIsEnteredFlownAndLeftAtXwind) {
  sim.fm.longitude = -0.5;
  set_active_route({{"ORIG", 0, -1}, {"A", 0, 0}, {"B", 0, 1}, {"DEST", 0, 2}});
  set_hold(90.0, 1, 1, 1.0, 0.0);
  active_route[1].hold_number = 1;
  to_frame_zero();
  toggle_lnav();
  std::vector<int32_t> points;
  size_t entry_key = 0, exit_key = 0;  // key-log positions of the pattern's first and last keys
  int laps = 0;
  for (int i = 0; i < 18 * 3600 && active_wpt_index == 1; ++i) {
    const size_t keys_before = sim.key_log.size();
    step();
    if (points.empty() || points.back() != pattern_leg_index) {
      if (!points.empty() && points.back() == 0) entry_key = keys_before;
      if (pattern_leg_index == 0 && !points.empty()) exit_key = keys_before;
      points.push_back(pattern_leg_index);
      if (pattern_leg_index == 3 && ++laps == 2) hold_exit_mode = 2;
    }
  }
  EXPECT_EQ(active_wpt_index, 2);  // A sequenced after the exit
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(holds_present, 0u);
  EXPECT_EQ(hold_exit_mode, 3);
  const std::vector<int32_t> expected = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 0};
  EXPECT_EQ(points, expected);
  // Inside the pattern only its own headings went, each a new whole degree (LNAV's own
  // memory of the last heading starts again after the pattern).
  ASSERT_GT(exit_key, entry_key + 10);
  for (size_t i = entry_key + 1; i < exit_key; ++i) {
    ASSERT_EQ(sim.key_log[i].id, key::kHeadingBug);
    EXPECT_NE(sim.key_log[i].value, sim.key_log[i - 1].value) << i;
  }
}

// An executed hold at B and a HOLD AT A added in a modification not yet executed: the aircraft
// flies through A as planned and enters the pattern at B; neither hold is dropped on the way.
TEST_F(PatternFlight, APendingHoldIsNotFlownBeforeExec) {
  sim.fm.longitude = -0.5;
  set_active_route({{"ORIG", 0, -1}, {"A", 0, 0}, {"B", 0, 0.5}, {"C", 0, 1}, {"DEST", 0, 2}});
  copy_active_to_mod_route();
  add_hold_at_leg(2, 0);  // on the active plan: flown as it is
  add_hold_at_leg(1, 1);  // in a modification
  ASSERT_EQ(hold_count, 2);
  ASSERT_EQ(hold_list[1].fix, "A");  // sorted by the modified route's legs
  ASSERT_NE(route_state, 3u);
  EXPECT_EQ(guided_hold(), 2);
  to_frame_zero();
  toggle_lnav();
  int32_t pattern_at_a = 0, pattern_at_b = 0;
  for (int i = 0; i < 18 * 1200 && active_wpt_index <= 2 && pattern_at_b == 0; ++i) {
    step();
    if (pattern_leg_index > 0) (active_wpt_index == 1 ? pattern_at_a : pattern_at_b) = pattern_leg_index;
  }
  EXPECT_EQ(pattern_at_a, 0) << "the pending hold at A was flown";
  EXPECT_GT(pattern_at_b, 0) << "the executed hold at B was not entered";
  EXPECT_EQ(active_wpt_index, 2);
  EXPECT_EQ(hold_count, 2);
  EXPECT_EQ(hold_list[guided_hold()].fix, "B");
}

TEST(GuidedHold, TheFirstCommittedHoldAtOrAfterTheActiveWaypoint) {
  struct Case {
    std::vector<std::pair<int32_t, uint32_t>> holds;  // active leg, committed
    int32_t active_wpt;
    int32_t guided;
  };
  const Case cases[] = {
      {{{5, 0}, {6, 1}}, 1, 2},          // a pending hold sorted first is passed over
      {{{3, 1}, {6, 1}}, 4, 2},          // a hold behind the active waypoint is not guided
      {{{4, 1}}, 4, 1},                  // the hold at the active waypoint itself is
      {{{2, 0}, {3, 0}}, 1, 0},          // only pending holds: nothing is guided
      {{{0, 1}}, 0, 0},                  // a hold without a leg is not guided
      {{{7, 1}, {5, 0}, {6, 1}}, 1, 3},  // the lowest active leg wins, wherever it stands
  };
  for (const Case& c : cases) {
    hold_count = static_cast<int32_t>(c.holds.size());
    for (size_t i = 0; i < c.holds.size(); ++i) {
      hold_list[i + 1] = HoldEntry{};
      hold_list[i + 1].active_leg = c.holds[i].first;
      hold_list[i + 1].committed = c.holds[i].second;
    }
    active_wpt_index = c.active_wpt;
    EXPECT_EQ(guided_hold(), c.guided) << "case with " << c.holds.size() << " holds, active " << c.active_wpt;
  }
}

}  // namespace

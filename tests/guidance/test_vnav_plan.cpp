#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/perf_tables.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "guidance/route_walk.h"
#include "navdb/geodesy.h"
#include "tests/guidance/vnav_fixture.h"
#include "tests/support/route_legs.h"

namespace vyr {
namespace {

using test::LegSpec;

// Climb and descent at 1800 ft/min and 300 kt: 10 nm of climb gain 3600 ft, and a climb or
// descent of A feet takes A / 360 nm.
class Plan : public ::testing::Test {
 protected:
  void SetUp() override {
    climb_tas = 300.0;
    descent_tas = 300.0;
    indicated_altitude = 0.0;
  }
  static std::vector<double> alts() {
    std::vector<double> v;
    for (int32_t i = 1; i < active_route_last; ++i) v.push_back(active_route[i].altitude);
    return v;
  }
  static std::vector<double> speeds() {
    std::vector<double> v;
    for (int32_t i = 1; i < active_route_last; ++i) v.push_back(active_route[i].speed);
    return v;
  }
};

TEST(PlanRules, SemicircularRule) {
  struct Case {
    double alt, course, expect;
  };
  for (const Case c : {Case{35000, 90, 35000}, Case{35000, 270, 34000}, Case{36000, 90, 35000},
                       Case{24000, 270, 24000}, Case{44000, 90, 45000}, Case{47000, 270, 43000},
                       Case{58000, 270, 55000}, Case{49000, 90, 45000}, Case{50000, 90, 49000},
                       Case{58000, 90, 57000}, Case{52000, 270, 51000}, Case{35000, 180, 34000}}) {
    EXPECT_EQ(semicircular_altitude(c.alt, c.course), c.expect) << c.alt << " " << c.course;
  }
  EXPECT_EQ(semicircular_parity(44000, 90), 43000);  // the search's half-route rule: parity only
  EXPECT_EQ(semicircular_parity(24000, 90), 23000);
  EXPECT_EQ(semicircular_parity(24000, 270), 24000);
}

TEST(PlanRules, CostIndexSpeedsReplaceOnlyConfiguredValues) {
  cost_index = 100;
  apply_cost_index_speeds();
  EXPECT_EQ(climb_ias, 215);
  EXPECT_EQ(cruise_ias, 255);
  EXPECT_EQ(descent_ias, 215);
  cost_index = 200;
  climb_ias = 230;  // entered by the pilot: differs from its reference
  apply_cost_index_speeds();
  EXPECT_EQ(climb_ias, 230);
  EXPECT_EQ(cruise_ias, 255);  // no longer at its reference either
  cost_index = -1;
  climb_ias = 220;
  apply_cost_index_speeds();
  EXPECT_EQ(climb_ias, 220);
}

// 88 nm: eight 10-nm legs and a last one of 8 nm.
void short_hop(double direction) {
  std::vector<LegSpec> legs{{0.0, 0.0}};
  for (int i = 1; i <= 8; ++i) legs.push_back({i * 10.0});
  legs.push_back({88.0, 0.0});
  test::equator_route(legs, direction);
  vnav_target_index = 9;
}

TEST_F(Plan, ShortHopEastboundWithCostIndex) {
  // Half route 44 - 15 = 29 nm, passed after 6 minutes (30 nm) at 10800 ft: 10000, made odd
  // for eastbound: 9000 ft. Climb and descent 9000 / 360 = 25 nm each.
  short_hop(1.0);
  cost_index = 100;
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(planned_cruise_alt, 9000.0);
  EXPECT_EQ(cruise_altitude, 9000);
  EXPECT_EQ(planned_climb_dist, 25);
  EXPECT_NEAR(test::nm_of(toc_lon), 25.0, 1e-4);
  EXPECT_EQ(toc_leg_index, 2);
  EXPECT_NEAR(test::nm_of(tod_lon), 63.0, 1e-4);
  EXPECT_EQ(planned_tod_lon, tod_lon);
  EXPECT_EQ(planned_descent_rate, 1800.0);
  // Climb 3600 ft per leg with the cost-index climb speed 215 kt until the cruise (255 kt);
  // descent from the destination: 8 nm (2880 -> 2800 ft), then 3600 ft per leg.
  EXPECT_EQ(alts(), (std::vector<double>{3600, 7200, 9000, 9000, 9000, 9000, 6400, 2800}));
  EXPECT_EQ(speeds(), (std::vector<double>{215, 215, 255, 255, 255, 255, 215, 215}));
  EXPECT_EQ(toc_passed, 0);
}

TEST_F(Plan, ShortHopWestboundKeepsEvenThousands) {
  short_hop(-1.0);
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(cruise_altitude, 10000);
  EXPECT_NEAR(-test::nm_of(toc_lon), 10000.0 / 360.0, 1e-4);
}

TEST_F(Plan, LongRouteSearchStopsAtMaxCruiseThenStepClimbs) {
  // 1200 nm: the climb reaches 35000 ft (MaxCruise) after 20 minutes, well inside the half
  // route. Climb and descent 35000 / 360 = 97.2 nm.
  test::even_route(12, 100.0);
  vnav_target_index = 12;
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(cruise_altitude, 35000);
  EXPECT_EQ(planned_climb_dist, 97);
  EXPECT_NEAR(test::nm_of(toc_lon), 35000.0 / 360.0, 1e-4);
  EXPECT_EQ(toc_leg_index, 0);
  EXPECT_NEAR(test::nm_of(tod_lon), 1200.0 - 35000.0 / 360.0, 1e-4);
  for (double a : alts()) EXPECT_EQ(a, 35000.0);

  // At leg 6 a step to 37000 ft was entered: passing it in cruise re-plans the TOD from there.
  active_route[6].altitude = 37000.0;
  active_route[6].altitude_set = 1;
  active_wpt_index = 6;
  aircraft_lat = 0.0;
  aircraft_lon = 595.0 / 60.0;
  toc_passed = 1;
  smiths_page = 34;
  compute_tod_point(1);
  EXPECT_EQ(cruise_altitude, 37000);
  EXPECT_EQ(tod_alt, 37000.0);
  EXPECT_EQ(tod_passed, 0);
  EXPECT_EQ(smiths_page, 35);
  EXPECT_NEAR(test::nm_of(tod_lon), 1200.0 - 37000.0 / 360.0, 1e-4);
  // The TOD lies ahead: along the route 605 nm to the destination less the descent.
  EXPECT_NEAR(dist_to_destination, 605.0, 1e-4);

  test::even_route(12, 100.0, -1.0);
  cruise_altitude = 0;
  toc_passed = 0;
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(cruise_altitude, 34000);
}

TEST_F(Plan, CruiseLimitedByThePerformanceTable) {
  // The planner's half route is 85 nm for 200 nm: its 35000 ft needs 87.5 nm of descent, so it
  // settles at 34000, eastbound 33000; the climb then flies the table's 3000 ft/min at 300 kt.
  parse_performance_text(
      "[CLIMB]\n0 300 3000 6000\n[CRUISE]\n35000 450 5000\n[DESCENT]\n0 300 2000 2000\n");
  test::even_route(4, 50.0);
  vnav_target_index = 4;
  fpa = 2.0;
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(cruise_altitude, 33000);
  EXPECT_EQ(fpa, 0.0);
  EXPECT_EQ(climb_rate, 3000);
  EXPECT_EQ(planned_climb_dist, 55);  // 33000 / 3000 x 300 / 60
  EXPECT_NEAR(test::nm_of(toc_lon), 55.0, 1e-4);
  EXPECT_EQ(toc_leg_index, 1);
  EXPECT_EQ(planned_descent_rate, 2000.0);
  EXPECT_NEAR(test::nm_of(tod_lon), 200.0 - 82.5, 1e-4);
  EXPECT_EQ(cruise_ias, static_cast<int32_t>(450.0 / (33.0 * 1.9 + 100.0) * 100.0));
  // The first leg (50 nm at 3000 ft/min and 300 kt): 30000 ft.
  EXPECT_EQ(active_route[1].altitude, 30000.0);
}

// 300 nm in ten 30-nm legs, a climb constraint at leg 2 (10000 ft, 210 kt) and a descent
// constraint at leg 8 (8000 ft, 230 kt).
void constrained_route() {
  std::vector<LegSpec> legs{{0.0, 0.0}};
  for (int i = 1; i < 10; ++i) legs.push_back({i * 30.0});
  legs.push_back({300.0, 0.0});
  legs[2].altitude = 10000.0;
  legs[2].flagged = true;
  legs[2].speed = 210.0;
  legs[8].altitude = 8000.0;
  legs[8].flagged = true;
  legs[8].speed = 230.0;
  test::equator_route(legs);
  vnav_target_index = 10;
}

TEST_F(Plan, ConstrainedRoutePredictions) {
  constrained_route();
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(cruise_altitude, 35000);
  EXPECT_NEAR(test::nm_of(toc_lon), 35000.0 / 360.0, 1e-4);
  EXPECT_EQ(toc_leg_index, 3);
  EXPECT_NEAR(test::nm_of(tod_lon), 300.0 - 35000.0 / 360.0, 1e-4);
  // Climb: 10800 capped by leg 2's 10000 (leg 1 slowed to leg 2's 210 kt), then 3600 ft per
  // 10 nm up to the cruise; the descent constraint past the TOC caps nothing. Descent from the
  // destination: leg 9 held at leg 8's 8000 ft, then up again to the cruise.
  EXPECT_EQ(alts(), (std::vector<double>{10000, 10000, 20800, 31600, 35000, 29600, 18800, 8000,
                                         8000}));
  EXPECT_EQ(speeds(), (std::vector<double>{210, 210, 220, 220, 250, 220, 220, 230, 220}));
}

TEST_F(Plan, TocAndTodPointsOnTheConstrainedRoute) {
  constrained_route();
  cruise_altitude_plan(0, 1);

  // From leg 1: leg 2's climb constraint is the VNAV target, and within the planned climb the
  // TOC sits on it.
  active_wpt_index = 1;
  EXPECT_EQ(compute_toc_point(1), 2);
  EXPECT_EQ(toc_leg_index, 2);
  EXPECT_EQ(vnav_target_alt, 10000.0);
  EXPECT_NEAR(test::nm_of(toc_lon), 60.0, 1e-4);

  // Past it at 75 nm and 10000 ft: 25000 ft more take 69.4 nm, so the TOC is at 144.4 nm.
  active_wpt_index = 3;
  aircraft_lon = 75.0 / 60.0;
  indicated_altitude = 10000.0;
  EXPECT_EQ(compute_toc_point(0), 5);
  EXPECT_EQ(toc_leg_index, 4);
  EXPECT_NEAR(test::nm_of(toc_lon), 75.0 + 25000.0 / 360.0, 1e-4);
  EXPECT_EQ(vnav_target_lon, toc_lon);

  // In cruise at leg 5: the descent ends at leg 8's 8000 ft: 27000 ft take 75 nm before it.
  active_wpt_index = 5;
  aircraft_lon = 140.0 / 60.0;
  indicated_altitude = 35000.0;
  toc_passed = 1;
  toc_leg_index = 3;
  compute_tod_point(0);
  EXPECT_NEAR(test::nm_of(tod_lon), 165.0, 1e-4);
  EXPECT_EQ(tod_alt, 35000.0);
}

TEST_F(Plan, TodBeforeTheActiveWaypointLiesOnTheReciprocal) {
  // A descent longer than the legs left: the rest is laid back from the active waypoint.
  test::even_route(3, 10.0);
  active_wpt_index = 2;
  aircraft_lon = 15.0 / 60.0;
  bearing_to_active_wpt = 90.0;
  cruise_altitude = 9000;  // 25 nm of descent; 10 nm of legs from the active waypoint
  planned_descent_rate = 1800.0;
  compute_tod_point(0);
  EXPECT_NEAR(test::nm_of(tod_lon), 20.0 - 15.0, 1e-4);
}

TEST_F(Plan, StepDescentAtAnEnteredAltitude) {
  test::even_route(6, 20.0);
  active_route[3].altitude = 12000.0;
  active_route[3].altitude_set = 1;
  active_wpt_index = 3;
  aircraft_lon = 55.0 / 60.0;
  cruise_altitude = 20000;
  toc_passed = 1;
  tod_passed = 1;
  compute_tod_point(1);
  EXPECT_EQ(cruise_altitude, 12000);
  EXPECT_EQ(tod_passed, 0);
  // Planned from the next leg on: 12000 ft take 33.3 nm before the destination at 120 nm.
  EXPECT_NEAR(test::nm_of(tod_lon), 120.0 - 12000.0 / 360.0, 1e-4);
}

TEST_F(Plan, EntryModeResetsThePhasesButKeepsTheDescentPlan) {
  test::even_route(12, 100.0);
  vnav_target_index = 12;
  toc_passed = 1;
  tod_passed = 1;
  descent_planned = 0;
  cruise_altitude = 33000;
  cruise_altitude_plan(31000, 0);
  EXPECT_EQ(toc_passed, 0);
  EXPECT_EQ(tod_passed, 0);
  EXPECT_EQ(descent_planned, 0);
  EXPECT_EQ(cruise_altitude, 33000);  // the entry itself sets it; the plan only fills a 0
  EXPECT_EQ(active_route[5].altitude, -999.0);  // no predictions in this mode
  descent_planned = 1;
  cruise_altitude_plan(31000, 0);
  EXPECT_EQ(descent_planned, 1);
}

TEST_F(Plan, PathAngleAndZeroRatesFallBack) {
  test::even_route(12, 100.0);
  vnav_target_index = 12;
  fpa = 3.0;  // 300 kt: 5 nm/min x 3 x 100 + 50 -> 1500 ft/min
  cruise_altitude_plan(15000, 1);
  EXPECT_EQ(planned_climb_dist, 50);  // 15000 / 1500 x 5
  EXPECT_EQ(planned_descent_rate, 1500.0);

  fpa = 0.0;
  climb_rate = 0;
  climb_tas = 0.0;
  descent_rate = -5.0;
  descent_tas = 0.0;
  cruise_altitude = 0;
  cruise_altitude_plan(18000, 1);
  EXPECT_EQ(planned_climb_dist, static_cast<int32_t>(18000.0 / 1800.0 * 282.7 / 60.0));
  EXPECT_EQ(planned_descent_rate, 1800.0);
  EXPECT_NEAR(test::nm_of(tod_lon), 1200.0 - 18000.0 / 1800.0 * 282.7 / 60.0, 1e-4);
}

TEST_F(Plan, RouteWithoutLegsLeavesThePoints) {
  test::even_route(1, 10.0);
  active_route_last = 0;
  toc_lat = 1.5;
  tod_lat = 2.5;
  cruise_altitude_plan(0, 1);
  EXPECT_EQ(toc_lat, 1.5);
  EXPECT_EQ(tod_lat, 2.5);
}

TEST_F(Plan, RouteDistancesInClimb) {
  constrained_route();
  cruise_altitude_plan(0, 1);
  active_wpt_index = 2;
  vnav_target_index = 2;
  aircraft_lon = 45.0 / 60.0;
  route_distances();
  EXPECT_NEAR(dist_to_destination, 255.0, 1e-4);
  EXPECT_NEAR(dist_to_toc, 35000.0 / 360.0 - 45.0, 1e-4);
  EXPECT_NEAR(dist_to_next_vnav_point, 15.0, 1e-4);  // the constraint before the TOC
  EXPECT_NEAR(gc_dist_to_destination, 255.0, 1e-4);  // refreshed before the TOC too
  EXPECT_NEAR(bearing_to_destination, 90.0, 1e-9);
  vnav_target_index = 10;
  route_distances();
  EXPECT_NEAR(dist_to_next_vnav_point, 35000.0 / 360.0 - 45.0, 1e-4);
}

TEST_F(Plan, DiscontinuityAddsNoDistance) {
  test::equator_route({{0.0, 0.0}, {30.0}, {0.0, -999.0, false, -999.0, "DISCO"}, {60.0},
                       {90.0, 0.0}});
  active_wpt_index = 1;
  route_distances();
  EXPECT_NEAR(dist_to_destination, 90.0, 1e-4);
}

// A DISCO or THEN row lies at 0/0: the route away from it is measured from the leg before the
// row to the leg after it, for the distance to the destination and for the TOD's place alike.
TEST_F(Plan, MarkerRowsAtZeroZeroAddNoDistance) {
  for (const char* marker : {"DISCO", "THEN"}) {
    SCOPED_TRACE(marker);
    // 10 nm legs due east along 10 N, the row between A and B.
    const double lat = 10.0, step = 10.0 / 60.0 / std::cos(10.0 * kDegToRad);
    test::set_active_legs({test::make_leg("ORIG", lat, 0.0, "APT"), test::make_leg("A", lat, step, "INT"),
                           test::make_leg(marker, 0.0, 0.0, ""), test::make_leg("B", lat, 2 * step, "INT"),
                           test::make_leg("DEST", lat, 3 * step, "APT")});
    active_wpt_index = 1;
    cruise_altitude = 20000;
    aircraft_lat = lat;
    aircraft_lon = 0.0;
    route_distances();
    EXPECT_NEAR(dist_to_destination, 30.0, 0.05);
    EXPECT_NEAR(route_length_between(1, active_route_last), 30.0, 0.05);
    // A TOD 5 nm past B, passed: the aircraft abeam 2 nm past A is 13 nm short of it.
    toc_passed = tod_passed = 1;
    tod_planned = 1;
    tod_lat = lat;
    tod_lon = 2.5 * step;
    aircraft_lon = 1.2 * step;
    active_wpt_index = 3;
    vnav_target_index = active_route_last;
    route_distances();
    EXPECT_NEAR(tod_dist_from_destination, 5.0, 0.05);
    EXPECT_NEAR(tod_to_constraint_dist, 5.0, 0.05);
    EXPECT_EQ(dist_past_tod, 0.0);
    toc_passed = tod_passed = tod_planned = 0;
  }
}

TEST_F(Plan, LowCruiseAltitudeRefreshesOnlyTheDestination) {
  test::even_route(9, 10.0);
  active_wpt_index = 1;
  cruise_altitude = 800;
  dist_to_next_vnav_point = 42.0;
  tod_dist_from_destination = 17.0;
  route_distances();
  EXPECT_NEAR(dist_to_destination, 90.0, 1e-4);
  EXPECT_EQ(dist_to_next_vnav_point, 42.0);
  EXPECT_EQ(tod_dist_from_destination, 17.0);
}

TEST_F(Plan, RouteDistancesInCruiseFindTheTodAlongTheRoute) {
  constrained_route();
  cruise_altitude_plan(0, 1);
  toc_passed = 1;
  active_wpt_index = 6;
  aircraft_lon = 150.0 / 60.0;
  route_distances();
  const double tod_nm = 300.0 - 35000.0 / 360.0;
  EXPECT_NEAR(dist_to_tod, tod_nm - 150.0, 1e-4);
  EXPECT_NEAR(dist_to_next_vnav_point, tod_nm - 150.0, 1e-4);
  EXPECT_NEAR(tod_dist_from_destination, 300.0 - tod_nm, 1e-4);
  EXPECT_EQ(tod_passed, 0);
  // Past it: the along-route test marks the TOD passed.
  active_wpt_index = 7;
  aircraft_lon = 205.0 / 60.0;
  route_distances();
  EXPECT_EQ(tod_passed, 1);
  EXPECT_EQ(tod_passed_along_route, 1);
  EXPECT_EQ(vnav_target_alt, 0.0);
}

TEST_F(Plan, PathAltitudeInDescent) {
  constrained_route();
  cruise_altitude_plan(0, 1);
  toc_passed = 1;
  tod_passed = 1;
  tod_alt = 35000.0;
  vnav_target_index = 8;
  vnav_target_alt = 8000.0;
  active_wpt_index = 8;
  aircraft_lon = 220.0 / 60.0;
  route_distances();
  const double tod_nm = 300.0 - 35000.0 / 360.0;
  EXPECT_NEAR(dist_to_vnav_target, 20.0, 1e-4);
  EXPECT_NEAR(dist_to_next_vnav_point, 20.0, 1e-4);
  EXPECT_NEAR(tod_to_constraint_dist, 240.0 - tod_nm, 1e-4);
  EXPECT_NEAR(dist_past_tod, 220.0 - tod_nm, 1e-4);
  EXPECT_NEAR(vnav_path_altitude,
              35000.0 - 27000.0 / (240.0 - tod_nm) * (220.0 - tod_nm), 0.05);

  // A TOD on the target leg leaves no distance: the path is at the target altitude.
  tod_lat = active_route[8].lat;
  tod_lon = active_route[8].lon;
  route_distances();
  EXPECT_EQ(tod_to_constraint_dist, 0.0);
  EXPECT_EQ(vnav_path_altitude, 8000.0);
}

}  // namespace
}  // namespace vyr

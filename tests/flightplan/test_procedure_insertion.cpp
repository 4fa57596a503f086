#include <gtest/gtest.h>

#include "flightplan/holds.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "tests/flightplan/proc_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

void base() {
  set_airport_slots();
  mod_wpt_index = 1;
  active_wpt_index = 999;
}

}  // namespace

// ---------- SID ----------

TEST(InsertSidLegs, MergesTheJoiningFixAndRewritesTheOrigin) {
  base();
  set_mod({"ORIG", "A", "J5:B", "DEST"});
  mod_route[1].altitude = 9000.0;
  set_sid({"S1", "S2", "A"});
  gnsxls_dep_pending = 1;
  insert_sid_legs();
  EXPECT_EQ(mod_idents(), (Strings{"KORG", "S1", "S2", "A", "B", "DEST"}));
  EXPECT_EQ(segments(mod_route, mod_route_last), (Strings{"", "SID", "SID", "", "", ""}));
  // The merged A is the en-route leg with its own fields.
  EXPECT_EQ(mod_route[3].type, "I");
  EXPECT_EQ(mod_route[3].altitude, 9000.0);
  EXPECT_EQ(mod_route[3].lat, 40.25);
  // The origin from slot 1.
  EXPECT_EQ(mod_route[0].lat, 39.0);
  EXPECT_EQ(mod_route[0].type, "APT");
  // A new SID leg.
  const RouteLeg& s2 = mod_route[2];
  EXPECT_EQ(s2.via, "SID1");
  EXPECT_EQ(mod_route[1].via, "");
  EXPECT_EQ(s2.lat, fix_lat(1));
  EXPECT_EQ(s2.altitude, -999.0);
  EXPECT_EQ(s2.speed, -999.0);
  EXPECT_EQ(s2.course, -1.0);
  EXPECT_EQ(s2.altitude_set, 0u);
  EXPECT_EQ(s2.type, "");
  EXPECT_EQ(gnsxls_dep_pending, 0u);
}

TEST(InsertSidLegs, ChoosingAgainReplacesTheOldSid) {
  base();
  set_mod({"ORIG", "A", "B", "DEST"});
  set_sid({"S1", "S2", "A"});
  insert_sid_legs();
  const Strings once = mod_idents();
  insert_sid_legs();
  EXPECT_EQ(mod_idents(), once);
  set_sid({"R1", "A"}, "SID2");
  insert_sid_legs();
  EXPECT_EQ(mod_idents(), (Strings{"KORG", "R1", "A", "B", "DEST"}));
  EXPECT_EQ(mod_route[1].segment, "SID");
}

TEST(InsertSidLegs, WithoutWaypointTheRouteIsRebuiltFromTheOrigin) {
  base();
  set_mod({"ORIG", "A", "B", "DEST"});
  mod_wpt_index = 999;
  set_sid({"S1", "S2"});
  insert_sid_legs();
  EXPECT_EQ(mod_idents(), (Strings{"KORG", "S1", "S2"}));
}

TEST(InsertSidLegs, SidLegFollowingAStarLegOfTheSameIdentBecomesSidstar) {
  base();
  set_mod({"ORIG", "X", "DEST"});
  mod_route[1].segment = "STAR";
  set_sid({"S1", "X"});
  insert_sid_legs();
  // S1 (SID), X (SID), X (STAR): the STAR leg replaces the SID leg and keeps its own segment.
  EXPECT_EQ(mod_idents(), (Strings{"KORG", "S1", "X", "DEST"}));
  EXPECT_EQ(mod_route[2].segment, "STAR");
}

TEST(InsertSidLegs, HoldsAndVnavTargetFollowTheirLegs) {
  base();
  set_mod({"ORIG", "A", "B", "DEST"});
  route_state = 4;
  add_hold_at_leg(2, 0);  // at B
  mod_vnav_target_index = 2;
  set_sid({"S1", "S2", "S3"});
  insert_sid_legs();
  EXPECT_EQ(mod_idents(), (Strings{"KORG", "S1", "S2", "S3", "A", "B", "DEST"}));
  EXPECT_EQ(hold_list[1].mod_leg, 5);
  EXPECT_EQ(mod_route[5].hold_number, 1u);
  EXPECT_EQ(mod_route[2].hold_number, 0u);
  EXPECT_EQ(mod_vnav_target_index, 5);
}

TEST(InsertSidLegs, NavaidFixGetsItsFrequencyAndKind) {
  base();
  add_vor("SEA", fix_lat(0), fix_lon(0), "116.80");
  set_mod({"ORIG", "A", "DEST"});
  set_sid({"SEA", "S2"});
  insert_sid_legs();
  EXPECT_EQ(mod_route[1].type, "VOR");
  EXPECT_EQ(mod_route[1].frequency, "116.80");
  EXPECT_EQ(mod_route[2].type, "");
  EXPECT_EQ(mod_route[2].frequency, "");
}

TEST(InsertSidLegs, FullRouteKeepsItsDestinationLast) {
  base();
  set_mod(numbered_route(kRouteLastMax + 1));
  ASSERT_EQ(mod_route_last, kRouteLastMax);
  mod_route[kRouteLastMax + 1].ident = "******";
  set_sid({"S1", "S2"});
  insert_sid_legs();
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "DEST");
  EXPECT_EQ(mod_route[kRouteLastMax + 1].ident, "******");  // nothing written past the route
  EXPECT_EQ(mod_route[1].ident, "W1");
}

TEST(InsertSidLegs, NearlyFullRouteTakesWhatFits) {
  base();
  set_mod(numbered_route(kRouteLastMax));  // last 199: room for one leg
  set_sid({"S1", "S2", "S3"});
  insert_sid_legs();
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[1].ident, "S1");
  EXPECT_EQ(mod_route[2].ident, "W1");
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "DEST");
}

// ---------- STAR ----------

TEST(InsertStarLegs, ReplacesTheOldStarAndRewritesTheDestination) {
  base();
  set_mod({"ORIG", "A", "T1", "T2", "DEST"});
  mark(mod_route, 2, 3, "STAR");
  set_star({"U1", "U2"});
  gnsxls_arr_pending = 1;
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "U1", "U2", "KDST"}));
  EXPECT_EQ(segments(mod_route, mod_route_last), (Strings{"", "", "STAR", "STAR", ""}));
  const RouteLeg& d = mod_route[4];
  EXPECT_EQ(d.type, "APT");
  EXPECT_EQ(d.lat, 45.0);
  EXPECT_EQ(d.altitude, -999.0);
  EXPECT_EQ(d.course, -1.0);
  EXPECT_EQ(mod_route[3].via, "STAR1");
  EXPECT_EQ(gnsxls_arr_pending, 0u);
}

TEST(InsertStarLegs, GoesBeforeAnApproachAndKeepsIt) {
  base();
  set_mod({"ORIG", "A", "IAF", "FAF", "DEST"});
  mark(mod_route, 2, 3, "APPR");
  mod_route[3].altitude = 2500.0;
  set_star({"U1", "U2"});
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "U1", "U2", "IAF", "FAF", "KDST"}));
  EXPECT_EQ(mod_route[5].segment, "APPR");
  EXPECT_EQ(mod_route[5].altitude, 2500.0);
}

TEST(InsertStarLegs, SidEndAndStarStartBecomeOneSidstarLeg) {
  base();
  set_mod({"ORIG", "S1", "X", "DEST"});
  mark(mod_route, 1, 2, "SID");
  set_star({"X", "U1"});
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "S1", "X", "U1", "KDST"}));
  EXPECT_EQ(mod_route[2].segment, "SIDSTAR");
  EXPECT_EQ(mod_route[2].via, "");  // the STAR leg's own fields
}

TEST(InsertStarLegs, WalkStopsAtTheLegBeforeTheActiveWaypoint) {
  base();
  set_mod({"ORIG", "T1", "T2", "T3", "DEST"});
  mark(mod_route, 1, 3, "STAR");
  active_wpt_index = 3;  // the walk does not go below leg 2
  set_star({"U1", "U2"});
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "T1", "T2", "U1", "U2", "KDST"}));
}

// The flown route is longer than the plan being edited: the walk's lower bound and the merge
// start stay inside the plan, so no stale legs are left and the origin is never merged away.
TEST(InsertStarLegs, PlanShorterThanTheFlownRoute) {
  base();
  set_mod({"ORIG", "A", "DEST"});
  mod_route[3].ident = "STALE";
  mod_route[4].ident = "STALE";
  active_wpt_index = 8;
  set_star({"U1", "U2"});
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "U1", "U2", "KDST"}));

  // An active waypoint of 0 would put the walk below the origin and the merge onto it: the
  // origin stays, even when the new first leg carries its ident.
  set_mod({"ORIG", "DEST"});
  active_wpt_index = 0;
  set_star({"ORIG", "U1"});
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "ORIG", "U1", "KDST"}));
  EXPECT_EQ(mod_route[0].type, "APT");
  EXPECT_EQ(mod_route[0].lat, 40.0);
  EXPECT_EQ(mod_route[1].segment, "STAR");
}

TEST(InsertStarLegs, VnavTargetOnTheDestinationKeepsItsAltitude) {
  base();
  set_mod({"ORIG", "A", "T1", "DEST"});
  mark(mod_route, 2, 2, "STAR");
  mod_route[3].altitude = 1200.0;
  mod_vnav_target_index = 3;
  set_star({"U1", "U2", "U3"});
  insert_star_legs();
  EXPECT_EQ(mod_route_last, 5);
  EXPECT_EQ(mod_vnav_target_index, 5);
  EXPECT_EQ(mod_route[5].altitude, 1200.0);
}

TEST(InsertStarLegs, HoldOnAReplacedLegGoes) {
  base();
  set_mod({"ORIG", "A", "T1", "T2", "DEST"});
  mark(mod_route, 2, 3, "STAR");
  route_state = 4;
  add_hold_at_leg(1, 0);
  add_hold_at_leg(3, 0);
  set_star({"U1"});
  insert_star_legs();
  ASSERT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].mod_leg, 1);
  EXPECT_EQ(hold_numbers(mod_route, mod_route_last), (std::vector<uint32_t>{0, 1, 0, 0}));
}

TEST(InsertStarLegs, FullRouteCutsTheStarSoTheDestinationStaysLast) {
  base();
  set_mod(numbered_route(kRouteLastMax + 1));
  mod_route[kRouteLastMax + 1].ident = "******";
  set_star({"U1", "U2", "U3"});
  insert_star_legs();
  // Only the destination was in the arrival block: no room for a STAR leg.
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "KDST");
  EXPECT_EQ(mod_route[kRouteLastMax - 1].ident, "W199");
  EXPECT_EQ(mod_route[kRouteLastMax + 1].ident, "******");

  // With an old STAR of two legs at the end, two new legs fit of three.
  set_mod(numbered_route(kRouteLastMax + 1));
  mark(mod_route, kRouteLastMax - 2, kRouteLastMax - 1, "STAR");
  insert_star_legs();
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax - 2].ident, "U1");
  EXPECT_EQ(mod_route[kRouteLastMax - 1].ident, "U2");
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "KDST");

  // Before an approach on a full route: the approach and the destination stay.
  set_mod(numbered_route(kRouteLastMax + 1));
  mark(mod_route, kRouteLastMax - 2, kRouteLastMax - 1, "APPR");
  insert_star_legs();
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax - 2].ident, "W198");
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "KDST");
}

TEST(InsertStarLegs, EmptyListRemovesTheOldStar) {
  base();
  set_mod({"ORIG", "A", "T1", "T2", "DEST"});
  mark(mod_route, 2, 3, "STAR");
  star_built_leg_count = 0;
  insert_star_legs();
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "KDST"}));
}

// ---------- approach ----------

TEST(InsertApproachLegs, Mode1SeparatesTheApproachWithAPlacedDisco) {
  base();
  set_mod({"ORIG", "A", "B", "DEST"});
  route_state = 3;
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}, {"X3", "", "50"},
                {"X4", "MAP", "400"}, {"X5", "", "4000"}});
  gnsxls_apch_pending = 1;
  insert_approach_legs(1);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "B", "DISCO", "X1", "X2", "X3", "KDST"}));
  EXPECT_EQ(route_state, 4u);
  const RouteLeg& disco = mod_route[3];
  EXPECT_EQ(disco.lat, 44.0);
  EXPECT_EQ(disco.lon, -71.0);
  EXPECT_EQ(disco.speed, 190.0);
  EXPECT_EQ(disco.altitude, 3000.0);
  EXPECT_EQ(disco.altitude_set, 3u);
  EXPECT_EQ(disco.segment, "");
  struct Expect {
    double speed;
    double altitude;
    uint32_t altitude_set;
    const char* note;
  };
  const Expect expected[] = {{190, 3000, 3, "IAF"}, {170, 2500, 3, "FAF"}, {180, -999, 0, ""}};
  for (int i = 0; i < 3; ++i) {
    const RouteLeg& leg = mod_route[4 + i];
    SCOPED_TRACE(leg.ident);
    EXPECT_EQ(leg.segment, "APPR");
    EXPECT_EQ(leg.speed, expected[i].speed);
    EXPECT_EQ(leg.altitude, expected[i].altitude);
    EXPECT_EQ(leg.altitude_set, expected[i].altitude_set);
    EXPECT_EQ(leg.proc_note, expected[i].note);
  }
  const RouteLeg& d = mod_route[7];
  EXPECT_EQ(d.type, "APT");
  EXPECT_EQ(d.course, -999.0);
  EXPECT_EQ(d.altitude, -999.0);
  EXPECT_EQ(gnsxls_apch_pending, 0u);
}

// An approach fix's altitude field is a constraint only when it is wholly a number of an altitude
// the LEGS pages take (100 to 99,000 ft); a field with a tail, an exponent the digits do not show
// or a number beyond every altitude is none, never the digits it begins with or a saturated one.
TEST(InsertApproachLegs, AFixAltitudeIsAConstraintOnlyWhenWhollyAnAltitude) {
  const struct {
    const char* text;
    double altitude;  // -999: none
  } cases[] = {
      {"2300", 2300.0},   {"1e4", 10000.0},  {"2300.0", 2300.0},  {"+2300", 2300.0},    {"100", 100.0},
      {"99000", 99000.0}, {"2300abc", -999}, {"99999999999", -999}, {"99001", -999},     {"99", -999},
      {"-2300", -999},    {"", -999},        {"nan", -999},        {"0x900", -999},      {"FL100", -999},
      {"2,300", -999},    {"1e400", -999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    base();
    set_mod({"ORIG", "A", "B", "DEST"});
    route_state = 0;
    set_approach({{"X1", "IAF", c.text}, {"X2", "FAF", "2500"}});
    insert_approach_legs(0);
    ASSERT_EQ(mod_idents(), (Strings{"ORIG", "A", "B", "X1", "X2", "KDST"}));
    EXPECT_EQ(mod_route[3].altitude, c.altitude);
    EXPECT_EQ(mod_route[3].altitude_set, c.altitude == -999 ? 0u : 3u);
    EXPECT_EQ(mod_route[4].altitude, 2500.0);
  }
}

TEST(InsertApproachLegs, Mode0AddsNoDisco) {
  base();
  set_mod({"ORIG", "A", "B", "DEST"});
  route_state = 0;
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}});
  insert_approach_legs(0);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "B", "X1", "X2", "KDST"}));
  EXPECT_EQ(route_state, 1u);
}

TEST(InsertApproachLegs, JoiningFixReplacesTheRoutesLastFix) {
  base();
  set_mod({"ORIG", "A", "X1", "DEST"});
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}});
  insert_approach_legs(1);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "X1", "X2", "KDST"}));
  EXPECT_EQ(mod_route[2].segment, "APPR");
}

TEST(InsertApproachLegs, ReplacesTheOldApproachAndDropsATrailingDisco) {
  base();
  set_mod({"ORIG", "A", "B", "DISCO", "Y1", "Y2", "DEST"});
  mark(mod_route, 4, 5, "APPR");
  set_approach({{"X1", "IAF", "3000"}});
  insert_approach_legs(0);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "B", "X1", "KDST"}));
  // With mode 1 the discontinuity comes back, placed at the new first fix.
  insert_approach_legs(1);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "B", "DISCO", "X1", "KDST"}));
}

TEST(InsertApproachLegs, VnavTargetInTheOldApproachEndsOnTheDestination) {
  base();
  set_mod({"ORIG", "A", "Y1", "DEST"});
  mark(mod_route, 2, 2, "APPR");
  mod_vnav_target_index = 2;
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}});
  insert_approach_legs(0);
  EXPECT_EQ(mod_vnav_target_index, mod_route_last);
}

TEST(InsertApproachLegs, FullRouteKeepsTheDestinationWithinCapacity) {
  base();
  set_mod(numbered_route(kRouteLastMax + 1));
  mod_route[kRouteLastMax + 1].ident = "******";
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}});
  insert_approach_legs(1);
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "KDST");
  EXPECT_EQ(mod_route[kRouteLastMax - 1].ident, "W199");
  EXPECT_EQ(mod_route[kRouteLastMax + 1].ident, "******");

  // Room for two legs: the discontinuity and the first approach leg go in, the rest is cut.
  set_mod(numbered_route(kRouteLastMax - 1));
  insert_approach_legs(1);
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax - 3].ident, "W197");
  EXPECT_EQ(mod_route[kRouteLastMax - 2].ident, "DISCO");
  EXPECT_EQ(mod_route[kRouteLastMax - 1].ident, "X1");
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "KDST");

  // A full route without an airport leg: its last leg gives way to the destination.
  set_mod(numbered_route(kRouteLastMax + 1));
  mod_route[kRouteLastMax].type = "I";
  insert_approach_legs(0);
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route[kRouteLastMax].ident, "KDST");
  EXPECT_EQ(mod_route[kRouteLastMax + 1].ident, "******");
}

TEST(InsertApproachLegs, EmptyListRewritesOnlyTheDestination) {
  base();
  set_mod({"ORIG", "A", "Y1", "DEST"});
  mark(mod_route, 2, 2, "APPR");
  approach_built_leg_count = 0;
  insert_approach_legs(1);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "A", "KDST"}));
}

// The arrival walk starts below the active waypoint of the flown route, wherever it stands.
TEST(InsertStarLegs, AtEveryActiveWaypointPosition) {
  struct Case {
    int32_t wpt;
    Strings expected;
  };
  const Strings low{"ORIG", "A", "U1", "U2", "KDST"};
  const Strings mid{"ORIG", "A", "T1", "U1", "U2", "KDST"};
  const Strings high{"ORIG", "A", "T1", "T2", "U1", "U2", "KDST"};
  const Case cases[] = {{999, low}, {0, low},   {1, low},   {2, low},  {3, mid},
                        {4, high},  {5, high},  {6, high},  {40, high}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wpt);
    base();
    set_mod({"ORIG", "A", "T1", "T2", "DEST"});
    mark(mod_route, 2, 3, "STAR");
    for (int32_t i = 5; i < 9; ++i) mod_route[i].ident = "STALE";
    active_wpt_index = c.wpt;
    set_star({"U1", "U2"});
    insert_star_legs();
    EXPECT_EQ(mod_idents(), c.expected);
  }
}

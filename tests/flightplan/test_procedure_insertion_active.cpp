/*
 * Checks what inserting a SID, STAR or approach straight into the active route does to its legs,
 * the active waypoint, the LNAV and VNAV targets, committed holds and the pending flags. The state
 * is global, so each test first calls base, then loads a route and a procedure through the
 * fixture, runs one insertion and reads the globals back. Leg 0 is the origin and leg
 * active_route_last the destination. A replaced leg takes its index with it, so the tests follow
 * where an index into the removed block ends up. The loops near the end repeat this for indices
 * before, inside and past the route.
 */
#include <gtest/gtest.h>

#include "flightplan/holds.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "tests/flightplan/proc_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

// An active_wpt of 999 stands for no active waypoint. base itself sets neither the VNAV target nor
// the pending flags, so a test that checks those gives them a value of its own first.
void base(int32_t active_wpt) {
  set_airport_slots();
  active_wpt_index = active_wpt;
  route_state = 3;
}

// A committed hold at active leg `leg`, as EXEC leaves it.
void committed_hold_at(int32_t leg) {
  // The active route is copied first so that `leg` names the same leg in both routes when the hold
  // is added and then committed.
  mod_route_last = active_route_last;
  for (int32_t i = 0; i <= active_route_last; ++i) mod_route[i] = active_route[i];
  add_hold_at_leg(leg, 0);
  commit_hold_mod_legs();
}

}  // namespace

// ---------- SID ----------

TEST(InsertSidLegsActive, WithoutActiveWaypointOriginAndSidOnly) {
  // With no active waypoint there is no flown leg to keep, so A, B and DEST all go. The active
  // waypoint then becomes leg 1, the first SID leg.
  base(999);
  set_active({"ORIG", "A", "B", "DEST"});
  set_sid({"S1", "S2"});
  insert_sid_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"KORG", "S1", "S2"}));
  EXPECT_EQ(active_wpt_index, 1);
}

// Legs 1 and 2 are the old SID. The new SID ends on A, which is also the first leg after the old
// one, so the two become a single leg 2 instead of A standing twice.
TEST(InsertSidLegsActive, ActiveWaypointAndTargetAfterTheOldSid) {
  base(3);
  set_active({"ORIG", "R1", "R2", "A", "B", "DEST"});
  mark(active_route, 1, 2, "SID");
  active_route[3].ata = "1203Z";
  direct_leg_active = 1;
  gnsxls_dep_pending = 1;
  set_sid({"S1", "A"});
  insert_sid_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"KORG", "S1", "A", "B", "DEST"}));
  // Index and target part here: the index goes to S1, the first new leg, while the LNAV position
  // stays that of A.
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(direct_leg_active, 0u);
  // The LNAV target is the first leg after the removed SID, taken before the new legs went in.
  EXPECT_EQ(active_wpt_lat, 40.75);
  EXPECT_EQ(active_wpt_lon, -79.25);
  // The merged A keeps the flown leg's fields, ata included.
  EXPECT_EQ(active_route[2].ata, "1203Z");
  EXPECT_EQ(active_route[2].segment, "");
  EXPECT_EQ(active_route[1].via, "");
  EXPECT_EQ(active_route[1].ata, "");
  EXPECT_EQ(gnsxls_dep_pending, 0u);
}

// No old SID is removed, so two new legs push everything after the origin up by two. B moves from
// 2 to 4, and the hold's leg number, the leg's hold number and the VNAV target must all move with
// it.
TEST(InsertSidLegsActive, CommittedHoldAndVnavTargetFollow) {
  base(2);
  set_active({"ORIG", "A", "B", "DEST"});
  committed_hold_at(2);
  vnav_target_index = 2;
  set_sid({"S1", "S2"});
  insert_sid_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"KORG", "S1", "S2", "A", "B", "DEST"}));
  EXPECT_EQ(hold_list[1].active_leg, 4);
  EXPECT_EQ(active_route[4].hold_number, 1u);
  EXPECT_EQ(vnav_target_index, 4);
}

TEST(InsertSidLegsActive, FullRouteKeepsItsDestination) {
  base(5);
  set_active(numbered_route(kRouteLastMax + 1));
  // A marker in the slot just past the last allowed leg. If it still reads the same afterwards,
  // the insertion did not write beyond the capacity.
  active_route[kRouteLastMax + 1].ident = "******";
  set_sid({"S1", "S2"});
  insert_sid_legs_active();
  EXPECT_EQ(active_route_last, kRouteLastMax);
  EXPECT_EQ(active_route[kRouteLastMax].ident, "DEST");
  EXPECT_EQ(active_route[kRouteLastMax + 1].ident, "******");
}

// ---------- STAR ----------

TEST(InsertStarLegsActive, ReplacedWhileFlyingToAnOldStarLeg) {
  // T2, the leg being flown, is removed with the old STAR. The active waypoint falls back to A at
  // index 1, the last leg kept before the block, and the LNAV target takes A's position.
  base(3);
  set_active({"ORIG", "A", "T1", "T2", "DEST"});
  mark(active_route, 2, 3, "STAR");
  direct_leg_active = 1;
  gnsxls_arr_pending = 1;
  set_star({"U1", "U2", "U3"});
  insert_star_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "U1", "U2", "U3", "KDST"}));
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_wpt_lat, 40.25);
  EXPECT_EQ(active_wpt_lon, -79.75);
  EXPECT_EQ(direct_leg_active, 0u);
  // The destination is written anew as KDST, so its leg fields are checked as well as its ident.
  const RouteLeg& d = active_route[5];
  EXPECT_EQ(d.type, "APT");
  EXPECT_EQ(d.flyover, 0u);
  EXPECT_EQ(d.course, -1.0);
  EXPECT_EQ(gnsxls_arr_pending, 0u);
}

// With no old STAR, the new legs go in ahead of the approach, which is kept. FAF is still the leg
// flown, so its index grows by the two legs inserted before it, from 3 to 5.
TEST(InsertStarLegsActive, BeforeAnApproachTheActiveWaypointMovesWithItsLeg) {
  base(3);
  set_active({"ORIG", "A", "IAF", "FAF", "DEST"});
  mark(active_route, 2, 3, "APPR");
  active_wpt_lat = active_route[3].lat;
  active_wpt_lon = active_route[3].lon;
  set_star({"U1", "U2"});
  insert_star_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "U1", "U2", "IAF", "FAF", "KDST"}));
  EXPECT_EQ(active_wpt_index, 5);
  EXPECT_EQ(active_route[active_wpt_index].ident, "FAF");
  EXPECT_EQ(active_wpt_lat, active_route[5].lat);
}

// Every leg after the origin belongs to the arrival block: the active waypoint that lay in it
// becomes leg 1, and the LNAV target that leg's position.
TEST(InsertStarLegsActive, WholeRouteAfterTheOriginReplaced) {
  base(4);
  set_active({"ORIG", "T1", "T2", "T3", "T4", "DEST"});
  mark(active_route, 1, 4, "STAR");
  set_star({"U1", "U2"});
  insert_star_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "U1", "U2", "KDST"}));
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_wpt_lat, fix_lat(0));
  EXPECT_EQ(active_wpt_lon, fix_lon(0));
}

TEST(InsertStarLegsActive, NoActiveWaypointStaysNone) {
  base(999);
  set_active({"ORIG", "A", "T1", "DEST"});
  mark(active_route, 2, 2, "STAR");
  set_star({"U1"});
  insert_star_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "U1", "KDST"}));
  EXPECT_EQ(active_wpt_index, 999);
}

TEST(InsertStarLegsActive, VnavTargetAtTheLastKeptLegEndsOnTheDestination) {
  base(1);
  set_active({"ORIG", "A", "T1", "DEST"});
  mark(active_route, 2, 2, "STAR");
  vnav_target_index = 1;
  set_star({"U1", "U2"});
  insert_star_legs_active();
  // The target was on A, the last leg before the arrival. It does not stay at 1 but goes to the
  // new destination: ORIG, A, U1, U2, KDST puts that at 4.
  EXPECT_EQ(vnav_target_index, 4);

  // A target beyond a shorter new block stays inside the route.
  set_active({"ORIG", "A", "T1", "T2", "T3", "DEST"});
  mark(active_route, 2, 4, "STAR");
  // One leg replaces three, so the last index drops from 5 to 3 and a target left at 4 would point
  // past the end.
  vnav_target_index = 4;
  set_star({"U1"});
  insert_star_legs_active();
  EXPECT_EQ(active_route_last, 3);
  EXPECT_LE(vnav_target_index, active_route_last);
}

TEST(InsertStarLegsActive, MergeAtTheSidEndMovesTheActiveWaypointDown) {
  base(3);
  set_active({"ORIG", "S1", "X", "DEST"});
  mark(active_route, 1, 2, "SID");
  set_star({"X", "U1"});
  insert_star_legs_active();
  // The walk stops at X (L 2); the active waypoint 3 lay in the block and goes to X, which the
  // merge then takes as the SIDSTAR leg.
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "S1", "X", "U1", "KDST"}));
  EXPECT_EQ(active_route[2].segment, "SIDSTAR");
  EXPECT_EQ(active_route[active_wpt_index].ident, "X");

  // Flying to the STAR's second fix before an approach: the merge moves it down with its leg.
  set_active({"ORIG", "S1", "X", "IAF", "DEST"});
  mark(active_route, 1, 2, "SID");
  mark(active_route, 3, 3, "APPR");
  // IAF moves up by one only, from 3 to 4: the STAR brings two legs, but its X joins the X already
  // in the route.
  active_wpt_index = 3;  // IAF
  set_star({"X", "U1"});
  insert_star_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "S1", "X", "U1", "IAF", "KDST"}));
  EXPECT_EQ(active_route[active_wpt_index].ident, "IAF");
  EXPECT_EQ(active_wpt_lat, active_route[active_wpt_index].lat);
}

TEST(InsertStarLegsActive, CommittedHoldOnAKeptLegStays) {
  base(1);
  set_active({"ORIG", "A", "T1", "DEST"});
  mark(active_route, 2, 2, "STAR");
  committed_hold_at(1);
  set_star({"U1", "U2"});
  insert_star_legs_active();
  // Stops the test here if the hold is gone, since the next check reads entry 1 of the list. Holds
  // are numbered from 1, and 0 on a leg means no hold.
  ASSERT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].active_leg, 1);
  EXPECT_EQ(hold_numbers(active_route, active_route_last),
            (std::vector<uint32_t>{0, 1, 0, 0, 0}));
}

TEST(InsertStarLegsActive, FullRouteKeepsTheDestinationLast) {
  base(10);
  set_active(numbered_route(kRouteLastMax + 1));
  // Only one leg is freed for three new ones. U1 takes its place, and U2 and U3 are left out so
  // that the destination stays last.
  mark(active_route, kRouteLastMax - 1, kRouteLastMax - 1, "STAR");
  active_route[kRouteLastMax + 1].ident = "******";
  set_star({"U1", "U2", "U3"});
  insert_star_legs_active();
  EXPECT_EQ(active_route_last, kRouteLastMax);
  EXPECT_EQ(active_route[kRouteLastMax - 1].ident, "U1");
  EXPECT_EQ(active_route[kRouteLastMax].ident, "KDST");
  EXPECT_EQ(active_route[kRouteLastMax + 1].ident, "******");
}

// ---------- approach ----------

TEST(InsertApproachLegsActive, PlainLegsAndTheDestinationElevation) {
  base(1);
  set_active({"ORIG", "A", "B", "DEST"});
  route_airport_elevation = "433";
  gnsxls_apch_pending = 1;
  // The leg with the role MAP gets no leg of its own: the destination follows X2 directly. The
  // altitudes given for X1 and X2 are not taken over either, and both legs end with -999, meaning
  // none.
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}, {"X3", "MAP", ""}});
  insert_approach_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "B", "X1", "X2", "KDST"}));
  for (int32_t i = 3; i <= 4; ++i) {
    EXPECT_EQ(active_route[i].segment, "APPR");
    EXPECT_EQ(active_route[i].speed, -999.0);
    EXPECT_EQ(active_route[i].altitude, -999.0);
    EXPECT_EQ(active_route[i].altitude_set, 0u);
  }
  EXPECT_EQ(active_route[3].proc_note, "IAF");
  EXPECT_EQ(active_route[5].altitude, 433.0);
  EXPECT_EQ(active_route[5].type, "APT");
  EXPECT_EQ(route_state, 3u);  // no state step on the active route
  EXPECT_EQ(gnsxls_apch_pending, 0u);
}

// A destination elevation that is not wholly a number is none, never 0 ft or its first digits.
TEST(InsertApproachLegsActive, AnElevationThatIsNotANumberIsNone) {
  // "433ft" would pass a parser that stops at the first bad character, and "nan" one that accepts
  // whatever converts to a double.
  for (const char* elevation : {"", "abc", "433ft", "nan"}) {
    SCOPED_TRACE(elevation);
    base(1);
    set_active({"ORIG", "A", "B", "DEST"});
    route_airport_elevation = elevation;
    gnsxls_apch_pending = 1;
    set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}, {"X3", "MAP", ""}});
    insert_approach_legs_active();
    ASSERT_EQ(active_idents(), (Strings{"ORIG", "A", "B", "X1", "X2", "KDST"}));
    EXPECT_EQ(active_route[5].altitude, -999.0);
  }
}

TEST(InsertApproachLegsActive, NoDiscoIsDroppedOrAdded) {
  base(1);
  set_active({"ORIG", "A", "DISCO", "DEST"});
  set_approach({{"X1", "IAF", "3000"}});
  insert_approach_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "DISCO", "X1", "KDST"}));
}

// As with a STAR, a target on the last kept leg goes to the new destination, here from 1 to 4.
TEST(InsertApproachLegsActive, VnavTargetOnTheLastKeptLegMovesOn) {
  base(1);
  set_active({"ORIG", "A", "DEST"});
  vnav_target_index = 1;
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}});
  insert_approach_legs_active();
  EXPECT_EQ(vnav_target_index, 4);
}

TEST(InsertApproachLegsActive, ActiveWaypointInTheReplacedApproachStaysInTheRoute) {
  // Index 5 is the destination, which is rewritten along with the old approach, so the active
  // waypoint goes back to A, the last kept leg.
  base(5);
  set_active({"ORIG", "A", "Y1", "Y2", "Y3", "DEST"});
  mark(active_route, 2, 4, "APPR");
  set_approach({{"X1", "IAF", "3000"}});
  insert_approach_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "X1", "KDST"}));
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_wpt_lat, active_route[1].lat);

  // Nothing kept after the origin: leg 1.
  base(2);
  set_active({"ORIG", "Y1", "Y2", "DEST"});
  mark(active_route, 1, 2, "APPR");
  // The approach loaded above is still in place, so X1 goes in again without another set_approach.
  insert_approach_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"ORIG", "X1", "KDST"}));
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(active_wpt_lat, active_route[1].lat);
}

TEST(InsertApproachLegsActive, FullRouteKeepsTheDestinationWithinCapacity) {
  base(10);
  set_active(numbered_route(kRouteLastMax + 1));
  active_route[kRouteLastMax + 1].ident = "******";
  set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}});
  insert_approach_legs_active();
  EXPECT_EQ(active_route_last, kRouteLastMax);
  EXPECT_EQ(active_route[kRouteLastMax].ident, "KDST");
  EXPECT_EQ(active_route[kRouteLastMax + 1].ident, "******");
}

// Wherever the active waypoint stands, it ends inside the route, on the same leg when that leg
// was kept, and the LNAV target is the position of the leg it names whenever it moved.
TEST(InsertStarLegsActive, AtEveryActiveWaypointPosition) {
  // The route's last index is 7, so 8, 9 and 50 lie past its end and 0 is the origin.
  for (int32_t wpt : {999, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 50}) {
    SCOPED_TRACE(wpt);
    base(wpt);
    set_active({"ORIG", "A", "B", "T1", "T2", "IAF", "FAF", "DEST"});
    mark(active_route, 3, 4, "STAR");
    mark(active_route, 5, 6, "APPR");
    // A latitude that none of the legs has, so the later comparison passes only if the insertion
    // wrote the target.
    active_wpt_lat = -1.0;
    set_star({"U1", "U2"});
    insert_star_legs_active();
    // IAF and FAF go too: when an old STAR is replaced, the approach behind it is removed with it,
    // unlike when there was no STAR to replace.
    EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "B", "U1", "U2", "KDST"}));
    if (wpt == 999) {
      EXPECT_EQ(active_wpt_index, 999);
      continue;
    }
    // These two must hold before active_wpt_index is used as a subscript below, hence ASSERT and
    // not EXPECT.
    ASSERT_GE(active_wpt_index, 1);
    ASSERT_LE(active_wpt_index, active_route_last);
    if (wpt == 1 || wpt == 2) {
      EXPECT_EQ(active_wpt_index, wpt);
    } else {
      // The origin becomes leg 1. Indices 3 to 7, the removed legs and the old destination, go to
      // B at 2, the last kept leg. Anything past the old end goes to the new last leg, 5.
      EXPECT_EQ(active_wpt_index, wpt == 0 ? 1 : (wpt <= 7 ? 2 : active_route_last));
      EXPECT_EQ(active_wpt_lat, active_route[active_wpt_index].lat);
    }
  }
}

TEST(InsertApproachLegsActive, AtEveryActiveWaypointPosition) {
  for (int32_t wpt : {999, 0, 1, 2, 3, 4, 5, 6, 30}) {
    SCOPED_TRACE(wpt);
    base(wpt);
    set_active({"ORIG", "A", "B", "Y1", "Y2", "DEST"});
    mark(active_route, 3, 4, "APPR");
    // X3 has no role and becomes a leg like the others; it is the MAP role that keeps a fix out.
    set_approach({{"X1", "IAF", "3000"}, {"X2", "FAF", "2500"}, {"X3", "", ""}});
    insert_approach_legs_active();
    EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "B", "X1", "X2", "X3", "KDST"}));
    if (wpt == 999) {
      EXPECT_EQ(active_wpt_index, 999);
      continue;
    }
    ASSERT_GE(active_wpt_index, 1);
    ASSERT_LE(active_wpt_index, active_route_last);
    if (wpt >= 1 && wpt <= 2) {
      EXPECT_EQ(active_wpt_index, wpt);
    }
    if (wpt >= 3 && wpt <= 5) {
      EXPECT_EQ(active_wpt_index, 2);  // the last kept leg
    }
  }
}

// An approach whose first fix is the route's last fix joins it there, as on the modified route:
// the fix never stands twice, and a waypoint flown to there (or before it) stays the one flown.
TEST(InsertApproachLegsActive, TheFirstFixReplacesAnEqualLastFix) {
  const struct {
    int32_t wpt;
    int32_t after;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wpt);
    base(c.wpt);
    set_active({"ORIG", "A", "B", "J", "DEST"});
    set_approach({{"J", "IAF", "5000"}, {"X2", "", "4000"}, {"X3", "FAF", "2300"}, {"X4", "MAP", ""}});
    insert_approach_legs_active();
    EXPECT_EQ(active_idents(), (Strings{"ORIG", "A", "B", "J", "X2", "X3", "KDST"}));
    EXPECT_EQ(active_wpt_index, c.after);
    EXPECT_EQ(active_route[3].segment, "APPR");
  }
}

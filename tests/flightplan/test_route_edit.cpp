/*
 * Exercises the edits that change the modification route in place: inserting a candidate fix or a
 * THEN row, removing legs or whole segments, and laying an airway up to a row's fix. The route,
 * the candidates, the holds and the edit state are globals, so a test sets up what it depends on,
 * makes the edit and reads the same globals back. An edit that shifts legs must also shift what
 * points at them by index: the VNAV target, the holds and the route rows. mod_route_last is the
 * index of the last leg, not a count, while candidates, holds and rows are numbered from 1.
 */
#include <gtest/gtest.h>

#include "flightplan/plan_intents.h"

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_edit.h"
#include "flightplan/route_selections.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "navdb/airway_fixes.h"
#include "tests/flightplan/route_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

// Clears the candidate count first, so that entry 1 is the new fix whatever an earlier test or
// loop pass left behind.
void select_new_fix() {
  candidate_count = 0;
  set_candidate(1, "NEWFX", 45.0, -75.0, "I", "");
}

}  // namespace

// The index is the slot the new leg takes. A DISCO follows it only where another leg before the
// destination comes next: index 2 pushes B back and gets one, index 3 pushes D back and gets none,
// and index 4 appends.
TEST(InsertCandidateLeg, DiscoRulesAtEveryPosition) {
  struct Case {
    int32_t index;
    Strings expected;
  };
  const Case cases[] = {
      {0, {"O", "NEWFX", "DISCO", "A", "B", "D"}},  // 0 means right after the origin
      {1, {"O", "NEWFX", "DISCO", "A", "B", "D"}},
      {2, {"O", "A", "NEWFX", "DISCO", "B", "D"}},
      {3, {"O", "A", "B", "NEWFX", "D"}},  // before the destination: no DISCO
      {4, {"O", "A", "B", "D", "NEWFX"}},  // a new destination
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    set_mod({"O", "A", "B", "D"});
    select_new_fix();
    route_state = 3;
    insert_candidate_leg(c.index);
    EXPECT_EQ(mod_idents(), c.expected);
    EXPECT_EQ(route_state, 4u);
  }
}

TEST(InsertCandidateLeg, NewLegTakesTheCandidateAndDefaults) {
  set_mod({"O", "A", "D"});
  select_new_fix();
  set_text(candidate_waypoints[1].frequency, "113.40");
  set_text(candidate_waypoints[1].kind, "V");
  // Marks A while it stands in slot 1. The new leg and its DISCO push A to slot 3, so the mark
  // must turn up there and must not stay behind on the new leg.
  mod_route[1].altitude_set = 1;
  mod_route[1].map_x = 11;  // symbol positions stay with their slots
  mod_route[3].map_x = 33;
  insert_candidate_leg(1);
  EXPECT_EQ(mod_route[1].map_x, 11);
  EXPECT_EQ(mod_route[3].map_x, 33);
  const RouteLeg& leg = mod_route[1];
  EXPECT_EQ(leg.ident, "NEWFX");
  EXPECT_EQ(leg.type, "V");
  EXPECT_EQ(leg.frequency, "113.40");
  EXPECT_DOUBLE_EQ(leg.lat, 45.0);
  EXPECT_EQ(leg.altitude, -999);
  EXPECT_EQ(leg.course, -1);
  EXPECT_EQ(leg.altitude_set, 0u);
  EXPECT_EQ(mod_route[3].ident, "A");
  EXPECT_EQ(mod_route[3].altitude_set, 1u);
  // The DISCO keeps the frequency of the leg that stood in its slot and nothing else.
  EXPECT_EQ(mod_route[2].ident, "DISCO");
  EXPECT_EQ(mod_route[2].lat, 0.0);
  EXPECT_EQ(mod_route[2].type, "");
}

// Inserting at 1 adds two rows, so B goes from 2 to 4 and C from 3 to 5. A hold is linked both
// ways, by mod_leg in the list and by hold_number on the leg, and both ends must still agree
// afterwards.
TEST(InsertCandidateLeg, VnavTargetAndHoldsFollowTheirLegs) {
  set_mod({"O", "A", "B", "C", "D"});
  route_state = 1;
  add_hold_at_leg(3, 0);  // hold at C
  mod_vnav_target_index = 2;  // B
  select_new_fix();
  insert_candidate_leg(1);
  EXPECT_EQ(mod_idents(), (Strings{"O", "NEWFX", "DISCO", "A", "B", "C", "D"}));
  EXPECT_EQ(mod_vnav_target_index, 4);
  EXPECT_EQ(hold_list[1].mod_leg, 5);
  EXPECT_EQ(mod_route[5].hold_number, 1u);
  EXPECT_EQ(route_state, 1u);  // an entry in progress is not stepped
}

TEST(InsertCandidateLeg, FullRouteRefusesWithoutChange) {
  set_mod(numbered_route(201));
  ASSERT_EQ(mod_route_last, 200);
  select_new_fix();
  route_state = 3;
  insert_candidate_leg(5);
  // Before the destination no DISCO is needed, yet even a single extra leg is refused when the
  // last index is 200.
  insert_candidate_leg(200);
  EXPECT_EQ(mod_route_last, 200);
  EXPECT_EQ(mod_route[5].ident, "W5");
  // The slot past the end must stay empty: a refusal has to come before any leg is shifted.
  EXPECT_EQ(mod_route[201].ident, "");
  EXPECT_EQ(route_state, 3u);
  // One slot left below the insertion limit: an insertion that needs a DISCO as well is refused,
  // one before the destination fits.
  set_mod(numbered_route(kInsertionLastMax));
  // The last index is kInsertionLastMax - 1 here. Leg plus DISCO would take it to
  // kInsertionLastMax + 1, while the single leg inserted below ends exactly on the limit.
  insert_candidate_leg(5);
  EXPECT_EQ(mod_route_last, kInsertionLastMax - 1);
  insert_candidate_leg(kInsertionLastMax - 1);
  EXPECT_EQ(mod_route_last, kInsertionLastMax);
  EXPECT_EQ(mod_route[kInsertionLastMax - 1].ident, "NEWFX");
  EXPECT_EQ(mod_route[kInsertionLastMax].ident, "DEST");
}

// With the last index at 2, the highest usable index is 3, which appends. Both 7 and -2 are
// ignored, unlike 0, which counts as 1.
TEST(InsertCandidateLeg, IndexBeyondTheRouteDoesNothing) {
  set_mod({"O", "A", "D"});
  select_new_fix();
  insert_candidate_leg(7);
  insert_candidate_leg(-2);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "D"}));
}

TEST(SelectCandidate, CopiesTheFieldsIntoEntryOne) {
  candidate_count = 0;
  set_candidate(1, "AAA", 1, 2, "I");
  set_candidate(3, "CCC", 5, 6, "V", "110.10");
  set_text(candidate_waypoints[1].elevation, "433");
  select_candidate_waypoint(3);
  EXPECT_STREQ(selected_candidate.ident, "CCC");
  EXPECT_STREQ(selected_candidate.kind, "V");
  EXPECT_STREQ(selected_candidate.frequency, "110.10");
  EXPECT_DOUBLE_EQ(selected_candidate.latitude, 5);
  // The elevation was written to entry 1, not to entry 3, so selecting entry 3 must leave it
  // standing while the other fields checked here change.
  EXPECT_STREQ(selected_candidate.elevation, "433");
  select_candidate_waypoint(251);
  select_candidate_waypoint(-1);
  EXPECT_STREQ(selected_candidate.ident, "CCC");
}

// A THEN row takes its via from the scratchpad and keeps the frequency of the leg whose slot it
// takes, and it does not step route_state. After the second insertion the route is O, A, THEN, B,
// THEN, D; compacting moves B from 3 to 2 and D from 5 to 3, and the hold and the target must
// follow.
TEST(ThenRows, InsertAndCompact) {
  set_mod({"O", "A", "B", "D"});
  mod_route[2].frequency = "112.00";
  smiths_scratchpad = "J501";
  route_state = 3;
  insert_then_leg(2, 0);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "THEN", "B", "D"}));
  EXPECT_EQ(mod_route[2].type, "OAWY");
  EXPECT_EQ(mod_route[2].via, "J501");
  EXPECT_EQ(mod_route[2].frequency, "112.00");
  EXPECT_EQ(route_state, 3u);
  insert_then_leg(4, 0);
  mod_vnav_target_index = 5;  // D
  add_hold_at_leg(3, 0);      // B
  compact_route_then();
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "B", "D"}));
  EXPECT_EQ(mod_vnav_target_index, 3);
  EXPECT_EQ(hold_list[1].mod_leg, 2);
  EXPECT_EQ(mod_route[2].hold_number, 1u);
}

TEST(ThenRows, CompactWithoutThenRowsOrOnlyThenRows) {
  set_mod({"O", "A", "D"});
  compact_route_then();
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "D"}));
  set_mod({"THEN", "THEN", "THEN"});
  compact_route_then();
  EXPECT_EQ(mod_route_last, -1);
  // A last index below -1 is brought back to -1, the value of an empty route.
  mod_route_last = -5;
  compact_route_then();
  EXPECT_EQ(mod_route_last, -1);
}

TEST(ThenRows, FullRouteRefusesTheRow) {
  set_mod(numbered_route(201));
  insert_then_leg(3, 0);
  EXPECT_EQ(mod_route_last, 200);
  EXPECT_EQ(mod_route[3].ident, "W3");
}

// The first index is the slot to close up to and the second is the first leg kept, so (3, 6)
// removes W3 to W5 and shifts the rest down by three: W7 from 7 to 4, the target from 8 to 5. W7's
// hold also becomes number 1, since the hold before it goes.
TEST(RemoveModLegs, RemovesTheRunAndMovesHoldsAndTarget) {
  set_mod(numbered_route(10));  // ORIG W1..W8 DEST, last 9
  route_state = 1;
  add_hold_at_leg(4, 0);  // W4: removed
  add_hold_at_leg(7, 0);  // W7: moves to 4
  mod_vnav_target_index = 8;
  smiths_scratchpad = "W6";
  // Set after the holds are added, so that the 4 expected below is the removal's own step.
  route_state = 3;
  remove_mod_legs(3, 6);
  EXPECT_EQ(mod_idents(), (Strings{"ORIG", "W1", "W2", "W6", "W7", "W8", "DEST"}));
  EXPECT_EQ(mod_route_last, 6);
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "W7");
  EXPECT_EQ(hold_list[1].mod_leg, 4);
  EXPECT_EQ(hold_numbers(mod_route, mod_route_last), (std::vector<uint32_t>{0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(mod_vnav_target_index, 5);
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(smiths_scratchpad, "");
  // The removal has to refresh the rows itself, as the test does not rebuild them: W1, W2, W6, W7
  // and W8 have one each.
  EXPECT_EQ(route_via_count, 5);
}

TEST(RemoveModLegs, EqualIndicesRemoveNothingButStillStep) {
  set_mod({"O", "A", "B", "D"});
  route_state = 0;
  ground_speed = 50;
  remove_mod_legs(2, 2);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "B", "D"}));
  EXPECT_EQ(route_state, 1u);
}

// With the second index past the end there is no leg to pull down, so the route simply ends at
// slot 2, which still counts as part of it.
TEST(RemoveModLegs, FromBeyondTheRouteCutsItAtTo) {
  set_mod({"O", "A", "B", "C", "D"});
  remove_mod_legs(2, 9);
  EXPECT_EQ(mod_route_last, 2);
  remove_mod_legs(5, 3);  // to after from: nothing
  EXPECT_EQ(mod_route_last, 2);
}

TEST(DeleteRouteSegment, DeletesTheSegmentsLegs) {
  // origin, A (direct), B and C (one airway), D (direct), destination
  set_mod({"O", "A", "J1:B", "J1:C", "D1", "DEST"});
  route_state = 3;
  // The route has three segments (A, J1 to C, D1), so number 4 does not exist and 0 reports the
  // refusal.
  EXPECT_EQ(delete_route_segment(4), 0);
  EXPECT_EQ(mod_route_last, 5);
  EXPECT_EQ(route_state, 3u);  // a refused delete changes nothing
  EXPECT_EQ(delete_route_segment(2), 2);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "D1", "DEST"}));
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(route_via_count, 2);
}

TEST(DeleteRouteSegment, SegmentsAreTheRteRowsWithThenRows) {
  // Rows: J1>A, J1>B (THEN opens a row), DIRECT>E
  set_mod({"O", "J1:A", "J1:THEN", "J1:B", "E", "DEST"});
  build_route_airway_list();
  ASSERT_EQ(route_via_count, 3);
  EXPECT_EQ(delete_route_segment(2), 2);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "E", "DEST"}));
  EXPECT_EQ(route_via_list[2].to_fix, "E");
}

// Row 1 is the SID with S1 and S2, row 2 is X and row 3 the STAR. A procedure's name goes back to
// dashes only when its own row is deleted.
TEST(DeleteRouteSegment, ProcedureNamesResetOnlyWhenTheirLegsGo) {
  set_mod({"O", "SID1:S1", "SID1:S2", "X", "STAR1:T1", "DEST"});
  sid_name = "SID1";
  star_name = "STAR1";
  delete_route_segment(2);  // X: behind it stands the STAR, which stays
  EXPECT_EQ(sid_name, "SID1");
  EXPECT_EQ(star_name, "STAR1");
  EXPECT_EQ(mod_idents(), (Strings{"O", "S1", "S2", "T1", "DEST"}));
  delete_route_segment(1);
  EXPECT_EQ(sid_name, "------");
  EXPECT_EQ(star_name, "STAR1");
}

// Deleting row 2 takes B and C out, so E moves from 4 to 2 and its hold from number 2 to 1.
TEST(DeleteRouteSegment, HoldsOfDeletedLegsGoAndOthersFollow) {
  set_mod({"O", "A", "J1:B", "J1:C", "E", "DEST"});
  route_state = 1;
  add_hold_at_leg(3, 0);  // C
  add_hold_at_leg(4, 0);  // E
  delete_route_segment(2);
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "E");
  EXPECT_EQ(hold_list[1].mod_leg, 2);
  EXPECT_EQ(mod_route[2].hold_number, 1u);
}

// A row's leg is its last one: row 2 covers B and C and gives 3. Row 0 and rows past the list give
// the last leg, 5. In the candidate search 0 means not found, and of two equal idents the lower
// entry wins.
TEST(RouteRows, FindRowLegAndCandidateIndex) {
  set_mod({"O", "A", "J1:B", "J1:C", "E", "DEST"});
  build_route_airway_list();
  EXPECT_EQ(find_route_row_leg(1, 0), 1);
  EXPECT_EQ(find_route_row_leg(2, 0), 3);
  EXPECT_EQ(find_route_row_leg(3, 0), 4);
  EXPECT_EQ(find_route_row_leg(5, 0), 5);
  EXPECT_EQ(find_route_row_leg(9, 0), 5);
  EXPECT_EQ(find_route_row_leg(0, 0), 5);
  candidate_count = 0;
  EXPECT_EQ(find_candidate_index("B"), 0);
  set_candidate(1, "A", 0, 0, "");
  set_candidate(2, "B", 0, 0, "");
  set_candidate(3, "B", 0, 0, "");
  EXPECT_EQ(find_candidate_index("B"), 2);
  EXPECT_EQ(find_candidate_index("Z"), 0);
}

// The search runs from the entry candidate A to row 2's fix C, found as candidate 3. B is laid in
// between, and B and C take J5 as their via, while A, where the airway is joined, stays in slot 1.
TEST(ApplyAirwayToFix, LaysTheAirwayToTheRowsFix) {
  // Row 1 DIRECT>A, row 2 DIRECT>C; airway J5 runs A, B, C.
  set_mod({"O", "A", "C", "DEST"});
  build_route_airway_list();
  candidate_count = 0;
  set_candidate(1, "A", 40.25, -79.75, "");
  set_candidate(2, "B", 40.4, -79.6, "");
  set_candidate(3, "C", 40.5, -79.5, "");
  for (int i = 1; i <= 3; ++i) set_text(candidate_waypoints[i].airway, "J5");
  airway_entry_candidate = 1;
  mod_wpt_index = 1;
  edit_in_mod_route = 0;
  EXPECT_EQ(apply_airway_to_fix(2), 1);
  EXPECT_EQ(edit_in_mod_route, 1);
  EXPECT_EQ(airway_fix_sel_index, 3);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "B", "C", "DEST"}));
  EXPECT_EQ(mod_route[2].via, "J5");
  EXPECT_EQ(mod_route[3].via, "J5");
}

// X is not among the candidates, so the call must return 0 before it touches the route or sets
// edit_in_mod_route. An empty candidate list ends the same way.
TEST(ApplyAirwayToFix, FixNotOnTheAirwayChangesNothing) {
  set_mod({"O", "A", "X", "DEST"});
  build_route_airway_list();
  candidate_count = 0;
  set_candidate(1, "A", 0, 0, "");
  set_candidate(2, "B", 0, 0, "");
  airway_entry_candidate = 1;
  edit_in_mod_route = 0;
  EXPECT_EQ(apply_airway_to_fix(2), 0);
  EXPECT_EQ(apply_airway_to_fix(1), 0);  // the entry fix itself is skipped
  EXPECT_EQ(edit_in_mod_route, 0);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "X", "DEST"}));
  candidate_count = 0;
  EXPECT_EQ(apply_airway_to_fix(2), 0);
}

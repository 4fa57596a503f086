#include <gtest/gtest.h>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route_edit.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "tests/flightplan/route_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Numbers = std::vector<uint32_t>;

namespace {

std::vector<int32_t> hold_mod_legs() {
  std::vector<int32_t> out;
  for (int32_t i = 1; i <= hold_count; ++i) out.push_back(hold_list[i].mod_leg);
  return out;
}
std::vector<int32_t> hold_active_legs() {
  std::vector<int32_t> out;
  for (int32_t i = 1; i <= hold_count; ++i) out.push_back(hold_list[i].active_leg);
  return out;
}

// An active route of 14 legs and its modified copy, route state 3.
void active_plan() {
  set_active(numbered_route(14));
  copy_active_to_mod_route();
  route_state = 3;
}

}  // namespace

TEST(Holds, AddedHoldsAreSortedAndLegsRenumbered) {
  active_plan();
  route_state = 1;
  for (int32_t leg : {5, 9, 12, 3}) add_hold_at_leg(leg, 0);
  EXPECT_EQ(hold_mod_legs(), (std::vector<int32_t>{3, 5, 9, 12}));
  EXPECT_EQ(mod_route[3].hold_number, 1u);
  EXPECT_EQ(mod_route[5].hold_number, 2u);
  EXPECT_EQ(mod_route[9].hold_number, 3u);
  EXPECT_EQ(mod_route[12].hold_number, 4u);
  EXPECT_EQ(hold_list[1].fix, "W3");
  EXPECT_EQ(smiths_hold_page_count, 4);
  EXPECT_EQ(holds_present, 1u);
}

TEST(Holds, NewHoldFieldsAndInboundCourse) {
  set_mod({"O", "A", "B", "D"});
  mod_route[1].lat = 10.0;
  mod_route[1].lon = 20.0;
  mod_route[2].lat = 11.0;  // due north of A
  mod_route[2].lon = 20.0;
  hold_list[1].leg_nm = 4.5;
  magnetic_variation = 10.0;
  route_state = 1;
  add_hold_at_leg(2, 1);
  const HoldEntry& h = hold_list[1];
  EXPECT_EQ(h.fix, "B");
  EXPECT_EQ(h.active_leg, 2);
  EXPECT_EQ(h.mod_leg, 2);
  EXPECT_DOUBLE_EQ(h.points[0].lat, 11.0);
  EXPECT_EQ(h.turn, 1u);
  EXPECT_EQ(h.leg_kind, 1u);
  EXPECT_EQ(h.leg_minutes, 1.0);
  EXPECT_EQ(h.leg_nm, 4.5);
  EXPECT_NEAR(h.inbound_course, 350.0, 1e-9);  // 360 true, 10 east
  EXPECT_EQ(route_state, 1u);
}

TEST(Holds, InboundCourseIsBroughtIntoRange) {
  struct Case {
    double variation;
    double expected;
  };
  // The bearing A->B is 90 degrees.
  const Case cases[] = {{-300.0, 30.0}, {95.0, 355.0}, {90.0, 360.0}, {-275.0, 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variation);
    hold_count = 0;
    set_mod({"O", "A", "B", "D"});
    mod_route[1].lat = 0.0;
    mod_route[1].lon = 0.0;
    mod_route[2].lat = 0.0;
    mod_route[2].lon = 1.0;
    magnetic_variation = c.variation;
    add_hold_at_leg(2, 0);
    EXPECT_NEAR(hold_list[1].inbound_course, c.expected, 1e-6);
    EXPECT_GT(hold_list[1].inbound_course, 0.0);
    EXPECT_LE(hold_list[1].inbound_course, 360.5);
  }
}

TEST(Holds, EqualLegGoesBehind) {
  active_plan();
  route_state = 1;
  add_hold_at_leg(9, 0);
  hold_list[1].leg_minutes = 2.0;
  add_hold_at_leg(9, 0);
  EXPECT_EQ(hold_count, 2);
  EXPECT_EQ(hold_list[1].leg_minutes, 2.0);
  EXPECT_EQ(hold_list[2].leg_minutes, 1.0);
}

TEST(Holds, SixthHoldAndLegsOutsideTheRouteAreRefused) {
  active_plan();
  route_state = 1;
  for (int32_t leg : {1, 2, 3, 4, 5}) add_hold_at_leg(leg, 0);
  add_hold_at_leg(6, 0);
  EXPECT_EQ(hold_count, 5);
  EXPECT_EQ(mod_route[6].hold_number, 0u);
  hold_count = 0;
  holds_present = 0;
  recompute_hold_numbers();
  add_hold_at_leg(999, 0);  // the MCU HOLD key without an active waypoint
  add_hold_at_leg(0, 0);
  add_hold_at_leg(14, 0);
  add_hold_at_leg(-1, 0);
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(holds_present, 0u);
  add_hold_at_leg(13, 0);  // the destination is a leg of the route
  EXPECT_EQ(hold_count, 1);
}

TEST(Holds, StateStepsOnlyFromActiveToModified) {
  const uint32_t before[] = {0, 1, 2, 3, 4};
  const uint32_t after[] = {0, 1, 2, 4, 4};
  for (size_t i = 0; i < std::size(before); ++i) {
    SCOPED_TRACE(before[i]);
    hold_count = 0;
    set_mod(numbered_route(6));
    route_state = before[i];
    smiths_hold_number = 7;
    add_hold_at_leg(2, 1);
    EXPECT_EQ(route_state, after[i]);
    EXPECT_EQ(smiths_hold_number, before[i] >= 2 ? 1 : 7);
    // Deleting with a stepping mode behaves the same way.
    route_state = before[i];
    delete_hold_at_mod_leg(2, 1);
    EXPECT_EQ(route_state, after[i]);
    EXPECT_EQ(hold_count, 0);
    route_state = before[i];
    delete_hold_at_leg(2, 2);
    EXPECT_EQ(route_state, after[i]);
  }
}

TEST(Holds, DeleteMiddleMovesTheThirdWholeAndRenumbers) {
  active_plan();
  route_state = 1;
  for (int32_t leg : {3, 6, 10}) add_hold_at_leg(leg, 0);
  hold_list[3].leg_nm = 7.0;
  hold_list[3].leg_kind = 2;
  hold_list[3].turn = 2;
  hold_list[3].inbound_course = 123.0;
  hold_list[3].leg_minutes = 1.5;
  delete_hold_at_mod_leg(6, 0);
  ASSERT_EQ(hold_count, 2);
  const HoldEntry& h = hold_list[2];
  EXPECT_EQ(h.fix, "W10");
  EXPECT_EQ(h.leg_nm, 7.0);
  EXPECT_EQ(h.leg_kind, 2u);
  EXPECT_EQ(h.turn, 2u);
  EXPECT_EQ(h.inbound_course, 123.0);
  EXPECT_EQ(h.leg_minutes, 1.5);
  EXPECT_EQ(mod_route[6].hold_number, 0u);
  EXPECT_EQ(mod_route[10].hold_number, 2u);  // follows its hold
  EXPECT_EQ(smiths_hold_page_count, 2);
}

TEST(Holds, DeletingTheLastHoldLeavesTheHoldPage) {
  active_plan();
  add_hold_at_leg(4, 0);
  ASSERT_EQ(holds_present, 1u);
  smiths_page = 39;
  smiths_message = "DELETE";
  pending_hold_delete_leg = 4;
  delete_hold_at_leg(4, 0);
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(holds_present, 0u);
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_message, "");
  EXPECT_EQ(pending_hold_delete_leg, 0);
  EXPECT_EQ(hold_list[1].active_leg, 0);
  EXPECT_EQ(hold_list[1].fix, "");
}

TEST(Holds, DeletingTheGuidedHoldEndsItsPatternOthersDoNot) {
  active_plan();
  active_wpt_index = 2;
  add_hold_at_leg(4, 0);
  add_hold_at_leg(8, 0);
  pattern_leg_index = 2;
  hold_exit_mode = 0;
  delete_hold_at_leg(8, 0);
  EXPECT_EQ(pattern_leg_index, 2);
  EXPECT_EQ(hold_exit_mode, 0);
  delete_hold_at_leg(4, 0);
  EXPECT_EQ(pattern_leg_index, 0);
  EXPECT_EQ(hold_exit_mode, 4);
}

TEST(Holds, ModeTwoClearsOnlyTheLegsNumber) {
  active_plan();
  add_hold_at_leg(4, 0);
  route_state = 3;
  delete_hold_at_leg(4, 2);
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(mod_route[4].hold_number, 0u);
  EXPECT_EQ(active_route[4].hold_number, 1u);
  EXPECT_EQ(route_state, 4u);
}

TEST(Holds, ModeTwoClearsTheModifiedLegOfTheActiveHold) {
  active_plan();
  add_hold_at_leg(5, 0);
  route_state = 4;
  // The modification put two legs in front of the hold's leg.
  for (int32_t i = mod_route_last; i >= 1; --i) {
    mod_route[i + 2] = mod_route[i];
    renumber_hold_mod_leg(i + 2, i);
  }
  mod_route_last += 2;
  ASSERT_EQ(mod_route[7].hold_number, 1u);
  mod_route[5].hold_number = 9;  // some other number that must stay
  delete_hold_at_leg(5, 2);      // by the hold's active-route leg
  EXPECT_EQ(mod_route[7].hold_number, 0u);
  EXPECT_EQ(mod_route[5].hold_number, 9u);
  EXPECT_EQ(hold_count, 1);
}

TEST(Holds, DeleteOfALegWithoutHold) {
  active_plan();
  add_hold_at_leg(4, 0);
  smiths_message = "X";
  pending_hold_delete_leg = 9;
  delete_hold_at_leg(5, 0);
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(pending_hold_delete_leg, 0);
  EXPECT_EQ(smiths_message, "");
  EXPECT_EQ(route_state, 3u);
}

TEST(Holds, TwoRoutesKeepTheirOwnIndices) {
  // An active hold at W6, then a modification inserts two legs in front of it and adds a hold at
  // the modified route's leg 4.
  active_plan();
  add_hold_at_leg(6, 0);  // outside a modification: part of the active plan at once
  EXPECT_EQ(hold_list[1].committed, 1u);
  EXPECT_EQ(active_route[6].hold_number, 1u);
  route_state = 4;
  for (int32_t i = mod_route_last; i >= 2; --i) {
    mod_route[i + 2] = mod_route[i];
    renumber_hold_mod_leg(i + 2, i);
  }
  mod_route_last += 2;
  mod_route[2].ident = "N1";
  mod_route[3].ident = "N2";
  EXPECT_EQ(hold_list[1].mod_leg, 8);
  EXPECT_EQ(hold_list[1].active_leg, 6);
  add_hold_at_leg(4, 1);  // W2 of the modified route
  EXPECT_EQ(hold_mod_legs(), (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(hold_list[1].fix, "W2");
  EXPECT_EQ(mod_route[4].hold_number, 1u);
  EXPECT_EQ(mod_route[8].hold_number, 2u);
  // The active route shows only its own hold, under its new number.
  Numbers active(14, 0);
  active[6] = 2;
  EXPECT_EQ(hold_numbers(active_route, active_route_last), active);
  // Renumbering the active route moves only the active hold.
  renumber_hold_active_leg(7, 6);
  EXPECT_EQ(hold_active_legs(), (std::vector<int32_t>{4, 7}));
  renumber_hold_active_leg(5, 4);
  EXPECT_EQ(hold_active_legs(), (std::vector<int32_t>{4, 7}));
}

TEST(Holds, CommitAndEraseKeepOnlyWhatWasExecuted) {
  active_plan();
  add_hold_at_leg(6, 0);  // active
  route_state = 4;
  add_hold_at_leg(3, 1);  // pending
  ASSERT_EQ(hold_count, 2);
  EXPECT_EQ(hold_list[1].committed, 0u);
  delete_uncommitted_holds();  // ERASE
  ASSERT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "W6");
  EXPECT_EQ(mod_route[3].hold_number, 0u);
  EXPECT_EQ(mod_route[6].hold_number, 1u);
  // A new pending hold, then EXEC with the modified route one leg longer in front.
  add_hold_at_leg(10, 1);
  hold_list[1].mod_leg = 7;
  hold_list[2].mod_leg = 11;
  commit_hold_mod_legs();
  EXPECT_EQ(hold_active_legs(), (std::vector<int32_t>{7, 11}));
  EXPECT_EQ(hold_mod_legs(), (std::vector<int32_t>{7, 11}));
  EXPECT_EQ(hold_list[2].committed, 1u);
  delete_uncommitted_holds();
  EXPECT_EQ(hold_count, 2);
}

TEST(Holds, CommitKeepsAHoldWithoutModLegAtItsActiveLeg) {
  active_plan();
  add_hold_at_leg(6, 0);
  hold_list[1].mod_leg = 0;
  commit_hold_mod_legs();
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].active_leg, 6);
}

TEST(Holds, CommitDropsAPendingHoldWhoseLegWentAndSortsByActiveLeg) {
  active_plan();
  add_hold_at_leg(8, 0);  // active at 8
  route_state = 4;
  add_hold_at_leg(2, 1);  // pending at 2
  add_hold_at_leg(5, 1);  // pending at 5
  hold_list[2].mod_leg = 0;  // its leg left the modified route
  hold_list[3].mod_leg = 1;  // the active hold's leg moved in front
  commit_hold_mod_legs();
  ASSERT_EQ(hold_count, 2);
  EXPECT_EQ(hold_list[1].fix, "W8");
  EXPECT_EQ(hold_active_legs(), (std::vector<int32_t>{1, 2}));
}

TEST(Holds, CopyToModDetachesPendingHolds) {
  active_plan();
  add_hold_at_leg(6, 0);
  route_state = 4;
  add_hold_at_leg(3, 1);
  copy_active_to_mod_route();
  EXPECT_EQ(hold_list[1].mod_leg, 0);  // the pending hold at W3 has no leg in the copy
  EXPECT_EQ(hold_list[2].mod_leg, 6);
  EXPECT_EQ(mod_route[3].hold_number, 0u);
  EXPECT_EQ(mod_route[6].hold_number, 2u);
}

TEST(FixInfo, ClearOneOrBoth) {
  for (int e = 1; e <= 2; ++e) {
    fix_info_table[e].ident = "FIX" + std::to_string(e);
    fix_info_table[e].lat = 1;
    fix_info_table[e].kind = "V";
    fix_info_table[e].rings[1].radial = 90;
    fix_info_table[e].rings[3].distance = 10;
  }
  clear_fix_info(2);
  EXPECT_EQ(fix_info_table[1].ident, "FIX1");
  EXPECT_EQ(fix_info_table[2].ident, "");
  EXPECT_EQ(fix_info_table[2].rings[3].distance, 0.0);
  EXPECT_EQ(fix_info_table[2].kind, "V");
  clear_fix_info(3);
  EXPECT_EQ(fix_info_table[1].ident, "FIX1");
  clear_fix_info(0);
  EXPECT_EQ(fix_info_table[1].ident, "");
  EXPECT_EQ(fix_info_table[1].rings[1].radial, 0.0);
  EXPECT_EQ(fix_info_table[1].lat, 0.0);
}

TEST(Holds, HoldAtPresentPositionFlowAndPendingRemovals) {
  // The RTE LEGS page's HOLD AT without a waypoint on an active route: copy, step, insert the
  // "HOLD PPOS" leg at the active waypoint, add the hold there with step 0.
  active_plan();
  add_hold_at_leg(9, 0);  // an active hold further on
  active_wpt_index = 4;
  copy_active_to_mod_route();
  route_state_step();
  ASSERT_EQ(route_state, 4u);
  candidate_count = 0;
  set_candidate(1, "HOLD PPOS", 41.0, -79.0, "I");
  smiths_legs_entry(nullptr, active_wpt_index, 1);
  add_hold_at_leg(active_wpt_index, 0);
  EXPECT_EQ(mod_route[4].ident, "WPT01");
  EXPECT_EQ(mod_route[5].ident, "W4");  // no DISCO behind a hold at the present position
  EXPECT_EQ(hold_mod_legs(), (std::vector<int32_t>{4, 10}));
  EXPECT_EQ(hold_list[1].committed, 0u);
  EXPECT_EQ(route_state, 4u);
  // The pilot marks the active hold for removal at EXEC, then removes legs before it: the mark
  // stays while its hold does.
  pending_hold_delete_leg = 9;
  remove_mod_legs(6, 8);
  EXPECT_EQ(pending_hold_delete_leg, 9);
  EXPECT_EQ(hold_mod_legs(), (std::vector<int32_t>{4, 8}));
  remove_mod_legs(7, 9);  // the marked hold's leg goes from the modified route only
  EXPECT_EQ(pending_hold_delete_leg, 9);
  EXPECT_EQ(hold_count, 2);
  EXPECT_EQ(hold_mod_legs(), (std::vector<int32_t>{4, kHoldLeftModRoute}));
  // EXEC removes it with its leg, then ERASE keeps the executed hold.
  commit_hold_mod_legs();
  delete_uncommitted_holds();
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "WPT01");
}

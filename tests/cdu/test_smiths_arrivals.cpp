// ARRIVALS: the STAR column, the approach and runway parts of the right column and their keys.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_state.h"
#include "cdu/smiths_departures.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "navdb/airport_slots.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;
using Arrivals = SmithsCdu;

// KPDX with the given numbers of STARs (A1..), approaches ("I10R" on runway "10R", ...) and
// runways (10L, 10R, 28L, 28R, 03).
void portland(int stars, int approaches, int runways) {
  AirportSlot& s = airport_slots[2];
  set_text(s.ident, "KPDX");
  // The slot's arrays are filled from index 1, so the loops below run from 1 to the count
  // inclusive.
  s.star_count = stars;
  for (int i = 1; i <= stars; ++i) {
    // A fresh record drops what an earlier portland() call left, which matters in the test that
    // calls it twice.
    s.stars[i] = ProcedureRecord{};
    set_text(s.stars[i].name, ("A" + std::to_string(i)).c_str());
  }
  const char* rwys[] = {"10L", "10R", "28L", "28R", "03"};
  s.runway_count = runways;
  for (int i = 0; i < runways; ++i) set_text(s.runways[i + 1].designator, rwys[i]);
  s.approach_count = approaches;
  for (int i = 1; i <= approaches; ++i) {
    s.approaches[i] = ProcedureRecord{};
    // Approach i uses rwys[i - 1], so approach 2 is I10R on 10R. The table has five names, so
    // neither approaches nor runways may exceed 5.
    set_text(s.approaches[i].proc_name, (std::string("I") + rwys[i - 1]).c_str());
    s.approaches[i].runways = rwys[i - 1];
  }
  s.approach_transition_count = 0;
  dest_ident = "KPDX";
  star_name = star_transition = arr_runway = "------";
}

// Five rows fit on a sub-page, so seven STARs need two. Row k of sub-page 2 is position 5 + k,
// which makes 2L there A7 and 3L the missing position 8.
TEST_F(Arrivals, SevenStarsOnTwoSubPagesAndAChoiceShowsTheStarWithItsMark) {
  portland(7, 0, 2);
  test::active_plan({"KSEA", "L1", "KPDX"});
  smiths_page = 24;
  key("2R");
  draw();
  ASSERT_EQ(smiths_page, 11);
  draw();
  EXPECT_EQ(text_at(40, 0), "KPDX ARRIVALS");
  EXPECT_EQ(text_at(220, 0), " 1 /  2");
  EXPECT_EQ(text_at(10, 19), "S T A R S");
  EXPECT_EQ(text_at(0, 33), "A1    ");
  EXPECT_EQ(text_at(0, 165), "A5    ");
  // From sub-page 1, PREV PAGE wraps round to the last one.
  key("PREV PAGE");
  draw();
  EXPECT_EQ(smiths_arr_subpage, 2);
  EXPECT_EQ(text_at(0, 33), "A6    ");
  key("3L");  // position 8: nothing
  draw();
  EXPECT_EQ(star_name, "------");
  key("2L");
  draw();
  EXPECT_EQ(star_name, "A7");
  EXPECT_EQ(smiths_arr_star_state, 1u);
  EXPECT_EQ(smiths_arr_subpage, 1);
  EXPECT_EQ(route_state, 4u);
  // The choice was taken during the previous draw(), so the shortened column with its mark appears
  // only now.
  draw();
  EXPECT_EQ(text_at(0, 33), "A7    ");
  EXPECT_EQ(text_at(75, 33), "<SEL>");
  EXPECT_EQ(text_at(0, 198), "<ERASE");
  // Reopened from the index: the full list again with the choice marked.
  open_smiths_arrivals();
  draw();
  EXPECT_EQ(smiths_arr_star_state, 2u);
  EXPECT_EQ(text_at(0, 33), "A1    ");
}

TEST_F(Arrivals, TwoApproachesAndFourRunwaysShareTheRightColumn) {
  portland(0, 2, 4);
  // The test sets the page number directly instead of coming in through the index, so it builds
  // the runway list itself.
  build_arr_runway_list("------");
  smiths_page = 11;
  draw();
  EXPECT_EQ(text_at(0, 33), "- N O N E -");
  EXPECT_EQ(text_at(160, 19), "A P P R O A C H E S");
  EXPECT_TRUE(drew("I10L 10L"));
  EXPECT_TRUE(drew("I10R 10R"));
  EXPECT_EQ(text_at(190, 85), "R U N W A Y S");
  // Rows are 33 apart and both parts share the five of them: two approaches, then 10L at 99, 10R
  // at 132 and 28L at 165. The fourth runway, 28R, moves to sub-page 2.
  EXPECT_EQ(text_at(240, 99), "10L");
  EXPECT_EQ(text_at(240, 165), "28L");
  key("NEXT PAGE");
  draw();
  draw();
  EXPECT_EQ(text_at(190, 19), "R U N W A Y S");
  EXPECT_EQ(text_at(240, 33), "28R");
  key("4R");
  draw();
  EXPECT_EQ(arr_runway, "------");
  key("1R");
  draw();
  EXPECT_EQ(arr_runway, "28R");
  // The index counts in the airport's whole runway list, not on the sub-page, so row 1 here gives
  // 4.
  EXPECT_EQ(arr_runway_index, 4);
  EXPECT_EQ(smiths_arr_runway_selected, 1u);
  EXPECT_EQ(smiths_arr_subpage, 1);
}

TEST_F(Arrivals, NoApproachesTakesOneRowAndAnApproachChoiceHidesTheRunways) {
  portland(0, 0, 3);
  build_arr_runway_list("------");
  smiths_page = 11;
  draw();
  EXPECT_EQ(text_at(200, 33), "- N O N E -");
  EXPECT_EQ(text_at(240, 66), "10L");
  // The "NONE" line occupies row 1, so its key selects nothing and the first runway belongs to 2R.
  key("1R");
  draw();
  EXPECT_EQ(arr_runway, "------");
  key("2R");
  draw();
  EXPECT_EQ(arr_runway, "10L");

  portland(0, 2, 3);
  build_arr_runway_list("------");
  // portland() puts the runway name back to dashes but does not touch this flag.
  smiths_arr_runway_selected = 0;
  key("2R");
  draw();
  EXPECT_EQ(approach_name, "I10R");
  // The runway comes from the chosen approach's own record.
  EXPECT_EQ(star_legs_runway, "10R");
  EXPECT_EQ(approach_name_index, 2);
  EXPECT_EQ(smiths_arr_approach_selected, 1u);
  draw();
  EXPECT_EQ(text_at(129, 33), "<SEL>");
  EXPECT_EQ(text_at(200, 66), "- N O N E -");
  EXPECT_FALSE(drew("R U N W A Y S"));
}

}  // namespace
}  // namespace vyr

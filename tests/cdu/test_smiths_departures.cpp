// DEP/ARR INDEX and DEPARTURES: the way in, the SID, transition and runway columns, paging and
// the choices they make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

using Departures = SmithsCdu;

// KSEA with runways 16L 16R 34L 34R and SIDs S1..S7; S1 flies from 16R and 34R only, S2 has
// the transitions T1..T6 (on any runway).
void seattle() {
  AirportSlot& s = airport_slots[1];
  set_text(s.ident, "KSEA");
  s.runway_count = 4;
  const char* rwys[] = {"16L", "16R", "34L", "34R"};
  for (int i = 0; i < 4; ++i) set_text(s.runways[i + 1].designator, rwys[i]);
  s.sid_count = 7;
  for (int i = 1; i <= 7; ++i) {
    s.sids[i] = ProcedureRecord{};
    set_text(s.sids[i].name, ("S" + std::to_string(i)).c_str());
  }
  s.sids[1].runways = "16R,34R";
  s.sids[2].leg_count = 6;
  for (int k = 1; k <= 6; ++k) {
    ProcedureLeg& leg = s.sids[2].legs[k];
    set_text(leg.transition, ("T" + std::to_string(k)).c_str());
    set_text(leg.fix, ("F" + std::to_string(k)).c_str());
    leg.latitude = 47.0 + 0.1 * k;
    leg.longitude = -122.0;
  }
  origin_ident = "KSEA";
  dest_ident = "------";
  sid_name = sid_transition = dep_runway = "------";
}

TEST_F(Departures, TheIndexOpensDeparturesFromTheNextFrame) {
  seattle();
  smiths_page = 24;
  draw();
  EXPECT_EQ(text_at(63, 0), "DEP / ARR  INDEX");
  EXPECT_EQ(text_at(90, 33), "KSEA");
  EXPECT_EQ(text_at(90, 66), "------");
  key("2R");  // no destination: nothing
  draw();
  EXPECT_EQ(smiths_page, 24);
  dep_page_mode = 1;
  key("1L");
  draw();
  EXPECT_EQ(text_at(63, 0), "DEP / ARR  INDEX");
  EXPECT_EQ(smiths_page, 10);
  EXPECT_EQ(dep_page_mode, 2u);
  EXPECT_EQ(airport_slots[1].sid_name_count, 7);
  EXPECT_EQ(airport_slots[1].runway_name_count, 4);
  draw();
  EXPECT_EQ(text_at(25, 0), "KSEA DEPARTURES");
  EXPECT_EQ(text_at(230, 0), " 1 /  2");
  EXPECT_EQ(text_at(10, 19), "S I D S");
  EXPECT_EQ(text_at(0, 33), "S1    ");
  EXPECT_EQ(text_at(0, 165), "S5    ");
  EXPECT_EQ(text_at(190, 19), "R U N W A Y S");
  EXPECT_EQ(text_at(240, 33), "16L");
  EXPECT_EQ(text_at(240, 132), "34R");
  EXPECT_EQ(text_at(0, 198), "<INDEX");
  EXPECT_EQ(text_at(205, 198), "ROUTE>");
  key("PREV PAGE");
  draw();
  EXPECT_EQ(dep_page_number, 2);
  EXPECT_EQ(text_at(0, 33), "S6    ");
  EXPECT_EQ(text_at(0, 99), "");
  key("3L");  // position 8: beyond the list
  draw();
  EXPECT_EQ(sid_name, "------");
}

TEST_F(Departures, ARunwayRestrictsTheSidsAndASidItsRunwaysAndTransitions) {
  seattle();
  test::active_plan({"KSEA", "L1", "KPDX"});
  open_smiths_departures(&smiths_state);
  key("1R");
  draw();
  EXPECT_EQ(dep_runway, "16L");
  EXPECT_EQ(dep_runway_index, 1);
  EXPECT_EQ(dep_runway_chosen, 1u);
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(airport_slots[1].sid_name_count, 6);  // S1 does not fly from 16L
  draw();  // the column shows the choice from the next frame
  EXPECT_EQ(text_at(240, 33), "16L");
  EXPECT_EQ(text_at(153, 33), "<SEL>");
  EXPECT_EQ(text_at(240, 66), "");
  EXPECT_EQ(text_at(0, 198), "<ERASE");

  // S1 on a fresh list: its runways are 16R and 34R; the second entry is the fourth runway.
  open_smiths_departures(&smiths_state);
  dep_runway = "------";
  key("1L");
  draw();
  EXPECT_EQ(sid_name, "S1");
  EXPECT_EQ(dep_page_mode, 1u);
  EXPECT_EQ(airport_slots[1].runway_name_count, 2);
  key("7");  // a character key does nothing to the page
  smiths_scratchpad.clear();
  key("2R");
  draw();
  EXPECT_EQ(dep_runway, "34R");
  EXPECT_EQ(dep_runway_index, 4);
  draw();
  EXPECT_EQ(text_at(0, 33), "S1    ");
  EXPECT_EQ(text_at(93, 33), "<SEL>");
  EXPECT_EQ(text_at(0, 66), "- N O N E -");
}

TEST_F(Departures, TransitionsOfTheChosenSidPageOnePositionEarlier) {
  seattle();
  route_state = 1;
  open_smiths_departures(&smiths_state);
  key("2L");
  draw();
  ASSERT_EQ(sid_name, "S2");
  ASSERT_EQ(airport_slots[1].transition_count, 6);
  draw();
  EXPECT_EQ(text_at(10, 53), "T R A N S");
  EXPECT_EQ(text_at(0, 66), "T1   ");
  EXPECT_EQ(text_at(0, 165), "T4   ");
  EXPECT_EQ(text_at(230, 0), " 1 /  2");
  key("NEXT PAGE");
  draw();
  draw();
  EXPECT_EQ(text_at(10, 19), "T R A N S");
  EXPECT_EQ(text_at(0, 33), "T5   ");
  EXPECT_EQ(text_at(0, 66), "T6   ");
  key("2L");
  draw();
  EXPECT_EQ(sid_transition, "T6");
  EXPECT_EQ(dep_transition_chosen, 1u);
  EXPECT_EQ(dep_page_number, 1);
  draw();
  EXPECT_EQ(text_at(0, 66), "T6   ");
  EXPECT_EQ(text_at(93, 66), "<SEL>");
  // 1L beside the chosen SID does nothing.
  key("1L");
  draw();
  EXPECT_EQ(sid_transition, "T6");
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 22);
}

TEST_F(Departures, RunwayChoicesOutsideTheListsChangeNothing) {
  seattle();
  build_dep_runway_list("------");
  for (int32_t n : {0, -1, 5, 1000}) {
    select_dep_runway_smiths(&smiths_state, n);
    select_arr_runway_smiths(&smiths_state, n);
  }
  EXPECT_EQ(dep_runway, "------");
  EXPECT_EQ(dep_runway_chosen, 0u);
  EXPECT_EQ(smiths_arr_runway_selected, 0u);
  // Empty lists: the page stays on page 1 whatever the paging keys do.
  AirportSlot& s = airport_slots[1];
  s.sid_name_count = 0;
  s.runway_name_count = 0;
  smiths_page = 10;
  key("PREV PAGE");
  draw();
  EXPECT_EQ(dep_page_number, 1);
  EXPECT_EQ(text_at(0, 33), "- N O N E -");
}

}  // namespace
}  // namespace vyr

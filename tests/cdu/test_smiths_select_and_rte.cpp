// SELECT WAYPOINT and RTE pages, and one picture of RTE LEGS to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_select_waypoint.h"
#include "flightplan/holds.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/config.h"
#include "navdb/waypoint_lookup.h"
#include "tests/cdu/smiths_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

namespace gp = gdiplus;
using test::legs_of;
using test::SmithsCdu;
using Strings = std::vector<std::string>;

using SelectWaypoint = SmithsCdu;
using RtePage = SmithsCdu;
using LegsPicture = SmithsCdu;

void candidates(int n) {
  candidate_count = 0;
  for (int i = 1; i <= n; ++i) {
    const std::string id = "C" + std::to_string(i);
    const char* kind = i % 3 == 1 ? "V" : (i % 3 == 2 ? "N" : "APT");
    candidate_waypoints[i] = test::nav_record(id.c_str(), 45.0 + i * 0.01, -120.0 - i * 0.01, kind, i % 3 == 1 ? "113.10" : "");
    candidate_count = i;
  }
}

TEST_F(SelectWaypoint, SixCandidatesAPageAndThePageKeysRunBackwards) {
  candidates(7);
  smiths_page = 9;
  smiths_select_return_page = 6;
  select_return_leg = 1;
  draw();
  EXPECT_EQ(text_at(40, 0), "SELECT WAYPOINT");
  EXPECT_EQ(text_at(220, 0), " 1/ 2");
  EXPECT_EQ(text_at(40, 33), "C1      VOR  113.10");
  EXPECT_EQ(text_at(40, 66), "C2      NDB        ");
  EXPECT_EQ(text_at(40, 99), "C3      INT        ");
  EXPECT_EQ(text_at(55, 48), "N45:00:35    W120:00:36  ");
  EXPECT_EQ(text_at(40, 198), "C6      INT        ");
  key("PREV PAGE");
  draw();
  draw();
  EXPECT_EQ(text_at(220, 0), " 2/ 2");
  EXPECT_EQ(text_at(40, 33), "C7      VOR  113.10");
  EXPECT_EQ(text_at(40, 66), "");
  // A key of a row without a candidate does nothing.
  key("2L");
  draw();
  EXPECT_EQ(smiths_page, 9);

  candidates(15);
  select_page_number = 1;
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(select_page_number, 3);
  key("PREV PAGE");
  draw();
  EXPECT_EQ(select_page_number, 1);
  // A shorter list opens on a page it has.
  candidates(4);
  select_page_number = 3;
  draw();
  EXPECT_EQ(text_at(220, 0), " 1/ 1");
  EXPECT_EQ(text_at(40, 33), "C1      VOR  113.10");
}

TEST_F(SelectWaypoint, APickGoesBackToRteLegsAtTheWaitingLeg) {
  test::active_plan({"KSEA", "L1", "L2", "L3", "L4", "L5", "KPDX"});
  route_state = 4;
  candidates(5);
  smiths_page = 9;
  smiths_select_return_page = 6;
  select_return_leg = 4;
  key("3R");
  draw();
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "L2", "L3", "C3", "DISCO", "L4", "L5", "KPDX"}));
}

TEST_F(SelectWaypoint, ADirectToLookupReturnsAtOnceAndRefNavDataTakesThePick) {
  candidates(3);
  smiths_page = 9;
  smiths_select_return_page = 6;
  select_return_leg = 0;
  smiths_legs_mode = 1;
  draw();
  EXPECT_EQ(smiths_page, 6);

  smiths_page = 9;
  smiths_select_return_page = 28;
  key("3L");
  draw();
  EXPECT_EQ(smiths_page, 28);
  EXPECT_EQ(picked_wpt_ident, "C3");
  EXPECT_EQ(smiths_waypoint_kind, 4);
  pick_candidate_waypoint(&smiths_state, 2);
  EXPECT_EQ(smiths_waypoint_kind, 3);
  pick_candidate_waypoint(&smiths_state, 99);  // outside the list: nothing
  EXPECT_EQ(picked_wpt_ident, "C2");
}

TEST_F(RtePage, AnEmptyRouteHasTwoSubPagesAndTheFrameShowsItsFields) {
  origin_ident = "------";
  dest_ident = "------";
  route_via_count = 0;
  smiths_page = 22;
  key("RTE");
  draw();
  EXPECT_EQ(text_at(63, 0), "RTE");
  EXPECT_EQ(text_at(220, 0), " 1/ 2");
  EXPECT_EQ(text_at(0, 33), "- - - - -");
  EXPECT_EQ(text_at(12, 22), "O R I G I N");
  EXPECT_EQ(text_at(220, 22), "D E S T");
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawLines), 5);  // the DEST boxes
  EXPECT_FALSE(drew("R U N W A Y"));
  key("NEXT PAGE");
  draw();
  draw();
  EXPECT_EQ(text_at(220, 0), " 2/ 2");
  EXPECT_EQ(text_at(0, 36), "- - - - - -");
  EXPECT_EQ(text_at(210, 36), "- - - - -");
  // A RUNWAY entry before any origin does nothing and keeps the scratchpad; an unknown origin is
  // not in the database.
  smiths_rte_subpage = 1;
  type("16L");
  key("3L");
  draw();
  EXPECT_EQ(smiths_scratchpad, "16L");
  EXPECT_TRUE(smiths_message.empty());
  smiths_scratchpad = "ZZZZ";
  key("1L");
  draw();
  EXPECT_EQ(smiths_message, "NOT IN DATABASE");
}

// The origin's elevation is a number of the airport line or none: a text such as "abc" is no
// elevation of 0 ft for leg 0.
TEST_F(RtePage, AnOriginElevationThatIsNotANumberIsNone) {
  for (const char* elevation : {"abc", "433ft", "nan", "433"}) {
    SCOPED_TRACE(elevation);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", std::string("KSEA SEATTLE ") + elevation + " 47.449 -122.309 16L\n");
    smiths_page = 22;
    key("RTE");
    draw();
    smiths_rte_subpage = 1;
    type("KSEA");
    key("1L");
    draw();
    ASSERT_EQ(active_route[0].ident, "KSEA") << smiths_message;
    EXPECT_EQ(active_route[0].altitude, std::string(elevation) == "433" ? 433.0 : -999.0);
  }
}

TEST_F(RtePage, RowsShowViaAndToAndADirectFixGoesInBeforeTheRowsFix) {
  test::small_nav_world();
  test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
  mod_route[2].via = "J1";
  mod_route[3].via = "J1";
  active_route[2].via = "J1";
  active_route[3].via = "J1";
  smiths_page = 22;
  key("RTE");
  draw();
  ASSERT_EQ(route_via_count, 2);
  smiths_rte_subpage = 2;
  draw();
  EXPECT_EQ(text_at(0, 36), "DIRECT");
  EXPECT_EQ(text_at(0, 69), "J1");
  EXPECT_TRUE(drew("L1"));
  EXPECT_TRUE(drew("L3"));
  // An airway on the first row is refused.
  type("J5");
  key("1L");
  draw();
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  smiths_message.clear();
  smiths_scratchpad = "DEF";
  key("6R");  // not a row key
  draw();
  EXPECT_EQ(smiths_page, 3);
  smiths_page = 22;
  key("1R");
  draw();
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "DEF", "DISCO", "L1", "L2", "L3", "KPDX"}));
  EXPECT_EQ(route_state, 4u);
}

TEST_F(RtePage, AnAirwayOnARouteNotYetActivatedJoinsAtTheModifiedRoutesFix) {
  test::TempSim tmp;
  tmp.write("\\vyr\\navdata\\awys.txt", "J5 1 L1 47.2 -121.9\nJ5 2 MID 47.3 -121.85\nJ5 3 L2 47.4 -121.8\n");
  // Entered but never activated: the active route is empty.
  active_route_last = -1;
  active_wpt_index = 999;
  test::fill_legs(mod_route, mod_route_last, {"KSEA", "L1", "L2", "KPDX"});
  mod_wpt_index = 1;
  route_state = 2;
  smiths_page = 22;
  smiths_rte_subpage = 2;
  build_route_airway_list();
  draw();
  smiths_scratchpad = "J5";
  key("2L");
  draw();
  EXPECT_EQ(smiths_message, "");
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "MID", "L2", "KPDX"}));
  EXPECT_EQ(route_state, 2u);
}

// An airway typed on the RTE page of an active route near its limit: its fixes (or the THEN row
// that waits for its end fix) go in within the limit, or the page says "INVALID ENTRY" and the
// route keeps its legs and its state (no EXEC lit for nothing).
TEST_F(RtePage, AnAirwayThatDoesNotFitLeavesTheRouteAndItsState) {
  test::TempSim tmp;
  tmp.write("\\vyr\\navdata\\awys.txt",
            "J5 1 L1 47.2 -121.9\nJ5 2 MID 47.3 -121.85\nJ5 3 L2 47.4 -121.8\n"
            "J6 1 L1 47.2 -121.9\nJ6 2 ELSE 46.0 -120.0\n");
  for (const char* airway : {"J5", "J6"}) {
    for (int32_t last = 196; last <= kRouteLastMax; ++last) {
      SCOPED_TRACE(std::string(airway) + " at last index " + std::to_string(last));
      std::vector<std::string> legs{"KSEA", "L1", "L2"};
      for (int32_t i = 3; i < last; ++i) legs.push_back(i == 10 ? "DISCO" : "W" + std::to_string(i));
      legs.push_back("KPDX");
      test::active_plan(legs);
      const Strings before = legs_of(mod_route, mod_route_last);
      smiths_page = 22;
      smiths_rte_subpage = 2;
      smiths_message.clear();
      build_route_airway_list();
      draw();
      smiths_scratchpad = airway;
      key("2L");
      draw();
      // J5 puts MID in before L2; J6 does not reach L2, so a THEN row waits for its end fix.
      if (last + 1 <= kInsertionLastMax) {
        EXPECT_EQ(smiths_message, "");
        EXPECT_EQ(mod_route_last, last + 1);
        EXPECT_EQ(mod_route[2].ident, std::string(airway) == "J5" ? "MID" : "THEN");
        EXPECT_EQ(route_state, 4u);
        continue;
      }
      EXPECT_EQ(smiths_message, "INVALID ENTRY");
      EXPECT_EQ(legs_of(mod_route, mod_route_last), before);
      EXPECT_EQ(route_state, 3u);
      EXPECT_EQ(smiths_scratchpad, airway);
    }
  }
}

// The RTE rows keep their columns: a long TO ident is cut to the eight places of its column and a
// long VIA name ends before it, each with the continues mark.
TEST_F(RtePage, LongViaAndToTextsAreCutToTheirColumns) {
  test::active_plan({"KSEA", "SEA", "LONGINTERSECTN", "KPDX"});
  mod_route[1].via = active_route[1].via = "";
  mod_route[2].via = active_route[2].via = "LONGAIRWAYNAME12";
  smiths_page = 22;
  smiths_rte_subpage = 2;
  build_route_airway_list();
  draw();
  const std::string mark = "\xE2\x80\xA6";  // "…" as the recorder logs it
  bool via_cut = false, to_cut = false;
  for (const std::string& t : texts()) {
    EXPECT_EQ(t.find("LONGINTERSECTN"), std::string::npos) << t;
    EXPECT_EQ(t.find("LONGAIRWAYNAME12"), std::string::npos) << t;
    if (t.compare(0, 8, "LONGAIRW") == 0 && t.find(mark) != std::string::npos) via_cut = true;
    if (t == "LONGINT" + mark) to_cut = true;
  }
  EXPECT_TRUE(via_cut) << dump();
  EXPECT_TRUE(to_cut) << dump();
}

TEST_F(LegsPicture, RteLegsWithAModifiedRouteAsPng) {
  test::small_nav_world();
  test::active_plan({"KSEA", "ABC", "DEF", "GHI", "QRS", "KPDX"});
  active_route[2].altitude = mod_route[2].altitude = 12000;
  active_route[3].altitude = mod_route[3].altitude = 35000;
  active_route[3].speed = mod_route[3].speed = 280;
  mod_route[3].altitude_set = active_route[3].altitude_set = 1;
  trans_alt = 18000;
  smiths_page = 6;
  key("LEGS");
  draw();
  type("250/FL100");
  key("4R");
  draw();
  draw();
  ASSERT_EQ(route_state, 4u);
  type("KSEA16");
  draw();
  EXPECT_TRUE(rec_.failures().empty()) << dump();
  EXPECT_TRUE(drew("10000A")) << dump();
  EXPECT_TRUE(drew("FL350A"));
  const std::string path = vyr::test::card_folder("smiths") + "/cdu_smiths_rte_legs.png";
  ASSERT_TRUE(gp::write_png(surface_.context(), path));
  // Green text on a black screen.
  int green = 0;
  for (int y = 0; y < surface_.height(); ++y)
    for (int x = 0; x < surface_.width(); ++x)
      if ((surface_.argb(x, y) & 0x00FFFFFFu) == 0x0000FA00u) ++green;
  EXPECT_GT(green, 200);
}

}  // namespace
}  // namespace vyr

/*
 * Checks how insert_airway_fixes extends a route behind leg mod_wpt_index with the fixes between
 * an entry and an exit candidate. Each test loads the airway list, writes a route, sets the
 * selection globals and then reads the route back after the call. edit_in_mod_route chooses the
 * route: 1 for the modified one, 0 for the active one, where the active waypoint, the VNAV target
 * and the holds must move along with their legs. The globals outlive a test, so each one sets
 * those it depends on.
 */
#include <gtest/gtest.h>

#include "flightplan/airway_insert.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airway_fixes.h"
#include "navdb/nav_tables.h"
#include "tests/flightplan/route_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

// Airway J7 with fixes F1..F7 at latitude 45 + n/10; F5 is the VOR "F5" of the navaid table.
void airway_list() {
  // Start from zero so that set_candidate ends with a count of exactly 7.
  candidate_count = 0;
  for (int n = 1; n <= 7; ++n) {
    std::string id = "F" + std::to_string(n);
    set_candidate(n, id.c_str(), 45.0 + n / 10.0, -100.0, "");
    set_text(candidate_waypoints[n].airway, "J7");
  }
  navaid_count = 2;
  navaid_table[1] = NavRecord{};
  set_text(navaid_table[1].ident, "F5");
  navaid_table[1].latitude = 45.5;
  navaid_table[1].longitude = -100.0;
  set_text(navaid_table[1].kind, "V");
  set_text(navaid_table[1].frequency, "117.30");
  navaid_table[2] = NavRecord{};
  set_text(navaid_table[2].ident, "F6");
  navaid_table[2].latitude = 45.6;
  set_text(navaid_table[2].kind, "N");
  set_text(navaid_table[2].frequency, "350");
  // One letter entry covers both navaids: the rows for "F" begin at row 1, and the tables count
  // from 1.
  navaid_letter_index_count = 1;
  set_text(navaid_letter_index[1].letter, "F");
  navaid_letter_index[1].first = 1;
}

}  // namespace

TEST(AirwayInsert, AlongAndAgainstTheList) {
  struct Case {
    uint32_t entry;
    int32_t exit;
    Strings expected;
  };
  // The entry fix itself is not inserted, as the route already has it at leg 1: 3 to 6 adds F4,
  // F5, F6, and 6 to 3 walks backwards and adds F5, F4, F3.
  const Case cases[] = {
      {3, 6, {"O", "F3", "F4", "F5", "F6", "D"}},
      {6, 3, {"O", "F3", "F5", "F4", "F3", "D"}},
      {4, 4, {"O", "F3", "F4", "D"}},  // equal: the fix again, on the modified route
      {1, 7, {"O", "F3", "F2", "F3", "F4", "F5", "F6", "F7", "D"}},
  };
  for (const Case& c : cases) {
    // A failure shows entry and exit as two digits, 63 for entry 6 and exit 3.
    SCOPED_TRACE(c.entry * 10 + c.exit);
    airway_list();
    set_mod({"O", "F3", "D"});
    mod_route[0].ident = "O";
    mod_wpt_index = 1;
    edit_in_mod_route = 1;
    airway_entry_candidate = c.entry;
    airway_fix_sel_index = c.exit;
    insert_airway_fixes();
    EXPECT_EQ(mod_idents(), c.expected);
    // The slot behind the last leg carries the end mark, which has to move as the route grows.
    EXPECT_EQ(mod_route[mod_route_last + 1].ident, "******");
  }
}

TEST(AirwayInsert, NewLegsCarryTheAirwayAndNavaidData) {
  airway_list();
  set_mod({"O", "F3", "D"});
  mod_wpt_index = 1;
  edit_in_mod_route = 1;
  airway_entry_candidate = 3;
  airway_fix_sel_index = 6;
  insert_airway_fixes();
  ASSERT_EQ(mod_route_last, 5);
  EXPECT_EQ(mod_route[2].ident, "F4");
  EXPECT_EQ(mod_route[2].via, "J7");
  // F4 has no row in the navaid table, so type and frequency stay empty.
  EXPECT_EQ(mod_route[2].type, "");
  EXPECT_EQ(mod_route[2].frequency, "");
  EXPECT_EQ(mod_route[3].type, "VOR");
  EXPECT_EQ(mod_route[3].frequency, "117.30");
  // An NDB is not taken for an airway fix without a type.
  EXPECT_EQ(mod_route[4].type, "");
  EXPECT_EQ(mod_route[4].frequency, "");
  EXPECT_EQ(mod_route[4].altitude, -999);
  EXPECT_EQ(mod_route[4].course, -1);
  EXPECT_EQ(mod_route[3].via, "J7");
}

TEST(AirwayInsert, IntoTheActiveRouteMovesTheActiveWaypointAndHolds) {
  airway_list();
  set_active({"O", "F3", "X", "D"});
  set_mod({"O", "F3", "X", "D"});
  route_state = 3;
  add_hold_at_leg(2, 0);  // X, part of the active plan
  active_wpt_index = 2;
  vnav_target_index = 3;
  mod_wpt_index = 1;
  edit_in_mod_route = 0;
  airway_entry_candidate = 3;
  airway_fix_sel_index = 5;
  insert_airway_fixes();
  // Two fixes go in behind leg 1, so every index above 1 moves by two: active waypoint 2 to 4,
  // VNAV target 3 to 5, hold leg 2 to 4.
  EXPECT_EQ(active_idents(), (Strings{"O", "F3", "F4", "F5", "X", "D"}));
  EXPECT_EQ(active_wpt_index, 4);
  EXPECT_EQ(vnav_target_index, 5);
  EXPECT_EQ(hold_list[1].active_leg, 4);
  EXPECT_EQ(active_route[4].hold_number, 1u);
  EXPECT_EQ(active_route[6].ident, "******");
  EXPECT_EQ(mod_idents(), (Strings{"O", "F3", "X", "D"}));
  // Entry equal to exit changes nothing on the active route.
  airway_fix_sel_index = 3;
  insert_airway_fixes();
  EXPECT_EQ(active_route_last, 5);
}

TEST(AirwayInsert, ActiveWaypointBeforeTheInsertionStays) {
  airway_list();
  set_active({"O", "A", "F3", "D"});
  active_wpt_index = 1;
  mod_wpt_index = 2;
  edit_in_mod_route = 0;
  airway_entry_candidate = 3;
  airway_fix_sel_index = 4;
  insert_airway_fixes();
  EXPECT_EQ(active_idents(), (Strings{"O", "A", "F3", "F4", "D"}));
  EXPECT_EQ(active_wpt_index, 1);
}

TEST(AirwayInsert, BadIndicesOrNoRoomChangeNothing) {
  struct Case {
    uint32_t entry;
    int32_t exit;
    int32_t wpt;
  };
  // Candidates 0 and 8 are outside the list of 1 to 7; legs -1, 3 and 999 are outside the route,
  // whose last leg is 2.
  const Case cases[] = {{0, 3, 1}, {3, 0, 1}, {8, 3, 1}, {3, 8, 1}, {3, 5, -1}, {3, 5, 3}, {3, 5, 999}};
  for (const Case& c : cases) {
    airway_list();
    set_mod({"O", "F3", "D"});
    edit_in_mod_route = 1;
    airway_entry_candidate = c.entry;
    airway_fix_sel_index = c.exit;
    mod_wpt_index = c.wpt;
    insert_airway_fixes();
    EXPECT_EQ(mod_idents(), (Strings{"O", "F3", "D"}));
  }
  airway_list();
  // The last leg is 198. Exit 6 would add three legs and end at 201, so nothing is inserted, not
  // even a part; exit 5 adds two and ends at 200, which leaves slot 201 for the end mark.
  set_mod(numbered_route(199));  // room for two more legs, not for three
  edit_in_mod_route = 1;
  mod_wpt_index = 1;
  airway_entry_candidate = 3;
  airway_fix_sel_index = 6;
  insert_airway_fixes();
  EXPECT_EQ(mod_route_last, 198);
  airway_fix_sel_index = 5;
  insert_airway_fixes();
  EXPECT_EQ(mod_route_last, 200);
  EXPECT_EQ(mod_route[201].ident, "******");
}

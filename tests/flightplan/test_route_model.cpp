/*
 * Exercises the route model's global state: the active and modified leg arrays, the airway rows
 * built from the modified route, and the route state number. The route tests fill the globals
 * through set_active or set_mod, run the model functions and read the same globals back. Leg
 * arrays start at index 0 and carry a last index, so four legs give 3, while airway rows and holds
 * are read from index 1. Because the globals are shared, a test has to set the values its checks
 * depend on.
 */
#include <gtest/gtest.h>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "tests/flightplan/route_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

// The copy is selective: altitude, frequency and via travel to the modified leg, while ata and
// dep_position arrive blank. map_x stays with its own route, so the 5 set on the modified leg must
// survive the active leg's 77.
TEST(RouteModel, CopyActiveToModCopiesLegsIndicesAndEmptiesAta) {
  set_active({"KSEA", "J1:AAA", "J1:BBB", "KPDX"});
  active_route[1].ata = "1234z";
  active_route[1].altitude = 12000;
  active_route[1].altitude_set = 1;
  active_route[2].frequency = "116.80";
  active_route[0].dep_position = "GATE 3";
  active_route[1].map_x = 77;
  mod_route[1].map_x = 5;
  active_wpt_index = 2;
  vnav_target_index = 3;
  copy_active_to_mod_route();
  EXPECT_EQ(mod_idents(), (Strings{"KSEA", "AAA", "BBB", "KPDX"}));
  EXPECT_EQ(mod_route_last, 3);
  EXPECT_EQ(mod_route[1].ata, "");
  EXPECT_EQ(mod_route[1].altitude, 12000);
  EXPECT_EQ(mod_route[1].altitude_set, 1u);
  EXPECT_EQ(mod_route[1].via, "J1");
  EXPECT_EQ(mod_route[2].frequency, "116.80");
  EXPECT_EQ(mod_route[0].dep_position, "");
  EXPECT_EQ(mod_route[1].map_x, 5);
  EXPECT_EQ(mod_wpt_index, 2);
  EXPECT_EQ(mod_vnav_target_index, 3);
}

// A last index of -1 means no legs. The old modified legs then stay in the array, so readers must
// go by mod_route_last and not by what an element holds.
TEST(RouteModel, CopyOfEmptyActiveRouteCopiesIndicesOnly) {
  set_mod({"A", "B", "C"});
  active_route_last = -1;
  active_wpt_index = 999;
  vnav_target_index = 7;
  copy_active_to_mod_route();
  EXPECT_EQ(mod_route_last, -1);
  EXPECT_EQ(mod_wpt_index, 999);
  EXPECT_EQ(mod_vnav_target_index, 7);
  EXPECT_EQ(mod_route[1].ident, "B");
}

// Clearing blanks the contents but not the counts: mod_route_last stays 2 and one airway row stays
// counted, so a loop up to the counts then meets blank entries. A blank altitude or course is
// -999, not 0.
TEST(RouteModel, ClearModRouteBlanksLegsAndRowsButKeepsCounts) {
  set_mod({"KSEA", "J1:AAA", "KPDX"});
  mod_route[1].altitude_set = 1;
  build_route_airway_list();
  ASSERT_EQ(route_via_count, 1);
  clear_mod_route();
  EXPECT_EQ(mod_route_last, 2);
  EXPECT_EQ(route_via_count, 1);
  EXPECT_EQ(route_via_list[1].to_fix, "");
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(mod_route[i].ident, "");
    EXPECT_EQ(mod_route[i].via, "");
    EXPECT_EQ(mod_route[i].altitude, -999);
    EXPECT_EQ(mod_route[i].course, -999);
    EXPECT_EQ(mod_route[i].altitude_set, 0u);
  }
}

// The clear reaches past the active legs: the hold has to go from hold_count, from its hold_list
// entry and from the hold_number of the modified leg.
TEST(RouteModel, ClearActiveRouteDropsHoldsAndApproach) {
  set_active({"A", "B", "C", "D"});
  set_mod({"A", "B", "C", "D"});
  route_state = 3;
  add_hold_at_leg(2, 0);
  ASSERT_EQ(hold_count, 1);
  selected_approach_index = 3;
  selected_approach_runway = 2;
  descent_planned = 1;
  clear_active_route();
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(hold_list[1].active_leg, 0);
  EXPECT_EQ(mod_route[2].hold_number, 0u);
  EXPECT_EQ(selected_approach_index, 0);
  EXPECT_EQ(selected_approach_runway, 0);
  EXPECT_EQ(descent_planned, 0);
}

struct RowCase {
  const char* name;
  Strings legs;
  Strings rows;  // "VIA>TO" per row
};

// Neighbouring legs on one airway share a row whose to_fix is the last of them, so J1:A and J1:B
// give J1>B, while direct legs get a row each. The origin and the destination get none.
TEST(RouteModel, AirwayListRows) {
  const RowCase cases[] = {
      {"origin only", {"KSEA"}, {}},
      {"origin and destination", {"KSEA", "KPDX"}, {}},
      {"three direct legs", {"O", "A", "B", "C", "D"}, {"DIRECT>A", "DIRECT>B", "DIRECT>C"}},
      {"two legs on one airway", {"O", "J1:A", "J1:B", "D"}, {"J1>B"}},
      {"airway then direct then airway",
       {"O", "A", "J1:B", "J1:C", "D1", "V2:E", "D"},
       {"DIRECT>A", "J1>C", "DIRECT>D1", "V2>E"}},
      {"THEN row after a leg on its airway opens a row",
       {"O", "J1:A", "J1:THEN", "J1:B", "D"},
       {"J1>A", "J1>B"}},
      {"THEN row alone", {"O", "A", "J9:THEN", "D"}, {"DIRECT>A", "J9>THEN"}},
      {"two airways back to back", {"O", "J1:A", "J2:B", "J2:C", "D"}, {"J1>A", "J2>C"}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    route_via_count = 0;
    set_mod(c.legs);
    build_route_airway_list();
    Strings rows;
    for (int r = 1; r <= route_via_count; ++r)
      rows.push_back(route_via_list[r].via + ">" + route_via_list[r].to_fix);
    EXPECT_EQ(rows, c.rows);
  }
}

// Five legs give three rows and three legs give one, so rows 2 and 3 must be blanked as well as
// uncounted. An origin alone takes the count to 0 and blanks row 1.
TEST(RouteModel, AirwayListClearsRowsOfALongerOldList) {
  set_mod({"O", "A", "B", "C", "D"});
  build_route_airway_list();
  ASSERT_EQ(route_via_count, 3);
  set_mod({"O", "A", "D"});
  build_route_airway_list();
  EXPECT_EQ(route_via_count, 1);
  EXPECT_EQ(route_via_list[2].to_fix, "");
  EXPECT_EQ(route_via_list[3].via, "");
  set_mod({"O"});
  build_route_airway_list();
  EXPECT_EQ(route_via_count, 0);
  EXPECT_EQ(route_via_list[1].to_fix, "");
}

// States 0 to 3 advance by one and 4 falls back to 3, so repeated steps end up alternating between
// 3 and 4. 5 and 9 stay as they are.
TEST(RouteModel, StateStepsThroughAllStates) {
  const uint32_t before[] = {0, 1, 2, 3, 4, 5, 9};
  const uint32_t after[] = {1, 2, 3, 4, 3, 5, 9};
  // Fast enough to count as flying, so the step from 0 does not restart the flight.
  ground_speed = 100.0;
  for (size_t i = 0; i < std::size(before); ++i) {
    route_state = before[i];
    route_state_step();
    EXPECT_EQ(route_state, after[i]) << "from " << before[i];
  }
}

TEST(RouteModel, FirstStepOnTheGroundRestartsTheFlight) {
  // Fuel on board above the reserve: the flight log's fuel reading leaves the reserve as set.
  host::DeskSim desk;
  desk.install();
  ground_speed = 2.0;
  planned_reserve = 3000.0;
  flight_phase = 999;
  flight_time_seconds = 55.0;
  flight_clock_last = 12.0;
  route_state = 0;
  route_state_step();
  EXPECT_EQ(route_state, 1u);
  EXPECT_EQ(flight_phase, 0);  // the flight log took the restart: InitLoad
  EXPECT_EQ(fuel_reserve, 3000.0);
  EXPECT_EQ(flight_time_seconds, 0.0);
  EXPECT_EQ(flight_clock_last, -99.0);
}

// A ground speed of 10 already counts as flight, against 2 in the test before, so fuel_reserve
// keeps its 100 instead of taking the planned 3000.
TEST(RouteModel, FirstStepInFlightOnlyStepsTheState) {
  ground_speed = 10.0;
  planned_reserve = 3000.0;
  fuel_reserve = 100.0;
  flight_phase = 999;
  flight_time_seconds = 55.0;
  route_state = 0;
  route_state_step();
  EXPECT_EQ(route_state, 1u);
  EXPECT_EQ(flight_phase, 999);
  EXPECT_EQ(fuel_reserve, 100.0);
  EXPECT_EQ(flight_time_seconds, 55.0);
  // Only the first step restarts.
  ground_speed = 0.0;
  route_state = 3;
  route_state_step();
  EXPECT_EQ(flight_phase, 999);
}

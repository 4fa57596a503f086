/*
 * Drives smiths_legs_entry and delete_leg_smiths on the modified route and compares the resulting
 * legs, state and bookkeeping with expected values. An insertion case loads the route with
 * set_mod, puts a place in candidate slot 1, sets the entry values where it needs them, and then
 * makes the call. All of this lives in globals that outlast a case, so loops load the route again
 * on each pass. The deletion cases also check that holds and the VNAV target follow their legs
 * when indices shift.
 */
#include <gtest/gtest.h>

#include "flightplan/plan_intents.h"

#include <cmath>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "tests/flightplan/route_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

// Uses slot 1 because the insertions here pass 1 as the candidate argument. The fixed position
// 47.0/-122.0 is the origin that the place/bearing/distance checks measure from.
void place_candidate(const char* ident) {
  candidate_count = 0;
  set_candidate(1, ident, 47.0, -122.0, "V", "116.80");
}

// Inserts at leg 1, so the generated name is read back from mod_route[1]. The entry values are set
// on each call because an accepted insertion resets them; -1 means that no second bearing was
// entered.
std::string entered_name(const Strings& route, const char* place, int32_t distance) {
  set_mod(route);
  place_candidate(place);
  entry_distance = distance;
  entry_bearing = 90.0;
  entry_bearing2 = -1.0;
  smiths_legs_entry(nullptr, 1, 1);
  return mod_route[1].ident;
}

}  // namespace

TEST(LegsEntry, DiscoRulesAtEveryPosition) {
  struct Case {
    int32_t line;
    Strings before;
    Strings after;
  };
  const Case cases[] = {
      {1, {"O", "A", "B", "D"}, {"O", "NEW", "DISCO", "A", "B", "D"}},
      {2, {"O", "A", "B", "D"}, {"O", "A", "NEW", "DISCO", "B", "D"}},
      {3, {"O", "A", "B", "D"}, {"O", "A", "B", "NEW", "D"}},      // before the destination
      {4, {"O", "A", "B", "D"}, {"O", "A", "B", "D", "NEW"}},      // as the destination
      {2, {"O", "A", "DISCO", "D"}, {"O", "A", "NEW", "DISCO", "D"}},  // a DISCO follows already
      {1, {"O", "D"}, {"O", "NEW", "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    set_mod(c.before);
    place_candidate("NEW");
    route_state = 0;
    ground_speed = 100;
    // Starts far from the expected 1, so the check below shows that the insertion really wrote the
    // index.
    mod_wpt_index = 999;
    smiths_legs_entry(nullptr, c.line, 1);
    EXPECT_EQ(mod_idents(), c.after);
    EXPECT_EQ(route_state, 1u);
    EXPECT_EQ(mod_wpt_index, 1);
    EXPECT_EQ(dir_intc_leg, c.line);
  }
}

TEST(LegsEntry, NewLegFieldsAndDirectIntercept) {
  set_mod({"O", "A", "D"});
  place_candidate("NEW");
  smiths_legs_mode = 1;
  route_state = 4;
  smiths_legs_entry(nullptr, 1, 1);
  const RouteLeg& leg = mod_route[1];
  EXPECT_EQ(leg.type, "V");
  EXPECT_EQ(leg.frequency, "116.80");
  EXPECT_EQ(leg.course, -1);
  EXPECT_EQ(dir_intc_open, 1u);
  EXPECT_EQ(route_state, 4u);
}

// The magnetic bearing 70 plus variation 20 gives 90 true. Measuring back from the candidate's
// position checks distance and bearing without relying on the inserted coordinates.
TEST(LegsEntry, PlaceBearingDistanceWaypoint) {
  set_mod({"O", "A", "D"});
  place_candidate("SEA");
  magnetic_variation = 20.0;
  entry_distance = 10;
  entry_bearing = 70.0;
  smiths_legs_entry(nullptr, 2, 1);
  const RouteLeg& leg = mod_route[2];
  EXPECT_EQ(leg.ident, "SEA01");
  EXPECT_EQ(leg.type, "WPT");
  double d = 0;
  double b = 0;
  great_circle_dist_brg(47.0, -122.0, leg.lat, leg.lon, d, b);
  EXPECT_NEAR(d, 10.0, 1e-6);
  EXPECT_NEAR(b, 90.0, 1e-6);  // the magnetic bearing plus the variation
  // An accepted entry is used up, so the next insertion does not inherit its offset.
  EXPECT_EQ(entry_distance, 0);
  EXPECT_EQ(entry_bearing, -1.0);
  EXPECT_EQ(entry_bearing2, -1.0);
}

TEST(LegsEntry, PlaceBearingNames) {
  // Numbers of any width, the last leg counted, the counter only goes up, short places use the
  // two-character form.
  EXPECT_EQ(entered_name({"O", "A", "D"}, "SEA", 5), "SEA01");
  EXPECT_EQ(entered_name({"O", "SEA01", "D"}, "SEA", 5), "SEA02");
  EXPECT_EQ(entered_name({"O", "SEA03", "SEA", "D"}, "SEA", 5), "SEA04");
  EXPECT_EQ(entered_name({"O", "A", "SEA07"}, "SEA", 5), "SEA08");
  EXPECT_EQ(entered_name({"O", "SEA123", "D"}, "SEA", 5), "SEA124");
  EXPECT_EQ(entered_name({"O", "AB07", "D"}, "AB", 5), "AB08");
  EXPECT_EQ(entered_name({"O", "A", "D"}, "AB", 5), "AB01");
  EXPECT_EQ(entered_name({"O", "A", "D"}, "Q", 5), "Q01");
  EXPECT_EQ(entered_name({"O", "AB", "D"}, "ABC", 5), "AB01");
  // The prefix is the short form AB, yet the number still counts ABC09: 9 + 1 gives 10, not 7 + 1.
  EXPECT_EQ(entered_name({"O", "AB07", "ABC09", "D"}, "ABC", 5), "AB10");
}

// With a second bearing and zero distance the leg gets a numbered name but keeps the place's own
// latitude.
TEST(LegsEntry, TwoBearingWaypointIsNamedOnly) {
  set_mod({"O", "A", "D"});
  place_candidate("PDX");
  entry_distance = 0;
  entry_bearing = 10;
  entry_bearing2 = 300;
  smiths_legs_entry(nullptr, 1, 1);
  EXPECT_EQ(mod_route[1].ident, "PDX01");
  EXPECT_DOUBLE_EQ(mod_route[1].lat, 47.0);
  EXPECT_EQ(entry_bearing2, -1.0);
}

// WPT3 counts despite its single digit and its place behind the insertion point, so the next
// number is 04. No DISCO is added, although an inner leg follows.
TEST(LegsEntry, HoldAtPresentPosition) {
  set_mod({"O", "WPT01", "A", "WPT3", "D"});
  candidate_count = 0;
  set_candidate(1, "HOLD PPOS", 46.0, -121.0, "I");
  smiths_legs_entry(nullptr, 2, 1);
  EXPECT_EQ(mod_idents(), (Strings{"O", "WPT01", "WPT04", "A", "WPT3", "D"}));
  EXPECT_EQ(mod_route[2].type, "I");
}

TEST(LegsEntry, FullRouteRefusesWithoutChange) {
  // One slot left below the insertion limit that every unit keeps.
  set_mod(numbered_route(kInsertionLastMax));
  place_candidate("NEW");
  mod_wpt_index = 999;
  entry_distance = 5;
  entry_bearing = 90;
  route_state = 3;
  // NEW plus its DISCO needs two slots and one is free, so the entry is refused as a whole:
  // candidate, entry values and route state stay usable for another try.
  smiths_legs_entry(nullptr, 3, 1);  // would need a DISCO too
  EXPECT_EQ(mod_route_last, kInsertionLastMax - 1);
  EXPECT_EQ(mod_wpt_index, 999);
  EXPECT_EQ(entry_distance, 5);
  EXPECT_STREQ(candidate_waypoints[1].ident, "NEW");
  EXPECT_EQ(route_state, 3u);
  smiths_legs_entry(nullptr, kInsertionLastMax - 1, 1);  // before the destination: fits
  EXPECT_EQ(mod_route_last, kInsertionLastMax);
  EXPECT_EQ(mod_route[kInsertionLastMax].ident, "DEST");
  smiths_legs_entry(nullptr, kInsertionLastMax, 1);
  EXPECT_EQ(mod_route_last, kInsertionLastMax);
  // A route loaded past the limit takes no leg at all.
  set_mod(numbered_route(kRouteLastMax + 1));
  smiths_legs_entry(nullptr, kRouteLastMax, 1);
  EXPECT_EQ(mod_route_last, kRouteLastMax);
}

TEST(LegsEntry, OutOfRangeLineOrCandidateDoesNothing) {
  set_mod({"O", "A", "D"});
  place_candidate("NEW");
  smiths_legs_entry(nullptr, 5, 1);
  smiths_legs_entry(nullptr, 0, 1);
  smiths_legs_entry(nullptr, 1, 0);
  smiths_legs_entry(nullptr, 1, 251);
  EXPECT_EQ(mod_idents(), (Strings{"O", "A", "D"}));
}

TEST(DeleteLeg, InnerLegsBecomeDiscoEndsAreRemoved) {
  struct Case {
    int32_t leg;
    int32_t no_disco;
    Strings after;
  };
  // An inner leg turns into a DISCO in place, so later indices hold. Leg 1, the leg before the
  // destination and the destination itself are taken out instead, as is an inner leg when no_disco
  // is 1. Leg 9 is past the last index 6 and changes nothing.
  const Case cases[] = {
      {3, 0, {"O", "A", "B", "DISCO", "C2", "E", "D"}},
      {1, 0, {"O", "B", "C", "C2", "E", "D"}},
      {5, 0, {"O", "A", "B", "C", "C2", "D"}},
      {6, 0, {"O", "A", "B", "C", "C2", "E"}},  // the destination
      {3, 1, {"O", "A", "B", "C2", "E", "D"}},
      {9, 0, {"O", "A", "B", "C", "C2", "E", "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leg);
    set_mod({"O", "A", "B", "C", "C2", "E", "D"});
    mod_route[3].frequency = "114.0";
    smiths_message = "DELETE";
    route_state = 3;
    delete_leg_smiths(nullptr, c.leg, c.no_disco);
    EXPECT_EQ(mod_idents(), c.after);
    if (c.leg == 3 && c.no_disco == 0) {
      EXPECT_EQ(mod_route[3].frequency, "114.0");
    }
    if (c.leg != 9) {
      EXPECT_EQ(smiths_message, "");
      EXPECT_EQ(route_state, 4u);
    }
  }
}

// With only origin and destination no leg is removed, yet the DELETE message is still cleared and
// the state still steps from 3 to 4.
TEST(DeleteLeg, ShortRouteOnlyClearsTheMessageAndSteps) {
  set_mod({"O", "D"});
  smiths_message = "DELETE";
  route_state = 3;
  delete_leg_smiths(nullptr, 1, 0);
  EXPECT_EQ(mod_idents(), (Strings{"O", "D"}));
  EXPECT_EQ(smiths_message, "");
  EXPECT_EQ(route_state, 4u);
}

TEST(DeleteLeg, RemovesTheLegsHoldAndRenumbersTheOthers) {
  set_active({"O", "X", "A", "B", "C", "D"});
  // B is leg 2 here but leg 3 in the active route, so using an index from the wrong route would
  // show up.
  set_mod({"O", "A", "B", "C", "D"});  // the modification differs from the active route
  route_state = 4;
  add_hold_at_leg(2, 1);  // B
  add_hold_at_leg(3, 1);  // C
  ASSERT_EQ(hold_count, 2);
  // Points at C. Removing leg 1 must bring it to 2, just as the holds' legs go from 2 and 3 to 1
  // and 2.
  mod_vnav_target_index = 3;
  delete_leg_smiths(nullptr, 1, 0);  // A: removed, the legs behind move down
  EXPECT_EQ(mod_idents(), (Strings{"O", "B", "C", "D"}));
  EXPECT_EQ(hold_list[1].mod_leg, 1);
  EXPECT_EQ(hold_list[2].mod_leg, 2);
  EXPECT_EQ(mod_vnav_target_index, 2);
  // B is now leg 1. Its hold goes with it, and C's hold moves up to entry 1, with the number on
  // C's leg changed to match.
  delete_leg_smiths(nullptr, 1, 0);  // B with its hold
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].fix, "C");
  EXPECT_EQ(mod_route[1].hold_number, 1u);
  // Both holds were added during a modification, so no active leg may carry a hold number.
  EXPECT_EQ(hold_numbers(active_route, active_route_last), (std::vector<uint32_t>(6, 0)));
}

// Departure and arrival selection lists, their filters ("------" means any), the chosen record
// and the legs built for a runway and a transition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightplan/approach_lists.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "navdb/airport_slots.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

// The runway order here is the order an unrestricted runway list must return. The plain 16 is
// there to catch a filter that matches part of a name such as 16L.
const char* kApts = "KTST TEST 100 47.5 -122.3 16L_9000_47.46_-122.31_163 16R_9000_47.46_-122.32_163 "
                    "34L_9000_47.43_-122.31_343 16_3000_47.47_-122.30_163\n";

// A1: valid for 16L and 16R, runway legs, a common route and two transitions (T2 listed first).
// B2: no header, valid for every runway. C3: 34L only.
const char* kSids =
    "[KTST]\n"
    "T A1 --- 16L,16R\n"
    "A1 RWA 1000 16L 47.40 -122.31\n"
    "A1 RWB 1000 16R 47.40 -122.32\n"
    "A1 COMM 3000 --- 47.30 -122.31\n"
    "A1.T2 X2 5000 --- 47.20 -122.40\n"
    "A1.T1 X1 5000 --- 47.20 -122.20\n"
    "A1.T1 Y1 6000 --- 47.10 -122.20 FO\n"
    "B2 B2FIX 3000 --- 47.6 -122.3\n"
    "T C3 --- 34L\n"
    "C3 C3FIX 3000 --- 47.6 -122.3\n";

// S1 serves a single runway and S2 two, which decides whether selecting the STAR can fill in the
// runway. NNN is restricted to 16L although S2 as a whole also serves 16R.
const char* kStars =
    "[KTST]\n"
    "T S1 --- 34L\n"
    "AAA.S1 AAA 9000 --- 47.9 -122.3\n"
    "S1 MMM 5000 --- 47.7 -122.3\n"
    "T S2 --- 16L,16R\n"
    "BBB.S2 BBB 9000 --- 47.9 -122.1\n"
    "S2 NNN 5000 16L 47.7 -122.2\n";

// Reads slot 1, the departure airport. The slot arrays are filled from index 1 and the count is
// also the last valid index, so the loop includes it.
std::vector<std::string> sid_names() {
  std::vector<std::string> v;
  for (int i = 1; i <= airport_slots[1].sid_name_count; ++i) v.push_back(airport_slots[1].sid_names[i]);
  return v;
}
std::vector<std::string> runway_names(int slot) {
  std::vector<std::string> v;
  for (int i = 1; i <= airport_slots[slot].runway_name_count; ++i)
    v.push_back(airport_slots[slot].runway_names[i]);
  return v;
}
std::vector<std::string> transitions(int slot) {
  std::vector<std::string> v;
  for (int i = 1; i <= airport_slots[slot].transition_count; ++i)
    v.push_back(airport_slots[slot].transitions[i].text);
  return v;
}
// Built legs also start at index 1, so the array must hold at least count + 1 elements.
std::vector<std::string> built_idents(const BuiltLeg* legs, int count) {
  std::vector<std::string> v;
  for (int i = 1; i <= count; ++i) v.push_back(legs[i].ident);
  return v;
}
using V = std::vector<std::string>;

// Loads the same airport into slot 1 for departures and slot 2 for arrivals, so both sides run on
// one small data set. The selections are globals that outlive a test, hence the reset before each
// one.
class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.write("\\vyr\\navdata\\apts.txt", kApts);
    sim.write("\\vyr\\navdata\\sids.txt", kSids);
    sim.write("\\vyr\\navdata\\stars.txt", kStars);
    ASSERT_EQ(load_airport_slot("KTST", 1), 1);
    ASSERT_EQ(load_airport_slot("KTST", 2), 1);
    // Every selection goes back to "any", otherwise a runway or transition chosen by an earlier
    // test would filter the lists of the next.
    for (std::string* s : {&sid_name, &sid_transition, &dep_runway, &star_name, &star_transition,
                           &arr_runway, &sid_legs_transition, &sid_legs_runway, &star_legs_transition,
                           &star_legs_runway})
      *s = "------";
    route_state = 0;
    // Counts as flying, so a selection made from route state 0 does not also restart the flight.
    ground_speed = 100.0;
  }
  test::TempSim sim;
};

}  // namespace

// A SID must pass both filters, and the names come out in file order. With runway 16L, A1 passes
// through its header and B2 because it has none, while C3 is limited to 34L. Transition T1 alone
// leaves A1, the one SID that has it.
TEST_F(Selection, SidListFilters) {
  struct Case {
    const char* runway;
    const char* transition;
    V want;
  } cases[] = {
      {"------", "------", {"A1", "B2", "C3"}},
      {"16", "------", {"B2"}},  // 16 is no whole element of 16L,16R
      {"16L", "------", {"A1", "B2"}},
      {"34L", "", {"B2", "C3"}},
      {"------", "T1", {"A1"}},
      {"16R", "T9", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.runway) + " / " + c.transition);
    build_sid_list(c.runway, c.transition);
    EXPECT_EQ(sid_names(), c.want);
  }
}

// A procedure with a header narrows the list to its own runways. One without a header, no
// procedure and an unknown name all give the airport's full list, so the crew is not left with an
// empty page.
TEST_F(Selection, RunwayListsForAProcedure) {
  build_dep_runway_list("A1");
  EXPECT_EQ(runway_names(1), (V{"16L", "16R"}));
  const V all{"16L", "16R", "34L", "16"};
  build_dep_runway_list("B2");
  EXPECT_EQ(runway_names(1), all);
  build_dep_runway_list("------");
  EXPECT_EQ(runway_names(1), all);
  build_dep_runway_list("NOPE");
  EXPECT_EQ(runway_names(1), all);
  build_arr_runway_list("S1");
  EXPECT_EQ(runway_names(2), (V{"34L"}));
}

// The last argument is a mode: 1 lists the named transitions, 0 adds marker fixes and 2 lists
// nothing here. The file has T2 before T1, and T1 on two legs, so the result shows both sorting
// and removal of duplicates. Runway 34L gives an empty list because A1 does not serve it.
TEST_F(Selection, TransitionListsSortedWithoutDuplicates) {
  build_sid_transition_list("A1", "------", 1);
  EXPECT_EQ(transitions(1), (V{"T1", "T2"}));
  // Mode 0 also lists the marker leg's own fix.
  build_sid_transition_list("A1", "16L", 0);
  EXPECT_EQ(transitions(1), (V{"COMM", "T1", "T2"}));
  build_sid_transition_list("A1", "34L", 0);
  EXPECT_EQ(transitions(1), V{});
  build_sid_transition_list("A1", "16L", 2);
  EXPECT_EQ(transitions(1), V{});
  // Every SID: the marker legs of B2 and C3 are their last legs.
  build_sid_transition_list("------", "------", 0);
  EXPECT_EQ(transitions(1), (V{"B2FIX", "C3FIX", "COMM", "T1", "T2"}));
  build_star_transition_list("------", "------", 1);
  EXPECT_EQ(transitions(2), (V{"AAA", "BBB"}));
}

// Legs come out as runway part, common part, then transition. For 16L and T1 that is RWA, COMM,
// X1, Y1: RWB belongs to 16R and X2 to T2. The first leg has a blank via and the checked later
// ones carry the SID and transition.
TEST_F(Selection, BuiltLegsForRunwayAndTransition) {
  sid_name = "A1";
  // Must run before build_sid_legs, which takes its legs from the record chosen here; the name
  // alone does not select one.
  find_sid_index("A1");
  EXPECT_EQ(selected_sid_record, 1);
  sid_legs_runway = "16L";
  sid_legs_transition = "T1";
  build_sid_legs();
  EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count), (V{"RWA", "COMM", "X1", "Y1"}));
  EXPECT_EQ(sid_built_legs[1].via, "");
  EXPECT_EQ(sid_built_legs[2].via, "A1.T1");
  EXPECT_EQ(sid_built_legs[4].via, "A1.T1");
  // Comes from the FO at the end of the Y1 line in the data.
  EXPECT_EQ(sid_built_legs[4].flyover, 1u);
  EXPECT_EQ(sid_built_legs[3].altitude_text, "5000");
  EXPECT_DOUBLE_EQ(sid_built_legs[3].lat, 47.20);
  // Without a transition the via is the SID alone; "------" as runway keeps only the legs
  // without a runway restriction.
  sid_legs_transition = "------";
  sid_legs_runway = "------";
  build_sid_legs();
  EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count), (V{"COMM"}));
  sid_legs_runway = "16R";
  build_sid_legs();
  EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count), (V{"RWB", "COMM"}));
  EXPECT_EQ(sid_built_legs[2].via, "A1");
}

// A failed lookup leaves selected_sid_record at 3, so its value is no sign that the last search
// succeeded. build_sid_legs therefore has to check both the name and the record's range, and it
// sets the count to 0 when either fails.
TEST_F(Selection, UnknownNameKeepsTheRecordButNoProcedureBuildsNothing) {
  find_sid_index("C3");
  find_sid_index("NOPE");
  EXPECT_EQ(selected_sid_record, 3);
  sid_name = "C3";
  build_sid_legs();
  EXPECT_EQ(sid_built_leg_count, 1);
  // "------" is no procedure.
  sid_name = "------";
  build_sid_legs();
  EXPECT_EQ(sid_built_leg_count, 0);
  // A record left from an airport with more procedures is none of this one's.
  sid_name = "C3";
  selected_sid_record = 9;
  build_sid_legs();
  EXPECT_EQ(sid_built_leg_count, 0);
  selected_sid_record = -1;
  build_sid_legs();
  EXPECT_EQ(sid_built_leg_count, 0);
}

TEST_F(Selection, SelectSidHandler) {
  // The handler's index points into this list, so it must be built first. It holds three names,
  // which makes 0 and 4 the nearest values outside it.
  build_sid_list("------", "------");
  dep_runway = "16R";
  sid_transition = "T2";
  // An index outside the shown list is ignored.
  select_sid_smiths(nullptr, 0, 0);
  select_sid_smiths(nullptr, 4, 0);
  EXPECT_EQ(sid_name, "------");
  EXPECT_EQ(route_state, 0u);
  // A valid pick copies the chosen runway and transition into the sid_legs globals, rebuilds the
  // transition and runway lists for A1, and builds the legs. The route state moves from 0 to 1 to
  // show a pending change.
  select_sid_smiths(nullptr, 1, 0);
  EXPECT_EQ(sid_name, "A1");
  EXPECT_EQ(selected_sid_record, 1);
  EXPECT_EQ(sid_legs_runway, "16R");
  EXPECT_EQ(sid_legs_transition, "T2");
  EXPECT_EQ(transitions(1), (V{"T1", "T2"}));
  EXPECT_EQ(runway_names(1), (V{"16L", "16R"}));
  EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count), (V{"RWB", "COMM", "X2"}));
  EXPECT_EQ(route_state, 1u);
  // keep 1: the name stays whatever the index.
  dep_runway = "16L";
  // The rebuild picks up the new runway, so RWA replaces RWB. The route state stays 1, whereas a
  // bare route_state_step would take 1 to 2.
  select_sid_smiths(nullptr, 99, 1);
  EXPECT_EQ(sid_name, "A1");
  EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count), (V{"RWA", "COMM", "X2"}));
  EXPECT_EQ(route_state, 1u);
}

// Selecting a STAR that serves one runway fills in arr_runway, but only while it is still
// "------". The filled value also reaches star_legs_runway before the legs are built.
TEST_F(Selection, SelectStarFillsTheOnlyRunway) {
  build_star_list("------", "------");
  ASSERT_EQ(airport_slots[2].star_name_count, 2);
  select_star_smiths(nullptr, 1, 0);
  EXPECT_EQ(star_name, "S1");
  EXPECT_EQ(arr_runway, "34L");
  EXPECT_EQ(star_legs_runway, "34L");
  // AAA is left out because it belongs to a transition and none is chosen.
  EXPECT_EQ(built_idents(star_built_legs, star_built_leg_count), (V{"MMM"}));
  // A runway already chosen stays.
  arr_runway = "16R";
  select_star_smiths(nullptr, 1, 0);
  EXPECT_EQ(arr_runway, "16R");
  // The list has two names, so index 3 is ignored and S1 stays selected.
  select_star_smiths(nullptr, 3, 0);
  EXPECT_EQ(star_name, "S1");
  star_transition = "BBB";
  arr_runway = "------";
  select_star_smiths(nullptr, 2, 0);
  EXPECT_EQ(arr_runway, "------");  // two runways: none is taken
  arr_runway = "16L";
  // With keep set, S2 stays and the legs are rebuilt for 16L. A STAR runs the other way round from
  // a SID: the transition leg BBB comes before NNN.
  select_star_smiths(nullptr, 2, 1);
  EXPECT_EQ(built_idents(star_built_legs, star_built_leg_count), (V{"BBB", "NNN"}));
  EXPECT_EQ(star_built_legs[2].via, "S2.BBB");
}

// Each list is given more entries than it can hold and must stop without writing past its end: 100
// of 130 names, 120 of 130 transitions and 80 of 101 legs. The load itself keeps all 130 SIDs, so
// the limit applies to the shown lists.
TEST(SelectionCapacity, ListsStopAtTheirCapacity) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  std::string text = "[KTST]\n";
  for (int i = 1; i <= 130; ++i) text += "S" + std::to_string(i) + " F 1 --- 1 1\n";
  // These lines add transitions to the existing S1 and create no new SID, so the record count
  // stays 130.
  for (int i = 1; i <= 130; ++i) text += "S1.T" + std::to_string(1000 + i) + " F 1 --- 1 1\n";
  for (int i = 1; i <= 100; ++i) text += "S2 F" + std::to_string(i) + " 1 --- 1 1\n";
  sim.write("\\vyr\\navdata\\sids.txt", text);
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  ASSERT_EQ(airport_slots[1].sid_count, 130);
  build_sid_list("------", "------");
  EXPECT_EQ(airport_slots[1].sid_name_count, 100);
  // The names that fit are the first in file order; a sorted list would have put S100 near the
  // front.
  EXPECT_STREQ(airport_slots[1].sid_names[100], "S100");
  build_sid_transition_list("S1", "------", 0);
  EXPECT_EQ(airport_slots[1].transition_count, 120);
  sid_name = "S2";
  sid_legs_transition = "------";
  sid_legs_runway = "------";
  find_sid_index("S2");
  build_sid_legs();
  EXPECT_EQ(sid_built_leg_count, 80);
  // S2 already has the leg F from the first loop, so F1 lands in slot 2 and slot 80 holds F79.
  EXPECT_EQ(sid_built_legs[80].ident, "F79");
}

// Runs the selection path on the example data folder, from filtered list through handler to built
// legs. The expected names depend on that data and have to change along with it.
TEST(ExampleSelection, SeattleDepartureAndPortlandArrival) {
  sim_folder = test::example_sim_folder();
  ASSERT_EQ(load_airport_slot("KSEA", 1), 1);
  ASSERT_EQ(load_airport_slot("KPDX", 2), 1);
  build_sid_list("16C", "------");
  ASSERT_GE(airport_slots[1].sid_name_count, 1);
  EXPECT_STREQ(airport_slots[1].sid_names[1], "SEA3");
  sid_name = "SEA3";
  sid_transition = "YKM";
  dep_runway = "16C";
  route_state = 3;
  select_sid_smiths(nullptr, 1, 0);
  EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count),
            (V{"TR162", "HD180", "HD240", "OLM", "HAMMA", "YKM"}));
  EXPECT_EQ(transitions(1), (V{"HQM", "YKM"}));
  // From state 3 a selection goes to 4, just as a plain route_state_step does.
  EXPECT_EQ(route_state, 4u);

  star_name = "------";
  star_transition = "OLM";
  arr_runway = "------";
  build_star_list("10R", "OLM");
  ASSERT_EQ(airport_slots[2].star_name_count, 1);
  select_star_smiths(nullptr, 1, 0);
  EXPECT_EQ(star_name, "BTG3");
  EXPECT_EQ(arr_runway, "------");  // BTG3 serves 10L and 10R
  arr_runway = "10R";
  // The first call had no runway to work with, so the legs are built again now that 10R is set.
  // Keep leaves BTG3 selected.
  select_star_smiths(nullptr, 1, 1);
  EXPECT_EQ(built_idents(star_built_legs, star_built_leg_count),
            (V{"OLM", "PAKKN", "QUINT", "BTG", "HD250", "HD220", "SCOOT"}));
  EXPECT_EQ(star_built_legs[2].via, "BTG3.OLM");

  // The approach from SCOOT: the insertion stops at the MAP leg, RW10R.
  approach_name = "ILS10R";
  // The transition is the STAR's last fix, which makes SCOOT the join between the arrival and the
  // approach.
  approach_transition = "SCOOT";
  star_legs_runway = "10R";
  find_approach_legs();
  V got;
  for (int i = 1; i <= approach_built_leg_count; ++i) got.push_back(approach_built_legs[i].ident);
  // The built list runs on past RW10R to the legs flown after a missed approach; the MAP role on
  // leg 3 marks where the approach proper ends.
  EXPECT_EQ(got, (V{"SCOOT", "FF10R", "RW10R", "HD102", "UBG"}));
  EXPECT_EQ(approach_built_legs[3].role, "MAP");
}

// An airport with ten runway ends: procedures for all of them list a runway text of 39
// characters. Every runway finds its SID and STAR and the legs flown with it.
TEST(SelectionManyRunways, LongRunwayListsAreKeptWhole) {
  test::TempSim sim;
  std::string apts = "KBIG BIG 100 40.0 -100.0";
  const V ends = {"01L", "01R", "19L", "19R", "04L", "04R", "09L", "09R", "27L", "27R"};
  for (const std::string& e : ends) apts += " " + e + "_9000_40.00_-100.00_010";
  sim.write("\\vyr\\navdata\\apts.txt", apts + "\n");
  // Ten names of three characters and nine commas make the 39 characters. The same text sits in
  // the procedure header and on one leg, because each is stored and matched separately.
  const std::string all = "01L,01R,19L,19R,04L,04R,09L,09R,27L,27R";
  sim.write("\\vyr\\navdata\\sids.txt", "[KBIG]\nT BIG1 --- " + all + "\nBIG1 DEPFIX 5000 " + all +
                                           " 40.5 -100.0\nBIG1 OUTFIX 9000 --- 41.0 -100.0\n");
  sim.write("\\vyr\\navdata\\stars.txt", "[KBIG]\nT ARR1 --- " + all + "\nARR1 INFIX 9000 --- 41.0 -100.0\n"
                                            "ARR1 FINFIX 3000 " + all + " 40.5 -100.0\n");
  ASSERT_EQ(load_airport_slot("KBIG", 1), 1);
  ASSERT_EQ(load_airport_slot("KBIG", 2), 1);
  EXPECT_EQ(airport_slots[1].sids[1].runways, all);
  EXPECT_EQ(airport_slots[1].sids[1].legs[1].runway, all);
  // Trying every end matters because a shortened text would still match the first ones: 01L would
  // pass while 27R, the last in the list, would lose its procedure or its restricted leg.
  for (const std::string& rwy : ends) {
    SCOPED_TRACE(rwy);
    build_sid_list(rwy, "------");
    EXPECT_EQ(sid_names(), V{"BIG1"});
    build_star_list(rwy, "------");
    ASSERT_EQ(airport_slots[2].star_name_count, 1);
    find_sid_index("BIG1");
    sid_legs_runway = rwy;
    sid_legs_transition = "------";
    build_sid_legs();
    // DEPFIX lists the runways and OUTFIX has no restriction, so losing DEPFIX alone would point
    // to the runway text of the leg.
    EXPECT_EQ(built_idents(sid_built_legs, sid_built_leg_count), (V{"DEPFIX", "OUTFIX"}));
    find_star_index("ARR1");
    star_legs_runway = rwy;
    star_legs_transition = "------";
    build_star_legs();
    EXPECT_EQ(built_idents(star_built_legs, star_built_leg_count), (V{"INFIX", "FINFIX"}));
  }
}

// Approach selection lists: names, runways and transitions with their filters, and the legs of
// the chosen approach from a transition on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightplan/approach_lists.h"
#include "flightplan/route_selections.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airport_slots.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

using V = std::vector<std::string>;

const char* kApts =
    "KTST TEST 100 47.5 -122.3 16L_9000_47.46_-122.31_163 34R_9000_47.43_-122.31_343 6L_4000_47.48_-122.33_063 "
    "16_3000_47.47_-122.30_163 22_5000_47.49_-122.29_223\n";

const char* kApps =
    "[KTST]\n"
    "16L ILS16L CIVIC IAF 6000 47.80 -122.30\n"
    "16L ILS16L JAWS IAF 7000 47.90 -122.40 EAST\n"
    "16L ILS16L JAWS2 EAST 6000 47.85 -122.35\n"
    "16L ILS16L MIDPT --- 5000 47.75 -122.30\n"
    "16L ILS16L EAST IAF 5000 47.70 -122.30\n"
    "16L ILS16L FOURT FAF 2200 47.60 -122.31\n"
    "16L ILS16L RW16L MAP 450 47.46 -122.31\n"
    "16L ILS16L MISSD MAF 2000 47.40 -122.31\n"
    "34R VOR34R SOUTH IAF* 5000 47.20 -122.30\n"
    "34R VOR34R ARCFX ARC 4000 47.25 -122.30\n"
    "34R VOR34R RW34R MAP 400 47.43 -122.31\n"
    "--- NDB-A NOIAF FAF 3000 47.5 -122.3\n"
    "A ALPHA AFIX IAF 3000 47.5 -122.3\n";

V names() {
  V v;
  for (int i = 1; i <= airport_slots[2].approach_name_count; ++i)
    v.push_back(airport_slots[2].approach_names[i].list_name);
  return v;
}
V runways() {
  V v;
  for (int i = 1; i <= airport_slots[2].runway_name_count; ++i) v.push_back(airport_slots[2].runway_names[i]);
  return v;
}
V approach_transitions() {
  V v;
  for (int i = 1; i <= airport_slots[2].approach_transition_count; ++i)
    v.push_back(airport_slots[2].approach_transitions[i].text);
  return v;
}
V built() {
  V v;
  for (int i = 1; i <= approach_built_leg_count; ++i) v.push_back(approach_built_legs[i].ident);
  return v;
}

class Approaches : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.write("\\vyr\\navdata\\apts.txt", kApts);
    sim.write("\\vyr\\navdata\\apps.txt", kApps);
    ASSERT_EQ(load_airport_slot("KTST", 2), 1);
    approach_name = "------";
    approach_transition = "------";
    star_legs_runway = "------";
  }
  test::TempSim sim;
};

}  // namespace

TEST_F(Approaches, NameListFilters) {
  // The loader lists every name; the filtered list only approaches with an IAF leg.
  EXPECT_EQ(names(), (V{"ILS16L", "VOR34R", "NDB-A", "ALPHA"}));
  build_approach_list("------", "------");
  EXPECT_EQ(names(), (V{"ILS16L", "VOR34R", "ALPHA"}));
  build_approach_list("34R", "------");
  EXPECT_EQ(names(), (V{"VOR34R"}));
  build_approach_list("------", "JAWS");
  EXPECT_EQ(names(), (V{"ILS16L"}));
  build_approach_list("16L", "SOUTH");
  EXPECT_EQ(names(), V{});
}

TEST_F(Approaches, RunwayListFilters) {
  // 16L is found in ",16L": so are 6L and 16.
  build_approach_runway_list("ILS16L", "------");
  EXPECT_EQ(runways(), (V{"16L", "6L", "16"}));
  build_approach_runway_list("VOR34R", "SOUTH");
  EXPECT_EQ(runways(), (V{"34R"}));
  // A runway text beginning with A, B, C or D opens every runway; so does a name without legs.
  const V all{"16L", "34R", "6L", "16", "22"};
  build_approach_runway_list("ALPHA", "------");
  EXPECT_EQ(runways(), all);
  build_approach_runway_list("NOPE", "------");
  EXPECT_EQ(runways(), all);
}

TEST_F(Approaches, TransitionListJoinsCommonFixes) {
  approach_name = "ILS16L";
  star_legs_runway = "16L";
  build_approach_transition_list();
  EXPECT_EQ(approach_transitions(), (V{"CIVIC", "EAST"}));
  // IAF legs on the common part ("---"): one whose fix is a listed transition joins it, one
  // that matches nothing is listed as "---".
  ProcedureLeg& civic = airport_slots[2].approaches[1].legs[1];
  ProcedureLeg& east = airport_slots[2].approaches[1].legs[5];
  ASSERT_STREQ(east.fix, "EAST");
  set_proc_text(civic.transition, "---");
  set_proc_text(east.transition, "---");
  build_approach_transition_list();
  EXPECT_EQ(approach_transitions(), (V{"---", "EAST"}));
  EXPECT_STREQ(east.transition, "EAST");
  EXPECT_STREQ(civic.transition, "---");
  // Another runway: none of these legs.
  star_legs_runway = "34R";
  build_approach_transition_list();
  EXPECT_EQ(approach_transitions(), V{});
  approach_name = "VOR34R";
  build_approach_transition_list();
  EXPECT_EQ(approach_transitions(), (V{"IAF*"}));
}

TEST_F(Approaches, LegsFromTheChosenTransition) {
  approach_name = "ILS16L";
  approach_transition = "EAST";
  star_legs_runway = "16L";
  gnsxls_apch_pending = 0;
  gnsxls_cursor_field = 0;
  find_approach_legs();
  EXPECT_EQ(built(), (V{"JAWS", "JAWS2", "MIDPT", "EAST", "FOURT", "RW16L", "MISSD"}));
  const char* roles[] = {"", "IAF", "", "", "IAF", "FAF", "MAP", ""};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(approach_built_legs[i].role, roles[i]) << i;
  EXPECT_EQ(approach_built_legs[1].altitude_text, "7000");
  EXPECT_DOUBLE_EQ(approach_built_legs[1].lat, 47.90);
  EXPECT_EQ(gnsxls_apch_pending, 1u);
  EXPECT_EQ(gnsxls_cursor_field, 1);

  // No transition: only the common part.
  approach_transition = "------";
  find_approach_legs();
  EXPECT_EQ(built(), (V{"MIDPT", "FOURT", "RW16L", "MISSD"}));
  // "------" as runway skips every leg that names one.
  star_legs_runway = "------";
  find_approach_legs();
  EXPECT_EQ(built(), V{});
  // "IAF*" legs are taken, with an empty role; the ARC leg belongs to its own transition.
  approach_name = "VOR34R";
  star_legs_runway = "34R";
  find_approach_legs();
  EXPECT_EQ(built(), (V{"SOUTH", "RW34R"}));
  EXPECT_EQ(approach_built_legs[1].role, "");
  // "------" is no approach: nothing is built, and the page flags are still set.
  approach_name = "------";
  gnsxls_apch_pending = 0;
  find_approach_legs();
  EXPECT_EQ(approach_built_leg_count, 0);
  EXPECT_EQ(gnsxls_apch_pending, 1u);
}

TEST(ApproachCapacity, ListsStopAtTheirCapacity) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  std::string text = "[KTST]\n";
  for (int i = 1; i <= 30; ++i) text += "16L A" + std::to_string(i) + " F" + std::to_string(i) + " IAF 1 1 1\n";
  for (int i = 1; i <= 50; ++i) text += "16L A1 G" + std::to_string(i) + " IAF 1 1 1\n";
  for (int i = 1; i <= 100; ++i) text += "16L A1 H" + std::to_string(i) + " --- 1 1 1\n";
  sim.write("\\vyr\\navdata\\apps.txt", text);
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  build_approach_list("------", "------");
  EXPECT_EQ(airport_slots[2].approach_name_count, 20);
  approach_name = "A1";
  star_legs_runway = "16L";
  approach_transition = "------";
  build_approach_transition_list();
  EXPECT_EQ(airport_slots[2].approach_transition_count, 40);
  find_approach_legs();
  EXPECT_EQ(approach_built_leg_count, 80);
}

// Airport slots: finding the airport line, runway groups, what a failed load leaves.
#include <gtest/gtest.h>

#include <string>

#include "navdb/airport_slots.h"
#include "navdb/procedures.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

const char* kApts =
    "KAAA FIRST 100 10.0 20.0 09_5000_10.0_19.99_090\n"
    "ktst test_field 400 47.5 -122.3 16L_11900_47.46_-122.31_163_110.30_ABC_160 16R 34L_11900_47.43_-122.31_343\n"
    " KBAD leading blank 10 1 1\n"
    "KNOSPACE\n";

}  // namespace

TEST(AirportSlot, RunwayGroupsFullAndShort) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  ASSERT_EQ(load_airport_slot("KTST", 1), 1);
  const AirportSlot& s = airport_slots[1];
  EXPECT_STREQ(s.ident, "KTST");
  EXPECT_DOUBLE_EQ(s.latitude, 47.5);
  EXPECT_DOUBLE_EQ(s.longitude, -122.3);
  EXPECT_EQ(s.elevation_ft, 400);
  EXPECT_EQ(loaded_airport_elevation, "400");
  ASSERT_EQ(s.runway_count, 3);
  const RunwayRecord& r1 = s.runways[1];
  EXPECT_STREQ(r1.designator, "16L");
  EXPECT_EQ(r1.length_ft, 11900);
  EXPECT_DOUBLE_EQ(r1.latitude, 47.46);
  EXPECT_DOUBLE_EQ(r1.longitude, -122.31);
  EXPECT_DOUBLE_EQ(r1.heading, 163.0);
  EXPECT_STREQ(r1.ils_frequency, "110.30");
  EXPECT_STREQ(r1.runway_text, "ABC");
  EXPECT_DOUBLE_EQ(r1.display_heading, 160.0);
  EXPECT_EQ(r1.right_pattern, 0u);
  // A group with only a designator takes nothing of the runway before it.
  const RunwayRecord& r2 = s.runways[2];
  EXPECT_STREQ(r2.designator, "16R");
  EXPECT_EQ(r2.length_ft, 0);
  EXPECT_EQ(r2.latitude, 0.0);
  EXPECT_EQ(r2.heading, 0.0);
  EXPECT_STREQ(r2.ils_frequency, "");
  EXPECT_STREQ(r2.runway_text, "");
  // A group of five sub-fields has no ILS frequency of its own, so none at all.
  const RunwayRecord& r3 = s.runways[3];
  EXPECT_STREQ(r3.designator, "34L");
  EXPECT_DOUBLE_EQ(r3.heading, 343.0);
  EXPECT_STREQ(r3.ils_frequency, "");
  EXPECT_EQ(r3.display_heading, 0.0);
}

TEST(AirportSlot, IdentMatchingRules) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\apts_user.txt", "KUSR USER 55 1.5 2.5 01_3000\nKAAA DUP 999 5 5\n");
  // The line is upper-cased; the argument is not.
  EXPECT_EQ(load_airport_slot("ktst", 2), 0);
  EXPECT_EQ(load_airport_slot("KBAD", 2), 0);
  EXPECT_EQ(load_airport_slot("KNOSPACE", 2), 0);
  EXPECT_EQ(load_airport_slot("", 2), 0);
  // Only in apts_user.txt: found after apts.txt.
  ASSERT_EQ(load_airport_slot("KUSR", 2), 1);
  EXPECT_EQ(airport_slots[2].elevation_ft, 55);
  EXPECT_EQ(airport_slots[2].runway_count, 1);
  // In both files: apts.txt wins.
  ASSERT_EQ(load_airport_slot("KAAA", 2), 1);
  EXPECT_EQ(airport_slots[2].elevation_ft, 100);
  // Slots other than 1 and 2 are never loaded.
  EXPECT_EQ(load_airport_slot("KAAA", 0), 0);
  EXPECT_EQ(load_airport_slot("KAAA", 3), 0);
  EXPECT_EQ(load_airport_slot("KAAA", 7), 0);
  EXPECT_STREQ(airport_slots[3].ident, "");
}

TEST(AirportSlot, TwentyGroupsAtMost) {
  test::TempSim sim;
  std::string line = "KBIG BIG 0 1 2";
  for (int i = 1; i <= 25; ++i) line += " R" + std::to_string(i) + "_1000";
  sim.write("\\vyr\\navdata\\apts.txt", line + "\n");
  ASSERT_EQ(load_airport_slot("KBIG", 1), 1);
  EXPECT_EQ(airport_slots[1].runway_count, 20);
  EXPECT_STREQ(airport_slots[1].runways[20].designator, "R20");
}

TEST(AirportSlot, NotFoundEmptiesIdentProceduresAndLists) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\stars.txt", "[KTST]\nAAA1 FIXA 5000 --- 47.0 -122.0\n");
  sim.write("\\vyr\\navdata\\apps.txt", "[KTST]\n16L ILS16L CIVIC IAF 6000 47.8 -122.3\n");
  ASSERT_EQ(load_airport_slot("KTST", 2), 1);
  AirportSlot& s = airport_slots[2];
  ASSERT_EQ(s.star_count, 1);
  ASSERT_EQ(s.approach_count, 1);
  ASSERT_GT(approach_name_list_count, 0);
  s.star_name_count = 3;
  s.runway_name_count = 2;
  s.approach_transition_count = 1;
  EXPECT_EQ(load_airport_slot("KXXX", 2), 0);
  EXPECT_STREQ(s.ident, "");
  EXPECT_EQ(s.runway_count, 0);
  EXPECT_EQ(s.star_count, 0);
  EXPECT_EQ(s.approach_count, 0);
  EXPECT_EQ(s.approach_name_count, 0);
  EXPECT_EQ(s.transition_count, 0);
  EXPECT_EQ(s.star_name_count, 0);
  EXPECT_EQ(s.runway_name_count, 0);
  EXPECT_EQ(s.approach_transition_count, 0);
  EXPECT_EQ(approach_name_list_count, 0);
  // Position and elevation stay.
  EXPECT_DOUBLE_EQ(s.latitude, 47.5);
  EXPECT_EQ(s.elevation_ft, 400);
}

TEST(AirportSlot, MissingFilesFindNothing) {
  test::TempSim sim;
  EXPECT_EQ(load_airport_slot("KTST", 1), 0);
  EXPECT_EQ(airport_slots[1].sid_count, 0);
}

TEST(AirportSlot, LongLineIsReadInPieces) {
  test::TempSim sim;
  // The ident of a piece after the first 1,698 characters is the text before its first space.
  std::string line = "KONE ONE 5 1 1 " + std::string(1698 - 15, 'X') + "KTWO TWO 7 2 2 02_1000";
  sim.write("\\vyr\\navdata\\apts.txt", line + "\n");
  ASSERT_EQ(load_airport_slot("KTWO", 1), 1);
  EXPECT_EQ(airport_slots[1].elevation_ft, 7);
  ASSERT_EQ(load_airport_slot("KONE", 1), 1);
  EXPECT_EQ(airport_slots[1].runway_count, 1);
}

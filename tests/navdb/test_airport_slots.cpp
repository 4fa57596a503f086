// Airport slots: finding the airport line, runway groups, what a failed load leaves.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "navdb/airport_slots.h"
#include "navdb/nav_tables.h"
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
  // The group cut to its name ("16R") gives no runway: the next group takes its place.
  ASSERT_EQ(s.runway_count, 2);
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
  // A group of five sub-fields has no ILS frequency of its own, so none at all.
  const RunwayRecord& r3 = s.runways[2];
  EXPECT_STREQ(r3.designator, "34L");
  EXPECT_DOUBLE_EQ(r3.heading, 343.0);
  EXPECT_STREQ(r3.ils_frequency, "");
  EXPECT_EQ(r3.display_heading, 0.0);
}

TEST(AirportSlot, IdentMatchingRules) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", kApts);
  sim.write("\\vyr\\navdata\\apts_user.txt", "KUSR USER 55 1.5 2.5 01_3000_1.49_2.5_010\nKAAA DUP 999 5 5\n");
  // The line is upper-cased; the argument is not.
  EXPECT_EQ(load_airport_slot("ktst", 2), 0);
  // Blanks before the ident are passed over, as the airport table passes them.
  EXPECT_EQ(load_airport_slot("KBAD", 2), 1);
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
  for (int i = 1; i <= 25; ++i) line += " R" + std::to_string(i) + "_1000_1.0_2.0_010";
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
  // The piece ends inside a group: what is left of it is a name without a threshold, no runway.
  ASSERT_EQ(load_airport_slot("KONE", 1), 1);
  EXPECT_EQ(airport_slots[1].runway_count, 0);
}

// An airport line whose position the airport table refuses is no line of the airport in the slot
// either: the slot goes on to a later line or to apts_user.txt, and finds nothing without one.
TEST(AirportSlot, SkipsTheLinesTheAirportTableSkips) {
  const char* const positions[] = {"nan -122.3", "47.5 inf",   "1e400 -122.3", "0x1A -122.3", "47.5N -122.3",
                                   "47.5 -122.3W", "95.45 -122.3", "47.5",       "-91 0",       "47.5 -180.5"};
  for (const char* p : positions) {
    SCOPED_TRACE(p);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", std::string("KAAA FIRST 100 10.0 20.0\nKBAD BAD 433 ") + p +
                                              " 16L_11900_47.46_-122.31_163\n");
    load_nav_database();
    ASSERT_EQ(airport_count, 1);
    EXPECT_EQ(load_airport_slot("KBAD", 2), 0);
    EXPECT_EQ(airport_slots[2].runway_count, 0);
    // A sound line of the same airport in the user file is found instead, at the table's place.
    sim.write("\\vyr\\navdata\\apts_user.txt", "KBAD GOOD 500 46.5 -121.5 34R_9000_46.49_-121.51_343\n");
    load_nav_database();
    ASSERT_EQ(airport_count, 2);
    ASSERT_EQ(load_airport_slot("KBAD", 2), 1);
    EXPECT_EQ(airport_slots[2].latitude, airport_table[2].latitude);
    EXPECT_EQ(airport_slots[2].longitude, airport_table[2].longitude);
    EXPECT_EQ(airport_slots[2].elevation_ft, 500);
    EXPECT_EQ(airport_slots[2].runway_count, 1);
  }
}

// Lines of many shapes, sound and damaged: each airport is found by the slot exactly when the
// airport table holds it, at the same place to the bit.
TEST(AirportSlot, FindsWhatTheAirportTableHolds) {
  const char* const numbers[] = {"47.5",   "-122.25", "+3",    ".5",     "5.",   "1e1",    "-0",   "90",
                                 "-180",   "180.0",   "nan",   "inf",    "-inf", "1e400",  "0x1A", "47.5N",
                                 "N47.5",  "47,5",    "4.7.5", "12abc",  "",     "95.45",  "-90.0001"};
  const char* const gaps[] = {" ", "  ", "\t", " \t"};
  std::mt19937_64 rng(11);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  std::string text;
  std::vector<std::string> idents;
  for (int i = 0; i < 300; ++i) {
    const std::string ident = "K" + std::to_string(1000 + i);
    idents.push_back(ident);
    text += ident + " NAME" + gaps[pick(4)] + "100" + gaps[pick(4)] + numbers[pick(std::size(numbers))] + gaps[pick(4)] +
            numbers[pick(std::size(numbers))] + (pick(2) ? " 09_5000_10.0_20.0_090" : "") + "\n";
  }
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", text);
  load_nav_database();
  ASSERT_GT(airport_count, 20);
  ASSERT_LT(airport_count, 280);
  int32_t at = 1;
  for (const std::string& ident : idents) {
    SCOPED_TRACE(ident);
    const bool in_table = at <= airport_count && airport_table[at].ident.view() == ident;
    ASSERT_EQ(load_airport_slot(ident, 2), in_table ? 1 : 0);
    if (!in_table) continue;
    EXPECT_EQ(std::bit_cast<uint64_t>(airport_slots[2].latitude), std::bit_cast<uint64_t>(airport_table[at].latitude));
    EXPECT_EQ(std::bit_cast<uint64_t>(airport_slots[2].longitude), std::bit_cast<uint64_t>(airport_table[at].longitude));
    ++at;
  }
  EXPECT_EQ(at, airport_count + 1);
}

// A runway is kept only with its length, its threshold on the earth and its heading, each wholly a
// number (and a last sub-field that is one, when it is there): a group cut to its name, or one
// whose fields are texts, would put a runway at 0/0 or point it north. The elevation that is no
// number reads as sea level.
TEST(AirportSlot, RunwaysWithoutLengthThresholdAndHeadingAreLeftOut) {
  const struct {
    const char* group;
    bool kept;
  } cases[] = {
      {"16L_11900_47.46_-122.31_163_110.30_ILS_160", true},
      {"16L_11900_47.46_-122.31_163", true},
      {"16L_11900.0_47.46_-122.31_1.63e2_---_X_1e2", true},
      {"16L", false},
      {"16L_11900", false},
      {"16L_11900_47.46", false},
      {"16L_11900_47.46_-122.31", false},
      {"16L_1x62_47.46_-122.31_163", false},
      {"16L_abc_47.46_-122.31_163", false},
      {"16L_11900_47.46_-122.31_16z", false},
      {"16L_11900_47.46_-122.31_abc", false},
      {"16L_11900_47.46_-122.31_163_110.30_ILS_16z", false},
      {"16L_11900_nan_-122.31_163", false},
      {"16L_11900_47.43_inf_343", false},
      {"16L_11900_1e400_-122.31_163", false},
      {"16L_5000_0x2F_-122.31_163", false},
      {"16L_5000_47.43_-122.31W_163", false},
      {"16L_5000_95.45_-122.31_163", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt",
              std::string("KRWY FIELD abc 47.5 -122.3 ") + c.group + " 34R_11900_47.43_-122.31_343\n");
    ASSERT_EQ(load_airport_slot("KRWY", 1), 1);
    const AirportSlot& s = airport_slots[1];
    EXPECT_EQ(s.elevation_ft, 0);
    EXPECT_EQ(active_route[0].altitude, 0.0);
    ASSERT_EQ(s.runway_count, c.kept ? 2 : 1);
    // Whatever is left out, the sound runway after it is whole.
    const RunwayRecord& last = s.runways[s.runway_count];
    EXPECT_STREQ(last.designator, "34R");
    EXPECT_DOUBLE_EQ(last.latitude, 47.43);
    EXPECT_DOUBLE_EQ(last.heading, 343.0);
    if (!c.kept) continue;
    const RunwayRecord& r = s.runways[1];
    EXPECT_STREQ(r.designator, "16L");
    EXPECT_EQ(r.length_ft, 11900);
    EXPECT_DOUBLE_EQ(r.latitude, 47.46);
    EXPECT_DOUBLE_EQ(r.longitude, -122.31);
    EXPECT_DOUBLE_EQ(r.heading, 163.0);
  }
}

// Fields parted by tabs, or by blanks and tabs, are the fields the airport table reads: the slot
// finds the airport and reads the same position, elevation and runways as from blanks.
TEST(AirportSlot, TabsPartFieldsAsTheyDoForTheAirportTable) {
  const char* const lines[] = {
      "KTAB FIELD 433 47.5 -122.3 16L_11900_47.46_-122.31_163 34R_11900_47.43_-122.31_343\n",
      "KTAB\tFIELD\t433\t47.5\t-122.3\t16L_11900_47.46_-122.31_163\t34R_11900_47.43_-122.31_343\n",
      "KTAB \tFIELD\t 433 \t47.5\t\t-122.3 16L_11900_47.46_-122.31_163\t 34R_11900_47.43_-122.31_343\r\n",
      "\tKTAB FIELD 433 47.5 -122.3\t16L_11900_47.46_-122.31_163 34R_11900_47.43_-122.31_343\n",
  };
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    test::TempSim sim;
    sim.write("\\vyr\\navdata\\apts.txt", std::string("KAAA FIRST 100 10.0 20.0\n") + line);
    load_nav_database();
    ASSERT_EQ(airport_count, 2);
    for (int32_t slot : {1, 2}) {
      ASSERT_EQ(load_airport_slot("KTAB", slot), 1);
      const AirportSlot& s = airport_slots[slot];
      EXPECT_STREQ(s.ident, "KTAB");
      EXPECT_EQ(s.latitude, airport_table[2].latitude);
      EXPECT_EQ(s.longitude, airport_table[2].longitude);
      EXPECT_EQ(s.elevation_ft, 433);
      ASSERT_EQ(s.runway_count, 2);
      EXPECT_STREQ(s.runways[1].designator, "16L");
      EXPECT_STREQ(s.runways[2].designator, "34R");
      EXPECT_DOUBLE_EQ(s.runways[2].heading, 343.0);
    }
  }
}

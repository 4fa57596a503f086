// Route origin and destination from the airport files: every mode, the runway list with its
// right-hand patterns, and the parking position.
#include <gtest/gtest.h>

#include <string>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/vnav.h"
#include "navdb/airport_slots.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

const char* kApts =
    "KPHX PHOENIX 1135 33.43 -112.01 08_11489_33.43_-112.03_77_111.75_X_80 08R_10300_33.42_-112.03_77 "
    "26_11489_33.43_-111.99_257_---_Y\n"
    "KTUS TUCSON 2643 32.12 -110.94 11L_10996_32.13_-110.96_113_108.50 29R\n"
    "KLONG LONGIDENT 10 1 1 01_1000_1_1_010\n"
    "KSHRT SHORT 20 5\n";

class RouteAirports : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.write("\\vyr\\navdata\\apts.txt", kApts);
    sim.write("\\vyr\\navdata\\apts_user.txt", "KUSR USER 77 5 6 18_5000_5.0_6.0_180\nKPHX DUP 9999 9 9\n");
    parking_file.clear();
    active_route_last = 0;
    mod_route_last = 0;
  }
  test::TempSim sim;
};

}  // namespace

TEST_F(RouteAirports, OriginRunwaysAndLegZero) {
  runway_list_first = 5;
  mcu_runway_list_first = 5;
  set_route_airport("KPHX", 0);
  EXPECT_DOUBLE_EQ(active_route[0].altitude, 1135.0);
  EXPECT_EQ(loaded_airport_ident, "KPHX");
  EXPECT_EQ(loaded_airport_elevation, "1135");
  ASSERT_EQ(airport_runway_count, 3);
  const RunwayRecord& r1 = airport_runways[1];
  EXPECT_STREQ(r1.designator, "08");
  EXPECT_EQ(r1.length_ft, 11489);
  EXPECT_DOUBLE_EQ(r1.latitude, 33.43);
  EXPECT_DOUBLE_EQ(r1.heading, 77.0);
  EXPECT_STREQ(r1.ils_frequency, "111.75");
  EXPECT_STREQ(r1.runway_text, "X");
  EXPECT_DOUBLE_EQ(r1.display_heading, 80.0);
  // Sub-fields a group lacks are empty; a display heading of 0 takes the heading.
  const RunwayRecord& r2 = airport_runways[2];
  EXPECT_STREQ(r2.ils_frequency, "");
  EXPECT_STREQ(r2.runway_text, "");
  EXPECT_DOUBLE_EQ(r2.display_heading, 77.0);
  EXPECT_STREQ(airport_runways[3].runway_text, "Y");
  EXPECT_EQ(runway_list_first, 1);
  EXPECT_EQ(mcu_runway_list_first, 1);
  // A group with only a designator is no runway: it would lie at 0/0.
  set_route_airport("KTUS", 0);
  ASSERT_EQ(airport_runway_count, 1);
  EXPECT_STREQ(airport_runways[1].designator, "11L");
}

// The runway list of a route airport holds the runways the airport slot holds for the same line,
// whatever the line's runway groups and the blanks and tabs between its fields.
TEST_F(RouteAirports, TheRunwayListHoldsTheRunwaysTheSlotHolds) {
  sim.write("\\vyr\\navdata\\apts.txt",
            "KMIX\tMIXED 500\t47.5 -122.3 16L 16R_9000_47.46_-122.32_163\t34L_1x62_47.43_-122.31_343 "
            "34R_9000_47.43_-122.32_16z\t04_5000_nan_-122.3_040 22_5000_47.44_-122.29_220_---_X_abc "
            "13_6000_47.45_-122.28_130_110.30\t31_6000_47.46_-122.27\n");
  set_route_airport("KMIX", 0);
  ASSERT_EQ(load_airport_slot("KMIX", 1), 1);
  const AirportSlot& slot = airport_slots[1];
  ASSERT_EQ(airport_runway_count, 2);
  ASSERT_EQ(slot.runway_count, 2);
  const char* const kept[] = {"16R", "13"};
  for (int32_t r = 1; r <= 2; ++r) {
    SCOPED_TRACE(r);
    EXPECT_STREQ(airport_runways[r].designator, kept[r - 1]);
    EXPECT_STREQ(slot.runways[r].designator, kept[r - 1]);
    EXPECT_EQ(airport_runways[r].latitude, slot.runways[r].latitude);
    EXPECT_EQ(airport_runways[r].longitude, slot.runways[r].longitude);
    EXPECT_EQ(airport_runways[r].heading, slot.runways[r].heading);
    EXPECT_EQ(airport_runways[r].length_ft, slot.runways[r].length_ft);
  }
  EXPECT_EQ(loaded_airport_elevation, "500");
}

TEST_F(RouteAirports, DestinationAltitudeOnTheLastLeg) {
  active_route_last = 3;
  active_route[3].ident = "KTUS";
  active_route[3].type = "APT";
  active_route[3].altitude_set = 1;
  active_route[3].speed = 250.0;
  set_route_airport("KTUS", 1);
  EXPECT_EQ(route_airport_elevation, "2643");
  EXPECT_DOUBLE_EQ(active_route[3].altitude, 2643.0);
  EXPECT_EQ(active_route[3].altitude_set, 0u);
  EXPECT_DOUBLE_EQ(active_route[3].speed, -999.0);
  EXPECT_EQ(airport_runway_count, 1);  // 29R, a name without a threshold, is no runway
  EXPECT_EQ(loaded_airport_ident, "KTUS");
}

TEST_F(RouteAirports, ElevationOnly) {
  set_route_airport("KPHX", 0);
  ASSERT_EQ(airport_runway_count, 3);
  active_route_last = 2;
  active_route[2].ident = "KXXX";
  active_route[2].type = "APT";
  active_route[2].altitude = 5.0;
  set_route_airport("KTUS", 2);
  EXPECT_EQ(route_airport_elevation, "2643");
  EXPECT_DOUBLE_EQ(vnav_target_alt, 2643.0);
  EXPECT_DOUBLE_EQ(active_route[2].altitude, 5.0);
  EXPECT_EQ(airport_runway_count, 0);
  EXPECT_EQ(loaded_airport_ident, "KPHX");
}

TEST_F(RouteAirports, LegZeroAndAppendedAirports) {
  active_route[0].frequency = "113.0";
  set_route_airport("KPHX", 3);
  EXPECT_EQ(active_route[0].ident, "KPHX");
  EXPECT_EQ(active_route[0].type, "APT");
  EXPECT_DOUBLE_EQ(active_route[0].lat, 33.43);
  EXPECT_EQ(active_route[0].frequency, "");
  set_route_airport("KTUS", 5);
  EXPECT_EQ(mod_route[0].ident, "KTUS");
  EXPECT_DOUBLE_EQ(mod_route[0].lon, -110.94);

  active_route_last = 5;
  active_route[6].altitude_set = 1;
  active_route[6].via = "OLD";
  set_route_airport("KTUS", 4);
  EXPECT_EQ(active_route_last, 6);
  const RouteLeg& a = active_route[6];
  EXPECT_EQ(a.ident, "KTUS");
  EXPECT_DOUBLE_EQ(a.altitude, 2643.0);
  EXPECT_EQ(a.altitude_set, 0u);
  EXPECT_DOUBLE_EQ(a.speed, -999.0);
  EXPECT_DOUBLE_EQ(a.course, -1.0);
  EXPECT_EQ(a.via, "");
  EXPECT_EQ(vnav_target_index, 6);
  EXPECT_DOUBLE_EQ(vnav_target_lat, 32.12);
  EXPECT_DOUBLE_EQ(vnav_target_alt, 2643.0);
  EXPECT_EQ(route_airport_elevation, "2643");

  mod_route_last = 4;
  mod_route[5].hold_number = 2;
  mod_route[5].segment = "STAR";
  set_route_airport("KPHX", 6);
  EXPECT_EQ(mod_route_last, 5);
  EXPECT_EQ(mod_route[5].ident, "KPHX");
  EXPECT_EQ(mod_route[5].type, "APT");
  EXPECT_EQ(mod_route[5].hold_number, 0u);
  EXPECT_EQ(mod_route[5].segment, "");
}

TEST_F(RouteAirports, LineWithoutPositionMakesNoLeg) {
  active_route_last = 3;
  mod_route_last = 3;
  set_route_airport("KSHRT", 4);
  set_route_airport("KSHRT", 6);
  set_route_airport("KSHRT", 3);
  EXPECT_EQ(active_route_last, 3);
  EXPECT_EQ(mod_route_last, 3);
  EXPECT_NE(active_route[0].ident, "KSHRT");
}

TEST_F(RouteAirports, FullRouteTakesNoAirport) {
  active_route_last = kRouteLastMax;
  mod_route_last = kRouteLastMax;
  vnav_target_index = 7;
  set_route_airport("KTUS", 4);
  set_route_airport("KTUS", 6);
  EXPECT_EQ(active_route_last, kRouteLastMax);
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(vnav_target_index, 7);
}

TEST_F(RouteAirports, UnknownIdentsAndFiles) {
  set_route_airport("KPHX", 0);
  // apts.txt wins over apts_user.txt; apts_user.txt is read when apts.txt lacks the ident.
  EXPECT_DOUBLE_EQ(active_route[0].altitude, 1135.0);
  set_route_airport("KUSR", 0);
  EXPECT_DOUBLE_EQ(active_route[0].altitude, 77.0);
  EXPECT_EQ(airport_runway_count, 1);
  // Not found, or a lower-case ident: nothing changes.
  set_route_airport("KNONE", 0);
  set_route_airport("kphx", 1);
  set_route_airport("", 1);
  set_route_airport("KPHX", 9);
  EXPECT_EQ(loaded_airport_ident, "KUSR");
  EXPECT_EQ(airport_runway_count, 1);
}

TEST_F(RouteAirports, RightHandPatterns) {
  struct Case {
    const char* info;
    int right[4];  // runways 1..3 of KPHX
  } cases[] = {
      {"[KPHX]\nRWY8=RIGHTPATTERN\n", {0, 1, 0, 0}},
      {"[KPHX]\nRWY08R=RIGHTPATTERN\n", {0, 0, 1, 0}},
      {"[kphx]\nrwy26=rightpattern\n", {0, 0, 0, 1}},
      {"[KPHX]\nRWY26=LEFTPATTERN\n", {0, 0, 0, 0}},
      {"[KTUS]\nRWY26=RIGHTPATTERN\n", {0, 0, 0, 0}},
      // A following header does not end the section; a "]" line does.
      {"[KPHX]\nTowerViewLat=33.4\n[KTUS]\nRWY26=RIGHTPATTERN\n]\nRWY08=RIGHTPATTERN\n", {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    sim.write("\\vyr\\navdata\\apt_additional_info.txt", c.info);
    set_route_airport("KPHX", 0);
    ASSERT_EQ(airport_runway_count, 3);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(airport_runways[r].right_pattern, static_cast<uint32_t>(c.right[r])) << r;
  }
  // A five-character ident never has a section.
  sim.write("\\vyr\\navdata\\apt_additional_info.txt", "[KLONG]\nRWY01=RIGHTPATTERN\n");
  set_route_airport("KLONG", 0);
  ASSERT_EQ(airport_runway_count, 1);
  EXPECT_EQ(airport_runways[1].right_pattern, 0u);
}

TEST_F(RouteAirports, ParkingPosition) {
  sim.write("\\vyr\\Aircraft\\park.txt", "KTUS 32.1 -110.9 90\nKPHX 33.43 -112.01 360\nKPHX 1 2 3\n");
  parking_file = "park.txt";
  set_route_airport("KPHX", 0);
  EXPECT_DOUBLE_EQ(parking_lat, 33.43);
  EXPECT_DOUBLE_EQ(parking_lon, -112.01);
  EXPECT_DOUBLE_EQ(parking_heading, 0.0);
  set_route_airport("KTUS", 1);
  EXPECT_DOUBLE_EQ(parking_heading, 90.0);
  // Mode 2 leaves the parking position; an airport without a line clears it.
  set_route_airport("KPHX", 2);
  EXPECT_DOUBLE_EQ(parking_heading, 90.0);
  set_route_airport("KUSR", 0);
  EXPECT_DOUBLE_EQ(parking_lat, 0.0);
  EXPECT_DOUBLE_EQ(parking_heading, 0.0);
  parking_file.clear();
  set_route_airport("KPHX", 0);
  EXPECT_DOUBLE_EQ(parking_lat, 0.0);
}

// A parking line whose position or heading is not wholly a number is no parking position: a later
// line of the airport may give it, else there is none.
TEST_F(RouteAirports, AParkingLineThatIsNotInNumbersIsSkipped) {
  parking_file = "park.txt";
  const struct {
    const char* text;
    double lat, lon, heading;
  } cases[] = {
      {"KPHX 33.43x -112.01 90\nKPHX 33.4 -112.0 45\n", 33.4, -112.0, 45.0},
      {"KPHX N33.43 -112.01 90\n", 0.0, 0.0, 0.0},
      {"KPHX 33.43 -112.01 east\n", 0.0, 0.0, 0.0},
      {"KPHX 33.43 -112.01\n", 0.0, 0.0, 0.0},
      {"KPHX 33.43 nan 90\n", 0.0, 0.0, 0.0},
      {"KPHX 95.0 -112.01 90\n", 0.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    sim.write("\\vyr\\Aircraft\\park.txt", c.text);
    parking_lat = parking_lon = parking_heading = 7.0;
    set_route_airport("KPHX", 0);
    EXPECT_EQ(parking_lat, c.lat);
    EXPECT_EQ(parking_lon, c.lon);
    EXPECT_EQ(parking_heading, c.heading);
  }
}

// An airport line whose position is not wholly a number, or is off the earth, is skipped as the
// airport table skips it: the user file's line of the airport is taken, or nothing changes.
TEST_F(RouteAirports, AnAirportLineWithABadPositionIsSkippedAsTheTableSkipsIt) {
  for (const char* position : {"abc -112.0", "33.4 -112.0W", "N33.4 -112.0", "95.0 -112.0", "33.4 1e400",
                               "nan -112.0", "0x21 -112.0"}) {
    SCOPED_TRACE(position);
    sim.write("\\vyr\\navdata\\apts.txt",
              std::string("KBAD BAD 100 ") + position + " 08_11489_33.43_-112.03_77\nKTUS TUCSON 2643 32.12 -110.94 11L\n");
    sim.write("\\vyr\\navdata\\apts_user.txt",
              "KBAD USERBAD 200 33.0 -111.0 09_1000_33.0_-111.0_90 27_1000_33.0_-110.99_270\n");
    set_route_airport("KTUS", 0);
    set_route_airport("KBAD", 0);
    EXPECT_EQ(loaded_airport_ident, "KBAD");
    EXPECT_EQ(loaded_airport_elevation, "200");
    EXPECT_EQ(airport_runway_count, 2);
    set_route_airport("KBAD", 3);
    EXPECT_EQ(active_route[0].lat, 33.0);
    EXPECT_EQ(active_route[0].lon, -111.0);
    // Without the user's line there is no such airport.
    sim.write("\\vyr\\navdata\\apts_user.txt", "");
    set_route_airport("KTUS", 0);
    set_route_airport("KBAD", 0);
    EXPECT_EQ(loaded_airport_ident, "KTUS");
    active_route_last = 0;
    set_route_airport("KBAD", 4);
    EXPECT_EQ(active_route_last, 0);
  }
}

// An elevation that is not wholly a number is none: the legs get no altitude from it (-999) and
// the VNAV target keeps its own.
TEST_F(RouteAirports, AnElevationThatIsNotANumberIsNone) {
  for (const char* elevation : {"abc", "1135ft", "nan", "0x470"}) {
    SCOPED_TRACE(elevation);
    sim.write("\\vyr\\navdata\\apts.txt", std::string("KPHX PHOENIX ") + elevation + " 33.43 -112.01 08\n");
    active_route[0].altitude = 5.0;
    set_route_airport("KPHX", 0);
    EXPECT_EQ(loaded_airport_ident, "KPHX");
    EXPECT_EQ(active_route[0].altitude, -999.0);
    vnav_target_alt = 1234.0;
    set_route_airport("KPHX", 2);
    EXPECT_EQ(vnav_target_alt, 1234.0);
    active_route_last = 0;
    set_route_airport("KPHX", 4);
    ASSERT_EQ(active_route_last, 1);
    EXPECT_EQ(active_route[1].altitude, -999.0);
    EXPECT_EQ(vnav_target_alt, 1234.0);
    EXPECT_EQ(active_route[1].lat, 33.43);
  }
}

TEST_F(RouteAirports, SelectedRunwayOnlyInsideTheList) {
  set_route_airport("KPHX", 0);
  selected_runway = -999;
  EXPECT_EQ(selected_airport_runway(), nullptr);
  selected_runway = 4;
  EXPECT_EQ(selected_airport_runway(), nullptr);
  selected_runway = 3;
  ASSERT_NE(selected_airport_runway(), nullptr);
  EXPECT_STREQ(selected_airport_runway()->designator, "26");
  set_route_airport("KTUS", 0);
  EXPECT_EQ(selected_airport_runway(), nullptr);
}

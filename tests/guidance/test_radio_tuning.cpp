// Radio tuning from the flight plan, the selected runway and at the TOD, on the embedded data
// set's navaids and runways; the tuning is read back from the desk simulation's key-event log.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "guidance/lnav.h"
#include "guidance/radio_tuning.h"
#include "guidance/tick_actions.h"
#include "guidance/tick_options.h"
#include "host/desk_sim.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using Keys = std::vector<host::KeyEventRecord>;

namespace {

struct RadioTuning : ::testing::Test {
  host::DeskSim sim;
  void SetUp() override {
    sim_folder = test::example_sim_folder();
    load_nav_database();
    sim.install();
    magnetic_variation = 15.0;
  }

  // A route leg made from the data set's navaid near a position (its frequency as the record has
  // it, the kind written out as the route loaders do).
  RouteLeg navaid_leg(const std::string& ident, const std::string& kind, double near_lat, double near_lon) {
    const int32_t n = find_navaid_by_ident(ident, kind, near_lat, near_lon);
    EXPECT_GT(n, 0) << ident;
    RouteLeg leg;
    if (n < 1) return leg;
    leg.ident = ident;
    leg.lat = navaid_table[n].latitude;
    leg.lon = navaid_table[n].longitude;
    leg.type = kind;
    leg.frequency = navaid_table[n].frequency;
    return leg;
  }
  void set_route(const std::vector<RouteLeg>& legs, int32_t active) {
    test::set_active_legs(legs);
    active_wpt_index = active;
  }
  // The NAV1 course the tuning sends for the leg from a to b.
  static uint32_t course(const RouteLeg& a, const RouteLeg& b) {
    double d = 0.0, brg = 0.0;
    great_circle_dist_brg(a.lat, a.lon, b.lat, b.lon, d, brg);
    return static_cast<uint32_t>(std::trunc(magnetic_in_range(brg - magnetic_variation)));
  }
  // KSEA, the NDB BF (362 kHz), the VOR OLM (113.40), the VOR BTG (116.60), KPDX.
  std::vector<RouteLeg> seattle_portland() {
    return {test::make_leg("KSEA", 47.450182, -122.312332, "APT"), navaid_leg("BF", "NDB", 47.6, -122.4),
            navaid_leg("OLM", "VOR", 46.9, -122.9), navaid_leg("BTG", "VOR", 45.7, -122.6), test::make_leg("KPDX", 45.588684, -122.598171, "APT")};
  }
};

TEST(JoinedFrequency, TextsAsTheRadiosTakeThem) {
  struct Case {
    const char* text;
    uint32_t joined;
  } cases[] = {
      {"110.30", 11030}, {"113.90", 11390}, {"109.5", 1095},  {"117.950", 11795},
      {"362", 362},      {"---", 0},        {"", 0},          {"ILS", 0},
      {"-110.3", 0},     {"abc.de", 0},     {" 110.3", 11},   {"1100000000", 11000},
  };
  for (const Case& c : cases) EXPECT_EQ(joined_frequency(c.text), c.joined) << '"' << c.text << '"';
}

TEST_F(RadioTuning, NdbAheadSetsTheCourseAndTheAdf) {
  const auto legs = seattle_portland();
  ASSERT_EQ(legs[1].frequency, "362");
  set_route(legs, 1);
  aircraft_lat = 47.45;
  aircraft_lon = -122.31;
  tune_enroute_radios(2);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, course(legs[0], legs[1])}, {key::kAdfFrequency, 0x362}}));
  EXPECT_EQ(sim.adf_frequency_bcd, 0x362u);
}

TEST_F(RadioTuning, VorAheadSetsTheCourseFromTheLegBeforeAndNav1) {
  const auto legs = seattle_portland();
  ASSERT_EQ(legs[2].frequency, "113.40");
  set_route(legs, 2);
  aircraft_lat = 47.3;
  aircraft_lon = -122.5;
  tune_enroute_radios(2);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, course(legs[1], legs[2])}, {key::kNav1Frequency, 0x11340}}));
  EXPECT_EQ(sim.nav1_frequency_bcd, 0x11340u);
}

TEST_F(RadioTuning, LegsWithoutFrequencyAreSkippedToTheNextStation) {
  auto legs = seattle_portland();
  // An intersection between the NDB and OLM: the next station is OLM, its course from the fix.
  const RouteLeg fix = test::make_leg("LACEE", 47.1, -122.8, "INT");
  legs.insert(legs.begin() + 2, fix);
  set_route(legs, 2);
  aircraft_lat = 47.5;
  aircraft_lon = -122.4;
  tune_enroute_radios(2);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, course(fix, legs[3])}, {key::kNav1Frequency, 0x11340}}));
}

TEST_F(RadioTuning, AStationOutOfRangeSetsOnlyTheCourseAwayFromTheLastOne) {
  const auto legs = seattle_portland();
  set_route(legs, 2);
  // About 231 nm north of OLM.
  aircraft_lat = legs[2].lat + 231.0 / 60.0;
  aircraft_lon = legs[2].lon;
  tune_enroute_radios(2);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, course(legs[1], legs[2])}}));
  // Within range again: the station is tuned.
  sim.key_log.clear();
  aircraft_lat = legs[2].lat + 229.0 / 60.0;
  tune_enroute_radios(2);
  EXPECT_EQ(sim.keys_sent(key::kNav1Frequency), (Keys{{key::kNav1Frequency, 0x11340}}));
}

TEST_F(RadioTuning, NoStationAheadAndNoneBehindSendsNothing) {
  std::vector<RouteLeg> legs = {test::make_leg("KSEA", 47.45, -122.31, "APT"), test::make_leg("FIX1", 47.0, -122.5, "INT"),
                                test::make_leg("FIX2", 46.5, -122.6, "INT"), test::make_leg("KPDX", 45.59, -122.6, "APT")};
  // Only the destination has a frequency: the search ends at the leg before it.
  legs[3].frequency = "110.50";
  set_route(legs, 2);
  aircraft_lat = 47.0;
  aircraft_lon = -122.5;
  tune_enroute_radios(2);
  EXPECT_TRUE(sim.key_log.empty());
}

TEST_F(RadioTuning, NoActiveWaypointOrAnOtherRequestSendsNothing) {
  set_route(seattle_portland(), 999);
  tune_enroute_radios(2);
  active_wpt_index = 2;
  tune_enroute_radios(0);
  tune_enroute_radios(3);
  EXPECT_TRUE(sim.key_log.empty());
}

TEST_F(RadioTuning, RecordKindNTunesTheAdfOnlyForAnNdbText) {
  auto legs = seattle_portland();
  legs[1].type = "N";  // the kind a leg made from a navaid record keeps
  set_route(legs, 1);
  aircraft_lat = 47.45;
  aircraft_lon = -122.31;
  tune_enroute_radios(2);
  EXPECT_EQ(sim.keys_sent(key::kAdfFrequency), (Keys{{key::kAdfFrequency, 0x362}}));
  EXPECT_TRUE(sim.keys_sent(key::kNav1Frequency).empty());
  // A VOR-DME has kind "N" too, with a VHF frequency.
  sim.key_log.clear();
  active_route[1].frequency = "113.00";
  tune_enroute_radios(2);
  EXPECT_EQ(sim.keys_sent(key::kNav1Frequency), (Keys{{key::kNav1Frequency, 0x11300}}));
  EXPECT_TRUE(sim.keys_sent(key::kAdfFrequency).empty());
}

TEST_F(RadioTuning, SelectedRunwaySetsItsCourseAndIls) {
  set_route_airport("KPDX", 1);
  ASSERT_GE(airport_runway_count, 2);
  selected_runway = 2;  // 28R, ILS 111.10, course 282
  ASSERT_STREQ(airport_runways[2].designator, "28R");
  tune_enroute_radios(1);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, 282}, {key::kNav1Frequency, 0x11110}}));
  // A runway without ILS text sets only the course.
  sim.key_log.clear();
  selected_runway = 5;  // 03, no ILS
  ASSERT_STREQ(airport_runways[5].designator, "03");
  tune_enroute_radios(1);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, 28}}));
  // No runway selected, or a row past the list: nothing.
  sim.key_log.clear();
  for (int32_t row : {-999, 0, airport_runway_count + 1, 1000}) {
    selected_runway = row;
    tune_enroute_radios(1);
  }
  EXPECT_TRUE(sim.key_log.empty());
}

TEST_F(RadioTuning, TheTickRunsAPendingRequestOnceAndClearsIt) {
  set_route_airport("KPDX", 1);
  selected_runway = 1;  // 10L, ILS 110.50, course 102
  radio_tune_request = 1;
  sim.tick();
  fms_update();
  EXPECT_EQ(radio_tune_request, 0);
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Course, 102}, {key::kNav1Frequency, 0x11050}}));
  sim.tick();
  fms_update();
  EXPECT_EQ(sim.key_log.size(), 2u);
}

TEST_F(RadioTuning, TodTunesTheApproachRunwaysLocalizer) {
  ASSERT_EQ(load_airport_slot("KPDX", 2), 1);
  ASSERT_STREQ(airport_slots[2].runways[4].designator, "28L");  // ILS 108.90
  selected_approach_index = 1;
  selected_approach_runway = 4;
  tune_localizer_at_tod();
  EXPECT_TRUE(sim.key_log.empty());  // the setting is off
  auto_set_loc_freq = 1;
  tune_localizer_at_tod();
  EXPECT_EQ(sim.key_log, (Keys{{key::kNav1Frequency, 0x10890}}));
  // Without an approach, or with a runway the slot does not have: nothing.
  sim.key_log.clear();
  selected_approach_index = 0;
  tune_localizer_at_tod();
  selected_approach_index = 1;
  selected_approach_runway = airport_slots[2].runway_count + 1;
  tune_localizer_at_tod();
  selected_approach_runway = 5;  // 03: no ILS
  tune_localizer_at_tod();
  EXPECT_TRUE(sim.key_log.empty());
}

}  // namespace

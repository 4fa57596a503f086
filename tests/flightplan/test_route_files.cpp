// Route files: the written format field by field, write-then-read round trips, the three readers
// with their header keys, limits and set-up, the folder rules and the file-name rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/fsuipc_offsets.h"
#include "frame/gauge_frame.h"
#include "frame/key_events.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "platform/win32/text.h"
#include "tests/flightplan/route_files_fixture.h"

using namespace vyr;
using vyr::test::make_leg;
using vyr::test::RouteFilesTest;
using vyr::test::set_active_legs;

namespace {

std::vector<std::string> route_idents(const RouteLeg* route, int32_t last) {
  std::vector<std::string> out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
  return out;
}

std::string many_legs_file(int legs) {
  std::string text = "[FlightPlan]\n";
  for (int i = 0; i < legs; ++i) {
    char line[96];
    std::snprintf(line, sizeof line, "W%03d 45.%05d -122.00000 WPT 123.45\n", i, i);
    text += line;
  }
  return text;
}

}  // namespace

TEST_F(RouteFilesTest, WriterWritesEveryFieldInItsColumns) {
  save_fpl_cruise_alt = 1;
  cruise_altitude = 33000;
  selected_approach_index = 2;
  selected_approach_runway = 1;
  copy_bounded(airport_slots[2].approaches[2].proc_name, 16, "I10L");
  copy_bounded(airport_slots[2].runways[1].designator, 8, "10L");
  set_active_legs({make_leg("KSEA", 47.450182, -122.312332, "APT"),
                   make_leg("SEA", 47.435398, -122.309998, "VOR", "116.80", "J1", "SID"),
                   make_leg("RW16C", 47.4638, -122.311, "RWY"),
                   make_leg("ALPHA", 46.0, -122.5, "INT", "", "", "SID"),
                   make_leg("KPDX", 45.588684, -122.598171, "APT", "", "STAR1", "STAR")});
  ASSERT_EQ(write_route_file("TEST.RTE"), 1);
  const std::string text = read(plans_path("TEST.RTE"));
  EXPECT_EQ(text,
            "CruiseAlt=33000\r\n"
            "ApproachInfo=I10L_10L\r\n"
            "[FlightPlan]\r\n"
            "KSEA             47.45018  -122.31233  APT ---            \r\n"
            "SEA              47.43540  -122.31000  VOR 116.80 J1      SID\r\n"
            "RW16C            47.46380  -122.31100  WPT ---            \r\n"
            "ALPHA            46.00000  -122.50000  INT ---            \r\n"
            "KPDX             45.58868  -122.59817  APT ---    STAR1   STAR\r\n");
  // The saved type is the route's own from now on.
  EXPECT_EQ(active_route[2].type, "WPT");
}

TEST_F(RouteFilesTest, HeaderLinesOnlyWhenTheirSettingsAsk) {
  save_fpl_cruise_alt = 0;
  selected_approach_index = 0;
  set_active_legs({make_leg("KSEA", 47.45, -122.31, "APT"), make_leg("KPDX", 45.59, -122.60, "APT")});
  ASSERT_EQ(write_route_file("PLAIN.RTE"), 1);
  EXPECT_EQ(read(plans_path("PLAIN.RTE")).rfind("[FlightPlan]\r\n", 0), 0u);
  // An empty route is the marker line alone.
  active_route_last = -1;
  ASSERT_EQ(write_route_file("EMPTY.RTE"), 1);
  EXPECT_EQ(read(plans_path("EMPTY.RTE")), "[FlightPlan]\r\n");
}

TEST_F(RouteFilesTest, WriteThenReadGivesTheSameLegs) {
  set_active_legs({make_leg("KSEA", 47.450182, -122.312332, "APT"),
                   make_leg("SEA", 47.435398, -122.309998, "VOR", "116.80", "SUMMA1", "SID"),
                   make_leg("LACEE", 46.5, -122.8, "INT", "", "J1"),
                   make_leg("GR", 47.1502, -122.605, "NDB", "216", "J1"),
                   make_leg("X1", 46.123456, -122.654321, "WPT", "", "", "STAR"),
                   make_leg("KPDX", 45.588684, -122.598171, "APT", "", "HHOOD4", "STAR")});
  ASSERT_EQ(write_route_file("ROUND.RTE"), 1);
  load_route_file_cdu("ROUND.RTE", 0);
  ASSERT_EQ(mod_route_last, 5);
  for (int32_t i = 0; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const RouteLeg& a = active_route[i];
    const RouteLeg& m = mod_route[i];
    EXPECT_EQ(m.ident, a.ident);
    EXPECT_NEAR(m.lat, a.lat, 0.000005);
    EXPECT_NEAR(m.lon, a.lon, 0.000005);
    EXPECT_EQ(m.type, a.type);
    EXPECT_EQ(m.frequency, a.frequency);
    EXPECT_EQ(m.via, a.via);
    // A leg with no via is written without its segment kind.
    EXPECT_EQ(m.segment, a.via.empty() ? "" : a.segment);
    EXPECT_DOUBLE_EQ(m.altitude, -999.0);
    EXPECT_DOUBLE_EQ(m.speed, -999.0);
    EXPECT_DOUBLE_EQ(m.course, -1.0);
    EXPECT_EQ(m.hold_number, 0u);
  }
  EXPECT_EQ(mod_wpt_index, 1);
}

TEST_F(RouteFilesTest, ReaderTakesFieldsAsTheyStand) {
  plan("FIELDS.RTE",
       "; a comment before the header\n"
       "KSEA 1.0 2.0 APT ---\n"  // before the marker: never a leg
       "[flightplan]\n"
       "; a comment leg\n"
       "\n"
       "KSEA 47.45 -122.31 APT ---\r\n"
       "P1 46.5 -122.5 WPT --- J5 STAR\n"
       "P2 46.4 -122.4 WPT ---\n"
       "P3 +46.3 -1.223e2 WPT 112.30 V1\n"
       "KPDX 45.59 -122.60 APT ---\n");
  load_route_file_cdu("FIELDS.RTE", 0);
  ASSERT_EQ(route_idents(mod_route, mod_route_last),
            (std::vector<std::string>{"KSEA", "P1", "P2", "P3", "KPDX"}));
  EXPECT_EQ(mod_route[0].frequency, "");
  EXPECT_EQ(mod_route[1].via, "J5");
  EXPECT_EQ(mod_route[1].segment, "STAR");
  EXPECT_EQ(mod_route[2].via, "");
  EXPECT_EQ(mod_route[2].frequency, "");
  EXPECT_DOUBLE_EQ(mod_route[3].lat, 46.3);
  EXPECT_DOUBLE_EQ(mod_route[3].lon, -122.3);
  EXPECT_EQ(mod_route[3].frequency, "112.30");
  EXPECT_EQ(mod_route[3].via, "V1");
}

// A file that opens but yields no plan (fewer than two legs, or a leg off the earth) is refused
// by every reader as a missing file is: the routes, the state, LNAV and the keys stay as they were.
TEST_F(RouteFilesTest, AFileWithoutASoundPlanIsRefusedByEveryReader) {
  const std::string two_legs = "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"marker only", "[FlightPlan]\r\n"},
      {"binary junk", std::string("\x7f" "ELF\x02\x01\x00\x00\xff\xfe\n\x01\x02 \x03\n", 16)},
      {"no marker", "KSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n"},
      {"cut after the origin", "CruiseAlt=24000\r\n[FlightPlan]\r\nKSEA 47.45018 -122.31233 APT ---\r\n"},
      {"latitude past the pole", two_legs + "KPDX 90.5 -122.60 APT ---\n"},
      {"longitude past the antimeridian", two_legs + "KPDX 45.59 -180.01 APT ---\n"},
      {"latitude too large for a number", two_legs + "KPDX 1e999 -122.60 APT ---\n"},
      {"origin off the earth", "[FlightPlan]\nKSEA 47.45 222.0 APT ---\nKPDX 45.59 -122.60 APT ---\n"},
      // A leg line short of its written fields: a file cut inside a line.
      {"leg without its frequency", two_legs + "KPDX 45.58868 -122.59817 APT\n"},
      {"leg without its type", two_legs + "KPDX 45.58868 -122.59817\n"},
      {"leg without its longitude", two_legs + "KPDX 45.58868\n"},
      {"leg of an ident alone", two_legs + "KPDX\n"},
      {"origin without its frequency", "[FlightPlan]\nKSEA 47.45 -122.31 APT\nKPDX 45.59 -122.60 APT ---\n"},
      // Positions that are not wholly a number.
      {"latitude with a comma", two_legs + "SEA 47,43540 -122.31000 VOR 116.80\n"},
      {"longitude with its hemisphere", two_legs + "SEA 47.43540 122.31000W VOR 116.80\n"},
      {"latitude after its hemisphere", two_legs + "SEA N47.43540 -122.31000 VOR 116.80\n"},
      {"latitude in degrees and minutes", two_legs + "SEA 47:26:07 -122.31000 VOR 116.80\n"},
      {"latitude with a stray letter", two_legs + "SEA 47.4x540 -122.31000 VOR 116.80\n"},
      {"latitude nan", two_legs + "SEA nan -122.31000 VOR 116.80\n"},
      {"longitude inf", two_legs + "SEA 47.43540 -inf VOR 116.80\n"},
      {"latitude in hexadecimal", two_legs + "SEA 0x1A -122.31000 VOR 116.80\n"},
      {"latitude a sign alone", two_legs + "SEA - -122.31000 VOR 116.80\n"},
      // A leg's type is one the writer writes: a blank inside an ident moves every field after it.
      {"ident shifted by a blank", two_legs + "USR 1 47.10000 -122.40000 WPT ---\n"},
      {"ident shifted by a blank, then a via", two_legs + "USR 1 47.10000 -122.40000 WPT --- J5\n"},
      {"type no writer writes", two_legs + "KPDX 45.59 -122.60 XYZ ---\n"},
      {"type of a converted plan", two_legs + "KPDX 45.59 -122.60 I ---\n"},
      {"type a number", two_legs + "KPDX 45.59 -122.60 116.80 ---\n"},
      {"prose after the marker",
       "[FlightPlan]\nThis file holds notes for the trip, not a plan.\nbut it was saved where the plans are.\n"},
      {"a valid file followed by binary junk",
       std::string(test::kSeaPdxRte) + std::string("\x7f" "ELF\x02\x01\x00\x00\xff\xfe\x01\x02 \x03\r\n\x9c\x00", 18)},
  };
  set_mcp_crz_alt_on_flight_plan_load = 1;
  set_mcp_spd_on_flight_plan_load = 250;
  set_wpt_baro = 1;
  load_fuel_on_flight_plan_load = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    plan("BAD.RTE", c.text);
    set_active_legs({make_leg("A", 1, 1, "APT"), make_leg("B", 1, 2, "WPT"), make_leg("DISCO", 0, 0, ""),
                     make_leg("C", 1, 3, "APT")});
    copy_active_to_mod_route();
    active_wpt_index = 3;
    route_state = 3;
    lnav_engaged = 1;
    cruise_altitude = 31000;
    mcu_entry.clear();
    const size_t keys = desk.key_log.size();

    const std::vector<std::string> flown{"A", "B", "DISCO", "C"};
    EXPECT_EQ(load_route_file_cdu("BAD.RTE", 0), 0);
    EXPECT_EQ(route_idents(mod_route, mod_route_last), flown);
    EXPECT_EQ(route_state, 3u);

    route_file_name = "BAD.RTE";
    route_load_request = 1;
    EXPECT_EQ(load_route_file(1), 0);
    EXPECT_EQ(route_idents(active_route, active_route_last), flown);
    EXPECT_EQ(route_idents(mod_route, mod_route_last), flown);
    EXPECT_EQ(active_wpt_index, 3);
    EXPECT_EQ(route_state, 3u);
    EXPECT_EQ(lnav_engaged, 1u);
    EXPECT_EQ(cruise_altitude, 31000);
    EXPECT_EQ(mcu_entry, "Unable to load FP");
    EXPECT_EQ(route_load_request, 0);
    EXPECT_EQ(desk.key_log.size(), keys);

    next_plan_last = 7;
    load_next_fpl("BAD.RTE", 1);
    EXPECT_EQ(next_plan_last, -1);

    // The catalogue leaves it out.
    build_stored_plan_list();
    EXPECT_EQ(stored_plan_count, 1);
    EXPECT_EQ(stored_flight_plans[1].name, "NEW FPL");
  }
  // The same readers take a plan on the earth's edges, with a discontinuity row as a saved route
  // holds it (no position of its own).
  plan("EDGE.RTE", "[FlightPlan]\nNP 90.0 -180.0 WPT ---\nDISCO 0.00000 0.00000 WPT ---\nSP -90.0 180.0 WPT ---\n");
  const std::vector<std::string> edge{"NP", "DISCO", "SP"};
  EXPECT_EQ(load_route_file_cdu("EDGE.RTE", 0), 1);
  EXPECT_EQ(route_idents(mod_route, mod_route_last), edge);
  route_file_name = "EDGE.RTE";
  EXPECT_EQ(load_route_file(1), 1);
  EXPECT_EQ(route_idents(active_route, active_route_last), edge);
  load_next_fpl("EDGE.RTE", 1);
  EXPECT_EQ(next_plan_last, 2);
}

TEST_F(RouteFilesTest, ReadersStopAtLeg200) {
  plan("MANY.RTE", many_legs_file(250));
  load_route_file_cdu("MANY.RTE", 0);
  EXPECT_EQ(mod_route_last, 200);
  EXPECT_EQ(mod_route[200].ident, "W200");
  load_next_fpl("MANY.RTE", 1);
  EXPECT_EQ(next_plan_last, 200);
  route_file_name = "MANY.RTE";
  load_route_file(1);
  EXPECT_EQ(active_route_last, 200);
  EXPECT_EQ(mod_route_last, 200);
  EXPECT_EQ(active_route[200].ident, "W200");
  // The end marker sits in the spare slot after the last leg.
  EXPECT_EQ(mod_route[201].ident, "******");
}

TEST_F(RouteFilesTest, NavaidCompletionFillsFrequencyAndType) {
  plan("NAV.RTE",
       "[FlightPlan]\n"
       "KSEA 47.45 -122.31 APT ---\n"
       "SEA 47.43 -122.31 INT ---\n"   // a VOR at the same whole-degree latitude
       "GR 47.15 -122.60 NDB ---\n"    // an NDB by its type
       "OLM 46.97 -122.90 VOR 999.99\n"  // a frequency of its own stays
       "BTG 44.50 -122.59 INT ---\n"   // another whole degree: no navaid
       "KPDX 45.59 -122.60 APT ---\n");
  load_route_file_cdu("NAV.RTE", 0);
  ASSERT_EQ(mod_route_last, 5);
  EXPECT_EQ(mod_route[1].type, "VOR");
  EXPECT_EQ(mod_route[1].frequency, "116.80");
  EXPECT_EQ(mod_route[2].type, "NDB");
  EXPECT_EQ(mod_route[2].frequency, "216");
  EXPECT_EQ(mod_route[3].frequency, "999.99");
  EXPECT_EQ(mod_route[4].type, "INT");
  EXPECT_EQ(mod_route[4].frequency, "");
  EXPECT_EQ(mod_route[0].frequency, "");  // airports are never completed

  route_file_name = "NAV.RTE";
  load_route_file(0);
  EXPECT_EQ(active_route[1].type, "VOR");
  EXPECT_EQ(active_route[1].frequency, "116.80");
}

TEST_F(RouteFilesTest, CduLoadSetsAirportsHeaderValuesAndState) {
  plan("SEAPDX.RTE",
       "CruiseAlt=24000\nTripFuel=9000\nResvFuel=3000\nApproachInfo=I10L_10L\n"
       "[FlightPlan]\n"
       "KSEA 47.45 -122.31 APT ---\nSEA 47.43 -122.31 VOR 116.80\nKPDX 45.59 -122.60 APT ---\n");
  route_state = 0;
  ground_speed = 0.0;
  set_mcp_crz_alt_on_flight_plan_load = 1;
  set_mcp_spd_on_flight_plan_load = 250;
  load_route_file_cdu("seapdx.rte", 0);
  EXPECT_EQ(mod_route_last, 2);
  EXPECT_EQ(plan_cruise_altitude, 24000);
  EXPECT_DOUBLE_EQ(planned_fuel, 12000.0);
  EXPECT_DOUBLE_EQ(planned_reserve, 3000.0);
  EXPECT_EQ(plan_approach_info, "I10L_10L");
  EXPECT_EQ(route_state, 1u);
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(dep_airport_ident, "KSEA");
  EXPECT_EQ(dest_ident, "KPDX");
  EXPECT_EQ(arr_airport_ident, "KPDX");
  EXPECT_STREQ(airport_slots[1].ident, "KSEA");
  EXPECT_STREQ(airport_slots[2].ident, "KPDX");
  EXPECT_EQ(desk.keys_sent(key::kApAltitude), (std::vector<host::KeyEventRecord>{{key::kApAltitude, 24000}}));
  EXPECT_EQ(desk.keys_sent(key::kApAirspeed), (std::vector<host::KeyEventRecord>{{key::kApAirspeed, 250}}));

  // Quiet: no header keys, no airport set-up.
  origin_ident = "------";
  load_route_file_cdu("SEAPDX.RTE", 1);
  EXPECT_EQ(plan_cruise_altitude, 0);
  EXPECT_EQ(origin_ident, "------");
}

TEST_F(RouteFilesTest, StoredPlanPageKeepsTheActiveDestination) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  dest_ident = "KLAX";
  smiths_page = 1;
  route_state = 4;
  load_route_file_cdu("SEAPDX.RTE", 0);
  EXPECT_EQ(mod_dest_ident, "KPDX");
  EXPECT_EQ(arr_airport_ident, "KPDX");
  EXPECT_EQ(dest_ident, "KLAX");
}

TEST_F(RouteFilesTest, FirstLegNotAnAirportSetsNoOrigin) {
  plan("VORS.RTE", "[FlightPlan]\nSEA 47.43 -122.31 VOR 116.80\nOLM 46.97 -122.90 VOR 113.40\n");
  origin_ident = "------";
  load_route_file_cdu("VORS.RTE", 0);
  EXPECT_EQ(origin_ident, "------");
  route_file_name = "VORS.RTE";
  load_route_file(0);
  EXPECT_EQ(origin_ident, "------");
  EXPECT_EQ(route_state, 3u);
}

TEST_F(RouteFilesTest, NextFplStartsAnEmptyPlan) {
  mod_route_last = 3;
  for (int i = 0; i <= 3; ++i) mod_route[i] = make_leg("L" + std::to_string(i), 1, 2, "VOR", "1", "J1", "SID");
  planned_fuel = 7000.0;
  load_route_file_cdu("NEXT FPL", 0);
  EXPECT_EQ(mod_route_last, -1);
  EXPECT_EQ(mod_route[0].ident, "******");
  EXPECT_EQ(mod_route[0].type, "");
  EXPECT_EQ(mod_route[1].ident, "");
  EXPECT_EQ(mod_route[2].via, "");
  EXPECT_EQ(mod_wpt_index, 0);
  EXPECT_DOUBLE_EQ(planned_fuel, 7000.0);
  EXPECT_TRUE(desk.key_log.empty());
}

TEST_F(RouteFilesTest, LoadActivatesThePlanAndSetsUpTheAirports) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  aircraft_lat = 47.46;  // about 0.6 nm from KSEA
  aircraft_lon = -122.31;
  ground_speed = 0.0;
  route_state = 0;
  active_wpt_index = 999;
  set_mcp_spd_on_flight_plan_load = 250;
  set_wpt_baro = 1;
  route_file_name = "SEAPDX.RTE";
  route_load_request = 1;
  load_route_file(1);
  EXPECT_EQ(route_idents(active_route, active_route_last),
            (std::vector<std::string>{"KSEA", "SEA", "OLM", "BTG", "KPDX"}));
  EXPECT_EQ(mod_route_last, 4);
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(cruise_altitude, 24000);
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(dest_ident, "KPDX");
  // Taken by the activation: a later modification does not take it for a typed destination.
  EXPECT_EQ(mod_dest_ident, "");
  EXPECT_EQ(dest_airport_setup, 1u);
  EXPECT_EQ(mcu_entry, "KSEA");
  EXPECT_EQ(mcu_key_enter, 1);
  EXPECT_EQ(route_load_request, 0);
  EXPECT_EQ(route_load_request_last, 1);
  EXPECT_EQ(display_refresh_tick, 999);
  EXPECT_EQ(fpl_file_loaded, 1u);
  EXPECT_EQ(gnsxls_route_entered, 1u);
  EXPECT_EQ(flight_phase, 0);  // the flight log took the restart: InitLoad
  EXPECT_EQ(mod_route[5].ident, "******");
  EXPECT_EQ(desk.keys_sent(key::kApAirspeed), (std::vector<host::KeyEventRecord>{{key::kApAirspeed, 250}}));
  ASSERT_FALSE(desk.keys_sent(key::kBarometricSet).empty());
  EXPECT_EQ(desk.key_log.back(), (host::KeyEventRecord{key::kBarometricSet, 0}));
  // The destination elevation came from the airport file (mode 2).
  EXPECT_DOUBLE_EQ(active_route[4].altitude, 29.0);
}

TEST_F(RouteFilesTest, FarFromTheOriginTheMcuShowsTheDestination) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  aircraft_lat = 47.45018 + 7.5 / 60.0;  // 7.5 nm north of leg 0
  aircraft_lon = -122.31233;
  route_file_name = "SEAPDX.RTE";
  load_route_file(1);
  EXPECT_EQ(dest_airport_setup, 2u);
  EXPECT_EQ(mcu_entry, "KPDX");
  // Request 3 asks nothing of the MCU.
  route_file_name = "SEAPDX.RTE";
  load_route_file(3);
  EXPECT_EQ(mcu_key_enter, 0);
  EXPECT_EQ(mcu_entry, "");
  EXPECT_EQ(route_load_request_last, 3);
}

TEST_F(RouteFilesTest, LoadPutsTheHeaderFuelIntoTheTanks) {
  desk.set_token(306, 1.0);        // lb per gallon, so the capacities read in pounds
  desk.set_token(292, 10000.0);    // left main
  desk.set_token(298, 10000.0);    // right main
  load_fuel_on_flight_plan_load = 1;
  ground_speed = 0.0;
  plan("FUEL.RTE", "TripFuel=9000\nResvFuel=3000\n[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n");
  route_file_name = "FUEL.RTE";
  load_route_file(0);
  EXPECT_DOUBLE_EQ(fuel_reserve, 3000.0);
  auto writes = desk.fsuipc.writes_at(fsuipc_offset::kLeftMainTank);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(fsuipc_offset::kLeftMainTank), fsuipc_tank_level(12000.0 / 20000.0));

  plan("FUEL2.RTE",
       "TripFuel=9000\nResvFuel=3000\nFuel=15000\n[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n");
  route_file_name = "FUEL2.RTE";
  load_route_file(0);
  EXPECT_EQ(desk.fsuipc.get<int32_t>(fsuipc_offset::kLeftMainTank), fsuipc_tank_level(15000.0 / 20000.0));
}

// A fuel value that is not wholly a number is absent: it adds nothing and replaces nothing.
TEST_F(RouteFilesTest, AFuelValueThatIsNotANumberIsAbsent) {
  const struct {
    const char* header;
    double fuel, reserve;
  } cases[] = {
      {"TripFuel=9000\nResvFuel=3000\n", 12000.0, 3000.0},
      {"TripFuel=9000lb\nResvFuel=3000\n", 3000.0, 3000.0},
      {"TripFuel=9000\nResvFuel=abc\n", 9000.0, 0.0},
      {"TripFuel=9000\nResvFuel=3000\nFuel=1e999\n", 12000.0, 3000.0},
      {"TripFuel=9000\nFuel=15,000\n", 9000.0, 0.0},
      {"TripFuel=nan\nResvFuel=0x100\n", 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    plan("FUEL.RTE", std::string(c.header) + "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n");
    ASSERT_EQ(load_route_file_cdu("FUEL.RTE", 0), 1);
    EXPECT_EQ(planned_fuel, c.fuel);
    EXPECT_EQ(planned_reserve, c.reserve);
    route_file_name = "FUEL.RTE";
    ASSERT_EQ(load_route_file(0), 1);
    EXPECT_EQ(fuel_reserve, c.reserve);
  }
}

// A header value is read as a setting's value is: its first word when that is wholly a number, a
// comment after it aside; a value not taken is written once to the debug log with the file's name,
// its key and its text, by each reader that reads headers.
TEST_F(RouteFilesTest, AHeaderValueNotTakenIsReportedWithItsFileKeyAndText) {
  plan("NOTES.RTE",
       "CruiseAlt=24000 ; ft\nTripFuel=9000 lb\nResvFuel=3k\nFuel=lots\nCruiseAlt=FL350\n"
       "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n");
  ASSERT_TRUE(open_debug_log());
  ASSERT_EQ(load_route_file_cdu("NOTES.RTE", 0), 1);
  EXPECT_EQ(plan_cruise_altitude, 24000);
  EXPECT_EQ(planned_fuel, 9000.0);
  EXPECT_EQ(planned_reserve, 0.0);
  route_file_name = "NOTES.RTE";
  ASSERT_EQ(load_route_file(0), 1);
  EXPECT_EQ(cruise_altitude, 24000);
  EXPECT_EQ(fuel_reserve, 0.0);
  close_debug_log();
  const std::string once =
      "NOTES.RTE: ResvFuel=3k not taken\n"
      "NOTES.RTE: Fuel=lots not taken\n"
      "NOTES.RTE: CruiseAlt=FL350 not taken\n";
  EXPECT_EQ(read(sim.path("\\vyr1.log")), once + once);
}

TEST_F(RouteFilesTest, AWaypointNamedLikeAFuelKeyLoadsNoFuel) {
  desk.set_token(306, 1.0);
  desk.set_token(292, 10000.0);
  desk.set_token(298, 10000.0);
  load_fuel_on_flight_plan_load = 1;
  ground_speed = 0.0;
  plan("FUELWPT.RTE", "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nFUELS 46.90 -122.50 WPT ---\nKPDX 45.59 -122.60 APT ---\n");
  route_file_name = "FUELWPT.RTE";
  load_route_file(0);
  EXPECT_EQ(active_route_last, 2);
  EXPECT_TRUE(desk.fsuipc.writes.empty());
}

TEST_F(RouteFilesTest, LoadDropsTheHoldsOfTheOldRoute) {
  set_active_legs({make_leg("A", 1, 1, "APT"), make_leg("B", 1, 2, "WPT"), make_leg("C", 1, 3, "APT")});
  hold_count = 2;
  hold_list[1].active_leg = 1;
  hold_list[2].active_leg = 0;  // a hold without a leg of its own still goes
  holds_present = 1;
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  route_file_name = "SEAPDX.RTE";
  load_route_file(0);
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(holds_present, 0u);
}

// The MCU load of a plan whose file has gone keeps the route being flown and says so.
TEST_F(RouteFilesTest, UnreadableFileKeepsTheFlownRoute) {
  set_active_legs({make_leg("A", 1, 1, "APT"), make_leg("B", 1, 2, "WPT"), make_leg("C", 1, 3, "APT")});
  copy_active_to_mod_route();
  active_wpt_index = 2;
  route_state = 3;
  route_load_request = 1;
  fuel_reserve = 1500.0;
  set_mcp_crz_alt_on_flight_plan_load = 1;
  set_wpt_baro = 1;
  route_file_name = "MISSING.RTE";
  const size_t keys = desk.key_log.size();
  load_route_file(1);
  EXPECT_EQ(active_route_last, 2);
  EXPECT_EQ(mod_route_last, 2);
  EXPECT_EQ(active_wpt_index, 2);
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(fuel_reserve, 1500.0);
  EXPECT_EQ(desk.key_log.size(), keys);
  EXPECT_EQ(mcu_entry, "Unable to load FP");
  EXPECT_EQ(route_load_request, 0);
  EXPECT_EQ(display_refresh_tick, 999);
}

// A CDU load of a file that cannot be read: no route emptied, no state step, no keys, and the
// caller is told (it shows the message).
TEST_F(RouteFilesTest, CduLoadOfAMissingFileChangesNothing) {
  set_mcp_crz_alt_on_flight_plan_load = 1;
  set_mcp_spd_on_flight_plan_load = 250;
  for (uint32_t state : {0u, 3u}) {
    SCOPED_TRACE(state);
    set_active_legs({make_leg("A", 1, 1, "APT"), make_leg("B", 1, 2, "WPT"), make_leg("C", 1, 3, "APT")});
    copy_active_to_mod_route();
    route_state = state;
    plan_cruise_altitude = 31000;
    const size_t keys = desk.key_log.size();
    EXPECT_EQ(load_route_file_cdu("NOPE.RTE", 0), 0);
    EXPECT_EQ(mod_route_last, 2);
    EXPECT_EQ(mod_route[1].ident, "B");
    EXPECT_EQ(route_state, state);
    EXPECT_EQ(plan_cruise_altitude, 31000);
    EXPECT_EQ(desk.key_log.size(), keys);
  }
  load_next_fpl("NOPE.RTE", 1);
  EXPECT_EQ(next_plan_last, -1);
}

TEST_F(RouteFilesTest, NamesThatLeaveThePlansFolderAreRefused) {
  set_active_legs({make_leg("KSEA", 47.45, -122.31, "APT"), make_leg("KPDX", 45.59, -122.60, "RWY")});
  sim.write("\\vyr\\OUTSIDE.RTE", "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n");
  const std::vector<std::string> bad = {"",          ".",       "..",          "../OUTSIDE.RTE", "..\\OUTSIDE.RTE",
                                        "sub/X.RTE", "C:X.RTE", "A\x01" "B.RTE", "A\nB.RTE",      "X..RTE"};
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_EQ(write_route_file(name), 0);
    EXPECT_EQ(active_route[1].type, "RWY");  // nothing changed
    mod_route_last = 5;
    EXPECT_EQ(load_route_file_cdu(name, 0), 0);
    EXPECT_EQ(mod_route_last, 5);
    next_plan_last = 5;
    load_next_fpl(name, 1);
    EXPECT_EQ(next_plan_last, -1);
    route_file_name = name;
    load_route_file(0);
    EXPECT_EQ(active_route_last, 1);  // the route in hand stays
  }
  EXPECT_FALSE(file_exists(sim.path("\\vyr\\X.RTE")));
  EXPECT_TRUE(is_plain_file_name("KSEA-KPDX 2.RTE"));
  EXPECT_TRUE(is_plain_file_name(".hidden.rte"));
}

TEST_F(RouteFilesTest, WriteFailureReportsZeroAndChangesNothing) {
  flight_plans_folder = sim.path("\\no\\such\\folder");
  set_active_legs({make_leg("KSEA", 47.45, -122.31, "APT"), make_leg("KPDX", 45.59, -122.60, "RWY")});
  EXPECT_EQ(write_route_file("X.RTE"), 0);
  EXPECT_EQ(active_route[1].type, "RWY");
  // A name that is a folder cannot be replaced either.
  flight_plans_folder.clear();
  std::filesystem::create_directories(plans_path("DIR.RTE"));
  EXPECT_EQ(write_route_file("DIR.RTE"), 0);
}

TEST_F(RouteFilesTest, FolderRules) {
  sim.write("\\acft\\A.RTE", "[FlightPlan]\nAAA 1 1 APT ---\nBBB 1 2 APT ---\n");
  sim.write("\\cfg\\A.RTE", "[FlightPlan]\nCCC 1 1 APT ---\nDDD 1 2 APT ---\n");
  plan("A.RTE", "[FlightPlan]\nEEE 1 1 APT ---\nFFF 1 2 APT ---\n");
  load_next_fpl("A.RTE", 1);
  EXPECT_EQ(next_plan[0].ident, "EEE");
  flight_plans_folder = "cfg";  // relative: below the simulator folder
  load_next_fpl("A.RTE", 1);
  EXPECT_EQ(next_plan[0].ident, "CCC");
  aircraft_flight_plans_folder = sim.path("\\acft");  // absolute
  load_next_fpl("A.RTE", 1);
  EXPECT_EQ(next_plan[0].ident, "AAA");
  // The writer never takes the aircraft file's folder.
  set_active_legs({make_leg("KSEA", 47.45, -122.31, "APT"), make_leg("KPDX", 45.59, -122.60, "APT")});
  ASSERT_EQ(write_route_file("W.RTE"), 1);
  EXPECT_TRUE(file_exists(sim.path("\\cfg\\W.RTE")));
  EXPECT_FALSE(file_exists(sim.path("\\acft\\W.RTE")));
}

TEST_F(RouteFilesTest, CduReaderConvertsOnlyPlnNames) {
  // A route file whose name holds ".pln" before its extension is read as a route file.
  plan("ABCD.pln.rte", test::kSeaPdxRte);
  load_route_file_cdu("ABCD.pln.rte", 0);
  EXPECT_EQ(mod_route_last, 4);
  EXPECT_FALSE(file_exists(plans_path("temp.rte")));
}

TEST_F(RouteFilesTest, CatalogueReadsKeepThePendingPlanValues) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  load_route_file_cdu("SEAPDX.RTE", 0);
  ASSERT_EQ(plan_cruise_altitude, 24000);
  planned_reserve = 2500.0;
  load_next_fpl("SEAPDX.RTE", 1);
  EXPECT_EQ(next_plan_last, 4);
  EXPECT_EQ(plan_cruise_altitude, 24000);
  EXPECT_DOUBLE_EQ(planned_reserve, 2500.0);
}

TEST_F(RouteFilesTest, LongLinesAreOneLeg) {
  std::string line = "LONGVIA 46.5 -122.5 WPT --- " + std::string(300, 'J') + " STAR\n";
  plan("LONG.RTE", "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\n" + line + "KPDX 45.59 -122.60 APT ---\n");
  load_route_file_cdu("LONG.RTE", 0);
  ASSERT_EQ(mod_route_last, 2);
  EXPECT_EQ(mod_route[1].via.size(), 300u);
  EXPECT_EQ(mod_route[2].ident, "KPDX");
}

TEST_F(RouteFilesTest, TheTickLoadsThePlanTheMcuAsked) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  route_file_name = "SEAPDX.RTE";
  route_load_request = 1;
  tick_route_load_request();
  EXPECT_EQ(route_load_request, 0);
  EXPECT_EQ(active_route_last, 4);
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(route_load_request_last, 1);
}

TEST_F(RouteFilesTest, LoadOnTheGroundSetsTheClockToUtc) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  set_utc_time_on_fp_load = 1;
  ground_speed = 0.0;
  route_file_name = "SEAPDX.RTE";
  load_route_file(0);
  auto hours = desk.keys_sent(key::kClockHours);
  auto minutes = desk.keys_sent(key::kClockMinutes);
  ASSERT_EQ(hours.size(), 1u);
  ASSERT_EQ(minutes.size(), 1u);
  EXPECT_LT(hours[0].value, 24u);
  EXPECT_LT(minutes[0].value, 60u);
  // In the air the clock is left alone.
  desk.key_log.clear();
  ground_speed = 250.0;
  route_file_name = "SEAPDX.RTE";
  load_route_file(0);
  EXPECT_TRUE(desk.keys_sent(key::kClockHours).empty());
}

namespace vyr::test {

// The second flight after the module loads: the first one passed its TOC and TOD. A plan read
// from a file, by either loader, climbs again and gets a TOC of its own.
TEST_F(RouteFilesTest, ALoadedPlanClimbsAgain) {
  plan("SEAPDX.RTE", "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nOLM 46.97 -122.90 VOR ---\nBTG 45.75 -122.59 VOR ---\n"
                     "KPDX 45.59 -122.60 APT ---\n");
  ground_speed = 0.0;
  indicated_altitude = 0.0;
  aircraft_lat = 47.45;  // at Seattle
  aircraft_lon = -122.31;
  for (int cdu = 0; cdu <= 1; ++cdu) {
    SCOPED_TRACE(cdu ? "stored-plan page and EXEC" : "MCU FPLN");
    set_active_legs({make_leg("KPDX", 45.59, -122.60, "APT"), make_leg("KSEA", 47.45, -122.31, "APT")});
    copy_active_to_mod_route();
    route_state = 3;
    active_wpt_index = 1;
    toc_passed = 1;
    tod_passed = 1;
    toc_lat = toc_lon = 10.0;  // the last flight's
    if (cdu == 0) {
      route_file_name = "SEAPDX.RTE";
      load_route_file(1);
    } else {
      ASSERT_EQ(load_route_file_cdu("SEAPDX.RTE", 0), 1);
      route_state = 4;  // the pilot's EXEC of the loaded plan
      activate_mod_route();
    }
    ASSERT_EQ(active_route_last, 3);
    EXPECT_EQ(toc_passed, 0);
    EXPECT_EQ(tod_passed, 0);
    EXPECT_GT(cruise_altitude, 0);
    // The TOC lies on this plan, between Seattle and Portland.
    EXPECT_GT(toc_lat, 45.5);
    EXPECT_LT(toc_lat, 47.5);
    EXPECT_LT(toc_lon, -122.0);
  }
}

// The MCP altitude is set on a load only when the plan has a cruise altitude: never to 0. The
// MCU load activates the plan at once, so it sets the altitude the plan chose.
TEST_F(RouteFilesTest, TheMcpAltitudeIsSetOnlyForACruiseAltitude) {
  struct Case {
    const char* header;
    std::vector<host::KeyEventRecord> keys;
  };
  const Case cases[] = {
      {"", {}},
      {"CruiseAlt=0\n", {}},
      {"CruiseAlt=31000\n", {{key::kApAltitude, 31000}}},
      // Outside what the cruise-altitude entry accepts, or not a number: no cruise altitude.
      {"CruiseAlt=2000000\n", {}},
      {"CruiseAlt=-5000\n", {}},
      {"CruiseAlt=4000000000\n", {}},
      {"CruiseAlt=99999\n", {}},
      {"CruiseAlt=abc\n", {}},
      {"CruiseAlt=FL310\n", {}},
      {"CruiseAlt=31000ft\n", {}},
      {"CruiseAlt=\n", {}},
      {"CruiseAlt=31000\nCruiseAlt=nan\n", {{key::kApAltitude, 31000}}},  // the value taken stays
  };
  set_mcp_crz_alt_on_flight_plan_load = 1;
  ground_speed = 0.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    plan("P.RTE", std::string(c.header) + "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 45.59 -122.60 APT ---\n");
    desk.key_log.clear();
    ASSERT_EQ(load_route_file_cdu("P.RTE", 0), 1);
    EXPECT_EQ(desk.keys_sent(key::kApAltitude), c.keys);
    EXPECT_EQ(plan_cruise_altitude, c.keys.empty() ? 0 : 31000);
    desk.key_log.clear();
    route_file_name = "P.RTE";
    load_route_file(1);
    ASSERT_GT(cruise_altitude, 0);
    const std::vector<host::KeyEventRecord> planned = {{key::kApAltitude, static_cast<uint32_t>(cruise_altitude)}};
    EXPECT_EQ(desk.keys_sent(key::kApAltitude), planned);
    if (!c.keys.empty()) { EXPECT_EQ(planned, c.keys); }
  }
}

// The demo's KSEAKPDX.RTE cut at every byte, inside a line too: each cut is either a plan the
// writer could have written (the file's first legs, the last one whole but for a shorter
// frequency, via or segment text) or refused as a missing file is; never a leg with a field read
// as 0. The three readers agree on which.
TEST_F(RouteFilesTest, AFileCutAnywhereLoadsAWrittenPrefixOrNothing) {
  std::string whole;
  ASSERT_TRUE(read_file(example_sim_folder() + "/vyr/flightplans/KSEAKPDX.RTE", whole));
  ASSERT_GT(whole.size(), 100u);
  plan("WHOLE.RTE", whole);
  ASSERT_EQ(load_route_file_cdu("WHOLE.RTE", 0), 1);
  const std::vector<RouteLeg> full(mod_route, mod_route + mod_route_last + 1);
  ASSERT_EQ(full.size(), 5u);
  auto prefix_of = [](const std::string& part, const std::string& of) { return of.compare(0, part.size(), part) == 0; };
  int loaded = 0, refused = 0;
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut) + ": ..." + whole.substr(cut > 20 ? cut - 20 : 0, cut > 20 ? 20 : cut));
    plan("CUT.RTE", whole.substr(0, cut));
    set_active_legs({make_leg("A", 1, 1, "APT", "---"), make_leg("DISCO", 0, 0, "WPT", "---"),
                     make_leg("C", 1, 3, "APT", "---")});
    copy_active_to_mod_route();
    route_state = 3;
    const int32_t took = load_route_file_cdu("CUT.RTE", 0);
    load_next_fpl("CUT.RTE", 1);
    if (took == 0) {
      ++refused;
      EXPECT_EQ(route_idents(mod_route, mod_route_last), (std::vector<std::string>{"A", "DISCO", "C"}));
      EXPECT_EQ(next_plan_last, -1);
      route_file_name = "CUT.RTE";
      EXPECT_EQ(load_route_file(1), 0);
      EXPECT_EQ(route_idents(active_route, active_route_last), (std::vector<std::string>{"A", "DISCO", "C"}));
      continue;
    }
    ++loaded;
    ASSERT_GE(mod_route_last, 1);
    ASSERT_LT(mod_route_last, static_cast<int32_t>(full.size()));
    EXPECT_EQ(next_plan_last, mod_route_last);
    for (int32_t i = 0; i <= mod_route_last; ++i) {
      SCOPED_TRACE(i);
      const RouteLeg& m = mod_route[i];
      const RouteLeg& f = full[static_cast<size_t>(i)];
      EXPECT_EQ(m.ident, f.ident);
      EXPECT_EQ(m.lat, f.lat);
      EXPECT_EQ(m.lon, f.lon);
      EXPECT_NE(m.lat, 0.0);
      EXPECT_NE(m.lon, 0.0);
      EXPECT_EQ(m.type, f.type);
      const bool last = i == mod_route_last;
      EXPECT_TRUE(last ? prefix_of(m.frequency, f.frequency) || f.frequency.empty() : m.frequency == f.frequency)
          << m.frequency;
      EXPECT_TRUE(last ? prefix_of(m.via, f.via) : m.via == f.via) << m.via;
      EXPECT_TRUE(last ? prefix_of(m.segment, f.segment) : m.segment == f.segment) << m.segment;
      EXPECT_EQ(next_plan[i].ident, m.ident);
      EXPECT_EQ(next_plan[i].lat, m.lat);
      EXPECT_EQ(next_plan[i].lon, m.lon);
    }
    route_file_name = "CUT.RTE";
    EXPECT_EQ(load_route_file(1), 1);
    EXPECT_EQ(active_route_last, mod_route_last);
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

// Every route the writer can write reads back as it was, by every reader: discontinuity and THEN
// rows, legs with holds, procedure legs with their vias and segment kinds, runway legs saved as
// waypoints, and positions on the earth's edges.
TEST_F(RouteFilesTest, EveryRouteTheWriterWritesReadsBack) {
  std::vector<RouteLeg> legs = {
      make_leg("KSEA", 47.450182, -122.312332, "APT"),
      make_leg("RW16C", 47.4638, -122.311, "RWY", "", "SEA3", "SID"),
      make_leg("TR162", 47.3, -122.3, "", "", "SEA3", "SID"),
      make_leg("SEA", 47.435398, -122.309998, "VOR", "116.80", "SEA3", "SID"),
      make_leg("DISCO", 0.0, 0.0, ""),
      make_leg("THEN", 0.0, 0.0, "OAWY", "", "J5"),
      make_leg("OLM", 46.9716, -122.902, "VOR", "113.40", "V23"),
      make_leg("HD245", 45.9, -122.7, "WPT", "", "BTG3", "STAR"),
      make_leg("FF10R", 45.6, -122.8, "WPT", "", "ILS10R", "APPR"),
      make_leg("NP", 90.0, -180.0, "WPT"),
      make_leg("SP", -90.0, 180.0, "INT"),
      make_leg("EQ", -0.000001, 0.000004, "NDB", "330"),
      make_leg("KPDX", 45.588684, -122.598171, "APT", "", "ILS10R", "APPR"),
  };
  legs[6].hold_number = 1;  // a hold at OLM: the file keeps the leg
  legs[4].course = -1.0;
  set_active_legs(legs);
  for (uint32_t with_header : {0u, 1u}) {
    SCOPED_TRACE(with_header);
    save_fpl_cruise_alt = with_header;
    cruise_altitude = with_header ? 16000 : 0;
    ASSERT_EQ(write_route_file("ALL.RTE"), 1);
    const std::vector<RouteLeg> written(active_route, active_route + active_route_last + 1);
    ASSERT_EQ(load_route_file_cdu("ALL.RTE", 0), 1);
    EXPECT_EQ(plan_cruise_altitude, with_header ? 16000 : 0);
    load_next_fpl("ALL.RTE", 1);
    const int32_t n = static_cast<int32_t>(written.size()) - 1;
    ASSERT_EQ(mod_route_last, n);
    ASSERT_EQ(next_plan_last, n);
    for (int32_t i = 0; i <= n; ++i) {
      SCOPED_TRACE(written[i].ident);
      for (const RouteLeg* r : {&mod_route[i], &next_plan[i]}) {
        EXPECT_EQ(r->ident, written[i].ident);
        EXPECT_NEAR(r->lat, written[i].lat, 0.000005);
        EXPECT_NEAR(r->lon, written[i].lon, 0.000005);
        EXPECT_EQ(r->type, written[i].type);
        EXPECT_EQ(r->via, written[i].via);
        EXPECT_EQ(r->segment, written[i].via.empty() ? "" : written[i].segment);
      }
    }
    route_file_name = "ALL.RTE";
    ASSERT_EQ(load_route_file(1), 1);
    EXPECT_EQ(active_route_last, n);
    EXPECT_EQ(active_route[4].ident, "DISCO");
    set_active_legs(legs);
  }
  build_stored_plan_list();
  EXPECT_EQ(stored_flight_plans[1].name, "ALL.RTE");
  EXPECT_EQ(stored_flight_plans[1].last_leg, 12);
}

// A route from the simulator's GPS can hold texts a typed route never does: an ident with a blank,
// an empty ident or type, a via with a blank. The writer keeps each field one token, so the file
// still reads back with every leg where it was.
TEST_F(RouteFilesTest, TextsWithBlanksOrNothingStillWriteAReadableFile) {
  std::vector<RouteLeg> legs = {
      make_leg("KSEA", 47.450182, -122.312332, "APT"),
      make_leg("MY FIX", 47.1, -122.5, "WPT", "", "V 23", "STAR"),
      make_leg("", 46.9, -122.7, ""),
      make_leg("OLM", 46.9716, -122.902, "VOR", "113 40"),
      make_leg("KPDX", 45.588684, -122.598171, "APT"),
  };
  set_active_legs(legs);
  ASSERT_EQ(write_route_file("GPS.RTE"), 1);
  ASSERT_EQ(load_route_file_cdu("GPS.RTE", 0), 1);
  ASSERT_EQ(mod_route_last, 4);
  const char* idents[] = {"KSEA", "MY_FIX", "---", "OLM", "KPDX"};
  for (int32_t i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mod_route[i].ident, idents[i]);
    EXPECT_NEAR(mod_route[i].lat, legs[i].lat, 0.000005);
    EXPECT_NEAR(mod_route[i].lon, legs[i].lon, 0.000005);
  }
  EXPECT_EQ(mod_route[1].via, "V_23");
  EXPECT_EQ(mod_route[1].segment, "STAR");
  EXPECT_EQ(mod_route[2].type, "WPT");
  EXPECT_EQ(mod_route[3].frequency, "113_40");
  build_stored_plan_list();
  EXPECT_EQ(stored_flight_plans[1].name, "GPS.RTE");
}

}  // namespace vyr::test

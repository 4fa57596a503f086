// The example data set: a Seattle to Portland plan gets its SID, STAR and approach through the
// selection handlers and the insertions, is executed, and is then edited on the active route.
#include <gtest/gtest.h>

#include <filesystem>

#include "flightplan/approach_lists.h"
#include "flightplan/exec_erase.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "navdb/airport_slots.h"
#include "navdb/nav_tables.h"
#include "tests/flightplan/route_fixture.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

void put_leg(int32_t i, const char* ident, double lat, double lon, const char* type) {
  mod_route[i] = make_leg(ident, lat, lon, type);
}

}  // namespace

TEST(ProcedureExample, SeattleToPortlandWithSidStarAndApproach) {
  // The plan begins a flight, which writes its flight log: the test runs in a copy of the example.
  TempSim tmp;
  std::filesystem::copy(example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
  sim_folder = tmp.root();
  load_config();
  load_nav_database();
  ASSERT_EQ(load_airport_slot("KSEA", 1), 1);
  ASSERT_EQ(load_airport_slot("KPDX", 2), 1);

  put_leg(0, "KSEA", 47.450182, -122.312332, "APT");
  put_leg(1, "YKM", 46.570301, -120.445000, "V");
  put_leg(2, "OLM", 46.971600, -122.902000, "V");
  put_leg(3, "KPDX", 45.588684, -122.598171, "APT");
  mod_route_last = 3;
  mod_wpt_index = 1;
  route_state = 1;

  build_sid_list("16C", "------");
  ASSERT_GE(airport_slots[1].sid_name_count, 1);
  sid_name = "SEA3";
  sid_transition = "YKM";
  dep_runway = "16C";
  select_sid_smiths(nullptr, 1, 0);
  EXPECT_EQ(mod_idents(),
            (Strings{"KSEA", "TR162", "HD180", "HD240", "OLM", "HAMMA", "YKM", "OLM", "KPDX"}));
  EXPECT_EQ(mod_route[4].type, "VOR");  // the SID's OLM is the navaid
  EXPECT_EQ(mod_route[4].frequency, "113.40");
  EXPECT_EQ(mod_route[6].segment, "");  // the en-route YKM stays, merged

  star_name = "------";
  star_transition = "OLM";
  arr_runway = "10R";
  build_star_list("10R", "OLM");
  ASSERT_EQ(airport_slots[2].star_name_count, 1);
  select_star_smiths(nullptr, 1, 0);
  EXPECT_EQ(mod_idents(), (Strings{"KSEA", "TR162", "HD180", "HD240", "OLM", "HAMMA", "YKM", "OLM",
                                   "PAKKN", "QUINT", "BTG", "HD250", "HD220", "SCOOT", "KPDX"}));
  EXPECT_EQ(mod_route[7].segment, "STAR");
  EXPECT_EQ(mod_route[8].via, "BTG3.OLM");
  EXPECT_EQ(mod_route[14].lat, airport_slots[2].latitude);

  approach_name = "ILS10R";
  approach_transition = "SCOOT";
  star_legs_runway = "10R";
  find_approach_legs();
  insert_approach_legs(1);
  // SCOOT ends the STAR and begins the approach: no discontinuity; the MAP leg ends the legs.
  EXPECT_EQ(mod_idents(), (Strings{"KSEA", "TR162", "HD180", "HD240", "OLM", "HAMMA", "YKM", "OLM",
                                   "PAKKN", "QUINT", "BTG", "HD250", "HD220", "SCOOT", "FF10R",
                                   "KPDX"}));
  EXPECT_EQ(mod_route[13].segment, "APPR");
  EXPECT_EQ(mod_route[13].speed, 190.0);
  EXPECT_EQ(mod_route[14].speed, 170.0);
  EXPECT_EQ(mod_route[14].altitude, 2300.0);
  EXPECT_EQ(mod_route[14].altitude_set, 3u);

  // As the RTE page leaves them: the typed origin, the destination whose slot is loaded.
  mod_origin_ident = "KSEA";
  dest_ident = "KPDX";
  route_state = 2;
  activate_mod_route();
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(active_idents(), mod_idents());
  EXPECT_EQ(sid_name_act, "SEA3");
  EXPECT_EQ(star_name_act, "BTG3");
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_GE(selected_approach_runway, 0);

  // On the active route, flying to QUINT, the STAR is chosen again: the arrival block, the
  // approach with it, is replaced and the aircraft is sent to the last leg before the block.
  active_wpt_index = 9;
  insert_star_legs_active();
  EXPECT_EQ(active_idents(), (Strings{"KSEA", "TR162", "HD180", "HD240", "OLM", "HAMMA", "YKM",
                                      "OLM", "PAKKN", "QUINT", "BTG", "HD250", "HD220", "SCOOT",
                                      "KPDX"}));
  EXPECT_EQ(active_wpt_index, 6);
  EXPECT_EQ(active_wpt_lat, active_route[6].lat);

  // The approach on the active route: its first fix replaces the STAR's last fix, as on the
  // modified route; no constraints.
  insert_approach_legs_active();
  ASSERT_EQ(active_route_last, 15);
  EXPECT_EQ(active_route[12].ident, "HD220");
  EXPECT_EQ(active_route[12].segment, "STAR");
  EXPECT_EQ(active_route[13].ident, "SCOOT");
  EXPECT_EQ(active_route[13].segment, "APPR");
  EXPECT_EQ(active_route[14].ident, "FF10R");
  EXPECT_EQ(active_route[14].speed, -999.0);
  EXPECT_EQ(active_route[14].altitude, -999.0);
  EXPECT_EQ(active_route[15].ident, "KPDX");
  EXPECT_EQ(active_route[15].altitude, 29.0);
}

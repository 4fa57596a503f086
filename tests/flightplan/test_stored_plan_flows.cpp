// A stored plan picked after a flight on the example data: the demo's route typed and flown to
// Portland, then a plan of the catalogue loaded over it. EXEC makes the plan a new route (its
// first leg, its airports, its approach); ERASE gives back the active route's airports, choices
// and holds; a plan saved and loaded again takes a new choice of its approach as a typed one does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/approach_lists.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/plan_intents.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "flightplan/stored_plans.h"
#include "frame/config.h"
#include "frame/module_reset.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using Strings = std::vector<std::string>;

namespace {

Strings idents(const RouteLeg* route, int32_t last) {
  Strings out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
  return out;
}

class StoredPlanFlow : public ::testing::Test {
 public:
  void SetUp() override {
    std::filesystem::copy(test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    start_module();
  }
  // The module as loaded in the example folder.
  void start_module() {
    reset_module_state();
    sim_folder = tmp.root();
    load_config();
    load_nav_database();
    ground_speed = 0.0;
    aircraft_lat = 45.5887;  // on the ground at Portland
    aircraft_lon = -122.5982;
  }

  void enter(const char* ident, int32_t line) {
    lookup_ident = ident;
    lookup_waypoint_entry(0);
    ASSERT_GE(candidate_count, 1) << ident;
    smiths_legs_entry(nullptr, line, 1);
  }

  // The approach chosen on the ARRIVALS page: ILS 10R from BTG.
  static void choose_ils10r() {
    approach_name = "ILS10R";
    approach_transition = "BTG";
    star_legs_runway = "10R";
    find_approach_legs();
    insert_approach_legs(1);
  }

  // The demo's route: KSEA OLM BTG KPDX, the BTG3 arrival and the ILS 10R from BTG, executed.
  void typed_demo_route() {
    start_module();
    set_route_airport("KSEA", 5);
    set_route_airport("KPDX", 6);
    route_state_step();
    enter("OLM", 1);
    enter("BTG", 2);
    ASSERT_EQ(load_airport_slot("KSEA", 1), 1);
    ASSERT_EQ(load_airport_slot("KPDX", 2), 1);
    arr_runway = "10R";
    build_star_list("10R", "------");
    ASSERT_GE(airport_slots[2].star_name_count, 1);
    select_star_smiths(nullptr, 1, 0);
    choose_ils10r();
    mod_origin_ident = "KSEA";
    dest_ident = "KPDX";
    route_state_step();
    activate_mod_route();
    ASSERT_EQ(route_state, 3u);
    ASSERT_GT(selected_approach_index, 0);
  }

  // The demo flown: the last leg is the active one.
  void flown_demo_route() {
    typed_demo_route();
    active_wpt_index = active_route_last;
    active_wpt_lat = active_route[active_wpt_index].lat;
    active_wpt_lon = active_route[active_wpt_index].lon;
  }

  int32_t catalogue_entry(const std::string& name) {
    build_stored_plan_list();
    for (int32_t i = 1; i <= stored_plan_count; ++i)
      if (stored_flight_plans[i].name == name) return i;
    ADD_FAILURE() << name << " is not listed";
    return 0;
  }

  // A stored-plan page's pick over the active route: the plan waits in mod_route for EXEC.
  void pick(const std::string& name) {
    ASSERT_EQ(load_stored_plan(catalogue_entry(name)), PlanIntentResult::kDone);
    route_state = 4;
  }

  std::string plans(const std::string& name) const { return tmp.path("\\vyr\\flightplans\\" + name); }

  test::TempSim tmp;
};

}  // namespace

// The plan read from a file is a new route however it becomes active: the SMITHS_FMS pick and
// EXEC, the C-17 pick (activated at once) and the MCU load. It starts at its first leg, its
// destination leg has the airport's elevation, and the approach of the old destination is gone.
TEST_F(StoredPlanFlow, APlanLoadedAfterAFlightIsANewRouteOnEveryUnit) {
  enum class Road { kPickAndExec, kPickActivatedAtOnce, kMcuLoad };
  for (Road road : {Road::kPickAndExec, Road::kPickActivatedAtOnce, Road::kMcuLoad}) {
    SCOPED_TRACE(static_cast<int>(road));
    flown_demo_route();
    ASSERT_EQ(active_wpt_index, 10);
    if (road == Road::kMcuLoad) {
      route_file_name = "KPDXKSEA.RTE";
      ASSERT_EQ(load_route_file(1), 1);
    } else {
      pick("KPDXKSEA.RTE");
      if (road == Road::kPickActivatedAtOnce) mod_wpt_index = 1;
      activate_mod_route();
    }
    EXPECT_EQ(route_state, 3u);
    EXPECT_EQ(idents(active_route, active_route_last), (Strings{"KPDX", "BTG", "OLM", "SEA", "KSEA"}));
    EXPECT_EQ(active_wpt_index, 1);
    EXPECT_EQ(active_wpt_lat, active_route[1].lat);
    EXPECT_EQ(dest_ident, "KSEA");
    EXPECT_EQ(origin_ident, "KPDX");
    EXPECT_DOUBLE_EQ(active_route[4].altitude, 430.0);  // KSEA's elevation, not "none"
    EXPECT_DOUBLE_EQ(active_route[0].altitude, 29.0);
    EXPECT_EQ(selected_approach_index, 0);
    EXPECT_EQ(selected_approach_runway, 0);
    EXPECT_EQ(format_route_file().find("ApproachInfo"), std::string::npos);
    EXPECT_EQ(mod_dest_ident, "");
  }
}

// The approach text of a picked plan belongs to that plan: another pick, an MCU load or ERASE
// takes it away, and the next EXEC selects no approach of it.
TEST_F(StoredPlanFlow, APickedPlansApproachGoesWithItsModification) {
  write_file_atomic(plans("WITHAPP.RTE"),
             "ApproachInfo=ILS16C_16C\r\n[FlightPlan]\r\n"
             "KPDX 45.58868 -122.59817 APT ---\r\nOLM 46.97160 -122.90200 VOR 113.40\r\n"
             "KSEA 47.45018 -122.31233 APT ---\r\n");
  struct Case {
    const char* what;
    void (*after_pick)(StoredPlanFlow&);
  };
  const Case cases[] = {
      {"ERASE, then EXEC of a modification", [](StoredPlanFlow&) {
         erase_route_modifications();
         route_state = 4;
       }},
      {"another plan picked", [](StoredPlanFlow& f) { f.pick("KPDXKSEA.RTE"); }},
      {"a plan loaded on the MCU", [](StoredPlanFlow&) {
         route_file_name = "KPDXKSEA.RTE";
         load_route_file(1);
         route_state = 4;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flown_demo_route();
    pick("WITHAPP.RTE");
    ASSERT_EQ(plan_approach_info, "ILS16C_16C");
    c.after_pick(*this);
    EXPECT_EQ(plan_approach_info, "");
    copy_active_to_mod_route();
    activate_mod_route();
    EXPECT_NE(approach_name, "ILS16C");
  }
  // Picked and executed, the plan's own approach is taken.
  flown_demo_route();
  pick("WITHAPP.RTE");
  activate_mod_route();
  EXPECT_EQ(approach_name, "ILS16C");
  ASSERT_GT(selected_approach_index, 0);
  EXPECT_STREQ(airport_slots[2].approaches[selected_approach_index].proc_name, "ILS16C");
}

// ERASE after a pick: the idents the pages show, the slots, the selections and leg 0's elevation
// are those of the active route again.
TEST_F(StoredPlanFlow, EraseAfterAPickGivesBackTheActiveRoutesAirports) {
  typed_demo_route();
  active_wpt_index = 3;
  const double leg0_altitude = active_route[0].altitude;
  const std::string star = star_name, approach = approach_name;
  const std::string dep_airport = dep_airport_ident, arr_airport = arr_airport_ident;
  pick("KPDXKSEA.RTE");
  ASSERT_STREQ(airport_slots[1].ident, "KPDX");
  ASSERT_STREQ(airport_slots[2].ident, "KSEA");
  EXPECT_DOUBLE_EQ(active_route[0].altitude, leg0_altitude);  // the flown route is not touched
  erase_route_modifications();
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(dest_ident, "KPDX");
  EXPECT_EQ(dep_airport_ident, dep_airport);
  EXPECT_EQ(arr_airport_ident, arr_airport);
  EXPECT_STREQ(airport_slots[1].ident, "KSEA");
  EXPECT_STREQ(airport_slots[2].ident, "KPDX");
  EXPECT_EQ(star_name, star);
  EXPECT_EQ(approach_name, approach);
  EXPECT_DOUBLE_EQ(active_route[0].altitude, leg0_altitude);
  EXPECT_DOUBLE_EQ(mod_route[0].altitude, leg0_altitude);
  EXPECT_EQ(idents(mod_route, mod_route_last), idents(active_route, active_route_last));
  // Executed afterwards, the route is still the one flown, at its waypoint.
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_EQ(dest_ident, "KPDX");
  EXPECT_GT(selected_approach_index, 0);
}

// A hold of the active route stays through a modification that takes its leg away: ERASE gives
// it back with its leg, EXEC removes it; a picked plan takes none of the old route's holds.
TEST_F(StoredPlanFlow, TheActiveRoutesHoldsComeBackWithErase) {
  for (int exec = 0; exec <= 1; ++exec) {
    SCOPED_TRACE(exec ? "EXEC" : "ERASE");
    typed_demo_route();
    active_wpt_index = 1;
    copy_active_to_mod_route();
    int32_t olm = 0;
    for (int32_t i = 1; i <= mod_route_last; ++i)
      if (mod_route[i].ident == "OLM") olm = i;
    ASSERT_GT(olm, 0);
    add_hold_at_leg(olm, 1);
    activate_mod_route();  // the hold at OLM is executed
    ASSERT_EQ(hold_count, 1);
    ASSERT_EQ(hold_list[1].committed, 1u);
    copy_active_to_mod_route();
    delete_leg_smiths(nullptr, olm, 1);  // a modification without OLM
    route_state = 4;
    ASSERT_NE(mod_route[olm].ident, "OLM");
    EXPECT_EQ(guided_hold(), 1);  // still flown until EXEC
    if (exec == 1) {
      activate_mod_route();
      EXPECT_EQ(hold_count, 0);
    } else {
      erase_route_modifications();
      ASSERT_EQ(hold_count, 1);
      EXPECT_EQ(hold_list[1].fix, "OLM");
      EXPECT_EQ(hold_list[1].active_leg, olm);
      EXPECT_EQ(hold_list[1].mod_leg, olm);
      EXPECT_EQ(mod_route[olm].hold_number, 1u);
      EXPECT_EQ(active_route[olm].hold_number, 1u);
    }
  }
  // A plan picked over a route with a hold: EXEC leaves no hold on the new route; ERASE keeps it.
  for (int exec = 0; exec <= 1; ++exec) {
    typed_demo_route();
    active_wpt_index = 1;
    copy_active_to_mod_route();
    add_hold_at_leg(2, 1);
    activate_mod_route();
    ASSERT_EQ(hold_count, 1);
    pick("KPDXKSEA.RTE");
    EXPECT_EQ(mod_route[2].hold_number, 0u);
    if (exec == 1) {
      activate_mod_route();
      EXPECT_EQ(hold_count, 0);
      EXPECT_EQ(active_route[2].hold_number, 0u);
    } else {
      erase_route_modifications();
      EXPECT_EQ(hold_count, 1);
      EXPECT_EQ(active_route[2].hold_number, 1u);
    }
  }
}

// Saved, loaded back and its approach chosen again, the plan keeps one approach: the loaded
// approach legs are replaced as the typed ones are.
TEST_F(StoredPlanFlow, ALoadedPlansApproachIsReplacedByANewChoiceOfIt) {
  typed_demo_route();
  const Strings typed = idents(active_route, active_route_last);
  copy_active_to_mod_route();
  route_state = 4;
  choose_ils10r();
  ASSERT_EQ(idents(mod_route, mod_route_last), typed);
  erase_route_modifications();

  ASSERT_EQ(save_active_plan("DEMO.RTE"), PlanIntentResult::kDone);
  pick("DEMO.RTE");
  ASSERT_EQ(idents(mod_route, mod_route_last), typed);
  for (int32_t i = 1; i < mod_route_last; ++i) {
    if (active_route[i].segment == "APPR") {
      EXPECT_EQ(mod_route[i].segment, "APPR") << mod_route[i].ident;
    }
  }
  choose_ils10r();
  EXPECT_EQ(idents(mod_route, mod_route_last), typed);
  activate_mod_route();
  EXPECT_EQ(idents(active_route, active_route_last), typed);
}

// SAVE refuses a name that would replace a .PLN plan or the .PLN import's own file, or that the
// catalogue would never list; nothing is written then. An existing route file is replaced.
TEST_F(StoredPlanFlow, SaveTakesOnlyNamesTheCatalogueListsAsRouteFiles) {
  typed_demo_route();
  const std::string pln = "<?xml version=\"1.0\"?>\n<SimBase.Document><FlightPlan.FlightPlan>\n";
  write_file_atomic(plans("MYPLN.PLN"), pln);
  write_file_atomic(plans("temp.rte"), "[FlightPlan]\r\n");
  write_file_atomic(plans("OLD.RTE"), "[FlightPlan]\r\n");
  struct Case {
    const char* name;
    bool saved;
  };
  const Case cases[] = {
      {"MYPLN.PLN", false}, {"NEW.pln", false}, {"TEMP.RTE", false}, {"temp.rte", false}, {"Temp.Rte", false},
      {"X.", false},        {"TRIP.TXT", false}, {"RTE", false},     {"OLD.RTE", true},   {"lower.rte", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string before;
    const bool existed = read_file(plans(c.name), before);
    EXPECT_EQ(save_active_plan(c.name), c.saved ? PlanIntentResult::kDone : PlanIntentResult::kNotWritten);
    std::string after;
    const bool exists = read_file(plans(c.name), after);
    if (c.saved) {
      EXPECT_NE(after.find("KPDX"), std::string::npos);
    } else {
      EXPECT_EQ(exists, existed);
      EXPECT_EQ(after, before);
    }
  }
  std::string text;
  ASSERT_TRUE(read_file(plans("MYPLN.PLN"), text));
  EXPECT_EQ(text, pln);
  EXPECT_GT(catalogue_entry("OLD.RTE"), 0);
  EXPECT_GT(catalogue_entry("lower.rte"), 0);
}

// A plan picked on the GNSXLS list and left without SELECT waits in mod_route; an edit of the
// active route then copies the flown route over it. The EXEC of that edit is no new route: the
// aircraft flies on from its waypoint, the picked plan's approach is not taken and the airports
// are the flown route's.
TEST_F(StoredPlanFlow, APickReplacedByAnEditOfTheActiveRouteLeavesNothingForExec) {
  write_file_atomic(plans("WITHAPP.RTE"),
                    "CruiseAlt=31000\r\nApproachInfo=ILS16C_16C\r\n[FlightPlan]\r\n"
                    "KPDX 45.58868 -122.59817 APT ---\r\nOLM 46.97160 -122.90200 VOR 113.40\r\n"
                    "KSEA 47.45018 -122.31233 APT ---\r\n");
  typed_demo_route();
  active_wpt_index = 3;
  const int32_t cruise = cruise_altitude;
  const std::string approach = approach_name;
  const int32_t selected = selected_approach_index;
  ASSERT_EQ(load_stored_plan(catalogue_entry("WITHAPP.RTE")), PlanIntentResult::kDone);
  ASSERT_EQ(route_state, 3u);  // the list leaves the state alone
  ASSERT_STREQ(airport_slots[2].ident, "KSEA");
  // The SMITHS_FMS RTE LEGS page: a copy of the flown route, one leg deleted, EXEC.
  copy_active_to_mod_route();
  EXPECT_EQ(plan_approach_info, "");
  EXPECT_EQ(plan_cruise_altitude, 0);
  EXPECT_EQ(new_plan_pending, 0u);
  EXPECT_EQ(origin_ident, "KSEA");
  EXPECT_EQ(dest_ident, "KPDX");
  EXPECT_EQ(approach_name, approach);
  EXPECT_STREQ(airport_slots[1].ident, "KSEA");
  EXPECT_STREQ(airport_slots[2].ident, "KPDX");
  delete_leg_smiths(nullptr, 5, 1);
  route_state = 4;
  activate_mod_route();
  EXPECT_EQ(active_wpt_index, 3);
  EXPECT_EQ(active_route[0].ident, "KSEA");
  EXPECT_EQ(cruise_altitude, cruise);
  EXPECT_EQ(selected_approach_index, selected);
  EXPECT_EQ(approach_name, approach);
}

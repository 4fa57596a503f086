// The stored-plan catalogue: which files it lists and in what order, its limits, pages and
// selection, the folder it lists, and the names it refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "tests/flightplan/route_files_fixture.h"

using namespace vyr;
using vyr::test::RouteFilesTest;

namespace {

// Gives three points for any pair of idents: from, MID and to, so the last leg index is 2. The
// coordinates are fixed and don't follow the idents; tests that use this text depend on the idents
// and the number of legs, not on where the airports really are.
std::string two_leg_plan(const std::string& from, const std::string& to) {
  return "[FlightPlan]\n" + from + " 47.45 -122.31 APT ---\nMID 46.5 -122.5 WPT ---\n" + to + " 45.59 -122.60 APT ---\n";
}

// The other layout a plan can have: key=value lines with numbered waypoints instead of one leg per
// line. The section name is in lower case here, and the plan must still be read.
const char* kPlnKeyValue =
    "[flightplan]\n"
    "departure_id=KSEA, N47* 27.01', W122* 18.74', +000433.00\n"
    "waypoint.0=KSEA, A, N47* 27.01', W122* 18.74', +000433.00,\n"
    "waypoint.1=KPDX, A, N45* 35.32', W122* 35.89', +000029.00,\n";

// The catalogue counts from 1, so the loop includes stored_plan_count itself; that last entry is
// NEW FPL.
std::vector<std::string> catalogue_names() {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= stored_plan_count; ++i) out.push_back(stored_flight_plans[i].name);
  return out;
}

}  // namespace

TEST_F(RouteFilesTest, CatalogueListsPlanFilesThenNewFpl) {
  plan("A.RTE", two_leg_plan("KSEA", "KPDX"));
  plan("b.pln", kPlnKeyValue);
  // The content of this plan is valid, so only its name can keep it out of the list. The same goes
  // for notes.txt, which fails on its extension, while C.Rte shows that the extension matches in
  // any case.
  plan("temp.rte", two_leg_plan("TMP1", "TMP2"));
  plan("notes.txt", two_leg_plan("TXT1", "TXT2"));
  plan("C.Rte", two_leg_plan("KPDX", "KSEA"));
  plan("D.RTE", "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\n");  // only the origin: not listed
  plan("E.RTE", "no plan here\n");
  build_stored_plan_list();
  // In the order the host lists a folder: by name without regard to case.
  EXPECT_EQ(catalogue_names(), (std::vector<std::string>{"A.RTE", "b.pln", "C.Rte", "NEW FPL"}));
  EXPECT_EQ(stored_plan_count, 4);
  EXPECT_EQ(stored_plan_pages, 1);
  EXPECT_EQ(stored_plan_index, 1);
  const StoredFlightPlan& a = stored_flight_plans[1];
  EXPECT_EQ(a.origin, "KSEA");
  EXPECT_EQ(a.destination, "KPDX");
  // last_leg is an index, not a count: KSEA is 0, MID is 1 and KPDX is 2.
  EXPECT_EQ(a.last_leg, 2);
  EXPECT_EQ(a.legs[1].ident, "MID");
  EXPECT_EQ(a.legs[1].type, "WPT");
  // Reading past the stored legs gives a default leg.
  EXPECT_EQ(a.legs[3].ident, "");
  EXPECT_EQ(a.legs[-1].ident, "");
  EXPECT_EQ(a.legs[9999].ident, "");
  const StoredFlightPlan& b = stored_flight_plans[2];
  EXPECT_EQ(b.origin, "KSEA");
  EXPECT_EQ(b.destination, "KPDX");
  EXPECT_EQ(b.legs[0].type, "APT");
  // The closing entry carries its label in origin, and that text differs from its name: NEXT FPL
  // against NEW FPL.
  const StoredFlightPlan& last = stored_flight_plans[4];
  EXPECT_EQ(last.origin, "NEXT FPL");
  EXPECT_EQ(last.destination, "");
  EXPECT_EQ(last.last_leg, 0);
}

// A page holds eight entries and NEW FPL takes one of them. Seven files make 8 entries on one
// page, eight files make 9 and open a second, and sixteen files make 17 and need a third.
TEST_F(RouteFilesTest, CataloguePages) {
  struct Case {
    int files;
    int count;
    int pages;
  };
  for (Case c : {Case{0, 1, 1}, Case{7, 8, 1}, Case{8, 9, 2}, Case{9, 10, 2}, Case{16, 17, 3}}) {
    SCOPED_TRACE(c.files);
    test::TempSim local;
    // Made even when the case has no files, so that case lists an empty folder and not a missing
    // one.
    make_directories(local.path("\\vyr\\flightplans"));
    for (int i = 0; i < c.files; ++i) {
      local.write("\\vyr\\flightplans\\P" + std::to_string(100 + i) + ".RTE", two_leg_plan("KSEA", "KPDX"));
    }
    build_stored_plan_list();
    EXPECT_EQ(stored_plan_count, c.count);
    EXPECT_EQ(stored_plan_pages, c.pages);
    EXPECT_EQ(stored_flight_plans[stored_plan_count].name, "NEW FPL");
  }
}

// The limit is 300 files, with NEW FPL added on top. Of P000 to P304 the first 300 by name stay,
// so entry 300 is P299.RTE and the last five files are dropped. The 301 entries fill 37 pages of
// eight and leave five for page 38.
TEST_F(RouteFilesTest, CatalogueHoldsThreeHundredPlans) {
  for (int i = 0; i < 305; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "P%03d.RTE", i);
    plan(name, two_leg_plan("KSEA", "KPDX"));
  }
  build_stored_plan_list();
  EXPECT_EQ(stored_plan_count, 301);
  EXPECT_EQ(stored_flight_plans[300].name, "P299.RTE");
  EXPECT_EQ(stored_flight_plans[301].name, "NEW FPL");
  EXPECT_EQ(stored_plan_pages, 38);
}

// Rebuilding doesn't pull the selection back into range: index 5 survives although only two
// entries exist. Code that reads the index after a rebuild can't assume that it points at a listed
// plan.
TEST_F(RouteFilesTest, CatalogueKeepsTheSelectedEntry) {
  plan("A.RTE", two_leg_plan("KSEA", "KPDX"));
  stored_plan_index = 5;
  build_stored_plan_list();
  EXPECT_EQ(stored_plan_count, 2);
  EXPECT_EQ(stored_plan_index, 5);
}

TEST_F(RouteFilesTest, CatalogueOfAMissingFolderIsNewFplAlone) {
  flight_plans_folder = sim.path("\\nowhere");
  build_stored_plan_list();
  EXPECT_EQ(stored_plan_count, 1);
  EXPECT_EQ(stored_plan_pages, 1);
  EXPECT_EQ(stored_flight_plans[1].name, "NEW FPL");
}

// Both folders exist and hold a valid plan, yet only the aircraft's is listed: it replaces the
// general folder, and the two are not merged.
TEST_F(RouteFilesTest, CatalogueListsTheAircraftFolder) {
  sim.write("\\acft\\ACFT.RTE", two_leg_plan("KSEA", "KPDX"));
  sim.write("\\cfg\\CFG.RTE", two_leg_plan("KSEA", "KPDX"));
  flight_plans_folder = sim.path("\\cfg");
  aircraft_flight_plans_folder = sim.path("\\acft");
  build_stored_plan_list();
  EXPECT_EQ(catalogue_names(), (std::vector<std::string>{"ACFT.RTE", "NEW FPL"}));
}

// The four files have the same valid content, so the names alone decide. A control character, a
// colon and two dots in a row each keep a file out.
TEST_F(RouteFilesTest, CatalogueSkipsNamesThatAreNotPlainFileNames) {
  plan("GOOD.RTE", two_leg_plan("KSEA", "KPDX"));
  plan("bad\x01name.RTE", two_leg_plan("KSEA", "KPDX"));
  plan("x:y.RTE", two_leg_plan("KSEA", "KPDX"));
  plan("a..b.RTE", two_leg_plan("KSEA", "KPDX"));
  build_stored_plan_list();
  EXPECT_EQ(catalogue_names(), (std::vector<std::string>{"GOOD.RTE", "NEW FPL"}));
}

// The catalogue and the route loader each read the same file, and both must find the same legs;
// otherwise the list would show a plan other than the one loaded.
TEST_F(RouteFilesTest, CatalogueEntryLoadsIntoTheModifiedRoute) {
  plan("SEAPDX.RTE", test::kSeaPdxRte);
  build_stored_plan_list();
  ASSERT_EQ(stored_plan_count, 2);
  load_route_file_cdu(stored_flight_plans[1].name, 0);
  EXPECT_EQ(mod_route_last, stored_flight_plans[1].last_leg);
  for (int32_t i = 0; i <= mod_route_last; ++i) EXPECT_EQ(mod_route[i].ident, stored_flight_plans[1].legs[i].ident);
}

TEST(StoredPlansExample, TheExampleFolderHoldsTwoPlans) {
  // Only route files there, so listing reads and never writes.
  sim_folder = test::example_sim_folder();
  build_stored_plan_list();
  EXPECT_EQ(catalogue_names(), (std::vector<std::string>{"KPDXKSEA.RTE", "KSEAKPDX.RTE", "NEW FPL"}));
  // KPDXKSEA sorts before KSEAKPDX, so the Seattle to Portland plan is entry 2.
  const StoredFlightPlan& sea_pdx = stored_flight_plans[2];
  EXPECT_EQ(sea_pdx.origin, "KSEA");
  EXPECT_EQ(sea_pdx.destination, "KPDX");
  EXPECT_EQ(sea_pdx.last_leg, 4);
  EXPECT_EQ(sea_pdx.legs[2].ident, "OLM");
  EXPECT_EQ(sea_pdx.legs[2].via, "V23");
  EXPECT_EQ(sea_pdx.legs[1].frequency, "116.80");
}

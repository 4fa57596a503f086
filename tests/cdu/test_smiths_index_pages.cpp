// INIT/REF INDEX with SAVE FPL, IDENT, TEMP NAV SUMMARY and STORED FLIGHT PLANS.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "platform/win32/files.h"
#include "tests/cdu/smiths_fixture.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

using test::SmithsCdu;
using IndexPages = SmithsCdu;

TEST_F(IndexPages, InitRefIndexPromptsLeadToTheirPages) {
  const struct {
    const char* key;
    int32_t page;
  } keys[] = {{"1L", 25}, {"2L", 26}, {"3L", 3}, {"4L", 27}, {"5L", 12}, {"1R", 28}, {"2R", 1}};
  for (const auto& k : keys) {
    smiths_page = 23;
    smiths_perf_subpage = smiths_pos_subpage = 2;
    key(k.key);
    draw();
    EXPECT_EQ(text_at(63, 0), "INIT/REF   INDEX");
    EXPECT_EQ(smiths_page, k.page) << k.key;
    EXPECT_EQ(smiths_perf_subpage, k.page == 3 ? 1 : 2) << k.key;
    EXPECT_EQ(smiths_pos_subpage, k.page == 26 ? 1 : 2) << k.key;
  }
  for (const char* k : {"4R", "5R", "6L"}) {
    smiths_page = 23;
    key(k);
    draw();
    EXPECT_EQ(smiths_page, 23) << k;
  }
  EXPECT_EQ(text_at(137, 66), "FLIGHT PLANS>");
  EXPECT_EQ(text_at(180, 198), "SAVE FPL>");
}

// SAVE FPL lists the saved plan on STORED FLIGHT PLANS at once.
TEST_F(IndexPages, ASavedPlanIsListedAtOnce) {
  test::TempSim tmp;
  make_directories(tmp.path("\\vyr\\flightplans"));
  build_stored_plan_list();
  ASSERT_EQ(stored_plan_count, 1);
  test::active_plan({"KSEA", "L1", "KPDX"});
  smiths_page = 23;
  key("6R");
  draw();
  ASSERT_EQ(smiths_message, "KSEAKPDX.RTE Saved");
  smiths_page = 1;
  draw();
  EXPECT_EQ(text_at(0, 33), "KSEAKPDX.RTE");
  EXPECT_EQ(text_at(0, 66), "NEW FPL");
}

TEST_F(IndexPages, SaveFplNamesTheFileAfterTheRouteOrTheEntry) {
  test::TempSim tmp;
  make_directories(tmp.path("\\vyr\\flightplans"));
  smiths_page = 23;
  route_state = 1;
  key("6R");
  draw();
  EXPECT_EQ(smiths_message, "NO ACTIVE FLIGHT PLAN");
  smiths_message.clear();

  test::active_plan({"KSEA", "L1", "KPDX"});
  key("6R");
  draw();
  EXPECT_EQ(smiths_message, "KSEAKPDX.RTE Saved");
  EXPECT_TRUE(file_exists(tmp.path("\\vyr\\flightplans\\KSEAKPDX.RTE")));
  EXPECT_TRUE(smiths_scratchpad.empty());

  // A name with its own "." is kept as typed; the catalogue lists no .TXT file, so it is not saved.
  smiths_scratchpad = "TRIP.TXT";
  key("6R");
  draw();
  EXPECT_EQ(smiths_message, "TRIP.TXT Unable to Save");
  EXPECT_FALSE(file_exists(tmp.path("\\vyr\\flightplans\\TRIP.TXT")));
  smiths_scratchpad = "TRIP";
  key("6R");
  draw();
  EXPECT_EQ(smiths_message, "TRIP.RTE Saved");
  // Names the catalogue would not list as route files, or the file the .PLN import writes.
  for (const char* name : {"X.", "MYPLN.PLN", "TEMP"}) {
    smiths_scratchpad = name;
    key("6R");
    draw();
    const std::string file = std::string(name) + (std::string(name).find('.') == std::string::npos ? ".RTE" : "");
    EXPECT_EQ(smiths_message, file + " Unable to Save");
    EXPECT_FALSE(file_exists(tmp.path("\\vyr\\flightplans\\" + file))) << file;
  }
  // A name that leaves the folder is not written.
  smiths_scratchpad = "../UP";
  key("6R");
  draw();
  EXPECT_EQ(smiths_message, "../UP Unable to Save");
}

TEST_F(IndexPages, IdentShowsTheModelRatingAndDataCycle) {
  model_id = "B737-800";
  eng_thrust_k = 24;
  nav_data_cycle_text = "AIRAC 0613";
  nav_data_validity_text = "21DEC18JAN";
  smiths_page = 25;
  draw();
  EXPECT_EQ(text_at(63, 0), "IDENT");
  EXPECT_EQ(text_at(0, 33), "B737-800");
  EXPECT_EQ(text_at(240, 33), "24 K");
  EXPECT_EQ(text_at(0, 66), "AIRAC 0613");
  EXPECT_EQ(text_at(130, 66), "21DEC18JAN");
  EXPECT_EQ(text_at(272.0f - 5.5f * 19, 22), "E N G   R A T I N G");
  EXPECT_EQ(text_at(272.0f - 9.0f * 10, 198), "POS  INIT>");
  eng_thrust_k = 0;
  draw();
  EXPECT_FALSE(drew(" 0 K"));
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 26);
  smiths_page = 29;
  draw();
  EXPECT_EQ(text_at(12, 0), "TEMP  NAV  SUMMARY");
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 23);
}

TEST_F(IndexPages, StoredFlightPlansSixAPage) {
  for (int i = 1; i <= 12; ++i) stored_flight_plans[i].name = "PLAN" + std::to_string(i) + ".RTE";
  stored_flight_plans[13].name = "NEW FPL";
  stored_flight_plans[13].origin = "NEXT FPL";
  stored_plan_count = 13;
  smiths_page = 1;
  draw();
  EXPECT_EQ(text_at(10, 0), "STORED FLIGHT PLANS");
  EXPECT_EQ(text_at(225, 0), " 1 /  3");
  EXPECT_EQ(text_at(0, 33), "PLAN1.RTE");
  EXPECT_EQ(text_at(0, 198), "PLAN6.RTE");
  key("PREV PAGE");
  draw();
  draw();
  EXPECT_EQ(text_at(225, 0), " 3 /  3");
  EXPECT_EQ(text_at(0, 33), "NEW FPL");
  EXPECT_EQ(text_at(0, 66), "");
  key("2L");  // an empty row
  draw();
  EXPECT_EQ(smiths_page, 1);
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(smiths_stored_page, 1);
  // NEW FPL starts an empty plan and shows RTE.
  smiths_stored_page = 3;
  route_state = 0;
  key("1L");
  draw();
  EXPECT_EQ(smiths_page, 22);
  EXPECT_EQ(smiths_rte_subpage, 1);
  EXPECT_EQ(mod_route_last, -1);
  EXPECT_EQ(route_state, 2u);
}

TEST_F(IndexPages, AStoredPlanPickedWhileARouteWaitsForExecKeepsItWaiting) {
  for (int i = 1; i <= 5; ++i) stored_flight_plans[i].name = "PLAN" + std::to_string(i) + ".RTE";
  stored_flight_plans[6].name = "NEW FPL";
  stored_flight_plans[6].origin = "NEXT FPL";
  stored_plan_count = 6;
  // Row 6 (6L) and, on a catalogue of one entry, row 1 (1L) pick NEW FPL.
  const struct {
    uint32_t before;
    uint32_t after;
  } cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4}};
  for (const char* k : {"6L", "1L"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(k) + " from " + std::to_string(c.before));
      if (std::string(k) == "1L") {
        stored_flight_plans[1] = stored_flight_plans[6];
        stored_plan_count = 1;
      }
      smiths_page = 1;
      smiths_stored_page = 1;
      route_state = c.before;
      key(k);
      draw();
      EXPECT_EQ(smiths_page, 22);
      EXPECT_EQ(route_state, c.after);
    }
  }
}

// A catalogue entry whose file has gone since the list was built: the page says so and the
// plan in hand stays as it was.
TEST_F(IndexPages, AStoredPlanThatCannotBeReadChangesNothing) {
  test::TempSim tmp;
  for (const auto& f : test::kUnloadablePlanFiles) {
    SCOPED_TRACE(f.what);
    if (f.text == nullptr) std::filesystem::remove(tmp.path("\\vyr\\flightplans\\GONE.RTE"));
    else tmp.write("\\vyr\\flightplans\\GONE.RTE", f.text);
    stored_flight_plans[1].name = "GONE.RTE";
    stored_flight_plans[1].origin = "KSEA";
    stored_flight_plans[2].name = "NEW FPL";
    stored_flight_plans[2].origin = "NEXT FPL";
    stored_plan_count = 2;
    active_route_last = 3;
    mod_route_last = 3;
    route_state = 3;
    smiths_page = 1;
    smiths_message.clear();
    draw();
    key("1L");
    draw();
    EXPECT_EQ(smiths_message, "UNABLE TO LOAD FP");
    EXPECT_EQ(smiths_page, 1);
    EXPECT_EQ(mod_route_last, 3);
    EXPECT_EQ(route_state, 3u);
    // Listed afresh, the catalogue leaves the file out.
    build_stored_plan_list();
    EXPECT_EQ(stored_plan_count, 1);
    EXPECT_EQ(stored_flight_plans[1].name, "NEW FPL");
  }
}

}  // namespace
}  // namespace vyr

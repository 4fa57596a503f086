// The C-17 CDU page set through its draw entry: the frame and its key flags, the index pages,
// the pages it shares with the SMITHS_FMS (which then read this unit's line key, scratchpad and
// message), POSITION FIX, STANDARD HOLD, DUPLICATE NAMES, PROGRESS, NAV SENSORS and its
// flight-plan forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cdu/c17cdu_draw.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_perf_entries.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "navdb/waypoint_lookup.h"
#include "flightplan/route_files.h"
#include "tests/cdu/smiths_host_fixture.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

// 365 x 289 units drawn on a surface of that many pixels, so grid points are pixels.
class C17Cdu : public test::SmithsCduWithHost {
 protected:
  void SetUp() override {
    SmithsCduWithHost::SetUp();
    c17_surface_.set_recorder(&rec_);
    display_power = 1;
    c17cdu_page = 23;
  }
  void c17_draw(uint32_t mode = 1) {
    rec_.clear();
    draw_c17cdu_display(&c17cdu_state, c17_surface_.hdc(), c17_surface_.width(), c17_surface_.height(), mode);
  }
  // An entry in this unit's scratchpad and a line key, then one frame.
  void c17_enter(const std::string& text, int32_t lsk) {
    c17cdu_message.clear();
    c17cdu_scratchpad = text;
    c17cdu_lsk = lsk;
    c17_draw();
  }
  void c17_key(int32_t lsk) {
    c17cdu_lsk = lsk;
    c17_draw();
  }
  gp::PixelSurface c17_surface_{365, 289};
};

TEST_F(C17Cdu, TheFrameKeepsKeysWhileDarkAndClearsThemAfterAPage) {
  display_power = 0;
  c17cdu_lsk = 1;
  c17cdu_next_page_key = c17cdu_next_page_key_2 = 1;
  c17_draw();
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  EXPECT_EQ(c17cdu_lsk, 1);
  EXPECT_EQ(c17cdu_page, 23);
  display_power = 1;
  c17_draw(2);
  EXPECT_EQ(c17cdu_lsk, 1);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  c17_draw(1);
  EXPECT_EQ(c17cdu_page, 25);  // 1L of MSN INDEX
  EXPECT_EQ(c17cdu_lsk, 0);
  EXPECT_EQ(c17cdu_next_page_key, 0u);
  EXPECT_EQ(c17cdu_next_page_key_2, 0u);
  const auto strings = rec_.of_kind(gp::RecordKind::DrawString);
  ASSERT_FALSE(strings.empty());
  EXPECT_EQ(strings.front()->text_hint, gp::TextRenderingHintAntiAlias);
  // Pages without a function draw nothing; every number is safe.
  for (int32_t p : {-5, 0, 2, 9, 31, 41, 49, 1000}) {
    c17cdu_page = p;
    c17_key(3);
    EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0) << p;
    EXPECT_EQ(c17cdu_page, p);
  }
  // The grid: 365 x 289 on the set's own pages; a surface twice that size doubles every point.
  c17cdu_page = 23;
  c17_draw();
  const gp::DrawRecord* title = rec_.find_text("MSN INDEX");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->device[0].X, 110.0f);
  gp::PixelSurface big(730, 578);
  big.set_recorder(&rec_);
  rec_.clear();
  draw_c17cdu_display(&c17cdu_state, big.hdc(), 730, 578, 1);
  EXPECT_FLOAT_EQ(rec_.find_text("MSN INDEX")->device[0].X, 220.0f);
  // Nothing of the SMITHS_FMS unit changes.
  EXPECT_EQ(smiths_page, 25);
}

TEST_F(C17Cdu, MsnIndexPromptsLeadToTheirPages) {
  const struct {
    int32_t lsk;
    int32_t page;
  } keys[] = {{1, 25}, {2, 48}, {3, 22}, {4, 3}, {6, 27}, {7, 12}, {9, 23}, {10, 23}, {5, 23}, {11, 23}, {12, 23}};
  stored_plan_count = 0;
  for (const auto& k : keys) {
    SCOPED_TRACE(k.lsk);
    c17cdu_page = 23;
    c17_key(k.lsk);
    EXPECT_EQ(c17cdu_page, k.page);
  }
  // FLIGHT PLANS> is inverse and does nothing without a stored plan.
  c17cdu_page = 23;
  c17_key(8);
  EXPECT_EQ(c17cdu_page, 23);
  const gp::DrawRecord* fp = rec_.find_text("FLIGHT PLANS>");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(fp->color, 0xFF000000u);
  stored_plan_count = 1;
  c17_key(8);
  EXPECT_EQ(c17cdu_page, 1);
  c17cdu_page = 23;
  c17_draw();
  EXPECT_EQ(rec_.find_text("FLIGHT PLANS>")->color, 0xFF00FA00u);
}

TEST_F(C17Cdu, MsnInitializeShowsDateTimeGroupAndPosition) {
  sim.zulu_seconds = 9 * 3600 + 5 * 60;
  sim.zulu_day_of_year = 41;  // 10 FEB
  sim.zulu_year = 2026;
  clock_second = 42;
  aircraft_lat = 47.0 + 26.0 / 60.0 + 58.3 / 3600.0;
  aircraft_lon = 7.0 + 30.0 / 60.0 + 12.3 / 3600.0;
  c17cdu_page = 25;
  c17_draw();
  EXPECT_EQ(text_at(220, 165), "090507z/100226") << dump();
  EXPECT_EQ(text_at(0, 206), "N47\xC2\xB0" "26'58");
  EXPECT_EQ(text_at(150, 206), "E007\xC2\xB0" "30'12");
  c17_key(12);
  EXPECT_EQ(c17cdu_page, 23);
}

// The C-17 TOLD page before the top of climb is the TAKEOFF REF page: with an empty scratchpad
// its 1R, 2R and 3R act as 4R and open the route page while there is no route.
TEST_F(C17Cdu, ToldEmptySpeedKeysActAsTheRoutePrompt) {
  for (int32_t k : {6, 7, 8, 9}) {
    SCOPED_TRACE(k);
    route_state = 0;
    toc_passed = 0;
    c17cdu_page = 27;
    c17cdu_scratchpad.clear();
    c17_key(k);
    EXPECT_EQ(c17cdu_page, 22);
  }
}

TEST_F(C17Cdu, PerfInitOnTheC17ChangesTheSameValuesWithItsOwnMessageLine) {
  c17cdu_page = 3;
  smiths_perf_subpage = 1;
  smiths_message = "KEEP";
  smiths_scratchpad = "SMITHS";
  c17_enter("FL350", 6);
  EXPECT_EQ(cruise_altitude, 35000);
  EXPECT_EQ(c17cdu_scratchpad, "");
  EXPECT_EQ(smiths_scratchpad, "SMITHS");
  c17_enter("201", 5);
  EXPECT_EQ(c17cdu_message, "INVALID ENTRY");
  EXPECT_EQ(smiths_message, "KEEP");
  // The bottom line of this unit shows its own message.
  EXPECT_EQ(text_at(0, 227 * 289.0f / 245.0f), "");
  c17_draw();
  EXPECT_TRUE(drew("INVALID ENTRY"));
  EXPECT_FALSE(drew("KEEP"));
  // The sub-page is the shared one; 6R leads to this set's TAKEOFF REF.
  smiths_perf_subpage = 2;
  c17_draw();
  EXPECT_TRUE(drew("PERF  LIMITS"));
  smiths_perf_subpage = 1;
  c17_key(12);
  EXPECT_EQ(c17cdu_page, 27);
  EXPECT_EQ(smiths_page, 25);
  c17_draw();
  EXPECT_TRUE(drew("TAKEOFF  REF"));
  toc_passed = 1;
  c17_draw();
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
}

TEST_F(C17Cdu, FltPlanIsRteLegsWithItsOwnTitleConstraintTextAndPrompts) {
  test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
  active_route[2].speed = mod_route[2].speed = 250;
  active_route[2].altitude = mod_route[2].altitude = 10000;
  active_route[3].altitude = mod_route[3].altitude = 24000;
  c17cdu_page = 6;
  c17_draw();
  EXPECT_TRUE(drew("FLT  PLAN")) << dump();
  auto at = [&](float x, float y) { return text_at(x, y); };
  EXPECT_EQ(at(130, 33), "- - - - / - - - - - -");
  EXPECT_EQ(at(130, 66), "  250 / 10000");
  EXPECT_EQ(at(140, 99), "- - - - / FL240");
  EXPECT_FALSE(drew("R N P / A C T U A L"));
  EXPECT_EQ(at(150, 209), "RTE DATA >");
  // A typed ident goes in through the C-17 form with the C-17 scratchpad.
  test::small_nav_world();
  c17_enter("DEF", 2);
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last),
            (std::vector<std::string>{"KSEA", "L1", "DEF", "DISCO", "L2", "L3", "KPDX"}));
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(c17cdu_scratchpad, "");
  EXPECT_EQ(at(0, 209), "< ERASE");
  // In a modification the pages start at the leg last put in.
  c17_draw();
  EXPECT_EQ(at(0, 33), "DEF  ");
  // Several candidates open DUPLICATE NAMES, which puts the pick in after the row's leg before.
  c17_enter("ABC", 3);
  EXPECT_EQ(c17cdu_page, 47);
  // Row 3 of a page that starts at DEF (leg 2) is leg 4: the pick goes in at 4.
  EXPECT_EQ(c17cdu_ref_leg, 3);
  c17_key(1);
  EXPECT_EQ(c17cdu_page, 6);
  EXPECT_EQ(mod_route[4].ident, "ABC");
  EXPECT_EQ(route_state, 3u);  // DUPLICATE NAMES activates at once
  // DELETE on this unit is CLR, and deleting activates at once.
  c17cdu_page = 6;
  ASSERT_EQ(route_state, 3u);
  c17cdu_message = "CLR";
  c17cdu_lsk = 2;
  c17_draw();
  EXPECT_EQ(c17cdu_message, "");
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(test::legs_of(active_route, active_route_last), test::legs_of(mod_route, mod_route_last));
}

// FLT PLAN cuts a long ident before its constraint column with the continues mark; the
// DUPLICATE NAMES pick on a route without room is refused and nothing is activated.
TEST_F(C17Cdu, FltPlanCutsALongIdentAndAPickWithoutRoomChangesNothing) {
  test::active_plan({"KSEA", "LONGINTERSECTN", "L2", "KPDX"});
  c17cdu_page = 6;
  c17_draw();
  const std::string mark = "\xE2\x80\xA6";  // "…" as the recorder logs it
  const std::string row = text_at(0, 33);
  ASSERT_GT(row.size(), mark.size()) << dump();
  EXPECT_EQ(row.compare(0, 4, "LONG"), 0) << row;
  EXPECT_NE(row.find(mark), std::string::npos) << row;
  EXPECT_EQ(text_at(130, 33), "- - - - / - - - - - -");

  std::vector<std::string> legs{"KSEA"};
  for (int i = 1; i < kInsertionLastMax; ++i) legs.push_back(i == 4 ? "DISCO" : "W" + std::to_string(i));
  legs.push_back("KPDX");
  test::active_plan(legs);
  const std::vector<std::string> before = test::legs_of(active_route, active_route_last);
  test::small_nav_world();
  c17cdu_page = 6;
  c17_enter("ABC", 2);  // two candidates: DUPLICATE NAMES
  ASSERT_EQ(c17cdu_page, 47);
  c17_key(1);
  EXPECT_EQ(c17cdu_message, "INVALID ENTRY");
  EXPECT_EQ(test::legs_of(active_route, active_route_last), before);
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last), before);
  EXPECT_EQ(route_state, 3u);
}

TEST_F(C17Cdu, PositionFixPairsAndClear) {
  test::small_nav_world();
  c17cdu_page = 37;
  c17_enter("DEF", 2);
  EXPECT_EQ(fix_info_table[1].ident, "DEF");
  const struct {
    const char* entry;
    bool ok;
    double radial, distance;
    const char* shown;
  } pairs[] = {{"090/025", true, 90, 25, "090 /25.0"}, {"000/025", true, 360, 25, "360 /25.0"},
               {"/025", true, 0, 25, "--- /25.0"},      {"/25", false, 0, 0, "---/---.-"},
               {"090", false, 0, 0, "---/---.-"},       {"090/0", false, 0, 0, "---/---.-"},
               {"090/999", false, 0, 0, "---/---.-"},   {"090/-5", true, 90, -5, "090 /-5.0"},
               {"0900000/0250000", false, 0, 0, "---/---.-"}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.entry);
    fix_info_table[1].rings[1] = FixInfoRing{};
    c17_enter(p.entry, 3);
    EXPECT_EQ(c17cdu_message, p.ok ? "" : "INVALID ENTRY");
    EXPECT_DOUBLE_EQ(fix_info_table[1].rings[1].radial, p.radial);
    EXPECT_DOUBLE_EQ(fix_info_table[1].rings[1].distance, p.distance);
    EXPECT_EQ(text_at(10, 124), p.shown);
  }
  c17_enter("090/025", 4);
  c17_enter("180/010", 5);
  c17cdu_message = "CLR";
  c17cdu_lsk = 4;
  c17_draw();
  EXPECT_DOUBLE_EQ(fix_info_table[1].rings[2].distance, 0.0);
  EXPECT_DOUBLE_EQ(fix_info_table[1].rings[3].distance, 10.0);
  EXPECT_EQ(c17cdu_message, "");
  c17cdu_message = "CLR";
  c17cdu_lsk = 2;
  c17_draw();
  EXPECT_EQ(fix_info_table[1].ident, "");
  EXPECT_EQ(text_at(10, 83), "-----");
  EXPECT_EQ(text_at(100, 83), "---/---");
  c17_enter("ZZZ", 2);
  EXPECT_EQ(c17cdu_message, "NOT IN DATABASE");
  EXPECT_EQ(c17cdu_scratchpad, "ZZZ");
}

TEST_F(C17Cdu, StandardHoldEntriesAndInsertOnlyWhileARouteWaits) {
  c17cdu_page = 39;
  const struct {
    const char* entry;
    int32_t lsk;
    bool ok;
    bool cleared;
  } cases[] = {{"270", 1, true, false},  {"361", 1, false, false}, {"R", 2, true, false}, {"L", 2, true, false},
               {"X", 2, false, false},   {"/2", 6, true, true},    {"5", 6, true, true},  {"/0.5", 6, false, false},
               {"10", 6, false, false},  {"0.5", 6, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    c17_enter(c.entry, c.lsk);
    EXPECT_EQ(c17cdu_message, c.ok ? "" : "INVALID ENTRY");
    EXPECT_EQ(c17cdu_scratchpad, c.cleared ? "" : c.entry);
  }
  hold_list[1].leg_kind = 1;
  hold_list[1].leg_minutes = 2.0;
  hold_list[1].inbound_course = 270;
  hold_list[1].turn = 2;
  c17_draw();
  EXPECT_EQ(text_at(240, 42), "2.0 / --.-");
  EXPECT_EQ(text_at(12, 42), "270\xC2\xB0");
  EXPECT_EQ(text_at(12, 83), "L");
  hold_list[1].leg_kind = 2;
  hold_list[1].leg_nm = 5;
  c17_draw();
  EXPECT_EQ(text_at(240, 42), "-.- / 5.0");
  const struct {
    uint32_t state;
    bool acts;
  } states[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}};
  for (const auto& s : states) {
    SCOPED_TRACE(s.state);
    test::active_plan({"KSEA", "L1", "KPDX"});
    route_state = s.state;
    c17cdu_page = 39;
    c17_draw();
    EXPECT_EQ(drew("*INSERT"), s.acts);
    c17_key(11);
    EXPECT_EQ(c17cdu_page, s.acts ? 6 : 39);
    EXPECT_EQ(route_state, s.acts ? 3u : s.state);
  }
}

TEST_F(C17Cdu, DuplicateNamesRowsArrowsAndPick) {
  test::active_plan({"KSEA", "L1", "KPDX"});
  candidate_count = 0;
  const struct {
    const char* id;
    double lat, lon;
  } c[] = {{"ABC", -33.5, 151.2}, {"ABC", 47.4, -122.3}};
  for (const auto& e : c) candidate_waypoints[++candidate_count] = test::nav_record(e.id, e.lat, e.lon, "V", "113.10");
  dup_names_first = 1;
  c17cdu_ref_leg = 0;
  c17cdu_page = 47;
  c17_draw();
  EXPECT_EQ(text_at(0, 41), "*ABC       S33/E151         113.10");
  EXPECT_EQ(text_at(0, 74), "*ABC       N47/W122         113.10");
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawLine), 3);  // only the down arrow
  c17cdu_scroll_up_key = 1;
  c17_draw();
  EXPECT_EQ(dup_names_first, 1);
  c17cdu_scroll_up_key = 0;
  c17cdu_scroll_down_key = 1;
  c17_draw();
  c17cdu_scroll_down_key = 0;
  EXPECT_EQ(dup_names_first, 2);
  c17_key(3);  // no candidate on row 3
  EXPECT_EQ(c17cdu_page, 47);
  c17_key(1);
  EXPECT_EQ(c17cdu_page, 6);
  EXPECT_EQ(active_route[1].ident, "ABC");
  EXPECT_DOUBLE_EQ(active_route[1].lat, 47.4);
  EXPECT_EQ(route_state, 3u);
}

TEST_F(C17Cdu, ProgressWithoutARouteMovesFuelAndWindUp) {
  active_route_last = -1;
  active_wpt_index = 999;
  fuel_on_board(12300);
  wind_direction_magnetic = 90;
  wind_speed = 20;
  c17cdu_page = 33;
  c17_draw();
  EXPECT_EQ(text_at(290, 124), "12.3") << dump();
  EXPECT_EQ(text_at(0, 165), "090\xC2\xB0 /  20");
  test::active_plan({"KSEA", "L1", "L2", "KPDX"});
  c17_draw();
  EXPECT_EQ(text_at(290, 206), "12.3");
  EXPECT_EQ(text_at(0, 83), "L1   ");
  EXPECT_EQ(text_at(0, 165), "KPDX ");
  c17_key(12);
  EXPECT_EQ(c17cdu_page, 31);
  c17cdu_page = 33;
  c17_key(11);
  EXPECT_EQ(c17cdu_page, 23);
}

TEST_F(C17Cdu, NavSensorsShowFourUnitsAtThePosition) {
  aircraft_lat = 47.0 + 26.0 / 60.0 + 58.3 / 3600.0;
  aircraft_lon = -(111.0 + 54.0 / 60.0 + 36.3 / 3600.0);
  c17cdu_page = 48;
  c17_draw();
  for (float y : {50.0f, 91.0f, 132.0f, 173.0f}) EXPECT_EQ(text_at(0, y), "[N47\xC2\xB0" "26'58  W111\xC2\xB0" "54'36]");
  EXPECT_EQ(text_at(10, 30), "IRU1  FOM -");
  c17_key(12);
  EXPECT_EQ(c17cdu_page, 23);
}

TEST_F(C17Cdu, StoredPlanPickActivatesAtOnce) {
  test::TempSim tmp;
  tmp.write("\\vyr\\flightplans\\TRIP.RTE",
            "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nL1 47.2 -122.4 WPT ---\nL2 46.6 -122.6 WPT ---\nKPDX 45.59 -122.6 APT ---\n");
  for (uint32_t before : {0u, 2u, 4u}) {
    SCOPED_TRACE(before);
    active_route_last = -1;
    mod_route_last = -1;
    active_wpt_index = 999;
    route_state = before;
    stored_flight_plans[1].name = "TRIP.RTE";
    stored_plan_count = 1;
    c17cdu_page = 1;
    c17_key(1);
    EXPECT_EQ(c17cdu_page, 6);
    EXPECT_EQ(c17cdu_flt_plan_subpage, 1);
    EXPECT_EQ(route_state, 3u);
    EXPECT_EQ(test::legs_of(active_route, active_route_last), (std::vector<std::string>{"KSEA", "L1", "L2", "KPDX"}));
    EXPECT_EQ(active_wpt_index, 1);
  }
}

// A pick whose file has gone, or no longer holds a plan, is refused as on the SMITHS_FMS: the
// flown route is not activated again, an empty route is not stepped, and the unit says so.
TEST_F(C17Cdu, AStoredPlanThatCannotBeLoadedChangesNothing) {
  test::TempSim tmp;
  for (const auto& f : test::kUnloadablePlanFiles) {
    if (f.text == nullptr) std::filesystem::remove(tmp.path("\\vyr\\flightplans\\TRIP.RTE"));
    else tmp.write("\\vyr\\flightplans\\TRIP.RTE", f.text);
    for (uint32_t before : {0u, 3u}) {
      SCOPED_TRACE(std::string(f.what) + " in state " + std::to_string(before));
      if (before == 3) {
        test::active_plan({"KSEA", "L1", "L2", "KPDX"});
        active_wpt_index = 2;
      } else {
        active_route_last = -1;
        mod_route_last = -1;
        active_wpt_index = 999;
      }
      route_state = before;
      const std::vector<std::string> flown = test::legs_of(active_route, active_route_last);
      const std::vector<std::string> pending = test::legs_of(mod_route, mod_route_last);
      stored_flight_plans[1].name = "TRIP.RTE";
      stored_flight_plans[1].origin = "KSEA";
      stored_plan_count = 1;
      c17cdu_page = 1;
      c17cdu_message.clear();
      c17_key(1);
      EXPECT_EQ(c17cdu_message, "UNABLE TO LOAD FP");
      EXPECT_EQ(c17cdu_page, 1);
      EXPECT_EQ(route_state, before);
      EXPECT_EQ(test::legs_of(active_route, active_route_last), flown);
      EXPECT_EQ(test::legs_of(mod_route, mod_route_last), pending);
      EXPECT_EQ(active_wpt_index, before == 3 ? 2 : 999);
      // Listed afresh, the catalogue leaves the file out.
      build_stored_plan_list();
      EXPECT_EQ(stored_plan_count, 1);
      EXPECT_EQ(stored_flight_plans[1].name, "NEW FPL");
    }
  }
}

// "NEW FPL" starts an empty plan on FLT PLAN, as on the SMITHS_FMS; with nothing to activate the
// flown route stays active.
TEST_F(C17Cdu, NewFplStartsAnEmptyPlanAndActivatesNothing) {
  test::active_plan({"KSEA", "L1", "KPDX"});
  active_wpt_index = 1;
  route_state = 3;
  stored_flight_plans[1].name = "NEW FPL";
  stored_flight_plans[1].origin = "NEXT FPL";
  stored_plan_count = 1;
  c17cdu_page = 1;
  c17_key(1);
  EXPECT_EQ(c17cdu_page, 6);
  EXPECT_EQ(mod_route_last, -1);
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(test::legs_of(active_route, active_route_last), (std::vector<std::string>{"KSEA", "L1", "KPDX"}));
  EXPECT_EQ(active_wpt_index, 1);
}

TEST_F(C17Cdu, PagesAsPngCards) {
  test::small_nav_world();
  test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
  active_route[2].speed = mod_route[2].speed = 250;
  active_route[2].altitude = mod_route[2].altitude = 10000;
  stored_plan_count = 0;
  for (int32_t p : {23, 25, 6, 33, 37, 39, 48}) {
    SCOPED_TRACE(p);
    c17cdu_page = p;
    c17cdu_scratchpad = "270";
    c17_draw();
    EXPECT_TRUE(rec_.failures().empty()) << dump();
    int green = 0;
    for (int y = 0; y < c17_surface_.height(); ++y)
      for (int x = 0; x < c17_surface_.width(); ++x)
        if ((c17_surface_.argb(x, y) & 0x00FFFFFFu) == 0x0000FA00u) ++green;
    EXPECT_GT(green, 200);
    ASSERT_TRUE(gp::write_png(c17_surface_.context(),
                              vyr::test::card_folder("c17cdu") + "/cdu_c17cdu_page_" + std::to_string(p) + ".png"));
  }
}

}  // namespace
}  // namespace vyr

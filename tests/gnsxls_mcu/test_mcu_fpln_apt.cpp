// The MCU FPLN and APT pages: the stored-plan list, its scrolling and loaded-row mark, the plan
// load handed to the tick and the APT page taking the loaded plan's airport; airport entry typed
// on the desk keyboard, runway selection and the active-runway sub-page.
#include <filesystem>

#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/active_runways.h"
#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/mcu_screen.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "tests/gnsxls_mcu/mcu_fixture.h"

namespace vyr {
namespace {

using test::McuTest;

class McuFpln : public McuTest {
 protected:
  void plans(int n) {
    for (int i = 1; i <= n; ++i) plan("PLAN" + std::to_string(i) + ".RTE", test::rte_file("KSEA", "KPDX"));
  }
  // The FPLN page's rows as drawn ("" for a blank row) and the cursor row from its box.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int i = 1; i <= 4; ++i) {
      const gdiplus::DrawRecord* r = text_at(0.0f, 12.0f * i);
      out.push_back(r ? r->text : "");
    }
    return out;
  }
  gdiplus::ARGB row_colour(int i) const {
    const gdiplus::DrawRecord* r = text_at(0.0f, 12.0f * i);
    return r ? r->color : 0u;
  }
  int cursor_row() const {
    for (const gdiplus::DrawRecord* r : rec.of_kind(gdiplus::RecordKind::DrawLine)) {
      if (r->color != 0xFF5BE5A7u || r->world.size() < 2) continue;
      if (r->world[0].X == 0.0f && r->world[0].Y == r->world[1].Y) return static_cast<int>((r->world[0].Y - 1.0f) / 12.0f);
    }
    return 0;
  }
};

TEST_F(McuFpln, ListsStoredPlansAndEnterRequestsTheLoad) {
  plans(3);
  press("FPLN");
  EXPECT_EQ(mcu_page, 1);
  EXPECT_EQ(mcu_fpln_refresh, 1);
  draw();
  EXPECT_EQ(text_string_at(0, 0), "FPLN:");
  EXPECT_EQ(rows(), (std::vector<std::string>{"PLAN1.RTE", "PLAN2.RTE", "PLAN3.RTE", ""}));
  EXPECT_EQ(cursor_row(), 1);
  EXPECT_EQ(mcu_fpln_refresh, 0);  // a one-frame flag

  press_times("NEXT", 2);
  EXPECT_EQ(cursor_row(), 3);
  press("ENTER");
  draw();
  EXPECT_EQ(route_file_name, "PLAN3.RTE");
  EXPECT_EQ(route_load_request, 1);
  EXPECT_EQ(mcu_fpln_loaded_row, 3);

  // The tick loads it; the aircraft is at the origin, so the APT page takes KSEA in the next frame
  // without drawing, and the unit returns to the TO page.
  tick_route_load_request();
  EXPECT_EQ(route_load_request_last, 1);
  EXPECT_EQ(active_route_last, 3);
  draw();
  EXPECT_EQ(mcu_apt_ident, "KSEA");
  EXPECT_EQ(mcu_page, 5);
  EXPECT_EQ(route_load_request_last, 0);
  EXPECT_EQ(rec.find_texts_containing("APT").size(), 0u) << rec.dump();
  EXPECT_EQ(mcu_redraw, 1);  // the TO page is drawn in the next frame
  draw();
  EXPECT_NE(rec.find_texts_containing("TO:").size(), 0u);
  EXPECT_EQ(mcu_redraw, 0);
}

// A listed plan whose file was cut, emptied or overwritten after the list was built: the load is
// refused, the flown route, its active leg and LNAV stay, and the screen says so.
TEST_F(McuFpln, APlanCutAfterTheListWasBuiltLeavesTheFlownRoute) {
  for (const auto& c : test::kUnloadablePlanFiles) {
    SCOPED_TRACE(c.what);
    plans(1);
    test::set_sea_pdx_route();
    active_wpt_index = 2;
    lnav_engaged = 1;
    mcu_entry.clear();
    press("FPLN");
    draw();
    ASSERT_EQ(rows()[0], "PLAN1.RTE");
    if (c.text == nullptr) std::filesystem::remove(sim.path("\\vyr\\flightplans\\PLAN1.RTE"));
    else plan("PLAN1.RTE", c.text);
    press("ENTER");
    draw();
    ASSERT_EQ(route_load_request, 1);
    tick_route_load_request();
    std::vector<std::string> flown;
    for (int32_t i = 0; i <= active_route_last; ++i) flown.push_back(active_route[i].ident);
    EXPECT_EQ(flown, (std::vector<std::string>{"KSEA", "SEA", "OLM", "BTG", "KPDX"}));
    EXPECT_EQ(active_wpt_index, 2);
    EXPECT_EQ(route_state, 3u);
    EXPECT_EQ(lnav_engaged, 1u);
    EXPECT_EQ(route_load_request, 0);
    EXPECT_EQ(mcu_entry, "Unable to load FP");
    press("APT");  // a page with the entry line shows it
    draw();
    EXPECT_FALSE(rec.find_texts_containing("Unable to load FP").empty()) << rec.dump();
    // The FPLN key lists the plans afresh: the file is left out.
    press("FPLN");
    draw();
    EXPECT_EQ(rows()[0], "") << (c.text == nullptr ? "" : c.text);
  }
}

TEST_F(McuFpln, WithoutPlansTheRowsAreBlankAndEnterLoadsNothing) {
  press("FPLN");
  draw();
  EXPECT_EQ(rows(), (std::vector<std::string>{"", "", "", ""}));
  press("NEXT");
  draw();
  EXPECT_EQ(cursor_row(), 1);
  press("PREV");
  draw();
  EXPECT_EQ(cursor_row(), 1);
  route_file_name = "before";
  press("ENTER");
  draw();
  // The "NEW FPL" entry behind the list is not a plan to load.
  EXPECT_EQ(route_load_request, 0);
  EXPECT_EQ(route_file_name, "before");
}

TEST_F(McuFpln, SevenPlansScrollPageAndWrap) {
  plans(7);
  press("FPLN");
  draw();
  press_times("NEXT", 3);
  EXPECT_EQ(cursor_row(), 4);
  EXPECT_EQ(rows()[3], "PLAN4.RTE");
  press_times("NEXT", 5);  // scrolls line by line to plan 7, then stops
  EXPECT_EQ(mcu_fpln_first, 4);
  EXPECT_EQ(rows(), (std::vector<std::string>{"PLAN4.RTE", "PLAN5.RTE", "PLAN6.RTE", "PLAN7.RTE"}));

  // Back to the first page with the cursor on row 4, then page down and down again.
  mcu_fpln_first = 1;
  mcu_fpln_cursor = 4;
  mcu_key_pgdn = 1;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(rows(), (std::vector<std::string>{"PLAN5.RTE", "PLAN6.RTE", "PLAN7.RTE", ""}));
  EXPECT_EQ(cursor_row(), 1);
  mcu_key_pgdn = 1;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(mcu_fpln_first, 1);
  // Page up on the first page wraps to the last page.
  mcu_key_pgup = 1;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(mcu_fpln_first, 4);
  EXPECT_EQ(cursor_row(), 1);
}

TEST_F(McuFpln, TheLoadedRowFollowsItsPlanAndMarksNothingBeforeALoad) {
  plans(7);
  press("FPLN");
  draw();
  press("PREV");  // on the first row of the first page: nothing scrolls
  draw();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(row_colour(i), 0xFF5BE5A7u) << i;

  press_times("NEXT", 2);
  press("ENTER");
  draw();
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(row_colour(3), 0xFFE9B73Eu);
  press_times("NEXT", 2);  // row 4, then the list scrolls by one
  EXPECT_EQ(mcu_fpln_first, 2);
  EXPECT_EQ(row_colour(2), 0xFFE9B73Eu);
  EXPECT_EQ(row_colour(3), 0xFF5BE5A7u);
  // Paged away, the mark follows the plan off the screen and comes back with it.
  mcu_key_pgdn = 1;
  mcu_redraw = 1;
  draw();
  for (int i = 1; i <= 4; ++i) EXPECT_NE(row_colour(i), 0xFFE9B73Eu) << i;
}

// --- APT ---

class McuApt : public McuTest {
 protected:
  // One poll of the desk keyboard with these scan codes down.
  void poll(std::initializer_list<uint8_t> down) {
    desk.keyboard.device_state.fill(0);
    for (uint8_t c : down) desk.keyboard.device_state[c] = 0x80;
    if (mcu_keyboard_capture == 1) poll_mcu_keyboard_entry();
    draw();
  }
};

constexpr uint8_t kScanK = 0x25, kScanS = 0x1F, kScanE = 0x12, kScanA = 0x1E, kScanEnter = 0x1C;

TEST_F(McuApt, AnAirportTypedOnTheKeyboardShowsItsRunwaysAndEnterSelectsOne) {
  press("APT");
  EXPECT_EQ(mcu_page, 2);
  press("KBD");
  EXPECT_EQ(mcu_keyboard_capture, 1);
  EXPECT_EQ(desk.keyboard.hooks_installed, 1);
  EXPECT_EQ(desk.keyboard.devices_created, 1);
  draw();
  // The keyboard-entry marker is shown while typed entry is on.
  const auto polys = rec.of_kind(gdiplus::RecordKind::FillPolygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0]->color, 0xFF800080u);

  for (uint8_t c : {kScanK, kScanS, kScanE, kScanA}) {
    poll({c});
    poll({});
  }
  EXPECT_EQ(mcu_entry, "KSEA");
  EXPECT_EQ(text_string_at(0, 61), "> KSEA");
  poll({kScanEnter});
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(desk.keyboard.devices_released, 1);
  EXPECT_EQ(mcu_apt_ident, "KSEA");
  EXPECT_EQ(mcu_entry, "");
  EXPECT_EQ(airport_runway_count, 2);
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "APT: KSEA - Elev:430    1/1");
  EXPECT_EQ(text_string_at(0, 12), "16C ILS 110.90 162   9426");
  EXPECT_EQ(text_string_at(0, 24), "16L ILS 111.70 162  11901");

  press("NEXT");
  press("ENTER");
  draw();
  EXPECT_EQ(selected_runway, 2);
  EXPECT_EQ(mcu_apt_cursor, 2);
  EXPECT_EQ(radio_tune_request, 1);
  ASSERT_NE(text_at(0, 24), nullptr);
  EXPECT_EQ(text_at(0, 24)->color, 0xFFE9B73Eu) << "the chosen runway shows in the frame of its ENTER";
  press("ENTER");  // the same row again: the selection goes
  draw();
  EXPECT_EQ(selected_runway, -999);
  EXPECT_EQ(mcu_apt_cursor, -999);
  press_times("NEXT", 3);  // two runways: the cursor stops on the second
  EXPECT_EQ(mcu_apt_row, 2);
}

TEST_F(McuApt, TheUnitsEnterDiscardsTypedText) {
  press("APT");
  press("KBD");
  for (uint8_t c : {kScanK, kScanS}) {
    poll({c});
    poll({});
  }
  EXPECT_EQ(mcu_entry, "KS");
  press("ENTER");
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(mcu_entry, "");
  draw();
  EXPECT_EQ(mcu_apt_ident, "");
  EXPECT_EQ(text_string_at(0, 0), "APT:");
}

TEST_F(McuApt, TypedEntryStaysBounded) {
  press("APT");
  press("KBD");
  for (int i = 0; i < 30; ++i) {
    poll({kScanK, kScanS, kScanE, kScanA});
    poll({});
  }
  EXPECT_LE(mcu_entry.size(), kMcuEntryMax);
  EXPECT_EQ(mcu_entry.substr(0, 8), "AEKSAEKS");  // several new keys of one poll go in A..Z order
}

TEST_F(McuApt, ActiveRunwaySubPageAfterAnAnsweredQuery) {
  mcu_apt_ident = "KSEA";
  mcu_apt_elevation = "430";
  set_route_airport("KSEA", 1);
  mcu_apt_subpages = 2;
  active_runway_texts[0] = "16L\n";
  active_runway_texts[1] = "16C\n";
  active_runway_texts[2] = "34R\n";
  press("APT");
  press("APT");  // on page 2: the next sub-page
  EXPECT_EQ(mcu_apt_subpage, 2);
  draw();
  EXPECT_EQ(text_string_at(0, 0), "APT: KSEA - Elev:430    2/2");
  EXPECT_EQ(text_string_at(0, 20), "AI Departure Rwys:");
  EXPECT_EQ(text_string_at(160, 20), "16L");
  EXPECT_EQ(text_string_at(185, 20), ",16C");
  EXPECT_EQ(text_string_at(160, 40), "34R");
  EXPECT_EQ(text_at(185, 40), nullptr);
  EXPECT_EQ(text_at(160, 20)->color, 0xFFFF13D5u);
  press("APT");
  EXPECT_EQ(mcu_apt_subpage, 1);

  // A later query without an answer takes the sub-page away again.
  mcu_apt_subpage = 2;
  mcu_apt_subpages = 1;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "APT: KSEA - Elev:430    1/1");
  EXPECT_EQ(text_at(0, 20), nullptr);
}

TEST_F(McuApt, CursorPadComposesTheIdent) {
  press("APT");
  press("UP");  // starts cursor editing on position 1 and steps the blank to "0"
  EXPECT_EQ(mcu_field_edit, 1);
  draw();
  EXPECT_EQ(mcu_entry, "0");
  press_times("DOWN", 2);  // "0" -> blank -> "Z"
  EXPECT_EQ(mcu_entry, "Z");
  press("RIGHT");
  draw();
  press("DOWN");
  draw();
  EXPECT_EQ(mcu_entry, "ZZ");
  EXPECT_EQ(edited_entry(), "ZZ ");
  // The underline marks position 2.
  bool underline = false;
  for (const gdiplus::DrawRecord* r : rec.of_kind(gdiplus::RecordKind::DrawLine)) {
    if (r->color == 0xFFFF13D5u && r->world[0].X == 28.0f && r->world[0].Y == 75.0f) underline = true;
  }
  EXPECT_TRUE(underline) << rec.dump();
  press("TO");  // another key ends cursor editing
  EXPECT_EQ(mcu_field_edit, 0);
}

TEST(McuCharCycle, StepsThroughBlankDigitsAndLetters) {
  const struct {
    char in, up, down;
  } cases[] = {{' ', '0', 'Z'}, {'0', '1', ' '}, {'9', 'A', '8'}, {'A', 'B', '9'},
               {'Z', ' ', 'Y'}, {'\x05', '\x06', 'Z'}, {'~', ' ', '}'}};
  for (const auto& c : cases) {
    EXPECT_EQ(mcu_char_up(c.in), c.up) << int(c.in);
    EXPECT_EQ(mcu_char_down(c.in), c.down) << int(c.in);
  }
}

}  // namespace
}  // namespace vyr

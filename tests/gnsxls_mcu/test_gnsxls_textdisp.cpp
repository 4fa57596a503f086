// The text display page set, drawn through its draw entry (no gauge shows it): FPLN, APT, PERF
// and MSG, the status lines, and the hand-over of a loaded plan's airport.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "flightplan/messages.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/textdisp.h"
#include "guidance/tick_actions.h"
#include "navdb/airport_slots.h"
#include "tests/gnsxls_mcu/mcu_fixture.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

class TextDisplay : public test::McuTest {
 protected:
  void show(int32_t page, int32_t w = 210, int32_t h = 108) {
    textdisp_page = page;
    gp::PixelSurface s(w, h);
    s.set_recorder(&rec);
    rec.clear();
    draw_text_pages_display(&state, s.hdc(), w, h);
  }
  static void add_messages(int32_t n) {
    for (int32_t i = 1; i <= n; ++i) append_message("LINE " + std::to_string(i));
  }
  DisplayState state;
};

TEST_F(TextDisplay, MsgRowsFollowTheLinesAndTheCursorStopsAtTheLast) {
  struct Case {
    int32_t lines, downs;
    int32_t cursor, first;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {0, 2, 0, 1, {"MSG: (0)", " 1 "}},
      {3, 5, 3, 1, {"MSG: (3)", " 1 LINE 1", " 2 LINE 2", " 3 LINE 3"}},
      {20, 9, 8, 2,
       {"MSG: (20)", " 2 LINE 2", " 3 LINE 3", " 4 LINE 4", " 5 LINE 5", " 6 LINE 6", " 7 LINE 7", " 8 LINE 8",
        " 9 LINE 9"}},
  };
  for (const Case& c : cases) {
    message_count = 0;
    textdisp_msg_cursor = 0;
    textdisp_msg_first = 1;
    add_messages(c.lines);
    for (int32_t i = 0; i < c.downs; ++i) {
      textdisp_key_down = 1;
      show(4);
    }
    show(4);
    EXPECT_EQ(textdisp_msg_cursor, c.cursor) << c.lines;
    EXPECT_EQ(textdisp_msg_first, c.first) << c.lines;
    EXPECT_EQ(texts(), c.rows) << c.lines;
  }
}

TEST_F(TextDisplay, PagesDrawOnTheGridAtTwoSizesAndNothingOnPageZero) {
  add_messages(1);
  for (int32_t w : {210, 420}) {
    show(4, w, w * 108 / 210);
    ASSERT_NE(text_at(0, 12), nullptr) << w;
    EXPECT_EQ(text_at(0, 12)->text, " 1 LINE 1");
    EXPECT_FLOAT_EQ(static_cast<float>(text_at(0, 12)->transform[0]), static_cast<float>(w) / 210.0f);
  }
  show(0);
  EXPECT_TRUE(texts().empty());
  flight_time_seconds = 3725.0;
  show(3);
  EXPECT_EQ(text_string_at(0, 22), "Flt Time: 01:02:05 (  3725)");
}

TEST_F(TextDisplay, ARunwayChosenOnAptIsSelectedAndReportedWhileTheListHasRoom) {
  textdisp_entry = "KSEA";
  textdisp_key_enter = 1;
  show(2);
  ASSERT_EQ(airport_runway_count, 2);
  EXPECT_EQ(textdisp_entry, "");
  const int32_t before = message_count;
  EXPECT_EQ(message_list[before], "APT 'KSEA' Set") << "setting the airport is a status line";
  textdisp_key_down = 1;
  show(2);
  textdisp_key_enter = 1;
  show(2);
  EXPECT_EQ(selected_runway, 2);
  EXPECT_EQ(message_count, before + 1);
  EXPECT_EQ(message_list[message_count], "APP16L-111.70 Set");
  // The same row again removes the choice; with the list full a choice is made but not reported.
  textdisp_key_enter = 1;
  show(2);
  EXPECT_EQ(selected_runway, -999);
  while (message_count < message_list_max) append_message("FILL");
  textdisp_key_enter = 1;
  show(2);
  EXPECT_EQ(selected_runway, 2);
  EXPECT_EQ(message_count, message_list_max);
  EXPECT_EQ(message_list[message_list_max], "FILL");
}

// The APT title pairs the ident and the elevation of the airport last set, whose runways it
// lists: not the destination's elevation, nor that of a procedure slot loaded since.
TEST_F(TextDisplay, AptTitleShowsOneAirportsIdentAndElevation) {
  set_route_airport("KPDX", 1);  // the destination: elevation 29
  textdisp_entry = "KSEA";
  textdisp_key_enter = 1;
  show(2);
  ASSERT_EQ(airport_runway_count, 2);
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts()[0], "APT: KSEA - Elev:430");
  ASSERT_EQ(load_airport_slot("KPDX", 2), 1);  // an arrival slot writes its own elevation text
  show(2);
  EXPECT_EQ(texts()[0], "APT: KSEA - Elev:430");
}

TEST_F(TextDisplay, FplnListsTheWholeCatalogueAndHandsTheLoadedAirportToApt) {
  plan("KSEAKPDX.RTE", test::rte_file("KSEA", "KPDX"));
  build_stored_plan_list();
  ASSERT_EQ(stored_plan_count, 2);
  show(1);
  const auto rows = texts();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1], "KSEAKPDX.RTE");
  EXPECT_EQ(rows[2], stored_flight_plans[2].name) << "the final entry of the catalogue is listed";
  textdisp_key_enter = 1;
  show(1);
  EXPECT_EQ(route_load_request, 3);
  EXPECT_EQ(route_file_name, "KSEAKPDX.RTE");
  load_route_file(3);
  EXPECT_EQ(active_route[0].ident, "KSEA");
  // The load hands the airport to the APT page for one frame, whatever page is shown.
  const std::string handed = textdisp_entry;
  EXPECT_TRUE(handed == "KSEA" || handed == "KPDX") << handed;
  EXPECT_EQ(textdisp_key_enter, 1);
  EXPECT_EQ(route_load_request_last, 3);
  show(4);
  EXPECT_EQ(route_load_request_last, 0);
  EXPECT_EQ(textdisp_page, 4);
  EXPECT_EQ(loaded_airport_ident, handed);
  EXPECT_EQ(message_list[message_count], "APT '" + handed + "' Set");
  EXPECT_TRUE(textdisp_entry.empty());
}

TEST_F(TextDisplay, EveryPageStaysInBoundsWithAbsurdState) {
  for (int32_t big : {INT_MAX, INT_MIN, 5000}) {
    message_count = big;
    stored_plan_count = big;
    airport_runway_count = big;
    textdisp_fpln_cursor = textdisp_fpln_first = textdisp_apt_row = textdisp_msg_cursor = textdisp_msg_first = big;
    runway_list_first = selected_runway = stored_plan_index = big;
    flight_time_seconds = big == INT_MIN ? NAN : 1e300;
    for (int32_t page = 0; page <= 5; ++page) {
      textdisp_key_up = textdisp_key_down = textdisp_key_pgup = textdisp_key_pgdn = textdisp_key_enter = 1;
      show(page);
      textdisp_key_down = textdisp_key_pgdn = 1;
      show(page, 0, 0);
    }
  }
  SUCCEED() << "no access outside a table (the sanitizers watch)";
}

}  // namespace
}  // namespace vyr

// The MCU gauge: its click areas and key handlers, the repaint rule of the draw entry, the TO
// page's texts, the start-up of the gauge and a picture of a page.
#include "flightplan/holds.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "guidance/tick_actions.h"
#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/mcu_screen.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "tests/gnsxls_mcu/mcu_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

using test::McuTest;

TEST_F(McuTest, EveryKeyHasAClickAreaAndTheHeldKeysRepeat) {
  const MouseRect* r = mcu.header()->mouse_rect;
  ASSERT_NE(r, nullptr);
  int children = 0;
  for (; r->rect_type != kMouseEnd; ++r) {
    if (r->rect_type != kMouseChild) continue;
    ++children;
    for (const McuKeyArea& k : mcu_key_areas) {
      if (r->handler != k.handler) continue;
      EXPECT_EQ(r->x, k.x) << k.label;
      EXPECT_EQ(r->width, k.width) << k.label;
      EXPECT_EQ((r->mouse_flags & kMouseDownRepeat) != 0, k.repeat) << k.label;
      EXPECT_NE(r->mouse_flags & kMouseLeftSingle, 0u) << k.label;
    }
  }
  EXPECT_EQ(children, 1 + kMcuKeyCount);  // the screen and the pad
  const std::string repeating[] = {"PREV", "NEXT", "UP", "DOWN"};
  for (const McuKeyArea& k : mcu_key_areas) {
    EXPECT_EQ(k.repeat, std::find(std::begin(repeating), std::end(repeating), k.label) != std::end(repeating))
        << k.label;
  }
}

TEST_F(McuTest, TheScreenTogglesThePopupAndNothingElse) {
  test::GaugeInstance lm("MCU_LM", "", false);
  const int32_t page = mcu_page;
  EXPECT_TRUE(mcu.click(200, 100));
  EXPECT_TRUE(lm.click(200, 100));
  EXPECT_EQ(desk.window_toggles, (std::vector<uint32_t>{4001, 4001}));
  EXPECT_EQ(mcu_page, page);
}

TEST_F(McuTest, PageKeysSwitchPagesAndKbdWorksOnlyOnTypingPages) {
  const struct {
    const char* key;
    int32_t page;
  } cases[] = {{"TO", 5}, {"FPLN", 1}, {"DIRTO", 7}, {"CROSS", 6}, {"LEGS", 6}, {"FL", 19}, {"APT", 2}};
  for (const auto& c : cases) {
    mcu_redraw = 0;
    press(c.key);
    EXPECT_EQ(mcu_page, c.page) << c.key;
    EXPECT_EQ(mcu_redraw, 1) << c.key;
    EXPECT_EQ(display_refresh_tick, 999) << c.key;
  }
  for (const char* page_key : {"FPLN", "TO", "FL"}) {
    press(page_key);
    press("KBD");
    EXPECT_EQ(mcu_keyboard_capture, 0) << page_key;
  }
  for (const char* page_key : {"APT", "LEGS", "DIRTO"}) {
    press(page_key);
    press("KBD");
    EXPECT_EQ(mcu_keyboard_capture, 1) << page_key;
    mcu_entry = "ABC";
    press("KBD");  // off again, and the typed text goes
    EXPECT_EQ(mcu_keyboard_capture, 0) << page_key;
    EXPECT_EQ(mcu_entry, "") << page_key;
  }
  // DIRTO and CROSS leave typed entry on; TO ends it.
  press("APT");
  press("KBD");
  press("DIRTO");
  press("CROSS");
  EXPECT_EQ(mcu_keyboard_capture, 1);
  press("TO");
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(desk.keyboard.hooks_installed, desk.keyboard.hooks_removed);
}

TEST_F(McuTest, HoldKeyNeedsLnavAndTogglesTheHold) {
  test::set_sea_pdx_route();
  lnav_engaged = 0;
  mcu_field_edit = 3;
  press("HOLD");
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(mcu_field_edit, 0);
  lnav_engaged = 1;
  press("HOLD");
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].active_leg, 1);
  EXPECT_EQ(holds_present, 1u);
  mcu.update();
  EXPECT_FALSE(mcu.hidden(3));  // the HOLD light
  press("HOLD");
  EXPECT_EQ(hold_exit_mode, 3);
  EXPECT_EQ(holds_present, 0u);
  mcu.update();
  EXPECT_TRUE(mcu.hidden(3));
}

TEST_F(McuTest, HoldKeyWithoutAnActiveWaypointAddsNothing) {
  test::set_sea_pdx_route();
  active_wpt_index = 999;
  lnav_engaged = 1;
  press("HOLD");
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(holds_present, 0u);
}

// The hold at the active waypoint behind a "DISCO" row is held on the course from the leg before
// the row; at the row itself (no position) no hold is added.
TEST_F(McuTest, HoldKeyBehindADiscoTakesTheCourseFromTheLastPlacedLeg) {
  for (int32_t active : {2, 1}) {
    SCOPED_TRACE(active);
    test::set_sea_pdx_route();
    make_disco_leg(active_route[1]);
    copy_active_to_mod_route();
    hold_count = 0;
    holds_present = 0;
    magnetic_variation = 0.0;
    active_wpt_index = active;
    lnav_engaged = 1;
    press("HOLD");
    if (active == 1) {
      EXPECT_EQ(hold_count, 0);
      EXPECT_EQ(holds_present, 0u);
      continue;
    }
    ASSERT_EQ(hold_count, 1);
    double d = 0, b = 0;
    great_circle_dist_brg(active_route[0].lat, active_route[0].lon, active_route[2].lat, active_route[2].lon, d, b);
    EXPECT_NEAR(hold_list[1].inbound_course, b, 1e-9);
    EXPECT_EQ(holds_present, 1u);
  }
}

TEST_F(McuTest, PrevAndNextOnTheToPageStepTheActiveWaypoint) {
  test::set_sea_pdx_route();
  mcu_page = 5;
  direct_leg_active = 1;
  press("PREV");  // from leg 1 to the last leg
  EXPECT_EQ(active_wpt_index, 4);
  EXPECT_EQ(active_wpt_lat, active_route[4].lat);
  EXPECT_EQ(direct_origin_lat, aircraft_lat);
  double d = 0, b = 0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, active_route[4].lat, active_route[4].lon, d, b);
  EXPECT_NEAR(direct_course, b < 0.5 ? b + 360 : b, 1e-9);
  press("NEXT");  // from the last leg to leg 1
  EXPECT_EQ(active_wpt_index, 1);

  active_wpt_index = 999;
  press("NEXT");
  EXPECT_EQ(active_wpt_index, 999);

  // No leg after the origin: NEXT makes leg 1 active without a position; PREV does nothing.
  active_route_last = 0;
  active_wpt_index = 0;
  press("PREV");
  EXPECT_EQ(active_wpt_index, 0);
  press("NEXT");
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(direct_leg_active, 0u);
}

TEST_F(McuTest, ToPageTexts) {
  test::set_sea_pdx_route();
  active_route[1].flyover = 1;
  mcu_page = 5;
  dist_to_active_wpt = 3.25;
  bearing_to_active_wpt = 7.0;
  flight_time_seconds = 3725.0;
  ete_active_wpt_hours = 0;
  ete_active_wpt_minutes = 4;
  ete_active_wpt_real_hours = 0;
  ete_active_wpt_real_minutes = 2;
  lnav_engaged = 1;
  vnav_engaged = 1;
  dist_to_destination = 120.4;
  bearing_to_destination = 190.0;
  ete_destination_hours = 1;
  ete_destination_minutes = 5;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "TO:   SEA    116.80  1/4");
  EXPECT_EQ(text_string_at(56 + 8 * 3, 0), "(FO)");
  EXPECT_EQ(text_string_at(0, 12), "DIST: 3.2  NM");
  EXPECT_EQ(text_string_at(0, 24), "BRG:  007\u00B0       [01:02:05]");
  EXPECT_EQ(text_string_at(0, 36), "ETE:  00:04 (00:02)");
  EXPECT_EQ(text_string_at(0, 48), "KPDX: 120/190\u00B0 01:05(00:00)");
  EXPECT_EQ(text_string_at(0, 62), "LNAV(SEA)");
  EXPECT_EQ(text_string_at(105, 62), "VNAV");

  // The destination active: its elevation instead of a frequency, and no "(FO)".
  active_wpt_index = 4;
  active_route[4].flyover = 1;
  route_airport_elevation = "29";
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "TO:   KPDX  29     4/4");
  EXPECT_TRUE(rec.find_texts_containing("(FO)").empty());
}

TEST_F(McuTest, ToPageWithoutAnActiveWaypoint) {
  test::set_sea_pdx_route();
  active_wpt_index = 999;
  flight_time_seconds = 100.0;
  mcu_page = 5;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "TO:                  0/4");
  EXPECT_EQ(text_at(0, 12), nullptr);
  EXPECT_EQ(text_at(0, 48), nullptr);
  EXPECT_NE(text_string_at(0, 24).find("[00:00:00]"), std::string::npos);
}

TEST_F(McuTest, DirectTurnStatus) {
  test::set_sea_pdx_route();
  lnav_engaged = 1;
  heading_magnetic = 350.0;
  bearing_to_active_wpt = 10.0;
  mcu_page = 5;
  for (const auto& c : {std::pair{1, "DCTTO (340D)"}, std::pair{2, "DCTTO ( 20D)"}}) {
    direct_turn_direction = c.first;
    mcu_redraw = 1;
    draw();
    EXPECT_EQ(text_string_at(145, 62), c.second);
  }
  // A hold on the active route shows instead.
  copy_active_to_mod_route();
  add_hold_at_leg(2, 0);
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_string_at(145, 62), "HOLD(OLM) ");
}

TEST_F(McuTest, RepaintsOnlyWhenAsked) {
  mcu_page = 1;
  mcu_redraw = 1;
  display_refresh_tick = 5;
  draw();
  EXPECT_FALSE(rec.of_kind(gdiplus::RecordKind::FillRectangle).empty());
  EXPECT_EQ(mcu_redraw, 0);
  draw();  // nothing changed: the picture stays, nothing is drawn
  EXPECT_TRUE(rec.of_kind(gdiplus::RecordKind::FillRectangle).empty());
  EXPECT_TRUE(rec.of_kind(gdiplus::RecordKind::DrawString).empty());
  display_refresh_tick = 0;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "FPLN:");

  // The TO page repaints when a watched value moves, and its clock line on each second.
  display_refresh_tick = 5;
  mcu_page = 5;
  mcu_redraw = 1;
  draw();
  draw();
  EXPECT_TRUE(rec.of_kind(gdiplus::RecordKind::DrawString).empty());
  dist_to_active_wpt = prev_dist_to_active_wpt + 1.0;
  draw();
  EXPECT_FALSE(rec.of_kind(gdiplus::RecordKind::DrawString).empty());
  prev_dist_to_active_wpt = dist_to_active_wpt;
  sim_second_flag = 1;
  draw();
  ASSERT_EQ(rec.of_kind(gdiplus::RecordKind::DrawString).size(), 1u);
  EXPECT_EQ(rec.of_kind(gdiplus::RecordKind::DrawString)[0]->world[0].Y, 24.0f);
  EXPECT_EQ(sim_second_flag, 0u);
}

TEST_F(McuTest, UnpoweredFramesKeepThePendingKeys) {
  test::set_sea_pdx_route();
  mcu_page = 19;
  mcu_new_altitude = 8000;
  display_power = 0;
  mcu_key_enter = 1;
  draw();
  const auto clears = rec.of_kind(gdiplus::RecordKind::Clear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]->color, 0u);
  EXPECT_EQ(mcu_key_enter, 1);
  EXPECT_TRUE(desk.key_log.empty());
  display_power = 1;
  draw();
  EXPECT_EQ(desk.keys_sent(0x1024C).size(), 1u);
  EXPECT_EQ(mcu_key_enter, 0);
}

TEST_F(McuTest, UnknownPageShowsABlackScreenAndNoSurfaceDrawsNothing) {
  mcu_page = 3;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(rec.of_kind(gdiplus::RecordKind::FillRectangle).size(), 1u);
  EXPECT_TRUE(rec.of_kind(gdiplus::RecordKind::DrawString).empty());
  rec.clear();
  mcu_redraw = 1;
  draw_mcu_display(&mcu_state, surface.hdc(), 0, 0);
  EXPECT_TRUE(rec.failures().empty());
  EXPECT_TRUE(rec.of_kind(gdiplus::RecordKind::DrawString).empty());
  draw_mcu_display(&mcu_state, nullptr, 420, 159);  // no device context: nothing at all
}

TEST_F(McuTest, GaugeStartUpAndAFrameThroughTheCallback) {
  desk.set_token_raw(773, 1.0);
  mcu_redraw = 0;
  fms_frame_counter = 3;
  test::GaugeInstance lm("MCU_LM");
  lm.initialize();
  EXPECT_EQ(mcu_redraw, 0);  // only the MCU gauge asks for the first repaint
  test::GaugeInstance g("MCU");
  g.install();
  g.initialize();
  EXPECT_EQ(mcu_redraw, 1);
  EXPECT_EQ(display_refresh_tick, 999);
  g.connect();
  mcu_page = 1;
  g.draw();
  gdiplus::Recorder* r = g.recorder(1);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->find_text("FPLN:"), nullptr) << r->dump();
  EXPECT_TRUE(r->failures().empty()) << r->dump();
  EXPECT_EQ(mcu_state.pixel_width, 420);
  g.disconnect();
}

// A picture of the TO page, for looking at (written next to the test's temporary files).
TEST_F(McuTest, PictureOfTheToPage) {
  test::set_sea_pdx_route();
  mcu_page = 5;
  dist_to_active_wpt = 1.6;
  bearing_to_active_wpt = 187.0;
  flight_time_seconds = 754.0;
  lnav_engaged = 1;
  dist_to_destination = 118.0;
  bearing_to_destination = 190.0;
  mcu_redraw = 1;
  draw();
  EXPECT_TRUE(rec.failures().empty()) << rec.dump();
  const std::string path = vyr::test::card_folder("mcu") + "/mcu_to_page.png";
  EXPECT_TRUE(gdiplus::write_png(surface.context(), path));
  EXPECT_NE(surface.argb(5, 5) & 0xFF000000u, 0u);  // the screen is painted
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// Keys in any order, with the route shortened and the tables changing under the pages, never
// index outside a table, never fail a drawing call and keep every cursor in its range.
TEST_F(McuTest, AnyKeySequenceStaysInBounds) {
  for (int i = 1; i <= 6; ++i) plan("P" + std::to_string(i) + ".RTE", test::rte_file("KSEA", "KPDX"));
  test::set_sea_pdx_route();
  lnav_engaged = 1;
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int step = 0; step < 3000; ++step) {
    const McuKeyArea& k = mcu_key_areas[next() % kMcuKeyCount];
    if (std::string(k.label) == "KBD") continue;  // typed entry is covered by its own tests
    press(k.label);
    switch (next() % 40) {
      case 0: active_route_last = static_cast<int32_t>(next() % 5) - 1; break;
      case 1: active_wpt_index = next() % 2 ? 999 : static_cast<int32_t>(next() % 7); break;
      case 2: mcu_entry = std::string(next() % 50, 'K'); break;
      case 3: mcu_entry = "TWN"; break;
      case 4: mcu_key_pgdn = 1; break;
      case 5: mcu_key_pgup = 1; break;
      case 6: mcu_selected_leg = static_cast<int32_t>(next() % 300) - 50; break;
      case 7: mcu_field_edit = static_cast<int32_t>(next() % 12); break;
      case 8: test::set_sea_pdx_route(); break;
      default: break;
    }
    if (next() % 3 == 0) display_refresh_tick = 0;
    draw();
    ASSERT_TRUE(rec.failures().empty()) << k.label << "\n" << rec.dump();
    ASSERT_GE(mcu_fpln_cursor, 1);
    ASSERT_LE(mcu_fpln_cursor, 4);
    ASSERT_LE(mcu_entry.size(), kMcuEntryMax);
    ASSERT_GE(mcu_entry_altitude, 0);
    ASSERT_LE(mcu_entry_altitude, 99000);
    ASSERT_LE(active_route_last, kRouteLastMax);
    if (route_load_request == 1) {
      route_load_request = 0;  // the tick's load is not part of this test
      ASSERT_FALSE(route_file_name.empty());
    }
  }
}

}  // namespace
}  // namespace vyr

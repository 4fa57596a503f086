// The MCU pages LEGS (rows, selection, crossing altitude), DIRTO (search, list, direct-to) and
// ALT/FL (altitude steps and the key event).
#include "flightplan/exec_erase.h"
#include "frame/key_events.h"
#include "frame/mcu_keyboard.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "flightplan/route_airports.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "tests/gnsxls_mcu/mcu_fixture.h"

namespace vyr {
namespace {

using test::McuTest;

class McuLegs : public McuTest {
 protected:
  void SetUp() override {
    McuTest::SetUp();
    test::set_sea_pdx_route();
    active_wpt_index = 2;
    dist_to_active_wpt = 12.3;
    bearing_to_active_wpt = 215.0;
  }
};

TEST_F(McuLegs, RowsFromTheSelectedLeg) {
  press("LEGS");
  EXPECT_EQ(mcu_page, 6);
  EXPECT_EQ(mcu_selected_leg, 2);
  vnav_target_index = 4;
  active_route[4].altitude = 29.0;
  active_route[3].flyover = 1;
  draw();
  EXPECT_EQ(text_string_at(0, 0), "LEGS:");
  // The active leg shows the guidance values; the others the leg from the previous leg.
  EXPECT_EQ(text_string_at(0, 12), "OLM        12 215");
  double d = 0, b = 0;
  great_circle_dist_brg(active_route[2].lat, active_route[2].lon, active_route[3].lat, active_route[3].lon, d, b);
  char want[64];
  std::snprintf(want, sizeof want, "%-5s   %5.0f %03.0f", "BTG", d, b < 0.5 ? b + 360 : b);
  EXPECT_EQ(text_string_at(0, 24), want);
  EXPECT_EQ(text_string_at(50, 24), "FO");
  EXPECT_EQ(text_string_at(155, 36), "   29");  // the last leg's own altitude
  EXPECT_EQ(text_at(0, 48), nullptr);            // the route ends at leg 4
  EXPECT_EQ(text_string_at(0, 61), "> ");

  press("PREV");
  draw();
  EXPECT_EQ(mcu_selected_leg, 1);
  press("PREV");  // stops at leg 1
  EXPECT_EQ(mcu_selected_leg, 1);
  for (int i = 0; i < 6; ++i) press("NEXT");
  EXPECT_EQ(mcu_selected_leg, 4);  // stops at the last leg
  active_wpt_lat = active_wpt_lon = 0.0;
  press("ENTER");                  // the selected leg becomes the active waypoint at once
  EXPECT_EQ(active_wpt_index, 4);
  EXPECT_DOUBLE_EQ(active_wpt_lat, active_route[4].lat) << "LNAV steers to the new waypoint's position";
  EXPECT_DOUBLE_EQ(active_wpt_lon, active_route[4].lon);
}

// A long ident is cut to the five places before the fly-over mark, with the continues mark; a
// DISCO row shows no distance or course, and the leg after it measures none from it.
TEST_F(McuLegs, LongIdentsAreCutAndDiscoRowsMeasureNothing) {
  active_route[2].ident = "LONGINTERSECTN";
  active_route[2].flyover = 1;
  make_disco_leg(active_route[3]);
  active_wpt_index = 1;
  press("LEGS");
  mcu_selected_leg = 2;
  draw();
  const std::string row = text_string_at(0, 12);
  EXPECT_EQ(row.compare(0, 4, "LONG"), 0) << row;
  EXPECT_EQ(row.compare(4, 3, "\xE2\x80\xA6"), 0) << row;  // "…" as the recorder logs it
  EXPECT_EQ(text_string_at(50, 12), "FO");
  EXPECT_EQ(text_string_at(0, 24), "DISCO");  // no distance or course on the DISCO row
  EXPECT_EQ(text_string_at(0, 36), "KPDX ") << "nothing measured from the DISCO";
}

TEST_F(McuLegs, SelectionBeyondAShortenedRouteShowsNoRows) {
  mcu_page = 6;
  mcu_selected_leg = 9;
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(text_at(0, 12), nullptr);
  press("ENTER");
  EXPECT_EQ(active_wpt_index, 2);  // no leg outside the route becomes active
  press("PREV");
  EXPECT_EQ(mcu_selected_leg, 8);
}

TEST_F(McuLegs, CrossingAltitudeWithTheCursorPad) {
  press("LEGS");
  draw();
  press("CROSS");
  EXPECT_EQ(mcu_alt_entry_mode, 1);
  draw();
  EXPECT_EQ(text_string_at(0, 61), "> > Cross OLM At 00000");
  press_times("UP", 3);
  EXPECT_EQ(mcu_entry_altitude, 3000);
  press("RIGHT");
  draw();
  press("UP");
  draw();
  EXPECT_EQ(mcu_entry_altitude, 3500);
  EXPECT_EQ(mcu_legs_entry, "03500");
  EXPECT_EQ(text_string_at(0, 61), "> > Cross OLM At 03500");
  press("ENTER");
  draw();
  EXPECT_EQ(active_route[2].altitude, 3500.0);
  EXPECT_EQ(active_route[2].altitude_set, 1u);
  EXPECT_EQ(vnav_target_alt, 3500.0);
  EXPECT_EQ(vnav_target_index, 2);
  EXPECT_EQ(route_state, 3u);  // executed at once
  EXPECT_EQ(mod_route[2].altitude, 3500.0);
  EXPECT_EQ(mcu_page, 5);
  EXPECT_EQ(mcu_alt_entry_mode, 0);
  EXPECT_EQ(display_refresh_tick, 999);  // the TO page is drawn at the next tick
}

// A crossing altitude needs a place: on a "DISCO" or "THEN" row it is not stored, the VNAV
// target and the route stay as they were.
TEST_F(McuLegs, CrossingAltitudeOnAMarkerRowIsRefused) {
  for (const char* marker : {"DISCO", "THEN"}) {
    SCOPED_TRACE(marker);
    test::set_sea_pdx_route();
    make_disco_leg(active_route[3]);
    active_route[3].ident = marker;
    copy_active_to_mod_route();
    active_wpt_index = 2;
    vnav_target_index = 4;
    press("LEGS");
    mcu_selected_leg = 3;
    press("CROSS");
    draw();
    press_times("UP", 3);
    press("ENTER");
    draw();
    EXPECT_EQ(active_route[3].altitude, -999.0);
    EXPECT_EQ(active_route[3].altitude_set, 0u);
    EXPECT_EQ(vnav_target_index, 4);
    EXPECT_EQ(active_route[3].ident, marker);
    EXPECT_EQ(active_route_last, 4);
  }
}

TEST_F(McuLegs, CrossingAltitudeOnTheDestinationAirport) {
  planned_tod_lat = 46.2;
  planned_tod_lon = -122.4;
  tod_lat = tod_lon = 0.0;
  active_wpt_index = 4;
  press("LEGS");
  press("CROSS");
  draw();
  press_times("UP", 2);
  press("ENTER");
  draw();
  EXPECT_EQ(active_route[4].altitude, 2000.0);
  EXPECT_EQ(vnav_target_alt, 2200.0);
  EXPECT_EQ(tod_lat, 46.2);
  EXPECT_EQ(tod_lon, -122.4);
}

TEST_F(McuLegs, AltitudeStepsStopAtTheirBounds) {
  mcu_page = 6;
  mcu_alt_entry_mode = 1;
  mcu_entry_altitude = 500;
  mcu_redraw = 1;
  draw();
  press("DOWN");  // field 1: 500 cannot lose 1000
  draw();
  EXPECT_EQ(mcu_entry_altitude, 500);
  press("RIGHT");
  draw();
  press("DOWN");
  draw();
  EXPECT_EQ(mcu_entry_altitude, 0);
  mcu_entry_altitude = 99000;
  press("UP");
  draw();
  EXPECT_EQ(mcu_entry_altitude, 99000);
}

// --- DIRTO ---

class McuDirto : public McuTest {};

TEST_F(McuDirto, SearchListsEveryExactMatchInTableOrder) {
  press("DIRTO");
  EXPECT_EQ(mcu_page, 7);
  mcu_entry = "TWN";
  draw();
  ASSERT_EQ(candidate_count, 3);
  EXPECT_EQ(mcu_dirto_search_text, "TWN");
  // Navaids first (in table order), then intersections.
  const std::vector<std::string> rows = {text_string_at(0, 12), text_string_at(0, 24), text_string_at(0, 36)};
  EXPECT_EQ(rows[0].substr(0, 9), "TWN   NDB");
  EXPECT_EQ(rows[1].substr(0, 9), "TWN   VOR");
  EXPECT_EQ(rows[2].substr(0, 9), "TWN   INT");
  EXPECT_EQ(text_at(0, 12)->color, 0xFFE9B73Eu);
  EXPECT_EQ(text_at(0, 24)->color, 0xFF5BE5A7u);

  press("NEXT");
  draw();
  EXPECT_EQ(mcu_dirto_line, 2);
  EXPECT_EQ(text_string_at(0, 12).substr(0, 9), "TWN   VOR");  // the selection is always row 1
  press("NEXT");
  draw();
  press("NEXT");
  draw();
  EXPECT_EQ(mcu_dirto_line, 3);  // stops at the last match
  mcu_entry = "NOSUCH";
  mcu_redraw = 1;
  draw();
  EXPECT_EQ(candidate_count, 0);
  EXPECT_EQ(text_at(0, 12), nullptr);
  press("ENTER");
  draw();
  EXPECT_EQ(mcu_page, 7);  // nothing to fly to
}

TEST_F(McuDirto, DirectToKeepsTheDestinationAirport) {
  test::set_sea_pdx_route();
  route_airport_elevation = "29";
  press("DIRTO");
  mcu_entry = "OLM";
  draw();
  ASSERT_EQ(candidate_count, 1);
  press("ENTER");
  draw();
  EXPECT_EQ(active_route_last, 2);
  EXPECT_EQ(active_route[0].ident, "DIRECT");
  EXPECT_EQ(active_route[0].type, "WPT");
  EXPECT_EQ(active_route[0].lat, aircraft_lat);
  EXPECT_EQ(active_route[1].ident, "OLM");
  EXPECT_EQ(active_route[1].type, "V");
  EXPECT_GT(active_route[1].altitude, -999.0) << "the direct route is planned again at once";
  EXPECT_EQ(active_route[2].ident, "KPDX");
  EXPECT_EQ(active_route[2].altitude, 29.0);
  EXPECT_EQ(active_wpt_index, 1);
  EXPECT_EQ(vnav_target_index, 2);
  // Still climbing: VNAV climbs to the cruise altitude of the new plan first.
  ASSERT_EQ(toc_passed, 0);
  EXPECT_EQ(vnav_target_alt, cruise_altitude);
  EXPECT_EQ(active_wpt_lat, active_route[1].lat);
  EXPECT_EQ(mcu_page, 5);
  EXPECT_EQ(mcu_selected_leg, 1);
  EXPECT_EQ(candidate_count, 0);
  EXPECT_EQ(mcu_entry, "");
}

TEST_F(McuDirto, DirectToWithoutADestinationGivesTwoLegs) {
  active_route_last = -1;
  active_route_from_ppos = 0;
  press("DIRTO");
  mcu_entry = "SEA";
  draw();
  press("ENTER");
  draw();
  EXPECT_EQ(active_route_last, 1);
  EXPECT_EQ(active_route[1].ident, "SEA");
  EXPECT_EQ(active_route_from_ppos, 1u);
  EXPECT_EQ(active_wpt_index, 1);
}

// --- ALT/FL ---

TEST_F(McuTest, AltFlStepsAndSendsTheAltitude) {
  ap_altitude_bug = 12345.0;
  press("FL");
  EXPECT_EQ(mcu_page, 19);
  EXPECT_EQ(mcu_field_edit, 1);
  draw();
  EXPECT_EQ(text_string_at(0, 0), "ALT/FL:");
  EXPECT_EQ(text_string_at(70, 20), "AP ALT:   12345");
  EXPECT_EQ(text_string_at(70, 40), "NEW ALT:  12000");
  press("UP");
  draw();
  EXPECT_EQ(text_string_at(70, 40), "NEW ALT:  13000");
  press("ENTER");
  EXPECT_EQ(mcu_field_edit, 1);  // ENTER on this page keeps cursor editing
  draw();
  const auto sent = desk.keys_sent(key::kApAltitude);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value, 13000u);
  EXPECT_EQ(mcu_page, 5);
  EXPECT_EQ(text_string_at(70, 40), "NEW ALT:  13000");  // drawn in the ENTER frame too
}

TEST_F(McuTest, AltFlBoundsAndAnOutOfRangeBug) {
  ap_altitude_bug = 1e12;
  press("FL");
  draw();
  EXPECT_EQ(mcu_new_altitude, 99000.0);
  press("UP");
  draw();
  EXPECT_EQ(mcu_new_altitude, 99000.0);
  ap_altitude_bug = 0.0 / 0.0;
  press("FL");
  draw();
  EXPECT_EQ(mcu_new_altitude, 0.0);
  press("DOWN");
  draw();
  EXPECT_EQ(mcu_new_altitude, 0.0);
  press("RIGHT");
  draw();
  press("UP");
  draw();
  EXPECT_EQ(mcu_new_altitude, 500.0);
  bool underline = false;
  for (const gdiplus::DrawRecord* r : rec.of_kind(gdiplus::RecordKind::DrawLine)) {
    if (r->color == 0xFFFF13D5u && r->world[0].X == 177.0f && r->world[0].Y == 55.0f) underline = true;
  }
  EXPECT_TRUE(underline);
}

}  // namespace
}  // namespace vyr

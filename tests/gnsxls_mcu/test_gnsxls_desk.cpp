// The GNSXLS on a desk panel at its own size: every key clicked where the bezel shows it, a flight
// plan built on the keypad (airports, waypoints, an airway, a pilot waypoint, an offset waypoint),
// the plan saved, a hold, VNAV DATA entries and the NAVIGATION and PLAN pages, with the pages'
// rows checked in what the screen drew and a picture of each page written for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "navdb/airway_fixes.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "navdb/waypoint_lookup.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/desk_bench.h"
#include "tests/support/desk_units.h"
#include "tests/support/temp_sim.h"

namespace {

using namespace vyr::host;
namespace gp = vyr::gdiplus;


struct GnsxlsPanel {
  // `more_gauges`: further gauge lines of the window after the GNSXLS.
  explicit GnsxlsPanel(const std::string& more_gauges = "") {
    std::filesystem::copy(vyr::test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    FileError error;
    ok = parse_panel_text("[Window00]\ngauge00=vyr1!GNSXLS, 0, 0\n" + more_gauges, "panel.cfg", panel, error) &&
         runner.load(vyr::test::linked_module_in(tmp), panel, error);
    why = error.message();
  }
  // The aircraft placed, then the panel started.
  void start_at(double lat, double lon, double heading_true = 200.0) {
    sim.fm.latitude = lat;
    sim.fm.longitude = lon;
    sim.fm.heading_true = heading_true;
    start();
  }
  void start() {
    runner.start();
    sim.set_token_raw(773, 1.0);  // avionics powered
    std::string w;
    GaugeInstance* g = runner.find(GaugeRef{"GNSXLS"}, w);
    ASSERT_NE(g, nullptr) << w;
    ASSERT_FALSE(g->surfaces.empty());
    g->surfaces[0].pixels->set_recorder(&rec);
    runner.frames(20);  // the first whole second samples the avionics power
  }
  // A key clicked in the middle of its box, without a frame after it (the keys that act at once).
  void click_only(const std::string& label) {
    const std::map<std::string, vyr::test::KeyBox>& boxes = vyr::test::gnsxls_bezel_keys();
    auto it = boxes.find(label);
    ASSERT_NE(it, boxes.end()) << label;
    std::string w;
    ASSERT_TRUE(runner.click(GaugeRef{"GNSXLS"}, it->second.x + it->second.w / 2, it->second.y + it->second.h / 2,
                             vyr::kMouseLeftSingle, w))
        << label << ": " << w;
  }
  // The key, then one frame drawn and recorded.
  void press(const std::string& label) {
    click_only(label);
    rec.clear();
    runner.frame();
  }
  void type(const std::string& s) {
    for (char c : s) press(std::string(1, c));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& r : rec.records) {
      if (r.kind == gp::RecordKind::DrawString) out.push_back(r.text);
    }
    return out;
  }
  bool shows(const std::string& t) const {
    for (const auto& s : texts()) {
      if (s == t) return true;
    }
    return false;
  }
  std::string all_texts() const {
    std::string s;
    for (const auto& t : texts()) s += "[" + t + "]";
    return s;
  }
  void snapshot(const std::string& name) {
    std::string w;
    EXPECT_TRUE(runner.snapshot(GaugeRef{"GNSXLS"}, vyr::test::card_folder("gnsxls") + "/" + name, w)) << w;
  }
  vyr::test::TempSim tmp;
  DeskSim sim;
  PanelRunner runner{sim};
  PanelFile panel;
  gp::Recorder rec;
  bool ok = false;
  std::string why;
};

TEST(GnsxlsDesk, TheGaugeHoldsEveryKeyAndAScreenOfThePageGridsProportion) {
  GnsxlsPanel p;
  ASSERT_TRUE(p.ok) << p.why;
  p.start();
  std::string w;
  GaugeInstance* g = p.runner.find(GaugeRef{"GNSXLS"}, w);
  ASSERT_NE(g, nullptr);
  const auto& boxes = vyr::test::gnsxls_bezel_keys();
  EXPECT_EQ(boxes.size(), 58u);
  for (const auto& [label, b] : boxes) {
    EXPECT_LE(b.x + b.w, g->natural_w) << label;
    EXPECT_LE(b.y + b.h, g->natural_h) << label;
  }
  const auto& surface = g->surfaces[0];
  const double sx = surface.pixels->width() / 495.0, sy = surface.pixels->height() / 400.0;
  EXPECT_NEAR(sx, sy, 0.005) << "one scale in x and y";
  // Each page key reaches its own handler.
  const struct {
    const char* key;
    int32_t page;
  } page_keys[] = {{"FPL", 1}, {"NAV", 9}, {"VNAV", 15}, {"PLAN", 19}, {"HOLD", 18}};
  for (const auto& k : page_keys) {
    p.press(k.key);
    EXPECT_EQ(vyr::gnsxls_page, k.page) << k.key;
  }
  // The line keys, PREV, NEXT, ENTER and BACK record their key for the next frame.
  for (int32_t n = 1; n <= 10; ++n) {
    p.click_only(std::to_string(n <= 5 ? n : n - 5) + (n <= 5 ? "L" : "R"));
    EXPECT_EQ(vyr::gnsxls_lsk, n);
    p.runner.frame();
  }
  const struct {
    const char* key;
    int32_t* flag;
  } flag_keys[] = {{"PREV", &vyr::gnsxls_key_prev}, {"NEXT", &vyr::gnsxls_key_next},
                   {"ENTER", &vyr::gnsxls_key_enter}, {"BACK", &vyr::gnsxls_key_back}};
  for (const auto& k : flag_keys) {
    p.click_only(k.key);
    EXPECT_EQ(*k.flag, 1) << k.key;
    p.runner.frame();
    EXPECT_EQ(*k.flag, 0) << k.key << " lives one frame";
  }
  // DIRECT starts a direct-to once there is an active waypoint.
  vyr::active_route[0].ident = "KSEA";
  vyr::active_route[1].ident = "SEA";
  vyr::active_route_last = 1;
  vyr::active_wpt_index = 1;
  p.click_only("DIRECT");
  EXPECT_EQ(vyr::gnsxls_page, 7);
  EXPECT_EQ(vyr::gnsxls_key_direct, 1);
  p.runner.frame();
  // The screen opens the popup window 4004 and closes it again.
  const bool shown = p.sim.window_visible(4004);
  for (bool expected : {!shown, shown}) {
    std::string why;
    ASSERT_TRUE(p.runner.click(GaugeRef{"GNSXLS"}, 230, 141, vyr::kMouseLeftSingle, why)) << why;
    EXPECT_EQ(p.sim.window_visible(4004), expected);
  }
  // Letters and digits reach an open field: the reserve entry on PLAN sub-page 1.
  p.press("PLAN");
  p.press("2R");
  EXPECT_EQ(vyr::gnsxls_entry_open, 1) << p.all_texts();
  for (const auto& [label, b] : boxes) {
    if (label.size() != 1) continue;
    vyr::gnsxls_entry = "";
    vyr::gnsxls_entry_clear_pending = 0;
    p.press(label);
    EXPECT_EQ(vyr::gnsxls_entry.substr(0, 1), label) << "key " << label;
  }
  p.snapshot("gnsxls_desk_keys.png");
}

// The legs of a route as idents, 0..last.
std::vector<std::string> idents(const vyr::RouteLeg* legs, int32_t last) {
  std::vector<std::string> out;
  for (int32_t i = 0; i <= last && i <= vyr::kRouteLastMax; ++i) out.push_back(legs[i].ident);
  return out;
}

TEST(GnsxlsDesk, APlanBuiltOnTheKeypadIsFlownSavedAndHeld) {
  GnsxlsPanel p;
  ASSERT_TRUE(p.ok) << p.why;
  p.start_at(47.40, -122.30);
  // The FLIGHT PLAN LIST: a new plan is the catalogue's last entry, on the 2R..5R rows.
  p.press("FPL");
  p.press("FPL");
  ASSERT_EQ(vyr::gnsxls_fpl_mode, 2) << p.all_texts();
  const int32_t row = vyr::stored_plan_count - 1;
  const std::string key = std::to_string(2 + row / 2) + "R";
  p.press(key);
  if (row % 2 == 1) p.press(key);
  p.press("ENTER");
  p.runner.frames(2);
  ASSERT_EQ(vyr::edit_in_mod_route, 1);
  ASSERT_EQ(vyr::mod_route_last, -1);
  // An airport and a VOR: each is shown on DATABASE WPT, and a second ENTER inserts it.
  p.type("KSEA");
  p.press("ENTER");
  EXPECT_TRUE(p.shows("DATABASE WPT 1/1")) << p.all_texts();
  EXPECT_TRUE(p.shows("N 47 27.00")) << p.all_texts();
  p.press("ENTER");
  p.type("SEA");
  p.press("ENTER");
  EXPECT_TRUE(p.shows("VOR")) << p.all_texts();
  EXPECT_TRUE(p.shows("116.80")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(idents(vyr::mod_route, vyr::mod_route_last), (std::vector<std::string>{"KSEA", "SEA"}));
  // An airway from SEA: select the SEA row, type "#V23", choose BTG as its end.
  p.press("2L");
  p.press("2L");
  ASSERT_EQ(vyr::mod_wpt_index, 1);
  p.type("#V23");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 13) << p.all_texts();
  EXPECT_TRUE(p.shows("FR")) << p.all_texts();
  p.press("2R");
  p.press("2R");
  EXPECT_TRUE(p.shows("BTG?")) << p.all_texts();
  p.snapshot("gnsxls_desk_airway.png");
  p.press("ENTER");
  EXPECT_EQ(idents(vyr::mod_route, vyr::mod_route_last),
            (std::vector<std::string>{"KSEA", "SEA", "OSWEG", "OLM", "PAKKN", "QUINT", "BTG"}));
  // The "******" row on the plan's second page: a pilot waypoint by its position.
  p.press("NEXT");
  p.press("2L");
  ASSERT_EQ(vyr::mod_wpt_index, 7) << p.all_texts();
  p.type("MYWPT");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 20) << p.all_texts();
  p.type("N453012");
  EXPECT_EQ(vyr::pilot_wpt_lat_text, "N 45 30.12");
  p.press("ENTER");
  p.type("W1223000");
  EXPECT_EQ(vyr::pilot_wpt_lon_text, "W122 30.00");
  p.snapshot("gnsxls_desk_pilot_wpt.png");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 1);
  ASSERT_EQ(vyr::mod_route_last, 7);
  EXPECT_EQ(vyr::mod_route[7].ident, "MYWPT");
  EXPECT_NEAR(vyr::mod_route[7].lat, 45.5, 1e-9);
  EXPECT_NEAR(vyr::mod_route[7].lon, -122.5, 1e-9);
  // An offset waypoint, on the "******" row again: 10 nm on radial 270 from OLM.
  EXPECT_EQ(vyr::mod_wpt_index, 7) << "the cursor stays on the pilot waypoint, the plan's last leg";
  p.press("2L");
  p.press("2L");
  ASSERT_EQ(vyr::mod_wpt_index, 8);
  p.type("OLM*");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 21) << p.all_texts();
  p.press("3R");
  p.type("2700");
  EXPECT_EQ(vyr::offset_radial_saved, "270.0");
  p.press("ENTER");
  p.type("100");
  EXPECT_EQ(vyr::offset_distance_text, "  10.0");
  p.press("ENTER");
  EXPECT_EQ(vyr::gnsxls_page, 21) << "the ENTER that closes the distance inserts nothing yet";
  EXPECT_TRUE(p.shows("OK? ENTER")) << p.all_texts();
  p.snapshot("gnsxls_desk_offset_wpt.png");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 1);
  ASSERT_EQ(vyr::mod_route_last, 8);
  EXPECT_EQ(vyr::mod_route[8].ident, "OLM*");
  // The radial is magnetic: 270 is about 284 true with the desk's variation at OLM (14 E).
  EXPECT_NEAR(vyr::mod_route[8].lat, 47.0115, 0.01);
  EXPECT_LT(vyr::mod_route[8].lon, -123.1);
  // The destination, then SELECT makes the plan the active route.
  p.press("3L");
  ASSERT_EQ(vyr::mod_wpt_index, 9);
  p.type("KPDX");
  p.press("ENTER");
  p.press("ENTER");
  ASSERT_EQ(vyr::mod_route[vyr::mod_route_last].ident, "KPDX");
  p.press("5R");
  p.press("ENTER");
  p.runner.frames(2);
  EXPECT_EQ(idents(vyr::active_route, vyr::active_route_last),
            (std::vector<std::string>{"KSEA", "SEA", "OSWEG", "OLM", "PAKKN", "QUINT", "BTG", "MYWPT", "OLM*",
                                      "KPDX"}));
  ASSERT_EQ(vyr::active_wpt_index, 1);
  p.snapshot("gnsxls_desk_plan.png");
}

// The stored KSEA-KPDX plan chosen from the list and made active (row 2 of the list).
void activate_stored_plan(GnsxlsPanel& p) {
  p.press("FPL");
  p.press("FPL");
  ASSERT_EQ(vyr::gnsxls_fpl_mode, 2);
  int32_t row = -1;
  for (int32_t n = 1; n <= vyr::stored_plan_count; ++n) {
    if (vyr::stored_flight_plans[n].name == "KSEAKPDX.RTE") row = n - 1;
  }
  ASSERT_GE(row, 0);
  const std::string key = std::to_string(2 + row / 2) + "R";
  p.press(key);
  if (row % 2 == 1) p.press(key);
  p.press("ENTER");
  p.runner.frames(2);
  p.press("5R");
  p.press("ENTER");
  p.runner.frames(2);
  ASSERT_EQ(idents(vyr::active_route, vyr::active_route_last),
            (std::vector<std::string>{"KSEA", "SEA", "OLM", "BTG", "KPDX"}));
  ASSERT_EQ(vyr::gnsxls_fpl_mode, 1);
}

TEST(GnsxlsDesk, ApproachHoldVnavAndSaveOnTheActivePlan) {
  GnsxlsPanel p;
  ASSERT_TRUE(p.ok) << p.why;
  p.start_at(47.40, -122.30);
  activate_stored_plan(p);
  // APPROACH? opens APCH with the arrival airport's runways listed.
  p.press("5L");
  p.press("5L");
  EXPECT_TRUE(p.shows("APPROACH?")) << p.all_texts();
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 12);
  EXPECT_TRUE(p.shows("RW10R")) << p.all_texts();
  p.press("3L");
  EXPECT_TRUE(p.shows("RW10R?")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::star_legs_runway, "10R");
  EXPECT_EQ(vyr::approach_name, "ILS10R") << "the runway's only approach is taken without a pick";
  // The transition list (2R twice), its first item, and the approach's legs for confirmation.
  p.press("2R");
  p.press("2R");
  EXPECT_TRUE(p.shows("SCOOT")) << p.all_texts();
  p.press("3L");
  p.press("ENTER");
  EXPECT_TRUE(p.shows("WPTS OF APPROACH:")) << p.all_texts();
  EXPECT_TRUE(p.shows("IAF")) << p.all_texts();
  p.press("5L");
  EXPECT_TRUE(p.shows("SELECT?")) << p.all_texts();
  p.snapshot("gnsxls_desk_apch.png");
  p.press("ENTER");
  EXPECT_EQ(vyr::gnsxls_page, 1);
  EXPECT_EQ(vyr::gnsxls_approach_name, "ILS10R");
  EXPECT_EQ(vyr::gnsxls_approach_transition, "SCOOT");
  EXPECT_EQ(vyr::arr_runway, "10R");
  const auto legs = idents(vyr::active_route, vyr::active_route_last);
  EXPECT_NE(std::find(legs.begin(), legs.end(), "FF10R"), legs.end());
  EXPECT_EQ(legs.back(), "KPDX");

  // SAVE FPL? with a typed name; the name shown is the name saved.
  p.press("4R");
  EXPECT_TRUE(p.shows("SAVE FPL?")) << p.all_texts();
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 14);
  EXPECT_EQ(vyr::save_file_name, "KSEAKPDX");
  p.press("2L");
  p.type("TRIP1");
  p.press("ENTER");
  EXPECT_EQ(vyr::save_file_name, "TRIP1");
  p.snapshot("gnsxls_desk_save.png");
  p.press("ENTER");
  EXPECT_EQ(vyr::gnsxls_page, 1);
  EXPECT_TRUE(std::filesystem::exists(p.tmp.path("\\vyr\\flightplans\\TRIP1.RTE")));

  // A hold at OLM: the leg row, HOLD, then the inbound course and a leg distance typed.
  p.press("2L");
  p.press("2L");
  ASSERT_EQ(vyr::active_route[vyr::gnsxls_selected_active_leg].ident, "OLM") << p.all_texts();
  p.press("HOLD");
  ASSERT_EQ(vyr::gnsxls_page, 18);
  EXPECT_TRUE(p.shows("AT OLM")) << p.all_texts();
  p.press("2R");
  p.type("090");
  EXPECT_EQ(vyr::gnsxls_hold_course_text, "090");
  p.press("ENTER");
  EXPECT_DOUBLE_EQ(vyr::hold_list[1].inbound_course, 90.0);
  p.press("4R");
  p.press("4R");
  p.type("125");
  EXPECT_EQ(vyr::gnsxls_hold_dist_text, "12.5");
  p.click_only("ENTER");
  // ENTER stores the distance; a timed hold's guidance then keeps its legs by time.
  EXPECT_DOUBLE_EQ(vyr::hold_list[1].leg_nm, 12.5);
  EXPECT_EQ(vyr::gnsxls_hold_leg_kind_shown, 2);
  p.rec.clear();
  p.runner.frame();
  p.press("3R");
  p.press("BACK");
  p.press("ENTER");
  EXPECT_EQ(vyr::hold_list[1].turn, 2u) << "BACK offered LEFT and ENTER took it";
  EXPECT_TRUE(p.shows("LEFT")) << p.all_texts();
  p.snapshot("gnsxls_desk_hold.png");

  // VNAV DATA: DATA? on VNAV, then a cruise altitude and a path angle typed.
  p.press("VNAV");
  ASSERT_EQ(vyr::gnsxls_page, 15);
  p.press("5L");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 16);
  p.press("2R");
  p.type("24000");
  p.press("ENTER");
  EXPECT_EQ(vyr::cruise_altitude, 24000);
  p.press("3R");
  p.type("30");
  EXPECT_TRUE(p.shows("3.0")) << p.all_texts();
  p.press("ENTER");
  EXPECT_DOUBLE_EQ(vyr::fpa, 3.0);
  EXPECT_EQ(vyr::climb_rate % 100, 0);
  EXPECT_GT(vyr::climb_rate, 1000);
  EXPECT_TRUE(p.shows(" 24000")) << p.all_texts();
  p.snapshot("gnsxls_desk_vnav_data.png");

  // In flight: NAVIGATION and PLAN show the leg being flown and the fuel.
  p.runner.frames(18 * 20);
  p.press("NAV");
  ASSERT_EQ(vyr::gnsxls_page, 9);
  EXPECT_TRUE(p.shows("NAVIGATION   1/4")) << p.all_texts();
  EXPECT_TRUE(p.shows("TO")) << p.all_texts();
  EXPECT_TRUE(p.shows(vyr::active_route[vyr::active_wpt_index].ident)) << p.all_texts();
  p.snapshot("gnsxls_desk_nav1.png");
  p.press("NAV");
  p.snapshot("gnsxls_desk_nav2.png");
  p.press("NAV");
  p.press("NAV");
  EXPECT_TRUE(p.shows("NAVIGATION   4/4")) << p.all_texts();
  p.snapshot("gnsxls_desk_nav4.png");
  p.press("VNAV");
  EXPECT_TRUE(p.shows("VNAV   1/3") || p.shows("VNAV   1/2")) << p.all_texts();
  p.snapshot("gnsxls_desk_vnav.png");
  p.press("VNAV");
  p.snapshot("gnsxls_desk_vnav2.png");
  p.press("PLAN");
  EXPECT_TRUE(p.shows("FUEL STATUS")) << p.all_texts();
  p.press("PLAN");
  EXPECT_TRUE(p.shows("TRIP PLAN")) << p.all_texts();
  p.snapshot("gnsxls_desk_plan2.png");
}

TEST(GnsxlsDesk, DepartureAndArrivalChosenOnTheActivePlan) {
  GnsxlsPanel p;
  ASSERT_TRUE(p.ok) << p.why;
  p.start_at(47.45, -122.31);
  activate_stored_plan(p);
  // DEPART? opens DEPARTURE on the SID list of the origin.
  p.press("4L");
  p.press("4L");
  EXPECT_TRUE(p.shows("DEPART?")) << p.all_texts();
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 10);
  EXPECT_TRUE(p.shows("SEA3  ?")) << p.all_texts();
  EXPECT_TRUE(p.shows("OLM2")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::gnsxls_sid_name, "SEA3");
  EXPECT_TRUE(p.shows("HQM  ?")) << "the SID's transitions follow\n" << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::sid_legs_transition, "HQM");
  EXPECT_TRUE(p.shows("RW16C")) << p.all_texts();
  EXPECT_FALSE(p.shows("RW16C?")) << "no runway under the cursor yet";
  p.press("ENTER");
  EXPECT_EQ(vyr::sid_legs_runway, "------") << "ENTER without a runway under the cursor takes none";
  p.press("3L");
  p.press("ENTER");
  EXPECT_EQ(vyr::sid_legs_runway, "16C");
  EXPECT_TRUE(p.shows("WAYPOINTS OF SID:")) << p.all_texts();
  EXPECT_TRUE(p.shows("SELECT?")) << p.all_texts();
  p.snapshot("gnsxls_desk_departure.png");
  p.press("ENTER");
  EXPECT_EQ(vyr::gnsxls_page, 1);
  EXPECT_EQ(vyr::sid_name, "SEA3");
  EXPECT_EQ(vyr::sid_transition, "HQM");
  EXPECT_EQ(vyr::dep_runway, "16C");
  EXPECT_EQ(vyr::active_route[0].ident, "KSEA");
  EXPECT_EQ(vyr::active_route[1].ident, "TR162");
  EXPECT_EQ(vyr::active_route[1].segment, "SID");

  // ARRIVE? opens ARRIVAL on the STAR transitions; the transition picks the STAR, then a runway.
  p.press("5L");
  EXPECT_TRUE(p.shows("ARRIVE?")) << p.all_texts();
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 11);
  EXPECT_TRUE(p.shows("BTG  ?")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::star_legs_transition, "BTG");
  EXPECT_EQ(vyr::gnsxls_star_name, "BTG3") << "the transition's only STAR";
  p.press("3L");
  EXPECT_TRUE(p.shows("RW10R?")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::star_legs_runway, "10R");
  EXPECT_TRUE(p.shows("WAYPOINTS OF STAR:")) << p.all_texts();
  EXPECT_TRUE(p.shows("<")) << "the right-hand markers of ARRIVAL point left\n" << p.all_texts();
  EXPECT_FALSE(p.shows(">")) << p.all_texts();
  p.snapshot("gnsxls_desk_arrival.png");
  p.press("ENTER");
  EXPECT_EQ(vyr::gnsxls_page, 1);
  EXPECT_EQ(vyr::star_name, "BTG3");
  EXPECT_EQ(vyr::arr_runway, "10R");
  const auto legs = idents(vyr::active_route, vyr::active_route_last);
  EXPECT_NE(std::find(legs.begin(), legs.end(), "SCOOT"), legs.end());
  EXPECT_EQ(legs.back(), "KPDX");
}

// KPDX to KSEA typed on the GNSXLS, the PDX2 departure from 28L, the OLM5 arrival and the
// ILS 16C put straight into the active route, FL160 on VNAV DATA, LNAV and VNAV engaged with their
// buttons: VNAV flies the climb at the climb speed, not at the takeoff speed.
TEST(GnsxlsDesk, ARouteBuiltOnTheActivePlanClimbsAtTheClimbSpeed) {
  GnsxlsPanel p("gauge01=vyr1!LNAV, 500, 10\ngauge02=vyr1!VNAV, 560, 10\n");
  ASSERT_TRUE(p.ok) << p.why;
  // Just airborne off runway 28L at the takeoff speed.
  p.sim.fm.altitude = p.sim.fm.altitude_lock = 600.0;
  p.sim.fm.ias = p.sim.fm.ias_select = 160.0;
  p.start_at(45.5805, -122.5839, 282.0);
  // A new plan of the two airports, made the active route with SELECT.
  p.press("FPL");
  p.press("FPL");
  ASSERT_EQ(vyr::gnsxls_fpl_mode, 2);
  const int32_t row = vyr::stored_plan_count - 1;
  const std::string key = std::to_string(2 + row / 2) + "R";
  p.press(key);
  if (row % 2 == 1) p.press(key);
  p.press("ENTER");
  p.runner.frames(2);
  for (const char* airport : {"KPDX", "KSEA"}) {
    p.type(airport);
    p.press("ENTER");
    p.press("ENTER");
  }
  p.press("5R");
  p.press("ENTER");
  p.runner.frames(2);
  ASSERT_EQ(idents(vyr::active_route, vyr::active_route_last), (std::vector<std::string>{"KPDX", "KSEA"}));
  ASSERT_EQ(vyr::gnsxls_fpl_mode, 1);
  // DEPART?: PDX2 (the list's second SID), its one transition OLM, runway 28L (second), SELECT.
  p.press("4L");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 10) << p.all_texts();
  p.press("3L");
  p.press("3L");
  p.press("ENTER");
  EXPECT_TRUE(p.shows("RW28L")) << p.all_texts();
  p.press("3L");
  p.press("3L");
  p.press("ENTER");
  EXPECT_TRUE(p.shows("SELECT?")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::sid_name, "PDX2");
  EXPECT_EQ(vyr::dep_runway, "28L");
  // ARRIVE?: the OLM transition (third), OLM5 (second STAR), runway 16C (first), SELECT.
  p.press("5L");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 11) << p.all_texts();
  p.press("4L");
  p.press("ENTER");
  p.press("3L");
  p.press("ENTER");
  EXPECT_TRUE(p.shows("RW16C?")) << p.all_texts();
  p.press("ENTER");
  EXPECT_TRUE(p.shows("SELECT?")) << p.all_texts();
  p.press("ENTER");
  EXPECT_EQ(vyr::star_name, "OLM5");
  // APPROACH?: runway 16C (its one approach, ILS16C), the SUMMA transition (second), SELECT.
  p.press("5L");
  p.press("5L");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 12) << p.all_texts();
  p.press("3L");
  p.press("ENTER");
  EXPECT_EQ(vyr::approach_name, "ILS16C");
  p.press("2R");
  p.press("2R");
  p.press("3L");
  p.press("3L");
  p.press("ENTER");
  EXPECT_EQ(vyr::approach_transition, "SUMMA");
  p.press("5L");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 1);
  EXPECT_EQ(idents(vyr::active_route, vyr::active_route_last),
            (std::vector<std::string>{"KPDX", "TR282", "HD020", "QUINT", "PAKKN", "OLM", "OSWEG", "HD360", "HD090",
                                      "SUMMA", "FF16C", "KSEA"}));
  // VNAV DATA: FL160.
  p.press("VNAV");
  p.press("5L");
  p.press("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 16);
  p.press("2R");
  p.type("16000");
  p.press("ENTER");
  ASSERT_EQ(vyr::cruise_altitude, 16000);
  // Every leg of the flown route has the altitude and speed of the plan at FL160.
  for (int32_t i = 1; i < vyr::active_route_last; ++i) {
    EXPECT_GT(vyr::active_route[i].altitude, -999.0) << vyr::active_route[i].ident;
    EXPECT_LE(vyr::active_route[i].altitude, 16000.0) << vyr::active_route[i].ident;
    EXPECT_GT(vyr::active_route[i].speed, 0.0) << vyr::active_route[i].ident;
  }

  std::string why;
  ASSERT_TRUE(p.runner.click(GaugeRef{"LNAV"}, 24, 24, vyr::kMouseLeftSingle, why)) << why;
  ASSERT_TRUE(p.runner.click(GaugeRef{"VNAV"}, 24, 24, vyr::kMouseLeftSingle, why)) << why;
  p.runner.frames(2);
  ASSERT_EQ(vyr::lnav_engaged, 1u);
  ASSERT_EQ(vyr::vnav_engaged, 1u);
  // Three minutes of the climb.
  p.runner.frames(18 * 180);
  EXPECT_EQ(vyr::toc_passed, 0);
  EXPECT_GT(p.sim.fm.altitude, 3000.0);
  const auto speeds = p.sim.keys_sent(vyr::key::kApAirspeed);
  ASSERT_FALSE(speeds.empty()) << "VNAV commanded no speed";
  EXPECT_EQ(static_cast<int32_t>(speeds.front().value), vyr::climb_ias);
  EXPECT_EQ(p.sim.fm.ias_select, static_cast<double>(vyr::climb_ias));
  EXPECT_GT(vyr::climb_ias, 160);
  EXPECT_NEAR(p.sim.fm.ias, vyr::climb_ias, 1.0) << "the aircraft flies the climb speed";
}

}  // namespace

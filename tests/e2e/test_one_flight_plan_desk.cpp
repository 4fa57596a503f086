// One flight plan for every unit, on a desk panel with the SMITHS_FMS, the GNSXLS and the MCU side
// by side (and the C-17 CDU page set, which has no gauge). In flight between OLM and BTG on the
// stored KSEA-KPDX plan, one unit changes the active route without EXEC (the GNSXLS, the MCU, the
// simulator's route taken over), then another unit makes a modification and executes it, or
// erases it: the active route is the first change with the second on it (the first alone after
// ERASE), and the leg being flown stays active. Then a flight: the approach put in on the GNSXLS
// in flight, a cruise change executed on the SMITHS_FMS, and the aircraft flies on to BTG and the
// approach to FF10R.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cdu/c17cdu_draw.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "frame/aircraft_settings.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "flightplan/stored_plans.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "navdb/geodesy.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/desk_bench.h"
#include "tests/support/desk_units.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace {

using namespace vyr::host;
namespace gp = vyr::gdiplus;
using Strings = std::vector<std::string>;

Strings idents(const vyr::RouteLeg* route, int32_t last) { return vyr::test::route_idents(route, last); }
Strings active_idents() { return idents(vyr::active_route, vyr::active_route_last); }
// The route's airports and procedure choices, as the selection pages and an ERASE see them.
Strings choices() {
  return {vyr::origin_ident, vyr::dest_ident, vyr::sid_name, vyr::star_name, vyr::star_transition, vyr::arr_runway};
}
std::string active_leg_ident() {
  const int32_t i = vyr::active_wpt_index;
  return i >= 0 && i <= vyr::active_route_last ? vyr::active_route[i].ident : std::string("(none)");
}


// A GPS route block as the simulator's GPS module publishes it.
struct GpsBlock {
  std::vector<unsigned char> header = std::vector<unsigned char>(184, 0);
  std::vector<unsigned char> entries;
  void add(const std::u16string& ident, double lat, double lon) {
    std::vector<unsigned char> e(72, 0);
    const int32_t lat_m = static_cast<int32_t>(lat / 360.0 * 40007000.0);
    const int64_t lon_raw = static_cast<int64_t>(lon / 360.0 * 18446744073709551616.0);
    std::memcpy(&e[12], &lat_m, 4);
    std::memcpy(&e[16], &lon_raw, 8);
    for (size_t i = 0; i < ident.size(); ++i) std::memcpy(&e[56 + 2 * i], &ident[i], 2);
    entries.insert(entries.end(), e.begin(), e.end());
  }
  void* finish() {
    const uint32_t size = 184;
    const uint32_t n = static_cast<uint32_t>(entries.size() / 72);
    const unsigned char* p = entries.data();
    std::memcpy(&header[0], &size, 4);
    std::memcpy(&header[168], &n, 4);
    std::memcpy(&header[176], &p, 8);
    return header.data();
  }
};

// The change a unit makes to the active route without EXEC.
enum class First { kGnsxlsApproach, kGnsxlsStar, kGnsxlsWaypoint, kGnsxlsDelete, kGnsxlsDirect, kGnsxlsSelect,
                   kGnsxlsPickNotSelected, kMcuDirto, kMcuLoad, kHandover, kGnsxlsHold, kMcuHold, kMcuCrossing };
// A unit's modification and its EXEC, or its ERASE.
enum class Second { kSmithsCruise, kSmithsCostIndex, kSmithsLegs, kSmithsErase, kC17Cruise, kC17Erase,
                    kMcuCrossing };

class UnitsDesk {
 public:
  virtual ~UnitsDesk() = default;

  void set_up() {
    std::filesystem::copy(vyr::test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    const std::string text =
        "[Window00]\nsize_mm=1200,800\nvisible=1\n"
        "gauge00=vyr1!SERVER, 0, 0\n"
        "gauge01=vyr1!LNAV, 500, 0\n"
        "gauge02=vyr1!VNAV, 560, 0\n"
        "gauge03=vyr1!SMITHS_FMS, 0, 60\n"
        "gauge04=vyr1!GNSXLS, 450, 60\n"
        "gauge05=vyr1!MCU, 0, 560\n";
    FileError error;
    ASSERT_TRUE(parse_panel_text(text, "panel.cfg", panel, error)) << error.message();
    ASSERT_TRUE(runner.load(vyr::test::linked_module_in(tmp), panel, error)) << error.message();
    sim.fm.latitude = 47.4638;
    sim.fm.longitude = -122.3080;
    sim.fm.heading_true = sim.fm.heading_bug = 162.0;
    sim.fm.altitude = sim.fm.altitude_lock = 430.0;
    sim.set_ground_elevation(430.0);
    sim.fm.on_ground = true;
    sim.fm.ias = sim.fm.ias_select = 0.0;
    runner.start();
    sim.set_token_raw(773, 1.0);  // avionics powered (GNSXLS, MCU)
    runner.frames(20);
  }
  void tear_down() { runner.stop(); }

  void click(const char* gauge, int32_t x, int32_t y) { vyr::test::click_gauge(runner, gauge, x, y); }
  void smiths(const std::string& key) { vyr::test::press_smiths(runner, key, 2); }
  void smiths_type(const std::string& s) {
    for (char c : s) smiths(std::string(1, c));
  }
  void gnsxls(const std::string& key) { vyr::test::press_gnsxls(runner, key, 1); }
  void gnsxls_type(const std::string& s) {
    for (char c : s) gnsxls(std::string(1, c));
  }
  void mcu(const char* label) { vyr::test::press_mcu(runner, label, 2); }
  // The C-17 CDU pages acting on a line key, drawn at their design size.
  void c17(int32_t lsk) {
    vyr::c17cdu_lsk = lsk;
    vyr::draw_c17cdu_display(&vyr::c17cdu_state, c17_surface.hdc(), c17_surface.width(), c17_surface.height(), 1);
    runner.frame();
  }
  // The GNSXLS FLIGHT PLAN LIST: the plan's row picked and ENTER, so it waits in the list.
  void gnsxls_pick(const std::string& name) {
    for (int i = 0; i < 4 && vyr::gnsxls_fpl_mode != 2; ++i) gnsxls("FPL");
    ASSERT_EQ(vyr::gnsxls_fpl_mode, 2);
    const int32_t row = vyr::test::catalogue_entry(name) - 1;
    const std::string key = std::to_string(2 + row / 2) + "R";
    gnsxls(key);
    if (row % 2 == 1) gnsxls(key);
    gnsxls("ENTER");
    runner.frames(2);
    if (!refusing) {
      ASSERT_EQ(vyr::edit_in_mod_route, 1);
    }
  }
  // The ACTIVE FPL cursor on leg `idx`: the line keys walk its six rows (1L, 2L twice, 3L twice, 4L).
  void gnsxls_cursor_to(int32_t idx) {
    // Twice round: a cursor a refused change left open is closed on the first.
    for (const char* key : {"1L", "2L", "2L", "3L", "3L", "4L", "1L", "2L", "2L", "3L", "3L", "4L"}) {
      gnsxls(key);
      if (vyr::mod_wpt_index == idx && vyr::gnsxls_entry_open == 1) return;
    }
    FAIL() << "no row of leg " << idx;
  }
  // Back to the ACTIVE FPL.
  void gnsxls_active_fpl() {
    for (int i = 0; i < 6 && !(vyr::gnsxls_page == 1 && vyr::gnsxls_fpl_mode == 1); ++i) gnsxls("FPL");
    ASSERT_EQ(vyr::gnsxls_fpl_mode, 1);
  }

  // KSEA-KPDX active, the aircraft in cruise 70 nm short of BTG flying to it (leg 3).
  void in_flight_to_btg() {
    gnsxls_pick("KSEAKPDX.RTE");
    gnsxls("5R");
    gnsxls("ENTER");
    runner.frames(2);
    ASSERT_EQ(active_idents(), (Strings{"KSEA", "SEA", "OLM", "BTG", "KPDX"}));
    ASSERT_EQ(vyr::route_state, 3u);
    sim.fm.on_ground = false;
    sim.fm.latitude = 46.78;
    sim.fm.longitude = -122.82;
    sim.fm.heading_true = sim.fm.heading_bug = 170.0;
    sim.fm.altitude = sim.fm.altitude_lock = 16000.0;
    sim.fm.ias = sim.fm.ias_select = 250.0;
    runner.frames(40);
    // The MCU TO page steps the active waypoint: OLM is behind, BTG ahead.
    mcu("TO");
    for (int i = 0; i < 4 && vyr::active_wpt_index < 3; ++i) mcu("NEXT");
    ASSERT_EQ(vyr::active_wpt_index, 3);
    ASSERT_EQ(vyr::route_state, 3u);
  }

  // The approach ILS 10R via BTG on the GNSXLS ACTIVE FPL.
  void gnsxls_approach() {
    gnsxls_active_fpl();
    gnsxls("5L");
    gnsxls("5L");
    gnsxls("ENTER");
    ASSERT_EQ(vyr::gnsxls_page, 12);
    gnsxls("3L");
    gnsxls("ENTER");
    ASSERT_EQ(vyr::approach_name, "ILS10R");
    gnsxls("2R");
    gnsxls("2R");
    // The transition list: SCOOT, then BTG.
    gnsxls("3L");
    gnsxls("3L");
    ASSERT_EQ(vyr::gnsxls_entry.substr(0, 3), "BTG") << vyr::gnsxls_entry;
    gnsxls("ENTER");
    gnsxls("5L");
    gnsxls("ENTER");
    if (!refusing) {
      ASSERT_EQ(vyr::gnsxls_page, 1);
    }
  }

  void first(First f) {
    switch (f) {
      case First::kGnsxlsApproach: gnsxls_approach(); break;
      case First::kGnsxlsStar:
        // ARRIVE?: the STAR list (2R), its first STAR, then the first transition and runway
        // each list offers, and SELECT.
        gnsxls_active_fpl();
        gnsxls("5L");
        gnsxls("ENTER");
        ASSERT_EQ(vyr::gnsxls_page, 11);
        gnsxls("2R");
        gnsxls("3L");
        gnsxls("ENTER");
        ASSERT_EQ(vyr::gnsxls_star_name, "BTG3");
        if (vyr::star_legs_transition == "------") {
          gnsxls("3L");
          gnsxls("ENTER");
        }
        if (vyr::star_legs_runway == "------") {
          gnsxls("3L");
          gnsxls("ENTER");
        }
        ASSERT_EQ(vyr::star_legs_built, 1);
        gnsxls("ENTER");
        if (refusing) break;
        ASSERT_EQ(vyr::gnsxls_page, 1);
        ASSERT_EQ(vyr::star_name, "BTG3");
        break;
      case First::kGnsxlsWaypoint:
        // UBG typed on the row of KPDX (4L, the fifth row) goes in before it.
        gnsxls_active_fpl();
        ASSERT_NO_FATAL_FAILURE(gnsxls_cursor_to(4));
        gnsxls_type("SCOOT");
        gnsxls("ENTER");
        gnsxls("ENTER");
        break;
      case First::kGnsxlsDelete:
        // OLM, behind the aircraft, deleted (BACK asks, ENTER deletes).
        gnsxls_active_fpl();
        ASSERT_NO_FATAL_FAILURE(gnsxls_cursor_to(2));
        gnsxls("BACK");
        gnsxls("ENTER");
        break;
      case First::kGnsxlsDirect:
        // DIRECT opens on the leg being flown; ENTER flies to it from the present position.
        gnsxls_active_fpl();
        gnsxls("DIRECT");
        if (refusing) break;  // the DIRECT plan would be built over the modification
        ASSERT_EQ(vyr::gnsxls_page, 7);
        ASSERT_EQ(vyr::mod_wpt_index, 3);
        gnsxls("ENTER");
        ASSERT_EQ(vyr::gnsxls_page, 1);
        break;
      case First::kGnsxlsSelect:
        gnsxls_pick("KPDXKSEA.RTE");
        if (refusing) break;  // the pick is refused: there is nothing to select
        gnsxls("5R");
        gnsxls("ENTER");
        break;
      case First::kGnsxlsPickNotSelected:
        gnsxls_pick("KPDXKSEA.RTE");
        if (refusing) break;  // the refusal is shown on the list
        gnsxls_active_fpl();
        break;
      case First::kMcuDirto:
        mcu("DIRTO");
        vyr::mcu_entry = "OLM";  // typed on the keyboard
        vyr::mcu_redraw = 1;
        runner.frames(2);
        mcu("ENTER");
        break;
      case First::kMcuLoad: {
        mcu("FPLN");
        const int32_t entry = vyr::test::catalogue_entry("KPDXKSEA.RTE");
        for (int i = 0; i < 8 && vyr::mcu_fpln_first + vyr::mcu_fpln_cursor - 1 < entry; ++i) mcu("NEXT");
        for (int i = 0; i < 8 && vyr::mcu_fpln_first + vyr::mcu_fpln_cursor - 1 > entry; ++i) mcu("PREV");
        mcu("ENTER");
        runner.frames(4);  // the next tick loads it
        if (!refusing) {
          ASSERT_EQ(vyr::route_file_name, "KPDXKSEA.RTE");
        }
        break;
      }
      case First::kGnsxlsHold:
        // BTG, the leg being flown, chosen on the ACTIVE FPL, and HOLD.
        gnsxls_active_fpl();
        ASSERT_NO_FATAL_FAILURE(gnsxls_cursor_to(3));
        gnsxls("HOLD");
        break;
      case First::kMcuHold:
        if (vyr::lnav_engaged != 1) click("LNAV", 24, 24);
        runner.frame();
        ASSERT_EQ(vyr::lnav_engaged, 1u);
        mcu("HOLD");
        break;
      case First::kMcuCrossing:
        mcu("CROSS");
        vyr::mcu_entry_altitude = 9000;
        vyr::mcu_redraw = 1;  // the LEGS page shows the entry it then takes
        runner.frames(2);
        mcu("ENTER");
        break;
      case First::kHandover:
        // The simulator's route, taken over on the GNSXLS (LOAD ATC RTE?).
        // Published once: a change tried again finds the same block.
        if (gps.entries.empty()) {
          gps.add(u"KSEA", 47.450182, -122.312332);
          gps.add(u"OLM", 46.9716, -122.902);
          gps.add(u"BTG", 45.7478, -122.592);
          gps.add(u"KPDX", 45.588684, -122.598171);
          sim.supply_module_block("FS2002 GPS DATA", gps.finish());
        }
        gnsxls_active_fpl();
        for (int i = 0; i < 3 && vyr::gnsxls_line_state[10] != 2; ++i) gnsxls("5R");
        gnsxls("ENTER");
        break;
    }
    runner.frames(2);
  }

  // What the second change is to do to the route, and whether it is executed.
  void second(Second s) {
    switch (s) {
      case Second::kSmithsCruise:
      case Second::kSmithsErase:
        smiths("INIT REF");
        ASSERT_EQ(vyr::smiths_page, 3);
        smiths_type("180");
        smiths("1R");
        ASSERT_EQ(vyr::route_state, 4u);
        smiths(s == Second::kSmithsErase ? "6L" : "EXEC");
        break;
      case Second::kSmithsCostIndex:
        smiths("INIT REF");
        smiths_type("50");
        smiths("5L");
        ASSERT_EQ(vyr::route_state, 4u);
        smiths("EXEC");
        break;
      case Second::kSmithsLegs:
        // On RTE LEGS, QUINT typed at 2L, the row after the leg being flown.
        smiths("LEGS");
        smiths_type("QUINT");
        smiths("2L");
        ASSERT_EQ(vyr::route_state, 4u) << vyr::smiths_message;
        smiths("EXEC");
        break;
      case Second::kC17Cruise:
      case Second::kC17Erase:
        vyr::c17cdu_page = 3;  // PERF INIT
        vyr::c17_cdu().scratchpad = "180";
        c17(6);
        ASSERT_EQ(vyr::route_state, 4u) << vyr::c17cdu_message;
        if (s == Second::kC17Erase)
          c17(11);
        else
          smiths("EXEC");  // the shared EXEC
        break;
      case Second::kMcuCrossing:
        mcu("CROSS");
        vyr::mcu_entry_altitude = 9000;
        vyr::mcu_redraw = 1;  // the LEGS page shows the entry it then takes
        runner.frames(2);
        mcu("ENTER");
        break;
    }
    runner.frames(2);
  }

  // The change is made while another unit's modification is pending: its last step is refused.
  bool refusing = false;
  vyr::test::TempSim tmp;
  DeskSim sim;
  PanelRunner runner{sim};
  PanelFile panel;
  GpsBlock gps;
  gp::PixelSurface c17_surface{365, 289};
};

// The second change's legs on the route the first change left: a fix typed on the row after the
// active leg goes in before that row's leg, with a DISCO behind it unless that leg is the
// destination.
Strings with_second(Second s, Strings route, int32_t active) {
  if (s == Second::kSmithsLegs) {
    const bool before_destination = static_cast<size_t>(active + 1) == route.size() - 1;
    route.insert(route.begin() + active + 1, "QUINT");
    if (!before_destination) route.insert(route.begin() + active + 2, "DISCO");
  }
  return route;
}

struct FirstCase {
  First first;
  const char* name;
  Strings route;            // the active route the change leaves
  const char* active_leg;   // the leg flown to afterwards
};
const FirstCase kFirsts[] = {
    {First::kGnsxlsApproach, "GnsxlsApproach", {"KSEA", "SEA", "OLM", "BTG", "HD245", "FF10R", "KPDX"}, "BTG"},
    {First::kGnsxlsStar, "GnsxlsStar", {}, "BTG"},
    {First::kGnsxlsWaypoint, "GnsxlsWaypoint", {"KSEA", "SEA", "OLM", "BTG", "SCOOT", "KPDX"}, "BTG"},
    {First::kGnsxlsDelete, "GnsxlsDelete", {"KSEA", "SEA", "BTG", "KPDX"}, "BTG"},
    {First::kGnsxlsDirect, "GnsxlsDirect", {"KSEA", "SEA", "OLM", "DIRECT", "BTG", "KPDX"}, "BTG"},
    // A plan that replaces the route starts at its first leg.
    {First::kGnsxlsSelect, "GnsxlsSelect", {"KPDX", "BTG", "OLM", "SEA", "KSEA"}, "BTG"},
    {First::kGnsxlsPickNotSelected, "GnsxlsPickNotSelected", {"KSEA", "SEA", "OLM", "BTG", "KPDX"}, "BTG"},
    {First::kMcuDirto, "McuDirto", {"DIRECT", "OLM", "KPDX"}, "OLM"},
    {First::kMcuLoad, "McuLoad", {"KPDX", "BTG", "OLM", "SEA", "KSEA"}, "BTG"},
    {First::kHandover, "Handover", {"KSEA", "OLM", "BTG", "KPDX"}, "OLM"},
};

struct SecondCase {
  Second second;
  const char* name;
  bool erased;
};
const SecondCase kSeconds[] = {{Second::kSmithsCruise, "SmithsCruiseExec", false},
                               {Second::kSmithsCostIndex, "SmithsCostIndexExec", false},
                               {Second::kSmithsLegs, "SmithsLegsExec", false},
                               {Second::kSmithsErase, "SmithsErase", true},
                               {Second::kC17Cruise, "C17CruiseExec", false},
                               {Second::kC17Erase, "C17Erase", true},
                               {Second::kMcuCrossing, "McuCrossing", false}};

class OneFlightPlan : public ::testing::TestWithParam<std::tuple<int, int>>, public UnitsDesk {
 protected:
  void SetUp() override { set_up(); }
  void TearDown() override { tear_down(); }
};

TEST_P(OneFlightPlan, TheSecondChangeGoesOnTheFirst) {
  const FirstCase& f = kFirsts[std::get<0>(GetParam())];
  const SecondCase& s = kSeconds[std::get<1>(GetParam())];
  ASSERT_NO_FATAL_FAILURE(in_flight_to_btg());
  const int32_t cost_before = vyr::cost_index;
  const Strings choices_before = choices();
  ASSERT_NO_FATAL_FAILURE(first(f.first));
  // A pick that was not selected changes nothing of the route flown.
  const Strings choices_after_first = f.first == First::kGnsxlsPickNotSelected ? choices_before : choices();
  const Strings after_first = active_idents();
  const int32_t cruise_after_first = vyr::cruise_altitude;
  if (!f.route.empty()) {
    ASSERT_EQ(after_first, f.route);
  }
  ASSERT_EQ(active_leg_ident(), f.active_leg);
  ASSERT_EQ(vyr::route_state, 3u);
  const int32_t active = vyr::active_wpt_index;

  ASSERT_NO_FATAL_FAILURE(second(s.second));
  EXPECT_EQ(vyr::route_state, 3u);
  EXPECT_EQ(active_idents(), s.erased ? after_first : with_second(s.second, after_first, active));
  EXPECT_EQ(vyr::active_wpt_index, active);
  EXPECT_EQ(active_leg_ident(), f.active_leg);
  EXPECT_EQ(choices(), choices_after_first);
  // The modification is the active route again.
  EXPECT_EQ(idents(vyr::mod_route, vyr::mod_route_last), active_idents());
  switch (s.second) {
    case Second::kSmithsCruise:
    case Second::kC17Cruise: EXPECT_EQ(vyr::cruise_altitude, 18000); break;
    case Second::kSmithsCostIndex: EXPECT_EQ(vyr::cost_index, 50); break;
    case Second::kSmithsErase:
    case Second::kC17Erase:
      EXPECT_EQ(vyr::cruise_altitude, cruise_after_first);
      EXPECT_EQ(vyr::cost_index, cost_before);
      break;
    case Second::kMcuCrossing: {
      bool crossing = false;
      for (int32_t i = 0; i <= vyr::active_route_last; ++i) crossing |= vyr::active_route[i].altitude == 9000.0;
      EXPECT_TRUE(crossing) << "no leg of the active route crosses at 9000 ft";
      break;
    }
    default: break;
  }
}

// The flight: the approach put in on the GNSXLS 70 nm short of BTG, a cruise change executed on
// the SMITHS_FMS; LNAV flies on to BTG (never back north) and then the approach to FF10R.
class OneFlightPlanFlight : public ::testing::Test, public UnitsDesk {
 protected:
  void SetUp() override { set_up(); }
  void TearDown() override { tear_down(); }
};

TEST_F(OneFlightPlanFlight, TheGnsxlsApproachIsFlownAfterASmithsCruiseChange) {
  ASSERT_NO_FATAL_FAILURE(in_flight_to_btg());
  ASSERT_NO_FATAL_FAILURE(gnsxls_approach());
  ASSERT_NO_FATAL_FAILURE(second(Second::kSmithsCruise));
  const Strings route = active_idents();
  ASSERT_EQ(route, (Strings{"KSEA", "SEA", "OLM", "BTG", "HD245", "FF10R", "KPDX"}));
  ASSERT_EQ(vyr::active_wpt_index, 3);
  EXPECT_EQ(vyr::cruise_altitude, 18000);

  const double start_lat = vyr::aircraft_lat;
  double to_btg = 0.0, brg = 0.0;
  vyr::great_circle_dist_brg(vyr::aircraft_lat, vyr::aircraft_lon, vyr::active_route[3].lat,
                             vyr::active_route[3].lon, to_btg, brg);
  if (vyr::lnav_engaged != 1) click("LNAV", 24, 24);
  runner.frame();
  ASSERT_EQ(vyr::lnav_engaged, 1u);
  sim.fm.sim_rate = 16.0;
  std::vector<std::string> sequence{active_leg_ident()};
  double northmost = start_lat, nearest_ff10r = 1.0e9, flown_to_btg = 0.0;
  double lat = vyr::aircraft_lat, lon = vyr::aircraft_lon;
  const vyr::RouteLeg ff10r = vyr::active_route[5];
  for (int frame = 0; frame < 6000 && vyr::lnav_engaged == 1 && sequence.back() != "KPDX"; ++frame) {
    runner.frame();
    double step = 0.0, d = 0.0;
    vyr::great_circle_dist_brg(lat, lon, vyr::aircraft_lat, vyr::aircraft_lon, step, brg);
    lat = vyr::aircraft_lat;
    lon = vyr::aircraft_lon;
    if (sequence.size() == 1) flown_to_btg += step;
    if (active_leg_ident() != sequence.back()) sequence.push_back(active_leg_ident());
    northmost = std::max(northmost, vyr::aircraft_lat);
    vyr::great_circle_dist_brg(vyr::aircraft_lat, vyr::aircraft_lon, ff10r.lat, ff10r.lon, d, brg);
    nearest_ff10r = std::min(nearest_ff10r, d);
  }
  EXPECT_EQ(sequence, (Strings{"BTG", "HD245", "FF10R", "KPDX"}));
  // Straight on from south of OLM: about the direct distance to BTG, never back toward SEA.
  EXPECT_LT(flown_to_btg, to_btg * 1.15) << "direct " << to_btg << " nm";
  EXPECT_GT(flown_to_btg, to_btg * 0.8) << "direct " << to_btg << " nm";
  EXPECT_LT(northmost, start_lat + 0.05);
  // The final approach fix is flown to, not cut off miles away.
  EXPECT_LT(nearest_ff10r, 4.0);
}

// What a refused change must leave as it was, labelled so that a difference reads plainly.
Strings desk_state() {
  Strings out;
  auto add = [&](const std::string& label, const std::string& value) { out.push_back(label + "=" + value); };
  for (const std::string& i : active_idents()) add("active", i);
  for (const std::string& i : idents(vyr::mod_route, vyr::mod_route_last)) add("mod", i);
  for (int32_t i = 0; i <= vyr::active_route_last && i < vyr::kRouteSlots; ++i) {
    add("active_alt", std::to_string(vyr::active_route[i].altitude));
    add("active_hold", std::to_string(vyr::active_route[i].hold_number));
    add("active_segment", vyr::active_route[i].segment);
  }
  for (const std::string& c : choices()) add("choice", c);
  add("route_state", std::to_string(vyr::route_state));
  add("active_wpt", std::to_string(vyr::active_wpt_index));
  add("hold_count", std::to_string(vyr::hold_count));
  add("holds_present", std::to_string(vyr::holds_present));
  add("vnav_target", std::to_string(vyr::vnav_target_index));
  add("cruise_altitude", std::to_string(vyr::cruise_altitude));
  add("edit_in_mod_route", std::to_string(vyr::edit_in_mod_route));
  add("route_file", vyr::route_file_name);
  return out;
}

// Another unit's modification, left pending (EXEC lit).
enum class Pending { kSmithsCruise, kC17Cruise, kSmithsLegs };

struct RefusedCase {
  First change;
  const char* name;
  bool on_mcu;  // the unit that refuses: the MCU, else the GNSXLS
};
const RefusedCase kRefused[] = {
    {First::kGnsxlsApproach, "GnsxlsApproach", false}, {First::kGnsxlsStar, "GnsxlsStar", false},
    {First::kGnsxlsWaypoint, "GnsxlsWaypoint", false}, {First::kGnsxlsDelete, "GnsxlsDelete", false},
    {First::kGnsxlsDirect, "GnsxlsDirect", false},     {First::kGnsxlsSelect, "GnsxlsSelect", false},
    {First::kGnsxlsPickNotSelected, "GnsxlsPick", false}, {First::kGnsxlsHold, "GnsxlsHold", false},
    {First::kHandover, "Handover", false},             {First::kMcuDirto, "McuDirto", true},
    {First::kMcuLoad, "McuLoad", true},                {First::kMcuHold, "McuHold", true},
    {First::kMcuCrossing, "McuCrossing", true},
};
struct PendingCase {
  Pending pending;
  const char* name;
};
const PendingCase kPendings[] = {
    {Pending::kSmithsCruise, "SmithsCruise"}, {Pending::kC17Cruise, "C17Cruise"}, {Pending::kSmithsLegs, "SmithsLegs"}};

class PendingModification : public ::testing::TestWithParam<std::tuple<int, int>>, public UnitsDesk {
 protected:
  void SetUp() override { set_up(); }
  void TearDown() override { tear_down(); }

  void make_pending(Pending p) {
    switch (p) {
      case Pending::kSmithsCruise:
        smiths("INIT REF");
        smiths_type("180");
        smiths("1R");
        break;
      case Pending::kC17Cruise:
        vyr::c17cdu_page = 3;  // PERF INIT
        vyr::c17_cdu().scratchpad = "180";
        c17(6);
        break;
      case Pending::kSmithsLegs:
        smiths("LEGS");
        smiths_type("QUINT");
        smiths("2L");
        break;
    }
    runner.frames(2);
    ASSERT_EQ(vyr::route_state, 4u) << vyr::smiths_message << vyr::c17cdu_message;
  }
};

// A GNSXLS or MCU change of the active route (or a write over mod_route) while another unit's
// modification is pending is refused with "MOD PENDING" and changes nothing; EXEC then gives that
// modification exactly, and afterwards the same change goes through.
TEST_P(PendingModification, TheOtherUnitsChangeIsRefusedUntilExec) {
  const RefusedCase& r = kRefused[std::get<0>(GetParam())];
  const Pending pending = kPendings[std::get<1>(GetParam())].pending;
  ASSERT_NO_FATAL_FAILURE(in_flight_to_btg());
  ASSERT_NO_FATAL_FAILURE(make_pending(pending));
  const Strings modification = idents(vyr::mod_route, vyr::mod_route_last);
  const Strings before = desk_state();

  refusing = true;
  ASSERT_NO_FATAL_FAILURE(first(r.change));
  refusing = false;
  EXPECT_EQ(desk_state(), before);
  if (r.on_mcu) {
    EXPECT_EQ(vyr::mcu_message, "MOD PENDING");
  } else {
    EXPECT_NE(vyr::gnsxls_mod_pending_page, 0);
    EXPECT_EQ(vyr::gnsxls_mod_pending_page, vyr::gnsxls_page);
  }

  smiths("EXEC");
  runner.frames(2);
  ASSERT_EQ(vyr::route_state, 3u);
  EXPECT_EQ(active_idents(), modification);
  if (pending != Pending::kSmithsLegs) {
    EXPECT_EQ(vyr::cruise_altitude, 18000);
  }

  // In state 3 the same change is the unit's own again.
  const Strings executed = desk_state();
  ASSERT_NO_FATAL_FAILURE(first(r.change));
  EXPECT_NE(desk_state(), executed);
  EXPECT_EQ(vyr::route_state, 3u);
  EXPECT_EQ(vyr::mcu_message, "");
  EXPECT_EQ(vyr::gnsxls_mod_pending_page, 0);
  if (pending != Pending::kSmithsLegs) {
    for (const FirstCase& f : kFirsts) {
      if (f.first == r.change && !f.route.empty()) {
        EXPECT_EQ(active_idents(), f.route);
      }
    }
  }
}

std::string refused_name(const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
  return std::string(kRefused[std::get<0>(i.param)].name) + "_" + kPendings[std::get<1>(i.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Units, PendingModification,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kRefused))),
                                            ::testing::Range(0, static_cast<int>(std::size(kPendings)))),
                         refused_name);

std::string case_name(const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
  return std::string(kFirsts[std::get<0>(i.param)].name) + "_" + kSeconds[std::get<1>(i.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Units, OneFlightPlan,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kFirsts))),
                                            ::testing::Range(0, static_cast<int>(std::size(kSeconds)))),
                         case_name);

}  // namespace

// Two flights from the stored plans of the example folder on each control unit that loads them
// (the SMITHS_FMS, the C-17 CDU page set, the GNSXLS and the MCU), flown by LNAV and VNAV on the
// desk host at sixteen times the simulation rate: Seattle to Portland, then, on the ground at
// Portland, the plan back to Seattle loaded over the flown route. The second flight starts at
// its first leg and sequences every leg to its destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cdu/c17cdu_draw.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "frame/key_events.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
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

enum class Unit { kSmiths, kC17, kGnsxls, kMcu };

const char* unit_gauge(Unit u) {
  switch (u) {
    case Unit::kSmiths: return "SMITHS_FMS";
    case Unit::kGnsxls: return "GNSXLS";
    case Unit::kMcu: return "MCU";
    case Unit::kC17: break;
  }
  return "";  // the C-17 CDU page set has no gauge: its pages are drawn by hand
}


struct Flight {
  Strings route;
  std::vector<int32_t> sequence;  // the active waypoint, each time it changed
  double to_destination_nm = -1.0;
  std::vector<int32_t> altitudes_set;  // the autopilot altitudes VNAV set on the way
};

class SecondFlight : public ::testing::TestWithParam<Unit> {
 protected:
  void SetUp() override {
    std::filesystem::copy(vyr::test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    std::string text =
        "[Window00]\nsize_mm=800,700\nvisible=1\n"
        "gauge00=vyr1!SERVER, 0, 0\n"
        "gauge01=vyr1!LNAV, 500, 0\n"
        "gauge02=vyr1!VNAV, 560, 0\n";
    if (GetParam() != Unit::kC17) text += std::string("gauge03=vyr1!") + unit_gauge(GetParam()) + ", 0, 60\n";
    FileError error;
    ASSERT_TRUE(parse_panel_text(text, "panel.cfg", panel, error)) << error.message();
    ASSERT_TRUE(runner.load(vyr::test::linked_module_in(tmp), panel, error)) << error.message();
    on_ground_at(47.4638, -122.3080, 162.0, 430.0);  // Seattle, runway 16L
    runner.start();
    sim.set_token_raw(773, 1.0);  // avionics powered (GNSXLS, MCU)
    runner.frames(20);
  }
  void TearDown() override { runner.stop(); }

  void on_ground_at(double lat, double lon, double heading, double elevation) {
    sim.fm.latitude = lat;
    sim.fm.longitude = lon;
    sim.fm.heading_true = heading;
    sim.fm.heading_bug = heading;
    sim.fm.altitude = sim.fm.altitude_lock = elevation;
    sim.set_ground_elevation(elevation);
    sim.fm.on_ground = true;
    sim.fm.ias = sim.fm.ias_select = 0.0;
    sim.fm.sim_rate = 1.0;
  }

  void click(const char* gauge, int32_t x, int32_t y) { vyr::test::click_gauge(runner, gauge, x, y); }
  void smiths(const char* key) { vyr::test::press_smiths(runner, key, 2); }
  void gnsxls(const std::string& key) { vyr::test::press_gnsxls(runner, key, 1); }
  void mcu(const char* label) { vyr::test::press_mcu(runner, label, 1); }
  // The C-17 CDU pages acting on a line key, drawn at their design size.
  void c17(int32_t lsk) {
    vyr::c17cdu_lsk = lsk;
    vyr::draw_c17cdu_display(&vyr::c17cdu_state, c17_surface.hdc(), c17_surface.width(), c17_surface.height(), 1);
    runner.frame();
  }


  // The stored plan loaded and made the active route, the way the unit does it.
  void load_and_activate(const std::string& name) {
    const int32_t entry = vyr::test::catalogue_entry(name);
    switch (GetParam()) {
      case Unit::kSmiths:
        vyr::test::smiths_load_and_exec(runner, entry);
        break;
      case Unit::kC17:
        vyr::c17cdu_page = 23;  // MSN INDEX: FLIGHT PLANS> (2R), then the row; the pick is activated at once
        c17(8);
        ASSERT_EQ(vyr::c17cdu_page, 1);
        ASSERT_LE(entry, 5);
        c17(entry);
        break;
      case Unit::kGnsxls: {
        // The FLIGHT PLAN LIST (FPL until it shows), the plan's row, ENTER; then SELECT? and ENTER.
        for (int i = 0; i < 3 && vyr::gnsxls_fpl_mode != 2; ++i) gnsxls("FPL");
        ASSERT_EQ(vyr::gnsxls_fpl_mode, 2);
        vyr::test::gnsxls_pick_and_select(runner, entry);
        break;
      }
      case Unit::kMcu:
        mcu("FPLN");
        for (int i = 0; i < 8 && vyr::mcu_fpln_first + vyr::mcu_fpln_cursor - 1 < entry; ++i) mcu("NEXT");
        for (int i = 0; i < 8 && vyr::mcu_fpln_first + vyr::mcu_fpln_cursor - 1 > entry; ++i) mcu("PREV");
        mcu("ENTER");
        runner.frames(4);  // the next tick loads it
        ASSERT_EQ(vyr::route_file_name, name);
        break;
    }
  }

  // Takeoff with LNAV and VNAV engaged, flown at sixteen times the rate until LNAV ends.
  Flight fly() {
    Flight f;
    f.route = idents(vyr::active_route, vyr::active_route_last);
    f.sequence.push_back(vyr::active_wpt_index);
    const size_t keys_before = sim.keys_sent(vyr::key::kApAltitude).size();
    sim.fm.on_ground = false;
    sim.fm.ias = sim.fm.ias_select = 160.0;
    if (vyr::lnav_engaged != 1) click("LNAV", 24, 24);
    if (vyr::vnav_engaged != 1) click("VNAV", 24, 24);
    runner.frame();
    EXPECT_EQ(vyr::lnav_engaged, 1u);
    EXPECT_EQ(vyr::vnav_engaged, 1u);
    sim.fm.sim_rate = 16.0;
    for (int frame = 0; frame < 5000 && vyr::lnav_engaged == 1; ++frame) {
      runner.frame();
      if (vyr::active_wpt_index != f.sequence.back()) f.sequence.push_back(vyr::active_wpt_index);
    }
    EXPECT_EQ(vyr::lnav_engaged, 0u) << "LNAV still flying after 5000 frames";
    const auto keys = sim.keys_sent(vyr::key::kApAltitude);
    for (size_t i = keys_before; i < keys.size(); ++i) f.altitudes_set.push_back(static_cast<int32_t>(keys[i].value));
    const vyr::RouteLeg& dest = vyr::active_route[vyr::active_route_last];
    double brg = 0.0;
    vyr::great_circle_dist_brg(vyr::aircraft_lat, vyr::aircraft_lon, dest.lat, dest.lon, f.to_destination_nm, brg);
    return f;
  }

  vyr::test::TempSim tmp;
  DeskSim sim;
  PanelRunner runner{sim};
  PanelFile panel;
  gp::PixelSurface c17_surface{365, 289};
};

TEST_P(SecondFlight, ASecondFlightFromAStoredPlanFliesItsWholeRoute) {
  // The first flight: Seattle to Portland.
  load_and_activate("KSEAKPDX.RTE");
  ASSERT_EQ(vyr::route_state, 3u);
  const Flight first = fly();
  ASSERT_EQ(first.route, (Strings{"KSEA", "SEA", "OLM", "BTG", "KPDX"}));
  EXPECT_EQ(first.sequence, (std::vector<int32_t>{1, 2, 3, 4}));

  // On the ground at Portland, the plan back to Seattle over the flown route.
  on_ground_at(45.5887, -122.5982, 100.0, 29.0);
  runner.frames(18);
  ASSERT_EQ(vyr::active_wpt_index, 4) << "the first flight ended at its destination";
  load_and_activate("KPDXKSEA.RTE");
  ASSERT_EQ(vyr::route_state, 3u);
  ASSERT_EQ(idents(vyr::active_route, vyr::active_route_last), (Strings{"KPDX", "BTG", "OLM", "SEA", "KSEA"}));
  EXPECT_EQ(vyr::active_wpt_index, 1);
  EXPECT_EQ(vyr::dest_ident, "KSEA");
  EXPECT_DOUBLE_EQ(vyr::active_route[4].altitude, 430.0);  // the destination set up: its elevation
  EXPECT_EQ(vyr::cruise_altitude, 15000);

  const Flight second = fly();
  EXPECT_EQ(second.sequence, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_LT(second.to_destination_nm, 5.0);
  // VNAV climbed to the plan's cruise altitude and set nothing below Seattle's elevation.
  ASSERT_FALSE(second.altitudes_set.empty());
  EXPECT_NE(std::find(second.altitudes_set.begin(), second.altitudes_set.end(), 15000), second.altitudes_set.end());
  for (int32_t a : second.altitudes_set) EXPECT_GE(a, 430);
}

std::string unit_name(const ::testing::TestParamInfo<Unit>& i) {
  static const char* const names[] = {"SmithsFms", "C17Cdu", "Gnsxls", "Mcu"};
  return names[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Units, SecondFlight, ::testing::Values(Unit::kSmiths, Unit::kC17, Unit::kGnsxls, Unit::kMcu),
                         unit_name);

}  // namespace

// The SMITHS_FMS road a pilot takes on the desk host, on the gauge at its real size: IDENT,
// POS INIT, RTE with an airway, DEPARTURES, PERF INIT (cruise altitude, reserves, cost index),
// TAKEOFF REF, EXEC; then in flight CLB, CRZ, DES and PROG, the FMS tick moving the pages at the
// top of climb, and INIT REF leading to the INIT/REF INDEX again. Every key is a click on its
// area of the bezel; every check reads what the screen drew or what the FMS stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/holds.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/aircraft_settings.h"
#include "frame/aircraft_file.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "platform/win32/files.h"
#include "tests/support/desk_bench.h"
#include "tests/support/temp_sim.h"

namespace {

namespace gp = vyr::gdiplus;
using namespace vyr::host;
using Strings = std::vector<std::string>;

class SmithsRoad : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::filesystem::copy(vyr::test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    FileError error;
    const std::string text = std::string("[Window00]\nsize_mm=600,700\nvisible=1\ngauge00=vyr1!SMITHS_FMS, 0, 0") +
                             GetParam() + "\n";
    ASSERT_TRUE(parse_panel_text(text, "panel.cfg", panel, error)) << error.message();
    ASSERT_TRUE(runner.load(vyr::test::linked_module_in(tmp), panel, error)) << error.message();
    runner.set_resources_folder(std::string(VYR_SOURCE_DIR) + "/resources");
    runner.start();
    gauge = runner.instances()[0].get();
    for (GaugeSurface& s : gauge->surfaces)
      if (screen == nullptr || s.pixels->width() < screen->pixels->width()) screen = &s;
    ASSERT_NE(screen, nullptr);
    screen->pixels->set_recorder(&rec);
    // On the ground at Seattle.
    sim.fm.latitude = 47.4502;
    sim.fm.longitude = -122.3123;
    sim.fm.on_ground = true;
    sim.fm.ground_elevation = 430;
    sim.fm.altitude = 430;
    sim.fm.ias = 0;
  }
  void TearDown() override { runner.stop(); }

  // A click on the centre of a key's area, scaled as the panel shows the gauge.
  void key(const char* name) {
    const vyr::SmithsKeyArea* a = vyr::find_smiths_key_area(name);
    ASSERT_NE(a, nullptr) << name;
    std::string why;
    const int32_t x = static_cast<int32_t>((a->x + a->w / 2) * gauge->sx);
    const int32_t y = static_cast<int32_t>((a->y + a->h / 2) * gauge->sy);
    ASSERT_TRUE(runner.click({"SMITHS_FMS", 1, false, 0}, x, y, vyr::kMouseLeftSingle, why)) << name << ": " << why;
  }
  void type(const std::string& text) {
    for (char c : text) key(std::string(1, c).c_str());
  }
  // An entry as a pilot makes it: typed, its line key, and the frames in which the page acts.
  void enter(const std::string& text, const char* line_key) {
    type(text);
    key(line_key);
    frames();
  }
  // Two frames: the page acts on the keys in the first, the page it opened draws in the second.
  void frames(int n = 2) {
    rec.clear();
    runner.frames(n);
  }
  // The text drawn at a grid point of the 282 x 245 design grid in the last frames.
  std::string at(float x, float y) const {
    std::string found;
    const float sx = static_cast<float>(screen->pixels->width()) / 282.0f;
    const float sy = static_cast<float>(screen->pixels->height()) / 245.0f;
    for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawString))
      if (!r->device.empty() && std::abs(r->device[0].X - x * sx) < 0.05f && std::abs(r->device[0].Y - y * sy) < 0.05f)
        found = r->text;
    return found;
  }
  bool drew(const std::string& text) const { return rec.find_text(text) != nullptr; }
  void card(const std::string& name) {
    std::string why;
    const std::string file = vyr::test::card_folder("smiths_road") + "/smiths_road_" + name + "_" +
                             std::to_string(screen->pixels->width()) + ".png";
    EXPECT_TRUE(runner.snapshot({"SMITHS_FMS", 1, false, 0}, file, why)) << why;
  }
  static Strings legs(const vyr::RouteLeg* route, int32_t last) {
    Strings out;
    for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
    return out;
  }

  vyr::test::TempSim tmp;
  DeskSim sim;
  PanelRunner runner{sim};
  PanelFile panel;
  GaugeInstance* gauge = nullptr;
  GaugeSurface* screen = nullptr;
  gp::Recorder rec;
};

TEST_P(SmithsRoad, ARouteTypedOnTheCduIsFlownThroughTheClimbCruiseAndDescentPages) {
  frames();
  EXPECT_EQ(at(63, 0), "IDENT") << rec.dump();
  card("1_ident");

  // IDENT 6R: POS INIT, then its ROUTE> prompt.
  key("6R");
  frames();
  EXPECT_EQ(at(63, 0), "POS   INIT");
  EXPECT_EQ(at(70, 33), "N47\xC2\xB0" "27.0");
  EXPECT_EQ(at(160, 33), "W122\xC2\xB0" "18.7");
  card("2_pos_init");
  key("6R");
  frames();
  EXPECT_EQ(at(63, 0), "RTE");

  // RTE: origin, destination, then SEA direct and the airway V23 to BTG.
  enter("KSEA", "1L");
  enter("KPDX", "1R");
  EXPECT_EQ(vyr::origin_ident, "KSEA");
  EXPECT_EQ(vyr::dest_ident, "KPDX");
  key("NEXT PAGE");
  frames();
  enter("SEA", "1R");
  enter("V23", "2L");
  EXPECT_EQ(vyr::smiths_message, "") << rec.dump();
  enter("BTG", "2R");
  EXPECT_EQ(vyr::smiths_message, "");
  EXPECT_EQ(legs(vyr::mod_route, vyr::mod_route_last),
            (Strings{"KSEA", "SEA", "OSWEG", "OLM", "PAKKN", "QUINT", "BTG", "KPDX"}));
  EXPECT_EQ(at(0, 69), "V23");
  card("3_rte_airway");
  // The entered route is activated for EXEC.
  EXPECT_EQ(at(160, 202), "ACTIVATE >");
  key("6R");
  frames();
  EXPECT_EQ(vyr::route_state, 2u);

  // DEPARTURES through DEP ARR: runway 16L, then SEA3.
  key("DEP ARR");
  frames();
  key("1L");
  frames();
  EXPECT_EQ(at(25, 0), "KSEA DEPARTURES") << rec.dump();
  key("1R");  // the first runway of the list
  frames();
  key("1L");  // the first SID for it
  frames();
  EXPECT_NE(vyr::dep_runway, "------");
  EXPECT_EQ(vyr::sid_name, "SEA3");
  card("4_departures");

  // PERF INIT through INIT REF (a waypoint is active): cruise altitude, reserves, cost index.
  key("INIT REF");
  frames();
  EXPECT_EQ(at(63, 0), "PERF  INIT");
  enter("FL350", "1R");
  enter("8.5", "4L");
  enter("80", "5L");
  EXPECT_EQ(vyr::cruise_altitude, 35000);
  EXPECT_DOUBLE_EQ(vyr::fuel_reserve, 8500.0);
  EXPECT_EQ(vyr::cost_index, 80);
  EXPECT_EQ(at(222, 33), "FL350");
  EXPECT_EQ(at(0, 133), "8.5");
  EXPECT_EQ(at(0, 165), " 80");
  card("5_perf_init");

  // TAKEOFF REF: V speeds; the pre-flight status is complete.
  key("6R");
  frames();
  EXPECT_EQ(at(63, 0), "TAKEOFF  REF");
  enter("140", "1R");
  enter("145", "2R");
  enter("150", "3R");
  EXPECT_EQ(vyr::v1_speed, 140);
  EXPECT_EQ(vyr::v2_speed, 150);
  EXPECT_TRUE(drew("P R E     F L T   C O M P L E T E")) << rec.dump();
  card("6_takeoff_ref");

  // EXEC makes the plan active.
  key("EXEC");
  frames();
  EXPECT_EQ(vyr::route_state, 3u);
  EXPECT_EQ(vyr::active_route_last, vyr::mod_route_last);
  EXPECT_EQ(vyr::active_route[vyr::active_route_last].ident, "KPDX");

  // In flight: CLB shows the cruise level; at the cruise level the FMS tick moves to ECON CRZ.
  sim.fm.on_ground = false;
  sim.fm.altitude = sim.fm.altitude_lock = 20000;
  sim.fm.ias = sim.fm.ias_select = 300;
  sim.fm.heading_true = 200;
  frames(36);
  key("CLB");
  frames();
  EXPECT_EQ(at(63, 0), "ECON  CLB");
  EXPECT_EQ(at(5, 33), "FL350");
  card("7_econ_clb");
  sim.fm.altitude = sim.fm.altitude_lock = 35000;
  frames(90);
  EXPECT_EQ(vyr::toc_passed, 1);
  EXPECT_EQ(vyr::smiths_page, 35);
  EXPECT_EQ(at(63, 0), "ECON  CRZ") << rec.dump();
  EXPECT_EQ(at(5, 33), "FL350");
  EXPECT_TRUE(drew("T O   T / D"));
  card("8_econ_crz");
  key("DES");
  frames();
  EXPECT_EQ(at(63, 0), "ECON  PATH  DES");
  card("9_econ_path_des");
  key("PROG");
  frames();
  EXPECT_EQ(at(63, 0), "PROGRESS");
  EXPECT_EQ(at(0, 131), "KPDX ");
  EXPECT_NE(at(160, 131), "");  // the destination ETA
  card("10_progress");

  // INIT REF in flight: PERF INIT, whose 6L leads to the INIT/REF INDEX and on to NAV DATA.
  key("INIT REF");
  frames();
  EXPECT_EQ(at(63, 0), "PERF  INIT");
  key("6L");
  frames();
  EXPECT_EQ(at(63, 0), "INIT/REF   INDEX");
  key("1R");
  frames();
  EXPECT_EQ(at(63, 0), "REF  NAV  DATA");
  card("11_ref_nav_data");
}

// A runway group of apts.txt cut to its name ("16L", no threshold) is no runway: DEPARTURES offers
// SEA3 from the runways that have one, and every leg RTE LEGS measures for each of them is shorter
// than the way to Portland, never thousands of miles from 0/0.
TEST_P(SmithsRoad, ARunwayCutToItsNameIsNoDepartureRunway) {
  {
    std::string apts;
    ASSERT_TRUE(vyr::read_file(tmp.path("\\vyr\\navdata\\apts.txt"), apts));
    const std::string whole = "16L_11901_47.463799_-122.307999_162_110.30_ILS_162";
    const size_t at16 = apts.find(whole);
    ASSERT_NE(at16, std::string::npos);
    tmp.write("\\vyr\\navdata\\apts.txt", apts.replace(at16, whole.size(), "16L"));
  }
  frames();
  key("RTE");
  frames();
  enter("KSEA", "1L");
  enter("KPDX", "1R");
  ASSERT_EQ(vyr::smiths_message, "");
  const std::vector<vyr::RouteLeg> base(vyr::mod_route, vyr::mod_route + vyr::mod_route_last + 1);
  const uint32_t state = vyr::route_state;
  // DEPARTURES, SEA3 in the SID column, then its runway from the runway column.
  const auto choose = [&](int runway_row) {
    for (size_t i = 0; i < base.size(); ++i) vyr::mod_route[i] = base[i];
    vyr::mod_route_last = static_cast<int32_t>(base.size()) - 1;
    vyr::route_state = state;
    vyr::sid_name = vyr::sid_transition = vyr::dep_runway = "------";
    vyr::dep_runway_chosen = 0;
    key("DEP ARR");
    frames();
    key("1L");
    frames();
    ASSERT_EQ(at(25, 0), "KSEA DEPARTURES") << rec.dump();
    int sid_row = 0;
    for (int r = 1; r <= 5 && sid_row == 0; ++r)
      if (at(0, 33.0f * r).rfind("SEA3", 0) == 0) sid_row = r;
    ASSERT_NE(sid_row, 0) << rec.dump();
    key((std::to_string(sid_row) + "L").c_str());
    frames();
    ASSERT_EQ(vyr::sid_name, "SEA3");
    if (runway_row == 0) return;
    key((std::to_string(runway_row) + "R").c_str());
    frames();
  };
  choose(0);
  Strings listed;
  for (int r = 1; r <= 5; ++r)
    if (const std::string t = at(240, 33.0f * r); !t.empty()) listed.push_back(t);
  EXPECT_EQ(listed, (Strings{"16C", "16R"}));
  for (size_t r = 0; r < listed.size(); ++r) {
    SCOPED_TRACE(listed[r]);
    choose(static_cast<int>(r) + 1);
    ASSERT_EQ(vyr::dep_runway, listed[r]);
    key("LEGS");
    frames();
    ASSERT_EQ(at(63, 0), "RTE    LEGS") << rec.dump();
    int measured = 0;
    for (const gp::DrawRecord* d : rec.of_kind(gp::RecordKind::DrawString)) {
      const size_t nm = d->text.find(" NM");
      if (nm == std::string::npos) continue;
      ++measured;
      // Portland lies 113 NM from Seattle: no leg of the plan is longer than the whole way.
      EXPECT_LT(std::stod(d->text.substr(0, nm)), 120.0) << d->text;
    }
    EXPECT_GT(measured, 1) << rec.dump();
  }
}

// The demo's arrival (BTG3, ILS 10R and its BTG transition) chosen on ARRIVALS of a route padded
// to the last indices 196 to 200, with a DISCO among the padding: each choice goes in whole (the
// chosen approach brings its final approach fix FF10R) or the unit says INVALID ENTRY and the
// route and the choices stay as they were.
TEST_P(SmithsRoad, TheDemoArrivalNearTheRouteLimitGoesInWholeOrChangesNothing) {
  frames();
  key("RTE");
  frames();
  enter("KSEA", "1L");
  enter("KPDX", "1R");
  key("NEXT PAGE");
  frames();
  enter("OLM", "1R");
  enter("V23", "2L");
  enter("BTG", "2R");
  ASSERT_EQ(vyr::smiths_message, "");
  const std::vector<vyr::RouteLeg> base(vyr::mod_route, vyr::mod_route + vyr::mod_route_last + 1);
  ASSERT_GE(base.size(), 4u);
  const vyr::RouteLeg& from = base[base.size() - 3];  // the fix before BTG
  const vyr::RouteLeg& btg = base[base.size() - 2];
  ASSERT_EQ(btg.ident, "BTG");
  const uint32_t state = vyr::route_state;
  auto contains = [](const Strings& legs, const char* ident) {
    return std::find(legs.begin(), legs.end(), ident) != legs.end();
  };
  for (int32_t target = 196; target <= vyr::kRouteLastMax; ++target) {
    SCOPED_TRACE("last index " + std::to_string(target));
    // The route up to the fix before BTG, padding legs on the way to BTG, then BTG and KPDX.
    const int32_t keep = static_cast<int32_t>(base.size()) - 2;
    const int32_t pads = target + 1 - keep - 2;
    ASSERT_GT(pads, 10);
    for (int32_t i = 0; i < keep; ++i) vyr::mod_route[i] = base[i];
    for (int32_t k = 0; k < pads; ++k) {
      vyr::RouteLeg& leg = vyr::mod_route[keep + k];
      leg = vyr::RouteLeg{};
      const double f = (k + 1.0) / (pads + 1.0);
      leg.ident = "P" + std::to_string(k + 1);
      leg.type = "WPT";
      leg.lat = from.lat + (btg.lat - from.lat) * f;
      leg.lon = from.lon + (btg.lon - from.lon) * f;
      if (k == 5) vyr::make_disco_leg(leg);
    }
    vyr::mod_route[keep + pads] = btg;
    vyr::mod_route[keep + pads + 1] = base.back();
    vyr::mod_route_last = target;
    vyr::route_state = state;
    vyr::star_name = vyr::star_transition = vyr::arr_runway = "------";
    vyr::approach_name = vyr::approach_transition = "------";
    vyr::smiths_message.clear();
    key("DEP ARR");
    frames();
    key("2R");
    frames();
    ASSERT_EQ(at(40, 0), "KPDX ARRIVALS") << rec.dump();
    struct Pick {
      const char* key;
      const std::string* chosen;
      const char* brings;  // a fix the choice puts in the route
    } picks[] = {{"1L", &vyr::star_name, nullptr}, {"1R", &vyr::approach_name, "FF10R"},
                 {"3R", &vyr::approach_transition, "FF10R"}};
    for (const Pick& p : picks) {
      SCOPED_TRACE(p.key);
      // The BTG transition is offered once ILS 10R is chosen; a refused approach leaves the list.
      if (p.chosen == &vyr::approach_transition && vyr::approach_name == "------") break;
      const Strings before = legs(vyr::mod_route, vyr::mod_route_last);
      const std::string chosen_before = *p.chosen;
      vyr::smiths_message.clear();
      key(p.key);
      frames();
      const Strings after = legs(vyr::mod_route, vyr::mod_route_last);
      if (vyr::smiths_message == "INVALID ENTRY") {
        EXPECT_EQ(after, before);
        EXPECT_EQ(*p.chosen, chosen_before);
      } else {
        EXPECT_EQ(vyr::smiths_message, "");
        EXPECT_NE(*p.chosen, "------");
        // Within the limit, or no longer than the route was (a route past it takes nothing more).
        EXPECT_TRUE(vyr::mod_route_last <= vyr::kInsertionLastMax ||
                    vyr::mod_route_last <= static_cast<int32_t>(before.size()) - 1)
            << vyr::mod_route_last;
        if (p.brings != nullptr) { EXPECT_TRUE(contains(after, p.brings)); }
        EXPECT_EQ(after.back(), "KPDX");
      }
    }
  }
}

// HOLD AT a fix on a route that holds only one airport: as its origin the fix goes in with its
// hold; as its destination (no earlier leg gives an inbound course) the unit says INVALID ENTRY
// and the route and its state are as they were, decided before anything changes.
class HoldAtOneAirport : public SmithsRoad {
 protected:
  void hold_at_olm_after_kpdx_at(const char* airport_key, bool held);
};

void HoldAtOneAirport::hold_at_olm_after_kpdx_at(const char* airport_key, bool held) {
  frames();
  key("RTE");
  frames();
  enter("KPDX", airport_key);
  key("LEGS");
  frames();
  const Strings before = legs(vyr::mod_route, vyr::mod_route_last);
  const uint32_t state = vyr::route_state;
  key("HOLD");
  frames();
  enter("OLM", "6L");
  ASSERT_EQ(vyr::smiths_scratchpad, "HOLD AT OLM") << rec.dump();
  key("1L");
  frames();
  const Strings after = legs(vyr::mod_route, vyr::mod_route_last);
  if (!held) {
    EXPECT_EQ(vyr::smiths_message, "INVALID ENTRY");
    EXPECT_EQ(after, before);
    EXPECT_EQ(vyr::route_state, state);
    EXPECT_EQ(vyr::hold_count, 0);
  } else {
    EXPECT_EQ(vyr::smiths_message, "");
    EXPECT_NE(std::find(after.begin(), after.end(), "OLM"), after.end());
    EXPECT_EQ(vyr::hold_count, 1);
  }
}

TEST_P(HoldAtOneAirport, KpdxAsTheOrigin) { hold_at_olm_after_kpdx_at("1L", true); }
TEST_P(HoldAtOneAirport, KpdxAsTheDestination) { hold_at_olm_after_kpdx_at("1R", false); }

INSTANTIATE_TEST_SUITE_P(RealAndScaled, HoldAtOneAirport, ::testing::Values("", ", 311, 480"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param).empty() ? "RealSize" : "Scaled";
                         });

INSTANTIATE_TEST_SUITE_P(RealAndScaled, SmithsRoad, ::testing::Values("", ", 311, 480"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return i.index == 0 ? "RealSize" : "Scaled"; });

}  // namespace

// The SMITHS_FMS, the GNSXLS and the MCU side by side on one desk panel, over the one flight plan:
// what a page of one unit shows and takes stays its own when another unit executes, loads or
// saves a plan. Every step is a key clicked on the gauge at its own size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "frame/key_events.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "display/label_text.h"
#include "navdb/airport_slots.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/files.h"
#include "tests/support/desk_bench.h"
#include "tests/support/desk_units.h"

namespace {

namespace gp = vyr::gdiplus;
using Strings = std::vector<std::string>;


const char* const kPanel =
    "[Window00]\nsize_mm=1400,900\nvisible=1\n"
    "gauge00=vyr1!SERVER, 0, 0\n"
    "gauge01=vyr1!LNAV, 500, 0\n"
    "gauge02=vyr1!VNAV, 560, 0\n"
    "gauge03=vyr1!SMITHS_FMS, 0, 60\n"
    "gauge04=vyr1!GNSXLS, 440, 60\n"
    "gauge05=vyr1!MCU, 440, 520\n";

enum class Phase { kCruise, kDescent };

class UnitsSideBySide : public vyr::test::DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load(kPanel)) << why_;
    on_ground_at(47.4638, -122.3080, 162.0, 430.0);  // Seattle, runway 16L
    before_start();
    runner_.start();
    sim_.set_token_raw(773, 1.0);  // avionics powered (GNSXLS, MCU)
    runner_.frames(20);
  }

  // What the simulator folder holds before the panel starts (and the catalogue is built).
  virtual void before_start() {}

  void on_ground_at(double lat, double lon, double heading, double elevation) {
    sim_.fm.latitude = lat;
    sim_.fm.longitude = lon;
    sim_.fm.heading_true = sim_.fm.heading_bug = heading;
    sim_.fm.altitude = sim_.fm.altitude_lock = elevation;
    sim_.set_ground_elevation(elevation);
    sim_.fm.on_ground = true;
    sim_.fm.ias = sim_.fm.ias_select = 0.0;
    sim_.fm.sim_rate = 1.0;
  }

  void smiths(const char* key) { vyr::test::press_smiths(runner_, key, 2); }
  void smiths_type(const std::string& text) {
    for (char c : text) {
      if (c == ' ') smiths("SP");
      else smiths(std::string(1, c).c_str());
    }
  }
  void gnsxls(const std::string& key) { vyr::test::press_gnsxls(runner_, key, 1); }
  void mcu(const char* label) { vyr::test::press_mcu(runner_, label, 1); }

  // The stored plan picked on the SMITHS_FMS STORED FLIGHT PLANS page and executed.
  void smiths_load_and_exec(const std::string& name) {
    vyr::test::smiths_load_and_exec(runner_, vyr::test::catalogue_entry(name));
  }
  // The same plan picked on the GNSXLS FLIGHT PLAN LIST and SELECTed.
  void gnsxls_load_and_select(const std::string& name) {
    const int32_t entry = vyr::test::catalogue_entry(name);
    gnsxls_to_list();
    vyr::test::gnsxls_pick_and_select(runner_, entry);
  }
  // The same plan picked on the MCU FPLN page; the next tick loads it.
  void mcu_load(const std::string& name) {
    const int32_t entry = vyr::test::catalogue_entry(name);
    mcu("FPLN");
    for (int i = 0; i < 8 && vyr::mcu_fpln_first + vyr::mcu_fpln_cursor - 1 < entry; ++i) mcu("NEXT");
    for (int i = 0; i < 8 && vyr::mcu_fpln_first + vyr::mcu_fpln_cursor - 1 > entry; ++i) mcu("PREV");
    mcu("ENTER");
    runner_.frames(4);
    ASSERT_EQ(vyr::route_file_name, name);
  }

  void gnsxls_to_list() {
    for (int i = 0; i < 4 && !(vyr::gnsxls_page == 1 && vyr::gnsxls_fpl_mode == 2 && vyr::edit_in_mod_route == 0); ++i)
      gnsxls("FPL");
    ASSERT_EQ(vyr::gnsxls_fpl_mode, 2);
  }
  void gnsxls_to_active_fpl() {
    for (int i = 0; i < 4 && !(vyr::gnsxls_page == 1 && vyr::gnsxls_fpl_mode == 1); ++i) gnsxls("FPL");
    ASSERT_EQ(vyr::gnsxls_fpl_mode, 1);
    ASSERT_EQ(vyr::gnsxls_page, 1);
  }

  // Takeoff from Seattle with LNAV and VNAV engaged, flown at sixteen times the rate until the
  // phase is reached: the cruise (TOC passed, at the cruise altitude) or the descent (TOD passed
  // and the first descent altitude set).
  void fly_until(Phase phase) {
    sim_.fm.on_ground = false;
    sim_.fm.ias = sim_.fm.ias_select = 160.0;
    if (vyr::lnav_engaged != 1) click("LNAV", 24, 24);
    if (vyr::vnav_engaged != 1) click("VNAV", 24, 24);
    runner_.frame();
    ASSERT_EQ(vyr::lnav_engaged, 1u);
    ASSERT_EQ(vyr::vnav_engaged, 1u);
    sim_.fm.sim_rate = 16.0;
    const size_t keys_before = sim_.keys_sent(vyr::key::kApAltitude).size();
    auto reached = [&] {
      if (phase == Phase::kCruise) return vyr::toc_passed == 1 && sim_.fm.altitude > vyr::cruise_altitude - 100.0;
      const auto keys = sim_.keys_sent(vyr::key::kApAltitude);
      return vyr::tod_passed == 1 && keys.size() > keys_before && static_cast<int64_t>(keys.back().value) < vyr::cruise_altitude;
    };
    for (int frame = 0; frame < 6000 && !reached(); ++frame) runner_.frame();
    ASSERT_TRUE(reached()) << "the phase was not reached";
    sim_.fm.sim_rate = 1.0;
    runner_.frames(18);
  }
  // The altitudes VNAV set on the autopilot from the `from`th key on.
  Strings altitudes_set_since(size_t from) const {
    Strings out;
    const auto keys = sim_.keys_sent(vyr::key::kApAltitude);
    for (size_t i = from; i < keys.size(); ++i) out.push_back(std::to_string(static_cast<int32_t>(keys[i].value)));
    return out;
  }

  // A cruise altitude typed on the SMITHS_FMS PERF INIT page and executed: a modification of the
  // active route made and executed on that unit.
  void smiths_cruise_altitude_exec(const char* feet) {
    smiths("INIT REF");
    if (vyr::smiths_page != 3) {
      if (vyr::smiths_page != 23) smiths("6L");
      smiths("3L");
    }
    ASSERT_EQ(vyr::smiths_page, 3);
    smiths_type(feet);
    smiths("1R");
    ASSERT_EQ(vyr::route_state, 4u) << vyr::smiths_message;
    smiths("EXEC");
    ASSERT_EQ(vyr::route_state, 3u);
  }

  // The texts the GNSXLS draws in its next frame, with where each starts.
  struct Drawn {
    std::string text;
    float x, y;
  };
  std::vector<Drawn> gnsxls_frame() {
    std::vector<Drawn> out;
    for (const auto& r : record_frame("GNSXLS").records) {
      if (r.kind == gp::RecordKind::DrawString && !r.world.empty()) out.push_back({r.text, r.world[0].X, r.world[0].Y});
    }
    return out;
  }
  static std::string text_at(const std::vector<Drawn>& drawn, float x, float y) {
    for (const Drawn& d : drawn)
      if (d.x == x && d.y == y) return d.text;
    return "(nothing)";
  }
  static bool drawn(const std::vector<Drawn>& all, const std::string& text) {
    return std::any_of(all.begin(), all.end(), [&](const Drawn& d) { return d.text == text; });
  }
};

// A procedure page of the GNSXLS open on the active plan: the prompt that opens it on the ACTIVE
// FPL page (pressed this often) and the airport it works on.
struct ProcedurePageCase {
  const char* name;
  const char* prompt_key;
  int presses;
  int32_t page;
  const char* airport;
  int cursor_presses;  // of 3L: the cursor on the open list's first (1) or second (2) item
  Strings finish;      // the keys that complete the choice and SELECT it (none: ENTER until done)
};

void PrintTo(const ProcedurePageCase& c, std::ostream* os) { *os << c.name; }

class ProcedurePageThroughExec : public UnitsSideBySide, public ::testing::WithParamInterface<ProcedurePageCase> {};

// The page open for the plan's airport with a list under the cursor when the SMITHS_FMS executes
// a change of its own: the page keeps its airport, its list and the item under the cursor, and
// the procedure then goes in without taking either end of the route away.
TEST_P(ProcedurePageThroughExec, ThePageKeepsItsAirportAndListThroughAnotherUnitsExec) {
  const ProcedurePageCase& c = GetParam();
  smiths_load_and_exec("KSEAKPDX.RTE");
  ASSERT_EQ(vyr::origin_ident, "KSEA");
  ASSERT_EQ(vyr::dest_ident, "KPDX");
  gnsxls_to_active_fpl();
  for (int i = 0; i < c.presses; ++i) gnsxls(c.prompt_key);
  gnsxls("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, c.page);
  std::vector<Drawn> page = gnsxls_frame();
  ASSERT_EQ(text_at(page, 230, 0), c.airport);
  for (int i = 0; i < c.cursor_presses; ++i) gnsxls("3L");
  const std::vector<Drawn> before = gnsxls_frame();
  const std::string under_cursor = vyr::gnsxls_entry;
  ASSERT_EQ(vyr::gnsxls_cursor_item_shown, 1) << "a list is open with an item under the cursor";

  smiths_cruise_altitude_exec("18000");

  const std::vector<Drawn> after = gnsxls_frame();
  EXPECT_EQ(text_at(after, 230, 0), c.airport) << "the page's airport stays";
  EXPECT_EQ(vyr::gnsxls_entry, under_cursor) << "the item under the cursor stays";
  Strings list_before, list_after;
  for (const Drawn& d : before) list_before.push_back(d.text);
  for (const Drawn& d : after) list_after.push_back(d.text);
  EXPECT_EQ(list_after, list_before) << "the page as it was";

  // The item taken, the first item of every list still to pick, then SELECT: the page returns
  // to the plan with the procedure in it.
  for (const std::string& key : c.finish) gnsxls(key);
  for (int i = 0; i < 6 && vyr::gnsxls_page == c.page; ++i) gnsxls("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 1) << "the procedure went in";
  EXPECT_EQ(vyr::origin_ident, "KSEA") << "the route's ends stay";
  EXPECT_EQ(vyr::dest_ident, "KPDX");
  EXPECT_EQ(vyr::active_route[0].ident, "KSEA");
  EXPECT_EQ(vyr::active_route[vyr::active_route_last].ident, "KPDX");
  // The page opened again shows the same airport.
  for (int i = 0; i < c.presses; ++i) gnsxls(c.prompt_key);
  gnsxls("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, c.page);
  EXPECT_EQ(text_at(gnsxls_frame(), 230, 0), c.airport);
}

INSTANTIATE_TEST_SUITE_P(Pages, ProcedurePageThroughExec,
                         ::testing::Values(ProcedurePageCase{"Departure", "4L", 2, 10, "KSEA", 2, {}},
                                           ProcedurePageCase{"Arrival", "5L", 1, 11, "KPDX", 2, {}},
                                           ProcedurePageCase{"Approach", "5L", 2, 12, "KPDX", 1,
                                                             {"ENTER", "2R", "2R", "3L", "ENTER", "5L"}}),
                         [](const ::testing::TestParamInfo<ProcedurePageCase>& i) { return std::string(i.param.name); });

// A plan loaded in flight on any unit that loads one: VNAV flies the new plan's altitude at once,
// in the cruise and in the descent, as it does when the plan is loaded on the SMITHS_FMS.
enum class Loader { kSmiths, kGnsxls, kMcu };
struct InFlightLoadCase {
  const char* name;
  Loader loader;
  Phase phase;
};
void PrintTo(const InFlightLoadCase& c, std::ostream* os) { *os << c.name; }

class InFlightLoad : public UnitsSideBySide, public ::testing::WithParamInterface<InFlightLoadCase> {};

TEST_P(InFlightLoad, APlanLoadedInFlightArmsVnavForItsOwnAltitudes) {
  const InFlightLoadCase& c = GetParam();
  smiths_load_and_exec("KSEAKPDX.RTE");
  ASSERT_EQ(vyr::cruise_altitude, 16000);
  fly_until(c.phase);
  const size_t keys_before = sim_.keys_sent(vyr::key::kApAltitude).size();
  switch (c.loader) {
    case Loader::kSmiths: smiths_load_and_exec("KPDXKSEA.RTE"); break;
    case Loader::kGnsxls: gnsxls_load_and_select("KPDXKSEA.RTE"); break;
    case Loader::kMcu: mcu_load("KPDXKSEA.RTE"); break;
  }
  ASSERT_EQ(vyr::active_route[vyr::active_route_last].ident, "KSEA");
  ASSERT_EQ(vyr::cruise_altitude, 15000);
  runner_.frames(3 * 18);  // three seconds
  const Strings set = altitudes_set_since(keys_before);
  ASSERT_FALSE(set.empty()) << "VNAV set no altitude for the new plan";
  EXPECT_EQ(set.back(), "15000") << testing::PrintToString(set);
}

INSTANTIATE_TEST_SUITE_P(
    Units, InFlightLoad,
    ::testing::Values(InFlightLoadCase{"SmithsFmsCruise", Loader::kSmiths, Phase::kCruise},
                      InFlightLoadCase{"GnsxlsCruise", Loader::kGnsxls, Phase::kCruise},
                      InFlightLoadCase{"McuCruise", Loader::kMcu, Phase::kCruise},
                      InFlightLoadCase{"SmithsFmsDescent", Loader::kSmiths, Phase::kDescent},
                      InFlightLoadCase{"GnsxlsDescent", Loader::kGnsxls, Phase::kDescent},
                      InFlightLoadCase{"McuDescent", Loader::kMcu, Phase::kDescent}),
    [](const ::testing::TestParamInfo<InFlightLoadCase>& i) { return std::string(i.param.name); });

// A stored plan whose airports have idents far longer than any field: the GNSXLS FLIGHT PLAN
// LIST and the SMITHS_FMS RTE page cut each to its field with the continues mark, so neither runs
// over the next column or off the screen.
class LongIdents : public UnitsSideBySide {
 protected:
  void before_start() override {
    vyr::write_file_atomic(tmp_.root() + "/vyr/flightplans/LONGNAMES.RTE",
                           "CruiseAlt=15000\r\n[FlightPlan]\r\n" + kOrigin +
                               " 47.45018  -122.31233  APT ---\r\n"
                               "OLM              46.97160  -122.90200  VOR 113.40\r\n" +
                               kDest + " 45.58868  -122.59817  APT ---\r\n");
  }
  // The width of a text drawn in a font, the continues mark as the drawing layer takes it.
  static float width_of(const std::string& utf8_text, const char* family, float size, int32_t style) {
    std::string text = utf8_text;
    const std::string mark = "\xE2\x80\xA6";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
      text.replace(at, mark.size(), 1, vyr::kContinuesMark);
    gp::PixelSurface surface(10, 10);
    gp::Graphics g(surface.hdc());
    gp::FontFamily f{std::string_view(family)};
    gp::Font font(&f, size, style, gp::UnitPixel);
    gp::RectF box;
    EXPECT_EQ(g.MeasureString(text, &font, gp::RectF(0, 0, 100000, 100), nullptr, &box), gp::Ok);
    return box.Width;
  }
  // The text is the ident's beginning and the continues mark.
  static void expect_cut_from(const std::string& drawn, const std::string& ident) {
    const std::string mark = "\xE2\x80\xA6";
    ASSERT_GT(drawn.size(), mark.size()) << drawn;
    EXPECT_EQ(drawn.substr(drawn.size() - mark.size()), mark) << drawn;
    std::string kept = drawn.substr(0, drawn.size() - mark.size());
    kept.erase(0, kept.find_first_not_of(' '));
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(ident.compare(0, kept.size(), kept), 0) << drawn;
  }

  const std::string kOrigin = "KSEA" + std::string(196, 'O');
  const std::string kDest = "KPDX" + std::string(196, 'D');
};

TEST_F(LongIdents, TheFlightPlanListCutsALongOriginAndDestinationToTheirColumns) {
  gnsxls_to_list();
  const std::vector<Drawn> page = gnsxls_frame();
  const Drawn* origin = nullptr;
  const Drawn* dest = nullptr;
  for (const Drawn& d : page) {
    if (d.x == 30 && d.text.compare(0, 4, "KSEA") == 0 && d.text.size() > 8) origin = &d;
    if (d.x == 220 && d.text.compare(0, 4, "KPDX") == 0 && d.text.size() > 8) dest = &d;
  }
  ASSERT_NE(origin, nullptr) << "the long plan's row";
  ASSERT_NE(dest, nullptr);
  ASSERT_EQ(origin->y, dest->y);
  expect_cut_from(origin->text, kOrigin);
  expect_cut_from(dest->text, kDest);
  // Measured in the page's font, each ends before the next column: the destination at 220, the
  // row number at 395, which is still drawn in its place.
  EXPECT_LE(30.0f + width_of(origin->text, "Courier New", 33.0f, gp::FontStyleBold), 220.0f);
  EXPECT_LE(220.0f + width_of(dest->text, "Courier New", 33.0f, gp::FontStyleBold), 395.0f);
  const std::string number = text_at(page, 395, origin->y);
  EXPECT_EQ(number, std::to_string(vyr::test::catalogue_entry("LONGNAMES.RTE")));
  EXPECT_GT(width_of(kDest, "Courier New", 33.0f, gp::FontStyleBold), 175.0f) << "the fixture's ident must not fit";
}

TEST_F(LongIdents, TheRtePageCutsALongOriginAndDestinationToTheirFields) {
  smiths_load_and_exec("LONGNAMES.RTE");
  ASSERT_EQ(vyr::dest_ident, kDest);
  smiths("RTE");
  ASSERT_EQ(vyr::smiths_page, 22);
  std::vector<Drawn> page;
  for (const auto& r : record_frame("SMITHS_FMS").records) {
    if (r.kind == gp::RecordKind::DrawString && !r.world.empty()) page.push_back({r.text, r.world[0].X, r.world[0].Y});
  }
  const std::string origin = text_at(page, 0, 33);
  const std::string dest = text_at(page, 210, 33);
  expect_cut_from(origin, kOrigin);
  expect_cut_from(dest, kDest);
  // Measured in the page's font: the origin ends before the DEST column, the destination on the
  // screen (282 units wide).
  EXPECT_LE(width_of(origin, "Arial", 18.0f, gp::FontStyleRegular), 210.0f);
  EXPECT_LE(210.0f + width_of(dest, "Arial", 18.0f, gp::FontStyleRegular), 282.0f);
  for (const Drawn& d : page) EXPECT_EQ(d.text.find(kDest), std::string::npos) << d.text;
}

// SAVE on the SMITHS_FMS INIT/REF INDEX page with a typed name: a name with no character of its
// own before ".RTE" is refused with the unit's message and writes nothing; a real name is saved.
TEST_F(UnitsSideBySide, ASavedPlanNeedsANameBeforeItsExtension) {
  smiths_load_and_exec("KSEAKPDX.RTE");
  ASSERT_EQ(vyr::route_state, 3u);
  const std::string folder = tmp_.root() + "/vyr/flightplans";
  auto files = [&] {
    Strings out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  const Strings before = files();
  struct Case {
    const char* typed;
    bool saved;
  };
  const Case cases[] = {{".RTE", false}, {"  .RTE", false}, {" . .RTE", false}, {"A.RTE", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    smiths("INIT REF");
    if (vyr::smiths_page != 23) smiths("6L");
    ASSERT_EQ(vyr::smiths_page, 23);
    smiths_type(c.typed);
    ASSERT_EQ(vyr::smiths_scratchpad, c.typed);
    smiths("6R");
    EXPECT_EQ(vyr::smiths_message, std::string(c.typed) + (c.saved ? " Saved" : " Unable to Save"));
    if (!c.saved) {
      EXPECT_EQ(files(), before) << "nothing is written";
    }
    smiths("CLR");
  }
  Strings after = before;
  after.push_back("A.RTE");
  std::sort(after.begin(), after.end());
  EXPECT_EQ(files(), after);
}

// A flown plan of 200 legs: a procedure that does not fit is refused with "FLIGHT PLAN FULL",
// drawn in a line of the page that holds no row, so it stands over nothing the page shows.
struct PlanFullCase {
  const char* name;
  const char* prompt_key;
  int presses;
  int32_t page;
  Strings keys;  // to the refused SELECT (ENTER follows until it is refused)
};
void PrintTo(const PlanFullCase& c, std::ostream* os) { *os << c.name; }

class FullPlanBench : public UnitsSideBySide {
 protected:
  void before_start() override {
    std::string text = "CruiseAlt=15000\r\n[FlightPlan]\r\nKSEA 47.45018 -122.31233 APT ---\r\n";
    for (int32_t i = 1; i <= 198; ++i) {
      const double f = i / 199.0;
      text += vyr::format_label(80, "W%03d %.5f %.5f WPT ---\r\n", i, 47.45018 + f * (45.58868 - 47.45018),
                                -122.31233 + f * (-122.59817 + 122.31233));
    }
    text += "KPDX 45.58868 -122.59817 APT ---\r\n";
    vyr::write_file_atomic(tmp_.root() + "/vyr/flightplans/FULLPLAN.RTE", text);
  }
  // The text's box as the page draws it (Courier New bold 33).
  static gp::RectF box_of(const Drawn& d) {
    gp::PixelSurface surface(10, 10);
    gp::Graphics g(surface.hdc());
    gp::FontFamily f{std::string_view("Courier New")};
    gp::Font font(&f, 33.0f, gp::FontStyleBold, gp::UnitPixel);
    gp::RectF box;
    EXPECT_EQ(g.MeasureString(d.text, &font, gp::RectF(d.x, d.y, 100000, 100), nullptr, &box), gp::Ok);
    return box;
  }
  // The notice is drawn, and over no other text of the page.
  static void expect_notice_apart(const std::vector<Drawn>& page) {
    const Drawn* notice = nullptr;
    for (const Drawn& d : page)
      if (d.text == "FLIGHT PLAN FULL") notice = &d;
    ASSERT_NE(notice, nullptr);
    const gp::RectF n = box_of(*notice);
    for (const Drawn& d : page) {
      if (&d == notice) continue;
      const gp::RectF b = box_of(d);
      const bool apart = b.X >= n.X + n.Width || n.X >= b.X + b.Width || b.Y >= n.Y + n.Height || n.Y >= b.Y + b.Height;
      EXPECT_TRUE(apart) << "\"" << d.text << "\" at " << d.x << "," << d.y << " under the notice at " << notice->x
                         << "," << notice->y;
    }
  }
};

class PlanFull : public FullPlanBench, public ::testing::WithParamInterface<PlanFullCase> {};

TEST_P(PlanFull, TheRefusalStandsWhereNoRowOfThePageIs) {
  const PlanFullCase& c = GetParam();
  smiths_load_and_exec("FULLPLAN.RTE");
  ASSERT_EQ(vyr::active_route_last, 199);
  gnsxls_to_active_fpl();
  for (int i = 0; i < c.presses; ++i) gnsxls(c.prompt_key);
  gnsxls("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, c.page);
  for (const std::string& key : c.keys) gnsxls(key);
  for (int i = 0; i < 6 && vyr::gnsxls_plan_full_page == 0 && vyr::gnsxls_page == c.page; ++i) {
    // An open list without its cursor shown takes the cursor to its first item first.
    for (int k = 0; k < 3 && vyr::gnsxls_cursor_item_shown == 0 && vyr::gnsxls_line_state[5] != 1; ++k) gnsxls("3L");
    gnsxls("ENTER");
  }
  ASSERT_EQ(vyr::gnsxls_page, c.page) << "the refused procedure leaves the page up";
  ASSERT_EQ(vyr::active_route_last, 199) << "nothing went in";

  const std::vector<Drawn> page = gnsxls_frame();
  expect_notice_apart(page);
  snapshot("GNSXLS", "gnsxls_plan_full", std::string(c.name) + ".png");
  // The legs of the procedure stay on the page below the notice.
  EXPECT_TRUE(drawn(page, "SELECT?") || drawn(page, "SELECT"));
}

INSTANTIATE_TEST_SUITE_P(Pages, PlanFull,
                         ::testing::Values(PlanFullCase{"Departure", "4L", 2, 10, {}},
                                           PlanFullCase{"Arrival", "5L", 1, 11, {}},
                                           PlanFullCase{"Approach", "5L", 2, 12,
                                                        {"3L", "ENTER", "2R", "2R", "3L", "ENTER", "5L"}}),
                         [](const ::testing::TestParamInfo<PlanFullCase>& i) { return std::string(i.param.name); });

// A waypoint typed on a row of the full ACTIVE FPL and taken on the DATABASE WPT page is refused
// there, with the notice in the page's title line.
TEST_F(FullPlanBench, AWaypointRefusedForRoomSaysSoWhereNoRowIs) {
  smiths_load_and_exec("FULLPLAN.RTE");
  ASSERT_EQ(vyr::active_route_last, 199);
  gnsxls_to_active_fpl();
  gnsxls("2L");
  for (char ch : std::string("OLM")) gnsxls(std::string(1, ch));
  gnsxls("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 8) << vyr::gnsxls_entry;
  gnsxls("ENTER");
  ASSERT_EQ(vyr::gnsxls_page, 8) << "the refusal leaves the page up";
  ASSERT_EQ(vyr::active_route_last, 199) << "nothing went in";
  const std::vector<Drawn> page = gnsxls_frame();
  expect_notice_apart(page);
  EXPECT_EQ(text_at(page, 300, 80), "OLM") << "the candidate stays shown";
}

}  // namespace

// The example scripts of examples/ as a user runs them, through the module file: the GNSXLS
// example types its plan on the GNSXLS keys and flies it, each leg sequenced in turn, to Portland.
// And a newcomer's own panels and scripts, written from what the README tells: the SMITHS_FMS in
// the main window with a route of its own, and the GNSXLS at one and a half times its size in a
// window of its own, its keys found from the README's rectangles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/desk_app.h"
#include "host/resource_art.h"
#include "tests/support/temp_sim.h"

namespace {

using namespace vyr::host;
using vyr::test::TempFolder;

std::string source(const std::string& rel) { return std::string(VYR_SOURCE_DIR) + "/" + rel; }

// The active waypoint a "state" line of the run's log names ("... active waypoint N at D nm").
struct StateLine {
  std::string name;
  int waypoint = -1;
  double distance_nm = -1.0;
};

std::vector<StateLine> state_lines(const std::string& log) {
  std::vector<StateLine> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(": lat ");
    const size_t at = line.find("active waypoint ");
    if (colon == std::string::npos || at == std::string::npos) continue;
    StateLine s;
    s.name = line.substr(0, colon);
    s.waypoint = std::stoi(line.substr(at + 16));
    const size_t dist = line.find(" at ", at);
    if (dist != std::string::npos) s.distance_nm = std::stod(line.substr(dist + 4));
    out.push_back(s);
  }
  return out;
}

TEST(DeskExamples, TheGnsxlsExampleTypesItsPlanAndFliesItToPortland) {
  TempFolder out;
  DeskOptions o;
  o.sim = source("examples/sim");
  o.panel = source("examples/gnsxls.cfg");
  o.script = source("examples/gnsxls.script");
  o.out = out.path();
  o.module = std::string(VYR_BINARY_DIR) + "/vyr1.gau";
  o.resources = source("resources");
  std::ostringstream log, err;
  ASSERT_EQ(run_desk(o, log, err), 0) << err.str() << log.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(log.str().find("gnsxls: done"), std::string::npos) << log.str();
  // SEA, the top of climb before OLM, OLM, BTG, then Portland within 2 nm: legs 2, 3 and 4 active
  // in turn, the destination last.
  const auto states = state_lines(log.str());
  std::vector<std::string> names;
  std::vector<int> waypoints;
  for (const auto& s : states) {
    names.push_back(s.name);
    waypoints.push_back(s.waypoint);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"SEA", "top of climb", "OLM", "BTG", "arrived"})) << log.str();
  EXPECT_EQ(waypoints, (std::vector<int>{2, 2, 3, 4, 4})) << log.str();
  ASSERT_FALSE(states.empty());
  ASSERT_GE(states.back().distance_nm, 0.0) << "no distance to the waypoint was printed";
  EXPECT_LE(states.back().distance_nm, 2.0);
  // The pages a user looks at: the list, the typed plan, the active plan, the cruise altitude.
  for (const char* file : {"gnsxls_plan_list.png", "gnsxls_plan.png", "gnsxls_active_fpl.png", "gnsxls_vnav_data.png",
                           "gnsxls_takeoff.png", "gnsxls_cruise.png", "gnsxls_arrived.png"}) {
    Picture p;
    EXPECT_TRUE(read_png(out.path() + "/" + file, p)) << file;
  }
}

// A run of the program on a panel and script of the user's own, kept in `folder`.
struct OwnRun {
  int status = -1;
  std::string log, err;
};

OwnRun run_own(const TempFolder& folder, const std::string& panel, const std::string& script) {
  DeskOptions o;
  o.sim = source("examples/sim");
  o.panel = folder.write("own.cfg", panel);
  o.script = folder.write("own.script", script);
  o.out = folder.path() + "/out";
  o.module = std::string(VYR_BINARY_DIR) + "/vyr1.gau";
  o.resources = source("resources");
  std::ostringstream log, err;
  OwnRun r;
  r.status = run_desk(o, log, err);
  r.log = log.str();
  r.err = err.str();
  return r;
}

// The lines of the demo script from its first SMITHS_FMS button to its last, as the README says
// a script starts.
std::string smiths_buttons() {
  std::ifstream in(source("examples/demo.script"));
  std::string out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("button SMITHS_FMS ", 0) == 0) out += line + "\n";
  }
  return out;
}

const char* const kOnSeattle16L =
    "aircraft lat 47.4638\naircraft lon -122.3080\naircraft alt 430\naircraft heading 162\n"
    "aircraft ias 0\naircraft on_ground 1\naircraft paused 1\ntick 18\ncheck named vyr_server_active == 1\n";

const char* const kTakeoff =
    "aircraft paused 0\naircraft on_ground 0\naircraft ias 160\nclick LNAV 24 24\nclick VNAV 24 24\n"
    "check named vyr_lnav == 1\ncheck named vyr_vnav == 1\naircraft sim_rate 16\n";

// The SMITHS_FMS of a panel of three gauges besides SERVER, a route of direct waypoints typed on
// RTE (no procedures), its cruise altitude on PERF INIT, flown to its last waypoint.
TEST(DeskExamples, ANewcomersSmithsFmsPanelAndScriptFly) {
  TempFolder folder;
  const std::string panel =
      "[Window00]\nident=MAIN_PANEL\nsize_mm=600,700\nvisible=1\ngauge00=vyr1!SERVER, 0, 0\n"
      "gauge01=vyr1!SMITHS_FMS, 0, 0\ngauge02=vyr1!LNAV, 430, 0\ngauge03=vyr1!VNAV, 490, 0\n";
  const std::string script = smiths_buttons() + kOnSeattle16L +
                             "press SMITHS_FMS RTE\npress SMITHS_FMS K S E A 1L\npress SMITHS_FMS K P D X 1R\n"
                             "press SMITHS_FMS NEXT_PAGE\npress SMITHS_FMS O L M 1R\npress SMITHS_FMS B T G 2R\n"
                             "press SMITHS_FMS RTE NEXT_PAGE 6R\npress SMITHS_FMS EXEC\n"
                             "check leg 0 KSEA\ncheck leg 1 OLM\ncheck leg 2 BTG\ncheck leg 3 KPDX\n"
                             "press SMITHS_FMS INIT_REF 6L 3L\npress SMITHS_FMS 1 1 0 . 0 3L\n"
                             "press SMITHS_FMS 1 5 0 0 0 1R\npress SMITHS_FMS EXEC LEGS\n" +
                             kTakeoff +
                             "until 3000 var vyr_act_wpt_pos >= 2\nstate OLM\n"
                             "until 3000 var vyr_act_wpt_pos >= 3\nstate BTG\ncheck aircraft alt > 3000\n"
                             "until 600 named vyr_lnav == 0\ncheck var vyr_act_wpt_pos == 3\n"
                             "aircraft bug 164\nuntil 1200 var vyr_act_wpt_dist < 3\nstate arrived\n";
  const OwnRun run = run_own(folder, panel, script);
  ASSERT_EQ(run.status, 0) << run.err << run.log;
  EXPECT_EQ(run.err, "");
  const auto states = state_lines(run.log);
  ASSERT_EQ(states.size(), 3u) << run.log;
  EXPECT_EQ(states[0].waypoint, 2);
  EXPECT_EQ(states[1].waypoint, 3);
  ASSERT_GE(states[2].distance_nm, 0.0) << "no distance to the waypoint was printed";
  EXPECT_LE(states[2].distance_nm, 3.0);
}

// The GNSXLS at 810 x 648 in a popup window of its own, shown by the script; each key clicked at
// the centre of its README rectangle, scaled as the panel scales it. A route of its own: Seattle,
// OLM, Portland at 12,000 ft, flown to within 3 nm of Portland.
TEST(DeskExamples, ANewcomersGnsxlsAtOneAndAHalfTimesItsSizeFlies) {
  // The rectangles of the README: left, top, width, height in the gauge's own pixels.
  std::map<std::string, std::array<int, 4>> keys = {
      {"FPL", {188, 11, 36, 28}}, {"VNAV", {99, 11, 36, 28}}, {"ENTER", {242, 310, 62, 30}}};
  const int ly[5] = {70, 115, 160, 204, 247};
  for (int i = 0; i < 5; ++i) {
    keys[std::to_string(i + 1) + "L"] = {i == 4 ? 57 : 60, ly[i], 24, 17};
    keys[std::to_string(i + 1) + "R"] = {390, ly[i], 24, 17};
  }
  const int row2[10] = {48, 94, 138, 184, 230, 276, 322, 368, 414, 460};
  for (int i = 0; i < 10; ++i) keys[std::string(1, char('I' + i))] = {row2[i], 350, 36, 30};
  for (int i = 0; i < 8; ++i) keys[std::string(1, char('S' + i))] = {row2[i], 392, 36, 30};
  const int row1[8] = {48, 94, 138, 184, 322, 368, 414, 460};
  for (int i = 0; i < 8; ++i) keys[std::string(1, char('A' + i))] = {row1[i], 310, i == 3 ? 30 : 36, 30};
  const int cx[3] = {428, 462, 498}, cy[3] = {84, 130, 174};
  for (int i = 0; i < 9; ++i) keys[std::to_string(i + 1)] = {cx[i % 3], cy[i / 3], 30, 36};
  keys["0"] = {462, 218, 30, 36};
  std::string buttons;
  for (const auto& [name, r] : keys) {
    buttons += "button GNSXLS " + name + " " + std::to_string(std::lround((r[0] + r[2] / 2.0) * 1.5)) + " " +
               std::to_string(std::lround((r[1] + r[3] / 2.0) * 1.5)) + "\n";
  }
  TempFolder folder;
  const std::string panel =
      "[Window00]\nident=MAIN_PANEL\nsize_mm=200,100\nvisible=1\ngauge00=vyr1!SERVER, 0, 0\n"
      "gauge01=vyr1!LNAV, 0, 0\ngauge02=vyr1!VNAV, 60, 0\n\n"
      "[Window01]\nident=4004\nsize_mm=810,648\nvisible=0\ngauge00=vyr1!GNSXLS, 0, 0, 810, 648\n";
  const std::string script = buttons + kOnSeattle16L +
                             "show 4004\npress GNSXLS FPL FPL\npress GNSXLS 3R ENTER\ntick 2\n"
                             "press GNSXLS K S E A ENTER ENTER\npress GNSXLS O L M ENTER ENTER\n"
                             "press GNSXLS K P D X ENTER ENTER\npress GNSXLS 5R ENTER\ntick 2\n"
                             "check leg 0 KSEA\ncheck leg 1 OLM\ncheck leg 2 KPDX\n"
                             "press GNSXLS VNAV 5L ENTER 2R 1 2 0 0 0 ENTER\nhide 4004\n" +
                             kTakeoff +
                             "until 3000 aircraft alt >= 11850\nstate top of climb\n"
                             "until 3000 var vyr_act_wpt_pos >= 2\nstate OLM\ncheck aircraft alt >= 11850\n"
                             "until 600 named vyr_lnav == 0\ncheck var vyr_act_wpt_pos == 2\n"
                             "aircraft bug 158\nuntil 3000 var vyr_act_wpt_dist < 3\nstate arrived\n";
  const OwnRun run = run_own(folder, panel, script);
  ASSERT_EQ(run.status, 0) << run.err << run.log;
  EXPECT_EQ(run.err, "");
  const auto states = state_lines(run.log);
  ASSERT_EQ(states.size(), 3u) << run.log;
  EXPECT_EQ(states[0].waypoint, 1) << "the top of climb before OLM";
  EXPECT_EQ(states[1].waypoint, 2);
  ASSERT_GE(states[2].distance_nm, 0.0) << "no distance to the waypoint was printed";
  EXPECT_LE(states[2].distance_nm, 3.0);
}

}  // namespace

// The desk host end to end: the demo panel and script for a simulated minute through the module
// file as the simulator loads it, the same panel with the module linked in, and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "host/desk_app.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "guidance/tick_actions.h"
#include "platform/gdiplus/gdiplus.h"

#include "tests/support/temp_sim.h"

namespace {

namespace fs = std::filesystem;
using namespace vyr::host;

using vyr::test::TempFolder;

// Builds paths from the compiled-in source root instead of the working directory. VYR_SOURCE_DIR
// has to be absolute, because two tests below change the current folder and then still open the
// example panel through this function.
std::string source(const std::string& rel) { return std::string(VYR_SOURCE_DIR) + "/" + rel; }

// A complete, valid set of options for a run of the demo. The tests of refusals start from it and
// replace a single field, so that field alone can explain the failure. The output goes into the
// caller's temporary folder, which must outlive the run and the reading of its pictures.
DeskOptions demo_options(const TempFolder& out) {
  DeskOptions o;
  o.sim = source("examples/sim");
  o.panel = source("examples/sim/panel.cfg");
  o.script = source("examples/demo.script");
  o.out = out.path();
  o.module = std::string(VYR_BINARY_DIR) + "/vyr1.gau";
  o.resources = source("resources");
  return o;
}

// Pixels of a picture region whose colour passes the test.
template <typename F>
int count_pixels(const Picture& p, int x0, int y0, int x1, int y1, F&& test) {
  // The region is half-open (x1 and y1 are excluded) and is clamped to the picture, so a region
  // reaching past an edge counts fewer pixels and never reads outside the buffer. The test gets
  // red, green and blue from bits 16-23, 8-15 and 0-7; the top byte is ignored. For example
  // 0xFFFF00FF arrives as 255, 0, 255.
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
      const uint32_t c = p.pixels[static_cast<size_t>(y) * p.width + x];
      n += test((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF) ? 1 : 0;
    }
  }
  return n;
}

// The demo script types the route on the CDU, flies it and checks every stage; the run fails
// at the first check that does not hold.
TEST(DeskDemo, TheDemoTypesFliesAndSnapshotsTheRouteThroughTheModuleFile) {
  TempFolder out;
  std::ostringstream log, err;
  int status = run_desk(demo_options(out), log, err);
  // The log is printed with the errors because it shows how far the script came before it stopped.
  ASSERT_EQ(status, 0) << err.str() << log.str();
  EXPECT_EQ(err.str(), "");
  for (const char* stage : {"DEPARTURES", "ARRIVALS", "PERF INIT", "takeoff", "top of climb", "cruise on V23", "top of descent",
                            "on final", "LNAV ends at the last waypoint", "demo: done"})
    EXPECT_NE(log.str().find(stage), std::string::npos) << stage << "\n" << log.str();
  // The flight took its 20 minutes and more of simulated time in a fraction of the frames.
  const size_t at = log.str().find(" frames (");
  // Both numbers are cut out relative to this position, so a missing summary has to end the test
  // here; otherwise the offsets below would pick unrelated text.
  ASSERT_NE(at, std::string::npos);
  // Searches backwards from " frames (" to the nearest "ran " and skips its four characters.
  // std::stod stops at the first character that is not part of the number, so the rest of the log
  // does no harm.
  const double frames = std::stod(log.str().substr(log.str().rfind("ran ", at) + 4));
  // " frames (" is nine characters long, so the text begins at the simulated seconds.
  const double simulated = std::stod(log.str().substr(at + 9));
  EXPECT_GT(simulated, 20 * 60.0);
  // The host runs 18 frames to a second at normal rate, so frames / 18 is the time the flight
  // would have covered without acceleration. The average has to be above seven times that: 1200
  // simulated seconds, for instance, must come from fewer than about 3086 frames.
  EXPECT_GT(simulated, 7.0 * frames / 18.0);

  // Every window at every stage, at the window's size.
  PanelFile panel;
  FileError error;
  ASSERT_TRUE(load_panel_file(source("examples/sim/panel.cfg"), panel, error)) << error.message();
  for (const char* stage : {"takeoff", "top_of_climb", "cruise", "top_of_descent", "final"}) {
    for (const PanelWindow& w : panel.windows) {
      Picture p;
      // Pictures are named by stage and decimal window ident, so window 0 on final is final_0.png
      // and the CDU popup is final_4012.png.
      const std::string file = std::string(stage) + "_" + std::to_string(w.ident) + ".png";
      ASSERT_TRUE(read_png(out.path() + "/" + file, p)) << file;
      EXPECT_EQ(p.width, w.width) << file;
      EXPECT_EQ(p.height, w.height) << file;
    }
  }
  // The colour tests are bands, not exact values, to allow small differences in shade. Strongly
  // blended edge pixels still drop out: magenta mixed half with black is about 127, 0, 127 and is
  // not counted.
  auto magenta = [](uint32_t r, uint32_t g, uint32_t b) { return r > 200 && g < 80 && b > 200; };
  auto green = [](uint32_t r, uint32_t g, uint32_t b) { return r < 100 && g > 180 && b < 100; };
  // On final the main panel's B737 ND, in map mode, draws the route in magenta, and the CDU
  // popup shows the legs page in green.
  Picture main_panel, cdu;
  ASSERT_TRUE(read_png(out.path() + "/final_0.png", main_panel));
  // The region holds 237 x 284 = 67308 pixels, so 200 asks only for the thin lines of a route, not
  // for a filled area.
  EXPECT_GT(count_pixels(main_panel, 28, 35, 265, 319, magenta), 200);
  // At cruise the ND's map shows the waypoints ahead and behind by their idents (cyan): it is in
  // its map mode with the waypoint overlay, not the rose.
  Picture cruise;
  ASSERT_TRUE(read_png(out.path() + "/cruise_0.png", cruise));
  auto cyan = [](uint32_t r, uint32_t g, uint32_t b) { return r < 120 && g > 150 && b > 200; };
  EXPECT_GT(count_pixels(cruise, 28, 35, 265, 319, cyan), 30);
  ASSERT_TRUE(read_png(out.path() + "/final_4012.png", cdu));
  EXPECT_GT(count_pixels(cdu, 66, 40, 350, 273, green), 500);
  // The typed pages were snapshotted on the way.
  for (const char* page : {"cdu_ident.png", "cdu_pos_init.png", "cdu_rte.png", "cdu_departures.png", "cdu_arrivals.png",
                           "cdu_legs.png", "cdu_perf_init.png"})
    EXPECT_TRUE(fs::exists(out.path() + "/" + page)) << page;
  // The run happened in a copy of the simulator folder; the example stays as it is.
  EXPECT_TRUE(fs::exists(out.path() + "/sim/vyr/vyr.cfg"));
}

TEST(DeskDemo, TheDemoPanelWithTheLinkedModuleStartsAndStopsEveryService) {
  TempFolder out;
  // The linked module writes its flight log below the current folder, so the test works in a copy
  // and leaves the example untouched.
  fs::copy(source("examples/sim"), out.path() + "/sim", fs::copy_options::recursive);
  fs::path saved = fs::current_path();
  fs::current_path(out.path() + "/sim");
  {
    // The inner block destroys the runner and then the simulator while the current folder is still
    // the copy; the old folder is restored only afterwards.
    DeskSim sim;
    PanelRunner runner(sim);
    PanelFile panel;
    FileError error;
    ASSERT_TRUE(load_panel_file(source("examples/sim/panel.cfg"), panel, error)) << error.message();
    ASSERT_TRUE(runner.load(linked_gauge_module(), panel, error)) << error.message();
    runner.start();
    EXPECT_GT(vyr::gdiplus::gdiplus_active_startups(), 0);
    EXPECT_EQ(sim.key_handler_count(), 1u);  // SERVER's handler
    // A stored plan of the example loaded on the ground, as the MCU FPLN page asks: the flight
    // begins and its log goes into the example's FlightLog folder.
    sim.fm.on_ground = true;
    // The plane stands still on the ground and the file name is set before the request is raised,
    // so the frames that follow find everything in place when they act on it.
    sim.fm.ias = 0.0;
    vyr::route_file_name = "KSEAKPDX.RTE";
    vyr::route_load_request = 1;
    // 1080 frames are 60 seconds at 18 a second. The simulator is new, so the tick count must
    // match exactly: one tick a frame and none from start().
    runner.frames(1080);
    EXPECT_EQ(sim.tick_count(), 1080u);
    EXPECT_GE(vyr::active_route_last, 1);
    EXPECT_TRUE(fs::exists(out.path() + "/sim/vyr/FlightLog/fpl.log"));
    runner.stop();
    // Startups and shutdowns must balance: the count was above zero after start() and has to be
    // back at zero here.
    EXPECT_EQ(vyr::gdiplus::gdiplus_active_startups(), 0);
    EXPECT_EQ(sim.key_handler_count(), 0u);
    // Exactly one close: the connection is neither left open nor closed twice.
    EXPECT_EQ(sim.simconnect.closes, 1);
  }
  fs::current_path(saved);
}

TEST(DeskDemo, ScriptChecksReadWhatTheModulePublishes) {
  TempFolder out;
  fs::copy(source("examples/sim"), out.path() + "/sim", fs::copy_options::recursive);
  fs::path saved = fs::current_path();
  fs::current_path(out.path() + "/sim");
  {
    DeskSim sim;
    PanelRunner runner(sim);
    PanelFile panel;
    FileError error;
    ASSERT_TRUE(load_panel_file(source("examples/sim/panel.cfg"), panel, error)) << error.message();
    ASSERT_TRUE(runner.load(linked_gauge_module(), panel, error)) << error.message();
    runner.start();
    // The module is linked into the test, so this writes straight into the route that "check leg 2
    // BTG" reads.
    vyr::active_route[2].ident = "BTG";
    Script script;
    // The order of the script matters: the click comes before the check that window 4004 is
    // visible, and the value is set before it is compared. "named" reads the simulator's named
    // variables, while "var" and "text" read those the module registers.
    ASSERT_TRUE(parse_script_text("tick 3\n"
                                  "check named vyr_server_active == 1\n"
                                  "check var vyr_active >= 0\n"
                                  "check leg 2 BTG\n"
                                  "click FMS_OPEN 20 20\n"
                                  "check window 4004 visible\n"
                                  "key 0x10163\n"
                                  "set vyr_test_value 2.5\n"
                                  "check named vyr_test_value > 2\n"
                                  "check keys 0x10163 == 0\n"
                                  "check text vyr_act_wpt_id INIT\n",
                                  "checks.script", script, error))
        << error.message();
    std::vector<std::string> written;
    std::ostringstream log;
    EXPECT_TRUE(run_script(script, runner, out.path(), written, log, error)) << error.message();
    const char* failing[][2] = {
        {"check leg 2 SEA\n", "checks.script:1: check failed: leg 2 of the active route is 'BTG', expected 'SEA'"},
        {"check named vyr_nothing == 0\n", "checks.script:1: check failed: named variable vyr_nothing does not exist"},
        {"check var vyr_nothing == 0\n", "checks.script:1: check failed: module variable vyr_nothing is not registered"},
        {"check named vyr_test_value < 1\n", "checks.script:1: check failed: named variable vyr_test_value is 2.5, expected < 1"},
        {"snapshot NOTHERE x.png\n", "checks.script:1: no gauge NOTHERE on the panel"},
        {"windowshot 4999 x.png\n", "checks.script:1: the panel has no window 4999"},
        {"show 4999\n", "checks.script:1: the panel has no window 4999"},
        {"check text vyr_act_wpt_id SEA\n", "checks.script:1: check failed: module variable vyr_act_wpt_id is 'INIT', expected 'SEA'"},
        {"check text vyr_active 1\n", "checks.script:1: check failed: no text module variable vyr_active"},
        {"check aircraft alt < 0\n", "checks.script:1: check failed: aircraft alt is 10000, expected < 0"},
        {"until 5 named vyr_test_value < 1\n",
         "checks.script:1: not within 5 frames: check failed: named variable vyr_test_value is 2.5, expected < 1"},
        {"button FMS_OPEN CORNER 1 1\npress FMS_OPEN CORNER\n", "checks.script:2: button CORNER: "},
    };
    for (const auto& f : failing) {
      // Parsing must succeed, since these faults only show when the script runs against the panel.
      ASSERT_TRUE(parse_script_text(f[0], "checks.script", script, error)) << error.message();
      EXPECT_FALSE(run_script(script, runner, out.path(), written, log, error));
      // Compares only as many characters as are expected, so a message may go on after the given
      // text, as the one for button CORNER does. A shorter message still fails.
      EXPECT_EQ(error.message().substr(0, std::string(f[1]).size()), f[1]);
    }
    runner.stop();
  }
  fs::current_path(saved);
}

TEST(DeskDemo, AFailingCheckStopsTheScriptWithItsLine) {
  TempFolder out;
  DeskOptions o = demo_options(out);
  o.script = out.write("fail.script", "tick 2\n# a comment\ncheck window 4004 visible\ntick 5\n");
  std::ostringstream log, err;
  EXPECT_EQ(run_desk(o, log, err), 1);
  EXPECT_NE(err.str().find("fail.script:3: check failed: window 4004 is hidden, expected visible"), std::string::npos)
      << err.str();
  // The summary is logged for a failed run too. Two frames prove that "tick 5" was not reached;
  // with it the count would be 7.
  EXPECT_NE(log.str().find("ran 2 frames"), std::string::npos) << log.str();
}

TEST(DeskDemo, BadInputIsRefusedBeforeAnythingRuns) {
  TempFolder out;
  struct Case {
    std::string panel, script, message;
  };
  const Case cases[] = {
      {"[Window00]\ngauge00=vyr1!DEBUG, 0\n", "", "bad.cfg:2: gauge line needs"},
      {"[Window00]\ngauge00=vyr1!DEBUG, 0, 0\n", "tick 1\nwait 5\n", "bad.script:2: unknown command 'wait'"},
      {"[Window00]\ngauge00=vyr1!DEBUG, 0, 0\n\ngauge01=vyr1!NO_SUCH, 0, 0\n", "", "bad.cfg:4: vyr1 has no gauge 'NO_SUCH'"},
      {"[Window00]\ngauge00=vyr1!DEBUG, 0, 0\n", "click DEBUG 1 1\nclick NOTHERE 1 1\n", "bad.script:2: no gauge NOTHERE"},
  };
  for (const auto& c : cases) {
    DeskOptions o = demo_options(out);
    o.panel = out.write("bad.cfg", c.panel);
    o.script = c.script.empty() ? std::string() : out.write("bad.script", c.script);
    std::ostringstream log, err;
    EXPECT_EQ(run_desk(o, log, err), 1) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  DeskOptions o = demo_options(out);
  // A missing file and, further down, an existing file that is no module must end in the same
  // message.
  o.module = out.path() + "/no_such.gau";
  std::ostringstream log, err;
  EXPECT_EQ(run_desk(o, log, err), 1);
  EXPECT_NE(err.str().find("no_such.gau: cannot be loaded"), std::string::npos) << err.str();
  o = demo_options(out);
  o.module = out.write("not_a_module.gau", "text");
  // New streams, so that the message of the previous run cannot satisfy this check.
  std::ostringstream log2, err2;
  EXPECT_EQ(run_desk(o, log2, err2), 1);
  EXPECT_NE(err2.str().find("not_a_module.gau: cannot be loaded"), std::string::npos) << err2.str();
}

TEST(DeskDemo, ArgumentsAreCheckedAndUsageGiven) {
  DeskOptions o;
  std::string error;
  EXPECT_TRUE(parse_desk_arguments({"--sim", "s", "--panel", "p", "--out", "o", "--in-place"}, o, error)) << error;
  EXPECT_TRUE(o.in_place);
  EXPECT_EQ(o.out, "o");
  // Separate options for each refusal, so nothing parsed by one call can fill a gap in the next.
  DeskOptions a, b, c;
  EXPECT_FALSE(parse_desk_arguments({"--sim", "s"}, a, error));
  EXPECT_NE(error.find("usage"), std::string::npos);
  EXPECT_FALSE(parse_desk_arguments({"--sim", "s", "--panel", "p", "--fast"}, b, error));
  EXPECT_NE(error.find("'--fast'"), std::string::npos);
  // Here --panel is the last argument, so there is nothing left to take as its value, and the
  // message has to name the option.
  EXPECT_FALSE(parse_desk_arguments({"--sim", "s", "--panel"}, c, error));
  EXPECT_NE(error.find("--panel needs a value"), std::string::npos);
}

}  // namespace

// Pictures of the desk host show the run as it stands and change nothing of it: a snapshot
// right after a key shows what the key did, and the same script flies the same path, writing
// the same logs, with its pictures and without them. Through the program and its module file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The demo script's lines, from its first to the one that starts with `last` (included).
std::string demo_lines_through(const std::string& last) {
  std::string out;
  for (const std::string& line : lines_of(read_text(source("examples/demo.script")))) {
    out += line + "\n";
    if (line.rfind(last, 0) == 0) return out;
  }
  ADD_FAILURE() << "the demo script has no line " << last;
  return out;
}

struct DeskRun {
  int status = -1;
  std::string log, err;
};

DeskRun run(const TempFolder& work, const std::string& panel, const std::string& script, const std::string& out) {
  DeskOptions o;
  o.sim = source("examples/sim");
  o.panel = panel;
  o.script = work.write(out + ".script", script);
  o.out = work.path() + "/" + out;
  o.module = std::string(VYR_BINARY_DIR) + "/vyr1.gau";
  std::ostringstream log, err;
  DeskRun r;
  r.status = run_desk(o, log, err);
  r.log = log.str();
  r.err = err.str();
  return r;
}

Picture png(const std::string& path) {
  Picture p;
  EXPECT_TRUE(read_png(path, p)) << path;
  return p;
}

// A panel of the SERVER and one SMITHS_FMS: no other gauge draws the CDU's pages before the
// picture, so a picture shows only what that one gauge drew.
constexpr const char* kCduPanel =
    "[Window00]\nident=MAIN_PANEL\nsize_mm=800,700\nvisible=1\n"
    "gauge00=vyr1!SERVER, 0, 0\ngauge01=vyr1!SMITHS_FMS, 0, 0, 0, 0, WN\n";

// A line key or a page key a page takes as it draws: the snapshot taken at once shows the page
// the key led to, the one a later frame shows, not the page the key was pressed on.
TEST(DeskPictures, ASnapshotRightAfterAKeyShowsWhatTheKeyDid) {
  TempFolder work;
  const std::string panel = work.write("panel.cfg", kCduPanel);
  struct Case {
    const char* what;
    const char* before;  // the keys that lead to the page the key is pressed on
    const char* key;
  };
  const Case cases[] = {
      {"ARR on the DEP/ARR INDEX opens ARRIVALS", "press SMITHS_FMS DEP_ARR\n", "press SMITHS_FMS 2R\n"},
      {"NEXT PAGE on the LEGS shows their second page", "press SMITHS_FMS LEGS\n", "press SMITHS_FMS NEXT_PAGE\n"},
      {"INDEX on DEPARTURES goes back to the DEP/ARR INDEX", "press SMITHS_FMS DEP_ARR 1L\n", "press SMITHS_FMS 6L\n"},
  };
  // The demo's key names and aircraft on the runway; its route typed with the departure and the
  // arrival and activated: its legs fill two pages.
  std::string script = demo_lines_through("aircraft engines 2");
  script += "tick 18\n";
  for (const char* line : {"press SMITHS_FMS RTE", "press SMITHS_FMS K S E A 1L", "press SMITHS_FMS K P D X 1R",
                           "press SMITHS_FMS 1 6 L 3L", "press SMITHS_FMS NEXT_PAGE", "press SMITHS_FMS O L M 1R",
                           "press SMITHS_FMS V 2 3 2L", "press SMITHS_FMS B T G 2R", "press SMITHS_FMS DEP_ARR 1L",
                           "press SMITHS_FMS 1L", "press SMITHS_FMS 6L 2R", "press SMITHS_FMS 1L 1R 3R",
                           "press SMITHS_FMS RTE NEXT_PAGE 6R",
                           "press SMITHS_FMS EXEC"})
    script += std::string(line) + "\n";
  for (size_t k = 0; k < std::size(cases); ++k) {
    const std::string n = std::to_string(k);
    script += cases[k].before;
    script += "tick 2\nsnapshot SMITHS_FMS before_" + n + ".png\n";
    script += cases[k].key;
    script += "snapshot SMITHS_FMS at_once_" + n + ".png\n";
    script += "tick 3\nsnapshot SMITHS_FMS later_" + n + ".png\n";
  }
  const DeskRun r = run(work, panel, script, "out");
  ASSERT_EQ(r.status, 0) << r.err << r.log;
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].what);
    const std::string n = std::to_string(k);
    const Picture before = png(work.path() + "/out/before_" + n + ".png");
    const Picture at_once = png(work.path() + "/out/at_once_" + n + ".png");
    const Picture later = png(work.path() + "/out/later_" + n + ".png");
    ASSERT_GT(later.width, 0);
    EXPECT_TRUE(later.pixels != before.pixels) << "the key changed nothing to see";
    EXPECT_TRUE(at_once.pixels == later.pixels) << "the picture at once is not the page the key led to";
  }
}

// The demo from the start to the first leg of the departure, its takeoff pictures taken
// while the aircraft is below 400 ft: wings level on the runway heading.
std::string takeoff_script() {
  return demo_lines_through("hide 10002") +
         "check aircraft ra < 400\ncheck aircraft bank == 0\ncheck aircraft heading == 162\n"
         "until 3000 var vyr_act_wpt_pos >= 3\n"
         "state departure\n"
         "windowshot all climb\n"
         "until 3000 var vyr_act_wpt_pos >= 4\n"
         "state OLM\n";
}

// Without the picture lines of a script, the commands that remain.
std::string without_pictures(const std::string& script) {
  std::string out;
  for (const std::string& line : lines_of(script))
    if (line.rfind("snapshot ", 0) != 0 && line.rfind("windowshot ", 0) != 0) out += line + "\n";
  return out;
}

// The pictures, among them hidden windows drawn for a whole repaint cycle of the kept-picture
// displays, move nothing: the states printed, the flight log the module writes (time, ground
// speed, altitude, fuel at each line) and its debug log are the same to the byte.
TEST(DeskPictures, TheSameScriptFliesTheSamePathWithAndWithoutItsPictures) {
  TempFolder work;
  const std::string panel = source("examples/sim/panel.cfg");
  const std::string with = takeoff_script();
  const DeskRun a = run(work, panel, with, "with");
  ASSERT_EQ(a.status, 0) << a.err << a.log;
  const DeskRun b = run(work, panel, without_pictures(with), "without");
  ASSERT_EQ(b.status, 0) << b.err << b.log;
  ASSERT_NE(with, without_pictures(with));
  // The pictures were taken: the demo's CDU pages, and every window at takeoff and in the climb.
  EXPECT_TRUE(std::filesystem::exists(work.path() + "/with/cdu_legs.png"));
  EXPECT_TRUE(std::filesystem::exists(work.path() + "/with/takeoff_4002.png"));
  EXPECT_TRUE(std::filesystem::exists(work.path() + "/with/climb_4001.png"));
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/without/cdu_legs.png"));
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/without/takeoff_4002.png"));
  EXPECT_FALSE(std::filesystem::exists(work.path() + "/without/climb_4001.png"));

  auto states = [](const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : lines_of(log))
      if (line.find(" lat ") != std::string::npos) out.push_back(line);
    return out;
  };
  ASSERT_EQ(states(a.log).size(), 2u) << a.log;
  EXPECT_EQ(states(a.log), states(b.log));
  const std::string flight_log = "/sim/vyr/FlightLog/fpl.log";
  const std::string flown = read_text(work.path() + "/with" + flight_log);
  EXPECT_GT(lines_of(flown).size(), 10u);
  EXPECT_EQ(flown, read_text(work.path() + "/without" + flight_log));
  const std::string debug_log = read_text(work.path() + "/with/sim/vyr1.log");
  EXPECT_FALSE(debug_log.empty());
  EXPECT_TRUE(debug_log == read_text(work.path() + "/without/sim/vyr1.log"));
}

}  // namespace

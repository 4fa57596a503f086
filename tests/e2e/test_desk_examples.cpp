// The example scripts of examples/ as a user runs them, through the module file: the GNSXLS
// example types its plan on the GNSXLS keys and flies it, each leg sequenced in turn, to Portland.
#include <gtest/gtest.h>

#include <filesystem>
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
  EXPECT_LE(states.back().distance_nm, 2.0);
  // The pages a user looks at: the list, the typed plan, the active plan, the cruise altitude.
  for (const char* file : {"gnsxls_plan_list.png", "gnsxls_plan.png", "gnsxls_active_fpl.png", "gnsxls_vnav_data.png",
                           "gnsxls_takeoff.png", "gnsxls_cruise.png", "gnsxls_arrived.png"}) {
    Picture p;
    EXPECT_TRUE(read_png(out.path() + "/" + file, p)) << file;
  }
}

}  // namespace

// A small simulator folder for the route-file tests: a few navaids, intersections and airports
// around Seattle and Portland, the flight plans folder, and the desk simulation installed.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightplan/route.h"
#include "frame/module_state.h"
#include "host/desk_sim.h"
#include "navdb/nav_tables.h"
#include "platform/win32/files.h"
#include "tests/support/route_legs.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {

inline const char* kRouteNavs =
    "SEA SEATTLE 47.435398 -122.309998 VOR 116.80\n"
    "OLM OLYMPIA 46.971600 -122.902000 VOR 113.40\n"
    "BTG BATTLE_GROUND 45.747799 -122.592003 VOR 116.60\n"
    "GR GRAYE 47.150200 -122.605003 NDB 216\n"
    "TWN TWINNDB 46.500000 -122.500000 NDB 330\n"
    "TWN TWINVOR 46.510000 -122.500000 VOR 112.10\n";
inline const char* kRouteInts =
    "ABCDEF K1 46.000000 -122.000000\n"
    "LACEE K1 46.500000 -122.800000\n";
// Blanks separate the fields, hence the underscores inside names and runway entries. The KTUS
// runway entry ends after 108.50, without the last two parts the other rows have.
inline const char* kRouteApts =
    "KSEA SEATTLE-TACOMA_INTL 430 47.450182 -122.312332 16C_9426_47.463799_-122.310997_162_110.90_ILS_162\n"
    "KPDX PORTLAND_INTL 29 45.588684 -122.598171 10L_9825_45.596537_-122.600062_102_110.50_ILS_102\n"
    "KPHX PHOENIX 1135 33.43 -112.01 08_11489_33.43_-112.03_77_111.75_X_80\n"
    "KTUS TUCSON 2643 32.12 -110.94 11L_10996_32.13_-110.96_113_108.50\n";

class RouteFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three tables must be in place before load_nav_database runs, or it would have none of
    // these rows to load.
    sim.write("\\vyr\\navdata\\navs.txt", kRouteNavs);
    sim.write("\\vyr\\navdata\\ints.txt", kRouteInts);
    sim.write("\\vyr\\navdata\\apts.txt", kRouteApts);
    make_directories(sim.path("\\vyr\\flightplans"));
    load_nav_database();
    desk.install();
  }
  // Writes a file into the default flight plans folder.
  std::string plan(const std::string& name, const std::string& text) {
    return sim.write("\\vyr\\flightplans\\" + name, text);
  }
  // Gives the path without creating the file, so a test can name a plan that is not there yet.
  std::string plans_path(const std::string& name) const { return sim.path("\\vyr\\flightplans\\" + name); }
  std::string read(const std::string& path) const {
    std::string out;
    read_file(path, out);
    return out;
  }
  // Declared before desk, so the folder is set up first and outlives the desk simulation.
  TempSim sim;
  host::DeskSim desk;
};

// A KSEA - KPDX route file.
inline const char* kSeaPdxRte =
    "CruiseAlt=24000\r\n"
    "[FlightPlan]\r\n"
    "KSEA             47.45018  -122.31233  APT ---    \r\n"
    "SEA              47.43540  -122.31000  VOR 116.80 J1      \r\n"
    "OLM              46.97160  -122.90200  INT ---    J1      \r\n"
    "BTG              45.74780  -122.59200  VOR 116.60 V23     \r\n"
    "KPDX             45.58868  -122.59817  APT ---    \r\n";

}  // namespace vyr::test

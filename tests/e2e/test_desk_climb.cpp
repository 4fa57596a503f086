// The climb on the desk host (the module linked in): the Seattle departure of the demo typed on
// the SMITHS_FMS keys at its own size for the demo's aircraft, LNAV and VNAV engaged with their
// buttons, the desk aircraft flown until it reaches the cruise altitude. VNAV steps the vertical
// speed up 100 ft/min per sampling cycle from the measured one, so the aircraft levels off near
// the top of climb that the plan put on the route before takeoff.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "host/desk_app.h"
#include "host/desk_script.h"
#include "navdb/geodesy.h"
#include "tests/support/desk_bench.h"

namespace {

using namespace vyr::host;

constexpr const char* kPanel =
    "[Window00]\n"
    "ident=MAIN_PANEL\n"
    "size_mm=800,700\n"
    "visible=1\n"
    "gauge00=vyr1!SERVER, 0, 0\n"
    "gauge01=vyr1!SMITHS_FMS, 0, 0, 0, 0, VYR_TWINJET\n"
    "gauge02=vyr1!LNAV, 430, 10\n"
    "gauge03=vyr1!VNAV, 490, 10\n";

// The key positions of the demo's SMITHS_FMS bezel, as the demo script names them.
std::string smiths_buttons() {
  std::ifstream in(std::string(VYR_SOURCE_DIR) + "/examples/demo.script");
  std::string line, out;
  while (std::getline(in, line))
    if (line.rfind("button SMITHS_FMS ", 0) == 0) out += line + "\n";
  return out;
}

// KSEA 16L, the SEA3 departure to OLM, V23 to BTG, the BTG3 arrival and the ILS 10R; FL200.
constexpr const char* kRouteAndTakeoff = R"(
aircraft lat 47.4638
aircraft lon -122.3080
aircraft alt 430
aircraft heading 162
aircraft ias 0
aircraft on_ground 1
aircraft paused 1
tick 18
press SMITHS_FMS RTE
press SMITHS_FMS K S E A 1L
press SMITHS_FMS K P D X 1R
press SMITHS_FMS 1 6 L 3L
press SMITHS_FMS NEXT_PAGE
press SMITHS_FMS O L M 1R
press SMITHS_FMS V 2 3 2L
press SMITHS_FMS B T G 2R
press SMITHS_FMS DEP_ARR 1L
press SMITHS_FMS 1L
press SMITHS_FMS 6L 2R
press SMITHS_FMS 1L 1R 3R
press SMITHS_FMS RTE NEXT_PAGE 6R
press SMITHS_FMS EXEC
check var vyr_fpln_wpt_cnt == 10
press SMITHS_FMS INIT_REF 6L 3L
press SMITHS_FMS 1 1 0 . 0 3L
press SMITHS_FMS 5 . 0 4L
press SMITHS_FMS 3 0 5L
press SMITHS_FMS 2 0 0 0 0 1R
press SMITHS_FMS EXEC LEGS
aircraft paused 0
aircraft on_ground 0
aircraft ias 160
click LNAV 24 24
click VNAV 24 24
check named vyr_lnav == 1
check named vyr_vnav == 1
tick 9
)";

struct ClimbCase {
  int sim_rate;
  double miss_nm;  // how far from the planned TOC point the aircraft may level off
};

// At sixteen times the rate (the demo's) a sampling cycle is 16 s of flight, so the 100 ft/min
// steps cover sixteen times the distance before they reach the required rate.
const ClimbCase kClimbCases[] = {{1, 3.0}, {16, 10.0}};

void PrintTo(const ClimbCase& c, std::ostream* os) { *os << "x" << c.sim_rate << " within " << c.miss_nm << " nm"; }

class DeskClimb : public vyr::test::DeskBench, public ::testing::WithParamInterface<ClimbCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load(kPanel)) << why_;
    runner_.start();
    Script script;
    FileError error;
    std::vector<std::string> written;
    std::ostringstream log;
    const std::string text =
        smiths_buttons() + kRouteAndTakeoff + "aircraft sim_rate " + std::to_string(GetParam().sim_rate) + "\n";
    ASSERT_TRUE(parse_script_text(text, "climb.script", script, error))
        << error.message();
    ASSERT_TRUE(run_script(script, runner_, tmp_.root(), written, log, error)) << error.message() << "\n"
                                                                              << log.str();
  }
};

TEST_P(DeskClimb, TheDepartureReachesFl200NearThePlannedTopOfClimb) {
  ASSERT_EQ(vyr::cruise_altitude, 20000);
  ASSERT_EQ(vyr::toc_passed, 0);
  const double planned_lat = vyr::toc_lat, planned_lon = vyr::toc_lon;
  const double planned_along = vyr::dist_to_toc;  // from the runway, along the route
  ASSERT_GT(planned_along, 10.0);

  // Fly until the cruise altitude (the TOC counts 150 ft below it), at most an hour simulated.
  int frames = 0;
  for (; frames < 18 * 3600 / GetParam().sim_rate && sim_.fm.altitude < 19850.0; ++frames) runner_.frames(1);
  ASSERT_GE(sim_.fm.altitude, 19850.0) << "no top of climb after " << frames << " frames";

  double miss = 0.0, bearing = 0.0;
  vyr::great_circle_dist_brg(sim_.fm.latitude, sim_.fm.longitude, planned_lat, planned_lon, miss, bearing);
  EXPECT_LT(miss, GetParam().miss_nm) << "planned " << planned_along << " nm along the route from the runway";
  EXPECT_EQ(vyr::toc_passed, 1);
}

INSTANTIATE_TEST_SUITE_P(SimRate, DeskClimb, ::testing::ValuesIn(kClimbCases),
                         [](const auto& info) { return "x" + std::to_string(info.param.sim_rate); });

}  // namespace

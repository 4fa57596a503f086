#include <gtest/gtest.h>

#include "frame/sim_readers.h"
#include "host/desk_sim.h"

using vyr::host::DeskSim;

namespace {

struct Engines : ::testing::Test {
  DeskSim sim;
  void SetUp() override {
    sim.install();
    sim.fm.engine_gauges = true;
    sim.fm.engine_count = 2;
    sim.fm.on_ground = false;
    sim.fm.altitude = 0.0;
  }
  void TearDown() override { sim.uninstall(); }
};

// The engine gauges follow what the aircraft does, through the module's own readers.
TEST_F(Engines, PowerFollowsTheFlightAndAStoppedEngineReadsAmbient) {
  const struct {
    bool on_ground;
    double vs;
    double n1;
  } cases[] = {{true, 0.0, 22.0}, {false, 1500.0, 92.0}, {false, 0.0, 74.5}, {false, -2000.0, 29.0}};
  for (const auto& c : cases) {
    sim.fm.on_ground = c.on_ground;
    sim.fm.vertical_speed = c.vs;
    EXPECT_NEAR(vyr::get_engine1_n1(), c.n1, 1e-9) << c.vs;
    EXPECT_NEAR(vyr::get_engine2_n1(), c.n1, 1e-9) << c.vs;
    EXPECT_EQ(vyr::get_engine3_n1(), 0.0);  // a twin: engine 3 does not run
    EXPECT_GT(vyr::get_engine1_oil_pressure(), 30.0);
    EXPECT_LT(vyr::get_engine1_egt(), 655.0);  // below the C-17 page's limit even at climb power
  }
  EXPECT_NEAR(vyr::get_engine3_oil_temperature(), sim.fm.outside_air_temperature(), 1e-6);
  EXPECT_EQ(vyr::get_engine3_oil_pressure(), 0.0);
}

// Sea-level standard pressure in sixteenths of a millibar, lower aloft; a set token still wins,
// and without the engine gauges nothing is modelled.
TEST_F(Engines, AmbientPressureIsTheStandardAtmosphere) {
  EXPECT_NEAR(vyr::get_ambient_pressure(), 16212.0, 1.0);
  sim.fm.altitude = 18000.0;
  EXPECT_NEAR(vyr::get_ambient_pressure(), 16.0 * 506.0, 16.0);
  sim.set_token(342, 9000.0);
  EXPECT_EQ(vyr::get_ambient_pressure(), 9000.0);
  sim.clear_token(342);
  sim.fm.engine_gauges = false;
  EXPECT_EQ(vyr::get_ambient_pressure(), 0.0);
  EXPECT_EQ(vyr::get_engine1_n1(), 0.0);
}

}  // namespace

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

// The engine gauges follow what the aircraft does, through the module's own readers, within the
// bands the engine pages mark: oil pressure above the C-17's 70 psi, the fuel flow, the pressure
// ratio (measured, and the C-17's from thrust and ambient pressure) and the levers rising with
// power; a twin's engines 3 and 4 do not run.
TEST_F(Engines, PowerFollowsTheFlightAndAStoppedEngineReadsAmbient) {
  const struct {
    bool on_ground;
    double vs;
    double n1, lever_low, lever_high;
  } cases[] = {{true, 0.0, 22.0, 0.0, 0.0},
               {false, -2000.0, 29.0, 1000.0, 2000.0},
               {false, 0.0, 74.5, 10000.0, 12000.0},
               {false, 1500.0, 92.0, 14000.0, 15500.0}};
  double last_ff = 0.0, last_epr = 0.0;
  for (const auto& c : cases) {
    sim.fm.on_ground = c.on_ground;
    sim.fm.vertical_speed = c.vs;
    EXPECT_NEAR(vyr::get_engine1_n1(), c.n1, 1e-9) << c.vs;
    EXPECT_NEAR(vyr::get_engine2_n1(), c.n1, 1e-9) << c.vs;
    EXPECT_EQ(vyr::get_engine3_n1(), 0.0);  // a twin: engine 3 does not run
    EXPECT_GE(vyr::get_engine1_oil_pressure(), 75.0) << c.vs;
    EXPECT_LE(vyr::get_engine1_oil_pressure(), 100.0) << c.vs;
    EXPECT_LT(vyr::get_engine1_egt(), 625.0);  // below the C-17 page's yellow even at climb power
    const double ff = vyr::get_engine1_fuel_flow(), epr = vyr::get_engine1_epr();
    EXPECT_GT(ff, last_ff) << c.vs;
    EXPECT_GT(epr, last_epr) << c.vs;
    EXPECT_GT(epr, 1.0);
    EXPECT_LT(epr, 1.3);
    // The C-17 EPR page: 1 + thrust x 0.32 / ambient gives the same ratio.
    EXPECT_NEAR(1.0 + vyr::get_engine1_jet_thrust() * 0.32 / vyr::get_ambient_pressure(), epr, 1e-9);
    EXPECT_NEAR(vyr::get_total_fuel_flow(), 2.0 * ff, 1e-9);
    EXPECT_GE(vyr::get_engine1_throttle_position(), c.lever_low) << c.vs;
    EXPECT_LE(vyr::get_engine1_throttle_position(), c.lever_high) << c.vs;
    EXPECT_EQ(vyr::get_engine3_throttle_position(), 0.0);
    last_ff = ff;
    last_epr = epr;
  }
  sim.fm.vertical_speed = 0.0;
  EXPECT_NEAR(vyr::get_engine1_fuel_flow(), sim.fm.fuel_flow_per_engine, 1e-9) << "the cruise flow";
  EXPECT_NEAR(vyr::get_engine3_oil_temperature(), sim.fm.outside_air_temperature(), 1e-6);
  EXPECT_EQ(vyr::get_engine3_oil_pressure(), 0.0);
  sim.fm.engine_count = 4;
  EXPECT_NEAR(vyr::get_engine4_n1(), 74.5, 1e-9);
  EXPECT_NEAR(vyr::get_total_fuel_flow(), 4.0 * sim.fm.fuel_flow_per_engine, 1e-9);
  // Fuel burns at the flow the gauges show.
  const double gallons = sim.fm.fuel_gallons;
  sim.tick(18 * 36);
  EXPECT_NEAR(gallons - sim.fm.fuel_gallons, 4.0 * sim.fm.fuel_flow_per_engine / 100.0 / sim.fm.fuel_weight_per_gallon,
              1e-6);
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

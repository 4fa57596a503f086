// What the desk reports around the aircraft: the magnetic variation of its model, the ground of
// the nearest airport and the radio altitude above it, the gear, and script tokens in the type
// the module reads them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "host/desk_app.h"
#include "host/desk_script.h"
#include "host/desk_sim.h"
#include "tests/support/desk_bench.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using vyr::host::DeskSim;

namespace {

// Parses a script text and runs it on the panel's runner, writing into a folder of its own; the
// error says where and why it stopped.
bool run_script_text(test::DeskPanel& panel, const char* text, host::FileError& error) {
  host::Script script;
  if (!host::parse_script_text(text, "t.script", script, error)) return false;
  std::vector<std::string> written;
  std::ostringstream log;
  const vyr::test::TempFolder out;
  return host::run_script(script, panel.runner_, out.path(), written, log, error);
}

struct Environment : ::testing::Test {
  DeskSim sim;
  void SetUp() override {
    sim.install();
    sim.sim_folder = test::example_sim_folder();
  }
  void at(double lat, double lon, double alt) {
    sim.fm.latitude = lat;
    sim.fm.longitude = lon;
    sim.fm.altitude = alt;
  }
};

// East positive, as the host gives it: about 14 E around Seattle and 13 W at New York in 2026
// (the 2005 model carried forward by its yearly change), and the heading the displays read is
// the true one less it.
TEST_F(Environment, MagneticVariationComesFromTheModelAtThePositionAndDate) {
  const struct {
    double lat, lon, low, high;
  } cases[] = {{47.45, -122.31, 13.0, 15.0}, {45.59, -122.60, 13.0, 15.0}, {40.64, -73.78, -14.0, -12.0}};
  for (const auto& c : cases) {
    at(c.lat, c.lon, 1000.0);
    EXPECT_GT(get_magnetic_variation(), c.low) << c.lat;
    EXPECT_LT(get_magnetic_variation(), c.high) << c.lat;
  }
  at(47.45, -122.31, 1000.0);
  sim.fm.heading_true = 180.0;
  EXPECT_NEAR(get_heading_magnetic(), 180.0 - get_magnetic_variation(), 1e-9);
  // Twenty-one years earlier the model's own epoch: the variation at Seattle was larger.
  const double now = get_magnetic_variation();
  sim.zulu_year = 2005;
  sim.zulu_day_of_year = 1;
  EXPECT_GT(get_magnetic_variation(), now + 1.0);
}

// The heading hold flies the magnetic bug with the model's variation, and a set value holds
// (the script's `aircraft magvar`, or a test writing the field) wherever the aircraft goes.
TEST_F(Environment, TheHeadingHoldUsesTheVariationAndASetValueHolds) {
  at(47.45, -122.31, 5000.0);
  sim.fm.heading_true = 0.0;
  sim.fm.heading_bug = 90.0;
  sim.tick(18 * 90);  // at 275 kt true the turn banks 25 degrees: 1.6 degrees a second
  EXPECT_NEAR(sim.fm.heading_true, 90.0 + sim.model_magnetic_variation(), 0.01);
  EXPECT_NEAR(get_heading_magnetic(), 90.0, 0.01);
  sim.set_magnetic_variation(-3.0);
  at(40.64, -73.78, 5000.0);
  sim.tick(18);
  EXPECT_EQ(get_magnetic_variation(), -3.0);
  DeskSim other;
  other.install();
  other.fm.latitude = 47.45;
  other.fm.longitude = -122.31;
  other.fm.magnetic_variation = 7.0;
  other.tick(18);
  EXPECT_EQ(get_magnetic_variation(), 7.0);
}

// The ground is the nearest airport's elevation (from the folder's airports); on the runway the
// radio altitude is 0, on final to Portland the height above its 29 ft, far from every airport
// the height above the sea; a set elevation holds.
TEST_F(Environment, GroundOfTheNearestAirportAndTheRadioAltitudeAboveIt) {
  const struct {
    double lat, lon, alt;
    const char* airport;
    double ground, ra;
  } cases[] = {
      {47.4638, -122.3080, 430.0, "KSEA", 430.0, 0.0},
      {45.56, -122.90, 2000.0, "KPDX", 29.0, 1971.0},
      {46.50, -135.00, 3000.0, "", 0.0, 3000.0},
  };
  for (const auto& c : cases) {
    at(c.lat, c.lon, c.alt);
    EXPECT_EQ(sim.nearest_airport(), c.airport) << c.lat;
    EXPECT_EQ(sim.ground_elevation(), c.ground) << c.lat;
    EXPECT_NEAR(get_radio_altitude(), c.ra, 1e-6) << c.lat;
  }
  at(47.4638, -122.3080, 430.0);
  sim.fm.on_ground = true;
  sim.tick(18);
  EXPECT_EQ(get_indicated_altitude(), 430.0);
  EXPECT_EQ(get_radio_altitude(), 0.0);
  sim.set_ground_elevation(100.0);
  sim.fm.on_ground = false;
  sim.fm.altitude = 1100.0;
  EXPECT_NEAR(get_radio_altitude(), 1000.0, 1e-6);
}

// The desk places the airports the module's airport table holds: a line whose position is not
// wholly numbers on the earth is no airport (never one at the digits it begins with), and an
// elevation that is no number is sea level.
TEST_F(Environment, TheGroundComesFromTheAirportLinesTheModuleTakes) {
  test::TempSim folder;
  folder.write("\\vyr\\navdata\\apts.txt",
               "KGUD FIELD 430 47.45 -122.31\n"
               "KLAT FIELD 900 47.45x -122.00\n"
               "KHEX FIELD 800 0x2F -122.30\n"
               "KFAR FIELD 700 47.45 -421.80\n"
               "KELV FIELD 1x62 46.00 -122.00\n"
               "KTAB\tFIELD\t250\t45.00\t-122.00\n"
               "; KCMT FIELD 50 44.00 -122.00\n");
  sim.sim_folder = folder.root();
  const struct {
    double lat, lon;
    const char* airport;
    double ground;
  } cases[] = {
      {47.45, -122.00, "KGUD", 430.0},  // not KLAT, 0.0 nm away
      {47.00, -122.30, "KGUD", 430.0},  // not KHEX at 47 N
      {46.00, -122.00, "KELV", 0.0},
      {45.00, -122.00, "KTAB", 250.0},
      {44.00, -122.00, "", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lat);
    at(c.lat, c.lon, 3000.0);
    EXPECT_EQ(sim.nearest_airport(), c.airport);
    EXPECT_EQ(sim.ground_elevation(), c.ground);
  }
}

// Down on the ground, up once climbing away, up in the cruise, down again when descending on
// approach; a script holds it up or down. The three legs read the same: 0 up .. 16383 down.
TEST_F(Environment, GearDownOnTheGroundAndOnApproachUpInFlight) {
  at(47.4638, -122.3080, 430.0);
  sim.fm.on_ground = true;
  sim.fm.ias = sim.fm.ias_select = 160.0;
  sim.tick(18);
  EXPECT_EQ(get_nose_gear_position(), 16383.0);
  sim.fm.on_ground = false;
  sim.fm.altitude_lock = 6000.0;
  sim.fm.vs_select = 2000.0;
  sim.tick(18 * 3);  // 100 ft up: not yet
  EXPECT_EQ(get_left_gear_position(), 16383.0);
  sim.tick(18 * 12);
  EXPECT_EQ(get_left_gear_position(), 0.0);
  sim.tick(18 * 200);
  EXPECT_EQ(sim.fm.altitude, 6000.0);
  EXPECT_EQ(get_right_gear_position(), 0.0);
  // Descending below the approach height it comes down, and stays down level there.
  sim.fm.altitude_lock = 2400.0;
  sim.fm.vs_select = -1000.0;
  sim.tick(18 * 150);
  EXPECT_GT(sim.radio_altitude(), 2500.0);
  EXPECT_EQ(get_nose_gear_position(), 0.0);
  sim.tick(18 * 90);
  EXPECT_EQ(sim.fm.altitude, 2400.0);
  EXPECT_LT(sim.radio_altitude(), 2500.0);
  EXPECT_EQ(get_nose_gear_position(), 16383.0);
  EXPECT_TRUE(sim.gear_down());
  sim.fm.gear_mode = host::FlightModel::GearMode::kUp;
  EXPECT_EQ(get_nose_gear_position(), 0.0);
}

// A script sets a token in the type the module reads it: the NAV1 flags as an integer (an ILS:
// localizer and glideslope), a frequency in BCD hex, an ident as a text; the environment fields.
TEST(DeskScriptTokens, EachTokenInItsTypeAndTheEnvironmentFields) {
  test::DeskPanel panel("[Window00]\ngauge00=vyr1!SERVER, 0, 0\n");
  ASSERT_TRUE(panel.ok_) << panel.why_;
  panel.sim_.install();
  host::FileError error;
  ASSERT_TRUE(run_script_text(panel,
                              "token 46 192\ntoken 24 0x1130\ntoken 47 IPDX\ntoken 61 180\n"
                              "aircraft magvar -2.5\naircraft ground_elevation 50\naircraft alt 1050\n"
                              "aircraft gear up\naircraft engines 4\n"
                              "check aircraft ra == 1000\ncheck aircraft magvar == -2.5\n"
                              "check aircraft gear == 0\ncheck aircraft engines == 4\n",
                              error))
      << error.message();
  EXPECT_TRUE(get_nav1_is_localizer());
  EXPECT_TRUE(get_nav1_has_glideslope());
  EXPECT_FALSE(get_nav1_backcourse_flag());
  EXPECT_NEAR(host_var_bcd_frequency_mhz(24), 111.30, 1e-9);
  EXPECT_EQ(host_var_text(47), "IPDX");
  EXPECT_EQ(panel.sim_.token(61).number, 180.0);
  EXPECT_EQ(panel.sim_.fm.engine_count, 4);

  const char* bad[] = {"token 46 ILS\n", "token 24 1.5\n", "aircraft engines 3\n", "aircraft gear half\n"};
  for (const char* text : bad) {
    host::Script s;
    EXPECT_FALSE(host::parse_script_text(text, "t.script", s, error)) << text;
  }
}

}  // namespace

namespace {

// Through the desk: wrapped headings and longitudes reach the aircraft as the wrapped values, and
// a check reads the bank (right positive) as the aircraft rolls into a turn at its roll rate.
TEST(DeskScriptAircraft, WrappedValuesReachTheAircraftAndTheBankIsChecked) {
  test::DeskPanel panel("[Window00]\ngauge00=vyr1!SERVER, 0, 0\n");
  ASSERT_TRUE(panel.ok_) << panel.why_;
  panel.runner_.start();
  host::FileError error;
  ASSERT_TRUE(run_script_text(panel,
                              "aircraft magvar 0\naircraft lon 360010\naircraft heading 360090\n"
                              "check aircraft lon == 10\ncheck aircraft heading == 90\n"
                              "tick 18\ncheck aircraft bank == 0\n"
                              "aircraft bug -180\ntick 36\n"
                              "check aircraft bank > 9.99\ncheck aircraft bank < 10.01\n"
                              "aircraft bug 0\nuntil 900 aircraft bank < -20\n",
                              error))
      << error.message();
  EXPECT_LT(panel.sim_.fm.bank, -20.0);
}

}  // namespace

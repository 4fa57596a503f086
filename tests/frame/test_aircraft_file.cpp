// The aircraft file: its keys and conversions, the clamps and steps after the file, and the
// navigation-data identification.
#include <gtest/gtest.h>

#include <cmath>

#include "flightplan/holds.h"
#include "frame/aircraft_file.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/lvars.h"
#include "frame/module_state.h"
#include "frame/server_gauge.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "nd/nd_state.h"
#include "platform/win32/files.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

class AircraftFile : public ::testing::Test {
 protected:
  // Loads the configuration, then the aircraft file "T" with the text.
  void load(const std::string& text, const std::string& cfg = "") {
    tmp.write("\\vyr\\vyr.cfg", cfg);
    tmp.write("\\vyr\\Aircraft\\T.cfg", text);
    load_config();
    aircraft_name = "T";
    load_aircraft_config();
  }
  test::TempSim tmp;
};

TEST_F(AircraftFile, NoFileKeepsDefaultsAndRunsTheStepsAfter) {
  tmp.write("\\vyr\\vyr.cfg", "CruiseMach=0.8\nClimbMach=0.7\n");
  load_config();
  aircraft_name = "MISSING";
  load_aircraft_config();
  EXPECT_EQ(efs50_mode, 1);
  EXPECT_EQ(b737nd_mode, 1);
  EXPECT_EQ(md11nd_mode, 3u);
  EXPECT_EQ(cruise_mach, 0.0);
  EXPECT_EQ(climb_mach, 0.7);
  EXPECT_NEAR(climb_tas, 282.7, 0.05);
  EXPECT_NEAR(cruise_mach_max, ias_to_mach(280.0, 15000.0), 1e-12);
  EXPECT_EQ(cruise_ias_ref, 250);
  EXPECT_EQ(descent_ias_default, 220);
}

TEST_F(AircraftFile, KeysAndConversions) {
  load(
      "; comment ClimbIas=999\n"
      "ClimbIas=245.9\n"
      "CruiseIas=270\n"
      "DescentIasMax=270\n"
      "ClimbRate=2100.7\n"
      "CostIndex=35\n"
      "MaxCruise=41000\n"
      "TOFLAPSRANGE=5,15\n"
      "V1=140\nVR=145\nV2=150\nVREF=132\nVREFMAX=128\nAPPRFLAPSMAX=30\n"
      "EngThrust=26300\n"
      "ModelId=737-800W\n"
      "FlightPlansFolder=C:\\Plans\n"
      "WeightUnit=kgs\n"
      "ResetApHdg=1\n"
      "GPSSynch=1\n"
      "A320EADISkyColorGreen=300\n"
      "C17MfdGrndColorRed=7\n"
      "QVB737NDBkgrdColorBlue=12\n"
      "MinMapRange=5\n"
      "TransAlt=10000\n"
      "PauseAtTod=1\n",
      "TransAlt=18000\nFlightPlansFolder=D:\\Other\n");
  EXPECT_EQ(climb_ias, 245);
  EXPECT_EQ(cruise_ias, 270);
  EXPECT_EQ(descent_ias_max, 270.0);
  EXPECT_EQ(cruise_ias_max, 280.0);
  EXPECT_EQ(climb_rate, 2100);
  EXPECT_EQ(cost_index, 35);
  EXPECT_EQ(max_cruise, 41000);
  EXPECT_EQ(toflaps_range, ",5,15,");
  EXPECT_EQ(v1_speed, 140);
  EXPECT_EQ(vr_speed, 145);
  EXPECT_EQ(v2_speed, 150);
  EXPECT_EQ(vref_speed, 132);
  EXPECT_EQ(vref_flaps_max, 128);
  EXPECT_EQ(appr_flaps_max, "30");
  EXPECT_EQ(eng_thrust_k, 26);
  EXPECT_EQ(model_id, "737-800W");
  EXPECT_EQ(aircraft_flight_plans_folder, "C:\\Plans");
  EXPECT_EQ(flight_plans_folder, "D:\\Other");  // the aircraft file has its own folder setting
  EXPECT_EQ(weight_unit, "KGS");
  EXPECT_EQ(reset_ap_hdg, 1);
  EXPECT_EQ(synch_fplan_with_fsgps, 1);
  EXPECT_EQ(a320eadi_sky_color_green, 300);
  EXPECT_EQ(c17mfd_grnd_color_red, 7);
  EXPECT_EQ(qvb737nd_bkgrd_color_blue, 12);
  EXPECT_EQ(min_map_range, 5.0);
  EXPECT_EQ(trans_alt, 10000);
  EXPECT_EQ(pause_at_tod, 0);  // a vyr.cfg key the aircraft file does not know
  EXPECT_EQ(climb_ias_ref, 245);
  EXPECT_EQ(cruise_ias_default, 270);
}

TEST_F(AircraftFile, KeysCompareWithoutCaseAndTheLastOccurrenceWins) {
  load("climbias=230\nCLIMBIAS=240\nV1=100\nv1=110\n");
  EXPECT_EQ(climb_ias, 240);
  EXPECT_EQ(v1_speed, 110);
}

TEST_F(AircraftFile, TrueAirspeedKeysSetTheIndicatedSpeeds) {
  load("ClimbTas=300\nCruiseTas=320\nDescentTas=290\n");
  EXPECT_EQ(climb_ias, static_cast<int32_t>(tas_to_ias(300.0, 15000.0)));
  EXPECT_EQ(cruise_ias, static_cast<int32_t>(tas_to_ias(320.0, 15000.0)));
  EXPECT_EQ(descent_ias, static_cast<int32_t>(tas_to_ias(290.0, 15000.0)));
  // Recomputed from the truncated indicated speed after the file.
  EXPECT_NEAR(climb_tas, ias_to_tas(climb_ias, 15000.0), 1e-9);
}

TEST_F(AircraftFile, DescentAndBestHoldSpeedsInEitherOrder) {
  load("DescentIas=240\nBestHoldIas=210\n");
  EXPECT_EQ(descent_ias, 240);
  EXPECT_EQ(best_hold_ias, 210);
  load("BestHoldIas=210\nDescentIas=240\n");
  EXPECT_EQ(best_hold_ias, 240);
}

TEST_F(AircraftFile, ConditionalKeysKeepTheirValue) {
  load("WptChgDist=0.5\nFlyoverWptChgDist=0.9\nWptChgSecs=-2\nVnavSetSpdRestDist=0\n",
       "WptChgDist=2.5\n");
  EXPECT_EQ(wpt_chg_dist, 2.5);
  EXPECT_EQ(flyover_wpt_chg_dist, 1.5);
  EXPECT_EQ(wpt_chg_secs, 0.0);
  EXPECT_EQ(vnav_set_spd_rest_dist, 25);
  load("WptChgDist=4.5\nVnavSetSpdRestDist=30\n");
  EXPECT_EQ(wpt_chg_dist, 4.5);
  EXPECT_EQ(vnav_set_spd_rest_dist, 30);
}

// A CostIndex that is not a whole number within 0..200 is treated as absent: no cost index, the
// configured speeds.
TEST_F(AircraftFile, CostIndexOutsideItsRangeIsAbsent) {
  const struct {
    const char* value;
    int32_t index;
  } cases[] = {
      {"0", 0},     {"100", 100},         {"200", 200},          {"201", -1},
      {"-5", -1},   {"99999999999", -1},  {"-99999999999", -1},
      // Not a whole number: absent, never 0 or the digits it begins with.
      {"", -1},     {"abc", -1},          {"35abc", -1},         {"35.5", -1},
      {"nan", -1},  {"0x20", -1},         {"1e2", 100},          {"35.0", 35},
      {" 35", 35},
      // What follows a blank is a comment; a unit stuck to the number is none.
      {"30 ; econ", 30}, {"30\t; econ", 30}, {"30econ", -1}, {"; 30", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    cost_index = -1;
    load(std::string("CostIndex=") + c.value + "\n");
    EXPECT_EQ(cost_index, c.index);
    // The speeds stay between their limits whatever the file holds.
    EXPECT_GE(climb_ias, 180);
    EXPECT_LE(climb_ias, 250);
    EXPECT_GE(cruise_ias, 230);
    EXPECT_LE(cruise_ias, 280);
    EXPECT_GE(descent_ias, 180);
    EXPECT_LE(descent_ias, 250);
  }
}

// A value not taken is written to the debug log once, with its file, key and text: of vyr.cfg, of
// the aircraft file (a key both files share included) and of its [Lvars] bindings. A value taken,
// a comment after it included, and a text setting are not.
TEST_F(AircraftFile, AValueNotTakenIsReportedOnceWithItsFileKeyAndText) {
  ASSERT_TRUE(open_debug_log());
  load("CostIndex=30 ; econ\n"
       "CostIndex=thirty\n"
       "TransAlt=high\n"
       "CostIndex=300\n"
       "WptChgDist=0.5\n"
       "ModelId=B 737\n"
       "[Lvars]\n"
       "L:X=abc,NDMapMode=0\n"
       "L:Y=1,MapRange=far\n"
       "L:Z=2,MapRange=40 ; nm\n"
       "[EndLvars]\n",
       "TransAlt=9000ft\nTransAlt=9000 ; feet\nMinMapRange=abc\nParkingFile=x y\n");
  close_debug_log();
  std::string log;
  ASSERT_TRUE(read_file(tmp.path("\\vyr1.log"), log));
  EXPECT_EQ(log,
            "vyr.cfg: TransAlt=9000ft not taken\n"
            "vyr.cfg: MinMapRange=abc not taken\n"
            "T.cfg: CostIndex=thirty not taken\n"
            "T.cfg: TransAlt=high not taken\n"
            "T.cfg: CostIndex=300 not taken\n"
            "T.cfg: WptChgDist=0.5 not taken\n"
            "T.cfg: L:X=abc not taken\n"
            "T.cfg: MapRange=far not taken\n");
  EXPECT_EQ(trans_alt, 9000);
  EXPECT_EQ(cost_index, 30);
  EXPECT_EQ(min_map_range, 10.0);
  EXPECT_EQ(parking_file, "x y");
  ASSERT_EQ(lvar_binding_count, 1);
  EXPECT_EQ(lvar_bindings[1].param, 40);
}

// The settings are read by the first gauge of a panel and the log opened by a later one: what
// was not taken before the log opened is written when it opens, once.
TEST_F(AircraftFile, AValueNotTakenBeforeTheLogOpensIsWrittenWhenItOpens) {
  load("CostIndex=thirty\n", "TransAlt=9000ft\n");
  ASSERT_TRUE(open_debug_log());
  load("CostIndex=40\n");
  close_debug_log();
  std::string log;
  ASSERT_TRUE(read_file(tmp.path("\\vyr1.log"), log));
  EXPECT_EQ(log,
            "vyr.cfg: TransAlt=9000ft not taken\n"
            "T.cfg: CostIndex=thirty not taken\n");
  EXPECT_EQ(cost_index, 40);
}

TEST_F(AircraftFile, HoldLegMinutes) {
  const struct {
    const char* text;
    double minutes;
  } cases[] = {{"1.5", 1.5}, {"0", 1.0}, {"-2", 1.0}, {"2", 2.0},
               // Not a number: absent, the time in hand stays.
               {"abc", 3.0}, {"nan", 3.0}, {"", 3.0}, {"2min", 3.0}};
  for (const auto& c : cases) {
    hold_leg_mins = 3.0;
    hold_list[1].leg_minutes = 3.0;
    load(std::string("HoldLegMins=") + c.text + "\n");
    EXPECT_EQ(hold_leg_mins, c.minutes) << c.text;
    EXPECT_EQ(hold_list[1].leg_minutes, c.minutes) << c.text;
  }
}

// A number key whose value is not wholly a number is absent: the value an earlier line (or the
// default) gave stays, whatever kind of number the key takes.
TEST_F(AircraftFile, ANumberKeyThatIsNotANumberIsAbsent) {
  const struct {
    const char* key;
    const char* good;
    double expected;
    double (*read)();
  } keys[] = {
      {"FPA", "3.5", 3.5, [] { return fpa; }},
      {"DescentRate", "2200", 2200.0, [] { return descent_rate; }},
      {"ClbAltRest", "10000", 10000.0, [] { return clb_alt_rest; }},
      {"MaxCruise", "37000", 37000.0, [] { return static_cast<double>(max_cruise); }},
      {"V1", "135", 135.0, [] { return static_cast<double>(v1_speed); }},
      {"TOFLAPS", "5", 5.0, [] { return static_cast<double>(to_flaps); }},
      {"EngThrust", "26000", 26.0, [] { return static_cast<double>(eng_thrust_k); }},
      {"VnavSetSpdRestDist", "30", 30.0, [] { return static_cast<double>(vnav_set_spd_rest_dist); }},
      {"WptChgDist", "3.5", 3.5, [] { return wpt_chg_dist; }},
      {"QVB737NDMode", "5", 5.0, [] { return static_cast<double>(b737nd_mode); }},
      {"QVMD11NDMode", "3", 3.0, [] { return static_cast<double>(md11nd_mode); }},
      {"A320EADISkyColorRed", "120", 120.0, [] { return static_cast<double>(a320eadi_sky_color_red); }},
      {"TransAlt", "12000", 12000.0, [] { return static_cast<double>(trans_alt); }},  // shared with vyr.cfg
      {"MinMapRange", "5", 5.0, [] { return min_map_range; }},
  };
  for (const auto& k : keys) {
    for (const char* bad : {"", "abc", "12abc", "nan", "inf", "0x10", "1e999", "1,5"}) {
      SCOPED_TRACE(std::string(k.key) + "=" + bad);
      load(std::string(k.key) + "=" + k.good + "\n" + k.key + "=" + bad + "\n");
      EXPECT_EQ(k.read(), k.expected);
    }
  }
}

TEST_F(AircraftFile, EngineThrustInPoundsOrThousands) {
  load("EngThrust=26\n");
  EXPECT_EQ(eng_thrust_k, 26);
  load("EngThrust=1000\n");
  EXPECT_EQ(eng_thrust_k, 1000);
  load("EngThrust=27999\n");
  EXPECT_EQ(eng_thrust_k, 27);
}

TEST_F(AircraftFile, DisplayModesAreClamped) {
  const struct {
    const char* key;
    int value;
    int expected;
    int (*read)();
  } cases[] = {
      {"EFS50HsiMode", 7, 7, [] { return static_cast<int>(efs50_mode); }},
      {"EFS50HsiMode", 8, 1, [] { return static_cast<int>(efs50_mode); }},
      {"EFS50NavMode", 3, 1, [] { return static_cast<int>(efs50_nav_source); }},
      {"DU1000EHSIMode", 7, 0, [] { return static_cast<int>(du1000_mode); }},
      {"DU1000EHSIMode", -1, 0, [] { return static_cast<int>(du1000_mode); }},
      {"QVB737NDMode", 7, 7, [] { return static_cast<int>(b737nd_mode); }},
      {"QVB737NDMode", 0, 1, [] { return static_cast<int>(b737nd_mode); }},
      {"QVMD11NDMode", 6, 1, [] { return static_cast<int>(md11nd_mode); }},
      {"QVMD11NDMode", 1, 1, [] { return static_cast<int>(md11nd_mode); }},
      {"QVMD11NDMode", 5, 5, [] { return static_cast<int>(md11nd_mode); }},
      {"MD80EHSIMode", 4, 0, [] { return static_cast<int>(md80_mode); }},
      {"PROLINE4MFDMode", 2, 2, [] { return static_cast<int>(pl4mfd_mode); }},
      {"PROLINE4MFDMode", 9, 0, [] { return static_cast<int>(pl4mfd_mode); }},
  };
  for (const auto& c : cases) {
    load(std::string(c.key) + "=" + std::to_string(c.value) + "\n");
    EXPECT_EQ(c.read(), c.expected) << c.key << " " << c.value;
  }
}

TEST_F(AircraftFile, MachValuesAfterTheFile) {
  load("CruiseMach=0.78\nDescentMach=0.74\nClimbMach=0.76\nCruiseIasMin=240\n");
  EXPECT_EQ(cruise_mach, 0.0);
  EXPECT_EQ(descent_mach, 0.0);
  EXPECT_EQ(climb_mach, 0.76);
  EXPECT_NEAR(cruise_mach_min, ias_to_mach(240.0, 15000.0), 1e-12);
}

TEST_F(AircraftFile, ALongLineIsCutAndItsTailIsNoLine) {
  load("ModelId=" + std::string(300, 'A') + "V1=150\n");
  EXPECT_EQ(model_id.size(), 199u - 8u);
  EXPECT_EQ(v1_speed, 0);
}

TEST_F(AircraftFile, NavDataIdentification) {
  const struct {
    const char* line;
    const char* cycle;
    const char* validity;
  } cases[] = {
      {";AIRAC Cycle : 2612 [10-DEC-2026 - 07-JAN-2027]", "AIRAC 2612", "DEC10JAN07/27"},
      {";airac cycle : 2701 [07-JAN-2027 - 04-FEB-2", "AIRAC 2701", "OLD"},  // seventh word too short
      {";AIRAC", "AIRAC ", "OLD"},
  };
  for (const auto& c : cases) {
    nav_data_cycle_text.clear();
    nav_data_validity_text = "OLD";
    tmp.write("\\vyr\\navdata\\navs.txt", std::string("; header\n") + c.line + "\n;AIRAC x y 9999 later\n");
    read_nav_data_identification();
    EXPECT_EQ(nav_data_cycle_text, c.cycle) << c.line;
    EXPECT_EQ(nav_data_validity_text, c.validity) << c.line;
  }
  nav_data_cycle_text = "KEEP";
  tmp.write("\\vyr\\navdata\\navs.txt", "no identification\n");
  read_nav_data_identification();
  EXPECT_EQ(nav_data_cycle_text, "KEEP");
}

TEST_F(AircraftFile, TheExampleAircraftLoads) {
  sim_folder = test::example_sim_folder();
  load_config();
  aircraft_name = "VYR_TWINJET";
  load_aircraft_config();
  EXPECT_EQ(nav_data_cycle_text, "AIRAC 2612");
  EXPECT_EQ(nav_data_validity_text, "DEC10JAN07/27");
}

}  // namespace
}  // namespace vyr

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "guidance/perf_tables.h"
#include "navdb/geodesy.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"
#include "tests/guidance/vnav_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

TEST(PerfFile, SectionsRowsCellsAndWeights) {
  parse_performance_text(
      "; comment line\n"
      "[UNITS]\nFUEL=LBS\nWEIGHT=LBS\n"
      "[CLIMB]\n"
      "0 250 3000 7000 7500\n"
      "10000 300 2500 6000 6500 6800 7000 7200 7400 7600 7800 7900\n"
      "[GRWT] 120 140 160\n"
      "20000 400 5000 5500 6000\r\n"
      "[DESCENT]\n"
      "0 240 1500 1400\n"
      "[ Altitude ]\n"
      "37000 5\n"
      "[OTHER]\n"
      "1 2 3\n"
      "[CRUISE]\n"
      "30000 440 4800\n");
  ASSERT_EQ(perf_climb_count, 2);
  EXPECT_EQ(perf_climb[1].altitude, 0.0);
  EXPECT_EQ(perf_climb[1].tas, 250.0);
  EXPECT_EQ(perf_climb[1].vertical_speed, 3000.0);
  EXPECT_EQ(perf_climb[1].cell_count, 2);
  EXPECT_EQ(perf_climb[1].cells[1], 7500.0);
  EXPECT_EQ(perf_climb[2].cell_count, 8);  // t4..t11 only
  EXPECT_EQ(perf_climb[2].cells[7], 7800.0);
  ASSERT_EQ(perf_weight_count, 3);
  EXPECT_EQ(perf_weights[1], 120000.0);
  EXPECT_EQ(perf_weights[3], 160000.0);
  // Rows after the [GRWT] header are cruise rows; the [OTHER] row goes nowhere.
  ASSERT_EQ(perf_cruise_count, 2);
  EXPECT_EQ(perf_cruise[1].altitude, 20000.0);
  EXPECT_EQ(perf_cruise[1].cell_count, 3);
  EXPECT_EQ(perf_cruise[1].cells[2], 6000.0);
  EXPECT_EQ(perf_cruise[2].tas, 440.0);
  ASSERT_EQ(perf_descent_count, 1);
  EXPECT_EQ(perf_descent[1].vertical_speed, 1500.0);
  EXPECT_EQ(perf_descent[1].fuel_flow, 1400.0);
  ASSERT_EQ(perf_altitude_count, 1);
  EXPECT_EQ(perf_altitude[1].altitude, 37000.0);
}

TEST(PerfFile, SectionNamesAreCaseSensitive) {
  parse_performance_text("[climb]\n0 250 3000 7000\n[CLIMB]\n5000 250 2800 7000\n");
  ASSERT_EQ(perf_climb_count, 1);
  EXPECT_EQ(perf_climb[1].altitude, 5000.0);
}

// A row whose altitude, speed or rate is not wholly a number (or is missing) is no row: never a
// row at 0 ft or with the digits a text begins with. A cell or weight that is not a number is
// empty, in its place, and the lookups pass over it.
TEST(PerfFile, ARowThatIsNotInNumbersIsSkipped) {
  // The same text as a climb and a descent row (never sound), a cruise row (altitude and speed
  // needed) and an altitude row (altitude needed).
  const struct {
    const char* what;
    const char* row;
    bool cruise_row, altitude_row;
  } bad[] = {
      {"altitude a word", "abc 250 3000 7000", false, false},
      {"speed with a unit", "5000 250kt 3000 7000", false, true},
      {"rate nan", "5000 250 nan 7000", true, true},
      {"altitude hexadecimal", "0x10 250 3000 7000", false, false},
      {"altitude beyond the range", "1e999 250 3000 7000", false, false},
      {"rate missing", "5000 250", true, true},
      {"altitude with a comma", "5,000 250 3000 7000", false, false},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    const std::string row = c.row;
    parse_performance_text("[CLIMB]\n0 250 3200 7600\n" + row + "\n10000 330 2700 6900\n"
                           "[DESCENT]\n0 240 1500 1400\n" + row + " 1400\n"
                           "[GRWT] 110 130\n15000 370 6600 7000\n" + row + "\n"
                           "[Altitude]\n37000 5\n" + row + "\n");
    ASSERT_EQ(perf_climb_count, 2);
    EXPECT_EQ(perf_climb[1].altitude, 0.0);
    EXPECT_EQ(perf_climb[2].altitude, 10000.0);
    EXPECT_EQ(perf_descent_count, 1);
    EXPECT_EQ(perf_cruise_count, c.cruise_row ? 2 : 1);
    EXPECT_EQ(perf_cruise[1].altitude, 15000.0);
    EXPECT_EQ(perf_altitude_count, c.altitude_row ? 2 : 1);
  }
  parse_performance_text("[CLIMB]\n0 250 3200 7600 --- 8x00 8800\n[GRWT] 110 n/a 150\n15000 370 6600 7000 7400\n");
  ASSERT_EQ(perf_climb_count, 1);
  ASSERT_EQ(perf_climb[1].cell_count, 4);
  EXPECT_EQ(perf_climb[1].cells[1], 0.0);
  EXPECT_EQ(perf_climb[1].cells[2], 0.0);
  EXPECT_EQ(perf_climb[1].cells[3], 8800.0);
  ASSERT_EQ(perf_weight_count, 3);
  EXPECT_EQ(perf_weights[2], 0.0);
  EXPECT_EQ(perf_weights[3], 150000.0);
}

TEST(PerfFile, RowsPastCapacityAreDroppedAndReloadEmpties) {
  std::string text = "[CLIMB]\n";
  for (int i = 0; i < 60; ++i) text += std::to_string(i * 1000) + " 300 2000 5000\n";
  parse_performance_text(text);
  EXPECT_EQ(perf_climb_count, kPerfRowMax);
  EXPECT_EQ(perf_climb[kPerfRowMax].altitude, 48000.0);
  parse_performance_text("[DESCENT]\n0 240 1500 1400\n");
  EXPECT_EQ(perf_climb_count, 0);
  EXPECT_EQ(perf_descent_count, 1);
}

TEST(PerfFile, OverlongLineIsCutNotSplit) {
  std::string line = "1000 300 2000 5000";
  line.append(3000, ' ');
  line += "9999 9999";
  parse_performance_text("[CLIMB]\n" + line + "\n");
  ASSERT_EQ(perf_climb_count, 1);
  EXPECT_EQ(perf_climb[1].cell_count, 1);
}

TEST(PerfFile, LoadFindsTheFileBelowTheAircraftFolder) {
  test::TempSim sim;
  sim.write("\\vyr\\Aircraft\\perf.txt", "[CRUISE]\n30000 440 4800\n");
  performance_data = "perf.txt";
  load_performance_tables();
  EXPECT_EQ(perf_cruise_count, 1);
  performance_data = "missing.txt";
  load_performance_tables();
  EXPECT_EQ(perf_cruise_count, 0);
}

TEST(PerfFile, ExampleTwinJetLoads) {
  std::string text;
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/Aircraft/VYR_TWINJET_perf.txt", text));
  parse_performance_text(text);
  EXPECT_EQ(perf_climb_count, 9);
  EXPECT_EQ(perf_cruise_count, 9);
  EXPECT_EQ(perf_descent_count, 6);
  EXPECT_EQ(perf_altitude_count, 1);
  EXPECT_EQ(perf_weight_count, 4);
}

TEST(PerfFile, ExampleAircraftFileNamesItsPerformanceFile) {
  // The example aircraft file gives the file name; it is found below "\vyr\aircraft\" of the
  // simulator folder whatever the folder's case.
  sim_folder = test::example_sim_folder();
  LineReader reader(sim_path("\\vyr\\Aircraft\\VYR_TWINJET.cfg"));
  ASSERT_TRUE(reader.is_open());
  std::string_view line;
  std::string key, value;
  while (reader.next(line)) {
    if (split_config_line(line, key, value) && iequals(key, "PerformanceData")) {
      performance_data = value;
    }
  }
  EXPECT_EQ(performance_data, "VYR_TWINJET_perf.txt");
  load_performance_tables();
  EXPECT_EQ(perf_climb_count, 9);
  EXPECT_EQ(perf_cruise_count, 9);
}

TEST(PerfLookup, NearestRowSkipsUnusableRowsAndTiesKeepTheEarlier) {
  parse_performance_text(
      "[CLIMB]\n0 250 3000 1\n10000 0 2500 1\n20000 300 0 1\n30000 350 2000 1\n");
  EXPECT_EQ(nearest_climb_row(9000.0), 1);   // row 2 has no TAS
  EXPECT_EQ(nearest_climb_row(21000.0), 4);  // row 3 has no vertical speed
  EXPECT_EQ(nearest_climb_row(15000.0), 1);  // tie between rows 1 and 4 keeps row 1
  parse_performance_text("[CLIMB]\n0 0 3000 1\n");
  EXPECT_EQ(nearest_climb_row(0.0), 0);
}

TEST(PerfLookup, NearestCellIgnoresEmptyCells) {
  const double cells[4] = {0.0, 5000.0, 6000.0, 7000.0};
  EXPECT_EQ(nearest_cell(cells, 4, 6400.0), 6000.0);
  EXPECT_EQ(nearest_cell(cells, 4, 6500.0), 6000.0);  // tie keeps the earlier cell
  const double none[2] = {0.0, -1.0};
  EXPECT_EQ(nearest_cell(none, 2, 6000.0), 0.0);      // none above 0: the first cell
  EXPECT_EQ(nearest_cell(none, 0, 6000.0), 0.0);
}

// Single-row tables: the TAS never changes, so no segment is recorded and the planner uses the
// last step's values. Climb 300 kt at 3000 ft/min, descent 300 kt at 2000 ft/min.
void single_row_tables() {
  parse_performance_text(
      "[CLIMB]\n0 300 3000 6000\n"
      "[CRUISE]\n35000 450 5000\n"
      "[DESCENT]\n0 300 2000 2000\n");
}

TEST(PerfPlanner, DisabledWithoutUsableTables) {
  test::even_route(10, 100.0);
  climb_ias = 220;
  EXPECT_EQ(max_cruise_altitude(), 0.0);
  parse_performance_text("[CLIMB]\n0 300 0 6000\n[CRUISE]\n35000 450 5000\n[DESCENT]\n0 300 2000 2000\n");
  EXPECT_EQ(max_cruise_altitude(), 0.0);
  EXPECT_EQ(climb_ias, 220);  // nothing overwritten
}

TEST(PerfPlanner, LongRouteReachesTheCeilingEastAndWest) {
  single_row_tables();
  // 1200 nm: half route 200 nm; climb 35000/3000 x 300/60 = 58.3 nm, descent 87.5 nm both fit.
  test::even_route(12, 100.0);
  EXPECT_EQ(max_cruise_altitude(), 35000.0);
  EXPECT_EQ(climb_tas, 300.0);
  EXPECT_EQ(climb_rate, 3000);
  EXPECT_EQ(descent_rate, 2000.0);
  EXPECT_EQ(descent_tas, 300.0);
  EXPECT_EQ(climb_ias, static_cast<int32_t>(tas_to_ias(300.0, 15000.0)));  // 233
  EXPECT_EQ(climb_ias, 233);
  EXPECT_EQ(cruise_ias, static_cast<int32_t>(tas_to_ias(450.0, 35000.0)));  // 270
  EXPECT_EQ(descent_ias, 233);
  EXPECT_DOUBLE_EQ(cruise_mach, ias_to_mach(270, 35000.0));
  test::even_route(12, 100.0, -1.0);
  EXPECT_EQ(max_cruise_altitude(), 34000.0);
}

TEST(PerfPlanner, CeilingFromTheAltitudeTable) {
  single_row_tables();
  parse_performance_text(
      "[CLIMB]\n0 300 3000 6000\n[CRUISE]\n35000 450 5000\n[DESCENT]\n0 300 2000 2000\n"
      "[Altitude]\n37000 0\n");
  test::even_route(12, 100.0);
  EXPECT_EQ(max_cruise_altitude(), 37000.0);
  test::even_route(12, 100.0, -1.0);
  EXPECT_EQ(max_cruise_altitude(), 36000.0);
}

TEST(PerfPlanner, AnAbsurdAltitudeInTheFileStillEndsThePlan) {
  // A ceiling so large that subtracting 1,000 ft changes nothing used to loop for ever.
  single_row_tables();
  parse_performance_text(
      "[CLIMB]\n0 300 3000 6000\n[CRUISE]\n35000 450 5000\n[DESCENT]\n0 300 2000 2000\n"
      "[Altitude]\n1e300 0\n");
  ASSERT_EQ(perf_altitude_count, 1);
  test::even_route(4, 50.0);
  const double alt = max_cruise_altitude();
  EXPECT_TRUE(std::isfinite(alt));
  EXPECT_LE(alt, 100000.0);
}

TEST(PerfPlanner, ShortRouteLowersTheCeilingUntilTheDescentFits) {
  single_row_tables();
  // 200 nm: half route 100 - 15 = 85 nm. Descent 87.5 nm > 85: 34000 gives 85.0, which fits.
  test::even_route(4, 50.0);
  EXPECT_EQ(max_cruise_altitude(), 33000.0);  // 34000 eastbound
  test::even_route(4, 50.0, -1.0);
  EXPECT_EQ(max_cruise_altitude(), 34000.0);
}

TEST(PerfPlanner, HalfRouteRule) {
  // Climb at 60 kt and 200 ft/min: M feet take M / 200 nm; the ceiling falls until it fits.
  parse_performance_text(
      "[CLIMB]\n0 60 200 1000\n[CRUISE]\n5000 200 2000\n[DESCENT]\n0 300 3000 500\n");
  struct Case {
    double length, half;
  };
  // 64 nm: H 32 (not above 35); 313 nm: 156.5 - 15 = 141.5; 1200 nm: 200.
  for (const Case c : {Case{64.0, 32.0}, Case{313.0, 141.5}, Case{1200.0, 200.0}}) {
    test::even_route(2, c.length / 2.0);
    const double alt = max_cruise_altitude();
    // The largest thousand whose climb M / 200 nm fits in H, brought to odd thousands (east).
    const double m = std::floor(std::min(35000.0, c.half * 200.0) / 1000.0) * 1000.0;
    const double expect = std::fmod(m / 1000.0, 2.0) == 1.0 ? m : m - 1000.0;
    EXPECT_EQ(alt, expect) << c.length;
  }
}

TEST(PerfPlanner, AveragesFollowTheSegmentFormula) {
  // Three climb rows: the TAS changes twice, so two segments are recorded:
  // (250 kt, 3000 ft/min, 288 s) and (350 kt, 2500 ft/min, 205.714 s).
  parse_performance_text(
      "[CLIMB]\n0 250 3000 5000\n12000 350 2500 4000\n24000 420 1500 3000\n"
      "[CRUISE]\n35000 450 5000\n[DESCENT]\n0 300 2000 2000\n");
  test::even_route(12, 100.0);
  max_cruise_altitude();
  const double t1 = 20.0 / 250.0 * 3600.0, t2 = 20.0 / 350.0 * 3600.0;
  const double sum_t = t1 + t2;
  const double tas = sum_t * (250.0 / t1 + 350.0 / t2) / 2.0 / 2.0;
  const double vs = sum_t * (3000.0 / t1 + 2500.0 / t2) / 2.0 / 2.0;
  EXPECT_NEAR(climb_tas, tas, 1e-9);
  EXPECT_NEAR(climb_tas, 317.14, 0.01);
  EXPECT_EQ(climb_rate, static_cast<int32_t>(vs));
  EXPECT_EQ(climb_rate, 2785);
}

TEST(PerfPlanner, ClimbRestrictionBelowTenThousandFeet) {
  // With ClbSpdRest 200 below 10000 ft the first step flies ias_to_tas(200, 0) = 200 kt; the
  // climb then changes to 300 kt, recording the restricted step as a segment.
  parse_performance_text(
      "[CLIMB]\n0 300 3000 6000\n[CRUISE]\n35000 450 5000\n[DESCENT]\n0 300 2000 2000\n");
  clb_spd_rest = 200.0;
  clb_alt_rest = 10000.0;
  test::even_route(12, 100.0);
  max_cruise_altitude();
  // Segments: (200 kt, 360 s) and, the loop ending at the ceiling, nothing more.
  EXPECT_EQ(climb_tas, 200.0);
}

TEST(PerfPlanner, ExampleTwinJetPlansAtItsCeiling) {
  std::string text;
  ASSERT_TRUE(read_file(test::example_sim_folder() + "/vyr/Aircraft/VYR_TWINJET_perf.txt", text));
  parse_performance_text(text);
  max_cruise = 37000;
  zero_fuel_weight = 110000.0;
  test::even_route(10, 100.0);
  const double alt = max_cruise_altitude();
  EXPECT_EQ(alt, 37000.0);
  EXPECT_GT(climb_tas, 250.0);
  EXPECT_GT(climb_rate, 500);
  EXPECT_GT(descent_rate, 1000.0);
}

}  // namespace
}  // namespace vyr

// Performance tables of the aircraft's performance file and the planner that picks the cruise
// altitude and the climb, cruise and descent speeds and rates from them.
#pragma once
#include <cstdint>
#include <string_view>

namespace vyr {

constexpr int32_t kPerfRowMax = 49;      // rows per table; further rows are dropped
constexpr int32_t kClimbCellMax = 8;     // climb fuel-flow cells (t4..t11)
constexpr int32_t kCruiseCellMax = 26;   // cruise fuel-flow cells (t3..t28)
constexpr int32_t kPerfWeightMax = 8;    // gross weights of the [GRWT] header (t2..t9)
constexpr int32_t kPerfLineMax = 1499;   // characters of a line that are read

struct ClimbRow {
  double altitude = 0.0;       // ft
  double tas = 0.0;            // kt
  double vertical_speed = 0.0; // ft/min
  double cells[kClimbCellMax] = {};  // fuel flow, lb/h
  int32_t cell_count = 0;
};

struct CruiseRow {
  double altitude = 0.0;
  double tas = 0.0;
  double cells[kCruiseCellMax] = {};
  int32_t cell_count = 0;
};

struct DescentRow {
  double altitude = 0.0;
  double tas = 0.0;
  double vertical_speed = 0.0;  // ft/min, positive
  double fuel_flow = 0.0;       // lb/h
};

struct AltitudeRow {
  double altitude = 0.0;
  double value = 0.0;  // kept, not used
};

// Rows 1..count of each table (slot 0 unused).
extern ClimbRow perf_climb[kPerfRowMax + 1];
extern int32_t perf_climb_count;
extern CruiseRow perf_cruise[kPerfRowMax + 1];
extern int32_t perf_cruise_count;
extern DescentRow perf_descent[kPerfRowMax + 1];
extern int32_t perf_descent_count;
extern AltitudeRow perf_altitude[kPerfRowMax + 1];
extern int32_t perf_altitude_count;
// Gross weights of the [GRWT] header, pounds (1..count).
extern double perf_weights[kPerfWeightMax + 1];
extern int32_t perf_weight_count;

// Reads the file that the PerformanceData setting names (as written, then below
// "\vyr\aircraft\" of the simulator folder). The tables are emptied first; no file leaves them
// empty.
void load_performance_tables();
// Empties the tables and reads the text of a performance file into them.
void parse_performance_text(std::string_view text);

// Simulates the climb and the descent over the active route and picks the highest cruise
// altitude whose climb and descent fit into the half route, brought to the semicircular rule.
// Sets climb_tas, the three speeds, the Mach numbers and the two rates. 0.0 (nothing changed)
// when the climb, cruise or descent table has no usable row.
double max_cruise_altitude();

// Row lookups of the planner (indices 1..count; 0 when the table has no usable row). Rows whose
// true airspeed or vertical speed is 0 or below are passed over.
int32_t nearest_climb_row(double altitude);
int32_t nearest_cruise_row(double altitude);
int32_t nearest_descent_row(double altitude);
// Among the cells above 0, the one nearest to the weight; none above 0: the first cell.
double nearest_cell(const double* cells, int32_t count, double weight);

}  // namespace vyr

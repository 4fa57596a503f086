// Arbitrary bytes as a performance file, then the planner over a fixed route.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "flightplan/route.h"
#include "guidance/perf_tables.h"

namespace {

// Lays out a fixed seven-leg route, parses the input into the performance tables, traps if a row
// or cell count exceeds its limit, then runs the cruise altitude calculation. The route is rebuilt
// for every input, so no run starts from legs an earlier one changed.
void fixed_route() {
  for (int32_t i = 0; i <= 6; ++i) {
    vyr::active_route[i] = vyr::RouteLeg{};
    vyr::active_route[i].ident = i == 3 ? "DISCO" : "W";
    vyr::active_route[i].lat = 47.0 + i * 0.7;
    // Leg 6 lands at 51.2, -110.6; no two legs share a position.
    vyr::active_route[i].lon = -122.0 + i * 1.9;
  }
  vyr::active_route[0].altitude = 400.0;
  vyr::active_route[6].altitude = 5400.0;
  vyr::active_route_last = 6;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fixed_route();
  vyr::parse_performance_text(std::string_view(reinterpret_cast<const char*>(data), size));
  if (vyr::perf_climb_count > vyr::kPerfRowMax || vyr::perf_cruise_count > vyr::kPerfRowMax ||
      vyr::perf_descent_count > vyr::kPerfRowMax || vyr::perf_altitude_count > vyr::kPerfRowMax ||
      vyr::perf_weight_count > vyr::kPerfWeightMax) {
    __builtin_trap();
  }
  // Rows count from 1 up to the count itself, so the row counts are checked before these loops
  // index with them.
  for (int32_t i = 1; i <= vyr::perf_climb_count; ++i) {
    if (vyr::perf_climb[i].cell_count > vyr::kClimbCellMax) __builtin_trap();
  }
  for (int32_t i = 1; i <= vyr::perf_cruise_count; ++i) {
    if (vyr::perf_cruise[i].cell_count > vyr::kCruiseCellMax) __builtin_trap();
  }
  vyr::max_cruise_altitude();
  return 0;
}

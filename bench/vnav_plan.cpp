// The vertical plan of a full 200-leg route: cruise_altitude_plan (with the leg predictions)
// followed by route_distances, as a route activation runs them; with and without performance
// tables.
#include <benchmark/benchmark.h>

#include <string>

#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/perf_tables.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "platform/win32/files.h"

namespace {

using namespace vyr;

// 200 legs from Seattle towards the south-east, a few with entered constraints.
void build_route() {
  // Index 0 is the departure and kRouteLastMax the destination, both included. At index 200 the
  // position is 47.4 - 10 = 37.4, -122.3 + 30 = -92.3.
  for (int32_t i = 0; i <= kRouteLastMax; ++i) {
    RouteLeg leg;
    leg.ident = "W" + std::to_string(i);
    leg.lat = 47.4 - i * 0.05;
    leg.lon = -122.3 + i * 0.15;
    leg.type = i == 0 || i == kRouteLastMax ? "APT" : "I";
    if (i == 0) leg.altitude = 430.0;
    if (i == kRouteLastMax) leg.altitude = 1200.0;
    if (i == 6) {
      leg.altitude = 11000.0;
      leg.speed = 250.0;
      // The flag marks the altitude and speed as entered, so reset_predictions leaves this leg
      // alone between passes.
      leg.altitude_set = 1;
    }
    if (i == 190) {
      leg.altitude = 9000.0;
      leg.speed = 240.0;
      leg.altitude_set = 1;
    }
    active_route[i] = leg;
  }
  active_route_last = kRouteLastMax;
  vnav_target_index = kRouteLastMax;
  // The aircraft stands at leg 0's position with leg 1 ahead, so the whole route is still to be
  // flown.
  active_wpt_index = 1;
  aircraft_lat = 47.4;
  aircraft_lon = -122.3;
}

// Puts the inner legs and the cruise and passed flags back to their starting values, so that one
// pass does not begin from the results of the last. The loop leaves out both end legs, whose
// altitudes build_route sets without the entered flag; they would otherwise be wiped.
void reset_predictions() {
  for (int32_t i = 1; i < kRouteLastMax; ++i) {
    if (active_route[i].altitude_set == 1) continue;
    active_route[i].altitude = -999.0;
    active_route[i].speed = -999.0;
  }
  cruise_altitude = 0;
  toc_passed = 0;
  tod_passed = 0;
}

// The route is built once, but the reset runs inside the timed loop, so its small cost is part of
// the reported time.
void plan_and_distances(benchmark::State& state) {
  climb_tas = 282.7;
  descent_tas = 282.7;
  build_route();
  for (auto _ : state) {
    reset_predictions();
    cruise_altitude_plan(0, 1);
    route_distances();
    benchmark::DoNotOptimize(dist_to_destination);
  }
  state.counters["cruise_ft"] = cruise_altitude;
}

void BM_PlanSearch(benchmark::State& state) {
  // The tables are global, so those parsed by another benchmark would otherwise still be there.
  performance_data.clear();
  parse_performance_text("");
  plan_and_distances(state);
}

void BM_PlanPerformanceTables(benchmark::State& state) {
  std::string text;
  read_file(std::string(VYR_SOURCE_DIR) + "/examples/sim/vyr/Aircraft/VYR_TWINJET_perf.txt", text);
  parse_performance_text(text);
  zero_fuel_weight = 110000.0;
  plan_and_distances(state);
}

void BM_RouteDistancesCruise(benchmark::State& state) {
  climb_tas = 282.7;
  descent_tas = 282.7;
  build_route();
  reset_predictions();
  cruise_altitude_plan(0, 1);
  // This must follow reset_predictions, which sets the flag to 0. The plan is made once, outside
  // the loop, so only route_distances is timed.
  toc_passed = 1;
  for (auto _ : state) {
    route_distances();
    benchmark::DoNotOptimize(dist_to_destination);
  }
}

}  // namespace

BENCHMARK(BM_PlanSearch);
BENCHMARK(BM_PlanPerformanceTables);
BENCHMARK(BM_RouteDistancesCruise);
BENCHMARK_MAIN();

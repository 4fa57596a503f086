// Waypoint entry lookup on the full-size generated world (VYR_WORLD, made by gen_world): an ident
// searched through all three tables, a place/bearing/distance entry, a latitude/longitude entry,
// and the navaid lookup the route loaders make for every leg.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "frame/module_state.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"

namespace {

bool world_loaded(benchmark::State& state) {
  const char* world = std::getenv("VYR_WORLD");
  if (!world || !vyr::is_directory(world)) {
    state.SkipWithError("VYR_WORLD is not set to a generated world (bench/run makes it)");
    return false;
  }
  if (vyr::airport_count == 0) {
    vyr::sim_folder = world;
    vyr::load_nav_database();
  }
  return vyr::navaid_count > 0;
}

// An ident that the tables hold: the middle navaid's.
std::string sample_navaid(int32_t& index) {
  index = vyr::navaid_count / 2;
  return std::string(vyr::navaid_table[index].ident);
}

void BM_LookupIdent(benchmark::State& state) {
  if (!world_loaded(state)) return;
  int32_t index = 0;
  std::string ident = sample_navaid(index);
  for (auto _ : state) {
    vyr::lookup_ident = ident;
    vyr::lookup_waypoint_entry(0);
    benchmark::DoNotOptimize(vyr::candidate_count);
  }
  state.counters["records"] = vyr::navaid_count + vyr::intersection_count + vyr::airport_count;
  state.counters["candidates"] = vyr::candidate_count;
}
BENCHMARK(BM_LookupIdent)->Unit(benchmark::kMicrosecond);

// The same lookup without the ident index: one record more than the index was built for makes
// every table scanned, as before the index existed (side by side with the indexed figure).
void BM_LookupIdentScan(benchmark::State& state) {
  if (!world_loaded(state)) return;
  int32_t index = 0;
  std::string ident = sample_navaid(index);
  const int32_t saved = vyr::intersection_count;
  const int32_t saved_nav = vyr::navaid_count;
  const int32_t saved_apt = vyr::airport_count;
  if (saved >= vyr::intersection_table_capacity) --vyr::intersection_count;
  else ++vyr::intersection_count;
  if (saved_nav >= vyr::navaid_table_capacity) --vyr::navaid_count;
  else ++vyr::navaid_count;
  if (saved_apt >= vyr::airport_table_capacity) --vyr::airport_count;
  else ++vyr::airport_count;
  for (auto _ : state) {
    vyr::lookup_ident = ident;
    vyr::lookup_waypoint_entry(0);
    benchmark::DoNotOptimize(vyr::candidate_count);
  }
  state.counters["candidates"] = vyr::candidate_count;
  vyr::intersection_count = saved;
  vyr::navaid_count = saved_nav;
  vyr::airport_count = saved_apt;
}
BENCHMARK(BM_LookupIdentScan)->Unit(benchmark::kMicrosecond);

void BM_LookupPlaceBearingDistance(benchmark::State& state) {
  if (!world_loaded(state)) return;
  int32_t index = 0;
  std::string entry = sample_navaid(index) + "090/25";
  for (auto _ : state) {
    vyr::lookup_ident = entry;
    vyr::lookup_waypoint_entry(0);
    benchmark::DoNotOptimize(vyr::candidate_count);
  }
}
BENCHMARK(BM_LookupPlaceBearingDistance)->Unit(benchmark::kMicrosecond);

void BM_LookupLatLon(benchmark::State& state) {
  if (!world_loaded(state)) return;
  for (auto _ : state) {
    vyr::lookup_ident = "N4730.5W12218.3";
    vyr::lookup_waypoint_entry(0);
    benchmark::DoNotOptimize(vyr::candidate_count);
  }
}
BENCHMARK(BM_LookupLatLon)->Unit(benchmark::kMicrosecond);

void BM_FindNavaidByIdent(benchmark::State& state) {
  if (!world_loaded(state)) return;
  int32_t index = 0;
  std::string ident = sample_navaid(index);
  std::string kind = vyr::navaid_table[index].kind;
  double lat = vyr::navaid_table[index].latitude;
  double lon = vyr::navaid_table[index].longitude;
  int32_t found = 0;
  for (auto _ : state) {
    found = vyr::find_navaid_by_ident(ident, kind, lat, lon);
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found == index ? 1 : 0;
  state.counters["runs"] = vyr::navaid_letter_index_count;
}
BENCHMARK(BM_FindNavaidByIdent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

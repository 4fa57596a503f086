// Navigation database load on the full-size generated world (VYR_WORLD, made by gen_world)
// against the floor of reading the same files and splitting their lines; resident memory of the
// four tables at capacity; a full rebuild of each nearby list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "frame/module_state.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "navdb/nav_text.h"
#include "navdb/nearby_lists.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace {

const char* const kFiles[] = {
    "\\vyr\\navdata\\ints.txt", "\\vyr\\navdata\\ints_user.txt", "\\vyr\\navdata\\awys.txt",
    "\\vyr\\navdata\\awys_user.txt", "\\vyr\\navdata\\apts.txt", "\\vyr\\navdata\\apts_user.txt",
    "\\vyr\\navdata\\navs.txt", "\\vyr\\navdata\\navs_user.txt"};

bool use_world(benchmark::State& state) {
  const char* world = std::getenv("VYR_WORLD");
  if (!world || !vyr::is_directory(world)) {
    state.SkipWithError("VYR_WORLD is not set to a generated world (bench/run makes it)");
    return false;
  }
  vyr::sim_folder = world;
  return true;
}

// The floor: the same files read line by line and split into tokens, nothing stored.
size_t read_and_split() {
  size_t tokens_seen = 0;
  std::vector<std::string_view> tokens;
  for (const char* f : kFiles) {
    vyr::LineReader reader(vyr::sim_path(f));
    std::string_view line;
    while (reader.next(line)) {
      vyr::split_tokens(line, tokens);
      tokens_seen += tokens.size();
    }
  }
  return tokens_seen;
}

// A stricter floor, to show what the first one leaves out: the same files and lines, each split
// only as far as the load reads it (the first four to six fields, not an airport's runway groups
// or a navaid's remarks), with the splitter the load uses.
size_t read_and_split_read_fields() {
  constexpr size_t kFieldsRead[] = {4, 4, 5, 5, 5, 5, 6, 6};  // ints, awys, apts, navs, each twice
  size_t tokens_seen = 0;
  std::string_view tokens[6];
  for (size_t f = 0; f < std::size(kFiles); ++f) {
    vyr::LineReader reader(vyr::sim_path(kFiles[f]));
    std::string_view line;
    while (reader.next(line)) tokens_seen += vyr::first_tokens(line, tokens, kFieldsRead[f]);
  }
  return tokens_seen;
}

double seconds_of(void (*fn)()) {
  auto t0 = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Two functions timed in turns, best of n each: on a shared machine both see the same load.
void best_of_alternating(int n, void (*a)(), void (*b)(), double& best_a, double& best_b) {
  best_a = best_b = 1e30;
  for (int i = 0; i < n; ++i) {
    best_a = std::min(best_a, seconds_of(a));
    best_b = std::min(best_b, seconds_of(b));
  }
}
void best_of_alternating(int n, void (*a)(), void (*b)(), void (*c)(), double& best_a, double& best_b,
                         double& best_c) {
  best_a = best_b = best_c = 1e30;
  for (int i = 0; i < n; ++i) {
    best_a = std::min(best_a, seconds_of(a));
    best_b = std::min(best_b, seconds_of(b));
    best_c = std::min(best_c, seconds_of(c));
  }
}

// The record the tables held before their texts were kept whole: a fixed char array per text
// (ident 12, kind 4, frequency 8, airway 8, elevation 8) around five doubles.
constexpr double kRecordBytesBefore = 80.0;

long resident_kb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, resident = 0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return resident * 4;  // 4 KiB pages
}

void BM_ReadAndSplitFloor(benchmark::State& state) {
  if (!use_world(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(read_and_split());
}
BENCHMARK(BM_ReadAndSplitFloor)->Unit(benchmark::kMillisecond);

void BM_LoadNavDatabase(benchmark::State& state) {
  if (!use_world(state)) return;
  long rss_before = resident_kb();
  vyr::load_nav_database();  // first load touches the tables' pages
  long rss_after = resident_kb();
  for (auto _ : state) vyr::load_nav_database();
  // Both floors and the load measured side by side in this run, in turns, best of fifteen each.
  double floor_s = 0.0, load_s = 0.0, fields_floor_s = 0.0;
  best_of_alternating(
      15, [] { benchmark::DoNotOptimize(read_and_split()); }, [] { vyr::load_nav_database(); },
      [] { benchmark::DoNotOptimize(read_and_split_read_fields()); }, floor_s, load_s, fields_floor_s);
  const double mb = 1024.0 * 1024.0;
  // The tables and the texts they keep aside (those longer than their record fields).
  double table_bytes = static_cast<double>(sizeof vyr::airport_table + sizeof vyr::navaid_table +
                                           sizeof vyr::intersection_table + sizeof vyr::airway_fix_table +
                                           vyr::nav_long_texts().bytes());
  const double capacity_records = vyr::airport_table_capacity + vyr::navaid_table_capacity +
                                  vyr::intersection_table_capacity + vyr::airway_fix_table_capacity + 4.0;
  state.counters["tables_before_MB"] = capacity_records * kRecordBytesBefore / mb;
  state.counters["floor_ms"] = floor_s * 1e3;
  state.counters["load_ms"] = load_s * 1e3;
  state.counters["load_per_floor"] = load_s / floor_s;
  state.counters["fields_floor_ms"] = fields_floor_s * 1e3;
  state.counters["load_per_fields_floor"] = load_s / fields_floor_s;
  state.counters["tables_MB"] = table_bytes / mb;
  state.counters["rss_growth_MB"] = static_cast<double>(rss_after - rss_before) / 1024.0;
  state.counters["records"] = vyr::airport_count + vyr::navaid_count + vyr::intersection_count + vyr::airway_fix_count;
  std::fprintf(stderr,
               "navdb: load %.1f ms, read+split floor %.1f ms, ratio %.2f (bar 5.0); split of the fields read "
               "only %.1f ms, ratio %.2f; tables %.1f MB (%.1f MB with the records before), resident growth at "
               "first load %.1f MB (bar 64)\n",
               load_s * 1e3, floor_s * 1e3, load_s / floor_s, fields_floor_s * 1e3, load_s / fields_floor_s,
               table_bytes / mb, capacity_records * kRecordBytesBefore / mb,
               static_cast<double>(rss_after - rss_before) / 1024.0);
  if (load_s > 5.0 * floor_s) state.SkipWithError("load is more than 5 times the read+split floor");
  if (table_bytes > 64.0 * mb) state.SkipWithError("the four tables exceed 64 MB");
}
BENCHMARK(BM_LoadNavDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// Dense area (central United States) so the lists carry real work.
constexpr double kLat = 40.0, kLon = -95.0;

bool loaded_world(benchmark::State& state) {
  if (!use_world(state)) return false;
  if (vyr::airport_count == 0) vyr::load_nav_database();
  return true;
}

// The wide-list builder as it was, the reference of the figures: every record of the source
// through great_circle_dist_brg, in table order, up to the list's capacity.
vyr::NavRecord reference_list[vyr::nearby_600_capacity + 1];
int32_t reference_count = 0;

void reference_build(const vyr::NavRecord* source, int32_t source_count, bool kind_and_frequency) {
  reference_count = 0;
  for (int32_t i = 1; i <= source_count && reference_count < vyr::nearby_600_capacity; ++i) {
    const vyr::NavRecord& r = source[i];
    double distance = 0.0, bearing = 0.0;
    vyr::great_circle_dist_brg(kLat, kLon, r.latitude, r.longitude, distance, bearing);
    if (!(distance <= vyr::nearby_600_radius_nm)) continue;
    vyr::NavRecord& d = reference_list[++reference_count];
    d.ident = r.ident;
    d.latitude = r.latitude;
    d.longitude = r.longitude;
    if (kind_and_frequency) {
      std::memcpy(d.kind, r.kind, sizeof d.kind);
      d.frequency = r.frequency;
    }
  }
}

struct WideList {
  const vyr::NavRecord* source;
  const int32_t* source_count;
  bool kind_and_frequency;
  void (*build)(double, double);
  const vyr::NavRecord* list;
  const int32_t* count;
};

// The list built now and the reference, timed in turns in this run (best of nine each), and the
// two lists compared entry by entry: same records, same order.
void measure_wide_list(benchmark::State& state, const WideList& w) {
  if (!loaded_world(state)) return;
  static const WideList* current = nullptr;
  current = &w;
  double before_s = 0.0, after_s = 0.0;
  best_of_alternating(
      9, [] { reference_build(current->source, *current->source_count, current->kind_and_frequency); },
      [] { current->build(kLat, kLon); }, before_s, after_s);
  for (auto _ : state) w.build(kLat, kLon);
  bool same = *w.count == reference_count;
  for (int32_t i = 1; same && i <= reference_count; ++i) {
    const vyr::NavRecord& a = w.list[i];
    const vyr::NavRecord& b = reference_list[i];
    same = a.ident == b.ident && a.latitude == b.latitude && a.longitude == b.longitude &&
           std::strcmp(a.kind, b.kind) == 0 && a.frequency == b.frequency;
  }
  if (!same) state.SkipWithError("the list differs from the reference scan");
  state.counters["entries"] = *w.count;
  state.counters["before_ms"] = before_s * 1e3;
  state.counters["after_ms"] = after_s * 1e3;
  state.counters["after_per_before"] = after_s / before_s;
}

void BM_BuildNearbyAirports600(benchmark::State& state) {
  measure_wide_list(state, {vyr::airport_table, &vyr::airport_count, false, vyr::build_nearby_airports_600,
                            vyr::nearby_airports_600, &vyr::nearby_airports_600_count});
}
BENCHMARK(BM_BuildNearbyAirports600)->Unit(benchmark::kMicrosecond);

void BM_BuildNearbyAirports(benchmark::State& state) {
  if (!loaded_world(state)) return;
  vyr::build_nearby_airports_600(kLat, kLon);
  for (auto _ : state) vyr::build_nearby_airports(kLat, kLon);
  state.counters["entries"] = vyr::nearby_airports_count;
}
BENCHMARK(BM_BuildNearbyAirports)->Unit(benchmark::kMicrosecond);

void BM_BuildNearbyIntersections600(benchmark::State& state) {
  measure_wide_list(state, {vyr::airway_fix_table, &vyr::airway_fix_count, true, vyr::build_nearby_intersections_600,
                            vyr::nearby_intersections_600, &vyr::nearby_intersections_600_count});
}
BENCHMARK(BM_BuildNearbyIntersections600)->Unit(benchmark::kMicrosecond);

void BM_BuildNearbyIntersections(benchmark::State& state) {
  if (!loaded_world(state)) return;
  vyr::build_nearby_intersections_600(kLat, kLon);
  for (auto _ : state) vyr::build_nearby_intersections(kLat, kLon);
  state.counters["entries"] = vyr::nearby_intersections_count;
}
BENCHMARK(BM_BuildNearbyIntersections)->Unit(benchmark::kMicrosecond);

void BM_BuildNearbyNavaids600(benchmark::State& state) {
  measure_wide_list(state, {vyr::navaid_table, &vyr::navaid_count, true, vyr::build_nearby_navaids_600,
                            vyr::nearby_navaids_600, &vyr::nearby_navaids_600_count});
}
BENCHMARK(BM_BuildNearbyNavaids600)->Unit(benchmark::kMicrosecond);

void BM_BuildNearbyNavaids(benchmark::State& state) {
  if (!loaded_world(state)) return;
  vyr::build_nearby_navaids_600(kLat, kLon);
  for (auto _ : state) vyr::build_nearby_navaids(kLat, kLon);
  state.counters["entries"] = vyr::nearby_navaids_count;
}
BENCHMARK(BM_BuildNearbyNavaids)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

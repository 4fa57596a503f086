// Airport slot loads against procedure files of a full-size data set: 3,000 airport sections of
// SIDs, STARs and approaches with computed legs, the airport asked for in the last section (the
// loaders read up to it), and one airport at the table capacities (140 SIDs of 400 legs). The slot's
// memory at capacity: the record, the leg storage its procedures took, the shared leg text table,
// and the resident growth of its first load (measured once, before the benchmarks run).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "frame/module_state.h"
#include "navdb/airport_slots.h"
#include "navdb/procedures.h"
#include "platform/win32/files.h"

namespace {

constexpr int kAirports = 3000;

std::string folder;

long resident_bytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * ::sysconf(_SC_PAGESIZE);
}

// Resident size before any load (the slot tables and the rest of the module) and the growth of
// the first load of the airport at capacity into the departure slot.
double start_resident = 0.0;
double capacity_rss_growth = 0.0;

std::string ident_of(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "K%04d", i);
  return buf;
}

void write(const std::string& design, const std::string& text) {
  std::string path = vyr::resolve_data_path(folder, design);
  vyr::write_file_atomic(path, text);
}

void make_data() {
  if (!folder.empty()) return;
  char tmpl[] = "/tmp/vyr_bench_procs_XXXXXX";
  folder = mkdtemp(tmpl);
  std::atexit([] { std::filesystem::remove_all(folder); });
  vyr::make_directories(folder + "/vyr/navdata");
  std::string apts, sids, stars, apps;
  for (int a = 1; a <= kAirports + 1; ++a) {
    const std::string id = a <= kAirports ? ident_of(a) : "KBIG";
    const double lat = 30.0 + (a % 200) * 0.1, lon = -120.0 + (a / 200) * 0.3;
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s FIELD 400 %.4f %.4f 16L_9000_%.4f_%.4f_163_110.30 34R_9000_%.4f_%.4f_343_111.30\n",
                  id.c_str(), lat, lon, lat + 0.02, lon, lat - 0.02, lon);
    apts += line;
    sids += "[" + id + "]\n";
    stars += "[" + id + "]\n";
    apps += "[" + id + "]\n";
    const int procs = a <= kAirports ? 12 : 140;
    const int legs = a <= kAirports ? 8 : 400;
    for (int p = 1; p <= procs; ++p) {
      const std::string name = "P" + std::to_string(p);
      sids += "T " + name + " --- 16L\n" + name + " /T163/UA 2000 16L 0 0\n";
      for (int k = 2; k <= legs; ++k) {
        std::snprintf(line, sizeof line, "%s%s F%d %d --- %.4f %.4f\n", name.c_str(),
                      k > legs - 2 ? ".TR" : "", k, 3000 + k, lat - k * 0.01, lon - k * 0.01);
        sids += line;
      }
      std::snprintf(line, sizeof line, "TR.%s A1 9000 --- %.4f %.4f\n%s /H180/IC163 5000 16L\n"
                    "%s B1 4000 16L %.4f %.4f\n", name.c_str(), lat + 0.5, lon, name.c_str(),
                    name.c_str(), lat + 0.1, lon);
      stars += line;
      std::snprintf(line, sizeof line, "16L I%s IAFX IAF 5000 %.4f %.4f\n16L I%s /H163/UD5 MAF 3000 %.4f %.4f\n",
                    name.c_str(), lat + 0.2, lon, name.c_str(), lat, lon);
      apps += line;
    }
  }
  write("\\vyr\\navdata\\apts.txt", apts);
  write("\\vyr\\navdata\\sids.txt", sids);
  write("\\vyr\\navdata\\stars.txt", stars);
  write("\\vyr\\navdata\\apps.txt", apps);
}

void BM_DepartureSlotLastSection(benchmark::State& state) {
  make_data();
  vyr::sim_folder = folder;
  const std::string id = ident_of(kAirports);
  for (auto _ : state) benchmark::DoNotOptimize(vyr::load_airport_slot(id, 1));
  state.counters["sids"] = vyr::airport_slots[1].sid_count;
}
BENCHMARK(BM_DepartureSlotLastSection)->Unit(benchmark::kMillisecond);

void BM_DestinationSlotLastSection(benchmark::State& state) {
  make_data();
  vyr::sim_folder = folder;
  const std::string id = ident_of(kAirports);
  for (auto _ : state) benchmark::DoNotOptimize(vyr::load_airport_slot(id, 2));
  state.counters["stars"] = vyr::airport_slots[2].star_count;
  state.counters["approaches"] = vyr::airport_slots[2].approach_count;
}
BENCHMARK(BM_DestinationSlotLastSection)->Unit(benchmark::kMillisecond);

void BM_DepartureSlotAtCapacity(benchmark::State& state) {
  make_data();
  vyr::sim_folder = folder;
  for (auto _ : state) benchmark::DoNotOptimize(vyr::load_airport_slot("KBIG", 1));
  state.counters["legs"] = static_cast<double>(vyr::airport_slots[1].sid_count) *
                           vyr::airport_slots[1].sids[1].leg_count;
  const vyr::AirportSlot& slot = vyr::airport_slots[1];
  size_t leg_bytes = 0;
  auto add = [&](const auto& table) {
    for (const vyr::ProcedureRecord& rec : table) leg_bytes += rec.legs.allocated_bytes();
  };
  add(slot.sids);
  add(slot.stars);
  add(slot.approaches);
  add(slot.approach_names);
  state.counters["slot_bytes"] = static_cast<double>(sizeof(vyr::AirportSlot));
  state.counters["leg_bytes"] = static_cast<double>(leg_bytes);
  state.counters["texts_bytes"] = static_cast<double>(vyr::leg_text_table_bytes());
  state.counters["total_bytes"] =
      static_cast<double>(sizeof(vyr::AirportSlot) + leg_bytes + vyr::leg_text_table_bytes());
  state.counters["rss_growth_bytes"] = capacity_rss_growth;
  state.counters["start_rss_bytes"] = start_resident;
}
BENCHMARK(BM_DepartureSlotAtCapacity)->Unit(benchmark::kMillisecond);

// The first load at capacity, before the benchmarks run: the file reading settles with one
// small load, then the growth of the big one is what its records take.
void measure_capacity_load() {
  start_resident = static_cast<double>(resident_bytes());
  make_data();
  vyr::sim_folder = folder;
  vyr::load_airport_slot(ident_of(1), 1);
  const long before = resident_bytes();
  vyr::load_airport_slot("KBIG", 1);
  capacity_rss_growth = static_cast<double>(resident_bytes() - before);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  measure_capacity_load();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

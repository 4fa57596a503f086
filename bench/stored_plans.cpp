// The stored-plan catalogue at start-up with a full plans folder: 300 route files of 60 legs each
// listed and read, and one 201-leg route file written and read back.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/module_state.h"
#include "platform/win32/files.h"

namespace {

// Times two file-bound jobs of the flight-plan code in a throwaway sim folder: building the
// stored-plan list, and writing then loading one full route. Each benchmark makes its own folder,
// points vyr::sim_folder at it and prepares its input before the timed loop, so the set-up is not
// measured. The folder is deleted after the loop, but vyr::sim_folder keeps its path, so a further
// benchmark must set it again first.
std::string make_sim_folder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vyrbench-plans-XXXXXX").string();
  // mkdtemp replaces the six X characters inside tmpl itself, so from here on tmpl holds the real,
  // unique path.
  if (!::mkdtemp(tmpl.data())) std::abort();
  std::filesystem::create_directories(std::filesystem::path(tmpl) / "vyr" / "flightplans");
  return tmpl;
}

std::string plan_text(int legs) {
  std::string text = "CruiseAlt=35000\r\n[FlightPlan]\r\n";
  char line[128];
  for (int i = 0; i < legs; ++i) {
    // Leg 3, for example, is W0003 at 40.03000, -120.03000 on J3.
    std::snprintf(line, sizeof line, "W%04d            %-2.5f  %-3.5f  WPT 112.30 J%-5d SID\r\n", i, 40.0 + i * 0.01,
                  -120.0 - i * 0.01, i);
    text += line;
  }
  return text;
}

void BM_BuildCatalogue300(benchmark::State& state) {
  const std::string root = make_sim_folder();
  vyr::sim_folder = root;
  const std::string text = plan_text(60);
  for (int i = 0; i < 300; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "P%03d.RTE", i);
    vyr::write_file_atomic(root + "/vyr/flightplans/" + name, text);
  }
  for (auto _ : state) {
    vyr::build_stored_plan_list();
    benchmark::DoNotOptimize(vyr::stored_plan_count);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BuildCatalogue300)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadFullRoute(benchmark::State& state) {
  const std::string root = make_sim_folder();
  vyr::sim_folder = root;
  // The bound is inclusive because active_route_last holds the last index, not a count.
  for (int32_t i = 0; i <= vyr::kRouteLastMax; ++i) {
    vyr::active_route[i].ident = "W" + std::to_string(i);
    vyr::active_route[i].lat = 40.0 + i * 0.01;
    vyr::active_route[i].lon = -120.0;
    vyr::active_route[i].type = "WPT";
  }
  vyr::active_route_last = vyr::kRouteLastMax;
  for (auto _ : state) {
    // The write comes first in each pass, so the load reads what this pass has just written.
    vyr::write_route_file("FULL.RTE");
    vyr::load_next_fpl("FULL.RTE", 1);
    benchmark::DoNotOptimize(vyr::next_plan_last);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_WriteAndReadFullRoute)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

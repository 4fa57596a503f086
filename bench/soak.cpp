// The soak run: the demo panel (every gauge, every wall shown) flies the demo route for one
// simulated hour. The route is typed and LNAV and VNAV engaged by the demo script's commands up
// to its first wait; then the panel runs frame by frame, the flight going on after the landing
// until the hour is full. Reported: wall time per simulated second, time per frame, time per
// frame per gauge (each gauge's callbacks timed, summed over its instances), and the resident
// memory at 5 and at 60 simulated minutes. The second case flies the same hour with the MD-11 ND
// put back, after the demo's entry, to its 320 nm map with every overlay on (its hardest picture).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/desk_app.h"
#include "host/desk_script.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace vyr;
using namespace vyr::host;
using Clock = std::chrono::steady_clock;

// Each instance's own callback, and the time spent in it.
struct Timed {
  GaugeCallback callback = nullptr;
  std::string name;
  double seconds = 0.0;
};
std::map<const GaugeHeader*, Timed> timed;

void timed_callback(GaugeHeader* gauge, uint32_t event, uintptr_t extra) {
  Timed& t = timed[gauge];
  const auto start = Clock::now();
  t.callback(gauge, event, extra);
  t.seconds += std::chrono::duration<double>(Clock::now() - start).count();
}

double resident_mb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void soak_one_simulated_hour(benchmark::State& state, bool md11nd_full_map) {
  const std::string root = VYR_SOURCE_DIR;
  const fs::path work = fs::temp_directory_path() / ("vyr-soak-" + std::to_string(::getpid()));
  const fs::path saved = fs::current_path();
  for (auto _ : state) {
    PanelFile panel;
    Script script;
    FileError error;
    if (!stage_demo_panel(root, work.string(), panel, script, error)) {
      state.SkipWithError(error.message().c_str());
      break;
    }
    DeskSim sim;
    set_up_desk_aircraft(sim, (work / "sim").string());
    PanelRunner runner(sim);
    runner.record_events(false);
    runner.set_resources_folder(root + "/resources");
    if (!runner.load(linked_gauge_module(), panel, error)) {
      state.SkipWithError(error.message().c_str());
      break;
    }
    timed.clear();
    for (const auto& g : runner.instances()) {
      if (g->header.gauge_callback == nullptr) continue;
      timed[&g->header] = Timed{g->header.gauge_callback, g->name(), 0.0};
      g->header.gauge_callback = timed_callback;
    }
    runner.start();

    // The demo up to its first wait: the route typed, the takeoff, the raised rate; no snapshots
    // and every window left as the panel shows it.
    const Script entry = script_before_first_wait(script);
    std::vector<std::string> written;
    std::ostringstream log;
    if (!run_script(entry, runner, (work / "out").string(), written, log, error)) {
      state.SkipWithError(error.message().c_str());
      break;
    }
    if (md11nd_full_map) show_md11nd_full_map();
    for (auto& [header, t] : timed) t.seconds = 0.0;

    const double begin = sim.simulated_seconds;
    double simulated = 0.0, wall = 0.0, rss_5 = 0.0, rss_30 = 0.0;
    uint64_t frames = 0;
    while (simulated < 3600.0) {
      const auto start = Clock::now();
      runner.frame();
      wall += std::chrono::duration<double>(Clock::now() - start).count();
      ++frames;
      simulated = sim.simulated_seconds - begin;
      if (rss_5 == 0.0 && simulated >= 300.0) rss_5 = resident_mb();
      if (rss_30 == 0.0 && simulated >= 1800.0) rss_30 = resident_mb();
    }
    const double rss_60 = resident_mb();
    runner.stop();

    std::map<std::string, double> per_name;
    std::map<std::string, int> instances;
    for (const auto& [header, t] : timed) {
      per_name[t.name] += t.seconds;
      ++instances[t.name];
    }
    std::vector<std::pair<double, std::string>> ranked;
    for (const auto& [name, s] : per_name) ranked.emplace_back(s, name);
    std::sort(ranked.rbegin(), ranked.rend());
    const char* label = md11nd_full_map ? "soak (MD-11 ND at 320 nm, every overlay)" : "soak";
    std::printf("%s: %llu frames, %.0f simulated s at rate %.0f, %.1f s wall, %zu gauge instances\n", label,
                static_cast<unsigned long long>(frames), simulated, sim.fm.sim_rate, wall, timed.size());
    std::printf("%s: time per frame per gauge (all its instances; instances; per instance), microseconds:\n",
                label);
    for (const auto& [s, name] : ranked)
      std::printf("  %-22s %9.1f %3d %9.1f\n", name.c_str(), 1e6 * s / frames, instances[name],
                  1e6 * s / frames / instances[name]);
    state.counters["wall_ms_per_sim_s"] = 1e3 * wall / simulated;
    state.counters["frame_ms"] = 1e3 * wall / frames;
    state.counters["gauge_us_per_frame"] = 1e6 * wall / frames / static_cast<double>(timed.size());
    state.counters["rss_mb_5min"] = rss_5;
    state.counters["rss_mb_30min"] = rss_30;
    state.counters["rss_mb_60min"] = rss_60;
    fs::current_path(saved);
    fs::remove_all(work);
  }
}
void BM_SoakOneSimulatedHour(benchmark::State& state) { soak_one_simulated_hour(state, false); }
BENCHMARK(BM_SoakOneSimulatedHour)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SoakMd11FullMap(benchmark::State& state) { soak_one_simulated_hour(state, true); }
BENCHMARK(BM_SoakMd11FullMap)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

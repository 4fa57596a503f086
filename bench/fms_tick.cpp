// One FMS tick flown on the desk: a 200-leg active route, LNAV and VNAV engaged, the host tick
// and fms_update per iteration (the frame cycle and the waypoint sequencing come round as the
// aircraft flies); and the call of a second gauge in the same host tick, which stops at the gate.
#include <benchmark/benchmark.h>

#include <string>

#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "guidance/lnav_vnav.h"
#include "host/desk_sim.h"

namespace {

using namespace vyr;

void build_route() {
  for (int32_t i = 0; i <= kRouteLastMax; ++i) {
    RouteLeg& leg = active_route[i];
    leg = RouteLeg{};
    leg.ident = "W" + std::to_string(i);
    // A zigzag southwards: every waypoint is a turn.
    leg.lat = 47.4 - i * 0.1;
    leg.lon = -122.3 + (i % 2) * 0.1;
    leg.type = i == 0 || i == kRouteLastMax ? "APT" : "I";
  }
  active_route_last = kRouteLastMax;
  active_wpt_index = 1;
  active_wpt_lat = active_route[1].lat;
  active_wpt_lon = active_route[1].lon;
  route_state = 3;
}

void start(host::DeskSim& sim) {
  sim.install();
  sim.fm.latitude = 47.45;
  sim.fm.longitude = -122.3;
  sim.fm.heading_true = 180.0;
  build_route();
  sim.tick();
  fms_update();
  toggle_lnav();
  toggle_vnav();
}

void BM_FmsTick(benchmark::State& state) {
  host::DeskSim sim;
  start(sim);
  for (auto _ : state) {
    sim.tick();
    fms_update();
    if (lnav_engaged == 0) {  // the route flown out: start again
      state.PauseTiming();
      start(sim);
      state.ResumeTiming();
    }
  }
  state.counters["wpt"] = active_wpt_index;
}
BENCHMARK(BM_FmsTick);

void BM_FmsUpdateSameTick(benchmark::State& state) {
  host::DeskSim sim;
  start(sim);
  for (auto _ : state) fms_update();
}
BENCHMARK(BM_FmsUpdateSameTick);

}  // namespace

BENCHMARK_MAIN();

// One QV B737 ND frame at the display's pixel size (247 x 294): the map format with a route of
// 200 legs and a pending modification of the same length, and the rose.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

namespace gp = vyr::gdiplus;

void make_route() {
  vyr::aircraft_lat = 47.0;
  vyr::aircraft_lon = -122.0;
  vyr::heading_true = 200.0;
  vyr::heading_magnetic = 184.0;
  vyr::ground_speed = 280.0;
  vyr::bank_angle = -10.0;
  for (int i = 0; i <= vyr::kRouteLastMax; ++i) {
    vyr::RouteLeg& leg = vyr::active_route[i];
    leg.ident = "WP" + std::to_string(i);
    leg.lat = 47.0 - i * 0.02;
    leg.lon = -122.0 - (i % 7) * 0.03;
    vyr::mod_route[i] = leg;
  }
  vyr::active_route_last = vyr::mod_route_last = vyr::kRouteLastMax;
  vyr::active_wpt_index = vyr::mod_wpt_index = 1;
  vyr::route_state = 4;
}

void BM_B737ndFrame(benchmark::State& state) {
  gp::ULONG_PTR token = 0;
  gp::GdiplusStartup(&token, nullptr, nullptr);
  vyr::display_power = 1;
  make_route();
  vyr::b737nd_mode = static_cast<int32_t>(state.range(0));
  vyr::b737nd_range = 40.0;
  gp::PixelSurface surface(247, 294);
  vyr::DisplayState ds;
  for (auto _ : state) vyr::draw_b737nd_display(&ds, surface.hdc(), 247, 294, 1);
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  gp::GdiplusShutdown(token);
}
BENCHMARK(BM_B737ndFrame)->Arg(5)->Arg(7)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

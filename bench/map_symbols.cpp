// A busy map frame: the display frame on a 512 x 512 surface and 300 map symbols of every kind
// through the drawing layer, rasterised; and the projection alone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "display/draw_frame.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

namespace gp = vyr::gdiplus;

// The symbol loop indexes this with i % 15, so the divisor must change with the number of entries;
// at 300 symbols each kind is drawn 20 times.
const uint32_t kKinds[] = {1, 2, 3, 4, 5, 12, 20, 21, 30, 31, 40, 50, 74, 75, 76};

void BM_MapFrameWithSymbols(benchmark::State& state) {
  gp::ULONG_PTR token = 0;
  gp::GdiplusStartup(&token, nullptr, nullptr);
  vyr::display_power = 1;
  gp::PixelSurface surface(512, 512);
  vyr::DisplayState ds;
  const int symbols = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Setup and frame are built anew in each iteration, so the frame's construction and
    // destruction are timed along with the symbols.
    vyr::DisplayFrameSetup setup;
    setup.grid_width = 256;
    setup.grid_height = 256;
    vyr::DisplayFrame frame(&ds, surface.hdc(), 512, 512, vyr::kDrawModeNormal, setup);
    for (int i = 0; i < symbols; ++i) {
      double x, y;
      // The radius runs from 20 to 119 around 128, 128, which keeps positions within the 256-unit
      // grid (128 + 119 = 247).
      vyr::polar_to_screen(30.0, i * 7.3, 128, 128, 20 + (i % 100), &x, &y);
      vyr::draw_map_symbol(frame.graphics(), x, y, kKinds[i % 15], -99, 1.0, 1.0, i % 6, 40.0);
    }
  }
  state.counters["symbols_per_s"] =
      benchmark::Counter(double(symbols) * state.iterations(), benchmark::Counter::kIsRate);
  gp::GdiplusShutdown(token);
}
BENCHMARK(BM_MapFrameWithSymbols)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PolarToScreenInt(benchmark::State& state) {
  int32_t x = 0, y = 0;
  double b = 0;
  for (auto _ : state) {
    vyr::polar_to_screen_int(17.0, b, 122, 249, 88.5, &x, &y);
    // The angle changes on every call and is never wrapped, so it passes 360 after 263 iterations.
    b += 1.37;
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(y);
  }
}
BENCHMARK(BM_PolarToScreenInt);

}  // namespace

BENCHMARK_MAIN();

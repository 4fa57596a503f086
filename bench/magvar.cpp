// One whole-degree magnetic variation: parse the 90 coefficient rows, prepare the model and
// evaluate the field once, as every airport load or place-bearing entry does.
#include <benchmark/benchmark.h>

#include "navdb/magvar.h"

namespace {

void BM_MagvarAtPosition(benchmark::State& state) {
  vyr::wmm_load_coefficients();
  int32_t lat = 47, lon = -122;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vyr::magvar_at_position(lat, lon));
    // Walk the globe so the remembered-position shortcuts never apply.
    lat = lat >= 89 ? -89 : lat + 7;
    lon = lon >= 179 ? -179 : lon + 13;
  }
}
BENCHMARK(BM_MagvarAtPosition);

}  // namespace

BENCHMARK_MAIN();

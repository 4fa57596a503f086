// Arbitrary bytes as atc_bdry.txt through the boundary loader.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_sim.h"
#include "navdb/atc_boundaries.h"
#include "navdb/geodesy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\atc_bdry.txt", data, size);
  // Each run starts from an empty array: the loader appends.
  vyr::atc_boundary_count = 0;
  vyr::atc_boundaries_loaded = 0;
  vyr::load_atc_boundaries();
  if (vyr::atc_boundary_count > vyr::atc_boundary_capacity) __builtin_trap();
  for (int32_t i = 1; i <= vyr::atc_boundary_count; ++i) {
    const vyr::AtcBoundary& b = vyr::atc_boundaries[i];
    if (b.point_count > vyr::atc_boundary_point_capacity) __builtin_trap();
    // Points are places on earth, so the label's centre is one too.
    for (int32_t p = 1; p <= b.point_count; ++p)
      if (!vyr::is_valid_position(b.points[p].latitude, b.points[p].longitude)) __builtin_trap();
    if (b.point_count > 0 && !vyr::is_valid_position(b.center_latitude, b.center_longitude)) __builtin_trap();
  }
  return 0;
}

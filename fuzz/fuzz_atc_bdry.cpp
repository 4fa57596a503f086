// Arbitrary bytes as atc_bdry.txt through the boundary loader.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_sim.h"
#include "navdb/atc_boundaries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\atc_bdry.txt", data, size);
  // Each run starts from an empty array: the loader appends.
  vyr::atc_boundary_count = 0;
  vyr::atc_boundaries_loaded = 0;
  vyr::load_atc_boundaries();
  if (vyr::atc_boundary_count > vyr::atc_boundary_capacity) __builtin_trap();
  for (int32_t i = 1; i <= vyr::atc_boundary_count; ++i)
    if (vyr::atc_boundaries[i].point_count > vyr::atc_boundary_point_capacity) __builtin_trap();
  return 0;
}

// Arbitrary bytes as apts.txt (and again as its "_user" twin) through the database loader.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_sim.h"
#include "fuzz/table_checks.h"
#include "navdb/nav_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\apts.txt", data, size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\apts_user.txt", data, size / 2);
  vyr::load_nav_database();
  vyr::fuzz::check_tables();
  return 0;
}

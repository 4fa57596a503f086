// Arbitrary bytes as an aircraft file (with its [Lvars] section) and as the navigation-data
// identification file, then the aircraft-file load and one application of the bindings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frame/aircraft_file.h"
#include "frame/lvars.h"
#include "frame/module_state.h"
#include "fuzz/support/fuzz_sim.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_sim_file("\\vyr\\Aircraft\\FUZZ.cfg", data, size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\navs.txt", data, size);
  vyr::lvar_binding_count = 0;
  vyr::aircraft_name = "FUZZ";
  vyr::load_aircraft_config();
  if (vyr::lvar_binding_count < 0 || vyr::lvar_binding_count > vyr::kLvarBindingMax) std::abort();
  if (vyr::b737nd_mode < 1 || vyr::b737nd_mode > 7) std::abort();
  if (vyr::md11nd_mode < 1 || vyr::md11nd_mode > 5) std::abort();
  if (vyr::pl4mfd_mode > 3 || vyr::du1000_mode > 3 || vyr::md80_mode > 3) std::abort();
  vyr::apply_lvar_bindings();
  return 0;
}

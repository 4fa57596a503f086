// Arbitrary bytes as the airport line with its runway groups (after the ident KTST), loaded
// into an airport slot.
#include <string>

#include "fuzz/procedure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = "KTST ";
  text.append(reinterpret_cast<const char*>(data), size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\apts.txt", reinterpret_cast<const uint8_t*>(text.data()),
                            text.size());
  vyr::load_airport_slot("KTST", 1);
  vyr::fuzz::check_slot(vyr::airport_slots[1]);
  return 0;
}

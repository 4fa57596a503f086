// Arbitrary bytes as the airport's section of stars.txt (half of them again as stars_user.txt),
// loaded with the destination slot.
#include "fuzz/procedure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_fixture_airport();
  vyr::fuzz::write_section_file("\\vyr\\navdata\\stars.txt", data, size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\stars_user.txt", data, size / 2);
  vyr::load_airport_slot("KTST", 2);
  vyr::fuzz::check_slot(vyr::airport_slots[2]);
  return 0;
}

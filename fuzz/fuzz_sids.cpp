// Arbitrary bytes as the airport's section of sids.txt (half of them again as sids_user.txt),
// loaded with the departure slot.
#include "fuzz/procedure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_fixture_airport();
  vyr::fuzz::write_section_file("\\vyr\\navdata\\sids.txt", data, size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\sids_user.txt", data, size / 2);
  vyr::load_airport_slot("KTST", 1);
  vyr::fuzz::check_slot(vyr::airport_slots[1]);
  return 0;
}

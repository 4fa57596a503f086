// Arbitrary bytes as the airport's section of apps.txt, loaded with the destination slot.
#include "fuzz/procedure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_fixture_airport();
  vyr::fuzz::write_section_file("\\vyr\\navdata\\apps.txt", data, size);
  vyr::load_airport_slot("KTST", 2);
  vyr::fuzz::check_slot(vyr::airport_slots[2]);
  vyr::build_approach_name_list("16L");
  vyr::fuzz::check_slot(vyr::airport_slots[2]);
  return 0;
}

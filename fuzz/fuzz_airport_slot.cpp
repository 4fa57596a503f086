// Arbitrary bytes as the airport line with its runway groups (after the ident KTST), loaded into
// an airport slot and set as the route's origin and destination in every mode.
#include <string>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "fuzz/procedure_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = "KTST ";
  text.append(reinterpret_cast<const char*>(data), size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\apts.txt", reinterpret_cast<const uint8_t*>(text.data()),
                            text.size());
  // The same bytes as the additional information, so the pattern reader sees them too.
  std::string info = "[KTST]\n" + text.substr(5);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\apt_additional_info.txt",
                            reinterpret_cast<const uint8_t*>(info.data()), info.size());
  vyr::load_airport_slot("KTST", 1);
  vyr::fuzz::check_slot(vyr::airport_slots[1]);
  for (uint32_t mode = 0; mode <= 7; ++mode) vyr::set_route_airport("KTST", mode);
  if (vyr::airport_runway_count < 0 || vyr::airport_runway_count > vyr::slot_runway_capacity)
    __builtin_trap();
  // Appending modes stop at a full route.
  vyr::active_route_last = 0;
  vyr::mod_route_last = 0;
  return 0;
}

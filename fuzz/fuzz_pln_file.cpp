// Arbitrary bytes as a simulator flight plan file: converted to "temp.rte" and read back by the
// CDU reader, and converted in memory, whose every leg line must read back as a leg (or refused
// whole).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "flightplan/pln_import.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "fuzz/support/fuzz_sim.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string rte = vyr::convert_pln_text(text);
  // Empty: a position did not fit its fields and the plan is refused; else the marker comes first.
  if (!rte.empty() && rte.rfind("[FlightPlan]\r\n", 0) != 0) __builtin_trap();
  // Every line after the marker has an ident and three more fields.
  size_t start = 14;
  while (start < rte.size()) {
    size_t end = rte.find('\n', start);
    if (end == std::string::npos) __builtin_trap();  // every line ends
    vyr::RteLineFields f;
    vyr::split_rte_line(std::string_view(rte).substr(start, end - start), f);
    if (f.ident.empty() || f.type.empty()) __builtin_trap();
    start = end + 1;
  }
  vyr::fuzz::write_sim_file("\\vyr\\flightplans\\FUZZ.PLN", data, size);
  vyr::route_state = 0;
  vyr::load_route_file_cdu("FUZZ.PLN", 0);
  if (vyr::mod_route_last < -1 || vyr::mod_route_last > vyr::kRouteLastMax) __builtin_trap();
  return 0;
}

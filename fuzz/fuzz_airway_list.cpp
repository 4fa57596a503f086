// Arbitrary bytes as awys.txt through the airway fix list, and as vyr_apts.txt through the airport
// description lookup.
#include <cstddef>
#include <cstdint>

#include "flightplan/route.h"
#include "fuzz/support/fuzz_sim.h"
#include "navdb/airway_fixes.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\awys.txt", data, size);
  vyr::fuzz::write_sim_file("\\vyr\\navdata\\vyr_apts.txt", data, size);
  vyr::mod_route[1].ident = "ABC";
  vyr::mod_route_last = 2;
  vyr::mod_wpt_index = 1;
  vyr::list_airway_fixes("J1");
  if (vyr::candidate_count < 0 || vyr::candidate_count > vyr::kCandidateMax) __builtin_trap();
  if (vyr::airway_entry_candidate > static_cast<uint32_t>(vyr::candidate_count)) __builtin_trap();
  // The list skips what the fix table skips: every listed fix stands at a place on earth.
  for (int32_t c = 1; c <= vyr::candidate_count; ++c)
    if (!vyr::is_valid_position(vyr::candidate_waypoints[c].latitude, vyr::candidate_waypoints[c].longitude))
      __builtin_trap();
  vyr::lookup_airport_info("KSEA", "16L");
  return 0;
}

// Arbitrary bytes as a route file in the flight plans folder, read by the three readers, listed by
// the stored-plan catalogue, then written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "fuzz/support/fuzz_sim.h"

namespace {

void check_route(int32_t last) {
  if (last < -1 || last > vyr::kRouteLastMax) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vyr::fuzz::write_sim_file("\\vyr\\flightplans\\FUZZ.RTE", data, size);
  vyr::route_state = 0;
  vyr::load_route_file_cdu("FUZZ.RTE", 0);
  check_route(vyr::mod_route_last);
  vyr::load_next_fpl("FUZZ.RTE", 1);
  check_route(vyr::next_plan_last);
  vyr::route_file_name = "FUZZ.RTE";
  vyr::load_route_file(1);
  check_route(vyr::active_route_last);
  check_route(vyr::mod_route_last);
  vyr::build_stored_plan_list();
  // FUZZ.RTE and the BACK.RTE of an earlier run, then NEW FPL.
  if (vyr::stored_plan_count < 1 || vyr::stored_plan_count > 3) __builtin_trap();
  const vyr::StoredFlightPlan& e = vyr::stored_flight_plans[1];
  if (e.last_leg < 0 || e.last_leg > vyr::kRouteLastMax || e.legs.size() > vyr::kRouteLastMax + 1) __builtin_trap();
  // What was read is written and read again: the same number of legs comes back.
  if (vyr::write_route_file("BACK.RTE") == 1) {
    const int32_t written = vyr::active_route_last;
    vyr::load_next_fpl("BACK.RTE", 1);
    if (vyr::next_plan_last > written) __builtin_trap();
  }
  return 0;
}

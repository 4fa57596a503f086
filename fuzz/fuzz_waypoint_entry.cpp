// Arbitrary bytes as a typed waypoint entry through the lookup, over a small database and route.
#include <cstddef>
#include <cstdint>
#include <string>

#include "flightplan/route.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"

namespace {

// Fills small navaid, intersection and airport tables and a three-leg route once per process, then
// looks up each input as a typed entry under two filters, trapping if the candidate count leaves
// its range.
void add(vyr::NavRecord* table, int32_t& count, const char* ident, double lat, double lon,
         const char* kind) {
  // The count is raised first, so from 0 the first record lands in slot 1 and the count is also
  // the last filled index.
  vyr::NavRecord& r = table[++count];
  r = vyr::NavRecord{};
  vyr::set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  vyr::set_text(r.kind, kind);
}

void setup() {
  using namespace vyr;
  navaid_count = intersection_count = airport_count = 0;
  add(navaid_table, navaid_count, "ABC", 0.0, 0.0, "V");
  add(navaid_table, navaid_count, "DEF", 0.0, 10.0, "V");
  // Repeats ABC far from the first one, so a single ident matches several records.
  add(navaid_table, navaid_count, "ABC", 50.0, 50.0, "N");
  add(intersection_table, intersection_count, "ABC", 1.0, 1.0, "I");
  add(intersection_table, intersection_count, "5020N", 1.0, 1.0, "I");
  add(airport_table, airport_count, "KDEF", 0.5, 9.0, "APT");
  build_navaid_letter_index();
  mod_route[0].ident = "KDEF";
  mod_route[1].ident = "WPT99";
  mod_route[2].ident = "ABC07";
  mod_route_last = 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setup(), true);
  (void)ready;
  std::string text(reinterpret_cast<const char*>(data), size);
  // The step of 3 runs filters 0 and 3 only.
  for (int32_t filter = 0; filter <= 3; filter += 3) {
    // Set again on each pass, so the second filter gets the raw text even if the lookup altered
    // it.
    vyr::lookup_ident = text;
    vyr::lookup_waypoint_entry(filter);
    if (vyr::candidate_count < 0 || vyr::candidate_count > vyr::kCandidateMax) __builtin_trap();
    vyr::find_navaid_by_ident(text, text.substr(0, 3), 0.0, 0.0);
  }
  return 0;
}

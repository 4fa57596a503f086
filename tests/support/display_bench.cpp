/*
 * Prepares what the display tests draw: navigation tables loaded from the example folder, then an
 * active route filled by looking idents up in those tables, so loading comes first.
 */
#include "tests/support/display_bench.h"

#include <cstring>

#include "frame/module_state.h"
#include "navdb/nav_tables.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {

bool load_example_world() {
  sim_folder = example_sim_folder();
  load_nav_database();
  return airport_count > 0;
}

bool fly_idents(std::initializer_list<const char*> idents, int32_t active) {
  active_route_last = -1;
  bool all_found = true;
  for (const char* id : idents) {
    RouteLeg& leg = active_route[++active_route_last];
    leg = RouteLeg{};
    // Handled before the table lookup, yet the row still takes an index: in KSEA, SEA, TCM, DISCO,
    // OLM the active index 4 is OLM.
    if (std::strcmp(id, "DISCO") == 0) {
      make_disco_leg(leg);
      continue;
    }
    leg.ident = id;
    const bool airport = std::strlen(id) == 4;
    const NavRecord* table = airport ? airport_table : navaid_table;
    const int32_t count = airport ? airport_count : navaid_count;
    bool found = false;
    // Records start at index 1, and the first match wins.
    for (int32_t i = 1; i <= count && !found; ++i) {
      if (std::strcmp(table[i].ident, id) != 0) continue;
      leg.lat = table[i].latitude;
      leg.lon = table[i].longitude;
      leg.type = airport ? "APT" : "VOR";
      found = true;
    }
    all_found = all_found && found;
  }
  active_wpt_index = active;
  return all_found;
}

}  // namespace vyr::test

/*
 * Builds a fixed test route by looking up each identifier in the navigation tables, which must be
 * loaded first. A waypoint that is not found keeps its leg, without a position, and makes the
 * result false.
 */
#include "tests/support/c17mfd_route.h"

#include <cstring>

#include "flightplan/route.h"
#include "navdb/nav_tables.h"

namespace vyr::test {

bool c17mfd_fly_seattle_portland() {
  const char* idents[] = {"KSEA", "SEA", "TCM", "DISCO", "OLM", "BTG", "PDX", "KPDX"};
  active_route_last = -1;
  bool all_found = true;
  for (const char* id : idents) {
    RouteLeg& leg = active_route[++active_route_last];
    leg = RouteLeg{};
    leg.ident = id;
    if (std::strcmp(id, "DISCO") == 0) continue;
    // Length picks the table: four letters (KSEA) mean an airport, three (SEA) a navaid.
    const bool airport = std::strlen(id) == 4;
    const NavRecord* table = airport ? airport_table : navaid_table;
    const int32_t count = airport ? airport_count : navaid_count;
    bool found = false;
    // Rows count from 1 up to and including count; the first match wins.
    for (int32_t i = 1; i <= count && !found; ++i) {
      if (std::strcmp(table[i].ident, id) != 0) continue;
      leg.lat = table[i].latitude;
      leg.lon = table[i].longitude;
      leg.type = airport ? "APT" : "VOR";
      found = true;
    }
    all_found = all_found && found;
  }
  active_wpt_index = 4;
  return all_found;
}

}  // namespace vyr::test

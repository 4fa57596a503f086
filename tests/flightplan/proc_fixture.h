// Small procedure fixtures: airport slots with made-up positions, built leg lists written from
// idents, and route segments marked by hand.
#pragma once
#include <string>
#include <vector>

#include "flightplan/approach_lists.h"
#include "flightplan/route.h"
#include "flightplan/selection_lists.h"
#include "navdb/airport_slots.h"
#include "navdb/nav_tables.h"
#include "tests/flightplan/route_fixture.h"

namespace vyr::test {

// Fills the global airport slots, built leg lists and navaid table with fixed values, so that
// procedure tests need no data files. The built lists and the navaid table are filled from entry
// 1, their counts being the index of the last entry, while route legs are marked and read back by
// index from 0. Nothing here restores the globals afterwards.
inline void set_slot(int32_t n, const char* ident, double lat, double lon) {
  set_text(airport_slots[n].ident, ident);
  airport_slots[n].latitude = lat;
  airport_slots[n].longitude = lon;
}

// Origin slot "KORG" and destination slot "KDST".
inline void set_airport_slots() {
  set_slot(1, "KORG", 39.0, -81.0);
  set_slot(2, "KDST", 45.0, -70.0);
}

inline double fix_lat(size_t i) { return 41.0 + static_cast<double>(i) * 0.1; }
inline double fix_lon(size_t i) { return -78.0 + static_cast<double>(i) * 0.1; }

// The count restarts at 0 and is raised before each store, so entry 0 is never written and an
// empty ident list leaves a count of 0. Positions follow the place in the list, not the ident: the
// third fix (i = 2) goes to list[3] at 41.2, -77.8.
inline void fill_built(BuiltLeg* list, int32_t& count, const std::vector<std::string>& idents,
                       const std::string& via) {
  count = 0;
  for (size_t i = 0; i < idents.size(); ++i) {
    BuiltLeg b;
    b.ident = idents[i];
    b.lat = fix_lat(i);
    b.lon = fix_lon(i);
    // The first fix has no leg leading to it within the procedure, so its via stays empty.
    b.via = i == 0 ? "" : via;
    list[++count] = b;
  }
}
inline void set_sid(const std::vector<std::string>& idents, const std::string& via = "SID1") {
  fill_built(sid_built_legs, sid_built_leg_count, idents, via);
}
inline void set_star(const std::vector<std::string>& idents, const std::string& via = "STAR1") {
  fill_built(star_built_legs, star_built_leg_count, idents, via);
}

struct ApproachFix {
  std::string ident;
  std::string role;
  std::string altitude_text;
};
// Numbered from 1 like the other lists, but via keeps its default.
inline void set_approach(const std::vector<ApproachFix>& fixes) {
  approach_built_leg_count = 0;
  for (size_t i = 0; i < fixes.size(); ++i) {
    BuiltLeg b;
    b.ident = fixes[i].ident;
    b.role = fixes[i].role;
    b.altitude_text = fixes[i].altitude_text;
    b.lat = 44.0 + static_cast<double>(i) * 0.1;
    b.lon = -71.0 + static_cast<double>(i) * 0.1;
    approach_built_legs[++approach_built_leg_count] = b;
  }
}

// Marks legs first..last of a route with a segment kind.
inline void mark(RouteLeg* route, int32_t first, int32_t last, const char* segment) {
  for (int32_t i = first; i <= last; ++i) route[i].segment = segment;
}

// Entry 0 is included, so the result holds last + 1 kinds.
inline std::vector<std::string> segments(const RouteLeg* route, int32_t last) {
  std::vector<std::string> out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].segment);
  return out;
}

// One VOR in the navaid table.
inline void add_vor(const char* ident, double lat, double lon, const char* freq) {
  NavRecord& r = navaid_table[++navaid_count];
  r = NavRecord{};
  set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  set_text(r.kind, "V");
  set_text(r.frequency, freq);
  // Rebuilt after each addition so that the index covers the new record.
  build_navaid_letter_index();
}

}  // namespace vyr::test

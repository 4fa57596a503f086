// Small routes written in the tests: legs named by ident, optionally with a via ("J1:ABC" is leg
// ABC on airway J1), at made-up positions.
#pragma once
#include <string>
#include <vector>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "navdb/waypoint_lookup.h"

namespace vyr::test {

// Leg i lies at latitude 40 + i/4 and longitude -80 + i/4, so leg 2 is at 40.5, -79.5 and no two
// legs share a position. The first and last legs are airports, also when there is just one leg. An
// empty list writes nothing and leaves last at -1. The caller keeps the list within the array.
inline void fill_route(RouteLeg* route, int32_t& last, const std::vector<std::string>& legs) {
  for (size_t i = 0; i < legs.size(); ++i) {
    RouteLeg leg;
    std::string text = legs[i];
    // Without a colon the via keeps its default and the whole text is the ident.
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
      leg.via = text.substr(0, colon);
      text = text.substr(colon + 1);
    }
    leg.ident = text;
    leg.lat = 40.0 + static_cast<double>(i) * 0.25;
    leg.lon = -80.0 + static_cast<double>(i) * 0.25;
    leg.type = i == 0 || i + 1 == legs.size() ? "APT" : "I";
    // The whole leg is replaced, so nothing an earlier test set on it survives; legs past the new
    // last one are left as they were.
    route[i] = leg;
  }
  last = static_cast<int32_t>(legs.size()) - 1;
}

inline void set_mod(const std::vector<std::string>& legs) { fill_route(mod_route, mod_route_last, legs); }
inline void set_active(const std::vector<std::string>& legs) {
  fill_route(active_route, active_route_last, legs);
}

inline std::vector<std::string> idents(const RouteLeg* route, int32_t last) {
  std::vector<std::string> out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
  return out;
}
inline std::vector<std::string> mod_idents() { return idents(mod_route, mod_route_last); }
inline std::vector<std::string> active_idents() { return idents(active_route, active_route_last); }

// Hold numbers of legs 0..last.
inline std::vector<uint32_t> hold_numbers(const RouteLeg* route, int32_t last) {
  std::vector<uint32_t> out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].hold_number);
  return out;
}

// A route of n legs: leg 0 "ORIG", legs W001.., the last "DEST".
inline std::vector<std::string> numbered_route(int n) {
  std::vector<std::string> legs{"ORIG"};
  for (int i = 1; i < n - 1; ++i) legs.push_back("W" + std::to_string(i));
  legs.push_back("DEST");
  return legs;
}

// The count grows to n but does not shrink, so a test that wants a shorter list sets
// candidate_count to 0 first.
inline void set_candidate(int32_t n, const char* ident, double lat, double lon, const char* kind,
                          const char* freq = "") {
  NavRecord& c = candidate_waypoints[n];
  c = NavRecord{};
  set_text(c.ident, ident);
  c.latitude = lat;
  c.longitude = lon;
  set_text(c.kind, kind);
  set_text(c.frequency, freq);
  if (candidate_count < n) candidate_count = n;
}

}  // namespace vyr::test

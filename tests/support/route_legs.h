// Route legs made by hand for the tests: a leg at a position with its waypoint type (and, when
// given, its frequency, airway and segment), and a list of them made the active route.
#pragma once
#include <string>
#include <vector>

#include "flightplan/route.h"

namespace vyr::test {

inline RouteLeg make_leg(const std::string& ident, double lat, double lon, const std::string& type,
                         const std::string& freq = "", const std::string& via = "",
                         const std::string& segment = "") {
  RouteLeg leg;
  leg.ident = ident;
  leg.lat = lat;
  leg.lon = lon;
  leg.type = type;
  leg.frequency = freq;
  leg.via = via;
  leg.segment = segment;
  return leg;
}

// The legs as the active route, its last index set.
inline void set_active_legs(const std::vector<RouteLeg>& legs) {
  for (size_t i = 0; i < legs.size(); ++i) active_route[i] = legs[i];
  active_route_last = static_cast<int32_t>(legs.size()) - 1;
}

// The idents of legs 0..last of a route.
inline std::vector<std::string> route_idents(const RouteLeg* route, int32_t last) {
  std::vector<std::string> out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
  return out;
}

// Stored plans the readers refuse as they refuse a missing file: gone, emptied, cut after the
// origin or inside a leg line, a leg off the earth or not given in numbers, junk (text nullptr:
// no file).
struct UnloadablePlanFile {
  const char* what;
  const char* text;
};
inline constexpr UnloadablePlanFile kUnloadablePlanFiles[] = {
    {"file gone", nullptr},
    {"file emptied", ""},
    {"header only", "CruiseAlt=24000\r\n[FlightPlan]\r\n"},
    {"cut after the origin", "[FlightPlan]\r\nKSEA 47.45018 -122.31233 APT ---\r\n"},
    {"a leg off the earth", "[FlightPlan]\nKSEA 47.45 -122.31 APT ---\nKPDX 145.59 -122.6 APT ---\n"},
    {"junk", "\x01\x02\x03\xff\xfe garbage\n"},
    {"cut inside the last leg line",
     "[FlightPlan]\r\nKSEA             47.45018  -122.31233  APT ---\r\nKPDX             45.58868  -12"},
    {"a sound file followed by binary junk",
     "[FlightPlan]\r\nKSEA 47.45018 -122.31233 APT ---\r\nKPDX 45.58868 -122.59817 APT ---\r\n\x7f" "ELF\x02\x01\xff\xfe\r\n"},
    {"prose after the marker", "[FlightPlan]\r\nThis is a note (0,0), not a plan.\r\nbut it sits among the plans.\r\n"},
    {"a latitude that is not wholly a number",
     "[FlightPlan]\r\nKSEA 47.45018 -122.31233 APT ---\r\nSEA 47.4x540 -122.31000 VOR 116.80\r\n"
     "KPDX 45.58868 -122.59817 APT ---\r\n"},
};

}  // namespace vyr::test

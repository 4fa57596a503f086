// What the pilot types where a waypoint is expected, resolved into candidate waypoints: an ident,
// a latitude/longitude, a place/bearing/distance, two places with a bearing each, or a
// five-character latitude/longitude code. And the navaid of a leg by its ident and position.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "navdb/nav_tables.h"

namespace vyr {

constexpr int32_t kCandidateMax = 250;
// Entries 1..candidate_count; entry 1 is the selected candidate the pages insert.
extern NavRecord candidate_waypoints[kCandidateMax + 1];
extern int32_t candidate_count;
extern NavRecord& selected_candidate;

// The entry to resolve; the place forms replace it with the place searched.
extern std::string lookup_ident;
// What a place/bearing entry says besides its place (magnetic degrees, -1 none; nm, 0 none).
extern double entry_bearing;
extern double entry_bearing2;
extern int32_t entry_distance;
// The position of the last latitude/longitude entry.
extern double entry_lat;
extern double entry_lon;

// Resolves lookup_ident into candidate_waypoints, nearest to the aircraft first. table_filter:
// 0 or less all tables, 1 navaids, 2 intersections, 3 airports.
void lookup_waypoint_entry(int32_t table_filter);

// The navaid_table index of the navaid with this ident, of a kind that fits `kind` ("INT" or
// empty: VORs only; otherwise the same first letter) and in the same whole degree of latitude;
// of several, the one nearest (lat, lon). 0 when none fits.
int32_t find_navaid_by_ident(std::string_view ident, std::string_view kind, double lat, double lon);

}  // namespace vyr

/*
 * Turns a typed waypoint entry into a numbered list of candidate records, and separately picks one
 * navaid by ident and position. lookup_waypoint_entry reads lookup_ident, tries the position and
 * place forms first and then a plain ident, and fills the list from the tables or, failing that,
 * from a five-character code. Input and results are shared globals, so a caller sets lookup_ident
 * before the call and reads the count, candidates and entry values before the next one. Candidates
 * and tables are numbered from 1, which leaves index 0 free to mean "none".
 */
#include "navdb/waypoint_lookup.h"
#include "navdb/navdb_reset.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/ident_index.h"
#include "navdb/magvar.h"
#include "platform/win32/text.h"

namespace vyr {

NavRecord candidate_waypoints[kCandidateMax + 1];
int32_t candidate_count = 0;
// An alias of slot 1, not a copy: sorting the list or overwriting that slot changes the selection
// with no further assignment.
NavRecord& selected_candidate = candidate_waypoints[1];

std::string lookup_ident;
// -1 means no bearing, because 0 is a valid one ("000").
double entry_bearing = -1.0;
double entry_bearing2 = -1.0;
int32_t entry_distance = 0;
double entry_lat = 0.0;
double entry_lon = 0.0;

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An empty text is not a number, so a slice that fell outside its source cannot pass as digits.
bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!is_digit(c)) return false;
  return true;
}

// 1-based character access.
char at(std::string_view s, size_t pos) { return pos >= 1 && pos <= s.size() ? s[pos - 1] : '\0'; }
// Characters from..to, both included and counted from 1: chars("N5020.5", 2, 3) is "50". An end
// past the text is cut, and a start outside it gives an empty view.
std::string_view chars(std::string_view s, size_t from, size_t to) {
  if (from < 1 || from > s.size() || to < from) return {};
  size_t end = std::min(to, s.size());
  return s.substr(from - 1, end - from + 1);
}

double distance_from_aircraft(const NavRecord& r) {
  double d = 0.0;
  double b = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, r.latitude, r.longitude, d, b);
  return d;
}

// Appends a record, or drops it once the list holds kCandidateMax. The limit acts in search order,
// before the sorting by distance. Frequency and elevation are written even when they do not apply,
// so no text of an earlier lookup stays in the slot.
void add_candidate(const NavRecord& r, bool navaid, bool airport) {
  if (candidate_count >= kCandidateMax) return;
  ++candidate_count;
  NavRecord& c = candidate_waypoints[candidate_count];
  set_text(c.ident, r.ident);
  c.latitude = r.latitude;
  c.longitude = r.longitude;
  set_text(c.kind, r.kind);
  set_text(c.frequency, navaid ? std::string_view(r.frequency) : std::string_view());
  set_text(c.elevation, airport ? std::string_view(r.elevation) : std::string_view());
}

void search_table(const NavRecord* table, int32_t count, int32_t cap, std::string_view ident,
                  bool navaid, bool airport) {
  // The count is held to the table's capacity so that the scan below cannot run past its end.
  if (count > cap) count = cap;
  // A true result means the matches were already handed to add_candidate; scanning as well would
  // list them twice.
  if (for_each_ident_match(table, count, ident, [&](int32_t i) { add_candidate(table[i], navaid, airport); }))
    return;
  for (int32_t i = 1; i <= count; ++i) {
    const char* id = table[i].ident;
    // Comparing the first character rejects most records before the whole ident has to be measured
    // and compared.
    if (id[0] != (ident.empty() ? '\0' : ident[0])) continue;
    if (std::string_view(id) != ident) continue;
    add_candidate(table[i], navaid, airport);
  }
}

// Appends to the present list without clearing it, so the caller sets candidate_count to 0 first.
// A filter above 3 searches no table.
void search_pass(std::string_view ident, int32_t table_filter) {
  bool all = table_filter <= 0;
  if (all || table_filter == 1)
    search_table(navaid_table, navaid_count, navaid_table_capacity, ident, true, false);
  if (all || table_filter == 2)
    search_table(intersection_table, intersection_count, intersection_table_capacity, ident, false,
                 false);
  if (all || table_filter == 3)
    search_table(airport_table, airport_count, airport_table_capacity, ident, false, true);
}

// Index of the candidate nearest the aircraft; the earlier one on equal distances.
int32_t nearest_candidate() {
  // Slot 1 is measured without looking at the count, so callers check for an empty list first.
  int32_t best = 1;
  double best_d = distance_from_aircraft(candidate_waypoints[1]);
  for (int32_t i = 2; i <= candidate_count; ++i) {
    double d = distance_from_aircraft(candidate_waypoints[i]);
    if (d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

void sort_candidates_by_distance() {
  if (candidate_count <= 1) return;
  int32_t n = candidate_count;
  // Each distance is worked out once and paired with its slot, instead of being recomputed in
  // every comparison.
  std::vector<std::pair<double, int32_t>> order;
  order.reserve(static_cast<size_t>(n));
  for (int32_t i = 1; i <= n; ++i) order.emplace_back(distance_from_aircraft(candidate_waypoints[i]), i);
  // Stable, so records at equal distance keep the search order: navaids, then intersections, then
  // airports.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The sorted records are collected in a second buffer because writing them straight into the
  // list would overwrite ones still to be moved.
  std::vector<NavRecord> sorted;
  sorted.reserve(static_cast<size_t>(n));
  for (const auto& o : order) sorted.push_back(candidate_waypoints[o.second]);
  for (int32_t i = 1; i <= n; ++i) candidate_waypoints[i] = sorted[static_cast<size_t>(i - 1)];
}

// The latitude/longitude shape: N/S, '.' at 6, E/W at 8, '.' at 14, 14 to 29 characters.
bool latlon_shape(std::string_view t) {
  if (t.size() < 14 || t.size() > 29) return false;
  char c1 = at(t, 1);
  char c8 = at(t, 8);
  return (c1 == 'N' || c1 == 'S') && at(t, 6) == '.' && (c8 == 'E' || c8 == 'W') && at(t, 14) == '.';
}

// Reads a text of that shape; false when a digit position holds no digit or a value is out of
// range (latitude above 90, longitude above 180, minutes of 60 or more).
bool read_latlon(std::string_view t, double& lat, double& lon) {
  static const size_t digit_positions[] = {2, 3, 4, 5, 7, 9, 10, 11, 12, 13};
  for (size_t p : digit_positions)
    if (!is_digit(at(t, p))) return false;
  // A text of 14 characters ends at the second point and has no longitude fraction digit to test.
  if (t.size() >= 15 && !is_digit(at(t, 15))) return false;
  // "N5020.5E01030.5" gives 20 + 0.5 = 20.5 and 30 + 0.5 = 30.5 minutes, hence 50.3417 north and
  // 10.5083 east.
  double lat_min = parse_int(chars(t, 4, 5)) + parse_double(chars(t, 6, 7));
  double lon_min = parse_int(chars(t, 12, 13)) + parse_double(chars(t, 14, 15));
  if (lat_min >= 60.0 || lon_min >= 60.0) return false;
  lat = parse_int(chars(t, 2, 3)) + lat_min / 60.0;
  lon = parse_int(chars(t, 9, 11)) + lon_min / 60.0;
  // Tested before the signs are set, so one upper limit serves both hemispheres. The outputs are
  // already written here and mean nothing when the result is false.
  if (lat > 90.0 || lon > 180.0) return false;
  if (at(t, 1) == 'S') lat = -lat;
  if (at(t, 8) == 'W') lon = -lon;
  return true;
}

// Three digits with a value of at most 360; -1 otherwise.
double read_bearing(std::string_view three) {
  // Both "000" and "360" are accepted and kept as 0 and 360; "361" gives -1.
  if (three.size() != 3 || !all_digits(three)) return -1.0;
  double v = parse_double(three);
  return v <= 360.0 ? v : -1.0;
}

bool is_hemisphere_letter(char c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; }

// A five-character latitude/longitude code ("5020N", "50S20"): its candidate, when it is one.
void read_code(std::string_view t) {
  if (t.size() != 5) return;
  char letter = 0;
  int32_t lat = 0;
  int32_t lon = 0;
  // A letter at the end leaves the longitude as typed; a letter in the middle adds 100 to it.
  // "5020N" starts as 50 and 20, "50S20" as 50 and 120.
  if (is_hemisphere_letter(at(t, 5)) && all_digits(chars(t, 1, 4))) {
    letter = at(t, 5);
    lat = parse_int(chars(t, 1, 2));
    lon = parse_int(chars(t, 3, 4));
  } else if (is_hemisphere_letter(at(t, 3)) && all_digits(chars(t, 1, 2)) && all_digits(chars(t, 4, 5))) {
    letter = at(t, 3);
    lat = parse_int(chars(t, 1, 2));
    lon = 100 + parse_int(chars(t, 4, 5));
  } else {
    return;
  }
  // The middle-letter form can reach 199, so "50N85" (185) is refused and the list stays as it
  // was.
  if (lat > 90 || lon > 180) return;
  double la = lat;
  double lo = lon;
  // The letter picks a quadrant, not one hemisphere: N is north and west, E north and east, S
  // south and east, W south and west. "5020N" becomes 50, -20 and "50S20" becomes -50, 120.
  switch (letter) {
    case 'N': lo = -lo; break;
    case 'E': break;
    case 'S': la = -la; break;
    default: la = -la; lo = -lo; break;  // 'W'
  }
  candidate_count = 1;
  NavRecord& c = candidate_waypoints[1];
  set_text(c.ident, t);
  c.latitude = la;
  c.longitude = lo;
  set_text(c.kind, "O");
  set_text(c.frequency, "");
  set_text(c.elevation, "");
}

}  // namespace

// The entry position is not cleared here; it keeps the last latitude/longitude entry. A text with
// the latitude/longitude shape but unreadable values skips the place forms and is searched as an
// ident.
void lookup_waypoint_entry(int32_t table_filter) {
  candidate_count = 0;
  entry_distance = 0;
  entry_bearing = -1.0;
  entry_bearing2 = -1.0;
  const std::string text = lookup_ident;

  if (latlon_shape(text)) {
    double lat = 0.0;
    double lon = 0.0;
    if (read_latlon(text, lat, lon)) {
      entry_lat = lat;
      entry_lon = lon;
      char name[48];
      // One above the highest number in use, padded to two digits: after 7 comes "WPT08", after 99
      // "WPT100".
      std::snprintf(name, sizeof name, "WPT%02lld",
                    static_cast<long long>(highest_generated_number("WPT") + 1));
      candidate_count = 1;
      NavRecord& c = candidate_waypoints[1];
      set_text(c.ident, name);
      c.latitude = lat;
      c.longitude = lon;
      set_text(c.kind, "I");
      set_text(c.frequency, "");
      set_text(c.elevation, "");
      return;
    }
  } else if (text.size() >= 8 && text.size() <= 29) {
    size_t slash = text.find('/');
    if (slash != std::string::npos && slash >= 3) {
      // The three characters before the slash are the bearing and all before them is the place:
      // "ABC270/15" splits into "ABC", 270 and "15".
      double b1 = read_bearing(std::string_view(text).substr(slash - 3, 3));
      std::string place = text.substr(0, slash - 3);
      std::string rest = text.substr(slash + 1);
      if (b1 >= 0.0 && parse_double(rest) > 0.0) {
        // Place/bearing/distance.
        entry_distance = saturate_i32(parse_double(rest));
        entry_bearing = b1;
        // The candidates are the places themselves; they are not moved along the bearing. The
        // caller finds bearing and distance in the entry values.
        lookup_ident = place;
        search_pass(lookup_ident, table_filter);
        if (candidate_count == 0) read_code(lookup_ident);
        sort_candidates_by_distance();
        return;
      }
      double b2 = -1.0;
      std::string place2;
      if (text.size() > 12 && rest.size() >= 3) {
        // The second bearing is the last three characters: "ABC270/DEF180" gives 180 and the place
        // "DEF".
        b2 = read_bearing(std::string_view(text).substr(text.size() - 3));
        place2 = rest.substr(0, rest.size() - 3);
      }
      if (b1 >= 0.0 && b2 >= 0.0) {
        // Place-bearing/place-bearing: the intersection of the two bearings.
        entry_bearing = b1;
        entry_bearing2 = b2;
        lookup_ident = place;
        search_pass(lookup_ident, table_filter);
        if (candidate_count == 0) return;
        // Copied by value, since the second search reuses the same slots.
        NavRecord place1 = candidate_waypoints[nearest_candidate()];
        // The first place is kept in the picked_wpt values because the list will end up holding
        // only the second.
        picked_wpt_ident = place1.ident;
        picked_wpt_lat = place1.latitude;
        picked_wpt_lon = place1.longitude;
        picked_wpt_kind = place1.kind;
        picked_wpt_freq = place1.frequency;
        picked_wpt_elevation = place1.elevation;
        lookup_ident = place2;
        candidate_count = 0;
        search_pass(lookup_ident, table_filter);
        if (candidate_count == 0) return;
        NavRecord second = candidate_waypoints[nearest_candidate()];
        candidate_waypoints[1] = second;
        candidate_count = 1;
        // The typed bearings are magnetic, so each gets the variation at its own place added: 270
        // with a variation of 3 is passed on as 273.
        int32_t var1 = magvar_at_position(saturate_i32(place1.latitude), saturate_i32(place1.longitude));
        int32_t var2 = magvar_at_position(saturate_i32(second.latitude), saturate_i32(second.longitude));
        double lat = 0.0;
        double lon = 0.0;
        if (radial_intersection(place1.latitude, place1.longitude, b1 + var1, second.latitude,
                                second.longitude, b2 + var2, lat, lon) == -99) {
          // With no usable crossing the list is emptied, and stays so unless the second place's
          // text reads as a five-character code.
          candidate_count = 0;
          read_code(lookup_ident);
          return;
        }
        // The one candidate keeps the second place's ident and kind but takes the position of the
        // crossing.
        candidate_waypoints[1].latitude = lat;
        candidate_waypoints[1].longitude = lon;
        return;
      }
      if (b1 >= 0.0 && b2 < 0.0 && text.size() <= 12) {
        // A place and a bearing with neither a distance nor a second place.
        entry_bearing = -1.0;
        // The count is still 0, so the caller gets an empty list and the raw text is not searched
        // as an ident.
        return;
      }
    }
  }

  // An ident (and any text that fits no form).
  search_pass(lookup_ident, table_filter);
  // The tables come first, so a stored ident that looks like a code wins over its reading as a
  // position.
  if (candidate_count == 0) read_code(lookup_ident);
  sort_candidates_by_distance();
}

// Uses the letter index to visit only the stretches of navaid_table whose idents start with the
// right character, then filters by ident, kind and latitude before measuring any distance.
int32_t find_navaid_by_ident(std::string_view ident, std::string_view kind, double lat, double lon) {
  char first = ident.empty() ? '\0' : ident[0];
  bool vor_only = kind.empty() || kind == "INT";
  int32_t whole_lat = saturate_i32(lat);
  int32_t count = navaid_count > navaid_table_capacity ? navaid_table_capacity : navaid_count;
  int32_t runs = navaid_letter_index_count > navaid_letter_index_capacity ? navaid_letter_index_capacity
                                                                          : navaid_letter_index_count;
  int32_t best = 0;
  double best_d = 0.0;
  for (int32_t r = 1; r <= runs; ++r) {
    // The loop goes on after a match because a letter may have more than one run.
    if (navaid_letter_index[r].letter[0] != first) continue;
    for (int32_t i = navaid_letter_index[r].first; i >= 1 && i <= count; ++i) {
      const NavRecord& rec = navaid_table[i];
      // A run has no stored length; it ends where the first character changes.
      if (rec.ident[0] != first) break;
      if (std::string_view(rec.ident) != ident) continue;
      if (vor_only ? std::string_view(rec.kind) != "V" : rec.kind[0] != kind[0]) continue;
      // A record whose latitude converts to another whole number is out, however near it lies.
      if (saturate_i32(rec.latitude) != whole_lat) continue;
      double d = 0.0;
      double b = 0.0;
      great_circle_dist_brg(lat, lon, rec.latitude, rec.longitude, d, b);
      // The first fit is taken at any distance. After that only a strictly nearer one replaces it,
      // so the lower index wins a tie.
      if (best == 0 || d < best_d) {
        best = i;
        best_d = d;
      }
    }
  }
  return best;
}

}  // namespace vyr

namespace vyr {

// Puts the globals defined above back to their starting values. selected_candidate needs no line
// because it refers to slot 1.
void reset_waypoint_lookup_globals() {
  reset_value(candidate_waypoints);
  candidate_count = 0;
  reset_value(lookup_ident);
  entry_bearing = -1.0;
  entry_bearing2 = -1.0;
  entry_distance = 0;
  entry_lat = 0.0;
  entry_lon = 0.0;
}

}  // namespace vyr

/*
 * Looks an airport up by ident in the navdata text files and spreads its data over the route, the
 * VNAV target and the airport globals. set_route_airport finds a line with a usable position,
 * refreshes the parking position (not in mode 2) and empties the runway list; it then either
 * writes a leg or elevation and returns, or rebuilds the list. Traffic patterns are merged in
 * last, because they are matched by runway designator. An airport that is not found leaves all
 * this state as it was.
 */
#include "flightplan/route_airports.h"
#include "flightplan/flightplan_reset.h"

#include "flightplan/messages.h"

#include <string>
#include <optional>
#include <vector>

#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/vnav.h"
#include "navdb/geodesy.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

// Row numbers index the array directly, hence the extra element. Entries behind
// airport_runway_count may hold leftovers of an earlier airport, so read no further than the
// count.
RunwayRecord airport_runways[slot_runway_capacity + 1];
int32_t airport_runway_count = 0;
int32_t selected_runway = -999;
double parking_lat = 0.0;
double parking_lon = 0.0;
double parking_heading = 0.0;
std::string loaded_airport_ident;
std::string last_set_airport_elevation;
std::string route_airport_elevation;
int32_t runway_list_first = 0;

namespace {

constexpr size_t kRouteAirportPiece = 1498;
// A longer parking line is read in pieces, each split into fields on its own: 700 characters give
// 299, 299 and 102.
constexpr size_t kParkingLinePiece = 299;
constexpr int32_t kAirportTokens = 24;

std::string first_word_upper(std::string_view line) {
  std::vector<std::string_view> words;
  split_tokens(line, words);
  if (words.empty()) return {};
  return to_upper_ascii(words[0]);
}

// Right-hand traffic patterns of the airport's runways from apt_additional_info.txt.
void read_runway_patterns(std::string_view ident) {
  if (airport_runway_count < 1) return;
  LineReader reader(sim_path("\\vyr\\Navdata\\apt_additional_info.txt"));
  if (!reader.is_open()) return;
  // The ident is used as given while the file's word is upper-cased, so it has to come in upper
  // case to match.
  const std::string header = "[" + std::string(ident) + "]";
  bool in_section = false;
  std::string_view line;
  while (reader.next(line)) {
    std::string word = first_word_upper(line);
    if (!in_section) {
      // Only idents of up to four characters fit the six characters a header is compared on.
      if (word.substr(0, 6) == header) in_section = true;
      continue;
    }
    if (!word.empty() && word[0] == ']') break;
    if (word.substr(0, 3) != "RWY") continue;
    size_t eq = word.find('=');
    if (eq == std::string::npos) continue;
    // RWY9L=RIGHTPATTERN has its '=' at index 5, which gives the designator 9L; below it marks a
    // runway listed as 9L or 09L. The prefix test keeps eq at 3 or more, so eq - 3 cannot wrap.
    std::string designator = word.substr(3, eq - 3);
    std::string value = word.substr(eq + 1);
    if (value != "RIGHTPATTERN") continue;
    for (int32_t r = 1; r <= airport_runway_count; ++r) {
      std::string_view d(airport_runways[r].designator);
      if (d == designator || d == "0" + designator) airport_runways[r].right_pattern = 1;
    }
  }
}

// A slot behind the last leg can still hold a leg of an earlier, longer route, so everything but
// the map coordinates is reset.
void blank_new_leg(RouteLeg& leg) {
  int32_t map_x = leg.map_x, map_y = leg.map_y;
  leg = RouteLeg{};
  leg.map_x = map_x;
  leg.map_y = map_y;
}

// The latitude and longitude of an airport line (after its ident: name, elevation, latitude,
// longitude) are numbers of a place on the earth, as the airport table takes them.
bool airport_line_has_position(const std::string& line) {
  std::string_view tokens[kAirportTokens];
  int32_t count = 0;
  split_airport_line(airport_line_rest(line), tokens, kAirportTokens, count);
  if (count < 4) return true;  // no position to judge: the modes that need one stop later
  const std::optional<double> lat = number_field(tokens[2]);
  const std::optional<double> lon = number_field(tokens[3]);
  return lat && lon && is_valid_position(*lat, *lon);
}

// Leaves the leg's other fields alone: modes 3 and 5 keep leg 0's altitude, while the appending
// modes call blank_new_leg first.
void set_airport_leg(RouteLeg& leg, std::string_view ident, double lat, double lon) {
  leg.ident = std::string(ident);
  leg.lat = lat;
  leg.lon = lon;
  leg.type = "APT";
  leg.frequency.clear();
}

}  // namespace

const RunwayRecord* selected_airport_runway() {
  // selected_runway can outlast the list it was chosen from, since set_route_airport empties the
  // list without touching the index.
  if (selected_runway < 1 || selected_runway > airport_runway_count ||
      selected_runway > slot_runway_capacity)
    return nullptr;
  return &airport_runways[selected_runway];
}

double airport_elevation_feet(std::string_view text) { return number_field(text).value_or(-999.0); }

// Clears the position first, so a missing file or ident leaves zeros and not the previous
// airport's position.
void lookup_parking_position(std::string_view ident) {
  parking_lat = 0.0;
  parking_lon = 0.0;
  parking_heading = 0.0;
  if (parking_file.empty()) return;
  std::string design = "\\vyr\\Aircraft\\" + parking_file;
  LineReader reader(sim_path(design.c_str()));
  if (!reader.is_open()) return;
  std::string_view raw;
  while (reader.next(raw)) {
    // In a do loop, continue jumps to the condition at the bottom, so a piece that does not match
    // leads on to the next piece of the same line. This relies on raw being shortened before the
    // first test.
    do {
      std::string_view piece = raw.substr(0, kParkingLinePiece);
      raw.remove_prefix(piece.size());
      std::vector<std::string_view> f;
      split_tokens(piece, f);
      if (f.empty() || f[0] != ident) continue;
      // A parking line whose position or heading is not wholly a number is no parking position.
      const std::optional<double> lat = number_field(token_at(f, 1));
      const std::optional<double> lon = number_field(token_at(f, 2));
      const std::optional<double> heading = number_field(token_at(f, 3));
      if (!lat || !lon || !heading || !is_valid_position(*lat, *lon)) continue;
      parking_lat = *lat;
      parking_lon = *lon;
      parking_heading = *heading;
      if (parking_heading == 360.0) parking_heading = 0.0;
      return;
    } while (!raw.empty());
  }
}

void set_route_airport(std::string_view ident, uint32_t mode) {
  if (mode > 6 || ident.empty()) return;
  // The airport line the airport table keeps: one whose position is on the earth, in the main
  // file or else in the user's.
  std::string line;
  // A line in apts.txt with an unusable position does not end the search: the user's file is tried
  // next. No global has been written yet, so this return keeps the previous airport.
  if (!(find_airport_line("\\vyr\\Navdata\\apts.txt", ident, kRouteAirportPiece, line) &&
        airport_line_has_position(line)) &&
      !(find_airport_line("\\vyr\\Navdata\\apts_user.txt", ident, kRouteAirportPiece, line) &&
        airport_line_has_position(line)))
    return;

  if (mode != 2) lookup_parking_position(ident);
  // Emptied for every mode; modes 0 and 1 alone fill the list again below.
  airport_runway_count = 0;

  std::string_view tokens[kAirportTokens];
  int32_t count = 0;
  split_airport_line(airport_line_rest(line), tokens, kAirportTokens, count);
  const std::string elevation_text = count >= 2 ? std::string(tokens[1]) : std::string();
  const double elevation = airport_elevation_feet(elevation_text);
  // The 0.0 fallbacks reach no leg: a line with four fields or more has passed
  // airport_line_has_position, and a shorter one stops the leg modes below.
  const double lat = count >= 3 ? number_field(tokens[2]).value_or(0.0) : 0.0;
  const double lon = count >= 4 ? number_field(tokens[3]).value_or(0.0) : 0.0;

  // The leg modes need the airport's position; a line that stops before its longitude gives none.
  if (mode >= 2 && count < 4) return;
  switch (mode) {
    case 2: {
      route_airport_elevation = elevation_text;
      // An elevation of -999 means none, so the old target altitude is kept.
      if (elevation != -999.0) vnav_target_alt = elevation;
      if (active_route_last >= 0 && active_route_last <= kRouteLastMax) {
        RouteLeg& last = active_route[active_route_last];
        if (last.type == "APT" && last.ident == ident) {
          last.altitude = elevation;
          last.speed = -999.0;
        }
      }
      return;
    }
    case 3:
      set_airport_leg(active_route[0], ident, lat, lon);
      return;
    case 4: {
      // A full route takes no further leg.
      if (active_route_last >= kRouteLastMax) return;
      // An empty route has last index -1 and gets leg 0; one whose last index is 4 gets leg 5.
      active_route_last = active_route_last < 0 ? 0 : active_route_last + 1;
      RouteLeg& leg = active_route[active_route_last];
      blank_new_leg(leg);
      set_airport_leg(leg, ident, lat, lon);
      leg.altitude = elevation;
      route_airport_elevation = elevation_text;
      vnav_target_lat = lat;
      vnav_target_lon = lon;
      if (elevation != -999.0) vnav_target_alt = elevation;
      vnav_target_index = active_route_last;
      return;
    }
    case 5:
      set_airport_leg(mod_route[0], ident, lat, lon);
      return;
    case 6: {
      if (mod_route_last >= kRouteLastMax) return;
      mod_route_last = mod_route_last < 0 ? 0 : mod_route_last + 1;
      RouteLeg& leg = mod_route[mod_route_last];
      blank_new_leg(leg);
      set_airport_leg(leg, ident, lat, lon);
      return;
    }
    default:
      break;
  }

  // Modes 0 and 1: the runway list.
  for (int32_t i = 5; i <= count; ++i) {
    std::string_view group = tokens[i - 1];
    if (group.empty()) continue;
    if (airport_runway_count >= slot_runway_capacity) break;
    // A runway without its length, threshold or heading is left out, as the airport slot leaves it.
    RunwayRecord& rwy = airport_runways[airport_runway_count + 1];
    if (!parse_runway_group(group, rwy)) continue;
    ++airport_runway_count;
    if (rwy.display_heading == 0.0) rwy.display_heading = rwy.heading;
    // Cleared here because read_runway_patterns does nothing but set the flag to 1.
    rwy.right_pattern = 0;
  }
  read_runway_patterns(ident);

  loaded_airport_elevation = elevation_text;
  loaded_airport_ident = std::string(ident);
  last_set_airport_elevation = elevation_text;
  if (mode == 0) {
    active_route[0].altitude = elevation;
  } else {
    route_airport_elevation = elevation_text;
    if (active_route_last >= 0 && active_route_last <= kRouteLastMax) {
      RouteLeg& last = active_route[active_route_last];
      if (last.type == "APT" && last.ident == ident) {
        last.altitude = elevation;
        last.altitude_set = 0;
        last.speed = -999.0;
      }
    }
  }
  runway_list_first = 1;
  mcu_runway_list_first = 1;
  append_message("APT '" + std::string(ident) + "' Set");
}

}  // namespace vyr

namespace vyr {

// Repeats the initial values at the top of the file, so a change to one has to be made to the
// other.
void reset_route_airports_globals() {
  reset_value(airport_runways);
  airport_runway_count = 0;
  selected_runway = -999;
  parking_lat = 0.0;
  parking_lon = 0.0;
  parking_heading = 0.0;
  reset_value(loaded_airport_ident);
  reset_value(last_set_airport_elevation);
  reset_value(route_airport_elevation);
  runway_list_first = 0;
}

}  // namespace vyr

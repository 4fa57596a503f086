#include "navdb/airway_fixes.h"
#include "navdb/navdb_reset.h"

#include <string_view>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/nav_text.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

uint32_t airway_entry_candidate = 0;
int32_t airway_fix_sel_index = 0;

namespace {

// The data files are read in pieces of a fixed size; a longer line goes on as a further line.
template <typename Fn>
void for_each_piece(std::string_view line, size_t piece, Fn fn) {
  if (line.empty()) {
    fn(line);
    return;
  }
  for (size_t at = 0; at < line.size(); at += piece) fn(line.substr(at, piece));
}

std::string reference_fix_ident(AirwayReference reference) {
  const bool active = reference == AirwayReference::ActiveRoute;
  const RouteLeg* route = active ? active_route : mod_route;
  int32_t last = active ? active_route_last : mod_route_last;
  if (last > kRouteLastMax) last = kRouteLastMax;
  if (mod_wpt_index < 0 || mod_wpt_index > last) return std::string();
  return route[mod_wpt_index].ident;
}

}  // namespace

void list_airway_fixes(const std::string& airway_in, AirwayReference reference) {
  candidate_count = 0;
  airway_entry_candidate = 0;
  airway_fix_sel_index = 0;
  // An index outside the route gives no reference fix: nothing on the airway can match it.
  std::string ref = reference_fix_ident(reference);
  bool have_ref = mod_wpt_index >= 0 && mod_wpt_index <= kRouteLastMax;
  std::string airway = airway_in;
  if (!airway.empty() && airway[0] == '#') airway.erase(0, 1);

  LineReader reader(sim_path("\\vyr\\navdata\\awys.txt"));
  if (!reader.is_open()) return;

  std::string tok[5];
  bool found = false;
  bool stop = false;
  std::vector<std::string_view> tokens;
  std::string_view line;
  while (!stop && reader.next(line)) {
    for_each_piece(line, 199, [&](std::string_view piece) {
      if (stop) return;
      split_tokens(piece, tokens);
      // A token the line lacks is empty; a line without a fix names none and is passed over,
      // so it neither repeats the fix before it nor ends the airway's block.
      for (size_t i = 0; i < 5; ++i) tok[i] = i < tokens.size() ? std::string(tokens[i]) : std::string();
      if (tok[2].empty()) return;
      if (tok[0] == airway) {
        // A fix whose position the fix table refuses is no fix of the airway here either: it is
        // neither listed nor matched as the reference fix.
        double lat = 0.0, lon = 0.0;
        if (!record_position(tok[3], tok[4], lat, lon)) return;
        if (candidate_count < kCandidateMax) {
          ++candidate_count;
          NavRecord& c = candidate_waypoints[candidate_count];
          c = NavRecord{};
          set_text(c.ident, tok[2]);
          c.latitude = lat;
          c.longitude = lon;
          set_text(c.airway, airway);
          if (have_ref && tok[2] == ref) {
            int32_t n = candidate_count;
            airway_entry_candidate = static_cast<uint32_t>(n);
            airway_fix_sel_index = n;
            gnsxls_airway_cursor = n;
            gnsxls_airway_page_no = (n + 15) / 16;
            found = true;
          }
        }
      } else if (found) {
        stop = true;
      }
    });
  }
  gnsxls_airway_title = found ? airway : airway + " (N/A)";
}

void lookup_airport_info(const std::string& ident, const std::string& key) {
  LineReader reader(sim_path("\\vyr\\navdata\\vyr_apts.txt"));
  if (!reader.is_open()) return;
  bool success = false;
  std::vector<std::string_view> tokens;
  std::string_view line;
  while (reader.next(line)) {
    for_each_piece(line, 1698, [&](std::string_view piece) {
      split_tokens(piece, tokens);
      if (tokens.empty() || tokens[0] != ident) return;
      for (size_t t = 5; t < tokens.size() && t < 25; ++t) {
        std::string_view token = tokens[t];
        // Split at the first two underscores that are not the token's first character.
        size_t u1 = token.find('_', 1);
        std::string_view k = u1 == std::string_view::npos ? token : token.substr(0, u1);
        if (k != key) continue;
        std::string_view value;
        if (u1 != std::string_view::npos) {
          size_t u2 = token.find('_', u1 + 1);
          value = token.substr(u1 + 1, u2 == std::string_view::npos ? std::string_view::npos : u2 - u1 - 1);
        }
        ref_nav_runway_data = std::string(value);
        success = true;
        break;
      }
    });
  }
  if (success) {
    smiths_scratchpad.clear();
  } else {
    smiths_message = "NOT FOUND IN DATABASE";
  }
}

}  // namespace vyr

namespace vyr {

void reset_airway_fixes_globals() {
  airway_entry_candidate = 0;
  airway_fix_sel_index = 0;
}

}  // namespace vyr

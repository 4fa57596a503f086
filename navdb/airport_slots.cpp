#include "navdb/airport_slots.h"
#include "navdb/navdb_reset.h"

#include <string>

#include "frame/module_state.h"
#include "navdb/airport_slot_links.h"
#include "navdb/nav_tables.h"
#include "navdb/nav_text.h"
#include "navdb/procedures.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

AirportSlot airport_slots[4];
std::string loaded_airport_elevation;

namespace {

constexpr size_t kAirportLinePiece = 1698;
constexpr int32_t kAirportLineTokens = 24;
constexpr int32_t kFirstRunwayToken = 5;

// Fields of an airport line are separated by blanks and tabs, as the airport table splits them.
bool field_gap(char c) { return c == ' ' || c == '\t'; }

// The line's ident: its first field, as the airport table reads it, when more follows it. A line
// of one field alone never names an airport.
bool line_ident(std::string_view line, std::string_view& ident, std::string_view& rest) {
  size_t start = 0;
  while (start < line.size() && field_gap(line[start])) ++start;
  size_t end = start;
  while (end < line.size() && !field_gap(line[end])) ++end;
  if (end == start || end == line.size()) return false;
  ident = line.substr(start, end - start);
  rest = line.substr(end + 1);
  return true;
}

char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether the upper-cased piece (CR and LF as spaces) would carry the wanted ident, without
// building it: most lines of the file are not the airport's.
bool piece_names(std::string_view piece, std::string_view wanted) {
  size_t at = 0;
  while (at < piece.size() && field_gap(piece[at])) ++at;
  piece.remove_prefix(at);
  if (piece.size() <= wanted.size()) return false;
  for (size_t i = 0; i < wanted.size(); ++i) {
    char c = piece[i];
    if (field_gap(c) || c == '\r' || c == '\n' || upper_ascii(c) != wanted[i]) return false;
  }
  char next = piece[wanted.size()];
  return field_gap(next) || next == '\r' || next == '\n';
}

}  // namespace

namespace {

// The first piece of the file whose ident is the wanted one and that `takes` (given the piece as
// read) accepts.
template <class Takes>
bool find_line(const char* design_path, std::string_view wanted, size_t piece_len, std::string& line,
               Takes&& takes) {
  if (wanted.empty()) return false;
  LineReader reader(sim_path(design_path));
  if (!reader.is_open()) return false;
  std::string_view raw;
  while (reader.next(raw)) {
    do {
      std::string_view piece = raw.substr(0, piece_len);
      raw.remove_prefix(piece.size());
      if (!piece_names(piece, wanted)) continue;
      std::string up = to_upper_ascii(piece);
      for (char& c : up)
        if (c == '\r' || c == '\n') c = ' ';
      std::string_view ident, rest;
      if (line_ident(up, ident, rest) && ident == wanted && takes(piece)) {
        line = up;
        return true;
      }
    } while (!raw.empty());
  }
  return false;
}

}  // namespace

bool find_airport_line(const char* design_path, std::string_view wanted, size_t piece_len,
                       std::string& line) {
  return find_line(design_path, wanted, piece_len, line, [](std::string_view) { return true; });
}

bool find_airport_record_line(const char* design_path, std::string_view wanted, size_t piece_len,
                              std::string& line, double& lat, double& lon) {
  return find_line(design_path, wanted, piece_len, line,
                   [&](std::string_view piece) { return airport_line_position(piece, lat, lon); });
}

std::string_view airport_line_rest(std::string_view line) {
  std::string_view ident, rest;
  if (!line_ident(line, ident, rest)) return {};
  return rest;
}

void split_airport_line(std::string_view rest, std::string_view* tokens, int32_t max_tokens,
                        int32_t& count) {
  count = 0;
  size_t i = 0;
  while (i < rest.size() && count < max_tokens) {
    while (i < rest.size() && field_gap(rest[i])) ++i;
    if (i >= rest.size()) break;
    size_t j = i;
    while (j < rest.size() && !field_gap(rest[j])) ++j;
    tokens[count++] = rest.substr(i, j - i);
    i = j;
  }
}

bool parse_runway_group(std::string_view group, RunwayRecord& rwy) {
  std::string g(group);
  for (char& c : g)
    if (c == '_') c = ' ';
  std::string_view sub[8];
  int32_t n = 0;
  split_airport_line(g, sub, 8, n);
  // Every sub-field comes from this group alone: one the group lacks is empty, so no runway takes
  // another's threshold, heading or ILS frequency.
  rwy = RunwayRecord{};
  set_proc_text(rwy.designator, sub[0]);
  // A runway is its length, its threshold on the earth (by the test every record position passes)
  // and its heading, each wholly a number: a group cut before them, or one that gives a text in
  // their place, would put a runway at 0/0 or point it north.
  const std::optional<double> length = number_field(sub[1]);
  const std::optional<double> heading = number_field(sub[4]);
  const std::optional<double> display_heading = n >= 8 ? number_field(sub[7]) : std::optional<double>(0.0);
  if (!length || !record_position(sub[2], sub[3], rwy.latitude, rwy.longitude) || !heading || !display_heading) {
    rwy = RunwayRecord{};
    return false;
  }
  rwy.length_ft = saturate_i32(*length);
  rwy.heading = *heading;
  set_proc_text(rwy.ils_frequency, sub[5]);
  set_proc_text(rwy.runway_text, sub[6]);
  rwy.display_heading = *display_heading;
  return true;
}

int32_t load_airport_slot(std::string_view ident, int32_t slot_no) {
  if (slot_no < 1 || slot_no > 2) return 0;
  AirportSlot& slot = airport_slots[slot_no];
  std::string line;
  bool found = false;
  // Only a line the airport table takes is the airport's: one whose position the table refuses
  // is passed over, and a later line (or apts_user.txt) may still hold the airport.
  double lat = 0.0, lon = 0.0;
  if (!ident.empty()) {
    slot.runway_count = 0;
    found = find_airport_record_line("\\vyr\\Navdata\\apts.txt", ident, kAirportLinePiece, line, lat, lon);
    if (!found) {
      slot.runway_count = 0;
      found = find_airport_record_line("\\vyr\\Navdata\\apts_user.txt", ident, kAirportLinePiece, line, lat, lon);
    }
  }
  if (!found) {
    // Nothing of the previous airport may be listed under a new ident: its ident, procedures and
    // lists go; the position and elevation stay.
    slot.runway_count = 0;
    slot.ident[0] = '\0';
    slot.sid_count = 0;
    slot.star_count = 0;
    slot.approach_count = 0;
    slot.approach_name_count = 0;
    slot.transition_count = 0;
    slot.sid_name_count = 0;
    slot.star_name_count = 0;
    slot.runway_name_count = 0;
    slot.approach_transition_count = 0;
    if (slot_no == 2) approach_name_list_count = 0;
    return 0;
  }

  std::string_view line_id, rest;
  line_ident(line, line_id, rest);
  std::string_view tokens[kAirportLineTokens];
  int32_t count = 0;
  split_airport_line(rest, tokens, kAirportLineTokens, count);
  for (int32_t i = kFirstRunwayToken; i <= count; ++i) {
    std::string_view group = tokens[i - 1];
    if (group.empty()) continue;
    if (slot.runway_count >= slot_runway_capacity) break;
    // A runway without its length, threshold or heading is left out; the next group takes its place.
    if (!parse_runway_group(group, slot.runways[slot.runway_count + 1])) continue;
    ++slot.runway_count;
  }

  std::string_view elevation = count >= 2 ? tokens[1] : std::string_view();
  // An elevation that is not a number is none: sea level, as a missing one.
  const double elevation_ft = number_field(elevation).value_or(0.0);
  if (slot_no == 1) set_departure_elevation(elevation_ft);
  loaded_airport_elevation = std::string(elevation);
  set_proc_text(slot.ident, line_id);
  slot.latitude = lat;
  slot.longitude = lon;
  offer_airport_candidate(slot.ident, slot.latitude, slot.longitude);
  slot.elevation_ft = saturate_i32(elevation_ft);

  if (slot_no == 1) {
    load_sids(slot.ident);
  } else {
    load_stars(slot.ident);
    load_approaches(slot.ident);
  }
  return 1;
}

}  // namespace vyr

namespace vyr {

void reset_airport_slots_globals() {
  reset_value(airport_slots);
  reset_value(loaded_airport_elevation);
}

}  // namespace vyr

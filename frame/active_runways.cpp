/*
 * Talks to the simulator through FSUIPC for two purposes: asking which runways are in use at an
 * airport, and placing the tower view at the destination. The runway query repeats its request
 * until an answer arrives or the polls run out, then turns the answer into display texts. The
 * tower position comes from the first source that has one: the airport's section in a text file,
 * the selected runway, or the destination leg itself. Each public operation opens its own FSUIPC
 * connection and must close it on every path after a successful open.
 */
#include "frame/active_runways.h"
#include "frame/frame_reset.h"

#include <cstring>
#include <optional>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/fsuipc_offsets.h"
#include "frame/key_values.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "platform/fsuipc/fsuipc.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

std::string active_runway_texts[kActiveRunwayTexts];

namespace {

// Upper limit on the rounds, so an airport that gets no answer cannot hold up the caller for ever.
constexpr int kRunwayPolls = 30;
// The tower stands this far off the runway threshold, this many degrees right of its heading.
constexpr double kTowerOffsetNm = 0.21;
constexpr double kTowerOffsetDeg = 15.0;
constexpr double kTowerHeightFt = 100.0;

// Also records the outcome in the shared fsuipc_open_ok. Only a caller that gets true has a
// connection to close.
bool open_fsuipc() {
  uint32_t result = 0;
  fsuipc_open_ok = fsuipc_open(0, &result, fsuipc_buffer, sizeof fsuipc_buffer) ? 1 : 0;
  return fsuipc_open_ok != 0;
}

// Only queues the value; nothing reaches the simulator until process() is called.
void write_i32(uint32_t offset, int32_t value) {
  uint32_t result = 0;
  fsuipc_write(offset, sizeof value, &value, &result);
}

void write_i64(uint32_t offset, int64_t value) {
  uint32_t result = 0;
  fsuipc_write(offset, sizeof value, &value, &result);
}

void process() {
  uint32_t result = 0;
  fsuipc_process(&result);
}

// "%02d%s\n" of a runway number and its designator code.
std::string runway_text(uint8_t number, uint8_t code) {
  std::string text = number < 10 ? "0" : "";
  text += std::to_string(number);
  text += fsuipc_runway_designator(code);
  text += '\n';
  return text;
}

// The destination's tower position from apt_additional_info.txt; false when the file gives none.
bool tower_from_file(const std::string& ident, double& lat, double& lon, double& alt) {
  LineReader reader(resolve_data_path(sim_folder, "\\vyr\\Navdata\\apt_additional_info.txt"));
  if (!reader.is_open()) return false;
  TowerViewSection section(ident);
  std::string_view line;
  while (!section.done() && reader.next(line)) section.line(line);
  // Zero for both coordinates counts as no position, which is also what remains when the section
  // is not found.
  if (section.lat == 0.0 && section.lon == 0.0) return false;
  // A tower needs both coordinates, as numbers, on the earth.
  if (!section.lat_given || !section.lon_given || !is_valid_position(section.lat, section.lon)) return false;
  lat = section.lat;
  lon = section.lon;
  alt = section.alt;
  return true;
}

bool tower_from_runway(double& lat, double& lon, double& alt) {
  // selected_runway is the runway's index in airport_runways (the MCU airport page stores it so).
  const RunwayRecord* selected = selected_airport_runway();
  if (selected == nullptr) return false;
  const RunwayRecord& rwy = *selected;
  // Runway heading, offset and magnetic variation are added and brought back below a full circle:
  // 350 + 15 + 5 = 370 becomes 10.
  double bearing = rwy.heading + kTowerOffsetDeg + magnetic_variation;
  if (bearing > 360.0) bearing -= 360.0;
  destination_point(rwy.latitude, rwy.longitude, bearing, kTowerOffsetNm, lat, lon);
  alt = 0.0;
  return true;
}

bool elevation_in_file(const char* design_path, const std::string& ident, double& elevation) {
  LineReader reader(resolve_data_path(sim_folder, design_path));
  if (!reader.is_open()) return false;
  std::string_view line;
  while (reader.next(line)) {
    // The first line that has both the ident and a numeric elevation wins; a matching line without
    // a number is passed over and the search goes on.
    if (airport_line_elevation(line, ident, elevation)) return true;
  }
  return false;
}

}  // namespace

TowerViewSection::TowerViewSection(std::string_view airport_ident) : ident(airport_ident) {}

// Takes the file one line at a time and keeps its place in state: 0 while looking for the
// airport's header, 1 inside its section, 2 when finished. Empty lines and lines starting with a
// semicolon are skipped throughout.
void TowerViewSection::line(std::string_view text) {
  if (state == 2 || text.empty() || text[0] == ';') return;
  if (state == 0) {
    const std::vector<std::string_view> words = split_tokens(text);
    const std::string_view first = token_at(words, 0);
    // The length is compared first, which makes sure the word has both brackets before its ends
    // are read. For a four-letter ident the header word must have 6 characters.
    if (first.size() == ident.size() + 2 && first.front() == '[' && first.back() == ']' &&
        iequals(first.substr(1, ident.size()), ident)) {
      state = 1;
    }
    return;
  }
  // Only a line starting with a closing bracket ends the section; lines without an equals sign are
  // ignored.
  if (text[0] == ']') {
    state = 2;
    return;
  }
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return;
  const std::string_view key = text.substr(0, eq);
  double* target = iequals(key, "TowerViewLat") ? &lat
                   : iequals(key, "TowerViewLon") ? &lon
                   : iequals(key, "TowerViewAlt") ? &alt
                                                  : nullptr;
  if (target == nullptr) return;
  // A value that holds no number is absent (and reported).
  const std::optional<double> v = key_value_number(KeyValue{"apt_additional_info.txt", key, text.substr(eq + 1)});
  if (!v) return;
  *target = *v;
  // The flags tell a coordinate given as 0 from one that is missing, which the value alone cannot
  // show.
  if (target == &lat) lat_given = true;
  if (target == &lon) lon_given = true;
}

// Expects the ident as the first word of the line and the elevation as the third. The output is
// left alone unless the result is true.
bool airport_line_elevation(std::string_view line, std::string_view ident, double& elevation) {
  const std::vector<std::string_view> words = split_tokens(line);
  if (ident.empty() || !iequals(token_at(words, 0), ident)) return false;
  // An elevation that is not a number gives none.
  const std::optional<double> v = number_field(token_at(words, 2));
  if (!v) return false;
  elevation = *v;
  return true;
}

// Clears the old texts first, so a failed open or a missing answer leaves empty texts and a single
// subpage instead of another airport's runways.
void query_active_runways(const std::string& ident) {
  for (std::string& text : active_runway_texts) text.clear();
  mcu_apt_subpages = 1;
  if (!open_fsuipc()) return;

  // Four ident characters, NUL-padded when shorter.
  char airport[4] = {};
  // Copies at most four characters. A four-letter ident fills the array without a NUL, so it must
  // be passed with its size and not as a C string.
  std::memcpy(airport, ident.data(), ident.size() < 4 ? ident.size() : 4);
  uint32_t result = 0;
  fsuipc_write(fsuipc_offset::kRunwayAirport, sizeof airport, airport, &result);
  write_i32(fsuipc_offset::kRunwayRequest, static_cast<int32_t>(fsuipc_offset::kRunwayAsk));
  process();

  uint8_t answer12[4] = {};
  uint8_t answer34[4] = {};
  bool answered = false;
  for (int poll = 0; poll < kRunwayPolls && !answered; ++poll) {
    char echo[4] = {};
    // Cleared in each round, so that only bytes read in this round can count as an answer.
    std::memset(answer12, 0, sizeof answer12);
    std::memset(answer34, 0, sizeof answer34);
    fsuipc_write(fsuipc_offset::kRunwayAirport, sizeof airport, airport, &result);
    write_i32(fsuipc_offset::kRunwayRequest, static_cast<int32_t>(fsuipc_offset::kRunwayAsk));
    fsuipc_read(fsuipc_offset::kRunwayAirport, sizeof echo, echo, &result);
    fsuipc_read(fsuipc_offset::kRunwayAnswer12, sizeof answer12, answer12, &result);
    fsuipc_read(fsuipc_offset::kRunwayAnswer34, sizeof answer34, answer34, &result);
    process();
    // A first runway number other than zero marks the answer as complete and ends the polling.
    answered = answer12[0] != 0;
  }

  if (answered) {
    // Each answer holds two pairs of bytes, a runway number followed by its designator code. A
    // number of 0 means the pair is unused, and its text stays empty.
    active_runway_texts[0] = runway_text(answer12[0], answer12[1]);
    if (answer12[2] != 0) active_runway_texts[1] = runway_text(answer12[2], answer12[3]);
    if (answer34[0] != 0) active_runway_texts[2] = runway_text(answer34[0], answer34[1]);
    if (answer34[2] != 0) active_runway_texts[3] = runway_text(answer34[2], answer34[3]);
    mcu_apt_subpages = 2;
  }
  // The request is set back to 0 whether or not an answer came, and it needs its own process call
  // before the connection closes.
  write_i32(fsuipc_offset::kRunwayRequest, 0);
  process();
  fsuipc_close();
}

void set_tower_view() {
  if (!open_fsuipc()) return;
  // Without a destination leg there is no tower to place.
  if (active_route_last < 0 || active_route_last > kRouteLastMax) {
    fsuipc_close();
    return;
  }
  const RouteLeg& dest = active_route[active_route_last];
  double lat = 0.0;
  double lon = 0.0;
  double alt = 0.0;
  // The runway is tried only when the file gives no position. If both fail, the tower goes to the
  // destination leg's own coordinates.
  if (!tower_from_file(dest.ident, lat, lon, alt) && !tower_from_runway(lat, lon, alt)) {
    double elevation = 0.0;
    // The standard airport list is searched before the user's list. If neither knows the airport,
    // the elevation is 0 and the tower stands at 100 ft.
    if (!elevation_in_file("\\vyr\\Navdata\\apts.txt", dest.ident, elevation) &&
        !elevation_in_file("\\vyr\\Navdata\\apts_user.txt", dest.ident, elevation)) {
      elevation = 0.0;
    }
    lat = dest.lat;
    lon = dest.lon;
    // Puts the view above the ground: an elevation of 433 ft gives 533.
    alt = elevation + kTowerHeightFt;
  }
  // The three values are queued and then sent by one process call, so the position is handed over
  // as a whole.
  write_i64(fsuipc_offset::kTowerLatitude, fsuipc_tower_latitude(lat));
  write_i64(fsuipc_offset::kTowerLongitude, fsuipc_tower_longitude(lon));
  write_i64(fsuipc_offset::kTowerAltitude, fsuipc_tower_altitude(alt));
  process();
  fsuipc_close();
}

}  // namespace vyr

namespace vyr {

void reset_active_runways_globals() {
  reset_value(active_runway_texts);
}

}  // namespace vyr

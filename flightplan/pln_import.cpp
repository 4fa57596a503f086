#include "flightplan/pln_import.h"

#include <cstdio>
#include <vector>

#include "flightplan/route_files.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

constexpr char kDegreeSign = static_cast<char>(0xB0);
constexpr char kUtf8Lead = static_cast<char>(0xC2);

std::string remove_all(std::string_view text, char c) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch != c) out += ch;
  }
  return out;
}

// An ident as a route file can hold it: no blanks (they would split it from its position) and no
// control characters.
std::string plain_ident(std::string_view text) {
  std::string out;
  for (char ch : text) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (u > 0x20 && u != 0x7F) out += ch;
  }
  return out;
}

void remove_first(std::string& text, char c) {
  size_t p = text.find(c);
  if (p != std::string::npos) text.erase(p, 1);
}

int32_t int_at(std::string_view text, size_t pos, size_t len) {
  if (pos >= text.size()) return 0;
  return parse_int(text.substr(pos, len));
}

// Hemisphere letter, then each ':'-separated field given at least two digits.
std::string pad_fields(std::string_view text) {
  if (text.empty()) return {};
  std::string out(1, text[0]);
  size_t start = 1;
  bool first = true;
  while (start <= text.size()) {
    size_t end = text.find(':', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view field = text.substr(start, end - start);
    if (!first) out += ':';
    if (field.size() < 2) out.append(2 - field.size(), '0');
    out.append(field);
    first = false;
    start = end + 1;
  }
  return out;
}

std::string format_waypoint_line(const std::string& ident, double lat, double lon, const std::string& type) {
  int n = std::snprintf(nullptr, 0, "%-8s %-3.5f %-3.5f  %s\r\n", ident.c_str(), lat, lon, type.c_str());
  if (n <= 0) return {};
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::snprintf(buf.data(), buf.size(), "%-8s %-3.5f %-3.5f  %s\r\n", ident.c_str(), lat, lon, type.c_str());
  return std::string(buf.data(), static_cast<size_t>(n));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The hemisphere letter a latitude (N, S) or a longitude (E, W) begins with.
bool is_hemisphere(char c, bool longitude) {
  const char u = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return longitude ? (u == 'E' || u == 'W') : (u == 'N' || u == 'S');
}

// Digits at text[i], at least min and at most max of them; i moves past them.
bool take_digits(std::string_view text, size_t& i, size_t min, size_t max) {
  size_t n = 0;
  while (i < text.size() && is_digit(text[i]) && n <= max) {
    ++i;
    ++n;
  }
  return n >= min && n <= max;
}

void skip_blanks(std::string_view text, size_t& i) {
  while (i < text.size() && is_blank(text[i])) ++i;
}

// A key=value position field as the plans write it: hemisphere letter, degrees, "*", blank,
// minutes with two decimals and an apostrophe ("N47* 26.96'"). Whole minutes and a missing
// apostrophe read the same and are taken; any other text is no position.
bool is_kv_position_form(std::string_view field, bool longitude) {
  size_t i = 0;
  skip_blanks(field, i);
  if (i >= field.size() || !is_hemisphere(field[i], longitude)) return false;
  ++i;
  if (!take_digits(field, i, 1, longitude ? 3 : 2)) return false;
  if (i >= field.size() || field[i] != '*') return false;
  ++i;
  skip_blanks(field, i);
  if (!take_digits(field, i, 1, 2)) return false;
  if (i < field.size() && field[i] == '.') {
    ++i;
    if (!take_digits(field, i, 2, 2)) return false;
  }
  if (i < field.size() && field[i] == '\'') ++i;
  skip_blanks(field, i);
  return i == field.size();
}

// An AceXML position part (its 0xC2 bytes removed) as the plans write it: hemisphere letter,
// degrees, the degree sign 0xB0, minutes, an apostrophe, seconds; the reading stops at the
// seconds' ".", "," or double quote ("N47\xB0 26' 57.00\"").
bool is_acexml_position_form(std::string_view part, bool longitude) {
  if (part.empty() || !is_hemisphere(part[0], longitude)) return false;
  size_t i = 1;
  skip_blanks(part, i);
  if (!take_digits(part, i, 1, longitude ? 3 : 2)) return false;
  if (i >= part.size() || part[i] != kDegreeSign) return false;
  ++i;
  skip_blanks(part, i);
  if (!take_digits(part, i, 1, 2)) return false;
  if (i >= part.size() || part[i] != '\'') return false;
  ++i;
  skip_blanks(part, i);
  if (!take_digits(part, i, 1, 2)) return false;
  return i == part.size() || part[i] == '.' || part[i] == ',' || part[i] == '"';
}

// A normalised position whose fields stand where dms_text_to_degrees reads them: degrees two digits
// (a longitude's two or three), minutes and seconds two and below 60, and the whole within 90
// (180) degrees. "N100:40:48" would read as N10:04:08, so a position that does not fit its fields
// is no position. Missing trailing fields read as 0.
bool dms_text_fits(std::string_view text, bool longitude) {
  if (text.empty() || !is_hemisphere(text[0], longitude)) return false;
  size_t start = 1;
  int32_t values[3] = {0, 0, 0};
  for (int field = 0; start <= text.size(); ++field) {
    size_t end = text.find(':', start);
    if (end == std::string_view::npos) end = text.size();
    const size_t width = end - start;
    if (field > 2) return false;
    const bool wide_degrees = field == 0 && longitude && width == 3;
    if (width != 2 && !wide_degrees) return false;
    for (size_t i = start; i < end; ++i) {
      if (!is_digit(text[i])) return false;
      values[field] = values[field] * 10 + (text[i] - '0');
    }
    start = end + 1;
  }
  if (values[1] >= 60 || values[2] >= 60) return false;
  const int32_t limit = longitude ? 180 : 90;
  return values[0] < limit || (values[0] == limit && values[1] == 0 && values[2] == 0);
}

void signed_degrees(const std::string& lat_text, const std::string& lon_text, double& lat, double& lon) {
  dms_text_to_degrees(lat_text, lon_text, lat, lon);
  if (!lat_text.empty() && (lat_text[0] == 'S' || lat_text[0] == 's')) lat = -lat;
  if (!lon_text.empty() && (lon_text[0] == 'W' || lon_text[0] == 'w')) lon = -lon;
}

// The fields of a key=value waypoint text after its ident, split at ','.
std::vector<std::string_view> comma_fields(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

struct PlnState {
  bool acexml = false;
  std::string departure;
  bool extra_field = false;
  bool unreadable = false;  // a waypoint that cannot be read whole: no plan
  // AceXML waypoint being read.
  bool in_waypoint = false;
  std::string ident;
  std::string type_text;
  std::string lat_part, lon_part;
  std::string last_type = "I";
};

void key_value_line(std::string_view line, PlnState& st, std::string& out) {
  if (line.find("departure_id=") != std::string_view::npos) {
    std::string_view id = line.size() > 13 ? line.substr(13, 4) : std::string_view();
    st.departure = remove_all(remove_all(id, ' '), ',');
  }
  if (line.find("waypoint.0") != std::string_view::npos) {
    std::string rest = remove_all(line.size() > 11 ? line.substr(11) : std::string_view(), ' ');
    if (rest.compare(0, st.departure.size(), st.departure) != 0) st.extra_field = true;
  }
  if (line.find("waypoint.") == std::string_view::npos) return;
  size_t eq = line.find('=');
  std::string_view rest;
  if (eq != std::string_view::npos) rest = line.substr(eq + 1);
  else rest = line.size() > 11 ? line.substr(11) : std::string_view();
  std::vector<std::string_view> fields = comma_fields(rest);
  size_t ident_field = st.extra_field ? 1 : 0;
  // A waypoint line without an ident or a position in the plans' form cannot be read; the plan
  // is refused rather than flown without it.
  if (fields.size() <= ident_field) {
    st.unreadable = true;
    return;
  }
  std::string ident = plain_ident(fields[ident_field]);
  std::string type = "INT";
  std::string lat_text, lon_text;
  bool have_position = false;
  for (size_t i = ident_field + 1; i < fields.size(); ++i) {
    auto words = split_tokens(fields[i]);
    std::string_view word = token_at(words, 0);
    if (iequals(word, "A")) type = "APT";
    else if (iequals(word, "V")) type = "VOR";
    else if (iequals(word, "N")) type = "NDB";
    else if (!word.empty() && word.back() == '*' && !have_position) {
      if (i + 1 >= fields.size() || !is_kv_position_form(fields[i], false) ||
          !is_kv_position_form(fields[i + 1], true)) {
        st.unreadable = true;
        return;
      }
      lat_text = normalize_kv_position(fields[i]);
      lon_text = normalize_kv_position(fields[i + 1]);
      have_position = true;
      ++i;
    }
  }
  if (!have_position || ident.empty() || !dms_text_fits(lat_text, false) || !dms_text_fits(lon_text, true)) {
    st.unreadable = true;
    return;
  }
  double lat = 0.0, lon = 0.0;
  signed_degrees(lat_text, lon_text, lat, lon);
  out += format_waypoint_line(ident, lat, lon, type);
}

std::string between_tags(std::string_view line, std::string_view open, std::string_view close) {
  size_t p = line.find(open);
  if (p == std::string_view::npos) return {};
  std::string_view rest = line.substr(p + open.size());
  size_t q = rest.find(close);
  if (q != std::string_view::npos) rest = rest.substr(0, q);
  return std::string(rest);
}

void acexml_line(std::string_view line, PlnState& st, std::string& out) {
  static constexpr std::string_view kWaypoint = "<ATCWaypoint id=";
  if (size_t p = line.find(kWaypoint); p != std::string_view::npos) {
    std::string id(line.substr(p + kWaypoint.size()));
    remove_first(id, '"');
    remove_first(id, '"');
    remove_first(id, '>');
    // A waypoint that never ended cannot be read.
    if (st.in_waypoint) st.unreadable = true;
    st.ident = plain_ident(id);
    st.in_waypoint = true;
  }
  if (!st.in_waypoint) return;
  if (line.find("<ATCWaypointType>") != std::string_view::npos) {
    st.type_text = std::string(trim(between_tags(line, "<ATCWaypointType>", "</ATCWaypointType>")));
  }
  if (size_t p = line.find("<WorldPosition>"); p != std::string_view::npos) {
    std::string pos(line.substr(p + 15));
    remove_first(pos, kUtf8Lead);
    if (size_t q = pos.find("</WorldPosition>"); q != std::string::npos) pos.erase(q);
    st.lat_part = pos.substr(0, 15);
    size_t comma = pos.find(',');
    st.lon_part = comma == std::string::npos ? std::string() : pos.substr(comma + 1, 15);
    remove_first(st.lat_part, kUtf8Lead);
    remove_first(st.lon_part, kUtf8Lead);
  }
  if (line.find("</ATCWaypoint>") != std::string_view::npos) {
    st.in_waypoint = false;
    std::string type;
    if (st.type_text == "Airport") type = "APT";
    else if (st.type_text == "Intersection") type = "INT";
    else if (st.type_text == "VOR") type = "VOR";
    else if (st.type_text == "NDB") type = "NDB";
    else type = st.last_type;
    st.last_type = type;
    const std::string lat_text = normalize_acexml_position(st.lat_part);
    const std::string lon_text = normalize_acexml_position(st.lon_part);
    if (st.ident.empty() || !is_acexml_position_form(st.lat_part, false) ||
        !is_acexml_position_form(st.lon_part, true) || !dms_text_fits(lat_text, false) ||
        !dms_text_fits(lon_text, true)) {
      st.unreadable = true;
      return;
    }
    double lat = 0.0, lon = 0.0;
    signed_degrees(lat_text, lon_text, lat, lon);
    out += format_waypoint_line(st.ident, lat, lon, type);
  }
}

}  // namespace

void dms_text_to_degrees(std::string_view lat_text, std::string_view lon_text, double& lat, double& lon) {
  lat = int_at(lat_text, 1, 2) + (int_at(lat_text, 4, 2) + int_at(lat_text, 7, 2) / 60.0) / 60.0;
  if (lon_text.size() > 3 && lon_text[3] != ':') {
    lon = int_at(lon_text, 1, 3) + (int_at(lon_text, 5, 2) + int_at(lon_text, 8, 2) / 60.0) / 60.0;
  } else {
    lon = int_at(lon_text, 1, 2) + (int_at(lon_text, 4, 2) + int_at(lon_text, 7, 2) / 60.0) / 60.0;
  }
}

std::string normalize_kv_position(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c == '*') c = ':';
  }
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '.') continue;
    s[i] = ':';
    if (s.size() - i - 1 >= 2) {
      int hundredths = parse_int(std::string_view(s).substr(i + 1, 2));
      if (hundredths > 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02.0f", hundredths * 60.0 / 100.0);
        std::string secs(buf);
        if (secs.size() > 2) secs = secs.substr(0, 2);
        s.replace(i + 1, 2, secs);
      }
    }
  }
  std::string cleaned;
  for (char c : s) {
    if (c != ' ' && c != '\'' && c != '\t') cleaned += c;
  }
  return pad_fields(cleaned);
}

std::string normalize_acexml_position(std::string_view part) {
  if (part.empty()) return {};
  std::string deg, min, sec;
  int field = 0;
  for (size_t i = 1; i < part.size(); ++i) {
    char c = part[i];
    if (c == '.' || c == ',' || c == '"') break;
    if (c == ' ') continue;
    if (field == 0 && c == kDegreeSign) {
      field = 1;
      continue;
    }
    if (field == 1 && c == '\'') {
      field = 2;
      continue;
    }
    (field == 0 ? deg : field == 1 ? min : sec) += c;
  }
  auto two = [](std::string f) { return f.size() == 1 ? "0" + f : f; };
  return std::string(1, part[0]) + two(deg) + ":" + two(min) + ":" + two(sec);
}

std::string convert_pln_text(std::string_view pln) {
  std::string out = "[FlightPlan]\r\n";
  PlnState st;
  size_t start = 0;
  while (start < pln.size()) {
    size_t end = pln.find('\n', start);
    if (end == std::string_view::npos) end = pln.size();
    std::string_view line = pln.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (!st.acexml && line.find("<DepartureID>") != std::string_view::npos) st.acexml = true;
    if (st.acexml) acexml_line(line, st, out);
    else key_value_line(line, st, out);
  }
  // A plan with a waypoint that cannot be read, or one cut inside a waypoint, is refused whole,
  // as a route file with one is.
  if (st.unreadable || st.in_waypoint) return {};
  return out;
}

int32_t import_pln_to_rte(std::string_view file_name) {
  std::string folder = flight_plans_reader_folder();
  std::string path = flight_plan_file_path(folder, file_name);
  std::string content;
  if (path.empty() || !read_file(path, content)) {
    mcu_entry = "Unable to load FP";
    return -99;
  }
  // A conversion that cannot be written must not let the reader take an older "temp.rte".
  std::string out_path = resolve_data_path(folder, "temp.rte");
  const std::string converted = convert_pln_text(content);
  if (converted.empty() || !write_file_atomic(out_path, converted)) {
    mcu_entry = "Unable to load FP";
    return -99;
  }
  return 0;
}

}  // namespace vyr

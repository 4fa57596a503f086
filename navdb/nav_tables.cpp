#include "navdb/nav_tables.h"
#include "navdb/navdb_reset.h"

#include <string>
#include <vector>

#include "frame/module_state.h"
#include "navdb/geodesy.h"
#include "navdb/ident_index.h"
#include "navdb/magvar.h"
#include "navdb/nav_text.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

NavRecord airport_table[airport_table_capacity + 1];
NavRecord navaid_table[navaid_table_capacity + 1];
NavRecord intersection_table[intersection_table_capacity + 1];
NavRecord airway_fix_table[airway_fix_table_capacity + 1];
int32_t airport_count = 0;
int32_t navaid_count = 0;
int32_t intersection_count = 0;
int32_t airway_fix_count = 0;

TextStore& nav_long_texts() {
  static TextStore store;
  return store;
}

NavaidLetterIndexEntry navaid_letter_index[navaid_letter_index_capacity + 1];
int32_t navaid_letter_index_count = 0;

namespace {

enum class NavFile { Ints, Awys, Apts, Navs };

// Turns one data line into a record; false when the line is not a record of its file. Every
// token is taken from this line only: a token the line lacks is empty, never an earlier line's.
bool parse_line(NavFile file, const std::vector<std::string_view>& t, NavRecord& r) {
  switch (file) {
    case NavFile::Ints:  // ident, second field, latitude, longitude
      if (t.size() < 4) return false;
      set_text(r.ident, t[0]);
      r.latitude = parse_coordinate(t[2]);
      r.longitude = parse_coordinate(t[3]);
      set_text(r.kind, "I");
      return true;
    case NavFile::Awys:  // airway, sequence, fix ident, latitude, longitude
      // Fix idents below 4 characters are the VORs and NDBs on the airway, already navaids.
      if (t.size() < 5 || t[2].size() < 4) return false;
      set_text(r.ident, t[2]);
      r.latitude = parse_coordinate(t[3]);
      r.longitude = parse_coordinate(t[4]);
      set_text(r.kind, "I");
      return true;
    case NavFile::Apts:  // ident, name, elevation, latitude, longitude, runway groups...
      if (t.size() < 5) return false;
      set_text(r.ident, t[0]);
      set_text(r.elevation, t[2]);
      r.latitude = parse_coordinate(t[3]);
      r.longitude = parse_coordinate(t[4]);
      set_text(r.kind, "APT");
      return true;
    case NavFile::Navs:  // ident, name, latitude, longitude, type, frequency
      if (t.size() < 4) return false;
      set_text(r.ident, t[0]);
      r.latitude = parse_coordinate(t[2]);
      r.longitude = parse_coordinate(t[3]);
      set_text(r.kind, iequals(token_at(t, 4), "VOR") ? "V" : "N");
      set_text(r.frequency, token_at(t, 5));
      return true;
  }
  return false;
}

void load_file(const char* design_path, NavFile file, NavRecord* table, int32_t capacity,
               int32_t& count, std::vector<std::string_view>& tokens) {
  LineReader reader(sim_path(design_path));
  if (!reader.is_open()) return;
  std::string_view line;
  while (reader.next(line)) {
    // A full table drops the rest of the file (and the "_user" twin after it).
    if (count >= capacity) break;
    if (line.empty() || line[0] == ';') continue;
    split_tokens(line, tokens);
    NavRecord r;
    if (!parse_line(file, tokens, r)) continue;
    // A position that no place on earth has (not finite, out of range) would mislead every
    // distance and map built on it: the line is skipped.
    if (!is_valid_position(r.latitude, r.longitude)) continue;
    table[++count] = r;
  }
}

}  // namespace

void load_nav_database() {
  // The procedure and waypoint loaders that follow read the magnetic model's coefficients.
  wmm_load_coefficients();

  intersection_count = 0;
  navaid_count = 0;
  airport_count = 0;
  airway_fix_count = 0;

  std::vector<std::string_view> tokens;
  tokens.reserve(32);
  load_file("\\vyr\\navdata\\ints.txt", NavFile::Ints, intersection_table,
            intersection_table_capacity, intersection_count, tokens);
  load_file("\\vyr\\navdata\\ints_user.txt", NavFile::Ints, intersection_table,
            intersection_table_capacity, intersection_count, tokens);
  load_file("\\vyr\\navdata\\awys.txt", NavFile::Awys, airway_fix_table, airway_fix_table_capacity,
            airway_fix_count, tokens);
  load_file("\\vyr\\navdata\\awys_user.txt", NavFile::Awys, airway_fix_table,
            airway_fix_table_capacity, airway_fix_count, tokens);
  load_file("\\vyr\\navdata\\apts.txt", NavFile::Apts, airport_table, airport_table_capacity,
            airport_count, tokens);
  load_file("\\vyr\\navdata\\apts_user.txt", NavFile::Apts, airport_table, airport_table_capacity,
            airport_count, tokens);
  load_file("\\vyr\\navdata\\navs.txt", NavFile::Navs, navaid_table, navaid_table_capacity,
            navaid_count, tokens);
  load_file("\\vyr\\navdata\\navs_user.txt", NavFile::Navs, navaid_table, navaid_table_capacity,
            navaid_count, tokens);

  build_navaid_letter_index();
  build_ident_indexes();
}

void build_navaid_letter_index() {
  // No navaids, no runs: an entry for record 1 would point at a record the table does not hold.
  navaid_letter_index_count = 0;
  if (navaid_count < 1) return;
  auto first_char = [](const NavRecord& r) { return r.ident[0]; };
  NavaidLetterIndexEntry& e1 = navaid_letter_index[1];
  e1.letter[0] = first_char(navaid_table[1]);
  e1.letter[1] = '\0';
  e1.first = 1;
  navaid_letter_index_count = 1;
  for (int32_t i = 2; i <= navaid_count; ++i) {
    char c = first_char(navaid_table[i]);
    if (c == navaid_letter_index[navaid_letter_index_count].letter[0]) continue;
    if (navaid_letter_index_count >= navaid_letter_index_capacity) break;
    NavaidLetterIndexEntry& e = navaid_letter_index[++navaid_letter_index_count];
    e.letter[0] = c;
    e.letter[1] = '\0';
    e.first = i;
  }
}

}  // namespace vyr

namespace vyr {

void reset_nav_tables_globals() {
  reset_value(airport_table);
  reset_value(navaid_table);
  reset_value(intersection_table);
  reset_value(airway_fix_table);
  airport_count = 0;
  navaid_count = 0;
  intersection_count = 0;
  airway_fix_count = 0;
  reset_value(navaid_letter_index);
  navaid_letter_index_count = 0;
}

}  // namespace vyr

#include "navdb/nav_tables.h"
#include "navdb/navdb_reset.h"

#include <string>

#include "frame/module_state.h"
#include "navdb/geodesy.h"
#include "navdb/ident_index.h"
#include "navdb/magvar.h"
#include "navdb/nav_text.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

alignas(64) NavRecord airport_table[airport_table_capacity + 1];
alignas(64) NavRecord navaid_table[navaid_table_capacity + 1];
alignas(64) NavRecord intersection_table[intersection_table_capacity + 1];
alignas(64) NavRecord airway_fix_table[airway_fix_table_capacity + 1];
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

// Tokens a line of each file is read for; the rest of the line (an airport's runway groups, a
// navaid's remarks) is never looked at.
constexpr size_t kMaxTokens = 6;
constexpr size_t tokens_read(NavFile file) {
  return file == NavFile::Navs ? 6 : file == NavFile::Ints ? 4 : 5;
}

// The token that holds a file's ident.
constexpr size_t ident_token(NavFile file) { return file == NavFile::Awys ? 2 : 0; }

// Turns one data line into a record; false when the line is not a record of its file. Every
// token is taken from this line only: a token the line lacks is empty, never an earlier line's.
// A position that is not wholly a number or no place on earth (not finite, out of range) would
// mislead every distance and map built on it: such a line is no record.
bool parse_line(NavFile file, const std::string_view* t, size_t n, NavRecord& r) {
  switch (file) {
    case NavFile::Ints:  // ident, second field, latitude, longitude
      if (n < 4) return false;
      if (!record_position(t[2], t[3], r.latitude, r.longitude)) return false;
      set_text(r.ident, t[0]);
      set_text(r.kind, "I");
      return true;
    case NavFile::Awys:  // airway, sequence, fix ident, latitude, longitude
      // Fix idents below 4 characters are the VORs and NDBs on the airway, already navaids.
      if (n < 5 || t[2].size() < 4) return false;
      if (!record_position(t[3], t[4], r.latitude, r.longitude)) return false;
      set_text(r.ident, t[2]);
      set_text(r.kind, "I");
      return true;
    case NavFile::Apts:  // ident, name, elevation, latitude, longitude, runway groups...
      if (n < 5) return false;
      if (!record_position(t[3], t[4], r.latitude, r.longitude)) return false;
      set_text(r.ident, t[0]);
      set_text(r.elevation, t[2]);
      set_text(r.kind, "APT");
      return true;
    case NavFile::Navs:  // ident, name, latitude, longitude, type, frequency
      if (n < 4) return false;
      if (!record_position(t[2], t[3], r.latitude, r.longitude)) return false;
      set_text(r.ident, t[0]);
      set_text(r.kind, iequals(n > 4 ? t[4] : std::string_view(), "VOR") ? "V" : "N");
      set_text(r.frequency, n > 5 ? t[5] : std::string_view());
      return true;
  }
  return false;
}

void load_file(const char* design_path, NavFile file, NavRecord* table, int32_t capacity, int32_t& count,
               uint32_t* hashes) {
  LineReader reader(sim_path(design_path));
  if (!reader.is_open()) return;
  std::string_view line;
  std::string_view tokens[kMaxTokens];
  const size_t wanted = tokens_read(file);
  while (reader.next(line)) {
    // A full table drops the rest of the file (and the "_user" twin after it).
    if (count >= capacity) break;
    if (line.empty() || line[0] == ';') continue;
    // The record is built in the slot after the last one, which counts only once the line
    // passes: a record built aside and copied in would be read back before its bytes settle.
    NavRecord& r = table[count + 1];
    r = NavRecord{};
    if (!parse_line(file, tokens, first_tokens(line, tokens, wanted), r)) continue;
    ++count;
    // Hashed now, while the ident's token is at hand (the ident is that token whole): the index
    // is linked from these after the load.
    if (hashes != nullptr) hashes[count] = ident_index_detail::ident_hash(tokens[ident_token(file)]);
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

  uint32_t* const int_hashes = ident_hash_slots(intersection_table, intersection_table_capacity);
  uint32_t* const apt_hashes = ident_hash_slots(airport_table, airport_table_capacity);
  uint32_t* const nav_hashes = ident_hash_slots(navaid_table, navaid_table_capacity);
  load_file("\\vyr\\navdata\\ints.txt", NavFile::Ints, intersection_table,
            intersection_table_capacity, intersection_count, int_hashes);
  load_file("\\vyr\\navdata\\ints_user.txt", NavFile::Ints, intersection_table,
            intersection_table_capacity, intersection_count, int_hashes);
  load_file("\\vyr\\navdata\\awys.txt", NavFile::Awys, airway_fix_table, airway_fix_table_capacity,
            airway_fix_count, nullptr);
  load_file("\\vyr\\navdata\\awys_user.txt", NavFile::Awys, airway_fix_table,
            airway_fix_table_capacity, airway_fix_count, nullptr);
  load_file("\\vyr\\navdata\\apts.txt", NavFile::Apts, airport_table, airport_table_capacity,
            airport_count, apt_hashes);
  load_file("\\vyr\\navdata\\apts_user.txt", NavFile::Apts, airport_table, airport_table_capacity,
            airport_count, apt_hashes);
  load_file("\\vyr\\navdata\\navs.txt", NavFile::Navs, navaid_table, navaid_table_capacity,
            navaid_count, nav_hashes);
  load_file("\\vyr\\navdata\\navs_user.txt", NavFile::Navs, navaid_table, navaid_table_capacity,
            navaid_count, nav_hashes);

  build_navaid_letter_index();
  build_ident_indexes_from_hash_slots();
}

bool airport_line_position(std::string_view line, double& lat, double& lon) {
  // The test of parse_line for an airport line, without building the record.
  std::string_view t[5];
  if (line.empty() || line[0] == ';' || first_tokens(line, t, 5) < 5) return false;
  return record_position(t[3], t[4], lat, lon);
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

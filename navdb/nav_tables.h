// The navigation database: four fixed-capacity tables of one compact record type (airports,
// navaids, intersections, airway fixes), loaded from the text files of the data folder, and the
// index of the navaid table by the first character of the ident.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vyr {

// One point of the navigation tables and of every list built from them. Texts are bounded,
// zero-terminated char arrays so that half a million records stay small and allocate nothing;
// a text longer than its field is cut.
struct NavRecord {
  char ident[12] = {};      // as in the data file (not trimmed, not case-converted)
  double latitude = 0.0;    // degrees, north positive
  double longitude = 0.0;   // degrees, east positive
  char kind[4] = {};        // "APT", "V" (VOR), "N" (other navaid), "I" (intersection, airway fix)
  char frequency[8] = {};   // navaid frequency text as in navs.txt; empty elsewhere
  double distance = 0.0;    // nm from a reference position (lists ordered by distance only)
  double bearing = 0.0;     // degrees true from that reference position
  char airway[8] = {};      // airway name of list entries that come from an airway
  char elevation[8] = {};   // airport elevation text of apts.txt; empty elsewhere
};

// Bounded write of one of the record's texts (cut to the field, always terminated).
template <size_t N>
inline void set_text(char (&field)[N], std::string_view text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (size_t i = 0; i < n; ++i) field[i] = text[i];
  field[n] = '\0';
}

// Capacities: records 1..N; index 0 is never used.
constexpr int32_t airport_table_capacity = 25000;
constexpr int32_t navaid_table_capacity = 30000;
constexpr int32_t intersection_table_capacity = 300000;
constexpr int32_t airway_fix_table_capacity = 150000;

// Indexed from 1; each count is the index of the last record (0 = empty).
extern NavRecord airport_table[airport_table_capacity + 1];
extern NavRecord navaid_table[navaid_table_capacity + 1];
extern NavRecord intersection_table[intersection_table_capacity + 1];
extern NavRecord airway_fix_table[airway_fix_table_capacity + 1];
extern int32_t airport_count;
extern int32_t navaid_count;
extern int32_t intersection_count;
extern int32_t airway_fix_count;

// A run of consecutive navaid records whose idents begin with the same character.
struct NavaidLetterIndexEntry {
  char letter[2] = {};  // the first character of the idents of the run (empty for an empty ident)
  int32_t first = 0;    // navaid_table index of the run's first record
};

// Indexed from 1. Every run is indexed, so one character may have several entries (a navs.txt
// not grouped by first character, or navs_user.txt adding to a character of navs.txt): a lookup
// by ident must visit every entry of its character. At most one entry per navaid record.
constexpr int32_t navaid_letter_index_capacity = navaid_table_capacity;
extern NavaidLetterIndexEntry navaid_letter_index[navaid_letter_index_capacity + 1];
extern int32_t navaid_letter_index_count;

// Loads ints, awys, apts and navs (each followed by its "_user" twin) from "\vyr\navdata\" under
// sim_folder into the four tables, replacing what they held, and rebuilds the letter index.
// Files that cannot be opened are skipped; nothing is reported.
void load_nav_database();

// Rebuilds navaid_letter_index from navaid_table (called at the end of load_nav_database).
void build_navaid_letter_index();

}  // namespace vyr

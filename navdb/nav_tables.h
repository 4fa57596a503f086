// The navigation database: four fixed-capacity tables of one compact record type (airports,
// navaids, intersections, airway fixes), loaded from the text files of the data folder, and the
// index of the navaid table by the first character of the ident.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "navdb/text_store.h"

namespace vyr {

// The long texts of the navigation records (see NavText).
TextStore& nav_long_texts();

// A text of a navigation record, kept whole: the data bind no length to an ident or a frequency.
// A text of up to Width - 1 characters sits in the record; a longer one is kept once in
// nav_long_texts and the record holds its number, so that half a million records stay small and
// allocate nothing for the texts that fit. Reads as the terminated text it holds.
template <size_t Width>
class NavText {
  static_assert(Width >= sizeof(uint32_t) + 1, "room for the number of a long text and its mark");

 public:
  constexpr NavText() = default;

  void assign(std::string_view text) {
    std::memset(bytes_, 0, Width);
    if (text.size() < Width) {
      if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
      return;
    }
    const uint32_t id = nav_long_texts().intern(text);
    std::memcpy(bytes_, &id, sizeof id);
    bytes_[Width - 1] = kLongMark;
  }
  void clear() { assign({}); }

  const char* c_str() const { return is_long() ? nav_long_texts().c_str(long_id()) : bytes_; }
  operator const char*() const { return c_str(); }  // NOLINT: read like the char array it replaces
  std::string_view view() const { return is_long() ? nav_long_texts().view(long_id()) : std::string_view(bytes_); }
  size_t size() const { return view().size(); }
  bool empty() const { return !is_long() && bytes_[0] == '\0'; }

  friend bool operator==(const NavText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const NavText& a, const char* b) { return a.view() == std::string_view(b); }
  template <size_t W>
  friend bool operator==(const NavText& a, const NavText<W>& b) { return a.view() == b.view(); }

 private:
  static constexpr char kLongMark = 1;  // never the last byte of a text that fits: that is its end
  bool is_long() const { return bytes_[Width - 1] == kLongMark; }
  uint32_t long_id() const {
    uint32_t id = 0;
    std::memcpy(&id, bytes_, sizeof id);
    return id;
  }
  char bytes_[Width] = {};
};

// One point of the navigation tables and of every list built from them. A record is a plain
// value of 64 bytes (the numbers first, then the texts) that copies as bytes.
struct NavRecord {
  double latitude = 0.0;     // degrees, north positive
  double longitude = 0.0;    // degrees, east positive
  double distance = 0.0;     // nm from a reference position (lists ordered by distance only)
  double bearing = 0.0;      // degrees true from that reference position
  NavText<10> ident;         // as in the data file (not trimmed, not case-converted)
  char kind[4] = {};         // "APT", "V" (VOR), "N" (other navaid), "I" (intersection, airway fix)
  NavText<7> frequency;      // navaid frequency text as in navs.txt; empty elsewhere
  NavText<6> airway;         // airway name of list entries that come from an airway
  NavText<5> elevation;      // airport elevation text of apts.txt; empty elsewhere
};
static_assert(sizeof(NavRecord) == 64, "four tables of half a million records");

// Bounded write of one of the record's fixed texts (cut to the field, always terminated).
template <size_t N>
inline void set_text(char (&field)[N], std::string_view text) {
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (size_t i = 0; i < n; ++i) field[i] = text[i];
  field[n] = '\0';
}
// A record text takes the text whole.
template <size_t W>
inline void set_text(NavText<W>& field, std::string_view text) {
  field.assign(text);
}
template <size_t W>
inline void set_text(NavText<W>& field, const char* text) {
  field.assign(text ? std::string_view(text) : std::string_view());
}
template <size_t W, size_t From>
inline void set_text(NavText<W>& field, const NavText<From>& text) {
  field.assign(text.view());
}

// Capacities: records 1..N; index 0 is never used.
constexpr int32_t airport_table_capacity = 25000;
constexpr int32_t navaid_table_capacity = 30000;
constexpr int32_t intersection_table_capacity = 300000;
constexpr int32_t airway_fix_table_capacity = 150000;

// Indexed from 1; each count is the index of the last record (0 = empty). Each record fills one
// 64-byte cache line.
alignas(64) extern NavRecord airport_table[airport_table_capacity + 1];
alignas(64) extern NavRecord navaid_table[navaid_table_capacity + 1];
alignas(64) extern NavRecord intersection_table[intersection_table_capacity + 1];
alignas(64) extern NavRecord airway_fix_table[airway_fix_table_capacity + 1];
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

// The position of a line of apts.txt as the airport table reads it: false when the table skips
// the line (fewer than five fields, a position that is not wholly a number or not on the earth).
// The airport slots ask this of the line they load, so that they skip what the table skips.
bool airport_line_position(std::string_view line, double& lat, double& lon);

// Rebuilds navaid_letter_index from navaid_table (called at the end of load_nav_database).
void build_navaid_letter_index();

}  // namespace vyr

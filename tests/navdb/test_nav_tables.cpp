/*
 * Checks how the navigation text files become the global record tables, and how those tables are
 * indexed. A typical test writes files into a TempSim, calls load_nav_database and then reads the
 * tables, whose records are numbered from 1 up to their count. Tables, counts and the navaid
 * letter index are global and replaced by each load, so a test has to write its files before
 * loading and read the results before the next load. Besides small handwritten files, random ones
 * are loaded and compared with a second, deliberately simple reader. The last tests use larger
 * data sets and check that a load also prepares the magnetic model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frame/module_state.h"
#include "navdb/ident_index.h"
#include "navdb/magvar.h"
#include "navdb/nav_tables.h"
#include "platform/win32/files.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"
#include "tests/support/temp_sim.h"

using vyr::test::TempSim;

namespace {

// Turns a text into a view so that EXPECT_EQ compares characters. Two const char pointers would be
// compared by address. The length is found from the terminator, so this also checks that a record
// text is terminated.
std::string_view sv(const char* s) { return s; }

// Idents and frequencies are kept whole, however long: a text that fits sits in the record,
// a longer one is kept aside, and both read back the same, copied or not.
TEST(NavTables, RecordTextsAreKeptWhole) {
  // The lengths are 0, 1, 9, 10, 11 and 52, which takes in the empty text, single steps around ten
  // characters and one far too long for a short field.
  const std::string texts[] = {"", "A", "ABCDEFGHI", "ABCDEFGHIJ", "ABCDEFGHIJK",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOP"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    vyr::NavRecord r;
    vyr::set_text(r.ident, text);
    vyr::set_text(r.frequency, text);
    vyr::set_text(r.airway, text);
    vyr::set_text(r.elevation, text);
    const vyr::NavRecord copy = r;
    // The cast gives both list entries the same type; a braced list of a plain and a const pointer
    // would not compile here. Original and copy go through the same checks, so a copy that lost a
    // text kept aside would fail.
    for (const vyr::NavRecord* x : {static_cast<const vyr::NavRecord*>(&r), &copy}) {
      // The next lines read each text through a different access path: by terminator, by view, by
      // conversion and by size. They have to agree at each length.
      EXPECT_EQ(sv(x->ident), text);
      EXPECT_EQ(x->frequency.view(), text);
      EXPECT_EQ(std::string(x->airway), text);
      EXPECT_EQ(x->elevation.size(), text.size());
      EXPECT_EQ(x->ident.empty(), text.empty());
      EXPECT_TRUE(x->ident == text);
    }
    // A shorter text written over a long one replaces it.
    vyr::set_text(r.ident, "XY");
    EXPECT_EQ(sv(r.ident), "XY");
  }
}

struct WholeTextCase {
  const char* file;
  const char* line;
  const vyr::NavRecord* table;
  // A pointer, because the count is only known after the load that runs later in the loop.
  const int32_t* count;
  const char* ident;
  const char* frequency;
  const char* elevation;
};

TEST(NavTables, LongIdentsAndFrequenciesLoadWhole) {
  const WholeTextCase cases[] = {
      {"\\vyr\\navdata\\ints.txt", "INTERSECTIONIDENT24CHARS X 47.0 -122.0", vyr::intersection_table,
       &vyr::intersection_count, "INTERSECTIONIDENT24CHARS", "", ""},
      {"\\vyr\\navdata\\awys.txt", "V4 1 AIRWAYFIXWITHLONGNAME 47.5 -121.5", vyr::airway_fix_table,
       &vyr::airway_fix_count, "AIRWAYFIXWITHLONGNAME", "", ""},
      {"\\vyr\\navdata\\apts.txt", "KSEA/SEATTLE-TACOMA-INTL NAME 12345.678 47.4 -122.3", vyr::airport_table,
       &vyr::airport_count, "KSEA/SEATTLE-TACOMA-INTL", "", "12345.678"},
      {"\\vyr\\navdata\\navs.txt", "SEATTLE-VORTAC NAME 47.4 -122.3 VOR 116.800000", vyr::navaid_table,
       &vyr::navaid_count, "SEATTLE-VORTAC", "116.800000", ""},
      {"\\vyr\\navdata\\navs.txt", "XW TACAN 47.0 -122.0 TACAN 1150X-CHANNEL", vyr::navaid_table,
       &vyr::navaid_count, "XW", "1150X-CHANNEL", ""},
  };
  for (const WholeTextCase& c : cases) {
    SCOPED_TRACE(c.line);
    // A new folder for each case, so the file of the case before is gone and exactly one record is
    // expected.
    TempSim sim;
    sim.write(c.file, std::string(c.line) + "\n");
    vyr::load_nav_database();
    ASSERT_EQ(*c.count, 1);
    EXPECT_EQ(sv(c.table[1].ident), c.ident);
    EXPECT_EQ(sv(c.table[1].frequency), c.frequency);
    EXPECT_EQ(sv(c.table[1].elevation), c.elevation);
  }
}

// A line whose position is not wholly a number, not finite or off the earth is skipped in every
// file; the limits themselves are positions like any other.
TEST(NavTables, LinesWithoutAPlaceOnEarthAreSkipped) {
  // Each entry has one bad half and one good one, so latitude and longitude are both tested alone.
  // Besides values off the earth there are overflowing exponents, nan and inf, hexadecimal,
  // compass letters, a decimal comma and a lone minus sign.
  const char* const positions[] = {"1e400 10",     "10 -1e999", "90.000001 10", "-90.5 10",
                                   "10 180.000001", "10 -181",   "-1e308 10",   "nan 10",
                                   "10 inf",        "-INF 10",   "0x1A 10",     "10 -0x10",
                                   "N47.5 10",      "47.5N 10",  "10 -122.31000W", "47,43540 10",
                                   "47.4x540 10",   "abc 10",    "10 -",        "95.45 10"};
  // The two corners of the allowed range, and a line in unusual but valid notation: +1e1 is 10 and
  // -.5 needs no digit before its point.
  const char* const kept = "90 180\n-90 -180\n+1e1 -.5\n";
  struct File {
    const char* path;
    const char* before;  // tokens before the position
    const char* after;   // tokens after it
    const int32_t* count;
  };
  const File files[] = {
      {"\\vyr\\navdata\\ints.txt", "FIX X ", "", &vyr::intersection_count},
      {"\\vyr\\navdata\\awys.txt", "V4 1 FIXX ", "", &vyr::airway_fix_count},
      {"\\vyr\\navdata\\apts.txt", "KAPT NAME 100 ", "", &vyr::airport_count},
      {"\\vyr\\navdata\\navs.txt", "VOR NAME ", " VOR 113.10", &vyr::navaid_count},
  };
  for (const File& f : files) {
    std::string text;
    for (const char* p : positions) text += std::string(f.before) + p + f.after + "\n";
    std::string good = kept;
    // Puts each good position between the same tokens as the bad ones. The loop stops at the last
    // line end, so the text above must finish with one or its final position would be lost.
    for (size_t at = 0, end; (end = good.find('\n', at)) != std::string::npos; at = end + 1)
      text += std::string(f.before) + good.substr(at, end - at) + f.after + "\n";
    SCOPED_TRACE(f.path);
    TempSim sim;
    sim.write(f.path, text);
    vyr::load_nav_database();
    // Of the 23 lines written, the 20 bad ones leave no record and no gap.
    EXPECT_EQ(*f.count, 3);
  }
  // The navaid file is the last one in the list, so its table still holds the records of the final
  // load, even though its folder object is gone.
  EXPECT_EQ(vyr::navaid_table[1].latitude, 90.0);
  EXPECT_EQ(vyr::navaid_table[2].longitude, -180.0);
}

// The records a data file gives, read the plain way: every line split whole, every number by
// number_field. The loader must keep exactly these, in this order.
struct PlainRecord {
  // Owned strings, not views: the file text they are cut from does not outlive the loop that
  // builds the expected records.
  std::string ident, kind, frequency, elevation;
  double latitude = 0.0, longitude = 0.0;
};

// Reads one file's text line by line into the records it should give. The file number picks the
// layout: the position starts at token 2 for intersections and navaids, and at token 3 for airways
// and airports. A line needs both position tokens, and an airway fix also needs an ident of at
// least four characters.
std::vector<PlainRecord> plain_records(const std::string& content, int file) {  // 0 ints 1 awys 2 apts 3 navs
  std::vector<PlainRecord> out;
  size_t at = 0;
  while (at < content.size()) {
    size_t end = content.find('\n', at);
    // The last line may lack its line end and still counts.
    if (end == std::string::npos) end = content.size();
    std::string_view line(content.data() + at, end - at);
    at = end + 1;
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a semicolon in the very first column makes a comment; one after blanks belongs to a
    // token.
    if (line.empty() || line[0] == ';') continue;
    const std::vector<std::string_view> t = vyr::split_tokens(line);
    const size_t lat = file == 0 || file == 3 ? 2 : 3;
    if (t.size() < (file == 0 || file == 3 ? 4u : 5u) || (file == 1 && t[2].size() < 4)) continue;
    PlainRecord r;
    r.ident = t[file == 1 ? 2 : 0];
    // A field that is not wholly a number is no position: NaN fails the range test below.
    r.latitude = vyr::number_field(t[lat]).value_or(std::nan(""));
    r.longitude = vyr::number_field(t[lat + 1]).value_or(std::nan(""));
    // A navaid is V only if its type is VOR in any letter case. VORDME, another type or no type at
    // all gives N.
    r.kind = file == 2 ? "APT" : file == 3 ? (t.size() > 4 && vyr::iequals(t[4], "VOR") ? "V" : "N") : "I";
    if (file == 3 && t.size() > 5) r.frequency = t[5];
    if (file == 2) r.elevation = t[2];
    // Written as a negated "inside" test on purpose. NaN fails each comparison, so it is dropped
    // here, while a test for "below or above the limits" would let it through.
    if (!(r.latitude >= -90.0 && r.latitude <= 90.0 && r.longitude >= -180.0 && r.longitude <= 180.0)) continue;
    out.push_back(r);
  }
  return out;
}

// Lines of every shape the files may hold, and some they should not: blanks and tabs in runs that
// carry tokens across 16- and 64-byte steps, CR line ends, missing and extra fields, long idents,
// numbers of every form, positions off the earth, comments, a line longer than any buffer.
std::string mixed_lines(std::mt19937_64& rng) {
  // Gives 0 to n - 1, so n must not be zero.
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  auto number = [&] {
    // Builds a number from an optional sign, up to three digits, usually a point and up to 25
    // decimals. Repeated list entries act as weights: six decimals come up three times in ten. One
    // in twenty gets a tail such as x or a second point, which makes most of them unreadable.
    std::string s = std::vector<std::string>{"", "", "-", "+", "--"}[pick(5)];
    for (size_t d = pick(4); d > 0; --d) s += static_cast<char>('0' + pick(10));
    if (pick(10) != 0) s += '.';
    for (size_t d = std::vector<size_t>{0, 1, 2, 6, 6, 6, 8, 9, 16, 25}[pick(10)]; d > 0; --d) s += static_cast<char>('0' + pick(10));
    if (pick(20) == 0) s += std::vector<std::string>{"e5", "E-3", "x", ".5", "e400"}[pick(5)];
    return s;
  };
  // Half of the words are numbers, so enough lines have a usable position by chance. Letter words
  // are 1 to 27 characters long, since 1 + 2 * 13 is the largest length.
  auto word = [&] {
    switch (pick(4)) {
      case 0: return std::vector<std::string>{"VOR", "vor", "NDB", "Vor", "VORX", "APT"}[pick(6)];
      case 1: return std::string(1 + pick(3) * pick(14), static_cast<char>('A' + pick(26)));
      default: return number();
    }
  };
  // The whole list is built on each call, so the long run of up to 90 blanks draws from the
  // generator even when another entry is chosen.
  auto gap = [&] { return std::vector<std::string>{" ", " ", "  ", "\t", " \t ", std::string(1 + pick(90), ' ')}[pick(6)]; };
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    if (pick(30) == 0) line = pick(2) ? ";" + gap() + word() : "";
    else {
      if (pick(10) == 0) line += gap();
      // Zero to nine tokens, with a gap only between them; blanks at either end of a line are
      // added separately.
      for (size_t n = pick(10); n > 0; --n) line += word() + (n > 1 ? gap() : "");
      if (pick(10) == 0) line += gap();
      if (pick(10) == 0) line += "\r";
      // Comes up about five times in a text of 3000 lines and adds 70000 to 139999 characters, all
      // of which must stay part of the same line.
      if (pick(600) == 0) line += " " + std::string(70000 + pick(70000), 'Q');
    }
    text += line + "\n";
  }
  // As an intersection or navaid this is a record at 10.5, -20.25. As an airway or airport line
  // the position would be -20.25 and VOR, so it gives nothing.
  if (pick(2)) text += "FINAL X 10.5 -20.25 VOR 113.1";  // a last line without its line end
  return text;
}

TEST(NavTables, LoadKeepsWhatAPlainReadingGives) {
  const char* const files[][2] = {{"\\vyr\\navdata\\ints.txt", "\\vyr\\navdata\\ints_user.txt"},
                                  {"\\vyr\\navdata\\awys.txt", "\\vyr\\navdata\\awys_user.txt"},
                                  {"\\vyr\\navdata\\apts.txt", "\\vyr\\navdata\\apts_user.txt"},
                                  {"\\vyr\\navdata\\navs.txt", "\\vyr\\navdata\\navs_user.txt"}};
  const vyr::NavRecord* const tables[] = {vyr::intersection_table, vyr::airway_fix_table, vyr::airport_table,
                                          vyr::navaid_table};
  const int32_t* const counts[] = {&vyr::intersection_count, &vyr::airway_fix_count, &vyr::airport_count,
                                   &vyr::navaid_count};
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937_64 rng(29);
  TempSim sim;
  std::vector<PlainRecord> expected[4];
  for (int f = 0; f < 4; ++f) {
    for (const char* path : files[f]) {
      const std::string text = mixed_lines(rng);
      sim.write(path, text);
      const std::vector<PlainRecord> part = plain_records(text, f);
      // The user file's records go behind those of the main file, which is also the order the
      // tables must have.
      expected[f].insert(expected[f].end(), part.begin(), part.end());
    }
  }
  vyr::load_nav_database();
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(files[f][0]);
    // Guards against a generator that yields hardly any valid line, which would make the
    // comparison below pass without testing much.
    ASSERT_GT(expected[f].size(), 100u);
    ASSERT_EQ(*counts[f], static_cast<int32_t>(expected[f].size()));
    for (size_t i = 0; i < expected[f].size(); ++i) {
      const vyr::NavRecord& r = tables[f][i + 1];
      const PlainRecord& e = expected[f][i];
      ASSERT_EQ(r.ident.view(), e.ident) << "record " << i + 1;
      // Compares the bits of the two doubles, so a last-digit difference fails, and so does a zero
      // with the wrong sign, which == would accept.
      ASSERT_EQ(std::memcmp(&r.latitude, &e.latitude, sizeof(double)), 0) << e.ident << " " << r.latitude;
      ASSERT_EQ(std::memcmp(&r.longitude, &e.longitude, sizeof(double)), 0) << e.ident << " " << r.longitude;
      ASSERT_EQ(sv(r.kind), e.kind) << e.ident;
      ASSERT_EQ(r.frequency.view(), e.frequency) << e.ident;
      ASSERT_EQ(r.elevation.view(), e.elevation) << e.ident;
      ASSERT_TRUE(r.airway.empty());
      // Every record is found by its ident through the table's index.
      if (f == 1) continue;
      // Random idents repeat, so a lookup can report several records. It is enough that this
      // record's own number is among them.
      bool found = false;
      ASSERT_TRUE(vyr::for_each_ident_match(tables[f], *counts[f], e.ident,
                                            [&](int32_t at) { found = found || at == static_cast<int32_t>(i + 1); }));
      ASSERT_TRUE(found) << e.ident;
    }
  }
}

TEST(NavTables, IntersectionLines) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\ints.txt",
            "; comment line\n"
            "BANGR X 47.600000 -122.100000\n"
            "\n"
            "   \t \n"
            "SHORT X 47.5\n"
            "ZAXOS X 47.7 -121.9 extra tokens here\n"
            "lower x abc -121.0\n"
            "lower x -47.1 -121.0\n");
  sim.write("\\vyr\\navdata\\ints_user.txt", "USER1 X 45 -120\n");
  vyr::load_nav_database();
  // The four are BANGR, ZAXOS, the second "lower" line and USER1. The comment, the blank lines,
  // SHORT without a longitude and the latitude abc add nothing, and extra tokens do no harm.
  ASSERT_EQ(vyr::intersection_count, 4);
  const auto& t = vyr::intersection_table;
  EXPECT_EQ(sv(t[1].ident), "BANGR");
  EXPECT_DOUBLE_EQ(t[1].latitude, 47.6);
  EXPECT_DOUBLE_EQ(t[1].longitude, -122.1);
  // The kind comes from the file, not from the second token, which is X in these lines.
  EXPECT_EQ(sv(t[1].kind), "I");
  EXPECT_EQ(sv(t[1].frequency), "");
  EXPECT_EQ(sv(t[2].ident), "ZAXOS");
  EXPECT_EQ(sv(t[3].ident), "lower");  // kept as written; the line whose latitude is no number is not
  EXPECT_EQ(t[3].latitude, -47.1);
  EXPECT_EQ(sv(t[4].ident), "USER1");  // the "_user" twin follows the main file
}

TEST(NavTables, AirwayLinesKeepOnlyNamedFixes) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\awys.txt",
            "V4 1 SEA 47.435 -122.310\n"     // 3 characters: a navaid, not kept
            "V4 2 BLAKO 47.5 -121.5\n"
            "V4 3 ABCD 47.6 -121.4\n"        // 4 characters: kept
            "V4 4 ELLMM 47.7\n"              // no longitude: skipped
            "\n"
            "V4 5 ELN 47.03 -120.53\n");
  vyr::load_nav_database();
  // BLAKO and ABCD remain. SEA and ELN are too short, and ELLMM has only four tokens.
  ASSERT_EQ(vyr::airway_fix_count, 2);
  EXPECT_EQ(sv(vyr::airway_fix_table[1].ident), "BLAKO");
  EXPECT_DOUBLE_EQ(vyr::airway_fix_table[1].latitude, 47.5);
  EXPECT_DOUBLE_EQ(vyr::airway_fix_table[1].longitude, -121.5);
  EXPECT_EQ(sv(vyr::airway_fix_table[1].kind), "I");
  EXPECT_EQ(sv(vyr::airway_fix_table[2].ident), "ABCD");
  EXPECT_EQ(sv(vyr::airway_fix_table[1].airway), "");  // airway name is not kept here
}

// With CR line ends, the last line is a lone CR and must count as blank, and KXXX still lacks its
// longitude. The runway token behind the position of KSEA is ignored here.
TEST(NavTables, AirportLinesCrlf) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt",
            "KSEA SEATTLE-TACOMA 433 47.449 -122.309 16L_11901_47.4638_-122.3080_162_110.30_I_162\r\n"
            "; comment\r\n"
            "KBFI BOEING 21 47.530 -122.302\r\n"
            "KXXX NOPOS 100 47.0\r\n"
            "\r\n");
  vyr::load_nav_database();
  ASSERT_EQ(vyr::airport_count, 2);
  const auto& a = vyr::airport_table[1];
  EXPECT_EQ(sv(a.ident), "KSEA");
  EXPECT_EQ(sv(a.kind), "APT");
  EXPECT_EQ(sv(a.elevation), "433");
  EXPECT_DOUBLE_EQ(a.latitude, 47.449);
  EXPECT_DOUBLE_EQ(a.longitude, -122.309);  // no CR left on the token
  EXPECT_EQ(sv(a.frequency), "");
  EXPECT_EQ(sv(vyr::airport_table[2].ident), "KBFI");
  EXPECT_DOUBLE_EQ(vyr::airport_table[2].longitude, -122.302);
}

struct NavsCase {
  const char* line;
  const char* kind;
  const char* frequency;
};

TEST(NavTables, NavaidKindsAndFrequencies) {
  const NavsCase cases[] = {
      {"SEA SEATTLE 47.435 -122.310 VOR 116.80", "V", "116.80"},
      {"PAE PAINE 47.920 -122.278 vor 110.60", "V", "110.60"},
      {"ELN ELLENSBURG 47.024 -120.451 VORDME 117.90", "N", "117.90"},
      {"BF BOEING 47.49 -122.29 NDB 362", "N", "362"},
      {"XY NOFREQ 47.0 -122.0 VOR", "V", ""},    // five tokens: empty frequency
      {"XZ NOTYPE 47.0 -122.0", "N", ""},        // four tokens: no type, not the line before's
      {"XW TACAN 47.0 -122.0 TACAN 1150X", "N", "1150X"},
  };
  // A leading comment takes no record number, so case i is found at record i + 1.
  std::string text = ";AIRAC Cycle : 2612\n";
  for (const auto& c : cases) text += std::string(c.line) + "\n";
  TempSim sim;
  sim.write("\\vyr\\navdata\\navs.txt", text);
  vyr::load_nav_database();
  ASSERT_EQ(vyr::navaid_count, static_cast<int32_t>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& r = vyr::navaid_table[i + 1];
    SCOPED_TRACE(cases[i].line);
    EXPECT_EQ(sv(r.kind), cases[i].kind);
    EXPECT_EQ(sv(r.frequency), cases[i].frequency);
  }
  EXPECT_DOUBLE_EQ(vyr::navaid_table[1].latitude, 47.435);
  EXPECT_DOUBLE_EQ(vyr::navaid_table[1].longitude, -122.310);
}

TEST(NavTables, BlankLinesAndMissingTokensAddNothing) {
  // A blank line or a line without a position never copies the record before it.
  TempSim sim;
  sim.write("\\vyr\\navdata\\navs.txt", "SEA S 47.4 -122.3 VOR 116.80\n\nOLM\n \nYKM Y 46.5 -120.4 VOR 116.00\n");
  sim.write("\\vyr\\navdata\\apts.txt", "KSEA S 433 47.4 -122.3\n\n\t\nKOLM\n");
  sim.write("\\vyr\\navdata\\ints.txt", "AAAAA X 1 2\n\nBBBBB X 3\n");
  vyr::load_nav_database();
  // Only SEA and YKM have a position; the lone OLM between them must not appear as a second SEA.
  EXPECT_EQ(vyr::navaid_count, 2);
  EXPECT_EQ(sv(vyr::navaid_table[2].ident), "YKM");
  EXPECT_EQ(vyr::airport_count, 1);
  EXPECT_EQ(vyr::intersection_count, 1);
}

TEST(NavTables, BlanksBeforeSemicolonIsNotAComment) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\ints.txt", "  ;X Y 47.0 -122.0\n;Z Y 47.0 -122.0\n");
  vyr::load_nav_database();
  // The second line starts with the semicolon and is dropped; the first starts with blanks and
  // gives a record whose ident includes the semicolon.
  ASSERT_EQ(vyr::intersection_count, 1);
  EXPECT_EQ(sv(vyr::intersection_table[1].ident), ";X");
}

TEST(NavTables, LongLineIsOneRecord) {
  // The tail of a long line never becomes a record of its own.
  std::string line = "KLNG LONG 100 47.0 -122.0";
  while (line.size() < 5000) line += " 16L_11901_47.4638_-122.3080_162_110.30_I_162";
  // The line is now at least 5000 characters long, with its five needed tokens at the very front.
  TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", line + "\nKSEA S 433 47.4 -122.3\n");
  vyr::load_nav_database();
  ASSERT_EQ(vyr::airport_count, 2);
  EXPECT_EQ(sv(vyr::airport_table[1].ident), "KLNG");
  EXPECT_EQ(sv(vyr::airport_table[2].ident), "KSEA");
}

// One line more than the table holds. A25001 is dropped, and the user file, read afterwards, finds
// no room, so KUSR must not replace an earlier record either.
TEST(NavTables, AirportCapacityCut) {
  std::string text;
  text.reserve(25001 * 32);
  for (int i = 1; i <= 25001; ++i) text += "A" + std::to_string(i) + " N 10 45.0 -120.0\n";
  TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt", text);
  sim.write("\\vyr\\navdata\\apts_user.txt", "KUSR U 5 45.0 -120.0\n");
  vyr::load_nav_database();
  EXPECT_EQ(vyr::airport_count, 25000);
  EXPECT_EQ(sv(vyr::airport_table[25000].ident), "A25000");
  for (int i = 1; i <= 25000; ++i) ASSERT_STRNE(vyr::airport_table[i].ident, "KUSR");
}

TEST(NavTables, ReloadReplacesTables) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\navs.txt", "SEA S 47.4 -122.3 VOR 116.80\nOLM O 46.9 -122.9 VOR 113.40\n");
  vyr::load_nav_database();
  EXPECT_EQ(vyr::navaid_count, 2);
  // Loading the same file twice must give 2 records, not 4.
  vyr::load_nav_database();
  EXPECT_EQ(vyr::navaid_count, 2);
  // An emptied file has to clear both the table and its letter index, or lookups would still reach
  // the old records.
  sim.write("\\vyr\\navdata\\navs.txt", "");
  vyr::load_nav_database();
  EXPECT_EQ(vyr::navaid_count, 0);
  EXPECT_EQ(vyr::navaid_letter_index_count, 0);  // nothing indexed from stale records
}

TEST(NavTables, MissingFilesGiveEmptyTables) {
  TempSim sim;
  vyr::load_nav_database();
  EXPECT_EQ(vyr::airport_count, 0);
  EXPECT_EQ(vyr::navaid_count, 0);
  EXPECT_EQ(vyr::intersection_count, 0);
  EXPECT_EQ(vyr::airway_fix_count, 0);
}

TEST(NavTables, FileNamesMatchWithoutRegardToCase) {
  TempSim sim;
  sim.write("\\Vyr\\NavData\\NAVS.TXT", "SEA S 47.4 -122.3 VOR 116.80\n");
  vyr::load_nav_database();
  EXPECT_EQ(vyr::navaid_count, 1);
}

// Writes the index as letter and first record number, each entry followed by a blank, so "A1 B3 "
// means that A starts at record 1 and B at record 3.
std::string index_text() {
  std::string s;
  for (int32_t i = 1; i <= vyr::navaid_letter_index_count; ++i) {
    s += vyr::navaid_letter_index[i].letter;
    s += std::to_string(vyr::navaid_letter_index[i].first) + " ";
  }
  return s;
}

TEST(NavTables, LetterIndexSortedFile) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\navs.txt",
            "ALW A 46.1 -118.3 VOR 116.40\nAQ A 46.2 -118.2 NDB 362\n"
            "BTG B 45.7 -122.6 VOR 112.80\n"
            "ELN E 47.0 -120.4 VOR 117.90\nEPH E 47.4 -119.5 VOR 112.60\nEUG E 44.1 -123.2 VOR 112.90\n");
  vyr::load_nav_database();
  EXPECT_EQ(index_text(), "A1 B3 E4 ");
}

TEST(NavTables, LetterIndexRecordsEveryRun) {
  // Runs, not letters: an unsorted file and a user file give one entry per run, and runs past
  // the 74th are indexed too.
  TempSim sim;
  sim.write("\\vyr\\navdata\\navs.txt", "ALW A 1 1 VOR 1\nBTG B 1 1 VOR 1\nAQ A 1 1 NDB 1\n");
  sim.write("\\vyr\\navdata\\navs_user.txt", "BXX B 1 1 NDB 1\n");
  vyr::load_nav_database();
  // The user file's BXX is record 4 and starts a second B run, because AQ stands directly before
  // it.
  EXPECT_EQ(index_text(), "A1 B2 A3 B4 ");

  std::string many;
  // Y and X alternate, so each of the 200 records starts its own run, and the last one, with i =
  // 199, is an X.
  for (int i = 0; i < 200; ++i) many += std::string(1, static_cast<char>(i % 2 ? 'X' : 'Y')) + "ID N 1 1 NDB 1\n";
  sim.write("\\vyr\\navdata\\navs.txt", many);
  // Cleared because BXX from the first half would otherwise add a 201st record and run.
  sim.write("\\vyr\\navdata\\navs_user.txt", "");
  vyr::load_nav_database();
  ASSERT_EQ(vyr::navaid_letter_index_count, 200);
  EXPECT_EQ(vyr::navaid_letter_index[200].first, 200);
  EXPECT_EQ(sv(vyr::navaid_letter_index[200].letter), "X");
}

TEST(NavTables, LetterIndexSingleNavaid) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\navs.txt", "SEA S 47.4 -122.3 VOR 116.80\n");
  vyr::load_nav_database();
  EXPECT_EQ(index_text(), "S1 ");
}

}  // namespace

namespace {

// Searches from record 1 in file order and returns the first match, or null if there is none. It
// goes without the ident index, so a fault there cannot hide a wrong table.
const vyr::NavRecord* find(const vyr::NavRecord* table, int32_t count, std::string_view ident) {
  for (int32_t i = 1; i <= count; ++i)
    if (ident == table[i].ident) return &table[i];
  return nullptr;
}

TEST(NavTables, ExampleDataSet) {
  vyr::sim_folder = vyr::test::example_sim_folder();
  vyr::load_nav_database();
  // Lower bounds only, so the example data may grow without breaking the test.
  EXPECT_GE(vyr::airport_count, 12);
  EXPECT_GE(vyr::navaid_count, 50);
  EXPECT_GE(vyr::intersection_count, 30);
  EXPECT_GE(vyr::airway_fix_count, 20);
  const auto* ksea = find(vyr::airport_table, vyr::airport_count, "KSEA");
  ASSERT_NE(ksea, nullptr);
  EXPECT_EQ(sv(ksea->elevation), "430");
  EXPECT_NEAR(ksea->latitude, 47.45, 0.01);
  EXPECT_NEAR(ksea->longitude, -122.31, 0.01);
  const auto* sea = find(vyr::navaid_table, vyr::navaid_count, "SEA");
  ASSERT_NE(sea, nullptr);
  EXPECT_EQ(sv(sea->kind), "V");
  EXPECT_EQ(sv(sea->frequency), "116.80");
  // Sorted navs.txt: one index entry per first character, in order.
  for (int32_t i = 2; i <= vyr::navaid_letter_index_count; ++i)
    EXPECT_LT(vyr::navaid_letter_index[i - 1].letter[0], vyr::navaid_letter_index[i].letter[0]);
  // Airway fixes hold only the named fixes, never the VORs of the airway.
  for (int32_t i = 1; i <= vyr::airway_fix_count; ++i) EXPECT_GE(std::strlen(vyr::airway_fix_table[i].ident), 4u);
}

TEST(NavTables, RealWorldDataCrlf) {
  vyr::test::TempSim sim;
  std::string apts, navs;
  // The large files are optional: if either cannot be read, the test is skipped, not failed.
  if (!vyr::read_file(vyr::test::shared_data_folder() + "/world/apts.txt", apts) ||
      !vyr::read_file(vyr::test::shared_data_folder() + "/world/navs.txt", navs)) {
    GTEST_SKIP() << "no shared reference data";
  }
  sim.write("\\vyr\\navdata\\apts.txt", apts);
  sim.write("\\vyr\\navdata\\navs.txt", navs);
  vyr::load_nav_database();
  EXPECT_EQ(vyr::airport_count, 11437);
  EXPECT_EQ(vyr::navaid_count, 11008);
  const auto* paine = find(vyr::navaid_table, vyr::navaid_count, "PAE");
  ASSERT_NE(paine, nullptr);  // the first PAE is Phrae, Thailand; the table keeps both in file order
  EXPECT_EQ(sv(paine->frequency), "111.80");
  for (int32_t i = 1; i <= vyr::navaid_count; ++i) {
    // The frequency is the field to watch for a leftover CR, since it can be the last token of a
    // navaid line.
    ASSERT_EQ(std::strchr(vyr::navaid_table[i].frequency, '\r'), nullptr);
  }
  // Every navaid sits in the run its index entry names.
  int32_t covered = 0;
  for (int32_t e = 1; e <= vyr::navaid_letter_index_count; ++e) {
    // A run ends where the next one begins, and the last one ends after the final record. With six
    // navaids and entries A1, B3 and E4 the runs are 1 to 2, 3, and 4 to 6.
    int32_t end = e < vyr::navaid_letter_index_count ? vyr::navaid_letter_index[e + 1].first : vyr::navaid_count + 1;
    for (int32_t i = vyr::navaid_letter_index[e].first; i < end; ++i, ++covered)
      ASSERT_EQ(vyr::navaid_table[i].ident[0], vyr::navaid_letter_index[e].letter[0]);
  }
  // Together with the letter check this shows that the runs cover the table without gap or
  // overlap.
  EXPECT_EQ(covered, vyr::navaid_count);
}

}  // namespace

namespace {

TEST(NavTables, LoadPreparesTheMagneticModel) {
  vyr::test::TempSim sim;
  // Zero means that no coefficients are loaded, so the 92 below can only come from the load
  // itself. Even an empty data folder must lead to it.
  vyr::wmm_line_count = 0;
  vyr::load_nav_database();
  EXPECT_EQ(vyr::wmm_line_count, 92);
}

}  // namespace

// Writes a deterministic full-size navigation data set below a folder, as <folder>/vyr/navdata/:
// 25,000 airports with runway groups, 30,000 navaids, 300,000 intersections, 150,000 named
// airway fixes (plus the navaids on the airways) and 400 ATC boundaries. The same binary always
// writes the same bytes, so benchmarks and stress tests compare like with like.
//
//   gen_world <folder>

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/files.h"

namespace {

// One generator with a fixed seed passes through airports, navaids, airways with intersections,
// and boundaries, in that order. Each draw moves its state on, so adding, dropping or reordering a
// draw changes everything generated after it. The navaid step also collects the VORs from which
// the airways start, so it has to run before them. The texts are built in memory, and the five
// files are written only when all of them are complete.
constexpr int kAirports = 25000;
constexpr int kNavaids = 30000;
constexpr int kIntersections = 300000;
constexpr int kAirwayFixes = 150000;
constexpr int kBoundaries = 400;
constexpr double kPi = 3.141592653589793;

// The whole state is the counter s: next() steps it by a fixed odd constant and returns a mixed
// copy, so an equal seed gives an equal sequence. Unsigned overflow wraps by definition and is
// relied on here.
struct Rng {
  uint64_t s;
  uint64_t next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // The shift leaves 53 bits, which a double holds exactly; divided by 2 to the power 53 they give
  // a factor from 0 to just below 1.
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) / 9007199254740992.0; }
  // Both ends are included: range(0, 9) is next() % 10. hi must not be below lo; hi = lo - 1 would
  // divide by zero.
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
};

struct Pos {
  double lat, lon;
};

// Most traffic areas are dense (North America, Europe), the rest of the world is thinner.
Pos random_position(Rng& r) {
  // Four draws in ten fall in the first box, three in the second and three anywhere in the wide
  // last one, which overlaps both.
  int area = r.range(0, 9);
  if (area < 4) return {r.uniform(25.0, 55.0), r.uniform(-125.0, -67.0)};
  if (area < 7) return {r.uniform(36.0, 62.0), r.uniform(-10.0, 30.0)};
  return {r.uniform(-56.0, 72.0), r.uniform(-180.0, 180.0)};
}

// Brings a longitude into -180 up to but not including 180, so 180 itself becomes -180.
double wrap_lon(double lon) {
  while (lon >= 180.0) lon -= 360.0;
  while (lon < -180.0) lon += 360.0;
  return lon;
}

// Destination along a great circle. Half the globe is 10800 nautical miles, so 60 miles are one
// degree of arc. The course is used only through sine and cosine and may lie outside 0 to 360.
Pos offset(Pos p, double course_deg, double nm) {
  double c = course_deg * kPi / 180.0, d = nm * kPi / 10800.0;
  double la = p.lat * kPi / 180.0, lo = p.lon * kPi / 180.0;
  double la2 = std::asin(std::sin(la) * std::cos(d) + std::cos(la) * std::sin(d) * std::cos(c));
  double lo2 = lo + std::atan2(std::sin(c) * std::sin(d) * std::cos(la), std::cos(d) - std::sin(la) * std::sin(la2));
  return {la2 * 180.0 / kPi, wrap_lon(lo2 * 180.0 / kPi)};
}

// Writes n in base 26 with A as zero, last letter lowest: letters(27, 3) is "ABB". Digits beyond
// the width are dropped, so idents repeat once n reaches 26 to that power.
std::string letters(uint64_t n, int width) {
  std::string s(static_cast<size_t>(width), 'A');
  for (int i = width - 1; i >= 0; --i) {
    s[static_cast<size_t>(i)] = static_cast<char>('A' + n % 26);
    n /= 26;
  }
  return s;
}

// A distinct five-letter ident for each index, scattered over the name space.
std::string fix_ident(uint64_t i) { return letters((i * 2654435761ull + 97) % 11881376ull, 5); }

// The underscore keeps the name a single field in blank-separated lines. The two words are drawn
// in separate statements, which fixes their order.
std::string name(Rng& r) {
  static const char* parts[] = {"LAKE", "RIVER", "MOUNT", "PORT", "SAINT", "NORTH", "SOUTH", "EAST", "WEST", "VALLEY",
                                "FIELD", "BAY", "HILL", "ROCK", "PINE", "CEDAR", "FALLS", "SPRINGS", "HARBOR", "CREEK"};
  std::string s = parts[r.range(0, 19)];
  s += '_';
  s += parts[r.range(0, 19)];
  return s;
}

// Declared apart from its definition to carry the attribute, which lets the compiler check
// arguments against the format.
void append(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void append(std::string& out, const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // vsnprintf returns the length it wanted, which can exceed the buffer. The limit of 511 cuts
  // such a text instead of reading past buf, and an error appends nothing.
  if (n > 0) out.append(buf, static_cast<size_t>(std::min(n, static_cast<int>(sizeof buf) - 1)));
}

bool write(const std::string& folder, const char* file, const std::string& text) {
  std::string path = folder + "/" + file;
  if (!vyr::write_file_atomic(path, text)) {
    std::fprintf(stderr, "gen_world: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

std::string airports(Rng& r) {
  std::string out;
  out.reserve(kAirports * 300);
  out += "; Generated world airports: ident name elevation latitude longitude, then runway groups\r\n";
  for (int i = 0; i < kAirports; ++i) {
    Pos p = random_position(r);
    int elevation = r.range(-50, 9000);
    // The largest number is 24999 x 7 + 3 = 174996, below 26 to the fourth, 456976, so no two
    // airports share an ident.
    append(out, "%s %s %d %.6f %.6f", letters(static_cast<uint64_t>(i) * 7 + 3, 4).c_str(), name(r).c_str(),
           elevation, p.lat, p.lon);
    int runways = r.range(1, 4);
    for (int k = 0; k < runways; ++k) {
      // Gives 1 to 180, so this is always the lower-numbered end; the opposite end is derived
      // below.
      int heading = r.range(1, 18) * 10 - r.range(0, 9);
      int length = r.range(25, 130) * 100;
      // Half the runway in nautical miles, at 6076 feet each, as p is the runway's middle. Point a
      // lies behind it, so flying the heading leads from a to b.
      double half = length / 6076.0 / 2.0;
      Pos a = offset(p, heading + 180.0, half), b = offset(p, heading, half);
      // Rounds to the nearest ten degrees: 87 gives 9. Headings 1 to 4 would give 0, which is no
      // runway number, hence the minimum of 1.
      int num = std::max(1, (heading + 5) / 10);
      const char* side = runways > 1 ? (k % 2 ? "R" : "L") : "";
      bool ils = r.range(0, 2) == 0;
      char freq[16];
      // Drawn even when the runway has no ILS, so the number of draws does not depend on that
      // choice.
      std::snprintf(freq, sizeof freq, "%.2f", 108.1 + 0.2 * r.range(0, 19));
      append(out, " %02d%s_%d_%.6f_%.6f_%d_%s_%s_%d", num, side, length, a.lat, a.lon, heading, ils ? freq : "---",
             ils ? "ILS" : "---", heading);
      int back = heading + 180 > 360 ? heading - 180 : heading + 180;
      // Seen from the other end, left and right change places: 09L at heading 87 pairs with 27R at
      // 267.
      const char* back_side = *side == 'L' ? "R" : (*side == 'R' ? "L" : "");
      append(out, " %02d%s_%d_%.6f_%.6f_%d_%s_%s_%d", (back + 5) / 10, back_side, length, b.lat, b.lon, back,
             ils ? freq : "---", ils ? "ILS" : "---", back);
    }
    out += "\r\n";
  }
  return out;
}

struct Navaid {
  std::string ident;
  Pos pos;
};

std::string navaids(Rng& r, std::vector<Navaid>& vors) {
  struct Line {
    std::string ident, text;
  };
  std::vector<Line> lines;
  lines.reserve(kNavaids);
  for (int i = 0; i < kNavaids; ++i) {
    Pos p = random_position(r);
    // Of twenty values, 0 to 8 make a VOR, 9 to 16 an NDB, 17 and 18 a DME and 19 a TACAN.
    int kind = r.range(0, 19);
    // Three-letter VORs, two- and three-letter NDBs; idents repeat around the world.
    std::string ident = letters(r.next() % (kind < 9 ? 17576 : 676), kind < 9 ? 3 : 2);
    // Three of the eight NDB values replace their two-letter ident with a three-letter one, at the
    // cost of a second draw.
    if (kind >= 9 && kind < 12) ident = letters(r.next() % 17576, 3);
    std::string text = ident + " " + name(r);
    char tail[96];
    if (kind < 9) {
      std::snprintf(tail, sizeof tail, " %.6f %.6f VOR %.2f", p.lat, p.lon, 108.0 + 0.05 * r.range(0, 199));
      // Kept in order of generation, not in the sorted order of the file.
      vors.push_back({ident, p});
    } else if (kind < 17) {
      std::snprintf(tail, sizeof tail, " %.6f %.6f NDB %d", p.lat, p.lon, r.range(190, 1750));
    } else if (kind < 19) {
      std::snprintf(tail, sizeof tail, " %.6f %.6f DME %.2f", p.lat, p.lon, 108.0 + 0.05 * r.range(0, 199));
    } else {
      std::snprintf(tail, sizeof tail, " %.6f %.6f TACAN %.2f", p.lat, p.lon, 108.0 + 0.05 * r.range(0, 199));
    }
    lines.push_back({ident, text + tail});
  }
  // Sorted by ident, as published navaid files are.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.ident < b.ident; });
  std::string out;
  out.reserve(kNavaids * 64);
  out += ";AIRAC Cycle : 2612 [10-DEC-2026 - 07-JAN-2027]\r\n; Generated world navaids\r\n";
  for (const auto& l : lines) {
    out += l.text;
    out += "\r\n";
  }
  return out;
}

// The first kAirwayFixes intersections lie on the airways; the rest are terminal fixes.
void airways_and_intersections(Rng& r, const std::vector<Navaid>& vors, std::string& ints, std::string& awys) {
  ints.reserve(kIntersections * 40);
  awys.reserve(kAirwayFixes * 44);
  ints += "; Generated world intersections: ident region latitude longitude\r\n";
  awys += "; Generated world airways: airway sequence fix latitude longitude\r\n";
  int fix = 0, airway = 0;
  while (fix < kAirwayFixes) {
    ++airway;
    char airway_name[16];
    static const char* prefixes[] = {"V", "J", "A", "B", "G", "R", "UL", "UN", "UM", "T", "Q"};
    std::snprintf(airway_name, sizeof airway_name, "%s%d", prefixes[r.range(0, 10)], r.range(1, 999));
    // Needs at least one VOR, since an empty list would make range() divide by zero.
    const Navaid& start = vors[static_cast<size_t>(r.range(0, static_cast<int>(vors.size()) - 1))];
    Pos p = start.pos;
    double course = r.uniform(0.0, 360.0);
    int seq = 1;
    // The starting VOR takes sequence 1 and goes into the airway file only, as it is already
    // listed among the navaids.
    append(awys, "%s %d %s %.6f %.6f\r\n", airway_name, seq++, start.ident.c_str(), p.lat, p.lon);
    int length = r.range(8, 25);
    // The second condition cuts the last airway short, so that the fix total is met exactly.
    for (int k = 0; k < length && fix < kAirwayFixes; ++k) {
      // The change adds to the previous course, so the airway bends gently instead of zigzagging
      // about its first direction.
      course += r.uniform(-15.0, 15.0);
      p = offset(p, course, r.uniform(20.0, 60.0));
      std::string ident = fix_ident(static_cast<uint64_t>(fix++));
      append(awys, "%s %d %s %.6f %.6f\r\n", airway_name, seq++, ident.c_str(), p.lat, p.lon);
      // Repeats the ident and position just written to the airway file, so each fix can be found
      // in both.
      append(ints, "%s K%d %.6f %.6f\r\n", ident.c_str(), r.range(1, 7), p.lat, p.lon);
    }
  }
  // Continues the index where the airways stopped, which keeps the idents distinct across both
  // groups.
  for (int i = fix; i < kIntersections; ++i) {
    Pos p = random_position(r);
    append(ints, "%s K%d %.6f %.6f\r\n", fix_ident(static_cast<uint64_t>(i)).c_str(), r.range(1, 7), p.lat, p.lon);
  }
}

std::string boundaries(Rng& r) {
  std::string out;
  out.reserve(kBoundaries * 400 * 28);
  out += "; Generated world ATC boundaries: name label latitude longitude\r\n";
  for (int b = 0; b < kBoundaries; ++b) {
    Pos c = random_position(r);
    // The smallest reach, 0.85 x 80 = 68 miles, exceeds the one degree to the date line, at most
    // 60 miles, so these outlines do cross it.
    if (b % 50 == 0) c = {r.uniform(-50.0, 60.0), 179.0};  // across the date line
    if (b % 50 == 1) c = {r.uniform(40.0, 58.0), 0.5};     // across the zero meridian
    int points = b % 20 == 0 ? 800 : r.range(20, 500);
    double radius = r.uniform(80.0, 400.0);
    char nm[16];
    std::snprintf(nm, sizeof nm, "B%05d", b + 1);
    const char* types[] = {"FIR", "ARTCC", "UIR", "CTA"};
    const char* type = types[r.range(0, 3)];
    for (int k = 0; k < points; ++k) {
      // Points go clockwise from north in even angles with a jagged radius. The first one is not
      // repeated at the end.
      Pos p = offset(c, 360.0 * k / points, radius * r.uniform(0.85, 1.0));
      append(out, "%s %s %.4f %.4f\r\n", nm, type, p.lat, p.lon);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_world <folder>\n");
    return 2;
  }
  std::string folder = std::string(argv[1]) + "/vyr/navdata";
  if (!vyr::make_directories(folder)) {
    std::fprintf(stderr, "gen_world: cannot create %s\n", folder.c_str());
    return 1;
  }
  Rng r{20261227};
  std::vector<Navaid> vors;
  std::string ints, awys;
  std::string apts = airports(r);
  std::string navs = navaids(r, vors);
  airways_and_intersections(r, vors, ints, awys);
  std::string bdry = boundaries(r);
  // Stops at the first failure: files already written stay, later ones are not attempted.
  bool ok = write(folder, "apts.txt", apts) && write(folder, "navs.txt", navs) && write(folder, "ints.txt", ints) &&
            write(folder, "awys.txt", awys) && write(folder, "atc_bdry.txt", bdry);
  return ok ? 0 : 1;
}

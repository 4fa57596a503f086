/*
 * Drives waypoint entry lookup and the ident search for navaids against small tables held in
 * globals. Most lookup tests call small_world() first, then lookup(), which puts the typed text in
 * lookup_ident, runs lookup_waypoint_entry() and copies the candidates out. Bearings, distance and
 * the picked first place stay in globals, so a test must read them before its next lookup. The
 * tables count from 1, and the letter index has to be rebuilt after navaids are added, because
 * find_navaid_by_ident() finds nothing without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/magvar.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

NavRecord record(const char* ident, double lat, double lon, const char* kind, const char* freq = "",
                 const char* elev = "") {
  NavRecord r;
  set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  set_text(r.kind, kind);
  set_text(r.frequency, freq);
  set_text(r.elevation, elev);
  return r;
}

// The count is raised before the write, so slot 0 stays unused and the record numbers expected
// from find_navaid_by_ident() follow the order of these calls, from 1.
void add_navaid(const NavRecord& r) { navaid_table[++navaid_count] = r; }
void add_intersection(const NavRecord& r) { intersection_table[++intersection_count] = r; }
void add_airport(const NavRecord& r) { airport_table[++airport_count] = r; }

// A small world: "ABC" is a VOR, an intersection and an airport at different distances from the
// aircraft at (1, 1); DEF is a VOR 10 degrees east of ABC.
void small_world() {
  // Resetting the counts is enough to empty the tables; records beyond a count are stale and get
  // overwritten by the next additions.
  navaid_count = intersection_count = airport_count = 0;
  add_navaid(record("ABC", 0.0, 0.0, "V", "113.10"));
  add_navaid(record("DEF", 0.0, 10.0, "V", "115.20"));
  add_navaid(record("DEN", 39.8, -104.7, "N", "350"));
  add_intersection(record("ABC", 30.0, 30.0, "I"));
  add_intersection(record("5020N", 1.0, 1.5, "I"));
  add_airport(record("ABC", 1.2, 1.2, "APT", "", "433"));
  add_airport(record("KDEN", 39.86, -104.67, "APT", "", "5434"));
  // Built after the last navaid is in place; a test that adds another one has to build it again.
  build_navaid_letter_index();
  aircraft_lat = 1.0;
  aircraft_lon = 1.0;
  // Drops route legs left by an earlier test, whose WPTnn names would otherwise raise the number
  // of a generated waypoint.
  mod_route_last = 0;
}

struct Found {
  std::string ident;
  double lat;
  double lon;
  std::string kind;
};

// Sets lookup_ident afresh on each call, since a place/bearing entry cuts it down to the place.
// The results are copied, so they outlast the next lookup, while candidate_waypoints does not.
std::vector<Found> lookup(const std::string& text, int32_t filter = 0) {
  lookup_ident = text;
  lookup_waypoint_entry(filter);
  std::vector<Found> out;
  for (int32_t i = 1; i <= candidate_count; ++i)
    out.push_back({std::string(candidate_waypoints[i].ident), candidate_waypoints[i].latitude,
                   candidate_waypoints[i].longitude, candidate_waypoints[i].kind});
  return out;
}

// The kind is enough to tell which table a candidate came from, because the test worlds repeat one
// ident across the tables.
std::vector<std::string> kinds(const std::vector<Found>& found) {
  std::vector<std::string> out;
  for (const Found& f : found) out.push_back(f.kind);
  return out;
}

}  // namespace

TEST(WaypointLookup, IdentFromEveryTableNearestFirst) {
  small_world();
  auto found = lookup("ABC");
  EXPECT_EQ(kinds(found), (std::vector<std::string>{"APT", "V", "I"}));
  EXPECT_STREQ(candidate_waypoints[1].elevation, "433");
  EXPECT_STREQ(candidate_waypoints[1].frequency, "");
  EXPECT_STREQ(candidate_waypoints[2].frequency, "113.10");
  EXPECT_STREQ(candidate_waypoints[2].elevation, "");
  // Distance 0 and bearing -1 are the values for a text that carries no bearing and distance.
  EXPECT_EQ(entry_distance, 0);
  EXPECT_EQ(entry_bearing, -1.0);
}

TEST(WaypointLookup, TableFilters) {
  small_world();
  const struct {
    int32_t filter;
    std::vector<std::string> kinds;
  } cases[] = {{-3, {"APT", "V", "I"}}, {1, {"V"}}, {2, {"I"}}, {3, {"APT"}}, {4, {}}};
  // Filter -3 searches the three tables like the default 0; 1, 2 and 3 restrict the search to
  // navaids, intersections and airports, and 4 matches no table.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(kinds(lookup("ABC", c.filter)), c.kinds);
  }
}

TEST(WaypointLookup, IdentsCompareExactly) {
  small_world();
  EXPECT_TRUE(lookup("abc").empty());
  EXPECT_TRUE(lookup("AB").empty());
  EXPECT_TRUE(lookup("ABCD").empty());
  EXPECT_TRUE(lookup("").empty());
  EXPECT_TRUE(lookup("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").empty());
}

// Idents longer than eleven characters resolve whole, their frequency with them, both from a
// loaded database (through its ident index) and from tables filled in place (by a scan); the
// first eleven characters alone match nothing.
TEST(WaypointLookup, LongIdentsResolveWhole) {
  for (const bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "loaded" : "filled in place");
    test::TempSim sim;
    if (loaded) {
      sim.write("\\vyr\\navdata\\navs.txt", "SEATTLE-VORTAC-1 NAME 47.4 -122.3 VOR 116.800000\n");
      sim.write("\\vyr\\navdata\\ints.txt", "SEATTLE-VORTAC-1 X 47.0 -122.0\nSEATTLE-VORT X 46.0 -122.0\n");
      sim.write("\\vyr\\navdata\\apts.txt", "SEATTLE-VORTAC-1 NAME 12345.678 47.5 -122.3\n");
      load_nav_database();
    } else {
      navaid_count = intersection_count = airport_count = 0;
      add_navaid(record("SEATTLE-VORTAC-1", 47.4, -122.3, "V", "116.800000"));
      add_intersection(record("SEATTLE-VORTAC-1", 47.0, -122.0, "I"));
      add_intersection(record("SEATTLE-VORT", 46.0, -122.0, "I"));
      add_airport(record("SEATTLE-VORTAC-1", 47.5, -122.3, "APT", "", "12345.678"));
      build_navaid_letter_index();
    }
    // The aircraft sits on the VOR, with the airport 6 nm north and the intersection more than 20
    // nm off, which fixes the expected order V, APT, I.
    aircraft_lat = 47.4;
    aircraft_lon = -122.3;
    mod_route_last = 0;
    const auto found = lookup("SEATTLE-VORTAC-1");
    ASSERT_EQ(kinds(found), (std::vector<std::string>{"V", "APT", "I"}));
    for (const Found& f : found) EXPECT_EQ(f.ident, "SEATTLE-VORTAC-1");
    EXPECT_STREQ(candidate_waypoints[1].frequency, "116.800000");
    EXPECT_STREQ(candidate_waypoints[2].elevation, "12345.678");
    EXPECT_TRUE(lookup("SEATTLE-VOR").empty());
    // The twelve-character ident is a record of its own and also the start of the longer one, so a
    // single match shows that neither is found by prefix.
    EXPECT_EQ(lookup("SEATTLE-VORT").size(), 1u);
  }
}

TEST(WaypointLookup, EqualDistancesKeepTableOrderAndAtMost250) {
  small_world();
  intersection_count = 0;
  // One record more than the candidate list holds.
  for (int i = 0; i < 251; ++i) add_intersection(record("MANY", 5.0, 5.0, "I"));
  // Record 2 lies within the first 250, so the cap does not cut it. At latitude 4 it is about 300
  // nm from the aircraft, against about 340 nm for the others.
  intersection_table[2].latitude = 4.0;  // nearer: moves to the front
  auto found = lookup("MANY");
  ASSERT_EQ(candidate_count, 250);
  EXPECT_DOUBLE_EQ(found[0].lat, 4.0);
  EXPECT_DOUBLE_EQ(found[1].lat, 5.0);
}

TEST(WaypointLookup, LatitudeLongitudeEntries) {
  small_world();
  // Latitude has two digits of degrees and longitude three, each followed by minutes and tenths:
  // N4730.5 is 47 + 30.5/60 = 47.5083 and W12218.3 is -122.305. Missing last tenths read as 0,
  // text after the fifteenth character is ignored, and exactly 90 and 180 are still accepted.
  const struct {
    const char* text;
    bool valid;
    double lat;
    double lon;
  } cases[] = {
      {"N4730.5W12218.3", true, 47.0 + 30.5 / 60.0, -(122.0 + 18.3 / 60.0)},
      {"S3351.0E15112.7", true, -(33.0 + 51.0 / 60.0), 151.0 + 12.7 / 60.0},
      {"N4730.5W12218.", true, 47.0 + 30.5 / 60.0, -(122.0 + 18.0 / 60.0)},  // 14 characters
      {"N0000.0E00000.0", true, 0.0, 0.0},
      {"N9000.0E18000.0", true, 90.0, 180.0},
      {"N4730.5W12218.3XYZ", true, 47.0 + 30.5 / 60.0, -(122.0 + 18.3 / 60.0)},
      {"N9030.0W12218.3", false, 0, 0},   // latitude above 90
      {"N4730.0W18030.0", false, 0, 0},   // longitude above 180
      {"N4760.0W12218.3", false, 0, 0},   // minutes
      {"N4730.0W12260.0", false, 0, 0},
      {"N47A0.5W12218.3", false, 0, 0},   // letters where digits stand
      {"N4730.XW12218.3", false, 0, 0},
      {"N4730.5W1 218.3", false, 0, 0},
      {"N4730.5W12218.X", false, 0, 0},
      {"N4730.5W12218,3", false, 0, 0},   // not the form: no point at 14
      {"X4730.5W12218.3", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto found = lookup(c.text);
    // Validity shows in the number of candidates, not in the position, since 0 N 0 E is itself a
    // valid entry.
    if (!c.valid) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    // The typed position has no name of its own and takes the next free generated one, WPT01 with
    // an empty modified route.
    EXPECT_EQ(found[0].ident, "WPT01");
    EXPECT_EQ(found[0].kind, "I");
    EXPECT_NEAR(found[0].lat, c.lat, 1e-9);
    EXPECT_NEAR(found[0].lon, c.lon, 1e-9);
    EXPECT_NEAR(entry_lat, c.lat, 1e-9);
    EXPECT_NEAR(entry_lon, c.lon, 1e-9);
  }
}

TEST(WaypointLookup, GeneratedWaypointNumbers) {
  small_world();
  // The new number is one above the highest in the route, not the first gap or the last leg plus
  // one: 01 and 03 give 04, 100 followed by 02 gives 101. Names without a plain number after WPT
  // do not count, and numbers are padded to two digits.
  const struct {
    std::vector<std::string> legs;
    const char* name;
  } cases[] = {
      {{"O", "WPT01", "WPT03", "D"}, "WPT04"},
      {{"O", "WPT01", "A", "WPT07"}, "WPT08"},  // the last leg counts too
      {{"O", "WPT99", "D"}, "WPT100"},
      {{"O", "WPT100", "WPT02", "D"}, "WPT101"},
      {{"O", "WPTX1", "WPT", "D"}, "WPT01"},
  };
  for (const auto& c : cases) {
    for (size_t i = 0; i < c.legs.size(); ++i) mod_route[i].ident = c.legs[i];
    // mod_route_last is the index of the last leg, not a count: four legs fill 0 to 3.
    mod_route_last = static_cast<int32_t>(c.legs.size()) - 1;
    EXPECT_EQ(lookup("N4730.5W12218.3").at(0).ident, c.name);
  }
  // Only mod_route counts.
  mod_route_last = 0;
  // If the active route counted, the name would be WPT06.
  active_route[1].ident = "WPT05";
  active_route_last = 2;
  EXPECT_EQ(lookup("N4730.5W12218.3").at(0).ident, "WPT01");
}

TEST(WaypointLookup, PlaceBearingDistance) {
  small_world();
  // The three digits before the slash are the bearing and the rest is the place. The distance is
  // cut to whole miles, 10.7 to 10, where rounding would give 11. The candidates are still the
  // three ABC records, with the offset kept apart in entry_distance and entry_bearing.
  auto found = lookup("ABC090/10.7");
  EXPECT_EQ(kinds(found), (std::vector<std::string>{"APT", "V", "I"}));
  EXPECT_EQ(found[0].ident, "ABC");
  EXPECT_EQ(entry_distance, 10);
  EXPECT_EQ(entry_bearing, 90.0);
  EXPECT_EQ(entry_bearing2, -1.0);
  EXPECT_EQ(lookup_ident, "ABC");

  found = lookup("KDEN360/125");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(entry_distance, 125);
  // A bearing of 360 is kept as typed and not turned into 0.
  EXPECT_EQ(entry_bearing, 360.0);

  // The next lookup starts afresh.
  lookup("ABC");
  EXPECT_EQ(entry_distance, 0);
  EXPECT_EQ(entry_bearing, -1.0);
}

TEST(WaypointLookup, TextsThatAreNoPlaceBearingForm) {
  small_world();
  const char* texts[] = {
      "ABC361/10",    // bearing above 360
      "ABC09A/10",    // bearing not digits
      "ABC-90/10",
      "AB090/5",      // seven characters: an ident
      "ABC090/0",     // distance zero, no second place
      "ABC090/DE180",  // twelve characters: no second bearing
      "/ABC090/10",   // the slash first
      "AB/0901234",   // fewer than three characters before the slash
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    EXPECT_TRUE(lookup(t).empty());
    // A rejected form must leave no distance behind, or a later step could apply an offset that
    // was not entered.
    EXPECT_EQ(entry_distance, 0);
  }
}

TEST(WaypointLookup, PlaceBearingPlaceBearing) {
  small_world();
  add_navaid(record("ABC", 40.0, 40.0, "V"));  // a second ABC, far from the aircraft
  // Without this the letter index would not cover the navaid just added.
  build_navaid_letter_index();
  auto found = lookup("ABC045/DEF315");
  // One candidate comes back: it carries the ident, kind and frequency of the second place, but
  // the position where the two courses cross.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].ident, "DEF");
  EXPECT_EQ(found[0].kind, "V");
  EXPECT_STREQ(candidate_waypoints[1].frequency, "115.20");
  // Place 1 is the ABC nearest the aircraft: the airport at (1.2, 1.2).
  EXPECT_EQ(picked_wpt_ident, "ABC");
  EXPECT_EQ(picked_wpt_kind, "APT");
  EXPECT_EQ(picked_wpt_elevation, "433");
  double lat = 0;
  // The typed bearings are magnetic, so each gets the variation at its own place, taken at whole
  // degrees: (1, 1) for the airport at (1.2, 1.2).
  double lon = 0;
  ASSERT_EQ(radial_intersection(1.2, 1.2, 45.0 + magvar_at_position(1, 1), 0.0, 10.0,
                                315.0 + magvar_at_position(0, 10), lat, lon),
            0);
  EXPECT_NEAR(found[0].lat, lat, 1e-9);
  EXPECT_NEAR(found[0].lon, lon, 1e-9);
  // Courses of 45 and 315 from places about ten degrees apart meet near latitude 5, so a result
  // above 3 cannot be either place's own position.
  EXPECT_GT(found[0].lat, 3.0);
  // The bearings stay as typed, without the variation added for the crossing.
  EXPECT_EQ(entry_bearing, 45.0);
  EXPECT_EQ(entry_bearing2, 315.0);
  EXPECT_EQ(lookup_ident, "DEF");
}

TEST(WaypointLookup, PlaceBearingPlaceBearingWithoutAnswer) {
  small_world();
  EXPECT_TRUE(lookup("ABC270/DEF090").empty());  // diverging courses
  EXPECT_TRUE(lookup("XYZ045/DEF315").empty());  // first place unknown
  EXPECT_TRUE(lookup("ABC045/XYZ315").empty());  // second place unknown
  EXPECT_TRUE(lookup("ABC045/DEF3X5").empty());  // second bearing not digits: an ident
  EXPECT_EQ(entry_bearing2, -1.0);
  EXPECT_TRUE(lookup("ABC045/DEF365").empty());
}

TEST(WaypointLookup, FiveCharacterCodes) {
  small_world();
  // The letter sets both signs: N is north and west, E north and east, S south and east, W south
  // and west. At the end it leaves the longitude as written, 5020W being -50, -20; in the middle
  // it adds 100, 50N20 being 50, -120.
  const struct {
    const char* text;
    bool valid;
    double lat;
    double lon;
  } cases[] = {
      {"5020W", true, -50, -20}, {"5020E", true, 50, 20},   {"5020S", true, -50, 20},
      {"50N20", true, 50, -120}, {"50E20", true, 50, 120},  {"50S20", true, -50, 120},
      {"50W20", true, -50, -120}, {"9020E", true, 90, 20},  {"5A20N", false, 0, 0},
      {"502AN", false, 0, 0},    {"50N2A", false, 0, 0},    {"5X20N", false, 0, 0},
      {"9520N", false, 0, 0},    {"50X20", false, 0, 0},    {"5020", false, 0, 0},
      {"5020NN", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto found = lookup(c.text);
    if (!c.valid) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ident, c.text);
    EXPECT_EQ(found[0].kind, "O");
    EXPECT_DOUBLE_EQ(found[0].lat, c.lat);
    EXPECT_DOUBLE_EQ(found[0].lon, c.lon);
  }
  // A code the tables hold is taken from them.
  auto found = lookup("5020N");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, "I");
  EXPECT_DOUBLE_EQ(found[0].lat, 1.0);
}

TEST(FindNavaid, KindRulesAndLatitude) {
  navaid_count = 0;
  add_navaid(record("AAA", 0.0, 0.0, "V"));
  add_navaid(record("BBB", 47.2, -122.0, "N"));
  add_navaid(record("BBB", 47.6, -121.0, "V"));
  add_navaid(record("BBB", 48.3, -122.0, "V"));
  add_navaid(record("CCC", 0.4, 5.0, "V"));
  build_navaid_letter_index();
  // Results are record numbers, 0 meaning not found. The latitude must agree in whole degrees:
  // 47.0 matches the VOR at 47.6 but not the one at 48.3, and the NDB is returned just for kind
  // "NDB".
  EXPECT_EQ(find_navaid_by_ident("BBB", "INT", 47.0, -122.0), 3);  // a VOR, not the NDB
  EXPECT_EQ(find_navaid_by_ident("BBB", "", 47.0, -122.0), 3);
  EXPECT_EQ(find_navaid_by_ident("BBB", "NDB", 47.0, -122.0), 2);
  EXPECT_EQ(find_navaid_by_ident("BBB", "VOR", 48.9, -122.0), 4);
  EXPECT_EQ(find_navaid_by_ident("BBB", "WPT", 47.0, -122.0), 0);
  EXPECT_EQ(find_navaid_by_ident("BBB", "APT", 47.0, -122.0), 0);
  EXPECT_EQ(find_navaid_by_ident("BBB", "VOR", 46.9, -122.0), 0);
  EXPECT_EQ(find_navaid_by_ident("CCC", "VOR", -0.5, 5.0), 5);  // both truncate to 0
  EXPECT_EQ(find_navaid_by_ident("AAA", "VOR", 0.0, 0.0), 1);  // the first record of the table
  EXPECT_EQ(find_navaid_by_ident("ZZZ", "VOR", 0.0, 0.0), 0);
  EXPECT_EQ(find_navaid_by_ident("", "VOR", 0.0, 0.0), 0);
  // The table still holds AAA, but the search enters it through the letter index, so an empty
  // index finds nothing.
  navaid_letter_index_count = 0;
  EXPECT_EQ(find_navaid_by_ident("AAA", "VOR", 0.0, 0.0), 0);
}

TEST(FindNavaid, NearestOfOneWholeDegreeAndEveryRun) {
  navaid_count = 0;
  add_navaid(record("SAM", 47.1, 10.0, "V"));     // the same name on another continent
  add_navaid(record("TOM", 47.1, -122.0, "V"));
  add_navaid(record("SAM", 47.9, -122.2, "V"));  // a later run of S, as navs_user.txt gives
  build_navaid_letter_index();
  // The navaids are not sorted, so S, T, S make three runs and one letter can own several entries.
  ASSERT_EQ(navaid_letter_index_count, 3);
  // Both SAM records lie in degree 47, so the distance decides, and the search has to go on past
  // the first run of S to reach record 3.
  EXPECT_EQ(find_navaid_by_ident("SAM", "VOR", 47.5, -122.0), 3);
  EXPECT_EQ(find_navaid_by_ident("SAM", "VOR", 47.5, 9.0), 1);
  // Entry 3 is the later run of S; with it skipped, the far SAM in record 1 is the remaining
  // match.
  navaid_letter_index[3].first = 99;  // an entry pointing outside the table is skipped
  EXPECT_EQ(find_navaid_by_ident("SAM", "VOR", 47.5, -122.0), 1);
}

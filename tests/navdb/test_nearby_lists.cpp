/*
 * Fills the global source tables with made-up airports, navaids and airway fixes, then checks the
 * nearby lists built from them. Each kind has a wide list of 600 nm, taken from its source table,
 * and a near list of smaller radius, taken from the wide one; a refresh call rebuilds either list
 * only when the centre has moved far enough from where that list was built. Tables and lists count
 * from 1 and are globals, so contents and build centres carry over from one test to the next.
 * Tests that fill a table therefore zero its count first, and those that call refresh depend on
 * how far the centre lies from the last build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "navdb/nearby_lists.h"

namespace {

// Makes EXPECT_EQ compare the text; two plain char pointers would be compared by address.
std::string_view sv(const char* s) { return s; }

void put(vyr::NavRecord* table, int32_t& count, const std::string& ident, double lat, double lon,
         const char* kind = "", const char* freq = "") {
  // The count goes up before it is used as the index, so the first record lands in slot 1 and slot
  // 0 stays unused. There is no bound check: callers must stay within the table's size.
  vyr::NavRecord& r = table[++count];
  // Slots are reused from test to test, so the old record is wiped before the new fields go in.
  r = vyr::NavRecord{};
  vyr::set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  vyr::set_text(r.kind, kind);
  vyr::set_text(r.frequency, freq);
}

// An airport at a distance and course from a point.
void put_at(vyr::NavRecord* table, int32_t& count, const std::string& ident, double lat, double lon,
            double course, double nm) {
  double la = 0, lo = 0;
  vyr::destination_point(lat, lon, course, nm, la, lo);
  put(table, count, ident, la, lo, "APT");
}

// Holds only while no list has been built in this process, so it has to run ahead of the tests
// that refresh or build. The start value -999 lies outside the range of real latitudes and
// longitudes.
TEST(NearbyLists, StartNeverBuilt) {
  EXPECT_EQ(vyr::nearby_airports_600_build_lat, -999.0);
  EXPECT_EQ(vyr::nearby_navaids_build_lon, -999.0);
  EXPECT_EQ(vyr::nearby_intersections_count, 0);
}

TEST(NearbyLists, RadiusBoundaryAndFieldsCopied) {
  vyr::airport_count = 0;
  put_at(vyr::airport_table, vyr::airport_count, "IN179", 47.0, -122.0, 90.0, 179.99);
  put_at(vyr::airport_table, vyr::airport_count, "OUT180", 47.0, -122.0, 270.0, 180.1);
  put_at(vyr::airport_table, vyr::airport_count, "FAR", 47.0, -122.0, 0.0, 599.0);
  put_at(vyr::airport_table, vyr::airport_count, "FARTHER", 47.0, -122.0, 180.0, 601.0);
  vyr::refresh_nearby_airports(47.0, -122.0);
  // OUT180 at 180.1 nm misses the near list but belongs in the wide one, and FARTHER at 601 nm
  // misses both. The wide list is thus IN179, OUT180, FAR in table order, with FAR third.
  ASSERT_EQ(vyr::nearby_airports_600_count, 3);
  EXPECT_EQ(sv(vyr::nearby_airports_600[3].ident), "FAR");
  ASSERT_EQ(vyr::nearby_airports_count, 1);
  EXPECT_EQ(sv(vyr::nearby_airports[1].ident), "IN179");
  EXPECT_DOUBLE_EQ(vyr::nearby_airports[1].latitude, vyr::airport_table[1].latitude);
  EXPECT_DOUBLE_EQ(vyr::nearby_airports[1].longitude, vyr::airport_table[1].longitude);
  EXPECT_EQ(sv(vyr::nearby_airports[1].kind), "");  // airports copy ident and position only
  EXPECT_EQ(vyr::nearby_airports_build_lat, 47.0);
  EXPECT_EQ(vyr::nearby_airports_600_build_lon, -122.0);
}

// This has to be the first refresh of navaids in the process, as the opening checks expect both
// lists to be built without any earlier centre.
TEST(NearbyLists, RebuildRules) {
  vyr::navaid_count = 0;
  put(vyr::navaid_table, vyr::navaid_count, "SEA", 47.435, -122.31, "V", "116.80");
  vyr::refresh_nearby_navaids(47.435, -122.31);  // first use builds both, wherever it is
  EXPECT_EQ(vyr::nearby_navaids_600_build_lat, 47.435);
  EXPECT_EQ(vyr::nearby_navaids_build_lat, 47.435);
  ASSERT_EQ(vyr::nearby_navaids_count, 1);
  EXPECT_EQ(sv(vyr::nearby_navaids[1].kind), "V");
  EXPECT_EQ(sv(vyr::nearby_navaids[1].frequency), "116.80");

  struct Step {
    double nm;           // moved north from the previous centre (the wide list was built 0 nm back)
    bool wide, near;     // rebuilt?
  };
  // Moves add up until a list is rebuilt. The near list sees 40, then 60 (rebuilt), 130 (rebuilt)
  // and 250 nm (rebuilt); the wide list, still centred on the start, sees 40, 60, 190 and only
  // then 440 nm (rebuilt). So the near limit lies between 40 and 60 nm and the wide one between
  // 190 and 440.
  const Step steps[] = {{40, false, false}, {20, false, true}, {130, false, true}, {250, true, true}};
  double lat = 47.435;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.nm);
    // Each step goes due north, so a rebuild always changes the stored build latitude, and
    // comparing it before and after shows whether one took place.
    double wide_before = vyr::nearby_navaids_600_build_lat, near_before = vyr::nearby_navaids_build_lat;
    double la = 0, lo = 0;
    vyr::destination_point(lat, -122.31, 0.0, s.nm, la, lo);
    // The next step starts from here whether or not a list was rebuilt; this is what lets short
    // moves add up.
    lat = la;
    vyr::refresh_nearby_navaids(la, -122.31);
    EXPECT_EQ(vyr::nearby_navaids_600_build_lat != wide_before, s.wide);
    EXPECT_EQ(vyr::nearby_navaids_build_lat != near_before, s.near);
  }
}

// Distances run from 1 to 170 nm, so all 1200 airports qualify for both lists and only the
// capacity cuts the near list down. It keeps the first 1000 in table order, not the 1000 closest:
// A170, at 1 nm, has no precedence over A169 at 170 nm.
TEST(NearbyLists, NearListKeepsTableOrderAtCapacity) {
  vyr::airport_count = 0;
  for (int i = 1; i <= 1200; ++i)
    put_at(vyr::airport_table, vyr::airport_count, "A" + std::to_string(i), 45.0, -120.0, i * 0.3, 1.0 + (i % 170));
  // The wide list must be built first, since the near list is picked from it; in the other order
  // the near list would come from whatever the wide list held before.
  vyr::build_nearby_airports_600(45.0, -120.0);
  vyr::build_nearby_airports(45.0, -120.0);
  EXPECT_EQ(vyr::nearby_airports_600_count, 1200);
  ASSERT_EQ(vyr::nearby_airports_count, 1000);
  for (int i = 1; i <= 1000; ++i) ASSERT_EQ(sv(vyr::nearby_airports[i].ident), "A" + std::to_string(i));
}

// All 3500 navaids sit on the centre itself, so distance excludes none of them. N3000 at index
// 3000 shows that the first 3000 are kept and that the list needs one slot more than its capacity,
// as slot 0 is unused.
TEST(NearbyLists, WideListCapacity) {
  vyr::navaid_count = 0;
  for (int i = 1; i <= 3500; ++i) put(vyr::navaid_table, vyr::navaid_count, "N" + std::to_string(i), 10.0, 10.0, "N");
  vyr::build_nearby_navaids_600(10.0, 10.0);
  EXPECT_EQ(vyr::nearby_navaids_600_count, 3000);
  EXPECT_EQ(sv(vyr::nearby_navaids_600[3000].ident), "N3000");
  vyr::build_nearby_navaids(10.0, 10.0);
  EXPECT_EQ(vyr::nearby_navaids_count, 1000);
}

TEST(NearbyLists, IntersectionsComeFromAirwayFixes) {
  vyr::intersection_count = 0;
  vyr::airway_fix_count = 0;
  // TERMX lies exactly on the centre, so it would be in both lists if this table were read; the
  // counts of 2 and 1 below show that it is not.
  put(vyr::intersection_table, vyr::intersection_count, "TERMX", 47.0, -122.0, "I");
  put(vyr::airway_fix_table, vyr::airway_fix_count, "BLAKO", 47.0, -122.3, "I");
  put(vyr::airway_fix_table, vyr::airway_fix_count, "FARFX", 47.0, -117.0, "I");  // ~205 nm
  // A map centre far from the aircraft: the lists follow the centre given.
  vyr::refresh_nearby_intersections(47.0, -122.0);
  EXPECT_EQ(vyr::nearby_intersections_600_count, 2);
  ASSERT_EQ(vyr::nearby_intersections_count, 1);
  EXPECT_EQ(sv(vyr::nearby_intersections[1].ident), "BLAKO");
  EXPECT_EQ(sv(vyr::nearby_intersections[1].kind), "I");
  vyr::refresh_nearby_intersections(47.0, -116.8);  // 212 nm east: both rebuilt
  EXPECT_EQ(vyr::nearby_intersections_600_build_lon, -116.8);
  // From the new centre FARFX is about 8 nm away and BLAKO about 225 nm, so the two swap places:
  // BLAKO is now beyond the 200 nm near radius.
  ASSERT_EQ(vyr::nearby_intersections_count, 1);
  EXPECT_EQ(sv(vyr::nearby_intersections[1].ident), "FARFX");
}

// The centre at 179.9 is 0.4 degrees from WEST and 0.6 from EAST, about 23 and 34 nm. A plain
// difference of longitudes would put EAST 359.4 degrees away and lose it.
TEST(NearbyLists, AcrossTheDateLine) {
  vyr::airport_count = 0;
  put(vyr::airport_table, vyr::airport_count, "EAST", -17.0, -179.5, "APT");
  put(vyr::airport_table, vyr::airport_count, "WEST", -17.0, 179.5, "APT");
  vyr::refresh_nearby_airports(-17.0, 179.9);
  EXPECT_EQ(vyr::nearby_airports_count, 2);
}

// The centre (0, 0) is far from where the earlier tests built each kind, so all the lists are
// rebuilt and lose their old entries. An empty list still records its build centre, as the last
// check shows.
TEST(NearbyLists, EmptyTablesGiveEmptyLists) {
  vyr::airport_count = 0;
  vyr::navaid_count = 0;
  vyr::airway_fix_count = 0;
  vyr::refresh_nearby_airports(0, 0);
  vyr::refresh_nearby_navaids(0, 0);
  vyr::refresh_nearby_intersections(0, 0);
  EXPECT_EQ(vyr::nearby_airports_count + vyr::nearby_navaids_count + vyr::nearby_intersections_count, 0);
  EXPECT_EQ(vyr::nearby_airports_600_build_lat, 0.0);
}

}  // namespace

// Each kind reads its own source table into its own lists, with its near radius and its fields.
TEST(NearbyLists, EachKindUsesItsSourceRadiusAndFields) {
  // Counts are held as pointers because they change after this table is set up: the sources are
  // filled and the lists rebuilt later.
  struct Kind {
    const char* name;
    vyr::NavRecord* source;
    int32_t* source_count;
    void (*refresh)(double, double);
    const vyr::NavRecord* wide;
    const int32_t* wide_count;
    const vyr::NavRecord* near;
    const int32_t* near_count;
    double near_radius;
    // False for airports, whose list entries leave both texts empty even though the source records
    // below have them.
    bool kind_and_frequency;
  };
  const Kind kinds[] = {
      {"airports", vyr::airport_table, &vyr::airport_count, vyr::refresh_nearby_airports, vyr::nearby_airports_600,
       &vyr::nearby_airports_600_count, vyr::nearby_airports, &vyr::nearby_airports_count, 180.0, false},
      {"intersections", vyr::airway_fix_table, &vyr::airway_fix_count, vyr::refresh_nearby_intersections,
       vyr::nearby_intersections_600, &vyr::nearby_intersections_600_count, vyr::nearby_intersections,
       &vyr::nearby_intersections_count, 200.0, true},
      {"navaids", vyr::navaid_table, &vyr::navaid_count, vyr::refresh_nearby_navaids, vyr::nearby_navaids_600,
       &vyr::nearby_navaids_600_count, vyr::nearby_navaids, &vyr::nearby_navaids_count, 320.0, true},
  };
  // With the sources empty, the refresh that follows also clears the lists, so nothing found later
  // can be left over from another test.
  vyr::airport_count = vyr::airway_fix_count = vyr::navaid_count = 0;
  // Far away, so that every list is rebuilt at the centre below.
  for (const Kind& k : kinds) k.refresh(-60.0, 60.0);
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    double la = 0, lo = 0;
    // Three points due east straddle the radii: for airports 179.5, 180.5 and 600.5 nm. The first
    // belongs in both lists, the second in the wide one only, the third in neither. A kind using
    // another's near radius would fail: airports with 200 nm would also take WIDE, and navaids
    // with 200 nm would lose the point at 319.5.
    vyr::destination_point(10.0, 20.0, 90.0, k.near_radius - 0.5, la, lo);
    // Long ident and frequency: the lists copy them whole.
    put(k.source, *k.source_count, "NEAR-STATION-LONG-IDENT", la, lo, "V", "113.400000");
    vyr::destination_point(10.0, 20.0, 90.0, k.near_radius + 0.5, la, lo);
    put(k.source, *k.source_count, "WIDE", la, lo, "V", "113.40");
    vyr::destination_point(10.0, 20.0, 90.0, 600.5, la, lo);
    put(k.source, *k.source_count, "OUT", la, lo, "V", "113.40");
  }
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    k.refresh(10.0, 20.0);
    ASSERT_EQ(*k.wide_count, 2);
    EXPECT_EQ(sv(k.wide[2].ident), "WIDE");
    ASSERT_EQ(*k.near_count, 1);
    EXPECT_EQ(sv(k.near[1].ident), "NEAR-STATION-LONG-IDENT");
    EXPECT_EQ(sv(k.near[1].kind), k.kind_and_frequency ? "V" : "");
    EXPECT_EQ(sv(k.wide[1].frequency), k.kind_and_frequency ? "113.400000" : "");
    EXPECT_EQ(sv(k.near[1].frequency), k.kind_and_frequency ? "113.400000" : "");
  }
}

namespace {

// Every point of a table within radius of a centre, in table order, by the distance alone.
std::vector<std::string> by_distance(const vyr::NavRecord* table, int32_t count, double lat, double lon,
                                     double radius, int32_t capacity) {
  // The plain reference answer: a scan of the whole table that stops once the capacity is reached,
  // so a full list is expected to hold the earliest matches.
  std::vector<std::string> out;
  for (int32_t i = 1; i <= count && static_cast<int32_t>(out.size()) < capacity; ++i) {
    double d = 0.0, b = 0.0;
    vyr::great_circle_dist_brg(lat, lon, table[i].latitude, table[i].longitude, d, b);
    // The radius itself counts as inside. A NaN distance fails this comparison, so such a point is
    // left out.
    if (d <= radius) out.emplace_back(table[i].ident);
  }
  return out;
}

// Copies the idents out in list order, so that comparing two vectors catches a missing, extra or
// misplaced record at once.
std::vector<std::string> idents(const vyr::NavRecord* list, int32_t count) {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= count; ++i) out.emplace_back(list[i].ident);
  return out;
}

}  // namespace

// The lists hold exactly the points the great-circle distance keeps, in table order, wherever the
// centre lies: near the poles, on the date line, at longitudes written past 180, off the earth;
// points just inside and just outside each radius, at the poles, a turn of longitude away, or
// with positions no place on earth has.
TEST(NearbyLists, ListsHoldExactlyThePointsTheDistanceKeeps) {
  // Some centres are the same place written differently: longitude 180 and -180, or 540 for 180
  // and -359 for 1. Latitudes 95 and -120 lie beyond the poles, and 1e300 is a finite longitude
  // far too large to keep any fraction of a turn.
  const double centres[][2] = {{40.0, -95.0}, {0.0, 0.0},      {89.9, 10.0},    {-89.5, -170.0}, {90.0, 0.0},
                               {-17.0, 180.0}, {-17.0, -180.0}, {60.0, 540.0},   {10.0, -359.0},  {80.5, 179.9},
                               {95.0, 10.0},   {-120.0, 0.0},   {45.0, 1e300}};
  // The fixed seed makes a failure repeatable.
  std::mt19937 rng(20261228);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (const auto& c : centres) {
    const double lat = c[0], lon = c[1];
    SCOPED_TRACE(std::to_string(lat) + " " + std::to_string(lon));
    vyr::airport_count = vyr::navaid_count = vyr::airway_fix_count = 0;
    int n = 0;
    // One point goes into all three tables under the same ident. The running number makes idents
    // unique within a centre, so a mismatch names the exact point.
    auto add = [&](double la, double lo) {
      const std::string id = "P" + std::to_string(++n);
      put(vyr::airport_table, vyr::airport_count, id, la, lo, "APT");
      put(vyr::navaid_table, vyr::navaid_count, id, la, lo, "V", "113.10");
      put(vyr::airway_fix_table, vyr::airway_fix_count, id, la, lo, "I");
    };
    // The radii are those of the wide list, navaids, intersections and airports. Each gets 48
    // courses with points a millionth of a mile either side of the edge, where any shortcut that
    // differs from the true distance would show.
    for (double radius : {600.0, 320.0, 200.0, 180.0}) {
      for (double course = 0.0; course < 360.0; course += 7.5) {
        for (double nm : {radius - 1e-6, radius, radius + 1e-6, radius + 0.5}) {
          double la = 0.0, lo = 0.0;
          // Rings need a real place to start from, so a latitude of 95 becomes 90 and a longitude
          // of 1e300 becomes 0. Only the points are placed this way; the builds below get the
          // centre unchanged.
          vyr::destination_point(std::clamp(lat, -90.0, 90.0), std::isfinite(lon) && std::fabs(lon) < 1e6 ? lon : 0.0,
                                 course, nm, la, lo);
          add(la, lo);
          // The same place one turn further east, which must be kept or dropped by its distance
          // like any other point.
          add(la, lo + 360.0);
        }
      }
    }
    // Random points within 15 degrees of latitude and 30 of longitude of the centre, then others
    // over the whole earth. Near a pole the first group also runs past 90 degrees.
    for (int i = 0; i < 1500; ++i) add(lat + (unit(rng) - 0.5) * 30.0, lon + (unit(rng) - 0.5) * 60.0);
    for (int i = 0; i < 500; ++i) add(unit(rng) * 180.0 - 90.0, unit(rng) * 360.0 - 180.0);
    for (double la : {90.0, -90.0, 95.0, -100.0, std::nan("")}) add(la, 0.0);
    add(lat, std::nan(""));
    // Each centre adds 1536 ring points, 2000 random ones and 6 special ones, 3542 in all.
    ASSERT_LE(n, vyr::airport_table_capacity);

    struct Case {
      void (*build)(double, double);
      const vyr::NavRecord* source;
      // A pointer, because for a near list this is the wide list's count, which is set only when
      // the case before it runs.
      const int32_t* source_count;
      const vyr::NavRecord* list;
      const int32_t* count;
      double radius;
      int32_t capacity;
    };
    // Wide lists first: each near list is built from the wide list just built.
    const Case cases[] = {
        {vyr::build_nearby_airports_600, vyr::airport_table, &vyr::airport_count, vyr::nearby_airports_600,
         &vyr::nearby_airports_600_count, 600.0, vyr::nearby_600_capacity},
        {vyr::build_nearby_airports, vyr::nearby_airports_600, &vyr::nearby_airports_600_count, vyr::nearby_airports,
         &vyr::nearby_airports_count, 180.0, vyr::nearby_airports_capacity},
        {vyr::build_nearby_navaids_600, vyr::navaid_table, &vyr::navaid_count, vyr::nearby_navaids_600,
         &vyr::nearby_navaids_600_count, 600.0, vyr::nearby_600_capacity},
        {vyr::build_nearby_navaids, vyr::nearby_navaids_600, &vyr::nearby_navaids_600_count, vyr::nearby_navaids,
         &vyr::nearby_navaids_count, 320.0, vyr::nearby_navaids_capacity},
        {vyr::build_nearby_intersections_600, vyr::airway_fix_table, &vyr::airway_fix_count,
         vyr::nearby_intersections_600, &vyr::nearby_intersections_600_count, 600.0, vyr::nearby_600_capacity},
        {vyr::build_nearby_intersections, vyr::nearby_intersections_600, &vyr::nearby_intersections_600_count,
         vyr::nearby_intersections, &vyr::nearby_intersections_count, 200.0, vyr::nearby_intersection_limit},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(k.radius);
      // Calls the build directly, since a refresh goes by the distance moved and some centres in a
      // row, such as longitudes 180 and -180, are the same place.
      k.build(lat, lon);
      EXPECT_EQ(idents(k.list, *k.count), by_distance(k.source, *k.source_count, lat, lon, k.radius, k.capacity));
    }
  }
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "navdb/ident_index.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

void put(NavRecord* table, int32_t i, const char* ident, double lat, double lon, const char* kind) {
  NavRecord r;
  set_text(r.ident, ident);
  r.latitude = lat;
  r.longitude = lon;
  set_text(r.kind, kind);
  table[i] = r;
}

std::vector<int32_t> matches(const NavRecord* table, int32_t count, const char* ident, bool* indexed) {
  std::vector<int32_t> out;
  *indexed = for_each_ident_match(table, count, ident, [&](int32_t i) { out.push_back(i); });
  return out;
}

// Records of one ident that are not neighbours come back in table order, and nothing else does.
TEST(IdentIndex, VisitsEveryRecordOfTheIdentInTableOrder) {
  const char* idents[] = {"ALPHA", "BRAVO", "ALPHA", "ALPH", "ALPHAX", "ALPHA", "ZULU"};
  for (int32_t i = 1; i <= 7; ++i) put(intersection_table, i, idents[i - 1], i, i, "I");
  intersection_count = 7;
  build_ident_indexes();
  bool indexed = false;
  EXPECT_EQ(matches(intersection_table, 7, "ALPHA", &indexed), (std::vector<int32_t>{1, 3, 6}));
  EXPECT_TRUE(indexed);
  EXPECT_EQ(matches(intersection_table, 7, "ALPH", &indexed), (std::vector<int32_t>{4}));
  EXPECT_TRUE(matches(intersection_table, 7, "NONE", &indexed).empty());
  EXPECT_TRUE(indexed);
}

// A table changed after the index was built is scanned again by the caller: its count changed, or
// it was refilled to the same count.
TEST(IdentIndex, AnIndexThatNoLongerFitsTheTableIsNotUsed) {
  put(navaid_table, 1, "SEA", 47, -122, "V");
  put(navaid_table, 2, "PDX", 45, -122, "V");
  navaid_count = 2;
  build_ident_indexes();
  bool indexed = false;
  matches(navaid_table, 2, "SEA", &indexed);
  EXPECT_TRUE(indexed);
  put(navaid_table, 3, "OLM", 46, -122, "V");
  matches(navaid_table, 3, "OLM", &indexed);
  EXPECT_FALSE(indexed);
  put(navaid_table, 1, "BTG", 45, -122, "V");
  put(navaid_table, 2, "UBG", 45, -123, "V");
  matches(navaid_table, 2, "BTG", &indexed);
  EXPECT_FALSE(indexed);
  navaid_count = 0;
  EXPECT_TRUE(matches(navaid_table, 0, "SEA", &indexed).empty());
  EXPECT_FALSE(indexed);
}

struct Candidate {
  std::string ident, kind;
  double lat, lon;
  bool operator==(const Candidate&) const = default;
};

std::vector<Candidate> candidates_of(const std::string& ident) {
  lookup_ident = ident;
  lookup_waypoint_entry(0);
  std::vector<Candidate> out;
  for (int32_t i = 1; i <= candidate_count; ++i) {
    const NavRecord& c = candidate_waypoints[i];
    out.push_back({std::string(c.ident), c.kind, c.latitude, c.longitude});
  }
  return out;
}

// Over the example data set, every ident of every table resolves to the same candidates in the
// same order through the index as through a plain scan of the tables.
TEST(IdentIndex, LookupGivesTheSameCandidatesAsAScan) {
  sim_folder = test::example_sim_folder();
  load_nav_database();
  ASSERT_GT(navaid_count, 10);
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  std::vector<std::string> idents;
  for (int32_t i = 1; i <= navaid_count; ++i) idents.emplace_back(navaid_table[i].ident);
  for (int32_t i = 1; i <= intersection_count; ++i) idents.emplace_back(intersection_table[i].ident);
  for (int32_t i = 1; i <= airport_count; ++i) idents.emplace_back(airport_table[i].ident);
  std::vector<std::vector<Candidate>> indexed;
  for (const std::string& id : idents) indexed.push_back(candidates_of(id));
  // One more record in each table makes the indexes stale, so the lookup scans.
  for (NavRecord* t : {navaid_table, intersection_table, airport_table}) {
    int32_t& count = t == navaid_table ? navaid_count : t == intersection_table ? intersection_count : airport_count;
    put(t, ++count, "QQQQQ", 0, 0, "I");
  }
  for (size_t k = 0; k < idents.size(); ++k) {
    EXPECT_EQ(candidates_of(idents[k]), indexed[k]) << idents[k];
    EXPECT_FALSE(indexed[k].empty()) << idents[k];
  }
}

}  // namespace

/*
 * Runs the external gen_world program on a temporary simulator root, loads the navigation tables
 * from its output and checks that they end exactly at capacity. The tables are globals, so the
 * steps build on each other: the letter index and the nearby lists are checked against what the
 * latest load left behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/module_state.h"
#include "navdb/atc_boundaries.h"
#include "navdb/nav_tables.h"
#include "navdb/nearby_lists.h"
#include "platform/win32/files.h"
#include "tests/support/temp_sim.h"

namespace {

// The generated full-size world fills every table to its capacity.
TEST(WorldLoad, GeneratedWorldFillsTheTables) {
  std::string gen = std::string(VYR_BINARY_DIR) + "/gen_world";
  if (!vyr::file_exists(gen)) GTEST_SKIP() << "gen_world not built";
  vyr::test::TempSim sim;
  ASSERT_EQ(std::system((gen + " " + sim.root()).c_str()), 0);
  vyr::load_nav_database();
  EXPECT_EQ(vyr::airport_count, vyr::airport_table_capacity);
  EXPECT_EQ(vyr::navaid_count, vyr::navaid_table_capacity);
  EXPECT_EQ(vyr::intersection_count, vyr::intersection_table_capacity);
  EXPECT_EQ(vyr::airway_fix_count, vyr::airway_fix_table_capacity);
  // A "_user" twin finds the tables full.
  sim.write("\\vyr\\navdata\\navs_user.txt", "Z9USR USER 1 1 VOR 110.00\n");
  vyr::load_nav_database();
  EXPECT_EQ(vyr::navaid_count, vyr::navaid_table_capacity);
  // Rows count from 1, so navaid_count itself indexes the last row, which the extra navaid must
  // not have taken.
  EXPECT_STRNE(vyr::navaid_table[vyr::navaid_count].ident, "Z9USR");

  int32_t covered = 0;
  for (int32_t e = 1; e <= vyr::navaid_letter_index_count; ++e) {
    // An index entry stores only where its run starts, so the run ends at the next entry's start,
    // or one past the last row for the final letter.
    int32_t end = e < vyr::navaid_letter_index_count ? vyr::navaid_letter_index[e + 1].first : vyr::navaid_count + 1;
    covered += end - vyr::navaid_letter_index[e].first;
  }
  // The run lengths telescope to navaid_count + 1 minus the first start, so equality also requires
  // the first run to begin at row 1.
  EXPECT_EQ(covered, vyr::navaid_count);
  EXPECT_EQ(vyr::navaid_letter_index_count, 26);  // sorted file: one run per letter

  vyr::load_atc_boundaries();
  EXPECT_EQ(vyr::atc_boundary_count, vyr::atc_boundary_capacity);
  EXPECT_EQ(vyr::atc_boundaries[1].point_count, vyr::atc_boundary_point_capacity);
  // The date-line boundary keeps its label near 180 degrees.
  EXPECT_GT(std::abs(vyr::atc_boundaries[1].center_longitude), 178.0);

  vyr::refresh_nearby_intersections(40.0, -95.0);
  vyr::refresh_nearby_airports(40.0, -95.0);
  vyr::refresh_nearby_navaids(40.0, -95.0);
  EXPECT_GT(vyr::nearby_intersections_count, 0);
  EXPECT_GT(vyr::nearby_airports_count, 0);
  EXPECT_GT(vyr::nearby_navaids_count, 0);
}

}  // namespace

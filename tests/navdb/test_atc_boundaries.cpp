#include <gtest/gtest.h>

#include <string>

#include "navdb/atc_boundaries.h"
#include "tests/support/temp_sim.h"

using vyr::test::TempSim;

namespace {

void load(const std::string& text) {
  TempSim sim;
  sim.write("\\vyr\\navdata\\atc_bdry.txt", text);
  vyr::load_atc_boundaries();
}

TEST(AtcBoundaries, GroupsConsecutiveLinesByName) {
  load("; Seattle centre\n"
       "KZSE ARTCC 49.0 -125.0\n"
       "kzse ignored 49.0 -117.0\n"  // case only differs: same boundary, type of the first line
       "KZSE ARTCC 42.0 -117.0 extra\n"
       "KZLC ARTCC 45.0 -112.0\n"
       "KZLC ARTCC 41.0 -110.0\n"
       "KZSE ARTCC 46.0 -120.0\n");  // same name again after another: a new record
  ASSERT_EQ(vyr::atc_boundary_count, 3);
  const auto& a = vyr::atc_boundaries[1];
  EXPECT_EQ(a.name, "KZSE");
  EXPECT_EQ(a.type, "ARTCC");
  ASSERT_EQ(a.point_count, 3);
  EXPECT_DOUBLE_EQ(a.points[1].latitude, 49.0);
  EXPECT_DOUBLE_EQ(a.points[1].longitude, -125.0);
  EXPECT_DOUBLE_EQ(a.points[3].latitude, 42.0);
  EXPECT_DOUBLE_EQ(a.center_latitude, 45.5);
  EXPECT_DOUBLE_EQ(a.center_longitude, -121.0);
  EXPECT_EQ(vyr::atc_boundaries[2].point_count, 2);
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[2].center_latitude, 43.0);   // the last record of a
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[2].center_longitude, -111.0);  // run is finished too
  // The last boundary of the file gets its centre; one point is its own centre.
  EXPECT_EQ(vyr::atc_boundaries[3].point_count, 1);
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[3].center_latitude, 46.0);
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[3].center_longitude, -120.0);
  EXPECT_EQ(vyr::atc_boundaries_loaded, 1u);
}

TEST(AtcBoundaries, CommentEndsBoundaryAndBlankLinesAddNothing) {
  load("A T 1 1\nA T 2 2\n; break\nA T 3 3\n\n   \nA T 5 5\nA T 6\n");
  ASSERT_EQ(vyr::atc_boundary_count, 2);
  EXPECT_EQ(vyr::atc_boundaries[1].point_count, 2);
  EXPECT_EQ(vyr::atc_boundaries[2].point_count, 2);  // the blank and the short line add no point
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[2].points[2].latitude, 5.0);
}

struct CentreCase {
  const char* name;
  std::string points;
  double lat, lon;
};

TEST(AtcBoundaries, LabelCentreAcrossZeroAnd180) {
  const CentreCase cases[] = {
      // Across 0 degrees the plain mean stays where the outline is.
      {"EGTT", "EGTT F 50 -2\nEGTT F 52 3\nEGTT F 51 1\n", 51.0, 0.5},
      // Across 180 degrees the mean is taken on 0..360.
      {"NZZO", "NZZO F -30 170\nNZZO F -40 -170\n", -35.0, 180.0},
      {"PAZA", "PAZA F 50 175\nPAZA F 60 -165\nPAZA F 55 178\n", 55.0, -175.0},
      {"UHMM", "UHMM F 60 160\nUHMM F 65 -176\n", 62.5, 172.0},
      // Wide but not across the date line: plain mean.
      {"WIDE", "WIDE F 0 -90\nWIDE F 10 89\n", 5.0, -0.5},
  };
  std::string text;
  for (const auto& c : cases) text += c.points;
  load(text);
  ASSERT_EQ(vyr::atc_boundary_count, static_cast<int32_t>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto& b = vyr::atc_boundaries[i + 1];
    EXPECT_EQ(b.name, cases[i].name);
    EXPECT_DOUBLE_EQ(b.center_latitude, cases[i].lat);
    EXPECT_DOUBLE_EQ(b.center_longitude, cases[i].lon);
  }
}

TEST(AtcBoundaries, CapacityOfBoundariesAndPoints) {
  std::string text;
  for (int i = 0; i < 900; ++i) text += "BIG T " + std::to_string(i % 50) + " " + std::to_string(i % 7) + "\n";
  text += "BIG T 89 179\n";  // past 800 points: dropped, it does not move the centre
  for (int i = 1; i <= 405; ++i) text += "B" + std::to_string(i) + " T 1 2\nB" + std::to_string(i) + " T 3 4\n";
  load(text);
  EXPECT_EQ(vyr::atc_boundary_count, 400);
  EXPECT_EQ(vyr::atc_boundaries[1].point_count, 800);
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[1].center_latitude, 24.5);
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[1].center_longitude, 3.0);
  EXPECT_EQ(vyr::atc_boundaries[400].name, "B399");
  EXPECT_EQ(vyr::atc_boundaries[400].point_count, 2);
}

TEST(AtcBoundaries, LongLineIsOnePoint) {
  std::string line = "LONG T 10 20";
  while (line.size() < 2000) line += " LONG T 30 40";
  load(line + "\nLONG T 12 22\n");
  ASSERT_EQ(vyr::atc_boundary_count, 1);
  EXPECT_EQ(vyr::atc_boundaries[1].point_count, 2);
}

TEST(AtcBoundaries, MissingFileMarksLoaded) {
  TempSim sim;
  vyr::load_atc_boundaries();
  EXPECT_EQ(vyr::atc_boundary_count, 0);
  EXPECT_EQ(vyr::atc_boundaries_loaded, 1u);
}

TEST(AtcBoundaries, CrlfFile) {
  load("A T 1.5 2.5\r\nA T 3.5 4.5\r\n");
  ASSERT_EQ(vyr::atc_boundary_count, 1);
  EXPECT_DOUBLE_EQ(vyr::atc_boundaries[1].points[2].longitude, 4.5);
}

}  // namespace

namespace {

// A point whose position is not wholly numbers, not on the earth or cut off adds nothing: the
// outline and its centre are those of the sound points, and the boundary goes on after it.
TEST(AtcBoundaries, PointsWithoutAPlaceOnEarthAddNothing) {
  const char* const bad[] = {"nan -121.0", "47.0 inf",     "1e400 -121.0", "0x2F -121.0", "47.0 -121.0W",
                             "95.45 -121.0", "47.0 -181",  "47.0",         "N47 -121.0"};
  for (const char* p : bad) {
    SCOPED_TRACE(p);
    vyr::atc_boundary_count = 0;  // the loader appends to what is there
    load(std::string("KZSE ARTCC 49.0 -125.0\nKZSE ARTCC ") + p + "\nKZSE ARTCC 42.0 -117.0\n");
    ASSERT_EQ(vyr::atc_boundary_count, 1);
    const auto& a = vyr::atc_boundaries[1];
    ASSERT_EQ(a.point_count, 2);
    EXPECT_EQ(a.points[2].latitude, 42.0);
    EXPECT_DOUBLE_EQ(a.center_latitude, 45.5);
    EXPECT_DOUBLE_EQ(a.center_longitude, -121.0);
  }
}

}  // namespace

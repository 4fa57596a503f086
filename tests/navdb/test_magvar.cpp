/*
 * Holds the magnetic field model to reference values and checks the whole-degree declination built
 * on it. The model is driven in a fixed order: wmm_load_coefficients fills global text rows,
 * wmm_init prepares the model for a degree, and wmm_compute returns declination, dip, total field
 * and grid variation through its references. The rows and their count are global, so a change made
 * by one test lasts for later ones in the same process. That is why most tests load the rows
 * first. magvar_at_position needs no such preparation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "navdb/magvar.h"

using namespace vyr;

// Reference field values were computed independently from WMM2005.COF in double precision: the
// potential in Schmidt semi-normalised form, the field by numerical differentiation, then the
// rotation from geocentric to geodetic axes. Altitude 1 km, epoch 2005.0.
struct FieldCase {
  // Positions are whole degrees, so the same rows can pass through magvar_at_position, which takes
  // integers, without the cast losing anything.
  float lat, lon;
  double dec, dip, total;
  int32_t whole;  // the rounded declination
};

const FieldCase kField[] = {
    {47, -122, 17.5827, 68.9920, 54566.5, 18},   // Seattle
    {45, -122, 16.9189, 67.4076, 53564.5, 17},   // Portland
    {40, -74, -12.9928, 67.2162, 52782.4, -13},  // New York
    {51, 0, -2.3018, 66.0912, 48301.7, -2},      // London
    {0, 0, -6.7155, -28.5501, 31480.4, -7},
    {-34, 151, 12.5882, -64.5317, 57391.4, 13},  // Sydney
    {35, 139, -6.7838, 48.3932, 46065.9, -7},    // Tokyo
    {64, -147, 22.8134, 76.6661, 56817.0, 23},   // Fairbanks
    {-33, 18, -23.2183, -66.2934, 26180.3, -23}, // Cape Town
    {80, 0, -7.9594, 82.9370, 54627.2, -8},
    {-80, 100, -115.5243, -75.4002, 58366.7, -115},  // -0.52 is not below -0.54
    {60, -100, 6.3412, 81.8915, 59870.2, 6},
    {20, -157, 9.8502, 36.4585, 34876.8, 10},    // Hawaii
    {-54, -68, 12.6177, -49.9403, 32196.0, 13},  // Tierra del Fuego
    {70, 30, 12.5770, 78.6003, 53828.1, 13},
    {10, 80, -2.2276, 4.9155, 40543.6, -2},
};

TEST(Wmm, CoefficientRowsAreThePublishedFile) {
  wmm_load_coefficients();
  // The count is the index of the last row, not the number of rows: row 0 is the header, rows 1 to
  // 90 hold the coefficients and rows 91 and 92 the closing nines. Degrees 1 to 12 with orders 0
  // to n give 2 + 3 + ... + 13 = 90 rows.
  EXPECT_EQ(wmm_line_count, 92);
  EXPECT_STREQ(wmm_coefficient_lines[0], "  2005.0            WMM-2005        10/18/2004 ");
  EXPECT_STREQ(wmm_coefficient_lines[1], "  1  0  -29556.8       0.0        8.0        0.0 ");
  EXPECT_STREQ(wmm_coefficient_lines[90], " 12 12      -0.1       0.8        0.0        0.0 ");
  for (int row = 1; row <= 90; ++row) EXPECT_EQ(std::strlen(wmm_coefficient_lines[row]), 49u) << row;
  for (int row = 91; row <= 92; ++row) {
    EXPECT_EQ(std::string(wmm_coefficient_lines[row]), std::string(48, '9') + " ");
  }
}

TEST(Wmm, FieldMatchesTheModelAtKnownPlaces) {
  wmm_load_coefficients();
  const int32_t degree = 12;
  for (const auto& c : kField) {
    wmm_init(&degree);
    float dec = 0, dip = 0, ti = 0, gv = 0;
    wmm_compute(1.0f, c.lat, c.lon, 2005.0f, dec, dip, ti, gv);
    EXPECT_NEAR(dec, c.dec, 0.005) << c.lat << "," << c.lon;
    EXPECT_NEAR(dip, c.dip, 0.005) << c.lat << "," << c.lon;
    // The total field is in nanotesla, so 2.0 on a value near 50000 is a far tighter relative
    // bound than it looks. The two angles are in degrees.
    EXPECT_NEAR(ti, c.total, 2.0) << c.lat << "," << c.lon;
  }
}

TEST(Wmm, SecularVariationAndAltitude) {
  wmm_load_coefficients();
  const int32_t degree = 12;
  wmm_init(&degree);
  float dec = 0, dip = 0, ti = 0, gv = 0;
  // 4.5 years past the epoch, the declination at this place has moved from 17.5827 to 16.8024,
  // about -0.17 degrees a year. A model that left out the yearly change terms would miss this by
  // far more than the tolerance.
  wmm_compute(1.0f, 47, -122, 2009.5f, dec, dip, ti, gv);
  EXPECT_NEAR(dec, 16.8024, 0.02);
  EXPECT_NEAR(dip, 68.8787, 0.02);
  EXPECT_NEAR(ti, 54230.4, 5.0);
  // The same call again (remembered position and time) gives the same answer.
  float dec2 = 0;
  wmm_compute(1.0f, 47, -122, 2009.5f, dec2, dip, ti, gv);
  EXPECT_EQ(dec, dec2);
  wmm_compute(0.0f, 47.4492f, -122.3094f, 2005.0f, dec, dip, ti, gv);
  EXPECT_NEAR(dec, 17.8029, 0.02);
  EXPECT_NEAR(dip, 69.2744, 0.02);
  EXPECT_NEAR(ti, 54754.1, 5.0);
}

TEST(Wmm, GridVariationOnlyAtHighLatitudes) {
  wmm_load_coefficients();
  const int32_t degree = 12;
  wmm_init(&degree);
  float dec = 0, dip = 0, ti = 0, gv = 0;
  wmm_compute(1.0f, 60, -100, 2005.0f, dec, dip, ti, gv);
  EXPECT_NEAR(gv, dec + 100.0f, 1e-4);  // north: declination minus the (signed) longitude
  wmm_compute(1.0f, -80, 100, 2005.0f, dec, dip, ti, gv);
  EXPECT_NEAR(gv, dec + 100.0f, 1e-4);  // south: plus the longitude
  wmm_compute(1.0f, 70, 30, 2005.0f, dec, dip, ti, gv);
  EXPECT_NEAR(gv, dec - 30.0f, 1e-4);
  // Latitude 55 still gets a grid variation. Declination minus 170 would drop below -180 for a
  // declination under -10, so the result has to be brought back into the half circle.
  wmm_compute(1.0f, 55, 170, 2005.0f, dec, dip, ti, gv);
  EXPECT_NE(gv, -999.0f);
  EXPECT_GE(gv, -180.0f);
  EXPECT_LE(gv, 180.0f);
  // One degree further south there is no grid variation, and -999 stands for that.
  wmm_compute(1.0f, 54, 170, 2005.0f, dec, dip, ti, gv);
  EXPECT_EQ(gv, -999.0f);
  // The grid variation here is about 106, so a mix-up of the two outputs would show at once.
  EXPECT_EQ(magvar_at_position(60, -100), 6);  // the grid variation plays no part
}

TEST(Wmm, PolesGiveFiniteValues) {
  wmm_load_coefficients();
  const int32_t degree = 12;
  for (float lat : {90.0f, -90.0f, 89.0f, -89.0f}) {
    wmm_init(&degree);
    float dec = 0, dip = 0, ti = 0, gv = 0;
    wmm_compute(1.0f, lat, 45, 2005.0f, dec, dip, ti, gv);
    EXPECT_TRUE(std::isfinite(dec)) << lat;
    EXPECT_TRUE(std::isfinite(dip)) << lat;
    EXPECT_GT(ti, 50000.0f) << lat;
    EXPECT_LE(std::fabs(dec), 180.0f);
  }
  wmm_init(&degree);
  float dec = 0, dip = 0, ti = 0, gv = 0;
  wmm_compute(1.0f, -89, 45, 2005.0f, dec, dip, ti, gv);
  EXPECT_NEAR(dec, -71.8983, 0.05);
  wmm_compute(1.0f, 89, 0, 2005.0f, dec, dip, ti, gv);
  EXPECT_NEAR(dec, -16.1239, 0.05);
  // At the pole itself only the range is checked, because the meridian that declination is
  // measured from is not unique there.
  const int32_t at_pole = magvar_at_position(90, 0);
  EXPECT_GE(at_pole, -180);
  EXPECT_LE(at_pole, 180);
}

TEST(MagVar, WholeDegreesAtKnownPlaces) {
  for (const auto& c : kField) {
    EXPECT_EQ(magvar_at_position(static_cast<int32_t>(c.lat), static_cast<int32_t>(c.lon)), c.whole)
        << c.lat << "," << c.lon;
  }
}

TEST(MagVar, LoadsTheCoefficientsWhenNotYetLoaded) {
  // This holds only in a process where nothing has loaded the rows yet, since the count is global
  // and stays at 92 after a load.
  ASSERT_EQ(wmm_line_count, 0);
  EXPECT_EQ(magvar_at_position(47, -122), 18);
  EXPECT_EQ(wmm_line_count, 92);
}

TEST(MagVar, SamePositionSameResultWhateverCameBefore) {
  const int32_t first = magvar_at_position(40, -74);
  magvar_at_position(-80, 100);
  magvar_at_position(90, 0);
  const int32_t degree = 12;
  // Leaves the model with another altitude, place and year behind, so a value remembered from this
  // call would spoil the repeated lookup below.
  wmm_init(&degree);
  float dec, dip, ti, gv;
  wmm_compute(500.0f, 10, 10, 2012.0f, dec, dip, ti, gv);
  EXPECT_EQ(magvar_at_position(40, -74), first);
  EXPECT_EQ(first, -13);
}

// The step away from zero comes between fractions of 0.54 and 0.55, not at one half: 10.54 gives
// 10 and 10.55 gives 11. The sign is handled symmetrically, so -0.54 gives 0 and -0.8 gives -1.
TEST(MagVar, RoundsOnTheFraction) {
  struct Case { float dec; int32_t want; } cases[] = {
      {10.2f, 10},  {10.6f, 11},  {-10.8f, -11}, {-10.2f, -10}, {0.3f, 0},   {0.6f, 1},
      {-0.8f, -1},  {0.5f, 0},    {0.55f, 1},    {1.0f, 1},     {-0.54f, 0}, {-0.99f, -1},
      {-1.0f, -1},  {0.0f, 0},    {10.54f, 10},  {10.55f, 11},  {179.9f, 180}, {-179.9f, -180},
      {NAN, 0},
      // beyond the i32 range the saturated value, without a step past it
      {1e30f, 2147483647}, {-1e30f, -2147483647 - 1}, {2147483648.0f, 2147483647}, {INFINITY, 2147483647},
      {-INFINITY, -2147483647 - 1}, {16777216.0f, 16777216}, {-16777218.0f, -16777218},
  };
  for (const auto& c : cases) EXPECT_EQ(round_declination(c.dec), c.want) << c.dec;
}

TEST(Wmm, MalformedRowsAreSkipped) {
  wmm_load_coefficients();
  // Rows naming degrees or orders outside the model must not reach past the tables.
  std::strcpy(wmm_coefficient_lines[5], " 13  0  100.0 0.0 0.0 0.0");
  // Order 7 is above degree 2, although each number alone lies within the model.
  std::strcpy(wmm_coefficient_lines[6], "  2  7  100.0 0.0 0.0 0.0");
  std::strcpy(wmm_coefficient_lines[7], " -1 -1  100.0 0.0 0.0 0.0");
  std::strcpy(wmm_coefficient_lines[8], "garbage");
  std::strcpy(wmm_coefficient_lines[9], "");
  wmm_line_count = 100000;  // beyond the rows there are
  // The degree asked for is also beyond the model's 12, so both the row count and the degree have
  // to be limited before they are used as bounds.
  const int32_t degree = 99;
  wmm_init(&degree);
  float dec = 0, dip = 0, ti = 0, gv = 0;
  wmm_compute(1.0f, 47, -122, 2005.0f, dec, dip, ti, gv);
  EXPECT_TRUE(std::isfinite(dec));
  EXPECT_TRUE(std::isfinite(ti));
}

// A coefficient row is read whole or not at all: a row with a field that is not a number adds
// nothing, exactly as if it were not there.
TEST(Wmm, RowsWithFieldsThatAreNoNumbersAddNothing) {
  // Loads the rows anew, replaces only row 1 and returns declination and total field, so each
  // result differs from the others by that one row.
  auto field_with_row1 = [](const char* row) {
    wmm_load_coefficients();
    std::strcpy(wmm_coefficient_lines[1], row);
    const int32_t degree = 12;
    wmm_init(&degree);
    float dec = 0, dip = 0, ti = 0, gv = 0;
    wmm_compute(1.0f, 47, -122, 2005.0f, dec, dip, ti, gv);
    return std::pair<float, float>(dec, ti);
  };
  const std::pair<float, float> sound = field_with_row1("  1  0  -29556.8       0.0        8.0        0.0");
  const std::pair<float, float> without = field_with_row1("");
  // If leaving out row 1 changed nothing, the comparisons below would pass for a row that was
  // wrongly read.
  ASSERT_NE(sound, without);
  // Several of these would pass a lenient reader: -29556.8x has a sound number in front, and
  // -0x7374 is -29556 in hexadecimal. The last two rows lack fields and must not be used in part.
  const char* const rows[] = {
      "  1  0  -29556.8x      0.0        8.0        0.0", "  1  0  nan            0.0        8.0        0.0",
      "  1  0  -inf           0.0        8.0        0.0", "  1  0  -1e400         0.0        8.0        0.0",
      "  1  0  -0x7374        0.0        8.0        0.0", "  1.5  0  -29556.8     0.0        8.0        0.0",
      "  1  0x0  -29556.8     0.0        8.0        0.0", "  1  0  -29556.8       0.0        8.0",
      "  1  0  -29556.8",
  };
  for (const char* row : rows) EXPECT_EQ(field_with_row1(row), without) << row;
}

/*
 * Checks great-circle, radial, heading, digit-code, airspeed and date helpers against tables of
 * inputs and expected values. Positions are in degrees with east longitude positive, except for
 * the text formatter, which takes west as positive; distances are in nautical miles, so 60 make
 * one degree of arc. The position and text helpers answer through reference parameters, so those
 * variables are often preset to values that a correct call must replace, or must keep when there
 * is no answer. The Mach and date helpers instead share globals: tc_oat has to be set before
 * ias_to_mach, and the date variables are read after day_of_year_to_date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cdu/cdu_state.h"
#include "navdb/geodesy.h"

using namespace vyr;

// Reference values of the real-world cases were computed independently (haversine and vector
// cross products in double precision).

TEST(GreatCircle, HandCheckedDistancesAndBearings) {
  struct Case { double lat1, lon1, lat2, lon2, dist, brg, tol; } cases[] = {
      {0, 0, 0, 1, 60.0, 90.0, 1e-9},
      {0, 0, 1, 0, 60.0, 360.0, 1e-9},   // due north reads 360, never 0
      {1, 0, 0, 0, 60.0, 180.0, 1e-9},
      {0, 0, 0, -1, 60.0, 270.0, 1e-9},
      {0, 179.5, 0, -179.5, 60.0, 90.0, 1e-7},   // across the date line eastbound
      {0, -179.5, 0, 179.5, 60.0, 270.0, 1e-7},  // and westbound
      {89, 0, 90, 0, 60.0, 360.0, 1e-7},         // to the north pole
      {90, 0, 80, 0, 600.0, 180.0, 1e-7},        // from the pole everything is south
      {0, 0, 90, 45, 5400.0, 360.0, 1e-7},
      {-89, 30, -90, 0, 60.0, 180.0, 1e-6},
      {47.4492, -122.3094, 45.5887, -122.5975, 112.26169382823443, 186.1870243333425, 1e-6},
      {47.4492, -122.3094, 35.5533, 139.7811, 4161.067678501267, 300.55330062950753, 1e-6},
      {-33.9461, 151.1772, -53.0, -70.85, 5141.5248132957895, 156.168600840128, 1e-6},
  };
  for (const auto& c : cases) {
    double d = -1, b = -1;
    great_circle_dist_brg(c.lat1, c.lon1, c.lat2, c.lon2, d, b);
    // The tolerance is relative above 1 nm and absolute below it. With tol 1e-6, the 4161 nm case
    // may be off by about 0.004 nm.
    EXPECT_NEAR(d, c.dist, c.tol * std::max(1.0, c.dist)) << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
    EXPECT_NEAR(b, c.brg, 1e-6) << c.lat1 << "," << c.lon1 << " -> " << c.lat2 << "," << c.lon2;
  }
}

// For equal points a cosine formula can round to just above 1, and the arc cosine of that is NaN,
// hence the separate NaN check. Near zero an arc cosine also turns a tiny rounding error into a
// much larger distance, so 1e-3 nm is allowed. The bearing has no geometric meaning here and must
// be exactly 360.
TEST(GreatCircle, CoincidentPointsGiveZeroAndNorth) {
  const double pts[][2] = {{0, 0}, {47.4492, -122.3094}, {90, 0}, {-90, 0}, {12.345678, 179.999999}};
  for (const auto& p : pts) {
    double d = -1, b = -1;
    great_circle_dist_brg(p[0], p[1], p[0], p[1], d, b);
    EXPECT_FALSE(std::isnan(d));
    EXPECT_NEAR(d, 0.0, 1e-3);
    EXPECT_EQ(b, 360.0);
  }
}

// A bearing of 0.7 must come back as exactly 360, not merely close to it, while 1.2 must pass
// through unchanged. The round-trip test below therefore uses no course under one degree.
TEST(GreatCircle, BearingBelowOneDegreeReadsAs360) {
  double lat, lon, d, b;
  destination_point(10, 20, 0.7, 60, lat, lon);
  great_circle_dist_brg(10, 20, lat, lon, d, b);
  EXPECT_EQ(b, 360.0);
  destination_point(10, 20, 1.2, 60, lat, lon);
  great_circle_dist_brg(10, 20, lat, lon, d, b);
  EXPECT_NEAR(b, 1.2, 1e-9);
}

TEST(DestinationPoint, HandCheckedPositions) {
  // Longitudes are wrapped into the half-open range from -180 up to but not including 180: 179.5
  // plus one degree east is 180.5, which becomes -179.5. A distance of 0 gives back the start.
  struct Case { double lat, lon, crs, dist, want_lat, want_lon; } cases[] = {
      {0, 0, 90, 60, 0, 1},
      {0, 0, 360, 60, 1, 0},  // 360 is north
      {0, 0, 0, 60, 1, 0},
      {0, 179.5, 90, 60, 0, -179.5},  // across the date line
      {0, -179.5, 270, 60, 0, 179.5},
      {10, 20, 45, 0, 10, 20},
      {47.4492, -122.3094, 123, 250, 45.070019516384995, -117.35964138028865},
      {-33.9461, 151.1772, 135, 3000, -53.929648049220404, -141.89689298153243},
  };
  for (const auto& c : cases) {
    double lat = 0, lon = 0;
    destination_point(c.lat, c.lon, c.crs, c.dist, lat, lon);
    EXPECT_NEAR(lat, c.want_lat, 1e-7) << c.lat << "," << c.lon << " crs " << c.crs;
    EXPECT_NEAR(lon, c.want_lon, 1e-7) << c.lat << "," << c.lon << " crs " << c.crs;
    EXPECT_GE(lon, -180.0);
    EXPECT_LT(lon, 180.0);
  }
}

// 120 nm is two degrees of arc: one from 89 N up to the pole and one down again to 89 N on the
// opposite meridian. The sign of a longitude near 180 depends on rounding, so its size is compared
// first and the range separately.
TEST(DestinationPoint, OverThePoleComesDownTheOtherMeridian) {
  double lat = 0, lon = 0;
  destination_point(89, 0, 0, 120, lat, lon);
  EXPECT_NEAR(lat, 89.0, 1e-7);
  EXPECT_NEAR(std::fabs(lon), 180.0, 1e-7);
  EXPECT_GE(lon, -180.0);
  EXPECT_LT(lon, 180.0);
}

// 500 nm is far less than half the earth's circumference, so the shortest way back to the computed
// point is the path just flown, and both distance and course must be recovered.
TEST(DestinationPoint, RoundTripsWithGreatCircle) {
  const double starts[][2] = {{47.4492, -122.3094}, {-45, 170}, {0, 0}, {70, -10}};
  const double courses[] = {5, 90, 181, 270, 359};
  for (const auto& s : starts) {
    for (double crs : courses) {
      double lat, lon, d, b;
      destination_point(s[0], s[1], crs, 500, lat, lon);
      great_circle_dist_brg(s[0], s[1], lat, lon, d, b);
      EXPECT_NEAR(d, 500.0, 1e-6);
      EXPECT_NEAR(b, crs, 1e-6);
    }
  }
}

TEST(RadialIntersection, FindsTheCrossingAheadOnBoth) {
  // Two great circles cross at two opposite points, and the courses decide which one is wanted. In
  // the first case the tracks meet midway at longitude 5, where the tangent of the latitude is sin
  // 5 times tan 45, or 0.08716, giving 4.981 degrees. Swapping the two points must not change the
  // answer.
  struct Case { double lat1, lon1, c1, lat2, lon2, c2, want_lat, want_lon; } cases[] = {
      {0, 0, 45, 0, 10, 315, 4.981069393700211, 5.0},
      {0, 10, 315, 0, 0, 45, 4.981069393700211, 5.0},  // the other order
      {0, 0, 45, 0, 10, 315 + 0.0, 4.981069393700211, 5.0},
      {47.0, -122.0, 30, 47.5, -121.0, 300, 47.66566774871167, -121.42812447724155},
      {47.5, -121.0, 300, 47.0, -122.0, 30, 47.66566774871167, -121.42812447724155},
      // across the date line
      {-20, 170, 80, -15, -170, 200, -15.5896475842742, -170.22284859110346},
      // more than 90 degrees of longitude (and of arc) from point 1
      {60, 0, 90, 0, 120, 180, -40.89339464913021, 120.0},
      // courses apart locally meet on the far side of the earth
      {0, 0, 225, 0, 10, 135, -4.981069393700211, -175.0},
  };
  for (const auto& c : cases) {
    double lat = 0, lon = 0;
    // A return of 0 means a crossing was found. The test stops on anything else, because the
    // outputs then hold no result to compare.
    ASSERT_EQ(radial_intersection(c.lat1, c.lon1, c.c1, c.lat2, c.lon2, c.c2, lat, lon), 0)
        << c.lat1 << "," << c.lon1 << " / " << c.lat2 << "," << c.lon2;
    EXPECT_NEAR(lat, c.want_lat, 1e-6);
    EXPECT_NEAR(lon, c.want_lon, 1e-6);
  }
}

// Only the latitude is compared, since every longitude names the same place at a pole. Both poles
// lie on both meridians; course 0 selects the north one and 180 the south one.
TEST(RadialIntersection, MeridiansMeetAtThePole) {
  double lat = 0, lon = 0;
  ASSERT_EQ(radial_intersection(0, 0, 0, 0, 10, 0, lat, lon), 0);
  EXPECT_NEAR(lat, 90.0, 1e-6);
  ASSERT_EQ(radial_intersection(10, 0, 180, 10, 5, 180, lat, lon), 0);
  EXPECT_NEAR(lat, -90.0, 1e-6);
}

TEST(RadialIntersection, Course360IsNorth) {
  double lat = 0, lon = 0, lat0 = 0, lon0 = 0;
  ASSERT_EQ(radial_intersection(0, 0, 360, 1, 1, 270, lat, lon), 0);
  ASSERT_EQ(radial_intersection(0, 0, 0, 1, 1, 270, lat0, lon0), 0);
  EXPECT_NEAR(lat, lat0, 1e-12);
  EXPECT_NEAR(lon, lon0, 1e-12);
  EXPECT_NEAR(lon, 0.0, 1e-9);
}

// Here -99 reports that there is no usable crossing. In the 45/225 case the circles cross at
// longitudes 95 and -85, but the first track reaches only 95 within half a turn and the second
// only -85. Coincident or antipodal points are refused too, as every great circle through one also
// passes through the other.
TEST(RadialIntersection, NoneLeavesOutputsUntouched) {
  struct Case { const char* what; double lat1, lon1, c1, lat2, lon2, c2; } cases[] = {
      {"one great circle", 0, 0, 90, 0, 10, 270},
      {"one great circle, same way", 0, 0, 90, 0, 10, 90},
      {"nearly one great circle", 0, 0, 90, 0, 10, 270.000001},
      {"ahead of one, behind the other", 0, 0, 45, 0, 10, 225},
      {"behind one, ahead of the other", 0, 0, 225, 0, 10, 45},
      {"coincident points", 10, 10, 45, 10, 10, 135},
      {"coincident points, same course", 10, 10, 45, 10, 10, 45},
      {"coincident at the pole", 90, 0, 180, 90, 0, 90},
      {"point at a pole", 90, 0, 180, 0, 10, 270},
      {"antipodal points", 0, 0, 10, 0, 180, 100},
  };
  for (const auto& c : cases) {
    // Neither value is a possible result, so the exact comparisons below reveal any write to the
    // outputs.
    double lat = 123.0, lon = 456.0;
    EXPECT_EQ(radial_intersection(c.lat1, c.lon1, c.c1, c.lat2, c.lon2, c.c2, lat, lon), -99) << c.what;
    EXPECT_EQ(lat, 123.0) << c.what;
    EXPECT_EQ(lon, 456.0) << c.what;
  }
}

TEST(LatLonText, TruncatedDegreesMinutesSeconds) {
  // 47.4492 leaves 0.4492 * 60 = 26.952, so 26 minutes, and 0.952 * 60 = 57.12, so 57 seconds.
  // 5.05 is stored slightly low, which makes its minutes 2.999... and the text 02:59. The
  // hemisphere letter comes from the sign before truncation: -0.0001 still reads E although all
  // its digits are zero, and an exact 0 reads W.
  struct Case { double lat, lon_west; const char* want_lat; const char* want_lon; } cases[] = {
      {47.4492, 122.3094, "N47:26:57", "W122:18:33"},
      {5.05, -5.05, "N05:02:59", "E05:02:59"},  // truncation, not rounding
      {-0.5, 0.0, "S00:30:00", "W00:00:00"},
      {-33.9461, -151.1772, "S33:56:45", "E151:10:37"},
      {90.0, 180.0, "N90:00:00", "W180:00:00"},
      {0.0, -0.0001, "N00:00:00", "E00:00:00"},
  };
  for (const auto& c : cases) {
    std::string lat_text = "old", lon_text = "old";
    latlon_to_dms_text(c.lat, c.lon_west, lat_text, lon_text, 1);
    EXPECT_EQ(lat_text, c.want_lat) << c.lat;
    EXPECT_EQ(lon_text, c.want_lon) << c.lon_west;
  }
}

// 0.5 radians is 28.6479 degrees, or 28:38:52. Flag 2 gives the same text as 0, so only the value
// 1 selects degrees.
TEST(LatLonText, RadiansUnlessFlagIsOne) {
  std::string lat_text, lon_text;
  latlon_to_dms_text(0.5, -0.5, lat_text, lon_text, 0);
  EXPECT_EQ(lat_text, "N28:38:52");
  EXPECT_EQ(lon_text, "E28:38:52");
  latlon_to_dms_text(0.5, -0.5, lat_text, lon_text, 2);
  EXPECT_EQ(lat_text, "N28:38:52");
}

// Converting a double that is NaN or too large for the integer type is undefined in C++, so such
// input needs handling before the conversion. Only the length and the hemisphere letter are fixed
// here, not the digits.
TEST(LatLonText, HugeAndNotANumberStayBounded) {
  std::string lat_text, lon_text;
  latlon_to_dms_text(1e300, NAN, lat_text, lon_text, 1);
  EXPECT_LT(lat_text.size(), 40u);
  EXPECT_LT(lon_text.size(), 40u);
  EXPECT_EQ(lat_text[0], 'N');
}

TEST(Headings, DifferenceAndTurnSides) {
  // Differences take the shorter way round and drop the fraction: 10 to 200 is 190 clockwise, so
  // 170 to the left, and 135.9 against 90 gives 45. For turn_side, 1 is right and 2 is left. At
  // exactly 180 the turn goes right from the lower heading and left from the higher one; equal
  // headings give 2.
  struct Case { double a, b; int32_t diff; int32_t side; uint32_t tsa_side, tsa_angle; } cases[] = {
      {350, 10, 20, 1, 2, 20},  {10, 350, 20, 2, 1, 20},   {0, 180, 180, 1, 2, 180},
      {180, 0, 180, 2, 1, 180}, {90, 90, 0, 2, 2, 0},      {90, 135.9, 45, 1, 2, 45},
      {135.9, 90, 45, 2, 1, 45}, {10, 200, 170, 2, 1, 170}, {200, 10, 170, 1, 2, 170},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(heading_difference(c.a, c.b), c.diff) << c.a << " " << c.b;
    EXPECT_EQ(turn_side(c.a, c.b), c.side) << c.a << " -> " << c.b;
  }
  // turn_side_and_angle follows its own table (2 right); checked separately.
  struct Tsa { double from, to; uint32_t side, angle; } tsa[] = {
      {350, 10, 2, 20}, {10, 350, 1, 20}, {0, 180, 2, 180}, {180, 0, 1, 180},
      {90, 90, 2, 0},   {10, 200, 1, 170}, {200, 10, 2, 170}, {90, 135.9, 2, 45},
  };
  for (const auto& t : tsa) {
    uint32_t side = 99, angle = 99;
    // The side is both returned and stored, and the two must agree.
    EXPECT_EQ(turn_side_and_angle(t.from, t.to, side, angle), static_cast<int32_t>(t.side));
    EXPECT_EQ(side, t.side) << t.from << " -> " << t.to;
    EXPECT_EQ(angle, t.angle) << t.from << " -> " << t.to;
  }
}

TEST(ConvertDigitBase, FrequencyCodes) {
  // The digits are read in one base and rebuilt in the other: 970 becomes 9 * 256 + 7 * 16 + 0 =
  // 0x970. Digits above 9 are carried as they are, so eight digits of 15 read into base 10 make 15
  // * 11111111 = 166666665.
  struct Case { uint32_t v, from, to, want; } cases[] = {
      {970, 10, 16, 0x970},  {0x970, 16, 10, 970},   {0, 10, 16, 0},
      {11370, 10, 16, 0x11370}, {0x11370, 16, 10, 11370},
      {123456789, 10, 16, 0x23456789},  // the leading digit wraps away in 32 bits
      {0xFFFFFFFFu, 16, 10, 166666665u},
      {4294967295u, 10, 16, 2492887701u},
  };
  for (const auto& c : cases) EXPECT_EQ(convert_digit_base(c.v, c.from, c.to), c.want) << c.v;
}

// Splitting off digits by dividing by 0 is undefined, and dividing by 1 never shrinks the value,
// so bases below two bypass the conversion.
TEST(ConvertDigitBase, BaseBelowTwoGivesTheValue) {
  EXPECT_EQ(convert_digit_base(970, 0, 16), 970u);
  EXPECT_EQ(convert_digit_base(970, 1, 16), 970u);
  EXPECT_EQ(convert_digit_base(970, 10, 0), 970u);
  EXPECT_EQ(convert_digit_base(970, 10, 1), 970u);
}

TEST(Airspeed, TasIasAndMach) {
  // True airspeed grows by 1.9 percent per 1000 ft: 250 * 1.19 = 297.5 at 10000 ft.
  EXPECT_DOUBLE_EQ(ias_to_tas(250, 10000), 297.5);
  EXPECT_DOUBLE_EQ(tas_to_ias(297.5, 10000), 250.0);
  EXPECT_NEAR(ias_to_tas(220, 15000), 282.7, 1e-9);
  EXPECT_DOUBLE_EQ(ias_to_tas(250, 0), 250.0);
  // The next Mach value depends on this temperature, which nothing in the test has stored: 297.5 /
  // (38.967854 * sqrt(273.15 - 30)) = 0.4896.
  EXPECT_EQ(tc_oat, -30.0);
  EXPECT_NEAR(ias_to_mach(250, 10000), 0.48960218093369495, 1e-12);
  tc_oat = 15.0;
  EXPECT_NEAR(ias_to_mach(250, 0), 250.0 / (std::sqrt(288.15) * 38.967854), 1e-12);
}

// At -273.15 the speed of sound would be zero and below that the root of a negative number. NaN is
// listed because a plain "at or below zero" comparison is false for it and would let it through.
TEST(Airspeed, MachAtOrBelowAbsoluteZeroIsZero) {
  for (double t : {-273.15, -300.0, -1e9, static_cast<double>(NAN)}) {
    tc_oat = t;
    EXPECT_EQ(ias_to_mach(250, 10000), 0.0) << t;
  }
}

TEST(Dates, DayOfYearCountedFromOne) {
  // January and February hold 59 days in a common year, so day 60 is 1 March, or 29 February in a
  // leap year. Century years are leap only when divisible by 400, which separates 2000 and 2400
  // from 1900 and 2100.
  struct Case { uint32_t day; int32_t year; const char* name; int32_t month, dom; } cases[] = {
      {1, 2023, "JAN", 1, 1},    {31, 2023, "JAN", 1, 31},  {32, 2023, "FEB", 2, 1},
      {59, 2023, "FEB", 2, 28},  {60, 2023, "MAR", 3, 1},   {365, 2023, "DEC", 12, 31},
      {60, 2024, "FEB", 2, 29},  {61, 2024, "MAR", 3, 1},   {365, 2024, "DEC", 12, 30},
      {366, 2024, "DEC", 12, 31},
      {60, 2028, "FEB", 2, 29},  // leap years go on past 2024
      {60, 2000, "FEB", 2, 29},  {60, 1900, "MAR", 3, 1},  {60, 2100, "MAR", 3, 1},
      {60, 2400, "FEB", 2, 29},  {182, 2023, "JUL", 7, 1},  {334, 2023, "NOV", 11, 30},
  };
  for (const auto& c : cases) {
    day_of_year_to_date(c.day, c.year);
    EXPECT_EQ(date_month_name, c.name) << c.day << "/" << c.year;
    EXPECT_EQ(date_month, c.month) << c.day << "/" << c.year;
    EXPECT_EQ(date_day_of_month, c.dom) << c.day << "/" << c.year;
    EXPECT_EQ(date_month_text, c.name);
    EXPECT_EQ(date_month_number, c.month);
  }
}

// Day 100 of 2023 sets 10 April, which must survive the rejected calls. Day 366 is refused only
// because 2023 is a common year; in 2024 the first refused day is 367.
TEST(Dates, DayOutsideTheYearLeavesTheDate) {
  day_of_year_to_date(100, 2023);
  const std::string name = date_month_name;
  const int32_t month = date_month, dom = date_day_of_month;
  for (uint32_t day : {0u, 366u, 367u, 1000u, 0xFFFFFFFFu}) {
    day_of_year_to_date(day, 2023);
    EXPECT_EQ(date_month_name, name) << day;
    EXPECT_EQ(date_month, month) << day;
    EXPECT_EQ(date_day_of_month, dom) << day;
  }
  day_of_year_to_date(367, 2024);
  EXPECT_EQ(date_month_name, name);
}

TEST(Dates, LeapYearRule) {
  EXPECT_TRUE(is_leap_year(2024));
  EXPECT_TRUE(is_leap_year(2028));
  EXPECT_TRUE(is_leap_year(2000));
  EXPECT_FALSE(is_leap_year(1900));
  EXPECT_FALSE(is_leap_year(2100));
  EXPECT_FALSE(is_leap_year(2023));
}

// Unlike std::fmod, which keeps the sign of the dividend and gives -1 for the first case, the
// result here lies from 0 up to the divisor.
TEST(FmodFloor, AlwaysTowardMinusInfinity) {
  EXPECT_DOUBLE_EQ(fmod_floor(-1.0, 360.0), 359.0);
  EXPECT_DOUBLE_EQ(fmod_floor(370.0, 360.0), 10.0);
  EXPECT_DOUBLE_EQ(fmod_floor(0.0, 360.0), 0.0);
}

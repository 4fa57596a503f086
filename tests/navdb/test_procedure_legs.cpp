// End points of computed procedure legs, checked against positions worked out by hand on the
// sphere (one nautical mile is one minute of arc).
#include <gtest/gtest.h>

#include <cmath>

#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/procedure_legs.h"
#include "navdb/procedures.h"

using namespace vyr;

namespace {

constexpr double kTol = 1e-6;  // degrees

struct Point {
  double lat, lon;
};

Point dest(Point p, double course, double nm) {
  Point q{};
  destination_point(p.lat, p.lon, course, nm, q.lat, q.lon);
  return q;
}

class LegParse : public ::testing::Test {
 protected:
  void SetUp() override {
    departure_magvar = 0.0;
    arrival_magvar = 0.0;
    airport_slots[1].elevation_ft = 0;
    procedure_leg_anchor = {0.0, 0.0};
  }
};

}  // namespace

TEST_F(LegParse, InterceptEndsDueSouthOfTheStation) {
  // Course 090 from (0,0), inbound course 360 to (1,1): the point due south of the station.
  double lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/H090/IC360", 0.0, 0.0, lat, lon, -1, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);

  lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_star_leg("/H090/IC360", 0.0, 0.0, lat, lon, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);
}

TEST_F(LegParse, MagneticVariationTurnsCoursesTrue) {
  // With 10 degrees east, magnetic 080 and 350 are true 090 and 360: the same point as above.
  departure_magvar = 10.0;
  double lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/H080/IC350", 0.0, 0.0, lat, lon, -1, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);

  arrival_magvar = -10.0;  // west: magnetic 100 is true 090
  lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_star_leg("/H100/IC010", 0.0, 0.0, lat, lon, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);
}

TEST_F(LegParse, InterceptBeyondTheStationWhenTheReciprocalMisses) {
  // Station (-1,1) south of the course line: going south from it never meets course 090 ahead,
  // so the crossing with the intercept course itself (north of the station) is taken.
  double lat = -1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/H090/IC360", 0.0, 0.0, lat, lon, -1, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);
}

TEST_F(LegParse, InterceptTurnCorrectionMovesAlongTheInboundCourse) {
  // Right turn from runway heading 040 onto 090: 50 degrees, 50 * 7/360 nm further along 360.
  double lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/RT/H090/IC360", 0.0, 0.0, lat, lon, -1, 40.0), 0);
  EXPECT_NEAR(lat, 50.0 * 0.019444444444444445 / 60.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);

  // A STAR turns from its inbound course: left from 130 onto 090 is 40 degrees.
  lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_star_leg("/LT/H090/IC360", 0.0, 0.0, lat, lon, 130.0), 0);
  EXPECT_NEAR(lat, 40.0 * 0.019444444444444445 / 60.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);
}

TEST_F(LegParse, CourseUntilCrossingCourseZeroThroughTheStation) {
  // No end condition: the leg ends where it crosses the meridian of the station (course 0).
  double lat = -1.0, lon = 2.0;
  EXPECT_EQ(parse_sid_leg("/H090", 0.0, 0.0, lat, lon, -1, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 2.0, kTol);
}

TEST_F(LegParse, NoCrossingIsNoEndPoint) {
  // Station straight ahead on the course line: one great circle, no crossing.
  double lat = 0.0, lon = 3.0;
  EXPECT_EQ(parse_sid_leg("/H090/IC090", 0.0, 0.0, lat, lon, -1, 0.0), -99);
  EXPECT_EQ(lat, 0.0);
  EXPECT_EQ(lon, 3.0);
  lat = 0.0, lon = 3.0;
  EXPECT_EQ(parse_approach_leg("/H090/IC090", 0.0, 0.0, lat, lon, 1, "", "04"), 0);
  EXPECT_EQ(lon, 3.0);
}

TEST_F(LegParse, DistanceSearchStopsAtTheFirstQualifyingStep) {
  // 9.9 nm is 0.15 short of 10.05; 10.0 is the first step within 0.1.
  double lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_sid_leg("/T045/UD10.05", 0.0, 0.0, lat, lon, -1, 0.0, false), 0);
  Point want = dest({0, 0}, 45.0, 10.0);
  EXPECT_NEAR(lat, want.lat, kTol);
  EXPECT_NEAR(lon, want.lon, kTol);
}

TEST_F(LegParse, DistanceFromAStationAnchor) {
  // Along the equator from (0,0), 5 nm from an anchor at (0,1) (60 nm east): 55 nm out.
  procedure_leg_anchor = {0.0, 1.0};
  double lat = 0.0, lon = 1.0;
  // 55 nm lies beyond the 50 nm search: the line's own position is kept.
  EXPECT_EQ(parse_star_leg("/H090/UD5", 0.0, 0.0, lat, lon, 0.0), 0);
  EXPECT_NEAR(lon, 1.0, kTol);
  procedure_leg_anchor = {0.0, 0.5};  // 30 nm east: 25 nm out
  lat = 0.0, lon = 0.5;
  EXPECT_EQ(parse_star_leg("/H090/UD5", 0.0, 0.0, lat, lon, 0.0), 0);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 25.0 / 60.0, 1e-4);
}

TEST_F(LegParse, DistanceSearchWithoutResult) {
  // A line with its own position keeps it; without one there is no end point.
  double lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/T045/UD60", 0.0, 0.0, lat, lon, -1, 0.0, true), 0);
  EXPECT_EQ(lat, 1.0);
  EXPECT_EQ(lon, 1.0);
  lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_sid_leg("/T045/UD60", 0.0, 0.0, lat, lon, -1, 0.0, false), -99);
  EXPECT_EQ(parse_star_leg("/T045/UD60", 0.0, 0.0, lat, lon, 0.0, false), -99);
  // The approach parser measures from the line's position and answers 0.
  lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_approach_leg("/T045/UD60", 0.0, 0.0, lat, lon, 1, "", ""), 0);
}

TEST_F(LegParse, ClimbStraightAhead) {
  double lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_sid_leg("/T043/UA", 0.0, 0.0, lat, lon, 1500, 43.0), 0);
  Point want = dest({0, 0}, 43.0, 3.1666666666666665);
  EXPECT_NEAR(lat, want.lat, kTol);
  EXPECT_NEAR(lon, want.lon, kTol);

  // The airport elevation counts: 150 ft above it climbs 0.32 nm, 90 ft only 0.19 (too short).
  airport_slots[1].elevation_ft = 400;
  lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_sid_leg("/T043/UA", 0.0, 0.0, lat, lon, 550, 43.0), 0);
  want = dest({0, 0}, 43.0, 150.0 / 1500.0 * 3.1666666666666665);
  EXPECT_NEAR(lat, want.lat, kTol);
  lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_sid_leg("/T043/UA", 0.0, 0.0, lat, lon, 490, 43.0), -99);
  EXPECT_EQ(lat, 0.0);
}

TEST_F(LegParse, ClimbWithTurns) {
  departure_magvar = 5.0;
  struct Case {
    const char* text;
    double chord_nm;
    double chord_course;  // magnetic
    double course;        // magnetic
  } cases[] = {
      // right 040 -> 090: a = 50, chord sqrt(2) * 50/72 on 065
      {"/RT/H090/UA", std::sqrt(2.0) * 50.0 / 72.0, 65.0, 90.0},
      // left 040 -> 300: a = 100, chord sqrt((100/72)^2 + (80/72)^2) on 350
      {"/LT/H300/UA", std::sqrt((100.0 / 72) * (100.0 / 72) + (80.0 / 72) * (80.0 / 72)), 350.0, 300.0},
      // right 040 -> 280: a = 240, chord sqrt((60/72)^2 + (120/72)^2) on 160
      {"/RT/H280/UA", std::sqrt((60.0 / 72) * (60.0 / 72) + (120.0 / 72) * (120.0 / 72)), 160.0, 280.0},
      // left 040 -> 100: a = 300, chord sqrt(2) * 60/72 on 250
      {"/LT/H100/UA", std::sqrt(2.0) * 60.0 / 72.0, 250.0, 100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double lat = 10.0, lon = 20.0;
    ASSERT_EQ(parse_sid_leg(c.text, 10.0, 20.0, lat, lon, 3000, 40.0), 0);
    Point s = dest({10.0, 20.0}, c.chord_course + 5.0, c.chord_nm);
    Point want = dest(s, c.course + 5.0, 2.0 * 3.1666666666666665 - c.chord_nm);
    EXPECT_NEAR(lat, want.lat, kTol);
    EXPECT_NEAR(lon, want.lon, kTol);
  }
  // A climb that ends inside the turn chord has no end point.
  double lat = 0.0, lon = 0.0;
  EXPECT_EQ(parse_sid_leg("/RT/H220/UA", 0.0, 0.0, lat, lon, 500, 40.0), -99);
}

TEST_F(LegParse, StarHasNoClimb) {
  // "UA" on a STAR is an ordinary rest: the crossing with course 0 through the station.
  double lat = -1.0, lon = 2.0;
  EXPECT_EQ(parse_star_leg("/H090/UA", 0.0, 0.0, lat, lon, 0.0), 0);
  EXPECT_NEAR(lon, 2.0, kTol);
}

TEST_F(LegParse, ApproachIgnoresTheTurnPrefix) {
  // /RT/H270/IC180 is read as /H270/IC180: no turn correction.
  double lat = -1.0, lon = 1.0;
  EXPECT_EQ(parse_approach_leg("/RT/H270/IC180", 0.0, 2.0, lat, lon, 1, "", "04"), 1);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);
  // The SID parser with the same text and a turn of 90 from 180 moves the point along 180.
  lat = -1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/RT/H270/IC180", 0.0, 2.0, lat, lon, -1, 180.0), 0);
  EXPECT_NEAR(lat, -90.0 * 0.019444444444444445 / 60.0, kTol);
}

TEST_F(LegParse, ApproachDistanceFromTheLinePosition) {
  // 55 nm from (0,1) along the equator from (0,0): 5 nm out.
  double lat = 0.0, lon = 1.0;
  EXPECT_EQ(parse_approach_leg("/T090/UD55", 0.0, 0.0, lat, lon, 1, "", ""), 1);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 5.0 / 60.0, 1e-4);
}

TEST_F(LegParse, ApproachSecondCrossingUsesTheRestNumber) {
  // Rest "180": course 0 from the station (1,1) misses the leg on 090 from (0,0); the second
  // try, course 180, meets it at (0,1). The SID parser makes no second try.
  double lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_approach_leg("/H090/180", 0.0, 0.0, lat, lon, 1, "", ""), 1);
  EXPECT_NEAR(lat, 0.0, kTol);
  EXPECT_NEAR(lon, 1.0, kTol);
  lat = 1.0, lon = 1.0;
  EXPECT_EQ(parse_sid_leg("/H090/180", 0.0, 0.0, lat, lon, -1, 0.0), -99);
  // A course of exactly 360 is course 0.
  lat = 1.0, lon = -1.0;
  double lat2 = 1.0, lon2 = -1.0;
  EXPECT_EQ(parse_approach_leg("/H360/IC270", -1.0, -2.0, lat, lon, 1, "", ""),
            parse_approach_leg("/H000/IC270", -1.0, -2.0, lat2, lon2, 1, "", ""));
  EXPECT_EQ(lat, lat2);
}

TEST(LegNames, GeneratedNames) {
  char buf[16];
  struct Case {
    const char* text;
    const char* sid_name;
    const char* approach_name;
  } cases[] = {
      {"/RT/H270/IC090", "HD270", "HD270"}, {"/T043/UA", "TR043", "TR043"},
      {"/C123/UD5", "CR123", ""},           {"/LT/T090", "TR090", "TR090"},
      {"/X12", "", ""},                     {"/", "", ""},
      {"/H9", "HD9", "HD9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(std::string(generated_leg_name(c.text, buf, sizeof buf)), c.sid_name);
    EXPECT_EQ(std::string(generated_approach_leg_name(c.text, buf, sizeof buf)), c.approach_name);
  }
}

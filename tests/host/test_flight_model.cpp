// The desk aircraft's bank and its wrapped position, on the flight model alone.
#include <gtest/gtest.h>

#include <cmath>

#include "host/flight_model.h"

using vyr::host::FlightModel;

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// Level at 10000 ft, 250 kt indicated, on heading 156 with the bug on it, in a crosswind.
FlightModel straight_leg() {
  FlightModel fm;
  fm.on_ground = false;
  fm.heading_true = fm.heading_bug = 156.0;
  fm.magnetic_variation = 0.0;
  fm.wind_direction = 246.0;
  fm.wind_speed = 40.0;
  return fm;
}

// The bank of a coordinated turn at the given rate and the model's true airspeed.
double bank_for_rate(const FlightModel& fm, double deg_per_s) {
  return std::atan(fm.tas() * 0.514444 * deg_per_s * kRad / 9.80665) / kRad;
}

// A frame at the normal simulation rate and one at sixteen times it.
constexpr double kSteps[] = {1.0 / 18.0, 16.0 / 18.0};

}  // namespace

TEST(DeskBank, AStraightLegShowsWingsLevel) {
  for (double dt : kSteps) {
    SCOPED_TRACE(dt);
    FlightModel fm = straight_leg();
    // Along a leg the magnetic variation drifts, so the heading hold trims the heading by a few
    // thousandths of a degree now and then, as on the demo's legs.
    for (int k = 0; k < 4000; ++k) {
      if (k % 7 == 0) fm.magnetic_variation += 0.004 * ((k / 700) % 2 == 0 ? 1.0 : -1.0);
      fm.step(dt);
      ASSERT_LT(std::fabs(fm.bank), 1.0) << "step " << k;
    }
  }
}

TEST(DeskBank, ASustainedTurnRollsInAtTheRollRateToTheStandardRateBank) {
  for (double dt : kSteps) {
    SCOPED_TRACE(dt);
    for (double sign : {1.0, -1.0}) {
      FlightModel fm = straight_leg();
      fm.heading_bug = 156.0 + sign * 170.0;
      const double standard = bank_for_rate(fm, fm.turn_rate);
      ASSERT_GT(standard, 30.0);  // 300 kt true at 10000 ft: the roll-in takes several seconds
      double t = 0.0;
      // Well before the end of the turn the heading changes at standard rate every step.
      while (t < 40.0) {
        fm.step(dt);
        t += dt;
        EXPECT_NEAR(sign * fm.bank, std::min(fm.roll_rate * t, standard), 1e-6) << "at " << t << " s";
      }
      EXPECT_NEAR(sign * fm.bank, standard, 1e-6);
    }
  }
}

TEST(DeskBank, RollsOutLevelOnceTheTurnEnds) {
  FlightModel fm = straight_leg();
  fm.heading_bug = 216.0;
  for (int k = 0; k < 18 * 60; ++k) fm.step(1.0 / 18.0);
  EXPECT_DOUBLE_EQ(fm.heading_true, 216.0);
  EXPECT_EQ(fm.bank, 0.0);
}

// Reversals and whole-degree corrections (as the module's heading bug steps) never flip the bank
// from one side to the other: it passes level at the roll rate.
TEST(DeskBank, NeverFlipsSideToSideWithoutPassingLevel) {
  struct Case {
    const char* what;
    double (*bug)(int step);
  };
  const Case cases[] = {
      {"a right turn reversed to the left halfway", [](int k) { return k < 8 ? 186.0 : 96.0; }},
      {"a one-degree correction each way in turn", [](int k) { return k % 2 == 0 ? 157.0 : 155.0; }},
      {"corrections of a degree now and then", [](int k) { return 156.0 + (k / 3 % 3) - 1.0; }},
  };
  for (double dt : kSteps) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at a step of " + std::to_string(dt) + " s");
      FlightModel fm = straight_leg();
      double before = fm.bank;
      for (int k = 0; k < 600; ++k) {
        fm.heading_bug = c.bug(static_cast<int>(k * dt));
        fm.step(dt);
        ASSERT_LE(std::fabs(fm.bank - before), fm.roll_rate * dt + 1e-9) << "step " << k;
        if (before * fm.bank < 0.0) {
          // A change of side within one step: both lie within a roll step of level.
          ASSERT_LE(std::fabs(before), fm.roll_rate * dt + 1e-9);
          ASSERT_LE(std::fabs(fm.bank), fm.roll_rate * dt + 1e-9);
        }
        before = fm.bank;
      }
    }
  }
}

TEST(DeskBank, OnTheGroundTheWingsAreLevel) {
  FlightModel fm = straight_leg();
  fm.heading_bug = 250.0;
  for (int k = 0; k < 90; ++k) fm.step(1.0 / 18.0);
  ASSERT_GT(std::fabs(fm.bank), 10.0);
  fm.on_ground = true;
  fm.step(1.0 / 18.0);
  EXPECT_EQ(fm.bank, 0.0);
}

TEST(DeskPosition, TheLongitudeWrapsWholeAcrossTheDateLine) {
  struct Case {
    double lon, heading, expect_sign;
  };
  // Just short of the date line, flying east or west across it.
  const Case cases[] = {{179.9999, 90.0, -1.0}, {-179.9999, 270.0, 1.0}};
  for (const Case& c : cases) {
    FlightModel fm = straight_leg();
    fm.longitude = c.lon;
    fm.heading_true = fm.heading_bug = c.heading;
    fm.step(16.0 / 18.0);
    EXPECT_LE(std::fabs(fm.longitude), 180.0);
    EXPECT_EQ(std::signbit(fm.longitude), c.expect_sign < 0) << fm.longitude;
  }
  // A longitude set many turns off comes back into -180..180 in one step.
  for (double lon : {1e3 * 360.0 + 10.0, -1e3 * 360.0 - 10.0, 540.0, -900.0, 1e300}) {
    FlightModel fm = straight_leg();
    fm.ias = fm.ias_select = 0.0;  // standing still: the longitude changes by its wrap alone
    fm.wind_speed = 0.0;
    fm.longitude = lon;
    fm.step(1.0 / 18.0);
    EXPECT_GE(fm.longitude, -180.0) << lon;
    EXPECT_LE(fm.longitude, 180.0) << lon;
    EXPECT_NEAR(fm.longitude, vyr::host::wrap180(lon), 1e-6) << lon;
  }
}

TEST(DeskPosition, WrapLongitudeKeepsOneInRangeAndWrapsAnyNumberOfTurns) {
  struct Case {
    double in, out;
  };
  const Case cases[] = {
      {180.0, 180.0}, {-180.0, -180.0}, {0.0, 0.0},           {-122.308, -122.308},
      {190.0, -170.0}, {-190.0, 170.0}, {360000.0 + 45.5, 45.5}, {-360000.0 - 45.5, -45.5},
      {540.0, 180.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(vyr::host::wrap_longitude(c.in), c.out, 1e-9) << c.in;
}

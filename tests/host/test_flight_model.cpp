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

// The bank of the heading hold's turn, worked out apart from the model: standard rate, unless
// that needs more than 25 degrees at the true airspeed; then 25 degrees.
double limited_bank(double tas_kt) { return std::min(25.0, std::atan(tas_kt * 0.514444 * 3.0 * kRad / 9.80665) / kRad); }

TEST(DeskBank, ASustainedTurnRollsInAtTheRollRateToTheLimitedBank) {
  for (double dt : kSteps) {
    SCOPED_TRACE(dt);
    for (double sign : {1.0, -1.0}) {
      FlightModel fm = straight_leg();
      fm.heading_bug = 156.0 + sign * 170.0;
      // 300 kt true at 10000 ft: standard rate would take 36 degrees, so the bank limit turns it.
      const double bank = limited_bank(fm.tas());
      ASSERT_EQ(bank, 25.0);
      double t = 0.0;
      // Well before the end of the turn the heading changes at the limited rate every step.
      while (t < 40.0) {
        fm.step(dt);
        t += dt;
        EXPECT_NEAR(sign * fm.bank, std::min(fm.roll_rate * t, bank), 1e-6) << "at " << t << " s";
      }
      EXPECT_NEAR(sign * fm.bank, bank, 1e-6);
    }
  }
}

// The heading hold turns at standard rate where that takes at most 25 degrees of bank, and at
// the 25-degree rate above that speed: the turn rate the heading shows is the coordinated rate
// of the bank the model shows.
TEST(DeskBank, TheHeadingHoldTurnsAtStandardRateOrAtTwentyFiveDegreesOfBankWhicheverIsSlower) {
  struct Case {
    const char* what;
    double altitude, ias;
    double bank;  // the bank of the sustained turn, degrees
  };
  const Case cases[] = {
      // 510 kt true: standard rate would bank 54.5 degrees.
      {"FL350 at 300 kt", 35000.0, 300.0, 25.0},
      {"10000 ft at 250 kt", 10000.0, 250.0, 25.0},
      // 145.6 kt true: standard rate banks 21.8 degrees.
      {"2000 ft at 140 kt", 2000.0, 140.0, 21.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlightModel fm = straight_leg();
    fm.wind_speed = 0.0;
    fm.altitude = fm.altitude_lock = c.altitude;
    fm.ias = fm.ias_select = c.ias;
    fm.heading_bug = 156.0 + 170.0;
    const double dt = 1.0 / 18.0;
    for (int k = 0; k < 18 * 15; ++k) fm.step(dt);
    EXPECT_NEAR(fm.bank, c.bank, 0.05);
    EXPECT_NEAR(fm.bank, limited_bank(fm.tas()), 1e-9);
    // The heading over the next ten seconds turns at the rate g tan(bank) / v.
    const double before = fm.heading_true;
    for (int k = 0; k < 18 * 10; ++k) fm.step(dt);
    const double rate = vyr::host::wrap180(fm.heading_true - before) / 10.0;
    const double coordinated = 9.80665 * std::tan(c.bank * kRad) / (fm.tas() * 0.514444) / kRad;
    EXPECT_NEAR(rate, coordinated, 0.005 * coordinated) << "deg/s";
    EXPECT_LE(rate, 3.0 + 1e-9);
    EXPECT_NEAR(fm.heading_hold_rate(), rate, 1e-6);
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

// After takeoff no autopilot rolls below 400 ft: the aircraft climbs wings level on the heading
// it left the ground on, whatever the bug asks, and turns onto the bug once above that height.
TEST(DeskTakeoff, BelowFourHundredFeetAfterTakeoffTheWingsStayLevelOnTheRunwayHeading) {
  struct Case {
    const char* what;
    double ground, altitude;  // at liftoff
    bool level_first;         // whether the climb begins wings level
  };
  const Case cases[] = {
      {"a liftoff from a runway at 430 ft", 430.0, 430.0, true},
      {"a liftoff from a runway below sea level", -1200.0, -1200.0, true},
      // Taken off the ground and put 2000 ft above it, as a script may: no takeoff to fly.
      {"leaving the ground 2000 ft above it", 0.0, 2000.0, false},
  };
  for (double dt : kSteps) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at a step of " + std::to_string(dt) + " s");
      FlightModel fm;
      fm.magnetic_variation = 0.0;
      fm.ground_elevation = c.ground;
      fm.heading_true = fm.heading_bug = 162.0;
      fm.ias = fm.ias_select = 160.0;
      fm.set_on_ground(true);
      fm.step(dt);
      // The SID's first leg turns right at once; the climb is 1000 ft a minute.
      fm.heading_bug = 240.0;
      fm.altitude_lock = c.ground + 5000.0;
      fm.vs_select = 1000.0;
      fm.altitude = c.altitude;
      fm.set_on_ground(false);
      fm.step(dt);
      const bool turned_at_once = fm.bank != 0.0 || fm.heading_true != 162.0;
      EXPECT_EQ(turned_at_once, !c.level_first);
      double t = dt;
      while (c.level_first && fm.radio_altitude() < FlightModel::kTakeoffLevelHeight && t < 600.0) {
        ASSERT_EQ(fm.bank, 0.0) << fm.radio_altitude() << " ft";
        ASSERT_EQ(fm.heading_true, 162.0) << fm.radio_altitude() << " ft";
        fm.step(dt);
        t += dt;
      }
      // The level climb lasted until 400 ft: at about 1000 ft a minute that is well over 10 s.
      if (c.level_first) {
        EXPECT_GT(t, 10.0);
        EXPECT_GE(fm.radio_altitude(), FlightModel::kTakeoffLevelHeight);
      }
      // Above it the heading hold turns onto the bug.
      for (int k = 0; k < 18 * 60; ++k) fm.step(dt);
      EXPECT_DOUBLE_EQ(fm.heading_true, 240.0);
    }
  }
}

// Every takeoff flies its level climb: one after a landing, and one from a model that stood
// still on the ground between its steps.
TEST(DeskTakeoff, EachLiftoffStartsTheLevelClimbAndOnlyALiftoffDoes) {
  FlightModel fm;
  fm.magnetic_variation = 0.0;
  fm.ground_elevation = fm.altitude = 0.0;
  fm.heading_true = fm.heading_bug = 90.0;
  // Low in the air without a takeoff: the heading hold turns at once.
  fm.altitude = 200.0;
  fm.heading_bug = 120.0;
  fm.step(1.0);
  EXPECT_GT(fm.heading_true, 90.0);
  EXPECT_FALSE(fm.takeoff_climb);
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    fm.set_on_ground(true);
    fm.altitude = 0.0;
    fm.step(1.0);
    const double runway = fm.heading_true;
    fm.heading_bug = runway + 60.0;
    fm.set_on_ground(false);
    EXPECT_TRUE(fm.takeoff_climb);
    fm.altitude = 399.0;
    fm.step(1.0);
    EXPECT_EQ(fm.heading_true, runway);
    EXPECT_EQ(fm.bank, 0.0);
    fm.altitude = 400.0;
    fm.step(1.0);
    EXPECT_GT(fm.heading_true, runway);
    EXPECT_FALSE(fm.takeoff_climb);
  }
}

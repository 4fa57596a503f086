/*
 * Checks which values the FMS tick refreshes, and how often. sim.tick() advances the host and
 * fms_update() follows it; several calls within one host tick run the full cycle once, and the
 * extra calls refresh only a few values. The full cycle moves fms_frame_counter through 0 to 17,
 * and that number selects the samples taken, so tests that need a certain frame first align with
 * to_frame_zero(). The last two tests call the time calculations directly, without a simulator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "guidance_fixture.h"
#include "host/sim_units.h"
#include "pfd/pfd_state.h"

using namespace vyr;
using vyr::test::FmsFixture;

namespace {

using TickTest = FmsFixture;

TEST_F(TickTest, TheTickRunsOncePerHostTickWhateverTheNumberOfCallers) {
  fms_update();  // the counter still reads 0: nothing but the refresh
  EXPECT_EQ(fms_frame_counter, 0u);
  sim.tick();
  fms_update();
  EXPECT_EQ(fms_frame_counter, 1u);  // the first tick after load is frame 1
  const double trend_sample = airspeed_history[0];
  const double smoothed = indicated_airspeed;
  // Changed without a host tick: the calls below must pass this on to ground speed and the
  // airspeed filter while the frame and the trend history stand still.
  sim.fm.ias = 300.0;
  fms_update();
  fms_update();
  EXPECT_EQ(fms_frame_counter, 1u);
  EXPECT_EQ(airspeed_history[0], trend_sample);  // no second trend sample in the tick
  // ...but every call refreshes ground speed and steps the airspeed filter.
  EXPECT_NEAR(ground_speed, 300.0, 1e-6);
  EXPECT_GT(indicated_airspeed, smoothed);
  sim.tick();
  fms_update();
  EXPECT_EQ(fms_frame_counter, 2u);
}

// The filter moves per call, not per unit of time, so adding or removing a caller of fms_update
// changes the smoothing. From 0 towards 100 the five steps give 30, 51, 65.7, 76.0 and 83.2.
TEST_F(TickTest, FourCallersAndTheTrendSampleStepTheAirspeedFilterFiveTimes) {
  sim.fm.ias = 100.0;
  sim.fm.ias_select = 100.0;
  sim.tick();
  for (int i = 0; i < 4; ++i) fms_update();
  // Each step keeps 0.7 of the previous value: after five steps 1 - 0.7^5 of the reading.
  EXPECT_NEAR(airspeed_module_var.value.n, 100.0 * (1.0 - std::pow(0.7, 5)), 1e-6);
}

TEST_F(TickTest, APausedHostRefreshesOnlyTheEveryCallValues) {
  step(5);
  const uint32_t frame = fms_frame_counter;
  const double lat = aircraft_lat;
  sim.fm.paused = true;
  for (int i = 0; i < 3; ++i) {
    fms_update();  // the counter does not move
  }
  EXPECT_EQ(fms_frame_counter, frame);
  // Position belongs to the full cycle, so with the host's counter standing still the new latitude
  // must not arrive.
  sim.fm.latitude = 1.0;
  fms_update();
  EXPECT_EQ(aircraft_lat, lat);
}

// 17 is the last frame and wraps to 0. Writing 999 gets there from any point in the cycle, which
// forces the samples of frame 0.
TEST_F(TickTest, AFrameCounterOf999MakesTheNextTickFrameZero) {
  step(3);
  fms_frame_counter = 999;
  step();
  EXPECT_EQ(fms_frame_counter, 0u);
  fms_frame_counter = 17;
  step();
  EXPECT_EQ(fms_frame_counter, 0u);
}

// Which frames of the cycle take which samples: each value is changed in the host before a
// tick, and the tick either picks it up or keeps the old value.
TEST_F(TickTest, SamplesFollowTheEighteenFrameSchedule) {
  struct Probe {
    const char* name;
    std::vector<uint32_t> frames;
    void (*set)(host::DeskSim&, double);
    double (*read)();
  };
  const std::vector<Probe> probes = {
      {"magnetic variation", {0},
       [](host::DeskSim& s, double v) { s.fm.magnetic_variation = v; },
       [] { return magnetic_variation; }},
      {"vertical speed", {2, 3, 6, 9, 12, 15},
       [](host::DeskSim& s, double v) { s.set_token(65, v); }, [] { return vertical_speed; }},
      {"DME distance", {3, 4, 8, 12},
       [](host::DeskSim& s, double v) { s.set_token(31, v); }, [] { return nav1_dme_distance; }},
      {"NAV1 course", {1, 3, 5, 7, 9, 11, 15},
       [](host::DeskSim& s, double v) { s.nav1_obs = v; }, [] { return nav1_obs; }},
      {"pitch", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
       [](host::DeskSim& s, double v) { s.set_token(77, v); }, [] { return pitch_angle; }},
  };
  to_frame_zero();
  for (uint32_t n = 1; n <= 18; ++n) {
    // The loop starts just after frame 0, so n = 18 is frame 0 again, and the magnetic variation
    // is picked up last, with the value 18.
    const uint32_t frame = n % 18;
    // Each tick offers a new number, so a probe that was not sampled still holds an older one and
    // cannot match n by chance.
    for (const Probe& p : probes) p.set(sim, static_cast<double>(n));
    step();
    ASSERT_EQ(fms_frame_counter, frame);
    for (const Probe& p : probes) {
      const bool sampled =
          std::find(p.frames.begin(), p.frames.end(), frame) != p.frames.end();
      if (sampled) {
        EXPECT_NEAR(p.read(), n, 1e-6) << p.name << " on frame " << frame;
      } else {
        EXPECT_NE(std::lround(p.read()), static_cast<long>(n)) << p.name << " on frame " << frame;
      }
    }
  }
}

// The dead band is the same on both sides: 0.03 degrees is stored as 0, while 0.035 passes
// unchanged.
TEST_F(TickTest, SmallBankAnglesReadAsWingsLevel) {
  const struct {
    double bank;
    double stored;
  } cases[] = {{0.03, 0.0}, {-0.03, 0.0}, {0.035, 0.035}, {-0.035, -0.035}, {5.0, 5.0}};
  for (const auto& c : cases) {
    sim.set_token(79, c.bank);
    step();
    EXPECT_DOUBLE_EQ(bank_angle, c.stored) << c.bank;
  }
}

// The speed has to exceed 25 kt. At exactly 25 the crosswind is ignored, and the ground track
// falls back to the magnetic heading.
TEST_F(TickTest, AtTwentyFiveKnotsThereIsNoTrueAirspeedNorDrift) {
  sim.fm.ias = 25.0;
  sim.fm.wind_direction = 180.0;
  sim.fm.wind_speed = 20.0;
  sim.set_token(551, 25.0);  // ground speed exactly 25 kt
  to_frame_zero();
  step(3);  // frame 3 samples the air data
  EXPECT_EQ(true_airspeed, 0.0);
  EXPECT_EQ(drift_angle, 0.0);
  EXPECT_EQ(ground_track, heading_magnetic);
}

TEST_F(TickTest, WindFromTheRightGivesHeadwindCrosswindAndDrift) {
  sim.fm.heading_true = 90.0;
  sim.fm.wind_direction = 180.0;  // from the right of an eastbound aircraft
  sim.fm.wind_speed = 40.0;
  to_frame_zero();
  step(3);
  EXPECT_NEAR(headwind, 0.0, 1e-9);
  EXPECT_NEAR(crosswind, 40.0, 1e-9);
  EXPECT_NEAR(true_airspeed, ground_speed, 1e-9);
  // Drift is the crosswind divided by the miles flown per minute: at 240 kt, 40 / 4 = 10 degrees.
  // Wind from the right counts as positive and is subtracted from the heading, giving a track of
  // 80.
  EXPECT_NEAR(drift_angle, 40.0 / (ground_speed / 60.0), 1e-9);
  EXPECT_NEAR(ground_track, 90.0 - drift_angle, 1e-9);
  EXPECT_NEAR(wind_direction_magnetic, 180.0, 1e-9);
}

TEST_F(TickTest, DriftStaysWithinTheBeamInACrosswindStrongerThanTheAirspeed) {
  sim.set_token(551, 30.0);
  sim.set_token(343, 200.0);  // wind speed
  sim.set_token(344, 0.0);    // from the north
  sim.fm.heading_true = 90.0;
  to_frame_zero();
  step(3);
  // The same formula would give 200 / 0.5 = 400 degrees here, so the result is held at 90,
  // negative for wind from the left.
  EXPECT_EQ(drift_angle, -90.0);
  sim.set_token(344, 180.0);
  step(3);  // frame 6
  EXPECT_EQ(drift_angle, 90.0);
}

// Real times are divided by the simulation rate, so 0 would have no usable result and a negative
// rate would turn the times round.
TEST_F(TickTest, ASimulationRateOfZeroOrBelowCountsAsOne) {
  for (double raw : {0.0, -512.0}) {
    sim.set_token_raw(336, raw);
    step();
    EXPECT_EQ(sim_rate, 1.0) << raw;
  }
  sim.fm.sim_rate = 4.0;
  // Removes the forced reading, so that the token follows the simulator's own rate of 4 again.
  sim.clear_token(336);
  step();
  EXPECT_EQ(sim_rate, 4.0);
}

// Counts changes of the clock's seconds value, not the difference between readings, so a jump from
// 11 to 40 adds one second. Phases 999 and 11 lie outside a flight and add nothing.
TEST_F(TickTest, FlightTimeCountsChangedClockSecondsWhileAFlightIsLogged) {
  auto second = [&](double s) {
    sim.set_token(5, s);
    step();
  };
  flight_phase = 999;  // idle: no flight time, but seconds are still noticed
  second(10.0);
  EXPECT_EQ(flight_time_seconds, 0.0);
  EXPECT_EQ(sim_second_flag, 1u);
  flight_phase = 5;
  second(10.0);  // the same second: nothing
  EXPECT_EQ(flight_time_seconds, 0.0);
  second(11.0);
  EXPECT_EQ(flight_time_seconds, 1.0);
  second(40.0);  // a clock jumping by several seconds counts one
  EXPECT_EQ(flight_time_seconds, 2.0);
  flight_phase = 11;
  second(41.0);
  EXPECT_EQ(flight_time_seconds, 2.0);
}

TEST_F(TickTest, EngineTimersCountSecondsAboveTheirLimitsAndReset) {
  sim.set_token(645, 99.5);  // engine 2 N1
  for (double s : {1.0, 2.0, 3.0}) {
    sim.set_token(5, s);
    // Two ticks within the same second must count once, so three seconds give 3 and not 6.
    step(2);
  }
  EXPECT_EQ(max_thrust_seconds, 3.0);
  EXPECT_EQ(egt_limit_seconds, 0.0);
  sim.set_token(645, 90.0);
  sim.set_token(5, 4.0);
  step();
  EXPECT_EQ(max_thrust_seconds, 0.0);
}

TEST_F(TickTest, FuelUsedIntegratesTheFlowOverEighteenTicksASecond) {
  sim.set_token(421, 3600.0);  // engine 1: 3600 lb/h, one pound a second
  // Each tick adds 3600 / 3600 / 18 lb. The sum goes by ticks and takes 18 of them as a second,
  // whatever the clock shows.
  step(18);
  EXPECT_NEAR(engine_fuel_used[0], 1.0, 1e-9);
}

TEST_F(TickTest, HeadingBugChangesShowForFiftyFourTicksAndRefreshTheTextDisplays) {
  step(10);
  sim.fm.heading_bug = 120.0;
  step();
  EXPECT_EQ(heading_bug_changed_ticks, 54);
  // A value in the middle of the count, where an ordinary step would give 41, so reading 0
  // afterwards can only come from the bug change.
  display_refresh_tick = 40;
  step();
  EXPECT_EQ(heading_bug_changed_ticks, 53);
  EXPECT_EQ(display_refresh_tick, 0);  // the bug moved on the previous tick
  step(60);
  EXPECT_EQ(heading_bug_changed_ticks, 0);
}

TEST_F(TickTest, TheFirstFiveTicksRefreshTheTextDisplaysThenTheCounterWraps) {
  for (int i = 0; i < 5; ++i) {
    step();
    EXPECT_EQ(display_refresh_tick, 0) << i;
  }
  step();
  EXPECT_EQ(display_refresh_tick, 1);
  // The count ends at 91 and then returns to 0. 999 does the same from outside the range, which is
  // how the LNAV and VNAV toggles ask for a refresh.
  display_refresh_tick = 91;
  step();
  EXPECT_EQ(display_refresh_tick, 0);
  display_refresh_tick = 999;
  step();
  EXPECT_EQ(display_refresh_tick, 0);
}

TEST_F(TickTest, TheP1000PlanViewEndsWhenItsControlGaugeIsNoLongerDrawn) {
  p1000mfd_cntr_active = 1;
  p1000mfd_plan_view = 1;
  p1000mfd_center_x = 10;
  // The watch runs every nine ticks, so 90 ticks are ten watches and leave the gauge active;
  // within the next four it counts as gone. Its centre and radius then return to 134 and 53,
  // replacing the 10 planted here.
  step(18 * 5);  // ten watches (frames 0 and 9) without a draw
  EXPECT_EQ(p1000mfd_cntr_active, 1u);
  step(18 * 2);
  EXPECT_EQ(p1000mfd_cntr_active, 0u);
  EXPECT_EQ(p1000mfd_plan_view, 0u);
  EXPECT_EQ(p1000mfd_center_x, 134);
  EXPECT_EQ(p1000mfd_radius_px, 53);
}

TEST(TimesEnRoute, SplitsIntoHoursMinutesAndTenths) {
  struct Case {
    double total, hours, minutes;
  } cases[] = {{60.0, 1.0, 0.0}, {59.99, 0.0, 59.99}, {125.5, 2.0, 5.5}, {-3.0, 0.0, 0.0}};
  for (const Case& c : cases) {
    // Starting at -1 shows that both outputs are written even for a negative total, which gives 0
    // and 0.
    double h = -1.0, m = -1.0;
    split_hours_minutes(c.total, h, m);
    EXPECT_EQ(h, c.hours) << c.total;
    EXPECT_NEAR(m, c.minutes, 1e-9) << c.total;
  }
  ground_speed = 120.0;
  sim_rate = 2.0;
  dist_to_active_wpt = 119.98;  // 59.99 minutes
  update_times_en_route();
  EXPECT_EQ(ete_active_wpt_hours, 0.0);
  EXPECT_NEAR(ete_active_wpt_minutes, 59.99, 1e-9);
  // The tenths are cut, not rounded: 59.99 minutes give 9, because rounding would give 10 and no
  // longer fit one digit.
  EXPECT_EQ(ete_active_wpt_tenths, 9.0);
  EXPECT_NEAR(ete_active_wpt_real, 29.995, 1e-9);
  EXPECT_NEAR(ete_active_wpt_real_copy, 29.995, 1e-9);
}

TEST(TimesEnRoute, AtLowGroundSpeedTheSplitsAreZeroAndTheTotalsKept) {
  ground_speed = 120.0;
  dist_to_active_wpt = 240.0;
  update_times_en_route();
  EXPECT_EQ(ete_active_wpt_hours, 2.0);
  ground_speed = 20.0;
  update_times_en_route();
  EXPECT_EQ(ete_active_wpt_hours, 0.0);
  EXPECT_EQ(ete_active_wpt_minutes, 0.0);
  // The total keeps the 120 minutes worked out at 120 kt. Recalculated at 20 kt it would be 720.
  EXPECT_EQ(ete_active_wpt, 120.0);
  EXPECT_EQ(ete_active_wpt_prev, 120.0);
}

}  // namespace

/*
 * Flies the desk simulator without a panel: key events go in through the calls a gauge module
 * uses, tick() moves time on, and the results are read back through the free reader functions or
 * straight from the flight model. Those free functions reach whichever DeskSim is installed, so
 * install() has to come before them, and one simulator at a time can answer. The expected numbers
 * are worked out by hand from rates and elapsed time, with 18 ticks to the second at the normal
 * rate. The keyboard tests use the same installed simulator as the source of hooks, key states and
 * devices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "host/desk_sim.h"
#include "platform/input/keyboard.h"

using namespace vyr;
using vyr::host::DeskSim;

namespace {

// Level, no wind, on heading 090 at 250 kt indicated.
struct Flight : ::testing::Test {
  // The test framework builds a new fixture for each test, so changes to the model, clock or
  // keyboard do not reach the next one.
  DeskSim sim;
  void SetUp() override {
    sim.install();
    sim.set_magnetic_variation(0.0);  // the turns and tracks below are true = magnetic
  }
  // Time passes in whole ticks, so a duration is rounded to the nearest one.
  void seconds(double s) { sim.tick(static_cast<int>(std::lround(s * host::kTicksPerSecond))); }
};

}  // namespace

TEST_F(Flight, HeadingBugKeyTurnsAtStandardRateOntoTheNewHeading) {
  // 168 kt true, where standard rate takes less than the autopilot's 25 degrees of bank.
  sim.fm.ias = sim.fm.ias_select = 140.0;
  send_key_event(key::kHeadingBug, 180.0);
  seconds(1);
  // Standard rate is 3 degrees a second, so one second takes the heading from 90 to 93, and ten
  // more take it to 123.
  EXPECT_NEAR(get_heading_true(), 93.0, 1e-9);
  // A right turn, rolling in at the roll rate: in the host's sense a right bank is negative.
  EXPECT_NEAR(get_bank_angle(), -sim.fm.roll_rate, 1e-9);
  seconds(10);
  EXPECT_NEAR(get_heading_true(), 123.0, 1e-9);
  EXPECT_LT(get_bank_angle(), -24.0);  // standard rate at 168 kt true: 24.8 degrees
  seconds(19);  // 90 degrees take 30 seconds
  EXPECT_NEAR(get_heading_true(), 180.0, 1e-9);
  // Extra time past the end of the turn shows that the heading neither overshoots nor hunts around
  // the bug, and that the wings come back to exactly level.
  seconds(20);
  EXPECT_NEAR(get_heading_true(), 180.0, 1e-9);
  EXPECT_EQ(get_bank_angle(), 0.0);
}

TEST_F(Flight, TurnsTheShortWayAcrossNorth) {
  sim.fm.heading_true = 10.0;
  sim.fm.heading_bug = 10.0;
  sim.fm.ias = sim.fm.ias_select = 140.0;  // standard rate
  // From 10 to 340 is 30 degrees to the left or 330 to the right. Five seconds at 3 degrees a
  // second turn it 15 degrees left, through north to 355.
  send_key_event(key::kHeadingBug, 340.0);
  seconds(5);
  EXPECT_NEAR(get_heading_true(), 355.0, 1e-9);
  EXPECT_GT(get_bank_angle(), 0.0);  // a left bank
  seconds(10);
  EXPECT_NEAR(get_heading_true(), 340.0, 1e-9);
}

TEST_F(Flight, BugIsMagneticAndTheVariationComesFromTheSetting) {
  sim.set_magnetic_variation(10.0);  // east
  send_key_event(key::kHeadingBug, 90.0);
  seconds(10);
  // The bug is a magnetic heading, and an easterly variation is added to get the true one: 90 + 10
  // = 100.
  EXPECT_NEAR(get_heading_true(), 100.0, 1e-9);
  EXPECT_NEAR(get_heading_magnetic(), 90.0, 1e-9);
  EXPECT_EQ(get_magnetic_variation(), 10.0);
}

TEST_F(Flight, AltitudeAndVerticalSpeedCommandsClimbAndLevelOff) {
  send_key_event(key::kApAltitude, 12000.0);
  send_key_event(key::kApVerticalSpeed, 1500.0);
  EXPECT_EQ(get_autopilot_altitude_lock_var(), 12000.0);
  // The flight starts at 10000 ft, and a minute at 1500 ft/min adds 1500 ft. The last 500 ft take
  // 20 seconds, so the 30 seconds that follow include the level-off.
  seconds(60);
  EXPECT_NEAR(get_indicated_altitude(), 11500.0, 1e-6);
  EXPECT_NEAR(get_vertical_speed(), 1500.0, 1e-6);
  seconds(30);
  // Compared exactly, since the climb must end on the selected altitude itself and not within a
  // step of it.
  EXPECT_EQ(get_indicated_altitude(), 12000.0);
  EXPECT_EQ(get_vertical_speed(), 0.0);
  seconds(30);
  EXPECT_EQ(get_indicated_altitude(), 12000.0);
}

TEST_F(Flight, DescentCommandWithANegativeVerticalSpeed) {
  send_key_event(key::kApAltitude, 8000.0);
  // The fraction is cut towards zero, which gives -1000; rounding down would give -1001.
  send_key_event(key::kApVerticalSpeed, -1000.7);  // sent as -1000
  EXPECT_EQ(get_ap_vertical_speed_hold_var(), -1000.0);
  seconds(60);
  EXPECT_NEAR(get_indicated_altitude(), 9000.0, 1e-6);
  EXPECT_NEAR(get_vertical_speed(), -1000.0, 1e-6);
  seconds(120);
  EXPECT_EQ(get_indicated_altitude(), 8000.0);
}

TEST_F(Flight, PositionFromHeadingAndTrueAirspeed) {
  sim.fm.latitude = 10.0;
  sim.fm.longitude = 20.0;
  sim.fm.altitude = 0.0;
  // The altitude hold is moved with the altitude, or the aircraft would climb away from sea level,
  // where true and indicated airspeed agree.
  sim.fm.altitude_lock = 0.0;
  sim.fm.heading_true = 0.0;
  sim.fm.heading_bug = 0.0;
  sim.fm.ias = 360.0;
  sim.fm.ias_select = 360.0;
  // Ten minutes at 360 kt is 60 nm, and a nautical mile is one minute of latitude, so the latitude
  // grows by one degree.
  seconds(600);  // 60 nm north
  EXPECT_NEAR(get_aircraft_latitude(), 11.0, 1e-6);
  EXPECT_NEAR(get_aircraft_longitude(), 20.0, 1e-9);
  EXPECT_NEAR(get_ground_speed(), 360.0, 1e-6);
}

TEST_F(Flight, WindDriftsTheTrack) {
  sim.fm.heading_true = 0.0;
  sim.fm.heading_bug = 0.0;
  sim.fm.wind_direction = 270.0;  // from the west
  sim.fm.wind_speed = 30.0;
  double lon = get_aircraft_longitude();
  seconds(120);
  EXPECT_GT(get_aircraft_longitude(), lon);
  EXPECT_NEAR(sim.fm.heading_true, 0.0, 1e-9);
  double tas = sim.fm.tas();
  // The wind blows square across the heading, so airspeed and wind form a right triangle: the
  // drift is its angle and the ground speed its long side. The heading itself does not change.
  EXPECT_NEAR(sim.fm.track_true(), std::atan2(30.0, tas) * 180.0 / M_PI, 1e-9);
  EXPECT_NEAR(get_ground_speed(), std::hypot(tas, 30.0), 1e-6);
  EXPECT_EQ(get_wind_direction(), 270.0);
  EXPECT_EQ(get_wind_speed(), 30.0);
}

TEST_F(Flight, HeadwindSlowsTheGroundSpeed) {
  sim.fm.wind_direction = 90.0;  // on the nose
  sim.fm.wind_speed = 50.0;
  // No tick is needed first, because ground speed and track are worked out from the current fields
  // when they are read.
  EXPECT_NEAR(get_ground_speed(), sim.fm.tas() - 50.0, 1e-6);
  EXPECT_NEAR(sim.fm.track_true(), 90.0, 1e-9);
}

TEST_F(Flight, AirspeedAndMachHoldsFollowTheKeys) {
  send_key_event(key::kApAirspeed, 280.0);
  seconds(5);
  // The speed changes by 2 kt a second, so five seconds give 10 of the 30 kt asked for. The other
  // 20 take ten seconds more.
  EXPECT_NEAR(sim.fm.ias, 260.0, 1e-9);
  seconds(30);
  EXPECT_NEAR(sim.fm.ias, 280.0, 1e-9);
  // Mach cruise pair: airspeed hold off, Mach hold on.
  send_key_event(key::kApMach, 0.70 * 100.0);
  send_key_event(key::kMachCruiseFirst, 0);
  send_key_event(key::kMachCruiseSecond, 0);
  EXPECT_EQ(get_ap_airspeed_hold(), 0.0);
  EXPECT_EQ(get_ap_mach_hold(), 1.0);
  EXPECT_NEAR(get_ap_mach_hold_var(), 0.70, 1e-12);
  seconds(120);
  EXPECT_NEAR(sim.fm.mach(), 0.70, 1e-9);
  // The raw reading counts 65536 for Mach 3.2, which puts Mach 0.70 at 14336.
  EXPECT_NEAR(get_mach_raw() * 3.2 / 65536.0, 0.70, 1e-9);
  // Leaving Mach at TOD: Mach hold off, airspeed hold on.
  send_key_event(key::kLeaveMachFirst, 0);
  send_key_event(key::kLeaveMachSecond, 0);
  EXPECT_EQ(get_ap_mach_hold(), 0.0);
  EXPECT_EQ(get_ap_airspeed_hold(), 1.0);
  send_key_event(key::kSpeedHoldOff, 0);
  EXPECT_EQ(get_ap_airspeed_hold(), 0.0);
}

TEST_F(Flight, FuelBurnsAtAConstantFlow) {
  sim.fm.fuel_gallons = 1000.0;
  sim.fm.fuel_weight_per_gallon = 6.0;
  sim.fm.engine_count = 2;
  sim.fm.fuel_flow_per_engine = 3000.0;
  EXPECT_EQ(get_total_fuel_flow(), 6000.0);
  EXPECT_EQ(get_fuel_on_board(), 6000.0);
  // Two engines at 3000 lb an hour burn 600 lb in this time, which at 6 lb a gallon is 100
  // gallons.
  seconds(360);  // a tenth of an hour: 600 lb
  EXPECT_NEAR(get_fuel_on_board(), 5400.0, 1e-6);
  EXPECT_NEAR(get_fuel_quantity(), 900.0, 1e-6);
  // This is 0.006 lb, far less than one second's burn, so the tank must stop at zero instead of
  // going negative, and the flow must end with it.
  sim.fm.fuel_gallons = 0.001;
  seconds(1);
  EXPECT_EQ(get_fuel_quantity(), 0.0);
  EXPECT_EQ(get_total_fuel_flow(), 0.0);
}

// Midnight moves the day of the year on, 1..365 or 366 in a leap year, then the year.
TEST_F(Flight, MidnightStepsTheDayByTheLeapYearRule) {
  // A year divisible by 100 is a leap year only if 400 divides it too: 2000 has a day 366, 2100
  // does not. Day 59 of 2026 checks a midnight that is not at the end of a year.
  struct Case { int year, day, next_year, next_day; } cases[] = {
      {2026, 365, 2027, 1}, {2024, 365, 2024, 366}, {2024, 366, 2025, 1}, {2000, 365, 2000, 366},
      {2100, 365, 2101, 1}, {2026, 59, 2026, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.year);
    sim.zulu_year = c.year;
    sim.zulu_day_of_year = c.day;
    // Half a second before midnight, so the one second flown below crosses it exactly once.
    sim.zulu_seconds = 86399.5;
    sim.tick(18);
    EXPECT_EQ(get_zulu_day_of_year(), c.next_day);
    EXPECT_EQ(get_zulu_year(), c.next_year);
  }
}

TEST_F(Flight, TickCounterAndClocks) {
  sim.zulu_seconds = 23 * 3600.0 + 59 * 60.0 + 58.0;
  sim.zulu_day_of_year = 365;
  sim.local_offset_hours = -5;
  EXPECT_EQ(get_sim_tick(), 0.0);
  EXPECT_EQ(get_zulu_hour(), 23.0);
  EXPECT_EQ(get_local_hour(), 18.0);
  EXPECT_EQ(get_local_second(), 58.0);
  sim.tick(18);
  EXPECT_EQ(get_sim_tick(), 18.0);
  EXPECT_EQ(get_local_second(), 59.0);
  sim.tick(18);
  EXPECT_EQ(get_zulu_hour(), 0.0);
  EXPECT_EQ(get_zulu_minute(), 0.0);
  EXPECT_EQ(get_zulu_day_of_year(), 1.0);
  EXPECT_EQ(get_zulu_year(), 2027.0);
  // Local time is the zulu hour plus the offset, wrapped into one day: 0 - 5 gives 19.
  EXPECT_EQ(get_local_hour(), 19.0);
  send_key_event(key::kClockHours, 7);
  send_key_event(key::kClockMinutes, 45);
  EXPECT_EQ(get_zulu_hour(), 7.0);
  EXPECT_EQ(get_zulu_minute(), 45.0);
}

TEST_F(Flight, PauseStopsTheModelButNotTheTickCounter) {
  send_key_event(key::kPause, 0);
  double lon = get_aircraft_longitude();
  sim.tick(36);
  EXPECT_EQ(get_sim_tick(), 36.0);
  EXPECT_EQ(get_aircraft_longitude(), lon);
  // The same key pauses and resumes. The flight is heading east, so a single tick is enough to
  // change the longitude.
  send_key_event(key::kPause, 0);
  sim.tick(1);
  EXPECT_GT(get_aircraft_longitude(), lon);
}

TEST_F(Flight, SimulationRateKeys) {
  send_key_event(key::kSimRateUp, 0);
  // The reader gives the simulation rate in 256ths, so a doubled rate reads as 512.
  EXPECT_EQ(get_sim_value_336() / 256.0, 2.0);
  double lat0 = sim.fm.latitude;
  sim.fm.heading_true = sim.fm.heading_bug = 0.0;
  sim.tick(18);  // two simulated seconds
  double two = sim.fm.latitude - lat0;
  send_key_event(key::kSimRateDown, 0);
  sim.tick(18);
  // Back at the normal rate, the same 18 ticks cover one simulated second, and so half the
  // distance.
  EXPECT_NEAR(sim.fm.latitude - lat0 - two, two / 2.0, 1e-12);
}

TEST(DeskSim, IsDeterministic) {
  auto fly = [] {
    DeskSim sim;
    sim.install();
    sim.fm.wind_direction = 200;
    sim.fm.wind_speed = 25;
    send_key_event(key::kHeadingBug, 300);
    send_key_event(key::kApAltitude, 15000);
    send_key_event(key::kApVerticalSpeed, 2000);
    sim.tick(18 * 300);
    return std::make_tuple(sim.fm.latitude, sim.fm.longitude, sim.fm.altitude, sim.fm.heading_true);
  };
  // Two simulators built from scratch must agree to the last bit after 300 seconds, so the
  // comparison is exact on purpose.
  EXPECT_EQ(fly(), fly());
}

TEST(DeskSim, ASecondInstallReplacesTheFirst) {
  DeskSim a, b;
  a.install();
  b.install();
  EXPECT_FALSE(a.installed());
  EXPECT_EQ(DeskSim::current(), &b);
  b.set_named("x", 2.0);
  EXPECT_EQ(read_named_variable("x"), 2.0);
  b.uninstall();
  // Uninstalling the second does not bring the first back: nothing is installed then, and a named
  // variable reads as zero.
  EXPECT_EQ(panel_functions(), nullptr);
  EXPECT_EQ(read_named_variable("x"), 0.0);
}

namespace {
// Swallows a key by returning 1 whenever S has a nonzero state, held down or toggled, whatever key
// the message is for. Anything else, including a negative code, goes on to the next hook.
intptr_t swallow_s(int32_t code, uintptr_t key, intptr_t data) {
  if (code >= 0 && input_get_key_state('S') != 0) return 1;
  return input_call_next_hook(nullptr, code, key, data);
}
}  // namespace

TEST(DeskKeyboard, HookKeyStateAndDevice) {
  DeskSim sim;
  sim.install();
  void* hook = input_install_keyboard_hook(swallow_s);
  ASSERT_NE(hook, nullptr);
  EXPECT_FALSE(sim.keyboard_message('S'));
  EXPECT_EQ(sim.keyboard.passed_on, 1);
  sim.keyboard.set_key_down('S', true);
  EXPECT_EQ(input_get_key_state('S') & 0x8000, 0x8000);
  EXPECT_TRUE(sim.keyboard_message('S'));
  sim.keyboard.set_key_down('S', false);
  sim.keyboard.set_key_toggled('S', true);
  // S is now toggled and not held, which still leaves its state nonzero, so the hook swallows a
  // message for a different key.
  EXPECT_TRUE(sim.keyboard_message('A'));
  EXPECT_EQ(input_remove_keyboard_hook(hook), 1);
  EXPECT_EQ(input_remove_keyboard_hook(hook), 0);
  EXPECT_FALSE(sim.keyboard_message('S'));

  void* dev = input_create_keyboard_device();
  ASSERT_NE(dev, nullptr);
  sim.keyboard.device_state[0x1E] = 0x80;
  uint8_t state[256];
  EXPECT_TRUE(input_read_keyboard_device(dev, state));
  EXPECT_EQ(state[0x1E], 0x80);
  sim.keyboard.read_fails = true;
  EXPECT_FALSE(input_read_keyboard_device(dev, state));
  // A failed read clears the caller's buffer, so the 0x80 of the previous read does not linger as
  // a key held down.
  EXPECT_EQ(state[0x1E], 0);
  input_release_keyboard_device(dev);
  EXPECT_EQ(sim.keyboard.devices_released, 1);
  sim.keyboard.read_fails = false;
  EXPECT_FALSE(input_read_keyboard_device(dev, state));  // released
  sim.keyboard.device_fails = true;
  EXPECT_EQ(input_create_keyboard_device(), nullptr);
}

TEST(DeskKeyboard, WithoutAProviderNothingInstalls) {
  // With no simulator installed, the keyboard calls answer with null, zero or false and do not
  // fail.
  EXPECT_EQ(input_install_keyboard_hook(swallow_s), nullptr);
  EXPECT_EQ(input_create_keyboard_device(), nullptr);
  EXPECT_EQ(input_get_key_state('S'), 0);
  uint8_t state[256];
  EXPECT_FALSE(input_read_keyboard_device(nullptr, state));
}

TEST(DeskSim, RadiosFollowTheTuningKeysAndIdentsAreTexts) {
  DeskSim sim;
  sim.install();
  ModuleVar v;
  v.number = 47;
  lookup_var(v);
  ASSERT_NE(v.value.text, nullptr);  // an untuned station is an empty text, never null
  EXPECT_STREQ(v.value.text, "");
  sim.nav1_ident = "SEA";
  lookup_var(v);
  EXPECT_STREQ(v.value.text, "SEA");
  trigger_key_event(key::kNav1Frequency, 0x11620);  // 116.20
  trigger_key_event(key::kAdfFrequency, 0x0412);
  send_key_event(key::kNav1Course, 163.9);
  v.number = 24;
  lookup_var(v);
  // The frequency is packed one decimal digit to four bits, and the variable leaves out the
  // leading 1 of the hundreds: 0x11620 reads back as 0x1620.
  EXPECT_EQ(v.value.u, 0x1620u);
  v.number = 16;
  lookup_var(v);
  EXPECT_EQ(v.value.u, 0x0412u);
  EXPECT_EQ(get_nav1_obs(), 163.0);
}

namespace {
// A handler is a plain function that cannot capture a local list, so the ids it sees are kept
// here.
std::vector<uint32_t> g_seen;
void record(uint32_t id, uint32_t, void*) { g_seen.push_back(id); }
}  // namespace

TEST(DeskSim, RegisteredHandlersSeePilotAndModuleEvents) {
  DeskSim sim;
  sim.install();
  register_key_event_handler(record, nullptr);
  // An event from the pilot's side reaches the handlers but stays out of key_log, while one sent
  // by the module goes to both.
  sim.host_key_event(0x10337);
  send_key_event(key::kHeadingBug, 45.0);
  EXPECT_EQ(g_seen, (std::vector<uint32_t>{0x10337, key::kHeadingBug}));
  EXPECT_EQ(sim.key_log.size(), 1u);  // the log holds only what the module sent
  EXPECT_EQ(sim.key_handler_count(), 1u);
}

TEST_F(Flight, OnTheGroundNoWindDriftAndNoClimb) {
  sim.fm.on_ground = true;
  sim.fm.ground_elevation = 430.0;
  sim.fm.ias = 0.0;
  sim.fm.ias_select = 0.0;
  sim.fm.wind_speed = 25.0;
  send_key_event(key::kApAltitude, 5000.0);
  send_key_event(key::kApVerticalSpeed, 2000.0);
  double lat = get_aircraft_latitude(), lon = get_aircraft_longitude();
  seconds(30);
  EXPECT_EQ(get_aircraft_latitude(), lat);
  EXPECT_EQ(get_aircraft_longitude(), lon);
  // The ground elevation overrides the starting altitude as well as the climb just ordered, so the
  // height above ground is exactly zero.
  EXPECT_EQ(get_indicated_altitude(), 430.0);
  EXPECT_EQ(get_on_ground(), 1);
  EXPECT_EQ(get_radio_altitude(), 0.0);
}

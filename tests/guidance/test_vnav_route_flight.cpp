// Whole flights on the desk simulation, the FMS ticking on it: what VNAV tells the autopilot
// when the route holds legs without an altitude, and the descent path's deviation as the
// aircraft sequences the legs of the descent.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "guidance_fixture.h"
#include "navdb/geodesy.h"

namespace vyr {
namespace {

using test::PlanLeg;

// A route drawn in nautical miles east (x) and north (y) of the origin on the equator.
struct Fix {
  const char* ident;
  double x, y;
};

// 134 nm with a 40 nm climb and a 40 nm descent (1800 ft/min at 300 kt is 360 ft/nm): the TOD
// lies on W2-W3 at 94/0, and the descent turns left four times around a box whose last side
// passes 3 nm from the TOD on its way to the destination.
const std::vector<Fix> kBoxRoute = {{"ORIG", 0, 0},  {"W1", 50, 0},  {"W2", 90, 0},  {"W3", 100, 0},
                                    {"W4", 100, 10}, {"W5", 94, 10}, {"W6", 94, 3},  {"DEST", 105, 3}};

class VnavRouteFlight : public test::FmsFixture {
 protected:
  void SetUp() override {
    FmsFixture::SetUp();
    sim.create_named("vyr_lnav");
    sim.create_named("vyr_vnav");
    climb_tas = descent_tas = 300.0;
    climb_rate = 1800;
    descent_rate = 1800.0;
    // Airborne over the origin at 1500 ft, the takeoff speed still selected.
    sim.fm.altitude = sim.fm.altitude_lock = 1500.0;
    sim.fm.ias = sim.fm.ias_select = 160.0;
  }
  void lay(const std::vector<Fix>& fixes) {
    std::vector<PlanLeg> legs;
    for (const Fix& f : fixes) legs.push_back({f.ident, f.y / 60.0, f.x / 60.0});
    test::set_active_route(legs);
    for (int32_t i = 0; i <= active_route_last; ++i) active_route[i].altitude = -999.0;
    active_route[0].altitude = 0.0;
    active_route[active_route_last].altitude = 0.0;
    cruise_altitude = 14400;
  }
  void engage() {
    step();
    toggle_lnav();
    toggle_vnav();
    ASSERT_EQ(lnav_engaged, 1u);
    ASSERT_EQ(vnav_engaged, 1u);
  }
};

struct SentinelCase {
  const char* name;
  void (*route)();  // what the route holds after its activation
};

const SentinelCase kSentinelCases[] = {
    {"a destination without an altitude",
     [] {
       replan_active_route(0);
       active_route[active_route_last].altitude = -999.0;
     }},
    {"an entered altitude of none",
     [] {
       replan_active_route(0);
       active_route[4].altitude_set = 1;
       active_route[4].altitude = -999.0;
       active_route[4].speed = -999.0;
       active_route[active_route_last].altitude = -999.0;
     }},
    {"legs never predicted",
     [] {
       // The plan as a unit made it without predicting the legs.
       cruise_altitude_plan(cruise_altitude, 0);
       compute_toc_point(0);
       compute_tod_point(0);
       active_route[active_route_last].altitude = -999.0;
     }},
};

// Through climb, cruise, the TOD and every sequencing of the descent: the autopilot is never
// given an altitude or a speed of none, and its altitude selection never goes below the ground.
class VnavSentinelFlight : public VnavRouteFlight, public ::testing::WithParamInterface<SentinelCase> {};

TEST_P(VnavSentinelFlight, NoAltitudeOrSpeedOfNoneReachesTheAutopilot) {
  {
    const SentinelCase& c = GetParam();
    lay(kBoxRoute);
    c.route();
    engage();
    bool tod = false, lock_below_ground = false;
    int ticks = 0;
    for (; ticks < 18 * 3600 && lnav_engaged == 1; ++ticks) {
      step();
      tod = tod || tod_passed == 1;
      lock_below_ground = lock_below_ground || sim.fm.altitude_lock < 0.0;
    }
    EXPECT_EQ(active_wpt_index, active_route_last) << "the whole route is flown";
    EXPECT_TRUE(tod);
    EXPECT_FALSE(lock_below_ground);
    int32_t altitudes = 0;
    for (const auto& k : sim.keys_sent(key::kApAltitude)) {
      ++altitudes;
      EXPECT_GE(static_cast<int32_t>(k.value), 0);
      EXPECT_LE(static_cast<int32_t>(k.value), cruise_altitude);
    }
    EXPECT_GT(altitudes, 0);
    for (const auto& k : sim.keys_sent(key::kApAirspeed)) {
      EXPECT_GT(static_cast<int32_t>(k.value), 0);
      EXPECT_LT(static_cast<int32_t>(k.value), 999);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, VnavSentinelFlight, ::testing::ValuesIn(kSentinelCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p != '\0'; ++p)
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  return name;
});

// A change to the route in the descent plans it again; a destination without an altitude then
// leaves VNAV on the altitude it was descending to, never the cruise altitude above it.
TEST_F(VnavRouteFlight, APlanMadeAgainInTheDescentKeepsTheAltitudeBeingFlown) {
  lay(kBoxRoute);
  replan_active_route(0);
  active_route[active_route_last].altitude = -999.0;
  engage();
  aircraft_lat = 10.0 / 60.0;
  aircraft_lon = 97.0 / 60.0;
  indicated_altitude = 8000.0;
  active_wpt_index = 5;
  toc_passed = tod_passed = descent_planned = 1;
  vnav_target_index = active_route_last;
  vnav_target_alt = 3000.0;
  sim.key_log.clear();
  replan_active_route(1);
  EXPECT_EQ(vnav_target_alt, 3000.0);
  vnav_vs_command();
  EXPECT_EQ(sim.keys_sent(key::kApAltitude), (std::vector<host::KeyEventRecord>{{key::kApAltitude, 3000}}));
}

double nm_between(double lat1, double lon1, double lat2, double lon2) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  return d;
}

// From one tick to the next the deviation from the descent path moves by the aircraft's own
// climb or descent and by the path's slope over the distance it flew, at the sequencings as
// anywhere else, and on the leg that passes near the TOD again.
TEST_F(VnavRouteFlight, TheDeviationFollowsTheAircraftThroughEverySequencing) {
  lay(kBoxRoute);
  replan_active_route(0);
  engage();
  const double tod_point_lat = tod_lat, tod_point_lon = tod_lon;
  ASSERT_NEAR(tod_point_lon * 60.0, 94.0, 0.1);
  ASSERT_NEAR(tod_point_lat * 60.0, 0.0, 0.1);

  struct Tick {
    double lat, lon, alt, dev, past, along, target_alt, tod_alt, tod_lat, tod_lon, slope;
    int32_t wpt, target;
  };
  std::vector<Tick> ticks;
  for (int n = 0; n < 18 * 3600 && lnav_engaged == 1 && active_wpt_index < active_route_last; ++n) {
    step();
    if (tod_passed != 1) continue;
    ASSERT_GT(tod_to_constraint_dist, 0.0);
    ticks.push_back({aircraft_lat, aircraft_lon, indicated_altitude, indicated_altitude - vnav_path_altitude,
                     dist_past_tod, tod_to_constraint_dist - dist_to_vnav_target, vnav_target_alt, tod_alt, tod_lat, tod_lon,
                     (tod_alt - vnav_target_alt) / tod_to_constraint_dist, active_wpt_index, vnav_target_index});
  }
  ASSERT_GT(ticks.size(), 18u * 60u) << "a descent of some minutes";
  EXPECT_EQ(ticks.front().wpt, 3) << "the descent begins on W2-W3";
  int sequencings = 0, checked = 0;
  for (size_t i = 1; i < ticks.size(); ++i) {
    const Tick& a = ticks[i - 1];
    const Tick& b = ticks[i];
    // A path redefined (a new target or a new TOD) is a new line; only the same path is compared.
    if (a.target != b.target || a.target_alt != b.target_alt || a.tod_alt != b.tod_alt ||
        a.tod_lat != b.tod_lat || a.tod_lon != b.tod_lon) {
      continue;
    }
    if (a.wpt != b.wpt) ++sequencings;
    ++checked;
    const double moved = nm_between(a.lat, a.lon, b.lat, b.lon);
    const double allowed = std::fabs(b.alt - a.alt) + b.slope * moved + 0.5;
    const double change = std::fabs(b.dev - a.dev);
    EXPECT_LE(change, allowed) << "leg " << b.wpt << " at " << b.lon * 60.0 << "/" << b.lat * 60.0 << " nm, past "
                               << a.past << " -> " << b.past;
  }
  // At W3 the target takes its 200 ft over the airport (a new path); W4, W5 and W6 follow on one.
  EXPECT_GE(sequencings, 3);
  EXPECT_GT(checked, 18 * 60);
  // The distance flown never runs ahead of the route's figure, and falls behind it by no more
  // than the corners the four turns cut (each begun within 3.5 nm of its waypoint).
  for (const Tick& t : ticks) EXPECT_LE(t.past, t.along + 1e-6);
  const Tick& end = ticks.back();
  EXPECT_EQ(end.wpt, active_route_last);
  EXPECT_GT(end.past, end.along - 4 * 3.5);
}

}  // namespace
}  // namespace vyr

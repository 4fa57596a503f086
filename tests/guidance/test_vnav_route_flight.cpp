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
#include "tests/support/descent_path_truth.h"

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

// Where the aircraft is on the route after the TOD (94/0 on W2-W3): the distance past the TOD is
// the route's own from the TOD to the aircraft's abeam point on its active leg, however far off
// the leg the aircraft flies and whichever side of a corner it is on; the path altitude follows.
struct AbeamCase {
  const char* what;
  int32_t active;
  double x, y;  // nm east and north
  double past;  // nm along the route from the TOD
};
const AbeamCase kAbeamCases[] = {
    {"on the TOD leg", 3, 96.0, 0.0, 2.0},
    {"1.5 nm left of the TOD leg", 3, 96.0, 1.5, 2.0},
    {"inside the first corner before its sequencing", 3, 99.0, 1.0, 5.0},
    {"inside the first corner after its sequencing", 4, 99.0, 1.0, 7.0},
    {"2 nm outside the north leg", 4, 102.0, 5.0, 11.0},
    {"cutting the second corner", 5, 99.0, 9.0, 17.0},
    {"on the south leg, 3 nm from the TOD", 6, 94.5, 4.0, 28.0},
    {"on the last leg above the TOD", 7, 95.0, 3.2, 30.0},
    {"short of the TOD: the path is still level", 3, 92.5, 0.3, 0.0},
};

TEST_F(VnavRouteFlight, TheDistancePastTheTodRunsToTheAbeamPointOnTheActiveLeg) {
  lay(kBoxRoute);
  replan_active_route(0);
  ASSERT_NEAR(tod_lon * 60.0, 94.0, 0.1);
  ASSERT_NEAR(tod_lat * 60.0, 0.0, 0.1);
  const double tod_x = tod_lon * 60.0;
  for (const AbeamCase& c : kAbeamCases) {
    SCOPED_TRACE(c.what);
    toc_passed = tod_passed = descent_planned = 1;
    tod_alt = 14400.0;
    vnav_target_index = active_route_last;
    vnav_target_alt = 200.0;
    active_wpt_index = c.active;
    aircraft_lat = c.y / 60.0;
    aircraft_lon = c.x / 60.0;
    route_distances();
    const double past = c.past == 0.0 ? 0.0 : c.past + (94.0 - tod_x);
    EXPECT_NEAR(dist_past_tod, past, 0.01);
    const double to_target = 134.0 - tod_x;
    EXPECT_NEAR(tod_to_constraint_dist, to_target, 0.01);
    EXPECT_NEAR(vnav_path_altitude, 14400.0 - 14200.0 * past / to_target, 5.0);
  }
  // Abeam past the target, the path is at the target's altitude, not below it.
  active_wpt_index = active_route_last;
  aircraft_lat = 3.0 / 60.0;
  aircraft_lon = 106.0 / 60.0;
  route_distances();
  EXPECT_GT(dist_past_tod, tod_to_constraint_dist);
  EXPECT_NEAR(vnav_path_altitude, 200.0, 1e-6);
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
    // At a sequencing the abeam point moves from the leg ending at the waypoint to the leg
    // leaving it: by the corner the turn cuts, d (1 - cos turn) for an aircraft d short of the
    // waypoint, and by as much as it flies inside the leg.
    double corner = 0.0;
    if (a.wpt != b.wpt) {
      ++sequencings;
      const RouteLeg& in = active_route[a.wpt - 1];
      const RouteLeg& at = active_route[a.wpt];
      const RouteLeg& out = active_route[b.wpt];
      double d = 0.0, c_in = 0.0, c_out = 0.0, len = 0.0;
      great_circle_dist_brg(in.lat, in.lon, at.lat, at.lon, len, c_in);
      great_circle_dist_brg(at.lat, at.lon, out.lat, out.lon, len, c_out);
      great_circle_dist_brg(a.lat, a.lon, at.lat, at.lon, d, len);
      const double off = test::truth::foot(test::truth::unit(in.lat, in.lon), test::truth::unit(at.lat, at.lon),
                                           test::truth::unit(a.lat, a.lon))
                             .off;
      corner = d * (1.0 - std::cos((c_out - c_in) * kDegToRad)) + std::fabs(off) + 0.1;
      EXPECT_LT(corner, 4.0) << "a sequencing at " << at.ident << " steps by miles";
    }
    ++checked;
    const double moved = nm_between(a.lat, a.lon, b.lat, b.lon);
    const double allowed = std::fabs(b.alt - a.alt) + b.slope * (moved + corner) + 0.5;
    const double change = std::fabs(b.dev - a.dev);
    EXPECT_LE(change, allowed) << "leg " << b.wpt << " at " << b.lon * 60.0 << "/" << b.lat * 60.0 << " nm, past "
                               << a.past << " -> " << b.past;
  }
  // At W3 the target takes its 200 ft over the airport (a new path); W4, W5 and W6 follow on one.
  EXPECT_GE(sequencings, 3);
  EXPECT_GT(checked, 18 * 60);
  // Tick by tick, the distance past the TOD and the deviation are the route's own, worked out
  // from its geometry: the abeam point on the active leg, the path altitude there.
  for (const Tick& t : ticks) {
    const test::DescentPathTruth truth =
        test::descent_path_truth(t.tod_lat, t.tod_lon, t.tod_alt, t.target, t.target_alt, t.wpt, t.lat, t.lon);
    ASSERT_TRUE(truth.ok) << truth.why;
    EXPECT_NEAR(t.past, truth.past, 0.05) << "leg " << t.wpt << " at " << t.lon * 60.0 << "/" << t.lat * 60.0;
    const double dev = t.alt - truth.path;
    EXPECT_NEAR(t.dev, dev, 150.0) << "leg " << t.wpt << " at " << t.lon * 60.0 << "/" << t.lat * 60.0;
    if (std::fabs(dev) > 300.0) {
      EXPECT_EQ(t.dev > 0.0, dev > 0.0) << "leg " << t.wpt << " truth " << dev << " shown " << t.dev;
    }
  }
  EXPECT_EQ(ticks.back().wpt, active_route_last);
}

}  // namespace
}  // namespace vyr

// A whole flight along a 300 nm route: the aircraft is moved along the planned profile, and the
// VNAV stages run in the order of the FMS tick; the desk simulation's key-event log shows what
// the autopilot was told in each phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "tests/guidance/vnav_fixture.h"

namespace vyr {
namespace {

struct Sent {
  double nm;
  int32_t frame;
  uint32_t id;
  int32_t value;
};

TEST(VnavFlight, ClimbCruiseDescentOnTheKeyLog) {
  host::DeskSim sim;
  sim.install();
  climb_tas = descent_tas = 300.0;
  test::even_route(10, 30.0);  // ten 30-nm legs eastbound, airports at elevation 0
  active_wpt_index = 1;
  route_state = 3;
  // Activation: plan, TOC and TOD, then the target and VNAV engaged.
  cruise_altitude_plan(cruise_altitude, 1);
  compute_toc_point(0);
  compute_tod_point(0);
  route_distances();
  vnav_target_lat = toc_lat;
  vnav_target_lon = toc_lon;
  vnav_target_alt = cruise_altitude;
  vnav_target_index = active_route_last;
  compute_toc_point(1);
  ASSERT_EQ(cruise_altitude, 35000);
  const double toc_nm = test::nm_of(toc_lon);
  const double tod_nm = test::nm_of(tod_lon);
  EXPECT_NEAR(toc_nm, 35000.0 / 360.0, 1e-3);
  EXPECT_NEAR(tod_nm, 300.0 - 35000.0 / 360.0, 1e-3);
  lnav_engaged = 1;
  vnav_engaged = 1;
  vnav_force_speed = 1;
  vnav_commanded_alt = vnav_commanded_speed = vnav_commanded_mach = -999;

  ground_speed = 300.0;
  indicated_airspeed = 250.0;
  wpt_change_dist = 3.0;
  std::vector<Sent> sent;
  size_t seen = 0;
  int32_t tick = 0;
  for (double x = 0.0; x < 299.0; x += 0.25) {
    ++tick;
    fms_tick_value = tick;
    fms_frame_counter = static_cast<uint32_t>(tick % 18);
    aircraft_lon = x / 60.0;
    // The profile the autopilot flies: 1800 ft/min at 300 kt is 360 ft per nm.
    double alt = std::min(35000.0, x * 360.0);
    vertical_speed = x * 360.0 < 35000.0 ? 1800.0 : 0.0;
    if (x > tod_nm) {
      alt = std::max(0.0, 35000.0 - (x - tod_nm) * 360.0);
      vertical_speed = -1800.0;
    }
    indicated_altitude = alt;
    ap_speed_bug = prev_ap_speed_bug = sim.fm.ias_select;
    ap_altitude_bug = prev_ap_altitude_bug = sim.fm.altitude_lock;

    vnav_tick_start();
    dist_to_active_wpt = active_wpt_index * 30.0 - x;
    vnav_target_at_wpt_change();
    if (dist_to_active_wpt < wpt_change_dist && active_wpt_index < active_route_last) {
      ++active_wpt_index;  // the waypoint change
      dist_to_active_wpt = active_wpt_index * 30.0 - x;
      route_distances();
      vnav_speed_set = 0;
      vnav_speed_command();
    }
    vnav_tick_stage();
    vnav_force_speed = 0;
    for (; seen < sim.key_log.size(); ++seen) {
      sent.push_back({x, static_cast<int32_t>(fms_frame_counter), sim.key_log[seen].id,
                      static_cast<int32_t>(sim.key_log[seen].value)});
    }
  }
  EXPECT_EQ(toc_passed, 1);
  EXPECT_EQ(tod_passed, 1);
  EXPECT_EQ(descent_planned, 1);

  // Vertical speeds: up on frame 0 only before the TOC, none in cruise, down after the TOD.
  int climbs = 0, descents = 0;
  for (const Sent& s : sent) {
    if (s.id != key::kApVerticalSpeed) continue;
    if (s.nm < toc_nm) {
      EXPECT_EQ(s.frame, 0) << s.nm;
      EXPECT_GE(s.value, 1500) << s.nm;
      EXPECT_LE(s.value, 2500) << s.nm;
      ++climbs;
    } else {
      EXPECT_GT(s.nm, tod_nm - 1.5) << s.nm << " " << s.value;
      EXPECT_LE(s.value, -1500) << s.nm;
      EXPECT_GE(s.value, -3000) << s.nm;
      ++descents;
    }
  }
  EXPECT_GT(climbs, 0);
  EXPECT_GT(descents, 0);

  // Altitudes: the cruise at engagement, the destination at the TOD, then the airport + 200 ft
  // after the next waypoint change.
  std::vector<int32_t> alts;
  for (const Sent& s : sent) {
    if (s.id == key::kApAltitude) alts.push_back(s.value);
  }
  ASSERT_GE(alts.size(), 3u);
  EXPECT_EQ(alts[0], 35000);
  auto first_zero = std::find(alts.begin(), alts.end(), 0);
  ASSERT_NE(first_zero, alts.end());
  EXPECT_EQ(alts.back(), 200);

  // Speeds in order of change: climb 220 kt, cruise 250 kt at the TOC, descent 220 kt.
  std::vector<int32_t> speeds;
  double toc_speed_at = -1.0;
  for (const Sent& s : sent) {
    if (s.id != key::kApAirspeed) continue;
    if (speeds.empty() || speeds.back() != s.value) speeds.push_back(s.value);
    if (s.value == 250 && toc_speed_at < 0.0) toc_speed_at = s.nm;
  }
  EXPECT_EQ(speeds, (std::vector<int32_t>{220, 250, 220}));
  EXPECT_NEAR(toc_speed_at, (35000.0 - 150.0) / 360.0, 0.5);
}

}  // namespace
}  // namespace vyr

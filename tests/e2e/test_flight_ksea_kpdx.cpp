// End to end, in process: a route from Seattle to Portland entered on the embedded data set
// with the lookup and editing operations, a SID and an approach put in, EXEC, LNAV and VNAV
// engaged, then the desk aircraft flown tick by tick on the FMS's key events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "flightplan/approach_lists.h"
#include "flightplan/exec_erase.h"
#include "flightplan/legs_entry.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "frame/aircraft_file.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/module_state.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "guidance/lnav_vnav.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

using Idents = std::vector<std::string>;

Idents idents(const RouteLeg* route, int32_t last) {
  Idents out;
  for (int32_t i = 0; i <= last; ++i) out.push_back(route[i].ident);
  return out;
}

// What the RTE LEGS page does with a typed ident on a line: resolve it, put in the first
// candidate.
void enter_waypoint(const char* ident, int32_t line) {
  lookup_ident = ident;
  lookup_waypoint_entry(0);
  ASSERT_GE(candidate_count, 1) << ident;
  smiths_legs_entry(nullptr, line, 1);
}

double distance_nm(double lat1, double lon1, double lat2, double lon2) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  return d;
}

struct Sample {
  double t;          // seconds
  int32_t wpt;
  double xte, along, to_go, drift, change_dist, alt, path, gs;
  int32_t toc, tod;
  uint32_t sequenced, direct;
};

// LnavOffAtLastWpt as the parameter: 1 (the example configuration) ends LNAV when the last
// waypoint becomes the active one; 0 flies on to it and ends LNAV on reaching it.
class KseaToKpdx : public ::testing::TestWithParam<int32_t> {
 protected:
  // The flight writes its flight log: it runs in a copy of the example folder.
  test::TempSim tmp;
  host::DeskSim sim;

  void SetUp() override {
    sim.install();
    std::filesystem::copy(test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    sim_folder = tmp.root();
    load_config();
    aircraft_name = "VYR_TWINJET";
    load_aircraft_config();
    load_nav_database();
    lnav_off_at_last_wpt = GetParam();
    sim.create_named("vyr_lnav");
    sim.create_named("vyr_vnav");
    // Just airborne over Seattle's runway 16L, climbing out on the runway heading, with a west
    // wind of 20 kt: a crosswind on most of the route.
    sim.fm.latitude = 47.4502;
    sim.fm.longitude = -122.3123;
    sim.fm.altitude = sim.fm.altitude_lock = 800.0;
    sim.fm.heading_true = 162.0;
    sim.fm.heading_bug = 162.0;
    sim.fm.ias = sim.fm.ias_select = 180.0;
    sim.fm.wind_direction = 270.0;
    sim.fm.wind_speed = 20.0;
    step();
  }
  void step() {
    sim.tick();
    fms_update();
  }

  void build_route() {
    set_route_airport("KSEA", 5);
    set_route_airport("KPDX", 6);
    route_state_step();  // the first entry begins a route
    enter_waypoint("OLM", 1);
    enter_waypoint("BTG", 2);
    ASSERT_EQ(idents(mod_route, mod_route_last), (Idents{"KSEA", "OLM", "BTG", "KPDX"}));

    // DEPARTURES: runway 16L, the SEA3 departure (it ends at OLM, which it merges).
    ASSERT_EQ(load_airport_slot("KSEA", 1), 1);
    ASSERT_EQ(load_airport_slot("KPDX", 2), 1);
    build_sid_list("------", "------");
    dep_runway = "16L";
    int32_t sea3 = 0;
    for (int32_t i = 1; i <= airport_slots[1].sid_name_count; ++i)
      if (std::string(airport_slots[1].sid_names[i]) == "SEA3") sea3 = i;
    ASSERT_GT(sea3, 0);
    select_sid_smiths(nullptr, sea3, 0);
    // ARRIVALS: the ILS 10R from the BTG transition.
    approach_name = "ILS10R";
    approach_transition = "BTG";
    star_legs_runway = "10R";
    find_approach_legs();
    ASSERT_GT(approach_built_leg_count, 2);
    insert_approach_legs(1);

    const Idents planned = idents(mod_route, mod_route_last);
    ASSERT_EQ(planned.front(), "KSEA");
    ASSERT_EQ(planned.back(), "KPDX");
    for (const char* fix : {"OLM", "BTG", "FF10R"})
      ASSERT_NE(std::find(planned.begin(), planned.end(), fix), planned.end()) << fix;
    ASSERT_EQ(mod_route[1].segment, "SID");
    ASSERT_EQ(mod_route[mod_route_last - 1].segment, "APPR");

    route_state_step();  // ACTIVATE: the EXEC light comes on
    ASSERT_EQ(route_state, 2u);
    activate_mod_route();
    ASSERT_EQ(route_state, 3u);
    ASSERT_EQ(idents(active_route, active_route_last), planned);
    ASSERT_EQ(active_wpt_index, 1);
    ASSERT_GT(cruise_altitude, 10000);
  }
};

TEST_P(KseaToKpdx, FliesTheRouteWithLnavAndVnav) {
  build_route();
  const int32_t last = active_route_last;
  const double planned_cruise = cruise_altitude;
  const double tod_point_lat = tod_lat, tod_point_lon = tod_lon;

  toggle_lnav();
  toggle_vnav();
  ASSERT_EQ(sim.named("vyr_lnav"), 1.0);
  ASSERT_EQ(sim.named("vyr_vnav"), 1.0);

  std::vector<int32_t> sequence = {active_wpt_index};
  std::vector<Sample> samples;
  double tod_distance = -1.0;  // from the TOD point when the descent began
  int32_t wpt_at_tod = 0;
  int32_t engaged_after_last = -1;  // ticks LNAV stayed on with the last waypoint active
  const int kMaxTicks = 18 * 3600;
  int ticks = 0;
  for (; ticks < kMaxTicks && lnav_engaged == 1; ++ticks) {
    const int32_t tod_before = tod_passed;
    step();
    if (active_wpt_index != sequence.back()) sequence.push_back(active_wpt_index);
    if (active_wpt_index == last) ++engaged_after_last;
    if (tod_before == 0 && tod_passed == 1) {
      tod_distance = distance_nm(aircraft_lat, aircraft_lon, tod_point_lat, tod_point_lon);
      wpt_at_tod = active_wpt_index;
    }
    Sample s;
    s.t = ticks / 18.0;
    s.wpt = active_wpt_index;
    s.xte = cross_track_error;
    s.along = leg_length - dist_to_active_wpt;
    s.to_go = dist_to_active_wpt;
    s.drift = drift_angle;
    s.change_dist = wpt_change_dist;
    s.alt = indicated_altitude;
    s.path = vnav_path_altitude;
    s.gs = ground_speed;
    s.toc = toc_passed;
    s.tod = tod_passed;
    s.sequenced = wpt_sequenced;
    s.direct = direct_leg_active;
    samples.push_back(s);
  }
  ASSERT_LT(ticks, kMaxTicks) << "LNAV never ended";

  // Every waypoint sequenced, in order, up to the last one.
  std::vector<int32_t> expected;
  for (int32_t i = 1; i <= last; ++i) expected.push_back(i);
  EXPECT_EQ(sequence, expected);

  // LNAV ends as the settings say, and the panel variables show it.
  EXPECT_EQ(lnav_engaged, 0u);
  EXPECT_EQ(sim.named("vyr_lnav"), 0.0);
  EXPECT_EQ(active_wpt_index, last);
  const double to_destination =
      distance_nm(aircraft_lat, aircraft_lon, active_route[last].lat, active_route[last].lon);
  if (GetParam() == 1) {
    // Off on the tick the destination became the active waypoint: VnavOffAtLastWpt (1 in the
    // example configuration) ends VNAV with it, the TOC being passed.
    EXPECT_EQ(engaged_after_last, 0);
    EXPECT_EQ(vnav_engaged, 0u);
    EXPECT_EQ(sim.named("vyr_vnav"), 0.0);
    EXPECT_GT(to_destination, wpt_change_dist);
  } else {
    // Flown on to the destination: LNAV ends there by itself, within its change distance.
    EXPECT_GT(engaged_after_last, 18 * 30);
    EXPECT_LT(to_destination, wpt_change_dist + 0.1);
  }

  // Cross-track error. Everywhere: right after a sequencing the aircraft is at most the change
  // distance from the new leg's origin, and a standard-rate turn (3 deg/s) at ground speed V
  // has a radius of V / (60 pi) nm; the error never exceeds the change distance plus one turn
  // diameter. On the long legs, once the turn is flown out (15 nm along the leg, five
  // look-ahead lengths), the aim point 3 nm ahead holds the aircraft where its intercept angle
  // equals the drift angle, plus up to one degree of heading lost to whole-degree commands:
  // 3 nm x tan(|drift| + 1 deg), with 0.1 nm for the along-track approximation of the error.
  int steady_samples = 0;
  for (const Sample& s : samples) {
    const double radius = s.gs / (60.0 * 3.14159265358979);
    EXPECT_LT(s.xte, 3.0 + 2.0 * radius) << "t=" << s.t << " wpt " << s.wpt;
    if (s.sequenced == 1 && s.direct == 0 && s.along > 15.0 && s.to_go > s.change_dist) {
      ++steady_samples;
      const double bound = 3.0 * std::tan((std::fabs(s.drift) + 1.0) * kDegToRad) + 0.1;
      EXPECT_LT(s.xte, bound) << "t=" << s.t << " wpt " << s.wpt << " drift " << s.drift;
    }
  }
  EXPECT_GT(steady_samples, 18 * 60 * 5);  // at least five minutes of settled legs

  // The altitude follows the VNAV plan: a climb without a dip to the planned cruise altitude,
  // level at it through the cruise, the descent begun at the TOD point and never climbing
  // again, near the descent path to the first waypoint after the TOD.
  double highest = 0.0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const Sample& a = samples[i - 1];
    const Sample& b = samples[i];
    highest = std::max(highest, b.alt);
    if (b.toc == 0) {
      EXPECT_GE(b.alt, a.alt - 1e-6) << "climb t=" << b.t;
    }
    // The TOC counts as passed 150 ft below the cruise altitude; the climb then levels off.
    if (b.toc == 1 && b.tod == 0) {
      EXPECT_GT(b.alt, planned_cruise - 150.0) << "cruise t=" << b.t;
      EXPECT_LE(b.alt, planned_cruise + 1e-6) << "cruise t=" << b.t;
    }
    if (a.tod == 1) {
      EXPECT_LE(b.alt, a.alt + 1e-6) << "descent t=" << b.t;
    }
    // VNAV aims at the target with a whole-hundred vertical speed within its limits, not at
    // the path itself; over the first descent leg it stays within 1000 ft of it.
    if (b.tod == 1 && b.wpt == wpt_at_tod) {
      EXPECT_NEAR(b.alt, b.path, 1000.0) << "path t=" << b.t;
    }
  }
  EXPECT_NEAR(highest, planned_cruise, 1.0);
  ASSERT_GE(tod_distance, 0.0) << "no TOD";
  EXPECT_LT(tod_distance, 1.5 + 0.1);
  EXPECT_LT(samples.back().alt, planned_cruise - 10000.0);

  // The autopilot was given the cruise altitude and only vertical speeds within the limits.
  bool cruise_sent = false;
  for (const auto& k : sim.keys_sent(key::kApAltitude))
    if (k.value == static_cast<uint32_t>(planned_cruise)) cruise_sent = true;
  EXPECT_TRUE(cruise_sent);
  for (const auto& k : sim.keys_sent(key::kApVerticalSpeed)) {
    const int32_t vs = static_cast<int32_t>(k.value);
    EXPECT_LE(std::abs(vs), max_vnav_desc_rate > max_vnav_climb_rate ? max_vnav_desc_rate
                                                                      : max_vnav_climb_rate);
  }
}

INSTANTIATE_TEST_SUITE_P(LnavOffAtLastWpt, KseaToKpdx, ::testing::Values(1, 0));

}  // namespace

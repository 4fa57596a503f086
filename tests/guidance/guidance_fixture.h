// A desk simulation with the FMS ticking on it, and small routes laid on the equator (one
// nautical mile is one minute of longitude there, so distances are read off the positions).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "host/desk_sim.h"

namespace vyr::test {

struct PlanLeg {
  std::string ident;
  double lat;
  double lon;
  std::string segment = "";
  uint32_t flyover = 0;
};

inline void set_active_route(const std::vector<PlanLeg>& legs, int32_t active = 1) {
  for (size_t i = 0; i < legs.size(); ++i) {
    RouteLeg& l = active_route[i];
    l = RouteLeg{};
    l.ident = legs[i].ident;
    l.lat = legs[i].lat;
    l.lon = legs[i].lon;
    l.type = i + 1 == legs.size() || i == 0 ? "APT" : "INT";
    l.segment = legs[i].segment;
    l.flyover = legs[i].flyover;
  }
  active_route_last = static_cast<int32_t>(legs.size()) - 1;
  active_wpt_index = active;
  active_wpt_lat = legs[active].lat;
  active_wpt_lon = legs[active].lon;
  dist_to_active_wpt = 999.0;
  route_state = 3;
}

struct FmsFixture : ::testing::Test {
  host::DeskSim sim;
  void SetUp() override {
    sim.install();
    sim.fm.latitude = 0.0;
    sim.fm.longitude = 0.0;
    sim.fm.altitude = 0.0;  // true airspeed = indicated on the desk at sea level
    sim.fm.ias = 240.0;
    sim.fm.ias_select = 240.0;
    sim.fm.heading_true = 90.0;
    sim.fm.heading_bug = 90.0;
    sim.fm.altitude_lock = 0.0;
    sim.set_magnetic_variation(0.0);  // courses and headings true = magnetic unless a test sets one
  }
  // One host tick and one FMS call.
  void step(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      sim.tick();
      fms_update();
    }
  }
  // Ticks until the frame counter reads 0 (a full sample of every schedule).
  void to_frame_zero() {
    do {
      step();
    } while (fms_frame_counter != 0);
  }
};

}  // namespace vyr::test

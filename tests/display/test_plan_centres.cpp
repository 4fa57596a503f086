// The plan formats of every map display centre on the leg the CDU's legs page steps to; a DISCO or
// THEN row has no position of its own, so a centre on one falls back to the active waypoint and
// the picture is the one the active waypoint's own centre gives (not the route 0N 0E away).
#include <functional>
#include <string>

#include "cdu/cdu_state.h"
#include "display/display_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {
namespace {

struct PlanFormat {
  const char* display;
  DrawEntry entry;
  uint32_t mode_argument;      // the draw mode, or the C-17's MFD number
  int32_t width, height;       // the design grid
  std::function<void()> show;  // selects the display's plan format and a range that shows the route
};

class PlanCentres : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    aircraft_lat = 47.05;
    aircraft_lon = -122.05;
    add_leg(0, "ORIG", 47.0, -122.0, "APT");
    add_leg(1, "AAA", 47.0, -121.9);
    add_leg(2, "BBB", 47.1, -121.9);
    active_route[3] = RouteLeg{};
    make_disco_leg(active_route[3]);
    add_leg(4, "CCC", 47.2, -121.8);
    active_route[5] = RouteLeg{};
    active_route[5].ident = "THEN";
    add_leg(6, "DDD", 47.2, -121.7);
    add_leg(7, "DEST", 47.3, -121.7, "APT");
    active_route_last = 7;
    active_wpt_index = 2;
    route_state = 3;
  }
};

TEST_F(PlanCentres, ACentreOnAMarkerRowDrawsThePlanOfTheActiveWaypoint) {
  const PlanFormat formats[] = {
      {"B737 ND", draw_b737nd_display, 1, 244, 302, [] { b737nd_mode = 7; b737nd_range = 40.0; }},
      {"MD-11 ND", draw_md11nd_display, 1, 240, 258, [] { md11nd_mode = 2; md11nd_range = 40.0; }},
      {"DU-1000 EHSI", draw_du1000_display, 1, 318, 310, [] { du1000_mode = 2; du1000_range = 30.0; }},
      {"MD-80 EHSI", draw_md80_display, 1, 266, 232, [] { md80_mode = 2; md80_range = 40.0; }},
      {"PROLINE4 MFD", draw_pl4mfd_display, 1, 247, 285,
       [] { pl4mfd_mode = 2; pl4mfd_radius_px = 70; pl4mfd_range = 40.0; }},
      {"C-17 MFD", draw_c17mfd_display, 1, 246, 241,
       [] { c17mfd1_format = 6; c17mfd_route_on = 1; c17mfd_range = 40.0; }},
  };
  for (const PlanFormat& f : formats) {
    f.show();
    for (const int32_t scale : {1, 2}) {
      const int32_t w = f.width * scale, h = f.height * (scale == 1 ? 1 : 3) / (scale == 1 ? 1 : 2);
      SCOPED_TRACE(testing::Message() << f.display << " at " << w << " x " << h);
      plan_center_leg = active_wpt_index;
      draw_with(f.entry, f.mode_argument, w, h);
      const std::string on_active = dump();
      ASSERT_NE(text("BBB"), nullptr);
      for (const int32_t marker : {3, 5}) {
        plan_center_leg = marker;
        draw_with(f.entry, f.mode_argument, w, h);
        EXPECT_EQ(dump(), on_active) << "centre on leg " << marker;
      }
    }
  }
}

}  // namespace
}  // namespace vyr::test

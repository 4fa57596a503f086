// The plan formats of every map display: they centre on the leg the CDU's legs page steps to (a
// DISCO or THEN row has no position of its own, so a centre on one falls back to the active
// waypoint and the picture is the one the active waypoint's own centre gives, not the route 0N 0E
// away), and being north up on true bearings they turn the aircraft symbol by the true heading.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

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
      std::string file = std::string(f.display) + "_" + std::to_string(w) + ".png";
      std::replace(file.begin(), file.end(), ' ', '_');
      write_card("plan_cards", file);
    }
  }
}

// The aircraft symbol of a plan: its wings (a line from (-a, 0) to (a, 0) of its own frame), or
// the MD-11's outline of 18 points.
const gp::DrawRecord* plan_aircraft(const std::vector<const gp::DrawRecord*>& records, gp::ARGB colour, bool outline) {
  for (const gp::DrawRecord* r : records) {
    if (!r->has_pen || r->pen.color != colour) continue;
    if (outline && r->kind == gp::RecordKind::DrawLines && r->world.size() == 18) return r;
    if (outline || r->kind != gp::RecordKind::DrawLine || r->world.size() != 2) continue;
    const float a = r->world[1].X;
    if (r->world[0].Y == 0 && r->world[1].Y == 0 && r->world[0].X == -a && a >= 5 && a <= 40) return r;
  }
  return nullptr;
}

TEST_F(PlanCentres, TheAircraftSymbolTurnsByTheTrueHeading) {
  struct Symbol {
    PlanFormat format;
    gp::ARGB colour;
    bool outline;
  };
  const Symbol symbols[] = {
      {{"MD-11 ND", draw_md11nd_display, 1, 240, 258, [] { md11nd_mode = 2; md11nd_range = 40.0; }}, kWhite, true},
      {{"DU-1000 EHSI", draw_du1000_display, 1, 318, 310, [] { du1000_mode = 2; du1000_range = 30.0; }},
       0xFFE3CF8Au, false},
      {{"PROLINE4 MFD", draw_pl4mfd_display, 1, 247, 285,
        [] { pl4mfd_mode = 2; pl4mfd_radius_px = 70; pl4mfd_range = 40.0; }},
       kWhite, false},
      {{"C-17 MFD", draw_c17mfd_display, 1, 246, 241,
        [] { c17mfd1_format = 6; c17mfd_route_on = 1; c17mfd_range = 40.0; }},
       kWhite, false},
  };
  // The device points of the symbol drawn with these headings.
  const auto symbol_at = [&](const Symbol& s, double true_heading, double magnetic, int32_t w, int32_t h) {
    heading_true = true_heading;
    heading_magnetic = magnetic;
    draw_with(s.format.entry, s.format.mode_argument, w, h);
    const gp::DrawRecord* r = plan_aircraft(recorded(), s.colour, s.outline);
    EXPECT_NE(r, nullptr) << dump();
    return r == nullptr ? std::vector<gp::PointF>{} : r->device;
  };
  const auto same = [](const std::vector<gp::PointF>& a, const std::vector<gp::PointF>& b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::fabs(a[i].X - b[i].X) > 0.01 || std::fabs(a[i].Y - b[i].Y) > 0.01) return false;
    return true;
  };
  for (const Symbol& s : symbols) {
    s.format.show();
    for (const int32_t scale : {1, 2}) {
      const int32_t w = s.format.width * scale, h = s.format.height * (scale == 1 ? 1 : 3) / (scale == 1 ? 1 : 2);
      SCOPED_TRACE(testing::Message() << s.format.display << " at " << w << " x " << h);
      // A variation of 16 degrees east: true 100, magnetic 84.
      const std::vector<gp::PointF> flown = symbol_at(s, 100.0, 84.0, w, h);
      EXPECT_TRUE(same(flown, symbol_at(s, 100.0, 100.0, w, h))) << "turned by the true heading";
      EXPECT_FALSE(same(flown, symbol_at(s, 84.0, 84.0, w, h))) << "not by the magnetic one";
    }
  }
}

}  // namespace
}  // namespace vyr::test

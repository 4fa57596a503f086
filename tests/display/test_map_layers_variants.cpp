// The MD-11 FIX INFO variant with the tuned NAV 1 station, the DU-1000 and EFS 50 holds.
#include <cmath>

#include "cdu/cdu_state.h"
#include "display/map_layers.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "guidance/traffic_pattern.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"
#include "tests/display/map_layer_fixture.h"

namespace vyr {
namespace {

using test::MapLayerTest;
namespace gp = gdiplus;

// Adds the desk simulator to the map layer fixture, so that a test can set the tokens describing
// what NAV 1 receives between two draw calls.
class LayerVariants : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    sim.install();
    aircraft_north_up();
  }
  host::DeskSim sim;
};

// Draws the same fix twice at the same scale, 150 / 40 = 3.75 units per mile, and changes only the
// receiver data in between, so a difference in the second picture comes from the tuning.
TEST_F(LayerVariants, Md11FixInfoTunedStationShowsOnlyItsRingsAndMagentaRadials) {
  surface(240, 258);
  md11nd_mode = 3;
  md11nd_range = 40.0;
  FixInfoEntry& f = fix_info_table[1];
  f.ident = "SEA";
  f.kind = "V";
  // One minute of latitude is one nautical mile, so 31 minutes put the fix 31 nm north of 47N.
  f.lat = 47.0 + 31.0 / 60.0;
  f.lon = -122.0;
  // Radial 200 with a 10 nm ring. The other half of the radial carries the reciprocal, 200 - 180 =
  // 020.
  f.rings[1] = {200.0, 10.0};
  // Not tuned: white ident, the fix circle, a green ring, the radial both ways.
  draw_fix_info_md11nd(&state, g(), 150.0 / 40.0);
  const gp::DrawRecord* ident = rec.find_text("SEA");
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->color, 0xFFDEE6E9u);
  EXPECT_NE(rec.find_text("200R"), nullptr);
  EXPECT_NE(rec.find_text("020"), nullptr);
  // NAV 1 receives SEA with a DME of 30.2 nm: the fix is 31 nm away, so it counts as tuned.
  sim.set_token(49, 1.0);
  sim.set_token_integer(46, 0);
  sim.set_token_text(47, "SEA");
  nav1_dme_distance = 30.2;
  // Without this, the SEA label of the first draw would still be found and the ring counted twice.
  rec.clear();
  draw_fix_info_md11nd(&state, g(), 150.0 / 40.0);
  EXPECT_EQ(rec.find_text("SEA"), nullptr);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLines).size(), 0u);  // no symbol
  const auto ellipses = rec.of_kind(gp::RecordKind::DrawEllipse);
  ASSERT_EQ(ellipses.size(), 1u);  // the ring only
  EXPECT_EQ(ellipses[0]->pen.color, 0xFF00FA00u);
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawLine)) EXPECT_EQ(r->pen.color, 0xFFFF13D5u);
  EXPECT_EQ(rec.find_text("200R")->color, 0xFFFF13D5u);
}

TEST_F(LayerVariants, Md11FixInfoRadialOnANorthUpPlan) {
  surface(240, 258);
  md11nd_mode = 2;
  md11nd_range = 40.0;
  active_wpt_index = 999;
  FixInfoEntry& f = fix_info_table[1];
  f.ident = "FIX";
  f.kind = "I";
  f.lat = 47.0;
  f.lon = -122.0;
  f.rings[1] = {200.0, 0.0};
  draw_fix_info_md11nd(&state, g(), 94.0 / 40.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  // 200R marks the half towards the south-south-west: down and a little left.
  const gp::DrawRecord* r200 = rec.find_text("200R");
  const gp::DrawRecord* r020 = rec.find_text("020");
  ASSERT_NE(r200, nullptr);
  ASSERT_NE(r020, nullptr);
  const double cx = lines[0]->device[0].X, cy = lines[0]->device[0].Y;
  EXPECT_GT(r200->device[0].Y, cy);
  EXPECT_LT(r020->device[0].Y, cy);
  EXPECT_LT(lines[0]->device[1].X, cx);
  EXPECT_GT(lines[0]->device[1].Y, cy);
}

TEST_F(LayerVariants, Du1000HoldIsWiderAndEfs50MarksThePatternTarget) {
  hold_count = 1;
  active_wpt_index = 1;
  hold_list[1].active_leg = 3;
  hold_list[1].committed = 1;
  // Turn 2 is the left-hand hold here, which is why the outbound side has a negative X.
  hold_list[1].turn = 2;
  hold_list[1].leg_nm = 4.0;
  hold_list[1].inbound_course = 360.0;
  hold_list[1].points[0].lat = 47.0;
  hold_list[1].points[0].lon = -122.0;
  du1000_mode = 3;
  // 40 / 4 = 10 units per nm; L = 40, W = 0.75 L on the left.
  draw_holding_du1000(g(), 47.0, -122.0, 40, 4.0, 1.0, 1.0, 0.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NEAR(lines[1]->world[0].X, -30.0, 1e-3);
  const auto arcs = rec.of_kind(gp::RecordKind::DrawArc);
  ASSERT_EQ(arcs.size(), 2u);
  // The arguments are x, y, width, height, start and sweep. The box spans X -30 to 0, the full
  // width of the hold, and the sweep from 180 through 180 degrees is its upper half, joining both
  // straight sides.
  EXPECT_EQ(arcs[0]->args, (std::vector<double>{-30, -12, 30, 10, 180, 180}));

  surface(266, 230);
  efs50_range = 25.0;
  // The four pattern points share one position, so the dot's place does not depend on which of
  // them is the target. 0.1 degree of latitude is 6 nm, which agrees with the distance and bearing
  // set below.
  pattern_xwind_lat = pattern_dwind_lat = pattern_base_lat = pattern_final_lat = 47.1;
  pattern_xwind_lon = pattern_dwind_lon = pattern_base_lon = pattern_final_lon = -122.0;
  pattern_point_dist = 6.0;
  pattern_point_brg = 360.0;
  lnav_engaged = 1;
  holds_present = 1;
  draw_holding_efs50(&state, g(), 100, 129, 114, 4.0);
  auto fills = rec.of_kind(gp::RecordKind::FillEllipse);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->color, 0xFFE9B73Eu);
  // 100 units for a range of 25 make 4 per mile, so the target 6 nm north is 24 units above the
  // centre (129, 114). The ellipse is recorded by its corner, 4 left of and 5 above that point:
  // (125, 85).
  EXPECT_NEAR(fills[0]->world[0].X, 129 - 4, 1e-3);
  EXPECT_NEAR(fills[0]->world[0].Y, 114 - 24 - 5, 1e-3);
  // The dot stays without a hold, but in another colour.
  holds_present = 0;
  rec.clear();
  draw_holding_efs50(&state, g(), 100, 129, 114, 4.0);
  fills = rec.of_kind(gp::RecordKind::FillEllipse);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->color, 0xFF25C817u);
  // With LNAV off the dot gives way to the racetrack, with the same three lines and two arcs as on
  // the DU-1000.
  lnav_engaged = 0;
  rec.clear();
  draw_holding_efs50(&state, g(), 100, 129, 114, 4.0);
  EXPECT_TRUE(rec.of_kind(gp::RecordKind::FillEllipse).empty());
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLine).size(), 3u);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawArc).size(), 2u);
}

}  // namespace
}  // namespace vyr

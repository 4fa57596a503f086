// ATC boundary, FIX INFO, level-off arc and holding layers through the recorder.
#include <cmath>

#include "cdu/cdu_state.h"
#include "display/map_layers.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/nearby_lists.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "navdb/atc_boundaries.h"
#include "nd/nd_state.h"
#include "tests/display/map_layer_fixture.h"

namespace vyr {
namespace {

using test::MapLayerTest;
namespace gp = gdiplus;

class LineLayers : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    aircraft_north_up();
    atc_boundaries_loaded = 1;  // the table is filled by the tests
  }
  static AtcBoundary& boundary(const char* name, const char* type) {
    AtcBoundary& b = atc_boundaries[++atc_boundary_count];
    b.name = name;
    b.type = type;
    b.point_count = 0;
    return b;
  }
  static void point(AtcBoundary& b, double lat, double lon) {
    ++b.point_count;
    b.points[b.point_count].latitude = lat;
    b.points[b.point_count].longitude = lon;
  }
};

TEST_F(LineLayers, BoundaryFirstPointDecidesAndTheOutlineStaysOpen) {
  double lat = 0, lon = 0;
  AtcBoundary& far = boundary("FAR0001", "FIR");
  offset(47.0, -122.0, 0.0, 1200.0, &lat, &lon);
  point(far, lat, lon);
  point(far, 47.1, -122.0);
  AtcBoundary& wide = boundary("NZ00084", "OCA");
  point(wide, lat, lon);
  point(wide, 47.1, -122.0);
  AtcBoundary& near = boundary("NEAR001", "CTA");
  offset(47.0, -122.0, 90.0, 900.0, &lat, &lon);
  point(near, lat, lon);
  offset(47.0, -122.0, 180.0, 2000.0, &lat, &lon);
  point(near, lat, lon);
  point(near, 47.0, -121.0);
  near.center_latitude = 47.0 + 10.0 / 60.0;
  near.center_longitude = -122.0;
  draw_atc_boundaries(g(), 100, 0, 0, 100.0, 0.0);
  EXPECT_EQ(rec.find_text("FIR"), nullptr);
  EXPECT_NE(rec.find_text("OCA"), nullptr);  // the three wide areas reach 5000 nm
  const gp::DrawRecord* cta = rec.find_text("CTA");
  ASSERT_NE(cta, nullptr);
  EXPECT_NEAR(cta->world[0].X, -15.0, 1e-3);
  EXPECT_NEAR(cta->world[0].Y, -10.0, 1.0);
  EXPECT_EQ(cta->color, 0xFF979700u);
  EXPECT_EQ(cta->font.family, "QV Arial");
  // NZ00084: one line; NEAR001: two lines (three points, not closed), the 2000 nm point included.
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->pen.color, 0xFF979700u);
  EXPECT_NEAR(lines[1]->world[1].Y, 2000.0, 2.0);
  // NZ00084 at 5000 nm is not drawn.
  offset(47.0, -122.0, 0.0, 5000.0, &lat, &lon);
  wide.points[1].latitude = lat;
  wide.points[1].longitude = lon;
  rec.clear();
  draw_atc_boundaries(g(), 100, 0, 0, 100.0, 0.0);
  EXPECT_EQ(rec.find_text("OCA"), nullptr);
}

TEST_F(LineLayers, BoundaryAcrossTheDateLineKeepsShortSegments) {
  aircraft_lat = -17.0;
  aircraft_lon = 179.8;
  AtcBoundary& b = boundary("NFFF001", "FIR");
  point(b, -16.9, 179.9);
  point(b, -16.9, -179.9);
  point(b, -17.1, -179.9);
  b.center_latitude = -17.0;
  b.center_longitude = -179.95;
  draw_atc_boundaries(g(), 100, 0, 0, 100.0, 0.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  // 0.1 deg east is about 5.7 nm, 0.3 deg about 17.2 nm: both ends east of the aircraft, close by.
  EXPECT_NEAR(lines[0]->world[0].X, 5.7, 1.0);
  EXPECT_NEAR(lines[0]->world[1].X, 17.2, 1.0);
  EXPECT_NEAR(lines[0]->world[1].Y, -6.0, 1.0);
  EXPECT_NEAR(lines[1]->world[1].Y, 6.0, 1.0);
  const gp::DrawRecord* label = rec.find_text("FIR");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->world[0].X, 14.0 - 15.0, 1e-3);  // 0.25 deg east: 14.3 nm, truncated
}

TEST_F(LineLayers, BoundaryWrapperFollowsTheFlagAndARangeOfZeroDrawsNothing) {
  AtcBoundary& b = boundary("NEAR001", "CTA");
  point(b, 47.1, -122.0);
  point(b, 47.1, -121.9);
  nd_boundaries_on = 0;
  draw_boundaries_b737nd(&state, g());
  EXPECT_TRUE(drawn().empty());
  nd_boundaries_on = 1;
  b737nd_range = 0.0;
  draw_boundaries_b737nd(&state, g());
  EXPECT_TRUE(drawn().empty());
  b737nd_range = 40.0;
  b737nd_mode = 5;
  draw_boundaries_b737nd(&state, g());
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 1u);
  // The grid equals the pixels, so the line starts 6 nm x 215 / 40 above (122, 249).
  EXPECT_NEAR(lines[0]->device[0].X, 122.0, 0.6);
  EXPECT_NEAR(lines[0]->device[0].Y, 249.0 - 6.0 * 215.0 / 40.0, 0.6);
}

class FixInfoLayer : public LineLayers {
 protected:
  void SetUp() override {
    LineLayers::SetUp();
    b737nd_mode = 5;
    b737nd_range = 40.0;
    b737nd_center_y = 249;
  }
  static FixInfoEntry& entry(int e, const char* ident, double nm_north, const char* kind) {
    FixInfoEntry& f = fix_info_table[e];
    f.ident = ident;
    f.lat = 47.0 + nm_north / 60.0;
    f.lon = -122.0;
    f.kind = kind;
    return f;
  }
  const gp::DrawRecord* line_after_rotation(int n) const {
    int seen = 0;
    for (const gp::DrawRecord& r : rec.records) {
      if (r.kind == gp::RecordKind::DrawLine && seen++ == n) return &r;
    }
    return nullptr;
  }
};

TEST_F(FixInfoLayer, FixCircleRingLabelAndRadialOfEntryTwo) {
  FixInfoEntry& f = entry(2, "FIXB", 20.0, "I");
  f.rings[1] = {90.0, 10.0};
  f.rings[2] = {360.0, 0.0};
  draw_fix_info_b737nd(&state, g(), 5.0);
  // The fix lies 100 design units above the centre.
  const auto ellipses = rec.of_kind(gp::RecordKind::DrawEllipse);
  // Circle and ring of pair 1; the circles of pairs 2 and 3 (every pair marks the fix; no ring at 0 nm).
  ASSERT_EQ(ellipses.size(), 4u);
  EXPECT_NEAR(ellipses[0]->world[0].X, -8, 1e-3);
  // 20 nm comes out a hair short of 100 units, truncated to 99.
  EXPECT_NEAR(ellipses[0]->world[0].Y, -99 - 8, 1e-3);
  EXPECT_EQ(ellipses[0]->pen.dash, gp::DashStyleSolid);
  EXPECT_NEAR(ellipses[1]->world[0].X, -50, 1e-3);
  EXPECT_NEAR(ellipses[1]->world[0].Y, -99 - 50, 1e-3);
  EXPECT_NEAR(ellipses[1]->world[2].X, 50, 1e-3);
  EXPECT_EQ(ellipses[1]->pen.dash, gp::DashStyleDash);
  EXPECT_EQ(ellipses[1]->pen.color, 0xFF00FA00u);
  // The ring lies wholly above: its label ("%03.1f", four characters) goes below it.
  const gp::DrawRecord* ring_label = rec.find_text("10.0");
  ASSERT_NE(ring_label, nullptr);
  EXPECT_NEAR(ring_label->world[0].X, -8, 1e-3);
  EXPECT_NEAR(ring_label->world[0].Y, -99 + 50 + 1, 1e-3);
  // Radial 090 on a north-up-heading map points right; 360 is drawn north and labelled 000.
  const gp::DrawRecord* east = rec.find_text("090");
  ASSERT_NE(east, nullptr);
  EXPECT_NEAR(east->world[0].X, 25, 1e-3);
  const gp::DrawRecord* north = rec.find_text("000");
  ASSERT_NE(north, nullptr);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GT(lines[0]->device[1].X - lines[0]->device[0].X, 100.0);
  EXPECT_NEAR(lines[0]->device[1].Y, lines[0]->device[0].Y, 0.01);
  EXPECT_LT(lines[1]->device[1].Y - lines[1]->device[0].Y, -100.0);
  EXPECT_NEAR(lines[1]->device[1].X, lines[1]->device[0].X, 0.01);
  // The fix's radial starts at the fix: 100 units above the centre.
  EXPECT_NEAR(lines[0]->device[0].Y, 249 - 99, 0.6);
  EXPECT_TRUE(rec.failures().empty()) << rec.dump();
}

TEST_F(FixInfoLayer, TurnSideChoosesTheLineDirectionOnAHeadingUpMap) {
  heading_magnetic = 90.0;
  heading_true = 90.0;
  FixInfoEntry& f = entry(1, "FIXA", 0.0, "V");
  f.rings[1] = {45.0, 0.0};
  f.rings[2] = {135.0, 0.0};
  draw_fix_info_b737nd(&state, g(), 5.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  // 045: up-left; 135: up-right.
  EXPECT_LT(lines[0]->device[1].X - lines[0]->device[0].X, -100.0);
  EXPECT_LT(lines[0]->device[1].Y - lines[0]->device[0].Y, -100.0);
  EXPECT_GT(lines[1]->device[1].X - lines[1]->device[0].X, 100.0);
  EXPECT_LT(lines[1]->device[1].Y - lines[1]->device[0].Y, -100.0);
  // The label of 045 lies on the line at -(25 + 10); 135 at +25.
  EXPECT_NEAR(rec.find_text("045")->world[0].X, -35.0, 1e-3);
  EXPECT_NEAR(rec.find_text("135")->world[0].X, 25.0, 1e-3);
  // A VOR fix takes the lobed hexagon, once per pair.
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLines).size(), 3u);
}

TEST_F(FixInfoLayer, FarFixesDrawNothingAndTheLabelMovesOutBeyondTheRange) {
  FixInfoEntry& far = entry(1, "FAR", 381.0, "I");
  far.rings[1] = {90.0, 10.0};
  draw_fix_info_b737nd(&state, g(), 5.0);
  EXPECT_TRUE(drawn().empty());
  FixInfoEntry& beyond = entry(1, "OUT", 60.0, "I");
  beyond.rings[1] = {90.0, 0.0};
  rec.clear();
  draw_fix_info_b737nd(&state, g(), 2.0);
  const gp::DrawRecord* label = rec.find_text("090");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->world[0].X, ((60.0 - 40.0) * 0.5 + 40.0) * 2.0, 1e-3);
}

TEST_F(FixInfoLayer, UnusableRangeDrawsNothing) {
  FixInfoEntry& f = entry(1, "FIXA", 10.0, "I");
  f.rings[1] = {90.0, 10.0};
  b737nd_range = std::nan("");
  draw_fix_info_b737nd(&state, g(), 5.0);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(LineLayers, AltitudeArcAtTheLevelOffDistance) {
  indicated_altitude = 12000.0;
  ap_altitude_bug = 10000.0;
  vertical_speed = -1000.0;
  ground_speed = 300.0;
  b737nd_center_y = 249;
  draw_altitude_arc_b737nd(&state, g(), 4.0);
  const auto arcs = rec.of_kind(gp::RecordKind::DrawArc);
  ASSERT_EQ(arcs.size(), 1u);
  const std::vector<double> want = {-108, -40, 217, 217, 240, 60};
  ASSERT_EQ(arcs[0]->args.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(arcs[0]->args[i], want[i], 1e-3) << i;
  EXPECT_EQ(arcs[0]->pen.color, 0xFF00FA00u);
  // Relative to the aircraft symbol at (122, 249): the top of the arc lies 40 units ahead.
  EXPECT_NEAR(arcs[0]->device[0].Y, 249 - 40, 0.01);
  // No descent: no arc (and no division by a vertical speed of 0).
  vertical_speed = 0.0;
  rec.clear();
  draw_altitude_arc_b737nd(&state, g(), 4.0);
  EXPECT_TRUE(drawn().empty());
}

class Holding : public LineLayers {
 protected:
  void SetUp() override {
    LineLayers::SetUp();
    hold_count = 1;
    active_wpt_index = 1;
    hold_list[1].active_leg = 2;
    hold_list[1].committed = 1;
    hold_list[1].turn = 1;
    hold_list[1].leg_nm = 4.0;
    hold_list[1].inbound_course = 360.0;
    hold_list[1].points[0].lat = 47.0;
    hold_list[1].points[0].lon = -122.0;
    md11nd_mode = 3;
    md11nd_range = 40.0;
  }
  std::vector<std::vector<double>> geometry() const {
    std::vector<std::vector<double>> out;
    for (const gp::DrawRecord* r : drawn()) {
      if (r->kind == gp::RecordKind::DrawLine) {
        out.push_back({r->world[0].X, r->world[0].Y, r->world[1].X, r->world[1].Y});
      } else if (r->kind == gp::RecordKind::DrawArc) {
        out.push_back(r->args);
      }
    }
    return out;
  }
};

TEST_F(Holding, RightAndLeftRacetracksAtTheFix) {
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  const std::vector<std::vector<double>> right = {
      {0, 0, 0, -8}, {20, -8, 20, 32}, {0, 32, 0, 0}, {0, -12, 20, 10, 180, 180}, {0, 26, 20, 10, 0, 180}};
  EXPECT_EQ(geometry(), right);
  hold_list[1].turn = 2;
  rec.clear();
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  const std::vector<std::vector<double>> left = {
      {0, 0, 0, -8}, {-20, -8, -20, 32}, {0, 32, 0, 0}, {-20, -12, 20, 10, 180, 180}, {-20, 24, 20, 10, 0, 180}};
  EXPECT_EQ(geometry(), left);
  for (const gp::DrawRecord* r : drawn()) EXPECT_EQ(r->pen.color, 0xFFFF13D5u);
}

TEST_F(Holding, RotatedByInboundLessTheMapUpAngle) {
  heading_true = 90.0;
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  // The overrun points left on the screen: the sketch turned 90 degrees anticlockwise.
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_FALSE(lines.empty());
  EXPECT_NEAR(lines[0]->device[1].X - lines[0]->device[0].X, -8.0, 1e-3);
  EXPECT_NEAR(lines[0]->device[1].Y - lines[0]->device[0].Y, 0.0, 1e-3);
}

TEST_F(Holding, NoHoldOrUnusableScaleDrawsNothing) {
  hold_list[1].active_leg = 0;
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  EXPECT_TRUE(drawn().empty());
  hold_list[1].active_leg = 2;
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, std::nan(""));
  draw_holding_b737nd(&state, g(), 122, 249, HUGE_VAL);
  EXPECT_TRUE(drawn().empty());
}

// A hold added in a pending modification sorts first but is not drawn: the map shows the
// executed hold that guidance flies, and nothing once that hold lies behind the aircraft.
TEST_F(Holding, OnlyTheGuidedHoldIsDrawn) {
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  const std::vector<std::vector<double>> executed = geometry();
  ASSERT_FALSE(executed.empty());
  hold_list[2] = hold_list[1];
  hold_list[1].active_leg = 1;
  hold_list[1].committed = 0;
  hold_list[1].points[0].lat = 47.05;
  hold_list[1].inbound_course = 90.0;
  hold_count = 2;
  rec.clear();
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  EXPECT_EQ(geometry(), executed);
  active_wpt_index = 3;
  rec.clear();
  draw_holding_md11nd(&state, g(), 0, 0, 1.0, 1.0, 10.0);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(Holding, B737RacetrackInItsOwnLayerSpace) {
  b737nd_range = 40.0;
  draw_holding_b737nd(&state, g(), 122, 249, 10.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 3u);
  // The fix is at the aircraft, (122, 249) on the screen; L = 40 x fy layer units, 40 pixels.
  EXPECT_NEAR(lines[0]->device[0].X, 122.0, 0.01);
  EXPECT_NEAR(lines[0]->device[0].Y, 249.0, 0.01);
  EXPECT_NEAR(lines[0]->device[1].Y - lines[0]->device[0].Y, -8.0, 0.6);
  // Every length uses fy, so across the screen the half width comes out 20 x 244 / 302.
  EXPECT_NEAR(lines[1]->device[0].X - 122.0, 20.0 * 244.0 / 302.0, 0.6);
}

using MapLayerBounds = test::MapLayerTest;

// Counts past the capacity of their tables (a corrupt or hostile count) read only the records that
// exist; under ASan a read past an array would stop the test.
TEST_F(MapLayerBounds, CountsPastCapacityReadOnlyTheTables) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  atc_boundaries_loaded = 1;
  atc_boundary_count = 1000000;
  atc_boundaries[1].point_count = 100000;
  atc_boundaries[1].name = "BIG";
  atc_boundaries[1].type = "BIG";
  for (int k = 1; k <= atc_boundary_point_capacity; ++k) {
    atc_boundaries[1].points[k].latitude = 47.0 + k / 6000.0;
    atc_boundaries[1].points[k].longitude = -122.0;
  }
  draw_atc_boundaries(g(), 100, 0, 0, 40.0, 0.0);
  EXPECT_EQ(rec.count(gp::RecordKind::DrawLine), atc_boundary_point_capacity - 1);
  // The other records have no points: each only its (empty) type text at its centre.
  EXPECT_EQ(rec.count(gp::RecordKind::DrawString), atc_boundary_capacity);
  hold_count = 1;
  hold_list[1].active_leg = 1;
  b737nd_range = 40.0;
  // The near lists are kept where they are (built here), then their counts are spoilt.
  nearby_airports_600_build_lat = nearby_airports_build_lat = 47.0;
  nearby_airports_600_build_lon = nearby_airports_build_lon = -122.0;
  nearby_airports_count = 1 << 30;
  nd_airports_on = 1;
  rec.clear();
  draw_airports_b737nd(&state, g(), 5.0);
  EXPECT_EQ(rec.count(gp::RecordKind::DrawString), 0);  // empty records lie 2800 nm away
  airport_runway_count = 1 << 30;
  draw_runways(g(), 100, 0, 0, 1.0);
  // TOD walk with indices far outside the route.
  active_route_last = 1 << 30;
  active_wpt_index = 0;
  vnav_target_index = 1 << 30;
  planned_descent_rate = 2000.0;
  indicated_altitude = 30000.0;
  vnav_target_alt = 0.0;
  descent_tas = 300.0;
  draw_tod_toc_markers(g(), 100, 40.0, 0, 0, 2, 1.0, 1.0, 47.0, -122.0, 0.0);
  plan_center_leg = 1 << 30;
  b737nd_mode = 7;
  draw_airports_b737nd(&state, g(), 5.0);
}

}  // namespace
}  // namespace vyr

// Airport, navaid and intersection layers through the recorder: what lands where, the distance
// limits, the overlay flags, the upkeep of the nearby lists and unusable ranges.
#include <cmath>
#include <limits>

#include "display/display_state.h"
#include "display/map_layers.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/nearby_lists.h"
#include "nd/nd_state.h"
#include "cdu/cdu_state.h"
#include "tests/display/map_layer_fixture.h"

namespace vyr {
namespace {

using test::MapLayerTest;
namespace gp = gdiplus;

// Draws the airport, navaid and intersection layers into a recorder and checks the texts, colours,
// figures and positions it kept. A test puts records into the global tables, mostly due north of
// the aircraft, sets the overlay flag, range and mode as the display needs them, calls the layer
// and then searches rec. Records must be in the tables before the first draw, because that draw
// builds the nearby lists and later ones reuse them until the aircraft has moved far enough. Where
// a test redraws the same points, rec.clear() keeps old texts out of the next check.
class PointLayers : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    aircraft_north_up();
    b737nd_mode = 5;
  }
  // An airport d nm due north of the aircraft.
  void airport_north(const char* ident, double nm) {
    // A nautical mile of latitude is a sixtieth of a degree, so 30 nm adds 0.5 degrees. The count
    // is raised before the write and is therefore the index of the newest record.
    airport_table[++airport_count] = record(ident, kLat + nm / 60.0, kLon, "APT");
  }
  // The kind letter decides how a station is treated: the DU1000 test expects the N record to show
  // and the V and D records to stay out.
  void navaid_north(const char* ident, double nm, const char* kind) {
    navaid_table[++navaid_count] = record(ident, kLat + nm / 60.0, kLon, kind);
  }
  void fix_north(const char* ident, double nm) {
    airway_fix_table[++airway_fix_count] = record(ident, kLat + nm / 60.0, kLon, "I");
  }
};

TEST_F(PointLayers, B737AirportCircleAndFiveCharacterLabelAtTheProjectedPoint) {
  nd_airports_on = 1;
  b737nd_range = 40.0;
  airport_north("KAAA", 30.0);
  // Degrees of longitude shrink with the cosine of the latitude, so the step east is divided by
  // it. At 60 degrees north 10 nm would take 0.333 degrees instead of 0.167.
  airport_table[++airport_count] = record("ABCDEFG", kLat, kLon + 10.0 / (60.0 * std::cos(kLat * kDegToRad)), "APT");
  // 215 / 40 is 5.375 units per nm, which puts the point 30 nm north at 249 - 161.25 = 87.75 and
  // its label 20 higher, at 67.75.
  const double px = 215.0 / 40.0;
  draw_airports_b737nd(&state, g(), px);
  // The surface is the design grid's size, so device pixels are design units around (122, 249).
  const gp::DrawRecord* label = rec.find_text("KAAA");
  ASSERT_NE(label, nullptr) << rec.dump();
  EXPECT_NEAR(label->device[0].X, 122 - 3, 0.6);
  EXPECT_NEAR(label->device[0].Y, 249 - 30 * px - 20, 0.6);
  EXPECT_EQ(label->color, 0xFF02A7EBu);
  EXPECT_EQ(label->font.family, "Arial");
  EXPECT_EQ(label->font.style, gp::FontStyleBold);
  EXPECT_NEAR(label->font.size, 10.0 * 546.0 / 244.0, 1e-3);
  const auto circles = rec.of_kind(gp::RecordKind::DrawEllipse);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(circles[0]->device[0].X, 122 - 5, 0.6);
  EXPECT_NEAR(circles[0]->device[0].Y, 249 - 30 * px - 5, 0.6);
  EXPECT_NEAR(circles[0]->device[2].X - circles[0]->device[0].X, 10, 0.6);
  EXPECT_EQ(circles[0]->pen.color, 0xFF02A7EBu);
  EXPECT_FLOAT_EQ(circles[0]->pen.width, 4.0f);
  // Seven characters show their first five; the one 10 nm east lies 10 x scale right.
  const gp::DrawRecord* cut = rec.find_text("ABCDE");
  ASSERT_NE(cut, nullptr);
  EXPECT_NEAR(cut->device[0].X, 122 + 10 * px - 3, 0.8);
  EXPECT_TRUE(rec.failures().empty()) << rec.dump();
}

// The airports lie one mile inside and one mile outside the two limits, 90 nm and 130 nm, so a
// limit that is off by more than a mile fails on one side.
TEST_F(PointLayers, AirportDistanceLimitsPerMember) {
  airport_north("IN89", 89.0);
  airport_north("OUT91", 91.0);
  airport_north("M129", 129.0);
  airport_north("M131", 131.0);
  nd_airports_on = 1;
  b737nd_range = 40.0;
  draw_airports_b737nd(&state, g(), 215.0 / 40.0);  // 2 x 40 + 10 = 90
  EXPECT_NE(rec.find_text("IN89"), nullptr);
  EXPECT_EQ(rec.find_text("OUT91"), nullptr);
  EXPECT_EQ(rec.find_text("M129"), nullptr);
  surface(240, 258);
  md11nd_airports_on = 1;
  md11nd_range = 40.0;
  md11nd_mode = 3;
  draw_airports_md11nd(&state, g(), 150.0 / 40.0);  // 2 x 40 + 50 = 130
  // The recorder was not cleared, but OUT91 and M129 were absent after the B737 draw, so finding
  // them now proves that the MD-11 call drew them.
  EXPECT_NE(rec.find_text("OUT91"), nullptr);
  EXPECT_NE(rec.find_text("M129"), nullptr);
  EXPECT_EQ(rec.find_text("M131"), nullptr);
}

TEST_F(PointLayers, OverlayFlagsAndRangeLimitsSwitchTheMembers) {
  airport_north("KAPT", 5.0);
  navaid_north("VOR", 5.0, "V");
  fix_north("FIXX", 5.0);
  b737nd_range = 40.0;
  const double px = 215.0 / 40.0;
  // Clearing first makes every check below judge the latest draw alone; without it a text from an
  // earlier flag setting would still be found.
  const auto draw_all = [&] {
    rec.clear();
    draw_airports_b737nd(&state, g(), px);
    draw_navaids_b737nd(&state, g(), px);
    draw_intersections_b737nd(&state, g(), px);
  };
  draw_all();
  EXPECT_EQ(texts(), 0);
  nd_airports_on = 1;
  draw_all();
  EXPECT_NE(rec.find_text("KAPT"), nullptr);
  EXPECT_EQ(rec.find_text("VOR"), nullptr);
  nd_navaids_on = 1;
  nd_intersections_on = 1;
  draw_all();
  EXPECT_NE(rec.find_text("VOR"), nullptr);
  EXPECT_NE(rec.find_text("FIXX"), nullptr);
  // Intersections only up to 40 nm, airports and navaids up to 160 nm.
  b737nd_range = 80.0;
  // px keeps its 40 nm value on purpose of the check: the points stay where they were, so a
  // missing text can come from the range limit alone.
  draw_all();
  EXPECT_EQ(rec.find_text("FIXX"), nullptr);
  EXPECT_NE(rec.find_text("VOR"), nullptr);
  b737nd_range = 320.0;
  draw_all();
  EXPECT_EQ(texts(), 0);
}

TEST_F(PointLayers, UnusableRangesAndScalesDrawNothing) {
  airport_north("KAPT", 5.0);
  navaid_north("VOR", 5.0, "V");
  fix_north("FIXX", 5.0);
  nd_airports_on = nd_navaids_on = nd_intersections_on = 1;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Every bad range meets every scale, twelve pairs in all. With the usable scale 5.0 the range by
  // itself has to stop the drawing, before anything is divided or projected into a record.
  for (double range : {0.0, -10.0, nan}) {
    for (double px : {5.0, inf, nan, 0.0}) {
      b737nd_range = range;
      rec.clear();
      draw_airports_b737nd(&state, g(), px);
      draw_navaids_b737nd(&state, g(), px);
      draw_intersections_b737nd(&state, g(), px);
      EXPECT_TRUE(drawn().empty()) << range << " " << px;
    }
  }
  // A good range with a scale that is not finite draws nothing either.
  b737nd_range = 10.0;
  rec.clear();
  draw_airports_b737nd(&state, g(), inf);
  EXPECT_TRUE(drawn().empty());
  // An empty surface gives no layer space.
  surface(0, 0);
  // Range 10 and scale 21.5 (215 / 10) are both usable, so the 0 by 0 surface is the one thing
  // left that can stop this draw.
  draw_airports_b737nd(&state, g(), 21.5);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(PointLayers, B737PlanModeMeasuresFromThePlanLegNorthUp) {
  nd_airports_on = 1;
  b737nd_range = 40.0;
  b737nd_mode = 7;
  // An eastward heading would swing a heading-up map by a quarter turn, so a label straight above
  // the centre shows that the heading was left out.
  heading_true = 90.0;
  // Legs 0..3 north of the aircraft; the plan centre is leg 3, 60 nm north.
  active_route_last = 3;
  for (int i = 0; i <= 3; ++i) {
    active_route[i].lat = kLat + 20.0 * i / 60.0;
    active_route[i].lon = kLon;
  }
  active_wpt_index = 1;
  plan_center_leg = 3;
  airport_north("KPLN", 70.0);  // 10 nm north of leg 3
  const double px = 215.0 / 40.0;
  draw_airports_b737nd(&state, g(), px);
  const gp::DrawRecord* label = rec.find_text("KPLN");
  ASSERT_NE(label, nullptr);
  // North-up around (122, 171): straight above the centre whatever the heading.
  EXPECT_NEAR(label->device[0].X, 122 - 3, 0.6);
  // 10 nm x 5.375 is 53.75, so the label is expected at 171 - 53.75 - 20 = 97.25.
  EXPECT_NEAR(label->device[0].Y, 171 - 10 * px - 20, 0.8);
  // A plan leg past the end of the route falls back to the active waypoint (leg 1, 20 nm north).
  plan_center_leg = 150;
  rec.clear();
  draw_airports_b737nd(&state, g(), px);
  label = rec.find_text("KPLN");
  ASSERT_NE(label, nullptr);
  // From leg 1 the airport is 70 - 20 = 50 nm away, giving Y = -117.75. That is above the surface,
  // yet the recorder still holds the text, so the position can be checked.
  EXPECT_NEAR(label->device[0].Y, 171 - 50 * px - 20, 0.8);
  // No active waypoint: centred on the aircraft, still north-up.
  active_wpt_index = 999;
  rec.clear();
  draw_airports_b737nd(&state, g(), px);
  label = rec.find_text("KPLN");
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(label->device[0].Y, 171 - 70 * px - 20, 0.8);
  EXPECT_NEAR(label->device[0].X, 122 - 3, 0.6);
}

TEST_F(PointLayers, NearListsAreBuiltOnFirstUseAndRebuiltAfterFiftyMiles) {
  nd_airports_on = 1;
  b737nd_range = 40.0;
  airport_north("KAPT", 5.0);
  // The marker value shows that filling the table builds no list; the draw below has to do it.
  EXPECT_EQ(nearby_airports_build_lat, nearby_never_built);
  draw_airports_b737nd(&state, g(), 5.0);
  EXPECT_DOUBLE_EQ(nearby_airports_600_build_lat, kLat);
  EXPECT_DOUBLE_EQ(nearby_airports_build_lat, kLat);
  EXPECT_EQ(nearby_airports_count, 1);
  // 40 nm on: nothing rebuilt; 60 nm: the near list only; 210 nm: both.
  aircraft_lat = kLat + 40.0 / 60.0;
  draw_airports_b737nd(&state, g(), 5.0);
  EXPECT_DOUBLE_EQ(nearby_airports_build_lat, kLat);
  // The two lists remember their own build positions. 60 nm from kLat is past the near list's 50
  // nm but not far enough for the 600 list, which keeps its old position.
  aircraft_lat = kLat + 60.0 / 60.0;
  draw_airports_b737nd(&state, g(), 5.0);
  EXPECT_DOUBLE_EQ(nearby_airports_build_lat, aircraft_lat);
  EXPECT_DOUBLE_EQ(nearby_airports_600_build_lat, kLat);
  // The near list was last built at 60 nm, so it is now 150 nm out of place, while the 600 list is
  // 210 nm from its position at kLat. Both have to follow.
  aircraft_lat = kLat + 210.0 / 60.0;
  draw_airports_b737nd(&state, g(), 5.0);
  EXPECT_DOUBLE_EQ(nearby_airports_600_build_lat, aircraft_lat);
  EXPECT_DOUBLE_EQ(nearby_airports_build_lat, aircraft_lat);
}

TEST_F(PointLayers, C17LabelMovesByTheWholeIdentLength) {
  pl4mfd_airports_on = 1;
  c17mfd_range = 40.0;
  airport_north("ABCDEFG", 10.0);
  draw_airports_c17mfd(&state, g(), 1.0, 1.0, kLat, kLon, 0.0, 2.0);
  const gp::DrawRecord* label = rec.find_text("ABCDE");
  ASSERT_NE(label, nullptr);
  // 63 is 7 x 9: the shift counts the seven characters of the ident although five are drawn.
  // Below, 10 nm at 2 units per nm gives -20, and the label sits 2 lower.
  EXPECT_NEAR(label->world[0].X, -63.0, 1e-3);
  EXPECT_NEAR(label->world[0].Y, -20.0 + 2.0, 1e-3);
  EXPECT_EQ(label->color, 0xFF18C2E7u);
}

TEST_F(PointLayers, B737NavaidLimitAndSymbols) {
  nd_navaids_on = 1;
  b737nd_range = 80.0;
  navaid_north("V209", 209.0, "V");
  navaid_north("V211", 211.0, "V");
  navaid_north("NDB", 30.0, "N");
  navaid_north("DME", 20.0, "D");
  const double px = 215.0 / 80.0;
  draw_navaids_b737nd(&state, g(), px);
  EXPECT_NE(rec.find_text("V209"), nullptr);  // 2 x 80 + 50 = 210
  EXPECT_EQ(rec.find_text("V211"), nullptr);
  const gp::DrawRecord* ndb = rec.find_text("NDB");
  ASSERT_NE(ndb, nullptr);
  EXPECT_EQ(ndb->color, 0xFF00FA00u);
  // The label lies (7, -10) from the anchor, which is the point less (3, 4).
  EXPECT_NEAR(ndb->device[0].X, 122 - 3 + 7, 0.8);
  // 30 nm at 215 / 80 = 2.6875 units per nm is 80.625, so the label is expected near 249 - 80.625
  // - 14 = 154.4.
  EXPECT_NEAR(ndb->device[0].Y, 249 - 30 * px - 4 - 10, 0.8);
  EXPECT_NE(rec.find_text("DME"), nullptr);  // every other station is drawn on the B737
  // Green symbols: the VOR's lobed hexagon and the hexagons.
  int green_polylines = 0;
  for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawLines)) green_polylines += r->pen.color == 0xFF00FA00u;
  // One figure each for V209, NDB and DME. V211 is out of range and adds none, so a count of four
  // would also reveal a broken limit.
  EXPECT_EQ(green_polylines, 3);
}

TEST_F(PointLayers, Du1000ShowsOnlyNdbsAsMagentaTriangles) {
  surface(318, 310);
  navaid_north("VORA", 10.0, "V");
  navaid_north("NDBB", 12.0, "N");
  navaid_north("OTHR", 14.0, "D");
  // Position, scale and switches come in as arguments here instead of through the display state.
  // The last two are switches: 0 and 1 let the N station through, 0 and 0 in the second call draw
  // nothing.
  draw_navaids_du1000(g(), kLat, kLon, 4.0, 1.0, 1.0, 30.0, 0.0, 0, 1);
  EXPECT_EQ(rec.find_text("VORA"), nullptr);
  EXPECT_EQ(rec.find_text("OTHR"), nullptr);
  const gp::DrawRecord* ndb = rec.find_text("NDBB");
  ASSERT_NE(ndb, nullptr);
  EXPECT_EQ(ndb->color, 0xFFFF13D5u);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.color, 0xFFFF13D5u);
  EXPECT_EQ(lines[0]->world.size(), 4u);  // the triangle
  rec.clear();
  draw_navaids_du1000(g(), kLat, kLon, 4.0, 1.0, 1.0, 30.0, 0.0, 0, 0);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(PointLayers, Md11NavaidsInPlanStopAbove160) {
  surface(240, 258);
  navaid_north("VORA", 10.0, "V");
  md11nd_navaids_on = 1;
  md11nd_range = 320.0;
  md11nd_mode = 2;
  draw_navaids_md11nd(&state, g(), 94.0 / 320.0);
  EXPECT_TRUE(drawn().empty());
  // The range stays at 320, so the change of mode is what brings the station back.
  md11nd_mode = 3;
  draw_navaids_md11nd(&state, g(), 150.0 / 320.0);
  EXPECT_NE(rec.find_text("VORA"), nullptr);
}

TEST_F(PointLayers, B737IntersectionsReachTwiceTheRangePlusFifty) {
  nd_intersections_on = 1;
  b737nd_range = 40.0;
  fix_north("F129", 129.0);
  fix_north("F131", 131.0);
  fix_north("NEAR", 10.0);
  const double px = 215.0 / 40.0;
  draw_intersections_b737nd(&state, g(), px);
  EXPECT_NE(rec.find_text("F129"), nullptr);
  EXPECT_EQ(rec.find_text("F131"), nullptr);
  const gp::DrawRecord* label = rec.find_text("NEAR");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->color, 0xFF02A7EBu);
  EXPECT_NEAR(label->device[0].X, 122 + 7, 0.8);
  // This label is measured from the point itself, without the (3, 4) shift of the navaid anchor:
  // 249 - 53.75 - 10 = 185.25.
  EXPECT_NEAR(label->device[0].Y, 249 - 10 * px - 10, 0.8);
}

TEST_F(PointLayers, Du1000IntersectionsAreMagentaDiamonds) {
  surface(318, 310);
  du1000_intersections_on = 1;
  fix_north("DIAM", 10.0);
  draw_intersections_du1000(g(), kLat, kLon, 3.9, 1.0, 1.0, 60.0, 0.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.color, 0xFFFF13D5u);
  // DrawLines does not close a figure, so four corners need a fifth point that returns to the
  // start.
  EXPECT_EQ(lines[0]->world.size(), 5u);
  // The anchor is the point less (3, 4): the diamond's top at (-3, -39 - 4).
  EXPECT_NEAR(lines[0]->world[0].X, -3.0, 1e-3);
  EXPECT_NEAR(lines[0]->world[0].Y, -43.0, 1e-3);
  const gp::DrawRecord* label = rec.find_text("DIAM");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font.size, 12.0f);
  du1000_intersections_on = 0;
  rec.clear();
  draw_intersections_du1000(g(), kLat, kLon, 3.9, 1.0, 1.0, 60.0, 0.0);
  EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace vyr

// Runway, extended centreline and TOD/TOC marker layers through the recorder.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "display/map_layers.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "tests/display/map_layer_fixture.h"

namespace vyr {
namespace {

using test::MapLayerTest;
namespace gp = gdiplus;

class RunwayLayers : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    aircraft_north_up();
    magnetic_variation = 0.0;
    airport_runway_count = 0;
    runway_list_first = 1;
    selected_runway = -999;
  }
  static RunwayRecord& runway(const char* designator, double lat, double lon, double heading, int32_t length_ft) {
    RunwayRecord& r = airport_runways[++airport_runway_count];
    r = RunwayRecord{};
    set_text(r.designator, designator);
    r.latitude = lat;
    r.longitude = lon;
    r.heading = heading;
    r.display_heading = heading;
    r.length_ft = length_ft;
    return r;
  }
};

TEST_F(RunwayLayers, OneLineFromThresholdToTheComputedFarEndAndTheReciprocalMoves) {
  runway("09L", kLat, kLon, 90.0, 2 * 6076);
  runway("27R", 10.0, 10.0, 270.0, 2 * 6076);
  // 100 design units per nm.
  draw_runways(g(), 100, 0, 0, 1.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.color, 0xFFC90101u);
  EXPECT_NEAR(lines[0]->world[0].X, 0, 1e-3);
  EXPECT_NEAR(lines[1 - 1]->world[1].X, 200, 1.0);  // a 12152 ft runway is 2 nm long
  EXPECT_NEAR(lines[0]->world[1].Y, 0, 1.0);
  const gp::DrawRecord* near_end = rec.find_text("09L");
  const gp::DrawRecord* far_end = rec.find_text("27R");
  ASSERT_NE(near_end, nullptr);
  ASSERT_NE(far_end, nullptr);
  EXPECT_NEAR(far_end->world[0].X, 200, 1.0);
  EXPECT_EQ(near_end->color, 0xFFC90101u);
  EXPECT_EQ(near_end->font.size, 10.0f);
  // Record 27R took the far end as its threshold.
  double far_lat = 0, far_lon = 0;
  destination_point(kLat, kLon, 90.0, 2.0, far_lat, far_lon);
  EXPECT_DOUBLE_EQ(airport_runways[2].latitude, far_lat);
  EXPECT_DOUBLE_EQ(airport_runways[2].longitude, far_lon);
}

TEST_F(RunwayLayers, ReversedOrderDrawsBothAndTheReciprocalLabelTwice) {
  runway("27R", kLat, kLon + 0.05, 270.0, 6076);
  runway("09L", kLat, kLon, 90.0, 6076);
  draw_runways(g(), 100, 0, 0, 1.0);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLine).size(), 2u);
  EXPECT_EQ(rec.find_texts_containing("27R").size(), 2u);
  EXPECT_EQ(rec.find_texts_containing("09L").size(), 1u);
  // 27 is above 18: its record was never moved.
  EXPECT_DOUBLE_EQ(airport_runways[1].longitude, kLon + 0.05);
}

TEST_F(RunwayLayers, SelectedReciprocalIsYellowAtItsEnd) {
  runway("09L", kLat, kLon, 90.0, 6076);
  runway("27R", 10.0, 10.0, 270.0, 6076);
  runway_list_first = 1;
  selected_runway = 2;
  draw_runways(g(), 100, 0, 0, 1.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->pen.color, 0xFFFFFF00u);
  EXPECT_EQ(rec.find_text("27R")->color, 0xFFFFFF00u);
  EXPECT_EQ(rec.find_text("09L")->color, 0xFFC90101u);
  // A 6076 ft runway runs exactly 1 nm.
  EXPECT_NEAR(lines[0]->world[1].X, 100, 1.0);
}

// selected_runway is the runway's index, as the MCU stores it and the tuning reads it: the
// airport page scrolled down (runway_list_first 3) changes nothing, and an index past the
// runways draws no highlight and no centreline.
TEST_F(RunwayLayers, TheSelectedRunwayIsTheRunwayIndexWhereverTheListStarts) {
  runway("01", kLat, kLon, 10.0, 6076);
  runway("05", kLat + 0.02, kLon, 50.0, 6076);
  runway("10", kLat + 0.04, kLon, 100.0, 6076);
  runway("14", kLat + 0.06, kLon, 140.0, 6076);
  runway_list_first = 3;
  struct Case {
    int32_t selected;
    const char* yellow;  // nullptr: none
  };
  for (const Case c : {Case{2, "05"}, Case{4, "14"}, Case{5, nullptr}, Case{0, nullptr}}) {
    SCOPED_TRACE(c.selected);
    selected_runway = c.selected;
    EXPECT_EQ(selected_airport_runway(), c.yellow ? &airport_runways[c.selected] : nullptr);
    rec.clear();
    draw_runways(g(), 100, 0, 0, 10.0);
    for (const char* d : {"01", "05", "10", "14"}) {
      const gp::DrawRecord* t = rec.find_text(d);
      ASSERT_NE(t, nullptr) << d;
      const bool is_selected = c.yellow != nullptr && std::string(d) == c.yellow;
      EXPECT_EQ(t->color, is_selected ? 0xFFFFFF00u : 0xFFC90101u) << d;
    }
    rec.clear();
    draw_runway_centerline(g(), 100, 0, 0, 10.0, 1.0, 1.0);
    const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
    if (c.yellow == nullptr) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_FALSE(lines.empty());
    // The centreline starts at the chosen runway's threshold: 1.2 nm north per index step.
    const double north_nm = (c.selected - 1) * 0.02 * 60.0;
    EXPECT_NEAR(lines[0]->world[0].Y, -north_nm * 10.0, 1.1);  // whole pixels
  }
}

TEST_F(RunwayLayers, ReciprocalNumbersAndDesignatorsWithoutANumber) {
  runway("H", kLat, kLon, 0.0, 100);
  runway("18", 2.0, 2.0, 180.0, 6076);
  runway("36", 1.0, 1.0, 360.0, 6076);
  runway("09C", kLat, kLon, 90.0, 6076);
  runway("27C", 3.0, 3.0, 270.0, 6076);
  draw_runways(g(), 100, 0, 0, 1.0);
  // A designator without a runway number has no reciprocal: "18" keeps its own threshold.
  EXPECT_DOUBLE_EQ(airport_runways[2].latitude, 2.0);
  EXPECT_EQ(rec.find_texts_containing("18").size(), 1u);
  // 18 gives 36 and 09C gives 27C: both later records moved and were skipped as far ends.
  EXPECT_NE(airport_runways[3].latitude, 1.0);
  EXPECT_NE(airport_runways[5].latitude, 3.0);
  EXPECT_EQ(rec.find_texts_containing("27C").size(), 1u);
  EXPECT_EQ(rec.find_texts_containing("36").size(), 1u);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLine).size(), 3u);
}

TEST_F(RunwayLayers, ParkingMarkOnlyAtTheShortestRanges) {
  runway("09L", kLat, kLon, 90.0, 6076);
  parking_lat = kLat;
  parking_lon = kLon;
  parking_heading = 90.0;
  heading_magnetic = 90.0;
  draw_runways(g(), 100, 0, 0, 0.5);
  const gp::DrawRecord* p = rec.find_text("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->color, 0xFFE9B73Eu);
  EXPECT_EQ(p->font.size, 14.0f);
  // Heading 090 on a 090 map: the arrow's shaft points straight down from its tip, the tip up.
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NEAR(lines[3]->device[1].X - lines[3]->device[0].X, 0.0, 1e-3);
  EXPECT_GT(lines[3]->device[1].Y - lines[3]->device[0].Y, 11.0);
  rec.clear();
  draw_runways(g(), 100, 0, 0, 1.0);
  EXPECT_EQ(rec.find_text("P"), nullptr);
  rec.clear();
  draw_runways(g(), 100, 0, 0, 0.0);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(RunwayLayers, CentrelineChevronPatternAndAltitudes) {
  RunwayRecord& r = runway("09L", kLat, kLon, 90.0, 6076);
  r.right_pattern = 0;
  selected_runway = 1;
  route_airport_elevation = "1135";
  disp_app_ptrn_alts = 1;
  // 5 units per nm; the aircraft sits at the threshold.
  draw_runway_centerline(g(), 100, 0, 0, 20.0, 1.0, 1.0);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 6u);
  // The centreline runs 60 nm out along the approach (west).
  EXPECT_NEAR(lines[0]->world[0].X, 0, 1e-3);
  EXPECT_NEAR(lines[0]->world[1].X, -300, 1.5);
  EXPECT_NEAR(lines[0]->world[1].Y, 0, 1.5);
  // The chevron opens from the 14 nm point away from the runway.
  EXPECT_NEAR(lines[1]->world[0].X, -70, 1.0);
  EXPECT_LT(lines[1]->world[1].X, -70);
  EXPECT_LT(lines[2]->world[1].X, -70);
  EXPECT_NEAR(lines[1]->world[1].Y, -lines[2]->world[1].Y, 1.5);
  // Left-hand pattern: crosswind from 3 nm beyond the threshold 5 nm to the north (left).
  EXPECT_NEAR(lines[3]->world[0].X, 15, 1.0);
  EXPECT_NEAR(lines[3]->world[1].Y, -25, 1.0);
  EXPECT_EQ(lines[0]->pen.color, 0xFF5BE5A7u);
  const gp::DrawRecord* approach = rec.find_text("4100");
  const gp::DrawRecord* pattern = rec.find_text("2600");
  ASSERT_NE(approach, nullptr);
  ASSERT_NE(pattern, nullptr);
  EXPECT_NEAR(approach->world[0].X, -70, 1.0);
  EXPECT_NEAR(approach->world[0].Y, 7, 1.0);
  rec.clear();
  draw_runway_centerline(g(), 100, 0, 0, 40.0, 1.0, 1.0);
  EXPECT_EQ(texts(), 0);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLine).size(), 6u);
  // A right-hand pattern turns the other way; no runway selected draws nothing.
  r.right_pattern = 1;
  rec.clear();
  draw_runway_centerline(g(), 100, 0, 0, 40.0, 1.0, 1.0);
  EXPECT_GT(rec.of_kind(gp::RecordKind::DrawLine)[3]->world[1].Y, 5.0);
  selected_runway = -999;
  rec.clear();
  draw_runway_centerline(g(), 100, 0, 0, 40.0, 1.0, 1.0);
  EXPECT_TRUE(drawn().empty());
  // A saturated elevation text does not overflow the label sums.
  selected_runway = 1;
  route_airport_elevation = "99999999999";
  rec.clear();
  draw_runway_centerline(g(), 100, 0, 0, 20.0, 1.0, 1.0);
  EXPECT_NE(rec.find_text("2147486600"), nullptr) << rec.dump();
  // The altitudes stand on the elevation read whole: one that is not a number draws none, never
  // the altitudes of some other elevation.
  for (const char* elevation : {"", "abc", "1135ft", "nan", "0x46F", "1e400"}) {
    SCOPED_TRACE(elevation);
    route_airport_elevation = elevation;
    rec.clear();
    draw_runway_centerline(g(), 100, 0, 0, 20.0, 1.0, 1.0);
    EXPECT_EQ(texts(), 0) << rec.dump();
    EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLine).size(), 6u);
  }
  route_airport_elevation = "1.135e3";
  rec.clear();
  draw_runway_centerline(g(), 100, 0, 0, 20.0, 1.0, 1.0);
  EXPECT_NE(rec.find_text("4100"), nullptr) << rec.dump();
}

class TodTocMarkers : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    aircraft_lat = kLat;
    aircraft_lon = kLon;
    magnetic_variation = 0.0;
    // Legs 0..5 every 8 nm due north; the target is leg 5 (40 nm), the active waypoint leg 1.
    active_route_last = 5;
    for (int i = 0; i <= 5; ++i) {
      active_route[i].lat = kLat + 8.0 * i / 60.0;
      active_route[i].lon = kLon;
    }
    active_wpt_index = 1;
    vnav_target_index = 5;
    vnav_target_lat = active_route[5].lat;
    vnav_target_lon = active_route[5].lon;
    vnav_target_alt = 3000.0;
    indicated_altitude = 11000.0;
    planned_descent_rate = 2000.0;
    descent_tas = 300.0;
    cruise_altitude = 35000;
    toc_lat = kLat + 10.0 / 60.0;
    toc_lon = kLon + 1.0;
    tod_lat = kLat + 30.0 / 60.0;
    tod_lon = kLon + 1.0;
    toc_passed = 0;
    tod_passed = 0;
    vnav_engaged = 0;
    show_floating_tod_bod_indicators = 1;
  }
  // Style 8 in a plain 1-unit-per-nm frame around the aircraft, north up.
  void draw(uint32_t style) { draw_tod_toc_markers(g(), 100, 100.0, 0, 0, style, 1.0, 1.0, kLat, kLon, 0.0); }
};

TEST_F(TodTocMarkers, DescentPointTwentyMilesBeforeTheTarget) {
  draw(8);
  const auto fills = rec.of_kind(gp::RecordKind::FillEllipse);
  ASSERT_EQ(fills.size(), 2u);
  // D = 8000 / 2000 x 300 / 60 = 20 nm back from the target at 40 nm: 20 nm north.
  EXPECT_NEAR(fills[0]->world[0].X, -4, 1e-3);
  EXPECT_NEAR(fills[0]->world[0].Y, -20 - 5, 1.0);
  EXPECT_EQ(fills[0]->color, 0xFFE9B73Eu);
  const gp::DrawRecord* tod = rec.find_text("[TOD]");
  ASSERT_NE(tod, nullptr);
  EXPECT_NEAR(tod->world[0].X, -(5 + 32), 1e-3);
  // The VNAV target below the cruise level is labelled with its altitude.
  EXPECT_NE(rec.find_text("[3000]"), nullptr);
  EXPECT_NEAR(fills[1]->world[0].Y, -40 - 5, 1.0);
  // Style 8 TOC and TOD circles with their labels.
  EXPECT_NE(rec.find_text("T/C"), nullptr);
  EXPECT_NE(rec.find_text("T/D"), nullptr);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawEllipse).size(), 2u);
}

TEST_F(TodTocMarkers, NoFloatingMarkersWithoutTheSettingAndNoPathMarksWithoutCruise) {
  show_floating_tod_bod_indicators = 0;
  draw(8);
  EXPECT_TRUE(rec.of_kind(gp::RecordKind::FillEllipse).empty());
  toc_passed = 1;
  rec.clear();
  draw(8);
  EXPECT_EQ(rec.find_text("T/C"), nullptr);
  EXPECT_NE(rec.find_text("T/D"), nullptr);
  cruise_altitude = 0;
  rec.clear();
  draw(8);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(TodTocMarkers, TargetLabelsAndTheSmallDescent) {
  indicated_altitude = 3400.0;  // only 400 ft above the target
  vnav_target_alt = 3000.0;
  draw(8);
  EXPECT_EQ(rec.find_text("[TOD]"), nullptr);
  EXPECT_NE(rec.find_text("[3000]"), nullptr);
  vnav_target_alt = 12000.0;
  indicated_altitude = 20000.0;
  rec.clear();
  draw(8);
  EXPECT_NE(rec.find_text("[12000]"), nullptr);
  // At the cruise level, not engaged: [TOC] before the TOC, [TOD] after it.
  vnav_target_alt = 35000.0;
  rec.clear();
  draw(8);
  EXPECT_NE(rec.find_text("[TOC]"), nullptr);
}

TEST_F(TodTocMarkers, EngagedAtTheTocShowsNoTargetAndTheBracketedMarks) {
  vnav_engaged = 1;
  vnav_target_lat = toc_lat;
  draw(5);
  EXPECT_EQ(rec.find_text("[3000]"), nullptr);
  const auto greens = rec.find_texts_containing("[TO");
  int green = 0;
  for (const gp::DrawRecord* r : greens) green += r->color == 0xFF00FA00u;
  EXPECT_EQ(green, 2);  // [TOC] and [TOD] in green
}

TEST_F(TodTocMarkers, PathSymbolsOfStylesNineAndTen) {
  show_floating_tod_bod_indicators = 0;
  draw(10);
  const auto lines = rec.of_kind(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(lines[2]->pen.arrow_end);
  EXPECT_EQ(lines[0]->pen.color, 0xFF02A7EBu);
  rec.clear();
  draw(9);
  EXPECT_EQ(rec.of_kind(gp::RecordKind::DrawLine).size(), 12u);
}

TEST_F(TodTocMarkers, UnusableRateOrRangeDrawsNoDescentPoint) {
  planned_descent_rate = 0.0;
  draw(8);
  EXPECT_EQ(rec.find_text("[TOD]"), nullptr);
  EXPECT_NE(rec.find_text("[3000]"), nullptr);
  rec.clear();
  draw_tod_toc_markers(g(), 100, 0.0, 0, 0, 8, 1.0, 1.0, kLat, kLon, 0.0);
  draw_tod_toc_markers(g(), 100, -5.0, 0, 0, 8, 1.0, 1.0, kLat, kLon, 0.0);
  EXPECT_TRUE(drawn().empty());
  // A target index past the route's end walks only legs that exist.
  planned_descent_rate = 2000.0;
  vnav_target_index = 190;
  rec.clear();
  draw(8);
  EXPECT_NE(rec.find_text("[TOD]"), nullptr);
}

// A DISCO or THEN row lies at 0/0 and has no position: the walk back from the target goes from
// the leg before the row to the leg after it, so the descent point stays 20 nm north wherever
// the rows stand; with the active waypoint on a row nothing is measured and no point is drawn.
struct MarkerRowsCase {
  const char* what;
  std::vector<int> rows;  // legs 0..5 (every 8 nm north) with a row in front of each listed leg
  const char* marker;
};

TEST_F(TodTocMarkers, TheDescentPointIsMeasuredAcrossDiscoAndThenRowsAlongTheLegsOnly) {
  const MarkerRowsCase cases[] = {
      {"a DISCO between the point and the target", {4}, "DISCO"},
      {"a DISCO right before the target", {5}, "DISCO"},
      {"a DISCO between the active waypoint and the point", {2}, "DISCO"},
      {"a THEN row and a DISCO", {3, 5}, "THEN"},
  };
  for (const MarkerRowsCase& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t n = -1;
    for (int leg = 0; leg <= 5; ++leg) {
      if (std::find(c.rows.begin(), c.rows.end(), leg) != c.rows.end()) {
        active_route[++n] = RouteLeg{};
        active_route[n].ident = c.marker == std::string("THEN") && leg == c.rows.front() ? "THEN" : "DISCO";
      }
      active_route[++n] = RouteLeg{};
      active_route[n].ident = "L" + std::to_string(leg);
      active_route[n].lat = kLat + 8.0 * leg / 60.0;
      active_route[n].lon = kLon;
    }
    active_route_last = n;
    vnav_target_index = n;
    active_wpt_index = 1;
    rec.clear();
    draw(8);
    const gp::DrawRecord* tod = rec.find_text("[TOD]");
    ASSERT_NE(tod, nullptr) << rec.dump();
    const auto fills = rec.of_kind(gp::RecordKind::FillEllipse);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NEAR(fills[0]->world[0].X, -4, 1e-3);
    EXPECT_NEAR(fills[0]->world[0].Y, -20 - 5, 1.0);
  }
  // The active waypoint on a DISCO row: a point the legs reach is still placed on them, but
  // one beyond the row would be measured from it, and is not drawn.
  active_route[1] = RouteLeg{};
  active_route[1].ident = "DISCO";
  rec.clear();
  draw(8);
  ASSERT_NE(rec.find_text("[TOD]"), nullptr) << rec.dump();
  EXPECT_NEAR(rec.of_kind(gp::RecordKind::FillEllipse)[0]->world[0].Y, -20 - 5, 1.0);
  indicated_altitude = 3000.0 + 60.0 / 300.0 * 60.0 * 2000.0;  // 60 nm: beyond the legs
  rec.clear();
  draw(8);
  EXPECT_EQ(rec.find_text("[TOD]"), nullptr) << rec.dump();
  EXPECT_NE(rec.find_text("[3000]"), nullptr);
}

}  // namespace
}  // namespace vyr

// DU-1000 EHSI map layer set, selected runways and data fields through the recorder: the map
// scale, the reference of the plan, the route colours, DISCO and THEN rows, the runway marks in
// both map formats, the text fields and the transform each function leaves behind.
#include <cmath>
#include <cstring>

#include "display/label_text.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "tests/nd/du1000_fixture.h"

namespace vyr::test {
namespace {

// fx and fy of the map frame on a surface of w by h pixels.
double fx_of(double w, double h) { return (w + h) / 318.0; }
double fy_of(double w, double h) { return (w + h) / 310.0; }

class Du1000Map : public Du1000 {
 protected:
  void SetUp() override {
    Du1000::SetUp();
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    du1000_mode = 3;
  }
  // A leg d nm due north of the aircraft.
  static void leg_north(int32_t i, const char* ident, double nm, const char* type = "WPT") {
    add_leg(i, ident, nm / 60.0, 0.0, type);
  }
  // The device point of a route ident drawn at (x + 7 fx, y - 15 fy) of the map frame.
  gp::PointF ident_point(const char* ident) const {
    const gp::DrawRecord* r = text(ident);
    if (r == nullptr) return gp::PointF(NAN, NAN);
    return r->device[0];
  }
};

TEST_F(Du1000Map, ScaleAtTheShortestRangeAndTwoSizes) {
  du1000_range = 0.05;  // 4680 px per nm
  leg_north(0, "ORIG", -1.0);
  leg_north(1, "NEAR", 0.01);
  active_wpt_index = 1;
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const double w = 318.0 * scale, h = 310.0 * scale;
    draw(1, static_cast<int32_t>(w), static_cast<int32_t>(h));
    const double fx = fx_of(w, h), fy = fy_of(w, h);
    // The point lies 0.01 x 4680 design units above the arc origin (159, 272): times fy in map
    // units, as the navaid, airport and intersection layers place theirs.
    const double y_map = -std::trunc(46.8 * fy + 1e-9);
    const gp::PointF p = ident_point("NEAR");
    EXPECT_NEAR(p.X, 159.0 * scale + 7.0 * fx * w / (w + h), 0.05 * scale);
    EXPECT_NEAR(p.Y, 272.0 * scale + (y_map - 15.0 * fy) * h / (w + h), 0.05 * scale);
    EXPECT_NEAR(272.0 * scale - p.Y, (46.8 + 15.0) * scale, 0.05 * scale + 1.0);
  }
}

TEST_F(Du1000Map, ZeroOrNegativeRangeAndEmptySurfaceDrawNoMap) {
  leg_north(0, "ORIG", -1.0);
  leg_north(1, "NEXT", 5.0);
  active_wpt_index = 1;
  for (const double range : {0.0, -5.0, std::nan("")}) {
    du1000_range = range;
    draw();
    // Only the active-waypoint field names it; the map draws no route.
    EXPECT_EQ(text_count("NEXT"), 1) << range;
    EXPECT_NE(text_near("NEXT", 255, 0), nullptr) << range;
    EXPECT_NE(text("GS"), nullptr);  // the format and the fields are still drawn
  }
  du1000_range = 60.0;
  DisplayState empty;
  surface_ = std::make_unique<gp::PixelSurface>(318, 310);
  rec_.clear();
  surface_->set_recorder(&rec_);
  gp::Graphics g(surface_->hdc());
  draw_map_layers_du1000(&empty, &g, 1, 3.9);
  EXPECT_EQ(text("NEXT"), nullptr);
  EXPECT_EQ(count(gp::RecordKind::DrawLine), 0);
}

TEST_F(Du1000Map, RouteColoursByLegAndActiveWaypointType) {
  leg_north(0, "ORIG", -10.0, "VOR");
  leg_north(1, "PAST", 2.0, "VOR");
  leg_north(2, "ACTV", 10.0);
  leg_north(3, "NEXT", 20.0);
  const struct {
    const char* type;
    gp::ARGB ident;
  } cases[] = {{"NDB", kCyan}, {"VOR", kCyan}, {"WPT", kGreen}, {"INT", kGreen}, {"APT", kWhite},
               {"VORX", kGreen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    active_route[2].type = c.type;
    active_wpt_index = 2;
    draw();
    ASSERT_NE(text("ACTV"), nullptr);
    EXPECT_EQ(text("ACTV")->color, c.ident);
    // Origin and the other legs, passed ones included, are white.
    for (const char* other : {"ORIG", "PAST", "NEXT"}) {
      ASSERT_NE(text(other), nullptr) << other;
      EXPECT_EQ(text(other)->color, kWhite) << other;
    }
  }
}

TEST_F(Du1000Map, DiscoAndThenRowsDrawNothingAndBreakTheLine) {
  leg_north(0, "ORIG", -5.0);
  leg_north(1, "AAA", 5.0);
  add_leg(2, "DISCO", 0.0, 0.0, "");
  leg_north(3, "BBB", 10.0);
  add_leg(4, "THEN", 0.0, 0.0, "OAWY");
  leg_north(5, "CCC", 15.0);
  leg_north(6, "DDD", 20.0);
  active_wpt_index = 1;
  for (const uint32_t mode : {2u, 3u}) {
    SCOPED_TRACE(mode);
    du1000_mode = mode;
    draw();
    EXPECT_EQ(text("DISCO"), nullptr);
    EXPECT_EQ(text("THEN"), nullptr);
    // Lines ORIG-AAA and CCC-DDD only: nothing reaches the markers' (0, 0) or joins across them.
    int route_lines = 0;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) {
      route_lines += r->pen.width == static_cast<float>(2.0 * fx_of(318, 310));
    }
    EXPECT_EQ(route_lines, 2) << dump();
  }
}

TEST_F(Du1000Map, PlanIsCentredOnTheChosenLeg) {
  du1000_mode = 2;
  add_leg(0, "ORIG", 0.0, -1.0);
  for (int i = 1; i <= 5; ++i) add_leg(i, format_label(8, "L%d", i).c_str(), 0.0, i * 0.2);
  active_wpt_index = 3;
  const double fx = fx_of(318, 310), fy = fy_of(318, 310);
  const double k = 318.0 / (318.0 + 310.0);
  const struct {
    int32_t centre_leg;
    const char* centred;
  } cases[] = {{0, "L3"}, {5, "L5"}};
  for (const auto& c : cases) {
    plan_center_leg = c.centre_leg;
    draw();
    expect_text_at(text(c.centred), 159 + 7 * fx * k, 155 - 15 * fy * (310.0 / (318.0 + 310.0)), 0.05);
  }
  // With no active waypoint the plan centres on the aircraft and draws no route.
  active_wpt_index = 999;
  du1000_navaids_on = 1;
  draw();
  EXPECT_EQ(text("L3"), nullptr);
  EXPECT_NE(count(gp::RecordKind::DrawLine), 0);  // the aircraft at the centre
  const auto amber = strokes(gp::RecordKind::DrawLine, kDuAmber);
  ASSERT_FALSE(amber.empty());
  EXPECT_NEAR(amber[0]->device[0].X, 159 - std::trunc(10 * fx) * k, 0.05);
  EXPECT_NEAR(amber[0]->device[0].Y, 155, 0.05);
}

class Du1000Runways : public Du1000Map {
 protected:
  void SetUp() override {
    Du1000Map::SetUp();
    AirportSlot& slot = airport_slots[2];
    slot.runway_count = 2;
    std::strcpy(slot.runways[2].designator, "16R");
    slot.runways[2].heading = 160.0;
    arr_runway_index = 2;
    active_wpt_index = 999;
    du1000_navaids_on = 1;  // something to show
  }
  void runway_north(double nm) {
    airport_slots[2].runways[2].latitude = nm / 60.0;
    airport_slots[2].runways[2].longitude = 0.0;
  }
  std::vector<const gp::DrawRecord*> runway_polygons() const { return strokes(gp::RecordKind::DrawPolygon, kWhite); }
  std::vector<const gp::DrawRecord*> runway_sides() const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) {
      if (r->pen.width == static_cast<float>(2.0 * fy_of(318, 310))) out.push_back(r);
    }
    return out;
  }
};

TEST_F(Du1000Runways, ArrivalRunwayOutlineSidesOrNothingByRangeAndDistance) {
  const struct {
    double nm, range;
    size_t polygons, sides;
    bool designator;
  } cases[] = {{30, 60, 1, 0, true}, {30, 120, 1, 0, true}, {20, 30, 0, 2, true}, {120, 240, 0, 0, false},
               {99.5, 240, 1, 0, true}, {100.5, 240, 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nm << " nm at " << c.range);
    runway_north(c.nm);
    du1000_range = c.range;
    draw();
    EXPECT_EQ(runway_polygons().size(), c.polygons);
    if (c.polygons == 1) {
      EXPECT_EQ(runway_polygons()[0]->world.size(), 7u);
    }
    EXPECT_EQ(runway_sides().size(), c.sides) << dump();
    EXPECT_EQ(text("16R") != nullptr, c.designator);
  }
}

TEST_F(Du1000Runways, RunwayNumbersOutsideTheSlotDrawNothing) {
  runway_north(10);
  for (const int32_t index : {3, 23, -1, 1000}) {
    arr_runway_index = index;
    draw();
    EXPECT_EQ(text("16R"), nullptr) << index;
    EXPECT_TRUE(runway_polygons().empty()) << index;
  }
  // A designator longer than three characters is cut to three.
  std::strcpy(airport_slots[2].runways[2].designator, "16RXY");
  arr_runway_index = 2;
  draw();
  EXPECT_NE(text("16R"), nullptr);
  EXPECT_EQ(text("16RXY"), nullptr);
}

TEST_F(Du1000Runways, PlanPlacesTheRunwayNorthUpAndTurnsItByItsTrueHeading) {
  // The aircraft heads east; the runway lies 10 nm north of it, heading 160 magnetic, 10 east variation.
  heading_true = 90.0;
  heading_magnetic = 80.0;
  magnetic_variation = 10.0;
  runway_north(10);
  add_leg(0, "ORIG", 0.0, 0.0);
  add_leg(1, "CTR", 0.0, 0.0);
  active_wpt_index = 1;
  du1000_mode = 2;
  draw();
  const gp::DrawRecord* label = text("16R");
  ASSERT_NE(label, nullptr) << dump();
  const double w = 318, h = 310, fx = fx_of(w, h), fy = fy_of(w, h);
  const double k = 10.0 * 3.9 * (fx + fy) / 2.0;  // map units north of the centre
  // North of the plan's centre (159, 155), not to its left as a heading-up placement would put it.
  EXPECT_NEAR(label->device[0].X, 159 + 8 * fx * w / (w + h), 0.6);
  EXPECT_NEAR(label->device[0].Y, 155 - std::trunc(k) * h / (w + h), 0.6);
  // The outline is turned by 160 + 10 = 170 degrees.
  const auto polys = runway_polygons();
  ASSERT_EQ(polys.size(), 1u);
  const gp::PointF a = polys[0]->device[0], b = polys[0]->device[1];  // (0, 0) to (0, 5 fy)
  const double angle = std::atan2(-(b.X - a.X), b.Y - a.Y) * 180.0 / 3.14159265358979323846;
  EXPECT_NEAR(angle, 170.0, 2.0);
  // In the arc the same runway stands at its bearing from the heading, turned by 160 - 80.
  du1000_mode = 3;
  draw();
  const auto arc_polys = runway_polygons();
  ASSERT_EQ(arc_polys.size(), 1u);
  const gp::PointF c = arc_polys[0]->device[0], d = arc_polys[0]->device[1];
  EXPECT_NEAR(std::atan2(-(d.X - c.X), d.Y - c.Y) * 180.0 / 3.14159265358979323846, 80.0, 2.0);
  EXPECT_LT(c.X, 159.0);  // north is 90 degrees left of an east heading
}

TEST_F(Du1000Map, LayersLeaveTheTransformAsTheyFoundIt) {
  leg_north(0, "ORIG", -5.0);
  leg_north(1, "AAA", 5.0);
  active_wpt_index = 1;
  AirportSlot& slot = airport_slots[2];
  slot.runway_count = 1;
  std::strcpy(slot.runways[1].designator, "34");
  slot.runways[1].latitude = 0.1;
  arr_runway_index = 1;
  wind_speed = 20.0;
  state_.pixel_width = 318;
  state_.pixel_height = 310;
  surface_ = std::make_unique<gp::PixelSurface>(318, 310);
  gp::Graphics g(surface_->hdc());
  const auto check = [&](const char* what, auto&& call) {
    g.ResetTransform();
    g.ScaleTransform(1.5f, 0.75f);
    g.TranslateTransform(3.0f, 4.0f);
    gp::Matrix before, after;
    g.GetTransform(&before);
    call();
    g.GetTransform(&after);
    float a[6], b[6];
    before.GetElements(a);
    after.GetElements(b);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(a[i], b[i]) << what << " " << i;
  };
  for (const uint32_t mode : {2u, 3u}) {
    du1000_mode = mode;
    check("map", [&] { draw_map_layers_du1000(&state_, &g, 1, 3.9); });
    check("runway", [&] { draw_runway_marks_du1000(&state_, &g, 0, 0, 1, 1, 2, 3.9); });
    check("fields", [&] { draw_data_fields_du1000(&state_, &g); });
  }
}

TEST_F(Du1000Map, DistanceFieldMovesLeftByItsLength) {
  leg_north(0, "ORIG", -5.0);
  leg_north(1, "AAA", 5.0);
  active_wpt_index = 1;
  bearing_to_active_wpt = 5.0;
  const struct {
    double nm;
    const char* shown;
    double x;
  } cases[] = {{5, "5NM", 278.2}, {125, "125NM", 266.6}, {12.4, "12NM", 272.4}};
  for (const auto& c : cases) {
    dist_to_active_wpt = c.nm;
    draw();
    expect_text_at(text(c.shown), c.x, 24, 0.01);
  }
  EXPECT_NE(text_near("AAA", 255, 0), nullptr);
  EXPECT_NE(text_near("005\xC2\xB0", 270, 12), nullptr);
  expect_text_at(text(" 40"), 12, 162, 0.05);
  expect_text_at(text(" 20"), 68, 217, 0.05);
}

TEST_F(Du1000Map, SpeedsAndWindFields) {
  const struct {
    double gs, tas;
    const char *gs_text, *tas_text;
  } speeds[] = {{0.5, 0.0, "---", "---"}, {1.0, 0.1, "  1", "  0"}, {250.4, 262.0, "250", "262"}};
  for (const auto& c : speeds) {
    ground_speed = c.gs;
    true_airspeed = c.tas;
    draw();
    EXPECT_NE(text_near(c.gs_text, 40, 0), nullptr) << c.gs;
    EXPECT_NE(text_near(c.tas_text, 40, 15), nullptr) << c.tas;
  }
  const struct {
    double from, speed, heading;
    const char* shown;
    double turn;  // arrow rotation
  } winds[] = {{350, 20, 80, "350/20 ", 90}, {181, 5, 0, "181/5  ", 1}, {90, 0.5, 0, "---/---", NAN}};
  for (const auto& c : winds) {
    SCOPED_TRACE(c.shown);
    wind_direction_magnetic = c.from;
    wind_speed = c.speed;
    heading_magnetic = c.heading;
    draw();
    expect_text_at(text(c.shown), 0, 295, 0.05);
    const auto heads = rec_.of_kind(gp::RecordKind::FillPolygon);
    const gp::DrawRecord* head = nullptr;
    for (const gp::DrawRecord* r : heads) {
      if (r->color == kGreen) head = r;
    }
    if (std::isnan(c.turn)) {
      EXPECT_EQ(head, nullptr);
      continue;
    }
    ASSERT_NE(head, nullptr);
    const gp::PointF tip = rotated_point(20, 285, c.turn, 0, -8);
    EXPECT_NEAR(head->device[0].X, tip.X, 0.01);
    EXPECT_NEAR(head->device[0].Y, tip.Y, 0.01);
  }
}

TEST_F(Du1000Map, Nav1FieldsOfTheRose) {
  du1000_mode = 0;
  sim_.set_token_raw(49, 1);
  sim_.set_token_integer(24, 0x1095);
  nav1_obs = 5.0;
  const struct {
    int64_t flags;
    const char* kind;
    bool frequency, gs;
  } cases[] = {{0xC0, "ILS", true, true}, {0x80, "LOC", true, false}, {0x00, "VOR", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    sim_.set_token_integer(46, c.flags);
    draw();
    expect_text_at(text(c.kind), 150, 0, 0.05);
    EXPECT_EQ(text("110.95") != nullptr, c.frequency);
    EXPECT_EQ(text("G/S") != nullptr, c.gs);
    expect_text_at(text("005\xC2\xB0"), 280, 0, 0.05);
    EXPECT_NE(text("CRS"), nullptr);
    EXPECT_EQ(text(" 40"), nullptr);  // no range labels on the rose
  }
}

TEST_F(Du1000Map, EntryFormatsByMode) {
  // Plan with nothing to show: only the plan frame, no layer, no data fields.
  du1000_mode = 2;
  draw();
  EXPECT_EQ(text("GS"), nullptr);
  EXPECT_EQ(strokes(gp::RecordKind::DrawLine, kDuAmber).size(), 0u);
  // An unknown mode: background and data fields only.
  du1000_mode = 7;
  draw();
  EXPECT_NE(text("GS"), nullptr);
  EXPECT_EQ(count(gp::RecordKind::DrawEllipse), 0);
  // Draw mode 3 in the map format leaves out the boundaries but not the route.
  du1000_mode = 3;
  nd_boundaries_on = 1;
  leg_north(0, "ORIG", -5.0);
  leg_north(1, "AAA", 5.0);
  active_wpt_index = 1;
  draw(kDrawModeReduced);
  EXPECT_NE(text("AAA"), nullptr);
}

TEST_F(Du1000, WindowHandlerTogglesThePopup) {
  EXPECT_FALSE(sim_.window_visible(kDu1000Window));
  toggle_du1000_ehsi_window(0, 0, 0);
  EXPECT_TRUE(sim_.window_visible(kDu1000Window));
  toggle_du1000_ehsi_window(0, 0, 0);
  EXPECT_FALSE(sim_.window_visible(kDu1000Window));
}

}  // namespace
}  // namespace vyr::test

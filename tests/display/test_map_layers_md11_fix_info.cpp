// The MD-11 ND's FIX INFO layer: each fix marked by its kind with its ident, each radial drawn
// through the fix with its reciprocal, the label sides and pen by the side the radial lies on,
// and the station NAV 1 receives (same ident, DME within 5 nm) in magenta without its marks.
#include <cmath>
#include <string>

#include "display/map_layers.h"
#include "flightplan/holds.h"
#include "guidance/fms_state.h"
#include "nd/nd_state.h"
#include "tests/display/map_layer_fixture.h"

namespace vyr {
namespace {

using test::MapLayerTest;
namespace gp = gdiplus;

constexpr gp::ARGB kGreen = 0xFF00FA00u, kWhite = 0xFFDEE6E9u, kMagenta = 0xFFFF13D5u;
constexpr double kPxPerNm = 4.0;
// The fix lies 20 nm north of the aircraft (a 4 px/nm map): 80 px above the map centre (120, 200).
constexpr double kFixX = 120.0, kFixY = 120.0;

class Md11FixInfo : public MapLayerTest {
 protected:
  void SetUp() override {
    MapLayerTest::SetUp();
    surface(240, 258);
    aircraft_lat = kLat;
    aircraft_lon = kLon;
    md11nd_mode = 3;
    md11nd_range = 40.0;
    md11nd_center_x = 120;
    md11nd_center_y = 200;
    fix_info_table[1] = FixInfoEntry{};
    fix_info_table[2] = FixInfoEntry{};
    fix_info_table[1].ident = "SEA";
    // A little over 20 nm, so the truncated projection lands on whole pixel 80.
    offset(kLat, kLon, 0.0, 20.05, &fix_info_table[1].lat, &fix_info_table[1].lon);
    fix_info_table[1].kind = "V";
    nav1_dme_distance = 0.0;
  }
  void TearDown() override {
    fix_info_table[1] = FixInfoEntry{};
    MapLayerTest::TearDown();
  }
  void receive_nav1(const char* ident, uint32_t code, double dme) {
    sim_.set_token_raw(49, 1.0);
    sim_.set_token_integer(46, code);
    sim_.set_token_text(47, ident);
    nav1_dme_distance = dme;
  }
  void draw() { draw_fix_info_md11nd(&state, g(), kPxPerNm); }
  // Dashed lines of a colour that start or end at the fix.
  int radial_lines(gp::ARGB colour) const {
    int n = 0;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, colour, gp::DashStyleDash)) {
      if (r->device.size() < 2) continue;
      const auto at_fix = [](const gp::PointF& p) {
        return std::fabs(p.X - kFixX) < 0.6 && std::fabs(p.Y - kFixY) < 0.6;
      };
      if (at_fix(r->device[0]) || at_fix(r->device[1])) ++n;
    }
    return n;
  }
};

TEST_F(Md11FixInfo, FixMarkIdentCircleAndRing) {
  fix_info_table[1].rings[1].distance = 10.0;
  draw();
  test::expect_text_at(text("SEA"), kFixX + 8.0, kFixY - 7.0, 0.6);
  EXPECT_EQ(text("SEA")->color, kWhite);
  // The 16-px circle around the fix, solid green; the 10 nm ring dashed green.
  const auto solid = strokes(gp::RecordKind::DrawEllipse, kGreen, gp::DashStyleSolid);
  ASSERT_FALSE(solid.empty()) << dump();
  for (const gp::DrawRecord* r : solid) {
    EXPECT_NEAR(r->device[0].X, kFixX - 8.0, 0.6);
    EXPECT_NEAR(r->device[0].Y, kFixY - 8.0, 0.6);
  }
  const auto rings = strokes(gp::RecordKind::DrawEllipse, kGreen, gp::DashStyleDash);
  ASSERT_EQ(rings.size(), 1u) << dump();
  EXPECT_NEAR(rings[0]->device[0].X, kFixX - 40.0, 0.6);
  EXPECT_NEAR(rings[0]->device[0].Y, kFixY - 40.0, 0.6);
  EXPECT_NEAR(rings[0]->device[2].X - rings[0]->device[0].X, 80.0, 0.6);
  // A pair without a radial draws no radial line or label.
  EXPECT_EQ(radial_lines(kGreen) + radial_lines(kWhite), 0) << dump();
  EXPECT_EQ(string_count(), text_count("SEA"));
}

// Heading north: a radial on the right (270) draws white, its own label left of the fix; one on
// the left (090) draws green with the labels swapped. Both halves are drawn either way.
TEST_F(Md11FixInfo, RadialAndReciprocalBySide) {
  struct Case {
    double radial;
    gp::ARGB pen;
    const char* left_label;
    const char* right_label;
  };
  for (const Case& c : {Case{270.0, kWhite, "270R", "090"}, Case{90.0, kGreen, "270", "090R"}}) {
    SCOPED_TRACE(c.radial);
    fix_info_table[1].rings[1].radial = c.radial;
    surface(240, 258);
    draw();
    EXPECT_EQ(radial_lines(c.pen), 2) << dump();
    // The label 25 from the fix on its side (10 more to the left for the text's width).
    test::expect_text_at(text(c.left_label), kFixX - 35.0, kFixY, 0.6);
    test::expect_text_at(text(c.right_label), kFixX + 15.0, kFixY, 0.6);
    EXPECT_EQ(text(c.left_label)->color, kWhite);
  }
}

TEST_F(Md11FixInfo, TheReceivedStationIsMagentaWithoutItsMarks) {
  struct Case {
    const char* name;
    const char* ident;
    uint32_t code;
    double dme;
    bool tuned;
  };
  const Case cases[] = {
      {"same ident, DME 1 nm off", "SEA", 0, 21.0, true},
      {"same ident, DME 10 nm off", "SEA", 0, 30.0, false},
      {"another station", "OLM", 0, 20.0, false},
      {"a localizer", "SEA", 0x80, 20.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fix_info_table[1].rings[1].radial = 270.0;
    receive_nav1(c.ident, c.code, c.dme);
    surface(240, 258);
    draw();
    EXPECT_EQ(text("SEA") != nullptr, !c.tuned) << dump();
    EXPECT_EQ(strokes(gp::RecordKind::DrawEllipse, kGreen, gp::DashStyleSolid).empty(), c.tuned);
    EXPECT_EQ(radial_lines(kMagenta), c.tuned ? 2 : 0);
    EXPECT_EQ(radial_lines(kWhite), c.tuned ? 0 : 2);
    ASSERT_NE(text("270R"), nullptr);
    EXPECT_EQ(text("270R")->color, c.tuned ? kMagenta : kWhite);
  }
}

}  // namespace
}  // namespace vyr

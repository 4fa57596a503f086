// The MD-80 EHSI draw entry and its rose through the recorder: compass labels, the aircraft symbol,
// the radio texts and the formats an unknown mode or a bad range leave out.
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/nd/md80_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Md80, RoseLabelsAtHeadingZero) {
  heading_magnetic = 0.0;
  draw();
  EXPECT_EQ(md80_center_x, 133);
  EXPECT_EQ(md80_center_y, 116);
  // "N" straight up from the card centre (133, 114), "3" 30 degrees right, "33" 30 degrees left.
  expect_text_at(text("N"), 125, 49);
  const gp::PointF three = rotated_point(133, 114, 30, -8, -65);
  expect_text_at(text("3"), three.X, three.Y);
  const gp::PointF thirty_three = rotated_point(133, 114, 330, -8, -65);
  expect_text_at(text("33"), thirty_three.X, thirty_three.Y);
  const gp::PointF west = rotated_point(133, 114, 270, -7, -65);
  expect_text_at(text("W"), west.X, west.Y);
  EXPECT_EQ(text("N")->font.family, "Arial");
  EXPECT_FLOAT_EQ(text("N")->font.size, 12.0f);
  for (const char* label : {"E", "S", "6", "12", "15", "21", "24", "30"}) EXPECT_NE(text(label), nullptr) << label;
  expect_text_at(text("000"), 118, 5);
}

TEST_F(Md80, RoseCardTurnsWithTheHeadingButIndexMarksStay) {
  heading_magnetic = 90.0;
  draw();
  // East is at the top now; north 90 degrees to the left.
  expect_text_at(text("E"), 125, 49);
  const gp::PointF north = rotated_point(133, 114, -90, -8, -65);
  expect_text_at(text("N"), north.X, north.Y);
  expect_text_at(text("090"), 118, 5);
  // The eight index marks (0, -82)-(0, -91) about the card centre stay at fixed angles.
  for (int a = 0; a < 360; a += 45) {
    const gp::PointF p1 = rotated_point(133, 114, a, 0, -82);
    const gp::PointF p2 = rotated_point(133, 114, a, 0, -91);
    EXPECT_NE(line_near(kWhite, p1.X, p1.Y, p2.X, p2.Y), nullptr) << a;
  }
}

TEST_F(Md80, RoseAircraftSymbolAtTheCompassCentre) {
  draw();
  EXPECT_NE(line_near(kWhite, 133, 106, 133, 126), nullptr) << dump();
  EXPECT_NE(line_near(kWhite, 123, 116, 143, 116), nullptr);
  EXPECT_NE(line_near(kWhite, 128, 126, 138, 126), nullptr);
}

TEST_F(Md80, RoseDmeTextsOnlyForAReceivedDistance) {
  nav1_dme_distance = 0.0;
  nav2_dme_distance = 12.34;
  draw();
  EXPECT_EQ(text("DME1"), nullptr);
  expect_text_at(text("12.3"), 225, 0);
  expect_text_at(text("DME2"), 225, 15);
}

TEST_F(Md80, RoseAdfNeedsBothTheSwitchAndASignal) {
  md80_adf_pointer_on = 1;
  adf_signal = 0.0;
  draw();
  EXPECT_EQ(text("ADF1"), nullptr);
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kCyan).empty());
  adf_signal = 1.0;
  draw();
  expect_text_at(text("ADF1"), 5, 180);
  EXPECT_FALSE(strokes(gp::RecordKind::DrawLine, kCyan).empty());
}

TEST_F(Md80, RoseWindSpeedAndArrow) {
  wind_speed = 12.0;
  wind_direction_magnetic = 190.0;  // arrow rotated by 10 with the heading at 0
  draw();
  expect_text_at(text("12"), 10, 150);
  const gp::PointF tip = rotated_point(10, 140, 10, 0, -10);
  const gp::PointF tail = rotated_point(10, 140, 10, 0, 10);
  EXPECT_NE(line_near(kWhite, 10, 140, tail.X, tail.Y), nullptr);
  EXPECT_NE(line_near(kWhite, 10, 140, tip.X, tip.Y), nullptr);
}

TEST_F(Md80, WildNeedleValuesDrawWithoutOverflow) {
  sim_.set_token_raw(49, 1.0);  // a NAV 1 station is received
  nav1_course_deviation = std::numeric_limits<double>::infinity();
  nav1_glideslope_deviation = -1e300;
  heading_magnetic = std::numeric_limits<double>::quiet_NaN();
  draw();
  EXPECT_NE(text("N"), nullptr);
}

TEST_F(Md80, UnknownModeDrawsOnlyTheBackground) {
  md80_mode = 5;
  draw();
  EXPECT_EQ(string_count(), 0);
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kWhite).empty());
  EXPECT_GT(rec_.count(gp::RecordKind::FillRectangle), 0);
}

TEST_F(Md80, UnpoweredOrClearOnlyDrawsNothing) {
  display_power = 0;
  draw();
  EXPECT_EQ(string_count(), 0);
  display_power = 1;
  draw(kDrawModeClearOnly);
  EXPECT_EQ(string_count(), 0);
}

// The entry clears the surface to transparent black before it looks at the power and the draw
// mode; an unpowered or clear-only frame then clears it a second time and ends.
TEST_F(Md80, ClearsTheSurfaceFirstAndTwiceWhenItDrawsNothing) {
  struct Case { int32_t power; uint32_t draw_mode; const char* start; };
  const Case cases[] = {
      {1, kDrawModeNormal, "CreateGraphics SetSmoothingMode Clear SetTextRenderingHint "},
      {1, kDrawModeReduced, "CreateGraphics SetSmoothingMode Clear SetTextRenderingHint "},
      {0, kDrawModeNormal, "CreateGraphics SetSmoothingMode Clear Clear DeleteGraphics "},
      {1, kDrawModeClearOnly, "CreateGraphics SetSmoothingMode Clear Clear DeleteGraphics "},
  };
  for (const auto& [w, h] : {std::pair{266, 232}, std::pair{532, 348}}) {
    for (const Case& c : cases) {
      display_power = c.power;
      draw(c.draw_mode, w, h);
      std::string kinds;
      for (const gp::DrawRecord* r : recorded()) kinds += std::string(gp::record_kind_name(r->kind)) + " ";
      EXPECT_EQ(kinds.substr(0, std::string(c.start).size()), c.start) << c.power << " " << c.draw_mode << " " << w;
      const std::vector<const gp::DrawRecord*> clears = of(gp::RecordKind::Clear);
      ASSERT_FALSE(clears.empty());
      EXPECT_EQ(clears.front()->color, 0x00000000u);
      if (c.power == 0 || c.draw_mode == kDrawModeClearOnly) {
        ASSERT_EQ(clears.size(), 2u);
        EXPECT_EQ(clears.back()->color, 0x00000000u);
        EXPECT_EQ(string_count(), 0);
      } else {
        // Then the opaque background as on every display.
        ASSERT_EQ(clears.size(), 2u);
        EXPECT_EQ(clears.back()->color, 0xFF000000u);
        EXPECT_GT(string_count(), 0);
      }
    }
  }
}

TEST_F(Md80, MapModesSetTheCompassCentre) {
  for (const uint32_t mode : {1u, 2u, 3u}) {
    md80_mode = mode;
    md80_center_y = 0;
    draw();
    EXPECT_EQ(md80_center_x, 133) << mode;
    // The plan view moves the centre up for the rest of its frame.
    EXPECT_EQ(md80_center_y, mode == 2 ? 134 : 204) << mode;
  }
}

TEST(Md80Tools, WindArrowAngle) {
  struct Case { double wind, heading, angle; };
  for (const Case c : {Case{190, 0, 10}, Case{180, 0, 360}, Case{0, 0, 180}, Case{270, 90, 0}}) {
    EXPECT_DOUBLE_EQ(md80_tools::wind_arrow_angle(c.wind, c.heading), c.angle) << c.wind;
  }
}

TEST(Md80Tools, ToFromTest) {
  EXPECT_FALSE(md80_tools::nav1_to(170, 10, 0));   // b = 180: FROM
  EXPECT_TRUE(md80_tools::nav1_to(0, 10, 0));      // b = 10: TO
  EXPECT_TRUE(md80_tools::nav1_to(350, 20, 10));   // b = 370 - 360 = 10
}

}  // namespace
}  // namespace vyr::test

// The MD-11 ND compass through the recorder: the arc and rose scales, heading bug, track
// diamond, traffic ring, bearing pointers and the course pointer with its TO/FROM triangle.
#include <cmath>

#include "display/display_state.h"
#include "tests/nd/md11nd_fixture.h"

namespace vyr::test {
namespace {

// Labels are tens of degrees, and the limit is strict. At heading 0 the marks 30 to 06 lie at most
// 60 degrees off and are drawn, while 07 and 29, exactly 70 degrees off, are not.
TEST_F(Md11nd, MapArcLabelsWithinSeventyDegreesOfTheHeading) {
  md11nd_mode = 3;
  heading_magnetic = 0.0;
  draw();
  for (const char* label : {"30", "31", "32", "33", "34", "35", "00", "01", "02", "03", "04", "05", "06"}) {
    EXPECT_NE(text(label), nullptr) << label;
  }
  EXPECT_EQ(text("07"), nullptr);
  EXPECT_EQ(text("29"), nullptr);
  expect_text_at(text("00"), 113, 34, 0.05);
  // The label turns with its tick: its unrotated origin, 7 left of and 144 above the centre (120,
  // 178), gives (113, 34) for "00" and is swung by 30 degrees for "03".
  const gp::PointF p = rotated_point(120, 178, 30, -7, -144);
  expect_text_at(text("03"), p.X, p.Y, 0.05);
  EXPECT_EQ(text("03")->font.family, "QV Arial");
  EXPECT_FLOAT_EQ(text("03")->font.size, 10.0f);
  // Ticks from 295 to 65 in fives: 27 of them, 290 and 70 left out.
  int ticks = 0;
  // World coordinates are taken before the rotation, so each tick has the same ends, (0, -143) and
  // (0, -150), wherever it lands on screen. From 65 left to 65 right in fives makes 130 / 5 + 1 =
  // 27.
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) {
    if (r->world.size() == 2 && r->world[0].X == 0 && r->world[0].Y == -143 && r->world[1].Y == -150) ++ticks;
  }
  EXPECT_EQ(ticks, 27);
}

TEST_F(Md11nd, MapArcFollowsTheHeading) {
  md11nd_mode = 3;
  heading_magnetic = 90.0;
  draw();
  expect_text_at(text("09"), 113, 34, 0.05);
  EXPECT_EQ(text("00"), nullptr);
  EXPECT_NE(text("15"), nullptr);
  EXPECT_EQ(text("16"), nullptr);  // 70 degrees off is outside
}

// With the track equal to the heading the diamond is not turned, so its height can be read
// straight from device Y: 29 to 41 is 149 to 137 units above the centre at 178.
TEST_F(Md11nd, TrackDiamondSitsUnderTheArcTop) {
  md11nd_mode = 3;
  heading_magnetic = 40.0;
  ground_track = 40.0;
  draw();
  const auto green = strokes(gp::RecordKind::DrawLines, kGreen);
  ASSERT_EQ(green.size(), 1u);
  float top = 1e9f, bottom = -1e9f;
  for (const gp::PointF& p : green[0]->device) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  EXPECT_NEAR(top, 29.0, 0.01);
  EXPECT_NEAR(bottom, 41.0, 0.01);
}

// The scale is the arc radius over the range, 150 / 10 = 15 units per mile, which puts the glyph
// at 2 * 15 + 5 = 35 above the centre. Either a longer range or TCAS off removes all twelve.
TEST_F(Md11nd, TrafficRingOnlyAtTenMilesWithTcas) {
  md11nd_mode = 3;
  md11nd_range = 10.0;
  nd_tcas_on = 1;
  draw();
  EXPECT_EQ(text_count("*"), 12);
  // 2 nm at 15 units per nm, 5 more for the glyph.
  expect_text_at(text("*"), 120, 178 - 35, 0.05);
  md11nd_range = 20.0;
  draw();
  EXPECT_EQ(text_count("*"), 0);
  md11nd_range = 10.0;
  nd_tcas_on = 0;
  draw();
  EXPECT_EQ(text_count("*"), 0);
}

// Near the nose the pointer runs from 70 out to 145 units; further round it shrinks to the stretch
// between 72 and 40. The cases -30 and 330 are the same direction, so the choice of form has to
// survive an unnormalized bearing.
TEST_F(Md11nd, MapFirstPointerLongAndShortForms) {
  md11nd_mode = 3;
  md11nd_vor1_pointer_on = 1;
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  struct Case {
    double rel;
    bool long_form;
  };
  for (const Case c : {Case{-30.0, true}, Case{330.0, true}, Case{80.0, false}, Case{200.0, false}}) {
    nav1_relative_bearing = c.rel;
    draw();
    const gp::PointF a = rotated_point(120, 178, c.rel, 0, c.long_form ? -70 : -72);
    const gp::PointF b = rotated_point(120, 178, c.rel, 0, c.long_form ? -145 : -40);
    EXPECT_NE(line_near(kCyan, a.X, a.Y, b.X, b.Y, 0.05), nullptr) << c.rel;
  }
  // Not received: no pointer.
  sim_.set_token_raw(kNav1SignalToken, 0.0);
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kCyan).empty());
}

// Blue lines but the source legend's arrow, which has the same colour.
int compass_blue_lines(const std::vector<const gp::DrawRecord*>& lines) {
  // The legend's arrow is recognised by its start at (80, 252) in world coordinates. Without this
  // exclusion the counts below would include a line that belongs to the data fields.
  int n = 0;
  for (const gp::DrawRecord* r : lines) n += !(r->world[0].X == 80 && r->world[0].Y == 252);
  return n;
}

// A signal of 0.5 is enough for the rose but not for the arc, which needs 1.5 here. The arc then
// draws 3 lines against the rose's 6, since it has no tail.
TEST_F(Md11nd, AdfPointerNeedsAStrongerSignalOnTheArc) {
  md11nd_adf1_pointer_on = 1;
  adf_signal = 0.5;
  adf_relative_bearing = 10.0;
  md11nd_mode = 3;
  draw();
  EXPECT_EQ(compass_blue_lines(strokes(gp::RecordKind::DrawLine, kCyan)), 0);
  md11nd_mode = 1;
  draw();
  EXPECT_EQ(compass_blue_lines(strokes(gp::RecordKind::DrawLine, kCyan)), 6);  // head and tail
  md11nd_mode = 3;
  adf_signal = 1.5;
  draw();
  EXPECT_EQ(compass_blue_lines(strokes(gp::RecordKind::DrawLine, kCyan)), 3);
}

// The panel's buttons never leave both flags set, so the test sets them directly to pin the
// priority, which differs by format. The two bearings are 90 degrees apart so that the source
// drawn can be told by its direction.
TEST_F(Md11nd, BothFirstPointerFlagsArcShowsAdfRoseShowsNav1) {
  md11nd_adf1_pointer_on = 1;
  md11nd_vor1_pointer_on = 1;
  adf_signal = 2.0;
  adf_relative_bearing = 90.0;
  nav1_relative_bearing = 0.0;
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  md11nd_mode = 3;
  draw();
  gp::PointF a = rotated_point(120, 178, 90, 0, -72);
  EXPECT_NE(line_near(kCyan, a.X, a.Y, 120 + 40, 178, 0.05), nullptr);
  md11nd_mode = 1;
  draw();
  EXPECT_NE(line_near(kCyan, 120, 178 - 72, 120, 178 - 40, 0.05), nullptr);
}

TEST_F(Md11nd, SecondPointerIsGreenAndDouble) {
  md11nd_vor2_pointer_on = 1;
  sim_.set_token_raw(kNav2SignalToken, 1.0);
  nav2_relative_bearing = 0.0;
  md11nd_mode = 3;
  draw();
  EXPECT_NE(line_near(kGreen, 118, 178 - 130, 118, 178 - 70, 0.05), nullptr);
  md11nd_mode = 4;
  draw();
  EXPECT_NE(line_near(kGreen, 120, 178 + 57, 120, 178 + 72, 0.05), nullptr);  // rose tail
}

TEST_F(Md11nd, RoseLabelsEveryThirtyDegrees) {
  md11nd_mode = 1;
  heading_magnetic = 0.0;
  draw();
  // A count of exactly one per label also catches a label drawn twice where the full circle closes
  // on itself.
  for (const char* label : {"00", "03", "06", "09", "12", "15", "18", "21", "24", "27", "30", "33"}) {
    EXPECT_EQ(text_count(label), 1) << label;
  }
  EXPECT_EQ(text("01"), nullptr);
  expect_text_at(text("00"), 113, 178 - 74, 0.05);
  EXPECT_FLOAT_EQ(text("00")->font.size, 9.0f);
  // Plain rose: no course pointer.
  EXPECT_TRUE(fills(gp::RecordKind::FillPolygon, kMagenta).empty());
}

TEST_F(Md11nd, VorModeToAndFromTriangle) {
  md11nd_mode = 4;
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  heading_magnetic = 0.0;
  nav1_relative_bearing = 355.0;  // station bearing 355
  nav1_course_deviation = 0.0;
  struct Case {
    double course;
    bool to;
  };
  // The station bears 355. Course 5 is 10 degrees from it, which is TO, although plain subtraction
  // gives 350; the difference has to be wrapped across north. Course 185 is 170 degrees away,
  // which is FROM. The first vertex lies 32 units above or below the centre accordingly.
  for (const Case c : {Case{5.0, true}, Case{185.0, false}}) {
    nav1_obs = c.course;
    draw();
    bool found = false;
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillPolygon, kWhite)) {
      if (r->world.size() == 3 && r->world[0].X == 0 && r->world[0].Y == (c.to ? -32 : 32)) found = true;
    }
    EXPECT_TRUE(found) << c.course;
    EXPECT_EQ(fills(gp::RecordKind::FillPolygon, kMagenta).size(), 1u);
  }
}

// Full scale is 127 for 50 units: 63.5 * 50 / 127 = 25, so x = 120 + 25 = 145. For -12 the result
// -4.72 is cut toward zero to -4, x = 116; rounding or flooring would give 115.
TEST_F(Md11nd, VorModeDeviationBarTruncated) {
  md11nd_mode = 4;
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  nav1_obs = 0.0;
  nav1_course_deviation = 63.5;  // 25 units
  draw();
  EXPECT_NE(line_near(kMagenta, 145, 178 - 30, 145, 178 + 30, 0.05), nullptr);
  nav1_course_deviation = -12.0;  // -4.72 -> -4
  draw();
  EXPECT_NE(line_near(kMagenta, 116, 178 - 30, 116, 178 + 30, 0.05), nullptr);
}

TEST_F(Md11nd, ApproachModeBarOnlyOnALocalizer) {
  md11nd_mode = 5;
  sim_.set_token_raw(kNav1SignalToken, 1.0);
  nav1_obs = 0.0;
  // By the same scale 25.4 is 10 units, so the bar would stand at x 130. Only the 0x80 flag
  // differs between the two draws.
  nav1_course_deviation = 25.4;
  draw();
  EXPECT_EQ(line_near(kMagenta, 130, 148, 130, 208, 0.05), nullptr);
  EXPECT_EQ(fills(gp::RecordKind::FillPolygon, kMagenta).size(), 1u);  // pointer head still drawn
  sim_.set_token_integer(kNav1FlagsToken, 0x80);
  draw();
  EXPECT_NE(line_near(kMagenta, 130, 148, 130, 208, 0.05), nullptr);
}

}  // namespace
}  // namespace vyr::test

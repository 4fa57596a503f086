// DU-1000 EHSI compass formats through the recorder: card marks and labels of the rose and the
// arc, the TO/FROM head, the heading bug on and off the arc, the level-off arc and the plan frame.
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "guidance/tick_actions.h"
#include "tests/nd/du1000_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Du1000, RoseLabelsStandUprightAtTheirMarksAtTwoSizes) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    heading_magnetic = 0.0;
    draw(1, 318 * scale, 310 * scale);
    // "0" stands at the top, 123 above the centre and upright; "3" 30 degrees to the right.
    expect_text_at(text("0"), (159 - 6) * scale, (155 - 123 - 8) * scale, 0.05 * scale);
    const gp::PointF three = rotated_point(159, 155, 30, 0, -123);
    expect_text_at(text("3"), (three.X - 6) * scale, (three.Y - 8) * scale, 0.05 * scale);
    expect_text_at(text("9"), (159 + 123 - 6) * scale, (155 - 8) * scale, 0.05 * scale);
    // 36 marks on the card; every third is long.
    int long_marks = 0, short_marks = 0;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) {
      const double len = std::hypot(r->world[1].X - r->world[0].X, r->world[1].Y - r->world[0].Y);
      if (r->world[0].Y == -100 && len == 10) ++long_marks;
      if (r->world[0].Y == -100 && len == 5) ++short_marks;
    }
    EXPECT_EQ(long_marks, 12);
    EXPECT_EQ(short_marks, 24);
  }
}

TEST_F(Du1000, ArcMarksOnlyWithin55DegreesOfTheNose) {
  du1000_mode = 1;
  heading_magnetic = 0.0;
  draw();
  for (const char* shown : {"31", "32", "33", "34", "35", "0", "1", "2", "3", "4", "5"}) {
    EXPECT_NE(text(shown), nullptr) << shown;
  }
  for (const char* hidden : {"30", "6"}) EXPECT_EQ(text(hidden), nullptr) << hidden;
  // Marks at 310 .. 355 and 0 .. 50: 21 of them; 305 and 55 are left out.
  int marks = 0;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite)) marks += r->world[0].Y == -234;
  EXPECT_EQ(marks, 21);
  // The label leans with its mark: "1" 10 degrees right of the nose.
  const gp::PointF one = rotated_point(159, 272, 10, -6, -258);
  expect_text_at(text("1"), one.X, one.Y, 0.05);
}

TEST_F(Du1000, RoseToFromHeadTakesTheShortWayRound) {
  const struct {
    double relative, heading, obs;
    bool to;
  } cases[] = {
      {30, 340, 10, true},    // station bearing 10: on course
      {10, 340, 10, true},    // station bearing 350 against course 10: 20 degrees apart
      {-20, 20, 340, true},   // station bearing 0 against course 340
      {180, 0, 0, false},     // behind
      {100, 0, 0, false},
      {80, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.relative << " " << c.heading << " " << c.obs);
    nav1_relative_bearing = c.relative;
    heading_magnetic = c.heading;
    nav1_obs = c.obs;
    nav1_course_deviation = 0.0;
    draw();
    bool head_up = false, head_down = false;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kCyan)) {
      if (r->world[0].X == -5 && r->world[0].Y == -25 && r->world[1].Y == -30) head_up = true;
      if (r->world[0].X == -5 && r->world[0].Y == 25 && r->world[1].Y == 30) head_down = true;
    }
    EXPECT_EQ(head_up, c.to);
    EXPECT_EQ(head_down, !c.to);
  }
}

TEST_F(Du1000, RoseDeviationBarAndPointers) {
  nav1_course_deviation = 127.0;
  adf_signal = 1.0;
  draw();
  bool bar = false;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kCyan)) {
    bar = bar || (r->world[0].X == 80 && r->world[0].Y == -30 && r->world[1].X == 80 && r->world[1].Y == 30);
  }
  EXPECT_TRUE(bar);
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kGreen).empty());  // ADF signal 1.0: no pointer
  adf_signal = 2.0;
  draw();
  EXPECT_FALSE(strokes(gp::RecordKind::DrawLine, kGreen).empty());
}

TEST_F(Du1000, ArcHeadingBugOnOrOffTheArc) {
  du1000_mode = 1;
  const struct {
    double heading, bug;
    bool text;
    double angle;  // rotation of the text frame or of the bug line
  } cases[] = {{100, 150, true, 40}, {100, 130, false, 30}, {10, 340, false, -30}, {10, 300, true, -40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " " << c.bug);
    heading_magnetic = c.heading;
    heading_bug = c.bug;
    draw();
    const gp::DrawRecord* value = text(format_label(8, "%03.0f", c.bug));
    if (c.text) {
      const gp::PointF p = rotated_point(159, 272, c.angle, -10, -230);
      expect_text_at(value, p.X, p.Y, 0.05);
    } else {
      EXPECT_EQ(value, nullptr);
      const gp::PointF a = rotated_point(159, 272, c.angle, 0, -234), b = rotated_point(159, 272, c.angle, 0, -260);
      const gp::DrawRecord* bug = line_near(kCyan, a.X, a.Y, b.X, b.Y, 0.05);
      ASSERT_NE(bug, nullptr) << dump();
      EXPECT_FLOAT_EQ(bug->pen.width, 3.0f);
    }
  }
}

TEST_F(Du1000, LevelOffArcOnlyDescendingInTheMapFormat) {
  du1000_mode = 3;
  ap_master = 1.0;
  ap_altitude_hold = 1.0;
  indicated_altitude = 15000.0;
  ap_altitude_bug = 10000.0;
  vertical_speed = -1500.0;
  ground_speed = 300.0;
  draw();
  const auto arcs = strokes(gp::RecordKind::DrawArc, kGreen);
  ASSERT_EQ(arcs.size(), 1u) << dump();
  // 16.67 nm ahead at 3.9 px per nm.
  EXPECT_EQ(arcs[0]->args[1], -65.0);
  EXPECT_EQ(arcs[0]->args[4], 220.0);
  EXPECT_EQ(arcs[0]->args[5], 100.0);
  vertical_speed = 1500.0;
  ap_altitude_bug = 20000.0;
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawArc, kGreen).empty());
  du1000_mode = 1;
  vertical_speed = -1500.0;
  ap_altitude_bug = 10000.0;
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawArc, kGreen).empty());
}

TEST_F(Du1000, ArcRadioLabelsByStation) {
  du1000_mode = 1;
  sim_.set_token_raw(49, 1);  // NAV1 received
  sim_.set_token_integer(24, 0x0950);
  sim_.set_token_integer(46, 0x00);  // a VOR
  draw();
  expect_text_at(text("VOR"), 159 - 10, 272 - 195, 0.05);
  EXPECT_EQ(text("109.50"), nullptr);
  sim_.set_token_integer(46, 0x80);  // a localizer
  draw();
  expect_text_at(text("LOC"), 159 - 10, 272 - 195, 0.05);
  expect_text_at(text("109.50"), 159 - 20, 272 - 180, 0.05);
  EXPECT_EQ(text("G/S"), nullptr);
}

TEST_F(Du1000, PlanFrameCirclesAndCompassPoints) {
  du1000_mode = 2;
  draw();
  const auto circles = strokes(gp::RecordKind::DrawEllipse, kWhite);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(circles[0]->device[0].X, 159 - 140, 0.01);
  EXPECT_NEAR(circles[1]->device[0].X, 159 - 70, 0.01);
  expect_text_at(text("N"), 164, 20, 0.05);
  expect_text_at(text("E"), 282, 135, 0.05);
  // Outward arrowheads at N and E.
  EXPECT_NE(line_near(kGreen, 159, 155 - 120, 159, 155 - 137, 0.05), nullptr);
  EXPECT_NE(line_near(kGreen, 159 + 120, 155, 159 + 137, 155, 0.05), nullptr);
  // No heading, no data fields.
  EXPECT_EQ(text("GS"), nullptr);
}

}  // namespace
}  // namespace vyr::test

// The C-17 MFD HSI (format 0) through the recorder: the compass card and its labels, TO/FROM, the
// NAV1 source and identifier, the deviation bar, the glideslope scale, the bugs and the pointers.
#include "tests/mfd/c17mfd_fixture.h"

namespace vyr::test {
namespace {

// Each test writes the simulated inputs, calls draw(), and then searches the recorder for text and
// line strokes at the places they should occupy. Expected places are worked out in the gauge's
// design units from the card centre, with rotated_point turning a point of the unrotated card to
// its angle. Inputs must be set before draw(), because the checks read only what was recorded.
// Absence matters as much as presence, so several tests also expect a lookup to return null.
class C17Hsi : public C17mfd {
 protected:
  void SetUp() override {
    C17mfd::SetUp();
    // The base setup leaves MFD 1 on format 1, so this assignment has to follow it or the HSI
    // would not be the format drawn.
    c17mfd1_format = 0;
  }
  static constexpr double kCx = 122, kCy = 121;
};

TEST_F(C17Hsi, CompassLabelsStandUprightAroundTheCard) {
  for (const double heading : {0.0, 90.0, 215.0}) {
    heading_magnetic = heading;
    draw();
    const char* labels[12] = {"N", "03", "06", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
      SCOPED_TRACE(testing::Message() << "heading " << heading << " label " << labels[i]);
      // A label's anchor turns with the card, but the text offset is added after the rotation,
      // which keeps the letters upright. At heading 90, "E" (i = 3) has angle 0, so its anchor is
      // (122, 51) and its text starts at (112, 44).
      const gp::PointF at = rotated_point(kCx, kCy, 30.0 * i - heading, 0, -70);
      const double dx = i == 6 ? -7 : -10;  // "S" sits 3 units further right
      expect_text_at(text(labels[i]), at.X + dx, at.Y - 7, 0.05);
    }
  }
}

TEST_F(C17Hsi, ToFromComparesTheStationBearingTheShortWayRound) {
  // TO and FROM are drawn only while NAV1 is received.
  nav1_received(true);
  struct Case {
    double relative, heading, course;
    const char* shown;
  };
  // Station bearing is relative bearing plus heading, and its difference from the course is taken
  // within 180 degrees. 350 against 10 differs by 20, not 340, so TO; 270 + 180 wraps to 90, which
  // is 10 from course 100, so TO. 80 gives TO and 100 gives FROM.
  const Case cases[] = {{350, 0, 10, "TO"},  {10, 0, 350, "TO"},   {100, 0, 0, "FROM"}, {80, 0, 0, "TO"},
                        {180, 90, 270, "TO"}, {0, 90, 270, "FROM"}, {270, 180, 100, "TO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.relative << " + " << c.heading << " vs " << c.course);
    nav1_relative_bearing = c.relative;
    heading_magnetic = c.heading;
    nav1_obs = c.course;
    draw();
    const char* other = std::string(c.shown) == "TO" ? "FROM" : "TO";
    expect_text_at(text(c.shown), kCx - 120, kCy + 80);
    EXPECT_EQ(text(other), nullptr);
  }
}

TEST_F(C17Hsi, Nav1SourceIdentAndPointerFollowTheStationKind) {
  struct Case {
    uint32_t code;
    const char* source;
    bool glideslope_scale, bearing_pointer;
  };
  // In these cases 0x40 brings the ILS label and the glideslope scale, whether or not 0x80 is set,
  // while 0x80 removes the bearing pointer. 0x80 alone gives LOC-1.
  const Case cases[] = {{0x00, "VOR-1", false, true}, {0x80, "LOC-1", false, false}, {0xC0, "ILS-1", true, false},
                        {0x40, "ILS-1", true, true}};
  sim_.set_token_text(kNav1IdentToken, "IPDX");
  heading_magnetic = 0.0;
  nav1_relative_bearing = 40.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    nav1_received(true, c.code);
    draw();
    expect_text_at(text(c.source), kCx + 80, kCy + 80);
    expect_text_at(text("IPDX"), kCx + 90, kCy + 110);
    // The glideslope mark outline (111, 23) .. (119, 27).
    EXPECT_EQ(line_near(kWhite, kCx + 111, kCy + 23, kCx + 111, kCy + 27) != nullptr, c.glideslope_scale);
    // The pointer's head runs from (0, -55) to (0, -90), turned to the station at 40 degrees.
    const gp::PointF a = rotated_point(kCx, kCy, 40, 0, -55), b = rotated_point(kCx, kCy, 40, 0, -90);
    // Comparing the lookup with the flag checks both ways: the pointer must be there when expected
    // and missing otherwise.
    EXPECT_EQ(line_near(kC17Cyan, a.X, a.Y, b.X, b.Y) != nullptr, c.bearing_pointer);
  }
}

TEST_F(C17Hsi, WithoutNav1OnlyTheCourseIndicatorAndFixedFieldsRemain) {
  nav1_received(false);
  nav1_obs = 45.0;
  ground_speed = 251.4;
  draw();
  for (const char* absent : {"DIST", "TO", "FROM", "VOR-1", "LOC-1", "ILS-1"}) EXPECT_EQ(text(absent), nullptr) << absent;
  // The course is padded to three digits.
  expect_text_at(text("045"), kCx + 93, kCy - 118);
  expect_text_at(text("GS 251"), kCx - 120, kCy + 110);
  const gp::PointF a = rotated_point(kCx, kCy, 45, 0, -30), b = rotated_point(kCx, kCy, 45, 0, -90);
  EXPECT_NE(line_near(kMagenta, a.X, a.Y, b.X, b.Y), nullptr);
}

TEST_F(C17Hsi, TheIdentifierIsReadForAtMostEightBytes) {
  nav1_received(true);
  const struct {
    const char* given;
    const char* shown;
  } cases[] = {{"ABCDEFGHIJKLMNOP", "ABCDEFGH"}, {"SEA", "SEA"}};
  for (const auto& c : cases) {
    sim_.set_token_text(kNav1IdentToken, c.given);
    draw();
    expect_text_at(text(c.shown), kCx + 90, kCy + 110);
  }
  // A host that answers with a number has no text: nothing is read through it.
  sim_.set_token_raw(kNav1IdentToken, 12345.0);
  draw();
  EXPECT_TRUE(rec_.failures().empty());
  // Losing the identifier must not take the other NAV1 fields with it.
  EXPECT_NE(text("VOR-1"), nullptr);
}

TEST_F(C17Hsi, DeviationBarAndGlideslopeDiamondMoveByTheirScales) {
  nav1_received(true, 0x40);
  const struct {
    double course_dev, gs_dev;
    // Full deviation of 127 moves the bar 50 units and the diamond 40 from its rest at 29. So
    // 31.75 gives 29 + 10 = 39, and -200 gives -78.7, cut toward zero to -78: the bar is not held
    // at 50.
    int32_t bar_x, diamond_y;
  } cases[] = {{0, 0, 0, 29}, {127, 0, 50, 29}, {-63.5, 31.75, -25, 39}, {-200, -127, -78, -11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.course_dev);
    nav1_course_deviation = c.course_dev;
    nav1_glideslope_deviation = c.gs_dev;
    draw();
    EXPECT_NE(line_near(kMagenta, kCx + c.bar_x, kCy - 30, kCx + c.bar_x, kCy + 30), nullptr) << dump();
    bool diamond = false;
    // Other polygons may be filled too, so colour, point count and the second vertex together pick
    // out the diamond. That vertex keeps its x at 110 while its y follows the deviation.
    for (const gp::DrawRecord* f : rec_.of_kind(gp::RecordKind::FillPolygon)) {
      diamond |= f->color == kMagenta && f->device.size() == 4 && std::fabs(f->device[1].Y - (kCy + c.diamond_y)) < 0.01 &&
                 std::fabs(f->device[1].X - (kCx + 110)) < 0.01;
    }
    EXPECT_TRUE(diamond);
  }
}

TEST_F(C17Hsi, BugTrackAndPointersTurnToTheirValues) {
  heading_magnetic = 90.0;
  heading_bug = 120.0;
  ground_track = 80.0;
  adf_signal = 0.0;
  draw();
  // Bug: 30 degrees right of the lubber line; track marker 10 left.
  const gp::PointF b0 = rotated_point(kCx, kCy, 30, 0, -90), b1 = rotated_point(kCx, kCy, 30, -5, -90);
  EXPECT_NE(line_near(kC17Cyan, b0.X, b0.Y, b1.X, b1.Y), nullptr);
  const gp::PointF t0 = rotated_point(kCx, kCy, -10, 0, -90), t1 = rotated_point(kCx, kCy, -10, -4, -94);
  EXPECT_NE(line_near(kGreen, t0.X, t0.Y, t1.X, t1.Y), nullptr);
  // No ADF signal and no NAV2: neither pointer.
  const gp::PointF adf = rotated_point(kCx, kCy, 0, 0, 60);
  EXPECT_EQ(line_near(kC17Cyan, adf.X, adf.Y, kCx, kCy + 90), nullptr);
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLines, kGreen).size() == 1);  // the track marker only
  adf_signal = 1.0;
  // This bearing is already relative to the nose, so the heading of 90 is not subtracted: -20 is
  // the 340 used below.
  adf_relative_bearing = -20.0;
  sim_.set_token_raw(kNav2SignalToken, 1.0);
  nav2_relative_bearing = 300.0;  // station at 30, 60 degrees left
  draw();
  const gp::PointF a0 = rotated_point(kCx, kCy, 340, 0, -60), a1 = rotated_point(kCx, kCy, 340, 0, -90);
  EXPECT_NE(line_near(kC17Cyan, a0.X, a0.Y, a1.X, a1.Y), nullptr);
  const gp::PointF n0 = rotated_point(kCx, kCy, -60, 0, -60), n1 = rotated_point(kCx, kCy, -60, 0, -90);
  EXPECT_NE(line_near(kGreen, n0.X, n0.Y, n1.X, n1.Y), nullptr);
}

TEST_F(C17Hsi, DrawsAtTwiceTheSizeInTheSamePlaces) {
  heading_magnetic = 0.0;
  draw(1, 492, 482);
  // The offsets are those of the compass label test at heading 0, (112, 44), doubled to (224, 88).
  expect_text_at(text("N"), 2 * (kCx - 10), 2 * (kCy - 77), 0.1);
  expect_text_at(text("000"), 2 * (kCx - 14), 2 * (kCy - 118), 0.1);
  EXPECT_NE(line_near(kWhite, 2 * kCx, 2 * (kCy - 92), 2 * kCx, 2 * (kCy - 102), 1.2), nullptr);
}

}  // namespace
}  // namespace vyr::test

// The MD-80 EHSI arc through the recorder: the card within 65 degrees of the nose, the inner ring's
// range label, TO/FROM and the aircraft symbol at the compass centre (133, 204).
#include <string>

#include "tests/nd/md80_fixture.h"

namespace vyr::test {
namespace {

class Md80Arc : public Md80 {
 protected:
  void SetUp() override {
    Md80::SetUp();
    md80_mode = 1;
  }
};

TEST_F(Md80Arc, HeadingNinetyShowsLabelsThreeToFifteen) {
  heading_magnetic = 90.0;
  draw();
  for (const char* label : {"03", "06", "09", "12", "15"}) EXPECT_NE(text(label), nullptr) << label;
  EXPECT_EQ(text("00"), nullptr);
  EXPECT_EQ(text("18"), nullptr);
  expect_text_at(text("09"), 133 - 13, 204 - 198);
  const gp::PointF p = rotated_point(133, 204, 30, -13, -198);
  expect_text_at(text("12"), p.X, p.Y);
  EXPECT_EQ(text("09")->font.family, "QV Arial");
  EXPECT_FLOAT_EQ(text("09")->font.size, 18.0f);
  // The long mark at r = 60 (k 150) is drawn, the short one at r = 65 (k 155) not.
  const gp::PointF a1 = rotated_point(133, 204, 60, 0, -180), a2 = rotated_point(133, 204, 60, 0, -196);
  EXPECT_NE(line_near(kWhite, a1.X, a1.Y, a2.X, a2.Y), nullptr);
  const gp::PointF b1 = rotated_point(133, 204, 65, 0, -180), b2 = rotated_point(133, 204, 65, 0, -188);
  EXPECT_EQ(line_near(kWhite, b1.X, b1.Y, b2.X, b2.Y), nullptr);
}

TEST_F(Md80Arc, RangeLabelFormat) {
  struct Case { double range; const char* label; };
  for (const Case c : {Case{5, "2.5"}, Case{20, " 10"}, Case{320, "160"}}) {
    md80_range = c.range;
    draw();
    expect_text_at(text(c.label), 133 - 85, 204 - 54);
  }
}

TEST_F(Md80Arc, FromStationPrintsFromAndVor) {
  sim_.set_token_raw(49, 1.0);  // a NAV 1 station is received
  nav1_relative_bearing = 170.0;
  heading_magnetic = 10.0;
  nav1_obs = 0.0;
  draw();
  expect_text_at(text("FROM"), 133 + 80, 204 - 120);
  expect_text_at(text("VOR"), 133 + 90, 204 - 106);
  EXPECT_EQ(text("TO"), nullptr);
}

// The station bearing against the course, measured the short way round.
TEST_F(Md80Arc, ToOrFromTheShortWayRound) {
  sim_.set_token_raw(49, 1.0);  // a NAV 1 station is received
  struct Case {
    double relative, heading, obs;
    const char* shown;
  };
  const Case cases[] = {
      {355.0, 0.0, 5.0, "TO"},    // station 355, course 005: 10 degrees apart
      {5.0, 0.0, 355.0, "TO"},    // and the other way round
      {345.0, 20.0, 350.0, "TO"}, // station 005 (365 less 360) against 350
      {175.0, 0.0, 5.0, "FROM"},  // 170 degrees apart
      {90.0, 0.0, 185.0, "FROM"}, // 95 degrees apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " " + std::to_string(c.relative) + "/" + std::to_string(c.obs));
    nav1_relative_bearing = c.relative;
    heading_magnetic = c.heading;
    nav1_obs = c.obs;
    draw();
    EXPECT_NE(text(c.shown), nullptr);
    EXPECT_EQ(text(std::string(c.shown) == "TO" ? "FROM" : "TO"), nullptr);
  }
}

TEST_F(Md80Arc, AircraftSymbolAtTheCompassCentre) {
  draw();
  EXPECT_NE(line_near(kWhite, 133, 194, 133, 214), nullptr) << dump();
  EXPECT_NE(line_near(kWhite, 123, 204, 143, 204), nullptr);
  EXPECT_NE(line_near(kWhite, 128, 214, 138, 214), nullptr);
}

}  // namespace
}  // namespace vyr::test

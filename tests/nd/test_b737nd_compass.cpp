// The rose (modes 1, 2) and the expanded compass (modes 3 to 7) of the QV B737 ND.
#include "tests/nd/b737nd_fixture.h"

#include "flightplan/route.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

bool has_line(const std::vector<const gp::DrawRecord*>& lines, double x1, double y1, double x2, double y2,
              double tol = 0.05) {
  for (const gp::DrawRecord* r : lines) {
    if (r->device.size() < 2) continue;
    if (std::fabs(r->device[0].X - x1) < tol && std::fabs(r->device[0].Y - y1) < tol &&
        std::fabs(r->device[1].X - x2) < tol && std::fabs(r->device[1].Y - y2) < tol)
      return true;
  }
  return false;
}

TEST_F(B737nd, RoseLabelsTurnWithTheHeading) {
  b737nd_mode = 1;
  heading_magnetic = 90.0;
  ground_speed = 250.0;
  draw();
  // "9" (090) at the top of the card, "0" at its left, "18" at its right, "27" at the bottom.
  expect_text_at(text("9"), 122 - 8, 151 - 60, 0.05);
  expect_text_at(text("0"), 122 - 60, 151 + 8, 0.05);
  expect_text_at(text("18"), 122 + 60, 151 - 8, 0.05);
  expect_text_at(text("27"), 122 + 7, 151 + 60, 0.05);
  // Every 30 degrees one label, "27" with its own offset.
  for (const char* s : {"0", "3", "6", "9", "12", "15", "18", "21", "24", "27", "30", "33"}) {
    EXPECT_EQ(text_count(s), 1) << s;
  }
  const gp::DrawRecord* l27 = text("27");
  ASSERT_NE(l27, nullptr);
  EXPECT_EQ(l27->world[0].X, -7.0f);
  EXPECT_EQ(l27->font.family, "Arial");
  EXPECT_EQ(l27->font.pixel_size, 12.0f);
  EXPECT_EQ(l27->font.style, gp::FontStyleBold);
}

TEST_F(B737nd, RoseAircraftSymbolAndLubberStayFixed) {
  b737nd_mode = 2;
  heading_magnetic = 137.0;
  draw();
  const auto white = strokes(RecordKind::DrawLine, kWhite);
  EXPECT_TRUE(has_line(white, 119, 151, 110, 151));
  EXPECT_TRUE(has_line(white, 125, 139, 125, 163));
  // Fixed marks every 45 degrees: the one at the top does not turn with the heading.
  EXPECT_TRUE(has_line(white, 122, 71, 122, 56));
  // The lubber triangle of the data fields.
  EXPECT_TRUE(has_line(white, 122, 71, 129, 81));
}

TEST_F(B737nd, RoseFullNavBarFollowsTheCrossTrackDistanceLimitedToFive) {
  b737nd_mode = 1;
  active_route_last = 1;
  active_route[0].ident = "ORIG";
  active_route[1].ident = "DEST";
  active_route[1].lat = 1.0;
  active_wpt_index = 1;
  leg_length = 60.0;
  dist_to_active_wpt = 30.0;
  desired_track = 0.0;
  aircraft_lat = 0.5;
  aircraft_lon = 7.0 / 60.0;  // 7 nm right of the track
  draw();
  const auto bars = strokes(RecordKind::DrawLines, kMagenta);
  ASSERT_EQ(bars.size(), 1u) << dump();
  // d = trunc(-5 / 0.132) = -37: the bar's left edge at d - 3.
  EXPECT_NEAR(bars[0]->device[0].X, 122 - 40, 0.05);
  EXPECT_NEAR(bars[0]->device[0].Y, 151 - 27, 0.05);
}

TEST_F(B737nd, RoseVorIlsWithoutSignalHasNoBarArrowOrNeedle) {
  b737nd_mode = 2;
  b737nd_vor_adf_on = 1;
  sim_.set_token_raw(49, 0.0);  // no NAV1 signal
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLines, kMagenta).empty());
  EXPECT_TRUE(strokes(RecordKind::DrawLines, 0xFF5BE5A7u).empty());
  // With a signal the bar is drawn, the TO arrow ahead of the centre and the VOR needle.
  sim_.set_token_raw(49, 1.0);
  nav1_obs = 1.0;
  nav1_relative_bearing = 359.0;  // station bearing 359, course 1: 2 degrees, TO
  draw();
  EXPECT_EQ(strokes(RecordKind::DrawLines, kMagenta).size(), 1u);
  bool to_arrow = false;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLines, kWhite)) {
    if (r->world.size() == 4 && r->world[0].X == 0 && r->world[0].Y == -18) to_arrow = true;
  }
  EXPECT_TRUE(to_arrow);
  EXPECT_FALSE(strokes(RecordKind::DrawLines, 0xFF5BE5A7u).empty());
}

TEST_F(B737nd, RoseAdfNeedleNeedsASignalAboveOne) {
  b737nd_mode = 2;
  b737nd_vor_adf_on = 1;
  adf_signal = 1.0;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLine, kCyan).empty());
  adf_signal = 1.5;
  draw();
  EXPECT_EQ(strokes(RecordKind::DrawLine, kCyan).size(), 4u);
  // Mode 1 shows no needles.
  b737nd_mode = 1;
  draw();
  EXPECT_TRUE(strokes(RecordKind::DrawLine, kCyan).empty());
}

int graduations(const std::vector<const gp::DrawRecord*>& white) {
  int n = 0;
  for (const gp::DrawRecord* r : white) {
    if (r->world.size() == 2 && r->world[0].X == 0 && (r->world[0].Y == -207 || r->world[0].Y == -212) &&
        r->world[1].Y == -217)
      ++n;
  }
  return n;
}

TEST_F(B737nd, ArcShowsFiftyFiveDegreesEitherSide) {
  b737nd_mode = 5;
  heading_magnetic = 0.0;
  draw();
  // 0..50 and 310..355 in steps of 5: 21 graduations; 55 and 305 lie outside.
  EXPECT_EQ(graduations(strokes(RecordKind::DrawLine, kWhite)), 21);
  EXPECT_NE(text("0"), nullptr);
  EXPECT_NE(text("3"), nullptr);
  EXPECT_NE(text("33"), nullptr);
  EXPECT_EQ(text("30"), nullptr);
  // The label 0 straight above the centre on radius 207.
  expect_text_at(text("0"), 122 - 7, 249 - 207, 0.05);

  heading_magnetic = 100.0;
  draw();
  for (const char* s : {"6", "9", "12", "15"}) EXPECT_NE(text(s), nullptr) << s;
  EXPECT_EQ(text("3"), nullptr);
  EXPECT_EQ(text("18"), nullptr);
}

TEST_F(B737nd, HalfRangeLabel) {
  b737nd_mode = 5;
  b737nd_range = 40.0;
  draw();
  expect_text_at(text(" 20"), 122 - 20, 249 - 120);
  b737nd_range = 2.5;
  draw();
  EXPECT_NE(text("1.25"), nullptr);
  b737nd_mode = 6;
  b737nd_range = 40.0;
  draw();
  expect_text_at(text(" 20"), 122 - 20, 171 - 60);
}

TEST_F(B737nd, PlanArcHasNoAircraftSymbolOrHalfRange) {
  b737nd_mode = 7;
  b737nd_range = 40.0;
  draw();
  EXPECT_EQ(text(" 20"), nullptr);
  const auto white2 = strokes(RecordKind::DrawLine, kWhite);
  EXPECT_FALSE(has_line(white2, 122, 249, 115, 267));
  EXPECT_EQ(strokes(RecordKind::DrawEllipse, kWhite).size(), 1u);
  b737nd_mode = 5;
  draw();
  EXPECT_TRUE(has_line(strokes(RecordKind::DrawLine, kWhite), 122, 249, 115, 267));
}

TEST_F(B737nd, CentredMapRingHasLabelsEveryThirtyAndTicksBetween) {
  b737nd_mode = 6;
  heading_magnetic = 0.0;
  draw();
  expect_text_at(text("0"), 122 - 5, 171 - 100, 0.05);
  int ticks = 0;
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kWhite)) {
    if (r->world.size() == 2 && r->world[0].Y == -90 && r->world[1].Y == -100) ++ticks;
  }
  EXPECT_EQ(ticks, 24);  // 36 ten-degree steps less the 12 labelled ones
  EXPECT_EQ(graduations(strokes(RecordKind::DrawLine, kWhite)), 0);
}

TEST_F(B737nd, ExpandedVorIlsShowsToOrFrom) {
  b737nd_mode = 4;
  sim_.set_token_raw(49, 1.0);
  nav1_obs = 0.0;
  nav1_relative_bearing = 120.0;
  draw();
  const gp::DrawRecord* from = text("FROM");
  expect_text_at(from, 122 + 70, 249 + 5);
  EXPECT_EQ(from->color, kGreen);
  nav1_relative_bearing = 30.0;
  draw();
  EXPECT_NE(text("TO"), nullptr);
  // Without a signal neither, but the pointer and bar stay.
  sim_.set_token_raw(49, 0.0);
  draw();
  EXPECT_EQ(text("TO"), nullptr);
  EXPECT_EQ(text("FROM"), nullptr);
  EXPECT_FALSE(strokes(RecordKind::DrawLines, kMagenta).empty());
}

}  // namespace
}  // namespace vyr::test

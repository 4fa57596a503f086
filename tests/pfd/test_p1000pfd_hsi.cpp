// P1000 PFD HSI and vertical speed dial: the card turning with the heading, the course needle
// from NAV1 or the FMS (the FMS deviation being the offset from the active leg), the needle and
// bug of the dial and its readout.
#include <cmath>

#include "display/label_text.h"
#include "tests/pfd/p1000pfd_fixture.h"

namespace vyr::test {
namespace {

class P1000Hsi : public P1000Pfd {
 protected:
  // The deviation bar: the course-coloured rectangle 24 units tall, its x in the needle's frame.
  const gp::DrawRecord* deviation_bar(gp::ARGB colour) const {
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillRectangle, colour)) {
      if (r->args.size() >= 4 && r->args[1] == -12 && r->args[3] == 24) return r;
    }
    return nullptr;
  }
};

TEST_F(P1000Hsi, CardTurnsWithTheHeading) {
  heading_magnetic = 90.0;
  draw();
  const gp::PointF e = rotated_point(134, 246, 0, -4, -46);
  EXPECT_NE(text_near("E", e.X, e.Y), nullptr);
  const gp::PointF n = rotated_point(134, 246, -90, -4, -46);
  EXPECT_NE(text_near("N", n.X, n.Y), nullptr);
  const gp::PointF twelve = rotated_point(134, 246, 30, -6, -46);
  EXPECT_NE(text_near("12", twelve.X, twelve.Y), nullptr);
}

TEST_F(P1000Hsi, Nav1DeviationAndNoSignal) {
  nav1_course_deviation = -127.0;
  draw();
  const gp::DrawRecord* bar = deviation_bar(kP1000pfdGreen);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->args[0], -31.0);  // on the outer left dot
  sim_.set_token_integer(46, 0x08);  // no signal
  draw();
  EXPECT_EQ(deviation_bar(kP1000pfdGreen), nullptr);
  EXPECT_EQ(fills(gp::RecordKind::FillPolygon, kP1000pfdWhite).size(), 2u);  // TO mark and sky pointer
}

TEST_F(P1000Hsi, NoSourceNoNeedle) {
  p1000pfd_nav1_source = 0;
  p1000pfd_fms_source = 0;
  draw();
  EXPECT_EQ(deviation_bar(kP1000pfdGreen), nullptr);
  EXPECT_EQ(deviation_bar(kP1000pfdMagenta), nullptr);
  EXPECT_EQ(fills(gp::RecordKind::FillPolygon, kP1000pfdWhite).size(), 1u);  // the sky pointer only
}

TEST_F(P1000Hsi, FmsDeviationIsTheOffsetFromTheActiveLeg) {
  p1000pfd_nav1_source = 0;
  p1000pfd_fms_source = 1;
  // An eastbound leg of 60 nm; the aircraft halfway along it, 2 nm north (left) of it.
  magnetic_variation = 0.0;
  active_route[0] = RouteLeg{};
  active_route[0].ident = "FROM";
  active_route[1] = RouteLeg{};
  active_route[1].ident = "TO";
  active_route[1].lon = 1.0;
  active_route_last = 1;
  active_wpt_index = 1;
  desired_track = 90.0;
  heading_magnetic = 90.0;
  leg_length = 60.0;
  aircraft_lat = 2.0 / 60.0;
  aircraft_lon = 0.5;
  dist_to_active_wpt = 30.0;
  draw();
  const gp::DrawRecord* bar = deviation_bar(kP1000pfdMagenta);
  ASSERT_NE(bar, nullptr) << dump();
  // 2 nm at 6 units per nm, to the right where the leg lies; not the 5 nm cap of the waypoint's distance.
  EXPECT_NEAR(bar->args[0], 12 - 1, 1.0);
  // South of the leg the course lies to the left.
  aircraft_lat = -2.0 / 60.0;
  draw();
  ASSERT_NE(deviation_bar(kP1000pfdMagenta), nullptr);
  EXPECT_NEAR(deviation_bar(kP1000pfdMagenta)->args[0], -12 - 1, 1.0);
  // Far off the leg the offset stops at the outer dot.
  aircraft_lat = 9.0 / 60.0;
  draw();
  EXPECT_NEAR(deviation_bar(kP1000pfdMagenta)->args[0], 30 - 1, 0.5);
}

TEST_F(P1000Hsi, HeadingBugOverTheLubberWhenEqual) {
  heading_magnetic = 47.0;
  heading_bug = 47.0;
  draw();
  const auto bug = fills(gp::RecordKind::FillPolygon, kP1000pfdCyan);
  ASSERT_FALSE(bug.empty());
  bool over = false;
  for (const gp::DrawRecord* r : bug) over = over || (std::fabs(r->device[0].X - 134) < 0.01 && std::fabs(r->device[0].Y - 190) < 0.01);
  EXPECT_TRUE(over);
}

TEST_F(P1000Hsi, VerticalSpeedNeedleBugAndReadout) {
  const struct {
    double vs, bug;
    double needle, bug_angle;
    const char* readout;
  } cases[] = {{0, 0, 270, 270, nullptr},     {499, 0, 279, 270, nullptr}, {-500, 0, 260, 270, "-500"},
               {4000, 5000, 330, 330, "4000"}, {12000, -200, 330, 266, "9900"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vs);
    vertical_speed = c.vs;
    ap_vs_bug = c.bug;
    draw();
    const auto needle = fills(gp::RecordKind::FillPolygon, kP1000pfdGreen);
    ASSERT_FALSE(needle.empty());
    const gp::PointF tip = rotated_point(274, 246, c.needle, 0, -56);
    bool found = false;
    for (const gp::DrawRecord* r : needle) found = found || (std::fabs(r->device[0].X - tip.X) < 0.01 && std::fabs(r->device[0].Y - tip.Y) < 0.01);
    EXPECT_TRUE(found);
    const gp::PointF b = rotated_point(274, 246, c.bug_angle, 0, -56);
    bool bug = false;
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillPolygon, kP1000pfdCyan)) {
      bug = bug || (std::fabs(r->device[0].X - b.X) < 0.01 && std::fabs(r->device[0].Y - b.Y) < 0.01);
    }
    EXPECT_TRUE(bug);
    if (c.readout == nullptr) {
      EXPECT_EQ(text_near(format_label(8, "%-4.0f", c.vs), 274 - 45, 246 - 5), nullptr);
    } else {
      EXPECT_NE(text_near(c.readout, 274 - 45, 246 - 5), nullptr);
    }
  }
}

TEST_F(P1000Hsi, ArcPresentationShowsTheHeadingBox) {
  p1000pfd_hsi_arc_mode = 1;
  heading_magnetic = 5.0;
  draw();
  EXPECT_NE(text_near("005", 134 - 12, 246 - 79), nullptr);
  // No TO mark on the arc.
  EXPECT_EQ(fills(gp::RecordKind::FillPolygon, kP1000pfdWhite).size(), 1u);
  EXPECT_TRUE(rec_.failures().empty()) << dump();
}

}  // namespace
}  // namespace vyr::test

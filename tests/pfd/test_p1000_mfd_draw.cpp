// The P1000 MFD's draw entry, clip regions, compass and heading bug, through the recorder.
#include <cmath>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "tests/pfd/p1000_fixture.h"

namespace vyr::test {
namespace {

TEST_F(P1000, UnpoweredOrClearModeOnlyClearsToTransparent) {
  for (int c = 0; c < 2; ++c) {
    display_power = c == 0 ? 0 : 1;
    draw(c == 0 ? 1 : 2);
    ASSERT_EQ(rec_.count(gp::RecordKind::Clear), 1);
    EXPECT_EQ(of(gp::RecordKind::Clear)[0]->color, 0x00000000u);
    EXPECT_EQ(rec_.count(gp::RecordKind::FillRectangle), 0);
    EXPECT_EQ(rec_.count(gp::RecordKind::DrawLine), 0);
    EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  }
}

TEST_F(P1000, NullDeviceContextDoesNothing) {
  draw_p1000mfd_display(&state_, nullptr, 272, 314, 1);
  EXPECT_EQ(state_.pixel_width, 0);
}

TEST_F(P1000, FullRepaintFillsBackgroundIncrementalErasesOnlyMapArea) {
  display_refresh_tick = 0;
  draw();
  const auto fills = of(gp::RecordKind::FillRectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0]->args[2], 272);
  EXPECT_EQ(fills[0]->args[3], 314);
  EXPECT_EQ(fills[0]->color, 0xFF000000u);

  display_refresh_tick = 5;
  draw();
  for (const gp::DrawRecord* r : of(gp::RecordKind::FillRectangle)) {
    EXPECT_FALSE(r->args[2] == 272 && r->args[3] == 314) << gp::describe(*r);
  }
  const auto polys = of(gp::RecordKind::FillPolygon);
  ASSERT_GE(polys.size(), 2u);
  EXPECT_EQ(polys[0]->world.size(), 18u);
  EXPECT_EQ(polys[1]->world.size(), 17u);
  EXPECT_EQ(polys[0]->color, 0xFF000000u);
  // The design grid is scaled to the surface.
  draw(1, 544, 628);
  EXPECT_NEAR(of(gp::RecordKind::FillPolygon)[0]->transform[0], 2.0, 1e-6);
}

TEST_F(P1000, BackgroundComesFromTheSettingsLowBytes) {
  p1000mfd_bkgrd_color_red = 0x112;
  p1000mfd_bkgrd_color_green = 0x34;
  p1000mfd_bkgrd_color_blue = -0xAA;  // low byte 0x56
  draw();
  ASSERT_FALSE(of(gp::RecordKind::FillRectangle).empty());
  EXPECT_EQ(of(gp::RecordKind::FillRectangle)[0]->color, 0xFF123456u);
}

// Which points of the grid a clip variant lets through, by filling the whole grid under it.
class P1000Clip : public P1000 {
 protected:
  bool inside(int32_t variant, int32_t x, int32_t y) {
    gp::PixelSurface s(272, 314);
    gp::Graphics g(s.hdc());
    DisplayState st{272, 314};
    p1000mfd_design_frame(&g, &st);
    draw_frame_p1000mfd(&st, &g, variant);
    gp::SolidBrush white{gp::Color(0xFFFFFFFFu)};
    g.FillRectangle(&white, -10, -10, 300, 340);
    return (s.argb(x, y) >> 24) != 0;
  }
};

TEST_F(P1000Clip, VariantsCoverTheirMapAreas) {
  EXPECT_FALSE(inside(1, 10, 150));
  EXPECT_TRUE(inside(2, 10, 150));
  EXPECT_TRUE(inside(1, 10, 60));
  EXPECT_FALSE(inside(2, 10, 60));
  // Below the compass: the lower point (135, 215) of variant 1, the lower edge of variant 2.
  EXPECT_TRUE(inside(1, 135, 205));
  EXPECT_TRUE(inside(2, 135, 260));
  // Unknown variants change nothing.
  EXPECT_TRUE(inside(0, 10, 150));
  EXPECT_TRUE(inside(3, 10, 150));
}

TEST_F(P1000Clip, TcasWindowRaisesTheLowerEdge) {
  nd_tcas_on = 1;
  draw_tcas_window_on_p1000mfd = 1;
  EXPECT_FALSE(inside(1, 135, 205));
  EXPECT_TRUE(inside(1, 135, 165));
  EXPECT_FALSE(inside(2, 135, 200));
  EXPECT_TRUE(inside(2, 10, 175));  // the side strips still reach down to 185
  p1000mfd_plan_view = 1;
  EXPECT_FALSE(inside(2, 100, 178));
  EXPECT_TRUE(inside(2, 100, 165));
  EXPECT_FALSE(inside(2, 240, 30));  // the FMS box notch
  // With the window disabled by the setting the map keeps its full height.
  draw_tcas_window_on_p1000mfd = 0;
  EXPECT_TRUE(inside(2, 100, 178));
}

// The compass tick marks: lines that end on the outer ring, by their heading.
std::vector<int> tick_headings(const gp::Recorder& rec) {
  std::vector<int> out;
  for (const gp::DrawRecord& r : rec.records) {
    if (r.kind != gp::RecordKind::DrawLine || r.world.size() != 2) continue;
    if (std::abs(r.world[1].Y + 121.5f) > 1e-4f || r.world[1].X != 0.0f) continue;
    // The mark's direction on the screen from the rotation of its transform.
    const double angle = std::atan2(r.transform[1], r.transform[0]) * 180.0 / M_PI;
    out.push_back(static_cast<int>(std::lround(angle)));
  }
  return out;
}

TEST_F(P1000, CompassScaleShowsMarksWithin65Degrees) {
  heading_magnetic = 0.0;
  draw();
  for (const char* s : {"30", "33", "N", "3", "6"}) EXPECT_EQ(text_count(s), 1) << s;
  for (const char* s : {"E", "W", "24", "S"}) EXPECT_EQ(text_count(s), 0) << s;
  // 300 .. 60 in steps of 5: 25 marks; 295 and 65 are left out.
  EXPECT_EQ(tick_headings(rec_).size(), 25u);

  heading_magnetic = 10.0;
  draw();
  // 310 .. 70: 25 marks, 305 and 75 (exactly 65 off) not drawn.
  const auto marks = tick_headings(rec_);
  EXPECT_EQ(marks.size(), 25u);
  for (int a : marks) EXPECT_LT(std::abs(a), 65);
}

TEST_F(P1000, CompassLabelsAreCentredOnTheirMark) {
  draw();
  const gp::DrawRecord* n = text("N");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->font.family, "QV Arial");
  EXPECT_FLOAT_EQ(n->font.size, 17.0f);
  EXPECT_NEAR(n->world[0].X + n->text_box.Width / 2.0, 0.5, 0.01);
  EXPECT_FLOAT_EQ(n->world[0].Y, -108.0f);
}

TEST_F(P1000, PlanViewCompassHasNorthMarkerAndNoScaleOrBug) {
  p1000mfd_plan_view = 1;
  heading_true = 77.0;
  draw();
  EXPECT_EQ(text_count("N"), 1);  // the north marker
  EXPECT_EQ(tick_headings(rec_).size(), 0u);
  EXPECT_EQ(strokes(gp::RecordKind::DrawLine, kP1000Blue).size(), 0u);
  EXPECT_EQ(p1000mfd_center_y, 116);
  EXPECT_EQ(p1000mfd_radius_px, 75);
  // Other displays keep the aircraft's true heading after the frame.
  EXPECT_EQ(heading_true, 77.0);
}

// The off-scale arrow of the heading bug: a blue line with an arrow head.
int arrows(const gp::Recorder& rec) {
  int n = 0;
  for (const gp::DrawRecord& r : rec.records) n += r.kind == gp::RecordKind::DrawLine && r.pen.arrow_end;
  return n;
}

TEST_F(P1000, HeadingBugLineOrOffScaleArrow) {
  heading_magnetic = 120.0;
  heading_bug = 200.0;
  p1000mfd_cntr_active = 0;
  draw();
  EXPECT_EQ(arrows(rec_), 0);
  const auto blue = strokes(gp::RecordKind::DrawLine, kP1000Blue);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(blue[0]->pen.dash, gp::DashStyleDash);

  p1000mfd_cntr_active = 1;
  draw();
  ASSERT_EQ(arrows(rec_), 1);
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind == gp::RecordKind::DrawLine && r.pen.arrow_end) {
      EXPECT_NEAR(r.device[0].X, 230.0, 1e-3);  // right of the scale
      EXPECT_NEAR(r.device[0].Y, 60.0, 1e-3);
    }
  }
  // 20 degrees to the left: on the scale, no arrow.
  heading_magnetic = 10.0;
  heading_bug = 350.0;
  draw();
  EXPECT_EQ(arrows(rec_), 0);
  // 100 degrees to the left across north: the arrow stands on the left.
  heading_magnetic = 30.0;
  heading_bug = 290.0;
  draw();
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind == gp::RecordKind::DrawLine && r.pen.arrow_end) { EXPECT_NEAR(r.device[0].X, 40.0, 1e-3); }
  }
  EXPECT_EQ(arrows(rec_), 1);
}

TEST_F(P1000, ReducedModeAndControlPanelLeaveOutBoundariesAndRunways) {
  // Nothing of these layers may fail or be asked for with the panel in use; the frame draws fine.
  nd_boundaries_on = 1;
  p1000mfd_cntr_active = 1;
  draw(3);
  EXPECT_TRUE(rec_.failures().empty()) << rec_.dump();
}

TEST_F(P1000, BadRangeDrawsNoMapLayerAndNoRoute) {
  for (double r : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
    p1000mfd_range = r;
    active_route_last = 1;
    active_route[0].ident = "KSEA";
    active_route[1].ident = "KPDX";
    active_route[1].lat = 1.0;
    active_wpt_index = 1;
    p1000mfd_navaids_on = 1;
    draw();
    int route_lines = 0;
    for (const gp::DrawRecord* l : strokes(gp::RecordKind::DrawLine, kP1000White)) route_lines += l->pen.width == 16.0f;
    EXPECT_EQ(route_lines, 0) << r;
    EXPECT_EQ(text_count("KPDX"), 1) << r;  // only the FMS box, no waypoint label
  }
}

}  // namespace
}  // namespace vyr::test

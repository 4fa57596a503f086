// The P1000 PFD draw entry and its refresh cycle: the surface is cleared only on full-refresh
// frames, incremental frames erase and redraw only what changed, the dial is left alone while
// nothing moved, and a moved bug asks for a full refresh on the next tick.
#include "tests/pfd/p1000pfd_fixture.h"

namespace vyr::test {
namespace {

TEST_F(P1000Pfd, NullDeviceContextDrawsNothingAndLeavesTheState) {
  state_.pixel_width = 7;
  draw_p1000pfd_display(&state_, nullptr, 272, 314);
  EXPECT_EQ(state_.pixel_width, 7);
}

TEST_F(P1000Pfd, FullRefreshClearsToTransparentFirstOtherFramesDoNot) {
  draw();
  surface_->clear(0xFFFFFFFFu);  // what an earlier picture left
  draw();
  ASSERT_FALSE(rec_.records.empty());
  const auto clears = of(gp::RecordKind::Clear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]->color, 0x00000000u);
  // Nothing is drawn before the clear.
  for (const gp::DrawRecord& r : rec_.records) {
    if (&r == clears[0]) break;
    EXPECT_NE(r.kind, gp::RecordKind::DrawString);
    EXPECT_NE(r.kind, gp::RecordKind::FillPolygon);
    EXPECT_NE(r.kind, gp::RecordKind::FillRectangle);
  }
  EXPECT_EQ(state_.pixel_width, 272);
  // Outside the drawn elements the surface is transparent (the corner under no field).
  EXPECT_EQ(surface_->pixel(130, 313) >> 24, 0u);
  surface_->clear(0xFFFFFFFFu);
  display_refresh_tick = 5;
  draw();
  EXPECT_TRUE(of(gp::RecordKind::Clear).empty());
  EXPECT_EQ(surface_->pixel(130, 313), 0xFFFFFFFFu);
}

TEST_F(P1000Pfd, UnpoweredOnlyClears) {
  display_power = 0;
  draw();
  EXPECT_EQ(of(gp::RecordKind::Clear).size(), 1u);
  EXPECT_TRUE(of(gp::RecordKind::DrawString).empty());
  EXPECT_TRUE(of(gp::RecordKind::FillPolygon).empty());
}

TEST_F(P1000Pfd, FlightDirectorVariantsByMode) {
  const struct {
    uint32_t mode;
    bool amber, yellow;
  } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
  for (const auto& c : cases) {
    p1000pfd_fd_mode = c.mode;
    draw();
    EXPECT_EQ(!strokes(gp::RecordKind::DrawPolygon, kP1000pfdAmber).empty(), c.amber) << c.mode;
    EXPECT_EQ(!strokes(gp::RecordKind::DrawPolygon, kP1000pfdYellow).empty(), c.yellow) << c.mode;
  }
}

TEST_F(P1000Pfd, DialRepaintsOnlyWhenVerticalSpeedOrItsBugMoved) {
  const auto dial_drawn = [&] {
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawEllipse)) {
      if (r->args.size() >= 4 && r->args[0] == 218 && r->args[1] == 190 && r->args[2] == 112) return true;
    }
    return false;
  };
  vertical_speed = 800.0;
  ap_vs_bug = 1000.0;
  settle();
  draw();
  EXPECT_TRUE(dial_drawn());
  display_refresh_tick = 10;
  draw();
  EXPECT_FALSE(dial_drawn());
  vertical_speed = 900.0;  // the tick sampled a new value
  draw();
  EXPECT_TRUE(dial_drawn());
  EXPECT_TRUE(erased(216, 188, 116, 116) || !fills(gp::RecordKind::FillEllipse, kP1000pfdBlack).empty());
  settle();
  ap_vs_bug = 1200.0;
  draw();
  EXPECT_TRUE(dial_drawn());
}

TEST_F(P1000Pfd, IncrementalFrameRedrawsOnlyTheNav1CourseAndDistance) {
  nav1_obs = 95.0;
  nav1_dme_distance = 12.0;
  heading_bug = 90.0;
  altimeter_setting_mb = 1013.0;
  settle();
  draw();
  EXPECT_NE(text("CRS"), nullptr);
  EXPECT_NE(text("HDG"), nullptr);
  display_refresh_tick = 10;
  draw();
  EXPECT_TRUE(erased(3, 185, 21, 10));
  EXPECT_TRUE(erased(170, 185, 31, 10));
  EXPECT_NE(text_near("095", 3, 185), nullptr);
  EXPECT_NE(text_near("12", 187, 185), nullptr);
  for (const char* label : {"CRS", "HDG", "VOR1", "NM", "IN", "M", "GSPD", "090"}) EXPECT_EQ(text(label), nullptr) << label;
  EXPECT_FALSE(erased(2, 290, 20, 10));
  EXPECT_FALSE(erased(222, 165, 29, 10));
}

TEST_F(P1000Pfd, MovedBugsAskForAFullRefreshOnTheNextTick) {
  indicated_airspeed = 200.0;
  indicated_altitude = 5000.0;
  ap_speed_bug = 210.0;
  ap_altitude_bug = 5500.0;
  settle();
  display_refresh_tick = 10;
  draw();
  EXPECT_EQ(display_refresh_tick, 10);
  ap_speed_bug = 220.0;
  draw();
  EXPECT_EQ(display_refresh_tick, 999);
  settle();
  display_refresh_tick = 10;
  ap_altitude_bug = 5600.0;
  draw();
  EXPECT_EQ(display_refresh_tick, 999);
  // On a full-refresh frame the counter is left alone.
  display_refresh_tick = 0;
  ap_altitude_bug = 5700.0;
  draw();
  EXPECT_EQ(display_refresh_tick, 0);
}

TEST_F(P1000Pfd, FieldsScaleWithTheSurface) {
  for (const int scale : {1, 2}) {
    draw(272 * scale, 314 * scale);
    EXPECT_NE(text_near("CRS", 2.0 * scale, 175.0 * scale, 0.05 * scale), nullptr) << scale;
    EXPECT_NE(text_near("HDG", 0, 280.0 * scale, 0.05 * scale), nullptr) << scale;
  }
}

}  // namespace
}  // namespace vyr::test

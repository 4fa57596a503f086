// The draw entry of the QV B737 ND: frame, clip, geometry per mode, the cleared cases, and a few
// pixels of a real surface.
#include "tests/nd/b737nd_fixture.h"

#include "flightplan/route.h"
#include "frame/config.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

TEST_F(B737nd, ClipPathKeepsTheTopCornersOut) {
  b737nd_mode = 5;
  draw();
  const auto clips = rec_.of_kind(RecordKind::SetClipPath);
  ASSERT_EQ(clips.size(), 1u);
  const gp::DrawRecord* clip = clips[0];
  ASSERT_FALSE(clip->clip_device.empty());
  // The bounds: the whole width, from the top of the circle (y 32) to the bottom.
  EXPECT_NEAR(clip->clip_device_bounds.X, 0.0, 1.0);
  EXPECT_NEAR(clip->clip_device_bounds.Y, 32.0, 0.5);
  EXPECT_NEAR(clip->clip_device_bounds.GetRight(), 244.0, 1.0);
  EXPECT_NEAR(clip->clip_device_bounds.GetBottom(), 302.0, 0.5);
  // The compass arc and the data fields come after the clip is reset.
  const gp::DrawRecord* heading_text = text("360");
  ASSERT_NE(heading_text, nullptr);
  EXPECT_FALSE(heading_text->clipped);
  EXPECT_EQ(rec_.count(RecordKind::ResetClip) >= 2, true);
}

TEST_F(B737nd, GeometryPerMode) {
  struct Case {
    int32_t mode;
    int32_t radius;
    int32_t centre_y;
  };
  b737nd_radius_px = 1;
  b737nd_center_y = 2;
  for (const Case c : {Case{1, 1, 2}, Case{2, 1, 2}, Case{3, 215, 249}, Case{6, 110, 171}, Case{1, 110, 171},
                       Case{5, 215, 249}, Case{7, 110, 171}}) {
    b737nd_mode = c.mode;
    draw();
    EXPECT_EQ(b737nd_radius_px, c.radius) << c.mode;
    EXPECT_EQ(b737nd_center_y, c.centre_y) << c.mode;
  }
}

TEST_F(B737nd, FirstFrameInCentredMapUsesItsOwnScale) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  active_route[0].ident = "ORIG";
  active_route[0].lat = 46.0;
  active_route[0].lon = -122.0;
  active_route[1].ident = "ALPHA";
  active_route[1].lat = 47.0 + 10.0 / 60.0;
  active_route[1].lon = -122.0;
  active_route_last = 1;
  active_wpt_index = 1;
  b737nd_range = 40.0;
  b737nd_mode = 5;
  draw();
  b737nd_mode = 6;
  draw();
  // 10 nm at 110 / 40 per nm above the centre (122, 171).
  expect_text_at(text("ALPHA"), 122 + 7, 171 - 27.5 - 7, 0.01);
}

TEST_F(B737nd, ClearOnlyAndUnpoweredClearTheSurface) {
  b737nd_mode = 5;
  draw(kDrawModeClearOnly);
  ASSERT_EQ(rec_.count(RecordKind::Clear), 1);
  EXPECT_EQ(rec_.of_kind(RecordKind::Clear)[0]->color, 0x00000000u);
  EXPECT_EQ(rec_.count(RecordKind::DrawString), 0);
  display_power = 0;
  draw(kDrawModeNormal);
  EXPECT_EQ(rec_.count(RecordKind::DrawString), 0);
  EXPECT_EQ(surface_->pixel(122, 151), 0u);
  // Not drawn at all, or without a device context: nothing.
  display_power = 1;
  draw(kDrawModeNotDrawn);
  EXPECT_EQ(rec_.size(), 0u);
  draw_b737nd_display(&state_, nullptr, 244, 302, kDrawModeNormal);
}

TEST_F(B737nd, NoFailingCallInAnyModeOrDoubleSize) {
  active_route[0].ident = "ORIG";
  active_route[0].lat = 46.9;
  active_route[0].lon = -122.0;
  active_route[1].ident = "ALPHA";
  active_route[1].lat = 47.2;
  active_route[1].lon = -122.1;
  active_route_last = 1;
  active_wpt_index = 1;
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  ground_speed = 200.0;
  bank_angle = 10.0;
  wind_speed = 10.0;
  for (int32_t mode = 1; mode <= 7; ++mode) {
    b737nd_mode = mode;
    draw(kDrawModeNormal, 488, 604);
    EXPECT_TRUE(rec_.failures().empty()) << mode << "\n" << rec_.dump();
    EXPECT_EQ(state_.pixel_width, 488);
  }
  // Twice the grid: the label of the active waypoint lands at twice its design position.
  b737nd_mode = 5;
  b737nd_range = 40.0;
  draw(kDrawModeNormal, 244, 302);
  const gp::PointF one = text("ALPHA")->device[0];
  draw(kDrawModeNormal, 488, 604);
  const gp::PointF two = text("ALPHA")->device[0];
  EXPECT_NEAR(two.X, 2 * one.X, 0.05);
  EXPECT_NEAR(two.Y, 2 * one.Y, 0.05);
}

TEST_F(B737nd, PixelsBackgroundCornerAndCompassCircle) {
  qvb737nd_bkgrd_color_red = 10;
  qvb737nd_bkgrd_color_green = 20;
  qvb737nd_bkgrd_color_blue = 30;
  b737nd_mode = 5;
  heading_magnetic = 0.0;
  draw(kDrawModeNormal, 488, 604);
  // A top corner shows the background.
  EXPECT_EQ(surface_->argb(2, 2), 0xFF0A141Eu);
  // The lubber line of the arc: white at the centre column above the aircraft.
  const gp::ARGB lubber = surface_->argb(244, 2 * 150);
  EXPECT_GT((lubber >> 16) & 0xFF, 0x80u) << std::hex << lubber;
  // The compass circle crosses the centre column at radius 217 (y 249 - 217 = 32), but that
  // column holds the graduation of 0 too; look at 20 degrees right of it on the circle instead.
  const double a = 20.0 * 3.141592653589793 / 180.0;
  const int x = static_cast<int>(std::lround(2 * (122 + 217 * std::sin(a))));
  const int y = static_cast<int>(std::lround(2 * (249 - 217 * std::cos(a))));
  const gp::ARGB on_circle = surface_->argb(x, y);
  EXPECT_GT((on_circle >> 8) & 0xFF, 0x80u) << std::hex << on_circle;
}

}  // namespace
}  // namespace vyr::test

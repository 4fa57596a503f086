// The PROLINE4 MFD draw entry: what ends a draw early, the background, the format of the moment,
// the radius that follows the format and a range that cannot be drawn.
#include <limits>

#include "display/efis_controls.h"
#include "frame/aircraft_file.h"
#include "tests/mfd/pl4mfd_fixture.h"

namespace vyr::test {
namespace {

// The preset 11 and 12 differ from the 247 and 285 passed in, so a size stored before the null
// check would show up here.
TEST_F(Pl4mfd, NullContextDrawsNothingAndKeepsTheStoredSize) {
  state_.pixel_width = 11;
  state_.pixel_height = 12;
  draw_pl4mfd_display(&state_, nullptr, 247, 285, 1);
  EXPECT_EQ(state_.pixel_width, 11);
  EXPECT_EQ(state_.pixel_height, 12);
}

TEST_F(Pl4mfd, EmptyOrNegativeSurfaceStoresTheSizeAndDrawsNothing) {
  // Each pair has one side at zero or below while the other is usable, so either side alone must
  // stop the drawing. Unlike the null context, the size is stored first, even when it is negative.
  for (const auto& [w, h] : {std::pair{0, 285}, {247, 0}, {-5, 285}, {247, -1}}) {
    draw(1, w, h);
    EXPECT_EQ(state_.pixel_width, w);
    EXPECT_EQ(state_.pixel_height, h);
    EXPECT_EQ(rec_.count(gp::RecordKind::FillRectangle), 0) << w << "x" << h;
    EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
    EXPECT_TRUE(rec_.failures().empty()) << dump();
  }
}

TEST_F(Pl4mfd, UnpoweredOrClearOnlyLeavesATransparentSurfaceInEveryFormat) {
  for (uint32_t mode = 0; mode <= 3; ++mode) {
    pl4mfd_mode = mode;
    // Two separate ways to the same result: no power with draw mode 1, and power with draw mode 2.
    for (const auto& [power, draw_mode] : {std::pair{0, 1u}, {1, 2u}}) {
      display_power = power;
      draw(draw_mode);
      ASSERT_EQ(rec_.count(gp::RecordKind::Clear), 1) << mode;
      EXPECT_EQ(rec_.of_kind(gp::RecordKind::Clear)[0]->color, 0x00000000u);
      EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
      EXPECT_EQ(rec_.count(gp::RecordKind::DrawLine), 0);
      // The shift leaves the alpha byte, which must be 0 for the surface to be transparent and not
      // merely black.
      EXPECT_EQ(surface_->pixel(120, 150) >> 24, 0u);
    }
  }
}

TEST_F(Pl4mfd, BackgroundFromTheSettingsAndAnUnknownFormatShowsNothingElse) {
  // 0x110 cut to its low byte is 0x10, which gives the 10 in the expected fill 0xFF102233.
  proline4mfd_bkgrd_color_red = 0x110;  // only the low byte counts
  proline4mfd_bkgrd_color_green = 0x22;
  proline4mfd_bkgrd_color_blue = 0x33;
  pl4mfd_mode = 7;
  draw();
  const auto fills = rec_.of_kind(gp::RecordKind::FillRectangle);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0]->color, 0xFF102233u);
  EXPECT_NEAR(fills[0]->device[2].X, 247, 1e-3);
  EXPECT_NEAR(fills[0]->device[2].Y, 285, 1e-3);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  EXPECT_EQ(surface_->pixel(5, 280), 0xFF102233u);
}

TEST_F(Pl4mfd, TheRadiusFollowsTheFormatThatTheModeSwitchSets) {
  pl4mfd_mode = 3;
  set_nd_mode(2);  // the mode switch changes only the format
  // The radius still fits the old format here; the next draw brings it to 70.
  EXPECT_EQ(pl4mfd_radius_px, 140);
  pl4mfd_range = 40.0;
  draw();
  EXPECT_EQ(pl4mfd_radius_px, 70);
  // The plan's ring is 70 units around (123, 155).
  const auto rings = rec_.of_kind(gp::RecordKind::DrawEllipse);
  ASSERT_FALSE(rings.empty());
  // The first device point is the top left of the ring's box, centre less radius: 53 across and 85
  // down.
  EXPECT_NEAR(rings[0]->device[0].X, 123 - 70, 1e-3) << dump();
  EXPECT_NEAR(rings[0]->device[0].Y, 155 - 70, 1e-3);
  set_nd_mode(3);
  draw();
  EXPECT_EQ(pl4mfd_radius_px, 140);
  // Entering the arc leaves the radius as it was.
  set_nd_mode(1);
  draw();
  EXPECT_EQ(pl4mfd_radius_px, 140);
}

TEST_F(Pl4mfd, ARangeThatCannotBeDrawnLeavesOutTheLayersAndTheRouteButNotTheFrame) {
  set_leg(0, "KSEA", 47.45, -122.31);
  set_leg(1, "SEA", 47.43, -122.31);
  set_leg(2, "OLM", 46.97, -122.90);
  active_route_last = 2;
  active_wpt_index = 1;
  aircraft_lat = 47.44;
  aircraft_lon = -122.31;
  for (const uint32_t mode : {2u, 3u}) {
    // The scale is the radius divided by the range, so zero, NaN and infinity give no usable units
    // per mile, and a negative range would mirror the map.
    for (const double range : {0.0, -40.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
      pl4mfd_mode = mode;
      pl4mfd_range = range;
      draw();
      EXPECT_TRUE(rec_.failures().empty()) << range << dump();
      // The layer set makes one clip path per draw, so a count of 0 shows that it was not entered.
      EXPECT_EQ(rec_.count(gp::RecordKind::SetClipPath), 0) << mode << " " << range;
      EXPECT_EQ(text("SEA"), nullptr) << range;  // no route label
      // Texts are matched exactly: the padded form is the table's entry, the bare one the route
      // label.
      EXPECT_NE(text("SEA   "), nullptr);  // the table still shows the leg
    }
  }
  // The mode is still 3 from the loop's last pass. This draw shows that the range alone kept the
  // label and the clip away.
  pl4mfd_range = 40.0;
  draw();
  EXPECT_NE(text("SEA"), nullptr);
  EXPECT_EQ(rec_.count(gp::RecordKind::SetClipPath), 1);
}

}  // namespace
}  // namespace vyr::test

namespace vyr::test {
namespace {

// Values no sensor should give still leave every format drawing to its end, at two sizes.
TEST_F(Pl4mfd, WildValuesInEveryFormatDrawToTheEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  set_leg(0, "AVERYLONGIDENTIFIERTHATGOESONANDON", 47.0, -122.0);
  // The active leg has no usable position either, so the route geometry is tested along with the
  // instruments.
  set_leg(1, "B", nan, inf);
  active_route_last = 1;
  active_wpt_index = 1;
  for (const double v : {nan, inf, -inf, 1e300, -1e300}) {
    heading_magnetic = v;
    heading_true = v;
    heading_bug = v;
    ground_track = v;
    dist_to_active_wpt = v;
    // The speed stays positive and above the 30 knots below which no time to go is shown, so the
    // wild distance reaches that calculation.
    ground_speed = std::isnan(v) ? 300.0 : std::fabs(v);
    true_airspeed = v;
    zulu_hour = v;
    wind_speed = v;
    nav1_course_deviation = v;
    // NaN gives a range of 40, so the layers are drawn with a NaN heading; the other values give
    // infinity or 1e300.
    pl4mfd_range = std::fabs(v) > 1e299 ? std::fabs(v) : 40.0;
    heading_bug_changed_ticks = 10;
    for (uint32_t mode = 0; mode <= 3; ++mode) {
      pl4mfd_mode = mode;
      for (const auto& [w, h] : {std::pair{247, 285}, {494, 570}}) {
        draw(1, w, h);
        ASSERT_FALSE(rec_.records.empty());
        // Deleting the graphics object comes last in a draw, so this record at the end shows that
        // nothing returned or threw midway.
        EXPECT_EQ(rec_.records.back().kind, gp::RecordKind::DeleteGraphics) << v << " " << mode;
        for (const gp::DrawRecord& r : rec_.records) {
          if (r.kind == gp::RecordKind::DrawString) {
            // 1e300 written out in full takes 301 digits, so the limit catches numbers formatted
            // without a bound. The long identifier has 34 characters.
            EXPECT_LE(r.text.size(), 40u) << r.text;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace vyr::test

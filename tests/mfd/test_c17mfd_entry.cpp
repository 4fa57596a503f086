// The C-17 MFD draw entry through the recorder, at the design size and at twice it: the geometry
// each format sets, the map areas the map views clip their layers to, a map range that cannot be
// drawn, and the world transform each renderer leaves behind.
#include <limits>

#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "mfd/c17mfd.h"
#include "tests/mfd/c17mfd_fixture.h"

namespace vyr::test {
namespace {

using C17Entry = C17mfd;

TEST_F(C17Entry, EachFormatSetsItsGeometryAndTheMapScaleFollows) {
  struct Case {
    uint32_t format;
    int32_t radius, cx, cy;
  };
  const Case cases[] = {{0, 124, 122, 121}, {1, 100, 122, 110}, {3, 172, 122, 200}, {4, 124, 122, 132},
                        {5, 172, 122, 35},  {6, 100, 122, 120}, {9, 100, 122, 121}, {10, 100, 122, 121},
                        {11, 100, 122, 121}, {12, 100, 122, 121}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    draw_format(c.format);
    EXPECT_EQ(c17mfd_radius_px, c.radius);
    EXPECT_EQ(c17mfd_center_x, c.cx);
    EXPECT_EQ(c17mfd_center_y, c.cy);
  }
  // A value without a format keeps the geometry of the format drawn before it.
  draw_format(5);
  for (const uint32_t none : {2u, 7u, 8u, 13u, 99u}) {
    draw_format(none);
    EXPECT_EQ(c17mfd_radius_px, 172) << none;
    EXPECT_EQ(c17mfd_center_y, 35) << none;
    EXPECT_EQ(count(gp::RecordKind::DrawString), 0) << none;  // the background only
  }
}

TEST_F(C17Entry, AircraftSymbolSitsAtEachViewsCentreAtBothSizes) {
  for (const int k : {1, 2}) {
    for (const auto& [format, cy] : {std::pair{3u, 200}, std::pair{4u, 132}, std::pair{5u, 35}}) {
      SCOPED_TRACE(testing::Message() << "format " << format << " size x" << k);
      draw_format(format, 246 * k, 241 * k);
      EXPECT_NE(line_near(kWhite, 122 * k, (cy - 5) * k, 122 * k, (cy + 15) * k, 0.6 * k), nullptr) << dump();
      EXPECT_NE(line_near(kWhite, (122 - 7) * k, cy * k, (122 + 7) * k, cy * k, 0.6 * k), nullptr);
      EXPECT_NE(line_near(kWhite, (122 - 4) * k, (cy + 10) * k, (122 + 4) * k, (cy + 10) * k, 0.6 * k), nullptr);
    }
  }
}

TEST_F(C17Entry, MapViewsClipTheirLayersToTheirMapArea) {
  struct Case {
    uint32_t format;
    double x0, y0, x1, y1;  // bounds of the map area, design units
    int32_t cy;
  };
  const Case cases[] = {{3, 0, 28, 245.7, 205, 200}, {4, -0.1, 8, 230.5, 227, 132}, {5, 0, 30, 229, 210, 35}};
  for (const int k : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "format " << c.format << " size x" << k);
      draw_format(c.format, 246 * k, 241 * k);
      const auto clips = rec_.of_kind(gp::RecordKind::SetClipPath);
      ASSERT_EQ(clips.size(), 1u);
      const gp::RectF& b = clips[0]->clip_device_bounds;
      EXPECT_NEAR(b.X, c.x0 * k, 1.0 * k);
      EXPECT_NEAR(b.Y, c.y0 * k, 1.0 * k);
      EXPECT_NEAR(b.X + b.Width, c.x1 * k, 1.0 * k);
      EXPECT_NEAR(b.Y + b.Height, c.y1 * k, 1.0 * k);
      // The aircraft symbol comes after the clip is reset.
      const gp::DrawRecord* symbol = line_near(kWhite, 122 * k, (c.cy - 5) * k, 122 * k, (c.cy + 15) * k, 0.6 * k);
      ASSERT_NE(symbol, nullptr);
      EXPECT_FALSE(symbol->clipped);
    }
  }
  draw_format(0);  // the HSI draws unclipped
  EXPECT_TRUE(rec_.of_kind(gp::RecordKind::SetClipPath).empty());
}

TEST_F(C17Entry, TheViewFourArcsComeAfterTheSymbolAndTheHeadingBoxCoversThem) {
  draw_format(4);
  const auto arcs = strokes(gp::RecordKind::DrawArc, kWhite);
  ASSERT_GE(arcs.size(), 3u);
  const gp::DrawRecord& last_arc = *arcs.back();
  ASSERT_EQ(last_arc.args.size(), 6u);
  EXPECT_EQ(last_arc.args[2], 124.0);  // the 62 nm ring: 124 wide, from 202 degrees sweeping 350
  EXPECT_EQ(last_arc.args[4], 202.0);
  EXPECT_EQ(last_arc.args[5], 350.0);
  const auto fills = rec_.of_kind(gp::RecordKind::FillRectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back()->color, 0xFF000000u);  // the heading box's black ground, after the arcs
  EXPECT_NEAR(fills.back()->device[0].X, 110, 0.01);
  EXPECT_NEAR(fills.back()->device[0].Y, 17, 0.01);
  expect_text_at(text("000"), 108, 17);
}

TEST_F(C17Entry, ARangeThatCannotBeDrawnLeavesTheMapOutButDrawsTheFrame) {
  active_route_last = 1;
  active_route[0] = RouteLeg{};
  active_route[0].ident = "ORIG";
  active_route[1] = RouteLeg{};
  active_route[1].ident = "NEXT";
  active_route[1].lat = 0.2;
  active_wpt_index = 1;
  for (const double range : {0.0, -20.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
    for (const uint32_t format : {3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(testing::Message() << "range " << range << " format " << format);
      c17mfd_range = range;
      draw_format(format);
      EXPECT_EQ(text("NEXT"), nullptr);
      EXPECT_TRUE(rec_.find_texts_containing("\xC2\xB0").empty());  // no grid labels
      EXPECT_NE(text("000"), nullptr);  // the heading readout still
      EXPECT_TRUE(rec_.failures().empty()) << dump();
    }
  }
  c17mfd_range = 40.0;
  draw_format(3);
  EXPECT_NE(text("NEXT"), nullptr);
}

// A renderer called on its own, followed by a probe line from (0, 0) to (10, 0): where the probe
// lands tells the transform the renderer left.
class C17Transforms : public C17mfd {
 protected:
  gp::PointF probe_after(void (*renderer)(DisplayState*, gp::Graphics*), int k) {
    surface_ = std::make_unique<gp::PixelSurface>(246 * k, 241 * k);
    rec_.clear();
    surface_->set_recorder(&rec_);
    state_.pixel_width = 246 * k;
    state_.pixel_height = 241 * k;
    gp::Graphics g(surface_->hdc());
    renderer(&state_, &g);
    const gp::Pen pen(gp::Color(0xFF123456u), 1.0f);
    g.DrawLine(&pen, 0, 0, 10, 0);
    const gp::DrawRecord& r = rec_.records.back();
    EXPECT_NEAR(r.device[1].X - r.device[0].X, 10.0 * k, 0.01);  // scaled, not rotated
    EXPECT_NEAR(r.device[1].Y - r.device[0].Y, 0.0, 0.01);
    return r.device[0];
  }
};

void layers_at_scale(DisplayState* st, gp::Graphics* g) { draw_map_layers_c17mfd(st, g, 2.15); }
void plan_at_scale(DisplayState* st, gp::Graphics* g) { draw_plan_c17mfd(st, g, 2.15); }

TEST_F(C17Transforms, EveryRendererLeavesItsFormatsFrame) {
  // A route with a hold, so the holding layer (which sets its own transform) is drawn too.
  active_route_last = 2;
  for (int i = 0; i <= 2; ++i) {
    active_route[i] = RouteLeg{};
    active_route[i].ident = i == 1 ? "DISCO" : "WPT" + std::to_string(i);
    active_route[i].lat = 0.1 * i;
  }
  active_wpt_index = 2;
  hold_list[1].active_leg = 2;
  hold_list[1].fix = "WPT2";
  heading_magnetic = 33.0;
  heading_true = 40.0;
  nav1_received(true, 0x40);
  struct Case {
    void (*renderer)(DisplayState*, gp::Graphics*);
    int32_t cy;
    bool centred;  // left at the centre; else at the plain design grid
  };
  const Case cases[] = {{draw_hsi_c17mfd, 121, false}, {draw_map3_c17mfd, 200, true}, {draw_map4_c17mfd, 132, true},
                        {draw_map5_c17mfd, 35, true},  {draw_heading_box_c17mfd, 132, true},
                        {layers_at_scale, 200, true},   {plan_at_scale, 120, true}};
  for (const int k : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "centre y " << c.cy << " size x" << k);
      c17mfd_center_y = c.cy;
      c17mfd_format = c.cy == 120 ? 6 : 3;
      const gp::PointF p = probe_after(c.renderer, k);
      EXPECT_NEAR(p.X, c.centred ? 122.0 * k : 0.0, 0.01);
      EXPECT_NEAR(p.Y, c.centred ? c.cy * k : 0.0, 0.01);
    }
  }
}

}  // namespace
}  // namespace vyr::test

namespace vyr::test {
namespace {

// Readings that are not numbers, or absurdly large, never crash a format or stop the next draw.
TEST_F(C17Entry, ExtremeReadingsInEveryFormatLeaveTheNextFrameDrawing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  active_route_last = 1;
  active_route[0] = RouteLeg{};
  active_route[0].ident = "ORIG";
  active_route[1] = RouteLeg{};
  active_route[1].ident = "NEXT";
  active_route[1].lat = 1e300;
  active_wpt_index = 1;
  nav1_received(true, 0xC0);
  sim_.set_token_raw(kNav2SignalToken, 1.0);
  adf_signal = 1.0;
  for (const double v : {nan, inf, -inf, 1e300, -1e300}) {
    heading_magnetic = heading_true = heading_bug = ground_track = v;
    nav1_obs = nav1_course_deviation = nav1_glideslope_deviation = v;
    nav1_relative_bearing = nav2_relative_bearing = adf_relative_bearing = v;
    ground_speed = nav1_dme_distance = v;
    aircraft_lat = aircraft_lon = v;
    for (const uint32_t format : {0u, 3u, 4u, 5u, 6u}) draw_format(format);
  }
  heading_magnetic = heading_true = heading_bug = ground_track = 0.0;
  nav1_obs = nav1_course_deviation = nav1_glideslope_deviation = 0.0;
  nav1_relative_bearing = nav2_relative_bearing = adf_relative_bearing = 0.0;
  ground_speed = nav1_dme_distance = 0.0;
  aircraft_lat = aircraft_lon = 0.0;
  active_route[1].lat = 0.2;
  c17mfd_range = 40.0;
  draw_format(3);
  EXPECT_TRUE(rec_.failures().empty()) << dump();
  EXPECT_NE(text("NEXT"), nullptr);
}

}  // namespace
}  // namespace vyr::test

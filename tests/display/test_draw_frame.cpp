/*
 * Checks the life of a DisplayFrame: its constructor stores the surface size in the DisplayState,
 * creates the graphics object, scales it to the design grid and fills the background, and its
 * destructor resets the clip and deletes the graphics. A Recorder attached to the surface logs the
 * GDI+ calls, so the tests compare the exact call order as well as colours and device coordinates.
 * Frames that must not draw are told apart by how far they get: nothing touched, size stored only,
 * or surface cleared. Frames read the global display_power when they are built, so it has to be
 * set first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/colour.h"
#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/projection.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

// GDI+ must be started before a test creates a pen, surface or frame. Those are locals of the test
// bodies, so they are gone by the time TearDown shuts GDI+ down.
class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    display_power = 1;
  }
  void TearDown() override { gp::GdiplusShutdown(token_); }

  // The 244 by 302 grid is exactly half of a 488 by 604 surface, which gives the scale of 2 used
  // in the expected coordinates below.
  static DisplayFrameSetup b737_grid(gp::ARGB background = 0xFF000000u) {
    DisplayFrameSetup setup;
    setup.grid_width = 244;
    setup.grid_height = 302;
    setup.background = background;
    return setup;
  }

  // Each name is followed by a space, the last one too, so expected strings must end in a space.
  static std::string kinds(const gp::Recorder& rec) {
    std::string s;
    for (const gp::DrawRecord& r : rec.records) {
      s += gp::record_kind_name(r.kind);
      s += ' ';
    }
    return s;
  }

  gp::ULONG_PTR token_ = 0;
};

TEST_F(Frame, NullDeviceContextDoesNothing) {
  DisplayState st;
  // 7 is a marker: with a null device context the frame must return before it stores the size, so
  // the marker survives the call with width 488.
  st.pixel_width = 7;
  DisplayFrame f(&st, nullptr, 488, 604, kDrawModeNormal, b737_grid());
  EXPECT_FALSE(f.drawing());
  EXPECT_EQ(f.graphics(), nullptr);
  EXPECT_EQ(st.pixel_width, 7);
}

TEST_F(Frame, NormalFrameScalesToTheGridAndFillsTheBackground) {
  gp::PixelSurface surface(488, 604);
  gp::Recorder rec;
  surface.set_recorder(&rec);
  DisplayState st;
  qvb737nd_bkgrd_color_red = 10;
  qvb737nd_bkgrd_color_green = 20;
  qvb737nd_bkgrd_color_blue = 30;
  const gp::ARGB bg = colour_from_settings(qvb737nd_bkgrd_color_red, qvb737nd_bkgrd_color_green,
                                           qvb737nd_bkgrd_color_blue);
  {
    // The inner scope ends the frame before the records are compared, because ResetClip and
    // DeleteGraphics are logged only by its destructor.
    DisplayFrame f(&st, surface.hdc(), 488, 604, kDrawModeNormal, b737_grid(bg));
    ASSERT_TRUE(f.drawing());
    ASSERT_NE(f.graphics(), nullptr);
    EXPECT_EQ(st.pixel_width, 488);
    EXPECT_EQ(st.pixel_height, 604);
    EXPECT_FLOAT_EQ(f.grid_scale_x(), 2.0f);
    EXPECT_FLOAT_EQ(f.grid_scale_y(), 2.0f);
    EXPECT_EQ(f.graphics()->GetSmoothingMode(), gp::SmoothingModeHighQuality);
    EXPECT_EQ(f.graphics()->GetTextRenderingHint(), gp::TextRenderingHintAntiAlias);
    // A design coordinate lands at twice its value.
    gp::Pen pen(gp::Color(0xFFFFFFFFu), 1.0f);
    f.graphics()->DrawLine(&pen, 10, 20, 30, 40);
  }
  EXPECT_EQ(kinds(rec),
            "CreateGraphics SetSmoothingMode SetTextRenderingHint ResetTransform ScaleTransform "
            "Clear FillRectangle DrawLine ResetClip DeleteGraphics ");
  EXPECT_EQ(rec.of_kind(gp::RecordKind::Clear).at(0)->color, 0xFF0A141Eu);
  // The fill is given in grid units and recorded as four device corners. Corner 2 lies opposite
  // corner 0, so it must be 244 * 2 = 488 and 302 * 2 = 604.
  const gp::DrawRecord* fill = rec.of_kind(gp::RecordKind::FillRectangle).at(0);
  EXPECT_EQ(fill->color, 0xFF0A141Eu);
  ASSERT_EQ(fill->device.size(), 4u);
  EXPECT_FLOAT_EQ(fill->device[0].X, 0.0f);
  EXPECT_FLOAT_EQ(fill->device[0].Y, 0.0f);
  EXPECT_FLOAT_EQ(fill->device[2].X, 488.0f);
  EXPECT_FLOAT_EQ(fill->device[2].Y, 604.0f);
  const gp::DrawRecord* line = rec.of_kind(gp::RecordKind::DrawLine).at(0);
  EXPECT_FLOAT_EQ(line->device[0].X, 20.0f);
  EXPECT_FLOAT_EQ(line->device[0].Y, 40.0f);
  EXPECT_FLOAT_EQ(line->device[1].X, 60.0f);
  EXPECT_FLOAT_EQ(line->device[1].Y, 80.0f);
  // The background covers the whole surface, corners included.
  for (auto [x, y] : {std::pair{0, 0}, {487, 0}, {0, 603}, {487, 603}, {300, 100}})
    EXPECT_EQ(surface.argb(x, y), 0xFF0A141Eu) << x << "," << y;
}

TEST_F(Frame, UnpoweredOrClearOnlyClearsToTransparentBlack) {
  struct Case {
    int32_t power;
    uint32_t mode;
  };
  // Power off wins over the draw mode, and clear-only clears even with power on. The two
  // conditions lead to the same result.
  for (const Case c : {Case{0, kDrawModeNormal}, Case{0, kDrawModeReduced}, Case{1, kDrawModeClearOnly},
                       Case{0, kDrawModeClearOnly}}) {
    SCOPED_TRACE(std::to_string(c.power) + " " + std::to_string(c.mode));
    display_power = c.power;
    gp::PixelSurface surface(100, 80);
    // The surface starts in a visible colour and the setup asks for a white background, so neither
    // a skipped clear nor a background fill could pass for transparent black.
    surface.clear(0xFF336699u);
    gp::Recorder rec;
    surface.set_recorder(&rec);
    DisplayState st;
    {
      DisplayFrame f(&st, surface.hdc(), 100, 80, c.mode, b737_grid(0xFFFFFFFFu));
      EXPECT_FALSE(f.drawing());
      EXPECT_EQ(f.graphics(), nullptr);
    }
    EXPECT_EQ(st.pixel_width, 100);
    EXPECT_EQ(st.pixel_height, 80);
    // The text hint, the scaling and the fill are absent: this path ends right after the clear.
    EXPECT_EQ(kinds(rec), "CreateGraphics SetSmoothingMode Clear DeleteGraphics ");
    EXPECT_EQ(rec.of_kind(gp::RecordKind::Clear).at(0)->color, 0x00000000u);
    EXPECT_EQ(surface.pixel(0, 0), 0u);
    EXPECT_EQ(surface.pixel(99, 79), 0u);
  }
  // Power back: the next frame draws normally.
  display_power = 1;
  gp::PixelSurface surface(100, 80);
  // A null DisplayState is accepted: the frame draws without storing a size.
  DisplayFrame f(nullptr, surface.hdc(), 100, 80, kDrawModeNormal, b737_grid(0xFF00FF00u));
  EXPECT_TRUE(f.drawing());
}

TEST_F(Frame, ModeZeroAndEmptySurfacesDrawNothing) {
  gp::Recorder rec;
  gp::DeviceContext dc;
  dc.recorder = &rec;
  dc.width = 50;
  dc.height = 50;
  // The stride is in bytes: 50 pixels of 4 bytes each.
  dc.stride = 200;
  DisplayState st;
  {
    // This mode leaves no trace at all: no GDI+ call and no stored size, unlike the zero-width
    // frame after it, which stores 0 and 50 before giving up.
    DisplayFrame f(&st, &dc, 50, 50, kDrawModeNotDrawn, b737_grid());
    EXPECT_FALSE(f.drawing());
  }
  EXPECT_TRUE(rec.records.empty());
  EXPECT_EQ(st.pixel_width, 0);
  {
    DisplayFrame f(&st, &dc, 0, 50, kDrawModeNormal, b737_grid());
    EXPECT_FALSE(f.drawing());
  }
  EXPECT_EQ(st.pixel_width, 0);
  EXPECT_EQ(st.pixel_height, 50);
  EXPECT_EQ(rec.count(gp::RecordKind::FillRectangle), 0);
  DisplayFrameSetup no_grid = b737_grid();
  // The scale is surface size over grid size, so a grid width of 0 would divide by zero. The frame
  // has to refuse it before filling.
  no_grid.grid_width = 0;
  {
    DisplayFrame f(&st, &dc, 50, 50, kDrawModeNormal, no_grid);
    EXPECT_FALSE(f.drawing());
  }
  EXPECT_EQ(rec.count(gp::RecordKind::FillRectangle), 0);
  EXPECT_TRUE(rec.failures().empty());
}

TEST_F(Frame, SmoothingModeOfTheDisplayAndGridScaleRestore) {
  gp::Recorder rec;
  gp::DeviceContext dc;
  dc.recorder = &rec;
  dc.width = 300;
  dc.height = 300;
  dc.stride = 1200;
  DisplayFrameSetup setup;
  setup.grid_width = 200;
  setup.grid_height = 150;
  setup.smoothing = gp::SmoothingModeAntiAlias;
  DisplayFrame f(nullptr, &dc, 300, 300, kDrawModeReduced, setup);
  ASSERT_TRUE(f.drawing());
  EXPECT_EQ(f.graphics()->GetSmoothingMode(), gp::SmoothingModeAntiAlias);
  // 300 / 200 = 1.5 and 300 / 150 = 2: each axis has its own scale.
  EXPECT_FLOAT_EQ(f.grid_scale_x(), 1.5f);
  EXPECT_FLOAT_EQ(f.grid_scale_y(), 2.0f);
  // A layer's leftover rotation and shift must be replaced, not multiplied on. After the restore
  // the matrix is the plain scale with off-diagonal and offset elements 0.
  f.graphics()->RotateTransform(30.0f);
  f.graphics()->TranslateTransform(5.0f, 5.0f);
  f.restore_grid_scale();
  gp::Matrix m;
  f.graphics()->GetTransform(&m);
  const double* e = m.elements();
  EXPECT_DOUBLE_EQ(e[0], 1.5);
  EXPECT_DOUBLE_EQ(e[1], 0.0);
  EXPECT_DOUBLE_EQ(e[2], 0.0);
  EXPECT_DOUBLE_EQ(e[3], 2.0);
  EXPECT_DOUBLE_EQ(e[4], 0.0);
  EXPECT_DOUBLE_EQ(e[5], 0.0);
}

TEST_F(Frame, MapLayerSpacePlacesDesignOffsetsAroundTheMapCentre) {
  gp::Recorder rec;
  gp::DeviceContext dc;
  dc.recorder = &rec;
  dc.width = 488;
  dc.height = 604;
  dc.stride = 488 * 4;
  DisplayState st;
  DisplayFrame f(&st, &dc, 488, 604, kDrawModeNormal, b737_grid());
  ASSERT_TRUE(f.drawing());
  // The space is built from the size the frame stored in st, so the frame has to come first. The
  // grid size and the map centre (122, 249) are in design units.
  const MapLayerSpace space = map_layer_space(st, 244, 302, 122, 249);
  ASSERT_TRUE(apply_map_layer_space(f.graphics(), space));
  // The navaid 40 design pixels ahead and 30 right of the map centre.
  double px, py;
  polar_to_screen(0, 0, 0, 0, 40, &px, &py);
  px += 30;
  gp::Pen pen(gp::Color(0xFFFFFFFFu), 1.0f);
  // Offsets are multiplied by the space's scale before drawing, since the layer's origin is the
  // map centre. Offset (30, -40) lands at (304, 418) in device pixels, and (0, 0) at (244, 498).
  f.graphics()->DrawLine(&pen, float(px * space.sx), float(py * space.sy), 0.0f, 0.0f);
  const gp::DrawRecord* line = rec.of_kind(gp::RecordKind::DrawLine).at(0);
  EXPECT_NEAR(line->device[0].X, (122 + 30) * 2.0, 1e-3);
  EXPECT_NEAR(line->device[0].Y, (249 - 40) * 2.0, 1e-3);
  EXPECT_NEAR(line->device[1].X, 244.0, 1e-3);
  EXPECT_NEAR(line->device[1].Y, 498.0, 1e-3);
  // An invalid space leaves the transform alone and tells the layer not to draw.
  MapLayerSpace bad;
  EXPECT_FALSE(apply_map_layer_space(f.graphics(), bad));
  EXPECT_FALSE(apply_map_layer_space(nullptr, space));
}

// Each frame ends at its closing brace, before the next one takes the same surface. The far corner
// is checked again to show that the second fill covers the first completely.
TEST_F(Frame, TwoFramesOnOneSurfaceOneAfterTheOther) {
  gp::PixelSurface surface(60, 40);
  DisplayState st;
  { DisplayFrame f(&st, surface.hdc(), 60, 40, kDrawModeNormal, {30, 20, 0xFFFF0000u}); }
  EXPECT_EQ(surface.argb(59, 39), 0xFFFF0000u);
  { DisplayFrame f(&st, surface.hdc(), 60, 40, kDrawModeNormal, {30, 20, 0xFF0000FFu}); }
  EXPECT_EQ(surface.argb(0, 0), 0xFF0000FFu);
  EXPECT_EQ(surface.argb(59, 39), 0xFF0000FFu);
}

}  // namespace
}  // namespace vyr

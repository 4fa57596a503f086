// The pieces every primary flight display draws with: the readout fields and drum columns, the
// flight-director bar steps and cross pointers, the flight path vector's limits and the readout
// window, checked on their own against a recording context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "guidance/fms_state.h"
#include "pfd/pfd_frames.h"
#include "pfd/pfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {
namespace {

using pfd::FdCross;
using pfd::FpvRange;

class PfdPieces : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    fd_bank_bar = fd_pitch_bar = 0.0;
    fd_bank_command = fd_pitch_command = 0.0;
    fms_frame_counter = 0;
  }
};

TEST(PfdReadoutFields, AltitudeAndSpeedFieldsKeepTheirFiguresInPlace) {
  // The drums read fixed places of the field: the altitude's hundreds at 3 and tens at 4, the
  // speed's units at 3; a field that loses its leading blanks rolls the wrong figures.
  struct Case {
    bool altitude;
    double value;
    int decimals;
    const char* field;
  };
  const Case cases[] = {
      {true, 5.0, 0, "   05"},       {true, -40.0, 0, "   -40"},    {true, 99.6, 0, "   100"},
      {true, 100.0, 0, "  100"},     {true, 9999.0, 0, " 9999"},    {true, 10000.0, 0, "10000"},
      {true, 5.3, 1, "   5.3"},      {true, 950.4, 1, "  950.4"},   {true, 12345.6, 1, "12345.6"},
      {false, 5.5, 1, "  5.5"},      {false, 42.0, 1, " 42.0"},     {false, 250.5, 1, "250.5"},
      {false, 0.5, 5, "  0.50000"},  {false, 99.5, 5, " 99.50000"}, {false, 7.0, 0, "  7"},
  };
  for (const Case& c : cases) {
    const std::string f = c.altitude ? pfd::altitude_field(c.value, c.decimals) : pfd::speed_field(c.value, c.decimals);
    EXPECT_EQ(f, c.field) << c.value << " with " << c.decimals << " decimals";
  }
  EXPECT_EQ(pfd::digit_at(pfd::speed_field(42.0, 1), 3), 2);
  EXPECT_EQ(pfd::digit_at(pfd::altitude_field(1234.0, 0), 4), 3);
}

TEST(PfdReadoutFields, DrumColumnsRunFromTheTopOfTheWindow) {
  struct Case {
    int d, step, top;
    bool higher_on_top;
    int figures[5];
  };
  const Case cases[] = {
      {8, 2, 8, true, {2, 0, 8, 6, 4}},   // the tens drum wraps past 80 to 00 and 20
      {8, 2, 8, false, {4, 6, 8, 0, 2}},  // on a tape growing downwards the higher figures are below
      {0, 1, 9, true, {2, 1, 0, 9, 8}},
      {9, 1, 9, false, {7, 8, 9, 0, 1}},
  };
  for (const Case& c : cases) {
    const pfd::DrumColumn column = pfd::drum_column(pfd::make_drum(c.d, c.step, c.top), c.higher_on_top);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(column.figures[i], c.figures[i]) << "drum " << c.d << " row " << i;
  }
}

// A curved clip taken as the boxes of its pixels draws a polygon fill as the clip itself does,
// pixel for pixel, at every size, transform and pixel offset; and the boxes are pixel-aligned
// rectangles (a region to Cairo). Each case fills the same sky-and-ground pair twice.
TEST_F(PfdPieces, PixelClipFillsThroughTheBoxesAsThroughThePath) {
  struct Case {
    int32_t w, h;
    float sx, sy, tx, ty, turn;
    gp::PixelOffsetMode offset;
  };
  const Case cases[] = {{246, 241, 1.0f, 1.0f, 122, 110, 0, gp::PixelOffsetModeNone},
                        {318, 310, 1.0f, 1.0032258f, 149, 155, 0, gp::PixelOffsetModeNone},
                        {492, 482, 2.0f, 2.0f, 122, 110, 0, gp::PixelOffsetModeHalf},
                        {330, 241, 1.3414634f, 1.0f, 164, 110, 17.5f, gp::PixelOffsetModeDefault}};
  gp::GraphicsPath sphere;
  sphere.AddArc(-80.0f, -80.0f, 160.0f, 160.0f, 210.0f, 120.0f);
  sphere.AddLine(69, -40, 69, 40);
  sphere.AddArc(-80.0f, -80.0f, 160.0f, 160.0f, 30.0f, 120.0f);
  sphere.AddLine(-69, -40, -69, 40);
  sphere.CloseFigure();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " turn " << c.turn);
    gp::PixelSurface a(c.w, c.h), b(c.w, c.h);
    gp::Recorder rec;
    b.set_recorder(&rec);
    for (gp::PixelSurface* s : {&a, &b}) {
      gp::Graphics g(s->hdc());
      g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
      g.SetPixelOffsetMode(c.offset);
      g.Clear(gp::Color(0xFF000000u));
      g.ScaleTransform(c.sx, c.sy);
      g.TranslateTransform(c.tx, c.ty);
      if (s == &a) {
        g.SetClip(&sphere);
      } else {
        pfd::set_pixel_clip(&g, sphere, c.w, c.h);
      }
      g.RotateTransform(c.turn + 3.3f);
      const gp::SolidBrush sky{gp::Color(0xFF028AAFu)}, ground{gp::Color(0xFF834909u)};
      const gp::PointF up[] = {{-300, -300}, {300, -300}, {300, 7.3f}, {-300, 7.3f}};
      const gp::PointF down[] = {{-300, 7.3f}, {300, 7.3f}, {300, 300}, {-300, 300}};
      g.FillPolygon(&sky, up, 4);
      g.FillPolygon(&ground, down, 4);
    }
    // Cairo composites through a region and through a mask with their own rounding: a pixel of
    // the fills' smoothed edge (the horizon) may differ by a few levels, nowhere else and no more.
    long differ = 0;
    uint32_t largest = 0;
    for (int32_t y = 0; y < c.h; ++y)
      for (int32_t x = 0; x < c.w; ++x) {
        const uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
        if (p == q) continue;
        ++differ;
        for (int shift : {0, 8, 16, 24}) {
          const int d = static_cast<int>((p >> shift) & 0xFFu) - static_cast<int>((q >> shift) & 0xFFu);
          largest = std::max<uint32_t>(largest, static_cast<uint32_t>(d < 0 ? -d : d));
        }
      }
    EXPECT_LE(largest, 12u);
    EXPECT_LE(differ, c.w / 20);
    EXPECT_NE(a.pixel(c.w / 2, c.h / 2), 0xFF000000u);  // something was drawn
    const auto clips = rec.of_kind(gp::RecordKind::SetClipPath);
    ASSERT_EQ(clips.size(), 1u);
    ASSERT_FALSE(clips[0]->clip_device.empty());
    // Recorded without the half pixel the layer adds for these offset modes.
    const double off = c.offset == gp::PixelOffsetModeHalf ? 0.0 : 0.5;
    for (const auto& fig : clips[0]->clip_device)
      for (const gp::PointF& p : fig) {
        EXPECT_EQ(p.X + off, std::floor(p.X + off));
        EXPECT_EQ(p.Y + off, std::floor(p.Y + off));
      }
  }
}

TEST_F(PfdPieces, FlightDirectorBarsStepTowardsTheirTargetsAndThePitchLimit) {
  struct Case {
    double start, pitch_command, step, limit, expected;
  };
  const Case cases[] = {
      {19.95, 50.0, 0.1, 20.0, 20.0},    // held at the limit, not stepped past it
      {20.0, 50.0, 0.1, 20.0, 20.0},
      {19.95, 50.0, 0.1, 0.0, 20.05},    // without a limit the bar steps on
      {0.0, -30.0, 0.11, 20.0, -0.11},   // a limit holds the target, not the step
      {-20.0, -30.0, 0.11, 20.0, -20.0},
  };
  for (const Case& c : cases) {
    fd_pitch_bar = c.start;
    fd_pitch_command = c.pitch_command;
    fd_bank_bar = 0.0;
    fd_bank_command = 10.0;
    pfd::update_fd_bars(0.0, 0.0, c.step, c.limit);
    EXPECT_NEAR(fd_pitch_bar, c.expected, 1e-9) << "from " << c.start << " limit " << c.limit;
    EXPECT_NEAR(fd_bank_bar, -0.33, 1e-9);
  }
}

TEST_F(PfdPieces, CrossPointersHeldWithinTheirLimitOnly) {
  gp::Graphics* g = layer_graphics(400, 400);
  pfd::PfdTools t("Arial");
  fd_bank_bar = 1e6;
  fd_pitch_bar = -1e6;
  pfd::draw_fd_cross(g, t, FdCross{pfd::kMagenta, 3, 2.28, 2.28, 50, 360.0});
  std::vector<const gp::DrawRecord*> lines = of(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->world.at(0).X, 820.0f);  // 2.28 x 360, truncated
  EXPECT_EQ(lines[0]->world.at(0).Y, -50.0f);
  EXPECT_EQ(lines[1]->world.at(0).Y, -820.0f);

  fd_bank_bar = 10.0;
  fd_pitch_bar = -5.0;
  g = layer_graphics(400, 400);
  pfd::draw_fd_cross(g, t, FdCross{pfd::kGreen, 2, 1.8, 1.8, 33, 0.0});
  lines = of(gp::RecordKind::DrawLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->world.at(0).X, 18.0f);
  EXPECT_EQ(lines[0]->world.at(1).Y, 33.0f);
  EXPECT_EQ(lines[1]->world.at(0).Y, -9.0f);
  EXPECT_EQ(lines[1]->pen.color, pfd::kGreen);
}

TEST_F(PfdPieces, FlightPathVectorFlashesBeyondItsRangeAndIsHeldOnlyWhenClamped) {
  struct Case {
    int32_t x, y;
    bool clamp;
    uint32_t counter;
    bool drawn;
    float left, top;  // the circle's box corner
  };
  const Case cases[] = {
      {10, 5, false, 12, true, 4, -1},      // within the range it never flashes
      {100, 5, false, 3, true, 94, -1},     // beyond it, shown where it is on the first 8 ticks
      {100, 5, false, 8, false, 0, 0},      // and hidden on the other 10
      {100, 5, true, 7, true, 77, -1},      // held at the limit when clamped
      {0, -90, true, 0, true, -6, -66},
      {0, -90, true, 17, false, 0, 0},
  };
  for (const Case& c : cases) {
    fms_frame_counter = c.counter;
    gp::Graphics* g = layer_graphics(400, 400);
    pfd::PfdTools t("Arial");
    pfd::draw_flight_path_vector(g, t.pen(pfd::kWhite, 2), c.x, c.y, FpvRange{83, 60, c.clamp});
    const std::vector<const gp::DrawRecord*> circles = of(gp::RecordKind::DrawEllipse);
    ASSERT_EQ(circles.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y << " tick " << c.counter;
    if (!c.drawn) {
      EXPECT_TRUE(of(gp::RecordKind::DrawLine).empty());
      continue;
    }
    EXPECT_EQ(circles[0]->world.at(0).X, c.left);
    EXPECT_EQ(circles[0]->world.at(0).Y, c.top);
    EXPECT_EQ(of(gp::RecordKind::DrawLine).size(), 3u);
  }
}

TEST_F(PfdPieces, ReadoutWindowClipsItsFiguresAndLiftsTheClipBeforeItsOutline) {
  gp::Graphics* g = layer_graphics(200, 200);
  pfd::PfdTools t("Arial");
  const gp::Point pts[] = {{10, 10}, {60, 10}, {60, 30}, {10, 30}, {10, 10}};
  {
    pfd::ReadoutWindow window(g, t.brush(pfd::kBlack), pts, 5);
    pfd::draw_label(g, t.font(12), t.brush(pfd::kGreen), 20, 12, "5");
    window.close(t.pen(pfd::kWhite, 1));
  }
  pfd::draw_label(g, t.font(12), t.brush(pfd::kGreen), 100, 100, "X");
  const std::vector<const gp::DrawRecord*> texts = of(gp::RecordKind::DrawString);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0]->clipped);
  EXPECT_FALSE(texts[1]->clipped);
  const std::vector<const gp::DrawRecord*> outline = of(gp::RecordKind::DrawLines);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_FALSE(outline[0]->clipped);
  EXPECT_EQ(outline[0]->world.size(), 5u);
  ASSERT_EQ(of(gp::RecordKind::FillPolygon).size(), 1u);
}

}  // namespace
}  // namespace vyr::test

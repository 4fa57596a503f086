// The drawing layer through its pixels: a few targeted probes.
#include <cmath>
#include <cstdio>

#include <cairo-ft.h>

#include <string>

#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/win32/files.h"
#include "tests/platform/test_gdiplus_support.h"
#include "tests/support/temp_sim.h"

namespace vyr::gdiplus::test {
namespace {

using GdiplusPixels = GdiplusTest;

constexpr ARGB kGreen = 0xFF00FA00, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

uint32_t alpha(const PixelSurface& s, int x, int y) { return s.pixel(x, y) >> 24; }

TEST_F(GdiplusPixels, FilledRectangleCoversExactlyItsPixelsInItsColour) {
  PixelSurface s(64, 64);
  {
    Graphics g(s.hdc());
    SolidBrush b(Color{kGreen});
    ASSERT_EQ(g.FillRectangle(&b, 10, 10, 20, 20), Ok);
  }
  EXPECT_EQ(s.argb(15, 15), kGreen);
  EXPECT_EQ(s.argb(10, 10), kGreen);
  EXPECT_EQ(s.argb(29, 29), kGreen);
  EXPECT_EQ(s.pixel(9, 15), 0u);
  EXPECT_EQ(s.pixel(30, 15), 0u);
  EXPECT_EQ(s.pixel(15, 30), 0u);
}

TEST_F(GdiplusPixels, ScaledBackgroundFillsTheWholeSurface) {
  // A design grid at half the pixel size: every design unit is two pixels.
  PixelSurface s(488, 604);
  {
    Graphics g(s.hdc());
    g.ScaleTransform(488.0f / 244, 604.0f / 302);
    SolidBrush b(Color{0xFF0A141E});
    g.FillRectangle(&b, 0, 0, 244, 302);
    SolidBrush w(Color{kWhite});
    g.FillRectangle(&w, 100, 100, 1, 1);
  }
  EXPECT_EQ(s.argb(0, 0), 0xFF0A141Eu);
  EXPECT_EQ(s.argb(487, 603), 0xFF0A141Eu);
  EXPECT_EQ(s.argb(200, 200), kWhite);
  EXPECT_EQ(s.argb(201, 201), kWhite);
  EXPECT_EQ(s.argb(202, 201), 0xFF0A141Eu);
}

TEST_F(GdiplusPixels, AntialiasedDiagonalHasPartialCoverageAlongItsEdge) {
  PixelSurface s(64, 64);
  {
    Graphics g(s.hdc());
    g.SetSmoothingMode(SmoothingModeHighQuality);
    Pen p(Color{kWhite}, 2.0f);
    g.DrawLine(&p, 5, 5, 55, 40);
  }
  int partial = 0, full = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint32_t a = alpha(s, x, y);
      partial += a > 0 && a < 255;
      full += a == 255;
    }
  EXPECT_GT(partial, 40);
  EXPECT_GT(full, 20);
  EXPECT_GT(alpha(s, 30, int(5 + 25 * 35.0 / 50 + 0.5)), 128u);  // on the line
  EXPECT_EQ(alpha(s, 30, 40), 0u);                              // well off it

  // The same line aliased has no partial pixels.
  PixelSurface t(64, 64);
  {
    Graphics g(t.hdc());
    Pen p(Color{kWhite}, 2.0f);
    g.DrawLine(&p, 5, 5, 55, 40);
  }
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint32_t a = alpha(t, x, y);
      ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
    }
}

TEST_F(GdiplusPixels, ClipEdgeIsSharpAndStaysWhileTheTransformChanges) {
  PixelSurface s(64, 64);
  {
    Graphics g(s.hdc());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.ScaleTransform(2, 2);
    g.SetClip(Rect(5, 5, 10, 10));  // device (10, 10) - (30, 30)
    g.ResetTransform();
    g.TranslateTransform(3.3f, 0);  // a later transform does not move the clip
    SolidBrush b(Color{kRed});
    g.FillRectangle(&b, -10, -10, 100, 100);
  }
  EXPECT_EQ(s.pixel(9, 20), 0u);
  EXPECT_EQ(s.argb(10, 20), kRed);  // aliased: the edge pixel is whole
  EXPECT_EQ(s.argb(29, 20), kRed);
  EXPECT_EQ(s.pixel(30, 20), 0u);
  EXPECT_EQ(s.pixel(20, 9), 0u);
  EXPECT_EQ(s.argb(20, 10), kRed);
}

TEST_F(GdiplusPixels, PixelCentresLieOnIntegersUnlessTheHalfOffsetIsSet) {
  PixelSurface s(32, 32);
  {
    Graphics g(s.hdc());
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    Pen p(Color{kWhite}, 1.0f);
    g.DrawLine(&p, 2, 10, 30, 10);
    g.SetPixelOffsetMode(PixelOffsetModeHalf);
    g.DrawLine(&p, 2, 20, 30, 20);
  }
  EXPECT_EQ(alpha(s, 15, 10), 255u);
  EXPECT_EQ(alpha(s, 15, 9), 0u);
  EXPECT_EQ(alpha(s, 15, 11), 0u);
  // Half offset: the line lies on the boundary between rows 19 and 20.
  EXPECT_NEAR(double(alpha(s, 15, 19)), 128, 2);
  EXPECT_NEAR(double(alpha(s, 15, 20)), 128, 2);
}

TEST_F(GdiplusPixels, GlyphInkLiesInsideItsMeasuredBox) {
  for (const char16_t* family : {u"Arial", u"Courier New", u"Tahoma"}) {
    PixelSurface s(120, 60);
    RectF box;
    {
      Graphics g(s.hdc());
      g.SetTextRenderingHint(TextRenderingHintAntiAlias);
      FontFamily f(family);
      Font font(&f, 20, FontStyleBold, UnitPixel);
      SolidBrush b(Color{kGreen});
      ASSERT_EQ(g.DrawString(u"Hg\u00B0", -1, &font, PointF(30, 15), &b), Ok);
      g.MeasureString(u"Hg\u00B0", -1, &font, PointF(30, 15), &box);
    }
    int ink = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x) {
        if (alpha(s, x, y) == 0) continue;
        ++ink;
        if (x < box.X - 1 || x > box.GetRight() + 1 || y < box.Y - 1 || y > box.GetBottom() + 1) ++outside;
      }
    EXPECT_GT(ink, 60) << "no text drawn";
    EXPECT_EQ(outside, 0);
    // The H's stem starts at the padding, a little right of the point.
    EXPECT_EQ(alpha(s, 29, 25), 0u);
  }
}

// Two 128-pixel pictures, one drawn under a clip: its inked pixels inside the clip (in_clip), its
// inked pixels outside, and the pixels inside in which the two differ.
struct Likeness {
  int ink = 0, outside = 0, unlike = 0;
};
template <class InClip>
Likeness compare(const PixelSurface& clipped, const PixelSurface& open, InClip in_clip) {
  Likeness l;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      if (!in_clip(x, y)) {
        l.outside += clipped.pixel(x, y) != 0;
        continue;
      }
      l.ink += clipped.pixel(x, y) != 0;
      l.unlike += clipped.pixel(x, y) != open.pixel(x, y);
    }
  return l;
}
Likeness compare(const PixelSurface& a, const PixelSurface& b) {
  return compare(a, b, [](int, int) { return true; });
}

// Text under a clip with a slot cut into it: a string wholly inside draws as it does without a
// clip, and one whose box the slot crosses (every corner of the box inside the clip) or whose
// box crosses the clip's outer edge leaves the pixels outside the clip untouched.
TEST_F(GdiplusPixels, TextUnderAConcaveClipKeepsToTheClip) {
  struct Case {
    const char* what;
    float x, y;
  };
  const Case cases[] = {{"inside", 30, 80}, {"across the slot", 45, 20}, {"across the edge", 100, 20}};
  // The clip: the surface but a 2-pixel border, less a slot 4 pixels wide from the top down to y = 50.
  auto in_clip = [](int x, int y) {
    return x >= 2 && x < 126 && y >= 2 && y < 126 && !(x >= 60 && x < 64 && y < 50);
  };
  for (const Case& c : cases) {
    PixelSurface clipped(128, 128), open(128, 128);
    for (PixelSurface* s : {&clipped, &open}) {
      Graphics g(s->hdc());
      g.SetTextRenderingHint(TextRenderingHintAntiAlias);
      if (s == &clipped) {
        GraphicsPath slot;
        const PointF outline[] = {{2, 2}, {60, 2}, {60, 50}, {64, 50}, {64, 2}, {126, 2}, {126, 126}, {2, 126}};
        slot.AddPolygon(outline, 8);
        ASSERT_EQ(g.SetClip(&slot), Ok);
      }
      FontFamily f(u"Arial");
      Font font(&f, 16, FontStyleBold, UnitPixel);
      SolidBrush b(Color{kGreen});
      ASSERT_EQ(g.DrawString("WMW", &font, PointF(c.x, c.y), &b), Ok);
    }
    const Likeness l = compare(clipped, open, in_clip);
    EXPECT_GT(l.ink, 40) << c.what;
    EXPECT_EQ(l.outside, 0) << c.what;
    EXPECT_EQ(l.unlike, 0) << c.what;
  }
}

// Under a clip of boxes, strokes and fills wholly inside draw as they do without the clip (Cairo
// draws them so through the boxes), and those whose ink reaches past the clip leave the pixels
// outside untouched: a miter tip past an edge the outline keeps clear of, a square cap, an arrow
// head, an antialiased edge in a pixel the clip's fractional edge leaves out.
TEST_F(GdiplusPixels, StrokesAndFillsUnderABoxClipKeepToIt) {
  struct Case {
    const char* what;
    void (*draw)(Graphics&);
  };
  static const Case cases[] = {
      {"miter tip past the edge",
       [](Graphics& g) {
         Pen p(Color{kGreen}, 3);
         const PointF v[] = {{57, 60}, {64, 24}, {71, 60}};  // the apex's miter reaches 8 pixels up
         g.DrawLines(&p, v, 3);
       }},
      {"square cap past the edge",
       [](Graphics& g) {
         Pen p(Color{kGreen}, 6);
         p.SetStartCap(LineCapSquare);
         p.SetEndCap(LineCapSquare);
         g.DrawLine(&p, 40.0f, 60.0f, 104.0f, 60.0f);
       }},
      {"arrow head past the edge",
       [](Graphics& g) {
         Pen p(Color{kGreen}, 2);
         AdjustableArrowCap cap(4, 6, false);
         p.SetCustomEndCap(&cap);
         g.DrawLine(&p, 60.0f, 60.0f, 60.0f, 108.0f);
       }},
      {"hairline inside",
       [](Graphics& g) {
         Pen p(Color{kGreen}, 0);
         g.DrawLine(&p, 40.0f, 40.0f, 80.0f, 70.0f);
       }},
      {"fill edge in a pixel the clip leaves out",
       [](Graphics& g) {
         SolidBrush b(Color{kGreen});
         g.FillRectangle(&b, 19.4f, 40.0f, 30.0f, 30.0f);
       }},
      {"fill wholly inside",
       [](Graphics& g) {
         SolidBrush b(Color{kGreen});
         const PointF v[] = {{50, 40}, {90, 50}, {70, 90}};
         g.FillPolygon(&b, v, 3);
       }},
  };
  const RectF clip(19.3f, 20, 91, 91);  // x 19.3 .. 110.3, y 20 .. 111
  for (const Case& c : cases) {
    PixelSurface clipped(128, 128), open(128, 128), mask(128, 128);
    for (PixelSurface* s : {&clipped, &open, &mask}) {
      Graphics g(s->hdc());
      g.SetSmoothingMode(SmoothingModeHighQuality);
      if (s != &open) {
        ASSERT_EQ(g.SetClip(clip), Ok);
      }
      if (s == &mask) {
        SolidBrush all(Color{kWhite});
        g.FillRectangle(&all, -10, -10, 200, 200);  // the pixels the clip lets through
      } else {
        c.draw(g);
      }
    }
    const Likeness l = compare(clipped, open, [&](int x, int y) { return mask.pixel(x, y) != 0; });
    EXPECT_GT(l.ink, 20) << c.what;
    EXPECT_EQ(l.outside, 0) << c.what;
    EXPECT_EQ(l.unlike, 0) << c.what;
  }
}

// A plain Cairo context on a surface's pixels, flushed and freed at the end of its scope.
struct PlainCairo {
  explicit PlainCairo(PixelSurface& s)
      : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(s.hdc()->pixels),
                                                    CAIRO_FORMAT_ARGB32, s.hdc()->width, s.hdc()->height,
                                                    s.hdc()->stride)),
        cr(cairo_create(surface)) {}
  ~PlainCairo() {
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
  }
  cairo_surface_t* surface;
  cairo_t* cr;
};

// Under a clip that is not a box, Cairo composites through a clip mask, and an axis-aligned stroke
// there takes the clip's aliasing: the layer keeps that clip even for a stroke the clip does not
// cut, so the picture is Cairo's clipped one to the last level.
TEST_F(GdiplusPixels, AxisAlignedStrokeUnderARoundClipIsCairosClippedPicture) {
  PixelSurface layer(128, 128), plain(128, 128);
  const PointF octagon[] = {{40, 10}, {88, 10}, {118, 40}, {118, 88}, {88, 118}, {40, 118}, {10, 88}, {10, 40}};
  {
    Graphics g(layer.hdc());
    g.SetSmoothingMode(SmoothingModeHighQuality);
    GraphicsPath p;
    p.AddPolygon(octagon, 8);
    ASSERT_EQ(g.SetClip(&p), Ok);
    Pen pen(Color{kGreen}, 2.5f);
    ASSERT_EQ(g.DrawLine(&pen, 30.0f, 60.3f, 98.0f, 60.3f), Ok);
  }
  {
    PlainCairo plain_cairo(plain);
    cairo_t* cr = plain_cairo.cr;
    cairo_translate(cr, 0.5, 0.5);  // pixel centres on integers
    cairo_move_to(cr, octagon[0].X, octagon[0].Y);
    for (int k = 1; k < 8; ++k) cairo_line_to(cr, octagon[k].X, octagon[k].Y);
    cairo_close_path(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    cairo_set_source_rgb(cr, 0, 250 / 255.0, 0);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 30, 60.3);
    cairo_line_to(cr, 98, 60.3);
    cairo_stroke(cr);
  }
  const Likeness l = compare(layer, plain);
  EXPECT_GT(l.ink, 100);
  EXPECT_EQ(l.unlike, 0);
}

// The polylines the layer hands Cairo for a stroke: plain Cairo stroking them draws the layer's
// arc to the last level (the frame benchmark's plain frame relies on it).
TEST_F(GdiplusPixels, DevicePolylinesAreWhatTheLayerStrokes) {
  PixelSurface layer(128, 128), plain(128, 128);
  const double m[6] = {1.5, 0, 0, 1.5, 3, 2};
  {
    Graphics g(layer.hdc());
    g.SetSmoothingMode(SmoothingModeHighQuality);
    g.TranslateTransform(3, 2);
    g.ScaleTransform(1.5f, 1.5f);
    Pen pen(Color{kGreen}, 1.0f);
    ASSERT_EQ(g.DrawArc(&pen, 10.0f, 12.0f, 60.0f, 55.0f, -80.0f, 230.0f), Ok);
  }
  GraphicsPath arc;
  arc.AddArc(10.0f, 12.0f, 60.0f, 55.0f, -80.0f, 230.0f);
  DevicePolylines p;
  ASSERT_EQ(device_polylines(arc, m, p), Ok);
  ASSERT_EQ(p.figure_ends.size(), 1u);
  EXPECT_GT(p.figure_ends[0], 20u);
  {
    PlainCairo plain_cairo(plain);
    cairo_t* cr = plain_cairo.cr;
    cairo_set_source_rgb(cr, 0, 250 / 255.0, 0);
    cairo_set_tolerance(cr, 0.1);
    cairo_move_to(cr, p.xy[0] + 0.5, p.xy[1] + 0.5);
    for (size_t k = 1; k < p.figure_ends[0]; ++k) cairo_line_to(cr, p.xy[2 * k] + 0.5, p.xy[2 * k + 1] + 0.5);
    cairo_scale(cr, 1.5, 1.5);  // the pen in world units
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  const Likeness l = compare(layer, plain);
  EXPECT_GT(l.ink, 100);
  EXPECT_EQ(l.unlike, 0);
}

TEST_F(GdiplusPixels, MissingFamilyDrawsNoInk) {
  PixelSurface s(64, 32);
  {
    Graphics g(s.hdc());
    FontFamily f(u"Nothing Like It");
    Font font(&f, 20, FontStyleRegular, UnitPixel);
    SolidBrush b(Color{kGreen});
    g.DrawString("HH", &font, PointF(2, 2), &b);
  }
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) ASSERT_EQ(s.pixel(x, y), 0u);
}

TEST_F(GdiplusPixels, TwoGraphicsOnOneSurfaceBothDraw) {
  PixelSurface s(40, 20);
  {
    Graphics a(s.hdc());
    Graphics b(s.hdc());
    SolidBrush red(Color{kRed}), blue(Color{kBlue});
    a.FillRectangle(&red, 0, 0, 20, 20);
    b.FillRectangle(&blue, 20, 0, 20, 20);
    a.FillRectangle(&red, 30, 15, 5, 5);  // over b's work
  }
  EXPECT_EQ(s.argb(5, 5), kRed);
  EXPECT_EQ(s.argb(25, 5), kBlue);
  EXPECT_EQ(s.argb(32, 17), kRed);
}

TEST_F(GdiplusPixels, HugeAndBrokenCoordinatesLeaveTheContextUsable) {
  PixelSurface s(64, 64);
  {
    Graphics g(s.hdc());
    Pen p(Color{kWhite}, 1.0f);
    EXPECT_EQ(g.DrawLine(&p, 0.0f, 0.0f, std::nanf(""), 5.0f), InvalidParameter);
    // A segment that runs far past the surface is cut, not refused: it still shows here.
    EXPECT_EQ(g.DrawLine(&p, 5.0f, 5.0f, 1e30f, 5.0f), Ok);
    EXPECT_EQ(g.DrawLine(&p, -3e38f, 50.0f, 3e38f, 50.0f), Ok);
    // A ring far larger than the surface whose edge passes through it.
    EXPECT_EQ(g.DrawEllipse(&p, -1.0e7f + 32, 20.0f, 2.0e7f, 2.0e7f), Ok);
    g.ScaleTransform(1e30f, 1e30f);
    g.ScaleTransform(1e30f, 1e30f);
    EXPECT_EQ(g.DrawLine(&p, 1, 1, 2, 2), ValueOverflow);  // a pen 1e60 pixels wide is refused
    g.ResetTransform();
    SolidBrush b(Color{kGreen});
    EXPECT_EQ(g.FillRectangle(&b, 40, 30, 5, 5), Ok);
  }
  EXPECT_EQ(s.argb(5, 5), kWhite);
  EXPECT_EQ(s.argb(63, 5), kWhite);
  EXPECT_EQ(s.argb(0, 50), kWhite);
  EXPECT_EQ(s.argb(63, 50), kWhite);
  EXPECT_EQ(s.argb(32, 20), kWhite);  // the top of the ring
  EXPECT_EQ(s.argb(42, 32), kGreen);
}

TEST_F(GdiplusPixels, DashesOfACutLineKeepTheirPhase) {
  // Dash 3 on 1 off at width 1: a line from far off the surface shows the same dashes as one that
  // starts a whole number of periods later.
  PixelSurface s(64, 8);
  {
    Graphics g(s.hdc());
    Pen p(Color{kWhite}, 1.0f);
    p.SetDashStyle(DashStyleDash);
    g.DrawLine(&p, -100003.0f, 2.0f, 63.0f, 2.0f);
    g.DrawLine(&p, -3.0f, 5.0f, 63.0f, 5.0f);
  }
  int on = 0;
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(s.pixel(x, 2), s.pixel(x, 5)) << x;
    on += s.pixel(x, 5) != 0;
  }
  EXPECT_NEAR(on, 48, 2);
}

TEST_F(GdiplusPixels, DashesFarFinerThanTheLineStrokeSolid) {
  // A nearly zero pen puts billions of dash periods along one line: it strokes solid (dashing it
  // would never finish), and the next call draws as usual.
  PixelSurface s(64, 8);
  {
    Graphics g(s.hdc());
    Pen p(Color{kWhite}, 1e-9f);
    p.SetDashStyle(DashStyleDot);
    EXPECT_EQ(g.DrawLine(&p, -1e6f, 4.0f, 1e6f, 4.0f), Ok);
    Pen q(Color{kWhite}, 1.0f);
    q.SetDashStyle(DashStyleDash);
    EXPECT_EQ(g.DrawLine(&q, 0, 2, 63, 2), Ok);
  }
  EXPECT_EQ(s.argb(0, 2), kWhite);
  EXPECT_EQ(s.pixel(3, 2), 0u);  // 3 on, 1 off
  EXPECT_EQ(s.argb(4, 2), kWhite);
}

TEST_F(GdiplusPixels, FillsCutToTheSafeBoxStillCoverTheSurface) {
  PixelSurface s(16, 16);
  {
    Graphics g(s.hdc());
    SolidBrush b(Color{kGreen});
    PointF tri[3] = {PointF(-1e20f, -1e20f), PointF(1e20f, -1e20f), PointF(0, 1e20f)};
    EXPECT_EQ(g.FillPolygon(&b, tri, 3), Ok);
  }
  EXPECT_EQ(s.argb(0, 0), kGreen);
  EXPECT_EQ(s.argb(15, 15), kGreen);
}

TEST_F(GdiplusPixels, BigTextIsDrawnAndAbsurdSizesAreRefused) {
  PixelSurface s(64, 64);
  {
    Graphics g(s.hdc());
    FontFamily f(u"Arial");
    Font font(&f, 400, FontStyleBold, UnitPixel);
    SolidBrush b(Color{kGreen});
    // The stem of an I 400 pixels high covers the middle of this small surface.
    EXPECT_EQ(g.DrawString("I", &font, PointF(-80, -150), &b), Ok);
    Font huge(&f, 1e6f, FontStyleBold, UnitPixel);
    EXPECT_EQ(g.DrawString("I", &huge, PointF(0, 0), &b), ValueOverflow);
    Pen wide(Color{kRed}, 1e7f);
    EXPECT_EQ(g.DrawLine(&wide, 0, 0, 10, 10), ValueOverflow);
  }
  EXPECT_EQ(s.argb(32, 32), kGreen);
}

TEST_F(GdiplusPixels, ClearRespectsTheClipAndSetsTransparentBlack) {
  PixelSurface s(20, 20);
  s.clear(0xFFFFFFFF);
  {
    Graphics g(s.hdc());
    g.SetClip(Rect(0, 0, 10, 20));
    g.Clear(Color{0x00000000});
  }
  EXPECT_EQ(s.pixel(5, 5), 0u);
  EXPECT_EQ(s.pixel(15, 5), 0xFFFFFFFFu);
}

TEST_F(GdiplusPixels, PngOfASurfaceIsWrittenWhole) {
  PixelSurface s(8, 4);
  {
    Graphics g(s.hdc());
    SolidBrush b(Color{kGreen});
    g.FillRectangle(&b, 0, 0, 4, 4);
  }
  std::string path = vyr::test::card_folder("gdiplus") + "/gdiplus_probe.png";
  ASSERT_TRUE(write_png(s.context(), path));
  std::string bytes;
  ASSERT_TRUE(vyr::read_file(path, bytes));
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  DeviceContext empty;
  EXPECT_FALSE(write_png(empty, path + ".none"));
  EXPECT_FALSE(vyr::file_exists(path + ".none"));
}

// Antialiased Tahoma at the small sizes the annunciations use comes from the outlines: its
// edges have partial coverage (the font file's bitmap strikes would give only full pixels).
TEST_F(GdiplusPixels, SmallTahomaIsAntialiasedInBothWeights) {
  for (const int style : {FontStyleRegular, FontStyleBold}) {
    for (const float size : {11.0f, 12.0f, 13.0f}) {
      SCOPED_TRACE(std::to_string(style) + " " + std::to_string(size));
      PixelSurface s(120, 30);
      {
        Graphics g(s.hdc());
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        FontFamily f(u"Tahoma");
        Font font(&f, size, style, UnitPixel);
        SolidBrush b(Color{kWhite});
        ASSERT_EQ(g.DrawString(u"VERT SPD", -1, &font, PointF(4, 4), &b), Ok);
      }
      int ink = 0, partial = 0;
      for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
          const uint32_t a = alpha(s, x, y);
          ink += a != 0;
          partial += a != 0 && a != 255;
        }
      ASSERT_GT(ink, 40) << "no text drawn";
      EXPECT_GT(partial * 4, ink) << "aliased: " << partial << " partial of " << ink;
    }
  }
}

// Bold Tahoma has a bold face of its own: drawn as it is, not thickened again.
TEST_F(GdiplusPixels, ABoldFaceIsNotThickenedAgain) {
  const FaceInfo* bold = font_face(font_group_for_name("Tahoma"), 1);
  ASSERT_NE(bold, nullptr);
  ASSERT_NE(bold->file.find("tahomabd"), std::string::npos) << bold->file;
  EXPECT_EQ(cairo_ft_font_face_get_synthesize(bold->cairo_face) & CAIRO_FT_SYNTHESIZE_BOLD, 0u);
}

}  // namespace
}  // namespace vyr::gdiplus::test

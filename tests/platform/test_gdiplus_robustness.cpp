// Random sequences of calls with extreme and broken values: nothing crashes, Cairo never ends up in
// an error state, and the graphics object keeps drawing afterwards.
#include <cmath>
#include <random>

#include "tests/platform/test_gdiplus_support.h"

namespace vyr::gdiplus::test {
namespace {

using GdiplusRobustness = GdiplusTest;

// Each of the six seeds gets its own surface and runs 600 random steps on one Graphics, so
// transforms, clips and modes pile up from step to step. The statuses are tallied, and at the end
// a plain rectangle must still reach the pixels. The seeds are fixed so that a failure can be
// repeated, though the order in which function arguments are evaluated, and with it the sequence,
// may differ between compilers.
TEST_F(GdiplusRobustness, RandomCallsWithExtremeValuesLeaveTheContextDrawing) {
  // Mixes ordinary sizes with zero, tiny values, NaN, infinities and values near the float
  // maximum, where doubling 3e38 already overflows.
  const float values[] = {0.0f, 1.0f, -1.0f, 0.5f, 17.25f, -250.0f, 300.0f, 1e-30f, 1e6f, -1e7f, 1e30f, -3e38f,
                          3e38f, std::nanf(""), INFINITY, -INFINITY, 1e-7f, 244.0f, 302.0f, 359.9f};
  const int nv = int(sizeof values / sizeof values[0]);
  for (int seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng{uint32_t(seed)};
    auto v = [&]() { return values[rng() % uint32_t(nv)]; };
    PixelSurface s(96, 80);
    Recorder rec;
    // Odd seeds draw with a recorder attached and even ones without, so both ways are exercised.
    s.set_recorder(seed % 2 ? &rec : nullptr);
    // One counter for each status from 0 to 20.
    int seen[21] = {};
    Graphics g(s.hdc());
    FontFamily fam(seed % 3 == 0 ? u"Tahoma" : u"Arial");
    for (int step = 0; step < 600; ++step) {
      Pen pen(Color{0xFF00FA00}, std::fabs(v()) < 1e4f ? std::fabs(v()) : 2.0f);
      pen.SetDashStyle(DashStyle(rng() % 5));
      if (rng() % 4 == 0) {
        AdjustableArrowCap cap(std::fabs(v()) < 50 ? std::fabs(v()) : 3, 3, rng() % 2 == 0);
        pen.SetCustomEndCap(&cap);
      }
      SolidBrush brush(Color{ARGB(rng())});
      PointF pts[5] = {{v(), v()}, {v(), v()}, {v(), v()}, {v(), v()}, {v(), v()}};
      switch (rng() % 20) {
        case 0: g.ScaleTransform(v(), v()); break;
        case 1: g.TranslateTransform(v(), v()); break;
        case 2: g.RotateTransform(v()); break;
        case 3: g.ResetTransform(); break;
        case 4: g.DrawLine(&pen, pts[0], pts[1]); break;
        case 5: g.DrawLines(&pen, pts, 5); break;
        case 6: g.FillPolygon(&brush, pts, 5, FillMode(rng() % 2)); break;
        case 7: g.DrawEllipse(&pen, v(), v(), v(), v()); break;
        case 8: g.FillEllipse(&brush, v(), v(), v(), v()); break;
        case 9: g.DrawArc(&pen, v(), v(), v(), v(), v(), v()); break;
        case 10: g.DrawCurve(&pen, pts, 5, v()); break;
        case 11: g.FillRectangle(&brush, v(), v(), v(), v()); break;
        // Builds a path from an arc, lines, a curve that may be closed, and an ellipse. Half of
        // the paths become a clip, a quarter are filled and a quarter are stroked.
        case 12: {
          GraphicsPath path(FillMode(rng() % 2));
          path.AddArc(v(), v(), v(), v(), v(), v());
          path.AddLines(pts, 3);
          path.AddCurve(pts + 2, 3);
          if (rng() % 2) path.CloseFigure();
          path.AddEllipse(v(), v(), v(), v());
          if (rng() % 2)
            g.SetClip(&path, rng() % 2 ? CombineModeReplace : CombineModeIntersect);
          else if (rng() % 2)
            g.FillPath(&brush, &path);
          else
            g.DrawPath(&pen, &path);
          break;
        }
        // Broken rectangles go in here too, and a clip can shut out later drawing until a reset or
        // a replacing clip comes along.
        case 13: g.SetClip(RectF(v(), v(), v(), v())); break;
        case 14: g.ResetClip(); break;
        case 15: {
          // The size comes from the same table, so it may be zero, negative or not a number. The
          // text below has a line break and a byte above 127, which brings in line layout and
          // CP1252 conversion.
          Font font(&fam, v(), INT(rng() % 4), rng() % 2 ? UnitPixel : UnitPoint);
          StringFormat fmt(INT(rng() % 2) * StringFormatFlagsDirectionRightToLeft);
          fmt.SetLineAlignment(StringAlignment(rng() % 3));
          g.DrawString("N\xB0 1 LONG TEXT\nNEXT", &font, RectF(v(), v(), v(), v()), &fmt, &brush);
          break;
        }
        case 16: {
          Font font(&fam, v(), FontStyleBold, UnitPixel);
          g.DrawString("ABC", &font, PointF(v(), v()), &brush);
          break;
        }
        case 17: g.SetPixelOffsetMode(PixelOffsetMode(rng() % 6)); break;
        case 18: g.SetSmoothingMode(SmoothingMode(rng() % 6)); break;
        default: g.DrawRectangle(&pen, v(), v(), v(), v()); break;
      }
      // Reading the status also clears it, so each step is judged by its own calls and not by an
      // earlier failure.
      Status st = g.GetLastStatus();
      ++seen[st < 0 || st > 20 ? 0 : st];
    }
    // Cairo never failed under these calls (a failure would have shown as GenericError), and most
    // calls went through.
    EXPECT_EQ(seen[GenericError], 0) << "seed " << seed;
    // Demands that over a third of the 600 steps succeed. A Graphics stuck in refusal would
    // otherwise pass, since refused calls alone do not fail the test.
    EXPECT_GT(seen[Ok], 200) << "seed " << seed;
    // Afterwards it still draws where it is told to.
    g.ResetTransform();
    // A leftover clip could hide the rectangle, and a leftover transform could move it, so both
    // are reset before the final check.
    g.ResetClip();
    g.SetPixelOffsetMode(PixelOffsetModeNone);
    SolidBrush red(Color{0xFFFF0000});
    EXPECT_EQ(g.FillRectangle(&red, 10, 10, 20, 20), Ok) << "seed " << seed;
    // The rectangle covers 10 to 30 on both axes, so (20, 20) is its middle and clear of any
    // smoothed edge. Opaque red replaces whatever the random steps left there.
    EXPECT_EQ(s.argb(20, 20), 0xFFFF0000u) << "seed " << seed;
  }
}

}  // namespace
}  // namespace vyr::gdiplus::test

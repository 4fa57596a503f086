// Renders a test card through the drawing layer to a PNG file, so a person can look at what the
// layer draws: every primitive, dash style, cap, clip, transform and font family.
//   gdiplus_testcard out.png
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/files.h"

using namespace vyr::gdiplus;

namespace {

// Main starts the drawing library, draws ten framed panels on one 960 by 720 surface, writes the
// surface out and shuts the library down. Each block calls panel(), which leaves the origin at the
// panel's corner, so what follows can use panel coordinates. The blocks share one Graphics, whose
// smoothing, pixel offset, clip and transform outlive a block. A block that changes the first
// three therefore puts them back, while the next panel() call replaces the transform.
constexpr ARGB kWhite = 0xFFDEE6E9, kMagenta = 0xFFFF13D5, kGreen = 0xFF00FA00, kCyan = 0xFF02A7EB,
               kYellow = 0xFFFFFF00, kGrey = 0xFF808080, kAmber = 0xFFE9B73E, kRed = 0xFFFF0000;

// Expects x and y in surface pixels, so it drops the previous panel's transform first. The
// translation comes last, or the frame and title would be shifted twice. The clip is left alone: a
// caller that still has one set would lose the frame.
void panel(Graphics& g, const Font& label_font, const SolidBrush& label_brush, int x, int y, int w, int h,
           const char* title) {
  Pen frame(Color{kGrey}, 1.0f);
  g.ResetTransform();
  g.DrawRectangle(&frame, x, y, w, h);
  g.DrawString(title, &label_font, PointF(REAL(x + 2), REAL(y + 2)), &label_brush);
  g.TranslateTransform(REAL(x), REAL(y));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s out.png\n", argv[0]);
    return 2;
  }
  ULONG_PTR token = 0;
  GdiplusStartupInput input;
  if (GdiplusStartup(&token, &input, nullptr) != Ok) return 1;

  const int W = 960, H = 720;
  PixelSurface surface(W, H);
  {
    // This scope ends the Graphics, fonts, brushes and pens before the picture is written and
    // before GdiplusShutdown, which GDI+ requires to come after its objects are gone.
    Graphics g(surface.hdc());
    g.SetSmoothingMode(SmoothingModeHighQuality);
    g.SetTextRenderingHint(TextRenderingHintAntiAlias);
    g.Clear(Color{0xFF101418});

    // The last family is meant not to exist; panel 9 uses it to show what IsAvailable() reports.
    FontFamily arial(u"Arial"), qv(u"QV Arial"), courier(u"Courier New"), tahoma(u"Tahoma"), missing(u"No Such Face");
    Font label(&arial, 11, FontStyleRegular, UnitPixel);
    SolidBrush white(Color{kWhite}), green(Color{kGreen}), cyan(Color{kCyan}), magenta(Color{kMagenta}),
        yellow(Color{kYellow}), amber(Color{kAmber}), black(Color{0xFF000000}), grey(Color{kGrey});

    // 1. Lines: widths, aliased and antialiased, int and float.
    panel(g, label, grey, 0, 0, 240, 180, "lines: widths 1 2 4, aliased / AA");
    for (int k = 0; k < 3; ++k) {
      // Widths are 1, 2 and 4. The left column uses the integer overloads without smoothing, the
      // right one the float overloads with it, at matching heights, so the two can be compared
      // side by side.
      REAL w = REAL(1 << k);
      Pen p(Color{kWhite}, w);
      g.SetSmoothingMode(SmoothingModeNone);
      g.DrawLine(&p, 10, 30 + k * 20, 110, 30 + k * 20);
      g.DrawLine(&p, 10, 100 + k * 8, 110, 140 + k * 8);
      // Needed for the right column and also for the panels after this one, which expect high
      // quality smoothing.
      g.SetSmoothingMode(SmoothingModeHighQuality);
      g.DrawLine(&p, 125.0f, 30.0f + k * 20, 225.0f, 30.0f + k * 20);
      g.DrawLine(&p, 125.0f, 100.0f + k * 8, 225.0f, 140.0f + k * 8);
    }

    // 2. Dash styles and caps.
    panel(g, label, grey, 240, 0, 240, 180, "dash, dot, dashdot; caps; arrows");
    {
      DashStyle styles[4] = {DashStyleSolid, DashStyleDash, DashStyleDot, DashStyleDashDot};
      for (int k = 0; k < 4; ++k) {
        Pen p(Color{kMagenta}, 2.0f);
        p.SetDashStyle(styles[k]);
        g.DrawLine(&p, 10, 28 + k * 14, 230, 28 + k * 14);
      }
      LineCap caps[3] = {LineCapFlat, LineCapSquare, LineCapRound};
      // The red guides stand at the exact end points of the cap lines. With a pen 8 wide, a flat
      // cap stops at the guide, while square and round caps reach 4 further, to x = 26 and x =
      // 114.
      Pen guide(Color{kRed}, 1.0f);
      g.DrawLine(&guide, 30, 85, 30, 135);
      g.DrawLine(&guide, 110, 85, 110, 135);
      for (int k = 0; k < 3; ++k) {
        Pen p(Color{kCyan}, 8.0f);
        p.SetLineCap(caps[k], caps[k], DashCapFlat);
        g.DrawLine(&p, 30, 92 + k * 18, 110, 92 + k * 18);
      }
      // Arrow cap sizes are multiples of the pen width: the filled one is 3 x 3 = 9 wide on pen a,
      // the hollow one 4 x 2 = 8 on pen b.
      AdjustableArrowCap filled(3, 3, true), hollow(4, 4, false);
      Pen a(Color{kCyan}, 3.0f), b(Color{kYellow}, 2.0f);
      a.SetCustomEndCap(&filled);
      b.SetCustomEndCap(&hollow);
      // Marks x = 220, where both arrow lines and the zigzag end, to show where the tips fall.
      g.DrawLine(&guide, 220, 85, 220, 170);
      g.DrawLine(&a, 130, 100, 220, 100);
      g.DrawLine(&b, 130, 125, 220, 125);
      Point zig[4] = {Point(130, 165), Point(160, 145), Point(190, 165), Point(220, 150)};
      // An end cap belongs to the last point only, so the inner corners of the zigzag get no
      // arrow.
      g.DrawLines(&a, zig, 4);
    }

    // 3. Arcs and ellipses (negative starts and sweeps, zero sweep draws nothing).
    panel(g, label, grey, 480, 0, 240, 180, "arcs: 225/89, -45/-90, 0/270; ellipses");
    {
      Pen p(Color{kGreen}, 2.0f), q(Color{kYellow}, 2.0f), r(Color{kCyan}, 2.0f), thin(Color{kGrey}, 1.0f);
      g.DrawEllipse(&thin, 10, 25, 70, 70);
      // Angles run clockwise from the positive x axis. This arc goes from 225 to 314 over the top;
      // the next goes from 315 back to 225, so yellow covers green almost exactly.
      g.DrawArc(&p, 10, 25, 70, 70, 225.0f, 89.0f);
      g.DrawArc(&q, 10, 25, 70, 70, -45.0f, -90.0f);
      // Runs from the right through the bottom and left to the top, leaving the upper right
      // quarter open.
      g.DrawArc(&r, 90, 25, 70, 70, 0.0f, 270.0f);
      g.DrawArc(&r, 170, 25, 60, 60, 10.0f, 0.0f);  // nothing
      g.DrawEllipse(&p, 10, 110, 100, 50);
      g.FillEllipse(&magenta, 130, 110, 40, 60);
      g.DrawArc(&q, 180.0f, 110.0f, 50.0f, 25.0f, 180.0f, 180.0f);
      g.DrawEllipse(&r, 180, 140, 0, 20);  // refused: zero width
    }

    // 4. Polygons, rectangles, fill modes.
    panel(g, label, grey, 720, 0, 240, 180, "polygons, rects, alternate fill");
    {
      Point star[5];
      for (int k = 0; k < 5; ++k) {
        // Steps of 144 degrees are two fifths of a turn, so each edge skips a corner and the
        // outline crosses itself. k = 0 gives the top (60, 50), k = 1 gives 54 degrees and, cut to
        // integers, (86, 131).
        double a = (-90 + k * 144) * M_PI / 180;
        star[k] = Point(int(60 + 45 * std::cos(a)), int(95 + 45 * std::sin(a)));
      }
      // Without a fill mode argument GDI+ fills alternately: the middle of the star is enclosed
      // twice and stays empty.
      g.FillPolygon(&amber, star, 5);
      Pen p(Color{kWhite}, 1.0f);
      g.DrawPolygon(&p, star, 5);
      g.FillRectangle(&cyan, 130, 30, 40, 30);
      g.DrawRectangle(&p, 180, 30, 40, 30);
      Point tri[3] = {Point(150, 160), Point(175, 90), Point(220, 160)};
      Pen m(Color{kMagenta}, 3.0f);
      g.DrawPolygon(&m, tri, 3);
    }

    // 5. Curves and paths.
    panel(g, label, grey, 0, 180, 240, 180, "cardinal curve (0.5); path arc+lines");
    {
      Point pts[6] = {Point(10, 120), Point(40, 60), Point(80, 50), Point(110, 90), Point(90, 150), Point(130, 160)};
      Pen p(Color{kGreen}, 2.0f), dots(Color{kRed}, 1.0f);
      g.DrawCurve(&p, pts, 6);
      // Small circles centred on the given points show that the curve passes through each of them.
      for (const Point& q : pts) g.DrawEllipse(&dots, q.X - 2, q.Y - 2, 4, 4);
      GraphicsPath path;
      // The arc ends at (230, 80), exactly where the first line begins, so no joining segment
      // appears.
      path.AddArc(150, 40, 80, 80, 180.0f, 180.0f);
      path.AddLine(230, 80, 230, 160);
      path.AddLine(230, 160, 150, 160);
      // Adds the left side from (150, 160) up to (150, 80). A fill closes the figure by itself,
      // but DrawPath would leave that side open.
      path.CloseFigure();
      g.FillPath(&grey, &path);
      Pen w(Color{kWhite}, 2.0f);
      g.DrawPath(&w, &path);
    }

    // 6. Clip: a path clip stays fixed in device space while the transform changes after it.
    panel(g, label, grey, 240, 180, 240, 180, "clip: circle, fixed under rotation");
    {
      GraphicsPath clip;
      clip.AddEllipse(60, 40, 120, 120);
      // Set while the origin is at (240, 180), so the circle's centre (120, 100) lies at surface
      // point (360, 280), the point the lines below turn about.
      g.SetClip(&clip);
      g.FillRectangle(&black, 0, 0, 240, 180);
      Pen p(Color{kCyan}, 3.0f);
      // Each line runs through the centre to both sides, so twelve steps of 15 degrees, 0 to 165,
      // give the full star of 24 rays. They reach 150 out and the clip cuts them at 60.
      for (int k = 0; k < 12; ++k) {
        // Without the reset each pass would turn on top of the last one. Translating before
        // rotating makes the line turn about the given point rather than about the surface's
        // corner.
        g.ResetTransform();
        g.TranslateTransform(360.0f, 280.0f);
        g.RotateTransform(REAL(k * 15));
        g.DrawLine(&p, -150, 0, 150, 0);
      }
      g.ResetClip();
      g.ResetTransform();
      // The loop replaced the panel's origin, so it is set again by hand before the box is placed.
      g.TranslateTransform(240.0f, 180.0f);
      Rect box(10, 140, 80, 30);
      g.SetClip(box);
      Pen y(Color{kYellow}, 6.0f);
      g.DrawLine(&y, 0, 130, 120, 180);
      // Lifted before the outline is drawn, or the clip would cut the box's own border.
      g.ResetClip();
      Pen thin(Color{kGrey}, 1.0f);
      g.DrawRectangle(&thin, box);
    }

    // 7. Transforms: scale then translate in prepend order; rotation clockwise; non-uniform scale.
    panel(g, label, grey, 480, 180, 240, 180, "transforms: rotate cw, non-uniform scale");
    {
      Pen p(Color{kGreen}, 2.0f);
      Font f(&arial, 12, FontStyleBold, UnitPixel);
      for (int a = 0; a < 360; a += 45) {
        g.ResetTransform();
        g.TranslateTransform(540.0f, 290.0f);
        g.RotateTransform(REAL(a));
        // The line points up before rotation. As y grows downwards, positive angles turn
        // clockwise: 90 points right, 180 down. The label turns with its line.
        g.DrawLine(&p, 0, -10, 0, -45);
        char t[8];
        std::snprintf(t, sizeof t, "%d", a);
        g.DrawString(t, &f, PointF(-8, -62), &white);
      }
      g.ResetTransform();
      g.TranslateTransform(630.0f, 230.0f);
      // Applies to coordinates before the translation, so the origin stays put. The circle becomes
      // 75 by 30, and the pen is stretched too: about 5 wide at the sides, 2 at top and bottom.
      g.ScaleTransform(2.5f, 1.0f);
      Pen s(Color{kMagenta}, 2.0f);
      g.DrawEllipse(&s, 0, 0, 30, 30);
      g.DrawString("WIDE", &f, PointF(-2, 40), &magenta);
      g.ResetTransform();
      g.TranslateTransform(480.0f, 180.0f);
    }

    // 8. Pixel offset: none puts pixel centres on integers, half on half-integers.
    panel(g, label, grey, 720, 180, 240, 180, "pixel offset none / half; alpha");
    {
      Pen p(Color{kWhite}, 1.0f);
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      g.DrawLine(&p, 20, 40, 110, 40);
      g.SetPixelOffsetMode(PixelOffsetModeHalf);
      // The same line as above under the other mode: at y = 40 it fills one pixel row, here it
      // straddles rows 49 and 50 and comes out as two fainter ones.
      g.DrawLine(&p, 20, 50, 110, 50);
      g.SetPixelOffsetMode(PixelOffsetModeNone);
      // Alpha 0x80 is about one half, so the overlaps show the colours mixing in drawing order.
      SolidBrush a(Color{0x80FF0000}), b(Color{0x8000FF00}), c(Color{0x800000FF});
      g.FillEllipse(&a, 130, 40, 60, 60);
      g.FillEllipse(&b, 160, 40, 60, 60);
      g.FillEllipse(&c, 145, 70, 60, 60);
      g.SetSmoothingMode(SmoothingModeHighQuality);
    }

    // 9. Fonts and text.
    panel(g, label, grey, 0, 360, 480, 360, "fonts (pixel units), CP1252, right-to-left boxes");
    {
      struct Row {
        const FontFamily* fam;
        const char* name;
        REAL size;
        INT style;
      } rows[] = {{&arial, "Arial", 15, FontStyleRegular},     {&arial, "Arial", 15, FontStyleBold},
                  {&qv, "QV Arial", 13, FontStyleBold},        {&courier, "Courier New", 14, FontStyleBold},
                  {&courier, "Courier New", 14, FontStyleRegular}, {&tahoma, "Tahoma", 13, FontStyleRegular},
                  {&tahoma, "Tahoma", 13, FontStyleBold},      {&missing, "No Such Face", 14, FontStyleRegular}};
      int y = 22;
      for (const Row& r : rows) {
        Font f(r.fam, r.size, r.style, UnitPixel);
        char t[96];
        std::snprintf(t, sizeof t, "%s %g%s: NOT IN DATABASE 0123 \xB0", r.name, double(r.size),
                      r.style ? " bold" : "");
        // Byte 0xB0 is the degree sign in CP1252, which tests the conversion of narrow strings.
        g.DrawString(t, &f, PointF(10, REAL(y)), &green);
        if (!f.IsAvailable()) g.DrawString("(family missing: its text is not drawn)", &label, PointF(10, REAL(y)), &grey);
        y += 24;
      }
      Font big(&arial, 18, FontStyleRegular, UnitPixel);
      // The literal is split because a hex escape takes in every hex digit that follows: written
      // together, the C would become part of the escape.
      g.DrawString("MAX EGT 850\xB0" "C", &big, PointF(10, REAL(y)), &amber);
      y += 30;
      StringFormat rtl(StringFormatFlagsDirectionRightToLeft);
      rtl.SetLineAlignment(StringAlignmentNear);
      Pen guide(Color{kRed}, 1.0f);
      g.DrawLine(&guide, 280, y - 4, 280, y + 70);
      const char* right[3] = {"FL350", "ILS26L", "12000"};
      for (int k = 0; k < 3; ++k) {
        int n = int(std::string(right[k]).size());
        // Each box allows 13 pixels a character and ends at x = 280: "FL350" gets 65 and starts at
        // 215, "ILS26L" gets 78 and starts at 202.
        RectF box(REAL(280 - 13 * n), REAL(y + k * 22), REAL(13 * n), 20);
        Pen thin(Color{kGrey}, 1.0f);
        g.DrawRectangle(&thin, box);
        // With the right-to-left flag, near alignment means the right edge, so the texts should
        // end at the red guide whatever their length.
        g.DrawString(right[k], &big, box, &rtl, &white);
      }
      // Text box as measured.
      RectF m;
      // A layout size of zero means no limit in GDI+, so m receives the natural extent of the
      // text.
      g.MeasureString("MEASURED", &big, RectF(320, REAL(y), 0, 0), nullptr, &m);
      Pen thin(Color{kCyan}, 1.0f);
      g.DrawRectangle(&thin, m);
      g.DrawString("MEASURED", &big, PointF(320, REAL(y)), &cyan);
      // A layout box wraps at blanks and clips; a line break starts a new line.
      RectF wrap_box(320, REAL(y + 30), 130, 48);
      g.DrawRectangle(&thin, wrap_box);
      Font small(&courier, 12, FontStyleBold, UnitPixel);
      StringFormat centred;
      centred.SetAlignment(StringAlignmentCenter);
      g.DrawString("WRAPPED IN A BOX, CENTRED AND CLIPPED", &small, wrap_box, &centred, &white);
      // Drawn from a point, with no box to wrap in, so only the line feed breaks it.
      g.DrawString("TWO\nLINES", &small, PointF(250, REAL(y + 80)), &yellow);
    }

    // 10. Robustness: bad input is refused, drawing goes on.
    panel(g, label, grey, 480, 360, 480, 360, "refused calls leave the picture intact");
    {
      g.SetClip(Rect(1, 1, 478, 358));  // fixed in device space: the panel, whatever follows
      Pen p(Color{kYellow}, 2.0f);
      g.DrawLine(&p, 0.0f, 0.0f, std::nanf(""), 10.0f);
      g.DrawLine(&p, 20.0f, 60.0f, 1e30f, 60.0f);  // cut to the safe box: drawn to the edge
      g.ScaleTransform(0.0f, 1.0f);                 // singular: the next draws are refused
      g.DrawLine(&p, 0, 0, 100, 100);
      // Scaling further could not undo a zero scale; only a reset makes the transform usable
      // again, and the panel's origin then has to be restored.
      g.ResetTransform();
      g.TranslateTransform(480.0f, 360.0f);
      Pen d(Color{kGreen}, 2.0f);
      d.SetDashStyle(DashStyleDash);
      g.DrawLine(&d, -1.0e7f, 100.0f, 460.0f, 100.0f);  // long dashed line, phase kept
      g.DrawLine(&d, 20.0f, 120.0f, 460.0f, 120.0f);
      // The centre is at x = -2000000 + 2000240 = 240 and the top at y = 150. With a radius near
      // two million, the visible part looks like a straight dashed line across the panel.
      g.DrawEllipse(&d, -2.0e6f, 150.0f, 4.0e6f + 480.0f, 4.0e6f);  // huge ring passing through
      char buf[64];
      std::snprintf(buf, sizeof buf, "last status after refusals: %d", int(g.GetLastStatus()));
      g.DrawString(buf, &label, PointF(20, 300), &white);
      g.DrawString("still drawing", &label, PointF(20, 320), &green);
      g.ResetClip();
    }
  }
  std::string out = argv[1];
  size_t slash = out.find_last_of('/');
  // For "a/b/out.png" this makes "a/b". A bare file name has no slash, and "/out.png" has it at 0;
  // neither needs a folder made.
  if (slash != std::string::npos && slash > 0) vyr::make_directories(out.substr(0, slash));
  bool ok = write_png(surface.context(), out);
  // Comes before the result is checked, so that success and failure both shut the library down.
  GdiplusShutdown(token);
  if (!ok) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("wrote %s\n", argv[1]);
  return 0;
}

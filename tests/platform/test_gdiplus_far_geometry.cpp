// Geometry that reaches far past the surface: it is cut in device space before Cairo sees it, and
// what shows inside the surface is what the whole geometry draws there.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/gdiplus_calls.h"
#include "platform/gdiplus/gdiplus_internal.h"
#include "tests/platform/test_gdiplus_support.h"

namespace vyr::gdiplus::test {
namespace {

using GdiplusFarGeometry = GdiplusTest;

constexpr ARGB kGreen = 0xFF00FA00, kWhite = 0xFFFFFFFF;

constexpr int kW = 64, kH = 48;

struct FarCase {
  const char* name;
  std::function<Status(Graphics&)> draw;
};

struct Difference {
  int worst = 0;   // largest channel difference
  int pixels = 0;  // pixels that differ by more than one level
  int inked = 0;   // pixels the cut geometry drew
  long total = 0;  // sum of the largest channel difference of every pixel
};

Difference compare(const PixelSurface& cut, const PixelSurface& whole) {
  Difference d;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint32_t a = cut.pixel(x, y), b = whole.pixel(x, y);
      d.inked += a != 0;
      int most = 0;
      for (int sh = 0; sh < 32; sh += 8) most = std::max(most, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
      d.worst = std::max(d.worst, most);
      d.pixels += most > 1;
      d.total += most;
    }
  return d;
}

// How far the recorded device geometry of the last drawing call reaches past the surface.
double reach(const Recorder& rec) {
  double far = 0;
  for (auto it = rec.records.rbegin(); it != rec.records.rend(); ++it) {
    if (it->outline.empty()) continue;
    for (const auto& fig : it->outline)
      for (const PointF& p : fig)
        far = std::max({far, -double(p.X), -double(p.Y), double(p.X) - kW, double(p.Y) - kH});
    break;
  }
  return far;
}

TEST_F(GdiplusFarGeometry, CutGeometryDrawsInsideTheSurfaceAsTheWholeGeometryDoes) {
  const PointF zigzag[] = {{-700, -300}, {20, 10}, {40, 40}, {-500, 860}, {30, 30}, {850, -600}};
  const PointF spline[] = {{-800, 400}, {10, 5}, {50, 40}, {700, -650}};
  const PointF star[] = {{-600, 20}, {700, 30}, {30, -700}, {40, 800}};
  auto dashed = [](float w, DashStyle style) {
    Pen p(Color{kWhite}, w);
    p.SetDashStyle(style);
    return p;
  };
  const FarCase cases[] = {
      {"solid hairline", [](Graphics& g) { Pen p(Color{kWhite}, 0.0f); return g.DrawLine(&p, -800.0f, -700.0f, 850.0f, 760.0f); }},
      {"solid line", [](Graphics& g) { Pen p(Color{kWhite}, 1.0f); return g.DrawLine(&p, -800.0f, 30.5f, 850.0f, 10.25f); }},
      {"dashed line",
       [&](Graphics& g) { Pen p = dashed(1.0f, DashStyleDash); return g.DrawLine(&p, -810.3f, -700.0f, 850.0f, 760.0f); }},
      {"dash-dot-dot line, both ends far",
       [&](Graphics& g) { Pen p = dashed(2.0f, DashStyleDashDotDot); return g.DrawLine(&p, 870.0f, 5.0f, -860.0f, 45.0f); }},
      {"wide dashed pen with square caps",
       [&](Graphics& g) {
         Pen p = dashed(9.0f, DashStyleDash);
         p.SetLineCap(LineCapSquare, LineCapSquare, DashCapFlat);
         return g.DrawLine(&p, -700.0f, 40.0f, 800.0f, -20.0f);
       }},
      {"wide solid pen with round caps",
       [](Graphics& g) {
         Pen p(Color{kWhite}, 14.0f);
         p.SetLineCap(LineCapRound, LineCapRound, DashCapFlat);
         return g.DrawLine(&p, 20.0f, -800.0f, 40.0f, 800.0f);
       }},
      {"dashed hairline under a scale",
       [&](Graphics& g) {
         g.ScaleTransform(2.5f, 2.5f);
         Pen p = dashed(0.0f, DashStyleDashDot);
         return g.DrawLine(&p, -333.3f, 3.0f, 20.0f, 17.0f);
       }},
      {"wide rectangle with its first corner in view",
       [](Graphics& g) {
         Pen p(Color{kWhite}, 7.0f);
         return g.DrawRectangle(&p, 12.0f, 9.0f, 900.0f, 800.0f);
       }},
      {"dashed line under rotation and a non-uniform scale",
       [&](Graphics& g) {
         g.TranslateTransform(30, 20);
         g.RotateTransform(31);
         g.ScaleTransform(3.0f, 0.5f);
         Pen p = dashed(1.5f, DashStyleDashDot);
         return g.DrawLine(&p, -290.0f, -10.0f, 280.0f, 12.0f);
       }},
      {"dashed polyline with joins outside",
       [&](Graphics& g) { Pen p = dashed(3.0f, DashStyleDash); return g.DrawLines(&p, zigzag, 6); }},
      {"dashed closed polygon",
       [&](Graphics& g) { Pen p = dashed(2.0f, DashStyleDot); return g.DrawPolygon(&p, star, 4); }},
      {"dashed curve", [&](Graphics& g) { Pen p = dashed(1.0f, DashStyleDash); return g.DrawCurve(&p, spline, 4, 0.7f); }},
      {"path of a line, an arc and a curve under a scale",
       [&](Graphics& g) {
         g.ScaleTransform(2.0f, 2.0f);
         GraphicsPath path;
         path.AddLine(-400.0f, 10.0f, 15.0f, 12.0f);
         path.AddArc(-300.0f, -40.0f, 340.0f, 340.0f, 250.0f, 120.0f);
         const PointF wave[] = {{20, 20}, {-300, 500}, {400, -450}, {10, 400}};
         path.AddCurve(wave, 4);
         Pen p = dashed(1.0f, DashStyleDash);
         return g.DrawPath(&p, &path);
       }},
      {"dashed ellipse whose edge crosses the surface",
       [&](Graphics& g) { Pen p = dashed(2.0f, DashStyleDash); return g.DrawEllipse(&p, -1430.0f, -826.0f, 1460.0f, 1700.0f); }},
      {"arc through the surface",
       [](Graphics& g) { Pen p(Color{kWhite}, 3.0f); return g.DrawArc(&p, 20.0f, -750.0f, 1560.0f, 1560.0f, 150.0f, 60.0f); }},
      {"arrow from far away",
       [](Graphics& g) {
         Pen p(Color{kWhite}, 2.0f);
         AdjustableArrowCap cap(4, 3, true);
         p.SetCustomEndCap(&cap);
         return g.DrawLine(&p, -850.0f, -600.0f, 40.0f, 30.0f);
       }},
      {"filled polygon", [&](Graphics& g) { SolidBrush b(Color{kGreen}); return g.FillPolygon(&b, star, 4); }},
      {"filled ellipse", [](Graphics& g) { SolidBrush b(Color{kGreen}); return g.FillEllipse(&b, -840.0f, -776.0f, 880.0f, 1600.0f); }},
  };
  for (bool smooth : {false, true}) {
    for (const FarCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (smooth ? ", antialiased" : ", aliased"));
      PixelSurface cut(kW, kH), whole(kW, kH);
      Recorder rec;
      cut.set_recorder(&rec);
      for (PixelSurface* s : {&cut, &whole}) {
        set_cut_to_surface(s == &cut);
        Graphics g(s->hdc());
        g.SetSmoothingMode(smooth ? SmoothingModeAntiAlias : SmoothingModeNone);
        EXPECT_EQ(c.draw(g), Ok);
      }
      set_cut_to_surface(true);
      EXPECT_GT(reach(rec), 300) << "the case does not reach far enough past the surface to be cut";
      // Cairo rounds its points to 1/256 pixel, and an end moved in from far away rounds
      // differently: a pixel whose centre lies that close to an edge may flip (aliased), or one of
      // the 15 sample rows of an antialiased pixel may (1/15 of its coverage). Nothing else moves.
      Difference d = compare(cut, whole);
      if (smooth) {
        EXPECT_LE(d.worst, 255 / 15 + 2);
        EXPECT_LE(d.total, 2 * d.inked) << "worst " << d.worst;
      } else {
        EXPECT_LE(d.pixels, 2 + d.inked / 100) << "worst " << d.worst;
      }
      EXPECT_GT(d.inked, 10) << "the case draws next to nothing on the surface";
    }
  }
}

// Dashed pens under transforms that stretch one direction a hundred billion times more than the other:
// Cairo measures dashes from device points rounded to its fixed point, which such a transform
// blows up to millions of dash periods. Every call returns, and the context keeps drawing.
TEST_F(GdiplusFarGeometry, DashedStrokesUnderDegenerateTransformsReturn) {
  struct Stretch {
    float rotate, sx, sy;
  };
  const Stretch stretches[] = {{30, 1e-8f, 1e3f}, {-63.5f, 1e3f, 3e-8f}, {0.7f, 1e-7f, 3e3f}, {90, 2e-9f, 1e2f}};
  const PointF lines[][2] = {{{0, 0}, {0, 0.05f}}, {{0.001f, -0.002f}, {0.003f, 0.04f}}, {{-1e9f, -1e-3f}, {1e9f, 1e-3f}}};
  for (const Stretch& st : stretches)
    for (int style = DashStyleDash; style <= DashStyleDashDotDot; ++style) {
      PixelSurface s(64, 64);
      Graphics g(s.hdc());
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      g.TranslateTransform(20, 30);
      g.RotateTransform(st.rotate);
      g.ScaleTransform(st.sx, st.sy);
      Pen p(Color{kWhite}, 0.01f);
      p.SetDashStyle(DashStyle(style));
      for (const auto& l : lines) {
        Status r = g.DrawLine(&p, l[0], l[1]);
        EXPECT_EQ(r, Ok);
      }
      g.ResetTransform();
      SolidBrush b(Color{kGreen});
      EXPECT_EQ(g.FillRectangle(&b, 40, 40, 4, 4), Ok);
      EXPECT_EQ(s.argb(41, 41), kGreen);
    }
}

// A dashed line under a transform that squeezes the direction along it and stretches the one
// across: its dashes are far less than a pixel apart, and each one reaches across the surface.
// However many periods the cut keeps, the layer lays only what the surface can show, and where the
// dashes are finer than a pixel the line shows solid, as Cairo's dashes would look.
TEST_F(GdiplusFarGeometry, SqueezedDashedStrokesLayOnlyTheDashesTheSurfaceCanShow) {
  struct Squeeze {
    const char* name;
    float rotate, sx, sy, shear, pen;
  };
  const Squeeze squeezes[] = {
      {"along squeezed, across stretched", 20, 0.01f, 100, 0, 1},
      {"squeezed and sheared", 0, 0.01f, 100, 3, 1},
      {"rotated after the squeeze", 33, 0.009f, 120, 0.3f, 1.5f},
      {"hairline under a squeeze", 20, 1e-3f, 1, 0, 0},
  };
  const PointF line[] = {{-1e7f, 0}, {1e7f, 0}, {1e7f, 0}, {1e7f, 0}};
  for (const Squeeze& q : squeezes)
    for (int w : {48, 96, 192}) {
      const int h = w * 3 / 4;
      SCOPED_TRACE(std::string(q.name) + " on " + std::to_string(w) + " x " + std::to_string(h));
      PixelSurface s(w, h);
      Graphics g(s.hdc());
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      g.TranslateTransform(w / 2.0f, h / 2.0f);
      g.RotateTransform(q.rotate);
      g.ScaleTransform(q.sx, q.sy);
      Matrix shear(1, 0, q.shear, 1, 0, 0);
      g.MultiplyTransform(&shear);
      Pen p(Color{kWhite}, q.pen);
      p.SetDashStyle(DashStyleDash);
      const uint64_t before = dashes_laid_by_layer();
      EXPECT_EQ(g.DrawLines(&p, line, 4), Ok);
      // Three segments, each at most one dash per pixel across the surface and a few at its ends.
      EXPECT_LE(dashes_laid_by_layer() - before, uint64_t(3 * (w + h + 16)));
      int lit = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) lit += s.pixel(x, y) != 0;
      EXPECT_GT(lit, w / 2) << "the line is not drawn";
    }
}

// The input that found dashed strokes running for seconds under a squeezed transform replays with
// the layer laying, call by call, at most one dash per pixel across the surface for each segment of
// the figure (and a few at the ends of each), where it laid tens of thousands.
TEST_F(GdiplusFarGeometry, TheSqueezedDashesInputLaysABoundedNumberOfDashes) {
  const auto path = std::filesystem::path(VYR_SOURCE_DIR) / "fuzz" / "seeds" / "fuzz_gdiplus_calls" /
                    "gdiplus-dashed-stroke-hang.bin";
  std::ifstream f(path, std::ios::binary);
  ASSERT_TRUE(f) << path;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  for (int w : {48, 192}) {
    const int h = w * 5 / 6;
    PixelSurface s(w, h);
    Recorder rec;
    s.set_recorder(&rec);
    const uint64_t before = dashes_laid_by_layer();
    EXPECT_EQ(vyr::fuzz::replay_gdiplus_calls(bytes.data(), bytes.size(), s), Ok);
    uint64_t bound = 0;
    for (const DrawRecord& r : rec.records)
      for (const auto& figure : r.outline) bound += uint64_t(figure.size() + 2) * uint64_t(w + h + 16);
    const uint64_t laid = dashes_laid_by_layer() - before;
    EXPECT_GT(laid, 0u) << "the input no longer has the layer lay dashes";
    EXPECT_LE(laid, bound) << w << " x " << h;
  }
}

// A sharp corner in view under shear and an uneven scale, of a dashed line cut far outside: the
// dashes the layer lays itself join at the corner as Cairo's dasher joins the whole figure.
TEST_F(GdiplusFarGeometry, ADashAroundASharpCornerJoinsAsCairosDasherJoinsIt) {
  struct Corner {
    float r1, r2, sx, sy, pen, half_angle;
    DashStyle style;
  };
  const Corner corners[] = {
      {148.6f, 3.24f, 1.4f, 8.19f, 4.97f, 0.0645f, DashStyleDash},
      {173.9f, 36.6f, 9.68f, 2.08f, 5.05f, 0.286f, DashStyleDashDotDot},
      {147.7f, 87.5f, 4.96f, 3.17f, 3.14f, 0.0927f, DashStyleDash},
  };
  for (const Corner& c : corners) {
    SCOPED_TRACE(testing::Message() << "corner of half angle " << c.half_angle);
    PixelSurface cut(kW, kH), whole(kW, kH);
    for (PixelSurface* s : {&cut, &whole}) {
      set_cut_to_surface(s == &cut);
      Graphics g(s->hdc());
      g.SetSmoothingMode(SmoothingModeAntiAlias);
      g.TranslateTransform(32, 24);
      g.RotateTransform(c.r1);
      g.ScaleTransform(c.sx, c.sy);
      g.RotateTransform(c.r2);
      Pen p(Color{kWhite}, c.pen);
      p.SetDashStyle(c.style);
      const float L = 2000;
      const PointF v[] = {{-L * std::cos(c.half_angle), L * std::sin(c.half_angle)},
                          {0, 0},
                          {-L * std::cos(c.half_angle), -L * std::sin(c.half_angle)}};
      EXPECT_EQ(g.DrawLines(&p, v, 3), Ok);
    }
    set_cut_to_surface(true);
    const Difference d = compare(cut, whole);
    int off = 0;  // pixels beyond the rounding of the cut's new ends (see above)
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint32_t a = cut.pixel(x, y), b = whole.pixel(x, y);
        int most = 0;
        for (int sh = 0; sh < 32; sh += 8) most = std::max(most, std::abs(int((a >> sh) & 0xFF) - int((b >> sh) & 0xFF)));
        off += most > 255 / 15 + 2;
      }
    EXPECT_GT(d.inked, 100);
    EXPECT_LE(off, 2 + d.inked / 100) << "worst " << d.worst;
  }
}

// A dashed figure that leaves the surface and comes back is cut into pieces, and the layer lays
// their dashes from the length run before each; the uncut figure is dashed by Cairo's own dasher.
// Both pictures must be the same but for antialiasing, whichever dash ends fall on a vertex.
struct CutFigure {
  std::string name;
  std::function<Status(Graphics&, const Pen&)> draw;
};

struct CutPen {
  float width;
  DashStyle style;
  LineCap cap;
};

// Draws the figure with the cut on and off and returns how the pictures differ; *laid tells how many
// dashes the layer laid itself with the cut on.
vyr::fuzz::PictureDifference cut_against_whole(const CutFigure& f, const CutPen& pen, const Matrix* m, bool smooth,
                                               int size, uint64_t* laid) {
  PixelSurface cut(size, size), whole(size, size);
  for (PixelSurface* s : {&cut, &whole}) {
    set_cut_to_surface(s == &cut);
    Graphics g(s->hdc());
    g.SetSmoothingMode(smooth ? SmoothingModeAntiAlias : SmoothingModeNone);
    if (m != nullptr) {
      g.TranslateTransform(size / 2.0f, size / 2.0f);
      g.MultiplyTransform(m);
    }
    Pen p(Color{kWhite}, pen.width);
    p.SetDashStyle(pen.style);
    p.SetLineCap(pen.cap, pen.cap, DashCapFlat);
    const uint64_t before = dashes_laid_by_layer();
    EXPECT_EQ(f.draw(g, p), Ok) << f.name;
    if (s == &cut) *laid = dashes_laid_by_layer() - before;
  }
  set_cut_to_surface(true);
  return vyr::fuzz::picture_difference(cut, whole);
}

// Rectangles and closed polylines reaching past the left of a 200 x 200 surface, every dash style,
// flat, square and round caps: many of them have a dash end exactly on a vertex.
TEST_F(GdiplusFarGeometry, DashedFiguresLeavingTheSurfaceDrawAsTheUncutFigure) {
  std::vector<CutFigure> figures;
  // The right side lies in view, at three places, or beyond the surface (the top and bottom then
  // leave it twice).
  for (float x : {-400.0f, -300.0f, -120.0f, -100.0f})
    for (float right : {120.0f, 173.0f, 187.5f, 330.0f}) {
      const float w = right - x;
      const std::string at = " at x " + std::to_string(int(x)) + ", " + std::to_string(w) + " wide";
      figures.push_back({"rectangle" + at, [=](Graphics& g, const Pen& p) { return g.DrawRectangle(&p, x, 20.0f, w, 160.0f); }});
      figures.push_back({"closed polyline" + at, [=](Graphics& g, const Pen& p) {
                           const PointF v[] = {{x, 30}, {x + w, 30}, {x + w, 150}, {x + w / 2, 190}, {x, 150}};
                           return g.DrawPolygon(&p, v, 5);
                         }});
    }
  std::vector<std::string> differing;
  int drawn = 0;
  for (const CutFigure& f : figures)
    for (const CutPen& pen : {CutPen{1, DashStyleSolid, LineCapFlat}, CutPen{2, DashStyleSolid, LineCapFlat},
                              CutPen{4, DashStyleSolid, LineCapFlat}, CutPen{4, DashStyleSolid, LineCapSquare},
                              CutPen{4, DashStyleSolid, LineCapRound}})
      for (DashStyle style : {DashStyleDash, DashStyleDot, DashStyleDashDot, DashStyleDashDotDot})
        for (bool smooth : {false, true}) {
          uint64_t laid = 0;
          const auto d = cut_against_whole(f, CutPen{pen.width, style, pen.cap}, nullptr, smooth, 200, &laid);
          ++drawn;
          if (!d.within_antialiasing() || laid == 0)
            differing.push_back(f.name + ", pen " + std::to_string(int(pen.width)) + " cap " + std::to_string(int(pen.cap)) +
                                ", dash style " + std::to_string(int(style)) + (smooth ? ", antialiased" : ", aliased") +
                                ": " + std::to_string(d.off) + " of " + std::to_string(d.inked) + " pixels off" +
                                (laid == 0 ? ", not laid by the layer" : ""));
        }
  std::string list;
  for (size_t k = 0; k < differing.size() && k < 12; ++k) list += "\n  " + differing[k];
  EXPECT_TRUE(differing.empty()) << differing.size() << " of " << drawn << " pictures differ, such as" << list;
}

// Figures of every kind that leave and re-enter the surface, under transforms that keep, shear,
// rotate and unevenly scale the pen and its dashes, with flat, square and round caps.
TEST_F(GdiplusFarGeometry, CutFiguresOfEveryKindDrawAsTheUncutFigureUnderAnyTransform) {
  const PointF zigzag[] = {{-260, -40}, {-20, -30}, {-30, 50}, {240, 45}, {230, -45}, {-250, 60}, {-240, 20}};
  const PointF wave[] = {{-300, 0}, {-40, -40}, {0, 60}, {40, -40}, {300, 10}, {30, 70}};
  const CutFigure figures[] = {
      {"rectangle", [](Graphics& g, const Pen& p) { return g.DrawRectangle(&p, -220.0f, -60.0f, 300.0f, 120.0f); }},
      {"closed polyline", [&](Graphics& g, const Pen& p) { return g.DrawPolygon(&p, zigzag, 7); }},
      {"open polyline", [&](Graphics& g, const Pen& p) { return g.DrawLines(&p, zigzag, 7); }},
      {"path of several figures",
       [](Graphics& g, const Pen& p) {
         GraphicsPath path;
         path.AddRectangle(RectF(-240, -50, 280, 70));
         path.StartFigure();
         path.AddLine(-300.0f, 40.0f, 20.0f, 35.0f);
         path.AddLine(20.0f, 35.0f, 40.0f, 70.0f);
         path.AddLine(40.0f, 70.0f, -260.0f, 75.0f);
         path.CloseFigure();
         const PointF v[] = {{250, -70}, {-10, -60}, {-5, 10}, {260, 20}};
         path.AddPolygon(v, 4);
         return g.DrawPath(&p, &path);
       }},
      {"ellipse", [](Graphics& g, const Pen& p) { return g.DrawEllipse(&p, -300.0f, -55.0f, 360.0f, 110.0f); }},
      {"arc", [](Graphics& g, const Pen& p) { return g.DrawArc(&p, -230.0f, -70.0f, 460.0f, 140.0f, 30.0f, 300.0f); }},
      {"curve", [&](Graphics& g, const Pen& p) { return g.DrawCurve(&p, wave, 6, 0.5f); }},
  };
  struct Transform {
    const char* name;
    Matrix m;
  };
  const Transform transforms[] = {
      {"identity", Matrix(1, 0, 0, 1, 0, 0)},
      {"shear", Matrix(1, 0.3f, 0.8f, 1, 0, 0)},
      {"rotation", Matrix(0.866f, 0.5f, -0.5f, 0.866f, 0, 0)},
      {"uneven scale", Matrix(1.7f, 0, 0, 0.6f, 0, 0)},
      {"rotated uneven scale", Matrix(0.9f, -1.3f, 0.35f, 0.25f, 0, 0)},
  };
  const CutPen pens[] = {
      {1, DashStyleDash, LineCapFlat},        {2, DashStyleDot, LineCapFlat},
      {3, DashStyleDashDot, LineCapFlat},     {4, DashStyleDashDotDot, LineCapFlat},
      {0, DashStyleDash, LineCapFlat},        {3, DashStyleDash, LineCapSquare},
      {2, DashStyleDashDotDot, LineCapRound}, {5, DashStyleDot, LineCapRound},
  };
  std::vector<std::string> differing;
  int drawn = 0;
  for (const CutFigure& f : figures)
    for (const Transform& t : transforms)
      for (const CutPen& pen : pens)
        for (bool smooth : {false, true}) {
          uint64_t laid = 0;
          const auto d = cut_against_whole(f, pen, &t.m, smooth, 160, &laid);
          ++drawn;
          if (!d.within_antialiasing() || laid == 0 || d.inked < 100)
            differing.push_back(f.name + " under " + t.name + ", pen " + std::to_string(pen.width) + " dash style " +
                                std::to_string(int(pen.style)) + " cap " + std::to_string(int(pen.cap)) +
                                (smooth ? ", antialiased" : ", aliased") + ": " + std::to_string(d.off) + " of " +
                                std::to_string(d.inked) + " pixels off, worst " + std::to_string(d.worst) +
                                (laid == 0 ? ", not laid by the layer" : ""));
        }
  std::string list;
  for (size_t k = 0; k < differing.size() && k < 12; ++k) list += "\n  " + differing[k];
  EXPECT_TRUE(differing.empty()) << differing.size() << " of " << drawn << " pictures differ, such as" << list;
}

// Under a scale of ten thousand a pen of 0.002 world units is 20 pixels wide, and the gaps of its
// dashes are just long enough for Cairo's dasher (it passes over entries below 1/512 of its units):
// the gap the layer's own dashes come in behind must be no shorter, or each lead-in is drawn.
TEST_F(GdiplusFarGeometry, CutDashesUnderAHugeScaleKeepTheirGaps) {
  const PointF zigzag[] = {{-0.03f, 0.001f}, {0.004f, 0.003f}, {0.005f, 0.006f}, {0.03f, 0.004f}};
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "antialiased" : "aliased");
    const CutFigure f{"zigzag", [&](Graphics& g, const Pen& p) {
                        g.ScaleTransform(1e4f, 1e4f);
                        return g.DrawLines(&p, zigzag, 4);
                      }};
    uint64_t laid = 0;
    const auto d = cut_against_whole(f, CutPen{0.002f, DashStyleDash, LineCapFlat}, nullptr, smooth, 100, &laid);
    EXPECT_GT(laid, 0u);
    EXPECT_GT(d.inked, 500);
    EXPECT_TRUE(d.within_antialiasing()) << d.off << " of " << d.inked << " pixels off, worst " << d.worst;
  }
}

// Every input kept in the drawing calls' fuzz seeds replays through the fuzz target's own call
// sequence: it returns, and the final fill covers the surface.
TEST_F(GdiplusFarGeometry, FuzzSeedsReplayAndTheSurfaceTakesTheFinalFill) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VYR_SOURCE_DIR) / "fuzz" / "seeds" / "fuzz_gdiplus_calls";
  int replayed = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream f(e.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(e.path().filename().string());
    PixelSurface s(48, 40);
    EXPECT_EQ(vyr::fuzz::replay_gdiplus_calls(bytes.data(), bytes.size(), s), Ok);
    EXPECT_EQ(s.argb(1, 1), 0xFF0000FFu);
    EXPECT_EQ(s.argb(46, 38), 0xFF0000FFu);
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}

// The fuzz target draws each input cut and whole and fails when the pictures differ; the seeds kept
// for it pass that check (one has a dashed figure whose pattern ends on a vertex past the cut).
TEST_F(GdiplusFarGeometry, FuzzSeedsDrawTheSamePictureCutAndWhole) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VYR_SOURCE_DIR) / "fuzz" / "seeds" / "fuzz_gdiplus_calls";
  int compared = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream f(e.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(e.path().filename().string());
    bool agree = false;
    vyr::fuzz::PictureDifference d;
    d.inked = -1;
    EXPECT_EQ(vyr::fuzz::replay_gdiplus_calls_cut_and_whole(bytes.data(), bytes.size(), &agree, &d), Ok);
    EXPECT_TRUE(agree) << d.off << " of " << d.inked << " pixels off, worst " << d.worst;
    compared += d.inked > 0;
  }
  EXPECT_GT(compared, 0) << "no seed draws within reach of the surface";
}

}  // namespace
}  // namespace vyr::gdiplus::test

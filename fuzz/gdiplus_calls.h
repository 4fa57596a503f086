// The drawing layer driven by arbitrary bytes: each record of the input is one call with raw float
// arguments (NaN, infinities, huge values included). Shared by the fuzz target and the unit test
// that replays the inputs it found.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/gdiplus/gdiplus.h"
#include "platform/gdiplus/gdiplus_internal.h"

namespace vyr::fuzz {

namespace gdiplus_calls_detail {
struct Reader {
  const uint8_t* p;
  size_t n;
  uint8_t byte() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  float real() {
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) bits |= uint32_t(byte()) << (8 * k);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
};
}  // namespace gdiplus_calls_detail

// How far two pictures of one size differ: pixels either one inked, and pixels whose largest channel
// differs by more than one of the 15 sample rows of an antialiased pixel (and a level of rounding).
// A dash end moved by Cairo's 1/256-pixel rounding changes a pixel by less than that, or flips a
// lone aliased pixel; a gap drawn solid or a dash left out changes a pen's width of pixels per dash.
struct PictureDifference {
  int inked = 0;
  int off = 0;
  int worst = 0;  // largest channel difference of any pixel
  bool within_antialiasing() const { return off <= 2 + inked / 100; }
};

// Whether every call recorded drew within 'reach' device pixels of a w x h surface, with pens no
// wider: there the layer's cut leaves the picture as the uncut geometry draws it.
inline bool drew_within(const gdiplus::Recorder& rec, double w, double h, double reach) {
  auto near = [&](const gdiplus::PointF& p) {
    return p.X >= -reach && p.Y >= -reach && p.X <= w + reach && p.Y <= h + reach;
  };
  for (const gdiplus::DrawRecord& r : rec.records) {
    for (const auto& figure : r.outline)
      for (const gdiplus::PointF& p : figure)
        if (!near(p)) return false;
    for (const gdiplus::PointF& p : r.device)
      if (!near(p)) return false;
    for (const gdiplus::PointF& p : r.arrow_device)
      if (!near(p)) return false;
    if (r.has_pen) {
      const double* m = r.transform;
      const double stretch = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2] + m[3] * m[3]);
      if (!(r.pen.width * stretch <= reach)) return false;
    }
  }
  return true;
}

// A sharp corner of a dashed stroke, in device pixels, and how far from it a pixel may differ: where
// a dash ends within Cairo's rounding of the corner, whether the join is drawn turns on that
// rounding, with the cut or without it, and changes the pixels of one join.
struct DashCorner {
  double x, y, reach;
};

inline std::vector<DashCorner> dash_corners(const gdiplus::Recorder& rec) {
  std::vector<DashCorner> corners;
  for (const gdiplus::DrawRecord& r : rec.records) {
    if (!r.has_pen || r.pen.dash == gdiplus::DashStyleSolid) continue;
    const double reach = std::max(r.pen.device_width, 1.0) / 2.0 + 1.5;
    for (const auto& figure : r.outline)
      for (size_t k = 1; k + 1 < figure.size() && corners.size() < 4096; ++k) {
        const double ax = figure[k].X - figure[k - 1].X, ay = figure[k].Y - figure[k - 1].Y;
        const double bx = figure[k + 1].X - figure[k].X, by = figure[k + 1].Y - figure[k].Y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        // A turn of more than 20 degrees, or a leg too short to tell its direction.
        if (la < 0.01 || lb < 0.01 || (ax * bx + ay * by) < std::cos(20.0 * 3.14159265358979 / 180.0) * la * lb)
          corners.push_back({figure[k].X, figure[k].Y, reach});
      }
  }
  return corners;
}

inline PictureDifference picture_difference(const gdiplus::PixelSurface& a, const gdiplus::PixelSurface& b,
                                            const std::vector<DashCorner>& corners = {}) {
  PictureDifference d;
  auto at_corner = [&](int32_t x, int32_t y) {
    for (const DashCorner& c : corners)
      if (std::hypot(x + 0.5 - c.x, y + 0.5 - c.y) <= c.reach) return true;
    return false;
  };
  for (int32_t y = 0; y < a.height(); ++y)
    for (int32_t x = 0; x < a.width(); ++x) {
      const uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
      d.inked += p != 0 || q != 0;
      int most = 0;
      for (int sh = 0; sh < 32; sh += 8) {
        const int u = int((p >> sh) & 0xFF), v = int((q >> sh) & 0xFF);
        most = u > v ? std::max(most, u - v) : std::max(most, v - u);
      }
      d.worst = std::max(d.worst, most);
      d.off += most > 255 / 15 + 2 && !at_corner(x, y);
    }
  return d;
}

// Replays the calls of an input on a 48 x 40 surface, then calls before_fill (when given; false skips
// the fill) and fills the whole surface blue with the transform and clip reset; returns that fill's
// status (Ok without it). With antialiased, every call draws antialiased whatever the input sets.
// GDI+ must have been started.
inline gdiplus::Status replay_gdiplus_calls(const uint8_t* data, size_t size, gdiplus::PixelSurface& surface,
                                            const std::function<bool()>& before_fill = {}, bool antialiased = false) {
  using namespace vyr::gdiplus;
  Graphics g(surface.hdc());
  if (antialiased) g.SetSmoothingMode(SmoothingModeAntiAlias);
  FontFamily family(u"Arial");
  gdiplus_calls_detail::Reader in{data, size};
  int calls = 0;
  while (in.n > 0 && calls++ < 64) {
    uint8_t op = in.byte();
    Pen pen(Color{0xFF00FA00}, in.real());
    pen.SetDashStyle(DashStyle(op % 5));
    SolidBrush brush(Color{0xFFFF13D5});
    PointF pts[4];
    // Each value read in its own statement: the order of a call's arguments is the compiler's, and
    // an input must draw the same under every compiler.
    for (PointF& q : pts) {
      const REAL x = in.real();
      const REAL y = in.real();
      q = PointF(x, y);
    }
    auto two_reals = [&in] {
      const REAL a = in.real();
      const REAL b = in.real();
      return PointF(a, b);
    };
    switch (op % 16) {
      case 0: {
        const PointF s = two_reals();
        g.ScaleTransform(s.X, s.Y);
        break;
      }
      case 1: {
        const PointF t = two_reals();
        g.TranslateTransform(t.X, t.Y);
        break;
      }
      case 2: g.RotateTransform(in.real()); break;
      case 3: g.ResetTransform(); break;
      case 4: g.DrawLines(&pen, pts, 4); break;
      case 5: g.FillPolygon(&brush, pts, 4, FillMode(op >> 7)); break;
      case 6: g.DrawArc(&pen, pts[0].X, pts[0].Y, pts[1].X, pts[1].Y, pts[2].X, pts[2].Y); break;
      case 7: g.FillEllipse(&brush, pts[0].X, pts[0].Y, pts[1].X, pts[1].Y); break;
      case 8: g.DrawCurve(&pen, pts, 4, pts[3].X); break;
      case 9: {
        GraphicsPath path;
        path.AddArc(pts[0].X, pts[0].Y, pts[1].X, pts[1].Y, pts[2].X, pts[2].Y);
        path.AddLine(pts[2], pts[3]);
        path.CloseFigure();
        g.SetClip(&path, (op & 0x80) ? CombineModeIntersect : CombineModeReplace);
        break;
      }
      case 10: g.ResetClip(); break;
      case 11: {
        AdjustableArrowCap cap(pts[3].X, pts[3].Y, (op & 0x80) != 0);
        pen.SetCustomEndCap(&cap);
        g.DrawLine(&pen, pts[0], pts[1]);
        break;
      }
      case 12: {
        Font font(&family, pts[3].X, FontStyleBold, UnitPixel);
        StringFormat format(StringFormatFlagsDirectionRightToLeft);
        char text[6] = {char(op), char(in.byte()), '\n', char(in.byte()), ' ', 0};
        g.DrawString(text, &font, RectF(pts[0].X, pts[0].Y, pts[1].X, pts[1].Y), &format, &brush);
        break;
      }
      case 13:
        if (!antialiased) g.SetSmoothingMode(SmoothingMode(op % 5));
        break;
      case 14: g.SetPixelOffsetMode(PixelOffsetMode(op % 5)); break;
      default: g.FillRectangle(&brush, pts[0].X, pts[0].Y, pts[1].X, pts[1].Y); break;
    }
  }
  if (before_fill && !before_fill()) return gdiplus::Ok;
  g.ResetTransform();
  g.ResetClip();
  SolidBrush last(Color{0xFF0000FF});
  return g.FillRectangle(&last, 0, 0, 48, 40);
}

// Replays an input as replay_gdiplus_calls does; where everything it drew lies within 10,000
// pixels of the surface, it also draws the calls antialiased with and without the cut at the
// surface, and *agree tells whether the two pictures are the same but for antialiasing (true where
// not compared). Aliased, a pixel whose centre lies on a dash end flips with Cairo's 1/256-pixel
// rounding of the dash's points, which a cut figure's dashes cannot keep as the whole figure's;
// antialiased, that moves one of its 15 sample rows. Both are drawn with round joins: a dash
// ending within that rounding of a sharp corner takes or loses its miter.
inline gdiplus::Status replay_gdiplus_calls_cut_and_whole(const uint8_t* data, size_t size, bool* agree,
                                                         PictureDifference* difference = nullptr) {
  using namespace vyr::gdiplus;
  PixelSurface surface(48, 40);
  Recorder rec;
  surface.set_recorder(&rec);
  *agree = true;
  set_cut_to_surface(true);
  const Status last = replay_gdiplus_calls(data, size, surface);
  // Drawn whole only where that is quick and exact: far geometry is what the cut is for.
  if (drew_within(rec, 48, 40, 10000)) {
    PixelSurface cut(48, 40), whole(48, 40);
    set_round_joins(true);
    replay_gdiplus_calls(data, size, cut, [] { return false; }, true);
    set_cut_to_surface(false);
    replay_gdiplus_calls(data, size, whole, [] { return false; }, true);
    set_cut_to_surface(true);
    set_round_joins(false);
    const PictureDifference d = picture_difference(cut, whole, dash_corners(rec));
    *agree = d.within_antialiasing();
    if (difference != nullptr) *difference = d;
  }
  return last;
}

}  // namespace vyr::fuzz

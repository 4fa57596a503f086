// Graphics over Cairo, fonts and families, and the recording of every call.
//
// Geometry goes to Cairo in device space: each call's outline is transformed by the world transform
// here (double precision), checked for non-finite values, flattened with the parts far outside the
// surface culled, and cut to a safe device box, so Cairo never sees a coordinate it cannot hold.
// Strokes then run under the world transform's linear part, so pens, dashes and caps follow
// non-uniform scales as GDI+'s do.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdiplus/gdiplus.h"
#include "platform/platform_reset.h"
#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/win32/cp1252.h"

namespace vyr::gdiplus {

namespace {

struct DPt {
  double x, y;
};

struct PlacedGlyph {
  unsigned long index;
  double x, y;  // world units
};

struct Range {
  size_t begin, end;  // [begin, end) in the point buffer
  bool closed;
  double dash_offset;  // world units already run before this piece (strokes only)
  // A cut closed figure whose start is in view: its last piece ends where its first begins (the
  // index of that first piece), and the two meet in a join, not in two ends.
  long seam = -1;
};

constexpr double kFlatTolerance = 0.2;  // device pixels
// Only pieces that reach the cut box are split further, so a deep limit costs a few pieces per
// level and keeps huge arcs true where they cross the surface.
constexpr int kMaxBezierDepth = 48;
constexpr double kMaxTextEm = 16384;     // device pixels
constexpr double kGlyphPathEm = 256;     // above this, glyphs are filled as outlines, not cached
constexpr double kMaxPenWidth = 1.0e5;   // device pixels
constexpr double kMaxDashes = 50000;     // dash periods along one stroke
// Cairo measures dashes between its device points, rounded to 1/256 pixel: each segment may come
// out this much longer in device pixels, and 1/(smallest stretch) times that in world units.
constexpr double kFixedSlack = 0.01;
// Cairo's dasher turns to the next entry once less than this is left of one (its user units).
constexpr double kCairoTurn = 1.0 / 512;
// Cairo's fixed point: device points are rounded to 1/256 pixel.
constexpr double kGrid = 256;
constexpr double kMaxCutMargin = 1.0e6;  // device pixels, far inside Cairo's fixed point range
constexpr double kCairoRange = 8.0e6;    // device pixels: about what Cairo's fixed point holds
constexpr double kMaxTextCoord = 4.0e6;  // device pixels; Cairo's fixed point holds 8.3e6

}  // namespace

struct GraphicsImpl {
  DeviceContext* dc = nullptr;
  Recorder* rec = nullptr;
  int id = 0;
  Status broken = Ok;  // why the object could not be made; every call then returns it
  Status last = Ok;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  cairo_font_options_t* font_options = nullptr;

  double m[6] = {1, 0, 0, 1, 0, 0};
  double inv[6] = {1, 0, 0, 1, 0, 0};
  bool m_ok = true;
  SmoothingMode smoothing = SmoothingModeNone;
  TextRenderingHint hint = TextRenderingHintSystemDefault;
  PixelOffsetMode offset_mode = PixelOffsetModeNone;

  // Clip layers in device space (GDI+ device coordinates); the clip is their intersection.
  struct ClipLayer {
    std::vector<DPt> pts;
    std::vector<Range> figs;
    FillMode fill;
    double bounds[4];  // x0 y0 x1 y1
  };
  std::vector<ClipLayer> clips;

  // Scratch buffers reused by every call.
  GraphicsPath scratch;
  std::vector<DPt> fpts;
  std::vector<Range> figs;
  std::vector<DPt> rpts;
  std::vector<Range> runs;
  std::vector<DPt> dpts;
  std::vector<Range> dashes;
  std::vector<DPt> spts;   // a dashed stroke's points rounded as Cairo rounds them
  std::vector<DPt> leads;  // per dash: the direction it comes in from (none: its own first segment)
  std::vector<LaidGlyph> glyphs;
  std::vector<PlacedGlyph> placed;
  std::vector<cairo_glyph_t> cglyphs;

  Status set(Status s) {
    if (s != Ok) last = s;
    return s;
  }
  double pixel_offset() const {
    return (offset_mode == PixelOffsetModeHalf || offset_mode == PixelOffsetModeHighQuality) ? 0.0 : 0.5;
  }
  bool raster() const { return cr != nullptr; }
  double view_w() const { return dc != nullptr && dc->width > 0 ? dc->width : 4096; }
  double view_h() const { return dc != nullptr && dc->height > 0 ? dc->height : 4096; }
  void update_inverse() {
    m_ok = affine_invert(m, inv);
    if (!m_ok) std::memcpy(inv, m, sizeof inv);
  }
  // Largest stretch of the world transform's linear part.
  double stretch() const {
    double t = m[0] * m[0] + m[1] * m[1] + m[2] * m[2] + m[3] * m[3];
    double d = m[0] * m[3] - m[1] * m[2];
    double disc = std::max(0.0, t * t - 4 * d * d);
    return std::sqrt(std::max(0.0, (t + std::sqrt(disc)) / 2));
  }
  // Smallest stretch of the linear part (0 when singular).
  double shrink() const {
    double big = stretch();
    return big > 0 ? std::fabs(m[0] * m[3] - m[1] * m[2]) / big : 0;
  }
  // The device box geometry is cut to: the surface and a margin around it.
  void cut_box(double margin, double* box) const;
};

namespace {
bool cut_far_geometry = true;
bool round_joins = false;
uint64_t dashes_laid = 0;
constexpr double kUncutBox = 4.0e6;  // device pixels, inside Cairo's fixed point range
}  // namespace

void set_cut_to_surface(bool cut) { cut_far_geometry = cut; }
void set_round_joins(bool round) { round_joins = round; }
uint64_t dashes_laid_by_layer() { return dashes_laid; }

void GraphicsImpl::cut_box(double margin, double* box) const {
  if (cut_far_geometry) {
    box[0] = box[1] = -margin;
    box[2] = view_w() + margin;
    box[3] = view_h() + margin;
  } else {
    box[0] = box[1] = -kUncutBox;
    box[2] = box[3] = kUncutBox;
  }
}

namespace {

void apply_clips(GraphicsImpl& g);

// The Cairo state that follows the graphics object's settings.
void setup_context(GraphicsImpl& g) {
  bool aa = g.smoothing == SmoothingModeHighQuality || g.smoothing == SmoothingModeAntiAlias;
  cairo_set_antialias(g.cr, aa ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  cairo_set_line_join(g.cr, round_joins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(g.cr, 10.0);
  cairo_set_tolerance(g.cr, 0.1);
  cairo_set_font_options(g.cr, g.font_options);
}

// Cairo's contexts stop drawing for good after an error. Should one ever get there, the call that
// did it fails and a fresh context with the same settings and clip takes its place.
Status revive(GraphicsImpl& g, Status s) {
  if (g.cr == nullptr || cairo_status(g.cr) == CAIRO_STATUS_SUCCESS) return s;
  cairo_destroy(g.cr);
  g.cr = cairo_create(g.surface);
  if (cairo_status(g.cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(g.cr);
    g.cr = nullptr;  // from here on only recording
    return GenericError;
  }
  setup_context(g);
  apply_clips(g);
  return s == Ok ? GenericError : s;
}

// ---------------------------------------------------------------------------------------------
// Geometry helpers.

void to_device(const double* m, double x, double y, double* ox, double* oy) {
  *ox = x * m[0] + y * m[2] + m[4];
  *oy = x * m[1] + y * m[3] + m[5];
}

bool box_disjoint(const DPt* p, int n, const double* box) {
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int k = 1; k < n; ++k) {
    x0 = std::min(x0, p[k].x), x1 = std::max(x1, p[k].x);
    y0 = std::min(y0, p[k].y), y1 = std::max(y1, p[k].y);
  }
  return x1 < box[0] || x0 > box[2] || y1 < box[1] || y0 > box[3];
}

bool inside(const DPt& p, const double* box) {
  return p.x >= box[0] && p.x <= box[2] && p.y >= box[1] && p.y <= box[3];
}

// The point halfway between two device points; halves first, so that points near the double range
// do not overflow.
DPt halfway(DPt p, DPt q) { return DPt{p.x * 0.5 + q.x * 0.5, p.y * 0.5 + q.y * 0.5}; }

// The point of p -> q where the coordinate picked by along (x or y) reaches v. Exact at the edge;
// with differences that overflow, the same point from the halved coordinates.
DPt cross_at(DPt p, DPt q, double v, bool along_x) {
  double pa = along_x ? p.x : p.y, qa = along_x ? q.x : q.y;
  double pb = along_x ? p.y : p.x, qb = along_x ? q.y : q.x;
  double other = pb + (qb - pb) * ((v - pa) / (qa - pa));
  if (!std::isfinite(other)) {
    double t = (v * 0.5 - pa * 0.5) / (qa * 0.5 - pa * 0.5);
    other = pb * (1 - t) + qb * t;
  }
  return along_x ? DPt{v, other} : DPt{other, v};
}

// Flattens one cubic piece into out (without its start point). Pieces whose control hull lies
// wholly outside the box become their chord: the chord stays inside the hull, so what lies in the
// box is unchanged. Once a hull lies wholly inside the box, so do the hulls of its halves.
void flatten_bezier(DPt p0, DPt p1, DPt p2, DPt p3, const double* box, int depth, bool inside_box,
                    std::vector<DPt>& out) {
  if (depth >= kMaxBezierDepth) {
    out.push_back(p3);
    return;
  }
  if (!inside_box) {
    DPt hull[4] = {p0, p1, p2, p3};
    if (box_disjoint(hull, 4, box)) {
      out.push_back(p3);
      return;
    }
    inside_box = inside(p0, box) && inside(p1, box) && inside(p2, box) && inside(p3, box);
  }
  double dx = p3.x - p0.x, dy = p3.y - p0.y;
  double len2 = dx * dx + dy * dy;
  auto dist2 = [&](DPt q) {
    if (len2 < 1e-18) return (q.x - p0.x) * (q.x - p0.x) + (q.y - p0.y) * (q.y - p0.y);
    double c = (q.x - p0.x) * dy - (q.y - p0.y) * dx;
    return c * c / len2;
  };
  if (dist2(p1) <= kFlatTolerance * kFlatTolerance && dist2(p2) <= kFlatTolerance * kFlatTolerance) {
    out.push_back(p3);
    return;
  }
  DPt a = halfway(p0, p1), b = halfway(p1, p2), c = halfway(p2, p3);
  DPt d = halfway(a, b), e = halfway(b, c);
  DPt mid = halfway(d, e);
  flatten_bezier(p0, a, d, mid, box, depth + 1, inside_box, out);
  flatten_bezier(mid, e, c, p3, box, depth + 1, inside_box, out);
}

// Transforms and flattens a path into device figures. InvalidParameter for a non-finite point,
// ValueOverflow when the transform overflows.
Status flatten_path(const std::vector<GraphicsPath::PathPoint>& pts, const double* m, const double* box,
                    std::vector<DPt>& out, std::vector<Range>& figs) {
  out.clear();
  figs.clear();
  size_t i = 0;
  while (i < pts.size()) {
    size_t begin = out.size();
    bool closed = false;
    size_t j = i;
    do {
      const GraphicsPath::PathPoint& p = pts[j];
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return InvalidParameter;
      uint8_t t = p.type & 0x7F;
      if (t == 3 && j + 2 < pts.size() && out.size() > begin) {
        DPt c[3];
        for (int k = 0; k < 3; ++k) {
          const GraphicsPath::PathPoint& q = pts[j + size_t(k)];
          if (!std::isfinite(q.x) || !std::isfinite(q.y)) return InvalidParameter;
          to_device(m, q.x, q.y, &c[k].x, &c[k].y);
          if (!std::isfinite(c[k].x) || !std::isfinite(c[k].y)) return ValueOverflow;
        }
        DPt p0 = out.back();
        flatten_bezier(p0, c[0], c[1], c[2], box, 0, false, out);
        closed = (pts[j + 2].type & 0x80) != 0;
        j += 3;
      } else {
        DPt d;
        to_device(m, p.x, p.y, &d.x, &d.y);
        if (!std::isfinite(d.x) || !std::isfinite(d.y)) return ValueOverflow;
        out.push_back(d);
        closed = (p.type & 0x80) != 0;
        ++j;
      }
      if (closed) break;
    } while (j < pts.size() && (pts[j].type & 0x7F) != 0);
    figs.push_back(Range{begin, out.size(), closed, 0});
    i = j;
  }
  return Ok;
}

// World length of a device segment (device length when lin is null).
double run_length(DPt a, DPt b, const double* lin) {
  double dx = b.x - a.x, dy = b.y - a.y;
  if (lin != nullptr) {
    double wx = dx * lin[0] + dy * lin[2], wy = dx * lin[1] + dy * lin[3];
    dx = wx, dy = wy;
  }
  return std::sqrt(dx * dx + dy * dy);
}

int outcode(const DPt& p, const double* box) {
  return (p.x < box[0] ? 1 : 0) | (p.x > box[2] ? 2 : 0) | (p.y < box[1] ? 4 : 0) | (p.y > box[3] ? 8 : 0);
}

// Cohen-Sutherland: the part of a -> b inside the box, false when none. The cut end lands exactly on
// the box edge, which keeps it precise even for segments of astronomic length. t0 is the fraction
// of the segment cut from its start; *end_cut tells whether its end was cut.
bool clip_segment(DPt a, DPt b, const double* box, DPt* p0, DPt* p1, double* t0, bool* end_cut) {
  DPt s = a, e = b;
  int cs = outcode(s, box), ce = outcode(e, box);
  for (int guard = 0; guard < 8; ++guard) {
    if ((cs | ce) == 0) break;
    if ((cs & ce) != 0) return false;
    int c = cs != 0 ? cs : ce;
    DPt& q = cs != 0 ? s : e;
    DPt from = cs != 0 ? e : s;
    if (c & 1)
      q = cross_at(from, q, box[0], true);
    else if (c & 2)
      q = cross_at(from, q, box[2], true);
    else if (c & 4)
      q = cross_at(from, q, box[1], false);
    else
      q = cross_at(from, q, box[3], false);
    if (cs != 0)
      cs = outcode(s, box);
    else
      ce = outcode(e, box);
  }
  if ((cs | ce) != 0) return false;
  double dx = b.x * 0.5 - a.x * 0.5, dy = b.y * 0.5 - a.y * 0.5;
  double span = std::fabs(dx) >= std::fabs(dy) ? dx : dy;
  *t0 = span == 0 ? 0 : (std::fabs(dx) >= std::fabs(dy) ? (s.x * 0.5 - a.x * 0.5) / dx : (s.y * 0.5 - a.y * 0.5) / dy);
  *p0 = s;
  *p1 = e;
  *end_cut = e.x != b.x || e.y != b.y;
  return true;
}

// Cuts the figures of a stroke to the safe box; each visible piece keeps the length that ran before
// it (world units through lin, device units without), so dashes stay in phase.
void clip_strokes(const std::vector<DPt>& pts, const std::vector<Range>& figs, const double* box, const double* lin,
                  std::vector<DPt>& out, std::vector<Range>& runs) {
  out.clear();
  runs.clear();
  for (const Range& f : figs) {
    if (f.end - f.begin < 2) continue;
    bool all_in = true;
    for (size_t k = f.begin; k < f.end && all_in; ++k) all_in = inside(pts[k], box);
    if (all_in) {
      size_t b = out.size();
      out.insert(out.end(), pts.begin() + long(f.begin), pts.begin() + long(f.end));
      runs.push_back(Range{b, out.size(), f.closed, 0});
      continue;
    }
    double walked = 0;
    bool open_run = false;
    long first_run = -1;  // the piece that starts at the figure's start, when it is in view
    size_t nseg = f.end - f.begin - 1 + (f.closed ? 1 : 0);
    for (size_t s = 0; s < nseg; ++s) {
      DPt a = pts[f.begin + s];
      DPt b = pts[f.begin + s + 1 < f.end ? f.begin + s + 1 : f.begin];
      double wlen = run_length(a, b, lin);
      double t0;
      bool end_cut;
      DPt p0, p1;
      if (clip_segment(a, b, box, &p0, &p1, &t0, &end_cut)) {
        if (!open_run || t0 > 0) {
          if (open_run) runs.back().end = out.size();
          if (s == 0 && t0 == 0) first_run = long(runs.size());
          runs.push_back(Range{out.size(), 0, false, walked + wlen * t0});
          out.push_back(p0);
          open_run = true;
        }
        out.push_back(p1);
        if (end_cut) {
          runs.back().end = out.size();
          open_run = false;
        }
      } else if (open_run) {
        runs.back().end = out.size();
        open_run = false;
      }
      walked += wlen;
    }
    if (open_run) {
      runs.back().end = out.size();
      if (f.closed && first_run >= 0 && first_run + 1 < long(runs.size())) runs.back().seam = first_run;
    }
  }
}

// The runs with each seam closed: a piece that meets its figure's first piece runs on into it.
void join_seams(const std::vector<DPt>& pts, const std::vector<Range>& runs, std::vector<DPt>& out,
                std::vector<Range>& joined) {
  out.clear();
  joined.clear();
  std::vector<bool> taken(runs.size(), false);
  for (const Range& r : runs)
    if (r.seam >= 0) taken[size_t(r.seam)] = true;
  for (size_t k = 0; k < runs.size(); ++k) {
    if (taken[k]) continue;
    const Range& r = runs[k];
    size_t b = out.size();
    out.insert(out.end(), pts.begin() + long(r.begin), pts.begin() + long(r.end));
    if (r.seam >= 0) {
      const Range& head = runs[size_t(r.seam)];
      out.insert(out.end(), pts.begin() + long(head.begin) + 1, pts.begin() + long(head.end));
    }
    joined.push_back(Range{b, out.size(), r.closed, 0});
  }
}

// Sutherland-Hodgman against the safe box, figure by figure: inside the box the fill (either rule)
// is unchanged.
void clip_fills(const std::vector<DPt>& pts, const std::vector<Range>& figs, const double* box, std::vector<DPt>& out,
                std::vector<Range>& runs) {
  out.clear();
  runs.clear();
  std::vector<DPt> a, b;
  for (const Range& f : figs) {
    if (f.end - f.begin < 3) continue;
    bool all_in = true;
    for (size_t k = f.begin; k < f.end && all_in; ++k) all_in = inside(pts[k], box);
    if (all_in) {
      size_t s = out.size();
      out.insert(out.end(), pts.begin() + long(f.begin), pts.begin() + long(f.end));
      runs.push_back(Range{s, out.size(), true, 0});
      continue;
    }
    a.assign(pts.begin() + long(f.begin), pts.begin() + long(f.end));
    for (int edge = 0; edge < 4 && !a.empty(); ++edge) {
      b.clear();
      auto in = [&](const DPt& p) {
        switch (edge) {
          case 0: return p.x >= box[0];
          case 1: return p.x <= box[2];
          case 2: return p.y >= box[1];
          default: return p.y <= box[3];
        }
      };
      // Exactly on the edge, however long the side.
      auto cross = [&](const DPt& p, const DPt& q) {
        switch (edge) {
          case 0: return cross_at(p, q, box[0], true);
          case 1: return cross_at(p, q, box[2], true);
          case 2: return cross_at(p, q, box[1], false);
          default: return cross_at(p, q, box[3], false);
        }
      };
      for (size_t k = 0; k < a.size(); ++k) {
        const DPt& cur = a[k];
        const DPt& prev = a[(k + a.size() - 1) % a.size()];
        bool ci = in(cur), pi = in(prev);
        if (ci) {
          if (!pi) b.push_back(cross(prev, cur));
          b.push_back(cur);
        } else if (pi) {
          b.push_back(cross(prev, cur));
        }
      }
      a.swap(b);
    }
    if (a.size() >= 3) {
      size_t s = out.size();
      out.insert(out.end(), a.begin(), a.end());
      runs.push_back(Range{s, out.size(), true, 0});
    }
  }
}

// What a stroke's dashes can show on the surface: the surface itself with a pixel round it, and the
// pen's reach from its path (world to device linear part, null for a hairline in device pixels).
struct DashView {
  double box[4];
  const double* m;
  double half;  // half the pen width: world units, device pixels for a hairline
  bool capped;  // square or round caps reach half a width past each dash end
  bool boxes;   // the pen keeps axis-aligned segments axis-aligned (Cairo may stroke them as boxes)
};

// The part [t0, t1] of the device segment a-b whose pen reaches the view (empty when t0 > t1): the
// points whose cross-section, the device image of the pen's width and caps there, meets the box.
// spacing is how far apart the dashes of one period lie on the surface, measured across their ends.
void segment_view(DPt a, DPt b, const double* lin, double period, const DashView& v, double* t0, double* t1,
                  double* spacing) {
  *t0 = 0, *t1 = 1, *spacing = 1e300;
  const double dx = b.x - a.x, dy = b.y - a.y, dlen = std::hypot(dx, dy);
  const double wlen = run_length(a, b, lin);
  if (!(dlen > 0) || !(wlen > 0)) return;
  DPt h, c;  // device half-width and cap reach
  if (v.m == nullptr) {
    h = DPt{-dy / dlen * v.half, dx / dlen * v.half};
    c = DPt{dx / dlen * v.half, dy / dlen * v.half};
  } else {
    const double ux = (dx * lin[0] + dy * lin[2]) / wlen, uy = (dx * lin[1] + dy * lin[3]) / wlen;
    h = DPt{(-uy * v.m[0] + ux * v.m[2]) * v.half, (-uy * v.m[1] + ux * v.m[3]) * v.half};
    c = DPt{(ux * v.m[0] + uy * v.m[2]) * v.half, (ux * v.m[1] + uy * v.m[3]) * v.half};
  }
  if (!v.capped) c = DPt{0, 0};
  // The box grown by the cross-section is convex; its sides face the box's axes and the normals of
  // the cross-section's two sides, so these four directions (both ways) bound it exactly.
  const DPt normals[4] = {{1, 0}, {0, 1}, {-h.y, h.x}, {-c.y, c.x}};
  for (const DPt& n0 : normals) {
    if (n0.x == 0 && n0.y == 0) continue;
    for (double sign : {1.0, -1.0}) {
      const DPt n{n0.x * sign, n0.y * sign};
      double reach = -1e300;
      for (double x : {v.box[0], v.box[2]})
        for (double y : {v.box[1], v.box[3]}) reach = std::max(reach, n.x * x + n.y * y);
      reach += std::fabs(n.x * h.x + n.y * h.y) + std::fabs(n.x * c.x + n.y * c.y);
      // n.(a + t d) <= reach
      const double at = n.x * a.x + n.y * a.y, slope = n.x * dx + n.y * dy;
      if (slope == 0) {
        if (at > reach) *t0 = 1, *t1 = 0;
      } else if (slope > 0) {
        *t1 = std::min(*t1, (reach - at) / slope);
      } else {
        *t0 = std::max(*t0, (reach - at) / slope);
      }
    }
  }
  if (!(*t0 <= *t1)) *t0 = 1, *t1 = 0;
  // A period runs period * dlen / wlen along the path; across the dash ends (the width's direction)
  // that is less, the more the transform leans the ends towards the path.
  const double along = period * dlen / wlen;
  const double hlen = std::hypot(h.x, h.y);
  *spacing = hlen >= 0.5 ? along * std::fabs(dx * h.y - dy * h.x) / (dlen * hlen) : along;
  // Caps that reach across a whole period close every gap.
  if (2 * std::fabs(c.x * dx + c.y * dy) / dlen > along) *spacing = 0;
}

// Dashes the runs of a stroke in device space, each from its own phase, the way Cairo lays dashes
// out (lengths in world units through lin, device units without): every dash becomes an open run
// of its own, to be stroked whole. A closed figure that starts and ends inside a dash joins the two,
// whole or across a seam. Only what can show is laid: whole periods whose pen cannot reach the
// view are stepped over, and where the dashes of one period lie less than a pixel apart on the
// surface the line shows solid, so the visible part of that segment is one dash. The dashes laid
// are then bounded by the view and the figure, whatever the transform.
void dash_runs(const std::vector<DPt>& pts, const std::vector<Range>& runs, const double* lin, const double* pat, int n,
               const DashView& view, std::vector<DPt>& out, std::vector<Range>& dashes, std::vector<DPt>& leads) {
  out.clear();
  dashes.clear();
  leads.clear();
  double period = 0, shortest = pat[0];
  for (int k = 0; k < n; ++k) period += pat[k], shortest = std::min(shortest, pat[k]);
  if (!(shortest > 0)) return;
  std::vector<long> leading(runs.size(), -1);  // the dash that begins where a run begins
  for (size_t ri = 0; ri < runs.size(); ++ri) {
    const Range& r = runs[ri];
    if (r.end - r.begin < 2) continue;
    double phase = std::fmod(r.dash_offset, period);
    if (phase < 0) phase += period;
    int i = 0;
    bool on = true;
    while (phase > 0 && phase >= pat[i]) {
      phase -= pat[i];
      on = !on;
      i = (i + 1) % n;
    }
    double remain = pat[i] - phase;
    const size_t first = dashes.size();
    const bool starts_on = on;
    bool open = false;
    // A dash begins at p; one that begins on a vertex comes in along the segment before it (back is
    // that direction), as Cairo's dasher joins it there; others come in along their own first segment.
    auto start = [&](DPt p, DPt back = DPt{0, 0}) {
      dashes.push_back(Range{out.size(), 0, false, 0});
      leads.push_back(back);
      out.push_back(p);
      open = true;
    };
    auto finish = [&]() {
      dashes.back().end = out.size();
      open = false;
    };
    if (on) {
      leading[ri] = long(dashes.size());
      start(pts[r.begin]);
    }
    size_t nseg = r.end - r.begin - 1 + (r.closed ? 1 : 0);
    for (size_t k = 0; k < nseg; ++k) {
      DPt a = pts[r.begin + k];
      DPt b = pts[r.begin + k + 1 < r.end ? r.begin + k + 1 : r.begin];
      double len = run_length(a, b, lin);
      auto at = [&](double d) {
        double t = len > 0 ? d / len : 0;
        return DPt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      };
      double done = 0;
      // The pattern turns at 'done': the dash ends there, or the next begins.
      auto turn = [&](DPt back = DPt{0, 0}) {
        DPt p = at(done);
        if (on) {
          const DPt& last = out.back();
          if (last.x != p.x || last.y != p.y) out.push_back(p);
          finish();
        } else {
          start(p, back);
        }
        on = !on;
        i = (i + 1) % n;
        remain = pat[i];
      };
      // The pattern laid on up to the length 'until' of this segment. What is left of an entry
      // may be nothing, or less than the rounding of lengths this long (it ended on a vertex, or
      // where the last laying stopped): it turns right there, before the pattern runs on.
      auto lay = [&](double until) {
        while (until - done > remain) {
          // A whole entry finer than the rounding of lengths this long moves nothing: no phase to
          // keep.
          if (!(done + remain > done) && remain == pat[i]) {
            done = until;
            return;
          }
          done += remain;
          turn();
        }
        remain -= until - done;
        done = until;
      };
      // The pattern moved on by dist without laying anything.
      auto advance = [&](double dist) {
        if (dist > remain) {
          dist -= remain;
          on = !on;
          i = (i + 1) % n;
          remain = pat[i];
          dist = std::fmod(dist, period);  // a whole period leaves the pattern where it stood
          while (dist > remain) {
            dist -= remain;
            on = !on;
            i = (i + 1) % n;
            remain = pat[i];
          }
        }
        remain -= dist;
      };
      // Whole periods that lie wholly before 'until' stepped over: the current dash ends where it
      // would, and the pattern goes on from a period before 'until'.
      auto step_over = [&](double until) {
        if (until - done <= remain + 2 * period) return;
        if (on && remain == 0) turn();
        if (on) lay(done + remain * (1 + 1e-12));
        const double whole = std::floor((until - done - remain) / period) - 1;
        if (whole > 0) done += whole * period;
        // Periods finer than the rounding of lengths this long keep no phase worth walking to.
        if (until - done > remain + 4 * period) done = until;
      };
      double t0, t1, spacing;
      segment_view(a, b, lin, period, view, &t0, &t1, &spacing);
      if (t0 <= t1) {
        const double from = t0 * len, to = t1 * len;
        step_over(from);
        lay(std::max(done, from));
        if (spacing < 1.0) {
          // Dashes less than a pixel apart show as a line: the visible part is drawn solid.
          if (!open) start(at(done));
          const double until = std::max(done, to);
          advance(until - done);
          done = until;
          if (!on) {
            out.push_back(at(done));
            finish();
          }
        } else {
          lay(std::max(done, to));
        }
      }
      step_over(len);
      lay(len);
      if (on) out.push_back(b);
      // Cairo's dasher turns where less than half its fixed-point unit of the entry is left, which
      // on a vertex gives a dash beginning there the join from the segment before; the leftover
      // carries into the next entry.
      if (len > 0 && done == len && remain < kCairoTurn) {
        const double left = remain;
        const bool ends = on;
        turn(DPt{a.x - b.x, a.y - b.y});
        remain += left;
        if (ends && view.boxes && k + 1 < nseg && (a.x == b.x || a.y == b.y)) {
          // Cairo strokes a figure of axis-aligned segments as boxes, and there a dash that ends on
          // a vertex gets the corner of a join: a dash of one grid step into the next segment,
          // coming in along this one, draws that corner and no more.
          // The next point apart from b: Cairo drops a segment of no length.
          DPt c = b;
          for (size_t j = r.begin + k + 2, m = k + 1; m < nseg && c.x == b.x && c.y == b.y; ++j, ++m)
            c = pts[j < r.end ? j : j - (r.end - r.begin)];
          const double cl = std::hypot(c.x - b.x, c.y - b.y);
          if (cl > 0 && (c.x == b.x || c.y == b.y)) {
            start(b, DPt{a.x - b.x, a.y - b.y});
            out.push_back(DPt{b.x + (c.x - b.x) / cl / kGrid, b.y + (c.y - b.y) / cl / kGrid});
            finish();
          }
        }
      }
    }
    // A dash begun on the end of an open run is a dot: its caps show (flat ones draw nothing).
    if (open && !r.closed && r.seam < 0 && dashes.back().begin + 1 == out.size() && !view.capped) {
      out.pop_back();
      dashes.pop_back();
      leads.pop_back();
      open = false;
    }
    if (open) {
      finish();
      long head = -1;
      if (r.closed && starts_on) head = dashes.size() - first >= 2 ? long(first) : -1;
      if (r.seam >= 0) head = leading[size_t(r.seam)];
      if (r.closed && starts_on && dashes.size() - first == 1) {
        dashes.back().closed = true;  // one dash all the way round
      } else if (head >= 0) {
        // The last dash runs on into the first: one run through the figure's start.
        Range h = dashes[size_t(head)];
        for (size_t k = h.begin + 1; k < h.end; ++k) {
          DPt q = out[k];
          const DPt& last = out.back();
          if (q.x != last.x || q.y != last.y) out.push_back(q);
        }
        dashes.back().end = out.size();
        dashes.erase(dashes.begin() + head);
        leads.erase(leads.begin() + head);
      }
    }
  }
}

void emit(cairo_t* cr, const std::vector<DPt>& pts, const Range& r, double off) {
  cairo_move_to(cr, pts[r.begin].x + off, pts[r.begin].y + off);
  for (size_t k = r.begin + 1; k < r.end; ++k) cairo_line_to(cr, pts[k].x + off, pts[k].y + off);
  if (r.closed) cairo_close_path(cr);
}

// A lead-in of two steps on Cairo's grid, the last about eight pixels along u, whose user length
// (world units through lin, device pixels without) lies just past gap: moved by a step of the grid,
// a point keeps its rounding, so Cairo measures exactly this length wherever the dash begins. The
// first step points anywhere (it lies in the gap and draws nothing). False when none is found.
bool grid_lead(DPt u, const double* lin, double gap, DPt* last, DPt* first) {
  // Along an axis the lead-in is one step, so that a figure of axis-aligned segments stays one
  // (Cairo strokes those as boxes); the gap is chosen to allow it (axis_gap).
  if (u.x == 0 || u.y == 0) {
    const double gu = run_length(DPt{0, 0}, u, lin);
    const double k = std::ceil(gap / gu * kGrid);
    const DPt a{u.x * k / kGrid, u.y * k / kGrid};
    const double l = run_length(DPt{0, 0}, a, lin);
    if (!(l >= gap + gap * 1e-12 && l <= gap + 0.0015 * gu)) return false;
    *last = a;
    *first = DPt{0, 0};
    return true;
  }
  // Cairo turns a dash on early once less than kCairoTurn is left of the gap: the last step is
  // eight pixels, or longer where that is less than four times it.
  const double gu = run_length(DPt{0, 0}, u, lin);
  const double reach = gu > 0 ? std::max(8.0, 4 * kCairoTurn / gu) : 8.0;
  const DPt a{std::round(u.x * reach * kGrid) / kGrid, std::round(u.y * reach * kGrid) / kGrid};
  const double la = run_length(DPt{0, 0}, a, lin);
  // Past the gap by less than 1/512 pixel along u, which Cairo's rounding of the point where the
  // dash turns on takes back to the dash's first point.
  const double lo = gap - la + gap * 1e-12, hi = gap - la + 0.0015 * gu;
  if (!(lo > 0) || !(hi > lo)) return false;
  const double target = (lo + hi) / 2;
  const DPt ca = lin != nullptr ? DPt{lin[0], lin[1]} : DPt{1, 0};
  const DPt cb = lin != nullptr ? DPt{lin[2], lin[3]} : DPt{0, 1};
  const double qa = cb.x * cb.x + cb.y * cb.y, cab = ca.x * cb.x + ca.y * cb.y, caa = ca.x * ca.x + ca.y * ca.y;
  for (double sy : {1.0, -1.0}) {
    const DPt dir{std::sqrt(0.5), sy * std::sqrt(0.5)};
    const double gd = run_length(DPt{0, 0}, dir, lin);
    if (!(gd > 0)) continue;
    const double cx = dir.x * target / gd;
    for (int k = 0; k < 256; ++k) {
      const double A = (std::round(cx * kGrid) + (k % 2 != 0 ? (k + 1) / 2 : -k / 2)) / kGrid;
      // |A ca + B cb| = target, the root on the side of cy.
      const double qb = 2 * A * cab, qc = A * A * caa - target * target;
      const double disc = qb * qb - 4 * qa * qc;
      if (!(disc >= 0) || !(qa > 0)) continue;
      const double B = (-qb + sy * std::sqrt(disc)) / (2 * qa);
      for (double Bg : {std::floor(B * kGrid) / kGrid, std::ceil(B * kGrid) / kGrid}) {
        const DPt b{A, Bg};
        const double l = run_length(DPt{0, 0}, b, lin);
        if (l >= lo && l <= hi) {
          *last = a;
          *first = b;
          return true;
        }
      }
    }
  }
  return false;
}

// A gap of at least 'least' (user units) that a lead-in of one grid step along either axis covers
// by less than 1/512 pixel (grid_lead): a step of k/256 pixel along an axis measures k times
// g/256, so the gap lies within 0.0015 g under a multiple of that for both axes at once.
double axis_gap(const double* lin, double least) {
  const double gx = run_length(DPt{0, 0}, DPt{1, 0}, lin), gy = run_length(DPt{0, 0}, DPt{0, 1}, lin);
  const double kx0 = std::ceil(least / gx * kGrid);
  for (int j = 0; j < 4096; ++j) {
    const double hx = (kx0 + j) * gx / kGrid, lx = hx - 0.0015 * gx;  // gaps [lx, hx] suit x
    const double ky = std::ceil(lx / gy * kGrid);
    const double hy = ky * gy / kGrid, ly = hy - 0.0015 * gy;
    const double lo = std::max(std::max(lx, ly), least), hi = std::min(hx, hy);
    if (lo < hi) return lo + (hi - lo) * 0.25;
  }
  return least;
}

// One of the layer's dashes, for Cairo's dasher under a pattern that begins with a gap of 'gap'
// (user units). A lead-in just longer than the gap comes first, along 'back' or against the dash's
// own first segment, so Cairo turns the dash on at its first point: a dash that begins on a vertex
// is joined there to the segment before, as Cairo's dasher joins the whole dashed figure, and caps
// lie as they would. A closed dash comes in along its last segment, goes round and on to the middle
// of its first, so its start is a join too. Returns the user length handed to Cairo.
double emit_led(cairo_t* cr, const std::vector<DPt>& pts, const Range& r, DPt back, const double* lin, double gap,
                double off) {
  const DPt p0 = pts[r.begin];
  auto same = [](const DPt& a, const DPt& b) { return a.x == b.x && a.y == b.y; };
  DPt u = back;
  if (u.x == 0 && u.y == 0) {
    if (r.closed) {
      for (size_t k = r.end; k-- > r.begin + 1;)
        if (!same(pts[k], p0)) {
          u = DPt{pts[k].x - p0.x, pts[k].y - p0.y};
          break;
        }
    } else {
      for (size_t k = r.begin + 1; k < r.end; ++k)
        if (!same(pts[k], p0)) {
          u = DPt{p0.x - pts[k].x, p0.y - pts[k].y};
          break;
        }
    }
  }
  const double ul = std::hypot(u.x, u.y);
  u = ul > 0 ? DPt{u.x / ul, u.y / ul} : DPt{-1, 0};
  double total = 0;
  DPt last, first;
  if (grid_lead(u, lin, gap, &last, &first)) {
    const DPt q1{p0.x + last.x, p0.y + last.y}, q2{q1.x + first.x, q1.y + first.y};
    cairo_move_to(cr, q2.x + off, q2.y + off);
    if (first.x != 0 || first.y != 0) cairo_line_to(cr, q1.x + off, q1.y + off);
    total = run_length(q2, q1, lin) + run_length(q1, p0, lin);
  } else {
    // Off the grid Cairo's rounding may shorten the lead-in by up to 0.0055 pixel: it is made that
    // much longer, and the dash begins a hair early.
    double vx = u.x, vy = u.y, f = 1;
    if (lin != nullptr) vx = u.x * lin[0] + u.y * lin[2], vy = u.x * lin[1] + u.y * lin[3];
    const double gl = std::hypot(vx, vy);
    if (lin != nullptr && gl > 0) {
      const double hx = vx / gl, hy = vy / gl;
      f = std::hypot(hx * lin[0] + hy * lin[1], hx * lin[2] + hy * lin[3]);
    }
    const double d = gl > 0 ? gap / gl + std::min(0.008 * f / gl, 0.05) : 1;
    const DPt q{p0.x + u.x * d, p0.y + u.y * d};
    cairo_move_to(cr, q.x + off, q.y + off);
    total = run_length(q, p0, lin);
  }
  cairo_line_to(cr, p0.x + off, p0.y + off);
  for (size_t k = r.begin + 1; k < r.end; ++k) {
    cairo_line_to(cr, pts[k].x + off, pts[k].y + off);
    total += run_length(pts[k - 1], pts[k], lin);
  }
  if (r.closed) {
    cairo_line_to(cr, p0.x + off, p0.y + off);
    total += run_length(pts[r.end - 1], p0, lin);
    for (size_t k = r.begin + 1; k < r.end; ++k)
      if (!same(pts[k], p0)) {
        const DPt mid{(p0.x + pts[k].x) / 2, (p0.y + pts[k].y) / 2};
        cairo_line_to(cr, mid.x + off, mid.y + off);
        total += run_length(p0, mid, lin);
        break;
      }
  }
  return total;
}

void set_source(cairo_t* cr, ARGB c) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        (c >> 24) / 255.0);
}

cairo_line_cap_t cairo_cap(LineCap cap) {
  switch (cap) {
    case LineCapSquare: return CAIRO_LINE_CAP_SQUARE;
    case LineCapRound: return CAIRO_LINE_CAP_ROUND;
    default: return CAIRO_LINE_CAP_BUTT;
  }
}

// Dash pattern in pen widths.
int dash_pattern(DashStyle style, double* out) {
  switch (style) {
    case DashStyleDash: out[0] = 3, out[1] = 1; return 2;
    case DashStyleDot: out[0] = 1, out[1] = 1; return 2;
    case DashStyleDashDot: out[0] = 3, out[1] = 1, out[2] = 1, out[3] = 1; return 4;
    case DashStyleDashDotDot:
      out[0] = 3, out[1] = 1, out[2] = 1, out[3] = 1, out[4] = 1, out[5] = 1;
      return 6;
    default: return 0;
  }
}

PointF pf(double x, double y) { return PointF(saturate_real(x), saturate_real(y)); }

std::u16string_view text_view(const WCHAR* s, INT length) {
  if (s == nullptr) return {};
  size_t n = 0;
  if (length < 0) {
    while (s[n] != 0 && n < 1000000) ++n;
  } else {
    while (n < size_t(length) && s[n] != 0) ++n;
  }
  return std::u16string_view(s, n);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Families and fonts.

FontFamily::FontFamily(const WCHAR* name) { init(name != nullptr ? utf16_to_utf8(text_view(name, -1)) : std::string()); }
FontFamily::FontFamily(std::string_view name) { init(cp1252_to_utf8(name)); }

void FontFamily::init(std::string name) {
  name_ = std::move(name);
  int group = font_group_for_name(name_);
  if (group >= 0 && font_face(group, FontStyleRegular) != nullptr) {
    face_index_ = group;
  } else {
    face_index_ = -1;
    last_ = FontFamilyNotFound;
  }
}

Status FontFamily::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) : size_(emSize), style_(style), unit_(unit) {
  if (family != nullptr) family_ = family->name();
  bool unit_ok = unit == UnitWorld || unit == UnitPixel || unit == UnitPoint || unit == UnitDisplay;
  if (family == nullptr || !std::isfinite(emSize) || emSize <= 0 || !unit_ok) {
    last_ = InvalidParameter;
  } else if (!family->IsAvailable()) {
    last_ = FontFamilyNotFound;
  } else if (font_face(family->face_index(), style) == nullptr) {
    last_ = FontStyleNotFound;
  } else {
    face_index_ = family->face_index();
    valid_ = true;
  }
}

Status Font::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

REAL Font::pixel_size() const { return unit_ == UnitPoint ? size_ * 96.0f / 72.0f : size_; }

REAL Font::GetHeight(const Graphics*) const {
  const FaceInfo* face = valid_ ? font_face(face_index_, style_) : nullptr;
  if (face == nullptr) return 0;
  return saturate_real(face->line_spacing / face->units_per_em * pixel_size());
}

// ---------------------------------------------------------------------------------------------
// Graphics.

namespace {

Recorder* recorder_of(HDC hdc) { return hdc != nullptr ? hdc->recorder : nullptr; }

void fill_bounds(const GraphicsImpl& g, DrawRecord& r) {
  if (g.clips.empty()) return;
  r.clipped = true;
  double b[4] = {-1e300, -1e300, 1e300, 1e300};
  for (const auto& c : g.clips) {
    b[0] = std::max(b[0], c.bounds[0]);
    b[1] = std::max(b[1], c.bounds[1]);
    b[2] = std::min(b[2], c.bounds[2]);
    b[3] = std::min(b[3], c.bounds[3]);
  }
  if (b[2] < b[0] || b[3] < b[1]) {
    r.clip_device_bounds = RectF(saturate_real(b[0]), saturate_real(b[1]), 0, 0);
  } else {
    r.clip_device_bounds = RectF(saturate_real(b[0]), saturate_real(b[1]), saturate_real(b[2] - b[0]), saturate_real(b[3] - b[1]));
  }
}

DrawRecord base_record(const GraphicsImpl& g, RecordKind kind, Status status) {
  DrawRecord r;
  r.kind = kind;
  r.status = status;
  r.graphics = g.id;
  std::memcpy(r.transform, g.m, sizeof r.transform);
  r.smoothing = g.smoothing;
  r.pixel_offset = g.offset_mode;
  r.text_hint = g.hint;
  fill_bounds(g, r);
  return r;
}

void add_points(const GraphicsImpl& g, DrawRecord& r, const PointF* pts, INT n) {
  for (INT k = 0; k < n; ++k) {
    r.world.push_back(pts[k]);
    double x, y;
    to_device(g.m, pts[k].X, pts[k].Y, &x, &y);
    r.device.push_back(pf(x, y));
  }
}

void add_rect_corners(const GraphicsImpl& g, DrawRecord& r, double x, double y, double w, double h) {
  PointF c[4] = {pf(x, y), pf(x + w, y), pf(x + w, y + h), pf(x, y + h)};
  add_points(g, r, c, 4);
}

void record_pen(const GraphicsImpl& g, DrawRecord& r, const Pen* pen) {
  if (pen == nullptr) return;
  r.has_pen = true;
  r.color = pen->color_value();
  r.pen.color = pen->color_value();
  r.pen.width = pen->GetWidth();
  r.pen.device_width = pen->GetWidth() == 0 ? 1.0 : pen->GetWidth() * g.stretch();
  r.pen.dash = pen->GetDashStyle();
  double pat[6];
  int n = dash_pattern(pen->GetDashStyle(), pat);
  double w = pen->GetWidth() == 0 ? 1.0 : pen->GetWidth();
  for (int k = 0; k < n; ++k) r.pen.dash_pattern.push_back(pat[k] * w);
  r.pen.start_cap = pen->GetStartCap();
  r.pen.end_cap = pen->GetEndCap();
  r.pen.arrow_end = pen->has_arrow_end();
  r.pen.arrow_height = pen->arrow_height();
  r.pen.arrow_width = pen->arrow_width();
  r.pen.arrow_filled = pen->arrow_filled();
}

void record_outline(DrawRecord& r, const std::vector<DPt>& pts, const std::vector<Range>& figs) {
  for (const Range& f : figs) {
    std::vector<PointF> o;
    for (size_t k = f.begin; k < f.end; ++k) o.push_back(pf(pts[k].x, pts[k].y));
    r.outline.push_back(std::move(o));
  }
}

}  // namespace

Graphics::Graphics(HDC hdc) : impl_(new GraphicsImpl) {
  GraphicsImpl& g = *impl_;
  g.dc = hdc;
  g.rec = recorder_of(hdc);
  if (g.rec != nullptr) g.id = g.rec->count(RecordKind::CreateGraphics) + 1;
  if (gdiplus_active_startups() == 0) {
    g.broken = GdiplusNotInitialized;
  } else if (hdc == nullptr) {
    g.broken = InvalidParameter;
  } else if (hdc->pixels != nullptr) {
    if (!surface_usable(*hdc)) {
      g.broken = InvalidParameter;
    } else {
      g.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(hdc->pixels),
                                                      CAIRO_FORMAT_ARGB32, hdc->width, hdc->height, hdc->stride);
      if (cairo_surface_status(g.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(g.surface);
        g.surface = nullptr;
        g.broken = InvalidParameter;
      } else {
        g.cr = cairo_create(g.surface);
        if (cairo_status(g.cr) != CAIRO_STATUS_SUCCESS) {
          cairo_destroy(g.cr);
          cairo_surface_destroy(g.surface);
          g.cr = nullptr;
          g.surface = nullptr;
          g.broken = OutOfMemory;
        } else {
          g.font_options = cairo_font_options_create();
          cairo_font_options_set_hint_metrics(g.font_options, CAIRO_HINT_METRICS_OFF);
          cairo_font_options_set_hint_style(g.font_options, CAIRO_HINT_STYLE_NONE);
          cairo_font_options_set_antialias(g.font_options, CAIRO_ANTIALIAS_GRAY);
          setup_context(g);
        }
      }
    }
  } else if (g.rec == nullptr) {
    g.broken = InvalidParameter;  // neither pixels nor a recorder: nothing to draw on
  }
  g.set(g.broken);
  if (g.rec != nullptr) g.rec->records.push_back(base_record(g, RecordKind::CreateGraphics, g.broken));
}

Graphics::~Graphics() {
  GraphicsImpl& g = *impl_;
  if (g.rec != nullptr) g.rec->records.push_back(base_record(g, RecordKind::DeleteGraphics, g.broken));
  if (g.cr != nullptr) {
    cairo_surface_flush(g.surface);
    cairo_destroy(g.cr);
    cairo_surface_destroy(g.surface);
  }
  if (g.font_options != nullptr) cairo_font_options_destroy(g.font_options);
  delete impl_;
}

Graphics* Graphics::FromHDC(HDC hdc) { return new Graphics(hdc); }

Status Graphics::GetLastStatus() const {
  Status s = impl_->last;
  impl_->last = Ok;
  return s;
}

Status Graphics::Clear(const Color& color) {
  GraphicsImpl& g = *impl_;
  Status s = g.broken;
  if (s == Ok && g.raster()) {
    cairo_set_operator(g.cr, CAIRO_OPERATOR_SOURCE);
    set_source(g.cr, color.GetValue());
    cairo_paint(g.cr);
    cairo_set_operator(g.cr, CAIRO_OPERATOR_OVER);
  }
  s = revive(g, s);
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, RecordKind::Clear, s);
    r.color = color.GetValue();
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
  GraphicsImpl& g = *impl_;
  Status s = g.broken;
  if (s == Ok && (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias)) s = InvalidParameter;
  if (s == Ok) {
    g.smoothing = mode;
    if (g.raster())
      cairo_set_antialias(g.cr, (mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias)
                                    ? CAIRO_ANTIALIAS_GRAY
                                    : CAIRO_ANTIALIAS_NONE);
  }
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, RecordKind::SetSmoothingMode, s);
    r.args.push_back(mode);
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

SmoothingMode Graphics::GetSmoothingMode() const { return impl_->smoothing; }

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
  GraphicsImpl& g = *impl_;
  Status s = g.broken;
  if (s == Ok && (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)) s = InvalidParameter;
  if (s == Ok) {
    g.hint = hint;
    if (g.raster()) {
      bool mono = hint == TextRenderingHintSingleBitPerPixel || hint == TextRenderingHintSingleBitPerPixelGridFit;
      bool fit = hint == TextRenderingHintSingleBitPerPixelGridFit || hint == TextRenderingHintAntiAliasGridFit ||
                 hint == TextRenderingHintClearTypeGridFit;
      cairo_font_options_set_antialias(g.font_options, mono ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
      cairo_font_options_set_hint_style(g.font_options, fit ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
      cairo_set_font_options(g.cr, g.font_options);
    }
  }
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, RecordKind::SetTextRenderingHint, s);
    r.args.push_back(hint);
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

TextRenderingHint Graphics::GetTextRenderingHint() const { return impl_->hint; }

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode) {
  GraphicsImpl& g = *impl_;
  Status s = g.broken;
  if (s == Ok && (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf)) s = InvalidParameter;
  if (s == Ok) g.offset_mode = mode;
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, RecordKind::SetPixelOffsetMode, s);
    r.args.push_back(mode);
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

PixelOffsetMode Graphics::GetPixelOffsetMode() const { return impl_->offset_mode; }

// ---------------------------------------------------------------------------------------------
// Transforms.

namespace {
Status apply_transform(GraphicsImpl& g, RecordKind kind, const double* t, MatrixOrder order,
                       std::initializer_list<double> args) {
  Status s = g.broken;
  if (s == Ok) {
    for (double a : args)
      if (!std::isfinite(a)) s = InvalidParameter;
    if (order != MatrixOrderPrepend && order != MatrixOrderAppend) s = InvalidParameter;
  }
  if (s == Ok) {
    double r[6];
    if (kind == RecordKind::ResetTransform || kind == RecordKind::SetTransform)
      std::memcpy(r, t, sizeof r);
    else if (order == MatrixOrderPrepend)
      affine_multiply(t, g.m, r);
    else
      affine_multiply(g.m, t, r);
    if (!affine_finite(r)) {
      s = ValueOverflow;  // the product overflowed; keep the old transform
    } else {
      std::memcpy(g.m, r, sizeof r);
      g.update_inverse();
    }
  }
  if (g.rec != nullptr) {
    DrawRecord rec = base_record(g, kind, s);
    rec.args.assign(args.begin(), args.end());
    if (kind != RecordKind::ResetTransform && kind != RecordKind::SetTransform) rec.args.push_back(order);
    g.rec->records.push_back(std::move(rec));
  }
  return g.set(s);
}
}  // namespace

Status Graphics::ResetTransform() {
  const double id[6] = {1, 0, 0, 1, 0, 0};
  return apply_transform(*impl_, RecordKind::ResetTransform, id, MatrixOrderPrepend, {});
}

Status Graphics::SetTransform(const Matrix* matrix) {
  if (matrix == nullptr) {
    GraphicsImpl& g = *impl_;
    Status s = g.broken != Ok ? g.broken : InvalidParameter;
    if (g.rec != nullptr) g.rec->records.push_back(base_record(g, RecordKind::SetTransform, s));
    return g.set(s);
  }
  const double* e = matrix->elements();
  return apply_transform(*impl_, RecordKind::SetTransform, e, MatrixOrderPrepend, {e[0], e[1], e[2], e[3], e[4], e[5]});
}

Status Graphics::GetTransform(Matrix* matrix) const {
  if (matrix == nullptr) return impl_->set(InvalidParameter);
  *matrix = Matrix::FromDoubles(impl_->m[0], impl_->m[1], impl_->m[2], impl_->m[3], impl_->m[4], impl_->m[5]);
  return impl_->broken;
}

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
  if (matrix == nullptr) {
    GraphicsImpl& g = *impl_;
    Status s = g.broken != Ok ? g.broken : InvalidParameter;
    if (g.rec != nullptr) g.rec->records.push_back(base_record(g, RecordKind::MultiplyTransform, s));
    return g.set(s);
  }
  const double* e = matrix->elements();
  return apply_transform(*impl_, RecordKind::MultiplyTransform, e, order, {e[0], e[1], e[2], e[3], e[4], e[5]});
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
  const double t[6] = {1, 0, 0, 1, dx, dy};
  return apply_transform(*impl_, RecordKind::TranslateTransform, t, order, {dx, dy});
}

Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) {
  const double t[6] = {sx, 0, 0, sy, 0, 0};
  return apply_transform(*impl_, RecordKind::ScaleTransform, t, order, {sx, sy});
}

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) {
  double c = 1, s = 0;
  if (std::isfinite(angle)) rotation_cos_sin(angle, &c, &s);
  const double t[6] = {c, s, -s, c, 0, 0};
  return apply_transform(*impl_, RecordKind::RotateTransform, t, order, {angle});
}

// ---------------------------------------------------------------------------------------------
// Clip.

namespace {

void apply_clips(GraphicsImpl& g) {
  if (!g.raster()) return;
  cairo_reset_clip(g.cr);
  cairo_identity_matrix(g.cr);
  for (const auto& c : g.clips) {
    cairo_new_path(g.cr);
    for (const Range& f : c.figs) emit(g.cr, c.pts, f, 0.0);  // stored with the pixel offset already
    if (c.figs.empty()) cairo_rectangle(g.cr, -10, -10, 0, 0);  // an empty clip
    cairo_set_fill_rule(g.cr, c.fill == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_antialias_t aa = cairo_get_antialias(g.cr);
    cairo_set_antialias(g.cr, CAIRO_ANTIALIAS_NONE);  // clips are aliased, as GDI+ regions are
    cairo_clip(g.cr);
    cairo_set_antialias(g.cr, aa);
  }
  cairo_new_path(g.cr);
}

Status set_clip_path(GraphicsImpl& g, RecordKind kind, const GraphicsPath* path, CombineMode mode,
                     std::vector<double> args) {
  Status s = g.broken;
  if (s == Ok && path == nullptr) s = InvalidParameter;
  if (s == Ok && mode != CombineModeReplace && mode != CombineModeIntersect) s = NotImplemented;
  if (s == Ok && !g.m_ok) s = InvalidParameter;
  GraphicsImpl::ClipLayer layer;
  if (s == Ok) {
    double mg = 64;
    double box[4] = {-mg, -mg, g.view_w() + mg, g.view_h() + mg};
    s = flatten_path(path->points(), g.m, box, g.fpts, g.figs);
    if (s == Ok) {
      // Kept in Cairo's device space (with the pixel offset in force now), cut to the safe box.
      clip_fills(g.fpts, g.figs, box, layer.pts, layer.figs);
      double off = g.pixel_offset();
      double b[4] = {1e300, 1e300, -1e300, -1e300};
      for (DPt& p : layer.pts) {
        b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y);
        b[2] = std::max(b[2], p.x), b[3] = std::max(b[3], p.y);
        p.x += off;
        p.y += off;
      }
      if (layer.pts.empty()) b[0] = b[1] = b[2] = b[3] = 0;
      std::memcpy(layer.bounds, b, sizeof b);
      layer.fill = path->GetFillMode();
      if (mode == CombineModeReplace) g.clips.clear();
      g.clips.push_back(std::move(layer));
      apply_clips(g);
    }
  }
  s = revive(g, s);
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, kind, s);
    r.args = std::move(args);
    r.args.push_back(mode);
    if (s == Ok) {
      const auto& c = g.clips.back();
      double off = g.pixel_offset();
      for (const Range& f : c.figs) {
        std::vector<PointF> o;
        for (size_t k = f.begin; k < f.end; ++k) o.push_back(pf(c.pts[k].x - off, c.pts[k].y - off));
        r.clip_device.push_back(std::move(o));
      }
      if (path != nullptr)
        for (const auto& p : path->points()) {
          r.world.push_back(pf(p.x, p.y));
          double x, y;
          to_device(g.m, p.x, p.y, &x, &y);
          r.device.push_back(pf(x, y));
        }
    }
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

}  // namespace

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
  return set_clip_path(*impl_, RecordKind::SetClipPath, path, mode, {});
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
  GraphicsImpl& g = *impl_;
  g.scratch.Reset();
  if (std::isfinite(rect.X) && std::isfinite(rect.Y) && std::isfinite(rect.Width) && std::isfinite(rect.Height)) {
    g.scratch.AddRectangle(rect);
  } else {
    Status s = g.broken != Ok ? g.broken : InvalidParameter;
    if (g.rec != nullptr) g.rec->records.push_back(base_record(g, RecordKind::SetClipRect, s));
    return g.set(s);
  }
  return set_clip_path(g, RecordKind::SetClipRect, &g.scratch, mode, {rect.X, rect.Y, rect.Width, rect.Height});
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) {
  return SetClip(RectF(REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)), mode);
}

Status Graphics::ResetClip() {
  GraphicsImpl& g = *impl_;
  Status s = g.broken;
  if (s == Ok) {
    g.clips.clear();
    if (g.raster()) cairo_reset_clip(g.cr);
  }
  if (g.rec != nullptr) g.rec->records.push_back(base_record(g, RecordKind::ResetClip, s));
  return g.set(s);
}

bool Graphics::IsClipEmpty() const {
  // Judged by the layers' bounds: empty when one layer is, or when their bounds do not meet.
  double b[4] = {-1e300, -1e300, 1e300, 1e300};
  for (const auto& c : impl_->clips) {
    if (c.figs.empty()) return true;
    b[0] = std::max(b[0], c.bounds[0]);
    b[1] = std::max(b[1], c.bounds[1]);
    b[2] = std::min(b[2], c.bounds[2]);
    b[3] = std::min(b[3], c.bounds[3]);
  }
  return !impl_->clips.empty() && (b[2] <= b[0] || b[3] <= b[1]);
}

// ---------------------------------------------------------------------------------------------
// Strokes and fills.

namespace {

// Arrow head at the end of each open figure: fills or strokes it, shortening filled lines to the base.
void arrow_heads(GraphicsImpl& g, const Pen& pen, std::vector<DPt>& pts, std::vector<Range>& figs,
                 std::vector<DPt>& heads) {
  heads.clear();
  double w = pen.GetWidth();
  for (Range& f : figs) {
    if (f.closed || f.end - f.begin < 2) continue;
    // Direction of the last segment of non-zero length.
    size_t e = f.end - 1, k = e;
    while (k > f.begin && pts[k - 1].x == pts[e].x && pts[k - 1].y == pts[e].y) --k;
    if (k == f.begin) continue;
    DPt tip = pts[e], prev = pts[k - 1];
    double ddx = tip.x - prev.x, ddy = tip.y - prev.y;
    double ox[3], oy[3];  // device offsets of base centre, left, right
    if (w == 0) {
      double len = std::hypot(ddx, ddy);
      double ux = ddx / len, uy = ddy / len;
      double h = pen.arrow_height(), b = pen.arrow_width() / 2;
      ox[0] = -ux * h, oy[0] = -uy * h;
      ox[1] = ox[0] - uy * b, oy[1] = oy[0] + ux * b;
      ox[2] = ox[0] + uy * b, oy[2] = oy[0] - ux * b;
    } else {
      double wx = ddx * g.inv[0] + ddy * g.inv[2], wy = ddx * g.inv[1] + ddy * g.inv[3];
      double len = std::hypot(wx, wy);
      if (!(len > 0)) continue;
      double ux = wx / len, uy = wy / len;
      double h = pen.arrow_height() * w, b = pen.arrow_width() * w / 2;
      double bx[3] = {-ux * h, -ux * h - uy * b, -ux * h + uy * b};
      double by[3] = {-uy * h, -uy * h + ux * b, -uy * h - ux * b};
      for (int i = 0; i < 3; ++i) {
        ox[i] = bx[i] * g.m[0] + by[i] * g.m[2];
        oy[i] = bx[i] * g.m[1] + by[i] * g.m[3];
      }
    }
    heads.push_back(tip);
    heads.push_back(DPt{tip.x + ox[1], tip.y + oy[1]});
    heads.push_back(DPt{tip.x + ox[2], tip.y + oy[2]});
    if (pen.arrow_filled()) {
      // Pull the line's end back to the arrow's base so it does not show beside the tip.
      double back = std::hypot(ox[0], oy[0]);
      size_t j = e;
      while (j > f.begin && back > 0) {
        double seg = std::hypot(pts[j].x - pts[j - 1].x, pts[j].y - pts[j - 1].y);
        if (seg >= back) {
          double t = (seg - back) / seg;
          pts[j] = DPt{pts[j - 1].x + (pts[j].x - pts[j - 1].x) * t, pts[j - 1].y + (pts[j].y - pts[j - 1].y) * t};
          break;
        }
        back -= seg;
        --j;
      }
      f.end = j + 1;
    }
  }
}

double margin_for(const GraphicsImpl& g, const Pen* pen) {
  double devw = pen != nullptr ? (pen->GetWidth() == 0 ? 1.0 : pen->GetWidth() * g.stretch()) : 0;
  double arrow = pen != nullptr && pen->has_arrow_end() ? devw * (pen->arrow_height() + pen->arrow_width()) : 0;
  // Eight pen widths hold a miter at the limit of 10; the arrow head may reach back past the tip.
  return std::min(kMaxCutMargin, 64 + 8 * devw + arrow);
}

Status stroke(GraphicsImpl& g, RecordKind kind, const Pen* pen, const GraphicsPath* path,
              const std::vector<PointF>* world_pts, const double* rect, std::initializer_list<double> args) {
  Status s = g.broken;
  if (s == Ok && (pen == nullptr || path == nullptr || !pen->valid())) s = InvalidParameter;
  if (s == Ok && !g.m_ok) s = InvalidParameter;
  if (s == Ok && pen->GetWidth() * g.stretch() > kMaxPenWidth) s = ValueOverflow;  // wider than any surface
  double box[4];
  g.cut_box(pen != nullptr ? margin_for(g, pen) : 64, box);
  // A dash takes its phase from the length run before it, so the curves of a dashed stroke are
  // flattened in full as far as Cairo could draw them, and cut only then.
  double flat_box[4] = {box[0], box[1], box[2], box[3]};
  double unused[6];
  if (s == Ok && dash_pattern(pen->GetDashStyle(), unused) > 0) {
    flat_box[0] = std::min(box[0], -kCairoRange), flat_box[1] = std::min(box[1], -kCairoRange);
    flat_box[2] = std::max(box[2], kCairoRange), flat_box[3] = std::max(box[3], kCairoRange);
  }
  std::vector<DPt> heads;
  if (s == Ok) s = flatten_path(path->points(), g.m, flat_box, g.fpts, g.figs);
  if (s == Ok && pen->has_arrow_end()) arrow_heads(g, *pen, g.fpts, g.figs, heads);
  if (s == Ok && g.raster()) {
    cairo_t* cr = g.cr;
    double off = g.pixel_offset();
    bool hairline = pen->GetWidth() == 0;
    const double* lin = hairline ? nullptr : g.inv;  // dashes of a hairline are device pixels
    {
      // A dash takes its phase from lengths Cairo measures between its rounded points: the points of
      // a dashed stroke are rounded so here first, so that the pieces cut from a figure measure
      // what the whole figure would.
      double unused_pat[6];
      const bool dashed = dash_pattern(pen->GetDashStyle(), unused_pat) > 0;
      if (dashed) {
        g.spts.resize(g.fpts.size());
        for (size_t k = 0; k < g.fpts.size(); ++k)
          g.spts[k] = DPt{std::nearbyint((g.fpts[k].x + off) * kGrid) / kGrid - off,
                          std::nearbyint((g.fpts[k].y + off) * kGrid) / kGrid - off};
      }
      clip_strokes(dashed ? g.spts : g.fpts, g.figs, box, lin, g.rpts, g.runs);
    }
    set_source(cr, pen->color_value());
    double pat[6];
    int n = dash_pattern(pen->GetDashStyle(), pat);
    double w = hairline ? 1.0 : pen->GetWidth();
    for (int k = 0; k < n; ++k) pat[k] *= w;
    bool phased = false;
    for (const Range& r : g.runs) phased = phased || r.dash_offset != 0 || r.seam >= 0;
    // Dashes are laid out here when Cairo cannot do it in one stroke: pieces cut from one figure
    // each begin in their own phase (stroked apart, they would darken where they meet or cross),
    // or the transform defeats Cairo's measure.
    bool own_dashes = false;
    LineCap cap = pen->GetStartCap() == pen->GetEndCap() || pen->has_arrow_end() ? pen->GetStartCap() : LineCapFlat;
    // Cairo strokes a path of axis-aligned segments as boxes when the pen keeps them so and its
    // caps are not round; some of its dashes end differently there.
    bool boxes = cap != LineCapRound && (hairline || (g.m[1] == 0 && g.m[2] == 0) || (g.m[0] == 0 && g.m[3] == 0));
    const std::vector<DPt>& given = n > 0 ? g.spts : g.fpts;  // the points as Cairo gets them
    for (const Range& f : g.figs) {
      const size_t nseg = f.end - f.begin < 2 ? 0 : f.end - f.begin - 1 + (f.closed ? 1 : 0);
      for (size_t k = 0; k < nseg && boxes; ++k) {
        const DPt& a = given[f.begin + k];
        const DPt& b = given[f.begin + k + 1 < f.end ? f.begin + k + 1 : f.begin];
        boxes = a.x == b.x || a.y == b.y;
      }
    }
    const DashView view{{-1, -1, g.view_w() + 1, g.view_h() + 1}, hairline ? nullptr : g.m, w / 2, cap != LineCapFlat, boxes};
    if (n > 0) {
      // Dashes are counted where the pen can reach the surface, as they are laid: far more periods
      // than any surface shows, or dashes less than a pixel apart (a nearly zero pen along a long
      // path, a transform that leans the dash ends along the line), would keep Cairo busy for ages
      // and show as a solid line anyway.
      double period = 0, length = 0, segments = 0, shown = 0;
      bool fine = false;
      for (int k = 0; k < n; ++k) period += pat[k];
      for (const Range& r : g.runs) {
        const size_t nseg = r.end - r.begin < 2 ? 0 : r.end - r.begin - 1 + (r.closed ? 1 : 0);
        for (size_t k = 0; k < nseg; ++k) {
          const DPt a = g.rpts[r.begin + k], b = g.rpts[r.begin + k + 1 < r.end ? r.begin + k + 1 : r.begin];
          const double len = run_length(a, b, lin);
          length += len;
          double t0, t1, spacing;
          segment_view(a, b, lin, period, view, &t0, &t1, &spacing);
          if (t0 > t1) continue;
          if (spacing < 1.0) fine = true;
          else shown += (t1 - t0) * len / period;
        }
        segments += double(r.end - r.begin);
      }
      if (!(period > 0) || !(shown <= kMaxDashes)) {
        n = 0;
      } else {
        // A transform that shrinks one direction to nearly nothing magnifies the rounding of Cairo's
        // points into world lengths without end; the dashes are then cut here, in device space.
        double shrink = hairline ? 1.0 : g.shrink();
        own_dashes = phased || fine || !((length + segments * kFixedSlack / shrink) / period <= kMaxDashes);
      }
    }
    cairo_set_line_cap(cr, cairo_cap(cap));
    cairo_matrix_t pm;
    if (hairline)
      cairo_matrix_init_identity(&pm);
    else
      cairo_matrix_init(&pm, g.m[0], g.m[1], g.m[2], g.m[3], 0, 0);
    auto stroke_now = [&](double dash_offset, bool dashed) {
      cairo_set_matrix(cr, &pm);
      cairo_set_line_width(cr, w);
      cairo_set_dash(cr, pat, dashed ? n : 0, dash_offset);
      cairo_stroke(cr);
      cairo_identity_matrix(cr);
    };
    cairo_identity_matrix(cr);
    if (!g.runs.empty()) {
      if (own_dashes) {
        dash_runs(g.rpts, g.runs, lin, pat, n, view, g.dpts, g.dashes, g.leads);
        dashes_laid += g.dashes.size();
        // Through Cairo's dasher, with a dash longer than any run, so that a corner inside a dash
        // gets the join the whole dashed figure would have (Cairo's solid stroker joins a sharp
        // corner under shear or an uneven scale with a miter the dasher does not draw). The pattern
        // begins with a gap each dash's lead-in covers, sixteen pixels or more in any direction;
        // under a transform that stretches one direction 512 times the other, or a scale so large
        // that the gap would reach a million pixels, the dashes go without it (one that begins on
        // a vertex lacks its join).
        // Cairo measures from its rounded points, each segment up to kFixedSlack / shrink longer.
        const double shrink = hairline ? 1.0 : std::max(g.shrink(), 1e-300);
        const double slack = kFixedSlack / shrink;
        // The gap is no entry Cairo's dasher passes over (below kCairoTurn), nor the last step of a
        // lead-in (grid_lead), and at most 10^6 pixels long.
        const double least_gap = std::max(16 / shrink, 8 * kCairoTurn);
        const bool led = (hairline || g.stretch() <= 512 * shrink) && least_gap * (hairline ? 1.0 : g.stretch()) <= 1e6;
        const double gap = led ? axis_gap(lin, least_gap) : 0;
        double longest = 1;
        cairo_new_path(cr);
        for (size_t k = 0; k < g.dashes.size(); ++k) {
          const Range& r = g.dashes[k];
          if (led) {
            longest += emit_led(cr, g.dpts, r, g.leads[k], lin, gap, off) + double(r.end - r.begin + 3) * slack;
          } else {
            emit(cr, g.dpts, r, off);
            for (size_t j = r.begin + 1; j < r.end; ++j) longest += run_length(g.dpts[j - 1], g.dpts[j], lin) + slack;
          }
        }
        const double whole[2] = {2 * longest, led ? gap : 2 * longest};
        cairo_set_matrix(cr, &pm);
        cairo_set_line_width(cr, w);
        cairo_set_dash(cr, whole, 2, led ? 2 * longest : 0);
        cairo_stroke(cr);
        cairo_identity_matrix(cr);
      } else if (phased) {
        join_seams(g.rpts, g.runs, g.dpts, g.dashes);
        cairo_new_path(cr);
        for (const Range& r : g.dashes) emit(cr, g.dpts, r, off);
        stroke_now(0, true);
      } else {
        cairo_new_path(cr);
        for (const Range& r : g.runs) emit(cr, g.rpts, r, off);
        stroke_now(0, true);
      }
    }
    if (!heads.empty()) {
      // Arrow heads: the head is in the pen's world geometry; filled, or two strokes when hollow.
      std::vector<DPt> hp;
      std::vector<Range> hf;
      for (size_t k = 0; k + 2 < heads.size(); k += 3) {
        size_t b = hp.size();
        if (pen->arrow_filled()) {
          hp.insert(hp.end(), {heads[k], heads[k + 1], heads[k + 2]});
          hf.push_back(Range{b, hp.size(), true, 0});
        } else {
          hp.insert(hp.end(), {heads[k + 1], heads[k], heads[k + 2]});
          hf.push_back(Range{b, hp.size(), false, 0});
        }
      }
      std::vector<DPt> cp;
      std::vector<Range> cf;
      if (pen->arrow_filled()) {
        clip_fills(hp, hf, box, cp, cf);
        cairo_new_path(cr);
        for (const Range& r : cf) emit(cr, cp, r, off);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
      } else {
        clip_strokes(hp, hf, box, g.inv, cp, cf);
        cairo_new_path(cr);
        for (const Range& r : cf) emit(cr, cp, r, off);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        stroke_now(0, false);  // caps are not dashed
      }
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
  s = revive(g, s);
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, kind, s);
    record_pen(g, r, pen);
    if (world_pts != nullptr) add_points(g, r, world_pts->data(), INT(world_pts->size()));
    if (rect != nullptr) add_rect_corners(g, r, rect[0], rect[1], rect[2], rect[3]);
    r.args.assign(args.begin(), args.end());
    if (s == Ok) {
      record_outline(r, g.fpts, g.figs);
      for (const DPt& h : heads) r.arrow_device.push_back(pf(h.x, h.y));
    }
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

Status fill(GraphicsImpl& g, RecordKind kind, const Brush* brush, const GraphicsPath* path, FillMode mode,
            const std::vector<PointF>* world_pts, const double* rect, std::initializer_list<double> args) {
  Status s = g.broken;
  if (s == Ok && (brush == nullptr || path == nullptr)) s = InvalidParameter;
  if (s == Ok && mode != FillModeAlternate && mode != FillModeWinding) s = InvalidParameter;
  if (s == Ok && !g.m_ok) s = InvalidParameter;
  double box[4];
  g.cut_box(64, box);
  if (s == Ok) s = flatten_path(path->points(), g.m, box, g.fpts, g.figs);
  if (s == Ok && g.raster()) {
    cairo_t* cr = g.cr;
    double off = g.pixel_offset();
    clip_fills(g.fpts, g.figs, box, g.rpts, g.runs);
    if (!g.runs.empty()) {
      cairo_identity_matrix(cr);
      cairo_new_path(cr);
      for (const Range& r : g.runs) emit(cr, g.rpts, r, off);
      set_source(cr, brush->color_value());
      cairo_set_fill_rule(cr, mode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
      cairo_fill(cr);
    }
  }
  s = revive(g, s);
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, kind, s);
    if (brush != nullptr) {
      r.has_brush = true;
      r.color = brush->color_value();
    }
    if (world_pts != nullptr) add_points(g, r, world_pts->data(), INT(world_pts->size()));
    if (rect != nullptr) add_rect_corners(g, r, rect[0], rect[1], rect[2], rect[3]);
    r.args.assign(args.begin(), args.end());
    if (s == Ok) record_outline(r, g.fpts, g.figs);
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

std::vector<PointF> to_pointf(const Point* pts, INT count) {
  std::vector<PointF> v;
  if (pts == nullptr || count <= 0) return v;
  v.reserve(size_t(count));
  for (INT k = 0; k < count; ++k) v.emplace_back(REAL(pts[k].X), REAL(pts[k].Y));
  return v;
}

bool finite4(double a, double b, double c, double d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Records and returns a refusal before any geometry is built.
Status refuse(GraphicsImpl& g, RecordKind kind, Status s, const Pen* pen, const Brush* brush,
              const std::vector<PointF>* world_pts, const double* rect, std::initializer_list<double> args) {
  if (g.broken != Ok) s = g.broken;
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, kind, s);
    record_pen(g, r, pen);
    if (brush != nullptr) {
      r.has_brush = true;
      r.color = brush->color_value();
    }
    if (world_pts != nullptr) add_points(g, r, world_pts->data(), INT(world_pts->size()));
    if (rect != nullptr && finite4(rect[0], rect[1], rect[2], rect[3])) add_rect_corners(g, r, rect[0], rect[1], rect[2], rect[3]);
    r.args.assign(args.begin(), args.end());
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

std::vector<PointF> copy_points(const PointF* pts, INT count) {
  if (pts == nullptr || count <= 0) return {};
  return std::vector<PointF>(pts, pts + count);
}

}  // namespace

Status device_polylines(const GraphicsPath& path, const double* m, DevicePolylines& out) {
  out = DevicePolylines();
  const double box[4] = {-kUncutBox, -kUncutBox, kUncutBox, kUncutBox};
  std::vector<DPt> pts;
  std::vector<Range> figs;
  Status s = flatten_path(path.points(), m, box, pts, figs);
  if (s != Ok) return s;
  for (const Range& f : figs) {
    for (size_t k = f.begin; k < f.end; ++k) out.xy.insert(out.xy.end(), {pts[k].x, pts[k].y});
    out.figure_ends.push_back(f.end);
    out.closed.push_back(f.closed);
  }
  return Ok;
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts;
  if (g.rec != nullptr) pts = {PointF(x1, y1), PointF(x2, y2)};
  if (!finite4(x1, y1, x2, y2)) return refuse(g, RecordKind::DrawLine, InvalidParameter, pen, nullptr, &pts, nullptr, {});
  g.scratch.Reset();
  g.scratch.AddLine(x1, y1, x2, y2);
  return stroke(g, RecordKind::DrawLine, pen, &g.scratch, &pts, nullptr, {});
}
Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
  return DrawLine(pen, REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}
Status Graphics::DrawLine(const Pen* pen, const PointF& a, const PointF& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }
Status Graphics::DrawLine(const Pen* pen, const Point& a, const Point& b) { return DrawLine(pen, a.X, a.Y, b.X, b.Y); }

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts = g.rec != nullptr ? copy_points(points, count) : std::vector<PointF>();
  if (points == nullptr || count < 2) return refuse(g, RecordKind::DrawLines, InvalidParameter, pen, nullptr, &pts, nullptr, {});
  g.scratch.Reset();
  if (g.scratch.AddLines(points, count) != Ok)
    return refuse(g, RecordKind::DrawLines, InvalidParameter, pen, nullptr, &pts, nullptr, {});
  return stroke(g, RecordKind::DrawLines, pen, &g.scratch, &pts, nullptr, {});
}
Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) {
  std::vector<PointF> f = to_pointf(points, count);
  return DrawLines(pen, f.empty() ? nullptr : f.data(), count);
}

Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts = g.rec != nullptr ? copy_points(points, count) : std::vector<PointF>();
  if (points == nullptr || count < 2)
    return refuse(g, RecordKind::DrawPolygon, InvalidParameter, pen, nullptr, &pts, nullptr, {});
  g.scratch.Reset();
  if (g.scratch.AddLines(points, count) != Ok)
    return refuse(g, RecordKind::DrawPolygon, InvalidParameter, pen, nullptr, &pts, nullptr, {});
  g.scratch.CloseFigure();
  return stroke(g, RecordKind::DrawPolygon, pen, &g.scratch, &pts, nullptr, {});
}
Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) {
  std::vector<PointF> f = to_pointf(points, count);
  return DrawPolygon(pen, f.empty() ? nullptr : f.data(), count);
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL w, REAL h) {
  GraphicsImpl& g = *impl_;
  double rect[4] = {x, y, w, h};
  if (!finite4(x, y, w, h))
    return refuse(g, RecordKind::DrawRectangle, InvalidParameter, pen, nullptr, nullptr, rect, {x, y, w, h});
  g.scratch.Reset();
  g.scratch.AddRectangle(RectF(x, y, w, h));
  return stroke(g, RecordKind::DrawRectangle, pen, &g.scratch, nullptr, rect, {x, y, w, h});
}
Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT w, INT h) {
  return DrawRectangle(pen, REAL(x), REAL(y), REAL(w), REAL(h));
}
Status Graphics::DrawRectangle(const Pen* pen, const RectF& r) { return DrawRectangle(pen, r.X, r.Y, r.Width, r.Height); }
Status Graphics::DrawRectangle(const Pen* pen, const Rect& r) { return DrawRectangle(pen, r.X, r.Y, r.Width, r.Height); }

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL w, REAL h) {
  GraphicsImpl& g = *impl_;
  double rect[4] = {x, y, w, h};
  if (!finite4(x, y, w, h) || w <= 0 || h <= 0)
    return refuse(g, RecordKind::DrawEllipse, InvalidParameter, pen, nullptr, nullptr, rect, {x, y, w, h});
  g.scratch.Reset();
  g.scratch.AddEllipse(x, y, w, h);
  return stroke(g, RecordKind::DrawEllipse, pen, &g.scratch, nullptr, rect, {x, y, w, h});
}
Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT w, INT h) {
  return DrawEllipse(pen, REAL(x), REAL(y), REAL(w), REAL(h));
}
Status Graphics::DrawEllipse(const Pen* pen, const RectF& r) { return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height); }
Status Graphics::DrawEllipse(const Pen* pen, const Rect& r) { return DrawEllipse(pen, r.X, r.Y, r.Width, r.Height); }

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle) {
  GraphicsImpl& g = *impl_;
  double rect[4] = {x, y, w, h};
  if (!finite4(x, y, w, h) || !std::isfinite(startAngle) || !std::isfinite(sweepAngle) || w <= 0 || h <= 0)
    return refuse(g, RecordKind::DrawArc, InvalidParameter, pen, nullptr, nullptr, rect, {x, y, w, h, startAngle, sweepAngle});
  g.scratch.Reset();
  if (sweepAngle != 0) g.scratch.AddArc(x, y, w, h, startAngle, sweepAngle);  // a zero sweep draws nothing
  return stroke(g, RecordKind::DrawArc, pen, &g.scratch, nullptr, rect, {x, y, w, h, startAngle, sweepAngle});
}
Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT w, INT h, REAL s, REAL sw) {
  return DrawArc(pen, REAL(x), REAL(y), REAL(w), REAL(h), s, sw);
}
Status Graphics::DrawArc(const Pen* pen, const RectF& r, REAL s, REAL sw) { return DrawArc(pen, r.X, r.Y, r.Width, r.Height, s, sw); }
Status Graphics::DrawArc(const Pen* pen, const Rect& r, REAL s, REAL sw) { return DrawArc(pen, r.X, r.Y, r.Width, r.Height, s, sw); }

Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count) { return DrawCurve(pen, points, count, 0.5f); }
Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count) { return DrawCurve(pen, points, count, 0.5f); }
Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts = g.rec != nullptr ? copy_points(points, count) : std::vector<PointF>();
  if (points == nullptr || count < 2 || !std::isfinite(tension))
    return refuse(g, RecordKind::DrawCurve, InvalidParameter, pen, nullptr, &pts, nullptr, {tension});
  g.scratch.Reset();
  if (g.scratch.AddCurve(points, count, tension) != Ok)
    return refuse(g, RecordKind::DrawCurve, InvalidParameter, pen, nullptr, &pts, nullptr, {tension});
  return stroke(g, RecordKind::DrawCurve, pen, &g.scratch, &pts, nullptr, {tension});
}
Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension) {
  std::vector<PointF> f = to_pointf(points, count);
  return DrawCurve(pen, f.empty() ? nullptr : f.data(), count, tension);
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts;
  if (path != nullptr && g.rec != nullptr)
    for (const auto& p : path->points()) pts.push_back(pf(p.x, p.y));
  return stroke(g, RecordKind::DrawPath, pen, path, &pts, nullptr, {});
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode mode) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts = g.rec != nullptr ? copy_points(points, count) : std::vector<PointF>();
  if (points == nullptr || count < 3)
    return refuse(g, RecordKind::FillPolygon, InvalidParameter, nullptr, brush, &pts, nullptr, {double(mode)});
  g.scratch.Reset();
  if (g.scratch.AddPolygon(points, count) != Ok)
    return refuse(g, RecordKind::FillPolygon, InvalidParameter, nullptr, brush, &pts, nullptr, {double(mode)});
  return fill(g, RecordKind::FillPolygon, brush, &g.scratch, mode, &pts, nullptr, {double(mode)});
}
Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode mode) {
  std::vector<PointF> f = to_pointf(points, count);
  return FillPolygon(brush, f.empty() ? nullptr : f.data(), count, mode);
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL w, REAL h) {
  GraphicsImpl& g = *impl_;
  double rect[4] = {x, y, w, h};
  if (!finite4(x, y, w, h))
    return refuse(g, RecordKind::FillRectangle, InvalidParameter, nullptr, brush, nullptr, rect, {x, y, w, h});
  g.scratch.Reset();
  g.scratch.AddRectangle(RectF(x, y, w, h));
  return fill(g, RecordKind::FillRectangle, brush, &g.scratch, FillModeAlternate, nullptr, rect, {x, y, w, h});
}
Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT w, INT h) {
  return FillRectangle(brush, REAL(x), REAL(y), REAL(w), REAL(h));
}
Status Graphics::FillRectangle(const Brush* brush, const RectF& r) { return FillRectangle(brush, r.X, r.Y, r.Width, r.Height); }
Status Graphics::FillRectangle(const Brush* brush, const Rect& r) { return FillRectangle(brush, r.X, r.Y, r.Width, r.Height); }

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL w, REAL h) {
  GraphicsImpl& g = *impl_;
  double rect[4] = {x, y, w, h};
  if (!finite4(x, y, w, h) || w <= 0 || h <= 0)
    return refuse(g, RecordKind::FillEllipse, InvalidParameter, nullptr, brush, nullptr, rect, {x, y, w, h});
  g.scratch.Reset();
  g.scratch.AddEllipse(x, y, w, h);
  return fill(g, RecordKind::FillEllipse, brush, &g.scratch, FillModeAlternate, nullptr, rect, {x, y, w, h});
}
Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT w, INT h) {
  return FillEllipse(brush, REAL(x), REAL(y), REAL(w), REAL(h));
}
Status Graphics::FillEllipse(const Brush* brush, const RectF& r) { return FillEllipse(brush, r.X, r.Y, r.Width, r.Height); }
Status Graphics::FillEllipse(const Brush* brush, const Rect& r) { return FillEllipse(brush, r.X, r.Y, r.Width, r.Height); }

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
  GraphicsImpl& g = *impl_;
  std::vector<PointF> pts;
  if (path != nullptr && g.rec != nullptr)
    for (const auto& p : path->points()) pts.push_back(pf(p.x, p.y));
  return fill(g, RecordKind::FillPath, brush, path, path != nullptr ? path->GetFillMode() : FillModeAlternate, &pts,
              nullptr, {});
}

// ---------------------------------------------------------------------------------------------
// Text.

namespace {

struct TextLayout {
  const FaceInfo* face = nullptr;
  double em = 0;
  double pad = 0;
  double line = 0;
  double ascent = 0;
  int lines = 0;
  RectF box;              // the box the lines take, padding included
  double gx = 0, gy = 0;  // first glyph origin (baseline) of the first line
};

// Lays a text out in its layout rectangle the way GDI+'s default format does: 1/6 em of padding on
// each side of a line, the baseline one cell ascent below the line's top, lines one line spacing
// apart. Line breaks start new lines; with a layout width (and without NoWrap) lines wrap at blanks,
// or inside a word too long for the width. Trailing blanks take no room unless the format asks for
// them. Right-to-left reading puts Near alignment at the right edge. A zero width or height aligns
// to the point itself.
void layout_box(const Font& font, std::u16string_view text, const RectF& rect, const StringFormat* format,
                std::vector<LaidGlyph>& laid, std::vector<PlacedGlyph>* out, TextLayout& t) {
  t.face = font_face(font.face_index(), font.GetStyle());
  t.em = font.pixel_size();
  double upem = t.face->units_per_em;
  double total = layout_text(t.face, text, &laid);
  t.pad = t.em / 6;
  t.line = t.face->line_spacing / upem * t.em;
  t.ascent = t.face->ascent / upem * t.em;
  if (out != nullptr) out->clear();
  t.lines = 0;
  t.box = RectF(rect.X, rect.Y, 0, 0);
  t.gx = rect.X + t.pad;
  t.gy = rect.Y + t.ascent;
  if (text.empty()) return;

  INT flags = format != nullptr ? format->GetFormatFlags() : 0;
  bool keep_trailing = (flags & StringFormatFlagsMeasureTrailingSpaces) != 0;
  bool wrap = rect.Width > 0 && (flags & StringFormatFlagsNoWrap) == 0;
  double avail = (double(rect.Width) - 2 * t.pad) / t.em;  // em units
  auto xat = [&](size_t k) { return k < laid.size() ? laid[k].x : total; };

  struct Line {
    size_t begin, end;
    double width;  // em units, trailing blanks dropped unless kept
  };
  std::vector<Line> lines;
  auto add_line = [&](size_t a, size_t b) {
    size_t e = b;
    if (!keep_trailing)
      while (e > a && text[e - 1] == u' ') --e;
    lines.push_back(Line{a, b, xat(e) - xat(a)});
  };
  size_t pb = 0;
  while (pb <= text.size()) {
    size_t pe = pb;
    while (pe < text.size() && text[pe] != u'\n') ++pe;
    size_t body_end = pe > pb && text[pe - 1] == u'\r' ? pe - 1 : pe;
    size_t ls = pb;
    if (wrap) {
      while (ls < body_end) {
        size_t k = ls;
        while (k < body_end && (xat(k + 1) - xat(ls) <= avail + 1e-9 || k == ls)) ++k;
        if (k >= body_end) break;
        // Break at the last blank of the line; a word longer than the line breaks where it overflows.
        size_t sp = k;
        while (sp > ls && text[sp] != u' ') --sp;
        if (sp > ls) {
          add_line(ls, sp);
          ls = sp;
          while (ls < body_end && text[ls] == u' ') ++ls;
        } else {
          add_line(ls, k);
          ls = k;
        }
      }
    }
    add_line(ls, body_end);
    if (pe >= text.size()) break;
    pb = pe + 1;
  }

  StringAlignment align = format != nullptr ? format->GetAlignment() : StringAlignmentNear;
  StringAlignment valign = format != nullptr ? format->GetLineAlignment() : StringAlignmentNear;
  bool rtl = (flags & StringFormatFlagsDirectionRightToLeft) != 0;
  if (rtl && align != StringAlignmentCenter) align = align == StringAlignmentNear ? StringAlignmentFar : StringAlignmentNear;
  double height = t.line * double(lines.size());
  double top = rect.Y;
  if (valign == StringAlignmentCenter) top = rect.Y + (double(rect.Height) - height) / 2;
  if (valign == StringAlignmentFar) top = double(rect.Y) + rect.Height - height;
  double left = 1e300, right = -1e300;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& ln = lines[i];
    double bw = ln.width * t.em + 2 * t.pad;
    double x = rect.X;
    if (align == StringAlignmentCenter) x = rect.X + (double(rect.Width) - bw) / 2;
    if (align == StringAlignmentFar) x = double(rect.X) + rect.Width - bw;
    left = std::min(left, x);
    right = std::max(right, x + bw);
    double y = top + double(i) * t.line;
    if (i == 0) {
      t.gx = x + t.pad;
      t.gy = y + t.ascent;
    }
    if (out != nullptr)
      for (size_t k = ln.begin; k < ln.end; ++k)
        if (laid[k].index != kNoGlyph)
          out->push_back(PlacedGlyph{laid[k].index, x + t.pad + (laid[k].x - xat(ln.begin)) * t.em, y + t.ascent});
  }
  t.lines = int(lines.size());
  t.box = RectF(saturate_real(left), saturate_real(top), saturate_real(right - left), saturate_real(height));
}

bool rect_finite(const RectF& r) { return finite4(r.X, r.Y, r.Width, r.Height); }

void record_text(const GraphicsImpl& g, DrawRecord& r, std::u16string_view text, const Font* font,
                 const RectF& layout, bool is_rect, const StringFormat* format, const Brush* brush) {
  r.text = utf16_to_utf8(text);
  r.layout = layout;
  PointF corner = PointF(layout.X, layout.Y);
  add_points(g, r, &corner, 1);
  if (is_rect) {
    PointF more[3] = {PointF(layout.X + layout.Width, layout.Y), PointF(layout.X + layout.Width, layout.Y + layout.Height),
                      PointF(layout.X, layout.Y + layout.Height)};
    add_points(g, r, more, 3);
  }
  if (font != nullptr) {
    r.has_font = true;
    r.font.family = font->family_name();
    r.font.size = font->GetSize();
    r.font.pixel_size = font->pixel_size();
    r.font.style = font->GetStyle();
    r.font.unit = font->GetUnit();
    r.font.available = font->IsAvailable();
  }
  if (format != nullptr) {
    r.has_format = true;
    r.format_flags = format->GetFormatFlags();
    r.alignment = format->GetAlignment();
    r.line_alignment = format->GetLineAlignment();
  }
  if (brush != nullptr) {
    r.has_brush = true;
    r.color = brush->color_value();
  }
}

// Whether the segment touches or crosses the box (x0, y0)-(x1, y1); a touch counts.
bool segment_meets_box(const DPt& a, const DPt& b, double x0, double y0, double x1, double y1) {
  if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1 || std::max(a.y, b.y) < y0 || std::min(a.y, b.y) > y1)
    return false;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double corner[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  bool above = true, below = true;
  for (const auto& c : corner) {
    const double side = dx * (c[1] - a.y) - dy * (c[0] - a.x);
    above = above && side > 0;
    below = below && side < 0;
  }
  return !above && !below;
}

// Whether the device box lies wholly inside every clip layer: no layer edge meets it and its
// centre is inside each layer by the layer's fill rule. Every pixel of the box is then inside the
// (aliased) clip, so text there needs no clip, which would only cost Cairo a mask per string.
bool box_inside_clips(const GraphicsImpl& g, double x0, double y0, double x1, double y1) {
  if (g.clips.empty()) return false;
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  for (const auto& c : g.clips) {
    if (c.figs.empty()) return false;
    int winding = 0, crossings = 0;
    for (const Range& f : c.figs) {
      const size_t n = f.end - f.begin;
      for (size_t k = 0; k < n; ++k) {
        const DPt& a = c.pts[f.begin + k];
        const DPt& b = c.pts[f.begin + (k + 1) % n];  // a filled figure closes itself
        if (segment_meets_box(a, b, x0, y0, x1, y1)) return false;
        if ((a.y <= cy) != (b.y <= cy) && a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y) > cx) {
          ++crossings;
          winding += b.y > a.y ? 1 : -1;
        }
      }
    }
    if (c.fill == FillModeWinding ? winding == 0 : (crossings & 1) == 0) return false;
  }
  return true;
}

Status draw_text(GraphicsImpl& g, std::u16string_view text, const Font* font, const RectF& layout, bool is_rect,
                 const StringFormat* format, const Brush* brush) {
  Status s = g.broken;
  if (s == Ok && (font == nullptr || brush == nullptr)) s = InvalidParameter;
  if (s == Ok && !font->IsAvailable()) s = InvalidParameter;  // a family that could not be made draws nothing
  if (s == Ok && !rect_finite(layout)) s = InvalidParameter;
  if (s == Ok && !g.m_ok) s = InvalidParameter;
  TextLayout t;
  double dev_em = 0;
  if (s == Ok) {
    layout_box(*font, text, layout, format, g.glyphs, &g.placed, t);
    dev_em = t.em * g.stretch();
    if (dev_em > kMaxTextEm) s = ValueOverflow;
  }
  double corners[8] = {};
  if (s == Ok) {
    double bx[4] = {t.box.X, double(t.box.X) + t.box.Width, double(t.box.X) + t.box.Width, t.box.X};
    double by[4] = {t.box.Y, t.box.Y, double(t.box.Y) + t.box.Height, double(t.box.Y) + t.box.Height};
    for (int k = 0; k < 4; ++k) {
      to_device(g.m, bx[k], by[k], &corners[2 * k], &corners[2 * k + 1]);
      if (!std::isfinite(corners[2 * k]) || !std::isfinite(corners[2 * k + 1]) ||
          std::fabs(corners[2 * k]) > kMaxTextCoord || std::fabs(corners[2 * k + 1]) > kMaxTextCoord)
        s = ValueOverflow;
    }
  }
  if (s == Ok && g.raster() && !text.empty() && dev_em >= 0.05) {
    DPt c[4] = {{corners[0], corners[1]}, {corners[2], corners[3]}, {corners[4], corners[5]}, {corners[6], corners[7]}};
    double margin = dev_em;  // glyphs may overhang their advance box a little
    double view[4] = {-margin, -margin, g.view_w() + margin, g.view_h() + margin};
    if (!box_disjoint(c, 4, view)) {
      cairo_t* cr = g.cr;
      double off = g.pixel_offset();
      cairo_matrix_t cm;
      cairo_matrix_init(&cm, g.m[0], g.m[1], g.m[2], g.m[3], g.m[4] + off, g.m[5] + off);
      g.cglyphs.resize(g.placed.size());
      for (size_t k = 0; k < g.placed.size(); ++k)
        g.cglyphs[k] = cairo_glyph_t{g.placed[k].index, g.placed[k].x, g.placed[k].y};
      // Ink reaches at most an em beyond the boxes, and a pixel or two for rounding and smoothing.
      auto inside = [&](const DPt* q, double reach) {
        return box_inside_clips(g, std::min({q[0].x, q[1].x, q[2].x, q[3].x}) + off - reach,
                                std::min({q[0].y, q[1].y, q[2].y, q[3].y}) + off - reach,
                                std::max({q[0].x, q[1].x, q[2].x, q[3].x}) + off + reach,
                                std::max({q[0].y, q[1].y, q[2].y, q[3].y}) + off + reach);
      };
      bool unclipped = inside(c, dev_em + 2);
      if (!unclipped && !g.clips.empty() && !g.cglyphs.empty()) {
        // Near a clip edge the glyphs' own ink box decides (Cairo's extents, in world units).
        cairo_set_matrix(cr, &cm);
        cairo_set_font_face(cr, t.face->cairo_face);
        cairo_set_font_size(cr, t.em);
        cairo_text_extents_t e;
        cairo_glyph_extents(cr, g.cglyphs.data(), int(g.cglyphs.size()), &e);
        cairo_identity_matrix(cr);
        if (cairo_status(cr) == CAIRO_STATUS_SUCCESS && std::isfinite(e.x_bearing) && std::isfinite(e.y_bearing) &&
            std::isfinite(e.width) && std::isfinite(e.height)) {
          const double ix = g.cglyphs[0].x + e.x_bearing, iy = g.cglyphs[0].y + e.y_bearing;
          DPt ink[4];
          to_device(g.m, ix, iy, &ink[0].x, &ink[0].y);
          to_device(g.m, ix + e.width, iy, &ink[1].x, &ink[1].y);
          to_device(g.m, ix + e.width, iy + e.height, &ink[2].x, &ink[2].y);
          to_device(g.m, ix, iy + e.height, &ink[3].x, &ink[3].y);
          unclipped = inside(ink, 0.1 * dev_em + 2);
        }
      }
      if (unclipped) {
        cairo_save(cr);
        cairo_reset_clip(cr);
      }
      bool clip = is_rect && layout.Width > 0 && layout.Height > 0 &&
                  !(format != nullptr && (format->GetFormatFlags() & StringFormatFlagsNoClip) != 0);
      if (clip) {
        double lc[4][2];
        double lx[2] = {layout.X, double(layout.X) + layout.Width}, ly[2] = {layout.Y, double(layout.Y) + layout.Height};
        bool safe = true;
        for (int k = 0; k < 4; ++k) {
          to_device(g.m, lx[k == 1 || k == 2], ly[k >= 2], &lc[k][0], &lc[k][1]);
          safe = safe && std::fabs(lc[k][0]) < kMaxTextCoord && std::fabs(lc[k][1]) < kMaxTextCoord;
        }
        if (safe) {
          cairo_save(cr);
          cairo_identity_matrix(cr);
          cairo_new_path(cr);
          cairo_move_to(cr, lc[0][0] + off, lc[0][1] + off);
          for (int k = 1; k < 4; ++k) cairo_line_to(cr, lc[k][0] + off, lc[k][1] + off);
          cairo_close_path(cr);
          cairo_clip(cr);
        } else {
          clip = false;
        }
      }
      cairo_set_matrix(cr, &cm);
      cairo_set_font_face(cr, t.face->cairo_face);
      cairo_set_font_size(cr, t.em);
      set_source(cr, brush->color_value());
      if (dev_em > kGlyphPathEm) {
        // Big glyphs as outlines: Cairo would otherwise keep a bitmap of each in its cache.
        cairo_new_path(cr);
        cairo_glyph_path(cr, g.cglyphs.data(), int(g.cglyphs.size()));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
      } else {
        cairo_show_glyphs(cr, g.cglyphs.data(), int(g.cglyphs.size()));
      }
      if (clip) cairo_restore(cr);
      if (unclipped) cairo_restore(cr);
      cairo_identity_matrix(cr);
      cairo_new_path(cr);
    }
  }
  s = revive(g, s);
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, RecordKind::DrawString, s);
    record_text(g, r, text, font, layout, is_rect, format, brush);
    if (t.face != nullptr) {
      r.text_box = t.box;
      r.baseline_world = pf(t.gx, t.gy);
      double x, y;
      to_device(g.m, t.gx, t.gy, &x, &y);
      r.baseline_device = pf(x, y);
    }
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

Status measure_text(GraphicsImpl& g, std::u16string_view text, const Font* font, const RectF& layout, bool is_rect,
                    const StringFormat* format, RectF* box, INT* fitted, INT* lines) {
  Status s = g.broken;
  if (s == Ok && (font == nullptr || box == nullptr)) s = InvalidParameter;
  if (s == Ok && !font->IsAvailable()) s = InvalidParameter;
  if (s == Ok && !rect_finite(layout)) s = InvalidParameter;
  TextLayout t;
  if (s == Ok) {
    layout_box(*font, text, layout, format, g.glyphs, nullptr, t);
    *box = t.box;
    if (fitted != nullptr) *fitted = INT(text.size());
    if (lines != nullptr) *lines = t.lines;
  }
  if (g.rec != nullptr) {
    DrawRecord r = base_record(g, RecordKind::MeasureString, s);
    record_text(g, r, text, font, layout, is_rect, format, nullptr);
    if (s == Ok) r.text_box = t.box;
    g.rec->records.push_back(std::move(r));
  }
  return g.set(s);
}

}  // namespace

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const Brush* brush) {
  return DrawString(string, length, font, origin, nullptr, brush);
}

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
  if (string == nullptr) return draw_text(*impl_, {}, nullptr, RectF(origin.X, origin.Y, 0, 0), false, format, brush);
  return draw_text(*impl_, text_view(string, length), font, RectF(origin.X, origin.Y, 0, 0), false, format, brush);
}

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                            const StringFormat* format, const Brush* brush) {
  if (string == nullptr) return draw_text(*impl_, {}, nullptr, layoutRect, true, format, brush);
  return draw_text(*impl_, text_view(string, length), font, layoutRect, true, format, brush);
}

Status Graphics::DrawString(std::string_view cp1252, const Font* font, const PointF& origin, const Brush* brush) {
  std::u16string u = cp1252_to_utf16(cp1252);
  return draw_text(*impl_, u, font, RectF(origin.X, origin.Y, 0, 0), false, nullptr, brush);
}

Status Graphics::DrawString(std::string_view cp1252, const Font* font, const PointF& origin, const StringFormat* format,
                            const Brush* brush) {
  std::u16string u = cp1252_to_utf16(cp1252);
  return draw_text(*impl_, u, font, RectF(origin.X, origin.Y, 0, 0), false, format, brush);
}

Status Graphics::DrawString(std::string_view cp1252, const Font* font, const RectF& layoutRect,
                            const StringFormat* format, const Brush* brush) {
  std::u16string u = cp1252_to_utf16(cp1252);
  return draw_text(*impl_, u, font, layoutRect, true, format, brush);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                               const StringFormat* format, RectF* boundingBox, INT* codepointsFitted,
                               INT* linesFilled) const {
  if (string == nullptr) return measure_text(*impl_, {}, nullptr, layoutRect, true, format, boundingBox, nullptr, nullptr);
  return measure_text(*impl_, text_view(string, length), font, layoutRect, true, format, boundingBox, codepointsFitted,
                      linesFilled);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                               const StringFormat* format, RectF* boundingBox) const {
  RectF at(origin.X, origin.Y, 0, 0);
  if (string == nullptr) return measure_text(*impl_, {}, nullptr, at, false, format, boundingBox, nullptr, nullptr);
  return measure_text(*impl_, text_view(string, length), font, at, false, format, boundingBox, nullptr, nullptr);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                               RectF* boundingBox) const {
  return MeasureString(string, length, font, layoutRect, nullptr, boundingBox, nullptr, nullptr);
}

Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                               RectF* boundingBox) const {
  return MeasureString(string, length, font, origin, nullptr, boundingBox);
}

Status Graphics::MeasureString(std::string_view cp1252, const Font* font, const RectF& layoutRect,
                               const StringFormat* format, RectF* boundingBox) const {
  std::u16string u = cp1252_to_utf16(cp1252);
  return measure_text(*impl_, u, font, layoutRect, true, format, boundingBox, nullptr, nullptr);
}

}  // namespace vyr::gdiplus

namespace vyr {

void reset_gdiplus_graphics_globals() {
  gdiplus::cut_far_geometry = true;
  gdiplus::dashes_laid = 0;
}

}  // namespace vyr

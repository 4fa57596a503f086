// Start-up, value types, drawing tools, paths and the recorder's queries.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gdiplus/gdiplus.h"
#include "platform/platform_reset.h"
#include "platform/gdiplus/gdiplus_internal.h"
#include "platform/win32/cp1252.h"
#include "platform/win32/files.h"

namespace vyr::gdiplus {

// ---------------------------------------------------------------------------------------------
// Start-up.

namespace {
// Upper bound on start-ups held at once; the 65th call without a shutdown in between gets
// OutOfMemory.
constexpr int kMaxStartups = 64;
// One slot per outstanding start-up, with zero meaning free. No handed-out token may therefore be
// zero.
ULONG_PTR g_tokens[kMaxStartups] = {};
ULONG_PTR g_next_token = 0x5A17;
}  // namespace

// Claims the first free slot and stores the new token in it. The caller's token is zeroed before
// the other checks, so on a later failure it holds 0, which GdiplusShutdown ignores. A null input
// stands for a default-constructed one. Tokens step by 0x10: the first is 0x5A17, the second
// 0x5A27.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
  if (token == nullptr) return InvalidParameter;
  *token = 0;
  GdiplusStartupInput defaults;
  if (input == nullptr) input = &defaults;
  if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
  for (ULONG_PTR& slot : g_tokens) {
    if (slot == 0) {
      slot = g_next_token;
      g_next_token += 0x10;
      if (g_next_token == 0) g_next_token = 0x10;
      *token = slot;
      if (output != nullptr) *output = GdiplusStartupOutput{};
      return Ok;
    }
  }
  return OutOfMemory;
}

// Frees the slot holding the token. Zero is turned away first because it would match a free slot.
// An unknown or already released token changes nothing, so a repeated shutdown does no harm to
// other start-ups.
void GdiplusShutdown(ULONG_PTR token) {
  if (token == 0) return;
  for (ULONG_PTR& slot : g_tokens)
    if (slot == token) {
      slot = 0;
      return;
    }
}

// Counts occupied slots; each comparison adds 0 or 1.
int gdiplus_active_startups() {
  int n = 0;
  for (ULONG_PTR slot : g_tokens) n += slot != 0;
  return n;
}

// malloc(0) may return null, so a zero size asks for one byte and null keeps meaning out of
// memory. Blocks must go back through GdipFree.
void* GdipAlloc(size_t size) { return std::malloc(size == 0 ? 1 : size); }
void GdipFree(void* ptr) { std::free(ptr); }

// ---------------------------------------------------------------------------------------------
// Matrix.

Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  e_[0] = m11, e_[1] = m12, e_[2] = m21, e_[3] = m22, e_[4] = dx, e_[5] = dy;
}

// Fills the elements without narrowing to REAL, so that the sine and cosine from Rotate keep
// double precision.
Matrix Matrix::FromDoubles(double m11, double m12, double m21, double m22, double dx, double dy) {
  Matrix m;
  m.e_[0] = m11, m.e_[1] = m12, m.e_[2] = m21, m.e_[3] = m22, m.e_[4] = dx, m.e_[5] = dy;
  return m;
}

// Latches a failure for GetLastStatus and passes the status through, so callers can return it
// directly. Success doesn't clear an earlier failure. The pens, brushes, string formats and paths
// below follow the same scheme.
Status Matrix::set_status(Status s) const {
  if (s != Ok) last_ = s;
  return s;
}

// Reading consumes the latched status: a second call in a row returns Ok.
Status Matrix::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

// The elements are kept as doubles, so they are narrowed through saturate_real on the way out.
Status Matrix::GetElements(REAL* m) const {
  if (m == nullptr) return set_status(InvalidParameter);
  for (int k = 0; k < 6; ++k) m[k] = saturate_real(e_[k]);
  return Ok;
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  e_[0] = m11, e_[1] = m12, e_[2] = m21, e_[3] = m22, e_[4] = dx, e_[5] = dy;
  return Ok;
}

Status Matrix::Reset() {
  *this = Matrix();
  return Ok;
}

// Order matters: with a scale by 2 in place, prepending a translation by 10 sends x=1 to
// (1+10)*2=22, while appending it gives 1*2+10=12.
Status Matrix::Multiply(const Matrix* other, MatrixOrder order) {
  if (other == nullptr) return set_status(InvalidParameter);
  // The product needs its own buffer, because affine_multiply still reads its inputs while it
  // writes the result. This also makes multiplying a matrix by itself work.
  double r[6];
  if (order == MatrixOrderPrepend)
    affine_multiply(other->e_, e_, r);  // other first, then this
  else
    affine_multiply(e_, other->e_, r);
  std::memcpy(e_, r, sizeof r);
  return Ok;
}

Status Matrix::Translate(REAL dx, REAL dy, MatrixOrder order) {
  Matrix t = FromDoubles(1, 0, 0, 1, dx, dy);
  return Multiply(&t, order);
}

Status Matrix::Scale(REAL sx, REAL sy, MatrixOrder order) {
  Matrix t = FromDoubles(sx, 0, 0, sy, 0, 0);
  return Multiply(&t, order);
}

Status Matrix::Rotate(REAL degrees, MatrixOrder order) {
  double c, s;
  rotation_cos_sin(degrees, &c, &s);
  // With row vectors this layout turns (1,0) into (cos, sin), so 90 degrees sends (1,0) to (0,1),
  // which is clockwise where y points down.
  Matrix t = FromDoubles(c, s, -s, c, 0, 0);
  return Multiply(&t, order);
}

// The inverse goes to a temporary first, so a singular matrix returns InvalidParameter and leaves
// the elements untouched.
Status Matrix::Invert() {
  double r[6];
  if (!affine_invert(e_, r)) return set_status(InvalidParameter);
  std::memcpy(e_, r, sizeof r);
  return Ok;
}

bool Matrix::IsInvertible() const {
  double r[6];
  return affine_invert(e_, r);
}

// An exact comparison: a matrix that is off by one rounding step doesn't count as identity.
bool Matrix::IsIdentity() const {
  return e_[0] == 1 && e_[1] == 0 && e_[2] == 0 && e_[3] == 1 && e_[4] == 0 && e_[5] == 0;
}

// Overwrites the points in place. A count of zero is accepted as long as the pointer isn't null.
Status Matrix::TransformPoints(PointF* points, INT count) const {
  if (points == nullptr || count < 0) return set_status(InvalidParameter);
  for (INT k = 0; k < count; ++k) {
    double x, y;
    transform(points[k].X, points[k].Y, &x, &y);
    points[k] = PointF(saturate_real(x), saturate_real(y));
  }
  return Ok;
}

// Applies only the linear part and leaves out the offsets e_[4] and e_[5], since a direction or
// distance doesn't move with a translation. Both coordinates are computed before the point is
// overwritten.
Status Matrix::TransformVectors(PointF* points, INT count) const {
  if (points == nullptr || count < 0) return set_status(InvalidParameter);
  for (INT k = 0; k < count; ++k) {
    double x = points[k].X * e_[0] + points[k].Y * e_[2];
    double y = points[k].X * e_[1] + points[k].Y * e_[3];
    points[k] = PointF(saturate_real(x), saturate_real(y));
  }
  return Ok;
}

// Here r must not overlap a or b, because r[0] is written before a[0] is read for r[1].
void affine_multiply(const double* a, const double* b, double* r) {
  // Row-vector convention: p * a * b, i.e. a applied first.
  r[0] = a[0] * b[0] + a[1] * b[2];
  r[1] = a[0] * b[1] + a[1] * b[3];
  r[2] = a[2] * b[0] + a[3] * b[2];
  r[3] = a[2] * b[1] + a[3] * b[3];
  // The offset of a passes through b's linear part before b's own offset is added: a translation
  // by 10 followed by a scale of 2 gives 10*2+0=20.
  r[4] = a[4] * b[0] + a[5] * b[2] + b[4];
  r[5] = a[4] * b[1] + a[5] * b[3] + b[5];
}

bool affine_finite(const double* m) {
  for (int k = 0; k < 6; ++k)
    if (!std::isfinite(m[k])) return false;
  return true;
}

// Returns false for a non-finite or near-singular input, and also when the inverse itself
// overflows. In that last case r has already been written, so callers should pass a scratch
// buffer. r must not overlap m.
bool affine_invert(const double* m, double* r) {
  if (!affine_finite(m)) return false;
  double det = m[0] * m[3] - m[1] * m[2];
  // The test is relative to the largest entry squared, so a uniform scale of 0.001 passes
  // (determinant 1e-6 against a limit of 1e-18), while scales of 1 and 1e-13 are refused (1e-13
  // against 1e-12).
  double scale = std::max({std::fabs(m[0]), std::fabs(m[1]), std::fabs(m[2]), std::fabs(m[3])});
  // A determinant that vanishes against the entries' size is singular for every practical purpose.
  if (!std::isfinite(det) || det == 0 || scale == 0 || std::fabs(det) < 1e-12 * scale * scale) return false;
  double inv = 1.0 / det;
  r[0] = m[3] * inv;
  r[1] = -m[1] * inv;
  r[2] = -m[2] * inv;
  r[3] = m[0] * inv;
  // Uses the inverted linear part already in r, so it must come after r[0] to r[3]. For a scale of
  // 2 with offset 10, r[0] is 0.5 and the new offset is -(10*0.5)=-5.
  r[4] = -(m[4] * r[0] + m[5] * r[2]);
  r[5] = -(m[4] * r[1] + m[5] * r[3]);
  return affine_finite(r);
}

void rotation_cos_sin(double degrees, double* c, double* s) {
  // Exact values at the quarter turns, so that rotating by 90 keeps axis-aligned shapes crisp.
  double turns = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its first argument, so -90 stays -90 and is moved to 270 here to reach
  // the exact case below.
  if (turns < 0) turns += 360.0;
  if (turns == 0) {
    *c = 1, *s = 0;
  } else if (turns == 90) {
    *c = 0, *s = 1;
  } else if (turns == 180) {
    *c = -1, *s = 0;
  } else if (turns == 270) {
    *c = 0, *s = -1;
  } else {
    double rad = degrees * (M_PI / 180.0);
    *c = std::cos(rad);
    *s = std::sin(rad);
  }
}

// ---------------------------------------------------------------------------------------------
// Tools.

Status CustomLineCap::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

// Goes through the setters so that a bad size is rejected here too: the field keeps its initial
// value and GetLastStatus reports the failure.
AdjustableArrowCap::AdjustableArrowCap(REAL height, REAL width, bool isFilled) {
  SetHeight(height);
  SetWidth(width);
  arrow_filled_ = isFilled;
}

// Zero is allowed. A refused value leaves the old height in place, and the assignment both latches
// the error and returns it.
Status AdjustableArrowCap::SetHeight(REAL height) {
  if (!std::isfinite(height) || height < 0) return last_ = InvalidParameter;
  arrow_height_ = height;
  return Ok;
}

Status AdjustableArrowCap::SetWidth(REAL width) {
  if (!std::isfinite(width) || width < 0) return last_ = InvalidParameter;
  arrow_width_ = width;
  return Ok;
}

Status AdjustableArrowCap::SetFillState(bool isFilled) {
  arrow_filled_ = isFilled;
  return Ok;
}

// A constructor can't return a status, so a bad width leaves the pen marked invalid with width 0
// and the error latched. A later successful SetWidth makes the pen valid again.
Pen::Pen(const Color& color, REAL width) : color_(color.GetValue()) {
  if (!std::isfinite(width) || width < 0) {
    valid_ = false;
    width_ = 0;
    last_ = InvalidParameter;
  } else {
    width_ = width;
  }
}

Status Pen::set_status(Status s) const {
  if (s != Ok) last_ = s;
  return s;
}

Status Pen::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

Status Pen::SetColor(const Color& color) {
  color_ = color.GetValue();
  return Ok;
}

Status Pen::GetColor(Color* color) const {
  if (color == nullptr) return set_status(InvalidParameter);
  *color = Color(color_);
  return Ok;
}

// On failure the previous width and validity stay as they were.
Status Pen::SetWidth(REAL width) {
  if (!std::isfinite(width) || width < 0) return set_status(InvalidParameter);
  width_ = width;
  valid_ = true;
  return Ok;
}

// Relies on the enum values from DashStyleSolid to DashStyleDashDotDot being contiguous. A custom
// dash is reported as NotImplemented, any other value outside the range as InvalidParameter.
Status Pen::SetDashStyle(DashStyle style) {
  if (style < DashStyleSolid || style > DashStyleDashDotDot) return set_status(style == DashStyleCustom ? NotImplemented : InvalidParameter);
  dash_ = style;
  return Ok;
}

namespace {
// The caps that can be set by enum value alone. LineCapCustom isn't among them, as it needs the
// arrow data that SetCustomEndCap supplies.
bool simple_cap(LineCap cap) { return cap == LineCapFlat || cap == LineCapSquare || cap == LineCapRound; }
}  // namespace

Status Pen::SetStartCap(LineCap cap) {
  if (!simple_cap(cap)) return set_status(NotImplemented);
  start_cap_ = cap;
  return Ok;
}

Status Pen::SetEndCap(LineCap cap) {
  if (!simple_cap(cap)) return set_status(NotImplemented);
  end_cap_ = cap;
  return Ok;
}

// Both caps are checked before either is stored, so a refused call changes neither. The dash cap
// is accepted and ignored.
Status Pen::SetLineCap(LineCap startCap, LineCap endCap, DashCap) {
  if (!simple_cap(startCap) || !simple_cap(endCap)) return set_status(NotImplemented);
  start_cap_ = startCap;
  end_cap_ = endCap;
  return Ok;
}

// Copies the arrow's size and fill state into the pen, so later changes to the cap don't reach the
// pen and the cap needn't outlive it. A later SetEndCap replaces the custom cap but leaves the
// copied arrow fields in place.
Status Pen::SetCustomEndCap(const CustomLineCap* cap) {
  if (cap == nullptr) return set_status(InvalidParameter);
  end_cap_ = LineCapCustom;
  arrow_height_ = cap->arrow_height_;
  arrow_width_ = cap->arrow_width_;
  arrow_filled_ = cap->arrow_filled_;
  return Ok;
}

Status Brush::set_status(Status s) const {
  if (s != Ok) last_ = s;
  return s;
}

Status Brush::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

// Returns a new object that the caller owns. Only the colour is carried over, not a latched
// status.
Brush* Brush::Clone() const { return new SolidBrush(Color(color_)); }

SolidBrush::SolidBrush(const Color& color) { color_ = color.GetValue(); }

Status SolidBrush::SetColor(const Color& color) {
  color_ = color.GetValue();
  return Ok;
}

Status SolidBrush::GetColor(Color* color) const {
  if (color == nullptr) return set_status(InvalidParameter);
  *color = Color(color_);
  return Ok;
}

// The second argument is ignored.
StringFormat::StringFormat(INT formatFlags, uint16_t) : flags_(formatFlags) {}

Status StringFormat::set_status(Status s) const {
  if (s != Ok) last_ = s;
  return s;
}

Status StringFormat::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

Status StringFormat::SetFormatFlags(INT flags) {
  flags_ = flags;
  return Ok;
}

// The range check depends on Near and Far being the lowest and highest alignment values.
Status StringFormat::SetAlignment(StringAlignment align) {
  if (align < StringAlignmentNear || align > StringAlignmentFar) return set_status(InvalidParameter);
  align_ = align;
  return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align) {
  if (align < StringAlignmentNear || align > StringAlignmentFar) return set_status(InvalidParameter);
  line_align_ = align;
  return Ok;
}

// ---------------------------------------------------------------------------------------------
// Paths.

namespace {
// Point types, with kClose as a flag added to the last point of a figure: a closing line point is
// 1 | 0x80 = 0x81. Code that compares types must mask the flag off first.
constexpr uint8_t kStart = 0, kLine = 1, kBezier = 3, kClose = 0x80;

// NaN fails every ordered comparison, so a test such as w <= 0 wouldn't catch it; callers run this
// check first.
bool finite_all(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

// Any mode other than winding silently becomes alternate here, whereas SetFillMode reports an
// unknown value.
GraphicsPath::GraphicsPath(FillMode fillMode)
    : fill_mode_(fillMode == FillModeWinding ? FillModeWinding : FillModeAlternate) {}

Status GraphicsPath::set_status(Status s) const {
  if (s != Ok) last_ = s;
  return s;
}

Status GraphicsPath::GetLastStatus() const {
  Status s = last_;
  last_ = Ok;
  return s;
}

Status GraphicsPath::SetFillMode(FillMode mode) {
  if (mode != FillModeAlternate && mode != FillModeWinding) return set_status(InvalidParameter);
  fill_mode_ = mode;
  return Ok;
}

// Also puts the fill mode back to alternate, even for a path constructed as winding.
Status GraphicsPath::Reset() {
  points_.clear();
  new_figure_ = true;
  fill_mode_ = FillModeAlternate;
  return Ok;
}

// Only raises a flag; the next point added through join_or_start then begins the figure. The
// previous figure stays open.
Status GraphicsPath::StartFigure() {
  new_figure_ = true;
  return Ok;
}

// Flags the last point only while a figure is still being built. After StartFigure it does nothing
// to the earlier figure; CloseAllFigures is the way to close that one.
Status GraphicsPath::CloseFigure() {
  if (!points_.empty() && !new_figure_) points_.back().type |= kClose;
  new_figure_ = true;
  return Ok;
}

Status GraphicsPath::CloseAllFigures() {
  // A figure ends at the last point of the path or just before a start point. The mask is needed
  // because a one-point figure that is already closed has type 0x80 and must still count as a
  // start.
  for (size_t k = 0; k < points_.size(); ++k)
    if (k + 1 == points_.size() || (points_[k + 1].type & 0x7F) == kStart) points_[k].type |= kClose;
  new_figure_ = true;
  return Ok;
}

void GraphicsPath::add_point(double x, double y, uint8_t type) { points_.push_back(PathPoint{x, y, type}); }

// Connects a new segment to the open figure. Lines (0,0)-(10,0) and (10,0)-(10,10) share their
// corner and store three points; if the second began at (20,0), a connecting line to it would be
// stored as well. The comparison is exact, so nearly equal points do get a tiny joining line.
void GraphicsPath::join_or_start(double x, double y) {
  if (new_figure_ || points_.empty()) {
    add_point(x, y, kStart);
    new_figure_ = false;
  } else if (points_.back().x != x || points_.back().y != y) {
    add_point(x, y, kLine);
  }
}

// The end point is stored even if it equals the start, so a zero-length line still leaves two
// points in a new figure.
Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  if (!finite_all({x1, y1, x2, y2})) return set_status(InvalidParameter);
  join_or_start(x1, y1);
  add_point(x2, y2, kLine);
  return Ok;
}
Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2) { return AddLine(REAL(x1), REAL(y1), REAL(x2), REAL(y2)); }
Status GraphicsPath::AddLine(const PointF& a, const PointF& b) { return AddLine(a.X, a.Y, b.X, b.Y); }
Status GraphicsPath::AddLine(const Point& a, const Point& b) { return AddLine(a.X, a.Y, b.X, b.Y); }

// Every point is checked before the first is added, so a refused call leaves the path unchanged. A
// count of 1 just starts a figure or extends the open one to that point.
Status GraphicsPath::AddLines(const PointF* points, INT count) {
  if (points == nullptr || count < 1) return set_status(InvalidParameter);
  for (INT k = 0; k < count; ++k)
    if (!finite_all({points[k].X, points[k].Y})) return set_status(InvalidParameter);
  join_or_start(points[0].X, points[0].Y);
  for (INT k = 1; k < count; ++k) add_point(points[k].X, points[k].Y, kLine);
  return Ok;
}

Status GraphicsPath::AddLines(const Point* points, INT count) {
  if (points == nullptr || count < 1) return set_status(InvalidParameter);
  std::vector<PointF> f(static_cast<size_t>(count));
  for (INT k = 0; k < count; ++k) f[size_t(k)] = PointF(REAL(points[k].X), REAL(points[k].Y));
  return AddLines(f.data(), count);
}

// In an open figure a straight line leads from the last point to the start of the arc. The arc
// itself stays open, so later segments continue from its end.
Status GraphicsPath::AddArc(REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle) {
  if (!finite_all({x, y, w, h, startAngle, sweepAngle}) || w <= 0 || h <= 0) return set_status(InvalidParameter);
  std::vector<double> pts;
  arc_beziers(x, y, w, h, startAngle, sweepAngle, pts);
  join_or_start(pts[0], pts[1]);
  // pts holds the start point followed by three points per piece; a quarter circle gives 8 doubles
  // and so adds 3 Bezier points here.
  for (size_t k = 2; k + 1 < pts.size(); k += 2) add_point(pts[k], pts[k + 1], kBezier);
  return Ok;
}
Status GraphicsPath::AddArc(INT x, INT y, INT w, INT h, REAL s, REAL sw) { return AddArc(REAL(x), REAL(y), REAL(w), REAL(h), s, sw); }
Status GraphicsPath::AddArc(const RectF& r, REAL s, REAL sw) { return AddArc(r.X, r.Y, r.Width, r.Height, s, sw); }
Status GraphicsPath::AddArc(const Rect& r, REAL s, REAL sw) { return AddArc(r.X, r.Y, r.Width, r.Height, s, sw); }

Status GraphicsPath::AddCurve(const PointF* points, INT count) { return AddCurve(points, count, 0.5f); }
Status GraphicsPath::AddCurve(const Point* points, INT count) { return AddCurve(points, count, 0.5f); }

// Validation happens while copying to a local buffer, and the path is touched only after the loop,
// so a bad point midway leaves no partial curve.
Status GraphicsPath::AddCurve(const PointF* points, INT count, REAL tension) {
  if (points == nullptr || count < 2 || !std::isfinite(tension)) return set_status(InvalidParameter);
  std::vector<double> in(size_t(count) * 2);
  for (INT k = 0; k < count; ++k) {
    if (!finite_all({points[k].X, points[k].Y})) return set_status(InvalidParameter);
    in[size_t(k) * 2] = points[k].X;
    in[size_t(k) * 2 + 1] = points[k].Y;
  }
  std::vector<double> pts;
  curve_beziers(in, tension, pts);
  join_or_start(pts[0], pts[1]);
  for (size_t k = 2; k + 1 < pts.size(); k += 2) add_point(pts[k], pts[k + 1], kBezier);
  return Ok;
}

Status GraphicsPath::AddCurve(const Point* points, INT count, REAL tension) {
  if (points == nullptr || count < 2) return set_status(InvalidParameter);
  std::vector<PointF> f(static_cast<size_t>(count));
  for (INT k = 0; k < count; ++k) f[size_t(k)] = PointF(REAL(points[k].X), REAL(points[k].Y));
  return AddCurve(f.data(), count, tension);
}

// Forms a closed figure of its own and never joins an open one. The full sweep yields four pieces,
// hence 13 points. Unlike AddRectangle, an empty size is an error here.
Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL w, REAL h) {
  if (!finite_all({x, y, w, h}) || w <= 0 || h <= 0) return set_status(InvalidParameter);
  std::vector<double> pts;
  arc_beziers(x, y, w, h, 0, 360, pts);
  add_point(pts[0], pts[1], kStart);
  for (size_t k = 2; k + 1 < pts.size(); k += 2) add_point(pts[k], pts[k + 1], kBezier);
  points_.back().type |= kClose;
  // Makes the next segment begin a new figure instead of drawing a line from the closed one.
  new_figure_ = true;
  return Ok;
}
Status GraphicsPath::AddEllipse(INT x, INT y, INT w, INT h) { return AddEllipse(REAL(x), REAL(y), REAL(w), REAL(h)); }
Status GraphicsPath::AddEllipse(const RectF& r) { return AddEllipse(r.X, r.Y, r.Width, r.Height); }
Status GraphicsPath::AddEllipse(const Rect& r) { return AddEllipse(r.X, r.Y, r.Width, r.Height); }

// The closing edge comes from the flag on the last point, so callers needn't repeat the first
// point.
Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
  if (points == nullptr || count < 3) return set_status(InvalidParameter);
  for (INT k = 0; k < count; ++k)
    if (!finite_all({points[k].X, points[k].Y})) return set_status(InvalidParameter);
  add_point(points[0].X, points[0].Y, kStart);
  for (INT k = 1; k < count; ++k) add_point(points[k].X, points[k].Y, kLine);
  points_.back().type |= kClose;
  new_figure_ = true;
  return Ok;
}

Status GraphicsPath::AddPolygon(const Point* points, INT count) {
  if (points == nullptr || count < 3) return set_status(InvalidParameter);
  std::vector<PointF> f(static_cast<size_t>(count));
  for (INT k = 0; k < count; ++k) f[size_t(k)] = PointF(REAL(points[k].X), REAL(points[k].Y));
  return AddPolygon(f.data(), count);
}

Status GraphicsPath::AddRectangle(const RectF& r) {
  if (!finite_all({r.X, r.Y, r.Width, r.Height})) return set_status(InvalidParameter);
  if (r.Width <= 0 || r.Height <= 0) return Ok;  // an empty rectangle adds nothing
  // The far edges are added in double: in float, 16777216 + 1 rounds back to 16777216 and a
  // rectangle one unit wide would collapse.
  double x0 = r.X, y0 = r.Y, x1 = double(r.X) + r.Width, y1 = double(r.Y) + r.Height;
  add_point(x0, y0, kStart);
  add_point(x1, y0, kLine);
  add_point(x1, y1, kLine);
  add_point(x0, y1, kLine | kClose);
  new_figure_ = true;
  return Ok;
}
Status GraphicsPath::AddRectangle(const Rect& r) {
  return AddRectangle(RectF(REAL(r.X), REAL(r.Y), REAL(r.Width), REAL(r.Height)));
}

// Arc of the ellipse in (x, y, w, h) as cubic Bezier pieces: start point, then three points per
// piece. Angles are measured on the ellipse, as GDI+ does: the ray at angle a from the centre meets
// the ellipse at parameter atan2(rx sin a, ry cos a).
void arc_beziers(double x, double y, double w, double h, double start_deg, double sweep_deg, std::vector<double>& out) {
  double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  sweep_deg = std::clamp(sweep_deg, -360.0, 360.0);
  // Converts an angle on the ellipse to the curve parameter. With rx=100 and ry=50, 45 degrees
  // becomes atan(2), about 63.4 degrees. Adding the difference d to a, instead of returning t,
  // keeps whole turns: 405 degrees becomes about 423.4.
  auto param = [&](double deg) {
    double a = deg * (M_PI / 180.0);
    double t = std::atan2(rx * std::sin(a), ry * std::cos(a));
    double base = std::atan2(std::sin(a), std::cos(a));
    // Both atan2 results jump at 180 degrees and may fall on opposite sides of the jump, so the
    // difference is brought back to within half a turn.
    double d = t - base;
    while (d > M_PI) d -= 2 * M_PI;
    while (d < -M_PI) d += 2 * M_PI;
    return a + d;
  };
  double t0 = param(start_deg);
  // A full turn is set explicitly, so that the end is one whole turn from t0 in the direction of
  // the sweep.
  double t1 = std::fabs(sweep_deg) >= 360.0 ? t0 + (sweep_deg > 0 ? 2 * M_PI : -2 * M_PI) : param(start_deg + sweep_deg);
  double total = t1 - t0;
  // At most a quarter turn per piece: 90 degrees needs one, 100 needs two, 360 needs four. The
  // small subtraction stops rounding noise from adding a piece, and the minimum of one keeps the
  // division below valid for a zero sweep.
  int n = std::max(1, int(std::ceil(std::fabs(total) / (M_PI / 2) - 1e-9)));
  double step = total / n;
  // Length of the control arms relative to the radii, about 0.5523 for a quarter turn. It takes
  // the sign of step, so negative sweeps need no separate case.
  double k = 4.0 / 3.0 * std::tan(step / 4);
  out.clear();
  out.push_back(cx + rx * std::cos(t0));
  out.push_back(cy + ry * std::sin(t0));
  for (int i = 0; i < n; ++i) {
    // The last piece ends at t1 itself, so rounding in step * n can't shift the end point.
    double a = t0 + step * i, b = (i + 1 == n) ? t1 : t0 + step * (i + 1);
    double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    out.push_back(cx + rx * (ca - k * sa));
    out.push_back(cy + ry * (sa + k * ca));
    out.push_back(cx + rx * (cb + k * sb));
    out.push_back(cy + ry * (sb - k * cb));
    out.push_back(cx + rx * cb);
    out.push_back(cy + ry * sb);
  }
}

// Cardinal spline through the points (x, y pairs) as cubic Bezier pieces; the end tangents use the
// end points themselves.
void curve_beziers(const std::vector<double>& in, double tension, std::vector<double>& out) {
  size_t n = in.size() / 2;
  out.clear();
  out.push_back(in[0]);
  out.push_back(in[1]);
  // For x values 0, 30, 60 and tension 0.5, f is 1/6, and the first piece has control points at
  // 0+30/6=5 and 30-60/6=20. A tension of 0 puts the control points on the end points, which gives
  // straight lines.
  double f = tension / 3.0;
  auto px = [&](size_t i) { return in[2 * i]; };
  auto py = [&](size_t i) { return in[2 * i + 1]; };
  for (size_t i = 0; i + 1 < n; ++i) {
    // Neighbours beyond either end are replaced by the end point itself, which keeps the indices
    // in range.
    size_t prev = i == 0 ? 0 : i - 1;
    size_t next2 = i + 2 < n ? i + 2 : n - 1;
    out.push_back(px(i) + f * (px(i + 1) - px(prev)));
    out.push_back(py(i) + f * (py(i + 1) - py(prev)));
    out.push_back(px(i + 1) - f * (px(next2) - px(i)));
    out.push_back(py(i + 1) - f * (py(next2) - py(i)));
    out.push_back(px(i + 1));
    out.push_back(py(i + 1));
  }
}

// ---------------------------------------------------------------------------------------------
// Pixel surfaces and PNG files.

PixelSurface::PixelSurface(int32_t width, int32_t height) {
  width = std::clamp(width, 0, 16384);
  height = std::clamp(height, 0, 16384);
  data_.assign(size_t(width) * size_t(height), 0u);
  dc_.pixels = data_.empty() ? nullptr : data_.data();
  dc_.width = width;
  dc_.height = height;
  dc_.stride = width * 4;
}

// Reads outside the surface return 0, the same value as a fully transparent pixel.
uint32_t PixelSurface::pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= dc_.width || y >= dc_.height) return 0;
  return data_[size_t(y) * size_t(dc_.width) + size_t(x)];
}

// Undoes the premultiplication. Zero alpha returns early to avoid dividing by zero, and full alpha
// needs no change.
ARGB PixelSurface::argb(int32_t x, int32_t y) const {
  uint32_t p = pixel(x, y);
  uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  // Rounds to nearest: with alpha 128 a stored 64 becomes (64*255+64)/128=128. The cap covers a
  // channel larger than its alpha, which would otherwise spill into the neighbouring bits.
  auto un = [&](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

void PixelSurface::clear(uint32_t premultiplied) { std::fill(data_.begin(), data_.end(), premultiplied); }

// The size limits are tested before the stride, so width * 4 can't overflow. They match the
// largest image cairo accepts, and the stride test matches its need for 4-byte aligned rows.
bool surface_usable(const DeviceContext& dc) {
  return dc.pixels != nullptr && dc.width > 0 && dc.height > 0 && dc.width <= 32767 && dc.height <= 32767 &&
         dc.stride >= dc.width * 4 && dc.stride % 4 == 0;
}

namespace {
// Cairo may deliver the PNG in several chunks, so each one is appended to the string passed as
// closure.
cairo_status_t append_png(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

// Encodes into memory first, so a failed encoding never reaches the file at path. The cairo
// surface borrows dc.pixels without copying them and is destroyed before returning.
bool write_png(const DeviceContext& dc, const std::string& path) {
  if (!surface_usable(dc)) return false;
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(dc.pixels),
                                                           CAIRO_FORMAT_ARGB32, dc.width, dc.height, dc.stride);
  // Cairo reports creation failure through an error surface, not a null pointer, hence the status
  // check; that surface may be destroyed like any other.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  std::string bytes;
  cairo_status_t st = cairo_surface_write_to_png_stream(s, append_png, &bytes);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) return false;
  return write_file_atomic(path, bytes);
}

// ---------------------------------------------------------------------------------------------
// Recorder queries.

const char* record_kind_name(RecordKind kind) {
  // Indexed by the enum's numeric value, so the order must match RecordKind, and a new kind needs
  // its name at the same position. Values outside the table give "?".
  static const char* const names[] = {
      "CreateGraphics", "DeleteGraphics", "Clear", "SetSmoothingMode", "SetTextRenderingHint",
      "SetPixelOffsetMode", "ResetTransform", "SetTransform", "MultiplyTransform", "TranslateTransform",
      "ScaleTransform", "RotateTransform", "SetClipPath", "SetClipRect", "ResetClip", "DrawLine", "DrawLines",
      "DrawPolygon", "DrawRectangle", "DrawEllipse", "DrawArc", "DrawCurve", "DrawPath", "FillPolygon",
      "FillRectangle", "FillEllipse", "FillPath", "DrawString", "MeasureString"};
  int k = int(kind);
  if (k < 0 || k >= int(sizeof names / sizeof names[0])) return "?";
  return names[k];
}

// Returns the first exact match or null. The pointer refers to an element of records, so it is
// good only while that element stays in place; the same goes for the list queries below.
const DrawRecord* Recorder::find_text(std::string_view text_utf8) const {
  for (const DrawRecord& r : records)
    if (r.kind == RecordKind::DrawString && r.text == text_utf8) return &r;
  return nullptr;
}

// Looks at DrawString records only, not MeasureString. An empty part matches every one of them.
std::vector<const DrawRecord*> Recorder::find_texts_containing(std::string_view part_utf8) const {
  std::vector<const DrawRecord*> out;
  for (const DrawRecord& r : records)
    if (r.kind == RecordKind::DrawString && r.text.find(part_utf8) != std::string::npos) out.push_back(&r);
  return out;
}

std::vector<const DrawRecord*> Recorder::of_kind(RecordKind kind) const {
  std::vector<const DrawRecord*> out;
  for (const DrawRecord& r : records)
    if (r.kind == kind) out.push_back(&r);
  return out;
}

int Recorder::count(RecordKind kind) const {
  int n = 0;
  for (const DrawRecord& r : records) n += r.kind == kind;
  return n;
}

std::vector<const DrawRecord*> Recorder::failures() const {
  std::vector<const DrawRecord*> out;
  for (const DrawRecord& r : records)
    if (r.status != Ok) out.push_back(&r);
  return out;
}

// Builds one line of text, printing optional parts only when the record has them. Most pieces go
// through buf, where snprintf cuts anything beyond 255 characters; the drawn text is appended
// directly and so keeps its full length.
std::string describe(const DrawRecord& r) {
  char buf[256];
  std::string s = record_kind_name(r.kind);
  snprintf(buf, sizeof buf, " g%d", r.graphics);
  s += buf;
  if (r.status != Ok) {
    snprintf(buf, sizeof buf, " status=%d", int(r.status));
    s += buf;
  }
  // A pen takes precedence, so a record with both pen and brush shows only the pen. Clear has its
  // colour printed even without a brush.
  if (r.has_pen) {
    snprintf(buf, sizeof buf, " pen=%08X w=%g dash=%d%s", r.pen.color, double(r.pen.width), int(r.pen.dash),
             r.pen.arrow_end ? " arrow" : "");
    s += buf;
  } else if (r.has_brush || r.kind == RecordKind::Clear) {
    snprintf(buf, sizeof buf, " color=%08X", r.color);
    s += buf;
  }
  if (!r.args.empty()) {
    s += " args=(";
    for (size_t k = 0; k < r.args.size(); ++k) {
      snprintf(buf, sizeof buf, "%s%g", k ? "," : "", r.args[k]);
      s += buf;
    }
    s += ")";
  }
  if (!r.world.empty()) {
    s += " world=";
    // Only the first eight points are printed, with "..." marking the rest, to keep long curves
    // readable. Device points appear only if there are world points.
    for (size_t k = 0; k < r.world.size() && k < 8; ++k) {
      snprintf(buf, sizeof buf, "(%g,%g)", double(r.world[k].X), double(r.world[k].Y));
      s += buf;
    }
    if (r.world.size() > 8) s += "...";
    s += " device=";
    for (size_t k = 0; k < r.device.size() && k < 8; ++k) {
      snprintf(buf, sizeof buf, "(%g,%g)", double(r.device[k].X), double(r.device[k].Y));
      s += buf;
    }
    if (r.device.size() > 8) s += "...";
  }
  if (r.kind == RecordKind::DrawString || r.kind == RecordKind::MeasureString) {
    s += " text=\"" + r.text + "\"";
    if (r.has_font) {
      snprintf(buf, sizeof buf, " font=%s/%g/%d", r.font.family.c_str(), double(r.font.size), int(r.font.style));
      s += buf;
    }
  }
  if (r.clipped) {
    snprintf(buf, sizeof buf, " clip=[%g,%g %gx%g]", double(r.clip_device_bounds.X), double(r.clip_device_bounds.Y),
             double(r.clip_device_bounds.Width), double(r.clip_device_bounds.Height));
    s += buf;
  }
  snprintf(buf, sizeof buf, " m=[%g %g %g %g %g %g]", r.transform[0], r.transform[1], r.transform[2], r.transform[3],
           r.transform[4], r.transform[5]);
  s += buf;
  return s;
}

// One line per record, in recorded order.
std::string Recorder::dump() const {
  std::string s;
  for (const DrawRecord& r : records) {
    s += describe(r);
    s += '\n';
  }
  return s;
}

}  // namespace vyr::gdiplus

namespace vyr {

// Puts the start-up state back to its initial values so that token numbering begins again. The
// seed repeats the initialiser of g_next_token, so the two must be changed together.
void reset_gdiplus_core_globals() {
  reset_value(gdiplus::g_tokens);
  gdiplus::g_next_token = 0x5A17;
}

}  // namespace vyr

// A GDI+-style drawing layer over Cairo. The displays are written against GDI+'s class interface
// (Graphics, Pen, SolidBrush, GraphicsPath, FontFamily, Font, StringFormat, ...); this layer gives
// them the same names, units and defaults:
//   - world transforms compose in prepend order unless MatrixOrderAppend is given; rotations are in
//     degrees, clockwise on the screen (y grows downwards); non-uniform scales stretch pens and text;
//   - pen widths are in world units (width 0 draws one device pixel); dashes are measured in pen
//     widths (Dash 3 on 1 off, Dot 1 on 1 off); caps are flat unless set otherwise;
//   - clips are taken into device space when they are set and stay there while the transform changes;
//     clip edges are aliased, as GDI+ regions are;
//   - pixel centres lie on integer device coordinates unless the pixel offset mode is Half/HighQuality;
//   - fonts are sized in pixels (UnitPixel) or points (UnitPoint, 96 dpi) and drawn at a point: the
//     point is the top-left corner of the text's layout box;
//   - every object keeps the last failing status of its calls; GetLastStatus returns it and resets it.
//     A failing call draws nothing and the graphics object stays usable.
// Cairo never sees a NaN or infinite coordinate, a singular matrix, a zero-size ellipse or a
// coordinate beyond its fixed-point range: such calls are refused with a status, and long segments are
// cut to a safe device box (far outside the surface) before they reach Cairo.
//
// A device context (HDC) is a 32-bit pixel surface. When it carries a Recorder, every call made through
// a Graphics on it is logged with its arguments in world and device terms; a context without pixels
// records only (tests). GdiplusStartup must have been called before a Graphics can be created.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vyr::gdiplus {

using REAL = float;
using INT = int32_t;
using UINT = uint32_t;
using ARGB = uint32_t;
using WCHAR = char16_t;  // texts are UTF-16, as GDI+'s are
using ULONG_PTR = uintptr_t;

enum Status : int32_t {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

enum SmoothingMode : int32_t {
  SmoothingModeInvalid = -1,
  SmoothingModeDefault = 0,
  SmoothingModeHighSpeed = 1,
  SmoothingModeHighQuality = 2,
  SmoothingModeNone = 3,
  SmoothingModeAntiAlias = 4,
};

enum TextRenderingHint : int32_t {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

enum PixelOffsetMode : int32_t {
  PixelOffsetModeInvalid = -1,
  PixelOffsetModeDefault = 0,
  PixelOffsetModeHighSpeed = 1,
  PixelOffsetModeHighQuality = 2,  // half-pixel offset, like Half
  PixelOffsetModeNone = 3,
  PixelOffsetModeHalf = 4,
};

enum MatrixOrder : int32_t { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum CombineMode : int32_t {
  CombineModeReplace = 0,
  CombineModeIntersect = 1,
  CombineModeUnion = 2,      // not supported: NotImplemented
  CombineModeXor = 3,        // not supported
  CombineModeExclude = 4,    // not supported
  CombineModeComplement = 5, // not supported
};

enum FillMode : int32_t { FillModeAlternate = 0, FillModeWinding = 1 };

enum DashStyle : int32_t {
  DashStyleSolid = 0,
  DashStyleDash = 1,
  DashStyleDot = 2,
  DashStyleDashDot = 3,
  DashStyleDashDotDot = 4,
  DashStyleCustom = 5,  // not supported: NotImplemented
};

enum LineCap : int32_t {
  LineCapFlat = 0,
  LineCapSquare = 1,
  LineCapRound = 2,
  LineCapTriangle = 3,
  LineCapNoAnchor = 0x10,
  LineCapSquareAnchor = 0x11,
  LineCapRoundAnchor = 0x12,
  LineCapDiamondAnchor = 0x13,
  LineCapArrowAnchor = 0x14,
  LineCapCustom = 0xff,
};

enum DashCap : int32_t { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };

enum Unit : int32_t {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};

enum FontStyle : int32_t {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,  // accepted, not drawn
  FontStyleStrikeout = 8,  // accepted, not drawn
};

enum StringAlignment : int32_t {
  StringAlignmentNear = 0,
  StringAlignmentCenter = 1,
  StringAlignmentFar = 2,
};

enum StringFormatFlags : int32_t {
  StringFormatFlagsDirectionRightToLeft = 0x0001,
  StringFormatFlagsDirectionVertical = 0x0002,  // accepted, drawn horizontally
  StringFormatFlagsNoFitBlackBox = 0x0004,
  StringFormatFlagsDisplayFormatControl = 0x0020,
  StringFormatFlagsNoFontFallback = 0x0400,
  StringFormatFlagsMeasureTrailingSpaces = 0x0800,
  StringFormatFlagsNoWrap = 0x1000,
  StringFormatFlagsLineLimit = 0x2000,
  StringFormatFlagsNoClip = 0x4000,
};

// ---------------------------------------------------------------------------------------------
// Start-up and shutdown. The token is never 0 after a successful start-up; each successful
// start-up must be matched by one shutdown with its token. Graphics objects can be created only
// while at least one start-up is active.


using DebugEventProc = void (*)(int32_t level, char* message);

struct GdiplusStartupInput {
  UINT GdiplusVersion = 1;  // only version 1 is supported
  DebugEventProc DebugEventCallback = nullptr;
  bool SuppressBackgroundThread = false;
  bool SuppressExternalCodecs = false;
};

struct GdiplusStartupOutput {
  void* NotificationHook = nullptr;
  void* NotificationUnhook = nullptr;
};

// Returns Ok and a non-zero token, InvalidParameter for a null token pointer,
// UnsupportedGdiplusVersion for a version other than 1. A null input means the defaults.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
// Ends the start-up of that token; an unknown or already-ended token does nothing.
void GdiplusShutdown(ULONG_PTR token);
// Number of start-ups not yet shut down (for tests and the desk host).
int gdiplus_active_startups();

// The library's allocator, for callers that allocate objects through it. GdipFree(nullptr) does nothing.
void* GdipAlloc(size_t size);
void GdipFree(void* ptr);

// A double as a REAL, saturated at the float range (a plain cast of a larger value is undefined).
inline REAL saturate_real(double v) {
  if (v > 3.4028234663852886e38) return 3.4028234663852886e38f;
  if (v < -3.4028234663852886e38) return -3.4028234663852886e38f;
  return static_cast<REAL>(v);  // NaN stays NaN
}

// ---------------------------------------------------------------------------------------------
// Plain value types.

struct PointF {
  REAL X = 0, Y = 0;
  PointF() = default;
  PointF(REAL x, REAL y) : X(x), Y(y) {}
};

struct Point {
  INT X = 0, Y = 0;
  Point() = default;
  Point(INT x, INT y) : X(x), Y(y) {}
};

struct SizeF {
  REAL Width = 0, Height = 0;
  SizeF() = default;
  SizeF(REAL w, REAL h) : Width(w), Height(h) {}
};

struct RectF {
  REAL X = 0, Y = 0, Width = 0, Height = 0;
  RectF() = default;
  RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
  REAL GetLeft() const { return X; }
  REAL GetTop() const { return Y; }
  REAL GetRight() const { return X + Width; }
  REAL GetBottom() const { return Y + Height; }
};

struct Rect {
  INT X = 0, Y = 0, Width = 0, Height = 0;
  Rect() = default;
  Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
};

class Color {
 public:
  Color() = default;
  Color(ARGB argb) : argb_(argb) {}  // implicit, as the displays pass 0xAARRGGBB constants
  Color(uint8_t a, uint8_t r, uint8_t g, uint8_t b) : argb_(MakeARGB(a, r, g, b)) {}
  Color(uint8_t r, uint8_t g, uint8_t b) : argb_(MakeARGB(255, r, g, b)) {}
  ARGB GetValue() const { return argb_; }
  void SetValue(ARGB argb) { argb_ = argb; }
  uint8_t GetA() const { return uint8_t(argb_ >> 24); }
  uint8_t GetR() const { return uint8_t(argb_ >> 16); }
  uint8_t GetG() const { return uint8_t(argb_ >> 8); }
  uint8_t GetB() const { return uint8_t(argb_); }
  static ARGB MakeARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
  }

 private:
  ARGB argb_ = 0xFF000000u;
};

// An affine transform with GDI+'s element order: a point (x, y) goes to
// (x m11 + y m21 + dx, x m12 + y m22 + dy). Kept in double precision.
class Matrix {
 public:
  Matrix() = default;
  Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  static Matrix FromDoubles(double m11, double m12, double m21, double m22, double dx, double dy);
  Status GetElements(REAL* m) const;  // six values m11 m12 m21 m22 dx dy
  Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  Status Reset();
  Status Multiply(const Matrix* other, MatrixOrder order = MatrixOrderPrepend);
  Status Translate(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status Rotate(REAL degrees, MatrixOrder order = MatrixOrderPrepend);
  Status Invert();  // InvalidParameter when singular or not finite; the matrix is then unchanged
  bool IsInvertible() const;
  bool IsIdentity() const;
  Status TransformPoints(PointF* points, INT count = 1) const;
  Status TransformVectors(PointF* points, INT count = 1) const;  // without the translation
  REAL OffsetX() const { return saturate_real(e_[4]); }
  REAL OffsetY() const { return saturate_real(e_[5]); }
  Status GetLastStatus() const;

  // Double-precision access for the layer itself and for tests.
  const double* elements() const { return e_; }
  void transform(double x, double y, double* ox, double* oy) const {
    *ox = x * e_[0] + y * e_[2] + e_[4];
    *oy = x * e_[1] + y * e_[3] + e_[5];
  }

 private:
  Status set_status(Status s) const;
  double e_[6] = {1, 0, 0, 1, 0, 0};
  mutable Status last_ = Ok;
};

// ---------------------------------------------------------------------------------------------
// Device context: a 32-bit pixel surface. Pixels are premultiplied ARGB (0xAARRGGBB in one native
// 32-bit word, Cairo's ARGB32 layout), rows stride bytes apart (a multiple of 4, at least 4 x width).
// pixels may be null: then calls are recorded (when a recorder is set) but nothing is rasterised.
// Several Graphics may be created on one context, one after another or at the same time.

class Recorder;
class Graphics;

struct DeviceContext {
  uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t stride = 0;  // bytes per row
  Recorder* recorder = nullptr;
};
using HDC = DeviceContext*;

// A surface that owns its pixels (desk host, tests, test card). Starts transparent black.
class PixelSurface {
 public:
  PixelSurface(int32_t width, int32_t height);  // sizes below 0 become 0; capped at 16384
  HDC hdc() { return &dc_; }
  const DeviceContext& context() const { return dc_; }
  int32_t width() const { return dc_.width; }
  int32_t height() const { return dc_.height; }
  // The premultiplied pixel at (x, y); 0 outside the surface.
  uint32_t pixel(int32_t x, int32_t y) const;
  // The same, un-premultiplied to straight ARGB.
  ARGB argb(int32_t x, int32_t y) const;
  void clear(uint32_t premultiplied = 0);
  void set_recorder(Recorder* recorder) { dc_.recorder = recorder; }

 private:
  std::vector<uint32_t> data_;
  DeviceContext dc_;
};

// Writes the context's pixels as an RGBA PNG (un-premultiplied), whole or not at all
// (temporary file, then rename). False when the context has no pixels or the file cannot be written.
bool write_png(const DeviceContext& dc, const std::string& path);

// ---------------------------------------------------------------------------------------------
// Drawing tools. Every object keeps the last failing status of its own calls.

class CustomLineCap {
 public:
  virtual ~CustomLineCap() = default;
  Status GetLastStatus() const;

 protected:
  CustomLineCap() = default;
  friend class Pen;
  // Arrow geometry in pen widths (the only custom cap there is).
  REAL arrow_height_ = 0;
  REAL arrow_width_ = 0;
  bool arrow_filled_ = true;
  mutable Status last_ = Ok;
};

// An arrow head at the end of a line: its tip on the end point, its base height pen widths back,
// width pen widths across. Filled, the line stops at the base; unfilled, the head is two strokes.
class AdjustableArrowCap : public CustomLineCap {
 public:
  AdjustableArrowCap(REAL height, REAL width, bool isFilled = true);
  Status SetHeight(REAL height);
  Status SetWidth(REAL width);
  Status SetFillState(bool isFilled);
  REAL GetHeight() const { return arrow_height_; }
  REAL GetWidth() const { return arrow_width_; }
  bool IsFilled() const { return arrow_filled_; }
};

class Pen {
 public:
  Pen(const Color& color, REAL width = 1.0f);  // a negative or non-finite width gives InvalidParameter
  Status SetColor(const Color& color);
  Status GetColor(Color* color) const;
  Status SetWidth(REAL width);
  REAL GetWidth() const { return width_; }
  Status SetDashStyle(DashStyle style);
  DashStyle GetDashStyle() const { return dash_; }
  Status SetStartCap(LineCap cap);
  Status SetEndCap(LineCap cap);
  Status SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);
  LineCap GetStartCap() const { return start_cap_; }
  LineCap GetEndCap() const { return end_cap_; }
  // Copies the cap into the pen (the cap may be deleted afterwards); a null cap gives InvalidParameter.
  Status SetCustomEndCap(const CustomLineCap* cap);
  Status GetLastStatus() const;

  // The state as the layer and the recorder read it.
  ARGB color_value() const { return color_; }
  bool has_arrow_end() const { return end_cap_ == LineCapCustom; }
  REAL arrow_height() const { return arrow_height_; }
  REAL arrow_width() const { return arrow_width_; }
  bool arrow_filled() const { return arrow_filled_; }
  bool valid() const { return valid_; }

 private:
  Status set_status(Status s) const;
  ARGB color_ = 0xFF000000u;
  REAL width_ = 1.0f;
  DashStyle dash_ = DashStyleSolid;
  LineCap start_cap_ = LineCapFlat;
  LineCap end_cap_ = LineCapFlat;
  REAL arrow_height_ = 0, arrow_width_ = 0;
  bool arrow_filled_ = true;
  bool valid_ = true;
  mutable Status last_ = Ok;
};

class Brush {
 public:
  virtual ~Brush() = default;
  // A new brush of the same colour; the caller deletes it.
  Brush* Clone() const;
  Status GetLastStatus() const;
  ARGB color_value() const { return color_; }

 protected:
  Brush() = default;
  Status set_status(Status s) const;
  ARGB color_ = 0xFF000000u;
  mutable Status last_ = Ok;
};

class SolidBrush : public Brush {
 public:
  explicit SolidBrush(const Color& color);
  Status SetColor(const Color& color);
  Status GetColor(Color* color) const;
};

// ---------------------------------------------------------------------------------------------
// Paths. Points are in the coordinates of the Graphics that draws the path (world space); arcs,
// curves and ellipses are stored as cubic Bezier pieces, like GDI+ does.

class GraphicsPath {
 public:
  explicit GraphicsPath(FillMode fillMode = FillModeAlternate);
  Status SetFillMode(FillMode mode);
  FillMode GetFillMode() const { return fill_mode_; }
  Status Reset();
  Status StartFigure();    // the next element begins a new, open figure
  Status CloseFigure();    // closes the current figure
  Status CloseAllFigures();

  // Lines join the current figure: its last point is connected to the first new point.
  Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
  Status AddLine(INT x1, INT y1, INT x2, INT y2);
  Status AddLine(const PointF& a, const PointF& b);
  Status AddLine(const Point& a, const Point& b);
  Status AddLines(const PointF* points, INT count);
  Status AddLines(const Point* points, INT count);
  // Arc of the ellipse inscribed in (x, y, w, h): angles in degrees clockwise from the x axis, measured
  // on the ellipse (not parametric); the sweep may be negative and is limited to +-360. Joins the figure.
  Status AddArc(REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
  Status AddArc(INT x, INT y, INT w, INT h, REAL startAngle, REAL sweepAngle);
  Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle);
  // Cardinal spline through the points (tension 0.5 by default). Joins the figure.
  Status AddCurve(const PointF* points, INT count);
  Status AddCurve(const Point* points, INT count);
  Status AddCurve(const PointF* points, INT count, REAL tension);
  Status AddCurve(const Point* points, INT count, REAL tension);
  // Closed figures of their own.
  Status AddEllipse(REAL x, REAL y, REAL w, REAL h);
  Status AddEllipse(INT x, INT y, INT w, INT h);
  Status AddEllipse(const RectF& rect);
  Status AddEllipse(const Rect& rect);
  Status AddPolygon(const PointF* points, INT count);
  Status AddPolygon(const Point* points, INT count);
  Status AddRectangle(const RectF& rect);
  Status AddRectangle(const Rect& rect);

  INT GetPointCount() const { return INT(points_.size()); }
  Status GetLastStatus() const;

  // Stored form, as GDI+ keeps it: points with types (0 start, 1 line, 3 Bezier control or end;
  // bit 0x80 closes the figure after that point). Double precision.
  struct PathPoint {
    double x, y;
    uint8_t type;
  };
  const std::vector<PathPoint>& points() const { return points_; }

 private:
  Status set_status(Status s) const;
  void add_point(double x, double y, uint8_t type);
  void join_or_start(double x, double y);
  bool new_figure_ = true;
  FillMode fill_mode_ = FillModeAlternate;
  std::vector<PathPoint> points_;
  mutable Status last_ = Ok;
};

// ---------------------------------------------------------------------------------------------
// Text. Families map to metric-compatible faces: "Arial" and "QV Arial" to Liberation Sans,
// "Courier New" to Liberation Mono, "Tahoma" to Wine's Tahoma (names compare without regard to case;
// "Liberation Sans" and "Liberation Mono" are accepted as themselves). Any other name, or a face file
// that is missing, gives FontFamilyNotFound; fonts and texts made with such a family draw nothing.

class FontFamily {
 public:
  FontFamily() = default;  // an unusable family (IsAvailable false)
  explicit FontFamily(const WCHAR* name);
  explicit FontFamily(std::string_view name_cp1252);
  bool IsAvailable() const { return face_index_ >= 0; }
  Status GetLastStatus() const;
  const std::string& name() const { return name_; }  // as given, UTF-8
  int face_index() const { return face_index_; }    // which face group; -1 none

 private:
  void init(std::string name_utf8);
  std::string name_;
  int face_index_ = -1;
  mutable Status last_ = Ok;
};

class Font {
 public:
  // emSize in the given unit (UnitPixel and UnitWorld are world units; UnitPoint is 96/72 of them).
  Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
  bool IsAvailable() const { return valid_; }
  Status GetLastStatus() const;
  REAL GetSize() const { return size_; }
  INT GetStyle() const { return style_; }
  Unit GetUnit() const { return unit_; }
  REAL pixel_size() const;  // the em size in world units
  const std::string& family_name() const { return family_; }
  int face_index() const { return face_index_; }
  // Line spacing in world units (as GDI+'s GetHeight for a 1:1 graphics).
  REAL GetHeight(const Graphics* graphics = nullptr) const;

 private:
  std::string family_;
  int face_index_ = -1;
  REAL size_ = 0;
  INT style_ = 0;
  Unit unit_ = UnitPoint;
  bool valid_ = false;
  mutable Status last_ = Ok;
};

class StringFormat {
 public:
  explicit StringFormat(INT formatFlags = 0, uint16_t language = 0);
  Status SetFormatFlags(INT flags);
  INT GetFormatFlags() const { return flags_; }
  Status SetAlignment(StringAlignment align);
  StringAlignment GetAlignment() const { return align_; }
  Status SetLineAlignment(StringAlignment align);
  StringAlignment GetLineAlignment() const { return line_align_; }
  Status GetLastStatus() const;

 private:
  Status set_status(Status s) const;
  INT flags_ = 0;
  StringAlignment align_ = StringAlignmentNear;
  StringAlignment line_align_ = StringAlignmentNear;
  mutable Status last_ = Ok;
};

// ---------------------------------------------------------------------------------------------
// Graphics: one drawing session on a device context. Defaults as GDI+: smoothing None (aliased),
// text hint SystemDefault, pixel offset None, identity transform, no clip.

struct GraphicsImpl;

class Graphics {
 public:
  explicit Graphics(HDC hdc);  // null, bad surface or no start-up: every call fails with that status
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  static Graphics* FromHDC(HDC hdc);  // never null; check GetLastStatus

  Status GetLastStatus() const;  // the last failing status since the previous call; resets it to Ok

  Status Clear(const Color& color);
  Status SetSmoothingMode(SmoothingMode mode);
  SmoothingMode GetSmoothingMode() const;
  Status SetTextRenderingHint(TextRenderingHint hint);
  TextRenderingHint GetTextRenderingHint() const;
  Status SetPixelOffsetMode(PixelOffsetMode mode);
  PixelOffsetMode GetPixelOffsetMode() const;

  // World transform. A non-finite argument is refused (InvalidParameter, transform unchanged). A
  // singular result (a zero scale) is kept, and drawing under it draws nothing (InvalidParameter)
  // until the transform is reset or set again.
  Status ResetTransform();
  Status SetTransform(const Matrix* matrix);
  Status GetTransform(Matrix* matrix) const;
  Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
  Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);

  // Clip, taken into device space now (later transforms do not move it). Replace and Intersect only.
  Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
  Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
  Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
  Status ResetClip();
  bool IsClipEmpty() const;

  // Lines and outlines (pen). Arcs: angles as GraphicsPath::AddArc; a zero sweep draws nothing.
  Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
  Status DrawLine(const Pen* pen, const PointF& a, const PointF& b);
  Status DrawLine(const Pen* pen, const Point& a, const Point& b);
  Status DrawLines(const Pen* pen, const PointF* points, INT count);
  Status DrawLines(const Pen* pen, const Point* points, INT count);
  Status DrawPolygon(const Pen* pen, const PointF* points, INT count);
  Status DrawPolygon(const Pen* pen, const Point* points, INT count);
  Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL w, REAL h);
  Status DrawRectangle(const Pen* pen, INT x, INT y, INT w, INT h);
  Status DrawRectangle(const Pen* pen, const RectF& rect);
  Status DrawRectangle(const Pen* pen, const Rect& rect);
  Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL w, REAL h);
  Status DrawEllipse(const Pen* pen, INT x, INT y, INT w, INT h);
  Status DrawEllipse(const Pen* pen, const RectF& rect);
  Status DrawEllipse(const Pen* pen, const Rect& rect);
  Status DrawArc(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
  Status DrawArc(const Pen* pen, INT x, INT y, INT w, INT h, REAL startAngle, REAL sweepAngle);
  Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawArc(const Pen* pen, const Rect& rect, REAL startAngle, REAL sweepAngle);
  Status DrawCurve(const Pen* pen, const PointF* points, INT count);
  Status DrawCurve(const Pen* pen, const Point* points, INT count);
  Status DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension);
  Status DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension);
  Status DrawPath(const Pen* pen, const GraphicsPath* path);

  // Fills (brush). Polygons fill alternate unless told otherwise.
  Status FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode mode = FillModeAlternate);
  Status FillPolygon(const Brush* brush, const Point* points, INT count, FillMode mode = FillModeAlternate);
  Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL w, REAL h);
  Status FillRectangle(const Brush* brush, INT x, INT y, INT w, INT h);
  Status FillRectangle(const Brush* brush, const RectF& rect);
  Status FillRectangle(const Brush* brush, const Rect& rect);
  Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL w, REAL h);
  Status FillEllipse(const Brush* brush, INT x, INT y, INT w, INT h);
  Status FillEllipse(const Brush* brush, const RectF& rect);
  Status FillEllipse(const Brush* brush, const Rect& rect);
  Status FillPath(const Brush* brush, const GraphicsPath* path);

  // Text (UTF-16; length -1 means up to the terminating 0). At a point: the point is the top-left
  // corner of the text's box; nothing wraps or clips. In a layout rectangle of zero width and height:
  // the same at its corner. In a layout rectangle with a size: lines wrap at blanks (or inside a word
  // longer than the width) unless NoWrap is set, the format aligns each line in it (right-to-left
  // puts Near at the right edge; characters keep their order), and the text is clipped to it unless
  // NoClip is set. '\n' starts a new line. Trailing blanks take no room unless MeasureTrailingSpaces
  // is set. A line is 1/6 em of padding, the glyph advances (no kerning), 1/6 em of padding; lines
  // are the face's line spacing apart, the baseline one cell ascent below a line's top.
  Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const Brush* brush);
  Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                    const StringFormat* format, const Brush* brush);
  // The same for narrow CP1252 texts (0xB0 is the degree sign).
  Status DrawString(std::string_view cp1252, const Font* font, const PointF& origin, const Brush* brush);
  Status DrawString(std::string_view cp1252, const Font* font, const PointF& origin,
                    const StringFormat* format, const Brush* brush);
  Status DrawString(std::string_view cp1252, const Font* font, const RectF& layoutRect,
                    const StringFormat* format, const Brush* brush);

  // The box the text takes in world units (padding included), laid out as DrawString does; the
  // number of lines in linesFilled.
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                       const StringFormat* format, RectF* boundingBox, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                       const StringFormat* format, RectF* boundingBox) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                       RectF* boundingBox) const;
  Status MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                       RectF* boundingBox) const;
  Status MeasureString(std::string_view cp1252, const Font* font, const RectF& layoutRect,
                       const StringFormat* format, RectF* boundingBox) const;

 private:
  GraphicsImpl* impl_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Recording backend. Attach a Recorder to a DeviceContext and every Graphics call on it is logged.
// Device coordinates are GDI+ device pixels (pixel centres on integers), before the half-pixel offset.

enum class RecordKind : int32_t {
  CreateGraphics,
  DeleteGraphics,
  Clear,
  SetSmoothingMode,
  SetTextRenderingHint,
  SetPixelOffsetMode,
  ResetTransform,
  SetTransform,
  MultiplyTransform,
  TranslateTransform,
  ScaleTransform,
  RotateTransform,
  SetClipPath,
  SetClipRect,
  ResetClip,
  DrawLine,
  DrawLines,
  DrawPolygon,
  DrawRectangle,
  DrawEllipse,
  DrawArc,
  DrawCurve,
  DrawPath,
  FillPolygon,
  FillRectangle,
  FillEllipse,
  FillPath,
  DrawString,
  MeasureString,
};
const char* record_kind_name(RecordKind kind);

struct RecordedPen {
  ARGB color = 0;
  REAL width = 0;            // world units
  double device_width = 0;   // the width after the transform (largest stretch)
  DashStyle dash = DashStyleSolid;
  std::vector<double> dash_pattern;  // on/off lengths in world units (empty when solid)
  LineCap start_cap = LineCapFlat;
  LineCap end_cap = LineCapFlat;
  bool arrow_end = false;
  REAL arrow_height = 0, arrow_width = 0;  // in pen widths
  bool arrow_filled = false;
};

struct RecordedFont {
  std::string family;  // the name the family was created with
  REAL size = 0;       // as given
  REAL pixel_size = 0; // em size in world units
  INT style = 0;
  Unit unit = UnitPixel;
  bool available = false;
};

struct DrawRecord {
  RecordKind kind = RecordKind::Clear;
  Status status = Ok;
  int graphics = 0;   // 1, 2, ... per Graphics created on this recorder
  double transform[6] = {1, 0, 0, 1, 0, 0};  // world -> device at the call (after the change, for transform calls)
  SmoothingMode smoothing = SmoothingModeNone;
  PixelOffsetMode pixel_offset = PixelOffsetModeNone;
  TextRenderingHint text_hint = TextRenderingHintSystemDefault;

  bool has_pen = false;
  RecordedPen pen;
  bool has_brush = false;
  ARGB color = 0;  // brush colour, or the Clear colour; for pens the same as pen.color

  // Arguments: for lines, polylines, polygons and curves the points given; for rectangles, ellipses and
  // arcs the four corners of the rectangle (top-left, top-right, bottom-right, bottom-left); for text the
  // layout origin (and, for a layout rectangle, its other three corners); for paths the path's points.
  std::vector<PointF> world;
  std::vector<PointF> device;       // the same points through the transform
  std::vector<double> args;         // scale (sx, sy), translate (dx, dy), rotate (angle), rect (x, y, w, h),
                                    // arcs (x, y, w, h, start, sweep), curves (tension), fill mode
  // The outline that went to the rasteriser, flattened, in device coordinates (one entry per figure).
  std::vector<std::vector<PointF>> outline;
  std::vector<PointF> arrow_device;  // arrow head triangle (tip, left, right) when drawn

  // Text.
  std::string text;  // UTF-8
  bool has_font = false;
  RecordedFont font;
  bool has_format = false;
  INT format_flags = 0;
  StringAlignment alignment = StringAlignmentNear;
  StringAlignment line_alignment = StringAlignmentNear;
  RectF layout;           // the layout rectangle as given (zero size for a point)
  RectF text_box;         // the box the line occupies, world units (padding included)
  PointF baseline_world;  // where the first glyph's origin lies
  PointF baseline_device;

  // Clip in force for this call (for SetClip calls: the new clip).
  bool clipped = false;
  RectF clip_device_bounds;
  std::vector<std::vector<PointF>> clip_device;  // set only on SetClip records
};

class Recorder {
 public:
  // A deque, so pointers to records stay valid while later calls append.
  std::deque<DrawRecord> records;
  void clear() { records.clear(); }
  size_t size() const { return records.size(); }
  // The first DrawString record whose text (UTF-8) equals text; null when none.
  const DrawRecord* find_text(std::string_view text_utf8) const;
  // Every DrawString record whose text contains the part.
  std::vector<const DrawRecord*> find_texts_containing(std::string_view part_utf8) const;
  std::vector<const DrawRecord*> of_kind(RecordKind kind) const;
  int count(RecordKind kind) const;
  // Records whose status is not Ok.
  std::vector<const DrawRecord*> failures() const;
  // One line per record, for test failure messages.
  std::string dump() const;
};

std::string describe(const DrawRecord& record);

}  // namespace vyr::gdiplus

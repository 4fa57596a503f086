// Temporary bodies; the Cairo backend replaces them.
#include "platform/gdiplus/gdiplus.h"
#include "platform/win32/cp1252.h"

namespace vyr::gdiplus {

struct GraphicsImpl { Status last = Ok; };
Graphics::Graphics(HDC) : impl_(new GraphicsImpl) {}
Graphics::~Graphics() { delete impl_; }
Graphics* Graphics::FromHDC(HDC hdc) { return new Graphics(hdc); }
Status Graphics::GetLastStatus() const { Status s = impl_->last; impl_->last = Ok; return s; }
SmoothingMode Graphics::GetSmoothingMode() const { return SmoothingModeNone; }
TextRenderingHint Graphics::GetTextRenderingHint() const { return TextRenderingHintSystemDefault; }
PixelOffsetMode Graphics::GetPixelOffsetMode() const { return PixelOffsetModeNone; }
bool Graphics::IsClipEmpty() const { return false; }
Status Graphics::Clear(const Color& color) { return NotImplemented; }
Status Graphics::SetSmoothingMode(SmoothingMode mode) { return NotImplemented; }
Status Graphics::SetTextRenderingHint(TextRenderingHint hint) { return NotImplemented; }
Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode) { return NotImplemented; }
Status Graphics::ResetTransform() { return NotImplemented; }
Status Graphics::SetTransform(const Matrix* matrix) { return NotImplemented; }
Status Graphics::GetTransform(Matrix* matrix) const { return NotImplemented; }
Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) { return NotImplemented; }
Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) { return NotImplemented; }
Status Graphics::ScaleTransform(REAL sx, REAL sy, MatrixOrder order) { return NotImplemented; }
Status Graphics::RotateTransform(REAL angle, MatrixOrder order) { return NotImplemented; }
Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) { return NotImplemented; }
Status Graphics::SetClip(const RectF& rect, CombineMode mode) { return NotImplemented; }
Status Graphics::SetClip(const Rect& rect, CombineMode mode) { return NotImplemented; }
Status Graphics::ResetClip() { return NotImplemented; }
Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) { return NotImplemented; }
Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) { return NotImplemented; }
Status Graphics::DrawLine(const Pen* pen, const PointF& a, const PointF& b) { return NotImplemented; }
Status Graphics::DrawLine(const Pen* pen, const Point& a, const Point& b) { return NotImplemented; }
Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) { return NotImplemented; }
Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) { return NotImplemented; }
Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) { return NotImplemented; }
Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) { return NotImplemented; }
Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL w, REAL h) { return NotImplemented; }
Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT w, INT h) { return NotImplemented; }
Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) { return NotImplemented; }
Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect) { return NotImplemented; }
Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL w, REAL h) { return NotImplemented; }
Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT w, INT h) { return NotImplemented; }
Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect) { return NotImplemented; }
Status Graphics::DrawEllipse(const Pen* pen, const Rect& rect) { return NotImplemented; }
Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle) { return NotImplemented; }
Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT w, INT h, REAL startAngle, REAL sweepAngle) { return NotImplemented; }
Status Graphics::DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) { return NotImplemented; }
Status Graphics::DrawArc(const Pen* pen, const Rect& rect, REAL startAngle, REAL sweepAngle) { return NotImplemented; }
Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count) { return NotImplemented; }
Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count) { return NotImplemented; }
Status Graphics::DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension) { return NotImplemented; }
Status Graphics::DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension) { return NotImplemented; }
Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) { return NotImplemented; }
Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode mode) { return NotImplemented; }
Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode mode) { return NotImplemented; }
Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL w, REAL h) { return NotImplemented; }
Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT w, INT h) { return NotImplemented; }
Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) { return NotImplemented; }
Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) { return NotImplemented; }
Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL w, REAL h) { return NotImplemented; }
Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT w, INT h) { return NotImplemented; }
Status Graphics::FillEllipse(const Brush* brush, const RectF& rect) { return NotImplemented; }
Status Graphics::FillEllipse(const Brush* brush, const Rect& rect) { return NotImplemented; }
Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) { return NotImplemented; }
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const Brush* brush) { return NotImplemented; }
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const StringFormat* format, const Brush* brush) { return NotImplemented; }
Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect, const StringFormat* format, const Brush* brush) { return NotImplemented; }
Status Graphics::DrawString(std::string_view cp1252, const Font* font, const PointF& origin, const Brush* brush) { return NotImplemented; }
Status Graphics::DrawString(std::string_view cp1252, const Font* font, const PointF& origin, const StringFormat* format, const Brush* brush) { return NotImplemented; }
Status Graphics::DrawString(std::string_view cp1252, const Font* font, const RectF& layoutRect, const StringFormat* format, const Brush* brush) { return NotImplemented; }
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect, const StringFormat* format, RectF* boundingBox, INT* codepointsFitted, INT* linesFilled) const { return NotImplemented; }
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin, const StringFormat* format, RectF* boundingBox) const { return NotImplemented; }
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect, RectF* boundingBox) const { return NotImplemented; }
Status Graphics::MeasureString(const WCHAR* string, INT length, const Font* font, const PointF& origin, RectF* boundingBox) const { return NotImplemented; }
Status Graphics::MeasureString(std::string_view cp1252, const Font* font, const RectF& layoutRect, const StringFormat* format, RectF* boundingBox) const { return NotImplemented; }

FontFamily::FontFamily(const WCHAR* name) { init(name ? utf16_to_utf8(name) : std::string()); }
FontFamily::FontFamily(std::string_view name) { init(cp1252_to_utf8(name)); }
void FontFamily::init(std::string name) { name_ = std::move(name); face_index_ = -1; last_ = FontFamilyNotFound; }
Status FontFamily::GetLastStatus() const { Status s = last_; last_ = Ok; return s; }
Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) : size_(emSize), style_(style), unit_(unit) { if (family) family_ = family->name(); last_ = InvalidParameter; }
Status Font::GetLastStatus() const { Status s = last_; last_ = Ok; return s; }
REAL Font::pixel_size() const { return unit_ == UnitPoint ? size_ * 96.0f / 72.0f : size_; }
REAL Font::GetHeight(const Graphics*) const { return pixel_size() * 1.15f; }

}  // namespace vyr::gdiplus

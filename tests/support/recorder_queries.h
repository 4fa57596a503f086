// Questions the display tests ask of a recorder: the strokes and fills of a colour, a text at a
// point, a line between two points, and where a point of a rotated frame lands.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

// Records of a kind drawn with a pen (strokes) or a brush (fills) of the colour.
inline std::vector<const gdiplus::DrawRecord*> strokes_of(const gdiplus::Recorder& rec, gdiplus::RecordKind kind,
                                                          gdiplus::ARGB colour) {
  std::vector<const gdiplus::DrawRecord*> out;
  for (const gdiplus::DrawRecord& r : rec.records) {
    if (r.kind == kind && r.has_pen && r.pen.color == colour) out.push_back(&r);
  }
  return out;
}
inline std::vector<const gdiplus::DrawRecord*> fills_of(const gdiplus::Recorder& rec, gdiplus::RecordKind kind,
                                                        gdiplus::ARGB colour) {
  std::vector<const gdiplus::DrawRecord*> out;
  for (const gdiplus::DrawRecord& r : rec.records) {
    if (r.kind == kind && r.has_brush && r.color == colour) out.push_back(&r);
  }
  return out;
}

// The text s drawn with its top-left corner within tol of the device point (x, y), or null.
inline const gdiplus::DrawRecord* text_near_in(const gdiplus::Recorder& rec, const std::string& s, double x, double y,
                                               double tol) {
  for (const gdiplus::DrawRecord& r : rec.records) {
    if (r.kind == gdiplus::RecordKind::DrawString && r.text == s && !r.device.empty() &&
        std::fabs(r.device[0].X - x) <= tol && std::fabs(r.device[0].Y - y) <= tol) {
      return &r;
    }
  }
  return nullptr;
}
inline int text_count_in(const gdiplus::Recorder& rec, const std::string& s) {
  int n = 0;
  for (const gdiplus::DrawRecord& r : rec.records) n += r.kind == gdiplus::RecordKind::DrawString && r.text == s;
  return n;
}

// A line of the colour (either direction) with its ends within tol of the device points.
inline const gdiplus::DrawRecord* line_near_in(const gdiplus::Recorder& rec, gdiplus::ARGB colour, double x1, double y1,
                                               double x2, double y2, double tol) {
  const auto near = [&](const gdiplus::PointF& p, double x, double y) {
    return std::fabs(p.X - x) <= tol && std::fabs(p.Y - y) <= tol;
  };
  for (const gdiplus::DrawRecord* r : strokes_of(rec, gdiplus::RecordKind::DrawLine, colour)) {
    if (r->device.size() < 2) continue;
    if ((near(r->device[0], x1, y1) && near(r->device[1], x2, y2)) ||
        (near(r->device[0], x2, y2) && near(r->device[1], x1, y1))) {
      return r;
    }
  }
  return nullptr;
}

// Where the point (x, y) of a frame at (cx, cy) rotated by a degrees clockwise lands.
inline gdiplus::PointF rotated_point(double cx, double cy, double a, double x, double y) {
  const double r = a * 3.14159265358979323846 / 180.0;
  return gdiplus::PointF(static_cast<float>(cx + x * std::cos(r) - y * std::sin(r)),
                         static_cast<float>(cy + x * std::sin(r) + y * std::cos(r)));
}

}  // namespace vyr::test

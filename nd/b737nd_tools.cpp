#include "nd/b737nd_tools.h"

#include <cmath>
#include <vector>

#include "platform/win32/text.h"

namespace vyr::b737nd_tools {

void design_frame(gp::Graphics* g, const DisplayState& st) {
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width) / 244.0f, static_cast<float>(st.pixel_height) / 302.0f);
}

void centred_frame(gp::Graphics* g, const DisplayState& st, float cx, float cy) {
  design_frame(g, st);
  g->TranslateTransform(cx, cy);
}

MapFactors map_factors(const DisplayState& st) {
  MapFactors f;
  const double s = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  if (!(s > 0.0) || st.pixel_width <= 0 || st.pixel_height <= 0) return f;
  f.sx = s / 244.0;
  f.sy = s / 302.0;
  f.valid = true;
  return f;
}

void map_frame(gp::Graphics* g, const DisplayState& st, const MapFactors& f, double cy) {
  const double s = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  g->ResetTransform();
  if (!f.valid) return;
  g->ScaleTransform(static_cast<float>(st.pixel_width / s), static_cast<float>(st.pixel_height / s));
  g->TranslateTransform(static_cast<float>(122.0 * f.sx), static_cast<float>(cy * f.sy));
}

void line(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2, double y2) {
  g->DrawLine(&pen, saturate_i32(x1), saturate_i32(y1), saturate_i32(x2), saturate_i32(y2));
}

void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  g->DrawLines(&pen, v.data(), static_cast<gp::INT>(v.size()));
}

void fill(gp::Graphics* g, const gp::Brush& brush, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  g->FillPolygon(&brush, v.data(), static_cast<gp::INT>(v.size()));
}

FontTool::FontTool(const char* name, double size_px, bool bold)
    : family(std::string_view(name)),
      font(&family, static_cast<float>(size_px), bold ? gp::FontStyleBold : gp::FontStyleRegular, gp::UnitPixel) {}

void text(gp::Graphics* g, const FontTool& font, const gp::Brush& brush, std::string_view s, double x, double y) {
  if (s.empty()) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  g->DrawString(s, &font.font, gp::PointF(static_cast<float>(x), static_cast<float>(y)), &brush);
}

gp::Pen dashed_pen(gp::ARGB colour, double width) {
  gp::Pen p(gp::Color(colour), static_cast<float>(width));
  p.SetDashStyle(gp::DashStyleDash);
  return p;
}

}  // namespace vyr::b737nd_tools

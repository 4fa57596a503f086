#include <cmath>
#include <vector>

#include "nd/md80.h"
#include "platform/win32/text.h"

namespace vyr {
uint32_t md80_adf_pointer_on = 0;
}  // namespace vyr

namespace vyr::md80_tools {

void design_frame(gp::Graphics* g, const DisplayState& st) {
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width) / static_cast<float>(kMd80GridWidth),
                    static_cast<float>(st.pixel_height) / static_cast<float>(kMd80GridHeight));
}

void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle) {
  design_frame(g, st);
  g->TranslateTransform(static_cast<float>(cx), static_cast<float>(cy));
  if (angle != 0.0 && std::isfinite(angle)) g->RotateTransform(static_cast<float>(angle));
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

FontTool::FontTool(const char* name, double size_px)
    : family(std::string_view(name)),
      font(&family, static_cast<float>(size_px), gp::FontStyleBold, gp::UnitPixel) {}

void text(gp::Graphics* g, const FontTool& font, const gp::Brush& brush, std::string_view s, double x, double y) {
  if (s.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  g->DrawString(s, &font.font, gp::PointF(static_cast<float>(x), static_cast<float>(y)), &brush);
}

bool nav1_to(double relative_bearing, double heading, double obs) {
  double b = relative_bearing + heading;
  if (b >= 360.0) b -= 360.0;
  // The angle between station bearing and course the short way round (0..180): 355 against
  // 005 is 10 degrees, TO.
  double a = std::fmod(std::fabs(b - obs), 360.0);
  if (a > 180.0) a = 360.0 - a;
  return a < 90.0;
}

double wind_arrow_angle(double wind_direction, double heading) {
  double d = wind_direction + 180.0;
  if (d > 360.0) d -= 360.0;
  return d - heading;
}

}  // namespace vyr::md80_tools

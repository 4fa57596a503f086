#include <cmath>
#include <vector>

#include "frame/panel_services.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_state.h"
#include "platform/win32/text.h"

namespace vyr::c17mfd_tools {

void design_frame(gp::Graphics* g, const DisplayState& st) {
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width) / static_cast<float>(kC17GridWidth),
                    static_cast<float>(st.pixel_height) / static_cast<float>(kC17GridHeight));
}

void centred_frame(gp::Graphics* g, const DisplayState& st, double angle) {
  design_frame(g, st);
  g->TranslateTransform(static_cast<float>(c17mfd_center_x), static_cast<float>(c17mfd_center_y));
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

int32_t course_offset(double deviation) { return saturate_i32(deviation / 2.54); }
int32_t glideslope_offset(double deviation) { return saturate_i32(deviation / 3.175); }

bool nav1_to(double relative_bearing, double heading, double course) {
  const double d = std::remainder(relative_bearing + heading - course, 360.0);
  return std::fabs(d) < 90.0;
}

std::string nav1_station_ident_c17mfd() { return host_var_text(47, 8); }

}  // namespace vyr::c17mfd_tools

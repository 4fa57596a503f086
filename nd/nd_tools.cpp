/*
 * Wraps the GDI+ calls of displays that draw in design-grid units and computes two angles for
 * their pointers. A caller sets a frame first and then draws, since the shape functions leave the
 * transform alone. The angle functions touch no drawing state.
 */
#include "nd/nd_tools.h"

#include <cmath>
#include <vector>

#include "display/draw_frame.h"
#include "platform/win32/text.h"

namespace vyr::nd_tools {

void grid_frame(gp::Graphics* g, const DisplayState& st, int32_t grid_w, int32_t grid_h) {
  apply_grid_scale(g, st.pixel_width, st.pixel_height, grid_w, grid_h);
}

void centred_grid_frame(gp::Graphics* g, const DisplayState& st, int32_t grid_w, int32_t grid_h, double cx,
                        double cy, double angle) {
  grid_frame(g, st, grid_w, grid_h);
  g->TranslateTransform(static_cast<float>(cx), static_cast<float>(cy));
  // A NaN or infinite angle would spoil the whole transform, and with it everything drawn in this
  // frame.
  if (angle != 0.0 && std::isfinite(angle)) g->RotateTransform(static_cast<float>(angle));
}

void line(gp::Graphics* g, const gp::Pen& pen, double x1, double y1, double x2, double y2) {
  map_layer::line_i(g, pen, x1, y1, x2, y2);
}

void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  // The line stays open unless the caller repeats the first point at the end; polygon closes by
  // itself.
  g->DrawLines(&pen, v.data(), static_cast<gp::INT>(v.size()));
}

void polygon(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  g->DrawPolygon(&pen, v.data(), static_cast<gp::INT>(v.size()));
}

void fill(gp::Graphics* g, const gp::Brush& brush, std::initializer_list<gp::Point> points) {
  const std::vector<gp::Point> v(points);
  g->FillPolygon(&brush, v.data(), static_cast<gp::INT>(v.size()));
}

void text(gp::Graphics* g, const FontTool& font, const gp::Brush& brush, std::string_view s, double x, double y) {
  if (s.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  map_layer::text_at(g, s, font, brush, x, y);
}

bool nav1_course_to_station(double relative_bearing, double heading, double course) {
  // Relative bearing 350 at heading 20 gives 370, reduced to 10.
  double station = relative_bearing + heading;
  if (station >= 360.0) station -= 360.0;
  // The angle between station bearing and course the short way round (0..180): 355 against
  // 005 is 10 degrees, TO.
  double a = std::fmod(std::fabs(station - course), 360.0);
  if (a > 180.0) a = 360.0 - a;
  // Exactly 90 degrees counts as not towards the station, and so does a NaN input.
  return a < 90.0;
}

double wind_arrow_angle(double wind_direction, double heading) {
  // Wind from 270 gives 450, reduced to 90; at heading 100 the result is -10, which is a valid
  // rotation.
  double d = wind_direction + 180.0;
  if (d > 360.0) d -= 360.0;
  return d - heading;
}

}  // namespace vyr::nd_tools

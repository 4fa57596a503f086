/*
 * Shared helpers for EFS 50 drawing that set up grid coordinates, wrap GDI+ calls and turn
 * navigation readings into values fit to draw. grid_frame is the base of the coordinate helpers,
 * with centre_frame and clip_compass_circle building on it. The cross-track and bearing helpers
 * check for a waypoint or a usable signal before they compute, and their result tells when there
 * is none.
 */
#include "nd/efs50_tools.h"

#include <algorithm>

#include "display/colour.h"
#include "display/draw_frame.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "nd/efs50.h"

namespace vyr::efs50 {

// Cuts towards zero, so -3.7 becomes -3. The NaN test and the clamp must come before the cast,
// which is undefined for values an int32_t cannot hold.
int32_t pixel_offset(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int32_t>(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

gp::ARGB background_colour() {
  return colour_from_settings(efs50_bkgrd_color_red, efs50_bkgrd_color_green, efs50_bkgrd_color_blue);
}

void grid_frame(const DisplayState* st, gp::Graphics* g) {
  g->ResetTransform();
  apply_grid_scale(g, st->pixel_width, st->pixel_height, kEfs50GridWidth, kEfs50GridHeight);
}

void centre_frame(const DisplayState* st, gp::Graphics* g, double cx, double cy, double rot) {
  grid_frame(st, g);
  // GDI+ by default applies the later transform call to the points first, so translating before
  // rotating turns the element about (cx, cy) and not about the grid's corner.
  g->TranslateTransform(static_cast<gp::REAL>(cx), static_cast<gp::REAL>(cy));
  // A reading that is not a number leaves the element unrotated rather than failing the call.
  if (rot != 0.0 && std::isfinite(static_cast<gp::REAL>(rot))) g->RotateTransform(static_cast<gp::REAL>(rot));
}

void polyline(gp::Graphics* g, const gp::Pen& pen, std::initializer_list<gp::Point> pts) {
  g->DrawLines(&pen, pts.begin(), static_cast<gp::INT>(pts.size()));
}

void fill_polygon(gp::Graphics* g, gp::ARGB colour, std::initializer_list<gp::Point> pts) {
  gp::SolidBrush brush{gp::Color(colour)};
  g->FillPolygon(&brush, pts.begin(), static_cast<gp::INT>(pts.size()));
}

void line(gp::Graphics* g, const gp::Pen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  g->DrawLine(&pen, x1, y1, x2, y2);
}

void text(gp::Graphics* g, std::string_view s, const char* family, float size, gp::ARGB colour, float x,
          float y) {
  draw_text_at(g, s, family, size, 1, colour, x, y);
}

// Leaves both the unrotated grid frame and the clip in force, so the caller has to lift the clip.
// The circle has radius 100 about (129, 114).
void clip_compass_circle(const DisplayState* st, gp::Graphics* g) {
  grid_frame(st, g);
  gp::GraphicsPath path;
  path.AddEllipse(29, 14, 200, 200);
  g->SetClip(&path);
}

void aircraft_symbol(gp::Graphics* g, const gp::Pen& pen) {
  polyline(g, pen, {{0, -12}, {2, -8},  {2, -3},   {12, 3},  {12, 5},  {5, 3},   {2, 3},   {2, -3},
                    {2, 13},  {2, 13},  {5, 16},   {5, 18},  {1, 16},  {2, 13},  {1, 16},  {0, 17},
                    {-1, 16}, {-2, 13}, {-1, 16},  {-5, 18}, {-5, 16}, {-2, 13}, {-2, -3}, {-2, 3},
                    {-5, 3},  {-12, 5}, {-12, 3},  {-2, -3}, {-2, -8}, {0, -12}});
}

// Gives a finite angle's size from 0 to 180 without its sign: -350 becomes 10 and 190 becomes 170.
double fold_angle(double a) {
  a = std::fabs(a);
  if (std::isfinite(a)) a = std::fmod(a, 360.0);
  return a > 180.0 ? 360.0 - a : a;
}

bool fms_has_active_wpt() { return active_wpt_index != 999; }

bool leg_geometry_safe() {
  // The leg geometry reads the route around the active waypoint; a state outside the route
  // arrays is never handed to it.
  return active_wpt_index >= 0 && active_wpt_index <= active_route_last && active_route_last <= kRouteLastMax;
}

// A track side of 1 makes the result negative, so a distance of 7 with a limit of 5 returns -5.
// limit must not be negative, as std::clamp needs ordered bounds. Without an active waypoint the
// result is 1e-10, not exactly zero.
double fms_cross_track(double limit) {
  if (!fms_has_active_wpt()) return 1e-10;
  if (!leg_geometry_safe()) return 0.0;
  uint32_t wpt_side = 0, track_side = 0, heading_side = 0;
  double wpt_angle = 0.0, cross_track = 0.0, heading_angle = 0.0;
  active_leg_geometry(wpt_side, wpt_angle, track_side, cross_track, heading_side, heading_angle, 7);
  if (track_side == 1) cross_track = -cross_track;
  if (std::isnan(cross_track)) return 0.0;
  return std::clamp(cross_track, -limit, limit);
}

// The output is written only when the result is true. It is relative to the heading but not
// normalised: a relative bearing of 200 at heading 200 gives 400, then 40, and comes out as -160,
// the same direction.
bool bearing_pointer_angle(int32_t source, bool double_line, double* r) {
  switch (source) {
    case 1: {
      const double signal = double_line ? get_nav2_signal() : get_nav1_signal();
      if (!(signal > 0.0)) return false;
      double b = (double_line ? nav2_relative_bearing : nav1_relative_bearing) + heading_magnetic;
      if (b >= 360.0) b -= 360.0;
      *r = b - heading_magnetic;
      return true;
    }
    case 2:
      if (!fms_has_active_wpt()) return false;
      *r = bearing_to_active_wpt - heading_magnetic;
      return true;
    case 3:
      if (!(adf_signal > 1.0)) return false;
      *r = adf_relative_bearing + 360.0;
      return true;
    default:
      return false;
  }
}

// Keeps only the first word, ending at the next space or tab: AB CD gives AB.
std::string trimmed(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const size_t e = s.find_first_of(" \t", b);
  return s.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

}  // namespace vyr::efs50

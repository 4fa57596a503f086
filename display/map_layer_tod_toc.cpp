// TOD, TOC and constraint markers: the planned top of climb and top of descent, the VNAV target
// with its altitude, and the floating descent point from which the planned descent rate reaches
// the target altitude.
#include <algorithm>
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "flightplan/route.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"

namespace vyr {

namespace {

using namespace map_layer;

constexpr gp::ARGB kMarkerAmber = 0xFFE9B73Eu;
constexpr gp::ARGB kMarkerGreen = 0xFF00FA00u;
constexpr gp::ARGB kCircleGreen = 0xFF5BE5A7u;
constexpr gp::ARGB kPathBlue = 0xFF02A7EBu;

// The floating descent point: the distance flown while descending from the present altitude to
// the target altitude at the planned rate, measured back along the route from the target leg, or
// beyond the active waypoint back through the aircraft when the route runs out. A DISCO or THEN
// row has no position: the walk goes from the leg before it to the leg after it, and nothing is
// measured from one. False when there is no active waypoint, no usable descent rate, or the
// point lies beyond an active waypoint that has no position.
bool descent_point(double* lat, double* lon) {
  if (!has_active_wpt()) return false;
  if (!(planned_descent_rate > 0.0) || !std::isfinite(planned_descent_rate)) return false;
  const double d_total = (indicated_altitude - vnav_target_alt) / planned_descent_rate * descent_tas / 60.0;
  if (!std::isfinite(d_total)) return false;
  const auto placed = [](int32_t i) {
    return i >= 0 && i <= active_route_last && i <= kRouteLastMax && active_route[i].ident != "DISCO" &&
           active_route[i].ident != "THEN";
  };
  double sum = 0.0;
  // The walk stays on legs that exist, whatever the target index says.
  int32_t later = std::min<int32_t>(vnav_target_index, std::min(active_route_last, kRouteLastMax));
  while (later > active_wpt_index && !placed(later)) --later;
  for (int32_t k = later - 1; later > active_wpt_index && k >= active_wpt_index; --k) {
    if (!placed(k)) continue;
    double d = 0.0, b = 0.0;
    dist_brg(active_route[later].lat, active_route[later].lon, active_route[k].lat, active_route[k].lon, &d, &b);
    sum += d;
    if (sum >= d_total) {
      destination_point(active_route[later].lat, active_route[later].lon, b, d - (sum - d_total), *lat, *lon);
      return true;
    }
    later = k;
  }
  // The rest lies beyond the active waypoint, measured from it.
  if (!placed(active_wpt_index)) return false;
  double back = bearing_to_active_wpt + 180.0;
  if (back >= 360.0) back -= 360.0;
  const RouteLeg& wpt = active_route[active_wpt_index];
  destination_point(wpt.lat, wpt.lon, back + magnetic_variation, d_total - sum, *lat, *lon);
  return true;
}

}  // namespace

void draw_tod_toc_markers(gp::Graphics* g, int32_t radius_px, double range_nm, uint32_t centre_x, uint32_t centre_y,
                          uint32_t style, double sx, double sy, double ref_lat, double ref_lon, double map_up) {
  const KeepTransform keep_transform(g);
  if (g == nullptr || !map_range_usable(range_nm) || !usable_factor(sx) || !usable_factor(sy)) return;
  const bool style8 = style == 8;
  const double r = style8 ? static_cast<double>(radius_px) : std::trunc(static_cast<double>(radius_px) * sy);
  const double scale = r / range_nm;
  if (!std::isfinite(scale)) return;
  const int32_t cx = saturate_i32(static_cast<double>(centre_x));
  const int32_t cy = saturate_i32(static_cast<double>(centre_y));
  const auto project = [&](double lat, double lon, double* x, double* y) {
    double d = 0.0, b = 0.0;
    dist_brg(ref_lat, ref_lon, lat, lon, &d, &b);
    int32_t ix = 0, iy = 0;
    polar_to_screen_int(map_up, b, cx, cy, d * scale, &ix, &iy);
    if (style8) {
      *x = trunc_i32(ix * sx);
      *y = trunc_i32(iy * sy);
    } else {
      *x = ix;
      *y = iy;
    }
  };
  gp::Pen circle_pen = make_pen(kCircleGreen, sx);
  gp::Pen path_pen = make_pen(kPathBlue, 2.0 * sx);
  gp::Pen arrow_pen = make_pen(kPathBlue, 3.0 * sx);
  {
    gp::AdjustableArrowCap cap(3.0f, 3.0f, true);
    arrow_pen.SetCustomEndCap(&cap);
  }
  gp::SolidBrush green{gp::Color(kMarkerGreen)};
  gp::SolidBrush amber{gp::Color(kMarkerAmber)};
  LayerFont bold("Arial", 10.0 * sy, gp::FontStyleBold);
  const auto width_of = [&](const std::string& t) { return (static_cast<double>(t.size()) + 32.0) * sx; };

  // Floating descent point and VNAV target.
  if (style == 2 || style == 5 || show_floating_tod_bod_indicators == 1) {
    double plat = 0.0, plon = 0.0;
    if (descent_point(&plat, &plon) && indicated_altitude - 500.0 > vnav_target_alt) {
      double x = 0, y = 0;
      project(plat, plon, &x, &y);
      fill_ellipse_i(g, amber, x - 4.0 * sx, y - 5.0 * sx, 8.0 * sx, 8.0 * sy);
      const std::string t = "[TOD]";
      text_at(g, t, bold, amber, x - width_of(t), y - 8.0 * sy);
    }
    const bool at_toc = vnav_target_lat == toc_lat || vnav_target_lon == toc_lon;
    if (!(vnav_engaged == 1 && at_toc)) {
      double x = 0, y = 0;
      project(vnav_target_lat, vnav_target_lon, &x, &y);
      fill_ellipse_i(g, amber, x - 4.0 * sx, y - 5.0 * sy, 8.0 * sx, 8.0 * sy);
      std::string label;
      if (vnav_target_alt != static_cast<double>(cruise_altitude) || (toc_passed == 1 && tod_passed == 1)) {
        label = format_label(15, "[%.0f]", vnav_target_alt);
      } else if (vnav_engaged != 1) {
        label = toc_passed == 0 ? "[TOC]" : "[TOD]";
      }
      if (!label.empty()) {
        if (vnav_engaged != 1) {
          text_at(g, label, bold, amber, x - width_of(label), y - 8.0 * sy);
        } else {
          text_at(g, label, bold, amber, x + 7.0 * sx, y - 8.0 * sy);
        }
      }
    }
  }

  if (cruise_altitude <= 0) return;
  if (style8) {
    double x = 0, y = 0;
    if (toc_passed == 0) {
      project(toc_lat, toc_lon, &x, &y);
      ellipse_i(g, circle_pen, x - 3.0 * sx, y - 4.0 * sy, 6.0 * sx, 6.0 * sy);
      text_at(g, "T/C", bold, green, x + 8.0 * sx, y - 7.0 * sy);
    }
    project(tod_lat, tod_lon, &x, &y);
    ellipse_i(g, circle_pen, x - 3.0 * sx, y - 4.0 * sy, 6.0 * sx, 6.0 * sy);
    text_at(g, "T/D", bold, green, x + 8.0 * sx, y - 7.0 * sy);
  } else if (style == 9 || style == 10) {
    double x = 0, y = 0;
    if (toc_passed == 0) {
      project(toc_lat, toc_lon, &x, &y);
      const double x1 = x - 8.0 * sx, xa = x1 - 7.0 * sx;
      line_i(g, path_pen, x1 - 20.0 * sx, y - 7.0 * sy, xa, y);
      line_i(g, path_pen, xa, y, x1, y);
      if (style == 10) {
        line_i(g, arrow_pen, x1 + 3.0 * sx, y, x1 + 8.0 * sx, y);
      } else {
        line_i(g, path_pen, x1, y, x1, y - 3.0 * sx);
        line_i(g, path_pen, x1, y, x1, y + 3.0 * sx);
        line_i(g, path_pen, x1, y - 4.0 * sx, x1 + 8.0 * sx, y);
        line_i(g, path_pen, x1, y + 4.0 * sx, x1 + 8.0 * sx, y);
      }
    }
    project(tod_lat, tod_lon, &x, &y);
    const double x1 = x - 8.0 * sx, xa = x1 - 7.0 * sx, yb = y - 8.0 * sy;
    line_i(g, path_pen, x1 - 20.0 * sx, yb, xa, yb);
    line_i(g, path_pen, xa, yb, x1, y - 6.0 * sy);
    if (style == 10) {
      line_i(g, arrow_pen, x1 + 3.0 * sx, y - 4.0 * sy, x1 + 8.0 * sx, y);
    } else {
      line_i(g, path_pen, x1, y - 6.0 * sy, x1 + 3.0 * sx, y - 10.0 * sy);
      line_i(g, path_pen, x1, y - 6.0 * sy, x1 - 3.0 * sx, y - 2.0 * sy);
      line_i(g, path_pen, x1 + 3.0 * sx, y - 10.0 * sy, x1 + 8.0 * sx, y);
      line_i(g, path_pen, x1 - 3.0 * sx, y - 2.0 * sy, x1 + 8.0 * sx, y);
    }
  } else if (vnav_engaged == 1) {
    double x = 0, y = 0;
    project(toc_lat, toc_lon, &x, &y);
    fill_ellipse_i(g, green, x - 4.0 * sx, y - 5.0 * sy, 8.0 * sx, 8.0 * sy);
    const std::string toc = "[TOC]";
    text_at(g, toc, bold, green, x - width_of(toc), y - 8.0 * sy);
    project(tod_lat, tod_lon, &x, &y);
    fill_ellipse_i(g, green, x - 4.0 * sx, y - 5.0 * sy, 8.0 * sx, 8.0 * sy);
    const std::string tod = "[TOD]";
    text_at(g, tod, bold, green, x - width_of(tod), y - 8.0 * sy);
  }
}

}  // namespace vyr

/*
 * Converts bearings and distances into screen points and computes the scale factors that map
 * layers draw with. The polar functions build on sin_cos_deg, and the integer one rounds off the
 * result of the floating one. The two layer-space builders reach the same design-to-pixel ratio by
 * different splits between point factors and world scale, and report unusable input through the
 * valid flag.
 */
#include "display/projection.h"

#include <cmath>

#include "display/display_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {
constexpr double kRadPerDeg = 3.14159265358979323846 / 180.0;
}

void sin_cos_deg(double deg, double* sin_out, double* cos_out) {
  if (!std::isfinite(deg)) {
    *sin_out = NAN;
    *cos_out = NAN;
    return;
  }
  // fmod is exact; the quarter-turn split keeps the remainder within +-45 degrees.
  const double r = std::fmod(deg, 360.0);
  // q runs from -4 to 4 and names the nearest quarter turn. For 100 degrees q is 1 and rem is 10,
  // so the sine is cos 10 and the cosine is -sin 10.
  const double q = std::nearbyint(r / 90.0);
  const double rem = r - q * 90.0;
  const double s = std::sin(rem * kRadPerDeg);
  const double c = std::cos(rem * kRadPerDeg);
  int quarter = static_cast<int>(q) % 4;
  // The remainder of a negative number is negative in C++: -90 degrees gives -1, which becomes 3
  // and yields sine -1 and cosine 0.
  if (quarter < 0) quarter += 4;
  switch (quarter) {
    case 0: *sin_out = s; *cos_out = c; break;
    case 1: *sin_out = c; *cos_out = -s; break;
    case 2: *sin_out = -s; *cos_out = -c; break;
    default: *sin_out = -c; *cos_out = s; break;
  }
}

void polar_to_screen(double map_up_deg, double bearing_deg, double origin_x, double origin_y,
                     double distance_px, double* x, double* y) {
  double s = 0, c = 0;
  // Only the angle relative to the map's top matters: bearing 120 with map_up 30 is 90, so the
  // point lies straight to the right of the origin.
  sin_cos_deg(bearing_deg - map_up_deg, &s, &c);
  *x = origin_x + distance_px * s;
  *y = origin_y - distance_px * c;
}

void polar_to_screen_int(double map_up_deg, double bearing_deg, int32_t origin_x, int32_t origin_y,
                         double distance_px, int32_t* x, int32_t* y) {
  double fx = 0, fy = 0;
  // The origin is added before truncation, so 100 with an offset of -0.5 gives 99, not 100.
  polar_to_screen(map_up_deg, bearing_deg, origin_x, origin_y, distance_px, &fx, &fy);
  *x = saturate_i32(fx);
  *y = saturate_i32(fy);
}

bool map_range_usable(double range_nm) { return std::isfinite(range_nm) && range_nm > 0.0; }

bool map_scale(double radius_px, double range_nm, double* px_per_nm) {
  *px_per_nm = 0.0;
  if (!map_range_usable(range_nm) || !std::isfinite(radius_px)) return false;
  const double scale = radius_px / range_nm;
  // A tiny but positive range can still overflow the division.
  if (!std::isfinite(scale)) return false;
  *px_per_nm = scale;
  return true;
}

MapLayerSpace map_layer_space(int32_t w, int32_t h, double grid_w, double grid_h, double centre_x,
                              double centre_y) {
  MapLayerSpace space;
  // The negated comparisons also reject NaN, and the space returned here has all factors at zero.
  if (w <= 0 || h <= 0 || !(grid_w > 0.0) || !(grid_h > 0.0) || !std::isfinite(grid_w) ||
      !std::isfinite(grid_h) || !std::isfinite(centre_x) || !std::isfinite(centre_y))
    return space;
  // In double: w + h of two large i32 values must not overflow.
  const double s = static_cast<double>(w) + static_cast<double>(h);
  // The factors cancel to pixels per design unit: 800 by 600 on a 400 by 300 grid gives sx = 3.5
  // and scale_x = 0.571, together 2.
  space.sx = s / grid_w;
  space.sy = s / grid_h;
  space.scale_x = w / s;
  space.scale_y = h / s;
  space.translate_x = centre_x * space.sx;
  space.translate_y = centre_y * space.sy;
  space.origin_x = 0;
  space.origin_y = 0;
  // The factors stay filled in even when this is false, so callers must test valid before using
  // them.
  space.valid = std::isfinite(space.sx) && std::isfinite(space.sy) &&
                std::isfinite(space.translate_x) && std::isfinite(space.translate_y);
  return space;
}

MapLayerSpace map_layer_space(const DisplayState& state, double grid_w, double grid_h,
                              double centre_x, double centre_y) {
  return map_layer_space(state.pixel_width, state.pixel_height, grid_w, grid_h, centre_x, centre_y);
}

MapLayerSpace p1000_map_layer_space(int32_t w, int32_t h, double grid_w, double grid_h,
                                    double centre_x, double centre_y) {
  MapLayerSpace space;
  if (w <= 0 || h <= 0 || !(grid_w > 0.0) || !(grid_h > 0.0) || !std::isfinite(grid_w) ||
      !std::isfinite(grid_h) || !std::isfinite(centre_x) || !std::isfinite(centre_y))
    return space;
  // For 800 pixels on a 400 grid sx is 4, and the 0.5 world scale brings that back to 2 pixels per
  // unit.
  space.sx = 2.0 * w / grid_w;
  space.sy = 2.0 * h / grid_h;
  space.scale_x = 0.5;
  space.scale_y = 0.5;
  space.translate_x = 0;
  space.translate_y = 0;
  space.origin_x = saturate_i32(centre_x * space.sx);
  space.origin_y = saturate_i32(centre_y * space.sy);
  // The origins need no test because saturation keeps them in the integer range.
  space.valid = std::isfinite(space.sx) && std::isfinite(space.sy);
  return space;
}

}  // namespace vyr

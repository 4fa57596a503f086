// Placing map points on the screen: bearing and distance from a map centre to screen
// coordinates, the map scale, and the shared map-layer coordinate space.
#pragma once
#include <cstdint>

namespace vyr {

struct DisplayState;

// Sine and cosine of an angle in degrees. The angle is reduced exactly to a quarter turn first, so
// whole quarter turns give exact 0 and +-1 and angles mirrored about a quarter turn give mirrored
// results.
void sin_cos_deg(double deg, double* sin_out, double* cos_out);

// The point distance_px away from (origin_x, origin_y) in the direction bearing_deg on a map whose
// top points to map_up_deg (bearings clockwise from north, y growing downwards):
// x = origin_x + d sin(bearing - map_up), y = origin_y - d cos(bearing - map_up).
void polar_to_screen(double map_up_deg, double bearing_deg, double origin_x, double origin_y,
                     double distance_px, double* x, double* y);

// The same with integer origins; each result is truncated toward zero and saturated to the i32
// range (NaN gives 0).
void polar_to_screen_int(double map_up_deg, double bearing_deg, int32_t origin_x, int32_t origin_y,
                         double distance_px, int32_t* x, int32_t* y);

// A map range that a map layer can draw with: finite and above 0.
bool map_range_usable(double range_nm);

// Design pixels per nautical mile (radius / range). Returns false, and leaves *px_per_nm at 0, when
// the range cannot be drawn or the result is not finite; the caller then draws no map layer.
bool map_scale(double radius_px, double range_nm, double* px_per_nm);

// The coordinate space of the shared map layers: the world transform is reset, scaled by
// (scale_x, scale_y) and translated (prepend order) by (translate_x, translate_y); a point dx, dy
// design pixels from the map centre is drawn at (dx * sx, dy * sy).
struct MapLayerSpace {
  double sx = 0;
  double sy = 0;
  double scale_x = 0;
  double scale_y = 0;
  double translate_x = 0;
  double translate_y = 0;
  // The P1000 variant projects around an integer origin instead of translating.
  int32_t origin_x = 0;
  int32_t origin_y = 0;
  bool valid = false;
};

// The map layer space for a surface of w by h pixels, a design grid of grid_w by grid_h and the
// map centre (centre_x, centre_y) in design coordinates. Invalid (valid false) when the sizes give
// no usable factors (an empty surface, a zero grid, results not finite).
MapLayerSpace map_layer_space(int32_t w, int32_t h, double grid_w, double grid_h, double centre_x,
                              double centre_y);
MapLayerSpace map_layer_space(const DisplayState& state, double grid_w, double grid_h,
                              double centre_x, double centre_y);

// The P1000 MFD variant: scaled by 0.5 both ways, sx = 2w / W, sy = 2h / H, nothing translated,
// projection origin the map centre (centre_x * sx, centre_y * sy) truncated to integers.
MapLayerSpace p1000_map_layer_space(int32_t w, int32_t h, double grid_w, double grid_h,
                                    double centre_x, double centre_y);

}  // namespace vyr

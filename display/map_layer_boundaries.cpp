// ATC boundary layer: the airspace outlines of atc_bdry.txt as thin olive lines around the
// aircraft, each with its type at its centre.
#include <algorithm>
#include <cmath>

#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/atc_boundaries.h"
#include "nd/nd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

constexpr gp::ARGB kBoundaryColour = 0xFF979700u;

// These three wide oceanic areas have their first point far from where they are flown.
bool is_wide_boundary(const std::string& name) {
  return name == "YM00142" || name == "YB00001" || name == "NZ00084";
}

}  // namespace

// Draws in the transform that is current on entry, with the aircraft at the given centre.
// radius_px is the length that stands for range_nm, so a radius of 200 at 40 nm gives a scale of 5
// per nm.
void draw_atc_boundaries(gp::Graphics* g, int32_t radius_px, uint32_t centre_x, uint32_t centre_y, double range_nm,
                         double map_up_deg) {
  const KeepTransform keep_transform(g);
  if (g == nullptr || !map_range_usable(range_nm)) return;
  const double scale = static_cast<double>(radius_px) / range_nm;
  // Dividing by a very small range can overflow to infinity, and no usable coordinates would
  // follow from that.
  if (!std::isfinite(scale)) return;
  // The outlines are loaded on demand: the first draw that gets this far with the flag still 0
  // pays for the load.
  if (atc_boundaries_loaded == 0) load_atc_boundaries();
  gp::Pen pen = make_pen(kBoundaryColour, 1.0);
  gp::SolidBrush brush{gp::Color(kBoundaryColour)};
  LayerFont font("QV Arial", 14.0, gp::FontStyleBold);
  // The centre arrives unsigned; values past the i32 range saturate rather than wrap.
  const int32_t cx = saturate_i32(static_cast<double>(centre_x));
  const int32_t cy = saturate_i32(static_cast<double>(centre_y));
  // Entries count from 1, so a full table is read up to the index equal to its capacity. The
  // points of an entry follow the same scheme.
  const int32_t count = std::min(atc_boundary_count, atc_boundary_capacity);
  for (int32_t i = 1; i <= count; ++i) {
    const AtcBoundary& bdry = atc_boundaries[i];
    const int32_t points = std::min(bdry.point_count, atc_boundary_point_capacity);
    bool skipped = false;
    int32_t last_x = 0, last_y = 0;
    for (int32_t k = 1; k <= points; ++k) {
      double d = 0.0, b = 0.0;
      dist_brg(aircraft_lat, aircraft_lon, bdry.points[k].latitude, bdry.points[k].longitude, &d, &b);
      // Only the first point decides whether the whole outline is near enough. The comparisons are
      // negated so that a distance that is not a number counts as far: exactly 1000 nm is still
      // drawn, 1000.1 is not, unless the name is one of the wide areas.
      if (k == 1) {
        const bool far = is_wide_boundary(bdry.name) ? !(d < 5000.0) : !(d <= 1000.0);
        if (far) {
          // Leaving the point loop is not enough, because the label after it must be left out too.
          skipped = true;
          break;
        }
      }
      int32_t x = 0, y = 0;
      polar_to_screen_int(map_up_deg, b, cx, cy, d * scale, &x, &y);
      // Each line joins a point to the one before it. No closing line is added, so an outline
      // closes only when its last point repeats the first.
      if (k >= 2) g->DrawLine(&pen, last_x, last_y, x, y);
      last_x = x;
      last_y = y;
    }
    // An entry without points never sets skipped, so its label is still drawn at its centre.
    if (skipped) continue;
    double d = 0.0, b = 0.0;
    dist_brg(aircraft_lat, aircraft_lon, bdry.center_latitude, bdry.center_longitude, &d, &b);
    int32_t x = 0, y = 0;
    polar_to_screen_int(map_up_deg, b, cx, cy, d * scale, &x, &y);
    // The type is cut to 3 characters and starts 15 units left of the centre point.
    text_at(g, label_of(bdry.type, 3), font, brush, static_cast<double>(x) - 15.0, y);
  }
}

namespace {

// The grid scale comes before the translation, so the centre is given in grid units: 122 in a grid
// 244 wide is the middle at any window size. The origin then lies on the aircraft, which is why
// the centre passed on is 0, 0.
void boundaries_in_grid(DisplayState* state, gp::Graphics* g, int32_t grid_w, int32_t grid_h, double centre_x,
                        double centre_y, int32_t radius_px, double range_nm, double map_up) {
  if (state == nullptr || g == nullptr || !map_range_usable(range_nm)) return;
  if (state->pixel_width <= 0 || state->pixel_height <= 0) return;
  apply_grid_scale(g, state->pixel_width, state->pixel_height, grid_w, grid_h);
  g->TranslateTransform(static_cast<float>(centre_x), static_cast<float>(centre_y));
  draw_atc_boundaries(g, radius_px, 0, 0, range_nm, map_up);
}

}  // namespace

// The guard restores the caller's transform after the scaling and shifting below. All five
// displays here share the switch nd_boundaries_on. Modes 6 and 7 place the aircraft higher on the
// page, and mode 7 also puts north up instead of the true heading.
void draw_boundaries_b737nd(DisplayState* state, gp::Graphics* g) {
  const KeepTransform keep_transform(g);
  if (nd_boundaries_on != 1) return;
  const double centre_y = (b737nd_mode == 6 || b737nd_mode == 7) ? 171.0 : 249.0;
  boundaries_in_grid(state, g, 244, 302, 122, centre_y, b737nd_radius_px, b737nd_range,
                     b737nd_mode == 7 ? 0.0 : heading_true);
}

void draw_boundaries_md11nd(DisplayState* state, gp::Graphics* g) {
  const KeepTransform keep_transform(g);
  if (nd_boundaries_on != 1) return;
  // The centre comes from the display's own variables rather than constants, so the outlines move
  // with it when it changes.
  boundaries_in_grid(state, g, 240, 258, md11nd_center_x, md11nd_center_y, md11nd_radius_px, md11nd_range,
                     md11nd_mode == 2 ? 0.0 : heading_true);
}

void draw_boundaries_md80(DisplayState* state, gp::Graphics* g) {
  const KeepTransform keep_transform(g);
  if (nd_boundaries_on != 1) return;
  boundaries_in_grid(state, g, 266, 232, md80_center_x, md80_center_y, md80_radius_px, md80_range,
                     md80_mode == 2 ? 0.0 : heading_true);
}

void draw_boundaries_du1000(DisplayState* state, gp::Graphics* g) {
  const KeepTransform keep_transform(g);
  if (nd_boundaries_on != 1) return;
  const bool plan = du1000_mode == 2;
  // 159 and 155 are half of the 318 by 310 grid, so plan mode centres the aircraft; otherwise it
  // sits low, at 272, leaving more room ahead.
  boundaries_in_grid(state, g, 318, 310, 159, plan ? 155 : 272, du1000_radius_px, du1000_range,
                     plan ? 0.0 : heading_true);
}

void draw_boundaries_pl4mfd(DisplayState* state, gp::Graphics* g) {
  const KeepTransform keep_transform(g);
  if (nd_boundaries_on != 1) return;
  const bool plan = pl4mfd_mode == 2;
  // The grid is 285 high here, so the plan centre of 155 lies a little below its middle.
  boundaries_in_grid(state, g, 247, 285, 123, plan ? 155 : 220, pl4mfd_radius_px, pl4mfd_range,
                     plan ? 0.0 : heading_true);
}

}  // namespace vyr

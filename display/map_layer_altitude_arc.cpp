// Level-off arc: while the autopilot descends to its selected altitude, a short arc ahead of the
// aircraft symbol at the distance covered before the selected altitude is reached.
#include <cmath>

#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

struct ArcMember {
  int32_t grid_w = 0, grid_h = 0;
  double centre_x = 0, centre_y = 0;
  double x0 = 0, w = 0;
  double start = 220, sweep = 100;
  gp::ARGB colour = 0xFF00FA00u;
  bool caller_base = false;  // P1000: the caller set the grid scale; it is put back afterwards
};

void draw_arc(DisplayState* state, gp::Graphics* g, double px_per_nm, const ArcMember& m) {
  if (state == nullptr || g == nullptr || !usable_factor(px_per_nm)) return;
  if (state->pixel_width <= 0 || state->pixel_height <= 0) return;
  // The level-off distance divides by the vertical speed; only a descent gives an arc.
  if (!(vertical_speed < 0.0) || !std::isfinite(vertical_speed)) return;
  gp::Pen pen = make_pen(m.colour, 2.0);
  // The P1000's caller set this same grid scale as its base; the others set it here.
  apply_grid_scale(g, state->pixel_width, state->pixel_height, m.grid_w, m.grid_h);
  g->TranslateTransform(static_cast<float>(m.centre_x), static_cast<float>(m.centre_y));
  const int32_t d =
      trunc_i32((indicated_altitude - ap_altitude_bug) / vertical_speed * (ground_speed / 60.0) * px_per_nm);
  arc_i(g, pen, m.x0, d, m.w, m.w, m.start, m.sweep);
  if (m.caller_base) apply_grid_scale(g, state->pixel_width, state->pixel_height, m.grid_w, m.grid_h);
}

}  // namespace

void draw_altitude_arc_b737nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  draw_arc(state, g, px_per_nm, {244, 302, 122, static_cast<double>(b737nd_center_y), -108, 217, 240, 60});
}

void draw_altitude_arc_md11nd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  draw_arc(state, g, px_per_nm,
           {240, 258, static_cast<double>(md11nd_center_x), static_cast<double>(md11nd_center_y), -75, 150});
}

void draw_altitude_arc_efs50(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  const double centre_y = (efs50_mode == 2 || efs50_mode == 3) ? 114.0 : 190.0;
  ArcMember m{266, 230, 129, centre_y, -45, 90};
  m.colour = 0xFF25C817u;
  draw_arc(state, g, px_per_nm, m);
}

void draw_altitude_arc_md80(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  draw_arc(state, g, px_per_nm,
           {266, 232, static_cast<double>(md80_center_x), static_cast<double>(md80_center_y), -75, 150});
}

void draw_altitude_arc_c17mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  draw_arc(state, g, px_per_nm,
           {246, 241, static_cast<double>(c17mfd_center_x), static_cast<double>(c17mfd_center_y), -75, 150});
}

void draw_altitude_arc_pl4mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  draw_arc(state, g, px_per_nm, {247, 285, 123, 220, -45, 90});
}

void draw_altitude_arc_p1000mfd(DisplayState* state, gp::Graphics* g, double px_per_nm) {
  const KeepTransform keep_transform(g);
  ArcMember m{272, 314, static_cast<double>(p1000mfd_center_x), static_cast<double>(p1000mfd_center_y), -53, 105};
  m.colour = 0xFF5BE5A7u;
  m.caller_base = true;
  draw_arc(state, g, px_per_nm, m);
}

}  // namespace vyr

// Holding pattern layer: the racetrack of the guided hold at its fix, along its
// inbound course; the EFS 50 joins the pattern points that guidance lays out instead.
#include <cmath>

#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "guidance/fms_state.h"
#include "guidance/traffic_pattern.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace {

using namespace map_layer;

// Draws the hold that guidance is flying onto the map of each supported display. An entry point
// saves the transform, fetches the hold and leaves without drawing when there is none or when the
// range or scale is unusable. It then turns the fix into a distance and bearing from the map
// reference, projects that to the screen, moves the frame there, turns it to the inbound course
// and draws the racetrack around the new origin. The EFS 50 instead projects five stored positions
// and connects them with lines and two arcs. Nothing is kept between calls; the hold list,
// headings and modes are read afresh.
constexpr gp::ARGB kHoldMagenta = 0xFFFF13D5u;

// The hold the maps show: the one guidance flies, a committed hold of the active route.
const HoldEntry* shown_hold() {
  // Only an index above 0 counts as a hold, so entry 0 is never shown. The pointer refers into
  // hold_list itself, and callers must test it for null before use.
  const int32_t guided = guided_hold();
  return guided > 0 ? &hold_list[guided] : nullptr;
}

// The racetrack in the current (translated and rotated) frame: -y along the inbound course, +x
// to its right. L is the leg length in frame units; width_factor sizes the turns (0.5 or 0.75).
void draw_racetrack(gp::Graphics* g, const gp::Pen& pen, double leg, bool right, double width_factor,
                    double near_left) {
  // With a leg of 40 and a factor of 0.5, w is 20: a right-hand pattern has its second straight at
  // x = 20, a left-hand one at x = -20. Both straights run from y = -8 to y = 32, one full leg.
  const double w = width_factor * leg;
  const double side = right ? w : -w;
  // An arc box is placed by its left edge, so a left-hand pattern starts it at -w to span from the
  // outer straight back to x = 0.
  const double a = right ? 0.0 : -w;
  // near_left counts only for left turns; a right turn takes 0.66 whatever the caller passes.
  const double b = right ? 0.66 : near_left;
  line_i(g, pen, 0, 0, 0, -0.2 * leg);
  line_i(g, pen, side, -0.2 * leg, side, 0.8 * leg);
  line_i(g, pen, 0, 0.8 * leg, 0, 0);
  // Angles run clockwise from +x, so 180 sweeping 180 gives the upper half of the box, closing the
  // end beyond the fix. The next arc starts at 0 and gives the lower half, closing the end where
  // the inbound leg begins.
  arc_i(g, pen, a, -0.3 * leg, w, 0.25 * leg, 180.0, 180.0);
  arc_i(g, pen, a, b * leg, w, 0.25 * leg, 0.0, 180.0);
}

// A member drawn in a map layer space: the fix is projected from the reference around the
// origin, the frame translated there (design offsets times fx, fy) and rotated.
void racetrack_in_space(gp::Graphics* g, const HoldEntry& hold, double ref_lat, double ref_lon, double map_up,
                        double origin_x, double origin_y, double fx, double fy, double px_per_nm, double rotation,
                        double width_factor, bool line_from_centre) {
  double d = 0.0, b = 0.0;
  // Point 0 of the hold is its fix, the origin of the racetrack.
  dist_brg(ref_lat, ref_lon, hold.points[0].lat, hold.points[0].lon, &d, &b);
  double x = 0.0, y = 0.0;
  polar_to_screen(map_up, b, origin_x, origin_y, d * px_per_nm, &x, &y);
  gp::Pen pen = make_pen(kHoldMagenta, 2.0 * fx);
  const int32_t tx = trunc_i32(x * fx), ty = trunc_i32(y * fy);
  // This has to come before the translation, while (0, 0) is still the origin of the map frame
  // rather than the fix.
  if (line_from_centre) g->DrawLine(&pen, 0, 0, tx, ty);
  // Translating first and rotating second makes the pattern turn about the fix; the other order
  // would swing the fix itself around the map origin.
  g->TranslateTransform(static_cast<float>(x * fx), static_cast<float>(y * fy));
  g->RotateTransform(static_cast<float>(rotation));
  // Length and width both derive from the leg scaled by fy alone, so the racetrack keeps its
  // proportions when fx and fy differ.
  draw_racetrack(g, pen, hold.leg_nm * px_per_nm * fy, hold.turn == 1, width_factor, 0.61);
}

// The finite and above 0 test on the factors keeps NaN, infinite or zero scales out of the
// projection and the pen width.
bool usable(gp::Graphics* g, double fx, double fy, double px_per_nm) {
  return g != nullptr && usable_factor(fx) && usable_factor(fy) && usable_factor(px_per_nm);
}

// A plan format centres on the plan leg, the others on the aircraft.
void map_reference(bool plan, double* lat, double* lon) {
  if (plan) {
    plan_centre(lat, lon);
  } else {
    aircraft_position(lat, lon);
  }
}

// The MD-11 ND and MD-80 EHSI: the caller set the space; the racetrack turns by the map-up angle.
void racetrack_in_caller_space(gp::Graphics* g, double range, bool plan, int32_t origin_x, int32_t origin_y,
                               double fx, double fy, double px_per_nm) {
  // This can stand ahead of the null check on g because it accepts null itself, and from here on
  // every return restores the caller's transform.
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  if (hold == nullptr || !map_range_usable(range) || !usable(g, fx, fy, px_per_nm)) return;
  double ref_lat = 0, ref_lon = 0;
  map_reference(plan, &ref_lat, &ref_lon);
  // Position and course are turned by this one angle. In plan it is 0, so the course is used
  // unchanged; otherwise an inbound course of 090 on a true heading of 030 turns the pattern by 60
  // degrees.
  const double map_up = plan ? 0.0 : heading_true;
  racetrack_in_space(g, *hold, ref_lat, ref_lon, map_up, origin_x, origin_y, fx, fy, px_per_nm,
                     hold->inbound_course - map_up, 0.5, false);
}

}  // namespace

void draw_holding_b737nd(DisplayState* state, gp::Graphics* g, int32_t centre_x, int32_t centre_y,
                         double px_per_nm) {
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  if (hold == nullptr || state == nullptr || !map_range_usable(b737nd_range)) return;
  const MapLayerSpace space = map_layer_space(*state, 244, 302, 0, 0);
  if (!space.valid || !usable(g, space.sx, space.sy, px_per_nm)) return;
  apply_map_layer_space(g, space);
  g->RotateTransform(0.0f);
  // The space was made with a 0, 0 offset, so the map centre enters as the origin of the
  // projection instead. This display has no plan case here and measures from the aircraft in every
  // mode.
  racetrack_in_space(g, *hold, aircraft_lat, aircraft_lon, heading_true, centre_x, centre_y, space.sx, space.sy,
                     px_per_nm, hold->inbound_course - heading_magnetic, 0.5, false);
}

void draw_holding_pl4mfd(DisplayState* state, gp::Graphics* g, int32_t origin_x, int32_t origin_y,
                         double px_per_nm) {
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  if (hold == nullptr || state == nullptr || !map_range_usable(pl4mfd_range)) return;
  const bool plan = pl4mfd_mode == 2;
  // The vertical offset depends on the mode, 155 in plan and 220 otherwise, so the mode must be
  // known before the space is built.
  const MapLayerSpace space = map_layer_space(*state, 247, 285, 123, plan ? 155 : 220);
  if (!space.valid || !usable(g, space.sx, space.sy, px_per_nm)) return;
  apply_map_layer_space(g, space);
  double ref_lat = 0, ref_lon = 0;
  map_reference(plan, &ref_lat, &ref_lon);
  racetrack_in_space(g, *hold, ref_lat, ref_lon, plan ? 0.0 : heading_true, origin_x, origin_y, space.sx, space.sy,
                     px_per_nm, plan ? hold->inbound_course : hold->inbound_course - heading_magnetic, 0.5, true);
}

void draw_holding_md11nd(DisplayState*, gp::Graphics* g, int32_t origin_x, int32_t origin_y, double fx, double fy,
                         double px_per_nm) {
  racetrack_in_caller_space(g, md11nd_range, md11nd_mode == 2, origin_x, origin_y, fx, fy, px_per_nm);
}

void draw_holding_md80(DisplayState*, gp::Graphics* g, int32_t origin_x, int32_t origin_y, double fx, double fy,
                       double px_per_nm) {
  racetrack_in_caller_space(g, md80_range, md80_mode == 2, origin_x, origin_y, fx, fy, px_per_nm);
}

void draw_holding_c17mfd(DisplayState*, gp::Graphics* g, double fx, double fy, double ref_lat, double ref_lon,
                         double map_up_deg, double px_per_nm) {
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  if (hold == nullptr || !map_range_usable(c17mfd_range) || !usable(g, fx, fy, px_per_nm)) return;
  // A map-up angle of exactly 0 is taken as north up, where the course needs no heading taken off.
  const double rotation =
      map_up_deg == 0.0 ? hold->inbound_course : hold->inbound_course - heading_magnetic;
  racetrack_in_space(g, *hold, ref_lat, ref_lon, map_up_deg, 0, 0, fx, fy, px_per_nm, rotation, 0.5, false);
}

void draw_holding_du1000(gp::Graphics* g, double ref_lat, double ref_lon, int32_t radius_px, double range_nm,
                         double fx, double fy, double map_up_deg) {
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  if (hold == nullptr || !map_range_usable(range_nm)) return;
  // The scale is derived here, after the range check, because the range is the divisor: a radius
  // of 100 over 40 nm gives 2.5 per nm. A radius of 0 gives a scale of 0, which the next check
  // turns away.
  const double px_per_nm = static_cast<double>(radius_px) / range_nm;
  if (!usable(g, fx, fy, px_per_nm)) return;
  const double rotation = du1000_mode == 2 ? hold->inbound_course : hold->inbound_course - heading_magnetic;
  // The factor 0.75 makes this pattern wider than the 0.5 used by the other displays: a leg of 40
  // gives a width of 30 instead of 20.
  racetrack_in_space(g, *hold, ref_lat, ref_lon, map_up_deg, 0, 0, fx, fy, px_per_nm, rotation, 0.75, false);
}

void draw_holding_p1000mfd(DisplayState* state, gp::Graphics* g, int32_t centre_x, int32_t centre_y,
                           double px_per_nm) {
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  // The frame factors are passed as 1 because this member draws in the frame the caller left,
  // without scaling of its own.
  if (hold == nullptr || state == nullptr || !map_range_usable(p1000mfd_range) || !usable(g, 1, 1, px_per_nm))
    return;
  double d = 0.0, b = 0.0;
  dist_brg(aircraft_lat, aircraft_lon, hold->points[0].lat, hold->points[0].lon, &d, &b);
  int32_t x = 0, y = 0;
  polar_to_screen_int(heading_true, b, centre_x, centre_y, d * px_per_nm, &x, &y);
  gp::Pen pen = make_pen(0xFF5BE5A7u, 2.0);
  g->TranslateTransform(static_cast<float>(x), static_cast<float>(y));
  g->RotateTransform(static_cast<float>(hold->inbound_course - heading_magnetic));
  draw_racetrack(g, pen, hold->leg_nm * px_per_nm, hold->turn == 1, 0.5, 0.66);
  apply_grid_scale(g, state->pixel_width, state->pixel_height, 272, 314);
  g->RotateTransform(0.0f);
}

void draw_holding_efs50(DisplayState* state, gp::Graphics* g, int32_t, int32_t centre_x, int32_t centre_y,
                        double px_per_nm) {
  const KeepTransform keep_transform(g);
  const HoldEntry* hold = shown_hold();
  if (hold == nullptr || state == nullptr || !map_range_usable(efs50_range) || !usable(g, 1, 1, px_per_nm)) return;
  // Run before each new placement so that the translation and rotation of one arc do not carry
  // over into the next.
  const auto rescale = [&] { apply_grid_scale(g, state->pixel_width, state->pixel_height, 266, 230); };
  const auto project = [&](double lat, double lon, int32_t* x, int32_t* y) {
    double d = 0.0, b = 0.0;
    dist_brg(aircraft_lat, aircraft_lon, lat, lon, &d, &b);
    polar_to_screen_int(heading_true, b, centre_x, centre_y, d * px_per_nm, x, y);
  };
  gp::Pen pen = make_pen(0xFF25C817u, 2.0);
  rescale();
  int32_t px[5] = {}, py[5] = {};
  project(hold->points[0].lat, hold->points[0].lon, &px[0], &py[0]);
  project(pattern_xwind_lat, pattern_xwind_lon, &px[1], &py[1]);
  project(pattern_dwind_lat, pattern_dwind_lon, &px[2], &py[2]);
  project(pattern_base_lat, pattern_base_lon, &px[3], &py[3]);
  project(pattern_final_lat, pattern_final_lon, &px[4], &py[4]);
  // The lines leave the gaps between points 1 and 2 and between points 3 and 4, which the two arcs
  // fill.
  g->DrawLine(&pen, px[0], py[0], px[1], py[1]);
  g->DrawLine(&pen, px[2], py[2], px[3], py[3]);
  g->DrawLine(&pen, px[4], py[4], px[0], py[0]);
  const bool right = hold->turn == 1;
  // Half the leg is the arc width, so an arc meets both its points only when they lie that far
  // apart. A 4 nm leg at 10 per nm gives h = 20 and a box 20 wide and 10 high.
  const double h = 0.5 * hold->leg_nm * px_per_nm;
  const float rotation = static_cast<float>(hold->inbound_course - heading_magnetic);
  rescale();
  // The arc box extends to +x from its origin, so the frame goes to whichever point is on the left
  // as seen along the inbound course: point 1 for right turns, point 2 for left turns. The near
  // arc picks 4 or 3 for the same reason.
  const int far = right ? 1 : 2;
  g->TranslateTransform(static_cast<float>(px[far]), static_cast<float>(py[far]));
  g->RotateTransform(rotation);
  arc_i(g, pen, 0, -0.25 * h, h, 0.5 * h, 180.0, 180.0);
  rescale();
  const int near = right ? 4 : 3;
  g->TranslateTransform(static_cast<float>(px[near]), static_cast<float>(py[near]));
  g->RotateTransform(rotation);
  arc_i(g, pen, 0, -0.25 * h - 2.0, h, 0.5 * h, 0.0, 180.0);
  rescale();
  if (lnav_engaged == 1) {
    int32_t x = 0, y = 0;
    // The bearing and distance are used directly, without dist_brg, and projected around the
    // aircraft like the pattern points.
    polar_to_screen_int(heading_true, pattern_point_brg, centre_x, centre_y, pattern_point_dist * px_per_nm, &x, &y);
    gp::SolidBrush brush{gp::Color(holds_present == 1 ? 0xFFE9B73Eu : 0xFF25C817u)};
    fill_ellipse_i(g, brush, x - 4.0, y - 5.0, 8.0, 8.0);
  }
}

}  // namespace vyr

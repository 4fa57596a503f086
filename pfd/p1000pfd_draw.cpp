// Draw entry of the P1000 PFD: two graphics on the surface, a clear to transparent on full-refresh
// frames only, and the renderers in their fixed order; and the helpers the renderers share.
#include <cmath>
#include <memory>

#include "display/draw_frame.h"
#include "pfd/pfd_reset.h"
#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace gp = gdiplus;

// These starting values are repeated in reset_p1000pfd_draw_globals; change both together, or a
// reset will select another picture than a fresh start.
uint32_t p1000pfd_fd_mode = 1;
uint32_t p1000pfd_hsi_arc_mode = 0;
uint32_t p1000pfd_nav1_source = 1;
uint32_t p1000pfd_fms_source = 0;
uint32_t p1000pfd_bearing1_source = 0;
uint32_t p1000pfd_bearing2_source = 0;
// Any value but 1 leaves the lower right field to p1000pfd_ttg_mode.
uint32_t p1000pfd_timer_mode = 2;
uint32_t p1000pfd_ttg_mode = 0;

void draw_p1000pfd_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height) {
  if (hdc == nullptr) return;
  DisplayState local;
  // The size is stored before it is tested, so a zero or negative width still reaches the caller's
  // state. The local state stands in for a null one and lasts for this call.
  DisplayState* st = p1000pfd::sized_state(state, &local, width, height);
  if (width <= 0 || height <= 0) return;

  // Both graphics paint on the same surface, but each has its own transform and clip.
  gp::Graphics g1(hdc);
  gp::Graphics g2(hdc);
  // Unpowered avionics show nothing, as on every display.
  if (display_power == 0) {
    g2.Clear(gp::Color(0x00000000u));
    return;
  }
  const bool full = p1000pfd::full_refresh();
  // The clear must precede all renderers. On other frames the old picture remains, and each
  // renderer erases just what it redraws.
  if (full) g2.Clear(gp::Color(0x00000000u));
  g1.SetSmoothingMode(gp::SmoothingModeHighQuality);
  g2.SetSmoothingMode(gp::SmoothingModeHighQuality);

  draw_data_fields_p1000pfd(st, &g1);
  draw_speed_tape_p1000pfd(st, &g1, &g2);
  draw_altitude_tape_p1000pfd(st, &g1);
  // The attitude fills its whole sphere, so the flight directors have to follow it or their
  // symbols would be covered.
  draw_attitude_p1000pfd(st, &g1, &g2);
  if (p1000pfd_fd_mode == 1) draw_flight_director_p1000pfd(st, &g2);
  if (p1000pfd_fd_mode == 2) draw_flight_director2_p1000pfd(st, &g2);
  // The dial keeps its picture until the vertical speed or its bug moves.
  if (full || vertical_speed != prev_vertical_speed || ap_vs_bug != prev_ap_vs_bug) draw_vsi_p1000pfd(st, &g1);
  draw_hsi_p1000pfd(st, &g1, &g2);
}

namespace p1000pfd {

bool full_refresh() { return display_refresh_tick == 0; }

// The result may point to local, so the caller must keep that object alive while it uses the
// pointer.
DisplayState* sized_state(DisplayState* state, DisplayState* local, int32_t width, int32_t height) {
  DisplayState* st = state != nullptr ? state : local;
  st->pixel_width = width;
  st->pixel_height = height;
  return st;
}

void design_frame(gp::Graphics* g, const DisplayState& st) {
  apply_grid_scale(g, st.pixel_width, st.pixel_height, kP1000pfdGridWidth, kP1000pfdGridHeight);
}

// The frame starts again from design_frame, so successive calls do not add up. GDI+ applies the
// last transform to the points first: they are turned about the origin and then moved to (cx, cy).
void centred_frame(gp::Graphics* g, const DisplayState& st, double cx, double cy, double angle) {
  design_frame(g, st);
  g->TranslateTransform(static_cast<float>(cx), static_cast<float>(cy));
  if (angle != 0.0 && std::isfinite(angle)) g->RotateTransform(static_cast<float>(angle));
}

std::string stripped(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Five entries 193, 187, 182, 176, 170 give 182 for "123" and 170 for seven characters. Empty text
// counts as one character; an empty table gives 0.
double x_by_length(std::string_view text, std::initializer_list<double> xs) {
  if (xs.size() == 0) return 0.0;
  const size_t n = text.empty() ? 1 : text.size();
  const size_t i = n <= xs.size() ? n - 1 : xs.size() - 1;
  return *(xs.begin() + i);
}

// The cross-track is taken as a size, with its direction in track_side; a negative or non-finite
// size gives 0. At 10 units per nm, 7 nm with track_side 1 is limited to 5 and returns -50.
double fms_deviation_units(double units_per_nm) {
  if (active_wpt_index == 999) return 0.0;
  uint32_t wpt_side = 0, track_side = 0, heading_side = 0;
  double wpt_angle = 0.0, cross_track = 0.0, heading_angle = 0.0;
  active_leg_geometry(wpt_side, wpt_angle, track_side, cross_track, heading_side, heading_angle, 0);
  if (!std::isfinite(cross_track) || cross_track < 0.0) return 0.0;
  const double nm = cross_track > 5.0 ? 5.0 : cross_track;
  // Right of the leg, the course lies to the left.
  return (track_side == 1 ? -nm : nm) * units_per_nm;
}

}  // namespace p1000pfd

}  // namespace vyr

namespace vyr {

// Restores the selections to the starting values given at their definitions.
void reset_p1000pfd_draw_globals() {
  p1000pfd_fd_mode = 1;
  p1000pfd_hsi_arc_mode = 0;
  p1000pfd_nav1_source = 1;
  p1000pfd_fms_source = 0;
  p1000pfd_bearing1_source = 0;
  p1000pfd_bearing2_source = 0;
  p1000pfd_timer_mode = 2;
  p1000pfd_ttg_mode = 0;
}

}  // namespace vyr

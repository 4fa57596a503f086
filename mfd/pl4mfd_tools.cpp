/*
 * Drawing and formatting helpers for the PROLINE displays: the settings' background colour, a
 * circle placed by its centre, a time split and the wind arrow. The arrow is drawn in a turned
 * frame of its own and ends by calling design_frame, so later drawing does not inherit the turn.
 */
#include <cmath>

#include "display/colour.h"
#include "display/draw_frame.h"
#include "display/map_layer_common.h"
#include "frame/aircraft_file.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "mfd/pl4mfd.h"
#include "platform/win32/text.h"

namespace vyr::pl4mfd_tools {

gp::ARGB background_colour() {
  return colour_from_settings(proline4mfd_bkgrd_color_red, proline4mfd_bkgrd_color_green,
                              proline4mfd_bkgrd_color_blue);
}

void circle(gp::Graphics* g, const gp::Pen& pen, int32_t x, int32_t y, int32_t d) {
  g->DrawEllipse(&pen, x - d / 2, y - d / 2, d, d);
}

// Rounding comes before the split so that the minutes never read 60: 59.6 gives 1 and 0, not 0 and
// 60. On false both outputs are left untouched.
bool split_minutes(double minutes, double* hours, double* mins) {
  if (!std::isfinite(minutes) || minutes < 0.0 || minutes > 1e9) return false;
  const double whole = std::round(minutes);
  const double h = std::floor(whole / 60.0);
  *hours = h;
  *mins = whole - 60.0 * h;
  return true;
}

std::string nav1_ident() {
  if (!(get_nav1_signal() > 0.0)) return std::string();
  return host_var_text(47, kNav1IdentMax);
}

void draw_wind_arrow(gp::Graphics* g, const DisplayState& st, const gp::Pen& pen) {
  // Negated so that a NaN wind speed draws nothing either.
  if (!(wind_speed >= 1.0)) return;
  centred_frame(g, st, 20, 90, wind_arrow_angle(wind_direction_magnetic, heading_magnetic));
  line(g, pen, 0, -10, -3, -6);
  line(g, pen, 0, -10, 3, -6);
  line(g, pen, 0, 0, 0, -10);
  line(g, pen, 0, 0, 0, 10);
  design_frame(g, st);
}

}  // namespace vyr::pl4mfd_tools

#include <cmath>
#include <cstdarg>
#include <cstdio>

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

std::string fmt(const char* format, ...) {
  // Any double fits while formatting ("%3.0f" of 1e308 is 309 characters); the cut bounds it.
  char buffer[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return std::string();
  const size_t len = static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1;
  return std::string(buffer, len < kTextMax ? len : kTextMax);
}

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
  if (!(wind_speed >= 1.0)) return;
  centred_frame(g, st, 20, 90, wind_arrow_angle(wind_direction_magnetic, heading_magnetic));
  line(g, pen, 0, -10, -3, -6);
  line(g, pen, 0, -10, 3, -6);
  line(g, pen, 0, 0, 0, -10);
  line(g, pen, 0, 0, 0, 10);
  design_frame(g, st);
}

}  // namespace vyr::pl4mfd_tools

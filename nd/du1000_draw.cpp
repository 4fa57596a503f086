// Draw entry of the DU-1000 EHSI: the common frame, the format of the mode, the map layer set in
// the map formats and the data fields; and the helpers its formats share.
#include <cmath>

#include "display/colour.h"
#include "display/draw_frame.h"
#include "display/label_text.h"
#include "display/projection.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "nd/du1000.h"
#include "nd/md11nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"

namespace vyr {

int32_t toggle_du1000_ehsi_window(int32_t, int32_t, uint32_t) { return panel_window_toggle(kDu1000Window); }

namespace {

constexpr uint32_t kNav1FrequencyVar = 24;

// The map layer set has something to show: a route, or any overlay switched on.
bool map_has_content() {
  return active_wpt_index != 999 || du1000_navaids_on == 1 || du1000_ndbs_on == 1 || du1000_airports_on == 1 ||
         du1000_intersections_on == 1 || nd_tcas_on == 1 || nd_boundaries_on == 1;
}

}  // namespace

void draw_du1000_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kDu1000GridWidth;
  setup.grid_height = kDu1000GridHeight;
  setup.background = colour_from_settings(du1000_bkgrd_color_red, du1000_bkgrd_color_green, du1000_bkgrd_color_blue);
  DisplayFrame frame(state, hdc, width, height, draw_mode, setup);
  if (!frame.drawing()) return;
  DisplayState* st = frame.state();
  gdiplus::Graphics* g = frame.graphics();

  // A range that is 0, negative or not finite gives no scale: the compass formats still draw,
  // the map does not.
  double px_per_nm = 0.0;
  const bool map_usable = map_scale(du1000_radius_px, du1000_range, &px_per_nm);
  const bool map = map_usable && map_has_content();
  switch (du1000_mode) {
    case 0:
      draw_rose_du1000(st, g);
      break;
    case 1:
      draw_arc_du1000(st, g, px_per_nm);
      break;
    case 2:
      draw_plan_du1000(st, g);
      if (map) draw_map_layers_du1000(st, g, draw_mode, px_per_nm);
      break;
    case 3:
      draw_arc_du1000(st, g, px_per_nm);
      if (map) draw_map_layers_du1000(st, g, draw_mode, px_per_nm);
      break;
    default:
      break;  // an unknown mode shows the background and the data fields
  }
  if (du1000_mode != 2) draw_data_fields_du1000(st, g);
  frame.restore_grid_scale();
}

}  // namespace vyr

namespace vyr::du1000_tools {

std::string nav1_frequency_text() {
  return format_label(kLabelMax, "%3.2f", 100.0 + md11nd_tools::host_bcd(kNav1FrequencyVar) / 100.0);
}

void heading_bug_offset(double heading, double bug, double* angle, bool* left) {
  double d = 0.0;
  bool l = false;
  if (heading > bug) {
    d = heading - bug;
    l = true;
    if (d > 180.0) {
      d = 360.0 - heading + bug;
      l = false;
    }
  } else {
    d = bug - heading;
    if (d > 180.0) {
      d = 360.0 - bug + heading;
      l = true;
    }
  }
  *angle = d;
  *left = l;
}

double wind_arrow_angle(double wind_direction, double heading) {
  double a = std::trunc(wind_direction + 180.0);
  if (a >= 361.0) a -= 360.0;
  return a - heading;
}

}  // namespace vyr::du1000_tools

/*
 * Runs one drawing pass of the display, from frame set-up to the data fields. The mode fixes the
 * pixel radius and the vertical centre, and the map scale follows from radius and range. Compass
 * or plan format is drawn first, then the map layers that the range and switches allow, with the
 * text fields last on top. The centre and radius are globals that other renderers read, so they
 * are set before those are called.
 */
#include "cdu/cdu_state.h"
#include "nd/nd_reset.h"
#include "display/colour.h"
#include "display/display_state.h"
#include "display/draw_frame.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "nd/md11nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"

namespace vyr {

namespace gp = gdiplus;

uint32_t md11nd_adf1_pointer_on = 0;

void draw_md11nd_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kMd11ndGridWidth;
  setup.grid_height = kMd11ndGridHeight;
  setup.background =
      colour_from_settings(qvmd11nd_bkgrd_color_red, qvmd11nd_bkgrd_color_green, qvmd11nd_bkgrd_color_blue);
  DisplayFrame frame(state, hdc, width, height, draw_mode, setup);
  if (!frame.drawing()) return;
  DisplayState* st = frame.state();
  gp::Graphics* g = frame.graphics();

  // The radius follows the mode, also when the mode came from the common mode switch.
  if (md11nd_mode == 2) md11nd_radius_px = 94;
  if (md11nd_mode == 3) md11nd_radius_px = 150;
  double scale = 0.0;
  // A range that is 0, negative or not finite draws no map layer (the compass still needs none).
  const bool map_usable = map_scale(md11nd_radius_px, md11nd_range, &scale);
  const double range = md11nd_range;
  const bool reduced = draw_mode == kDrawModeReduced;
  const bool fix_info = !fix_info_table[1].ident.empty() || !fix_info_table[2].ident.empty();

  if (md11nd_mode != 2) {
    md11nd_center_y = 178;
    draw_compass_md11nd(st, g, scale);
    if (md11nd_mode == 3 && map_usable) {
      draw_route_md11nd(st, g, scale);
      if (fix_info) draw_fix_info_md11nd(st, g, scale);
      if (md11nd_navaids_on == 1 && range <= 320.0) draw_navaids_md11nd(st, g, scale);
      if (md11nd_airports_on == 1 && range <= 160.0) draw_airports_md11nd(st, g, scale);
      if (md11nd_intersections_on == 1 && range <= 80.0) draw_intersections_md11nd(st, g, scale);
      // draw_runways is given no display state to set a frame from, so the plain grid scale is put
      // back after the map layers.
      frame.restore_grid_scale();
      // The arc is for a descent towards the selected altitude: at 10000 with the bug at 5000 and
      // -1000 vertical speed it is drawn, in a climb or level flight it is not.
      if (ap_master == 1.0 && ap_altitude_hold == 1.0 && indicated_altitude > ap_altitude_bug &&
          vertical_speed < -200.0) {
        draw_altitude_arc_md11nd(st, g, scale);
      }
      if (airport_runway_count > 0 && range <= 2.5) {
        draw_runways(g, md11nd_radius_px, md11nd_center_x, md11nd_center_y, range);
      }
      if (nd_boundaries_on == 1 && !reduced) draw_boundaries_md11nd(st, g);
    }
  } else {
    // Plan format is centred on the grid: 129 is half of its height of 258.
    md11nd_center_y = 129;
    draw_plan_md11nd(st, g, scale);
    if (map_usable) {
      draw_route_md11nd(st, g, scale);
      if (fix_info) draw_fix_info_md11nd(st, g, scale);
      if (md11nd_navaids_on == 1 && range <= 160.0) draw_navaids_md11nd(st, g, scale);
      if (md11nd_airports_on == 1 && range <= 160.0) draw_airports_md11nd(st, g, scale);
      if (md11nd_intersections_on == 1 && range <= 80.0) draw_intersections_md11nd(st, g, scale);
      if (nd_boundaries_on == 1 && !reduced) draw_boundaries_md11nd(st, g);
    }
  }
  // The compass leaves its clip set, which would cut off the fields in the corners.
  g->ResetClip();
  draw_data_fields_md11nd(st, g);
}

}  // namespace vyr

namespace vyr {

void reset_md11nd_draw_globals() {
  md11nd_adf1_pointer_on = 0;
}

}  // namespace vyr

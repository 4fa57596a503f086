#include "nd/nd_draw.h"

#include "display/colour.h"
#include "display/draw_frame.h"
#include "display/projection.h"
#include "frame/config.h"
#include "nd/md80.h"
#include "nd/nd_state.h"

namespace vyr {

void draw_md80_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kMd80GridWidth;
  setup.grid_height = kMd80GridHeight;
  setup.background = colour_from_settings(md80_bkgrd_color_red, md80_bkgrd_color_green, md80_bkgrd_color_blue);
  setup.clear_first = true;
  DisplayFrame frame(state, hdc, width, height, draw_mode, setup);
  if (!frame.drawing()) return;
  DisplayState* st = frame.state();
  gdiplus::Graphics* g = frame.graphics();

  // A range that is 0, negative or not finite draws no map (the compass formats need no scale).
  double px_per_nm = 0.0;
  const bool map_usable = map_scale(md80_radius_px, md80_range, &px_per_nm);
  switch (md80_mode) {
    case 0:
      md80_center_x = 133;
      md80_center_y = 116;
      draw_rose_md80(st, g);
      break;
    case 1:
      md80_center_x = 133;
      md80_center_y = 204;
      draw_arc_md80(st, g);
      break;
    case 2:
    case 3:
      md80_center_x = 133;
      md80_center_y = 204;
      if (map_usable) draw_map_md80(st, g, draw_mode, px_per_nm);
      break;
    default:
      break;  // an unknown mode shows the background only
  }
  frame.restore_grid_scale();
}

}  // namespace vyr

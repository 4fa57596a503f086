#include "display/draw_frame.h"
#include "display/projection.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"

namespace vyr {

void draw_pl4mfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kPl4mfdGridWidth;
  setup.grid_height = kPl4mfdGridHeight;
  setup.background = pl4mfd_tools::background_colour();
  DisplayState local;
  DisplayState* st = state != nullptr ? state : &local;
  // A null context, an empty or negative surface, no power or the clear-only mode end here.
  DisplayFrame frame(st, hdc, width, height, mode, setup);
  if (!frame.drawing()) return;
  gdiplus::Graphics* g = frame.graphics();

  // The knob sets the radius when it enters the plan or the map; the mode switch and the aircraft
  // file set only the format, so the radius follows the format here.
  if (pl4mfd_mode == 2) pl4mfd_radius_px = 70;
  if (pl4mfd_mode == 3) pl4mfd_radius_px = 140;
  // A range of 0 or below or not finite gives no scale: the map formats then draw their frame
  // without map layers or route.
  double px_per_nm = 0.0;
  map_scale(pl4mfd_radius_px, pl4mfd_range, &px_per_nm);
  switch (pl4mfd_mode) {
    case 0: draw_hsi_pl4mfd(st, g); break;
    case 1: draw_arc_pl4mfd(st, g); break;
    case 2: draw_plan_pl4mfd(st, g, mode, px_per_nm); break;
    case 3: draw_map_pl4mfd(st, g, mode, px_per_nm); break;
    default: break;  // an unknown format shows the background only
  }
  frame.restore_grid_scale();
}

}  // namespace vyr

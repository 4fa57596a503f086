#include "pfd/pfd_draw.h"

#include "display/colour.h"
#include "display/draw_frame.h"
#include "frame/aircraft_file.h"
#include "pfd/pfd_renderers.h"

namespace vyr {

// The B777 PFD: in the clear-only mode (its popup window shows the picture) or unpowered, the
// surface is cleared to transparent; otherwise the whole picture is drawn on every call.
void draw_b777pfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode) {
  DisplayFrameSetup setup;
  setup.grid_width = 260;
  setup.grid_height = 260;
  setup.background = colour_from_settings(b777pfd_bkgrd_color_red, b777pfd_bkgrd_color_green, b777pfd_bkgrd_color_blue);
  setup.smoothing = gdiplus::SmoothingModeHighQuality;
  DisplayFrame frame(state, hdc, width, height, mode, setup);
  if (frame.drawing()) draw_pfd_b777pfd(state, frame.graphics());
}

// The A320 EADI draws the same picture in every mode it is called with.
void draw_a320eadi_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t) {
  DisplayFrameSetup setup;
  setup.grid_width = 318;
  setup.grid_height = 310;
  setup.background = colour_from_settings(a320eadi_bkgrd_color_red, a320eadi_bkgrd_color_green, a320eadi_bkgrd_color_blue);
  setup.smoothing = gdiplus::SmoothingModeAntiAlias;
  DisplayFrame frame(state, hdc, width, height, kDrawModeNormal, setup);
  if (frame.drawing()) draw_pfd_a320eadi(state, frame.graphics());
}

}  // namespace vyr

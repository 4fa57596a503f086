#include "pfd/pfd_draw.h"

#include "display/colour.h"
#include "display/draw_frame.h"
#include "frame/aircraft_file.h"
#include "pfd/pfd_renderers.h"

namespace vyr {

namespace {

// One frame of a one-pass PFD picture on its design grid, background and smoothing.
void draw_pfd_frame(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode,
                    int32_t grid_width, int32_t grid_height, gdiplus::ARGB background, gdiplus::SmoothingMode smoothing,
                    void (*renderer)(DisplayState*, gdiplus::Graphics*)) {
  DisplayFrameSetup setup;
  setup.grid_width = grid_width;
  setup.grid_height = grid_height;
  setup.background = background;
  setup.smoothing = smoothing;
  DisplayFrame frame(state, hdc, width, height, mode, setup);
  if (frame.drawing()) renderer(state, frame.graphics());
}

}  // namespace

// The B777 PFD: in the clear-only mode (its popup window shows the picture) or unpowered, the
// surface is cleared to transparent; otherwise the whole picture is drawn on every call.
void draw_b777pfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode) {
  draw_pfd_frame(state, hdc, width, height, mode, 260, 260,
                 colour_from_settings(b777pfd_bkgrd_color_red, b777pfd_bkgrd_color_green, b777pfd_bkgrd_color_blue),
                 gdiplus::SmoothingModeHighQuality, draw_pfd_b777pfd);
}

// The A320 EADI draws the same picture in every mode it is called with.
void draw_a320eadi_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t) {
  draw_pfd_frame(state, hdc, width, height, kDrawModeNormal, 318, 310,
                 colour_from_settings(a320eadi_bkgrd_color_red, a320eadi_bkgrd_color_green, a320eadi_bkgrd_color_blue),
                 gdiplus::SmoothingModeAntiAlias, draw_pfd_a320eadi);
}

}  // namespace vyr

// The frame every display's draw entry follows: one graphics object for the call, smoothing, the
// cleared (unpowered or clear-only) case, the scale to the display's design grid and the background.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "display/display_state.h"
#include "display/projection.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Draw modes a display gauge passes to its draw entry.
constexpr uint32_t kDrawModeNotDrawn = 0;
constexpr uint32_t kDrawModeNormal = 1;
constexpr uint32_t kDrawModeClearOnly = 2;  // the popup shows this display; only clear the surface
constexpr uint32_t kDrawModeReduced = 3;    // drawn without the layers the display names

struct DisplayFrameSetup {
  int32_t grid_width = 0;   // the display's design grid
  int32_t grid_height = 0;
  gdiplus::ARGB background = 0xFF000000u;  // colour_from_settings of the display's three settings
  gdiplus::SmoothingMode smoothing = gdiplus::SmoothingModeHighQuality;
  // Clear the surface to transparent black right after the smoothing mode, before the power and
  // clear-only test (the MD-80 EHSI does; its unpowered and clear-only frames then clear twice).
  bool clear_first = false;
};

// Steps of the frame around the display's own drawing. Constructed at the start of the draw entry:
// with a null device context nothing happens at all; otherwise the pixel size goes into the state
// (the frame's own when none is given) and a graphics object is made with the smoothing mode.
// Unpowered avionics (display_power 0) or the clear-only mode clear the surface to transparent black
// and end the frame there. Otherwise the text hint is anti-alias, the world transform is the scale from the design grid
// to the pixels, and the grid is filled with the background; drawing() is then true and the display
// draws in design coordinates. The destructor resets the clip and deletes the graphics object.
//
// Mode 0 draws nothing and touches nothing; an empty surface or design grid draws nothing after the
// size is stored. The C-17 MFD, whose entry gets an MFD number instead of a mode, passes 1.
class DisplayFrame {
 public:
  DisplayFrame(DisplayState* state, gdiplus::HDC device_context, int32_t pixel_width,
               int32_t pixel_height, uint32_t draw_mode, const DisplayFrameSetup& setup);
  ~DisplayFrame();
  DisplayFrame(const DisplayFrame&) = delete;
  DisplayFrame& operator=(const DisplayFrame&) = delete;

  // The state given to the constructor, or the frame's own one when none was given, so that a
  // draw entry called without a state still has one to draw from.
  DisplayState* state() const { return state_; }
  // True when the display draws its content into graphics().
  bool drawing() const { return drawing_; }
  // The graphics object of this call; null once the frame has ended (or never started).
  gdiplus::Graphics* graphics() const { return graphics_.get(); }
  // Resets the world transform and applies the design-grid scale again (after a rotating layer).
  void restore_grid_scale() const;
  float grid_scale_x() const { return scale_x_; }
  float grid_scale_y() const { return scale_y_; }

 private:
  DisplayState own_state_;
  DisplayState* state_ = &own_state_;
  std::unique_ptr<gdiplus::Graphics> graphics_;
  bool drawing_ = false;
  float scale_x_ = 0.0f;
  float scale_y_ = 0.0f;
};

// The design-grid scale of a surface: (pixel width / grid width, pixel height / grid height) in
// single precision.
void apply_grid_scale(gdiplus::Graphics* g, int32_t pixel_width, int32_t pixel_height,
                      int32_t grid_width, int32_t grid_height);

// Sets the world transform of the shared map layers (reset, scale, translate in prepend order).
// Returns false, and leaves the transform alone, when the space is not valid; the layer then draws
// nothing.
bool apply_map_layer_space(gdiplus::Graphics* g, const MapLayerSpace& space);

// Draws a narrow (CP1252) label with its top-left corner at (x, y), no string format, in a font of
// the family, pixel size and style (0 regular, 1 bold) made for this call, with a solid brush.
void draw_text_at(gdiplus::Graphics* g, std::string_view text, const char* family, float size_px,
                  int32_t style, gdiplus::ARGB colour, float x, float y);

}  // namespace vyr

#include "display/draw_frame.h"

#include "guidance/fms_state.h"

namespace vyr {

namespace gp = gdiplus;

DisplayFrame::DisplayFrame(DisplayState* state, gp::HDC device_context, int32_t pixel_width,
                           int32_t pixel_height, uint32_t draw_mode, const DisplayFrameSetup& setup) {
  if (state != nullptr) state_ = state;
  if (device_context == nullptr || draw_mode == kDrawModeNotDrawn) return;
  state_->pixel_width = pixel_width;
  state_->pixel_height = pixel_height;
  graphics_ = std::make_unique<gp::Graphics>(device_context);
  graphics_->SetSmoothingMode(setup.smoothing);
  if (setup.clear_first) graphics_->Clear(gp::Color(0x00000000u));
  if (display_power == 0 || draw_mode == kDrawModeClearOnly) {
    graphics_->Clear(gp::Color(0x00000000u));
    graphics_.reset();
    return;
  }
  if (pixel_width <= 0 || pixel_height <= 0 || setup.grid_width <= 0 || setup.grid_height <= 0) {
    graphics_.reset();
    return;
  }
  graphics_->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  gp::SolidBrush background(gp::Color(setup.background));
  scale_x_ = static_cast<float>(pixel_width) / static_cast<float>(setup.grid_width);
  scale_y_ = static_cast<float>(pixel_height) / static_cast<float>(setup.grid_height);
  restore_grid_scale();
  // Antialiased, the grid's fill covers the top row and left column of pixels only half (pixel
  // centres lie on the integers), which would leave the last frame showing through there; the
  // surface is first cleared to the opaque background so that every pixel is the background.
  graphics_->Clear(gp::Color(setup.background));
  graphics_->FillRectangle(&background, 0, 0, setup.grid_width, setup.grid_height);
  drawing_ = true;
}

DisplayFrame::~DisplayFrame() {
  if (graphics_ && drawing_) graphics_->ResetClip();
  graphics_.reset();
}

void DisplayFrame::restore_grid_scale() const {
  if (!graphics_) return;
  graphics_->ResetTransform();
  graphics_->ScaleTransform(scale_x_, scale_y_);
}

void apply_grid_scale(gp::Graphics* g, int32_t pixel_width, int32_t pixel_height,
                      int32_t grid_width, int32_t grid_height) {
  if (g == nullptr || grid_width <= 0 || grid_height <= 0) return;
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(pixel_width) / static_cast<float>(grid_width),
                    static_cast<float>(pixel_height) / static_cast<float>(grid_height));
}

bool apply_map_layer_space(gp::Graphics* g, const MapLayerSpace& space) {
  if (g == nullptr || !space.valid) return false;
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(space.scale_x), static_cast<float>(space.scale_y));
  // The P1000 variant (and a map centred on the origin) has nothing to translate.
  if (space.translate_x != 0.0 || space.translate_y != 0.0)
    g->TranslateTransform(static_cast<float>(space.translate_x),
                          static_cast<float>(space.translate_y));
  return true;
}

void draw_text_at(gp::Graphics* g, std::string_view text, const char* family, float size_px,
                  int32_t style, gp::ARGB colour, float x, float y) {
  if (g == nullptr || family == nullptr) return;
  gp::FontFamily font_family{std::string_view(family)};
  gp::Font font(&font_family, size_px, style, gp::UnitPixel);
  gp::SolidBrush brush{gp::Color(colour)};
  g->DrawString(text, &font, gp::PointF(x, y), &brush);
}

}  // namespace vyr

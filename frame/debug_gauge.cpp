/*
 * Shows guidance values as text on a gauge surface, driven by host events. The two early events
 * fill the simulator folder. Each pre-draw event runs the guidance update first, then finds the
 * surface element and paints it through debug_state, so the text is taken after that update. The
 * connect and disconnect events pass the gauge on to the shared drawing connection.
 */
#include "frame/debug_gauge.h"

#include <cstdio>

#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "guidance/fms_state.h"
#include "guidance/fms_tick.h"
#include "nd/nd_state.h"
#include "platform/win32/cp1252.h"

namespace vyr {

void draw_debug_readout(DisplayState* state, gdiplus::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  // The reset keeps this scale from multiplying with one already on the Graphics. A 660 x 620
  // surface gives a factor of 2, so the line at y 255 starts at pixel 510.
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(state->pixel_width) / 330.0f,
                    static_cast<float>(state->pixel_height) / 310.0f);
  gdiplus::FontFamily family(u"Arial");
  gdiplus::Font font(&family, 14.0f, gdiplus::FontStyleBold, gdiplus::UnitPixel);
  gdiplus::SolidBrush brush(gdiplus::Color(0xFFFFFF00u));
  char text[64];
  // Prints what the shared buffer holds at the call, so each snprintf needs its line call before
  // the next one overwrites the text.
  const auto line = [&](float x, float y) {
    const std::u16string wide = cp1252_to_utf16(text);
    g->DrawString(wide.c_str(), static_cast<gdiplus::INT>(wide.size()), &font, gdiplus::PointF(x, y), &brush);
  };
  std::snprintf(text, sizeof text, "plat=%.6f", aircraft_lat);
  line(0.0f, 255.0f);
  std::snprintf(text, sizeof text, "plon=%.6f", aircraft_lon);
  line(0.0f, 270.0f);
  std::snprintf(text, sizeof text, "magvar=%.2f", magnetic_variation);
  line(0.0f, 285.0f);
  std::snprintf(text, sizeof text, "tcas_target=%d", tcas_target_count);
  line(170.0f, 225.0f);
}

void draw_debug_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t) {
  if (state == nullptr || hdc == nullptr) return;
  // Stored before the readout, which derives its scale from these two fields.
  state->pixel_width = width;
  state->pixel_height = height;
  gdiplus::Graphics g(hdc);
  g.SetSmoothingMode(gdiplus::SmoothingModeHighQuality);
  g.Clear(gdiplus::Color(0x00000000u));
  g.SetTextRenderingHint(gdiplus::TextRenderingHintAntiAlias);
  draw_debug_readout(state, &g);
}

void debug_callback(GaugeHeader* gauge, uint32_t event, uintptr_t) {
  switch (event) {
    case kPanelServicePreInstall:
    case kPanelServicePreInitialize:
      fill_sim_folder();
      break;
    case kPanelServicePreDraw: {
      fms_update();
      ElementHeader* surface = first_child(first_element(gauge));
      if (surface == nullptr) break;
      draw_image = surface;
      if (surface->hdc != nullptr) {
        draw_debug_display(&debug_state, surface->hdc, surface->pixel_width, surface->pixel_height, 1);
      }
      surface->image_flags &= ~kImageOnScreen;
      break;
    }
    case kPanelServiceConnectToWindow:
      connect_drawing_instance(gauge);
      break;
    case kPanelServiceDisconnect:
      disconnect_drawing_instance(gauge);
      break;
    default:
      break;
  }
}

}  // namespace vyr

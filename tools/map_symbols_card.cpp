// Renders every map symbol kind in every colour style, at two scales, through the display frame
// to a PNG, so a person can look at the painter's shapes: map_symbols_card out.png
#include <cstdio>
#include <string>

#include "display/draw_frame.h"
#include "display/map_symbols.h"
#include "guidance/fms_state.h"
#include "pfd/pfd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace gp = vyr::gdiplus;

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "map_symbols.png";
  gp::ULONG_PTR token = 0;
  if (gp::GdiplusStartup(&token, nullptr, nullptr) != gp::Ok) return 1;
  vyr::display_power = 1;
  vyr::heading_magnetic = 87.6;
  vyr::p1000mfd_tcas_range = 12.5;
  const uint32_t kinds[] = {1, 2, 3, 4, 5, 12, 20, 21, 30, 31, 40, 50, 74, 75, 76};
  const int cols = 7, rows = 15, cell = 48;
  const int grid_w = cols * cell + 60, grid_h = rows * cell;
  gp::PixelSurface surface(grid_w * 2, grid_h * 2);
  {
    vyr::DisplayFrameSetup setup;
    setup.grid_width = grid_w;
    setup.grid_height = grid_h;
    setup.background = 0xFF101820u;
    vyr::DisplayFrame frame(nullptr, surface.hdc(), surface.width(), surface.height(),
                            vyr::kDrawModeNormal, setup);
    gp::Graphics* g = frame.graphics();
    for (int r = 0; r < rows; ++r) {
      char label[8];
      std::snprintf(label, sizeof label, "%u", kinds[r]);
      vyr::draw_text_at(g, label, "Arial", 12.0f, 0, 0xFFFFFFFFu, 4.0f, float(r * cell + 16));
      for (int c = 0; c < cols; ++c) {
        // Styles 0..5, then style 0 at twice the size.
        const double scale = c == 6 ? 2.0 : 1.0;
        const uint32_t style = c == 6 ? 0u : uint32_t(c);
        vyr::draw_map_symbol(g, 60 + c * cell + cell / 2, r * cell + 14, kinds[r], -99, scale,
                             scale, style, 40.0);
      }
    }
  }
  const bool ok = gp::write_png(surface.context(), out);
  gp::GdiplusShutdown(token);
  if (!ok) std::fprintf(stderr, "cannot write %s\n", out.c_str());
  return ok ? 0 : 1;
}

// TCAS window of the P1000 MFD below the map: a framed box with two range rings inside a diamond,
// the window's range label, the own aircraft and the title. It shows no traffic.
#include "display/map_symbols.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_state.h"

namespace vyr {

namespace gp = gdiplus;

void draw_tcas_window_p1000mfd(DisplayState*, gp::Graphics* g) {
  if (g == nullptr) return;
  gp::SolidBrush background{gp::Color(p1000mfd_background())};
  gp::Pen pen(gp::Color(kP1000White), 2.0f);
  g->ResetClip();
  g->FillRectangle(&background, 39, 171, 2, 101);
  g->FillRectangle(&background, 221, 171, 2, 101);
  gp::GraphicsPath diamond(gp::FillModeAlternate);
  const gp::Point d[] = {{40, 191}, {131, 258}, {225, 191}, {131, 171}};
  diamond.AddPolygon(d, 4);
  g->SetClip(&diamond, gp::CombineModeReplace);
  g->DrawEllipse(&pen, 67, 177, 130, 130);
  g->DrawEllipse(&pen, 102, 212, 60, 60);
  g->ResetClip();
  gp::GraphicsPath window(gp::FillModeAlternate);
  const gp::Point w[] = {{39, 169}, {39, 272}, {224, 272}, {224, 170}, {39, 170}};
  window.AddPolygon(w, 5);
  g->SetClip(&window, gp::CombineModeReplace);
  g->DrawLine(&pen, 40, 171, 40, 272);
  g->DrawLine(&pen, 40, 272, 222, 272);
  g->DrawLine(&pen, 222, 272, 222, 171);
  g->DrawLine(&pen, 222, 171, 40, 171);
  draw_map_symbol(g, 185, 215, tcas_range_label_box, -99, 1.0, 1.0, 0, p1000mfd_range);
  draw_map_symbol(g, 131, 238, aircraft_outline_symbol, -99, 1.0, 1.0, 0, p1000mfd_range);
  p1000mfd_text(g, "TCAS", "Arial", 12, true, kP1000White, 41, 175);
}

}  // namespace vyr

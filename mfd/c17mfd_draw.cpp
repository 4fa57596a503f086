// Draw entry of the C-17 MFD: one frame of one of the four MFDs, whose slots are loaded into the
// current format state before it is drawn and stored back after.
#include "display/colour.h"
#include "display/draw_frame.h"
#include "display/projection.h"
#include "frame/aircraft_file.h"
#include "mfd/c17mfd.h"
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"

namespace vyr {

namespace gp = gdiplus;
using namespace c17mfd_tools;

namespace {

// The map area of views 3, 4 and 5, in coordinates relative to the view's centre.
void build_clip_path(uint32_t format, gp::GraphicsPath* path) {
  if (format == 3) {
    path->AddArc(-172, -172, 344, 344, 225.0f, 91.0f);
    const gp::Point p[] = {{122, -122}, {122, -90}, {108, -90}, {108, 5}, {-122, 5}, {-122, -122}};
    path->AddLines(p, 6);
    path->CloseFigure();
  } else if (format == 4) {
    path->AddArc(-124, -124, 248, 248, 190.0f, 141.0f);
    const gp::Point p[] = {{108, -60}, {108, 60}, {60, 60}, {60, 95}, {-80, 95}, {-80, 60}, {-122, 60}, {-122, -22}};
    path->AddLines(p, 8);
    path->CloseFigure();
  } else if (format == 5) {
    const gp::Point p[] = {{-122, -3}, {107, -3}, {107, 175}, {-122, 175}, {-122, -5}};
    path->AddLines(p, 5);
    path->CloseFigure();
  }
}

void draw_format(DisplayState* st, gp::Graphics* g, uint32_t format, double px_per_nm) {
  switch (format) {
    case 0: draw_hsi_c17mfd(st, g); break;
    case 1: draw_pfd_c17mfd(st, g); break;
    case 3: draw_map3_c17mfd(st, g); break;
    case 4: draw_map4_c17mfd(st, g); break;
    case 5: draw_map5_c17mfd(st, g); break;
    case 6: draw_plan_c17mfd(st, g, px_per_nm); break;  // leaves its map out without a usable scale
    case 9: draw_engine_egt_c17mfd(st, g); break;
    case 10: draw_engine_epr_c17mfd(st, g); break;
    case 11: draw_engine_oil_fuel_c17mfd(st, g); break;
    case 12: draw_config_c17mfd(st, g); break;
    default: break;  // no format: the background only
  }
}

}  // namespace

void draw_c17mfd_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t mfd) {
  const bool slots = c17mfd_load_slots(mfd);
  if (hdc == nullptr) return;
  DisplayState local;
  DisplayState* st = state != nullptr ? state : &local;
  DisplayFrameSetup setup;
  setup.grid_width = kC17GridWidth;
  setup.grid_height = kC17GridHeight;
  setup.background = colour_from_settings(c17mfd_bkgrd_color_red, c17mfd_bkgrd_color_green, c17mfd_bkgrd_color_blue);
  // MFD 0 only clears the surface; an empty surface stores its size and draws nothing.
  DisplayFrame frame(st, hdc, width, height, mfd == 0 ? kDrawModeClearOnly : kDrawModeNormal, setup);
  if (!frame.drawing()) return;
  gp::Graphics* g = frame.graphics();

  const uint32_t format = c17mfd_format;
  c17mfd_set_geometry(format);
  // A range of 0 or below, or one that is no number, draws no map content.
  double px_per_nm = 0.0;
  const bool map_usable = map_scale(c17mfd_radius_px, c17mfd_range, &px_per_nm);
  const gp::Pen symbol_pen{gp::Color(kWhite), 2.0f};
  gp::GraphicsPath path;
  build_clip_path(format, &path);

  draw_format(st, g, format, px_per_nm);

  if (format >= 3 && format <= 5) {
    if (map_usable) {
      centred_frame(g, *st);
      g->SetClip(&path, gp::CombineModeReplace);
      draw_map_layers_c17mfd(st, g, px_per_nm);
      g->ResetClip();
    }
    centred_frame(g, *st);
    line_i(g, symbol_pen, 0, -5, 0, 15);
    line_i(g, symbol_pen, -7, 0, 7, 0);
    line_i(g, symbol_pen, -4, 10, 4, 10);
    if (format == 4) {
      g->DrawArc(&symbol_pen, -124, -124, 248, 248, 211.0f, 120.0f);
      g->DrawArc(&symbol_pen, -124, -124, 248, 248, 200.0f, 11.0f);
      g->DrawArc(&symbol_pen, -62, -62, 124, 124, 202.0f, 350.0f);
      draw_heading_box_c17mfd(st, g);
    }
  }
  g->ResetClip();
  frame.restore_grid_scale();
  if (slots) c17mfd_store_slots(mfd);
}

}  // namespace vyr

// The C-17 MFD's format renderers. The draw entry (mfd/mfd_draw.h) fills the background, sets the
// format's geometry and the world transform at the format's centre, then calls one of these with
// the display's state and the graphics of the frame.
#pragma once

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// Navigation formats: 0 the HSI, 3..5 the map views, 6 the plan.
void draw_hsi_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_map3_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_map4_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_map5_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_heading_box_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_plan_c17mfd(DisplayState* state, gdiplus::Graphics* graphics, double px_per_nm);
void draw_map_layers_c17mfd(DisplayState* state, gdiplus::Graphics* graphics, double px_per_nm);

// Format 1, the primary flight display.
void draw_pfd_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
// Engine pages 9 (thrust bars and EGT), 10 (EPR), 11 (oil and fuel) and the configuration page 12.
void draw_engine_egt_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_engine_epr_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_engine_oil_fuel_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);
void draw_config_c17mfd(DisplayState* state, gdiplus::Graphics* graphics);

}  // namespace vyr

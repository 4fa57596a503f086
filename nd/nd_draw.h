// Draw entries of the navigation displays, called by their gauge callbacks with the family's
// drawing state, the surface's device context, its pixel size and the draw mode (0 not drawn,
// 1 normal, 2 clear only, 3 without the costliest map layers).
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void draw_b737nd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_md11nd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_du1000_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_efs50eadi_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_efs50_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_efs50tcas_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_md80_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);

// QV_B737_ND_NB binds the other module's traffic variables at its start-up.
void bind_b737nd_traffic_variables();

}  // namespace vyr

// Draw entries of the C-17 MFD, the PROLINE4 MFD and the PROLINE EICAS, and the C-17 MFD's
// per-MFD processing of its "MFDXn mode" variables.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gauge/gauge_records.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// The C-17 MFD gets its MFD number (1..4; 0 only clears the surface) instead of a draw mode.
void draw_c17mfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mfd);
void draw_pl4mfd_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);
void draw_pleicas_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t mode);

// PRE_UPDATE of a C17_MFD instance, for its MFD number.
void ProcessMFDX1(GaugeHeader* gauge);
void ProcessMFDX2(GaugeHeader* gauge);
void ProcessMFDX3(GaugeHeader* gauge);
void ProcessMFDX4(GaugeHeader* gauge);

}  // namespace vyr

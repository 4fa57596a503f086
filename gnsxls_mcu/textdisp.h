// The text display page set: FPLN, APT, PERF and MSG on a small text screen that works on the
// same stored plans and airport data as the MCU. No gauge of the table draws it.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void draw_text_pages_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);
void textdisp_fpln_page(DisplayState* state, gdiplus::Graphics* g);
void textdisp_apt_page(DisplayState* state, gdiplus::Graphics* g);
void textdisp_perf_page(DisplayState* state, gdiplus::Graphics* g);
void textdisp_msg_page(DisplayState* state, gdiplus::Graphics* g);

}  // namespace vyr

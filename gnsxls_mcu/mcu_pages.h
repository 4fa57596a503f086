// The MCU's six pages. Each draws its page in the design grid and acts on the pending key flags
// in the same call; draw_mcu_display calls the page of mcu_page.
#pragma once
#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void mcu_fpln_page(DisplayState* state, gdiplus::Graphics* g);
void mcu_apt_page(DisplayState* state, gdiplus::Graphics* g);
void mcu_to_page(DisplayState* state, gdiplus::Graphics* g);
void mcu_legs_page(DisplayState* state, gdiplus::Graphics* g);
void mcu_dirto_page(DisplayState* state, gdiplus::Graphics* g);
void mcu_alt_fl_page(DisplayState* state, gdiplus::Graphics* g);

}  // namespace vyr

// The A320 EADI and the B777 PFD renderers: each draws its whole picture in one pass into the
// graphics object of its draw entry (pfd/pfd_draw.h), from the sampled simulation values, a few
// readers called directly and the aircraft-file settings.
#pragma once
#include <cstddef>
#include <string>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// The A320 EADI picture on its 318 x 310 design grid, centred on (149, 155).
void draw_pfd_a320eadi(DisplayState* state, gdiplus::Graphics* graphics);
// The B777 PFD picture on its 260 x 260 design grid, centred on (115, 130).
void draw_pfd_b777pfd(DisplayState* state, gdiplus::Graphics* graphics);

// The NAV1 station identifier (host variable 47, a text pointer; empty when the host gives none),
// read for at most max_bytes bytes, and the active NAV1 frequency in MHz (host variable 24, four
// BCD digits without the leading 1).
std::string nav1_station_ident(size_t max_bytes = 16);
double nav1_active_frequency_mhz();

}  // namespace vyr

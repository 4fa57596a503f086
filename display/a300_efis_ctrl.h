// The A300_EFIS_CTRL panel of the DU-1000 EHSI (mode and range knobs, overlay push-buttons, a knob
// that sends two host key events, twelve lamps) and the BDRY push-button. Both only call the shared
// EFIS actions; they draw nothing.
#pragma once
#include <cstdint>

#include "platform/gauge/gauge_records.h"

namespace vyr {

// Click handlers of A300_EFIS_CTRL (host mouse arguments ignored; each returns 0).
int32_t a300_mode_knob_down(int32_t x, int32_t y, uint32_t flags);
int32_t a300_mode_knob_up(int32_t x, int32_t y, uint32_t flags);
int32_t a300_range_knob_down(int32_t x, int32_t y, uint32_t flags);
int32_t a300_range_knob_up(int32_t x, int32_t y, uint32_t flags);
int32_t a300_intersections_button(int32_t x, int32_t y, uint32_t flags);
int32_t a300_navaids_button(int32_t x, int32_t y, uint32_t flags);
int32_t a300_ndbs_button(int32_t x, int32_t y, uint32_t flags);
int32_t a300_airports_button(int32_t x, int32_t y, uint32_t flags);
int32_t a300_tcas_button(int32_t x, int32_t y, uint32_t flags);
int32_t a300_key_knob_left(int32_t x, int32_t y, uint32_t flags);
int32_t a300_key_knob_right(int32_t x, int32_t y, uint32_t flags);

// Shows lamp n (elements 1..12 of the chain from `first`) while its condition holds and hides it
// otherwise: the DU-1000 range (15 or less, 30, 120, 240), mode (rose, arc, plan), overlay flags
// (intersections, navaids, NDBs, airports) and TCAS.
void a300_efis_ctrl_lamps(ElementHeader* first);

}  // namespace vyr

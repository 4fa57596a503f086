/*
 * Turns clicks on the MD-80 control panel into changes of display state and shows the overlay
 * state on lamps. A constant table pairs ten click areas with small handlers that step the mode or
 * range, flip an overlay or switch the ADF pointer. The mouse rectangle list is built from that
 * table once, when the module loads. The lamps are driven from the overlay flags, not from the
 * clicks themselves.
 */
#include <array>

#include "display/efis_controls.h"
#include "nd/nd_reset.h"
#include "frame/gauge_frame.h"
#include "nd/md80.h"
#include "nd/nd_state.h"

namespace vyr {

uint32_t md80_adf_pointer_on = 0;

int32_t turn_md80_mode_knob_left(int32_t, int32_t, uint32_t) {
  decrement_nd_mode(kNdSelectMd80);
  return 0;
}
int32_t turn_md80_mode_knob_right(int32_t, int32_t, uint32_t) {
  increment_nd_mode(kNdSelectMd80);
  return 0;
}
int32_t turn_md80_adf_knob(int32_t, int32_t, uint32_t) {
  // Whatever is not 0 becomes 0, so the flag ends as exactly 0 or 1; the rose tests it for 1.
  md80_adf_pointer_on = md80_adf_pointer_on == 0 ? 1u : 0u;
  return 0;
}
int32_t turn_md80_range_knob_left(int32_t, int32_t, uint32_t) {
  decrement_nd_range();
  return 0;
}
int32_t turn_md80_range_knob_right(int32_t, int32_t, uint32_t) {
  increment_nd_range();
  return 0;
}
int32_t press_md80_naid_key(int32_t, int32_t, uint32_t) {
  toggle_nd_navaids();
  return 0;
}
int32_t press_md80_arpt_key(int32_t, int32_t, uint32_t) {
  toggle_nd_airports();
  return 0;
}
int32_t press_md80_data_key(int32_t, int32_t, uint32_t) {
  toggle_nd_boundaries();
  return 0;
}
int32_t press_md80_wpt_key(int32_t, int32_t, uint32_t) {
  toggle_nd_intersections();
  return 0;
}
int32_t press_md80_tcas_key(int32_t, int32_t, uint32_t) {
  toggle_nd_tcas();
  return 0;
}

namespace {

struct Control {
  int32_t x, y, w, h;
  uint32_t cursor;
  MouseHandler handler;
};

constexpr Control kControls[] = {
    {43, 48, 28, 56, kCursorDownArrow, turn_md80_mode_knob_left},
    {72, 48, 28, 56, kCursorUpArrow, turn_md80_mode_knob_right},
    {166, 48, 44, 54, kCursorHand, turn_md80_adf_knob},
    {291, 48, 28, 56, kCursorDownArrow, turn_md80_range_knob_left},
    {320, 48, 28, 56, kCursorUpArrow, turn_md80_range_knob_right},
    {40, 150, 52, 34, kCursorHand, press_md80_naid_key},
    {97, 150, 52, 34, kCursorHand, press_md80_arpt_key},
    {155, 150, 52, 34, kCursorHand, press_md80_data_key},
    {215, 150, 52, 34, kCursorHand, press_md80_wpt_key},
    {264, 150, 52, 34, kCursorHand, press_md80_tcas_key},
};
constexpr int kControlCount = static_cast<int>(sizeof kControls / sizeof kControls[0]);

// Three entries per control (parent, child, parent end) and the zeroed end of the list.
struct PanelRects {
  // Ten controls need 31 entries: control 0 fills entries 0 to 2, control 9 fills 27 to 29, and
  // entry 30 keeps its zeros.
  std::array<MouseRect, kControlCount * 3 + 1> rects{};
  PanelRects() {
    int n = 0;
    for (const Control& c : kControls) {
      rects[n++] = {kMouseParent, c.x, c.y, c.w, c.h, kCursorNone, 0, nullptr};
      // The child lies at 0, 0 because its position counts from its parent's corner.
      rects[n++] = {kMouseChild, 0, 0, c.w, c.h, c.cursor, kMouseLeftSingle, c.handler};
      rects[n++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
    }
  }
};

// The host reads the list through the gauge header, which holds it as writable.
PanelRects panel_rects;

}  // namespace

MouseRect* md80_ctrl_mouse_rects() { return panel_rects.rects.data(); }

void md80_ctrl_lamps(ElementHeader* first) {
  if (first == nullptr) return;
  // Elements 1 to 3 depend on no flag.
  for (int n = 1; n <= 3; ++n) show_element(first, n);
  // The order must match elements 4 to 8: element 4 takes lit[0], element 8 takes lit[4].
  const bool lit[5] = {md80_navaids_on == 1, md80_airports_on == 1, md80_boundaries_on == 1,
                       md80_intersections_on == 1, nd_tcas_on == 1};
  for (int n = 4; n <= 8; ++n) show_element_if(first, n, lit[n - 4]);
}

}  // namespace vyr

namespace vyr {

void reset_md80_panel_globals() {
  md80_adf_pointer_on = 0;
  reset_value(panel_rects);
}

}  // namespace vyr

/*
 * Turns clicks on the panel's buttons into changes of shared display state. A table of positions
 * and handlers is expanded once, in a constructor, into the flat rectangle list that the host
 * receives. The handlers draw nothing: they call a shared toggle or write the md11nd_ globals,
 * which the display's renderers read when they next draw.
 */
#include <array>

#include "display/efis_controls.h"
#include "nd/nd_reset.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"

namespace vyr {

// An action made of two assignments needs its own parentheses, as MAP and PLAN have, or the
// preprocessor would split it at the comma into a third argument.
#define VYR_MD11EFIS_KEY(name, action)       \
  int32_t name(int32_t, int32_t, uint32_t) { \
    action;                                  \
    return 0;                                \
  }

VYR_MD11EFIS_KEY(press_md11efis_brdy_key, toggle_nd_boundaries())
VYR_MD11EFIS_KEY(press_md11efis_wpt_key, toggle_nd_intersections())
VYR_MD11EFIS_KEY(press_md11efis_vor_ndb_key, toggle_nd_navaids())
VYR_MD11EFIS_KEY(press_md11efis_arpt_key, toggle_nd_airports())
VYR_MD11EFIS_KEY(press_md11efis_map_key, (md11nd_mode = 3, md11nd_radius_px = 150))
VYR_MD11EFIS_KEY(press_md11efis_plan_key, (md11nd_mode = 2, md11nd_radius_px = 94))
VYR_MD11EFIS_KEY(press_md11efis_vor_key, md11nd_mode = 4)
VYR_MD11EFIS_KEY(press_md11efis_appr_key, md11nd_mode = 5)
VYR_MD11EFIS_KEY(press_md11efis_tcas_key, toggle_nd_tcas())
VYR_MD11EFIS_KEY(press_md11efis_range_incr, increment_nd_range())
VYR_MD11EFIS_KEY(press_md11efis_range_decr, decrement_nd_range())
VYR_MD11EFIS_KEY(press_md11efis_vor2_key, md11nd_vor2_pointer_on = md11nd_vor2_pointer_on == 0 ? 1u : 0u)

#undef VYR_MD11EFIS_KEY

// The first pointer shows NAV 1 or ADF 1, never both from these buttons.
int32_t press_md11efis_vor1_key(int32_t, int32_t, uint32_t) {
  // Turning the pointer off does not bring ADF 1 back: starting from ADF 1, one press shows NAV 1
  // and a second leaves neither.
  if (md11nd_vor1_pointer_on != 0) {
    md11nd_vor1_pointer_on = 0;
  } else {
    md11nd_adf1_pointer_on = 0;
    md11nd_vor1_pointer_on = 1;
  }
  return 0;
}

int32_t press_md11efis_adf1_key(int32_t, int32_t, uint32_t) {
  if (md11nd_adf1_pointer_on != 0) {
    md11nd_adf1_pointer_on = 0;
  } else {
    md11nd_vor1_pointer_on = 0;
    md11nd_adf1_pointer_on = 1;
  }
  return 0;
}

namespace {

struct Button {
  int32_t x, y;
  MouseHandler handler;
};

constexpr Button kButtons[] = {
    {96, 6, press_md11efis_brdy_key},       {96, 71, press_md11efis_wpt_key},
    {96, 104, press_md11efis_vor_ndb_key},  {96, 138, press_md11efis_arpt_key},
    {155, 22, press_md11efis_map_key},      {155, 60, press_md11efis_plan_key},
    {210, 22, press_md11efis_vor_key},      {210, 60, press_md11efis_appr_key},
    {263, 22, press_md11efis_tcas_key},     {150, 105, press_md11efis_vor1_key},
    {150, 138, press_md11efis_adf1_key},    {191, 105, press_md11efis_range_incr},
    {191, 138, press_md11efis_range_decr},  {232, 105, press_md11efis_vor2_key},
};
constexpr int kButtonCount = static_cast<int>(sizeof kButtons / sizeof kButtons[0]);

// Three entries per button (parent, child, parent end) and the zeroed end of the list.
struct PanelRects {
  std::array<MouseRect, kButtonCount * 3 + 1> rects{};
  PanelRects() {
    int n = 0;
    for (const Button& b : kButtons) {
      rects[n++] = {kMouseParent, b.x, b.y, 34, 23, kCursorNone, 0, nullptr};
      // The child covers its whole parent, so its origin is 0, 0 and the button's place is set in
      // the parent alone.
      rects[n++] = {kMouseChild, 0, 0, 34, 23, kCursorHand, kMouseLeftSingle, b.handler};
      rects[n++] = {kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr};
    }
  }
};

// The host reads the list through the gauge header, which holds it as writable.
PanelRects panel_rects;

}  // namespace

MouseRect* md11efis_mouse_rects() { return panel_rects.rects.data(); }

}  // namespace vyr

namespace vyr {

void reset_md11efis_panel_globals() {
  // The list keeps its address through a reset, so a pointer handed out earlier by
  // md11efis_mouse_rects still points at it.
  reset_value(panel_rects);
}

}  // namespace vyr

/*
 * Ties the grey and the brown B737 EFIS panel to the ND settings in both directions. The knob
 * update picks pictures from the current mode and range, while the click lists link panel areas to
 * handlers that step or toggle those settings. Handlers do not touch the pictures, so a click
 * becomes visible through a later knob update. Both panels run the same actions and differ in
 * their handler functions and in one range picture.
 */
#include <array>

#include "display/efis_controls.h"
#include "frame/gauge_frame.h"
#include "nd/b737nd.h"
#include "nd/nd_state.h"

namespace vyr {

void update_b737efis_knobs(ElementHeader* first, bool brown_panel) {
  if (first == nullptr) return;
  // The panel bitmap itself shows the mode knob at PLAN and the range knob at 20.
  for (int k = 1; k <= 6; ++k) show_element_if(first, k, b737nd_mode == k);
  const double range = b737nd_range;
  // The brown panel uses this picture for every range up to 10, the grey one for exactly 10: at 5
  // only the brown condition holds. A range of 20 meets no condition here, as the bitmap already
  // shows it.
  show_element_if(first, 7, brown_panel ? range <= 10.0 : range == 10.0);
  show_element_if(first, 8, range == 40.0);
  show_element_if(first, 9, range == 80.0);
  show_element_if(first, 10, range == 160.0);
  show_element_if(first, 11, range == 320.0);
}

// Defines a handler that ignores its three arguments, runs the action and returns 0. The action is
// a single macro argument, so a comma in it must stand inside parentheses.
#define VYR_B737EFIS_KEY(name, action)             \
  int32_t name(int32_t, int32_t, uint32_t) { \
    action;                                        \
    return 0;                                      \
  }

// The br_ handlers further down repeat these actions under their own names. The weather key has no
// toggle function and flips its flag in place: 0 becomes 1, anything else 0.
VYR_B737EFIS_KEY(press_b737efis_mode_decr, decrement_nd_mode(kNdSelectB737))
VYR_B737EFIS_KEY(press_b737efis_mode_incr, increment_nd_mode(kNdSelectB737))
VYR_B737EFIS_KEY(press_b737efis_range_decr, decrement_nd_range())
VYR_B737EFIS_KEY(press_b737efis_range_incr, increment_nd_range())
VYR_B737EFIS_KEY(press_b737efis_wpt_key, toggle_nd_intersections())
VYR_B737EFIS_KEY(press_b737efis_arpt_key, toggle_nd_airports())
VYR_B737EFIS_KEY(press_b737efis_navaid_key, toggle_nd_navaids())
VYR_B737EFIS_KEY(press_b737efis_vor_adf_key, toggle_nd_vor_adf())
VYR_B737EFIS_KEY(press_b737efis_rte_data_key, toggle_nd_boundaries())
VYR_B737EFIS_KEY(press_b737efis_tfc_key, toggle_nd_tcas())
VYR_B737EFIS_KEY(press_b737efis_wxr_key, b737nd_wxr_on = b737nd_wxr_on == 0 ? 1u : 0u)
VYR_B737EFIS_KEY(press_b737efis_br_mode_decr, decrement_nd_mode(kNdSelectB737))
VYR_B737EFIS_KEY(press_b737efis_br_mode_incr, increment_nd_mode(kNdSelectB737))
VYR_B737EFIS_KEY(press_b737efis_br_range_decr, decrement_nd_range())
VYR_B737EFIS_KEY(press_b737efis_br_range_incr, increment_nd_range())
VYR_B737EFIS_KEY(press_b737efis_br_wpt_key, toggle_nd_intersections())
VYR_B737EFIS_KEY(press_b737efis_br_arpt_key, toggle_nd_airports())
VYR_B737EFIS_KEY(press_b737efis_br_navaid_key, toggle_nd_navaids())
VYR_B737EFIS_KEY(press_b737efis_br_vor_adf_key, toggle_nd_vor_adf())
VYR_B737EFIS_KEY(press_b737efis_br_rte_data_key, toggle_nd_boundaries())
VYR_B737EFIS_KEY(press_b737efis_br_tfc_key, toggle_nd_tcas())
VYR_B737EFIS_KEY(press_b737efis_br_wxr_key, b737nd_wxr_on = b737nd_wxr_on == 0 ? 1u : 0u)

#undef VYR_B737EFIS_KEY

namespace {

struct Area {
  int32_t x, y, w, h;
};

// The click areas of one panel: parents with their children in the panel's order.
struct PanelRects {
  // Zeroed at the start, so the entry after the last one added already ends the list. Calls must
  // keep the nesting: a parent, its children, then end().
  std::array<MouseRect, 32> rects{};
  int n = 0;
  void parent(Area a) { add({kMouseParent, a.x, a.y, a.w, a.h, kCursorNone, 0, nullptr}); }
  void child(Area a, uint32_t cursor, MouseHandler h) {
    add({kMouseChild, a.x, a.y, a.w, a.h, cursor, kMouseLeftSingle, h});
  }
  void end() { add({kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr}); }
  // A key with one action: the child covers its whole parent, starting at 0, 0 because child
  // positions count from the parent's corner. Takes three entries.
  void whole(Area a, MouseHandler h) {
    parent(a);
    child({0, 0, a.w, a.h}, kCursorHand, h);
    end();
  }
  // The last entry always stays the zeroed end of the list.
  void add(const MouseRect& r) {
    // Entries beyond 31 are dropped silently. The two knobs take 4 each and the seven keys 3 each,
    // 29 in all, so one more key needs a larger array.
    if (n + 1 < static_cast<int>(rects.size())) rects[n++] = r;
  }
};

// The areas are the same for both panels; the flag only selects the handlers.
PanelRects make_rects(bool brown) {
  PanelRects p;
  p.parent({145, 35, 52, 44});
  // The knob is split in two: the left part, from panel x 145, steps down and the right part, from
  // 145 + 27 = 172, steps up.
  p.child({0, 0, 26, 44}, kCursorDownArrow, brown ? press_b737efis_br_mode_decr : press_b737efis_mode_decr);
  p.child({27, 0, 26, 44}, kCursorUpArrow, brown ? press_b737efis_br_mode_incr : press_b737efis_mode_incr);
  p.end();
  p.parent({238, 35, 52, 44});
  p.child({0, 0, 26, 44}, kCursorDownArrow, brown ? press_b737efis_br_range_decr : press_b737efis_range_decr);
  p.child({27, 0, 26, 44}, kCursorUpArrow, brown ? press_b737efis_br_range_incr : press_b737efis_range_incr);
  p.end();
  // The five keys at y 174 are not listed from left to right; go by x, which runs 122, 157, 190,
  // 223, 256 across the panel.
  p.whole({256, 174, 34, 36}, brown ? press_b737efis_br_wpt_key : press_b737efis_wpt_key);
  p.whole({190, 174, 34, 36}, brown ? press_b737efis_br_arpt_key : press_b737efis_arpt_key);
  p.whole({157, 174, 34, 36}, brown ? press_b737efis_br_navaid_key : press_b737efis_navaid_key);
  p.whole({122, 174, 34, 36}, brown ? press_b737efis_br_vor_adf_key : press_b737efis_vor_adf_key);
  p.whole({223, 174, 34, 36}, brown ? press_b737efis_br_rte_data_key : press_b737efis_rte_data_key);
  p.whole({256, 48, 14, 14}, brown ? press_b737efis_br_tfc_key : press_b737efis_tfc_key);
  p.whole({245, 109, 38, 38}, brown ? press_b737efis_br_wxr_key : press_b737efis_wxr_key);
  return p;
}

}  // namespace

// Built on first use: the gauge table copies these lists while the module's globals are still
// being constructed.
const MouseRect* b737efis_mouse_rects(bool brown_panel) {
  // The first call builds both lists, whichever panel it asks for. They are never changed
  // afterwards, and the returned pointers stay valid while the module's statics live.
  static const PanelRects grey_rects = make_rects(false);
  static const PanelRects brown_rects = make_rects(true);
  return brown_panel ? brown_rects.rects.data() : grey_rects.rects.data();
}

}  // namespace vyr

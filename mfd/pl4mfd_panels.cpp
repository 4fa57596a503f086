// PROLINE4_MFD_CTRL (format and range knobs, TCAS key, two bearing-pointer selectors) and
// PROLINE4_AUX_CTRL (six overlay keys with lamps).
#include <array>

#include "display/display_state.h"
#include "mfd/mfd_reset.h"
#include "display/efis_controls.h"
#include "frame/gauge_frame.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"

namespace vyr {

uint32_t pl4mfd_bearing_ptr1 = 0;
uint32_t pl4mfd_bearing_ptr2 = 0;

namespace {

// 0 -> 1 -> 2 -> 3 -> 0; a value outside the four sources is left alone.
void cycle_source(uint32_t& source) {
  if (source <= 3) source = source == 3 ? 0u : source + 1;
}

int32_t format_knob_down(int32_t, int32_t, uint32_t) {
  decrement_nd_mode(kNdSelectPl4mfd);
  return 0;
}
int32_t format_knob_up(int32_t, int32_t, uint32_t) {
  increment_nd_mode(kNdSelectPl4mfd);
  return 0;
}
int32_t range_knob_down(int32_t, int32_t, uint32_t) {
  decrement_nd_range();
  return 0;
}
int32_t range_knob_up(int32_t, int32_t, uint32_t) {
  increment_nd_range();
  return 0;
}
int32_t tcas_key(int32_t, int32_t, uint32_t) {
  toggle_nd_tcas();
  return 0;
}
int32_t intersections_key(int32_t, int32_t, uint32_t) {
  toggle_nd_intersections();
  return 0;
}
int32_t navaids_key(int32_t, int32_t, uint32_t) {
  toggle_nd_navaids();
  return 0;
}
int32_t airports_key(int32_t, int32_t, uint32_t) {
  toggle_nd_airports();
  return 0;
}
int32_t boundaries_key(int32_t, int32_t, uint32_t) {
  toggle_nd_boundaries();
  return 0;
}

struct Area {
  int32_t x, y, w, h;
};

// Parents with their children, in list order; the last entry stays the zeroed end.
struct PanelRects {
  std::array<MouseRect, 32> rects{};
  int n = 0;
  void add(const MouseRect& r) {
    if (n + 1 < static_cast<int>(rects.size())) rects[n++] = r;
  }
  void parent(Area a) { add({kMouseParent, a.x, a.y, a.w, a.h, kCursorNone, 0, nullptr}); }
  void child(Area a, uint32_t cursor, MouseHandler h) {
    add({kMouseChild, a.x, a.y, a.w, a.h, cursor, kMouseLeftSingle, h});
  }
  void end() { add({kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr}); }
  void key(Area a, MouseHandler h) {
    parent(a);
    child({0, 0, a.w, a.h}, kCursorHand, h);
    end();
  }
};

// Cursors as the host numbers them on these knobs: 2 on the down halves, 1 on the up halves.
constexpr uint32_t kDown = 2, kUp = 1;

// The range knob is the inner knob of the concentric pair: its group comes after the format
// knob's, so the host gives it the clicks where the two overlap.
PanelRects make_ctrl_rects() {
  PanelRects p;
  p.parent({120, 13, 68, 46});
  p.child({0, 0, 34, 46}, kDown, format_knob_down);
  p.child({35, 0, 34, 46}, kUp, format_knob_up);
  p.end();
  p.parent({137, 13, 34, 46});
  p.child({0, 0, 17, 46}, kDown, range_knob_down);
  p.child({17, 0, 17, 46}, kUp, range_knob_up);
  p.end();
  p.key({177, 55, 26, 26}, tcas_key);
  p.key({43, 15, 26, 26}, cycle_pl4mfd_bearing_ptr1);
  p.key({43, 54, 26, 26}, cycle_pl4mfd_bearing_ptr2);
  return p;
}

struct AuxKey {
  int32_t x;
  MouseHandler handler;
};
constexpr AuxKey kAuxKeys[6] = {{28, tcas_key},  {73, intersections_key}, {116, navaids_key},
                                {161, toggle_pl4mfd_ndbs}, {205, airports_key}, {250, boundaries_key}};

PanelRects make_aux_rects() {
  PanelRects p;
  for (const AuxKey& k : kAuxKeys) p.key({k.x, 28, 36, 36}, k.handler);
  return p;
}

}  // namespace

int32_t cycle_pl4mfd_bearing_ptr1(int32_t, int32_t, uint32_t) {
  cycle_source(pl4mfd_bearing_ptr1);
  return 0;
}
int32_t cycle_pl4mfd_bearing_ptr2(int32_t, int32_t, uint32_t) {
  cycle_source(pl4mfd_bearing_ptr2);
  return 0;
}
int32_t toggle_pl4mfd_ndbs(int32_t, int32_t, uint32_t) {
  pl4mfd_ndbs_on = pl4mfd_ndbs_on == 0 ? 1u : 0u;
  return 0;
}

// Built on first use: the gauge table copies these lists while the module's globals are still
// being constructed.
const MouseRect* pl4mfd_ctrl_mouse_rects() {
  static const PanelRects rects = make_ctrl_rects();
  return rects.rects.data();
}
const MouseRect* pl4mfd_aux_mouse_rects() {
  static const PanelRects rects = make_aux_rects();
  return rects.rects.data();
}

void pl4mfd_aux_lamps(ElementHeader* first) {
  if (first == nullptr) return;
  const bool lit[6] = {nd_tcas_on == 1,        pl4mfd_intersections_on == 1, pl4mfd_navaids_on == 1,
                       pl4mfd_ndbs_on == 1,    pl4mfd_airports_on == 1,      nd_boundaries_on == 1};
  for (int n = 1; n <= 6; ++n) show_element_if(first, n, lit[n - 1]);
}

}  // namespace vyr

namespace vyr {

void reset_pl4mfd_panels_globals() {
  pl4mfd_bearing_ptr1 = 0;
  pl4mfd_bearing_ptr2 = 0;
}

}  // namespace vyr

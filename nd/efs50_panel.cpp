/*
 * Holds settings of the EFS 50 control panel and turns mouse clicks on it into changes of them.
 * make_rects ties each clickable area to a handler, which either steps a setting, such as the
 * mode, a range or a bearing source, or passes the request on as a key event or a call to another
 * module. efs50_mode decides which of the two ranges the range keys change. efs50_mode,
 * efs50_nav_source and efs50_range are changed here but are not among the values that the reset
 * function restores.
 */
#include <array>

#include "display/efis_controls.h"
#include "nd/nd_reset.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/lnav_vnav.h"
#include "nd/efs50.h"
#include "nd/nd_state.h"

namespace vyr {

// These starting values are repeated in reset_efs50_panel_globals, so a change belongs in both
// places. The TCAS range should also be an entry of kTcasLadder, or the first range key press
// jumps to one end of it.
double efs50_tcas_range = 5.0;
int32_t efs50_bearing_pointer_1 = 0;
int32_t efs50_bearing_pointer_2 = 0;
double efs50_radius_px = 50.0;

namespace {

// Steps are found by exact comparison with these values, so a range set elsewhere has to equal an
// entry exactly.
constexpr std::array<double, 9> kMapLadder = {0.5, 1.0, 2.5, 5.0, 12.5, 25.0, 40.0, 80.0, 160.0};
constexpr std::array<double, 5> kTcasLadder = {2.0, 5.0, 10.0, 20.0, 40.0};

// The top value wraps to the bottom, 160 to 0.5 on the map ladder. A value not on the ladder goes
// to the lowest entry.
template <size_t N>
double step_up(const std::array<double, N>& ladder, double v) {
  for (size_t i = 0; i < N; ++i) {
    if (v == ladder[i]) return ladder[(i + 1) % N];
  }
  return ladder[0];
}
// Adding N - 1 instead of subtracting 1 keeps the unsigned index from going below zero: 0.5 at
// index 0 moves to index 8, which is 160. A value not on the ladder goes to the highest entry.
template <size_t N>
double step_down(const std::array<double, N>& ladder, double v) {
  for (size_t i = 0; i < N; ++i) {
    if (v == ladder[i]) return ladder[(i + N - 1) % N];
  }
  return ladder[N - 1];
}

int32_t next_pointer_source(int32_t v) { return v >= 3 ? 0 : v + 1; }

constexpr uint32_t kHdgKnobRight = 0x10157;
constexpr uint32_t kHdgKnobLeft = 0x10158;

}  // namespace

double efs50_range_step_up(double r) { return step_up(kMapLadder, r); }
double efs50_range_step_down(double r) { return step_down(kMapLadder, r); }
double efs50_tcas_range_step_up(double r) { return step_up(kTcasLadder, r); }
double efs50_tcas_range_step_down(double r) { return step_down(kTcasLadder, r); }

int32_t toggle_efs50_ehsi_window(int32_t, int32_t, uint32_t) { return panel_window_toggle(4008); }

// Cycles 1, 2, 3 and back to 1. From any higher mode, including those of the ARC key, a press goes
// to 1.
int32_t press_efs50_hsi_key(int32_t, int32_t, uint32_t) {
  if (efs50_mode == 1) {
    efs50_mode = 2;
  } else if (efs50_mode == 2) {
    efs50_mode = 3;
  } else if (efs50_mode >= 3) {
    efs50_mode = 1;
  } else {
    efs50_mode = efs50_mode + 1;  // below 1: cannot overflow
  }
  return 0;
}

// Cycles 4, 5, 6, 7. From 7 and from any mode outside the group it goes to 4, so this key also
// leaves mode 8.
int32_t press_efs50_arc_key(int32_t, int32_t, uint32_t) {
  efs50_mode = (efs50_mode >= 4 && efs50_mode <= 6) ? efs50_mode + 1 : 4;
  return 0;
}

int32_t press_efs50_nav_key(int32_t, int32_t, uint32_t) {
  efs50_nav_source = efs50_nav_source == 1 ? 2 : 1;
  return 0;
}

// The panel's range keys step only the EFS 50 values; in the TCAS ring mode they step its range.
int32_t press_efs50_rng_up_key(int32_t, int32_t, uint32_t) {
  if (efs50_mode == 8) {
    efs50_tcas_range = efs50_tcas_range_step_up(efs50_tcas_range);
  } else {
    efs50_range = efs50_range_step_up(efs50_range);
  }
  return 0;
}
int32_t press_efs50_rng_down_key(int32_t, int32_t, uint32_t) {
  if (efs50_mode == 8) {
    efs50_tcas_range = efs50_tcas_range_step_down(efs50_tcas_range);
  } else {
    efs50_range = efs50_range_step_down(efs50_range);
  }
  return 0;
}

int32_t press_efs50_brg1_key(int32_t, int32_t, uint32_t) {
  efs50_bearing_pointer_1 = next_pointer_source(efs50_bearing_pointer_1);
  return 0;
}
int32_t press_efs50_brg2_key(int32_t, int32_t, uint32_t) {
  efs50_bearing_pointer_2 = next_pointer_source(efs50_bearing_pointer_2);
  return 0;
}
int32_t press_efs50_tcas_key(int32_t, int32_t, uint32_t) {
  toggle_nd_tcas();
  return 0;
}
int32_t press_efs50_lnav_key(int32_t, int32_t, uint32_t) {
  toggle_lnav();
  return 0;
}
int32_t press_efs50_bdry_key(int32_t, int32_t, uint32_t) {
  toggle_nd_boundaries();
  return 0;
}
int32_t turn_efs50_crs_knob_left(int32_t, int32_t, uint32_t) {
  send_key_1007e();
  return 0;
}
int32_t turn_efs50_crs_knob_right(int32_t, int32_t, uint32_t) {
  send_key_1007f();
  return 0;
}
int32_t turn_efs50_dh_knob_up(int32_t, int32_t, uint32_t) {
  send_decision_height_inc();
  return 0;
}
int32_t turn_efs50_dh_knob_down(int32_t, int32_t, uint32_t) {
  send_decision_height_dec();
  return 0;
}
int32_t turn_efs50_hdg_knob_left(int32_t, int32_t, uint32_t) {
  send_key_event(kHdgKnobLeft, 0.0);
  return 0;
}
int32_t turn_efs50_hdg_knob_right(int32_t, int32_t, uint32_t) {
  send_key_event(kHdgKnobRight, 0.0);
  return 0;
}

namespace {

struct Area {
  int32_t x, y, w, h;
};

// Parent areas with children given in absolute panel pixels, stored relative to their parent.
struct PanelRects {
  std::array<MouseRect, 32> rects{};
  int n = 0;
  Area open{};
  void parent(Area a) {
    open = a;
    add({kMouseParent, a.x, a.y, a.w, a.h, kCursorNone, 0, nullptr});
  }
  void child(Area a, uint32_t cursor, uint32_t flags, MouseHandler h) {
    // A child at 78, 18 in a parent at 60, 18 is stored as 18, 0. open is the parent added last,
    // so parent must be called before its children.
    add({kMouseChild, a.x - open.x, a.y - open.y, a.w, a.h, cursor, flags, h});
  }
  void end() { add({kMouseParentEnd, 0, 0, 0, 0, kCursorNone, 0, nullptr}); }
  // The last entry always stays the zeroed end of the list.
  void add(const MouseRect& r) {
    // At most 31 entries are kept and further ones are dropped without notice. make_rects uses 24.
    if (n + 1 < static_cast<int>(rects.size())) rects[n++] = r;
  }
};

PanelRects make_rects() {
  constexpr uint32_t kKnob = kMouseLeftSingle | kMouseLeftRelease;
  constexpr uint32_t kKey = kMouseLeftSingle;
  PanelRects p;
  p.parent({60, 18, 36, 40});
  p.child({60, 18, 18, 40}, kCursorUpArrow, kKnob, turn_efs50_dh_knob_up);
  p.child({78, 18, 18, 40}, kCursorDownArrow, kKnob, turn_efs50_dh_knob_down);
  p.end();
  p.parent({54, 100, 54, 55});
  p.child({54, 100, 27, 55}, kCursorDownArrow, kKnob, turn_efs50_crs_knob_left);
  p.child({81, 100, 27, 55}, kCursorUpArrow, kKnob, turn_efs50_crs_knob_right);
  p.end();
  p.parent({135, 46, 234, 104});
  p.child({135, 46, 45, 30}, kCursorHand, kKey, press_efs50_hsi_key);
  p.child({198, 46, 45, 30}, kCursorHand, kKey, press_efs50_arc_key);
  p.child({260, 46, 45, 30}, kCursorHand, kKey, press_efs50_nav_key);
  p.child({324, 46, 45, 30}, kCursorHand, kKey, press_efs50_rng_up_key);
  p.child({135, 83, 45, 30}, kCursorHand, kKey, press_efs50_brg1_key);
  p.child({198, 83, 45, 30}, kCursorHand, kKey, press_efs50_brg2_key);
  p.child({260, 83, 45, 30}, kCursorHand, kKey, press_efs50_tcas_key);
  p.child({324, 83, 45, 30}, kCursorHand, kKey, press_efs50_rng_down_key);
  p.child({198, 120, 45, 30}, kCursorHand, kKey, press_efs50_lnav_key);
  p.child({260, 120, 45, 30}, kCursorHand, kKey, press_efs50_bdry_key);
  p.end();
  p.parent({384, 106, 54, 54});
  p.child({384, 106, 27, 54}, kCursorDownArrow, kKnob, turn_efs50_hdg_knob_left);
  p.child({411, 106, 27, 54}, kCursorUpArrow, kKnob, turn_efs50_hdg_knob_right);
  p.end();
  return p;
}

}  // namespace

// Built on first use, so the gauge table may take it during its own start-up.
const MouseRect* efs50_cntr_mouse_rects() {
  static const PanelRects panel_rects = make_rects();
  return panel_rects.rects.data();
}

}  // namespace vyr

namespace vyr {

void reset_efs50_panel_globals() {
  efs50_tcas_range = 5.0;
  efs50_bearing_pointer_1 = 0;
  efs50_bearing_pointer_2 = 0;
  efs50_radius_px = 50.0;
}

}  // namespace vyr

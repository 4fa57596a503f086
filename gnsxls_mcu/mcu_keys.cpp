#include "gnsxls_mcu/mcu_keys.h"
#include "flightplan/exec_erase.h"

#include "flightplan/holds.h"
#include "flightplan/leg_intents.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/active_runways.h"
#include "frame/mcu_keyboard.h"
#include "frame/panel_services.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_screen.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

namespace {

constexpr uint32_t kMcuWindow = 4001;

// Every key ends the message of the one before.
void refresh() {
  mcu_message.clear();
  mcu_redraw = 1;
  display_refresh_tick = 999;
}
void edit_off() { mcu_field_edit = 0; }

void end_entry_if_on() {
  if (mcu_keyboard_capture == 1) end_mcu_keyboard_entry();
}

bool takes_typing(int32_t page) { return page == 2 || page == 6 || page == 7; }

// The TO page's PREV and NEXT: the active waypoint steps through legs 1..last, wrapping.
void step_active_waypoint(int32_t delta) {
  if (active_wpt_index == 999) return;
  const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
  if (last < 1) {
    // No leg after the origin: nothing to step through (PREV too, so no index leaves the route).
    if (delta > 0) {
      active_wpt_index = 1;
      direct_leg_active = 0;
    }
    return;
  }
  int32_t i = active_wpt_index + delta;
  if (i < 1) i = last;
  if (i > last) i = 1;
  active_wpt_index = i;
  const RouteLeg& leg = active_route[i];
  active_wpt_lat = leg.lat;
  active_wpt_lon = leg.lon;
  if (direct_leg_active == 1) {
    direct_origin_lat = aircraft_lat;
    direct_origin_lon = aircraft_lon;
    double dist = 0.0;
    double brg = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, leg.lat, leg.lon, dist, brg);
    double course = brg - magnetic_variation;
    if (course < 0.5) course += 360.0;
    direct_course = course;
  }
}

int32_t cursor_start(int32_t key) {
  mcu_key_cursor = key;
  refresh();
  if (takes_typing(mcu_page) && mcu_field_edit == 0 && mcu_keyboard_capture == 0) mcu_field_edit = 1;
  return 0;
}

// UP and DOWN step the active waypoint on the TO page and the chosen leg on the LEGS page.
int32_t step_up_down(int32_t step) {
  (step < 0 ? mcu_key_up : mcu_key_down) = 1;
  if (mcu_page == 5) step_active_waypoint(step);
  if (mcu_page == 6 && step < 0 && mcu_selected_leg > 1) --mcu_selected_leg;
  if (mcu_page == 6 && step > 0 && mcu_selected_leg < active_route_last) ++mcu_selected_leg;
  refresh();
  edit_off();
  return 0;
}

}  // namespace

void end_mcu_keyboard_entry() {
  mcu_keyboard_capture = 0;
  set_keyboard_hook(0);
  release_keyboard_input();
}

int32_t toggle_mcu_window(int32_t, int32_t, uint32_t) {
  panel_window_toggle(kMcuWindow);
  return 0;
}

int32_t press_mcu_to_key(int32_t, int32_t, uint32_t) {
  end_entry_if_on();
  mcu_page = 5;
  refresh();
  edit_off();
  return 0;
}

int32_t press_mcu_fpln_key(int32_t, int32_t, uint32_t) {
  end_entry_if_on();
  mcu_fpln_refresh = 1;
  mcu_page = 1;
  refresh();
  edit_off();
  return 0;
}

int32_t press_mcu_lnav_key(int32_t, int32_t, uint32_t) {
  toggle_lnav();
  return 0;
}

int32_t press_mcu_dirto_key(int32_t, int32_t, uint32_t) {
  mcu_page = 7;
  mcu_entry.clear();
  mcu_dirto_search_text.clear();
  candidate_count = 0;
  refresh();
  edit_off();
  return 0;
}

int32_t press_mcu_hold_key(int32_t, int32_t, uint32_t) {
  if (!mcu_message.empty()) refresh();
  if (lnav_engaged == 1) {
    if (holds_present == 1) {
      hold_exit_mode = 3;
      holds_present = 0;
    } else if (hold_count == 0) {
      if (mcu_refuses_active_change()) {
        edit_off();
        return 0;
      }
      // The hold is put on the route as flown now, and the modification keeps showing it.
      follow_active_route();
      // Only a hold that was really added is armed (a leg outside the route, or one with no
      // inbound course, is refused).
      if (hold_at_leg(active_wpt_index, 0) == LegIntentResult::kDone) holds_present = 1;
      follow_active_route();
    }
  }
  edit_off();
  return 0;
}

int32_t press_mcu_cross_alt_key(int32_t, int32_t, uint32_t) {
  mcu_page = 6;
  mcu_alt_entry_mode = 1;
  mcu_entry_altitude = 0;
  refresh();
  edit_off();
  return 0;
}

int32_t press_mcu_legs_key(int32_t, int32_t, uint32_t) {
  end_entry_if_on();
  mcu_page = 6;
  mcu_alt_entry_mode = 0;
  mcu_legs_entry.clear();
  mcu_entry.clear();
  if (active_wpt_index >= 1 && active_wpt_index != 999) mcu_selected_leg = active_wpt_index;
  refresh();
  edit_off();
  return 0;
}

int32_t press_mcu_up_key(int32_t, int32_t, uint32_t) { return step_up_down(-1); }
int32_t press_mcu_down_key(int32_t, int32_t, uint32_t) { return step_up_down(1); }

int32_t press_mcu_alt_key(int32_t, int32_t, uint32_t) {
  mcu_page = 19;
  // Whole thousands, cut toward zero; a bug beyond the altitude range is held at it.
  double bug = ap_altitude_bug;
  if (!(bug == bug)) bug = 0.0;
  if (bug > 99000.0) bug = 99000.0;
  if (bug < 0.0) bug = 0.0;
  mcu_new_altitude = static_cast<double>(static_cast<int32_t>(bug / 1000.0)) * 1000.0;
  mcu_field_edit = 1;
  refresh();
  return 0;
}

int32_t press_mcu_apt_key(int32_t, int32_t, uint32_t) {
  if (mcu_page != 2) {
    end_entry_if_on();
    mcu_page = 2;
    mcu_apt_subpage = 1;
  } else {
    ++mcu_apt_subpage;
    if (mcu_apt_subpage > mcu_apt_subpages) mcu_apt_subpage = 1;
  }
  refresh();
  edit_off();
  if (!mcu_apt_ident.empty() && mcu_show_active_rwys == 1) query_active_runways(mcu_apt_ident);
  return 0;
}

int32_t press_mcu_kbd_key(int32_t, int32_t, uint32_t) {
  if (!takes_typing(mcu_page)) return 0;
  if (mcu_keyboard_capture == 1) {
    end_mcu_keyboard_entry();
    mcu_entry.clear();
    mcu_legs_entry.clear();
  } else {
    mcu_keyboard_capture = 1;
    set_keyboard_hook(1);
    init_keyboard_input();
  }
  refresh();
  edit_off();
  return 0;
}

// The cursor keys: 1 up, 2 down, 3 left, 4 right.
int32_t press_mcu_cursor_up_key(int32_t, int32_t, uint32_t) { return cursor_start(1); }
int32_t press_mcu_cursor_left_key(int32_t, int32_t, uint32_t) { return cursor_start(3); }
int32_t press_mcu_cursor_down_key(int32_t, int32_t, uint32_t) { return cursor_start(2); }
int32_t press_mcu_cursor_right_key(int32_t, int32_t, uint32_t) { return cursor_start(4); }

int32_t press_mcu_enter_key(int32_t, int32_t, uint32_t) {
  mcu_key_enter = 1;
  refresh();
  if (mcu_keyboard_capture == 1) {
    // The unit's ENTER discards typed text; the keyboard's Enter key confirms it.
    end_mcu_keyboard_entry();
    mcu_entry.clear();
    mcu_dirto_search_text.clear();
  }
  if (mcu_page == 6 && mcu_alt_entry_mode != 1) {
    // Only a leg of the route can become the active waypoint.
    const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
    if (mcu_selected_leg >= 1 && mcu_selected_leg <= last) {
      // The active waypoint comes with its position, so LNAV steers to the new one.
      active_wpt_index = mcu_selected_leg;
      active_wpt_lat = active_route[active_wpt_index].lat;
      active_wpt_lon = active_route[active_wpt_index].lon;
    }
  }
  if (mcu_page != 19) edit_off();
  return 0;
}

const McuKeyArea mcu_key_areas[kMcuKeyCount] = {
    {"TO", 40, 224, 70, 25, false, press_mcu_to_key},
    {"FPLN", 127, 224, 70, 25, false, press_mcu_fpln_key},
    {"LNAV", 213, 222, 70, 25, false, press_mcu_lnav_key},
    {"DIRTO", 40, 258, 70, 25, false, press_mcu_dirto_key},
    {"HOLD", 127, 258, 70, 25, false, press_mcu_hold_key},
    {"CROSS", 213, 258, 70, 25, false, press_mcu_cross_alt_key},
    {"LEGS", 40, 292, 70, 25, false, press_mcu_legs_key},
    {"PREV", 127, 292, 70, 25, true, press_mcu_up_key},
    {"FL", 213, 292, 70, 25, false, press_mcu_alt_key},
    {"APT", 40, 324, 70, 25, false, press_mcu_apt_key},
    {"NEXT", 127, 324, 70, 25, true, press_mcu_down_key},
    {"KBD", 213, 324, 70, 25, false, press_mcu_kbd_key},
    {"UP", 371, 224, 32, 32, true, press_mcu_cursor_up_key},
    {"LEFT", 338, 256, 32, 32, false, press_mcu_cursor_left_key},
    {"DOWN", 371, 290, 32, 32, true, press_mcu_cursor_down_key},
    {"RIGHT", 404, 256, 32, 32, false, press_mcu_cursor_right_key},
    {"ENTER", 350, 324, 70, 25, false, press_mcu_enter_key},
};

void mcu_after_startup_loads() {
  mcu_redraw = 1;
  fms_frame_counter = 999;
  display_refresh_tick = 999;
}

}  // namespace vyr

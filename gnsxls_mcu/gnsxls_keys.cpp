/*
 * Turns GNSXLS key presses into changes of the shared page, entry and plan state, and draws the
 * yellow box behind an entry. The kKeys table ties each mouse rectangle to a handler. Page keys
 * set gnsxls_page, PREV and NEXT go through step_page, and character keys and deletions end in
 * type_into_gnsxls_entry. A line key only leaves its number in gnsxls_lsk, while BACK and HOLD
 * read gnsxls_line_state to learn which field is selected. The same key therefore acts differently
 * with the current page, plan mode and field state.
 */
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/leg_intents.h"
#include "flightplan/route.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

namespace gp = gdiplus;

int32_t gnsxls_lsk = 0;
int32_t gnsxls_lsk_next = 0;
int32_t gnsxls_line_state[11] = {};
int32_t gnsxls_list_mode = 0;
int32_t gnsxls_key_enter = 0;
int32_t gnsxls_key_back = 0;
int32_t gnsxls_key_prev = 0;
int32_t gnsxls_key_next = 0;
int32_t gnsxls_key_direct = 0;
int32_t gnsxls_entry_open = 0;
// While 1, the next key typed into an open field replaces the old text instead of adding to it.
// BACK also reads it to tell an untouched field from one being typed into.
int32_t gnsxls_entry_clear_pending = 0;
int32_t gnsxls_return_page = 1;
int32_t gnsxls_active_fpl_page = 1;
// Upper limit for the FPL, PREV and NEXT keys. With a count below 1, PREV and NEXT leave the page
// number alone.
int32_t gnsxls_active_fpl_pages = 1;
int32_t gnsxls_plan_list_page = 1;
int32_t gnsxls_stored_fpl_page = 1;
int32_t gnsxls_stored_fpl_pages = 1;
// Runs 1..4 under the BACK key, and the FPL key puts it back to gnsxls_fpl_column_default.
int32_t gnsxls_fpl_column = 1;
int32_t gnsxls_fpl_column_default = 1;
int32_t gnsxls_nav_subpage = 1;
int32_t gnsxls_vnav_subpage = 1;
int32_t gnsxls_vnav_pages = 1;
int32_t gnsxls_plan_subpage = 1;
int32_t gnsxls_direct_list_page = 1;
int32_t gnsxls_direct_list_pages = 1;
int32_t gnsxls_database_wpt_shown = 0;
int32_t gnsxls_departure_list_page = 1;
int32_t gnsxls_departure_list_pages = 1;
int32_t gnsxls_arrival_list_page = 1;
int32_t gnsxls_arrival_list_pages = 1;
int32_t gnsxls_airway_list_page = 1;
int32_t gnsxls_airway_list_pages = 1;
int32_t gnsxls_offset_ref_index = 1;
std::string gnsxls_offset_ref_ident;
// 0 means no choice has been made yet. BACK moves it to 1 or 2 and from then on only between those
// two.
int32_t gnsxls_nav_mode_choice = 0;
int32_t gnsxls_hold_turn_choice = 1;
int32_t gnsxls_hold_exit_choice = 1;
// Raised by BACK on a plan leg whose field is still untouched. The handlers here only request the
// deletion and leave the route rows as they are.
int32_t gnsxls_delete_pending = 0;
int32_t gnsxls_selected_active_leg = 0;
int32_t gnsxls_direct_from_database = 0;
int32_t gnsxls_direct_view = 1;
NavRecord gnsxls_closest_airports[10];

namespace {

// One step of a paged value 1..count, wrapping at both ends; with nothing to page (a count below
// 1) the value stays.
int32_t wrap_step(int32_t value, int32_t count, int32_t dir) {
  // A count of 3 takes 3 + 1 to 1 and 1 - 1 to 3. A value already far outside the range also lands
  // on one of the two ends.
  if (count < 1) return value;
  // The sum is made in 64 bits so that a value at the int32_t limit cannot overflow.
  const int64_t v = static_cast<int64_t>(value) + dir;
  if (v < 1) return count;
  if (v > count) return 1;
  return static_cast<int32_t>(v);
}

// "*1" is the delete code, not text. Going through the common entry path means that a pending
// clear and the blank padding are handled here too.
void delete_char() { type_into_gnsxls_entry("*1", 0); }

// The leg row at mod_wpt_index of the plan page 1 edits; null when the index lies outside the route.
const RouteLeg* cursor_leg(bool active) {
  // mod_wpt_index is the cursor for both routes, so this one check covers either array.
  if (mod_wpt_index < 0 || mod_wpt_index >= kRouteSlots) return nullptr;
  return active ? &active_route[mod_wpt_index] : &mod_route[mod_wpt_index];
}

}  // namespace

std::string gnsxls_entry_trimmed() {
  // Works on a copy, so the stored entry keeps its padding. An entry of blanks alone gives an
  // empty string.
  std::string s = gnsxls_entry;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Drops the field selection only. gnsxls_lsk, the entry text and gnsxls_entry_open stay, so a
// caller that also wants the field closed must do that itself.
void clear_gnsxls_line_keys() {
  for (int32_t i = 0; i <= 10; ++i) gnsxls_line_state[i] = 0;
  gnsxls_list_mode = 0;
}

// A single letter can never form the delete code "*1", so '*' passed here is typed as a plain
// character.
void type_into_gnsxls_entry(char letter, int32_t pad_only) { type_into_gnsxls_entry(std::string(1, letter), pad_only); }

// Strips the padding, edits the text and pads it again. On a 6 character field "KSFO  " plus "A"
// becomes "KSFO", then "KSFOA", then "KSFOA ". With no field open the entry is left as it is.
void type_into_gnsxls_entry(std::string key, int32_t pad_only) {
  // Any key on either unit ends a HOLD AT pick of the RTE LEGS page.
  hold_at_picked_leg = 0;
  const size_t limit = gnsxls_page == 14 ? 10 : 6;
  if (gnsxls_entry_open != 1) return;
  if (pad_only == 0) {
    // The old text goes before the key is applied, so a delete at this point empties the whole
    // field rather than taking one character.
    if (gnsxls_entry_clear_pending == 1) {
      gnsxls_entry.clear();
      gnsxls_entry_clear_pending = 0;
    }
    // Both fillers count as an empty field, so the first letter does not end up behind them.
    if (gnsxls_entry == "******" || gnsxls_entry == "------") gnsxls_entry.clear();
    while (!gnsxls_entry.empty() && gnsxls_entry.back() == ' ') gnsxls_entry.pop_back();
    // Has to be tested before the length check, because a full field must still accept a deletion.
    if (key == "*1") {
      if (!gnsxls_entry.empty()) gnsxls_entry.pop_back();
    } else if (gnsxls_entry.size() < limit) {
      // A key text never carries the entry past its field.
      gnsxls_entry += key.substr(0, limit - gnsxls_entry.size());
    }
    gnsxls_entry_open = 1;
  }
  // Also reached with pad_only set, where it is the only change made to the entry.
  if (gnsxls_entry.size() < limit) gnsxls_entry.append(limit - gnsxls_entry.size(), ' ');
}

// Each character is 21 units wide and the box is 35 high, so 6 characters give a box of 126 by 35.
// The count is held to 0..40, and a null graphics object draws nothing.
void draw_entry_box_gnsxls(DisplayState*, int32_t x, int32_t y, gp::Graphics* g, int32_t characters) {
  if (g == nullptr) return;
  if (characters < 0) characters = 0;
  if (characters > 40) characters = 40;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float w = static_cast<float>(21 * characters);
  const gp::PointF pts[5] = {{fx, fy}, {fx + w, fy}, {fx + w, fy + 35.0f}, {fx, fy + 35.0f}, {fx, fy}};
  gp::SolidBrush yellow{gp::Color(0xFFFFFF00u)};
  g->FillPolygon(&yellow, pts, 5);
}

namespace {

// A page key opens its page on the first sub-page; pressed on the page it steps through them.
int32_t open_or_step_page(int32_t page, int32_t& subpage, int32_t subpages) {
  // The >= also brings a sub-page beyond the last one back to 1.
  if (gnsxls_page == page) {
    subpage = subpage >= subpages ? 1 : subpage + 1;
  } else {
    gnsxls_page = page;
    subpage = 1;
  }
  return 0;
}

}  // namespace

int32_t press_gnsxls_nav_key(int32_t, int32_t, uint32_t) { return open_or_step_page(9, gnsxls_nav_subpage, 4); }

// Page 15 steps through its sub-pages like the other page keys. With an entry field open on the
// ACTIVE FPL pages the key leads to page 17 instead and leaves the VNAV sub-page as it was.
int32_t press_gnsxls_vnav_key(int32_t, int32_t, uint32_t) {
  if (gnsxls_page == 15) {
    gnsxls_vnav_subpage = gnsxls_vnav_subpage + 1 > gnsxls_vnav_pages ? 1 : gnsxls_vnav_subpage + 1;
  } else if (gnsxls_page == 1 && gnsxls_fpl_mode == 1 && gnsxls_entry_open == 1) {
    gnsxls_page = 17;
  } else {
    gnsxls_page = 15;
    gnsxls_vnav_subpage = 1;
  }
  return 0;
}

// Repeated presses walk through the ACTIVE FPL pages, then the plan list, then back. With 2 active
// pages and 1 list page the order is active 1, active 2, list 1, active 1.
int32_t press_gnsxls_fpl_key(int32_t, int32_t, uint32_t) {
  clear_gnsxls_line_keys();
  // The key turns the plan pages over, all page 1: the refusal notice stays with the one it was on.
  gnsxls_mod_pending_page = 0;
  if (gnsxls_page != 1) {
    gnsxls_plan_list_page = 1;
    gnsxls_fpl_mode = 1;
    gnsxls_active_fpl_page = 1;
  } else if (gnsxls_fpl_mode == 1) {
    ++gnsxls_active_fpl_page;
    // The page is raised first and tested afterwards, so stepping past the last page is what
    // switches to the list.
    if (gnsxls_active_fpl_page > 1 && gnsxls_active_fpl_page > gnsxls_active_fpl_pages) {
      gnsxls_fpl_mode = 2;
      gnsxls_plan_list_page = 1;
      gnsxls_active_fpl_page = 1;
    }
  } else if (gnsxls_fpl_mode == 2) {
    // While a stored plan is being edited, the key first leaves the editor for list page 1 and
    // does not step.
    if (edit_in_mod_route == 1) {
      edit_in_mod_route = 0;
      gnsxls_plan_list_page = 1;
    } else {
      ++gnsxls_plan_list_page;
      if (gnsxls_plan_list_page > 1 && gnsxls_plan_list_page > stored_plan_pages) {
        // The 0 does not reach the list through this key, because both ways back to it set page 1
        // again.
        gnsxls_plan_list_page = 0;
        gnsxls_fpl_mode = 1;
        gnsxls_active_fpl_page = 1;
      }
    }
  }
  gnsxls_fpl_column = gnsxls_fpl_column_default;
  gnsxls_page = 1;
  return 0;
}

int32_t press_gnsxls_plan_key(int32_t, int32_t, uint32_t) { return open_or_step_page(19, gnsxls_plan_subpage, 6); }

// With a leg field selected on the ACTIVE FPL pages, this builds a hold at that leg and then opens
// page 18. Without such a selection it only opens the page and empties the entry.
int32_t press_gnsxls_hold_key(int32_t, int32_t, uint32_t) {
  const int32_t* s = gnsxls_line_state;
  const bool leg_selected = s[1] == 2 || s[2] == 1 || s[2] == 2 || s[3] == 1 || s[3] == 2 || s[4] == 1;
  const int32_t i = gnsxls_selected_active_leg;
  double inbound = 0.0;
  if (gnsxls_page == 1 && gnsxls_fpl_mode == 1 && leg_selected && i >= 0 && i <= active_route_last &&
      i <= kRouteLastMax) {
    // Both refusals come before the first write, so a refused press leaves no half-built hold
    // behind.
    if (gnsxls_refuses_active_change()) return 0;
    // A leg the hold cannot be flown at (a "DISCO" row, or nothing before it with a place) is
    // refused: the hold and the page stay as they were.
    if (hold_inbound_course(active_route, active_route_last, i, inbound) != LegIntentResult::kDone) return 0;
    // Entry 1 of hold_list is overwritten, and hold_number = 1 on the leg points back to it. The
    // two numbers must stay the same.
    hold_list[1].active_leg = i;
    hold_list[1].inbound_course = inbound;
    hold_list[1].fix = active_route[i].ident;
    hold_list[1].points[0].lat = active_route[i].lat;
    hold_list[1].points[0].lon = active_route[i].lon;
    hold_list[1].points[0].name = "Fix";
    hold_list[1].leg_minutes = hold_leg_mins;
    hold_list[1].leg_kind = 1;
    hold_list[1].turn = 1;
    active_route[i].hold_number = 1;
    hold_count = 1;
    pattern_leg_index = 0;
    holds_present = 0;
    hold_exit_mode = 1;
    // Called last, once the leg, the hold entry and the hold counters agree with each other.
    gnsxls_follow_active_route();
  }
  gnsxls_page = 18;
  gnsxls_entry.clear();
  return 0;
}

// Only records the number. The field action is not carried out here, and a second press before the
// number is used replaces the first.
void press_gnsxls_line_key(int32_t n) {
  if (n < 1 || n > 10) return;
  gnsxls_lsk = n;
}

void press_gnsxls_char_key(std::string_view key) { type_into_gnsxls_entry(std::string(key), 0); }

namespace {

// Common body of PREV (-1) and NEXT (+1). Pages not listed here ignore both keys.
void step_page(int32_t dir) {
  switch (gnsxls_page) {
    case 1:
      if (gnsxls_fpl_mode == 1) {
        // An open field belongs to a row of the page being left, so the selection and the field
        // are dropped before the step.
        clear_gnsxls_line_keys();
        gnsxls_entry_open = 0;
        gnsxls_active_fpl_page = wrap_step(gnsxls_active_fpl_page, gnsxls_active_fpl_pages, dir);
      } else if (edit_in_mod_route == 0) {
        gnsxls_plan_list_page = wrap_step(gnsxls_plan_list_page, stored_plan_pages, dir);
        // Only a forward step drops the line selection in the plan list; going back keeps it.
        if (dir > 0) {
          clear_gnsxls_line_keys();
          // Reaching list page 1 by a forward step also puts the selected stored plan back to the
          // first.
          if (gnsxls_plan_list_page == 1) stored_plan_index = 1;
        }
      } else {
        gnsxls_stored_fpl_page = wrap_step(gnsxls_stored_fpl_page, gnsxls_stored_fpl_pages, dir);
        if (dir > 0) clear_gnsxls_line_keys();
      }
      break;
    case 7: gnsxls_direct_list_page = wrap_step(gnsxls_direct_list_page, gnsxls_direct_list_pages, dir); break;
    case 8:
      gnsxls_database_wpt_index = wrap_step(gnsxls_database_wpt_index, candidate_count, dir);
      // Keeps the shown number equal to the index after the step.
      gnsxls_database_wpt_shown = gnsxls_database_wpt_index;
      break;
    // The 4 here and the 6 for page 19 must match the counts given to open_or_step_page in the NAV
    // and PLAN key handlers.
    case 9: gnsxls_nav_subpage = wrap_step(gnsxls_nav_subpage, 4, dir); break;
    case 10:
      gnsxls_departure_list_page = wrap_step(gnsxls_departure_list_page, gnsxls_departure_list_pages, dir);
      break;
    case 11: gnsxls_arrival_list_page = wrap_step(gnsxls_arrival_list_page, gnsxls_arrival_list_pages, dir); break;
    case 13:
      clear_gnsxls_line_keys();
      gnsxls_airway_list_page = wrap_step(gnsxls_airway_list_page, gnsxls_airway_list_pages, dir);
      break;
    case 15: gnsxls_vnav_subpage = wrap_step(gnsxls_vnav_subpage, gnsxls_vnav_pages, dir); break;
    case 19: gnsxls_plan_subpage = wrap_step(gnsxls_plan_subpage, 6, dir); break;
    case 21:
      gnsxls_offset_ref_index = wrap_step(gnsxls_offset_ref_index, candidate_count, dir);
      // wrap_step leaves the index alone when there are no candidates, so it may still be out of
      // range. The ident is copied only for an entry that exists in the table.
      if (gnsxls_offset_ref_index >= 1 && gnsxls_offset_ref_index <= candidate_count &&
          gnsxls_offset_ref_index <= kCandidateMax) {
        gnsxls_offset_ref_ident = candidate_waypoints[gnsxls_offset_ref_index].ident;
      }
      break;
    default: break;
  }
}

}  // namespace

// The flag marks the key for one frame, while the page step itself happens at once.
int32_t press_gnsxls_prev_key(int32_t, int32_t, uint32_t) {
  gnsxls_key_prev = 1;
  step_page(-1);
  return 0;
}

int32_t press_gnsxls_next_key(int32_t, int32_t, uint32_t) {
  gnsxls_key_next = 1;
  step_page(1);
  return 0;
}

int32_t press_gnsxls_direct_key(int32_t, int32_t, uint32_t) {
  // With 999 as the active waypoint index the key is dead, even for stepping the list on page 7.
  if (active_wpt_index == 999) return 0;
  // The DIRECT plan is built in mod_route: a pending modification there is kept.
  if (gnsxls_page != 7 && gnsxls_refuses_active_change()) return 0;
  // On page 7 the key only turns the list, wrapping after the last page. From any other page it
  // starts a new DIRECT.
  if (gnsxls_page == 7) {
    gnsxls_direct_list_page = wrap_step(gnsxls_direct_list_page, gnsxls_direct_list_pages, 1);
  } else {
    gnsxls_start_direct();
  }
  gnsxls_page = 7;
  gnsxls_flyover_text = "NO";
  clear_gnsxls_line_keys();
  gnsxls_key_direct = 1;
  return 0;
}

// The first matching test wins, so field choices are tried before the final fallback of deleting a
// character. Pages 8, 20 and 21 never reach that fallback.
int32_t press_gnsxls_back_key(int32_t, int32_t, uint32_t) {
  gnsxls_key_back = 1;
  const int32_t* s = gnsxls_line_state;
  const int32_t p = gnsxls_page;
  if (p == 8 && s[10] == 2) {
    // The turn field changes only when gnsxls_return_page is 7. Otherwise the press is used up
    // without effect.
    if (gnsxls_return_page == 7) {
      const std::string e = gnsxls_entry_trimmed();
      // Cycles DEFAULT, LEFT, RIGHT and back to DEFAULT. The comparison uses the trimmed text
      // because typed entries carry blanks.
      gnsxls_entry = e == "DEFAULT" ? "LEFT" : e == "LEFT" ? "RIGHT" : "DEFAULT";
    }
  } else if ((p == 8 || p == 20 || p == 21) && s[10] == 1) {
    // Any text other than "NO" turns into "NO", so an empty field shows "NO" first.
    gnsxls_entry = gnsxls_entry_trimmed() == "NO" ? "YES" : "NO";
  } else if (p == 8 || p == 20 || p == 21) {
    // nothing
  } else if (p == 18) {
    if (s[8] == 1) gnsxls_hold_turn_choice = gnsxls_hold_turn_choice == 1 ? 2 : 1;
    if (s[10] == 1) gnsxls_hold_exit_choice = gnsxls_hold_exit_choice == 1 ? 2 : 1;
  } else if (p == 12 && gnsxls_return_page == 1) {
    if (gnsxls_entry_open == 1) {
      delete_char();
    } else {
      gnsxls_page = 1;
    }
  } else if (p == 13) {
    // Works as a cancel: back to the page that was noted, with the field closed and its text
    // dropped.
    gnsxls_page = gnsxls_return_page;
    gnsxls_entry_open = 0;
    gnsxls_entry.clear();
  } else if (p == 1 && gnsxls_fpl_mode == 1 && gnsxls_entry_open != 1 && s[10] == 1) {
    gnsxls_fpl_column = gnsxls_fpl_column >= 4 ? 1 : gnsxls_fpl_column + 1;
  } else if (p == 1 && (gnsxls_fpl_mode == 1 || (gnsxls_fpl_mode == 2 && edit_in_mod_route == 1))) {
    const RouteLeg* leg = cursor_leg(gnsxls_fpl_mode == 1);
    // On an untouched field of a real leg, BACK asks for the leg to be deleted. Once a key has
    // been typed the clear flag is 0 and BACK removes one character instead.
    if (leg != nullptr && leg->ident != "******" && gnsxls_entry_clear_pending == 1) {
      gnsxls_delete_pending = 1;
    } else {
      delete_char();
    }
  } else if (p == 1) {
    delete_char();
  } else if (p == 9 && s[7] == 1) {
    gnsxls_entry = gnsxls_entry == "ALT?" ? "ETA?" : "ALT?";
    if (s[10] == 1) {
      // From 0 the first press gives 2 while lnav_engaged is set and 1 otherwise. Later presses
      // alternate between 1 and 2.
      gnsxls_nav_mode_choice = gnsxls_nav_mode_choice == 0 ? (lnav_engaged != 0 ? 2 : 1)
                               : gnsxls_nav_mode_choice == 1 ? 2
                                                             : 1;
    }
  } else if (p == 9 && s[10] == 1) {
    gnsxls_nav_mode_choice = gnsxls_nav_mode_choice == 0 ? (lnav_engaged != 0 ? 2 : 1)
                             : gnsxls_nav_mode_choice == 1 ? 2
                                                           : 1;
  } else {
    delete_char();
  }
  return 0;
}

namespace {

// The table needs plain function pointers, so the key number is built in as a template argument
// and each line key gets its own function.
template <int N>
int32_t line_key(int32_t, int32_t, uint32_t) {
  press_gnsxls_line_key(N);
  return 0;
}

template <char C>
int32_t char_key(int32_t, int32_t, uint32_t) {
  const char text[2] = {C, '\0'};
  press_gnsxls_char_key(text);
  return 0;
}

// Each row is x, y, width, height and handler. No two rectangles overlap, so the order of the rows
// does not decide which key is hit.
constexpr GnsxlsKeyRect kKeys[] = {
    {55, 11, 36, 28, press_gnsxls_nav_key},
    {99, 11, 36, 28, press_gnsxls_vnav_key},
    {188, 11, 36, 28, press_gnsxls_fpl_key},
    {363, 11, 36, 28, press_gnsxls_plan_key},
    {428, 48, 36, 28, press_gnsxls_hold_key},
    {60, 70, 24, 17, line_key<1>},
    {60, 115, 24, 17, line_key<2>},
    {60, 160, 24, 17, line_key<3>},
    {60, 204, 24, 17, line_key<4>},
    {57, 247, 24, 17, line_key<5>},
    {390, 70, 24, 17, line_key<6>},
    {390, 115, 24, 17, line_key<7>},
    {390, 160, 24, 17, line_key<8>},
    {390, 204, 24, 17, line_key<9>},
    {390, 247, 24, 17, line_key<10>},
    {18, 140, 30, 38, press_gnsxls_prev_key},
    {18, 185, 30, 38, press_gnsxls_next_key},
    {18, 228, 30, 38, press_gnsxls_direct_key},
    {242, 310, 62, 30, press_gnsxls_enter_key},
    {430, 262, 34, 26, press_gnsxls_back_key},
    {48, 310, 36, 30, char_key<'A'>},
    {94, 310, 36, 30, char_key<'B'>},
    {138, 310, 36, 30, char_key<'C'>},
    {184, 310, 30, 30, char_key<'D'>},
    {322, 310, 36, 30, char_key<'E'>},
    {368, 310, 36, 30, char_key<'F'>},
    {414, 310, 36, 30, char_key<'G'>},
    {460, 310, 36, 30, char_key<'H'>},
    {48, 350, 36, 30, char_key<'I'>},
    {94, 350, 36, 30, char_key<'J'>},
    {138, 350, 36, 30, char_key<'K'>},
    {184, 350, 36, 30, char_key<'L'>},
    {230, 350, 36, 30, char_key<'M'>},
    {276, 350, 36, 30, char_key<'N'>},
    {322, 350, 36, 30, char_key<'O'>},
    {368, 350, 36, 30, char_key<'P'>},
    {414, 350, 36, 30, char_key<'Q'>},
    {460, 350, 36, 30, char_key<'R'>},
    {48, 392, 36, 30, char_key<'S'>},
    {94, 392, 36, 30, char_key<'T'>},
    {138, 392, 36, 30, char_key<'U'>},
    {184, 392, 36, 30, char_key<'V'>},
    {230, 392, 36, 30, char_key<'W'>},
    {276, 392, 36, 30, char_key<'X'>},
    {322, 392, 36, 30, char_key<'Y'>},
    {368, 392, 36, 30, char_key<'Z'>},
    {414, 392, 36, 30, char_key<'*'>},
    {428, 84, 30, 36, char_key<'1'>},
    {462, 84, 30, 36, char_key<'2'>},
    {498, 84, 30, 36, char_key<'3'>},
    {428, 130, 30, 36, char_key<'4'>},
    {462, 130, 30, 36, char_key<'5'>},
    {498, 130, 30, 36, char_key<'6'>},
    {428, 174, 30, 36, char_key<'7'>},
    {462, 174, 30, 36, char_key<'8'>},
    {498, 174, 30, 36, char_key<'9'>},
    {428, 218, 30, 36, char_key<'#'>},
    {462, 218, 30, 36, char_key<'0'>},
};

}  // namespace

// The table is static, so the caller must not free it. The count comes from the array size and
// follows added rows; a null count is allowed.
const GnsxlsKeyRect* gnsxls_key_rects(int32_t* count) {
  if (count != nullptr) *count = static_cast<int32_t>(sizeof kKeys / sizeof kKeys[0]);
  return kKeys;
}

}  // namespace vyr

namespace vyr {

// Repeats the initial values of the definitions at the top. A new global needs a line in both
// places, or it keeps its old value across a reset.
void reset_gnsxls_keys_globals() {
  gnsxls_lsk = 0;
  gnsxls_lsk_next = 0;
  reset_value(gnsxls_line_state);
  gnsxls_list_mode = 0;
  gnsxls_key_enter = 0;
  gnsxls_key_back = 0;
  gnsxls_key_prev = 0;
  gnsxls_key_next = 0;
  gnsxls_key_direct = 0;
  gnsxls_entry_open = 0;
  gnsxls_entry_clear_pending = 0;
  gnsxls_return_page = 1;
  gnsxls_active_fpl_page = 1;
  gnsxls_active_fpl_pages = 1;
  gnsxls_plan_list_page = 1;
  gnsxls_stored_fpl_page = 1;
  gnsxls_stored_fpl_pages = 1;
  gnsxls_fpl_column = 1;
  gnsxls_fpl_column_default = 1;
  gnsxls_nav_subpage = 1;
  gnsxls_vnav_subpage = 1;
  gnsxls_vnav_pages = 1;
  gnsxls_plan_subpage = 1;
  gnsxls_direct_list_page = 1;
  gnsxls_direct_list_pages = 1;
  gnsxls_database_wpt_shown = 0;
  gnsxls_departure_list_page = 1;
  gnsxls_departure_list_pages = 1;
  gnsxls_arrival_list_page = 1;
  gnsxls_arrival_list_pages = 1;
  gnsxls_airway_list_page = 1;
  gnsxls_airway_list_pages = 1;
  gnsxls_offset_ref_index = 1;
  reset_value(gnsxls_offset_ref_ident);
  gnsxls_nav_mode_choice = 0;
  gnsxls_hold_turn_choice = 1;
  gnsxls_hold_exit_choice = 1;
  gnsxls_delete_pending = 0;
  gnsxls_selected_active_leg = 0;
  gnsxls_direct_from_database = 0;
  gnsxls_direct_view = 1;
  reset_value(gnsxls_closest_airports);
}

}  // namespace vyr

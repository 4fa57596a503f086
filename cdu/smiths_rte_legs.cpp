// The RTE LEGS page (page 6): the route leg by leg with courses, distances, constraints, holds and
// discontinuities, five rows a page; waypoint and constraint entry, deletion, and the DIR INTC and
// HOLD AT modes.
#include "cdu/smiths_rte_legs.h"

#include <cmath>
#include <string>
#include <vector>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_keys.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/leg_intents.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "flightplan/route_edit.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

const RouteLeg kNoLeg{};

// Room of the ident in grid units: up to the speed column, the C-17 constraints, the plan centre
// mark and the hold row's dashes, a few units clear of each.
constexpr float kIdentWidth = 146.0f;
constexpr float kC17IdentWidth = 126.0f;
constexpr float kCentreIdentWidth = 76.0f;
constexpr float kHoldIdentWidth = 126.0f;

int32_t bounded_last(int32_t last) {
  if (last < -1) return -1;
  return last > kRouteLastMax ? kRouteLastMax : last;
}

// A leg of a route; outside 0..200 an empty leg, so the page never reads past the arrays.
const RouteLeg& leg_of(const RouteLeg* route, int32_t i) {
  return i >= 0 && i <= kRouteLastMax ? route[i] : kNoLeg;
}

// The plan format test of this page (the B737 ND in exactly its PLAN mode).
bool plan_format_shown() {
  return b737nd_mode == 7 || du1000_mode == 2 || md11nd_mode == 2 || md80_mode == 2 || c17mfd1_format == 6 ||
         c17mfd2_format == 6 || c17mfd3_format == 6 || c17mfd4_format == 6;
}

// Course into 0..360 as the page shows it: at or above 360 minus 360, below 0 plus 360.
double wrap_course(double c) {
  if (!std::isfinite(c)) return 0.0;
  c = std::fmod(c, 360.0);
  if (c < 0.0) c += 360.0;
  return c;
}

void set_scratchpad(std::string text) {
  if (text.size() > kSmithsScratchpadMax) text.resize(kSmithsScratchpadMax);
  cdu().scratchpad = std::move(text);
}

// The C-17 FLT PLAN's speed and altitude as one text.
void draw_c17_constraints(const SmithsPage& page, float y, double speed, double altitude, int32_t entered) {
  const char* a = entered == 1 ? "A" : "";
  const bool has_s = speed != -999.0;
  const bool has_a = altitude != -999.0;
  const bool level = altitude > trans_alt;
  if (!has_s && !has_a) {
    page.large(130, y, "- - - - / - - - - - -");
  } else if (!has_s) {
    page.large(140, y, level ? format_label(kSmithsTextMax, "- - - - / FL%03.0f%s", altitude / 100.0, a)
                             : format_label(kSmithsTextMax, "- - - - / %5.0f%s", altitude, a));
  } else if (!has_a) {
    page.large(145, y, format_label(kSmithsTextMax, "%5.0f / - - - - - -", speed));
  } else {
    page.large(130, y, level ? format_label(kSmithsTextMax, "%5.0f / FL%03.0f%s", speed, altitude / 100.0, a)
                             : format_label(kSmithsTextMax, "%5.0f / %5.0f%s", speed, altitude, a));
  }
}

// A new hold needs a free place in hold_list; with five holds the entry is refused before it
// changes the route.
bool room_for_hold() {
  if (hold_count < kHoldMax) return true;
  cdu().message = "INVALID ENTRY";
  return false;
}

struct Row {
  int32_t leg = 0;
  bool hold = false;  // the hold row of `leg`
};

// Inserts candidate n at leg `leg` of mod_route; false (and "INVALID ENTRY") when the route had no
// room for it or the leg lies outside the route.
bool insert_candidate_at(DisplayState* state, int32_t leg, int32_t n) {
  const int32_t before = mod_route_last;
  if (cdu().c17) c17cdu_legs_entry(state, leg, n); else smiths_legs_entry(state, leg, n);
  if (mod_route_last > before) return true;
  cdu().message = "INVALID ENTRY";
  return false;
}

// A waypoint typed on a row's left key: close the route up to the same ident further down, or
// resolve the text and insert it in front of the row's leg.
void waypoint_entry(DisplayState* state, int32_t L) {
  const int32_t mlast = bounded_last(mod_route_last);
  for (int32_t j = L < 0 ? 0 : L; j <= mlast; ++j) {
    if (j > 0 && mod_route[j].ident == cdu().scratchpad) {
      remove_mod_legs(L, j);
      return;
    }
  }
  // A row below the end of the route appends there.
  if (L > mlast + 1) L = mlast + 1;
  lookup_ident = cdu().scratchpad;
  lookup_waypoint_entry(0);
  if (candidate_count <= 0) {
    cdu().message = "NOT IN DATABASE";
  } else if (candidate_count > 1) {
    select_return_leg = L;
    cdu().select_return_page = 6;
    if (cdu().c17) {
      // The C-17 set has no SELECT WAYPOINT: its DUPLICATE NAMES list puts the pick in after
      // the leg before this row.
      c17cdu_ref_leg = L - 1;
      dup_names_first = 1;
      cdu().page = 47;
    } else {
      cdu().page = 9;
    }
    cdu().scratchpad.clear();
  } else if (insert_candidate_at(state, L, 1)) {
    cdu().scratchpad.clear();
  }
}

void left_key(DisplayState* state, const Row& row) {
  const int32_t L = row.leg;
  const int32_t mlast = bounded_last(mod_route_last);
  const bool entry = !cdu().scratchpad.empty();
  if (cdu().message == cdu().delete_request) {
    if (row.hold) {
      const uint32_t h = leg_of(mod_route, L).hold_number;
      if (h >= 1 && static_cast<int32_t>(h) <= hold_count && hold_count <= kHoldMax && hold_list[h].committed == 0) {
        // A hold added in this modification has nothing to remove at EXEC: it simply goes.
        delete_hold_at_mod_leg(L, 1);
      } else {
        const int32_t active_leg =
            h >= 1 && static_cast<int32_t>(h) <= hold_count && hold_count <= kHoldMax ? hold_list[h].active_leg : L;
        pending_hold_delete_leg = active_leg;
        delete_hold_at_leg(active_leg, 2);
      }
    } else if (L >= mlast) {
      cdu().message = "INVALID DELETE";
    } else {
      if (cdu().c17) delete_leg_c17cdu(state, L, 0); else delete_leg_smiths(state, L, 0);
    }
    return;
  }
  if (!entry) {
    if (L >= 0 && L < mlast) {
      set_scratchpad(mod_route[L].ident);
      if (smiths_legs_mode == 1) smiths_dir_intc_leg = L;
      if (smiths_legs_mode == 2) smiths_hold_at_leg = L;
    }
    return;
  }
  if (smiths_legs_mode == 2 && cdu().scratchpad.compare(0, 8, "HOLD AT ") == 0 && cdu().scratchpad.size() >= 8) {
    if (hold_at_candidate < 1 || hold_at_candidate > candidate_count) {
      cdu().message = "INVALID ENTRY";
      return;
    }
    const int32_t at = L > mlast + 1 ? mlast + 1 : L;
    if (hold_at_new_fix(at, hold_at_candidate) != LegIntentResult::kDone) cdu().message = "INVALID ENTRY";
    return;
  }
  waypoint_entry(state, L);
}

void right_key(DisplayState* state, const Row& row) {
  const int32_t L = row.leg;
  const int32_t mlast = bounded_last(mod_route_last);
  if (L < 0 || L > mlast) return;  // no leg on this row
  if (!cdu().scratchpad.empty()) {
    if (cdu().c17) enter_leg_constraint_c17cdu(state, L); else enter_leg_constraint_smiths(state, L);
    return;
  }
  const RouteLeg& leg = mod_route[L];
  // Brought down in the order the entry reads it, speed first, so a second press stores it again.
  if (leg.altitude > 0 && leg.speed > 0)
    set_scratchpad(format_label(kSmithsScratchpadMax, "%-3.0f/%-5.0f", leg.speed, leg.altitude));
}

// DIR INTC 6L without a noted leg: a direct-to the typed waypoint from the active leg.
void direct_to_entry(DisplayState* state) {
  lookup_ident = cdu().scratchpad;
  lookup_waypoint_entry(0);
  if (candidate_count <= 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  if (candidate_count > 1) {
    select_return_leg = 0;
    cdu().select_return_page = 6;
    cdu().page = 9;
  }
  const int32_t at = smiths_active_leg();
  if (!insert_candidate_at(state, at, 1)) return;
  dir_intc_leg = at;
  dir_intc_open = 1;
  cdu().scratchpad.clear();
}

// DIR INTC 6L with a noted leg: intercept that leg's inbound course.
void intercept_entry() {
  const int32_t picked = smiths_dir_intc_leg;
  if (picked < 1 || picked > bounded_last(mod_route_last)) {
    smiths_dir_intc_leg = 0;
    return;
  }
  if (intercept_leg(picked) != LegIntentResult::kDone) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  dir_intc_open = 1;
  dir_intc_leg = picked;
  smiths_dir_intc_leg = 0;
  cdu().scratchpad.clear();
}

// HOLD AT 6L without a noted leg: look the fix up and leave "HOLD AT <fix>" for a row's left key.
void hold_fix_entry() {
  lookup_ident = cdu().scratchpad;
  lookup_waypoint_entry(0);
  if (candidate_count <= 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  hold_at_candidate = 1;
  if (candidate_count > 1) {
    select_return_leg = 0;
    cdu().select_return_page = 6;
    cdu().page = 9;
  }
  set_scratchpad("HOLD AT " + cdu().scratchpad);
}

// HOLD AT 6R: a hold at the present position, put in at the active leg.
void hold_at_ppos_key() {
  if (hold_at_present_position() != LegIntentResult::kDone) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  cdu().page = 39;
}

// One step of the plan centre, one leg on (the page turns past its fifth row).
void plan_centre_step_once(int32_t first, int32_t last) {
  int32_t c = plan_center_leg + 1;
  if (c > first + 4) {
    legs_page_number += 1;
    if (legs_page_number > legs_page_count) {
      legs_page_number = 1;
      c = 1;
    } else {
      c = 0;
    }
  }
  if (c >= last) {
    legs_page_number = 1;
    c = 1;
  }
  plan_center_leg = c;
}

// 6R on the legs list with a plan format shown: the plan centre steps one leg on, passing over
// DISCO and THEN rows of the listed route, which have no position for a plan to centre on.
void plan_centre_step(int32_t first, int32_t last) {
  const RouteLeg* listed = route_state == 3 ? active_route : mod_route;
  for (int32_t n = 0; n <= kRouteLastMax + 1; ++n) {
    plan_centre_step_once(first, last);
    if (plan_center_leg < 1 || !is_marker_row(leg_of(listed, plan_center_leg))) return;
  }
}

void key_6l(DisplayState* state) {
  if (route_state == 4) {
    erase_route_modifications();
    return;
  }
  if (smiths_legs_mode == 0 || cdu().scratchpad.empty()) return;
  if (smiths_legs_mode == 2) {
    if (smiths_hold_at_leg > 0) {
      if (!room_for_hold()) return;
      if (hold_at_leg(smiths_hold_at_leg, 1) != LegIntentResult::kDone) {
        cdu().message = "INVALID ENTRY";
        return;
      }
      cdu().scratchpad.clear();
      cdu().page = 39;
    } else {
      hold_fix_entry();
    }
  } else if (smiths_legs_mode == 1) {
    if (smiths_dir_intc_leg > 0) {
      intercept_entry();
    } else {
      direct_to_entry(state);
    }
  }
}

void key_6r(DisplayState* state, int32_t first, int32_t last) {
  if (smiths_legs_mode == 1) {
    if (dir_intc_open == 1 && !cdu().scratchpad.empty()) {
      const double course = parse_double(cdu().scratchpad);
      const int32_t leg = dir_intc_leg;
      if (!(course >= 0.0 && course <= 360.0) || leg < 1 || leg > bounded_last(mod_route_last)) {
        cdu().message = "INVALID ENTRY";
        return;
      }
      mod_route[leg].course = course;
      cdu().scratchpad.clear();
    }
    return;
  }
  if (smiths_legs_mode == 2) {
    hold_at_ppos_key();
    return;
  }
  if (smiths_legs_mode != 0) return;
  if (plan_format_shown()) {
    plan_centre_step(first, last);
  } else if (route_state == 1) {
    route_state_step();
  } else {
    cdu().page = 22;
  }
}

std::string altitude_text(double a, uint32_t entered) {
  const char* mark = entered == 1 ? "A" : "";
  if (a > trans_alt) return format_label(kSmithsTextMax, "FL%03.0f%s", a / 100.0, mark);
  return format_label(kSmithsTextMax, "%5.0f%s", a, mark);
}

}  // namespace

int32_t smiths_active_leg() { return active_wpt_index == 999 ? 1 : active_wpt_index; }

void enter_leg_constraint_c17cdu(DisplayState* state, int32_t leg) {
  ActiveCduScope unit(c17_cdu());
  enter_leg_constraint_smiths(state, leg);
}

void enter_leg_constraint_smiths(DisplayState* /*state*/, int32_t leg) {
  std::string text = cdu().scratchpad.substr(0, 139);
  for (char& c : text)
    if (c == '/' || c == 'F' || c == 'L') c = ' ';
  std::vector<std::string_view> words;
  split_tokens(text, words);
  double speed = 0.0;
  double altitude = 0.0;
  if (words.size() >= 2) {
    speed = parse_double(words[0].substr(0, 23));
    altitude = parse_double(words[1].substr(0, 23));
  } else if (words.size() == 1) {
    altitude = parse_double(words[0].substr(0, 23));
  }
  // A "DISCO" or "THEN" row has no place for a constraint: it would mark the hidden marker leg.
  const bool flown = route_state == 3;
  if (!(altitude > 0.0 && altitude <= 99000.0) ||
      leg_constraint_allowed(flown ? active_route : mod_route, flown ? active_route_last : mod_route_last, leg) !=
          LegIntentResult::kDone) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  follow_active_route();
  if (leg < 0 || leg > bounded_last(mod_route_last)) return;
  if (altitude < 1000.0) altitude *= 100.0;
  RouteLeg& l = mod_route[leg];
  l.altitude = altitude;
  l.altitude_set = 1;
  if (speed >= 100.0 && speed <= 400.0) {
    l.speed = speed;
  } else if (speed != 0.0) {
    cdu().message = "INVALID ENTRY";
  }
  if (route_state == 0 || route_state == 3) route_state_step();
  cdu().scratchpad.clear();
}

void smiths_rte_legs_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);

  // 1. A fresh copy when the page is opened by its keys; a key acting on an active route also
  // works on a copy of what is flown now.
  if ((smiths_legs_key == 1 || smiths_hold_key == 1) && route_state == 0)
    copy_active_to_mod_route();
  else if (smiths_legs_key == 1 || smiths_hold_key == 1 || cdu().lsk != 0)
    follow_active_route();

  // 2. Before a leg is entered in DIR INTC mode, 6R acts as 6L.
  if (smiths_legs_mode == 1 && dir_intc_open == 0 && cdu().lsk == 12) cdu().lsk = 11;

  const bool show_active = route_state == 3;
  const int32_t last = bounded_last(show_active ? active_route_last : mod_route_last);
  const bool plan = plan_format_shown();

  // 5 (count first, so the page number is bounded by it).
  const int32_t holds = hold_count < 0 ? 0 : (hold_count > kHoldMax ? kHoldMax : hold_count);
  legs_page_count = static_cast<int32_t>(std::ceil(static_cast<double>(holds + last) / 5.0));
  if (legs_page_count < 1) legs_page_count = 1;
  if (legs_page_number < 1) legs_page_number = 1;
  if (legs_page_number > legs_page_count) legs_page_number = legs_page_count;

  // 3. Base leg.
  const bool c17 = cdu().c17;
  int32_t base = route_state == 4 && mod_wpt_index > 0 ? mod_wpt_index : smiths_active_leg();
  // The C-17 FLT PLAN starts a modification's pages at the leg last put in.
  if (c17) base = route_state == 4 && dir_intc_leg > 0 ? dir_intc_leg : smiths_active_leg();
  if (base < 1) base = 1;
  if (base > kRouteLastMax + 1) base = kRouteLastMax + 1;

  // 4. First leg of the page, moved back by the hold rows before it.
  int32_t first = base;
  if (legs_page_number >= 2) {
    first = base + 5 * (legs_page_number - 1);
    const RouteLeg* scan = show_active ? active_route : mod_route;
    for (int32_t i = show_active ? base : 1; i < first; ++i)
      if (leg_of(scan, i).hold_number > 0) --first;
  }

  // 5. Page keys; the new page shows from the next frame.
  const bool next = smiths_next_page_key == 1;
  const bool prev = smiths_prev_page_key == 1;
  if (next) {
    legs_page_number = legs_page_number >= legs_page_count ? 1 : legs_page_number + 1;
  } else if (prev) {
    legs_page_number = legs_page_number <= 1 ? legs_page_count : legs_page_number - 1;
  }

  // 6. Title.
  if (route_state == 3) {
    page.large(20, 0, "ACT");
  } else if (route_state == 4) {
    draw_entry_box_smiths(state, 20, 0, g, 3);
    page.large_black(18, 0, "MOD");
  }
  page.large(63, 0, c17 ? "FLT  PLAN" : "RTE    LEGS");
  page.small(220, 0, format_label(kSmithsTextMax, "%2d / %2d", legs_page_number, legs_page_count));

  // 7. Plan centre.
  if (plan && ((next && first < last) || (prev && !next)))
    plan_center_leg = 0;
  else if (plan_center_leg == 0)
    plan_center_leg = first;

  // 8. Row legs (hold numbers of mod_route).
  Row rows[6];
  if (leg_of(mod_route, first - 1).hold_number > 0)
    rows[1] = {first - 1, true};
  else
    rows[1] = {first, false};
  for (int32_t n = 1; n < 5; ++n) {
    if (!rows[n].hold && leg_of(mod_route, rows[n].leg).hold_number > 0)
      rows[n + 1] = {rows[n].leg, true};
    else
      rows[n + 1] = {rows[n].leg + 1, false};
  }

  // 9. Key action.
  const int32_t key = cdu().lsk;
  if (key >= 1 && key <= 5) {
    left_key(state, rows[key]);
  } else if (key >= 6 && key <= 10) {
    right_key(state, rows[key - 5]);
  } else if (key == 11) {
    key_6l(state);
  } else if (key == 12) {
    key_6r(state, first, last);
  }

  // 10. Rows, from the state the key left (the route may have changed).
  const bool now_active = route_state == 3;
  const RouteLeg* draw_route = now_active ? active_route : mod_route;
  const int32_t draw_last = bounded_last(now_active ? active_route_last : mod_route_last);
  int32_t row = 1;
  int32_t i = first;
  bool list_ended = false;
  bool hold_row_in_5 = false;
  while (row <= 5) {
    if (i > draw_last) {
      list_ended = true;
      break;
    }
    float data_y = 33.0f * row;
    const RouteLeg& before = leg_of(draw_route, i - 1);
    if (i >= 1 && before.hold_number > 0) {
      page.small(20, data_y - 11, "H O L D   A T");
      page.large(0, data_y, format_label(kSmithsTextMax, "%-5s", page.fit_large(before.ident, kHoldIdentWidth).c_str()));
      page.large(130, data_y, "- - - - / - - - - - -");
      ++row;
      if (row > 5) {
        hold_row_in_5 = true;
        if (i == draw_last && draw_route[i].ident != "DISCO") list_ended = true;
        break;
      }
      if (draw_route[i].ident != "DISCO" && i == draw_last) {
        list_ended = true;
        break;
      }
      data_y = 33.0f * row;
    }
    const RouteLeg& leg = draw_route[i];
    if (leg.ident == "DISCO") {
      if (i < draw_last) {
        page.small(5, data_y - 14, "T H E N");
        const int32_t y = saturate_i32(data_y);
        page.box_prompts(1, 10, 1, y);
        page.box_prompts(10, 10, 4, y);
      }
      ++row;
      ++i;
      continue;
    }
    const bool from_aircraft = now_active && i == active_wpt_index;
    if (before.ident == "DISCO") {
      page.small(7, data_y - 11, ". .  R O U T E  D I S C O N T I N U I T Y  .");
    } else if (!leg_has_position(leg) || (!from_aircraft && !leg_has_position(before))) {
      // A row that lies nowhere (a THEN row, an origin never set) shows no course or distance,
      // and none is measured from one.
    } else {
      double dist = 0.0;
      double brg = 0.0;
      if (from_aircraft)
        great_circle_dist_brg(aircraft_lat, aircraft_lon, leg.lat, leg.lon, dist, brg);
      else
        great_circle_dist_brg(before.lat, before.lon, leg.lat, leg.lon, dist, brg);
      double course = wrap_course(brg - magnetic_variation);
      if (leg.course > -1.0 && ((!now_active && i == 1) || (now_active && i == active_wpt_index)))
        course = leg.course;
      if (course < 0.5) course += 360.0;
      page.small(20, data_y - 11, format_label(kSmithsTextMax, "%03.0f\xB0", course));
      page.small(100, data_y - 11, format_label(kSmithsTextMax, "%5.0f NM", dist));
    }
    // The ident keeps to its field: up to the plan centre mark or the constraint column.
    const bool centre = plan && i == plan_center_leg;
    const std::string shown = page.fit_large(leg.ident, centre ? kCentreIdentWidth : c17 ? kC17IdentWidth : kIdentWidth);
    const std::string ident = format_label(kSmithsTextMax, "%-5s", shown.c_str());
    if (i == active_wpt_index && route_state != 4) {
      draw_entry_box_smiths(state, 0, saturate_i32(data_y), g, static_cast<int32_t>(shown.size()));
      page.large_black(0, data_y, ident);
    } else {
      page.large(0, data_y, ident);
    }
    if (centre) page.large(80, data_y, "<CTR>");
    double a = leg.altitude;
    const double s = leg.speed;
    if (now_active && a != -999.0) a = std::trunc(a / 100.0) * 100.0;
    if (c17) {
      draw_c17_constraints(page, data_y, s, a, leg.altitude_set);
    } else {
      std::string speed_text = "- - - -";
      std::string alt_text = "- - - - - -";
      if (a != -999.0) alt_text = altitude_text(a, leg.altitude_set);
      if (s != -999.0) speed_text = format_label(kSmithsTextMax, "%5.0f", s);
      page.large(150, data_y, speed_text);
      page.large(200, data_y, "/");
      page.large_right(280, 13, data_y, alt_text);
    }
    ++row;
    ++i;
  }
  if (list_ended && !hold_row_in_5) page.large(0, 33.0f * row - 3.0f, "- - - - - -");

  // 11. Bottom lines.
  if (smiths_legs_mode == 2) {
    page.large(0, 176, "- - - - - - -                  - - - - - - - - - -");
    page.small(80, 181, "H O L D  A T");
    if (pattern_leg_index == 0) page.box_prompts(5, 10, 5, 198);
    page.large(190, 198, "PPOS >");
  } else if (smiths_legs_mode == 1) {
    if (dir_intc_open == 0) {
      page.small(0, 184, "D I R E C T    T O                    I N T C    L E G");
      page.large(100, 179, "- - - - - -");
      page.box_prompts(1, 10, 1, 198);
      page.box_prompts(10, 10, 4, 198);
      page.box_prompts(200, 10, 5, 198);
      page.small(165, 198, "T O");
    } else {
      page.small(0, 184, ". . . . . . . . . . . . . . . . . . . . . . . I N T C    C R S");
      const RouteLeg& il = leg_of(mod_route, dir_intc_leg);
      const RouteLeg& al = leg_of(mod_route, smiths_active_leg());
      std::string crs = "- - -";
      if (dir_intc_leg > 0 && il.course > -1.0)
        crs = format_label(kSmithsTextMax, "%03.0f\xB0", il.course);
      else if (al.course > -1.0)
        crs = format_label(kSmithsTextMax, "%03.0f\xB0", al.course);
      page.large(215, 193, crs);
    }
  } else if (c17 && route_state != 4) {
    // The C-17 FLT PLAN shows no RNP lines.
  } else if (route_state != 4) {
    page.small(10, 184, "R N P / A C T U A L");
    if (b737nd_mode == 7) {
      page.large(120, 174, ". . . . . .");
      page.small(180, 184, "M A P  C T R");
    } else {
      page.large(120, 174, ". . . . . . . . . . . . .");
    }
    page.small(0, 198, "1 . 0 0 / 0 . 0 0 N M");
  } else {
    if (b737nd_mode == 7) {
      page.large(0, 174, ". . . . . . . . . . . . . . . . . .");
      page.small(180, 184, "M A P  C T R");
    } else {
      page.large(0, 174, ". . . . . . . . . . . . . . . . . . . . . . . .");
    }
  }
  const float prompt_y = c17 ? 209.0f : 198.0f;
  const float rte_data_x = c17 ? 150.0f : 160.0f;
  // The 6R prompt says what 6R does: in DIR INTC and HOLD AT modes the key is theirs.
  if (smiths_legs_mode != 0) {
  } else if (route_state == 1) {
    page.large(plan ? 190 : 170, prompt_y, plan ? "STEP >" : "ACTIVATE >");
  } else if (route_state > 1 && smiths_legs_mode == 0) {
    page.large(plan ? 190 : rte_data_x, prompt_y, plan ? "STEP >" : "RTE DATA >");
  } else if (plan) {
    page.large(190, prompt_y, "STEP >");
  }
  if (route_state == 4) page.large(0, prompt_y, "< ERASE");
  page.bottom_line();
}

}  // namespace vyr

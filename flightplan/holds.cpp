#include "flightplan/holds.h"
#include "flightplan/flightplan_reset.h"

#include <cmath>
#include <utility>

#include "cdu/cdu_state.h"
#include "flightplan/leg_intents.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"

namespace vyr {

HoldEntry hold_list[11];
int32_t hold_count = 0;
uint32_t holds_present = 0;
int32_t hold_exit_mode = 0;
int32_t pattern_leg_index = 0;
int32_t pending_hold_delete_leg = 0;
FixInfoEntry fix_info_table[3];

static int32_t used_holds() {
  if (hold_count < 0) return 0;
  return hold_count > kHoldMax ? kHoldMax : hold_count;
}

double normalize_magnetic(double degrees) {
  if (!std::isfinite(degrees)) return 360.0;
  double x = std::fmod(degrees, 360.0);
  if (x < 0.0) x += 360.0;
  if (x < 0.5) x += 360.0;
  return x;
}

int32_t guided_hold() {
  const int32_t n = used_holds();
  int32_t best = 0;
  for (int32_t h = 1; h <= n; ++h) {
    const HoldEntry& e = hold_list[h];
    if (e.committed != 1 || e.active_leg < 1 || e.active_leg < active_wpt_index) continue;
    if (best == 0 || e.active_leg < hold_list[best].active_leg) best = h;
  }
  return best;
}

void recompute_hold_numbers() {
  int32_t n = used_holds();
  int32_t mod_last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  int32_t act_last = active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last;
  for (int32_t i = 0; i <= mod_last; ++i) mod_route[i].hold_number = 0;
  for (int32_t i = 0; i <= act_last; ++i) active_route[i].hold_number = 0;
  for (int32_t h = 1; h <= n; ++h) {
    const HoldEntry& e = hold_list[h];
    if (e.mod_leg >= 1 && e.mod_leg <= mod_last) mod_route[e.mod_leg].hold_number = h;
    if (e.committed == 1 && e.active_leg >= 1 && e.active_leg <= act_last)
      active_route[e.active_leg].hold_number = h;
  }
}

// Moves entry `from` down the list while the entry before it has a larger key; equal keys stay
// in front. Returns the entry's final place.
template <typename Key>
static int32_t sort_into_place(int32_t from, Key key) {
  int32_t pos = from;
  while (pos > 1 && key(hold_list[pos - 1]) > key(hold_list[pos])) {
    std::swap(hold_list[pos - 1], hold_list[pos]);
    --pos;
  }
  return pos;
}

void add_hold_at_leg(int32_t leg, uint32_t step) {
  if (hold_count >= kHoldMax || hold_count < 0) return;
  int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  if (leg < 1 || leg > last) return;
  // A leg after a "DISCO" or "THEN" row is held on the course from the last leg with a place.
  double inbound = 0.0;
  if (hold_inbound_course(mod_route, last, leg, inbound) != LegIntentResult::kDone) return;
  int32_t n = hold_count + 1;
  hold_count = n;
  HoldEntry& h = hold_list[n];
  const RouteLeg& fix_leg = mod_route[leg];
  h.active_leg = leg;
  h.mod_leg = leg;
  h.fix = fix_leg.ident;
  h.points[0].lat = fix_leg.lat;
  h.points[0].lon = fix_leg.lon;
  h.inbound_course = inbound;
  h.turn = 1;
  h.leg_kind = 1;
  h.leg_minutes = 1.0;
  // Outside a modification (the MCU HOLD key on the active plan) the hold is flown as it is.
  h.committed = (step == 0 && route_state == 3) ? 1u : 0u;
  holds_present = 1;
  int32_t pos = sort_into_place(n, [](const HoldEntry& e) { return e.mod_leg; });
  recompute_hold_numbers();
  smiths_hold_page_count = hold_count;
  smiths_hold_at_leg = 0;
  if (step == 1 && route_state >= 2) {
    // Only an edit of the active route starts a modification; an entry in progress or a pending
    // modification is left as it is.
    if (route_state == 3) route_state_step();
    smiths_hold_number = pos;
  }
}

// Takes hold i out of the list (the records behind it move down) and renumbers the legs. A hold
// removal asked on a page clears the pending EXEC removal; a hold that goes with its legs clears
// it only when it is that hold.
static void remove_hold_entry(int32_t i, bool asked = true) {
  int32_t n = used_holds();
  if (i < 1 || i > n) return;
  bool was_pending = hold_list[i].committed == 1 && hold_list[i].active_leg == pending_hold_delete_leg;
  if (holds_present == 1 && i == guided_hold()) {
    // The guided hold goes: a hold or pattern being flown is left.
    if (pattern_leg_index > 0) hold_exit_mode = 4;
    pattern_leg_index = 0;
  }
  for (int32_t k = i; k < n; ++k) hold_list[k] = hold_list[k + 1];
  hold_list[n].active_leg = 0;
  hold_list[n].mod_leg = 0;
  hold_list[n].fix.clear();
  hold_list[n].committed = 0;
  hold_count = n - 1;
  if (holds_present == 1 && hold_count == 0) holds_present = 0;
  smiths_hold_page_count = hold_count;
  if (asked || was_pending) pending_hold_delete_leg = 0;
  recompute_hold_numbers();
  if (hold_count == 0 && smiths_page == 39) smiths_page = 6;
}

// Clears the hold number of mod_route leg `leg` (mode 2: the hold stays in the list).
static void clear_mod_hold_number(int32_t leg) {
  int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  if (leg >= 0 && leg <= last) mod_route[leg].hold_number = 0;
}

static void finish_delete(int32_t mode) {
  if (mode >= 1 && route_state == 3) route_state_step();
  smiths_message.clear();
  if (hold_count == 0 && smiths_page == 39) smiths_page = 6;
}

// A hold of the active route whose leg leaves the modified route: it is still flown, EXEC
// removes it and ERASE gives it back with its leg.
static void leave_modified_route(int32_t i) {
  hold_list[i].mod_leg = kHoldLeftModRoute;
  recompute_hold_numbers();
}

static void delete_found(int32_t found) {
  if (found > 0) {
    remove_hold_entry(found);
  } else {
    smiths_hold_page_count = hold_count;
    pending_hold_delete_leg = 0;
  }
}

void delete_hold_at_leg(int32_t leg, int32_t mode) {
  int32_t n = used_holds();
  int32_t found = 0;
  for (int32_t i = 1; i <= n && found == 0; ++i)
    if (hold_list[i].committed == 1 && hold_list[i].active_leg == leg) found = i;
  for (int32_t i = 1; i <= n && found == 0; ++i)
    if (hold_list[i].active_leg == leg) found = i;
  if (mode <= 1) {
    delete_found(found);
  } else {
    // The hold's own leg of the modified route, which may stand elsewhere than `leg`.
    clear_mod_hold_number(found > 0 && hold_list[found].mod_leg > 0 ? hold_list[found].mod_leg : leg);
  }
  finish_delete(mode);
}

void delete_hold_at_mod_leg(int32_t leg, int32_t mode) {
  if (mode <= 1) {
    int32_t n = used_holds();
    int32_t found = 0;
    if (leg >= 1)
      for (int32_t i = 1; i <= n && found == 0; ++i)
        if (hold_list[i].mod_leg == leg) found = i;
    if (found > 0 && hold_list[found].committed == 1)
      leave_modified_route(found);
    else
      delete_found(found);
  } else {
    clear_mod_hold_number(leg);
  }
  finish_delete(mode);
}

void renumber_hold_active_leg(int32_t new_index, int32_t old_index) {
  int32_t n = used_holds();
  for (int32_t i = 1; i <= n; ++i) {
    if (hold_list[i].committed == 1 && hold_list[i].active_leg == old_index) {
      hold_list[i].active_leg = new_index;
      return;
    }
  }
}

void renumber_hold_mod_leg(int32_t new_index, int32_t old_index) {
  if (old_index < 1) return;
  int32_t n = used_holds();
  for (int32_t i = 1; i <= n; ++i) {
    if (hold_list[i].mod_leg == old_index) {
      hold_list[i].mod_leg = new_index;
      return;
    }
  }
}

void copy_hold_legs_to_mod() {
  int32_t n = used_holds();
  for (int32_t i = 1; i <= n; ++i)
    hold_list[i].mod_leg = hold_list[i].committed == 1 ? hold_list[i].active_leg : 0;
  recompute_hold_numbers();
}

void commit_hold_mod_legs() {
  for (int32_t i = 1; i <= used_holds();) {
    HoldEntry& h = hold_list[i];
    if (h.mod_leg > 0) {
      h.active_leg = h.mod_leg;
      h.committed = 1;
    } else if (h.committed != 1 || h.mod_leg == kHoldLeftModRoute) {
      // Its leg left the modified route before EXEC.
      remove_hold_entry(i, false);
      continue;
    }
    ++i;
  }
  int32_t n = used_holds();
  for (int32_t i = 2; i <= n; ++i) sort_into_place(i, [](const HoldEntry& e) { return e.active_leg; });
  recompute_hold_numbers();
}

void delete_uncommitted_holds() {
  for (int32_t i = 1; i <= used_holds();) {
    if (hold_list[i].committed != 1) {
      remove_hold_entry(i, false);
      continue;
    }
    ++i;
  }
}

void drop_holds_on_mod_legs(int32_t first, int32_t last) {
  if (first < 1) first = 1;
  for (int32_t i = 1; i <= used_holds();) {
    int32_t m = hold_list[i].mod_leg;
    if (m >= first && m <= last) {
      if (hold_list[i].committed == 1) {
        leave_modified_route(i);
      } else {
        remove_hold_entry(i, false);
        continue;
      }
    }
    ++i;
  }
}

void clear_fix_info(int32_t entry) {
  for (int32_t e = 1; e <= 2; ++e) {
    if (entry >= 1 && e != entry) continue;
    FixInfoEntry& f = fix_info_table[e];
    f.ident.clear();
    f.lat = 0.0;
    f.lon = 0.0;
    for (int32_t r = 1; r <= 3; ++r) {
      f.rings[r].radial = 0.0;
      f.rings[r].distance = 0.0;
    }
  }
}

void delete_all_holds() {
  for (int guard = 0; hold_count > 0 && guard < 16; ++guard) {
    int32_t before = hold_count;
    delete_hold_at_leg(hold_list[hold_count].active_leg, 0);
    if (hold_count >= before) break;
  }
  if (hold_count > 0) {
    for (int32_t i = 1; i <= hold_count && i < 11; ++i) hold_list[i] = HoldEntry{};
    hold_count = 0;
    recompute_hold_numbers();
  }
}

}  // namespace vyr

namespace vyr {

void reset_holds_globals() {
  reset_value(hold_list);
  hold_count = 0;
  holds_present = 0;
  hold_exit_mode = 0;
  pattern_leg_index = 0;
  pending_hold_delete_leg = 0;
  reset_value(fix_info_table);
}

}  // namespace vyr

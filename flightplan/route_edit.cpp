/*
 * Edits mod_route in place and keeps what points into it in step: when legs move, their holds are
 * renumbered and mod_vnav_target_index follows. Insertions test for room, open a gap with
 * shift_mod_legs_up and overwrite the slot; removals drop the holds of the legs that go before the
 * others close up. Giving an airway its end fix combines both, deleting the RTE row and then
 * inserting the fixes. Candidates are numbered from 1, so a search returns 0 for none.
 */
#include "flightplan/route_edit.h"

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "flightplan/airway_insert.h"
#include "flightplan/holds.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airway_fixes.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

static int32_t candidates_used() {
  if (candidate_count < 0) return 0;
  return candidate_count > kCandidateMax ? kCandidateMax : candidate_count;
}

bool shift_mod_legs_up(int32_t p) {
  if (mod_route_last >= kRouteLastMax || p < 0 || p > mod_route_last + 1) return false;
  // Runs from the back so that no leg is overwritten before it is copied: with last 5 and p 3,
  // legs 5, 4 and 3 go to 6, 5 and 4. Slot 3 still holds its old leg afterwards, which the caller
  // must replace.
  for (int32_t i = mod_route_last; i >= p; --i) {
    copy_leg_whole(mod_route[i + 1], mod_route[i]);
    if (mod_vnav_target_index == i) mod_vnav_target_index = i + 1;
    renumber_hold_mod_leg(i + 1, i);
  }
  ++mod_route_last;
  return true;
}

bool remove_mod_leg_at(int32_t s) {
  if (s < 0 || s > mod_route_last || mod_route_last > kRouteLastMax) return false;
  // The hold of leg s goes before the others are renumbered, since leg s + 1 is about to take the
  // number s.
  drop_holds_on_mod_legs(s, s);
  for (int32_t k = s; k < mod_route_last; ++k) {
    copy_leg_whole(mod_route[k], mod_route[k + 1]);
    renumber_hold_mod_leg(k, k + 1);
    if (mod_vnav_target_index == k + 1) mod_vnav_target_index = k;
  }
  --mod_route_last;
  return true;
}

void write_candidate_leg(RouteLeg& leg, const NavRecord& c) {
  leg.ident = c.ident;
  leg.lat = c.latitude;
  leg.lon = c.longitude;
  leg.type = c.kind;
  leg.frequency = c.frequency;
  // The slot may still hold a copy of the leg that was shifted on, so its airway and procedure
  // texts must not stay.
  leg.via.clear();
  leg.segment.clear();
  leg.proc_note.clear();
  leg.ata.clear();
  leg.flyover = 0;
  clear_leg_constraints(leg);
}

void select_candidate_waypoint(int32_t n) {
  if (n < 1 || n > kCandidateMax || n == 1) return;
  const NavRecord& c = candidate_waypoints[n];
  NavRecord& s = candidate_waypoints[1];
  set_text(s.ident, c.ident);
  s.latitude = c.latitude;
  s.longitude = c.longitude;
  set_text(s.kind, c.kind);
  set_text(s.frequency, c.frequency);
}

void insert_candidate_leg(int32_t index) {
  int32_t p = index == 0 ? 1 : index;
  if (p < 1 || p > mod_route_last + 1) return;
  // A discontinuity follows unless the new leg stands just before the destination.
  bool disco = p < mod_route_last;
  if (candidate_leg_room(index) != PlanIntentResult::kDone) return;
  shift_mod_legs_up(p);
  write_candidate_leg(mod_route[p], selected_candidate);
  if (disco) {
    shift_mod_legs_up(p + 1);
    make_disco_leg(mod_route[p + 1]);
  }
  if (route_state == 0 || route_state == 3) route_state_step();
}

void insert_then_leg(int32_t index, int32_t /*ignored*/) {
  if (index < 1 || insertion_room(mod_route_last, 1) != PlanIntentResult::kDone) return;
  if (!shift_mod_legs_up(index)) return;
  RouteLeg& leg = mod_route[index];
  make_disco_leg(leg);
  // Set after make_disco_leg so that these values stand. compact_route_then finds the row by this
  // ident.
  leg.ident = "THEN";
  leg.type = "OAWY";
  // The airway just typed on the RTE page of the unit being drawn.
  leg.via = active_cdu().scratchpad;
}

void compact_route_then() {
  if (mod_route_last < 0) {
    mod_route_last = -1;
    return;
  }
  int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  for (int32_t i = 1; i <= last; ++i)
    if (mod_route[i].ident == "THEN") drop_holds_on_mod_legs(i, i);
  // out is the last slot filled and never passes i, so no unread leg is overwritten. With THEN at
  // leg 2 of 0..4, legs 3 and 4 move to 2 and 3 and the last index becomes 3.
  int32_t out = -1;
  for (int32_t i = 0; i <= last; ++i) {
    if (mod_route[i].ident == "THEN") continue;
    ++out;
    if (out != i) copy_leg_whole(mod_route[out], mod_route[i]);
    renumber_hold_mod_leg(out, i);
    if (mod_vnav_target_index == i) mod_vnav_target_index = out;
  }
  mod_route_last = out;
}

void remove_mod_legs(int32_t to, int32_t from) {
  int32_t old_last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  if (to < 0 || to > from || to > old_last) return;
  int32_t removed = from - to;
  if (from <= old_last) {
    if (removed > 0) {
      drop_holds_on_mod_legs(to, from - 1);
      for (int32_t k = 0; from + k <= old_last; ++k) {
        copy_leg_whole(mod_route[to + k], mod_route[from + k]);
        renumber_hold_mod_leg(to + k, from + k);
      }
      if (mod_vnav_target_index >= from)
        mod_vnav_target_index -= removed;
      else if (mod_vnav_target_index >= to)
        mod_vnav_target_index = to;  // its leg went: the leg that took its place
    }
    mod_route_last = to + (old_last - from);
  } else {
    // Everything behind `to` goes.
    drop_holds_on_mod_legs(to + 1, old_last);
    if (mod_vnav_target_index > to) mod_vnav_target_index = to;
    mod_route_last = to;
  }
  recompute_hold_numbers();
  if (route_state == 0 || route_state == 3) route_state_step();
  active_cdu().scratchpad.clear();
  build_route_airway_list();
}

bool mod_route_segment_span(int32_t n, int32_t& first, int32_t& last) {
  int32_t starts[kRouteViaRows];
  int32_t rows = mod_route_row_starts(starts, kRouteViaRows - 1);
  if (n < 1 || n > rows) return false;
  first = starts[n - 1];
  int32_t route_last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  // A row ends just before the next one starts, and the last row stops before the route's final
  // leg: starts 1, 4, 6 with last 9 give 1..3, 4..5 and 6..8.
  last = n < rows ? starts[n] - 1 : route_last - 1;
  return true;
}

int32_t delete_route_segment(int32_t n) {
  int32_t s = 0;
  int32_t e = 0;
  if (!mod_route_segment_span(n, s, e)) return 0;
  for (int32_t i = s; i <= e; ++i) {
    // Only a procedure that loses one of its own legs stops being selected.
    const std::string& via = mod_route[i].via;
    if (!via.empty() && via == sid_name) sid_name = "------";
    if (!via.empty() && via == star_name) star_name = "------";
  }
  // Each removal brings the next leg down to s, so legs 4 to 6 take three passes at index 4.
  for (int32_t pass = s; pass <= e; ++pass) remove_mod_leg_at(s);
  if (route_state == 3) route_state_step();
  build_route_airway_list();
  return s;
}

// The last leg is the answer for a row outside the list as well as for a to-fix that is not found.
int32_t find_route_row_leg(int32_t row, int32_t /*ignored*/) {
  if (row >= mod_route_last) return mod_route_last;
  if (row < 1 || row > route_via_count || row >= kRouteViaRows) return mod_route_last;
  const std::string& to_fix = route_via_list[row].to_fix;
  int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  for (int32_t i = row; i <= last - 1; ++i)
    if (mod_route[i].ident == to_fix) return i;
  return mod_route_last;
}

int32_t find_candidate_index(std::string ident) {
  int32_t n = candidates_used();
  for (int32_t i = 1; i <= n; ++i)
    if (ident == candidate_waypoints[i].ident) return i;
  return 0;
}

namespace {

// The airway's list index of row `row`'s to-fix (never the entry fix), 0 when it is not on it.
int32_t airway_to_fix_index(int32_t row) {
  int32_t n = candidates_used();
  if (n < 1 || row < 1 || row > route_via_count || row >= kRouteViaRows) return 0;
  const std::string& to_fix = route_via_list[row].to_fix;
  for (int32_t i = 1; i <= n; ++i) {
    if (static_cast<uint32_t>(i) == airway_entry_candidate) continue;
    if (to_fix == candidate_waypoints[i].ident) return i;
  }
  return 0;
}

}  // namespace

PlanIntentResult airway_row_room(int32_t row) {
  const int32_t last = mod_route_last;
  const int32_t k = airway_to_fix_index(row);
  // Not on the airway: a THEN row waits for the end fix.
  if (k == 0) return insertion_room(last, 1);
  // The row is replaced by the airway fixes.
  int32_t s = 0;
  int32_t e = 0;
  const int64_t removed = mod_route_segment_span(row, s, e) ? e - s + 1 : 0;
  const int64_t entry = airway_entry_candidate;
  // Counts the steps from the entry to the end fix in either direction: entry 4 and fix 9 add 5,
  // as do entry 9 and fix 4.
  const int64_t added = entry == k ? 1 : (entry > k ? entry - k : k - entry);
  // The row goes before the fixes come in, so the last index peaks at its final value, such as 20
  // - 2 + 5 = 23.
  return replacement_room(last, removed, added, static_cast<int64_t>(last) - removed + added);
}

PlanIntentResult airway_end_room(int32_t fix) {
  const int32_t last = mod_route_last;
  const int64_t entry = airway_entry_candidate;
  if (fix < 1 || fix > candidates_used() || entry < 1) return PlanIntentResult::kNoRoom;
  // The fixes go in behind the THEN row, which then goes.
  const int64_t added = entry == fix ? 1 : (entry > fix ? entry - fix : fix - entry);
  // The THEN row is still there while the fixes go in, so it is not taken off the peak: last 20
  // and 3 fixes give 23, though the route ends at 22.
  return replacement_room(last, 1, added, static_cast<int64_t>(last) + added);
}

int32_t apply_airway_to_fix(int32_t row) {
  int32_t n = candidates_used();
  if (n < 1) return 0;
  if (row < 1 || row > route_via_count || row >= kRouteViaRows) return 0;
  const std::string& to_fix = route_via_list[row].to_fix;
  int32_t k = 0;
  for (int32_t i = 1; i <= n && k == 0; ++i) {
    if (static_cast<uint32_t>(i) == airway_entry_candidate) continue;
    if (to_fix == candidate_waypoints[i].ident) k = i;
  }
  if (k == 0) return 0;
  // Checked before anything is deleted, so a refusal leaves the row in place.
  if (airway_row_room(row) != PlanIntentResult::kDone) return 0;
  edit_in_mod_route = 1;
  // insert_airway_fixes takes no arguments, so the end fix is handed over here. k is found before
  // the deletion because to_fix refers into route_via_list, which delete_route_segment has
  // rebuilt.
  airway_fix_sel_index = k;
  delete_route_segment(row);
  insert_airway_fixes();
  return 1;
}

}  // namespace vyr

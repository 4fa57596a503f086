/*
 * Filters the procedures of the origin and destination slots into the lists a pilot picks from,
 * and turns a pick into route legs. The list builders write names, runways and transitions into
 * the airport slot; a choice then reads its name from that list, checks that its legs fit, stores
 * the selection, rebuilds the lists and builds and inserts the legs. SID and STAR share one set of
 * helpers through Side. Lists, records and built legs all count from 1, and the selection globals
 * must be set before the legs are built from them.
 */
#include "flightplan/selection_lists.h"
#include "flightplan/flightplan_reset.h"

#include <string_view>

#include "flightplan/plan_intents.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "navdb/airport_slots.h"
#include "navdb/procedures.h"

namespace vyr {

// Legs fill entries 1 to built_leg_capacity, hence the extra element; entry 0 is not filled.
BuiltLeg sid_built_legs[built_leg_capacity + 1];
int32_t sid_built_leg_count = 0;
BuiltLeg star_built_legs[built_leg_capacity + 1];
int32_t star_built_leg_count = 0;
// Index into the slot's procedure table; 0 stands for no procedure, and build_legs then gives no
// legs.
int32_t selected_sid_record = 0;
int32_t selected_star_record = 0;

namespace {

constexpr std::string_view kAny = "------";

// The SID and STAR sides differ only in their slot, table and selections.
struct Side {
  // References and pointers into the slot, so a Side passed by value still changes the slot's own
  // lists and counts.
  AirportSlot& slot;
  ProcedureRecord* procs;
  int32_t& count;
  int32_t& name_count;
  char (*names)[16];
  int32_t name_capacity;
  int32_t proc_capacity;
};

Side sid_side() {
  AirportSlot& s = airport_slots[1];
  return {s, s.sids, s.sid_count, s.sid_name_count, s.sid_names, slot_sid_name_capacity, slot_sid_capacity};
}
Side star_side() {
  AirportSlot& s = airport_slots[2];
  return {s, s.stars, s.star_count, s.star_name_count, s.star_names, slot_star_name_capacity, slot_star_capacity};
}

// Keeps a stored count within its array before a loop relies on it: with a cap of 20, -3 becomes 0
// and 25 becomes 20.
int32_t bounded_count(int32_t count, int32_t cap) { return count < 0 ? 0 : (count > cap ? cap : count); }
int32_t leg_total(const ProcedureRecord& rec) { return bounded_count(rec.leg_count, procedure_leg_capacity); }

// The added commas make only whole elements match: "16" is not found in "16L,16R" because ",16,"
// does not occur in ",16L,16R,", while "16R" is.
bool contains_element(std::string_view list, std::string_view element) {
  std::string l = "," + std::string(list) + ",";
  std::string e = "," + std::string(element) + ",";
  return l.find(e) != std::string::npos;
}

// A procedure is valid for runway R when R is any, it names no runway, or R is one element of
// its comma-joined runway list.
bool runway_test(const ProcedureRecord& rec, std::string_view runway) {
  if (runway == kAny) return true;
  if (rec.runways.empty()) return true;
  return contains_element(rec.runways, runway);
}

// A record is listed when it suits the runway and at least one of its legs belongs to the
// transition; "------" or an empty transition accepts any record. Names keep table order and are
// not checked for duplicates.
void build_name_list(Side side, const std::string& runway, const std::string& transition) {
  side.name_count = 0;
  const int32_t total = bounded_count(side.count, side.proc_capacity);
  for (int32_t i = 1; i <= total; ++i) {
    const ProcedureRecord& rec = side.procs[i];
    if (!runway_test(rec, runway)) continue;
    bool trans_ok = transition == kAny || transition.empty();
    for (int32_t k = 1; !trans_ok && k <= leg_total(rec); ++k)
      if (std::string_view(rec.legs[k].transition) == transition) trans_ok = true;
    if (!trans_ok) continue;
    // A full list ends the search; later matches are left out.
    if (side.name_count >= side.name_capacity) break;
    ++side.name_count;
    set_proc_text(side.names[side.name_count], rec.name);
  }
}

// Lists the airport's runways that the named procedure serves. The first record with that name
// decides; when none has it, as with "------", k stays 0 and all runways are offered.
void build_runway_list(Side side, const std::string& name) {
  AirportSlot& slot = side.slot;
  slot.runway_name_count = 0;
  int32_t k = 0;
  const int32_t total = bounded_count(side.count, side.proc_capacity);
  for (int32_t i = 1; i <= total && k == 0; ++i)
    if (std::string_view(side.procs[i].name) == name) k = i;
  const int32_t runways = bounded_count(slot.runway_count, slot_runway_capacity);
  for (int32_t r = 1; r <= runways; ++r) {
    const char* designator = slot.runways[r].designator;
    bool listed = k == 0 || side.procs[k].runways.empty() || contains_element(side.procs[k].runways, designator);
    if (!listed) continue;
    if (slot.runway_name_count >= slot_runway_name_capacity) break;
    ++slot.runway_name_count;
    set_proc_text(slot.runway_names[slot.runway_name_count], designator);
  }
}

// Collects the transitions of the records that suit name and runway, each text once even when
// several legs or records share it. Mode 0 takes every named transition; mode 1 takes one only if
// some leg of it has a marker other than "*".
void build_transition_list(Side side, const std::string& name,
                           const std::string& runway, int32_t mode) {
  AirportSlot& slot = side.slot;
  slot.transition_count = 0;
  const int32_t total = bounded_count(side.count, side.proc_capacity);
  for (int32_t i = 1; i <= total; ++i) {
    const ProcedureRecord& rec = side.procs[i];
    if (!runway_test(rec, runway)) continue;
    if (name != kAny && std::string_view(rec.name) != name) continue;
    for (int32_t k = 1; k <= leg_total(rec); ++k) {
      const ProcedureLeg& leg = rec.legs[k];
      std::string_view t(leg.transition);
      if (t.empty()) continue;
      bool listed = false;
      for (int32_t e = 1; e <= slot.transition_count && !listed; ++e)
        if (std::string_view(slot.transitions[e].text) == t) listed = true;
      if (listed) continue;
      bool append = mode == 0 || (mode == 1 && std::string_view(leg.marker) != "*");
      if (!append) continue;
      // This leaves only the leg loop; later records are still walked but can add nothing, since
      // the count stays at capacity.
      if (slot.transition_count >= slot_transition_capacity) break;
      ++slot.transition_count;
      slot.transitions[slot.transition_count] = TransitionEntry{};
      set_proc_text(slot.transitions[slot.transition_count].text, t);
    }
  }
  // Ascending byte order; an exchange goes through entry 0 and starts the walk again.
  int32_t k = 1;
  // With C, A, B the first exchange gives A, C, B, the second A, B, C, and the last walk finds
  // nothing to move. Equal texts are not exchanged, so the loop ends. Entry 0 is scratch space,
  // which is why the list starts at 1.
  while (k < slot.transition_count) {
    std::string_view a(slot.transitions[k].text), b(slot.transitions[k + 1].text);
    if (b < a) {
      slot.transitions[0] = slot.transitions[k];
      slot.transitions[k] = slot.transitions[k + 1];
      slot.transitions[k + 1] = slot.transitions[0];
      k = 1;
    } else {
      ++k;
    }
  }
}

// The first record with the name wins. Without a match, record keeps the value it came in with.
void find_index(Side side, const std::string& name, int32_t& record) {
  const int32_t total = bounded_count(side.count, side.proc_capacity);
  for (int32_t i = 1; i <= total; ++i) {
    if (std::string_view(side.procs[i].name) == name) {
      record = i;
      return;
    }
  }
}

// Copies the legs of one record that apply to the transition and runway into out, from entry 1 on.
// The count is cleared before the early returns, so no procedure means an empty result rather than
// the previous one.
void build_legs(Side side, const std::string& name, const std::string& transition,
                const std::string& runway, int32_t record, BuiltLeg* out, int32_t& out_count) {
  std::string via = name;
  if (transition != kAny && !transition.empty()) via = name + "." + transition;
  out_count = 0;
  // "------" or a record that is not one of this airport's procedures: no procedure.
  if (name == kAny) return;
  if (record < 1 || record > bounded_count(side.count, side.proc_capacity)) return;
  const ProcedureRecord& rec = side.procs[record];
  for (int32_t k = 1; k <= leg_total(rec); ++k) {
    const ProcedureLeg& leg = rec.legs[k];
    std::string_view t(leg.transition);
    // Legs common to all transitions, those of the chosen one and those marked "*" stay; legs of
    // other transitions drop out.
    if (!(t.empty() || t == transition || std::string_view(leg.marker) == "*")) continue;
    std::string_view r(leg.runway);
    // A leg without a runway, or with "---", always applies. One tied to "34R" is left out while
    // the runway is still "------", as that text does not occur in it.
    if (!(r.empty() || r == "---" || r.find(runway) != std::string_view::npos)) continue;
    if (out_count >= built_leg_capacity) break;
    BuiltLeg& b = out[++out_count];
    // Clears what an earlier build left in the entry, so fields not set below hold their defaults.
    b = BuiltLeg{};
    b.ident = leg.fix;
    b.lat = leg.latitude;
    b.lon = leg.longitude;
    b.flyover = leg.flyover;
    b.altitude_text = leg.altitude_text;
    // The first leg has no via; the others carry the procedure name, with the transition after a
    // dot when one is chosen.
    b.via = out_count == 1 ? std::string() : via;
  }
}

}  // namespace

void build_sid_list(std::string runway, std::string transition) {
  build_name_list(sid_side(), runway, transition);
}
void build_star_list(std::string runway, std::string transition) {
  build_name_list(star_side(), runway, transition);
}

void build_dep_runway_list(std::string sid) { build_runway_list(sid_side(), sid); }
void build_arr_runway_list(std::string star) { build_runway_list(star_side(), star); }

void build_sid_transition_list(std::string sid, std::string runway, int32_t mode) {
  build_transition_list(sid_side(), sid, runway, mode);
}
void build_star_transition_list(std::string star, std::string runway, int32_t mode) {
  build_transition_list(star_side(), star, runway, mode);
}

void find_sid_index(std::string sid) { find_index(sid_side(), sid, selected_sid_record); }
void find_star_index(std::string star) {
  find_index(star_side(), star, selected_star_record);
}

namespace {
// The legs a choice would build, into out, leaving the selection's own record as it is.
int32_t trial_legs(Side side, int32_t record, const std::string& name, const std::string& transition,
                   const std::string& runway, BuiltLeg* out) {
  // record is a by-value copy, so the search moves only the copy. It starts from the current
  // selection's record, as the real choice does, so both end on the same one. out needs
  // built_leg_capacity + 1 entries.
  find_index(side, name, record);
  int32_t count = 0;
  build_legs(side, name, transition, runway, record, out, count);
  return count;
}
}  // namespace

int32_t trial_sid_legs(const std::string& name, const std::string& transition, const std::string& runway,
                       BuiltLeg* out) {
  return trial_legs(sid_side(), selected_sid_record, name, transition, runway, out);
}

int32_t trial_star_legs(const std::string& name, const std::string& transition, const std::string& runway,
                        BuiltLeg* out) {
  return trial_legs(star_side(), selected_star_record, name, transition, runway, out);
}

// Works from the sid_legs_ pair, not from sid_transition and dep_runway; select_sid copies those
// over first.
void build_sid_legs() {
  build_legs(sid_side(), sid_name, sid_legs_transition, sid_legs_runway,
             selected_sid_record, sid_built_legs, sid_built_leg_count);
}
void build_star_legs() {
  build_legs(star_side(), star_name, star_legs_transition, star_legs_runway,
             selected_star_record, star_built_legs, star_built_leg_count);
}

namespace {

// The SID choice of both CDUs with the transition it is made with. The choice is decided on the
// legs it would build before any selection changes: a SID that does not fit changes nothing.
PlanIntentResult select_sid(int32_t index, int32_t keep, const std::string& transition) {
  const AirportSlot& slot = airport_slots[1];
  std::string name = sid_name;
  if (keep == 0) {
    // Only an entry of the shown list can be chosen.
    if (index < 1 || index > bounded_count(slot.sid_name_count, slot_sid_name_capacity))
      return PlanIntentResult::kNoSuchPlan;
    name = slot.sid_names[index];
  }
  if (sid_choice_room(name, transition, dep_runway) != PlanIntentResult::kDone) return PlanIntentResult::kNoRoom;
  sid_name = name;
  // transition may refer to sid_transition itself, as in select_sid_smiths; assigning it to itself
  // changes nothing.
  sid_transition = transition;
  build_sid_transition_list(sid_name, dep_runway, 1);
  // The record must be found before build_sid_legs, which reads it, and the legs must be built
  // before they are inserted.
  find_sid_index(sid_name);
  build_dep_runway_list(sid_name);
  sid_legs_runway = dep_runway;
  sid_legs_transition = sid_transition;
  build_sid_legs();
  insert_sid_legs();
  build_route_airway_list();
  if (route_state == 0 || route_state == 3) route_state_step();
  return PlanIntentResult::kDone;
}

// The runway the legs of STAR `name` are built for: the arrival runway, or, where the unit takes
// it, the STAR's only runway while no runway is chosen.
std::string star_legs_runway_for(const std::string& name, bool take_only_runway) {
  if (!take_only_runway || arr_runway != kAny) return arr_runway;
  const Side side = star_side();
  const AirportSlot& slot = side.slot;
  int32_t k = 0;
  const int32_t total = bounded_count(side.count, side.proc_capacity);
  for (int32_t i = 1; i <= total && k == 0; ++i)
    if (std::string_view(side.procs[i].name) == name) k = i;
  std::string only;
  int32_t listed = 0;
  const int32_t runways = bounded_count(slot.runway_count, slot_runway_capacity);
  for (int32_t r = 1; r <= runways && listed < slot_runway_name_capacity; ++r) {
    const char* designator = slot.runways[r].designator;
    if (!(k == 0 || side.procs[k].runways.empty() || contains_element(side.procs[k].runways, designator))) continue;
    ++listed;
    // Cut to the characters a runway_names entry can hold before its terminator.
    only = std::string(designator).substr(0, sizeof slot.runway_names[0] - 1);
  }
  return listed == 1 ? only : arr_runway;
}

// The STAR choice of both CDUs; only the SMITHS_FMS gives the STAR's only runway to arr_runway.
PlanIntentResult select_star(int32_t index, int32_t keep, const std::string& transition, bool take_only_runway) {
  const AirportSlot& slot = airport_slots[2];
  std::string name = star_name;
  if (keep == 0) {
    if (index < 1 || index > bounded_count(slot.star_name_count, slot_star_name_capacity))
      return PlanIntentResult::kNoSuchPlan;
    name = slot.star_names[index];
  }
  if (star_choice_room(name, transition, star_legs_runway_for(name, take_only_runway)) != PlanIntentResult::kDone)
    return PlanIntentResult::kNoRoom;
  star_name = name;
  star_transition = transition;
  build_star_transition_list(star_name, arr_runway, 1);
  find_star_index(star_name);
  build_arr_runway_list(star_name);
  // Relies on the runway list just built for this STAR, and comes before star_legs_runway is
  // copied so that the legs use the runway taken here. A runway already chosen is kept.
  if (take_only_runway && slot.runway_name_count == 1 && arr_runway == kAny) arr_runway = slot.runway_names[1];
  star_legs_runway = arr_runway;
  star_legs_transition = star_transition;
  build_star_legs();
  insert_star_legs();
  build_route_airway_list();
  if (route_state == 0 || route_state == 3) route_state_step();
  return PlanIntentResult::kDone;
}

}  // namespace

PlanIntentResult select_sid_smiths(DisplayState* /*state*/, int32_t index, int32_t keep) {
  return select_sid(index, keep, sid_transition);
}
PlanIntentResult select_star_smiths(DisplayState* /*state*/, int32_t index, int32_t keep) {
  return select_star(index, keep, star_transition, true);
}
// Leaves arr_runway as it is even when the STAR serves a single runway.
PlanIntentResult select_star_c17cdu(DisplayState* /*state*/, int32_t index, int32_t keep) {
  return select_star(index, keep, star_transition, false);
}
PlanIntentResult select_sid_c17cdu(DisplayState* state, int32_t index, int32_t keep) {
  return select_sid_smiths(state, index, keep);
}
// Index 0 is accepted here because keep is 1, so the list entry is not looked up.
PlanIntentResult select_sid_transition(const std::string& transition) { return select_sid(0, 1, transition); }
PlanIntentResult select_star_transition(const std::string& transition, bool c17) {
  return select_star(0, 1, transition, !c17);
}

}  // namespace vyr

namespace vyr {

// Clears the built legs together with their counts and records; a record of 0 makes the next build
// empty until a procedure is found.
void reset_selection_lists_globals() {
  reset_value(sid_built_legs);
  sid_built_leg_count = 0;
  reset_value(star_built_legs);
  star_built_leg_count = 0;
  selected_sid_record = 0;
  selected_star_record = 0;
}

}  // namespace vyr

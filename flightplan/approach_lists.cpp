/*
 * Filters the approach legs of the destination slot into pick lists of names, runways and
 * transitions, and turns a chosen approach into a flat list of legs. Every builder walks the same
 * table through one visitor and keeps what passes its filters. The lists are written back into the
 * slot, while built legs go to the caller's array or the shared one. Building the transition list
 * can also rewrite transition texts in the table, which later walks then see.
 */
#include "flightplan/approach_lists.h"
#include "flightplan/flightplan_reset.h"

#include <string_view>

#include "flightplan/route_selections.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "navdb/airport_slots.h"
#include "navdb/procedures.h"

namespace vyr {

// Filled from index 1, hence the extra element; entries past approach_built_leg_count may be left
// from an earlier build.
BuiltLeg approach_built_legs[built_leg_capacity + 1];
int32_t approach_built_leg_count = 0;

namespace {

// As a filter of the list builders this text lets every value through.
constexpr std::string_view kAny = "------";

bool is_iaf_leg(const ProcedureLeg& leg) {
  std::string_view r(leg.role);
  return r == "IAF" || r == "IAF*";
}

// Every leg of every approach of the destination, in table order.
template <class F>
void for_each_approach_leg(F&& f) {
  // Passes legs by mutable reference, so a visitor can change the loaded table. Counts are cut to
  // the array capacities before indexing, and both levels start at 1.
  AirportSlot& slot = airport_slots[2];
  int32_t count = slot.approach_count;
  if (count > slot_approach_capacity) count = slot_approach_capacity;
  for (int32_t i = 1; i <= count; ++i) {
    ProcedureRecord& rec = slot.approaches[i];
    int32_t legs = rec.leg_count > procedure_leg_capacity ? procedure_leg_capacity : rec.leg_count;
    for (int32_t k = 1; k <= legs; ++k) f(rec.legs[k]);
  }
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// A name enters once, at its first matching leg, however many initial fixes it has. Once the list
// is full, further names are dropped.
void build_approach_list(std::string runway, std::string fix) {
  AirportSlot& slot = airport_slots[2];
  slot.approach_name_count = 0;
  for_each_approach_leg([&](const ProcedureLeg& leg) {
    std::string_view r(leg.runway);
    // A leg without a runway fits every runway filter.
    if (!(r == runway || runway == kAny || r.empty())) return;
    if (!is_iaf_leg(leg)) return;
    if (!(std::string_view(leg.fix) == fix || fix == kAny)) return;
    for (int32_t i = 1; i <= slot.approach_name_count; ++i)
      if (std::string_view(slot.approach_names[i].list_name) == leg.proc_name) return;
    if (slot.approach_name_count >= slot_approach_name_capacity) return;
    ProcedureRecord& entry = slot.approach_names[++slot.approach_name_count];
    clear_procedure_record(entry);
    set_proc_text(entry.list_name, leg.proc_name);
  });
}

void build_approach_runway_list(std::string approach, std::string fix) {
  AirportSlot& slot = airport_slots[2];
  std::string collected;
  for_each_approach_leg([&](const ProcedureLeg& leg) {
    if (!(std::string_view(leg.proc_name) == approach || approach == kAny)) return;
    if (!is_iaf_leg(leg)) return;
    if (!(std::string_view(leg.fix) == fix || fix == kAny)) return;
    collected += ",";
    collected += leg.runway;
  });
  slot.runway_name_count = 0;
  // The texts join as ",16L,34R". No matching leg at all, or a runway text starting with A to D,
  // lists every runway; otherwise a designator must occur somewhere in the joined text.
  const bool every = collected.empty() || contains(collected, ",A") || contains(collected, ",B") ||
                     contains(collected, ",C") || contains(collected, ",D");
  int32_t runways = slot.runway_count > slot_runway_capacity ? slot_runway_capacity : slot.runway_count;
  for (int32_t r = 1; r <= runways; ++r) {
    const char* designator = slot.runways[r].designator;
    if (!(every || contains(collected, designator))) continue;
    if (slot.runway_name_count >= slot_runway_name_capacity) break;
    set_proc_text(slot.runway_names[++slot.runway_name_count], designator);
  }
}

void build_approach_transition_list() {
  AirportSlot& slot = airport_slots[2];
  slot.approach_transition_count = 0;
  for_each_approach_leg([&](ProcedureLeg& leg) {
    if (std::string_view(leg.role).substr(0, 3) != "IAF") return;
    if (!(std::string_view(leg.proc_name) == approach_name || approach_name == kAny)) return;
    std::string_view r(leg.runway);
    if (!(contains(r, star_legs_runway) || star_legs_runway == kAny || r.empty())) return;
    bool listed = false;
    for (int32_t i = 1; i <= slot.approach_transition_count && !listed; ++i) {
      std::string_view entry(slot.approach_transitions[i].text);
      // "---" marks a leg outside any named transition. If "ABC" is already listed and such a leg
      // starts at fix ABC, its own transition becomes "ABC" and no new entry is added. This
      // depends on table order: the named transition must come first.
      if (std::string_view(leg.transition) == "---") {
        if (entry == leg.fix) {
          // A common-part initial approach fix named like a listed transition joins it.
          set_proc_text(leg.transition, leg.fix);
          listed = true;
        }
      } else if (entry == leg.transition) {
        listed = true;
      }
    }
    if (listed) return;
    if (slot.approach_transition_count >= slot_approach_transition_capacity) return;
    TransitionEntry& e = slot.approach_transitions[++slot.approach_transition_count];
    e = TransitionEntry{};
    set_proc_text(e.text, leg.transition);
  });
}

// Unlike the list builders, the name must match exactly and "------" is no wildcard. Legs stay in
// table order, and those beyond the capacity are left out.
int32_t trial_approach_legs(const std::string& name, const std::string& transition, const std::string& runway,
                            BuiltLeg* out) {
  int32_t count = 0;
  for_each_approach_leg([&](const ProcedureLeg& leg) {
    if (std::string_view(leg.proc_name) != name) return;
    std::string_view r(leg.runway);
    if (!(contains(r, runway) || r.empty())) return;
    std::string_view t(leg.transition);
    // Keeps the chosen transition plus the legs shared by all: for "ABC", legs marked "ABC", "---"
    // or "FAF" pass and "XYZ" does not.
    if (!(t == transition || t == "IAF*" || t == "---" || t == "MAP" || t == "FAF" || t.empty()))
      return;
    if (count >= built_leg_capacity) return;
    BuiltLeg& b = out[++count];
    // Clears what an earlier build left in this entry, since the role below is set only for some
    // legs.
    b = BuiltLeg{};
    b.ident = leg.fix;
    b.lat = leg.latitude;
    b.lon = leg.longitude;
    b.flyover = leg.flyover;
    b.altitude_text = leg.altitude_text;
    std::string_view role(leg.role);
    if (role == "IAF" || role == "MAP" || role == "FAF" || role == "ARC" || role == "HP")
      b.role = std::string(role);
  });
  return count;
}

// Overwrites the previous built list using the current selections, so these must be set before the
// call.
void find_approach_legs() {
  approach_built_leg_count =
      trial_approach_legs(approach_name, approach_transition, star_legs_runway, approach_built_legs);
  gnsxls_apch_pending = 1;
  gnsxls_cursor_field = 1;
}

}  // namespace vyr

namespace vyr {

void reset_approach_lists_globals() {
  reset_value(approach_built_legs);
  approach_built_leg_count = 0;
}

}  // namespace vyr

#include "flightplan/procedure_insertion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flightplan/approach_lists.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "flightplan/sim_handover.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "navdb/airport_slots.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

// The route an insertion works on. The modified route and the active route differ only in
// what follows the legs (the active waypoint and its LNAV target, the holds' active or mod
// indices) and in the ata text, which only the flown route carries along.
//
// A trial works on a scratch copy with room beyond the route's capacity: it runs the same steps
// without touching holds, the active waypoint or any other state, so its outcome tells whether
// the procedure fits before anything changes.
struct ProcRoute {
  RouteLeg* legs;
  int32_t* last;
  int32_t* vnav_target;
  bool active;
  bool trial = false;
  int32_t cap = kRouteLastMax;  // the highest last index the legs array takes
  int32_t* peak = nullptr;      // a trial notes the highest last index it passes
};

ProcRoute mod_view() { return {mod_route, &mod_route_last, &mod_vnav_target_index, false}; }
ProcRoute active_view() {
  return {active_route, &active_route_last, &vnav_target_index, true};
}

// Only a real insertion changes what lies outside the route's legs.
bool live(const ProcRoute& r) { return !r.trial; }

void set_last(const ProcRoute& r, int32_t v) {
  *r.last = v;
  if (r.peak != nullptr && v > *r.peak) *r.peak = v;
}

// The last index as a usable bound: never past the route's capacity, -1 for an empty route.
int32_t last_of(const ProcRoute& r) {
  if (*r.last > r.cap) *r.last = r.cap;
  if (*r.last < -1) *r.last = -1;
  return *r.last;
}

// hold_list entry of the hold at leg i of the route (0 none).
int32_t hold_at(const ProcRoute& r, int32_t i) {
  if (i < 1 || !live(r)) return 0;
  int32_t n = hold_count < 0 ? 0 : (hold_count > kHoldMax ? kHoldMax : hold_count);
  for (int32_t h = 1; h <= n; ++h) {
    if (r.active ? (hold_list[h].committed == 1 && hold_list[h].active_leg == i)
                 : hold_list[h].mod_leg == i)
      return h;
  }
  return 0;
}

// Removes the holds of legs first..last, legs that are about to be overwritten or dropped, so
// that no hold is left pointing at a leg that now means another fix.
void drop_holds(const ProcRoute& r, int32_t first, int32_t last) {
  if (!live(r)) return;
  if (first < 1) first = 1;
  if (last > kRouteLastMax) last = kRouteLastMax;
  if (first > last) return;
  if (!r.active) {
    drop_holds_on_mod_legs(first, last);
    return;
  }
  for (int32_t i = first; i <= last; ++i)
    if (hold_at(r, i) > 0) delete_hold_at_leg(i, 0);
}

void set_lnav_target_to(const ProcRoute& r, int32_t i) {
  if (!live(r)) return;
  if (direct_leg_active == 1) direct_leg_active = 0;
  active_wpt_lat = r.legs[i].lat;
  active_wpt_lon = r.legs[i].lon;
}

// Moves leg `from` to `to`: the leg takes its fields along, the route's VNAV target index and
// the hold of the leg follow it, and, where asked, so does the active waypoint.
void move_leg(const ProcRoute& r, int32_t to, int32_t from, bool follow_wpt) {
  const RouteLeg& s = r.legs[from];
  RouteLeg& d = r.legs[to];
  d.ident = s.ident;
  d.lat = s.lat;
  d.lon = s.lon;
  d.flyover = s.flyover;
  d.type = s.type;
  d.frequency = s.frequency;
  d.segment = s.segment;
  d.via = s.via;
  d.proc_note = s.proc_note;
  d.altitude = s.altitude;
  d.altitude_set = s.altitude_set;
  d.speed = s.speed;
  d.course = s.course;
  d.hold_number = s.hold_number;
  if (r.active) d.ata = s.ata;
  if (*r.vnav_target == from) *r.vnav_target = to;
  if (!live(r)) return;
  if (r.active)
    renumber_hold_active_leg(to, from);
  else
    renumber_hold_mod_leg(to, from);
  if (r.active && follow_wpt && active_wpt_index == from) {
    active_wpt_index = to;
    set_lnav_target_to(r, to);
  }
}

// Opens slot p: legs p..last move up by one. False (nothing moved) when the route is full.
bool shift_up(const ProcRoute& r, int32_t p, bool follow_wpt) {
  int32_t last = last_of(r);
  if (last >= r.cap || p < 0 || p > last + 1) return false;
  for (int32_t i = last; i >= p; --i) move_leg(r, i + 1, i, follow_wpt);
  set_last(r, last + 1);
  return true;
}

// Closes slot p: legs p+1..last move down by one.
void remove_leg(const ProcRoute& r, int32_t p, bool follow_wpt) {
  int32_t last = last_of(r);
  if (p < 0 || p > last) return;
  for (int32_t i = p + 1; i <= last; ++i) move_leg(r, i - 1, i, follow_wpt);
  set_last(r, last - 1);
}

// Navaid frequency and kind of the leg just written, when its fix is a navaid.
void lookup_leg_frequency(RouteLeg& leg) {
  int32_t k = find_navaid_by_ident(leg.ident, leg.type, leg.lat, leg.lon);
  if (k < 1 || k > navaid_table_capacity) return;
  const NavRecord& n = navaid_table[k];
  leg.frequency = n.frequency;
  std::string kind = n.kind;
  if (kind == "V")
    leg.type = "VOR";
  else if (kind == "N")
    leg.type = "NDB";
  else
    leg.type = kind;
}

// A SID or STAR leg at index p from built leg b.
void write_procedure_leg(const ProcRoute& r, int32_t p, const BuiltLeg& b, const char* segment) {
  RouteLeg& leg = r.legs[p];
  leg.ident = b.ident;
  leg.segment = segment;
  // The flown route carries the procedure name too, so both routes read alike on the pages.
  leg.via = b.via;
  leg.lat = b.lat;
  leg.lon = b.lon;
  leg.flyover = b.flyover;
  leg.type.clear();
  leg.frequency.clear();
  leg.proc_note.clear();
  if (r.active) leg.ata.clear();
  clear_leg_constraints(leg);
  lookup_leg_frequency(leg);
}

const AirportSlot& origin_slot() { return airport_slots[1]; }
const AirportSlot& dest_slot() { return airport_slots[2]; }

// The destination leg from airport slot 2.
void write_destination(const ProcRoute& r, int32_t p) {
  RouteLeg& leg = r.legs[p];
  leg.ident = dest_slot().ident;
  leg.lat = dest_slot().latitude;
  leg.lon = dest_slot().longitude;
  leg.type = "APT";
  leg.frequency.clear();
  leg.proc_note.clear();
  clear_leg_constraints(leg);
  if (r.active) {
    leg.flyover = 0;
    leg.ata.clear();
  }
}

// Merges a fix that stands twice in a row: leg i, with all its fields, replaces leg i-1; when
// leg i-1 was of kind K, the merged leg becomes "SIDSTAR". The scan goes on behind the merged
// leg, so of three legs with one ident two remain.
void merge_repeated_fixes(const ProcRoute& r, int32_t start, const char* kind, bool follow_wpt) {
  if (start < 2) start = 2;
  for (int32_t i = start; i - 1 < last_of(r); ++i) {
    if (r.legs[i].ident != r.legs[i - 1].ident) continue;
    if (r.legs[i - 1].segment == kind) r.legs[i].segment = "SIDSTAR";
    // The fix keeps a hold it had on either leg; of two holds the one on leg i stays.
    if (hold_at(r, i) > 0 && hold_at(r, i - 1) > 0) drop_holds(r, i - 1, i - 1);
    remove_leg(r, i - 1, follow_wpt);
  }
}

// Keeps the VNAV target index and the active waypoint inside the route after the legs moved.
void finish(const ProcRoute& r) {
  int32_t last = last_of(r);
  if (*r.vnav_target > last) *r.vnav_target = last < 0 ? 0 : last;
  if (!live(r)) return;
  if (r.active && active_wpt_index != 999 && last >= 1) {
    int32_t clamped = active_wpt_index < 1 ? 1 : (active_wpt_index > last ? last : active_wpt_index);
    if (clamped != active_wpt_index) {
      active_wpt_index = clamped;
      set_lnav_target_to(r, clamped);
    }
  }
  recompute_hold_numbers();
}

void sync_with_sim() {
  if (host_version > 9 && synch_fplan_with_fsgps == 1) load_flight_plan_into_sim();
}

int32_t built_count(int32_t count) {
  if (count < 0) return 0;
  return count > built_leg_capacity ? built_leg_capacity : count;
}

// --- SID ---

void insert_sid(const ProcRoute& r, const BuiltLeg* built, int32_t built_n) {
  int32_t wpt = r.active ? active_wpt_index : mod_wpt_index;
  if (wpt == 999) set_last(r, 0);  // the route is rebuilt from the origin
  if (last_of(r) < 0) set_last(r, 0);
  // Leg 0 is rewritten below in any case; the airport setting only changes the leg's airport.
  if (live(r) && r.legs[0].type != "APT") set_route_airport(mod_origin_ident, r.active ? 3u : 5u);

  // The old SID goes: legs from the first non-SID leg on move down behind the origin.
  int32_t last = last_of(r);
  int32_t first_other = 0;
  for (int32_t i = 1; i <= last && first_other == 0; ++i)
    if (r.legs[i].segment != "SID") first_other = i;
  if (first_other > 1) {
    drop_holds(r, 1, first_other - 1);
    for (int32_t i = first_other; i <= last; ++i) move_leg(r, i - first_other + 1, i, false);
    set_last(r, last - first_other + 1);
  }

  if (r.active && live(r)) {
    active_wpt_index = 1;
    if (direct_leg_active == 1) direct_leg_active = 0;
    active_wpt_lat = r.legs[1].lat;
    active_wpt_lon = r.legs[1].lon;
  }

  RouteLeg& origin = r.legs[0];
  origin.ident = origin_slot().ident;
  origin.lat = origin_slot().latitude;
  origin.lon = origin_slot().longitude;
  origin.type = "APT";
  origin.frequency.clear();
  if (r.active) origin.flyover = 0;

  int32_t count = built_count(built_n);
  for (int32_t p = 1; p <= count; ++p) {
    last = last_of(r);
    if (p <= last && r.legs[p].segment == "SID") {
      drop_holds(r, p, p);  // overwritten in place
    } else if (p <= last) {
      // A full route keeps its destination last and takes no more SID legs.
      if (!shift_up(r, p, false)) break;
    } else {
      if (p > r.cap) break;
      set_last(r, p);
    }
    write_procedure_leg(r, p, built[p], "SID");
  }

  merge_repeated_fixes(r, 2, "STAR", false);
  if (live(r)) gnsxls_dep_pending = 0;
}

// --- STAR ---

// A trial's stand-in for the airport setting that appends the destination: the leg it would add.
void append_airport_trial(const ProcRoute& r, const std::string& ident) {
  if (ident.empty() || last_of(r) >= r.cap) return;
  set_last(r, *r.last + 1);
  RouteLeg& leg = r.legs[*r.last];
  leg = RouteLeg{};
  leg.ident = ident;
  leg.type = "APT";
}

void insert_star(const ProcRoute& r, const BuiltLeg* built, int32_t built_n) {
  if (last_of(r) < 0) set_last(r, 0);
  int32_t lower = 0;
  if (!r.active) lower = active_wpt_index == 999 ? 0 : active_wpt_index - 1;

  if (r.legs[last_of(r)].type != "APT") {
    if (live(r))
      set_route_airport(mod_dest_ident, r.active ? 4u : 6u);
    else
      append_airport_trial(r, mod_dest_ident);
  }
  int32_t last = last_of(r);
  // A plan shorter than the flown one: the walk never starts past the destination nor below
  // the origin.
  if (lower > last - 1) lower = last - 1;
  if (lower < 0) lower = 0;

  int32_t n = last;
  while (n > lower) {
    const RouteLeg& leg = r.legs[n];
    if (leg.segment == "STAR" || leg.segment == "APPR" || leg.type == "APT")
      --n;
    else
      break;
  }
  int32_t block_start = n;  // L: the last leg before the arrival block
  int32_t count = built_count(built_n);
  const bool before_approach =
      block_start + 1 < last && r.legs[block_start + 1].segment == "APPR";

  // The active waypoint in the block that is replaced: fly to the last leg before it. Before
  // an approach nothing is replaced and the active waypoint moves up with its leg.
  bool wpt_in_whole_route = false;
  if (!before_approach && r.active && live(r) && active_wpt_index != 999 && active_wpt_index > block_start &&
      active_wpt_index <= last) {
    if (block_start >= 1) {
      active_wpt_index = block_start;
      set_lnav_target_to(r, block_start);
    } else {
      wpt_in_whole_route = true;
    }
  }

  bool remembered = false;
  double remembered_alt = -999.0;
  if (before_approach) {
    // An approach follows with no STAR before it: the STAR goes in front of the approach.
    for (int32_t j = 1; j <= count; ++j) {
      int32_t p = block_start + j;
      if (!shift_up(r, p, true)) break;  // full: the approach and destination stay
      write_procedure_leg(r, p, built[j], "STAR");
    }
    last = last_of(r);
    if (r.legs[last].type != "APT" && last < r.cap) set_last(r, last + 1);
  } else {
    // Keep room for the destination within the capacity (on a full route without an airport
    // leg the last leg gives way to the destination).
    if (block_start > r.cap - 1) block_start = r.cap - 1;
    if (block_start + count + 1 > r.cap) count = r.cap - block_start - 1;
    if (count < 0) count = 0;
    if (!r.active && *r.vnav_target == last) {
      remembered = true;
      remembered_alt = r.legs[last].altitude;
    }
    drop_holds(r, block_start + 1, last);
    for (int32_t j = 1; j <= count; ++j) {
      int32_t p = block_start + j;
      if (r.active && *r.vnav_target == p - 1) *r.vnav_target = p;
      write_procedure_leg(r, p, built[j], "STAR");
    }
    int32_t dest = block_start + count + 1;
    if (r.active && *r.vnav_target == dest - 1) *r.vnav_target = dest;
    set_last(r, dest);
  }

  last = last_of(r);
  write_destination(r, last);
  if (remembered) {
    *r.vnav_target = last;
    r.legs[last].altitude = remembered_alt;
  }
  if (wpt_in_whole_route && live(r)) {
    active_wpt_index = 1;
    set_lnav_target_to(r, 1);
  }

  if (r.active) {
    if (last >= 2) merge_repeated_fixes(r, 2, "SID", true);
  } else {
    int32_t s = active_wpt_index == 999 ? 1 : active_wpt_index;
    // Nothing at or before the origin is merged away.
    if (s > last - 1) s = last - 1;
    if (s < 1) s = 1;
    merge_repeated_fixes(r, s + 1, "SID", false);
  }
  if (live(r)) gnsxls_arr_pending = 0;
}

// --- approach ---

// The constraint an approach fix's altitude field gives: a field wholly a number from 100 ft up to
// the 99,000 ft the LEGS pages take, read as a whole number; any other field ("2300abc", a number
// beyond any altitude) gives none.
std::optional<int32_t> approach_fix_altitude(std::string_view field) {
  const std::optional<double> feet = number_field(field);
  if (!feet || *feet < 100.0 || *feet > 99000.0) return std::nullopt;
  return saturate_i32(*feet);
}

int32_t approach_speed(const std::string& role) {
  if (role == "IAF") return 190;
  if (role == "FAF") return 170;
  return 180;
}

// Drops the old approach and the destination behind it; returns the last kept leg.
int32_t cut_approach(const ProcRoute& r) {
  int32_t last = last_of(r);
  int32_t n = last;
  while (n > 0 && (r.legs[n].segment == "APPR" || r.legs[n].type == "APT")) --n;
  if (n < 0) n = 0;
  drop_holds(r, n + 1, last);
  set_last(r, n);
  return n;
}

// The via of approach legs: the approach's name, as SID and STAR legs name their procedure. A
// route file keeps a leg's segment kind only beside its via, so a plan saved and loaded again
// still knows its approach legs.
std::string approach_via() {
  if (approach_name.empty() || approach_name == "------") return {};
  return approach_name;
}

void insert_approach(const ProcRoute& r, int32_t mode, const BuiltLeg* built, int32_t built_n) {
  if (last_of(r) < 0) set_last(r, 0);
  const std::string via = approach_via();
  const int32_t old_last = last_of(r);
  const int32_t kept = cut_approach(r);
  int32_t count = built_count(built_n);

  bool wpt_moved = false;
  if (r.active && live(r) && active_wpt_index != 999 && active_wpt_index > kept &&
      active_wpt_index <= old_last)
    wpt_moved = true;  // flying to a leg that is replaced

  int32_t disco = 0;
  if (!r.active && *r.last > 0 && r.legs[*r.last].ident == "DISCO") set_last(r, *r.last - 1);
  if (count >= 1) {
    int32_t last = *r.last;
    bool joins = r.legs[last].ident == built[1].ident;
    if (!r.active && mode == 1 && last >= 2 && !joins) {
      // Room for the discontinuity, one approach leg and the destination.
      if (last + 2 < r.cap) {
        RouteLeg& d = r.legs[last + 1];
        make_disco_leg(d);
        d.frequency.clear();
        set_last(r, last + 1);
        disco = last + 1;
        if (live(r) && (route_state == 0 || route_state == 3)) route_state_step();
      }
    } else if (joins && last >= 1) {
      // The approach's first fix replaces the route's last fix, on either route: a fix never
      // stands twice in a row. A waypoint flown to there is flown to the approach's fix.
      set_last(r, last - 1);
    }
  }

  for (int32_t j = 1; j <= count; ++j) {
    const BuiltLeg& b = built[j];
    if (b.role == "MAP") break;  // the missed approach is not flown from the plan
    int32_t p = *r.last + 1;
    if (p + 1 > r.cap) break;  // the destination must still fit
    if (r.active && *r.vnav_target == *r.last) *r.vnav_target = p;
    set_last(r, p);
    RouteLeg& leg = r.legs[p];
    leg.ident = b.ident;
    leg.lat = b.lat;
    leg.lon = b.lon;
    leg.flyover = b.flyover;
    leg.segment = "APPR";
    leg.via = via;
    leg.proc_note = b.role;
    leg.type.clear();
    leg.frequency.clear();
    leg.hold_number = 0;
    leg.course = -1.0;
    if (r.active) {
      leg.ata.clear();
      leg.altitude = -999.0;
      leg.altitude_set = 0;
      leg.speed = -999.0;
    } else {
      leg.speed = approach_speed(b.role);
      if (const std::optional<int32_t> alt = approach_fix_altitude(b.altitude_text)) {
        leg.altitude = *alt;
        leg.altitude_set = 3;  // a constraint, not a VNAV target
      } else {
        leg.altitude = -999.0;
        leg.altitude_set = 0;
      }
      if (j == 1 && disco > 0) {
        RouteLeg& d = r.legs[disco];
        d.lat = leg.lat;
        d.lon = leg.lon;
        d.speed = leg.speed;
        d.altitude = leg.altitude;
        d.altitude_set = leg.altitude_set;
      }
    }
    lookup_leg_frequency(leg);
  }

  // A full route without room behind its last kept leg: that leg gives way to the destination.
  int32_t dest_index = *r.last + 1;
  if (dest_index > r.cap) {
    dest_index = r.cap;
    drop_holds(r, dest_index, dest_index);
  }
  if (r.active && *r.vnav_target == dest_index - 1) *r.vnav_target = dest_index;
  set_last(r, dest_index);
  RouteLeg& dest = r.legs[dest_index];
  dest.ident = dest_slot().ident;
  dest.lat = dest_slot().latitude;
  dest.lon = dest_slot().longitude;
  dest.flyover = 0;
  dest.type = "APT";
  dest.proc_note.clear();
  dest.altitude_set = 0;
  dest.speed = -999.0;
  dest.hold_number = 0;
  if (r.active) {
    dest.ata.clear();
    // An elevation that is not a number is none.
    dest.altitude = airport_elevation_feet(route_airport_elevation);
    dest.course = -1.0;
  } else {
    dest.altitude = -999.0;
    dest.course = -999.0;
  }

  if (!live(r)) return;
  if (!r.active) {
    if (*r.vnav_target > kept) *r.vnav_target = *r.last;
    if (route_state == 0 || route_state == 3) route_state_step();
  } else if (wpt_moved) {
    // As a replaced STAR does: fly to the last leg kept before the new approach.
    int32_t to = kept >= 1 ? kept : 1;
    active_wpt_index = to;
    set_lnav_target_to(r, to);
  }
  gnsxls_apch_pending = 0;
}

void run_insertion(const ProcRoute& r, ProcedureKind kind, int32_t mode, const BuiltLeg* built, int32_t built_n) {
  switch (kind) {
    case ProcedureKind::kSid: insert_sid(r, built, built_n); break;
    case ProcedureKind::kStar: insert_star(r, built, built_n); break;
    case ProcedureKind::kApproach: insert_approach(r, mode, built, built_n); break;
  }
  finish(r);
}

}  // namespace

ProcedureFit procedure_insertion_fit(ProcedureKind kind, bool on_active, int32_t mode, const BuiltLeg* built,
                                     int32_t built_n) {
  const RouteLeg* route = on_active ? active_route : mod_route;
  int32_t last = on_active ? active_route_last : mod_route_last;
  if (last > kRouteLastMax) last = kRouteLastMax;
  if (last < -1) last = -1;
  // Room past the capacity for every leg a procedure can bring: its built legs, a discontinuity,
  // an appended airport and the destination.
  constexpr int32_t kTrialCap = kRouteLastMax + built_leg_capacity + 4;
  std::vector<RouteLeg> scratch(kTrialCap + 2);
  for (int32_t i = 0; i <= last + 1 && i < kRouteSlots; ++i) scratch[i] = route[i];
  int32_t vnav = on_active ? vnav_target_index : mod_vnav_target_index;
  ProcedureFit fit;
  fit.peak = last;
  ProcRoute r{scratch.data(), &last, &vnav, on_active, true, kTrialCap, &fit.peak};
  run_insertion(r, kind, mode, built, built_n);
  fit.last = last;
  return fit;
}

void insert_sid_legs() { run_insertion(mod_view(), ProcedureKind::kSid, 0, sid_built_legs, sid_built_leg_count); }

void insert_star_legs() { run_insertion(mod_view(), ProcedureKind::kStar, 0, star_built_legs, star_built_leg_count); }

void insert_approach_legs(int32_t mode) {
  run_insertion(mod_view(), ProcedureKind::kApproach, mode, approach_built_legs, approach_built_leg_count);
}

void insert_sid_legs_active() {
  run_insertion(active_view(), ProcedureKind::kSid, 0, sid_built_legs, sid_built_leg_count);
  sync_with_sim();
}

void insert_star_legs_active() {
  run_insertion(active_view(), ProcedureKind::kStar, 0, star_built_legs, star_built_leg_count);
  sync_with_sim();
}

void insert_approach_legs_active() {
  run_insertion(active_view(), ProcedureKind::kApproach, 0, approach_built_legs, approach_built_leg_count);
  sync_with_sim();
}

}  // namespace vyr

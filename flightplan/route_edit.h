// The small edits the CDU pages make to mod_route: candidate and "THEN" insertions, removal of
// marker rows, leg runs and RTE segments, and the lookups tying RTE rows, candidates and legs.
// Every insertion refuses (changes nothing) when the route has no room for it.
#pragma once
#include <cstdint>
#include <string>

#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "navdb/nav_tables.h"

namespace vyr {

// Moves mod_route legs p..last up by one (holds and the VNAV target follow) and increments the
// last index; false (nothing moved) when the route is full or p is outside 0..last+1.
bool shift_mod_legs_up(int32_t p);
// Removes mod_route leg s (legs behind move down, holds and the VNAV target follow, a hold of
// leg s goes); false when s is outside 0..last.
bool remove_mod_leg_at(int32_t s);

// Writes a candidate waypoint into a leg as a plain waypoint: its ident, position, kind and
// frequency, no airway, procedure, constraint, course or hold.
void write_candidate_leg(RouteLeg& leg, const NavRecord& c);

void select_candidate_waypoint(int32_t n);
void insert_candidate_leg(int32_t index);
// Room for the airway typed in the VIA column of RTE row `row`: its fixes in place of the row, or
// the THEN row that waits for its end fix when the row's to-fix is not on it. And room for the
// fixes up to list entry `fix` typed on a THEN row, which then goes.
PlanIntentResult airway_row_room(int32_t row);
PlanIntentResult airway_end_room(int32_t fix);
void insert_then_leg(int32_t index, int32_t ignored);
void compact_route_then();
void remove_mod_legs(int32_t to, int32_t from);
// The first and last leg of RTE segment n (the rows of build_route_airway_list); false when
// there is no such segment.
bool mod_route_segment_span(int32_t n, int32_t& first, int32_t& last);
int32_t delete_route_segment(int32_t n);
int32_t find_route_row_leg(int32_t row, int32_t ignored);
int32_t find_candidate_index(std::string ident);
int32_t apply_airway_to_fix(int32_t row);

}  // namespace vyr

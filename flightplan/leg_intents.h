// The pilot's leg intents that more than one control unit carries out: intercept a leg's inbound
// course (DIR INTC), hold at a leg, and a speed/altitude constraint at a leg. Each is decided
// here, once; a unit calls the function, shows a refusal as its own message ("INVALID ENTRY") and
// changes nothing when the intent is refused.
#pragma once
#include <cstdint>

#include "flightplan/route.h"

namespace vyr {

enum class LegIntentResult : uint8_t {
  kDone,     // carried out
  kRefused,  // the leg cannot take the intent; nothing changed
};

// A leg that lies somewhere: not a "DISCO" or "THEN" row, and not an origin that was never set.
bool leg_has_position(const RouteLeg& leg);

// The magnetic course (0..360) flown into leg `leg` of a route whose last index is `last`: from
// the nearest earlier leg that has a position; leg 0 is reached from the aircraft's position.
// With no earlier leg that has a position, an intercept uses the aircraft's position and a hold
// is refused. A leg that has no position itself, or lies outside the route, is refused.
LegIntentResult intercept_course(const RouteLeg* route, int32_t last, int32_t leg, double& course);
LegIntentResult hold_inbound_course(const RouteLeg* route, int32_t last, int32_t leg, double& course);

// DIR INTC of mod_route leg `leg` (the SMITHS_FMS RTE LEGS page and the C-17 FLT PLAN): the
// route becomes modified and a leg without a course gets its intercept course.
LegIntentResult intercept_leg(int32_t leg);

// HOLD AT mod_route leg `leg` (the RTE LEGS pages; the MCU HOLD key at the active waypoint):
// refused with five holds, or where the leg has no inbound course.
LegIntentResult hold_at_leg(int32_t leg, uint32_t step);

// HOLD AT a fix not yet in the route ("HOLD AT <fix>" on a row of the RTE LEGS pages): candidate
// k goes in at leg `at` of mod_route and is held at. Refused, and nothing changes, when the route
// has no room for the fix, five holds exist, the fix has no position or no earlier leg has one
// to give the inbound course.
LegIntentResult hold_at_new_fix(int32_t at, int32_t k);

// HOLD PPOS (6R of the RTE LEGS pages in HOLD AT mode): a "HOLD PPOS" fix at the aircraft's
// position goes in at the active leg (of a copy of the flown route when it is active) and is held
// at. Refused, and nothing changes (route_state included), with five holds or no room.
LegIntentResult hold_at_present_position();

// A speed/altitude constraint may be stored at a route leg only where the leg has a position.
LegIntentResult leg_constraint_allowed(const RouteLeg* route, int32_t last, int32_t leg);

}  // namespace vyr

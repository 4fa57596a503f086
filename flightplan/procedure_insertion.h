// Putting built procedure legs (SID, STAR, approach) into a route: the modified route that the
// CDU pages edit, or the active route that the GNSXLS edits directly. Both share one
// implementation of writing, shifting and merging legs; only where the two differ does the
// route being worked on decide.
#pragma once
#include <cstdint>

namespace vyr {

struct BuiltLeg;

enum class ProcedureKind : uint8_t { kSid, kStar, kApproach };

// What a procedure insertion would make of a route: its last index afterwards and the highest
// last index it passes on the way (a merge of repeated fixes comes after the legs went in).
struct ProcedureFit {
  int32_t last = -1;
  int32_t peak = -1;
};

// Runs the insertion of `built` (entries 1..count) on a copy of mod_route or active_route, with
// no limit and without changing anything; mode as in insert_approach_legs.
ProcedureFit procedure_insertion_fit(ProcedureKind kind, bool on_active, int32_t mode, const BuiltLeg* built,
                                     int32_t count);

// sid_built_legs after the origin of mod_route.
void insert_sid_legs();
// star_built_legs before the approach or the destination of mod_route.
void insert_star_legs();
// approach_built_legs before the destination of mod_route; mode 1 separates an approach that
// does not join the route by a "DISCO" leg, other modes never do. Steps route_state itself.
void insert_approach_legs(int32_t mode);

// The same on active_route: the active waypoint, the LNAV target, the VNAV target index and
// the holds follow their legs, route_state is not stepped, and with GPS synchronisation on the
// changed plan goes to the simulator at once.
void insert_sid_legs_active();
void insert_star_legs_active();
void insert_approach_legs_active();

}  // namespace vyr

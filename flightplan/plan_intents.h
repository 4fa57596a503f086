// The pilot's flight-plan intents that more than one control unit carries out: load a stored plan,
// fly direct to a leg, insert legs. Each is decided here, once; a unit calls the function, shows
// the answer as its own message and changes nothing when the intent is refused.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"

namespace vyr {

enum class PlanIntentResult : uint8_t {
  kDone,            // carried out
  kUnreadablePlan,  // the plan's file is gone or holds no sound plan; nothing changed
  kNoRoom,          // the route has no room for the legs; nothing changed
  kNoSuchPlan,      // no catalogue entry of that number; nothing changed
  kNotWritten,      // the file could not be written; nothing changed
};

// The last index an insertion may bring a route to. Two rows stay spare behind it: the "******"
// entry row, and the row a direct-to plan carries it in while it is being chosen.
constexpr int32_t kInsertionLastMax = kRouteLastMax - 2;

// Room for `added` more legs in a route whose last index is `last` (-1 empty).
PlanIntentResult insertion_room(int32_t last, int64_t added);

// A change that takes `removed` legs out of a route whose last index is `last` and puts `added`
// in, passing the last index `peak` on the way: kDone when the route keeps within the insertion
// limit (and the array), or when a route already past the limit is not lengthened.
PlanIntentResult replacement_room(int32_t last, int64_t removed, int64_t added, int64_t peak);

// The legs entry of candidate k at leg p of mod_route (RTE LEGS, SELECT WAYPOINT, DUPLICATE
// NAMES, the DIR INTC direct-to): the new leg and, where it leaves a gap, the DISCO row behind it.
PlanIntentResult legs_entry_room(int32_t p, int32_t k);
// The RTE page's insertion of the selected candidate at leg `index` of mod_route, with its DISCO.
PlanIntentResult candidate_leg_room(int32_t index);

// A direct-to flies a plan whose legs are 0..plan_last with one "DIRECT" leg put before the chosen
// one: the insertion limit holds for that leg as for any other.
PlanIntentResult direct_to_room(int32_t plan_last);

// A procedure goes into a route whole or not at all: kDone when the built legs (entries
// 1..count) fit mod_route (on_active false) or active_route as the insertion would put them, kNoRoom
// when the route would pass the insertion limit. A route already past it may still take a
// procedure that does not lengthen it. Decided on a copy: nothing changes.
PlanIntentResult procedure_room(ProcedureKind kind, bool on_active, int32_t mode, const BuiltLeg* built,
                                int32_t count);
// The same for a choice not yet made on the CDU pages (into mod_route): the legs that the SID,
// STAR or approach of that name, transition and runway would build.
PlanIntentResult sid_choice_room(const std::string& name, const std::string& transition, const std::string& runway);
PlanIntentResult star_choice_room(const std::string& name, const std::string& transition, const std::string& runway);
PlanIntentResult approach_choice_room(const std::string& name, const std::string& transition,
                                      const std::string& runway, int32_t mode);

// The file name a catalogue entry loads: the final "NEW FPL" entry starts an empty plan ("NEXT
// FPL"); "" for no such entry.
std::string stored_plan_load_name(int32_t entry);

// Loads catalogue entry `entry` into mod_route for review and EXEC (the stored-plan pages of the
// SMITHS_FMS, its C-17 form and the GNSXLS). kUnreadablePlan and kNoSuchPlan change nothing.
// The plan is a new route: EXEC flies it from its first leg and sets up its airports; the
// active route, its holds and its approach stay as they are until then, and ERASE gives back
// the airports and choices the pick changed.
PlanIntentResult load_stored_plan(int32_t entry);

// A name a saved plan may take: one the catalogue lists as a route file (".RTE", any case), and
// not "temp.rte", the file the .PLN import writes.
bool saved_plan_name_allowed(std::string_view file_name);

// Saves active_route as a route file under the name (SAVE FPL on the SMITHS_FMS, SAVE ACTIVE FPL on
// the GNSXLS); a saved plan is listed in the catalogue at once. A name saved_plan_name_allowed
// refuses is kNotWritten, and nothing is written.
PlanIntentResult save_active_plan(std::string_view file_name);

}  // namespace vyr

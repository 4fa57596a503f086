#include "flightplan/plan_intents.h"

#include <string_view>
#include <vector>

#include "flightplan/approach_lists.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "flightplan/stored_plans.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

PlanIntentResult insertion_room(int32_t last, int64_t added) {
  if (last < -1 || added < 0 || static_cast<int64_t>(last) + added > kInsertionLastMax)
    return PlanIntentResult::kNoRoom;
  return PlanIntentResult::kDone;
}

PlanIntentResult direct_to_room(int32_t plan_last) { return insertion_room(plan_last, 1); }

PlanIntentResult replacement_room(int32_t last, int64_t removed, int64_t added, int64_t peak) {
  if (last < -1 || last > kRouteLastMax || removed < 0 || added < 0) return PlanIntentResult::kNoRoom;
  const int64_t after = static_cast<int64_t>(last) - removed + added;
  if (after < -1 || peak > kRouteLastMax) return PlanIntentResult::kNoRoom;
  if (after <= kInsertionLastMax || after <= last) return PlanIntentResult::kDone;
  return PlanIntentResult::kNoRoom;
}

PlanIntentResult legs_entry_room(int32_t p, int32_t k) {
  const int32_t last = mod_route_last;
  if (k < 1 || k > kCandidateMax || last < -1 || last > kRouteLastMax || p < 1 || p > last + 1)
    return PlanIntentResult::kNoRoom;
  const bool hold_ppos = std::string_view(candidate_waypoints[k].ident) == "HOLD PPOS";
  // As the entry does: a DISCO closes the gap unless the destination or a DISCO follows.
  const bool disco = p < last && mod_route[p].ident != "DISCO" && !hold_ppos;
  return insertion_room(last, disco ? 2 : 1);
}

PlanIntentResult candidate_leg_room(int32_t index) {
  const int32_t p = index == 0 ? 1 : index;
  const int32_t last = mod_route_last;
  if (last < -1 || last > kRouteLastMax || p < 1 || p > last + 1) return PlanIntentResult::kNoRoom;
  return insertion_room(last, p < last ? 2 : 1);
}

PlanIntentResult procedure_room(ProcedureKind kind, bool on_active, int32_t mode, const BuiltLeg* built,
                                int32_t count) {
  if (built == nullptr) return PlanIntentResult::kNoRoom;
  int32_t before = on_active ? active_route_last : mod_route_last;
  if (before > kRouteLastMax) before = kRouteLastMax;
  if (before < -1) before = -1;
  const ProcedureFit fit = procedure_insertion_fit(kind, on_active, mode, built, count);
  // The trial's outcome as a change of the route's length.
  const int64_t grown = fit.last > before ? fit.last - before : 0;
  const int64_t shrunk = fit.last < before ? before - fit.last : 0;
  return replacement_room(before, shrunk, grown, fit.peak);
}

namespace {

using TrialLegs = int32_t (*)(const std::string&, const std::string&, const std::string&, BuiltLeg*);

PlanIntentResult choice_room(ProcedureKind kind, TrialLegs trial, const std::string& name,
                             const std::string& transition, const std::string& runway, int32_t mode) {
  std::vector<BuiltLeg> legs(built_leg_capacity + 1);
  const int32_t count = trial(name, transition, runway, legs.data());
  return procedure_room(kind, false, mode, legs.data(), count);
}

}  // namespace

PlanIntentResult sid_choice_room(const std::string& name, const std::string& transition, const std::string& runway) {
  return choice_room(ProcedureKind::kSid, trial_sid_legs, name, transition, runway, 0);
}

PlanIntentResult star_choice_room(const std::string& name, const std::string& transition, const std::string& runway) {
  return choice_room(ProcedureKind::kStar, trial_star_legs, name, transition, runway, 0);
}

PlanIntentResult approach_choice_room(const std::string& name, const std::string& transition,
                                      const std::string& runway, int32_t mode) {
  return choice_room(ProcedureKind::kApproach, trial_approach_legs, name, transition, runway, mode);
}

std::string stored_plan_load_name(int32_t entry) {
  const int32_t count = stored_plan_count >= kStoredPlanSlots ? kStoredPlanSlots - 1 : stored_plan_count;
  if (entry < 1 || entry > count) return {};
  const StoredFlightPlan& e = stored_flight_plans[entry];
  return e.origin == "NEXT FPL" ? std::string("NEXT FPL") : e.name;
}

PlanIntentResult load_stored_plan(int32_t entry) {
  // A copy: a load may rebuild the catalogue.
  const std::string name = stored_plan_load_name(entry);
  if (name.empty()) return PlanIntentResult::kNoSuchPlan;
  // The approach text of a plan picked before belongs to that plan; the new one brings its own.
  const std::string earlier_approach = plan_approach_info;
  plan_approach_info.clear();
  const bool over_active = route_state >= 3;
  const double active_leg0_altitude = active_route[0].altitude;
  const bool kept = over_active && keep_active_airports_for_erase();
  if (load_route_file_cdu(name, 0) != 1) {
    plan_approach_info = earlier_approach;
    if (kept) drop_kept_active_airports();
    return PlanIntentResult::kUnreadablePlan;
  }
  // Until EXEC the active route stays as it is flown: the departure slot load leaves its origin
  // elevation alone.
  if (over_active) active_route[0].altitude = active_leg0_altitude;
  // A new plan (from a file, or empty) is a new route: nothing chosen for the old destination's
  // approach is its, and the old route's holds leave the modified route.
  new_plan_pending = 1;
  approach_name = "------";
  approach_transition = "------";
  star_legs_runway = "------";
  drop_holds_on_mod_legs(1, kRouteLastMax);
  return PlanIntentResult::kDone;
}

bool saved_plan_name_allowed(std::string_view file_name) {
  // Only a name the catalogue lists as a route file: never a .PLN plan, which the route-file
  // text would replace, nor the file the .PLN import writes, nor a name that is never listed.
  constexpr std::string_view kRte = ".RTE";
  if (file_name.size() < kRte.size() || !iequals(file_name.substr(file_name.size() - kRte.size()), kRte)) return false;
  // A name needs a character of its own before ".RTE": blanks and dots alone make a hidden file
  // or a blank name, which no list shows.
  const std::string_view stem = file_name.substr(0, file_name.size() - kRte.size());
  if (stem.find_first_not_of(" .") == std::string_view::npos) return false;
  return !iequals(file_name, "temp.rte");
}

PlanIntentResult save_active_plan(std::string_view file_name) {
  if (!saved_plan_name_allowed(file_name)) return PlanIntentResult::kNotWritten;
  if (write_route_file(file_name) != 1) return PlanIntentResult::kNotWritten;
  build_stored_plan_list();
  return PlanIntentResult::kDone;
}

}  // namespace vyr

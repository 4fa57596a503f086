#include "flightplan/plan_intents.h"

#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "platform/win32/text.h"

namespace vyr {

PlanIntentResult insertion_room(int32_t last, int64_t added) {
  if (last < -1 || added < 0 || static_cast<int64_t>(last) + added > kInsertionLastMax)
    return PlanIntentResult::kNoRoom;
  return PlanIntentResult::kDone;
}

PlanIntentResult direct_to_room(int32_t plan_last) { return insertion_room(plan_last, 1); }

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
  return !iequals(file_name, "temp.rte");
}

PlanIntentResult save_active_plan(std::string_view file_name) {
  if (!saved_plan_name_allowed(file_name)) return PlanIntentResult::kNotWritten;
  if (write_route_file(file_name) != 1) return PlanIntentResult::kNotWritten;
  build_stored_plan_list();
  return PlanIntentResult::kDone;
}

}  // namespace vyr

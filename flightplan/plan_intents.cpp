#include "flightplan/plan_intents.h"

#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"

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
  return load_route_file_cdu(name, 0) == 1 ? PlanIntentResult::kDone : PlanIntentResult::kUnreadablePlan;
}

PlanIntentResult save_active_plan(std::string_view file_name) {
  if (write_route_file(file_name) != 1) return PlanIntentResult::kNotWritten;
  build_stored_plan_list();
  return PlanIntentResult::kDone;
}

}  // namespace vyr

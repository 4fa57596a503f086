/*
 * Builds the catalogue of stored plans by loading each suitable file of the plans folder into the
 * shared next_plan route and copying its legs into a slot. A rebuild therefore overwrites
 * next_plan. Slots count from 1, and the entry for a new plan is added after the last file.
 */
#include "flightplan/stored_plans.h"
#include "flightplan/flightplan_reset.h"

#include "flightplan/route_files.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

StoredFlightPlan stored_flight_plans[kStoredPlanSlots];
int32_t stored_plan_count = 0;
int32_t stored_plan_max = 300;
int32_t stored_plan_index = 0;
int32_t stored_plan_pages = 0;

// The default leg is static, so the returned reference stays valid after the call.
const RouteLeg& StoredPlanLegs::operator[](int32_t i) const {
  static const RouteLeg kDefaultLeg;
  if (i < 0 || i >= size()) return kDefaultLeg;
  return legs_[static_cast<size_t>(i)];
}

// Copies the listed fields only; the others keep their defaults. A negative last leaves the list
// empty.
void StoredPlanLegs::assign(const RouteLeg* route, int32_t last) {
  legs_.clear();
  if (last > kRouteLastMax) last = kRouteLastMax;
  for (int32_t i = 0; i <= last; ++i) {
    const RouteLeg& src = route[i];
    RouteLeg leg;
    leg.ident = src.ident;
    leg.lat = src.lat;
    leg.lon = src.lon;
    leg.flyover = src.flyover;
    leg.type = src.type;
    leg.frequency = src.frequency;
    leg.proc_note = src.proc_note;
    leg.segment = src.segment;
    leg.via = src.via;
    leg.ata = src.ata;
    leg.altitude = src.altitude;
    leg.altitude_set = src.altitude_set;
    leg.speed = src.speed;
    leg.course = src.course;
    legs_.push_back(std::move(leg));
  }
}

namespace {

// The length test comes first because the extension is cut from the last four characters.
bool listed_plan_name(const std::string& name) {
  if (name.size() < 4) return false;
  std::string_view ext = std::string_view(name).substr(name.size() - 4);
  if (!iequals(ext, ".PLN") && !iequals(ext, ".RTE")) return false;
  if (iequals(name, "temp.rte")) return false;
  // Only names that stay inside the plans folder are read.
  return is_plain_file_name(name);
}

}  // namespace

void build_stored_plan_list() {
  stored_plan_count = 0;
  // Two of the 304 slots are kept back, the unused slot 0 and the closing entry, so at most 302
  // files fit.
  const int32_t max_plans = stored_plan_max < 0 ? 0 : (stored_plan_max > kStoredPlanSlots - 2 ? kStoredPlanSlots - 2 : stored_plan_max);
  for (const std::string& name : list_files(flight_plans_reader_folder())) {
    if (!listed_plan_name(name) || stored_plan_count >= max_plans) continue;
    ++stored_plan_count;
    StoredFlightPlan& entry = stored_flight_plans[stored_plan_count];
    entry.name = name;
    // Cleared before each load, so a file that yields nothing cannot pass for the one before it.
    next_plan_last = -1;
    load_next_fpl(name, 1);
    // Needs at least two legs, an origin and a destination.
    if (next_plan_last > 0) {
      int32_t last = next_plan_last > kRouteLastMax ? kRouteLastMax : next_plan_last;
      entry.origin = next_plan[0].ident;
      entry.destination = next_plan[last].ident;
      entry.last_leg = last;
      entry.legs.assign(next_plan, last);
    } else {
      --stored_plan_count;  // the slot goes to the next file
    }
  }
  ++stored_plan_count;
  StoredFlightPlan& final_entry = stored_flight_plans[stored_plan_count];
  final_entry.name = "NEW FPL";
  final_entry.origin = "NEXT FPL";
  final_entry.destination.clear();
  // No plan of an earlier build shows through the new-plan entry.
  final_entry.last_leg = 0;
  final_entry.legs.clear();
  // Rounds up: 17 entries give 2 full pages and 1 more, so 3.
  stored_plan_pages = stored_plan_count / 8 + (stored_plan_count % 8 != 0 ? 1 : 0);
  if (stored_plan_index == 0) stored_plan_index = 1;
}

}  // namespace vyr

namespace vyr {

void reset_stored_plans_globals() {
  reset_value(stored_flight_plans);
  stored_plan_count = 0;
  stored_plan_max = 300;
  stored_plan_index = 0;
  stored_plan_pages = 0;
}

}  // namespace vyr

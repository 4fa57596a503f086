// The stored-plan catalogue: the route files (".RTE") and flight plan files (".PLN") of the flight
// plans folder with their origin, destination and legs, then a final "NEW FPL" entry. The CDU
// stored-plan pages show it and load an entry by its name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "flightplan/route.h"

namespace vyr {

// The legs of a catalogue entry, 0..last_leg. Reading any index gives a leg: one outside the
// stored legs reads as a default leg, so a page never reads past the entry.
class StoredPlanLegs {
 public:
  const RouteLeg& operator[](int32_t i) const;
  // Legs 0..last of a route (at most 201 are kept).
  void assign(const RouteLeg* route, int32_t last);
  void clear() { legs_.clear(); }
  int32_t size() const { return static_cast<int32_t>(legs_.size()); }

 private:
  std::vector<RouteLeg> legs_;
};

struct StoredFlightPlan {
  std::string name;         // file name as listed (with its extension); "NEW FPL" in the last entry
  std::string origin;       // ident of leg 0; "NEXT FPL" in the last entry
  std::string destination;  // ident of the last leg; empty in the last entry
  int32_t last_leg = 0;     // index of the last leg (at least 1 for a listed file)
  StoredPlanLegs legs;      // legs 0..last_leg
};

constexpr int32_t kStoredPlanSlots = 304;
// Entries 1..stored_plan_count: up to stored_plan_max files, then "NEW FPL".
extern StoredFlightPlan stored_flight_plans[kStoredPlanSlots];
// Entries including the final one; 0 only before the first build.
extern int32_t stored_plan_count;
extern int32_t stored_plan_max;  // 300
// The selected entry (1-based); a build sets 1 when it is 0.
extern int32_t stored_plan_index;
// Pages of eight entries.
extern int32_t stored_plan_pages;

// Rebuilds the catalogue from the flight plans folder.
void build_stored_plan_list();

}  // namespace vyr

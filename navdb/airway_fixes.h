// Two lookups run on demand from the data folder: the fixes of one airway (into the candidate
// list) and one value of the airport description file.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// Candidate index of the route fix where the airway is joined, and of the fix where it is left;
// 0 when the reference fix is not on the airway.
extern uint32_t airway_entry_candidate;
extern int32_t airway_fix_sel_index;

// The route whose leg mod_wpt_index is the fix where an airway is joined: the modified route of
// the CDU pages, the active route only while the GNSXLS edits its active plan.
enum class AirwayReference { ModRoute, ActiveRoute };

// Lists the fixes of `airway` (a leading '#' is dropped) from "\vyr\navdata\awys.txt" in file
// order, and finds the reference fix: leg mod_wpt_index of the reference route.
void list_airway_fixes(const std::string& airway, AirwayReference reference = AirwayReference::ModRoute);

// The value stored under `key` on the line of airport `ident` in "\vyr\navdata\vyr_apts.txt":
// into ref_nav_runway_data (scratchpad emptied), or "NOT FOUND IN DATABASE" in the message line.
void lookup_airport_info(const std::string& ident, const std::string& key);

}  // namespace vyr

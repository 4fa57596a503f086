// Puts the fixes of an airway between the entry fix and the exit fix into a route, right behind
// the entry waypoint, in the order of travel.
#pragma once

namespace vyr {

// Inserts candidate entries airway_entry_candidate (exclusive) .. airway_fix_sel_index behind leg
// mod_wpt_index of mod_route (edit_in_mod_route non-zero) or active_route (0). Does nothing when
// an index is out of range or the fixes do not fit.
void insert_airway_fixes();

}  // namespace vyr

// The FIX INFO entries, shared with the C-17 POSITION FIX page (entry 1 of fix_info_table).
#pragma once
#include <cstdint>

#include "flightplan/holds.h"

namespace vyr {

// The fix of entry n from the scratchpad of the unit being drawn; its delete request empties it.
void fix_info_fix_entry(int32_t n);
// Radial/distance pair `pair` (1..3) of entry n. The SMITHS_FMS takes "RRR", "RRR/DDD" or "/DDD";
// the C-17 rules always read a radial and a distance ("/DDD" gives radial 0).
void fix_info_pair_entry(int32_t n, int32_t pair, bool c17_rules);
// The radial of the aircraft from the fix (magnetic, 0 shown as 360) and its distance; false
// without a fix.
bool fix_info_radial_distance(const FixInfoEntry& e, double* radial, double* distance);

}  // namespace vyr

// Putting built procedure legs into the modified route.
#pragma once
#include <cstdint>

namespace vyr {

// sid_built_legs after the origin of mod_route.
void insert_sid_legs();
// star_built_legs before the approach or the destination of mod_route.
void insert_star_legs();

}  // namespace vyr

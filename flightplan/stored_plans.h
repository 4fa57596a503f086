// The stored-plan catalogue: the route files of the flight plans folder, then "NEW FPL".
#pragma once
#include <cstdint>

namespace vyr {

// Entries including the final one; 0 only before the first build.
extern int32_t stored_plan_count;

// Rebuilds the catalogue from the flight plans folder.
void build_stored_plan_list();

}  // namespace vyr

// The RTE LEGS page's two route changes: a candidate put in at a line (a waypoint, a named
// place/bearing waypoint or a hold at the present position) and a leg deleted.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// The leg most recently put in by smiths_legs_entry; the page writes a direct-to's intercept
// course into it while dir_intc_open is 1.
extern int32_t dir_intc_leg;
extern uint32_t dir_intc_open;

// Inserts candidate k at leg index p of mod_route (refused when it does not fit).
void smiths_legs_entry(void* ignored, int32_t p, int32_t k);
// Deletes leg `leg` of mod_route; with no_disco 0 an inner leg becomes a "DISCO" row.
void delete_leg_smiths(void* ignored, int32_t leg, int32_t no_disco);
// The C-17 CDU's forms: the same insertion; the same deletion, which clears the C-17 message line
// and activates the modified route at once.
void c17cdu_legs_entry(void* state, int32_t p, int32_t k);
void delete_leg_c17cdu(void* ignored, int32_t leg, int32_t no_disco);

}  // namespace vyr

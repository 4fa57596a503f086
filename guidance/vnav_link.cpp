#include "guidance/vnav_link.h"

namespace vyr {

// The vertical guidance is not in this build yet: the tick runs its lateral stages alone.
void vnav_link_tick_start() {}
void vnav_link_target_at_wpt_change() {}
void vnav_link_abeam() {}
void vnav_link_before_sequencing() {}
void vnav_link_after_sequencing() {}
int vnav_link_toc_passed() { return 0; }
void vnav_link_route_distances() {}
void vnav_link_stage() {}
double vnav_link_dist_to_destination() { return 0.0; }
void vnav_link_engage_reset() {}
void vnav_link_end_of_tick() {}

}  // namespace vyr

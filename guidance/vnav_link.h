// The calls the FMS tick, LNAV and the engage toggles make into the vertical guidance, in one
// place: each names the moment of the tick it serves.
#pragma once

namespace vyr {

// Start of every tick: pending Mach and descent-speed keys, the last commanded references.
void vnav_link_tick_start();
// The VNAV target when the active waypoint comes within its change distance.
void vnav_link_target_at_wpt_change();
// The abeam test found the waypoint behind: re-arm altitude and speed; in cruise the TOD point
// counts as passed when it is near.
void vnav_link_abeam();
// Just before a waypoint is sequenced: the descent-restriction re-arm is cleared.
void vnav_link_before_sequencing();
// Just after a waypoint is sequenced: distances, the speed phase re-armed, the leg's speed.
void vnav_link_after_sequencing();
// 1 once the top of climb has been passed.
int vnav_link_toc_passed();
// The along-route distances.
void vnav_link_route_distances();
// TOC and TOD detection and the VNAV commands of the tick.
void vnav_link_stage();
// Along-route distance from the aircraft to the destination, nm.
double vnav_link_dist_to_destination();
// VNAV engagement: the command state starts over and a suspended speed mode resumes.
void vnav_link_engage_reset();
// End of every tick: the one-tick forced speed command is over.
void vnav_link_end_of_tick();

}  // namespace vyr

// The route the C-17 MFD tests fly over the embedded Pacific Northwest data set: Seattle to
// Portland with a DISCO row after Tacoma, Olympia the active waypoint.
#pragma once

namespace vyr::test {

// Fills active_route from the loaded navigation tables (KSEA SEA TCM DISCO OLM BTG PDX KPDX) and
// makes OLM (leg 4) the active waypoint. False when a waypoint is not in the tables.
bool c17mfd_fly_seattle_portland();

}  // namespace vyr::test

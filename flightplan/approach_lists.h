// The approach selection lists of the destination (approach names, runways, transitions) and the
// legs of the chosen approach built for insertion.
#pragma once
#include <cstdint>
#include <string>

#include "flightplan/selection_lists.h"

namespace vyr {

extern BuiltLeg approach_built_legs[built_leg_capacity + 1];
extern int32_t approach_built_leg_count;

// Approaches entered at an initial approach fix that fits the runway and fix filters.
void build_approach_list(std::string runway, std::string fix);
// Runways of the approach (every runway when nothing restricts them).
void build_approach_runway_list(std::string approach, std::string fix);
// Transitions of approach_name for star_legs_runway.
void build_approach_transition_list();
// The legs an approach choice would build, into out[1..result], without changing a selection or
// the built list; out holds built_leg_capacity + 1 entries.
int32_t trial_approach_legs(const std::string& name, const std::string& transition, const std::string& runway,
                            BuiltLeg* out);
// The legs of approach_name from approach_transition on, for star_legs_runway.
void find_approach_legs();

}  // namespace vyr

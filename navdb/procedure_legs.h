// End points of computed procedure legs: a leg text beginning with '/' ("/RT/H090/UA",
// "/H270/IC090", "/T045/UD10") is a course flown from a reference position until an altitude, a
// distance from the anchor or the interception of a course to the line's station.
#pragma once
#include <cstdint>
#include <string_view>

namespace vyr {

// A SID leg. ref: where the leg starts; lat/lon: on entry the line's own position (or ref when it
// gives none), on success the end point. altitude: feet for "UA" (-1 none); runway_heading: the
// reference heading for turn corrections (degrees magnetic). own_position: the line gave a
// position of its own (a distance search that finds nothing then keeps it). 0, or -99 when the leg
// has no end point.
int32_t parse_sid_leg(std::string_view text, double ref_lat, double ref_lon, double& lat, double& lon,
                      int32_t altitude, double runway_heading, bool own_position = true);

// A STAR leg: as a SID leg without the climb; the intercept turn correction uses the inbound
// course of the STAR's last leg.
int32_t parse_star_leg(std::string_view text, double ref_lat, double ref_lon, double& lat, double& lon,
                       double inbound_course, bool own_position = true);

// An approach leg: 1 when an end point was computed (lat/lon written), else 0 with lat/lon
// unchanged. The approach index, transition and runway are those of the line.
int32_t parse_approach_leg(std::string_view text, double ref_lat, double ref_lon, double& lat,
                           double& lon, int32_t approach_index, std::string_view transition,
                           std::string_view runway);

// The name a loader gives a computed leg: "TR", "HD" or "CR" and the three characters after the
// code letter ("/RT/H270/IC090" gives "HD270"); empty when the text has no such code. The
// approach form knows only 'T' and 'H' and the prefixes "RT/T", "LT/T", "RT/H", "LT/H".
std::string_view generated_leg_name(std::string_view text, char* buf, size_t cap);
std::string_view generated_approach_leg_name(std::string_view text, char* buf, size_t cap);

}  // namespace vyr

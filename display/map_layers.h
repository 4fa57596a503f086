// The map layer families shared by the map displays: airports, navaids, intersections, ATC
// boundaries, FIX INFO, level-off arc, holds, runways and TOD/TOC markers. One member per display;
// each takes the display's state, the graphics of the draw call and, where it projects positions,
// the map scale in design units per nautical mile.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

// QV B737 ND members.
void draw_boundaries_b737nd(DisplayState* state, gdiplus::Graphics* g);
void draw_fix_info_b737nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_navaids_b737nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_airports_b737nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_intersections_b737nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_holding_b737nd(DisplayState* state, gdiplus::Graphics* g, int32_t centre_x, int32_t centre_y,
                         double px_per_nm);
void draw_altitude_arc_b737nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);

// Runways of the route airport (short ranges) and the selected runway's extended centreline.
void draw_runways(gdiplus::Graphics* g, int32_t radius_px, int32_t origin_x, int32_t origin_y, double range_nm);
void draw_runway_centerline(gdiplus::Graphics* g, int32_t radius_px, int32_t origin_x, int32_t origin_y,
                            double range_nm, double fx, double fy);

// TOD, TOC and constraint markers in the caller's style.
void draw_tod_toc_markers(gdiplus::Graphics* g, int32_t radius_px, double range_nm, uint32_t centre_x,
                          uint32_t centre_y, uint32_t style, double sx, double sy, double ref_lat, double ref_lon,
                          double map_up);

}  // namespace vyr

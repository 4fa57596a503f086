// The map layer families shared by the map displays: airports, navaids, intersections, ATC
// boundaries, FIX INFO, level-off arc, holds, runways and TOD/TOC markers. One member per display;
// each takes the display's state, the graphics of the draw call and, where it projects positions,
// the map scale in design units per nautical mile.
//
// Every member draws nothing when its map range is not a usable range (0, negative, not finite) or
// when its scale or its display's pixel size gives no usable space; the members also test their
// display's overlay flag and range limit themselves, so a member drawn at the wrong moment stays
// empty rather than cluttering the map.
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

// Airports: a circle (an asterisk on the DU-1000) and the ident, from the nearby-airport lists,
// which the members keep fresh.
void draw_airports_md11nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_airports_md80(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_airports_p1000mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_airports_du1000(gdiplus::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx,
                          double sy, double range_nm, double map_up_deg);
void draw_airports_c17mfd(DisplayState* state, gdiplus::Graphics* g, double sx, double sy, double ref_lat,
                          double ref_lon, double map_up_deg, double px_per_nm);
void draw_airports_pl4mfd(DisplayState* state, gdiplus::Graphics* g, double ref_lat, double ref_lon,
                          double px_per_nm);

// Navaids: a station symbol and the ident.
void draw_navaids_md11nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_navaids_md80(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_navaids_p1000mfd(DisplayState* state, gdiplus::Graphics* g);
void draw_navaids_du1000(gdiplus::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx,
                         double sy, double range_nm, double map_up_deg, uint32_t show_vor, uint32_t show_ndb);
void draw_navaids_c17mfd(DisplayState* state, gdiplus::Graphics* g, double sx, double sy, double ref_lat,
                         double ref_lon, double map_up_deg, double px_per_nm);
void draw_navaids_pl4mfd(DisplayState* state, gdiplus::Graphics* g, double ref_lat, double ref_lon,
                         double px_per_nm);

// Intersections: a small symbol and the ident.
void draw_intersections_md11nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_intersections_md80(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_intersections_du1000(gdiplus::Graphics* g, double ref_lat, double ref_lon, double px_per_nm, double sx,
                               double sy, double range_nm, double map_up_deg);
void draw_intersections_c17mfd(DisplayState* state, gdiplus::Graphics* g, double sx, double sy, double ref_lat,
                               double ref_lon, double map_up_deg, double px_per_nm);

// ATC boundaries: open polylines through each boundary's points with its type at its centre, in
// g's current transform, radius_px / range_nm design pixels per nm around (centre_x, centre_y).
void draw_atc_boundaries(gdiplus::Graphics* g, int32_t radius_px, uint32_t centre_x, uint32_t centre_y,
                         double range_nm, double map_up_deg);
void draw_boundaries_md11nd(DisplayState* state, gdiplus::Graphics* g);
void draw_boundaries_md80(DisplayState* state, gdiplus::Graphics* g);
void draw_boundaries_du1000(DisplayState* state, gdiplus::Graphics* g);
void draw_boundaries_pl4mfd(DisplayState* state, gdiplus::Graphics* g);

// FIX INFO: the reference fixes of the FIX INFO page with their rings and radials.
void draw_fix_info_c17mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_fix_info_du1000(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_fix_info_p1000mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_fix_info_md11nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);

// Level-off arc ahead of the aircraft while the autopilot descends to its selected altitude.
void draw_altitude_arc_md11nd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_altitude_arc_efs50(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_altitude_arc_md80(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_altitude_arc_c17mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_altitude_arc_pl4mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);
void draw_altitude_arc_p1000mfd(DisplayState* state, gdiplus::Graphics* g, double px_per_nm);

// Holding pattern of the first hold of the hold list.
void draw_holding_p1000mfd(DisplayState* state, gdiplus::Graphics* g, int32_t centre_x, int32_t centre_y,
                           double px_per_nm);
void draw_holding_pl4mfd(DisplayState* state, gdiplus::Graphics* g, int32_t origin_x, int32_t origin_y,
                         double px_per_nm);
void draw_holding_md11nd(DisplayState* state, gdiplus::Graphics* g, int32_t origin_x, int32_t origin_y, double fx,
                         double fy, double px_per_nm);
void draw_holding_md80(DisplayState* state, gdiplus::Graphics* g, int32_t origin_x, int32_t origin_y, double fx,
                       double fy, double px_per_nm);
void draw_holding_c17mfd(DisplayState* state, gdiplus::Graphics* g, double fx, double fy, double ref_lat,
                         double ref_lon, double map_up_deg, double px_per_nm);
void draw_holding_efs50(DisplayState* state, gdiplus::Graphics* g, int32_t radius_px, int32_t centre_x,
                        int32_t centre_y, double px_per_nm);
void draw_holding_du1000(gdiplus::Graphics* g, double ref_lat, double ref_lon, int32_t radius_px, double range_nm,
                         double fx, double fy, double map_up_deg);

// Runways of the route airport (short ranges) and the selected runway's extended centreline.
void draw_runways(gdiplus::Graphics* g, int32_t radius_px, int32_t origin_x, int32_t origin_y, double range_nm);
void draw_runway_centerline(gdiplus::Graphics* g, int32_t radius_px, int32_t origin_x, int32_t origin_y,
                            double range_nm, double fx, double fy);

// TOD, TOC and constraint markers in the caller's style (2 P1000 MFD, 5 EFS 50 EHSI, 8 B737 ND,
// C-17 MFD and MD-80 EHSI, 9 MD-11 ND, 10 DU-1000 EHSI and Pro Line 4 MFD).
void draw_tod_toc_markers(gdiplus::Graphics* g, int32_t radius_px, double range_nm, uint32_t centre_x,
                          uint32_t centre_y, uint32_t style, double sx, double sy, double ref_lat, double ref_lon,
                          double map_up);

}  // namespace vyr

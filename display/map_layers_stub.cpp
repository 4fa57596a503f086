#include "display/map_layers.h"

namespace vyr {

// The shared map layers come with their own work; until then the displays call these and
// nothing is drawn.
void draw_boundaries_b737nd(DisplayState*, gdiplus::Graphics*) {}
void draw_fix_info_b737nd(DisplayState*, gdiplus::Graphics*, double) {}
void draw_navaids_b737nd(DisplayState*, gdiplus::Graphics*, double) {}
void draw_airports_b737nd(DisplayState*, gdiplus::Graphics*, double) {}
void draw_intersections_b737nd(DisplayState*, gdiplus::Graphics*, double) {}
void draw_holding_b737nd(DisplayState*, gdiplus::Graphics*, int32_t, int32_t, double) {}
void draw_altitude_arc_b737nd(DisplayState*, gdiplus::Graphics*, double) {}
void draw_runways(gdiplus::Graphics*, int32_t, int32_t, int32_t, double) {}
void draw_runway_centerline(gdiplus::Graphics*, int32_t, int32_t, int32_t, double, double, double) {}
void draw_tod_toc_markers(gdiplus::Graphics*, int32_t, double, uint32_t, uint32_t, uint32_t, double, double, double,
                          double, double) {}

}  // namespace vyr

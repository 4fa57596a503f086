// Draw entry of the SMITHS_FMS CDU (both gauges share its state and scratchpad) and its page
// switch: each page number 1..39 that has a page calls that page's function once a frame.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

void draw_smiths_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height);

// A page function: draws its page in the 282 x 245 grid and acts on the pending keys.
using SmithsPageFunction = void (*)(DisplayState* state, gdiplus::Graphics* g);
// The page function of a page number; null for a number without a page (any value is safe).
SmithsPageFunction smiths_page_function(int32_t page);

// Whether a map display shows its plan format (the plan centre then stays where the pages put it).
bool smiths_plan_format_shown_any();

// The pages.
void smiths_stored_flight_plans_page(DisplayState* state, gdiplus::Graphics* g);  // 1
void smiths_perf_init_page(DisplayState* state, gdiplus::Graphics* g);        // 3
void smiths_rte_legs_page(DisplayState* state, gdiplus::Graphics* g);         // 6
void smiths_select_waypoint_page(DisplayState* state, gdiplus::Graphics* g);  // 9
void smiths_departures_page(DisplayState* state, gdiplus::Graphics* g);       // 10
void smiths_arrivals_page(DisplayState* state, gdiplus::Graphics* g);         // 11
void smiths_approach_ref_page(DisplayState* state, gdiplus::Graphics* g);     // 12
void smiths_rte_page(DisplayState* state, gdiplus::Graphics* g);              // 22
void smiths_init_ref_index_page(DisplayState* state, gdiplus::Graphics* g);   // 23
void smiths_dep_arr_index_page(DisplayState* state, gdiplus::Graphics* g);    // 24
void smiths_ident_page(DisplayState* state, gdiplus::Graphics* g);            // 25
void smiths_pos_init_page(DisplayState* state, gdiplus::Graphics* g);         // 26
void smiths_takeoff_ref_page(DisplayState* state, gdiplus::Graphics* g);      // 27
void smiths_ref_nav_data_page(DisplayState* state, gdiplus::Graphics* g);     // 28
void smiths_temp_nav_summary_page(DisplayState* state, gdiplus::Graphics* g); // 29
void smiths_nav_status_page(DisplayState* state, gdiplus::Graphics* g);       // 31
void smiths_progress_page(DisplayState* state, gdiplus::Graphics* g);         // 33
void smiths_econ_clb_page(DisplayState* state, gdiplus::Graphics* g);         // 34
void smiths_econ_crz_page(DisplayState* state, gdiplus::Graphics* g);         // 35
void smiths_econ_path_des_page(DisplayState* state, gdiplus::Graphics* g);    // 36
void smiths_fix_info_page(DisplayState* state, gdiplus::Graphics* g);         // 37
void smiths_des_forecasts_page(DisplayState* state, gdiplus::Graphics* g);    // 38
void smiths_rte_hold_page(DisplayState* state, gdiplus::Graphics* g);         // 39
// Fixed pages that no page number shows.
void smiths_n1_limit_page(DisplayState* state, gdiplus::Graphics* g);
void smiths_lateral_offset_page(DisplayState* state, gdiplus::Graphics* g);

}  // namespace vyr

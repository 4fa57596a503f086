// The C-17 CDU page set: a second unit over the same FMS with its own page number, line key,
// scratchpad and message line. No gauge draws it and no key handler feeds it; its draw entry and
// pages are complete without them. Pages carried over from the SMITHS_FMS draw in that unit's
// 282 x 245 grid; the set's own pages in 365 x 289.
#pragma once
#include <cstdint>

#include "display/display_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr {

constexpr int32_t kC17CduGridWidth = 365;
constexpr int32_t kC17CduGridHeight = 289;

// The draw entry: draw mode 2 (or no display power) clears the screen and leaves the keys pending.
void draw_c17cdu_display(DisplayState* state, gdiplus::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode);

using C17CduPageFunction = void (*)(DisplayState* state, gdiplus::Graphics* g);
// The page function of a page number; null for a number without a page.
C17CduPageFunction c17cdu_page_function(int32_t page);

// After each page call: the line key and the first NEXT and PREV flags return to 0.
void end_c17cdu_key_frame(DisplayState* state);
// The entry box of this set: green, 14 units a character by 20.
void draw_entry_box_c17cdu(DisplayState* state, int32_t x, int32_t y, gdiplus::Graphics* g, int32_t chars);

// The pages.
void c17cdu_stored_flight_plans_page(DisplayState* state, gdiplus::Graphics* g);  // 1
void c17cdu_perf_init_page(DisplayState* state, gdiplus::Graphics* g);            // 3
void c17cdu_flt_plan_page(DisplayState* state, gdiplus::Graphics* g);             // 6
void c17cdu_departures_page(DisplayState* state, gdiplus::Graphics* g);           // 10
void c17cdu_arrivals_page(DisplayState* state, gdiplus::Graphics* g);             // 11
void c17cdu_approach_ref_page(DisplayState* state, gdiplus::Graphics* g);         // 12
void c17cdu_rte_page(DisplayState* state, gdiplus::Graphics* g);                  // 22
void c17cdu_msn_index_page(DisplayState* state, gdiplus::Graphics* g);            // 23
void c17cdu_msn_initialize_page(DisplayState* state, gdiplus::Graphics* g);       // 25
void c17cdu_told_page(DisplayState* state, gdiplus::Graphics* g);                 // 27
void c17cdu_takeoff_ref_page(DisplayState* state, gdiplus::Graphics* g);
void c17cdu_progress_page(DisplayState* state, gdiplus::Graphics* g);             // 33
void c17cdu_position_fix_page(DisplayState* state, gdiplus::Graphics* g);         // 37
void c17cdu_standard_hold_page(DisplayState* state, gdiplus::Graphics* g);        // 39
void c17cdu_duplicate_names_page(DisplayState* state, gdiplus::Graphics* g);      // 47
void c17cdu_nav_sensors_irs_page(DisplayState* state, gdiplus::Graphics* g);      // 48

}  // namespace vyr

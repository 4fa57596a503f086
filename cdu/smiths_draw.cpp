/*
 * Draws one frame of the SMITHS_FMS CDU. It stores the pixel size, clears the target, then hands
 * state and graphics to the function kPages lists for smiths_page, which both draws and acts on
 * the pending key. The plan centre and the active route are settled before that call, so the page
 * works on them as they stand then. The key frame is ended last, after the page has read its key.
 */
#include "cdu/smiths_draw.h"

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/exec_erase.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

struct PageEntry {
  int32_t page;
  SmithsPageFunction function;
};

// Pages that exist; every other number shows a cleared screen.
constexpr PageEntry kPages[] = {
    {1, smiths_stored_flight_plans_page},
    {3, smiths_perf_init_page},
    {6, smiths_rte_legs_page},
    {9, smiths_select_waypoint_page},
    {10, smiths_departures_page},
    {11, smiths_arrivals_page},
    {12, smiths_approach_ref_page},
    {22, smiths_rte_page},
    {23, smiths_init_ref_index_page},
    {24, smiths_dep_arr_index_page},
    {25, smiths_ident_page},
    {26, smiths_pos_init_page},
    {27, smiths_takeoff_ref_page},
    {28, smiths_ref_nav_data_page},
    {29, smiths_temp_nav_summary_page},
    {31, smiths_nav_status_page},
    {33, smiths_progress_page},
    {34, smiths_econ_clb_page},
    {35, smiths_econ_crz_page},
    {36, smiths_econ_path_des_page},
    {37, smiths_fix_info_page},
    {38, smiths_des_forecasts_page},
    {39, smiths_rte_hold_page},
};

}  // namespace

SmithsPageFunction smiths_page_function(int32_t page) {
  for (const PageEntry& e : kPages)
    if (e.page == page) return e.function;
  return nullptr;
}

bool smiths_plan_format_shown_any() {
  return b737nd_mode >= 7 || du1000_mode == 2 || md11nd_mode == 2 || md80_mode == 2 || c17mfd1_format == 6 ||
         c17mfd2_format == 6 || c17mfd3_format == 6 || c17mfd4_format == 6;
}

void draw_smiths_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height) {
  if (hdc == nullptr) return;
  if (state == nullptr) return;
  state->pixel_width = width;
  state->pixel_height = height;
  {
    gp::Graphics g(hdc);
    g.SetSmoothingMode(gp::SmoothingModeHighQuality);
    g.Clear(gp::Color(0x00000000u));
    // The plan centre holds only while some map display shows its plan format; otherwise it
    // returns to 0 here.
    if (plan_center_leg > 0 && !smiths_plan_format_shown_any()) plan_center_leg = 0;
    // A key on an active route works on the route as flown now, whatever another unit left in
    // the modification.
    if (smiths_lsk != 0) follow_active_route();
    if (SmithsPageFunction page = smiths_page_function(smiths_page)) page(state, &g);
  }
  // Runs outside the block, so the Graphics object is gone by then, and also on frames whose page
  // number has no function.
  end_smiths_key_frame(state);
}

}  // namespace vyr

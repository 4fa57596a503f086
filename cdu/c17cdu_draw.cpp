// The C-17 CDU draw entry, its page table, and the pages it carries over from the SMITHS_FMS set
// (the shared page code reads this unit's line key, scratchpad, message and page number).
#include "cdu/c17cdu_draw.h"

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "flightplan/exec_erase.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

struct PageEntry {
  int32_t page;
  C17CduPageFunction function;
};

constexpr PageEntry kPages[] = {
    {1, c17cdu_stored_flight_plans_page}, {3, c17cdu_perf_init_page},     {6, c17cdu_flt_plan_page},
    {10, c17cdu_departures_page},         {11, c17cdu_arrivals_page},     {12, c17cdu_approach_ref_page},
    {22, c17cdu_rte_page},                {23, c17cdu_msn_index_page},    {25, c17cdu_msn_initialize_page},
    {27, c17cdu_told_page},               {33, c17cdu_progress_page},     {37, c17cdu_position_fix_page},
    {39, c17cdu_standard_hold_page},      {47, c17cdu_duplicate_names_page}, {48, c17cdu_nav_sensors_irs_page},
};

}  // namespace

C17CduPageFunction c17cdu_page_function(int32_t page) {
  for (const PageEntry& e : kPages)
    if (e.page == page) return e.function;
  return nullptr;
}

void end_c17cdu_key_frame(DisplayState* /*state*/) {
  c17cdu_lsk = 0;
  c17cdu_next_page_key = 0;
  c17cdu_prev_page_key = 0;
}

void draw_entry_box_c17cdu(DisplayState* state, int32_t x, int32_t y, gp::Graphics* g, int32_t chars) {
  draw_entry_box_smiths(state, x, y, g, chars);
}

void draw_c17cdu_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  if (hdc == nullptr || state == nullptr) return;
  state->pixel_width = width;
  state->pixel_height = height;
  gp::Graphics g(hdc);
  g.SetSmoothingMode(gp::SmoothingModeHighQuality);
  g.Clear(gp::Color(0x00000000u));
  if (display_power == 0 || draw_mode == 2) {
    g.Clear(gp::Color(0x00000000u));
    return;
  }
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  {
    ActiveCduScope unit(c17_cdu());
    // As on the SMITHS_FMS: a key on an active route starts from the route as flown now.
    if (c17cdu_lsk != 0) follow_active_route();
    if (C17CduPageFunction page = c17cdu_page_function(c17cdu_page)) page(state, &g);
  }
  end_c17cdu_key_frame(state);
  c17cdu_lsk = 0;
  c17cdu_next_page_key = c17cdu_next_page_key_2 = 0;
  c17cdu_prev_page_key = c17cdu_prev_page_key_2 = 0;
}

// Carried over from the SMITHS_FMS set: the page code is shared and reads the active unit.
void c17cdu_perf_init_page(DisplayState* state, gp::Graphics* g) { smiths_perf_init_page(state, g); }
void c17cdu_flt_plan_page(DisplayState* state, gp::Graphics* g) { smiths_rte_legs_page(state, g); }
void c17cdu_departures_page(DisplayState* state, gp::Graphics* g) { smiths_departures_page(state, g); }
void c17cdu_arrivals_page(DisplayState* state, gp::Graphics* g) { smiths_arrivals_page(state, g); }
void c17cdu_approach_ref_page(DisplayState* state, gp::Graphics* g) { smiths_approach_ref_page(state, g); }
void c17cdu_rte_page(DisplayState* state, gp::Graphics* g) { smiths_rte_page(state, g); }
void c17cdu_takeoff_ref_page(DisplayState* state, gp::Graphics* g) { smiths_takeoff_ref_page(state, g); }

void c17cdu_told_page(DisplayState* state, gp::Graphics* g) {
  if (toc_passed == 0) c17cdu_takeoff_ref_page(state, g);
}

}  // namespace vyr

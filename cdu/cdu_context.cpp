/*
 * Holds the C-17 unit's globals and selects which unit the shared page code works on. Each context
 * is a set of references to one unit's globals, so page code reads and writes them directly. A
 * scope object switches the active unit and puts the former one back when it ends.
 */
#include "cdu/cdu_context.h"
#include "cdu/cdu_reset.h"

#include "cdu/cdu_state.h"
#include "frame/gauge_frame.h"

namespace vyr {

int32_t c17cdu_page = 23;
int32_t c17cdu_lsk = 0;
uint32_t c17cdu_next_page_key = 0;
uint32_t c17cdu_next_page_key_2 = 0;
uint32_t c17cdu_prev_page_key = 0;
uint32_t c17cdu_prev_page_key_2 = 0;
std::string c17cdu_scratchpad;
std::string c17cdu_message;
int32_t c17cdu_select_return_page = 6;
int32_t c17cdu_stored_page = 1;
int32_t c17cdu_stored_page_count = 1;
int32_t c17cdu_flt_plan_subpage = 1;
int32_t dup_names_first = 1;
uint32_t c17cdu_scroll_up_key = 0;
uint32_t c17cdu_scroll_down_key = 0;
int32_t c17cdu_ref_leg = 0;
DisplayState c17cdu_state;

namespace {

// Null stands for the SMITHS_FMS unit, so no setup is needed before the first page.
CduContext* active_unit = nullptr;

}  // namespace

CduContext& smiths_cdu() {
  // Built on the first call; because it binds references, resetting the globals needs no rebuild.
  static CduContext unit{smiths_lsk,      smiths_scratchpad, smiths_message, smiths_page,
                         smiths_select_return_page, smiths_state, "DELETE", false};
  return unit;
}

CduContext& c17_cdu() {
  static CduContext unit{c17cdu_lsk,      c17cdu_scratchpad, c17cdu_message, c17cdu_page,
                         c17cdu_select_return_page, c17cdu_state, "CLR", true};
  return unit;
}

CduContext& active_cdu() { return active_unit != nullptr ? *active_unit : smiths_cdu(); }

// Scopes may nest, but must end in reverse order, since each restores the unit it found.
ActiveCduScope::ActiveCduScope(CduContext& unit) : previous_(active_unit) { active_unit = &unit; }
ActiveCduScope::~ActiveCduScope() { active_unit = previous_; }

}  // namespace vyr

namespace vyr {

void reset_cdu_context_globals() {
  c17cdu_page = 23;
  c17cdu_lsk = 0;
  c17cdu_next_page_key = 0;
  c17cdu_next_page_key_2 = 0;
  c17cdu_prev_page_key = 0;
  c17cdu_prev_page_key_2 = 0;
  reset_value(c17cdu_scratchpad);
  reset_value(c17cdu_message);
  c17cdu_select_return_page = 6;
  c17cdu_stored_page = 1;
  c17cdu_stored_page_count = 1;
  c17cdu_flt_plan_subpage = 1;
  dup_names_first = 1;
  c17cdu_scroll_up_key = 0;
  c17cdu_scroll_down_key = 0;
  c17cdu_ref_leg = 0;
  reset_value(c17cdu_state);
  active_unit = nullptr;
}

}  // namespace vyr

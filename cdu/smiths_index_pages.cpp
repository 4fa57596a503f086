// INIT/REF INDEX (page 23), IDENT (25), TEMP NAV SUMMARY (29) and STORED FLIGHT PLANS (1), and
// the two fixed pages that no page number shows (N1 LIMIT, LATERAL OFFSET).
#include <string>

#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_keys.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/sim_handover.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// x of a text that ends near x 272: 5.5 units a character in the small font, 9 in the large.
float right_small(const std::string& s) { return 272.0f - 5.5f * static_cast<float>(s.size() > kSmithsTextMax ? kSmithsTextMax : s.size()); }
// A text of ten characters within the limit starts at 272 - 90 = 182. Longer texts count as
// kSmithsTextMax characters, which keeps x from running further left.
float right_large(const std::string& s) { return 272.0f - 9.0f * static_cast<float>(s.size() > kSmithsTextMax ? kSmithsTextMax : s.size()); }

// Writes the active route to a file and reports the outcome in smiths_message. It needs
// route_state 3 or more and an entry beyond index 0; when refused here the scratchpad keeps its
// text, whereas after a save attempt it is cleared, whether the save worked or not.
void save_flight_plan() {
  if (route_state < 3 || active_route_last < 1) {
    smiths_message = "NO ACTIVE FLIGHT PLAN";
    return;
  }
  std::string name = smiths_scratchpad;
  if (name.empty()) {
    // Without a typed name the first and last idents are joined, so AAAA to BBBB becomes
    // "AAAABBBB.RTE". The index is capped so that the read stays inside the route table.
    const int32_t last = active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last;
    name = active_route[0].ident + active_route[last].ident;
  }
  // A dot anywhere counts as an extension: "TEST" becomes "TEST.RTE", but "TEST.X" is left as
  // typed.
  if (name.find('.') == std::string::npos) name += ".RTE";
  smiths_message = name + (save_active_plan(name) == PlanIntentResult::kDone ? " Saved" : " Unable to Save");
  smiths_scratchpad.clear();
}

// Stored plans are numbered from 1, so the highest usable number is kStoredPlanSlots - 1. Clamping
// here lets the page below use any number from 1 to the result as an index.
int32_t plan_count() {
  return stored_plan_count < 0 ? 0 : (stored_plan_count >= kStoredPlanSlots ? kStoredPlanSlots - 1 : stored_plan_count);
}

}  // namespace

// Acts on the line key and then still draws the index; a change of smiths_page does not alter what
// this call draws.
void smiths_init_ref_index_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "INIT/REF   INDEX");
  // Codes 1 to 5 are the left keys from the top and 6 to 10 the right ones; the bottom pair is 11
  // and 12. That is why SAVE FPL, at the bottom right, is case 12.
  switch (smiths_lsk) {
    case 1: smiths_page = 25; break;
    case 2:
      smiths_page = 26;
      // The target's subpage is reset as well, since it would otherwise open where it was last
      // left.
      smiths_pos_subpage = 1;
      break;
    case 3:
      smiths_page = 3;
      smiths_perf_subpage = 1;
      break;
    case 4: smiths_page = 27; break;
    case 5: smiths_page = 12; break;
    case 6: smiths_page = 28; break;
    case 7: smiths_page = 1; break;
    case 8: import_sim_gps_route(0); break;
    case 12: save_flight_plan(); break;
    default: break;
  }
  page.large(0, 33, "<IDENT");
  page.large(0, 66, "<POS");
  page.large(0, 99, "<PERF");
  page.large(0, 132, "<TAKEOFF");
  page.large(0, 165, "<APPROACH");
  page.large(175, 33, "NAV DATA>");
  page.large(137, 66, "FLIGHT PLANS>");
  page.large(137, 99, "LOAD ATC RTE>");
  page.large(180, 198, "SAVE FPL>");
  page.bottom_line();
}

// Shows the model, engine rating and navigation data texts held elsewhere. Its two bottom keys
// lead to the index (23) and to the first subpage of page 26.
void smiths_ident_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "IDENT");
  page.small(220, 3, "1 / 1");
  if (smiths_lsk == 11) {
    smiths_page = 23;
  } else if (smiths_lsk == 12) {
    smiths_page = 26;
    smiths_pos_subpage = 1;
  }
  const std::string rating = "E N G   R A T I N G";
  const std::string active = "A C T I V E";
  const std::string supp = "S U P P  D A T A";
  const std::string pos_init = "POS  INIT>";
  page.small(12, 22, "M O D E L");
  page.small(right_small(rating), 22, rating);
  page.large(0, 33, model_id);
  // A thrust figure below 1 is not drawn, which leaves the rating field blank.
  if (eng_thrust_k >= 1) page.large(240, 33, format_label(kSmithsTextMax, "%2d K", eng_thrust_k));
  page.small(12, 55, "N A V   D A T A");
  page.small(right_small(active), 55, active);
  page.large(0, 66, nav_data_cycle_text);
  page.large(130, 66, nav_data_validity_text);
  page.small(12, 121, "O P   P R O G R A M");
  page.large(0, 136, "296485 - 04 - 19      (V01.8.8.1)");
  page.small(right_small(supp), 155, supp);
  page.large(0, 198, "<INDEX");
  page.large(right_large(pos_init), 198, pos_init);
  page.bottom_line();
}

// Draws fixed text; the bottom left key, back to the index, is the one line key it answers.
void smiths_temp_nav_summary_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(12, 0, "TEMP  NAV  SUMMARY");
  page.small(230, 3, "1 / 1");
  if (smiths_lsk == 11) smiths_page = 23;
  page.large(0, 198, "< INDEX");
}

// Settles which page of the catalogue is on show, lists up to six names, then loads the plan whose
// line key was pressed. The paging must come first, because both the names and the pick are
// counted from the first plan of that page.
void smiths_stored_flight_plans_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  const int32_t count = plan_count();
  // Rounds up: 13 plans give 18 / 6 = 3 pages. No plans give 0, raised to 1 so that the title
  // reads page 1 of 1.
  smiths_stored_page_count = (count + 5) / 6;
  if (smiths_stored_page_count < 1) smiths_stored_page_count = 1;
  // The count is taken afresh at each draw and may have shrunk, so a page number now out of range
  // goes back to 1.
  if (smiths_stored_page < 1 || smiths_stored_page > smiths_stored_page_count) smiths_stored_page = 1;
  // Paging wraps at both ends: with three pages, PREV from 1 goes to 3 and NEXT from 3 goes to 1.
  if (smiths_prev_page_key == 1) smiths_stored_page = smiths_stored_page <= 1 ? smiths_stored_page_count : smiths_stored_page - 1;
  if (smiths_next_page_key == 1) smiths_stored_page = smiths_stored_page >= smiths_stored_page_count ? 1 : smiths_stored_page + 1;
  page.large(10, 0, "STORED FLIGHT PLANS");
  page.small(225, 0, format_label(kSmithsTextMax, "%2d / %2d", smiths_stored_page, smiths_stored_page_count));
  // Page 1 starts at plan 1 and page 2 at plan 7.
  const int32_t first = 6 * smiths_stored_page - 5;
  for (int32_t k = 0; k < 6 && first + k <= count; ++k)
    page.large(0, 33.0f * (k + 1), stored_flight_plans[first + k].name);

  // The sixth row belongs to code 11, not 6, because 6 is the top right key. On page 2, key 3
  // picks plan 9 and key 11 picks plan 12.
  int32_t pick = 0;
  if (smiths_lsk >= 1 && smiths_lsk <= 5) pick = first + smiths_lsk - 1;
  if (smiths_lsk == 11) pick = first + 5;
  // Catches both no key, where pick is still 0, and a key beside an empty row, where pick is above
  // count.
  if (pick < 1 || pick > count) return;
  // The name and the route state are noted before the load, because the steps after it depend on
  // how things stood beforehand.
  const bool new_plan = stored_plan_load_name(pick) == "NEXT FPL";
  const uint32_t before = route_state;
  if (load_stored_plan(pick) != PlanIntentResult::kDone) {
    // The file has gone or holds no plan since the catalogue was built: the plan in hand stays.
    smiths_message = "UNABLE TO LOAD FP";
    return;
  }
  // A new plan is being entered, as for a plan read from a file.
  if (new_plan && before == 0) active_wpt_index = 1;
  smiths_page = 22;
  smiths_rte_subpage = 1;
  if (smiths_lsk == 11 && mod_route_last > 1) build_route_airway_list();
  // The loaded plan waits for EXEC: a new route (2) below an active one, a modification (4) of an
  // active route, whether or not one was already pending.
  route_state = before >= 3 ? 4u : 2u;
}

// All texts and figures here are constants, none computed from the aircraft. The two bottom keys
// are read after drawing and change only smiths_page.
void smiths_n1_limit_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "N1 LIMIT");
  page.small(230, 0, "1 / 1");
  page.small(12, 22, "S E L / O A T");
  page.small(200, 22, "2 2 K  N 1");
  page.small(12, 55, "2 2 K");
  page.small(12, 88, "20 K   D E R A T E");
  page.small(12, 121, "18 K   D E R AT E");
  page.large(0, 33, "- - - - /");
  page.box_prompts(55, 10, 4, 38);
  page.large(200, 33, "94.9/94.9");
  page.large(0, 66, "<TO    <ACT>      <SEL>      CLB>");
  page.large(0, 99, "<TO-1                                 CLB-1>");
  page.large(0, 135, "<TO-2                                 CLB-2>");
  page.large(0, 184, "- - - - - - - - - - - - - - - - - - - - - - - - -");
  page.large(0, 198, "< PERF  INIT");
  page.large(170, 198, "TAKEOFF >");
  if (smiths_lsk == 11) smiths_page = 23;
  if (smiths_lsk == 12) smiths_page = 27;
}

// Constant text as well; it reads no line key and selects no other page.
void smiths_lateral_offset_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "LATERAL  OFFSET");
  page.small(230, 3, "1 / 1");
  page.small(12, 55, "O F F S E T    D I S T");
}

}  // namespace vyr

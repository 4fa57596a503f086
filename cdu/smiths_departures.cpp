// The DEPARTURES page (page 10): SID, SID transition and departure runway of the origin, each
// put into mod_route as it is chosen; and the runway choices it shares with ARRIVALS.
#include "cdu/smiths_departures.h"
#include "cdu/cdu_reset.h"

#include <string>
#include <string_view>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "navdb/airport_slots.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Marks a name or ident as not chosen; passed to the list builders, it asks for no restriction.
constexpr const char* kNone = "------";

int32_t sid_count() { return bounded_count(airport_slots[1].sid_name_count, slot_sid_name_capacity); }
int32_t transition_count() { return bounded_count(airport_slots[1].transition_count, slot_transition_capacity); }
int32_t runway_count(int32_t slot) { return bounded_count(airport_slots[slot].runway_name_count, slot_runway_name_capacity); }
std::string_view sid_entry(int32_t n) { return airport_slots[1].sid_names[n]; }
std::string_view transition_entry(int32_t n) { return airport_slots[1].transitions[n].text; }
std::string_view runway_entry(int32_t slot, int32_t n) { return airport_slots[slot].runway_names[n]; }

// The position of a designator in a slot's runway table, 0 none.
int32_t runway_table_position(int32_t slot, std::string_view designator) {
  const AirportSlot& s = airport_slots[slot];
  const int32_t n = bounded_count(s.runway_count, slot_runway_capacity);
  for (int32_t r = 1; r <= n; ++r)
    if (designator == s.runways[r].designator) return r;
  return 0;
}

}  // namespace

// With cap 10, a count of -1 gives 0 and 12 gives 10, so a loop from 1 to the result never goes
// past entry cap.
int32_t bounded_count(int32_t count, int32_t cap) { return count < 0 ? 0 : (count > cap ? cap : count); }

const char* smiths_choice_tag() { return route_state == 3 ? "<ACT>" : "<SEL>"; }

std::string smiths_fmt(const char* format, std::string_view text) {
  // The view need not end in a null character, which %s needs, so it is copied into a string that
  // lives until format_label returns. The format must hold exactly one string field.
  return format_label(kSmithsTextMax, format, std::string(text).c_str());
}

namespace {

// DEPARTURES on its first page with the unrestricted lists, as page 10 of a unit.
void open_departures(int32_t& page) {
  page = 10;
  dep_page_number = 1;
  // Mode 1 is the transition view. Moving to 2 brings back the SID list, while sid_name stays, so
  // the SID in the route still carries its tag.
  if (dep_page_mode == 1) dep_page_mode = 2;
  dep_transition_chosen = 0;
  dep_runway_chosen = 0;
  build_sid_list(kNone, kNone);
  build_dep_runway_list(kNone);
}

// The C-17 runway choices keep the page state of DEPARTURES and ARRIVALS apart from theirs.
int32_t c17_dep_runway_index = 0, c17_arr_runway_index = 0;
// select_runway writes these through references when the C-17 forms call it; the two pages read
// their own flags instead, so a runway chosen through those forms does not reduce the list to one
// line.
uint32_t c17_dep_runway_chosen = 0, c17_arr_runway_chosen = 0;
int32_t c17_dep_page_number = 1, c17_arr_page_number = 1;

using SelectProcedure = PlanIntentResult (*)(DisplayState*, int32_t, int32_t);

// Entry n of the runway list of slot 1 (departure) or 2 (arrival): the chosen procedure is put
// in again for the runway, and the procedure list keeps what serves it.
void select_runway(DisplayState* state, int32_t slot, int32_t n, int32_t& index, uint32_t& chosen,
                   int32_t& list_page, SelectProcedure select_procedure) {
  // The pages pass row positions unchecked, so keys beside empty rows and zero or negative
  // positions end here.
  if (n < 1 || n > runway_count(slot)) return;
  const bool dep = slot == 1;
  const std::string picked(runway_entry(slot, n));
  // The chosen procedure goes in again for the runway: one that no longer fits refuses the runway.
  if ((dep ? sid_name : star_name) != kNone &&
      (dep ? sid_choice_room(sid_name, sid_transition, picked)
           : star_choice_room(star_name, star_transition, picked)) != PlanIntentResult::kDone) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  std::string& runway = dep ? dep_runway : arr_runway;
  runway = picked;
  // A position in the slot's runway table, which is not the position n in the list of names; 0
  // when the designator is not in the table.
  index = runway_table_position(slot, runway);
  chosen = 1;
  (dep ? sid_legs_runway : star_legs_runway) = runway;
  list_page = 1;
  // Runs after the runway variables are set, since the call gets only the record and no runway.
  // The pages pass 0 as the last argument for a fresh choice; here it is 1. With no procedure
  // chosen there is nothing to put in again.
  if ((dep ? sid_name : star_name) != kNone) {
    select_procedure(state, dep ? selected_sid_record : selected_star_record, 1);
  }
  (dep ? build_sid_list : build_star_list)(runway, kNone);
  // Only state 3, the one tagged ACT, is stepped; a route already in state 4 is not stepped again
  // here.
  if (route_state == 3) route_state_step();
}

}  // namespace

void open_smiths_departures(DisplayState* /*state*/) { open_departures(smiths_page); }
void open_c17cdu_departures(DisplayState* /*state*/) { open_departures(c17cdu_page); }

void select_dep_runway_smiths(DisplayState* state, int32_t n) {
  select_runway(state, 1, n, dep_runway_index, dep_runway_chosen, dep_page_number, select_sid_smiths);
}
void select_arr_runway_smiths(DisplayState* state, int32_t n) {
  // These are the variables ARRIVALS itself reads: while no approach is chosen, the selected flag
  // hides the approach list and leaves the one runway on show.
  select_runway(state, 2, n, arr_runway_index, smiths_arr_runway_selected, smiths_arr_subpage, select_star_smiths);
}
void select_dep_runway_c17cdu(DisplayState* state, int32_t n) {
  select_runway(state, 1, n, c17_dep_runway_index, c17_dep_runway_chosen, c17_dep_page_number, select_sid_c17cdu);
}
void select_arr_runway_c17cdu(DisplayState* state, int32_t n) {
  select_runway(state, 2, n, c17_arr_runway_index, c17_arr_runway_chosen, c17_arr_page_number, select_star_c17cdu);
}

void open_smiths_arrivals() {
  cdu().page = 11;
  smiths_arr_subpage = 1;
  // ARRIVALS treats every state but 1 as the open list, so 2 shows all STARs again, with the tag
  // still on star_name.
  if (smiths_arr_star_state == 1) smiths_arr_star_state = 2;
  smiths_arr_trans_selected = 0;
  build_star_list(kNone, kNone);
  build_arr_runway_list(kNone);
  smiths_arr_runway_selected = 0;
  smiths_arr_approach_selected = 0;
  smiths_arr_app_trans_selected = 0;
}

void smiths_departures_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  const bool transition_view = dep_page_mode == 1;

  // 1, 2. Page count and paging.
  const int32_t left = transition_view ? transition_count() + 1 : sid_count();
  const int32_t most = left > runway_count(1) ? left : runway_count(1);
  // Rounds up in integers: 11 entries give 15 / 5 = 3 pages, and none give 0, which is why pages
  // is held at 1 or more for the paging.
  dep_page_count = (most + 4) / 5;
  // The page number stays within 1..count (1 when there is nothing to page).
  const int32_t pages = dep_page_count < 1 ? 1 : dep_page_count;
  step_smiths_page(dep_page_number, pages);
  const int32_t p = dep_page_number;

  // 3. Heading.
  page.large(25, 0, smiths_fmt("%s DEPARTURES", origin_ident));
  page.small(230, 0, format_label(kSmithsTextMax, "%2d / %2d", dep_page_number, dep_page_count));

  // 4. First positions.
  const int32_t f = 5 * p - 4;
  // The chosen SID takes row 1 of page 1, so the transitions start there with 1 in row 2, while
  // later pages start with 5, 10 and so on in row 1.
  const int32_t gpos = p == 1 ? 1 : 5 * p - 5;

  // 5. Left half.
  if (!transition_view) {
    page.small(10, 19, "S I D S");
    if (sid_count() < 1) {
      page.large(0, 33, "- N O N E -");
    } else {
      for (int32_t k = 1; k <= 5 && f + k - 1 <= sid_count(); ++k) {
        const std::string_view name = sid_entry(f + k - 1);
        page.large(0, 33.0f * k, smiths_fmt("%-6s", name));
        if (name == sid_name) page.large(93, 33.0f * k, smiths_choice_tag());
      }
    }
  } else {
    if (p == 1) {
      page.small(10, 19, "S I D S");
      if (sid_count() < 1) {
        page.large(0, 33, "- N O N E -");
      } else {
        for (int32_t n = 1; n <= sid_count(); ++n) {
          if (sid_entry(n) == sid_name) {
            page.large(0, 33, smiths_fmt("%-6s", sid_entry(n)));
            page.large(93, 33, smiths_choice_tag());
            break;
          }
        }
      }
    }
    if (gpos <= transition_count()) page.small(10, p == 1 ? 53.0f : 19.0f, "T R A N S");
    if (transition_count() < 1) {
      page.large(0, 66, "- N O N E -");
    } else if (dep_transition_chosen == 0) {
      const int32_t first_row = p == 1 ? 2 : 1;
      for (int32_t row = first_row, n = gpos; row <= 5 && n <= transition_count(); ++row, ++n)
        page.large(0, 33.0f * row, smiths_fmt("%-5s", transition_entry(n)));
    } else {
      // Searched by name from the page's first transition on, so a choice that lies before it is
      // not drawn on later pages.
      for (int32_t n = gpos; n <= transition_count(); ++n) {
        if (transition_entry(n) == sid_transition) {
          page.large(0, 66, smiths_fmt("%-5s", transition_entry(n)));
          page.large(93, 66, smiths_choice_tag());
          break;
        }
      }
    }
  }

  // 6. Left keys.
  const int32_t k = cdu().lsk;
  if (k >= 1 && k <= 5) {
    if (!transition_view) {
      const int32_t n = f + k - 1;
      if (n <= sid_count()) {
        // Keys act after the left half is drawn, so a chosen SID shows its transition view from
        // the next frame. On a refusal the mode and page stay.
        if ((cdu().c17 ? select_sid_c17cdu : select_sid_smiths)(state, n, 0) == PlanIntentResult::kDone) {
          dep_page_mode = 1;
          dep_page_number = 1;
        } else {
          cdu().message = "INVALID ENTRY";
        }
      }
    } else {
      // On page 1, key 1 is beside the SID and gives 0, which is ignored; key 2 gives transition
      // 1. On page 2, key 1 gives 5, the first one drawn there.
      const int32_t n = p == 1 ? k - 1 : gpos + k - 1;
      if (n >= 1 && n <= transition_count()) {
        if (select_sid_transition(std::string(transition_entry(n))) == PlanIntentResult::kDone) {
          dep_transition_chosen = 1;
          dep_page_number = 1;
        } else {
          cdu().message = "INVALID ENTRY";
        }
      }
    }
  }

  // 7. RUNWAYS column.
  page.small(190, 19, "R U N W A Y S");
  if (dep_runway_chosen == 0) {
    for (int32_t row = 1; row <= 5 && f + row - 1 <= runway_count(1); ++row) {
      const std::string_view rwy = runway_entry(1, f + row - 1);
      page.large(240, 33.0f * row, smiths_fmt("%-3s", rwy));
      if (rwy == dep_runway) page.large(153, 33.0f * row, smiths_choice_tag());
    }
  } else {
    for (int32_t n = f; n <= runway_count(1); ++n) {
      if (runway_entry(1, n) == dep_runway) {
        page.large(240, 33, smiths_fmt("%-3s", runway_entry(1, n)));
        page.large(153, 33, smiths_choice_tag());
        break;
      }
    }
  }

  // 8. Other keys.
  if (k >= 6 && k <= 10) (cdu().c17 ? select_dep_runway_c17cdu : select_dep_runway_smiths)(state, f + k - 6);

  // 9. Sixth row and bottom lines.
  smiths_procedure_page_bottom(page, k, "- - - - - - - - - - - - - - - - - - - - - - - -", 205);
}

void smiths_procedure_page_bottom(const SmithsPage& page, int32_t key, std::string_view rule, float route_x) {
  if (key == 11) {
    if (route_state == 4)
      erase_route_modifications();
    else
      cdu().page = 24;
  } else if (key == 12) {
    cdu().page = 22;
  }
  page.large(2, 184, rule);
  // Read after the key has acted, so the label follows the route state the key left behind. A page
  // number set above takes effect at a later draw, so this page is still completed.
  page.large(0, 198, route_state == 4 ? "<ERASE" : "<INDEX");
  page.large(route_x, 198, "ROUTE>");
  page.bottom_line();
}

void smiths_dep_arr_index_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "DEP / ARR  INDEX");
  page.small(220, 5, "1 / 1");
  // An airport must be entered before its page opens. Key 7 is the second key on the right, level
  // with the ARR line.
  if (cdu().lsk == 1 && origin_ident != kNone) {
    open_smiths_departures(state);
  } else if (cdu().lsk == 7 && dest_ident != kNone) {
    open_smiths_arrivals();
  }
  page.large(0, 33, "< DEP");
  page.large(90, 33, origin_ident);
  page.large(90, 66, dest_ident);
  page.large(220, 66, "ARR >");
  page.small(0, 184, "DEP");
  page.small(90, 184, "OTHER");
  page.small(220, 184, "ARR");
  page.large(0, 198, "< - - - -");
  page.large(220, 198, "- - - - >");
  page.bottom_line();
}

}  // namespace vyr

namespace vyr {

// Puts back the starting values of the C-17 runway state. These variables sit in this file's
// unnamed namespace, out of reach of other files, so one added there must be reset here as well.
void reset_smiths_departures_globals() {
  c17_dep_runway_index = 0;
  c17_arr_runway_index = 0;
  c17_dep_runway_chosen = 0;
  c17_arr_runway_chosen = 0;
  c17_dep_page_number = 1;
  c17_arr_page_number = 1;
}

}  // namespace vyr

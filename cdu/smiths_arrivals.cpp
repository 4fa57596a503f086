// The ARRIVALS page (page 11): STAR and STAR transition in the left column; an approach with its
// transition, or an arrival runway, in the right column. Each choice goes into mod_route at once.
#include <cmath>
#include <string>
#include <string_view>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_departures.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/approach_lists.h"
#include "flightplan/exec_erase.h"
#include "flightplan/plan_intents.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "navdb/airport_slots.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

constexpr const char* kNone = "------";

// Slot 2 holds the destination. Its lists are read from entry 1, so position 0 means none
// throughout this page.
const AirportSlot& dest() { return airport_slots[2]; }
// The counts are clamped to the table sizes on every read, because the entry readers below index
// the tables without a check; callers must keep n within 1..count.
int32_t star_count() { return bounded_count(dest().star_name_count, slot_star_name_capacity); }
int32_t star_trans_count() { return bounded_count(dest().transition_count, slot_transition_capacity); }
int32_t approach_count() { return bounded_count(dest().approach_count, slot_approach_capacity); }
int32_t app_trans_count() { return bounded_count(dest().approach_transition_count, slot_approach_transition_capacity); }
int32_t runway_count() { return bounded_count(dest().runway_name_count, slot_runway_name_capacity); }
std::string_view star_entry(int32_t n) { return dest().star_names[n]; }
std::string_view star_trans_entry(int32_t n) { return dest().transitions[n].text; }
std::string_view app_trans_entry(int32_t n) { return dest().approach_transitions[n].text; }
std::string_view runway_entry(int32_t n) { return dest().runway_names[n]; }

// An approach entry as the list shows it: ident and runway.
std::string approach_text(int32_t n) {
  if (n < 1 || n > approach_count()) return "";
  const ProcedureRecord& a = dest().approaches[n];
  return format_label(kSmithsTextMax, "%4s %3s", a.proc_name, a.runways.c_str());
}

// Draws the STAR side in one of three forms: the whole STAR list while smiths_arr_star_state is
// not 1, then the chosen STAR with the transition list, then the STAR with its chosen transition
// alone. left_keys repeats the row arithmetic, so the two must change together.
void left_column(const SmithsPage& page, int32_t P) {
  const bool chosen = smiths_arr_star_state == 1;
  if (!chosen || P == 1) page.small(10, 19, "S T A R S");
  if (star_count() < 1) page.large(0, 33, "- N O N E -");
  if (!chosen) {
    for (int32_t k = 1; k <= 5; ++k) {
      const int32_t n = 5 * P - 4 + k - 1;
      if (n > star_count()) break;
      page.large(0, 33.0f * k, smiths_fmt("%-6s", star_entry(n)));
      if (star_entry(n) == star_name) page.large(75, 33.0f * k, smiths_choice_tag());
    }
    return;
  }
  // The chosen STAR is looked up by name, not position, because a runway choice rebuilds the list;
  // a name no longer listed leaves row 1 blank.
  if (P == 1) {
    for (int32_t n = 1; n <= star_count(); ++n) {
      if (star_entry(n) == star_name) {
        page.large(0, 33, smiths_fmt("%-6s", star_entry(n)));
        page.large(75, 33, smiths_choice_tag());
        break;
      }
    }
  }
  if (smiths_arr_trans_selected == 1) {
    if (P != 1) return;
    for (int32_t n = 1; n <= star_trans_count(); ++n) {
      if (star_trans_entry(n) == star_transition) {
        page.large(0, 66, smiths_fmt("%-5s", star_trans_entry(n)));
        page.large(75, 66, smiths_choice_tag());
        break;
      }
    }
    return;
  }
  // Row 1 of sub-page 1 belongs to the STAR, so that sub-page holds transitions 1 to 4 and the
  // later ones five each: sub-page 2 starts at 5, sub-page 3 at 10.
  const int32_t first = P == 1 ? 1 : 5 * (P - 1);
  if (first <= star_trans_count()) page.small(10, P == 1 ? 55.0f : 19.0f, "T R A N S");
  for (int32_t row = P == 1 ? 2 : 1, n = first; row <= 5 && n <= star_trans_count(); ++row, ++n)
    page.large(0, 33.0f * row, smiths_fmt("%-5s", star_trans_entry(n)));
}

void left_keys(DisplayState* state, int32_t P, int32_t k) {
  if (smiths_arr_star_state != 1) {
    const int32_t n = 5 * P - 4 + (k - 1);
    if (star_count() >= 1 && n <= star_count()) {
      // The view changes only after kDone, so a refused STAR leaves the list and its sub-page in
      // place. Since left_column has already drawn, the transition view appears on the next frame.
      if ((cdu().c17 ? select_star_c17cdu : select_star_smiths)(state, n, 0) != PlanIntentResult::kDone) {
        cdu().message = "INVALID ENTRY";
        return;
      }
      smiths_arr_star_state = 1;
      smiths_arr_subpage = 1;
    }
    return;
  }
  // The inverse of the row layout in left_column. On sub-page 1, key 1 sits beside the STAR and
  // gives n = 0, which the range test drops; key 3 gives transition 2. On sub-page 2, key 1 gives
  // 5.
  const int32_t n = P == 1 ? k - 1 : 5 * (P - 1) + (k - 1);
  if (n >= 1 && n <= star_trans_count()) {
    if (select_star_transition(std::string(star_trans_entry(n)), cdu().c17) != PlanIntentResult::kDone) {
      cdu().message = "INVALID ENTRY";
      return;
    }
    smiths_arr_trans_selected = 1;
    smiths_arr_subpage = 1;
  }
}

// The approach part of the right column; returns the rows it used on this sub-page.
int32_t approach_part(const SmithsPage& page, int32_t P) {
  const int32_t a = 5 * P - 4;
  // Counts the rows filled so far; runway_part carries on in the row below. With 7 approaches,
  // sub-page 2 fills rows 1 and 2 and the runways begin in row 3.
  int32_t used = 0;
  if (a <= approach_count() || P == 1) page.small(160, 19, "A P P R O A C H E S");
  if (smiths_arr_approach_selected == 0) {
    if (approach_count() < 1) {
      if (P == 1) {
        page.large(200, 33, "- N O N E -");
        used = 1;
      }
      return used;
    }
    for (int32_t k = 1; k <= 5 && a + k - 1 <= approach_count(); ++k) {
      const int32_t n = a + k - 1;
      if (n == approach_name_index) page.large(127, 33.0f * k, smiths_choice_tag());
      page.large_right(280, 13, 33.0f * k, approach_text(n));
      used = k;
    }
    return used;
  }
  page.large(129, 33, smiths_choice_tag());
  page.large_right(280, 13, 33, approach_text(approach_name_index));
  if (P == 1) page.small(220, 52, "T R A N S");
  if (app_trans_count() < 1) {
    if (P == 1) page.large(200, 66, "- N O N E -");
    return 5;
  }
  if (smiths_arr_app_trans_selected == 1) {
    if (approach_transition_index >= 1 && approach_transition_index <= app_trans_count()) {
      page.large(127, 66, smiths_choice_tag());
      page.large_right(280, 16, 66, smiths_fmt("%5s", app_trans_entry(approach_transition_index)));
    }
    return 5;
  }
  // Four transitions a sub-page, because the chosen approach keeps row 1 on each of them: sub-page
  // 2 runs from 5 to 8.
  for (int32_t row = 2, n = 4 * (P - 1) + 1; row <= 5 && n <= app_trans_count(); ++row, ++n) {
    if (n == approach_transition_index) page.large(135, 33.0f * row, smiths_choice_tag());
    page.large_right(280, 16, 33.0f * row, smiths_fmt("%5s", app_trans_entry(n)));
  }
  return 5;
}

// The approach keys; true when the key chose something (the runway part then does not act).
bool approach_keys(int32_t P, int32_t k) {
  if (smiths_arr_approach_selected == 0) {
    const int32_t n = 5 * P - 4 + (k - 1);
    // A key below the last approach is handed back as unused, so runway_part can read it as a
    // runway.
    if (n < 1 || n > approach_count()) return false;
    const ProcedureRecord& a = dest().approaches[n];
    // The check comes before the route variables change, so a refusal leaves the earlier approach
    // choice as it was. It still returns true: the key belonged to an approach row.
    if (approach_choice_room(a.proc_name, kNone, a.runways, 1) != PlanIntentResult::kDone) {
      cdu().message = "INVALID ENTRY";
      return true;
    }
    // The choice is stored first because the two leg calls below are not given the approach or
    // runway as arguments. The transition index drops to 0, since a position in the previous
    // approach's transition list means nothing in the list built below.
    approach_name_index = n;
    approach_transition_index = 0;
    approach_name = dest().approaches[n].proc_name;
    star_legs_runway = dest().approaches[n].runways;
    approach_transition = kNone;
    find_approach_legs();
    insert_approach_legs(1);
    build_approach_transition_list();
    smiths_arr_approach_selected = 1;
    if (k >= 2 && smiths_arr_subpage > 1) smiths_arr_subpage = 1;
    return true;
  }
  if (k < 2) return true;
  const int32_t n = 4 * (P - 1) + (k - 1);
  if (n >= 1 && n <= app_trans_count()) {
    if (approach_choice_room(approach_name, std::string(app_trans_entry(n)), star_legs_runway, 1) !=
        PlanIntentResult::kDone) {
      cdu().message = "INVALID ENTRY";
      return true;
    }
    approach_transition_index = n;
    approach_transition = std::string(app_trans_entry(n));
    find_approach_legs();
    insert_approach_legs(1);
    smiths_arr_app_trans_selected = 1;
  }
  return true;
}

void runway_part(DisplayState* state, const SmithsPage& page, int32_t P, int32_t used, int32_t key_row) {
  const bool chosen = smiths_arr_runway_selected == 1;
  int32_t r = 5 * P - 4;
  // r is the runway that row 1 would show if approaches and runways were one long list, and it may
  // be zero or negative. With 7 approaches on sub-page 2 it is 10 - 4 - 7 = -1, so row 3 holds
  // runway -1 + 3 - 1 = 1. Without approaches the NONE line counts as one entry, hence 5 * P - 5.
  if (!chosen) r = approach_count() == 0 ? 5 * P - 5 : 5 * P - 4 - approach_count();
  if (runway_count() < 1) {
    if (r > 0) page.large(200, 66, "- N O N E -");
  } else if (!chosen) {
    int32_t u = used;
    bool heading = false;
    for (int32_t n = r < 1 ? 1 : r; n <= runway_count() && u < 5; ++n) {
      ++u;
      const float y = 33.0f * u;
      if (!heading) {
        page.small(190, y - 14, "R U N W A Y S");
        heading = true;
      }
      page.large(240, y, smiths_fmt("%-3s", runway_entry(n)));
      if (runway_entry(n) == arr_runway) page.large(153, y, smiths_choice_tag());
    }
  } else {
    if (r <= runway_count()) page.small(190, 19, "R U N W A Y S");
    for (int32_t n = r; n <= runway_count(); ++n) {
      if (runway_entry(n) == arr_runway) {
        page.large(153, 33, smiths_choice_tag());
        page.large(240, 33, smiths_fmt("%-3s", runway_entry(n)));
        break;
      }
    }
  }
  // Row 0 means no key. The position may fall outside the runway list, as for a key beside the
  // NONE line; select_runway ignores it.
  if (key_row >= 1) (cdu().c17 ? select_arr_runway_c17cdu : select_arr_runway_smiths)(state, r + key_row - 1);
}

}  // namespace

void smiths_arrivals_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);

  // 2. Sub-page count and stepping.
  const int32_t L = smiths_arr_star_state == 1 ? star_trans_count() + 1 : star_count();
  int32_t R = 0;
  if (smiths_arr_runway_selected == 1) {
    R = 1;
  } else if (smiths_arr_approach_selected == 0) {
    // Approaches and runways share the right column, so their counts add up; an empty approach
    // list still takes one row for its NONE line.
    R = runway_count() + app_trans_count() + approach_count() + (approach_count() == 0 ? 1 : 0);
  } else {
    R = smiths_arr_app_trans_selected == 1 ? 2 : app_trans_count() + 1;
  }
  const int32_t most = L > R ? L : R;
  // Dividing by 5.0 keeps the fraction for the rounding up: 11 entries give 2.2 and so 3
  // sub-pages, where an integer division would give 2.
  smiths_arr_subpage_count = static_cast<int32_t>(std::ceil(most / 5.0));
  const int32_t pages = smiths_arr_subpage_count < 1 ? 1 : smiths_arr_subpage_count;
  // A choice can shorten the lists, so a sub-page past the new end is pulled back before stepping.
  // P is read after the step, and drawing and keys then agree on the rows.
  if (smiths_arr_subpage > pages) smiths_arr_subpage = pages;
  step_smiths_page(smiths_arr_subpage, pages);
  const int32_t P = smiths_arr_subpage;

  // 3. Title and counter.
  page.large(40, 0, smiths_fmt("%s ARRIVALS", dest_ident));
  page.small(220, 0, format_label(kSmithsTextMax, "%2d / %2d", smiths_arr_subpage, smiths_arr_subpage_count));

  // 4, 5. Left column and its keys.
  left_column(page, P);
  const int32_t k = cdu().lsk;
  if (k >= 1 && k <= 5) left_keys(state, P, k);

  // 6, 7. The approach part and its keys.
  int32_t used = 0;
  bool approach_acted = false;
  const bool right_key = k >= 6 && k <= 10;
  if (smiths_arr_runway_selected == 0 || smiths_arr_approach_selected == 1) {
    used = approach_part(page, P);
    if (right_key && smiths_arr_runway_selected == 0) approach_acted = approach_keys(P, k - 5);
  }

  // 8. The runway part, while no approach is chosen.
  if (smiths_arr_approach_selected == 0) {
    runway_part(state, page, P, used, right_key && !approach_acted ? k - 5 : 0);
  }

  // 9. Sixth row and bottom lines.
  smiths_procedure_page_bottom(page, k, "- - - - - - - - - - - - - - - - - - - - - - - - - -", 200);
}

}  // namespace vyr

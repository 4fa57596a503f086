// The GNSXLS APCH page: runway, approach and transition lists of the arrival airport, then the
// approach's waypoints for confirmation.
#include <algorithm>
#include <string>

#include "display/label_text.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "flightplan/approach_lists.h"
#include "flightplan/route_selections.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "navdb/airport_slots.h"

namespace vyr {

namespace gp = gdiplus;

// Draws the approach selection page and steps it through its choices: arrival airport, runway,
// approach, transition, then the built legs to confirm. Each draw first applies the pending line
// key, which may rebuild a list or drop the built approach, and only then reads the airport slot
// and key states to decide what to show. The states of keys 6 and 7 select the open list, while
// gnsxls_apch_pending brings up the legs once no list is open. The list page and page count
// persist between draws.
int32_t gnsxls_apch_list_page = 1;
int32_t gnsxls_apch_list_pages = 1;

namespace {

constexpr const char* kNone = "------";

// Keys 3 to 5 and 8 to 10 move the cursor and zero the other five, so one row at most stays
// active. Keys 6 and 7 switch between entry and lists. The built state is read once, before a case
// can clear it.
void apch_line_keys() {
  const int32_t k = gnsxls_lsk;
  const bool built = gnsxls_apch_pending == 1;
  switch (k) {
    case 3: gnsxls_cursor_key(3, 1, false); gnsxls_zero_keys({4, 5, 8, 9, 10}); break;
    case 4: gnsxls_cursor_key(4, 3, false); gnsxls_zero_keys({3, 5, 8, 9, 10}); break;
    case 5: gnsxls_cursor_key(5, 5, built); gnsxls_zero_keys({3, 4, 8, 9, 10}); break;
    case 8: gnsxls_cursor_key(8, 7, false); gnsxls_zero_keys({3, 4, 5, 9, 10}); break;
    case 9: gnsxls_cursor_key(9, 9, false); gnsxls_zero_keys({3, 4, 5, 8, 10}); break;
    case 10: gnsxls_cursor_key(10, 11, built); gnsxls_zero_keys({3, 4, 5, 8, 9}); break;
    case 6:
      gnsxls_ls(7) = 0;
      // Key 6 alternates: the first press opens the airport for entry (state 1), the second opens
      // the runway list (state 2), and a third returns to entry.
      if (gnsxls_ls(6) == 1) {
        gnsxls_ls(6) = 2;
        // The runway is shared with the ARRIVAL page, so opening this list drops the choice made
        // there too.
        star_legs_runway = kNone;
        gnsxls_apch_pending = 0;
        gnsxls_list_mode = 0;
        gnsxls_entry_open = 0;
        gnsxls_zero_keys({3, 4, 5});
      } else {
        clear_gnsxls_line_keys();
        gnsxls_ls(6) = 1;
        gnsxls_entry_open = 1;
        gnsxls_entry = gnsxls_arrival_airport;
        gnsxls_airport_not_found = 0;
        build_approach_runway_list(approach_name, approach_transition);
      }
      break;
    case 7:
      // Without a destination neither list is opened, and the key's state stays as it was.
      if (dest_ident == kNone) {
        gnsxls_airport_not_found = 0;
        break;
      }
      // The old state must be tested before the keys are cleared. Presses go from approaches (1)
      // to transitions (2) and back to 1, each time blanking the value about to be chosen again.
      if (gnsxls_ls(7) == 1) {
        clear_gnsxls_line_keys();
        gnsxls_ls(7) = 2;
        approach_transition = kNone;
        gnsxls_apch_pending = 0;
        build_approach_transition_list();
      } else {
        clear_gnsxls_line_keys();
        gnsxls_ls(7) = 1;
        approach_name = kNone;
        gnsxls_apch_pending = 0;
        build_approach_list(star_legs_runway, approach_transition);
      }
      gnsxls_apch_list_page = 1;
      gnsxls_entry_open = 0;
      gnsxls_airport_not_found = 0;
      break;
    default: break;
  }
}

}  // namespace

void gnsxls_apch_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  // Must run before the counts below are taken, so that a list rebuilt by this key press is drawn
  // at its new length.
  apch_line_keys();
  gnsxls_cursor_item_shown = 0;
  const AirportSlot& slot = airport_slots[2];
  const int32_t runways = std::clamp(slot.runway_name_count, 0, slot_runway_name_capacity);
  const int32_t names = std::clamp(slot.approach_name_count, 0, slot_approach_name_capacity);
  const int32_t transitions = std::clamp(slot.approach_transition_count, 0, slot_approach_transition_capacity);
  const int32_t legs = std::clamp(approach_built_leg_count, 0, built_leg_capacity);
  const bool runway_list = gnsxls_ls(6) == 2, type_list = gnsxls_ls(7) == 1, transition_list = gnsxls_ls(7) == 2;
  const bool built = gnsxls_apch_pending == 1;
  if (runway_list) gnsxls_apch_list_pages = gnsxls_list_pages(std::clamp(slot.runway_count, 0, 22), 12);
  else if (type_list) gnsxls_apch_list_pages = gnsxls_list_pages(names, 12);
  else if (transition_list) gnsxls_apch_list_pages = gnsxls_list_pages(transitions, 12);
  else if (built) gnsxls_apch_list_pages = gnsxls_list_pages(legs, 8);
  if (gnsxls_apch_list_pages < 1) gnsxls_apch_list_pages = 1;
  // A page left over from a longer list falls back to the first: page 3 becomes 1 when the new
  // list has two pages.
  if (gnsxls_apch_list_page < 1 || gnsxls_apch_list_page > gnsxls_apch_list_pages) gnsxls_apch_list_page = 1;
  const int32_t page = gnsxls_apch_list_page;

  gnsxls_selection_title(t, "APCH", gnsxls_arrival_airport, page, gnsxls_apch_list_pages);
  gnsxls_choice_line(t, 40, "RUNWAY", star_legs_runway == kNone ? star_legs_runway : "RW" + star_legs_runway,
                     runway_list);
  gnsxls_choice_line(t, 80, "TYPE", approach_name, type_list);
  gnsxls_choice_line(t, 120, "TRANSITION", approach_transition, transition_list);

  // An open list takes precedence over built legs. Items count from 1, twelve to a page, so page 2
  // starts at item 13.
  if (runway_list || type_list || transition_list) {
    const int32_t count = runway_list ? runways : type_list ? names : transitions;
    const int32_t drawn = gnsxls_draw_selection_list(
        t, (page - 1) * 12 + 1, count, 30,
        runway_list ? GnsxlsListKind::kRunway : type_list ? GnsxlsListKind::kName : GnsxlsListKind::kTransition,
        [&](int32_t n) -> const char* {
          return runway_list ? slot.runway_names[n]
                 : type_list ? slot.approach_names[n].list_name
                             : slot.approach_transitions[n].text;
        });
    if (transition_list) gnsxls_list_cursor_markers(t, drawn, "<", ">");
  } else if (built) {
    gnsxls_caption(t, 53, 160, "WPTS OF APPROACH:", kGnsxlsWhite);
    for (int32_t i = 0; i < 8; ++i) {
      // Legs also count from 1, eight to a page in two columns of four. On page 2, i = 5 gives leg
      // 14, drawn at x 292, y 240.
      const int32_t n = (page - 1) * 8 + 1 + i;
      if (n > legs) break;
      const float x = i < 4 ? 30.0f : 292.0f;
      const float y = static_cast<float>(200 + 40 * (i % 4));
      t.text(x, y, format_label(8, "%-3s", approach_built_legs[n].role.c_str()), kGnsxlsWhite);
      t.field(x + 80, y, approach_built_legs[n].ident, i < 4 ? 292.0f : 495.0f, kGnsxlsGreen);
    }
    gnsxls_select_erase_prompts(t);
  }
  if (gnsxls_airport_prompt(t, gnsxls_arrival_airport)) {
    t.marker(6);
    t.marker(7);
  }
}

}  // namespace vyr

namespace vyr {

void reset_gnsxls_pages_apch_globals() {
  gnsxls_apch_list_page = 1;
  gnsxls_apch_list_pages = 1;
}

}  // namespace vyr

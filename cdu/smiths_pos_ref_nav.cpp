// The POS INIT, POS REF and POS SHIFT pages (page 26) and REF NAV DATA (page 28): the present
// position, the origin and the clock; the reference data of one waypoint, navaid or airport.
#include <cmath>
#include <string>

#include "cdu/cdu_position_text.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "cdu/smiths_select_waypoint.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/airway_fixes.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Without a signal the ident is empty, and as the text helpers draw nothing for empty text, the
// line stays blank.
std::string nav1_ident_received() { return get_nav1_signal() > 0.0 ? host_var_text(47) : std::string(); }

void pos_init(const SmithsPage& page) {
  page.large(63, 0, "POS   INIT");
  page.small(170, 22, "L A S T   P O S");
  page.large(70, 33, position_tenths_lat(aircraft_lat));
  page.large(160, 33, position_tenths_lon(aircraft_lon));
  page.small(12, 55, "R E F    A I R P O R T");
  // The first route element is read only when active_route_last shows that there is one and
  // active_wpt_index is not 999; otherwise the field shows dashes.
  const bool active = active_wpt_index != 999 && active_route_last >= 0;
  page.large(0, 66, active ? format_label(kSmithsTextMax, "%4s", active_route[0].ident.c_str()) : std::string("- - - -"));
  page.small(12, 88, "G A T E");
  page.small(140, 121, "S E T   I R S    P O S");
  page.small(12, 151, "G M T  -  M O N / D V");
  const double hour = get_zulu_hour();
  const double minute = get_zulu_minute();
  const double day = get_zulu_day_of_year();
  // The range test comes before the cast, because turning a negative or too large double into
  // uint32_t is undefined; a day outside the range is passed as 0. The call leaves the month and
  // the day in the two date globals printed below, so it must come before them.
  day_of_year_to_date(day > 0.0 && day < 400.0 ? static_cast<uint32_t>(day) : 0u, saturate_i32(get_zulu_year()));
  // Tenths of a minute: 30 seconds give 5. A result outside 0 to 9 becomes 0, which keeps the
  // field one digit wide.
  int32_t tenth = saturate_i32(clock_second / 60.0 * 10.0);
  if (tenth < 0 || tenth > 9) tenth = 0;
  // "%02.0f" rounds, so the hour and the minute are cut to whole numbers first; 13.75 hours would
  // otherwise print as 14.
  page.large(0, 166, format_label(kSmithsTextMax, "%02.0f%02.0f.%d z  %02d/%02d", std::trunc(hour), std::trunc(minute), tenth,
                                  date_month_number, date_day_of_month));
  page.large(2, 184, "- - - - - - - - - - - - - - - - - - - - - - - -");
  page.large(0, 198, "< INDEX");
  page.large(180, 198, "ROUTE >");
}

void pos_ref(const SmithsPage& page) {
  page.large(63, 0, "POS  REF");
  page.small(12, 22, "F M C    P O S");
  page.large(0, 33, position_tenths_lat(aircraft_lat));
  page.large(85, 33, position_tenths_lon(aircraft_lon));
  page.small(245, 22, "G S");
  const std::string gs = format_label(kSmithsTextMax, "%.0f", ground_speed);
  // The start moves 8 units left for each character, so that speeds of different lengths end near
  // the same place: "250" starts at 214 and "90" at 222.
  page.large(238.0f - 8.0f * static_cast<float>(gs.size()), 33, gs);
  page.small(245, 38, "K T");
  page.small(12, 55, "I R S   L");
  page.small(12, 99, "I R S   R");
  page.small(12, 151, "R A D I O");
  page.large(12, 167, nav1_ident_received());
}

void pos_shift(const SmithsPage& page) {
  page.large(63, 0, "POS  SHIFT");
  page.small(12, 88, "I R S - L");
  page.small(200, 88, "I R S - R");
  page.small(10, 121, "R N P / A C T U A L");
  page.small(200, 121, "R A D I O");
  page.large(200, 133, nav1_ident_received());
  page.small(0, 135, "1 . 0 0 / 0 . 0 0 N M");
  page.large(0, 141, ". . . . . . . . . . . . . . . . . . . . . . . .");
  page.large(0, 198, "<INDEX");
}

}  // namespace

// The sub-page steps before anything is drawn, so the counter and the body agree within the call.
// The line keys act alike on all three sub-pages; they set the page number for a later call, and
// this page is still drawn to its end.
void smiths_pos_init_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  step_smiths_page(smiths_pos_subpage, 3);
  page.small(220, 5, format_label(kSmithsTextMax, "%d / %d", smiths_pos_subpage, 3));
  if (smiths_lsk == 11) smiths_page = 23;
  if (smiths_lsk == 12) {
    smiths_page = 22;
    smiths_rte_subpage = 1;
    smiths_rte_key = 1;
  }
  if (smiths_pos_subpage == 1) pos_init(page);
  else if (smiths_pos_subpage == 2) pos_ref(page);
  else pos_shift(page);
  page.bottom_line();
}

namespace {

// Looks the scratchpad up in one table and shows the single match of the accepted kinds.
void ident_lookup(DisplayState* state, int32_t mode, const char* kind_a, const char* kind_b) {
  if (smiths_scratchpad.empty()) return;
  lookup_ident = smiths_scratchpad;
  lookup_waypoint_entry(mode);
  // The lookup takes its ident from lookup_ident and reports through candidate_count and
  // selected_candidate. When nothing is found the function returns before the clear at its end, so
  // the ident stays in the scratchpad to be corrected.
  if (candidate_count < 1) {
    smiths_message = "NOT IN DATABASE";
    return;
  }
  if (candidate_count == 1) {
    const std::string_view kind = selected_candidate.kind;
    // kind_b is tested for null first, because comparing a string_view with a null pointer is
    // undefined. A single match of another kind gives the same message as no match, but its ident
    // is cleared from the scratchpad.
    if (kind == kind_a || (kind_b != nullptr && kind == kind_b)) pick_candidate_waypoint(state, 1);
    else smiths_message = "NOT IN DATABASE";
  } else {
    // Several matches lead to page 9, with 28, this page, stored as the one to return to.
    smiths_select_return_page = 28;
    smiths_page = 9;
  }
  smiths_scratchpad.clear();
}

void waypoint_lookup(DisplayState* s) { ident_lookup(s, 2, "I", nullptr); }
void navaid_lookup(DisplayState* s) { ident_lookup(s, 1, "V", "N"); }
void airport_lookup(DisplayState* s) { ident_lookup(s, 3, "APT", nullptr); }

// With a kind outside 2 to 4 the page is a menu, where keys 1, 6 and 2 look up a waypoint, a
// navaid or an airport. Once data is shown, only the lookup of the same kind is left, and for an
// airport key 1 takes a runway instead.
void ref_nav_keys(DisplayState* state, int32_t kind) {
  const int32_t k = smiths_lsk;
  if (kind < 2 || kind > 4) {
    if (k == 1) waypoint_lookup(state);
    else if (k == 6) navaid_lookup(state);
    else if (k == 2) airport_lookup(state);
    else if (k == 11) smiths_page = 23;
    else if (k == 12) {
      smiths_page = 31;
      smiths_nav_status_subpage = 2;
    }
    return;
  }
  if (k == 11) {
    // Kind 1 lies outside 2 to 4, so the page falls back to its menu.
    smiths_waypoint_kind = 1;
    smiths_page = 1;
  } else if (kind == 2 && k == 1) {
    waypoint_lookup(state);
  } else if (kind == 3 && k == 6) {
    navaid_lookup(state);
  } else if (kind == 4 && k == 1) {
    if (!smiths_scratchpad.empty()) {
      // The entry is copied before the call because an empty scratchpad afterwards is the sign
      // that the runway was found, and by then the typed text is gone. At most eight characters of
      // it are kept.
      const std::string entry = smiths_scratchpad;
      lookup_airport_info(picked_wpt_ident, entry);
      // The designator whose information was found names the runway field.
      if (smiths_scratchpad.empty()) ref_runway = entry.substr(0, 8);
    }
  } else if (kind == 4 && k == 2) {
    airport_lookup(state);
  }
}

std::string magnetic_bearing_text() {
  double d = 0.0;
  double b = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, picked_wpt_lat, picked_wpt_lon, d, b);
  // Taking the variation off can leave the circle, so the bearing is brought back into it: 3 with
  // a variation of 8 gives -5 and then 355, while 350 with a variation of -15 gives 365 and then
  // 5.
  b -= magnetic_variation;
  if (b < 0.5) b += 360.0;
  if (b >= 360.0) b -= 360.0;
  return format_label(kSmithsTextMax, "%03.0f\xB0/%3.0f", b, d);
}

}  // namespace

void smiths_ref_nav_data_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "REF  NAV  DATA");
  // Read before the keys act, so this call draws the layout it began with; a kind changed by a key
  // shows from the next call on.
  const int32_t kind = smiths_waypoint_kind;
  ref_nav_keys(state, kind);
  switch (kind) {
    case 2:
      page.small(12, 22, "W P T    I D E N T");
      page.large(0, 33, picked_wpt_ident);
      page.small(12, 122, "M A G    V A R");
      page.large(0, 133, "- - -");
      page.small(140, 155, "R A D I A L / D I S T");
      // Worked out at each call from the aircraft's present position, so it changes as the
      // aircraft moves.
      page.large(165, 166, magnetic_bearing_text());
      break;
    case 3:
      page.small(150, 22, "N A V A I D    I D E N T");
      page.large(220, 33, picked_wpt_ident);
      page.small(12, 122, "F R E Q");
      page.large(0, 133, format_label(kSmithsTextMax, "%6s", picked_wpt_freq.c_str()));
      page.small(12, 155, "M A G    V A R");
      page.large(0, 166, "- - -");
      break;
    case 4:
      page.small(12, 60, "A I R P O R T    I D E N T");
      page.large(0, 71, picked_wpt_ident);
      page.small(150, 22, "R U N W A Y");
      page.large(150, 33, ref_runway.empty() ? std::string("- - -") : ref_runway);
      page.small(150, 133, "E L E V A T I O N");
      page.large(0, 144, format_label(kSmithsTextMax, "%s FT", picked_wpt_elevation.c_str()));
      page.small(12, 155, "M A G    V A R");
      page.large(0, 166, "- - -");
      if (!ref_nav_runway_data.empty()) {
        // Feet to whole metres, cut and not rounded: 12001 feet are 3657.9 metres and show as
        // 3657.
        const double metres = std::trunc(static_cast<double>(parse_int(ref_nav_runway_data)) * 0.3048);
        page.large(150, 166, format_label(kSmithsTextMax, "%sFT %-5dM", ref_nav_runway_data.c_str(), saturate_i32(metres)));
      }
      break;
    default:
      page.small(12, 22, "W P T    I D E N T        N A V A I D    I D E N T");
      page.large(0, 33, "- - - - -");
      page.small(12, 60, "A I R P O R T    I D E N T");
      page.large(0, 71, "- - - - -");
      page.large(120, 198, "NAV    OPTIONS>");
      break;
  }
  if (kind >= 2 && kind <= 4) {
    page.small(12, 88, "L A T I T U D E");
    page.small(150, 88, "L O N G I T U D E");
    page.large(0, 99, position_tenths_lat(aircraft_lat));
    page.large(145, 99, position_tenths_lon(aircraft_lon));
  }
  page.large(0, 184, "- - - - - - - - - - - - -");
  page.large(0, 198, "< INDEX");
  page.bottom_line();
}

}  // namespace vyr

// SELECT WAYPOINT (page 9): the candidates of an ident found more than once, six a page; a line
// key hands its candidate back to the page that opened the list.
#include "cdu/smiths_select_waypoint.h"

#include <string>
#include <string_view>

#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_keys.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "flightplan/route_edit.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"

namespace vyr {

namespace gp = gdiplus;

void pick_candidate_waypoint(DisplayState* /*state*/, int32_t n) {
  if (n < 1 || n > candidate_count || n > kCandidateMax) return;
  const NavRecord& c = candidate_waypoints[n];
  picked_wpt_ident = c.ident;
  picked_wpt_lat = c.latitude;
  picked_wpt_lon = c.longitude;
  picked_wpt_kind = c.kind;
  picked_wpt_freq = c.frequency;
  picked_wpt_elevation = c.elevation;
  const std::string_view kind = c.kind;
  if (kind == "I") {
    smiths_waypoint_kind = 2;
  } else if (kind == "N" || kind == "V") {
    smiths_waypoint_kind = 3;
  } else if (kind == "APT") {
    ref_runway.clear();
    ref_nav_runway_data.clear();
    smiths_waypoint_kind = 4;
  }
}

void smiths_select_waypoint_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  const int32_t count = candidate_count < 0 ? 0 : (candidate_count > kCandidateMax ? kCandidateMax : candidate_count);

  select_page_count = (count + 5) / 6;
  if (select_page_count < 1) select_page_count = 1;
  // A shorter list than the last one opens on a page it has.
  // PREV PAGE steps up and NEXT PAGE down on this page.
  step_smiths_page(select_page_number, select_page_count, true);

  page.large(40, 0, "SELECT WAYPOINT");
  page.large(220, 0, format_label(kSmithsTextMax, "%2d/%2d", select_page_number, select_page_count));

  const int32_t first = 6 * (select_page_number - 1) + 1;
  int32_t rows = 0;
  for (int32_t k = 1; k <= 6 && first + k - 1 <= count; ++k) {
    const NavRecord& c = candidate_waypoints[first + k - 1];
    const std::string_view kind = c.kind;
    const char* type = kind == "V" ? "VOR" : (kind == "N" ? "NDB" : "INT");
    page.large(40, 33.0f * k, format_label(kSmithsTextMax, "%-6s  %3s  %6s", c.ident.c_str(), type, c.frequency.c_str()));
    std::string lat_text;
    std::string lon_text;
    latlon_to_dms_text(c.latitude, -c.longitude, lat_text, lon_text, 1);
    page.large(55, 33.0f * k + 15.0f, format_label(kSmithsTextMax, "%-12s %-12s", lat_text.c_str(), lon_text.c_str()));
    rows = k;
  }

  const int32_t return_page = smiths_select_return_page;
  if (return_page != 28 && return_page != 22 && select_return_leg <= 0) {
    // A direct-to or hold-fix lookup awaits no choice: back at once.
    if (smiths_legs_mode == 0) {
      hold_at_candidate = first <= count ? first : 1;
      std::string text = "HOLD AT " + smiths_scratchpad;
      if (text.size() > kSmithsScratchpadMax) text.resize(kSmithsScratchpadMax);
      smiths_scratchpad = text;
    }
    smiths_page = 6;
    return;
  }

  int32_t n = 0;
  if (smiths_lsk >= 1 && smiths_lsk <= 5) n = smiths_lsk;
  if (smiths_lsk >= 6 && smiths_lsk <= 10) n = smiths_lsk - 5;
  if (smiths_lsk == 11 || smiths_lsk == 12) n = 6;
  if (n == 0) return;
  const int32_t c = first + n - 1;
  const bool exists = n <= rows;
  if (return_page == 28) {
    if (!exists) return;
    pick_candidate_waypoint(state, c);
    smiths_page = 28;
  } else if (return_page == 22) {
    if (!exists) return;
    const int32_t at = find_route_row_leg(select_return_leg, 0);
    if (candidate_leg_room(at) != PlanIntentResult::kDone) {
      smiths_message = "INVALID ENTRY";  // no room in the route: it stays as it was
      smiths_page = 22;
      return;
    }
    select_candidate_waypoint(c);
    insert_candidate_leg(at);
    build_route_airway_list();
    if (route_state == 0 || route_state == 3) route_state_step();
    smiths_scratchpad.clear();
    smiths_page = 22;
  } else {
    if (exists) {
      const int32_t before = mod_route_last;
      smiths_legs_entry(state, select_return_leg, c);
      if (mod_route_last == before) smiths_message = "INVALID ENTRY";
      smiths_page = 6;
    }
    if (smiths_lsk != 12) build_route_airway_list();
  }
}

}  // namespace vyr

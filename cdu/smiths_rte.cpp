// The RTE page (page 22): sub-page 1 the origin, destination, company route and runway; the
// sub-pages after it the route as VIA/TO rows, five a page, where airways and direct fixes are
// entered.
#include <cmath>
#include <string>
#include <string_view>

#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_keys.h"
#include "cdu/smiths_page.h"
#include "display/label_text.h"
#include "flightplan/airway_insert.h"
#include "flightplan/exec_erase.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_edit.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/stored_plans.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "navdb/airway_fixes.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Handles the keys of the RTE page and then draws it, so an accepted entry shows in the same pass.
// Edits go through the scratchpad into active_route or mod_route, and route_via_list is rebuilt
// from the route to give the VIA/TO rows. route_state steers it all: below 3 a destination is
// written straight into the active route, at 3 an edit opens a modification, and at 4 one is
// pending and can be erased. A handler checks its entry before it changes the route, and most
// refusals leave the text in the scratchpad. The dashes here stand for a field with no value and
// are compared as text, so they must match what other code stores.
constexpr const char* kNone = "------";

// Keeps -1 as the value for an empty route, so loops up to the result do not run, and caps the top
// so that it can index a route array.
int32_t bounded_last(int32_t last) {
  if (last < -1) return -1;
  return last > kRouteLastMax ? kRouteLastMax : last;
}

// The marks refer to rows of the old destination's arrival lists, so both origin_entry and
// dest_entry drop them.
void clear_arrival_choices() {
  for (uint32_t& f : smiths_arr_flags) f = 0;
  smiths_arr_approach_row = 0;
  smiths_arr_app_trans_row = 0;
}

// A leg that is an airport of a slot, with no constraints and no course.
void write_airport_leg(RouteLeg& leg, const AirportSlot& slot) {
  // The elevation comes from the shared loaded_airport_elevation and not from the slot, so this
  // must follow the load of the same airport. -999 marks speed and course as unset.
  leg.ident = slot.ident;
  leg.lat = slot.latitude;
  leg.lon = slot.longitude;
  leg.type = "APT";
  leg.frequency.clear();
  leg.altitude = airport_elevation_feet(loaded_airport_elevation);
  leg.speed = -999.0;
  leg.course = -999.0;
}

void origin_entry() {
  const std::string entry = cdu().scratchpad;
  // The airport is loaded before anything is cleared, so an unknown ident leaves the present route
  // standing.
  if (load_airport_slot(entry, 1) == 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  // A new origin starts a new flight: both routes are emptied, and the destination, runways and
  // STAR name further down go back to dashes.
  clear_active_route();
  clear_mod_route();
  RouteLeg& o = active_route[0];
  o.ident = airport_slots[1].ident;
  o.lat = airport_slots[1].latitude;
  o.lon = airport_slots[1].longitude;
  o.type = "APT";
  o.frequency.clear();
  o.altitude = airport_elevation_feet(loaded_airport_elevation);
  // Leg 1 is left blank as the place for the destination; dest_entry takes the last leg as its
  // target, so it will fill this one. 999 then says that no waypoint is active yet.
  active_route_last = 1;
  active_wpt_index = 999;
  cruise_altitude = 0;
  // The modified route is made equal to the active one before the VIA/TO list is built, so that
  // neither keeps legs of the old flight.
  copy_active_to_mod_route();
  build_route_airway_list();
  origin_ident = entry;
  mod_origin_ident = origin_ident;
  start_new_vertical_plan();
  cdu().scratchpad.clear();
  sid_legs_runway = kNone;
  dep_runway = kNone;
  dest_ident = kNone;
  arr_runway = kNone;
  star_name = kNone;
  route_state = 0;
  smiths_dep_list_mode = 0;
  smiths_dep_sid_marked = 0;
  smiths_dep_runway_marked = 0;
  clear_arrival_choices();
}

void co_route_entry() {
  const std::string entry = cdu().scratchpad;
  // Plans are counted from 1, so the highest usable index is one below the number of slots.
  const int32_t n = stored_plan_count < 0 ? 0 : (stored_plan_count >= kStoredPlanSlots ? kStoredPlanSlots - 1 : stored_plan_count);
  int32_t found = 0;
  // The entry need only be the start of a plan's name, and the first match wins: KJFKEG finds a
  // plan named KJFKEGLL1. A name shorter than the entry cannot match.
  for (int32_t i = 1; i <= n && found == 0; ++i)
    if (stored_flight_plans[i].name.compare(0, entry.size(), entry) == 0) found = i;
  // Failing that, the entry is read as two four-letter airports: KJFKEGLL looks for origin KJFK
  // and destination EGLL. With four letters or fewer the destination is empty, and only a plan
  // without one can match.
  if (found == 0) {
    const std::string origin = entry.substr(0, 4);
    const std::string dest = entry.size() > 4 ? entry.substr(4, 4) : std::string();
    for (int32_t i = 1; i <= n && found == 0; ++i)
      if (stored_flight_plans[i].origin == origin && stored_flight_plans[i].destination == dest) found = i;
  }
  if (found == 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  // By its file name: a CO ROUTE names a stored plan, never the catalogue's new-plan entry.
  if (load_route_file_cdu(stored_flight_plans[found].name, 0) == 0) {
    cdu().message = "UNABLE TO LOAD FP";
    return;
  }
  if (mod_route_last > 1) build_route_airway_list();
  // The loaded plan waits for confirmation in either case: state 1 offers ACTIVATE for a first
  // route, and state 4 offers ERASE for a change to an existing one.
  route_state = route_state < 3 ? 1 : 4;
  cdu().scratchpad.clear();
}

void runway_entry() {
  if (origin_ident == kNone) return;
  const std::string entry = cdu().scratchpad;
  const AirportSlot& slot = airport_slots[1];
  // The slot's runway count is held to the table's capacity before the search, which needs an
  // exact designator.
  const int32_t n = slot.runway_count < 0 ? 0 : (slot.runway_count > slot_runway_capacity ? slot_runway_capacity : slot.runway_count);
  int32_t k = 0;
  for (int32_t r = 1; r <= n && k == 0; ++r)
    if (entry == slot.runways[r].designator) k = r;
  if (k == 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  // The first runway is taken at once along with its index and the runway for the SID legs. In
  // state 3 a different one is only held as pending, and the route state is stepped to open a
  // modification.
  if (dep_runway == kNone) {
    dep_runway = slot.runways[k].designator;
    smiths_dep_runway_marked = 1;
    dep_runway_index = k;
    sid_legs_runway = dep_runway;
    pending_dep_runway = kNone;
  } else if (route_state == 3) {
    pending_dep_runway = entry;
    route_state_step();
  } else {
    dep_runway = entry;
  }
  cdu().scratchpad.clear();
}

void dest_entry(DisplayState* state) {
  const std::string entry = cdu().scratchpad;
  if (load_airport_slot(entry, 2) == 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  const AirportSlot& slot = airport_slots[2];
  // Below state 3 the destination goes into the active route and is copied to the modified one.
  // From 3 on only the modified route is changed, so the active route keeps flying to its old
  // destination.
  if (route_state < 3) {
    int32_t target = 0;
    if (active_route[0].ident.empty()) {
      target = 1;
      active_route_last = 1;
    } else {
      // The last leg is overwritten, not appended to: on a route ending at leg 5, leg 5 becomes
      // the new airport. A route without a leg 1 gets one.
      target = bounded_last(active_route_last);
      if (target < 1) {
        target = 1;
        active_route_last = 1;
      }
    }
    if (active_wpt_index == 999) active_wpt_index = 1;
    vnav_target_index = target;
    write_airport_leg(active_route[target], slot);
    const int32_t a = active_wpt_index >= 0 && active_wpt_index <= kRouteLastMax ? active_wpt_index : target;
    // Position, distance and bearing are worked out here because the active waypoint may be the
    // leg just rewritten, and the shared values would still describe the old one.
    active_wpt_lat = active_route[a].lat;
    active_wpt_lon = active_route[a].lon;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, active_wpt_lat, active_wpt_lon, dist_to_active_wpt,
                          bearing_to_active_wpt);
    copy_active_to_mod_route();
    dest_ident = entry;
    arr_runway = kNone;
    star_name = kNone;
  } else {
    if (route_state == 3) {
      copy_active_to_mod_route();
      // The old airport's STAR is removed from the end backwards, so a deletion does not shift the
      // legs still to be looked at. With the destination at 6 and STAR legs 4 and 5, it deletes 5,
      // then 4, and stops at 3.
      for (int32_t leg = bounded_last(mod_route_last) - 1; leg >= 1; --leg) {
        if (mod_route[leg].segment != "STAR") break;
        if (cdu().c17) delete_leg_c17cdu(state, leg, 1); else delete_leg_smiths(state, leg, 1);
      }
    }
    mod_dest_ident = entry;
    // The last index is read again because the deletions above can have shortened the route; the
    // earlier value could point past the destination.
    const int32_t last = bounded_last(mod_route_last);
    if (last >= 1) write_airport_leg(mod_route[last], slot);
    // The step comes after the edits, and only from state 3. In state 4 a modification is already
    // open, and this change joins it.
    if (route_state == 3) route_state_step();
  }
  cdu().scratchpad.clear();
  clear_arrival_choices();
}

// Keys 1, 2, 3 and 6 do nothing while the scratchpad is empty. Key 12 follows the prompt at the
// lower right: it activates in state 1 and otherwise opens page 3.
void frame_keys(DisplayState* state) {
  const bool entry = !cdu().scratchpad.empty();
  switch (cdu().lsk) {
    case 1:
      if (entry) origin_entry();
      break;
    case 2:
      if (entry) co_route_entry();
      break;
    case 3:
      if (entry) runway_entry();
      break;
    case 6:
      if (entry) dest_entry(state);
      break;
    case 11:
      if (route_state == 4) erase_route_modifications();
      break;
    case 12:
      if (route_state == 1)
        route_state_step();
      else
        cdu().page = 3;
      break;
    default: break;
  }
}

// The state is stepped only when no edit is pending. In state 1 a step is what the ACTIVATE key
// does, so stepping there would activate the route as a side effect of an edit.
void finish_route_edit() {
  build_route_airway_list();
  if (route_state == 0 || route_state == 3) route_state_step();
}

// VIA key of row r: an airway from the row's entry fix.
void via_key(int32_t r) {
  if (cdu().message == cdu().delete_request) {
    if (delete_route_segment(r) == 0)
      cdu().message = "INVALID DELETE";
    else
      cdu().message.clear();
    return;
  }
  if (cdu().scratchpad.empty()) return;
  // An airway needs a fix to start from, which is the TO fix of the row above, and row 1 has none.
  if (r == 1) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // The airway is entered at the leg that ends row r - 1. Zero means there is no such leg to start
  // from.
  mod_wpt_index = find_route_row_leg(r - 1, 0);
  if (mod_wpt_index == 0) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // This fills the shared candidate list that to_key searches later for the exit fix, so the list
  // has to survive until the THEN row is completed.
  list_airway_fixes("#" + cdu().scratchpad);
  if (candidate_count < 1 || airway_entry_candidate < 1) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // Decided before anything changes: a route without room for the airway keeps its state.
  if (airway_row_room(r) != PlanIntentResult::kDone) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // A result of 0 means that the airway was not joined to the row's TO fix. A THEN leg is put in
  // to hold the row open until to_key receives an exit fix.
  if (apply_airway_to_fix(r) == 0) insert_then_leg(find_route_row_leg(r, 0), 1);
  build_route_airway_list();
  if (route_state == 0 || route_state == 3) route_state_step();
  edit_in_mod_route = 0;
  cdu().scratchpad.clear();
}

// TO key of row r: a fix to fly to.
void to_key(int32_t r) {
  if (cdu().message == cdu().delete_request) {
    cdu().message = "INVALID DELETE";
    return;
  }
  const int32_t last = bounded_last(mod_route_last);
  // An empty scratchpad makes this a copy key: the ident is brought down for reuse, cut to the
  // length the scratchpad can hold.
  if (cdu().scratchpad.empty()) {
    if (r >= 0 && r < last) {
      std::string id = mod_route[r].ident;
      if (id.size() > kSmithsScratchpadMax) id.resize(kSmithsScratchpadMax);
      cdu().scratchpad = id;
    }
    return;
  }
  const std::string entry = cdu().scratchpad;
  // A row outside the list gives an empty fix, which cannot equal the typed entry, so a new row at
  // the end passes the test below.
  const std::string to_fix = r >= 1 && r <= route_via_count && r < kRouteViaRows ? route_via_list[r].to_fix : "";
  if (entry == to_fix) {
    cdu().message = "INVALID ENTRY";
    return;
  }
  // A fix that is already in the route from index r on is not inserted a second time. The first
  // match is handed to remove_mod_legs together with r: with r 3 and the fix at leg 7 the call
  // gets 3 and 7.
  for (int32_t j = r < 0 ? 0 : r; j <= last; ++j) {
    if (mod_route[j].ident == entry) {
      remove_mod_legs(r, j);
      return;
    }
  }
  // The row waits for an airway exit, so the entry is looked up among the airway's fixes and not
  // in the whole database. Index 0 means not found, and the entry fix itself is refused because
  // the airway would have no length.
  if (to_fix == "THEN") {
    airway_fix_sel_index = find_candidate_index(entry);
    if (airway_fix_sel_index == 0 || airway_fix_sel_index == static_cast<int32_t>(airway_entry_candidate)) {
      cdu().message = "INVALID ENTRY";
    } else if (airway_end_room(airway_fix_sel_index) != PlanIntentResult::kDone) {
      // The THEN row stays waiting and the fix stays typed.
      cdu().message = "INVALID ENTRY";
      return;
    } else {
      // The insertion starts from the leg that ends the row above. edit_in_mod_route is raised for
      // this one call and lowered straight after, then the THEN mark is dealt with before the
      // VIA/TO list is rebuilt.
      mod_wpt_index = find_route_row_leg(r - 1, 0);
      edit_in_mod_route = 1;
      insert_airway_fixes();
      edit_in_mod_route = 0;
      compact_route_then();
      finish_route_edit();
    }
    cdu().scratchpad.clear();
    return;
  }
  lookup_ident = entry;
  lookup_waypoint_entry(0);
  if (candidate_count <= 0) {
    cdu().message = "NOT IN DATABASE";
    return;
  }
  if (candidate_count == 1) {
    // The insertion's outcome is judged by the route's length: if the last index has not moved,
    // nothing was added, and the typed fix stays for another try.
    const int32_t before = mod_route_last;
    insert_candidate_leg(find_route_row_leg(r, 0));
    if (mod_route_last == before) {
      cdu().message = "INVALID ENTRY";
      return;
    }
    finish_route_edit();
  } else {
    // Several places share this ident, so page 9 lets one be chosen. The row and page 22 are
    // stored first so that the choice can come back to this row.
    select_return_leg = r;
    cdu().select_return_page = 22;
    cdu().page = 9;
  }
  cdu().scratchpad.clear();
}

void row_keys(int32_t sub) {
  const int32_t k = cdu().lsk;
  if (k >= 1 && k <= 5) {
    // Sub-page 2 holds rows 1 to 5, sub-page 3 rows 6 to 10. On sub-page 3, key 2 is the VIA of
    // row 7 and key 8 the TO of row 8.
    via_key(5 * (sub - 2) + k);
  } else if (k >= 6 && k <= 10) {
    to_key(5 * (sub - 2) + k - 5);
  } else if (k == 11) {
    if (route_state == 4) erase_route_modifications();
  } else if (k == 12) {
    // A waiting delete request is turned away first, so that it cannot end in an activation.
    if (cdu().message == cdu().delete_request)
      cdu().message = "INVALID DELETE";
    else if (route_state == 1)
      route_state_step();
    else
      cdu().page = 3;
  }
}

// The room of the ORIGIN field (up to the DEST column) and of the DEST field (to the screen's
// right edge), in grid units: a longer ident is cut to it with the continues mark.
constexpr float kOriginFieldRight = 205.0f;
constexpr float kDestFieldRight = static_cast<float>(kSmithsGridWidth);

// In state 4 the pending origin, destination and runway are boxed in place of the active ones, so
// a change not yet activated can be told apart. The runway row appears only once there is an
// origin.
void draw_frame_page(const SmithsPage& page) {
  page.small(12, 22, "O R I G I N");
  if (route_state == 4 && !mod_origin_ident.empty() && mod_origin_ident != kNone)
    page.boxed(3, 33, page.fit_large(mod_origin_ident, kOriginFieldRight - 3.0f));
  else if (origin_ident == kNone)
    page.large(0, 33, "- - - - -");
  else
    page.large(0, 33, page.fit_large(format_label(kSmithsTextMax, "%5s", origin_ident.c_str()), kOriginFieldRight));
  page.small(220, 22, "D E S T");
  if (dest_ident.empty() || dest_ident == kNone)
    page.box_prompts(220, 10, 5, 38);
  else if (route_state == 4 && !mod_dest_ident.empty() && mod_dest_ident != kNone)
    page.boxed(213, 33, page.fit_large(mod_dest_ident, kDestFieldRight - 213.0f));
  else
    page.large(210, 33, page.fit_large(format_label(kSmithsTextMax, "%5s", dest_ident.c_str()), kDestFieldRight - 210.0f));
  page.small(12, 55, "C O   R O U T E");
  page.large(0, 66, "- - - - - -");
  if (origin_ident != kNone) {
    page.small(12, 88, "R U N W A Y");
    if (dep_runway == kNone)
      page.large(0, 104, "- - - - -");
    else if (route_state == 4 && pending_dep_runway != kNone && !pending_dep_runway.empty())
      page.boxed(0, 104, pending_dep_runway);
    else
      page.large(0, 104, dep_runway);
  }
  page.large(2, 132, "- - - - - - - - - - - - - - - - - - - - - - - -");
}

void draw_rows_page(const SmithsPage& page, int32_t sub) {
  page.small(12, 22, "V I A");
  page.small(cdu().c17 ? 220 : 240, 22, "T O");
  const int32_t count = route_via_count < 0 ? 0 : (route_via_count >= kRouteViaRows ? kRouteViaRows - 1 : route_via_count);
  float y = 36.0f;
  int32_t shown = 0;
  for (int32_t k = 1; k <= 5; ++k) {
    const int32_t r = 5 * (sub - 2) + k;
    // The rows run on from page to page, so the first one past the list ends the drawing.
    if (r < 1 || r > count) break;
    const RouteViaRow& row = route_via_list[r];
    const std::string prev_fix = r > 1 ? route_via_list[r - 1].to_fix : std::string();
    // The TO ident keeps to its column (eight places right-aligned at 280, or from 190 on the
    // C-17 set) and the VIA name ends before it, each cut with the continues mark.
    const std::string to_fix = cdu().c17 ? page.fit_large(row.to_fix, 90.0f) : fit_field(row.to_fix, 8);
    // At 16 units a character a five-letter fix starts at 200, leaving the VIA name 194. For a
    // three-letter fix at 232 the cap of 220 applies, and the VIA name gets 214.
    const float to_x = cdu().c17 ? 190.0f : 280.0f - 16.0f * static_cast<float>(to_fix.size());
    const std::string via = page.fit_large(row.via, (to_x < 220.0f ? to_x : 220.0f) - 6.0f);
    if (row.to_fix == "THEN" || row.to_fix == "DISCO") {
      page.large(0, y, row.to_fix == "DISCO" ? std::string("- - - - - -") : page.fit_large(row.via, 214.0f));
      if (row.to_fix == "THEN") page.small(100, y - 11, "THEN");
      page.box_prompts(220, 10, 5, static_cast<int32_t>(y));
    } else {
      // The row after a break has no airway leading into it, so its VIA is replaced by the
      // discontinuity line and dashes.
      if (prev_fix == "DISCO" || prev_fix == "THEN") {
        page.small(0, y - 11, "- -   R O U T E    D I S C O N T I N U I T Y  -");
        page.large(0, y, "- - - - - -");
      } else {
        page.large(0, y, via);
      }
      if (cdu().c17) page.large(190, y, to_fix); else page.large_right(280, 16, y, to_fix);
    }
    ++shown;
    y += 33.0f;
  }
  // A page that is not full ends with one blank row, where the next airway or fix can be entered.
  if (shown < 5) {
    page.large(0, y, "- - - - - -");
    page.large(210, y, "- - - - -");
  }
  page.large(0, 187, "- - - - - - - - - - - - - - - - - - - - - - - - -");
}

}  // namespace

void smiths_rte_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  const int32_t rows = route_via_count < 0 ? 0 : route_via_count;
  // The extra row is the blank one for new entries, and the last 1 is the origin page. Four rows
  // give 2 pages; five rows fill sub-page 2 and give 3.
  smiths_rte_page_count = static_cast<int32_t>(std::ceil((rows + 1) / 5.0)) + 1;
  if (smiths_rte_page_count < 2) smiths_rte_page_count = 2;
  if (smiths_rte_key == 1) {
    follow_active_route();
    build_route_airway_list();
  }
  step_smiths_page(smiths_rte_subpage, smiths_rte_page_count);
  page.route_status_tag(18, 20);
  page.large(63, 0, "RTE");
  page.small(220, 0, format_label(kSmithsTextMax, "%2d/%2d", smiths_rte_subpage, smiths_rte_page_count));

  const int32_t sub = smiths_rte_subpage;
  // This comes before the key handlers because they read and edit mod_route and the VIA/TO list.
  if (cdu().lsk != 0) follow_active_route();
  if (sub == 1)
    frame_keys(state);
  else
    row_keys(sub);

  if (sub == 1)
    draw_frame_page(page);
  else
    draw_rows_page(page, sub);

  // These prompts belong to keys 11 and 12, which frame_keys and row_keys each handle by the same
  // states. A change to the states here has to be made in both.
  if (route_state == 4) page.large(0, 198, "< ERASE");
  if (route_state == 1)
    page.large(160, 202, "ACTIVATE >");
  else if (route_state >= 2)
    page.large(160, 202, "PERF INIT >");
  page.bottom_line();
}

}  // namespace vyr

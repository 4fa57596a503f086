// MCU pages LEGS (legs list and crossing altitude), DIRTO (direct-to) and ALT/FL (autopilot
// altitude). These pages edit active_route directly.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/leg_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_pages.h"
#include "gnsxls_mcu/mcu_screen.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace gdiplus;

namespace {

// Ceiling for both altitudes set with the cursor pad, the crossing on LEGS and the new altitude on
// ALT/FL. It fits the five digits that both pages print.
constexpr int32_t kAltitudeMax = 99000;

// Bounds the last leg index to the route array. A negative value passes through unchanged, so
// callers test for an empty route before they index with the result.
int32_t route_last() { return std::min(active_route_last, kRouteLastMax); }

// Subtracts the variation and lifts results below 0.5 by 360, so that north prints as 360 and not
// 000. True 5 with variation 10 gives -5, shown as 355; a result of 0.4 would round to 000 and
// becomes 360.4.
double magnetic(double true_bearing) {
  double c = true_bearing - magnetic_variation;
  if (c < 0.5) c += 360.0;
  return c;
}

// The altitude steps of the cursor pad on LEGS and ALT/FL: field 1 thousands, field 2 five
// hundreds, kept within 0..99000.
double step_altitude_field(double value) {
  // Cursor codes 3 and 4 choose the field, 1 adds and 2 subtracts. While mcu_field_edit is 0,
  // codes 1 and 2 leave the value alone.
  switch (mcu_key_cursor) {
    case 3: mcu_field_edit = 1; break;
    case 4: mcu_field_edit = 2; break;
    case 1:
      // A step that would pass the ceiling is refused whole rather than cut short: 98000 goes to
      // 99000, but 98500 stays at 98500 in the thousands field and can still rise by 500 in the
      // other.
      if (mcu_field_edit == 1 && value <= 98000.0) value += 1000.0;
      if (mcu_field_edit == 2 && value <= 97500.0) value += 500.0;
      break;
    case 2:
      if (mcu_field_edit == 1 && value >= 1000.0) value -= 1000.0;
      if (mcu_field_edit == 2 && value >= 500.0) value -= 500.0;
      break;
    default: break;
  }
  return std::clamp(value, 0.0, static_cast<double>(kAltitudeMax));
}

// The page changed itself to the TO page: have it drawn at the next tick.
void show_to_page() {
  mcu_page = 5;
  display_refresh_tick = 999;
}

// Turns a one-letter table kind into the three-letter label of the DIRTO list. A kind not listed
// here is shown as it stands.
std::string kind_text(const char* kind) {
  const std::string_view k(kind);
  if (k == "N") return "NDB";
  if (k == "V") return "VOR";
  if (k == "I") return "INT";
  if (k == "A") return "APT";
  return std::string(k);
}

// Exact ident matches of one table, appended while there is room.
void collect_matches(const NavRecord* table, int32_t count, int32_t capacity, std::string_view ident) {
  // Both the tables and the candidate list count from 1, so slot 0 is skipped here and
  // candidate_count is the index of the last filled candidate. Limiting count to capacity keeps
  // the scan inside the table.
  const int32_t n = std::min(count, capacity);
  for (int32_t i = 1; i <= n && candidate_count < kCandidateMax; ++i) {
    const NavRecord& r = table[i];
    if (r.ident.view() != ident) continue;
    NavRecord& c = candidate_waypoints[++candidate_count];
    // The slot is cleared first so that fields not copied below keep nothing from an earlier
    // search.
    c = NavRecord{};
    set_text(c.ident, r.ident);
    c.latitude = r.latitude;
    c.longitude = r.longitude;
    // strnlen stops at the end of the array, so a kind that fills it without a terminator is still
    // read within bounds.
    set_text(c.kind, std::string_view(r.kind, strnlen(r.kind, sizeof r.kind)));
  }
}

// Replaces the candidate list with the matches for the typed ident and puts the selection on the
// first. The order navaids, intersections, airports is the order on the page, and it also decides
// which matches are left out once kCandidateMax is reached. An empty entry gives an empty list.
void search_dirto_ident() {
  candidate_count = 0;
  mcu_dirto_line = 1;
  if (!mcu_entry.empty()) {
    collect_matches(navaid_table, navaid_count, navaid_table_capacity, mcu_entry);
    collect_matches(intersection_table, intersection_count, intersection_table_capacity, mcu_entry);
    collect_matches(airport_table, airport_count, airport_table_capacity, mcu_entry);
  }
  // The page compares the entry with this text, so the tables are scanned again only after the
  // entry has changed.
  mcu_dirto_search_text = mcu_entry;
}

// The direct-to from the present position to candidate c, keeping a destination airport.
void build_direct_route(const NavRecord& c) {
  const int32_t last = route_last();
  if (last >= 0 && active_route[last].type == "APT") {
    // Copied by value before any row is rewritten. With last = 2 the destination is leg 2 itself,
    // and clearing that row would otherwise wipe the data still to be stored.
    const RouteLeg dest = active_route[last];
    RouteLeg& leg2 = active_route[2];
    leg2 = RouteLeg{};
    leg2.ident = dest.ident;
    leg2.lat = dest.lat;
    leg2.lon = dest.lon;
    leg2.type = dest.type;
    leg2.ata = dest.ata;
    // The route becomes three rows: 0 the present position, 1 the candidate, 2 the old
    // destination. Guidance flies to row 1 while the VNAV target is the airport in row 2.
    active_route_last = 2;
    active_wpt_index = 1;
    vnav_target_index = 2;
    leg2.altitude = airport_elevation_feet(route_airport_elevation);
    // Without an elevation the target keeps the altitude being flown.
    vnav_target_to_leg(2);
  } else {
    // With no airport at the end of the route nothing is kept, and the route ends at the
    // candidate.
    active_route_last = 1;
    active_wpt_index = 1;
    active_route_from_ppos = 1;
  }
  RouteLeg& leg1 = active_route[1];
  leg1 = RouteLeg{};
  leg1.ident = c.ident.view();
  leg1.lat = c.latitude;
  leg1.lon = c.longitude;
  leg1.type = std::string(c.kind, strnlen(c.kind, sizeof c.kind));
  leg1.altitude = -999.0;
  // The active waypoint's position is also held outside the route, so it has to be set together
  // with leg 1.
  active_wpt_lat = leg1.lat;
  active_wpt_lon = leg1.lon;
  // The start of the direct leg is the aircraft's position at this moment; the row does not move
  // along with the aircraft afterwards.
  RouteLeg& leg0 = active_route[0];
  leg0 = RouteLeg{};
  leg0.ident = "DIRECT";
  leg0.lat = aircraft_lat;
  leg0.lon = aircraft_lon;
  leg0.type = "WPT";
  leg0.altitude = -999.0;
  // The legs were replaced: their hold numbers follow the hold list again.
  recompute_hold_numbers();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
void mcu_legs_page(DisplayState*, Graphics* g) {
  McuPainter p(g);
  const int32_t last = route_last();
  const int32_t s = mcu_selected_leg;
  // The selected leg can lie outside the route, for example after the route became shorter. This
  // test guards the uses of active_route[s] below.
  const bool s_in_route = s >= 0 && s <= last;

  // A crossing altitude needs a leg with a place: a "DISCO" or "THEN" row is refused.
  // The crossing is activated at once: another unit's pending modification refuses it.
  if (mcu_alt_entry_mode == 1 && mcu_key_enter == 1 && s_in_route && s >= 1 &&
      leg_constraint_allowed(active_route, last, s) == LegIntentResult::kDone && !mcu_refuses_active_change()) {
    // Earlier crossings between the active leg and the selected one are dropped, so the new one is
    // the next to be met. With active leg 3 and s = 6, legs 3 to 6 are cleared and 6 is set again
    // below. Without an active waypoint (999) only leg s is cleared.
    const int32_t from = active_wpt_index == 999 ? s : std::max(active_wpt_index, 0);
    for (int32_t i = from; i <= s; ++i) active_route[i].altitude_set = 0;
    vnav_target_index = s;
    RouteLeg& leg = active_route[s];
    vnav_target_lat = leg.lat;
    vnav_target_lon = leg.lon;
    // The text is the one built by the entry block at the end of an earlier call, so ENTER takes
    // the altitude that was last drawn.
    const double a = static_cast<double>(std::clamp(parse_int(mcu_legs_entry), 0, kAltitudeMax));
    vnav_target_alt = a;
    leg.altitude = a;
    leg.altitude_set = 1;
    tod_alt = indicated_altitude;
    if (toc_passed == 1) tod_passed = 0;
    // For the destination airport the VNAV target lies 200 above the entered altitude: an entry of
    // 1500 leaves 1500 in the leg and 1700 in vnav_target_alt. The descent point is taken from the
    // planned one.
    if (s == last && leg.type == "APT") {
      tod_lat = planned_tod_lat;
      tod_lon = planned_tod_lon;
      vnav_target_alt = a + 200.0;
    }
    // Held in locals because the activation below may overwrite the globals. Taking the target
    // from the leg afterwards would lose the extra 200 at the destination.
    const double target_alt = vnav_target_alt;
    const double new_tod_lat = tod_lat;
    const double new_tod_lon = tod_lon;
    // The edit was made in active_route, so the modified route must receive it before it is
    // activated.
    copy_active_to_mod_route();
    route_state = 4;
    activate_mod_route();
    // The activation plans the descent again; the pilot's crossing stays the VNAV target.
    vnav_target_index = s;
    // The reference names the slot in active_route, so these lines read the leg as it stands after
    // the activation.
    vnav_target_lat = leg.lat;
    vnav_target_lon = leg.lon;
    vnav_target_alt = target_alt;
    if (s == last && leg.type == "APT") {
      tod_lat = new_tod_lat;
      tod_lon = new_tod_lon;
    }
    mcu_legs_entry.clear();
    mcu_entry.clear();
    mcu_alt_entry_mode = 0;
    // This only changes the page number; the rest of this call still draws LEGS, now without the
    // entry text.
    show_to_page();
  }

  p.text("LEGS:", kMcuAmber, 0.0f, 0.0f);
  // The selected leg is the top row and up to three legs follow. With s = 5 and last = 6, two rows
  // are drawn.
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t i = s + k - 1;
    if (i < 0 || i > last) break;
    const RouteLeg& leg = active_route[i];
    double dist = 0.0;
    double course = 0.0;
    // A DISCO or THEN row lies nowhere: it shows no distance or course, and none is measured from it.
    bool measured = leg_has_position(leg);
    if (!measured) {
    } else if (i == active_wpt_index) {
      // The active leg uses the live distance and bearing from the aircraft. The other legs are
      // measured from the leg before them.
      dist = dist_to_active_wpt;
      course = bearing_to_active_wpt;
    } else if (i >= 1) {
      const RouteLeg& prev = active_route[i - 1];
      measured = leg_has_position(prev);
      double brg = 0.0;
      if (measured) great_circle_dist_brg(prev.lat, prev.lon, leg.lat, leg.lon, dist, brg);
      course = magnetic(brg);
    }
    // The ident keeps to its five characters, before the fly-over mark.
    const std::string ident = fit_field(leg.ident, 5);
    p.text(measured ? format_label(40, "%-5s   %5.0f %03.0f", ident.c_str(), dist, course)
                    : format_label(40, "%-5s", ident.c_str()),
           kMcuGreen, 0.0f, mcu_row_y(k));
    if (leg.flyover != 0) p.text("FO", kMcuPink, 50.0f, mcu_row_y(k));
    if (i == vnav_target_index) {
      // The destination row shows the altitude stored in the leg, without the 200 added to its
      // VNAV target.
      const double alt = i == last ? leg.altitude : vnav_target_alt;
      p.text(format_label(16, "%5.0f", alt), kMcuGreen, 155.0f, mcu_row_y(k));
    }
  }
  // The box stays on row 1 because the list moves under it.
  p.cursor_box(1, 47.0f);

  if (mcu_alt_entry_mode == 1) {
    const std::string ident = s_in_route ? active_route[s].ident : std::string();
    mcu_entry_altitude = std::clamp(mcu_entry_altitude, 0, kAltitudeMax);
    if (mcu_field_edit != 0) {
      mcu_entry_altitude = static_cast<int32_t>(step_altitude_field(mcu_entry_altitude));
      // The underline moves right by 9 units for each ident character, up to the 11 that mcu_cut
      // leaves in the text. A five-character ident gives l = 45, so the thousands mark runs from
      // 176 to 185.
      const float l = 9.0f * static_cast<float>(std::min<size_t>(ident.size(), 11));
      if (mcu_field_edit == 1) p.line(kMcuPink, 131.0f + l, 75.0f, 140.0f + l, 75.0f);
      if (mcu_field_edit == 2) p.line(kMcuPink, 140.0f + l, 75.0f, 149.0f + l, 75.0f);
    }
    // This text is also what ENTER reads back: 3500 is stored as "03500".
    mcu_legs_entry = format_label(8, "%05d", mcu_entry_altitude);
    mcu_entry = format_label(40, "> Cross %s At %s", mcu_cut(ident, 11).c_str(), mcu_legs_entry.c_str());
  }
  p.text("> " + mcu_entry, kMcuGreen, 0.0f, kMcuEntryY);
}

// ---------------------------------------------------------------------------------------------
void mcu_dirto_page(DisplayState*, Graphics* g) {
  McuPainter p(g);
  p.text("DIRTO:", kMcuAmber, 0.0f, 0.0f);

  const int32_t count = std::clamp(candidate_count, 0, kCandidateMax);
  // ENTER is handled before the entry is edited, so it picks from the list shown by the previous
  // draw.
  if (mcu_key_enter == 1 && count >= 1 && !mcu_refuses_active_change()) {
    const int32_t line = std::clamp(mcu_dirto_line, 1, count);
    // A copy, so the choice does not depend on the candidate list while the route is rebuilt and
    // planned.
    const NavRecord chosen = candidate_waypoints[line];
    build_direct_route(chosen);
    replan_active_route(1);
    follow_active_route();
    mcu_selected_leg = 1;
    // Clearing both texts keeps them equal, so the page does not start a search when it is next
    // opened.
    mcu_dirto_search_text.clear();
    mcu_entry.clear();
    candidate_count = 0;
    mcu_page = 5;
    mcu_redraw = 1;
    display_refresh_tick = 999;
    return;
  }

  if (mcu_key_up == 1 || mcu_key_down == 1) {
    if (mcu_key_up == 1 && mcu_dirto_line > 1) --mcu_dirto_line;
    if (mcu_key_down == 1 && mcu_dirto_line < count) ++mcu_dirto_line;
    mcu_redraw = 1;
    display_refresh_tick = 999;
  }
  mcu_edit_entry();
  // Runs after the edit, so the rows below belong to the text shown in this same draw. A new
  // search also overrides the line movement above.
  if (mcu_entry != mcu_dirto_search_text) search_dirto_ident();

  // Read again because the search may have changed the count. The upper limit of at least 1 on the
  // next line keeps the clamp valid for an empty list.
  const int32_t n = std::clamp(candidate_count, 0, kCandidateMax);
  mcu_dirto_line = std::clamp(mcu_dirto_line, 1, std::max(n, 1));
  for (int32_t k = 1; k <= 4; ++k) {
    const int32_t i = mcu_dirto_line + k - 1;
    if (i > n) break;
    const NavRecord& c = candidate_waypoints[i];
    double dist = 0.0;
    double brg = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, c.latitude, c.longitude, dist, brg);
    const std::string row = format_label(40, "%-5s %3s %03.0f", c.ident.c_str(),
                                         kind_text(c.kind).c_str(), magnetic(brg));
    p.text(row, k == 1 ? kMcuAmber : kMcuGreen, 0.0f, mcu_row_y(k));
  }
  if (n >= 1) {
    p.line(kMcuGreen, 0.0f, 13.0f, 28.0f, 13.0f);
    p.line(kMcuGreen, 28.0f, 13.0f, 28.0f, 24.0f);
    p.line(kMcuGreen, 28.0f, 24.0f, 0.0f, 24.0f);
    p.line(kMcuGreen, 0.0f, 24.0f, 0.0f, 13.0f);
  }
  mcu_draw_entry_line(p);
}

// ---------------------------------------------------------------------------------------------
void mcu_alt_fl_page(DisplayState*, Graphics* g) {
  McuPainter p(g);
  p.text("ALT/FL:", kMcuAmber, 0.0f, 0.0f);
  p.text(format_label(32, "AP ALT:   %05.0f", ap_altitude_bug), kMcuGreen, 70.0f, 20.0f);
  // The comparison with itself fails only for NaN, which becomes 0 here because std::clamp would
  // let it through.
  mcu_new_altitude = std::clamp(mcu_new_altitude == mcu_new_altitude ? mcu_new_altitude : 0.0, 0.0,
                                static_cast<double>(kAltitudeMax));
  if (mcu_field_edit != 0) {
    mcu_new_altitude = step_altitude_field(mcu_new_altitude);
    if (mcu_field_edit == 1) p.line(kMcuPink, 168.0f, 55.0f, 176.0f, 55.0f);
    if (mcu_field_edit == 2) p.line(kMcuPink, 177.0f, 55.0f, 185.0f, 55.0f);
  }
  if (mcu_key_enter == 1) {
    // Sent after the cursor step, so a step made in this call is included. Only the autopilot
    // altitude is requested; the route is not touched.
    send_key_event(key::kApAltitude, mcu_new_altitude);
    show_to_page();
  }
  p.text(format_label(32, "NEW ALT:  %05.0f", mcu_new_altitude), kMcuAmber, 70.0f, 40.0f);
}

}  // namespace vyr

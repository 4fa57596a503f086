// MCU pages FPLN (stored plans), APT (airport, runways, active runways) and TO (status).
#include <algorithm>
#include <string>

#include "display/label_text.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/active_runways.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_pages.h"
#include "gnsxls_mcu/mcu_screen.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

using namespace gdiplus;

namespace {

// Catalogue entry of the plan last loaded from the FPLN page (0 none); the loaded-row mark is
// derived from it, so it follows its plan through scrolling and never marks a plan not loaded.
int32_t fpln_loaded_plan = 0;

// Number of plans the page may list, counted from entry 1. A stored_plan_count of 5 gives 4; a
// count of 0 would give -1 and is returned as 0. The slot limit keeps each listed index inside the
// array.
int32_t plan_count() {
  // The final "NEW FPL" entry is never listed.
  const int32_t n = std::min(stored_plan_count, kStoredPlanSlots - 1) - 1;
  return n < 0 ? 0 : n;
}

// Bounded view of the route: the last leg index within the arrays (-1 empty).
int32_t route_last() { return std::min(active_route_last, kRouteLastMax); }

// An index of 999 stands for no active waypoint. The upper bound also rejects an index left over
// from a longer route, and an empty route, so a true result allows active_route to be indexed.
bool has_active_waypoint() { return active_wpt_index != 999 && active_wpt_index >= 0 && active_wpt_index <= route_last(); }

// A runway-list text without the query's line end.
std::string runway_answer(const std::string& s) {
  // Every trailing line end is removed, so "27\r\n" becomes "27" and a reply of line ends alone
  // becomes empty, which the APT page then leaves out.
  std::string t = s;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
void mcu_fpln_page(DisplayState*, Graphics* g) {
  McuPainter p(g);
  p.text("FPLN:", kMcuAmber, 0.0f, 0.0f);
  // The list is rebuilt before its length is read, so the cursor limits below apply to the new
  // list.
  if (mcu_fpln_refresh == 1) build_stored_plan_list();

  const int32_t n = plan_count();
  // The cursor c is a screen row from 1 to 4 and f is the plan in row 1, so the plan under the
  // cursor is f + c - 1. Both are references, so the changes last between draws.
  int32_t& c = mcu_fpln_cursor;
  int32_t& f = mcu_fpln_first;
  c = std::clamp(c, 1, 4);
  if (f < 1) f = 1;

  // The cursor moves first, and the list scrolls only when the cursor is already on the top row.
  if (mcu_key_up == 1) {
    if (c >= 2) {
      --c;
    } else if (f > 1) {
      --f;
    }
  }
  // Moves only while another plan follows. With n = 6, f = 1 and c = 4, plan 4 is selected; f
  // becomes 2 and the cursor stays on row 4, now plan 5.
  if (mcu_key_down == 1 && c - 1 + f < n) {
    if (c < 4) {
      ++c;
    } else {
      ++f;
    }
  }
  if (mcu_key_pgup == 1) {
    if (f - 4 >= 1) {
      f -= 4;
    } else {
      // Paging up past the start wraps to the last four plans: n = 10 and f = 3 give f = 7,
      // showing 7 to 10. A list shorter than four starts at 1.
      f = std::max(n - 3, 1);
      c = 1;
    }
  }
  if (mcu_key_pgdn == 1) {
    // Pages on while plans remain below the window, otherwise returns to the start. With n = 6, f
    // goes from 1 to 5; a cursor on row 4 would then point at plan 8, so it goes back to row 1.
    if (f + 3 < n) {
      f += 4;
      if (c - 1 + f > n) c = 1;
    } else {
      f = 1;
      c = 1;
    }
  }
  // Plan 7 with f = 5 gives row 3. A result outside 1 to 4 means the loaded plan is scrolled out
  // of view, and no row is marked.
  mcu_fpln_loaded_row = fpln_loaded_plan > 0 ? fpln_loaded_plan - f + 1 : 0;

  for (int32_t i = 1; i <= 4; ++i) {
    const int32_t plan = f + i - 1;
    if (plan > n) continue;
    p.text(mcu_cut(stored_flight_plans[plan].name, 27), i == mcu_fpln_loaded_row ? kMcuAmber : kMcuGreen, 0.0f,
           mcu_row_y(i));
  }
  p.cursor_box(c, 120.0f);

  // Handled after the rows are drawn, so a newly loaded plan turns amber at the next draw.
  if (mcu_key_enter == 1) {
    const int32_t plan = f + c - 1;
    // Only a listed plan is loaded: a blank row (or the "NEW FPL" entry behind the list) is not.
    // A load would throw another unit's pending modification away.
    if (plan >= 1 && plan <= n && !mcu_refuses_active_change()) {
      if (mcu_fpln_loaded_row != c) {
        fpln_loaded_plan = plan;
        mcu_fpln_loaded_row = c;
        textdisp_fpln_first = f;
        // This is the screen row, not the catalogue index; it belongs with textdisp_fpln_first,
        // set just above.
        stored_plan_index = c;
      }
      // Outside the test above, so ENTER on the plan already marked as loaded requests it again.
      // The page only leaves the name and the request; the load is not done in this call.
      route_file_name = stored_flight_plans[plan].name;
      route_load_request = 1;
    }
  }
}

// ---------------------------------------------------------------------------------------------
void mcu_apt_page(DisplayState*, Graphics* g) {
  McuPainter p(g);
  // While this is set, the runway rows and title are not drawn and no runway can be chosen, though
  // a typed ident is still accepted.
  const bool load_frame = route_load_request_last != 0;

  // With text in the entry, ENTER means a new airport; with an empty entry it chooses a runway
  // further down.
  if (mcu_key_enter == 1 && !mcu_entry.empty()) {
    const std::string ident = mcu_entry;  // the airport load may rewrite the entry
    set_route_airport(ident, load_frame ? 0u : 1u);
    // Copied after the load, which supplies both values. The active-runway query needs the new
    // ident, so it follows.
    mcu_apt_elevation = loaded_airport_elevation;
    mcu_apt_ident = loaded_airport_ident;
    if (mcu_show_active_rwys == 1) query_active_runways(mcu_apt_ident);
    mcu_apt_row = 1;
    // The key is used up here. Otherwise the same press would reach the runway choice below and
    // select the first row of the airport just loaded.
    mcu_key_enter = 0;
    mcu_entry.clear();
    // The marked row and the runway index are cleared together, because both refer to the previous
    // airport's list.
    mcu_apt_cursor = -999;
    selected_runway = -999;
  }

  // The count is limited to the slots of the runway array, since k bounds each index used below.
  const int32_t k = std::clamp(airport_runway_count, 0, static_cast<int32_t>(slot_runway_capacity));
  int32_t& r = mcu_apt_row;
  int32_t& f = mcu_runway_list_first;
  r = std::clamp(r, 1, 4);
  if (f < 1) f = 1;
  // The active-runway sub-page only while the last query answered.
  if (mcu_apt_subpage < 1 || mcu_apt_subpage > std::min(mcu_apt_subpages, 2)) mcu_apt_subpage = 1;

  if (k == 0) {
    if (!load_frame) p.text("APT:", kMcuAmber, 0.0f, 0.0f);
  } else {
    const std::string title = format_label(64, "APT: %-4s - Elev:%-5s  %d/%d", mcu_cut(mcu_apt_ident, 6).c_str(),
                                           mcu_cut(mcu_apt_elevation, 6).c_str(), mcu_apt_subpage, mcu_apt_subpages);
    if (mcu_apt_subpage == 1) {
      if (mcu_key_up == 1) {
        if (r >= 2) {
          --r;
        } else if (f > 1) {
          --f;
          // The mark is a screen row, so it moves against the scroll to stay with its runway: a
          // mark on row 2 goes to row 3 when the list moves back by one. It may leave 1 to 4 and
          // return later. The value -999 means no choice and must not be counted up or down.
          if (mcu_apt_cursor != -999) ++mcu_apt_cursor;
        }
      }
      if (mcu_key_down == 1 && f - 1 + r < k) {
        if (r < 4) {
          ++r;
        } else {
          ++f;
          if (mcu_apt_cursor != -999) --mcu_apt_cursor;
        }
      }
      // The choice is made before the rows are drawn, so the chosen row shows in this frame.
      if (mcu_key_enter == 1 && !load_frame) {
        // ENTER on the marked row takes the choice back, without a new tuning request.
        if (mcu_apt_cursor == r) {
          mcu_apt_cursor = -999;
          selected_runway = -999;
        } else if (f + r - 1 <= k) {
          // selected_runway is the runway's index in airport_runways, as the tuning reads it.
          runway_list_first = f;
          // With f = 3 and r = 2 the choice is runway 4. The list start and the row are stored
          // beside it, and tuning is requested once all of them are set.
          selected_runway = f + r - 1;
          mcu_apt_cursor = r;
          textdisp_apt_row = r;
          radio_tune_request = 1;
        }
      }
      if (!load_frame) {
        p.text(title, kMcuAmber, 0.0f, 0.0f);
        for (int32_t i = 1; i <= 4; ++i) {
          const int32_t rwy = f + i - 1;
          if (rwy > k) continue;
          const RunwayRecord& w = airport_runways[rwy];
          const std::string row =
              format_label(64, "%-3s %3s %-6s %03d %6d", mcu_cut(w.designator, 3).c_str(),
                           mcu_cut(w.runway_text, 3).c_str(), mcu_cut(w.ils_frequency, 6).c_str(),
                           saturate_i32(w.heading), w.length_ft);
          p.text(row, i == mcu_apt_cursor ? kMcuAmber : kMcuGreen, 0.0f, mcu_row_y(i));
        }
        p.cursor_box(r, 28.0f);
      }
    } else if (!load_frame) {
      p.text(title, kMcuAmber, 0.0f, 0.0f);
      p.text("AI Departure Rwys:", kMcuGreen, 0.0f, 20.0f);
      p.text("AI Arrival Rwys:", kMcuGreen, 0.0f, 40.0f);
      // Texts 0 and 1 hold the departure runways, 2 and 3 the arrival runways. Empty ones are
      // skipped below.
      const std::string dep1 = runway_answer(active_runway_texts[0]);
      const std::string dep2 = runway_answer(active_runway_texts[1]);
      const std::string arr1 = runway_answer(active_runway_texts[2]);
      const std::string arr2 = runway_answer(active_runway_texts[3]);
      if (!dep1.empty()) p.text(dep1, kMcuPink, 160.0f, 20.0f);
      if (!dep2.empty()) p.text("," + dep2, kMcuPink, 185.0f, 20.0f);
      if (!arr1.empty()) p.text(arr1, kMcuPink, 160.0f, 40.0f);
      if (!arr2.empty()) p.text("," + arr2, kMcuPink, 185.0f, 40.0f);
    }
  }
  // The entry is edited after the keys have been handled, so ENTER acts on the text of the
  // previous draw while new characters show in this one.
  mcu_edit_entry();
  mcu_draw_entry_line(p);
}

// ---------------------------------------------------------------------------------------------
void mcu_to_page(DisplayState*, Graphics* g) {
  McuPainter p(g);
  // A full draw writes the whole page. Any other call refreshes only the bearing and clock line
  // and then returns.
  const bool full = display_refresh_tick == 0 || mcu_redraw == 1;
  const bool active = has_active_waypoint();
  const int32_t last = route_last();
  // Without an active waypoint the title counts from 0, and leg stays null, so each use of it
  // below is guarded.
  const int32_t n = active_wpt_index == 999 ? 0 : active_wpt_index;
  const RouteLeg* leg = active ? &active_route[active_wpt_index] : nullptr;
  const std::string ident = leg ? leg->ident : std::string();

  // Only the strip of the clock line is blanked, so the new digits do not lie over the old ones
  // and the other lines remain.
  if (!full && sim_second_flag == 1) p.fill_black(0.0f, 24.0f, 250.0f, 14.0f);

  if (full) {
    std::string title;
    // On the last leg the title carries the airport elevation. A VOR or NDB on the way shows its
    // frequency instead, if it has one.
    if (n == active_route_last) {
      title = format_label(64, "TO:   %-5s %-6s %d/%d", mcu_cut(ident, 5).c_str(),
                           mcu_cut(route_airport_elevation, 6).c_str(), n, active_route_last);
    } else if (leg && (leg->type == "VOR" || leg->type == "NDB") && !leg->frequency.empty()) {
      title = format_label(64, "TO:   %-7s%-8s%d/%d", ident.c_str(), leg->frequency.c_str(), n, active_route_last);
    } else {
      title = format_label(64, "TO:   %-15s%d/%d", ident.c_str(), n, active_route_last);
    }
    p.text(title, kMcuAmber, 0.0f, 0.0f);
    if (leg && n != active_route_last && leg->flyover != 0) {
      // The mark is placed behind the ident at 8 units a character: five characters put it at 96.
      p.text("(FO)", kMcuPink, 56.0f + 8.0f * static_cast<float>(ident.size()), 0.0f);
    }
    if (active) p.text(format_label(40, "DIST: %-4.1f NM", dist_to_active_wpt), kMcuGreen, 0.0f, 12.0f);
  }

  // The clock line: on a full draw and on every counted second.
  {
    int32_t h = 0, m = 0, s = 0;
    // The value -99.0 means there is no flight time, and the clock stays at 00:00:00. Otherwise
    // 3725 seconds give 01:02:05, and a negative time counts as zero.
    if (active && flight_time_seconds != -99.0) {
      const int32_t total = std::max(saturate_i32(flight_time_seconds), 0);
      h = total / 3600;
      m = total % 3600 / 60;
      s = total % 60;
    }
    // The space after \xB0 is needed: a hex escape takes in every hex digit that follows it.
    p.text(format_label(64, "BRG:  %03.0f\xB0       [%02d:%02d:%02d]", bearing_to_active_wpt, h, m, s), kMcuGreen,
           0.0f, 24.0f);
    // Cleared once the line is drawn, so the strip is not blanked again until the flag is next
    // set.
    sim_second_flag = 0;
  }
  if (!full) return;

  p.text(format_label(40, "ETE:  %02d:%02d (%02d:%02d)", saturate_i32(ete_active_wpt_hours),
                      saturate_i32(ete_active_wpt_minutes), saturate_i32(ete_active_wpt_real_hours),
                      saturate_i32(ete_active_wpt_real_minutes)),
         kMcuGreen, 0.0f, 36.0f);

  if (active && last >= 0) {
    const RouteLeg& dest = active_route[last];
    double dist = dist_to_destination;
    // Without LNAV the distance is the great circle from the aircraft straight to the destination.
    // Only the distance is used from this call; the bearing printed is bearing_to_destination in
    // both cases.
    if (lnav_engaged != 1) {
      double brg = 0.0;
      great_circle_dist_brg(aircraft_lat, aircraft_lon, dest.lat, dest.lon, dist, brg);
    }
    p.text(format_label(64, "%s:%4.0f/%03.0f\xB0 %02d:%02d(%02d:%02d)", mcu_cut(dest.ident, 11).c_str(), dist,
                        bearing_to_destination, saturate_i32(ete_destination_hours),
                        saturate_i32(ete_destination_minutes), saturate_i32(ete_destination_real_hours),
                        saturate_i32(ete_destination_real_minutes)),
           kMcuAmber, 0.0f, 48.0f);
  }

  if (lnav_engaged == 1) p.text(format_label(40, "LNAV(%s)", ident.c_str()), kMcuAmber, 0.0f, kMcuStatusY);
  if (vnav_engaged == 1) p.text("VNAV", kMcuAmber, 105.0f, kMcuStatusY);
  const int32_t guided = guided_hold();
  // A guided hold number of 0 or less means no hold, and hold_list is not read then.
  const int32_t hold_leg = guided > 0 ? hold_list[guided].active_leg : 0;
  if (hold_leg >= 1) {
    // The hold name needs a leg inside the route and route_state below 4. If either fails, this
    // place stays blank, because a guided hold also keeps the direct-turn text away.
    if (route_state < 4 && hold_leg <= last) {
      p.text(format_label(40, "HOLD(%s) ", active_route[hold_leg].ident.c_str()), kMcuAmber, 145.0f, kMcuStatusY);
    }
  } else if (direct_turn_direction != 0 && lnav_engaged == 1) {
    double turn = 0.0;
    // The angle is measured in the direction of the turn. Heading 30 and bearing 350 with
    // direction 1 give -320, corrected to 40 degrees; in the other direction the same pair gives
    // 320.
    if (direct_turn_direction == 1) {
      turn = heading_magnetic - bearing_to_active_wpt;
    } else {
      turn = bearing_to_active_wpt - heading_magnetic;
    }
    if (turn < 0.0) turn += 360.0;
    p.text(format_label(40, "DCTTO (%3.0fD)", turn), kMcuAmber, 145.0f, kMcuStatusY);
  }
}

}  // namespace vyr

namespace vyr {

// Puts the file's only own state back to no plan loaded, so no row is marked until a plan is
// loaded from the page again.
void reset_mcu_pages_plan_globals() {
  fpln_loaded_plan = 0;
}

}  // namespace vyr

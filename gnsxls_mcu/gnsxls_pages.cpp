/*
 * Draws one frame of the page held in gnsxls_page and, in the same pass, applies the line key
 * pressed since the last frame. draw_gnsxls_frame picks the page function. The pages written here
 * first step the line states from gnsxls_lsk and then draw from those states, so a press shows in
 * the frame that handles it. A GnsxlsPageText scales the drawing to the design grid and adds the
 * key markers when it is destroyed. The line states, gnsxls_entry, mod_wpt_index and
 * gnsxls_list_mode are globals that carry a selection from frame to frame. The key flags are
 * cleared after the page has run.
 */
#include "gnsxls_mcu/gnsxls_pages.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/leg_intents.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "flightplan/sim_handover.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "guidance/flight_log.h"
#include "guidance/radio_tuning.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/nearby_lists.h"

namespace vyr {

namespace gp = gdiplus;

// Catalogue number of the stored plan last loaded from the list, shown in the caption of the
// stored plan view; 0 until one has been loaded.
int32_t gnsxls_stored_fpl_index = 0;
// Six dashes stand for "none chosen" in the names and airports of these pages. The code compares
// against exactly this text, so an empty string would count as a chosen name.
std::string gnsxls_sid_name = "------";
int32_t sid_legs_built = 0;
int32_t gnsxls_airport_not_found = 0;
// The number of the page that shows "FLIGHT PLAN FULL" in place of its caption; 0 none. Storing
// the page rather than a flag lets draw_gnsxls_frame drop the notice once another page is up.
int32_t gnsxls_plan_full_page = 0;
int32_t gnsxls_mod_pending_page = 0;
// Cleared when a procedure page starts drawing and set when a list item stands under the cursor,
// so 1 means that gnsxls_entry was filled from the list in this frame.
int32_t gnsxls_cursor_item_shown = 0;
std::string gnsxls_star_name = "------";
int32_t star_legs_built = 0;

namespace {

// Page coordinates are given on this grid and scaled to the real pixel size by
// GnsxlsPageText::grid_transform.
constexpr int32_t kGridW = 495;
// The ident column of the flight-plan rows ends where the fly-over mark stands.
constexpr float kFplIdentRight = 240.0f;
constexpr int32_t kGridH = 400;

using PageText = GnsxlsPageText;

int32_t& ls(int32_t n) { return gnsxls_ls(n); }

void open_entry() {
  gnsxls_entry_open = 1;
  gnsxls_entry_clear_pending = 1;
}

// --- FLIGHT PLAN page ---

// The line-key step of the FLIGHT PLAN page; no_sixth_row: 4L goes straight to "DEPART?".
void fpl_line_key_step(bool no_sixth_row) {
  // The key's state is kept in `before` ahead of clear_gnsxls_line_keys, so the next state follows
  // from the old one whatever that call does to the line states.
  const int32_t k = gnsxls_lsk;
  if (k < 1 || k > 10) return;
  // Pressing a line key withdraws a "DELETE?" that was waiting for confirmation, even when it is
  // the key of the same row.
  gnsxls_delete_pending = 0;
  const int32_t before = ls(k);
  const bool mode1 = gnsxls_fpl_mode == 1;
  switch (k) {
    case 1:
      clear_gnsxls_line_keys();
      if (before == 0) {
        ls(1) = 1;
        open_entry();
      } else {
        gnsxls_entry_open = 0;
      }
      break;
    case 2:
    case 3:
      clear_gnsxls_line_keys();
      // Keys 2 and 3 each serve two rows: the first press takes the upper row, the second the
      // lower one, the third lets go. Two presses of key 2 give state 2, which fpl_row_selected
      // reads as row 2. Both row states open the entry for typing.
      ls(k) = before == 0 ? 1 : before == 1 ? 2 : 0;
      if (ls(k) != 0) open_entry();
      else gnsxls_entry_open = 0;
      break;
    case 4:
      clear_gnsxls_line_keys();
      if (before == 0) {
        if (no_sixth_row) {
          // State 1 would select the sixth row and open the entry on a row that does not exist, so
          // the key skips to state 2, the "DEPART?" prompt.
          ls(4) = 2;
          gnsxls_entry_open = 0;
          gnsxls_entry_clear_pending = 0;
        } else {
          ls(4) = 1;
          open_entry();
        }
      } else if (before == 1) {
        // State 2 of key 4 is a prompt and not a row, so the entry opened by state 1 is closed
        // again, together with its clear flag.
        ls(4) = 2;
        gnsxls_entry_open = 0;
        gnsxls_entry_clear_pending = 0;
      } else {
        gnsxls_entry_open = 0;
      }
      break;
    case 5:
      clear_gnsxls_line_keys();
      ls(5) = before == 0 ? 1 : before == 1 ? 2 : 0;
      if (ls(5) == 0) gnsxls_entry_open = 0;
      break;
    case 6:
      if (before == 2) {
        clear_gnsxls_line_keys();
        ls(6) = 0;
      } else {
        ls(6) = before + 1 > 2 ? 0 : before + 1;
      }
      break;
    case 7:
    case 8: ls(k) = before == 0 ? 1 : before == 1 ? 2 : 0; break;
    case 9:
      clear_gnsxls_line_keys();
      // In mode 1 the save prompt is boxed at state 2, so a single press goes from 0 straight to 2
      // and the next one back to 0. In the other mode states 1 and 2 are needed for the two rows
      // of the plan list that share this key.
      ls(9) = before == 0 ? (mode1 ? 2 : 1) : before == 1 ? 2 : 0;
      break;
    case 10:
      clear_gnsxls_line_keys();
      gnsxls_entry_open = 0;
      ls(10) = before == 0 ? 1 : before == 1 ? 2 : 0;
      // Selecting the key puts the column back to the default. fpl_prompts adds a "?" to the
      // heading when the column differs from the default, so the question mark appears after the
      // column has been changed with the key selected.
      if (mode1 && ls(10) != 0) gnsxls_fpl_column = gnsxls_fpl_column_default;
      break;
    default: break;
  }
}

// Maps the six rows to keys 1 to 4: row 0 has key 1 to itself, rows 1 and 2 share key 2, rows 3
// and 4 share key 3, and row 5 is the first state of key 4. State 2 of key 4 is missing here
// because it belongs to "DEPART?".
bool fpl_row_selected(int32_t row) {
  switch (row) {
    case 0: return ls(1) == 1;
    case 1: return ls(2) == 1;
    case 2: return ls(2) == 2;
    case 3: return ls(3) == 1;
    case 4: return ls(3) == 2;
    case 5: return ls(4) == 1;
    default: return false;
  }
}


// The right-hand column of leg idx of the ACTIVE FPL view.
void fpl_right_column(PageText& t, int32_t idx, float y) {
  // Column 1 is the time to go, 2 the time of arrival, 3 the distance and anything else the
  // altitude. The same fallback to altitude is used for the heading in fpl_prompts, so heading and
  // values agree for an out-of-range column.
  const RouteLeg& leg = active_route[idx];
  const int32_t col = gnsxls_fpl_column;
  // A DISCO or THEN row lies nowhere: no time or distance is shown for it.
  if ((col >= 1 && col <= 3) && !leg_has_position(leg)) return;
  if (col == 1 || col == 2) {
    // The dashes stay unless the checks below pass. The time is taken along the great circle
    // straight from the aircraft to this leg, not summed over the legs between: 120 miles at an
    // airspeed of 240 give 120 / 240 * 60 = 30 minutes.
    std::string s = "------";
    // A true airspeed of zero or below would make the time endless: it shows as no time.
    if (ground_speed > 50.0 && true_airspeed > 0.0) {
      double d = 0.0, b = 0.0;
      great_circle_dist_brg(aircraft_lat, aircraft_lon, leg.lat, leg.lon, d, b);
      const double m = d / true_airspeed * 60.0;
      // A position or speed that is not a number, or a time too large to be formatted sensibly,
      // leaves the dashes in place.
      if (std::isfinite(m) && m >= 0.0 && m < 6000000.0) {
        if (col == 1) {
          s = gnsxls_duration_text(m, "------");
        } else {
          s = gnsxls_clock_after(m, disp_eta_local_time != 1);
        }
      }
    }
    t.text(300, y, s, kGnsxlsCyan);
  } else if (col == 3) {
    double d = 0.0, b = 0.0;
    // The active leg is measured from the aircraft and the others from the leg before them. Leg 0
    // has no leg before it, so it also takes the aircraft; without that test the next branch would
    // read index -1.
    if (idx == active_wpt_index || idx < 1) {
      great_circle_dist_brg(aircraft_lat, aircraft_lon, leg.lat, leg.lon, d, b);
    } else if (leg_has_position(active_route[idx - 1])) {
      great_circle_dist_brg(active_route[idx - 1].lat, active_route[idx - 1].lon, leg.lat, leg.lon, d, b);
    } else {
      // Nothing is measured from a row that lies nowhere.
      t.text(300, y, "----", kGnsxlsGreen);
      return;
    }
    t.text(300, y, format_label(8, "%4.0f", d), kGnsxlsGreen);
  } else {
    // An altitude of -999 means that none is set. The last leg's altitude is drawn yellow, the
    // others cyan.
    const std::string s = leg.altitude == -999.0 ? std::string("-----") : format_label(8, "%5.0f", leg.altitude);
    t.text(300, y, s, idx == active_route_last ? kGnsxlsYellow : kGnsxlsCyan);
  }
}

void fpl_prompts(PageText& t) {
  const int32_t last = active_route_last;
  auto prompt = [&](int32_t x, int32_t y, const char* plain, const char* selected, bool on) {
    if (on) t.boxed(x, y, selected);
    else t.text(static_cast<float>(x), static_cast<float>(y), plain, kGnsxlsWhite);
  };
  prompt(32, 280, "DEPART", "DEPART?", ls(4) == 2);
  // State 2 of key 9 alone does not box the prompt: the route also needs at least three legs and
  // an airport at both ends. The range of `last` is tested first because the final test uses it as
  // an index.
  const bool save_ok = ls(9) == 2 && last >= 2 && last <= kRouteLastMax && active_route[0].type == "APT" &&
                       active_route[last].type == "APT";
  prompt(280, 280, "SAVE FPL", "SAVE FPL?", save_ok);
  prompt(32, 320, "ARRIVE", "ARRIVE?", ls(5) == 1);
  static const char* kHeads[5] = {"ALT", "ETE", "ETA", "DIS", "ALT"};
  // Columns outside 1 to 4 fall back to 4, which keeps the index inside kHeads.
  const int32_t col = gnsxls_fpl_column >= 1 && gnsxls_fpl_column <= 4 ? gnsxls_fpl_column : 4;
  std::string head = kHeads[col];
  if (ls(10) == 1) {
    if (gnsxls_fpl_column != gnsxls_fpl_column_default) head += "?";
    t.boxed(380, 320, head);
  } else {
    t.text(380, 320, head, kGnsxlsWhite);
  }
  prompt(32, 360, "APPROACH", "APPROACH?", ls(5) == 2);
  prompt(200, 360, "LOAD ATC RTE", "LOAD ATC RTE?", ls(10) == 2);
  t.marker(4);
  t.marker(5);
  t.marker(9);
  t.marker(10);
}

void active_fpl_view(PageText& t, int32_t first, int32_t pages) {
  gnsxls_caption(t, 90, 0, format_label(40, "ACTIVE FPL   %d/%d", gnsxls_active_fpl_page, pages), kGnsxlsWhite);
  // Edits from this view go to the active route. Clearing the flag also means that a later switch
  // to mode 2 opens on the plan list and not on a stored plan.
  edit_in_mod_route = 0;
  const int32_t last = active_route_last;
  // The "******" row after the last leg, where a new waypoint is typed; placeholders stay within
  // the route's 201 legs.
  const int32_t star = last + 1 < 0 ? 0 : last + 1;
  if (star <= kRouteLastMax && active_route[star].ident != "******") active_route[star].ident = "******";
  // 999 means that there is no active waypoint; then no rows are drawn, just the caption and the
  // prompts.
  if (active_wpt_index != 999) {
    bool fr_drawn = false, to_drawn = false;
    for (int32_t k = 0; k < 6; ++k) {
      const int32_t idx = first + k;
      // last + 1 is let through because it is the "******" row. The test against kRouteSlots stops
      // a page near the end of a full route from reading past the array.
      if (idx > last + 1 || idx < 0 || idx >= kRouteSlots) continue;
      const RouteLeg& leg = active_route[idx];
      const float y = static_cast<float>(40 + 40 * k);
      // The markers stand at the upper row of each key's pair. The sixth row has none of its own
      // here, since its key 4 gets its marker from fpl_prompts.
      if (k == 0) t.marker(1);
      if (k == 1) t.marker(2);
      if (k == 3) t.marker(3);
      const bool selected = fpl_row_selected(k);
      bool from_row = false, to_row = false;
      if (idx + 1 == active_wpt_index && lnav_engaged == 1) {
        // The track difference taken the short way round; without one (-999) there is no FR mark.
        double diff = -999.0;
        // The FR mark is considered when the aircraft is no farther from the active waypoint than
        // the leg is long; beyond that the leg has not been joined at its start.
        if (leg_length >= dist_to_active_wpt) {
          // Adding 540 before the modulo centres the difference on 180, which makes it right
          // across north. A track of 355 and a bearing of 3 give 892, modulo 360 is 172, less 180
          // is -8, so the difference is 8 and the mark is drawn. Plain subtraction would give 352.
          diff = std::fabs(std::fmod(desired_track - bearing_to_active_wpt + 540.0, 360.0) - 180.0);
          if (!std::isfinite(diff)) diff = -999.0;
        }
        if (diff >= 0.0 && diff <= 10.0) {
          t.text(30, y, "FR", kGnsxlsYellow);
          fr_drawn = true;
          from_row = true;
        }
      }
      if (idx == active_wpt_index && lnav_engaged == 1) {
        t.text(30, y, "TO ", kGnsxlsMagenta);
        to_drawn = true;
        to_row = true;
      }
      const bool proc = leg.segment == "SID" || leg.segment == "SIDSTAR" || leg.segment == "STAR" ||
                        leg.segment == "APPR";
      // Procedure legs are indented to clear the note drawn at x 30: at 19.8 a character a
      // four-character note ends near 109, short of 116. The indent costs one character of the
      // ident, 6 instead of 7 before x 240.
      const int32_t ident_x = proc ? 116 : 96;
      // gnsxls_lsk is set for a single frame, so the entry is seeded from the leg once, on the
      // press. Repeating it in later frames would overwrite what has been typed since.
      if (selected && gnsxls_lsk >= 1 && gnsxls_lsk <= 4) {
        gnsxls_entry = leg.ident;
        gnsxls_selected_active_leg = idx;
        type_into_gnsxls_entry("", 1);
        mod_wpt_index = idx;
      }
      if (gnsxls_entry_open == 1 && selected) {
        t.boxed(ident_x, static_cast<int32_t>(y), gnsxls_entry, 6);
        if (gnsxls_delete_pending == 1) t.text(230, y, "DELETE?", kGnsxlsYellow);
      } else {
        // The note and the FR and TO marks share the place at x 30. Once either mark has been
        // drawn, neither its row nor the rows below show a note.
        if (idx >= 1 && leg.segment == "APPR" && !fr_drawn && !to_drawn) t.text(30, y, leg.proc_note, kGnsxlsWhite);
        const gp::ARGB c = from_row ? kGnsxlsYellow : to_row ? kGnsxlsMagenta : kGnsxlsGreen;
        t.field(static_cast<float>(ident_x), y, leg.ident, kFplIdentRight, c);
        if (leg.flyover == 1 && idx >= 1) t.text(240, y, "F", kGnsxlsMagenta);
        if (idx >= 1 && idx <= last) fpl_right_column(t, idx, y);
      }
      // Leg 0 gets no right-hand column, so its row has room for the destination. It is shown as
      // long as no plan file is loaded and no procedure has been inserted. Leg 0 can only be the
      // first row, hence the fixed y of 40.
      if (idx == 0 && leg.ident != "---" && fpl_file_loaded == 0 && active_procedure_inserted == 0 && last >= 1 &&
          last < kRouteSlots) {
        t.text(240, 40, "-", kGnsxlsGreen);
        t.text(280, 40, active_route[last].ident, kGnsxlsGreen);
      }
    }
  }
  fpl_prompts(t);
}

// --- DIRECT page ---

void rebuild_closest_airports() {
  // Two lists age separately: the wide one is rebuilt after 200 miles of travel from where it was
  // built, the near one after 50 miles or when DIRECT is pressed. A build latitude equal to
  // nearby_never_built forces the first build and skips the distance from a position that means
  // nothing.
  double d = 0.0, b = 0.0;
  bool wide = nearby_airports_600_build_lat == nearby_never_built;
  if (!wide) {
    great_circle_dist_brg(aircraft_lat, aircraft_lon, nearby_airports_600_build_lat, nearby_airports_600_build_lon,
                          d, b);
    wide = d > 200.0;
  }
  if (wide) build_nearby_airports_600(aircraft_lat, aircraft_lon);
  bool near = nearby_airports_build_lat == nearby_never_built || gnsxls_key_direct == 1;
  if (!near) {
    great_circle_dist_brg(aircraft_lat, aircraft_lon, nearby_airports_build_lat, nearby_airports_build_lon, d, b);
    near = d > 50.0;
  }
  // Without a rebuild the nine entries stay as they are, so the bearings and distances on the page
  // are those of the last rebuild and not of the present position.
  if (!near) return;
  build_nearby_airports(aircraft_lat, aircraft_lon);
  NavRecord* e = gnsxls_closest_airports;
  // Distance 9999 marks an unused entry that a nearer airport will replace. With fewer than nine
  // airports the rest keep an empty ident and this distance, and the sort puts them at the low
  // indexes, the bottom rows of the page.
  for (int32_t i = 1; i <= 9; ++i) {
    e[i] = NavRecord{};
    e[i].distance = 9999.0;
    e[i].bearing = 9999.0;
  }
  int32_t far = 1;
  const int32_t n = nearby_airports_count < nearby_airports_capacity ? nearby_airports_count : nearby_airports_capacity;
  for (int32_t a = 1; a <= n; ++a) {
    const NavRecord& apt = nearby_airports[a];
    great_circle_dist_brg(aircraft_lat, aircraft_lon, apt.latitude, apt.longitude, d, b);
    // Values below 0.5 go up by a full turn, so north reads 360 and not 000: 0.3 becomes 360.3 and
    // prints as "360". A true bearing of 10 with a variation of 15 gives -5 and so 355.
    double mag = b - magnetic_variation;
    if (mag < 0.5) mag += 360.0;
    // `far` is the index of the farthest of the nine entries kept so far. An airport nearer than
    // that one takes its place, and the scan below finds the new farthest before the next airport
    // is compared, so the nine nearest remain at the end.
    if (e[far].distance > d) {
      set_text(e[far].ident, apt.ident);
      e[far].latitude = apt.latitude;
      e[far].longitude = apt.longitude;
      e[far].distance = d;
      e[far].bearing = mag;
    }
    far = 1;
    for (int32_t i = 2; i <= 9; ++i) {
      if (e[i].distance > e[far].distance) far = i;
    }
  }
  // Sorts farthest first, so entry 9 ends as the nearest. After a swap the scan starts again at 1,
  // which is cheap for nine entries, and equal distances are not swapped, so it comes to an end.
  // Entry 0 is the scratch place of the swap and is not drawn.
  for (int32_t k = 1; k <= 8;) {
    if (e[k + 1].distance > e[k].distance) {
      e[0] = e[k];
      e[k] = e[k + 1];
      e[k + 1] = e[0];
      k = 1;
    } else {
      ++k;
    }
  }
}

void closest_view(PageText& t) {
  gnsxls_caption(t, 70, 0, format_label(40, "DIR CLOSEST ARP %d/%d", gnsxls_direct_list_page, gnsxls_direct_list_pages),
                 kGnsxlsWhite);
  // The rebuild has to come before the line keys, because a key press copies an ident from the
  // entries into gnsxls_entry.
  rebuild_closest_airports();
  const int32_t k = gnsxls_lsk;
  if (k >= 1 && k <= 5) {
    const int32_t before = ls(k);
    const int32_t upper = 11 - 2 * k;  // entries 9, 7, 5, 3, 1
    if (before == 0) {
      clear_gnsxls_line_keys();
      ls(k) = 1;
      gnsxls_entry = gnsxls_closest_airports[upper].ident;
    } else if (before == 1 && k < 5) {
      // Key 5 has one row and is kept out of this second step: its upper entry is 1, so upper - 1
      // would be entry 0, the scratch place of the sort. For key 1 the two steps take entries 9
      // and 8.
      clear_gnsxls_line_keys();
      ls(k) = 2;
      gnsxls_entry = gnsxls_closest_airports[upper - 1].ident;
    } else {
      ls(k) = 0;
    }
  }
  for (int32_t row = 0; row < 9; ++row) {
    const NavRecord& e = gnsxls_closest_airports[9 - row];
    const int32_t y = 40 + 40 * row;
    const int32_t key = row / 2 + 1;
    const bool selected = ls(key) == (row % 2 == 0 ? 1 : 2);
    if (selected) {
      t.boxed(120, y, gnsxls_entry, 6);
      // The box holds the ident alone, so the figures are drawn separately near their place in the
      // unselected line: 120 plus nine characters of 19.8 is 298.
      t.text(304, static_cast<float>(y), format_label(16, "%03.0f/%4.0f", e.bearing, e.distance), kGnsxlsGreen);
    } else {
      t.text(120, static_cast<float>(y), format_label(40, "%-8s %03.0f/%4.0f", e.ident.c_str(), e.bearing, e.distance),
             kGnsxlsGreen);
    }
  }
  for (int32_t m = 1; m <= 5; ++m) t.marker(m);
}

void direct_select(int32_t idx) {
  // Makes a leg the one being edited: mod_wpt_index tells leg_list_view which row to box, and the
  // entry starts with the leg's ident. An index outside the route array changes nothing, so the
  // former selection stays.
  if (idx < 0 || idx >= kRouteSlots) return;
  mod_wpt_index = idx;
  gnsxls_entry = mod_route[idx].ident;
  type_into_gnsxls_entry("", 1);
}

void direct_line_keys(int32_t first) {
  // Turns a key into the two legs it stands for. The first key of a side has one leg, the others
  // two, and the right side starts nine legs later. With first = 1, key 3 gives upper 1 + 6 - 3 =
  // 4 and lower 5; key 8 gives 13 and 14.
  const int32_t n = gnsxls_lsk;
  if (n < 1 || n > 10) return;
  const bool right = n > 5;
  const int32_t j = right ? n - 5 : n;
  const int32_t base = first + (right ? 9 : 0);
  const int32_t upper = j == 1 ? base : base + 2 * j - 3;
  const int32_t lower = j == 1 ? base : base + 2 * j - 2;
  const int32_t side0 = right ? 5 : 0;
  auto clear_side_others = [&]() {
    for (int32_t q = 1; q <= 5; ++q) {
      if (q != j) ls(side0 + q) = 0;
    }
  };
  auto clear_all_others = [&]() {
    for (int32_t q = 1; q <= 10; ++q) {
      if (q != n) ls(q) = 0;
    }
  };
  int32_t& st = ls(n);
  // A key whose upper leg lies beyond the last leg does not step its state; key 1 is exempt so
  // that it works on a route without further legs. For the other keys the code further down merely
  // repeats a selection already made.
  const bool acts = n == 1 || upper <= mod_route_last;
  if (acts) {
    if (j == 1) {
      if (st == 0) {
        st = 1;
        open_entry();
        if (right) clear_all_others();
        else clear_side_others();
        direct_select(upper);
      } else {
        st = 0;
        gnsxls_entry_open = 0;
      }
    } else if (st == 0 || st == 1) {
      st = st + 1;
      open_entry();
      clear_side_others();
      direct_select(st == 1 ? upper : lower);
    } else {
      st = 0;
      gnsxls_entry_open = 0;
    }
    return;
  }
  if (j == 1) {
    if (st == 1) {
      clear_all_others();
      if (gnsxls_entry_open == 1) direct_select(upper);
    }
    return;
  }
  if (st == 1 || st == 2) {
    clear_side_others();
    if (gnsxls_entry_open == 1) direct_select(st == 1 ? upper : lower);
  }
}

void leg_list_view(PageText& t, int32_t first) {
  // The keys run before anything is drawn, so the row chosen by this press is boxed in the same
  // frame.
  direct_line_keys(first);
  gnsxls_caption(t, 90, 0, format_label(40, "DIRECT %d/%d", gnsxls_direct_list_page, gnsxls_direct_list_pages),
                 kGnsxlsWhite);
  const int32_t last = mod_route_last;
  if (first > last + 1) return;
  int32_t row = 0;
  for (int32_t idx = first; idx <= first + 17 && idx <= last + 1 && idx < kRouteSlots && row < 18; ++idx) {
    const RouteLeg& leg = mod_route[idx];
    if (leg.ident == "---") continue;
    const bool right = row >= 9;
    const int32_t y = 40 + 40 * (row % 9);
    ++row;
    // The heights of the rows at which the five keys of a side point, the upper row of each pair.
    static const int32_t kMarkY[5] = {40, 80, 160, 240, 320};
    for (int32_t m = 0; m < 5; ++m) {
      if (y == kMarkY[m]) t.marker(m + 1);
    }
    const int32_t ident_x = right ? 310 : 90;
    const int32_t to_x = right ? 240 : 30;
    if (mod_wpt_index == idx && gnsxls_entry_open == 1) {
      t.boxed(ident_x, y, gnsxls_entry);
      t.text(static_cast<float>(to_x), static_cast<float>(y), "TO ", kGnsxlsMagenta);
      if (gnsxls_key_direct == 1) {
        const int32_t key = y == 80 ? 2 : y == 160 ? 3 : y == 240 ? 4 : y == 320 ? 5 : 0;
        // On the frame of the DIRECT press the leg already selected gets the first state of its
        // key, as if that key had been pressed. The next press then goes on to the lower leg
        // instead of choosing the same one again. Rows that are not the upper one of a pair are
        // skipped.
        if (key != 0) ls(key + (right ? 5 : 0)) = 1;
      }
    } else {
      // The left column ends at 240, where the "TO " of the right column starts, and the right
      // column may run to the edge of the grid: (495 - 310) / 19.8 leaves room for nine characters
      // there.
      t.field(static_cast<float>(ident_x), static_cast<float>(y), leg.ident, right ? static_cast<float>(kGridW) : 240.0f,
              kGnsxlsGreen);
    }
    // The row for a new waypoint ends the list, so whatever lies beyond it in the array is not
    // shown.
    if (leg.ident == "******") break;
  }
}


// --- FLIGHT PLAN LIST and stored plan views ---

// Catalogue entry whose file could not be read at the last ENTER; 0 none.
int32_t gnsxls_unreadable_plan = 0;

void plan_list_view(PageText& t) {
  gnsxls_caption(t, 45, 0, format_label(40, "FLIGHT PLAN LIST %d/%d", gnsxls_plan_list_page, stored_plan_pages),
                 kGnsxlsWhite);
  // Eight plans a page, counted from 1: page 2 starts at 2 * 8 - 7 = 9. The product is taken in 64
  // bits and then clamped, so an extreme page number cannot overflow.
  const int64_t first64 = static_cast<int64_t>(gnsxls_plan_list_page) * 8 - 7;
  const int32_t first = first64 < 1 ? 1 : first64 > kStoredPlanSlots ? kStoredPlanSlots : static_cast<int32_t>(first64);
  stored_plan_index = first;
  if (gnsxls_lsk != 0) {
    // A second choice that names a row past the catalogue's end selects nothing.
    const int32_t r = stored_plan_count - first;
    static const int32_t kRow[4] = {1, 3, 5, 7};
    for (int32_t q = 0; q < 4; ++q) {
      if (ls(7 + q) == 2 && r < kRow[q]) ls(7 + q) = 0;
    }
  }
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t n = first + k;
    if (n > stored_plan_count || n >= kStoredPlanSlots) continue;
    const StoredFlightPlan& e = stored_flight_plans[n];
    const float y = static_cast<float>(80 + 40 * k);
    const int32_t key = 7 + k / 2;
    if (k % 2 == 0) t.marker(key);
    bool selected = ls(key) == (k % 2 == 0 ? 1 : 2);
    const bool next_fpl = e.origin == "NEXT FPL";
    if (selected && gnsxls_key_enter == 1 && gnsxls_refuses_active_change()) {
      // The pick would write over another unit's pending modification: the list stays up and says
      // so, as for a plan that cannot be read; the plan in hand is kept.
      clear_gnsxls_line_keys();
    } else if (selected && gnsxls_key_enter == 1) {
      if (load_stored_plan(n) != PlanIntentResult::kDone) {
        // The file has gone or holds no plan: the list stays up and says so; the plan in hand is kept.
        gnsxls_unreadable_plan = n;
        clear_gnsxls_line_keys();
      } else {
        gnsxls_unreadable_plan = 0;
        // From the next frame on edit_in_mod_route makes gnsxls_flight_plan_page show the stored
        // plan view, at its first page. The list is still drawn to its end in this frame.
        gnsxls_stored_fpl_index = n;
        edit_in_mod_route = 1;
        gnsxls_stored_fpl_page = 1;
        clear_gnsxls_line_keys();
        if (mod_route_last == -1) {
          // An empty plan opens ready for typing. gnsxls_lsk_next makes the next frame behave as
          // if key 1 had been pressed, and with state 0 that press selects row 0, the "******" row
          // of an empty route, and opens its entry.
          gnsxls_lsk_next = 1;
          ls(1) = 0;
        }
      }
      // The choice has been dealt with, so the row is drawn plain in this frame too.
      selected = false;
    }
    const std::string number = format_label(8, "%d", n);
    // A long origin or destination is cut with the continues mark before the next column.
    if (!next_fpl) {
      // The origin has room for (220 - 30) / 19.8, nine characters, and the destination for eight.
      t.field(30, y, e.origin, 220, kGnsxlsGreen);
      t.field(220, y, e.destination, 395, kGnsxlsGreen);
      if (selected) t.boxed(400, static_cast<int32_t>(y), number);
      else t.text(395, y, number, kGnsxlsGreen);
    } else if (selected) {
      t.text(30, y, "NEXT FPL", kGnsxlsYellow);
      t.boxed(400, static_cast<int32_t>(y), number);
    } else {
      t.field(220, y, e.destination, 395, kGnsxlsGreen);
    }
  }
  // The notice belongs to the page that lists the plan: paging away hides it and paging back shows
  // it again, until a plan is read or another one fails.
  if (gnsxls_unreadable_plan >= first && gnsxls_unreadable_plan <= first + 7)
    t.text(45, 40, "Unable to load FP", kGnsxlsYellow);
}

// SELECT: the loaded plan becomes the active route.
void select_stored_plan() {
  // Copies the modified route over the active one, then puts the flight state, procedures and
  // airports in order for a new plan. The refusal is tested first so that nothing has been touched
  // when the change is not allowed.
  if (gnsxls_refuses_active_change()) return;
  const int32_t last = mod_route_last;
  // A route of one leg or none has no leg to fly to, so the active route is left alone. The calls
  // at the end of the function still run and the line keys are released.
  if (last >= 1 && last <= kRouteLastMax) {
    for (int32_t i = 0; i <= last; ++i) {
      const RouteLeg& m = mod_route[i];
      RouteLeg& a = active_route[i];
      a.ident = m.ident;
      a.lat = m.lat;
      a.lon = m.lon;
      a.flyover = m.flyover;
      a.type = m.type;
      a.frequency = m.frequency;
      a.proc_note = m.proc_note;
      a.segment = m.segment;
      a.via = m.via;
      a.hold_number = m.hold_number;
      a.speed = m.speed;
      a.course = m.course;
      // Arrival times and altitudes are not taken over from the plan: the time is emptied and the
      // altitude is marked as not set.
      a.ata.clear();
      a.altitude = -999.0;
      a.altitude_set = 0;
    }
    // The aircraft flies from leg 0 to leg 1; the last >= 1 test above is what makes sure leg 1
    // exists.
    active_wpt_index = 1;
    if (lnav_set_en_route_freqs == 1) tune_enroute_radios(2);
    route_state = 3;
    selected_runway = -999;
    descent_ias = descent_ias_ref;
    cruise_ias = cruise_ias_ref;
    wpt_sequenced = 0;
    holds_present = 0;
    hold_list[1].active_leg = 0;
    direct_leg_active = 0;
    active_wpt_lat = active_route[1].lat;
    active_wpt_lon = active_route[1].lon;
    active_route_last = last;
    payload_refresh_done = 0.0;
    fuel_reserve = 0.0;
    takeoff_time_text = "-----";
    mcu_entry.clear();
    dest_airport_setup = 1;
    active_route_from_ppos = 0;
    ls(10) = 0;
    // Mode 1 brings up the ACTIVE FPL view in the next frame, where the page count is worked out
    // again from the active waypoint.
    gnsxls_fpl_mode = 1;
    gnsxls_active_fpl_pages = (active_route_last + 5) / 6;
    gnsxls_active_fpl_page = 1;
    // Names from the former plan must not survive into the new one. This has to stay ahead of the
    // airport blocks below, which fill in dest_ident and origin_ident; after them it would wipe
    // both.
    for (std::string* text : {&sid_name, &sid_transition, &star_name, &star_transition, &arr_runway, &dep_runway,
                              &dest_ident, &origin_ident, &approach_name, &approach_transition, &pending_sid_name,
                              &pending_sid_transition, &pending_star_name, &pending_star_transition,
                              &pending_approach_name, &pending_approach_transition, &pending_arr_runway,
                              &pending_dep_runway, &arr_airport_ident, &dep_airport_ident}) {
      *text = "------";
    }
    RouteLeg& dest = active_route[active_route_last];
    if (dest.type == "APT") {
      dest_ident = dest.ident;
      // The slot numbers tie in with draw_procedure_page: the ARRIVAL page reads slot 2 and the
      // DEPARTURE page slot 1, so the destination goes to 2 and the origin further down to 1. The
      // dashes given to the list builders mean that no runway or transition is chosen yet.
      load_airport_slot(dest_ident, 2);
      set_route_airport(dest.ident, 2);
      build_star_list("------", "------");
      vnav_target_lat = dest.lat;
      vnav_target_lon = dest.lon;
      // The copy loop set this altitude to -999, so the descent target has to be written after it.
      dest.altitude = vnav_target_alt;
      vnav_target_index = active_route_last;
      cruise_altitude = plan_cruise_altitude;
      cruise_altitude_plan(plan_cruise_altitude > 0 ? plan_cruise_altitude : 0, 0);
      if (load_fuel_on_flight_plan_load == 1 && planned_fuel > 0.0) load_fuel_into_tanks(planned_fuel);
      mcu_selected_leg = 1;
      dest_arrival_actions_done = 0;
      // Below a ground speed of 5 a new flight is assumed to begin, and the phase, log and clock
      // start over. A plan selected in flight keeps them running.
      if (ground_speed < 5.0) {
        flight_phase = -1;
        flight_log_update(0);
        flight_clock_last = -99.0;
        flight_time_seconds = 0.0;
      }
    }
    if (active_route[0].type == "APT") {
      origin_ident = active_route[0].ident;
      load_airport_slot(origin_ident, 1);
      build_sid_list("------", "------");
      set_route_airport(origin_ident, 0);
      mcu_apt_elevation = loaded_airport_elevation;
      mcu_apt_ident = loaded_airport_ident;
    }
    settle_selected_plan();
  }
  gnsxls_active_route_changed();
  clear_gnsxls_line_keys();
}

void stored_plan_view(PageText& t, int32_t first, int32_t pages) {
  gnsxls_stored_fpl_pages = pages;
  gnsxls_caption(t, 30, 0,
                 format_label(40, "FLIGHT PLAN %d  %d/%d", gnsxls_stored_fpl_index, gnsxls_stored_fpl_page, pages),
                 kGnsxlsWhite);
  const int32_t last = mod_route_last;
  const int32_t star = last + 1 < 0 ? 0 : last + 1;
  if (star <= kRouteLastMax && mod_route[star].ident != "******") mod_route[star].ident = "******";
  for (int32_t k = 0; k < 6; ++k) {
    const int32_t idx = first + k;
    if (idx > last + 1 || idx < 0 || idx >= kRouteSlots) continue;
    const RouteLeg& leg = mod_route[idx];
    const float y = static_cast<float>(40 + 40 * k);
    if (k == 0) t.marker(1);
    if (k == 1) t.marker(2);
    if (k == 3) t.marker(3);
    const bool selected = fpl_row_selected(k);
    if (selected) {
      if (gnsxls_lsk >= 1 && gnsxls_lsk <= 4) {
        gnsxls_entry = leg.ident;
        type_into_gnsxls_entry("", 1);
      }
      // mod_wpt_index follows the selected row in each frame, not just on the press, so an edit
      // lands on the leg that is boxed.
      mod_wpt_index = idx;
    }
    const bool proc = leg.segment == "SID" || leg.segment == "SIDSTAR" || leg.segment == "STAR" ||
                      leg.segment == "APPR";
    const int32_t ident_x = proc ? 116 : 96;
    if (leg.segment == "APPR") t.text(30, y, leg.proc_note, kGnsxlsWhite);
    if (gnsxls_entry_open == 1 && selected) {
      t.boxed(ident_x, static_cast<int32_t>(y), gnsxls_entry, 6);
      if (gnsxls_delete_pending == 1) t.text(230, y, "DELETE?", kGnsxlsYellow);
    } else {
      t.field(static_cast<float>(ident_x), y, leg.ident, kFplIdentRight, kGnsxlsGreen);
    }
    if (idx == 0 && last >= 1 && last < kRouteSlots) {
      t.text(240, 40, "-", kGnsxlsGreen);
      t.text(280, 40, mod_route[last].ident, kGnsxlsGreen);
    }
  }
  auto prompt = [&](int32_t x, int32_t y, const char* plain, const char* selected, bool on) {
    if (on) t.boxed(x, y, selected);
    else t.text(static_cast<float>(x), static_cast<float>(y), plain, kGnsxlsWhite);
  };
  prompt(32, 280, "DEPART", "DEPART?", ls(4) == 2);
  prompt(32, 320, "ARRIVE", "ARRIVE?", ls(5) == 1);
  prompt(320, 320, "SELECT", "SELECT?", ls(10) == 1);
  prompt(32, 360, "APPROACH", "APPROACH?", ls(5) == 2);
  t.text(340, 360, "ERASE", kGnsxlsWhite);
  t.marker(4);
  t.marker(5);
  t.marker(10);
  // Left to the end because it clears the line keys and switches the mode, which would otherwise
  // change the prompts halfway through the drawing. ENTER acts just while "SELECT?" is boxed.
  if (ls(10) == 1 && gnsxls_key_enter == 1) select_stored_plan();
}


// --- DEPARTURE page ---

int32_t list_pages(int32_t count, int32_t per_page) { return gnsxls_list_pages(count, per_page); }
void zero_keys(std::initializer_list<int32_t> keys) { gnsxls_zero_keys(keys); }
void cursor_key(int32_t key, int32_t cursor_upper, bool built_stops) {
  gnsxls_cursor_key(key, cursor_upper, built_stops);
}

// Line 6 steps from the airport entry to the runway list and back: the entry opens on the airport,
// the runway list starts again with no runway chosen.
void airport_line_key(const std::string& airport, std::string& runway, int32_t& built,
                      void (*build_runway_list)(std::string), const std::string& name, int32_t& list_page) {
  // With an airport set the states run 0, 1, 2 and then between 1 and 2. Without one there are no
  // runways to list, so the key goes from 1 back to 0, opening and closing the entry.
  int32_t& st = ls(6);
  const bool airport_set = airport != "------";
  if (st == 0) {
    st = 1;
    gnsxls_entry_open = 1;
    gnsxls_entry_clear_pending = 1;
    gnsxls_entry = airport;
  } else if (st == 1 && airport_set) {
    st = 2;
    // The runway is chosen anew, so the built legs, which depend on it, are given up as well and
    // the list starts at its first page.
    runway = "------";
    built = 0;
    build_runway_list(name);
    list_page = 1;
  } else if (st == 2 && airport_set) {
    st = 1;
    gnsxls_entry_open = 0;
    // While the runway list was up it copied the item under the cursor into gnsxls_entry. State 1
    // makes the title box show gnsxls_entry, so the airport has to be put back or a runway would
    // appear in its place.
    gnsxls_entry = airport;
  } else {
    st = 0;
    gnsxls_entry_open = 0;
  }
}

void departure_line_keys() {
  // The six cursor keys cover the twelve list places in pairs: 3, 4 and 5 take places 1 to 6 in
  // the left column, 8, 9 and 10 take 7 to 12 in the right one. A second press of key 9 gives
  // place 10, the fourth row on the right at y 280.
  const int32_t k = gnsxls_lsk;
  const bool built = sid_legs_built == 1;
  const bool airport_set = gnsxls_departure_airport != "------";
  switch (k) {
    case 3: cursor_key(3, 1, false); zero_keys({4, 5, 2, 1}); break;
    case 4: cursor_key(4, 3, false); zero_keys({3, 5, 2, 1}); break;
    // Keys 5 and 10 double as SELECT and ERASE once the legs are built. A prompt has no lower
    // place, so `built` makes the second press switch it off.
    case 5: cursor_key(5, 5, built); zero_keys({3, 4, 2, 1}); break;
    case 8: cursor_key(8, 7, false); zero_keys({3, 4, 5, 2, 1}); break;
    case 9: cursor_key(9, 9, false); zero_keys({3, 4, 5, 2, 1}); break;
    case 10: cursor_key(10, 11, built); zero_keys({3, 4, 5, 2, 1}); break;
    case 6: {
      airport_line_key(gnsxls_departure_airport, sid_legs_runway, sid_legs_built, build_dep_runway_list, gnsxls_sid_name, gnsxls_departure_list_page);
      zero_keys({1, 2, 3, 4, 5, 7});
      break;
    }
    case 7: {
      zero_keys({1, 2, 3, 4, 5, 6});
      gnsxls_departure_list_page = 1;
      if (!airport_set) break;
      int32_t& st = ls(7);
      if (st != 1) {
        st = 1;
        gnsxls_list_mode = 1;
        gnsxls_sid_name = "------";
        sid_legs_built = 0;
        build_sid_list(sid_legs_runway, sid_legs_transition);
      } else {
        st = 2;
        build_sid_transition_list(gnsxls_sid_name, sid_legs_runway, 0);
        sid_legs_transition = "------";
        sid_legs_built = 0;
      }
      break;
    }
    default: break;
  }
}

// What the DEPARTURE and ARRIVAL pages draw differently: the SID name list hangs below RUNWAY and
// above TRANSITION, the STAR list below TRANSITION; the arrival page shows the first page of its
// runways and built legs only and marks the cursor on every list.
struct ProcedurePage {
  // Index into airport_slots: 1 for the departure airport, 2 for the arrival airport.
  int32_t slot_index;
  const char* title;
  const char* built_title;
  const std::string& airport;
  const std::string& runway;
  const std::string& name;
  const std::string& transition;
  // Read from index 1 up to built_count; entry 0 is not drawn.
  const BuiltLeg* built_legs;
  int32_t built_count;
  bool built;
  // References to the page's own globals, so a page number corrected while drawing stays corrected
  // in the next frame.
  int32_t& page;
  int32_t& pages;
  bool names_upper;          // the name list is on line 7's first state
  bool runway_line_needs_airport;
  bool first_pages_only;     // runway list and built legs start at their first entry
  bool markers_on_every_list;
  int32_t name_list_x;
  bool blank_page_unless_listing;  // paging without a list: one page, and the page kept in range
};

void draw_procedure_page(PageText& t, const ProcedurePage& k) {
  gnsxls_cursor_item_shown = 0;
  const AirportSlot& slot = airport_slots[k.slot_index];
  // The counts are held between 0 and the array capacities before they are used, so a wrong count
  // in the slot can neither give a negative page count nor lead a list past its array.
  const int32_t runways = std::min(std::max(slot.runway_name_count, 0), slot_runway_name_capacity);
  const int32_t names = k.names_upper ? std::min(std::max(slot.sid_name_count, 0), slot_sid_name_capacity)
                                      : std::min(std::max(slot.star_name_count, 0), slot_star_name_capacity);
  const int32_t transitions = std::min(std::max(slot.transition_count, 0), slot_transition_capacity);
  const int32_t legs = std::min(std::max(k.built_count, 0), built_leg_capacity);
  const bool airport_set = k.airport != "------";
  const bool runway_list = ls(6) == 2;
  const bool name_list = ls(7) == (k.names_upper ? 1 : 2);
  const bool transition_list = ls(7) == (k.names_upper ? 2 : 1);
  // The first match below decides the page count: built legs at eight a page go before the lists
  // at twelve. 30 runways give (30 + 11) / 12 = 3 pages. On the ARRIVAL page the count stays as it
  // was when nothing is built or listed and the airport entry is closed.
  int32_t& page = k.page;
  // Every list has at least one page, an empty one too.
  if (k.built) k.pages = list_pages(legs, 8);
  else if (runway_list) k.pages = list_pages(runways, 12);
  else if (name_list) k.pages = list_pages(names, 12);
  else if (transition_list) k.pages = list_pages(transitions, 12);
  else if (k.blank_page_unless_listing) page = k.pages = 1;
  else if (ls(6) == 1) k.pages = 1;
  // Pages past the start tables are not provided for: the arrival list shows its first page.
  if (page < 1 || page > (k.blank_page_unless_listing ? k.pages : 10)) page = 1;

  gnsxls_selection_title(t, k.title, k.airport, page, k.pages);
  auto line = [&](float y, const char* label, const std::string& value, bool open) {
    gnsxls_choice_line(t, y, label, value, open);
  };
  const char* name_label = k.names_upper ? "SID" : "STAR";
  line(40, "RUNWAY", k.runway == "------" ? k.runway : "RW" + k.runway,
       runway_list && (airport_set || !k.runway_line_needs_airport));
  if (k.names_upper) {
    line(80, name_label, k.name, name_list);
    line(120, "TRANSITION", k.transition, transition_list);
  } else {
    line(80, "TRANSITION", k.transition, transition_list);
    line(120, name_label, k.name, name_list);
  }

  if (k.built) {
    gnsxls_caption(t, 53, 160, k.built_title, kGnsxlsWhite);
    // Page 2 of the built legs starts at (2 - 1) * 8 + 1 = 9. Four legs go in the left column and
    // four in the right.
    const int32_t first = k.first_pages_only ? 1 : (page - 1) * 8 + 1;
    for (int32_t i = 0; i < 8 && first + i <= legs; ++i) {
      t.text(i < 4 ? 30.0f : 292.0f, static_cast<float>(200 + 40 * (i % 4)), k.built_legs[first + i].ident,
             kGnsxlsGreen);
    }
    gnsxls_select_erase_prompts(t);
  } else if (runway_list || name_list || transition_list) {
    const int32_t count = runway_list ? runways : name_list ? names : transitions;
    const int32_t drawn = gnsxls_draw_selection_list(
        t, runway_list && k.first_pages_only ? 1 : (page - 1) * 12 + 1, count, runway_list ? 30 : k.name_list_x,
        runway_list ? GnsxlsListKind::kRunway : name_list ? GnsxlsListKind::kName : GnsxlsListKind::kTransition,
        [&](int32_t n) -> const char* {
          // n arrives between 1 and `count`, because gnsxls_draw_selection_list stops before
          // asking for a text outside that range; the arrays are indexed here without a further
          // check.
          if (runway_list) return slot.runway_names[n];
          if (!name_list) return slot.transitions[n].text;
          return k.names_upper ? slot.sid_names[n] : slot.star_names[n];
        });
    // `drawn` limits the markers to keys that have an item to point at.
    if (transition_list || k.markers_on_every_list) gnsxls_list_cursor_markers(t, drawn, ">", "<");
  }
  if (gnsxls_airport_prompt(t, k.airport)) t.marker(7);
  t.marker(6);
}

void gnsxls_departure_page_body(PageText& t) {
  departure_line_keys();
  // The values are matched to the members of ProcedurePage by position, and several neighbours are
  // plain booleans that would swap without an error. A new member has to be added at the same
  // place in this call and in the one for ARRIVAL.
  draw_procedure_page(t, {1, "DEPARTURE", "WAYPOINTS OF SID:", gnsxls_departure_airport, sid_legs_runway, gnsxls_sid_name,
                          sid_legs_transition, sid_built_legs, sid_built_leg_count, sid_legs_built == 1,
                          gnsxls_departure_list_page, gnsxls_departure_list_pages, true, false, false, false, 40,
                          true});
}


// --- ARRIVAL page ---

void arrival_line_keys() {
  const int32_t k = gnsxls_lsk;
  const bool built = star_legs_built == 1;
  const bool airport_set = gnsxls_arrival_airport != "------";
  auto cursor_six = [&](int32_t key, int32_t upper, bool stops) {
    cursor_key(key, upper, stops);
    for (int32_t q : {3, 4, 5, 8, 9, 10}) {
      if (q != key) ls(q) = 0;
    }
  };
  switch (k) {
    case 3: cursor_six(3, 1, false); break;
    case 4: cursor_six(4, 3, false); break;
    case 5: cursor_six(5, 5, built); break;
    case 8: cursor_six(8, 7, false); break;
    case 9: cursor_six(9, 9, false); break;
    case 10: cursor_six(10, 11, built); break;
    case 6: {
      airport_line_key(gnsxls_arrival_airport, star_legs_runway, star_legs_built, build_arr_runway_list, gnsxls_star_name, gnsxls_arrival_list_page);
      zero_keys({3, 4, 5, 7, 8, 9, 10});
      break;
    }
    case 7: {
      if (!airport_set) break;
      int32_t& st = ls(7);
      // The arrival works in the opposite order to the departure: transitions come first, then the
      // STARs for the runway and transition chosen. Each step gives up the choice it is about to
      // offer again, and with it the built legs.
      if (st != 1) {
        st = 1;
        gnsxls_list_mode = 1;
        star_legs_transition = "------";
        star_legs_built = 0;
        build_star_transition_list(gnsxls_star_name, star_legs_runway, 0);
      } else {
        st = 2;
        gnsxls_star_name = "------";
        build_star_list(star_legs_runway, star_legs_transition);
        star_legs_built = 0;
      }
      gnsxls_arrival_list_page = 1;
      // 7 is left out because its new state was set just above and must survive.
      zero_keys({6, 3, 4, 5, 8, 9, 10});
      break;
    }
    default: break;
  }
}

void gnsxls_arrival_page_body(PageText& t) {
  t.right_marker_glyph("<");
  arrival_line_keys();
  draw_procedure_page(t, {2, "ARRIVAL", "WAYPOINTS OF STAR:", gnsxls_arrival_airport, star_legs_runway, gnsxls_star_name,
                          star_legs_transition, star_built_legs, star_built_leg_count, star_legs_built == 1,
                          gnsxls_arrival_list_page, gnsxls_arrival_list_pages, false, true, true, true, 30, false});
}

}  // namespace

// The markers are drawn when `t` is destroyed on return, after the page body, so they lie on top
// of it. The graphics object has to stay alive until then.
void gnsxls_arrival_page(DisplayState* state, gp::Graphics* g) {
  PageText t(state, g);
  gnsxls_arrival_page_body(t);
}

void gnsxls_departure_page(DisplayState* state, gp::Graphics* g) {
  PageText t(state, g);
  gnsxls_departure_page_body(t);
}

void gnsxls_flight_plan_page(DisplayState* state, gp::Graphics* g) {
  PageText t(state, g);
  // Paging of the ACTIVE FPL view: six rows a page from the leg before the active waypoint.
  int32_t pages = 1, first = 0;
  if (active_wpt_index != 999) {
    // Counts the rows from the leg before the active waypoint to the "******" row after the last
    // leg. With 10 as the last leg and 3 active these are legs 2 to 11, 10 rows, so (10 + 5) / 6 =
    // 2 pages.
    const int64_t n = active_route_last == 0 ? 1 : static_cast<int64_t>(active_route_last) - active_wpt_index + 3;
    pages = static_cast<int32_t>(n > 0 ? (n + 5) / 6 : 1);
    if (pages < 1) pages = 1;
    // Page 2 with waypoint 3 active starts at 6 + 3 - 1 = 8. An extreme page number is clamped to
    // kRouteSlots, where the view finds no row to draw.
    const int64_t f = static_cast<int64_t>(gnsxls_active_fpl_page - 1) * 6 + active_wpt_index - 1;
    first = f < 0 ? 0 : f > kRouteSlots ? kRouteSlots : static_cast<int32_t>(f);
  }
  bool no_sixth_row = false;
  if (gnsxls_fpl_mode == 1) {
    // The sixth row is first + 5 and exists up to last + 1, the row for a new waypoint. The answer
    // is needed before the key step, which decides from it whether key 4 stops at a row or goes on
    // to "DEPART?".
    no_sixth_row = active_wpt_index == 999 || first + 5 > active_route_last + 1;
  } else if (gnsxls_fpl_mode == 2) {
    no_sixth_row = edit_in_mod_route == 1 && mod_route_last + 1 < (gnsxls_stored_fpl_page - 1) * 6 + 5;
  }
  fpl_line_key_step(no_sixth_row);
  if (gnsxls_fpl_mode == 1) {
    gnsxls_active_fpl_pages = pages;
    active_fpl_view(t, first, pages);
  } else if (gnsxls_fpl_mode == 2 && edit_in_mod_route == 0) {
    plan_list_view(t);
  } else if (gnsxls_fpl_mode == 2 && edit_in_mod_route == 1) {
    // Legs 0 to last plus the "******" row make last + 2 rows. A last leg of 4 fills one page
    // exactly, 11 / 6 = 1, and 5 needs a second one.
    const int32_t spages = mod_route_last == 0 ? 1 : mod_route_last < 0 ? 1 : (mod_route_last + 2 + 5) / 6;
    const int64_t sfirst = static_cast<int64_t>(gnsxls_stored_fpl_page - 1) * 6;
    stored_plan_view(t, sfirst < 0 ? 0 : sfirst > kRouteSlots ? kRouteSlots : static_cast<int32_t>(sfirst), spages);
  }
}

void gnsxls_direct_page(DisplayState* state, gp::Graphics* g) {
  PageText t(state, g);
  int32_t leg_pages = 0;
  if (mod_route_last == 0) leg_pages = 1;
  else if (mod_route_last > 0) leg_pages = (mod_route_last + 17) / 18;
  // The closest airports form one more page after the legs. With an empty route that is page 1 and
  // the leg list is not reached.
  gnsxls_direct_list_pages = leg_pages + 1;
  if (gnsxls_direct_list_page < 1 || gnsxls_direct_list_page > gnsxls_direct_list_pages) gnsxls_direct_list_page = 1;
  const int32_t p = gnsxls_direct_list_page;
  const int32_t first = p == 1 ? 1 : p * 18 - 17;
  gnsxls_direct_view = p == gnsxls_direct_list_pages ? 2 : 1;
  if (gnsxls_direct_view == 2) closest_view(t);
  else leg_list_view(t, first);
}

void draw_gnsxls_frame(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height) {
  if (hdc == nullptr) return;
  if (state != nullptr) {
    // Stored before a page function runs, because GnsxlsPageText takes its scale from these values
    // when it is constructed.
    state->pixel_width = width;
    state->pixel_height = height;
  }
  auto g = std::make_unique<gp::Graphics>(hdc);
  g->SetSmoothingMode(gp::SmoothingModeHighQuality);
  g->Clear(gp::Color(0x00000000u));
  // Tested after the clear, so a display without power goes blank instead of keeping its last
  // picture. The key flags are not consumed on this path.
  if (display_power == 0) return;
  g->SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  // Emptied before the page runs, so that a page can put a key number in it and have that key
  // handled in the next frame, as plan_list_view does for an empty plan.
  gnsxls_lsk_next = 0;
  switch (gnsxls_page) {
    case 1: gnsxls_flight_plan_page(state, g.get()); break;
    case 7: gnsxls_direct_page(state, g.get()); break;
    case 8: gnsxls_database_wpt_page(state, g.get()); break;
    case 9: gnsxls_navigation_page(state, g.get()); break;
    case 10: gnsxls_departure_page(state, g.get()); break;
    case 11: gnsxls_arrival_page(state, g.get()); break;
    case 12: gnsxls_apch_page(state, g.get()); break;
    case 13: gnsxls_airway_page(state, g.get()); break;
    case 14: gnsxls_save_active_fpl_page(state, g.get()); break;
    case 15: gnsxls_vnav_page(state, g.get()); break;
    case 16: gnsxls_vnav_data_page(state, g.get()); break;
    case 18: gnsxls_holding_pattern_page(state, g.get()); break;
    case 19: gnsxls_plan_page(state, g.get()); break;
    case 20: gnsxls_pilot_entered_wpt_page(state, g.get()); break;
    case 21: gnsxls_offset_wpt_page(state, g.get()); break;
    default: break;  // pages without a page function stay clear
  }
  // The page drew the notice in place of a caption (gnsxls_caption); another page ends it.
  if (gnsxls_plan_full_page != 0 && gnsxls_plan_full_page != gnsxls_page) gnsxls_plan_full_page = 0;
  if (gnsxls_mod_pending_page != 0 && gnsxls_mod_pending_page != gnsxls_page) gnsxls_mod_pending_page = 0;
  // Key presses last for one frame. They are cleared after the page function because the pages
  // test them while drawing; left set, an ENTER would act again in the next frame.
  gnsxls_key_enter = 0;
  gnsxls_key_prev = 0;
  gnsxls_key_next = 0;
  gnsxls_key_direct = 0;
  gnsxls_key_back = 0;
  gnsxls_lsk = gnsxls_lsk_next;
}

void reset_gnsxls_frame(bool main_gauge) {
  // Starts on the FLIGHT PLAN page in mode 2. With edit_in_mod_route at 0 that is the plan list;
  // the flag is cleared for the main gauge alone, and another gauge leaves it as it stands.
  gnsxls_page = 1;
  gnsxls_fpl_mode = 2;
  gnsxls_active_fpl_page = 1;
  gnsxls_plan_list_page = 1;
  if (main_gauge) edit_in_mod_route = 0;
}

// font_ is built from the address of family_, so family_ has to stay declared before font_ in the
// class: members are constructed in the order of their declaration, not in the order written here.
GnsxlsPageText::GnsxlsPageText(DisplayState* state, gp::Graphics* g)
    : state_(state), g_(g), family_(std::string_view("Courier New")),
      font_(&family_, 33.0f, gp::FontStyleBold, gp::UnitPixel) {
  grid_transform();
}

GnsxlsPageText::~GnsxlsPageText() {
  if (g_ == nullptr) return;
  // The page may have left a moved transform behind, and the marker positions are grid positions,
  // so the plain scale comes back first.
  grid_transform();
  for (int32_t k = 1; k <= 10; ++k) {
    if (!markers_[k]) continue;
    const int32_t row = k <= 5 ? k : k - 5;
    static const float kY[6] = {0, 30, 98, 178, 265, 340};
    // A glyph given with the marker wins; otherwise left keys take "<" and right keys the page's
    // own right-hand glyph.
    const char* glyph = glyphs_[k] != nullptr ? glyphs_[k] : k <= 5 ? "<" : right_glyph_;
    text(k <= 5 ? 0 : 460, kY[row], glyph, kGnsxlsWhite);
  }
  g_->ResetTransform();
}

void GnsxlsPageText::grid_transform() {
  if (g_ == nullptr) return;
  const int32_t w = state_ != nullptr ? state_->pixel_width : kGridW;
  const int32_t h = state_ != nullptr ? state_->pixel_height : kGridH;
  // ScaleTransform works on top of the present transform, so without the reset a second call would
  // scale twice. A surface of 990 x 800 gives a factor of 2 both ways; without a state the grid is
  // drawn one to one.
  g_->ResetTransform();
  g_->ScaleTransform(static_cast<float>(w) / kGridW, static_cast<float>(h) / kGridH);
}

void GnsxlsPageText::text(float x, float y, std::string_view s, gp::ARGB colour) {
  if (g_ == nullptr) return;
  gp::SolidBrush brush{gp::Color(colour)};
  g_->DrawString(s, &font_, gp::PointF(x, y), &brush);
}

void GnsxlsPageText::field(float x, float y, std::string_view s, float right, gp::ARGB colour) {
  // Courier New advances 0.6 of its size per character.
  const float advance = 33.0f * 0.6f;
  const float room = right - x;
  // A field from 90 to 240 has room for 150 / 19.8, cut down to 7 characters. Zero is used when
  // the field has no width, since converting a negative number to size_t is undefined.
  const size_t chars = room > 0.0f ? static_cast<size_t>(room / advance) : 0;
  text(x, y, fit_field(s, chars), colour);
}

void GnsxlsPageText::text_sized(float x, float y, std::string_view s, gp::ARGB colour, float size) {
  if (g_ == nullptr) return;
  gp::Font font(&family_, size, gp::FontStyleBold, gp::UnitPixel);
  gp::SolidBrush brush{gp::Color(colour)};
  g_->DrawString(s, &font, gp::PointF(x, y), &brush);
}

void GnsxlsPageText::boxed(int32_t x, int32_t y, std::string_view s, int32_t chars) {
  // The width is counted in characters: at most 40 from the text, then raised to `chars` if that
  // is more, so "KSEA" with 6 gets a box of six. The limit applies to the box; the text itself is
  // not cut.
  int32_t n = static_cast<int32_t>(s.size() < 40 ? s.size() : 40);
  if (chars > n) n = chars;
  draw_entry_box_gnsxls(state_, x, y, g_, n);
  text(static_cast<float>(x), static_cast<float>(y), s, kGnsxlsBlack);
}

int32_t gnsxls_draw_selection_list(GnsxlsPageText& t, int32_t first, int32_t count, int32_t left_x,
                                   GnsxlsListKind kind, const std::function<const char*(int32_t)>& text_of) {
  int32_t drawn = 0;
  for (int32_t i = 0; i < 12; ++i) {
    const int32_t n = first + i;
    // The items are consecutive, so the first number past the end stops the loop, and `drawn` is
    // then the count of filled places.
    if (n < 1 || n > count) break;
    ++drawn;
    const int32_t x = i < 6 ? left_x : 292;
    const int32_t y = 160 + 40 * (i % 6);
    // Cursor places count from 1, so a gnsxls_list_mode of 0 boxes nothing. A place beyond the
    // last item does the same and leaves gnsxls_entry as it was.
    const bool under = i + 1 == gnsxls_list_mode;
    const char* raw = text_of(n);
    std::string item;
    switch (kind) {
      // Padding to three characters keeps the question marks in one column: "16" becomes "RW16 ?"
      // and "16L" becomes "RW16L?".
      case GnsxlsListKind::kRunway: item = format_label(24, under ? "RW%-3s?" : "RW%-3s", raw); break;
      case GnsxlsListKind::kName: item = under ? format_label(24, "%-6s?", raw) : std::string(raw); break;
      case GnsxlsListKind::kTransition: item = format_label(32, under ? "%-5s?" : "%-5s", raw); break;
    }
    if (under) {
      gnsxls_cursor_item_shown = 1;
      // The bare text goes into the entry, without the "RW", the padding or the "?", in each frame
      // that shows the item, so the entry follows the cursor.
      gnsxls_entry = raw;
      t.boxed(x, y, item);
    } else {
      t.text(static_cast<float>(x), static_cast<float>(y), item, kGnsxlsGreen);
    }
  }
  return drawn;
}

void gnsxls_list_cursor_markers(GnsxlsPageText& t, int32_t drawn, const char* left, const char* right) {
  static const int32_t kKeys[6] = {3, 4, 5, 8, 9, 10};
  for (int32_t q = 0; q < 6; ++q) {
    // A key gets its marker when the upper of its two places is filled. Five items mark keys 3, 4
    // and 5, although key 5 then has no item at its lower place.
    if (drawn >= 2 * q + 1) t.marker(kKeys[q], q < 3 ? left : right);
  }
}

void gnsxls_selection_title(GnsxlsPageText& t, const char* title, const std::string& airport, int32_t page,
                            int32_t pages) {
  t.text(32, 0, title, kGnsxlsWhite);
  if (gnsxls_ls(6) == 1) t.boxed(232, 0, gnsxls_entry);
  else t.text(230, 0, airport, kGnsxlsYellow);
  t.text(360, 0, format_label(16, "%d/%d", page, pages), kGnsxlsWhite);
}

void gnsxls_choice_line(GnsxlsPageText& t, float y, const char* label, const std::string& value, bool open) {
  const gp::ARGB c = open ? kGnsxlsYellow : kGnsxlsGreen;
  t.text(53, y, label, c);
  t.text(292, y, value, c);
}

void gnsxls_caption(GnsxlsPageText& t, float x, float y, std::string_view caption, gp::ARGB colour) {
  // The page number is compared as well because draw_gnsxls_frame clears an old notice after the
  // page has been drawn; without it a new page would show the notice of the former one for a
  // frame. A full plan takes precedence over a pending modification.
  if (gnsxls_plan_full_page != 0 && gnsxls_plan_full_page == gnsxls_page) t.text(x, y, "FLIGHT PLAN FULL", kGnsxlsYellow);
  else if (gnsxls_mod_pending_page != 0 && gnsxls_mod_pending_page == gnsxls_page)
    t.text(x, y, kModPendingMessage, kGnsxlsYellow);
  else t.text(x, y, caption, colour);
}

void gnsxls_select_erase_prompts(GnsxlsPageText& t) {
  if (gnsxls_ls(5) != 0) t.boxed(30, 360, "SELECT?");
  else t.text(30, 360, "SELECT", kGnsxlsWhite);
  if (gnsxls_ls(10) != 0) t.boxed(320, 360, "ERASE?");
  else t.text(320, 360, "ERASE", kGnsxlsWhite);
}

bool gnsxls_airport_prompt(GnsxlsPageText& t, const std::string& airport) {
  if (airport != "------") return true;
  if (gnsxls_airport_not_found == 1) t.text(53, 340, "AIRPORT NOT FOUND", kGnsxlsYellow);
  t.text(53, 360, "ENTER AIRPORT ID", kGnsxlsWhite);
  return false;
}

void gnsxls_push_digit(std::string& s, std::initializer_list<size_t> places, char digit) {
  const size_t* p = places.begin();
  const size_t n = places.size();
  // The places are checked before anything moves, so a text too short for one of them is left
  // entirely unchanged rather than half shifted.
  for (size_t k = 0; k < n; ++k) {
    if (p[k] >= s.size()) return;
  }
  // Moving from left to right reads each digit before it is overwritten. With places 2 and 3 in "N
  // 47" the digit 5 gives "N 75": the 4 drops out at the left.
  for (size_t k = 0; k + 1 < n; ++k) s[p[k]] = s[p[k + 1]];
  if (n > 0) s[p[n - 1]] = digit;
}

void gnsxls_pop_digit(std::string& s, std::initializer_list<size_t> places) {
  const size_t* p = places.begin();
  const size_t n = places.size();
  for (size_t k = 0; k < n; ++k) {
    if (p[k] >= s.size()) return;
  }
  // Runs from the right, the reverse of the push, so that no digit is overwritten before it has
  // moved. With places 2 and 3 "N 75" becomes "N  7", with a blank at place 2. An empty list ends
  // the loop at once.
  for (size_t k = n; k-- > 1;) s[p[k]] = s[p[k - 1]];
  if (n > 0) s[p[0]] = ' ';
}

int32_t& gnsxls_ls(int32_t n) { return gnsxls_line_state[n >= 1 && n <= 10 ? n : 0]; }

int32_t gnsxls_list_pages(int32_t count, int32_t per_page) {
  // Rounds up, so 13 items at 12 a page need 2 pages. A negative count is treated as an empty
  // list, and a page size of zero or less gives one page instead of a division by zero.
  const int32_t n = count < 0 ? 0 : count;
  const int32_t pages = per_page > 0 ? (n + per_page - 1) / per_page : 1;
  return pages < 1 ? 1 : pages;
}

void gnsxls_zero_keys(std::initializer_list<int32_t> keys) {
  for (int32_t k : keys) gnsxls_ls(k) = 0;
}

void gnsxls_cursor_key(int32_t key, int32_t cursor_upper, bool built_stops) {
  // Steps the key through upper place, lower place and off. For key 4 with cursor_upper 3
  // gnsxls_list_mode becomes 3, then 4, then 0, which leaves no item boxed. With built_stops the
  // second press turns the key off and gnsxls_list_mode keeps its value.
  int32_t& st = gnsxls_ls(key);
  if (st == 0) {
    st = 1;
    gnsxls_list_mode = cursor_upper;
  } else if (st == 1) {
    if (built_stops) {
      st = 0;
    } else {
      st = 2;
      gnsxls_list_mode = cursor_upper + 1;
    }
  } else {
    st = 0;
    gnsxls_list_mode = 0;
  }
}

}  // namespace vyr

namespace vyr {

// Puts the page globals back to the values they are defined with at the top, including the number
// of the unreadable plan. A global added there needs a line here too, or it would keep its old
// value through a reset.
void reset_gnsxls_pages_globals() {
  gnsxls_stored_fpl_index = 0;
  reset_value(gnsxls_sid_name, "------");
  sid_legs_built = 0;
  gnsxls_airport_not_found = 0;
  gnsxls_plan_full_page = 0;
  gnsxls_mod_pending_page = 0;
  gnsxls_cursor_item_shown = 0;
  reset_value(gnsxls_star_name, "------");
  star_legs_built = 0;
  gnsxls_unreadable_plan = 0;
}

}  // namespace vyr

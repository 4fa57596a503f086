// The C-17 CDU's own pages in its 365 x 289 grid: STORED FLIGHT PLANS (1), MSN INDEX (23),
// MSN INITIALIZE (25), PROGRESS (33), POSITION FIX (37), STANDARD HOLD (39), DUPLICATE NAMES (47)
// and NAV SENSORS - IRS (48).
#include <cmath>
#include <string>

#include "cdu/c17cdu_draw.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_position_text.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_fix_info.h"
#include "cdu/smiths_page.h"
#include "cdu/smiths_progress.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/aircraft_file.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

// Draws the unit's own pages and acts on their keys. Each page function builds a C17Page over the
// shared drawing helpers, reads c17cdu_lsk and the scratchpad, and works directly on global
// routes, holds, fixes and waypoint candidates. A key that changes c17cdu_page does not stop the
// current page from being drawn; the new page appears at the next draw. Keys act once because the
// draw entry clears the line key and the NEXT and PREV flags after the page returns.
class C17Page : public SmithsPage {
 public:
  C17Page(DisplayState* state, gp::Graphics* g) : SmithsPage(state, g, kC17CduGridWidth, kC17CduGridHeight, 267.0f) {}
  // A prompt in black on a green rectangle 144 wide and 20 high at (rx, y).
  void inverse(float rx, float x, float y, std::string_view text) const {
    fill(rx, y, 144.0f, 20.0f);
    large_black(x, y, text);
  }
};

// Limits the count to what can be indexed. Plans are numbered from 1, so with kStoredPlanSlots
// slots the highest usable number is one less; a negative count is taken as no plans.
int32_t plan_count() {
  return stored_plan_count < 0 ? 0 : (stored_plan_count >= kStoredPlanSlots ? kStoredPlanSlots - 1 : stored_plan_count);
}

// Two flags stand for each of NEXT and PREV, and either one counts as a press.
bool next_pressed() { return c17cdu_next_page_key == 1 || c17cdu_next_page_key_2 == 1; }
bool prev_pressed() { return c17cdu_prev_page_key == 1 || c17cdu_prev_page_key_2 == 1; }

}  // namespace

// Lists six plans a page and loads the one picked. Paging is settled before the list is drawn and
// before the pick is worked out, so a key always refers to the rows of the page now shown.
void c17cdu_stored_flight_plans_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  const int32_t count = plan_count();
  // Rounds up to whole pages: 13 plans give (13 + 5) / 6 = 3. No plans give 0, which the next line
  // raises to 1 so that the page number has a valid range.
  c17cdu_stored_page_count = (count + 5) / 6;
  if (c17cdu_stored_page_count < 1) c17cdu_stored_page_count = 1;
  // The page number outlives a change in the list, so one that no longer fits goes back to 1.
  if (c17cdu_stored_page < 1 || c17cdu_stored_page > c17cdu_stored_page_count) c17cdu_stored_page = 1;
  // Both directions wrap round: PREV on page 1 goes to the last page, NEXT on the last page to 1.
  if (prev_pressed()) c17cdu_stored_page = c17cdu_stored_page <= 1 ? c17cdu_stored_page_count : c17cdu_stored_page - 1;
  if (next_pressed()) c17cdu_stored_page = c17cdu_stored_page >= c17cdu_stored_page_count ? 1 : c17cdu_stored_page + 1;
  page.large(10, 0, "STORED FLIGHT PLANS");
  page.sized(15, 240, 5, format_label(kSmithsTextMax, "%2d / %2d", c17cdu_stored_page, c17cdu_stored_page_count));
  // Number of the first plan on the page: page 2 starts at 6 * 2 - 5 = 7 and shows 7 to 12.
  const int32_t first = 6 * c17cdu_stored_page - 5;
  for (int32_t k = 0; k < 6 && first + k <= count; ++k)
    page.large(0, 42.0f + 41.0f * k, stored_flight_plans[first + k].name);
  int32_t pick = 0;
  // Keys 1 to 5 take the first five rows and key 11 the sixth. On page 2, key 3 picks 7 + 3 - 1 =
  // 9.
  if (c17cdu_lsk >= 1 && c17cdu_lsk <= 5) pick = first + c17cdu_lsk - 1;
  if (c17cdu_lsk == 11) pick = first + 5;
  // Covers both no pick (0) and a key beside an empty row on the last page.
  if (pick < 1 || pick > count) return;
  // Taken before the load, so that the choice between a new route and a modification rests on the
  // state the pick was made in.
  const uint32_t before = route_state;
  if (load_stored_plan(pick) != PlanIntentResult::kDone) {
    // As on the SMITHS_FMS: a plan that cannot be loaded leaves the routes and the state alone.
    c17cdu_message = "UNABLE TO LOAD FP";
    return;
  }
  // An empty plan ("NEW FPL") has nothing to activate: it waits on FLT PLAN as a new plan.
  if (mod_route_last < 1) {
    c17cdu_page = 6;
    c17cdu_flt_plan_subpage = 1;
    route_state = before >= 3 ? 4u : 2u;
    return;
  }
  c17cdu_page = 6;
  c17cdu_flt_plan_subpage = 1;
  // As a SMITHS_FMS pick: a new route (2) or a modification (4), which this set activates at once.
  route_state = before >= 3 ? 4u : 2u;
  // The route state and the waypoint index are set before the activation call, which works on the
  // route just loaded.
  mod_wpt_index = 1;
  activate_mod_route();
}

// The keys only choose the next page.
void c17cdu_msn_index_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  page.large(110, 0, "MSN INDEX");
  switch (c17cdu_lsk) {
    case 1: c17cdu_page = 25; break;
    case 2: c17cdu_page = 48; break;
    case 3: c17cdu_page = 22; break;
    case 4: c17cdu_page = 3; break;
    case 6: c17cdu_page = 27; break;
    case 7: c17cdu_page = 12; break;
    case 8:
      // Without stored plans the key does nothing, in step with the inverse prompt drawn below.
      if (stored_plan_count >= 1) c17cdu_page = 1;
      break;
    default: break;
  }
  page.large(0, 48, "<MSN INIT");
  page.large(0, 89, "<NAV SENSOR");
  page.large(0, 130, "<ROUTE DATA");
  page.inverse(0, 0, 171, "<FUEL PLAN");
  page.inverse(218, 240, 48, "TOLD MENU>");
  page.inverse(218, 245, 89, "APPROACH>");
  if (stored_plan_count == 0) page.inverse(218, 217, 130, "FLIGHT PLANS>");
  else page.large(217, 130, "FLIGHT PLANS>");
  page.large(214, 171, "LOAD ATC RTE>");
  if (active_wpt_index == 999) page.inverse(218, 218, 212, "SAVE ACT FPL>");
  else page.large(218, 212, "SAVE ACT FPL>");
  page.bottom_line();
}

// The database cycle and validity, the clock and the position are live; the aircraft, call sign,
// program and flight identifiers are fixed text.
void c17cdu_msn_initialize_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  if (c17cdu_lsk == 12) c17cdu_page = 23;
  page.large(80, 0, "MSN INITIALIZE");
  page.large(0, 20, "C-17A   F117-PW-100");
  page.large(280, 20, "C / S");
  page.large(275, 42, "RCH0300");
  page.small(10, 73, "NAV DB");
  page.large(0, 83, nav_data_cycle_text);
  page.small(275, 73, "ACTIVE");
  page.large(270, 83, nav_data_validity_text);
  page.small(10, 114, "OPS PROG");
  page.large(0, 124, "P1209F");
  page.small(10, 155, "FLT ID");
  page.large(0, 165, "AS123");
  page.small(250, 155, "GMT/DDMMYY");
  const double day = get_zulu_day_of_year();
  const int32_t year = saturate_i32(get_zulu_year());
  // The range test comes before the cast because converting a negative or very large double to
  // unsigned is undefined. A NaN fails the test too and gives 0. The call leaves its result in
  // date_day_of_month and date_month_number, so it must run before the date is formatted.
  day_of_year_to_date(day > 0.0 && day < 400.0 ? static_cast<uint32_t>(day) : 0u, year);
  // Tenths of a minute from the seconds: 30 s gives 30 / 60 * 10 = 5. The check below keeps it to
  // one digit.
  int32_t tenth = saturate_i32(clock_second / 60.0 * 10.0);
  if (tenth < 0 || tenth > 9) tenth = 0;
  // The second remainder keeps the result within 0 to 99 for a negative year as well, since %
  // keeps the sign in C++: -1 becomes 99.
  const int32_t yy = ((year % 100) + 100) % 100;
  // The hour and minute are truncated because %02.0f rounds: 59.7 minutes would print as 60.
  page.large(220, 165, format_label(kSmithsTextMax, "%02.0f%02.0f%02dz/%02d%02d%02d", std::trunc(get_zulu_hour()),
                                    std::trunc(get_zulu_minute()), tenth, date_day_of_month, date_month_number, yy));
  page.small(10, 196, "PPOS");
  page.sized(20, 0, 206, position_seconds_lat(aircraft_lat));
  page.sized(20, 150, 206, position_seconds_lon(aircraft_lon));
  page.large(270, 247, "RETURN>");
  page.bottom_line();
}

void c17cdu_progress_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  page.large(63, 0, "PROGRESS");
  if (c17cdu_lsk == 11) c17cdu_page = 23;
  if (c17cdu_lsk == 12) {
    c17cdu_page = 31;
    refresh_nearest_vors();
  }
  page.small(0, 30, "F R O M          A L T                        A T A                F U E L");
  if (progress_from_row_shown()) {
    bool level = false;
    const double alt = progress_from_altitude(&level);
    // Both formats take the same arguments in the same order, so only the altitude's look changes.
    // The value after FL is printed as it comes, so progress_from_altitude must already give it as
    // a flight level. Fuel is shown in thousands: 12340 prints as 12.3.
    page.large(0, 42, format_label(kSmithsTextMax, level ? "%s         FL%3.0f       %s   %3.1f" : "%s         %5.0f       %s   %3.1f",
                                   last_passed_wpt.c_str(), alt, last_passed_time.c_str(), last_passed_fuel / 1000.0));
  }
  page.small(92, 71, "D T G                      E T A               F U E L");
  static constexpr ProgressLayout kLayout{83, 124, 165, 71, 112, 190, 290};
  draw_progress_waypoint_rows(page, kLayout);
  // The fuel quantity and wind lines sit below the waypoint rows, and move up by 82 units when
  // there is no route.
  const float y = active_route_last > 0 ? 165.0f : 83.0f;
  page.small(270, y + 29, "F U E L    Q T Y");
  page.large(290, y + 41, format_label(kSmithsTextMax, "%3.1f", progress_fuel_quantity()));
  page.small(12, y + 70, "W I N D         I R S  (   )");
  page.large(0, y + 82, format_label(kSmithsTextMax, "%03.0f\xB0 / %3.0f", wind_direction_magnetic, wind_speed));
  page.bottom_line();
}

// Works on entry 1 of the fix table, shared with the fix-info code. Keys are handled before
// drawing, so an accepted entry shows in the same frame.
void c17cdu_position_fix_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  page.large(80, 0, "POSITION  FIX");
  switch (c17cdu_lsk) {
    case 1: c17cdu_page = 25; break;
    case 7:
      if (stored_plan_count >= 1) c17cdu_page = 1;
      break;
    case 2: fix_info_fix_entry(1); break;
    // Keys 3, 4 and 5 become pairs 1, 2 and 3, the numbering of the rings drawn below.
    case 3: case 4: case 5: fix_info_pair_entry(1, c17cdu_lsk - 2, true); break;
    default: break;
  }
  const FixInfoEntry& e = fix_info_table[1];
  page.small(10, 22, "FIX");
  page.small(10, 63, "IDENT");
  page.large(10, 83, e.ident.empty() ? std::string("-----") : e.ident);
  page.small(100, 63, "BRG / DIST");
  double r = 0.0;
  double d = 0.0;
  // The return value tells whether r and d hold a result; dashes stand in when it is false.
  page.large(100, 83, fix_info_radial_distance(e, &r, &d) ? format_label(kSmithsTextMax, "%03.0f/%5.1f", r, d)
                                                        : std::string("---/---"));
  page.small(10, 104, "RAD / DIST");
  for (int32_t pair = 1; pair <= 3; ++pair) {
    const FixInfoRing& ring = e.rings[pair];
    std::string t;
    // A distance of 0 marks an unused pair, and a radial of 0 one with a distance only. Radial 45
    // with distance 12.5 prints as 045 /12.5.
    if (ring.distance == 0.0) t = "---/---.-";
    else if (ring.radial == 0.0) t = format_label(kSmithsTextMax, "--- /%-3.1f", ring.distance);
    else t = format_label(kSmithsTextMax, "%03.0f /%-3.1f", ring.radial, ring.distance);
    page.large(10, 124.0f + 41.0f * (pair - 1), t);
  }
  page.small(270, 186, "EXECUTE");
  page.large(280, 206, "UPDATE*");
  page.bottom_line();
}

namespace {

// Hold 1 takes an insert only while a route waits for EXEC (being entered, or modified).
bool hold_insert_allowed() { return route_state == 2 || route_state == 4; }

// Applies a line key to hold 1, the same entry the page then draws. An empty scratchpad makes the
// entry keys do nothing, while a value out of range leaves the hold as it was and sets the
// message.
void standard_hold_keys() {
  HoldEntry& h = hold_list[1];
  std::string& pad = c17cdu_scratchpad;
  switch (c17cdu_lsk) {
    case 1:
      if (pad.empty()) return;
      {
        const double course = parse_double(pad);
        // The upper limit lets 360 through as well as 0.
        if (course >= 0.0 && course < 361.0) h.inbound_course = course;
        else c17cdu_message = "INVALID ENTRY";
      }
      return;
    case 2:
      if (pad.empty()) return;
      if (pad == "R") h.turn = 1;
      else if (pad == "L") h.turn = 2;
      else c17cdu_message = "INVALID ENTRY";
      return;
    case 6: {
      if (pad.empty()) return;
      // A leading slash makes the entry a time: "/1.5" sets 1.5 minutes and kind 1, while "4" sets
      // 4 nm and kind 2. The kind changes together with its value, since the page uses it to
      // choose which of the two to show.
      const bool time = pad[0] == '/';
      const double v = parse_double(time ? std::string_view(pad).substr(1) : std::string_view(pad));
      if (time && v >= 1.0 && v <= 9.9) {
        h.leg_minutes = v;
        h.leg_kind = 1;
      } else if (!time && v >= 0.5 && v <= 9.9) {
        h.leg_nm = v;
        h.leg_kind = 2;
      } else {
        c17cdu_message = "INVALID ENTRY";
        return;
      }
      pad.clear();
      return;
    }
    case 11:
      // The same test decides whether *INSERT is drawn, so the key works only while its prompt is
      // visible.
      if (hold_insert_allowed()) {
        activate_mod_route();
        c17cdu_page = 6;
      }
      return;
    case 12: c17cdu_page = 41; return;
    default: return;
  }
}

}  // namespace

void c17cdu_standard_hold_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  page.large(18, 0, "STANDARD HOLD");
  // Runs before the hold is read for drawing, so a new course, turn or leg length appears at once.
  standard_hold_keys();
  const HoldEntry& h = hold_list[1];
  page.small(180, 5, "A T");
  // Capped so that the leg number checked next cannot index past the end of mod_route.
  const int32_t last = mod_route_last > kRouteLastMax ? kRouteLastMax : mod_route_last;
  if (c17cdu_ref_leg >= 0 && c17cdu_ref_leg <= last) page.large(200, 0, mod_route[c17cdu_ref_leg].ident);
  page.small(12, 30, "I N B  C R S");
  page.large(12, 42, format_label(kSmithsTextMax, "%03.0f\xB0", h.inbound_course));
  page.small(240, 30, "T I M E/D I S T");
  page.large(240, 42, h.leg_kind == 1 ? format_label(kSmithsTextMax, "%1.1f / --.-", h.leg_minutes)
                                      : format_label(kSmithsTextMax, "-.- / %2.1f", h.leg_nm));
  page.small(12, 71, "T U R N");
  page.large(12, 83, h.turn == 1 ? "R" : "L");
  page.small(12, 112, "T R I P");
  page.small(12, 153, "R T E  R S V");
  page.small(12, 194, "F I N A L / T I M E");
  page.small(250, 235, "R E T U R N  T O");
  page.large(240, 247, "LAT  REV>");
  if (hold_insert_allowed()) page.large(12, 247, "*INSERT");
  page.bottom_line();
}

// Shows up to six waypoint candidates from dup_names_first on, and puts the picked one into the
// route after the reference leg.
void c17cdu_duplicate_names_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  page.large(40, 0, "DUPLICATE NAMES");
  page.small(80, 22, "L A T / L O N G                 F R E Q");
  // Candidates are numbered from 1, so the clamped count is also the last valid index.
  const int32_t count = candidate_count < 0 ? 0 : (candidate_count > kCandidateMax ? kCandidateMax : candidate_count);
  if (dup_names_first < 1) dup_names_first = 1;
  if (c17cdu_scroll_up_key == 1 && dup_names_first > 1) --dup_names_first;
  // Scrolling moves one name at a time and stops when the last name is on the top row. With 8
  // candidates and 5 at the top, rows 5 to 8 are drawn and two stay blank.
  if (c17cdu_scroll_down_key == 1 && dup_names_first < count) ++dup_names_first;
  for (int32_t k = 0; k < 6 && dup_names_first + k <= count; ++k) {
    const NavRecord& c = candidate_waypoints[dup_names_first + k];
    // The sign is shown by the letter, so the degrees are printed from the absolute value.
    page.large(0, 41.0f + 33.0f * k,
               format_label(kSmithsTextMax, "*%-6s    %s%02d/%s%03d         %6s", c.ident.c_str(), c.latitude < 0.0 ? "S" : "N",
                            saturate_i32(std::fabs(c.latitude)), c.longitude < 0.0 ? "W" : "E",
                            saturate_i32(std::fabs(c.longitude)), c.frequency.c_str()));
  }
  if (c17cdu_lsk >= 1 && c17cdu_lsk <= 5) {
    // Counts from the top row, so scrolling changes what a key picks: with 3 at the top, key 2
    // takes candidate 4. The sixth row has no key here and must be scrolled up to be picked.
    const int32_t n = dup_names_first + c17cdu_lsk - 1;
    if (n <= count) {
      // Room is checked before the entry, so a refused pick makes no leg entry and activates
      // nothing. Both outcomes go back to the flight plan page.
      if (legs_entry_room(c17cdu_ref_leg + 1, n) == PlanIntentResult::kDone) {
        c17cdu_legs_entry(state, c17cdu_ref_leg + 1, n);
        activate_mod_route();
      } else {
        c17cdu_message = "INVALID ENTRY";
      }
      c17cdu_page = 6;
    }
  }
  // The up arrow is drawn only when names lie above the window, the down arrow only when the top
  // row can still move down.
  if (dup_names_first > 1) {
    page.line(2, 240, 220, 244, 224);
    page.line(2, 240, 220, 236, 224);
    page.line(2, 240, 220, 240, 234);
  }
  if (dup_names_first < count) {
    page.line(2, 250, 234, 254, 230);
    page.line(2, 250, 234, 246, 230);
    page.line(2, 250, 234, 250, 220);
  }
  page.bottom_line();
}

void c17cdu_nav_sensors_irs_page(DisplayState* state, gp::Graphics* g) {
  C17Page page(state, g);
  page.large(80, 0, "NAV  SENSORS  -  IRS");
  if (c17cdu_lsk == 12) c17cdu_page = 23;
  // The position is formatted once and repeated for all four units, which therefore show the same
  // aircraft position.
  const std::string lat = position_seconds_lat(aircraft_lat);
  const std::string lon = position_seconds_lon(aircraft_lon);
  for (int32_t i = 1; i <= 4; ++i) {
    const float y = 50.0f + 41.0f * (i - 1);
    page.large(10, y - 20, format_label(kSmithsTextMax, "IRU%d  FOM -", i));
    page.large(0, y, format_label(kSmithsTextMax, "[%s  %s]", lat.c_str(), lon.c_str()));
  }
  page.large(40, 214, "CGPS ALIGNED");
  page.large(260, 255, "RETURN>");
}

}  // namespace vyr

// The PROGRESS (33) and NAV STATUS (31) pages: the waypoints ahead with distance, ETA and fuel,
// winds and deviations; the tuned VORs and the nearest ones. Neither takes entries.
#include "cdu/smiths_progress.h"
#include "cdu/cdu_reset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cdu/cdu_clock.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "display/label_text.h"
#include "flightplan/leg_intents.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "navdb/nearby_lists.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

// Draws the PROGRESS and NAV STATUS pages and keeps the VOR list behind the second one. Each page
// call first steps its sub-page number, then acts on the pressed key and draws from the shared
// flight and route globals. nearest_vors is a snapshot: it is rebuilt on entering NAV STATUS from
// PROGRESS 1 and on stepping between its sub-pages, not on each draw, so its distances age in
// between. Its entries count from 1 and slot 0 stays out of the scan and the sort. The waypoint
// rows take their positions from a ProgressLayout, so another unit can draw them elsewhere.
NavRecord nearest_vors[kNearestVorCount + 1];

namespace {

constexpr double kEmptyDistance = 9999.0;

// Caps only the upper end, so that the result can index active_route. A negative last passes
// through, and callers must reject it themselves.
int32_t route_last() { return active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last; }

// The active waypoint index when it names a leg of the active route, else -1.
int32_t active_index() {
  // 999 is the mark for no active waypoint. The range test keeps a stale index from reaching past
  // the route's last leg.
  return active_wpt_index != 999 && active_wpt_index >= 0 && active_wpt_index <= route_last() ? active_wpt_index : -1;
}

double distance(double lat1, double lon1, double lat2, double lon2) {
  double d = 0.0;
  double b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  return d;
}

// One turn is added or removed at most, which suffices for a bearing of 0 to 360 and a normal
// variation. True 5 with variation 12 gives -7, then 353; true 355 with variation -10 gives 365,
// then 5.
double magnetic(double true_bearing) {
  double b = true_bearing - magnetic_variation;
  if (b < 0.5) b += 360.0;
  if (b >= 360.0) b -= 360.0;
  return b;
}

// Text that ends at x 122, 10 units a character.
float right_122(const std::string& s) { return 122.0f - 10.0f * static_cast<float>(s.size()); }

// The minutes count from now, and the same local flag picks both the clock and the suffix, so the
// L or Z matches the time shown.
std::string eta_text(double minutes) {
  const bool local = disp_eta_local_time == 1;
  return cdu_clock_hhmm(cdu_clock_ahead(minutes, local)) + (local ? "L" : "Z");
}

// The burn is subtracted in pounds before the unit change, so callers pass pounds whatever
// weight_unit says. With 24000 on board and 6000 burnt the text is 18.0. A burn above the fuel on
// board shows as a negative figure.
std::string fuel_text(double burnt) {
  double fuel = get_fuel_on_board() - burnt;
  if (weight_unit == "KGS") fuel *= kKgPerLb;
  return format_label(kSmithsTextMax, "%3.1f", fuel / 1000.0);
}

// ETA and fuel for a distance at a speed.
void draw_prediction(const SmithsPage& page, const ProgressLayout& l, float y, double dist, double speed) {
  // Written as a negated test so that a NaN speed is turned away along with zero and negative
  // ones, before the division.
  if (!(speed > 0.0)) return;
  const double hours = dist / speed;
  page.large(l.eta_x, y, eta_text(hours * 60.0));
  page.large(l.fuel_x, y, fuel_text(get_total_fuel_flow() * hours));
}

// The 9999 makes an empty entry lose to a VOR at any real distance, which lets the scan fill and
// replace entries by one rule.
void empty_vor(NavRecord& r) {
  r = NavRecord{};
  r.distance = kEmptyDistance;
  r.bearing = kEmptyDistance;
}

}  // namespace

// Keeps the nine closest in one pass without sorting the whole navaid list. r is the slot holding
// the farthest entry so far, and a nearer VOR overwrites that slot.
void list_nearest_vors() {
  for (int32_t i = 1; i <= kNearestVorCount; ++i) empty_vor(nearest_vors[i]);
  int32_t r = 1;
  // The reported count may exceed the table, so the scan stops at its capacity. A count of zero or
  // less leaves all nine entries empty.
  const int32_t n = std::min(nearby_navaids_count, static_cast<int32_t>(nearby_navaids_capacity));
  for (int32_t i = 1; i <= n; ++i) {
    const NavRecord& nav = nearby_navaids[i];
    double d = 0.0;
    double b = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, nav.latitude, nav.longitude, d, b);
    b -= magnetic_variation;
    if (b < 0.5) b += 360.0;
    // The distance is compared with the farthest kept entry only: if that one is at 80 nm, a VOR
    // at 95 is skipped and one at 60 takes its place. The negated test also drops a NaN distance.
    if (!(nearest_vors[r].distance > d) || std::string_view(nav.kind) != "V") continue;
    NavRecord& e = nearest_vors[r];
    e = nav;
    e.distance = d;
    e.bearing = b;
    // The replaced slot may no longer be the farthest, so the search starts over from slot 1.
    // While empty slots remain, their 9999 wins this search and they are filled first.
    r = 1;
    for (int32_t k = 2; k <= kNearestVorCount; ++k)
      if (nearest_vors[k].distance > nearest_vors[r].distance) r = k;
  }
  // Nearest first; the empty entries (9999) end up last.
  std::stable_sort(nearest_vors + 1, nearest_vors + 1 + kNearestVorCount,
                   [](const NavRecord& a, const NavRecord& b) { return a.distance < b.distance; });
}

// The scan reads nearby_navaids, so it has to come after the builds; run earlier, it would rank
// the navaids of the previous position.
void refresh_nearest_vors() {
  build_nearby_navaids_600(aircraft_lat, aircraft_lon);
  build_nearby_navaids(aircraft_lat, aircraft_lon);
  list_nearest_vors();
}

// With the active index at 0 or 1 there is no FROM row. An index beyond the route gives -1 and
// hides it too.
bool progress_from_row_shown() { return active_wpt_index >= 2 && active_index() >= 2; }

// An altitude equal to the transition altitude counts as a level. With a transition altitude of
// 18000, 35000 gives 350 with level true, and 8000 stays 8000 with level false. The caller picks
// its format from the flag.
double progress_from_altitude(bool* level) {
  *level = !(last_passed_alt < trans_alt);
  return *level ? last_passed_alt / 100.0 : last_passed_alt;
}

double progress_fuel_quantity() {
  double fob = get_fuel_on_board();
  if (weight_unit == "KGS") fob *= kKgPerLb;
  return fob / 1000.0;
}

// Without an active leg the next row and all predictions are left out, while the distance and
// bearing texts and the destination row are still drawn. A route whose last index is 0 or less
// draws nothing.
void draw_progress_waypoint_rows(const SmithsPage& page, const ProgressLayout& l) {
  const int32_t last = route_last();
  if (last <= 0) return;
  const int32_t a = active_index();
  page.sized(15, 30, l.active_course_y, format_label(kSmithsTextMax, "%03.0f \xB0", bearing_to_active_wpt));
  const std::string dtg = format_label(kSmithsTextMax, "%.0f", dist_to_active_wpt);
  // Idents keep to their field, clear of the distance that ends at x 122.
  if (a >= 0)
    page.large(0, l.active_y,
               format_label(kSmithsTextMax, "%-5s", page.fit_large(active_route[a].ident, right_122(dtg) - 4.0f).c_str()));
  page.large(right_122(dtg), l.active_y, dtg);
  // At 75 knots or less the active and next rows show distance only, since a time worked out from
  // so low a speed would mean little.
  const bool predict = a >= 0 && ground_speed > 75.0;
  if (predict) draw_prediction(page, l, l.active_y, dist_to_active_wpt, ground_speed);

  // The next row only for a leg that lies somewhere: nothing is measured to or from a DISCO.
  const bool next_row = a >= 0 && a + 1 < last && leg_has_position(active_route[a + 1]) &&
                        leg_has_position(active_route[a]);
  // The next row stops short of the last leg, because the destination has a row of its own. With
  // last 6 and active 4, leg 5 is shown; with active 5 there is no next row.
  if (next_row) {
    const RouteLeg& w = active_route[a];
    const RouteLeg& n = active_route[a + 1];
    double leg = 0.0;
    double brg = 0.0;
    great_circle_dist_brg(w.lat, w.lon, n.lat, n.lon, leg, brg);
    page.sized(15, 30, l.next_course_y, format_label(kSmithsTextMax, "%03.0f \xB0", magnetic(brg)));
    // Measured through the active waypoint: 40 nm to go plus a 60 nm leg shows 100.
    const double d = dist_to_active_wpt + leg;
    const std::string t = format_label(kSmithsTextMax, "%.0f", d);
    page.large(0, l.next_y, format_label(kSmithsTextMax, "%-5s", page.fit_large(n.ident, right_122(t) - 4.0f).c_str()));
    page.large(right_122(t), l.next_y, t);
    if (predict) draw_prediction(page, l, l.next_y, d, ground_speed);
  }

  const RouteLeg& dest = active_route[last];
  double d_dest = 0.0;
  if (next_row) {
    const RouteLeg& n = active_route[a + 1];
    // The destination distance is not a sum of the legs. It runs straight from the aircraft to the
    // next waypoint and straight on from there, or directly to the destination when there is no
    // next row.
    d_dest = distance(aircraft_lat, aircraft_lon, n.lat, n.lon) + distance(n.lat, n.lon, dest.lat, dest.lon);
  } else {
    d_dest = distance(aircraft_lat, aircraft_lon, dest.lat, dest.lon);
  }
  const std::string t = format_label(kSmithsTextMax, "%.0f", d_dest);
  page.large(0, l.dest_y, format_label(kSmithsTextMax, "%-5s", page.fit_large(dest.ident, right_122(t) - 4.0f).c_str()));
  page.large(right_122(t), l.dest_y, t);
  // The last 100 nm at 80 % of the descent IAS.
  const double v_dest = d_dest > 100.0 ? (descent_ias * 0.8 * 100.0 + (d_dest - 100.0) * ground_speed) / d_dest : ground_speed;
  // For 300 nm, a descent IAS of 280 and 460 knots, the mean is (22400 + 200 * 460) / 300, about
  // 381 knots, or some 47 minutes. Within 100 nm it is the plain ground speed. The limit of 60
  // also keeps the division away from zero.
  if (a >= 0 && v_dest > 60.0) {
    const double hours = d_dest / v_dest;
    double burnt = get_total_fuel_flow() * hours;
    // The scaling cancels v_dest, leaving the flow times distance over ground speed. In that 300
    // nm case the burn covers 0.65 hours of present flow, although the ETA allows 0.79.
    if (ground_speed > v_dest) burnt *= v_dest / ground_speed;
    page.large(l.eta_x, l.dest_y, eta_text(hours * 60.0));
    page.large(l.fuel_x, l.dest_y, fuel_text(burnt));
  }
}

namespace {

// The values are matched to ProgressLayout by position, so reordering its fields would move the
// rows. 160 and 227 are also the x of the time and fuel in the FROM row, which progress_1 draws
// itself.
constexpr ProgressLayout kSmithsProgress{66, 99, 131, 53, 86, 160, 227};

void progress_1(const SmithsPage& page) {
  page.large(63, 0, "PROGRESS");
  if (smiths_lsk == 11) smiths_page = 23;
  // The list is refreshed here because the NAV STATUS page does so only when its sub-page steps,
  // not when it is opened.
  if (smiths_lsk == 12) {
    smiths_page = 31;
    smiths_nav_status_subpage = 1;
    refresh_nearest_vors();
  }
  page.small(12, 22, "F R O M          A L T              A T A     F U E L");
  if (progress_from_row_shown()) {
    page.large(0, 33, format_label(kSmithsTextMax, "%-5s", last_passed_wpt.c_str()));
    bool level = false;
    const double alt = progress_from_altitude(&level);
    const std::string t = format_label(kSmithsTextMax, level ? "FL%3.0f" : "%5.0f", alt);
    page.large(right_122(t), 33, t);
    page.large(160, 33, last_passed_time);
    page.large(227, 33, format_label(kSmithsTextMax, "%3.1f", last_passed_fuel / 1000.0));
  }
  page.small(92, 55, "D T G              E T A     F U E L");
  draw_progress_waypoint_rows(page, kSmithsProgress);
  page.small(180, 151, "F U E L    Q T Y");
  page.large(200, 166, format_label(kSmithsTextMax, "%3.1f", progress_fuel_quantity()));
  page.small(12, 188, "W I N D         I R S  (   )");
  page.large(0, 198, format_label(kSmithsTextMax, "%03.0f\xB0 / %3.0f", wind_direction_magnetic, wind_speed));
  page.large(140, 198, "NAV  STATUS >");
}

void progress_2(const SmithsPage& page) {
  page.large(110, 0, "PROGRESS");
  if (smiths_lsk == 11) smiths_page = 23;
  // The title carries the sign of the wind, so the figure below it is printed without one.
  page.small(12, 22, headwind >= 0.0 ? "H E A D W I N D                 C R O S S W I N D"
                                     : "T A I L W I N D                 C R O S S W I N D");
  const int32_t head = saturate_i32(headwind);
  const int32_t cross = saturate_i32(crosswind);
  const char* side = cross > 0 ? "L" : (cross < 0 ? "R" : "");
  // Negating INT32_MIN overflows an int, so that value is mapped to INT32_MAX before std::abs can
  // see it.
  const int32_t abs_head = head == INT32_MIN ? INT32_MAX : std::abs(head);
  const int32_t abs_cross = cross == INT32_MIN ? INT32_MAX : std::abs(cross);
  page.large(0, 33, format_label(kSmithsTextMax, "%2d KT                             %s %3d KT", abs_head, side, abs_cross));
  page.small(12, 55, "W I N D                         S A T / I S A    D E V");
  page.large(0, 66, format_label(kSmithsTextMax, "%03.0f\xB0 / %3.0f", wind_direction_magnetic, wind_speed));
  // The standard temperature falls 1.98 degrees per 1000 ft from 15. At 30000 ft it is -44.4, so
  // an outside -50 is a deviation of -5.6 before the conversion to a whole number.
  const int32_t isa = saturate_i32(outside_air_temp - (15.0 - 1.98 * indicated_altitude / 1000.0));
  // The literal is split after the degree sign because c is a hexadecimal digit and would
  // otherwise be read as part of the escape.
  page.large(160, 66, format_label(kSmithsTextMax, "%2.0f\xB0" "c /%-2d\xB0" "c", outside_air_temp, isa));
  page.small(12, 88, "X T K   E R R O R");
  page.large(0, 99, format_label(kSmithsTextMax, "%s %3.2f NM", cross_track_side == 1 ? "L" : "R", cross_track_error));
  page.small(12, 121, "G P S - L    T R K                             T A S");
  page.large(0, 133, format_label(kSmithsTextMax, "%03.0f\xB0T", desired_track + magnetic_variation));
  page.large(200, 133, format_label(kSmithsTextMax, "%3.0f KT", true_airspeed));
  const int32_t target = static_cast<int32_t>(vnav_target_index);
  // The vertical deviation appears only once the top of descent is passed, and the target index is
  // checked before it is used on the route. A target lying exactly at the top of descent shows
  // none.
  if (tod_passed == 1 && target >= 0 && target <= route_last()) {
    const double d_t = distance(tod_lat, tod_lon, active_route[target].lat, active_route[target].lon);
    const double dev = indicated_altitude - vnav_path_altitude;
    if (dev > 0.0 && d_t > 0.0) {
      page.small(200, 88, "V E R T  D E V");
      page.large(200, 99, format_label(kSmithsTextMax, "%5.0f HI", dev));
    } else if (dev < 0.0 && d_t > 0.0) {
      page.small(190, 88, "V E R T  D E V");
      page.small(200, 99, format_label(kSmithsTextMax, "%5.0f LO", -dev));
    }
  }
}

void progress_3(const SmithsPage& page) {
  page.large(55, 0, "RTA  PROGRESS");
  if (smiths_lsk == 11) {
    smiths_perf_subpage = 2;
    smiths_page = 3;
  }
  page.small(12, 22, "R T A    W P T");
  page.large(0, 184, "- - - - - - - - - - - - - - - - - - - - - - - -");
  page.large(0, 198, "< LIMITS");
}


}  // namespace

void smiths_progress_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  step_smiths_page(smiths_progress_subpage, 3);
  page.small(230, 5, format_label(kSmithsTextMax, "%d / %d", smiths_progress_subpage, 3));
  if (smiths_progress_subpage == 1) progress_1(page);
  else if (smiths_progress_subpage == 2) progress_2(page);
  else progress_3(page);
  page.bottom_line();
}

void smiths_nav_status_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  // A sub-page step takes a fresh snapshot. Redraws in between reuse the old one and avoid
  // rebuilding the navaid lists each time.
  if (step_smiths_page(smiths_nav_status_subpage, 2)) refresh_nearest_vors();
  page.small(220, 5, format_label(kSmithsTextMax, "%d / %d", smiths_nav_status_subpage, 2));
  if (smiths_lsk == 11) smiths_page = 23;
  if (smiths_nav_status_subpage == 1) {
    if (smiths_lsk == 12) {
      smiths_page = 26;
      smiths_pos_subpage = 3;
    }
    page.large(63, 0, "NAV  STATUS");
    page.small(30, 22, "V O R - L                       V O R - R");
    // The ident is blank unless a signal is received, while the tuned frequency is shown either
    // way.
    const std::string nav1 = get_nav1_signal() > 0.0 ? host_var_text(47) : std::string();
    const std::string nav2 = get_nav2_signal() > 0.0 ? host_var_text(56) : std::string();
    page.courier_bold(14, 0, 44,
                      format_label(kSmithsTextMax, "%-5s %-3.2f       %-5s %-3.2f", nav1.c_str(), host_var_bcd_frequency_mhz(24),
                                   nav2.c_str(), host_var_bcd_frequency_mhz(27)));
    page.small(30, 66, "D M E - L                        D M E - R");
    // Entries go in pairs, odd on the left and even on the right: row 0 shows 1 and 2, row 3 shows
    // 7 and 8. The ninth is not drawn.
    for (int32_t row = 0; row < 4; ++row) {
      const NavRecord& l = nearest_vors[2 * row + 1];
      const NavRecord& r = nearest_vors[2 * row + 2];
      page.courier_bold(14, 0, 80.0f + 20.0f * row,
                        format_label(kSmithsTextMax, "%-5s %6s       %-5s %6s", l.ident.c_str(), l.frequency.c_str(),
                                     r.ident.c_str(), r.frequency.c_str()));
    }
    page.small(160, 175, "I R S    ( L )");
    page.large(160, 198, "POS  SHIFT >");
  } else {
    page.large(63, 0, "NAV  OPTIONS");
    page.small(80, 22, "D M E    I N H I B I T");
    page.small(80, 55, "V O R    I N H I B I T");
    page.small(12, 88, "D M E    U P D A T E");
    page.small(12, 121, "V O R    U P D A T E");
    page.large(0, 33, "- - - -");
    page.large(220, 33, "- - - -");
    page.large(0, 66, "- - - -");
    page.large(220, 66, "- - - -");
    page.large(0, 99, "<ON/OFF");
    page.large(0, 133, "<ON/OFF");
  }
  page.large(0, 198, "< INDEX");
}

}  // namespace vyr

namespace vyr {

void reset_smiths_progress_globals() {
  reset_value(nearest_vors);
}

}  // namespace vyr

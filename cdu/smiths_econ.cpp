// The climb, cruise and descent pages: ECON CLB (34), ECON CRZ (35), ECON PATH DES (36) and the
// static DES FORECASTS (38). The FMS tick moves the unit from one to the next as the flight goes.
#include <cmath>
#include <string>

#include "cdu/cdu_clock.h"
#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_page.h"
#include "cdu/smiths_perf_entries.h"
#include "display/label_text.h"
#include "flightplan/exec_erase.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

namespace {

const RouteLeg* active_leg(int32_t i) {
  // Both ends are checked, with the last index held to the array's limit. A negative i, or one
  // past the end, gives null, so callers must test the result.
  const int32_t last = active_route_last > kRouteLastMax ? kRouteLastMax : active_route_last;
  return i >= 0 && i <= last ? &active_route[i] : nullptr;
}

// The leg that ends the VNAV segment; null when the index no longer lies in the active route.
const RouteLeg* vnav_target_leg() { return active_leg(static_cast<int32_t>(vnav_target_index)); }

double distance_to(double lat, double lon) {
  double d = 0.0;
  double b = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, lat, lon, d, b);
  return d;
}

std::string cruise_altitude_text() {
  // Strictly above the transition altitude the figure is a flight level: 35000 gives FL350. At or
  // below it, feet are shown, right-aligned to five places.
  if (cruise_altitude > trans_alt) return format_label(kSmithsTextMax, "FL%03d", cruise_altitude / 100);
  return format_label(kSmithsTextMax, "%5d", cruise_altitude);
}

void draw_cruise_altitude(const SmithsPage& page) {
  if (cruise_altitude != 0) page.large(5, 33, cruise_altitude_text());
  else page.box_prompts(5, 10, 5, 38);
}

// A text that ends near x 265 (9 units a character).
float right_265(const std::string& s) { return 265.0f - 9.0f * static_cast<float>(s.size()); }

// A pause the configuration arms is switched on and off; switched on it may pause again.
void toggle_pause(int32_t armed, int32_t& pause, int32_t& done) {
  // A pause that is not armed ignores the key. Clearing done along with switching on lets a pause
  // that has already happened come again; switching off leaves done as it is.
  if (armed != 1) return;
  if (pause == 0) {
    pause = 1;
    done = 0;
  } else {
    pause = 0;
  }
}

void toggle_pause_at_tod() { toggle_pause(arm_pause_at_tod, pause_at_tod, pause_at_tod_done); }
void toggle_pause_at_dist() { toggle_pause(arm_pause_at_dist_from_dest, pause_at_dist_from_dest, pause_at_dist_done); }

// TGT SPD and SPD/REST of the climb and descent pages; a restriction shows once both are set.
void draw_target_speed(const SmithsPage& page, int32_t ias, double mach) {
  page.small(12, 55, "T G T    S P D");
  page.large(5, 66, format_label(kSmithsTextMax, "%3d / %.2f", ias, mach));
}

void draw_speed_restriction(const SmithsPage& page, double spd, double alt) {
  page.small(12, 88, "S P D / R E S T");
  // Both tests are strict, so an altitude of 1000 or a speed of 50 still shows only the heading.
  if (alt > 1000.0 && spd > 50.0) page.large(5, 99, format_label(kSmithsTextMax, "%3.0f / %-5.0f", spd, alt));
}

// The time and distance to a point ahead, ending near x 265.
void draw_time_to(const SmithsPage& page, const std::string& time, double dist) {
  const std::string t = time + format_label(kSmithsTextMax, "/%.0f NM", dist);
  page.large(right_265(t), 66, t);
}

void open_progress_page() {
  smiths_page = 33;
  smiths_progress_subpage = 2;
}

void erase_if_modified() {
  if (route_state == 4) erase_route_modifications();
}

// Fuel at the destination (thousands of pounds): the last 100 nm at 85 % of the descent IAS, the
// rest at the ground speed.
bool fuel_at_destination(double* out) {
  const RouteLeg* dest = active_leg(active_route_last);
  if (dest == nullptr) return false;
  const double d = distance_to(dest->lat, dest->lon);
  const double gs = ground_speed;
  // A mean speed weighted by distance. With descent_ias 300, ground speed 450 and 200 nm to go:
  // (300 * 0.85 * 100 + 100 * 450) / 200 = 352.5. Within 100 nm the ground speed is used
  // unchanged.
  const double s = d > 100.0 ? (descent_ias * 0.85 * 100.0 + (d - 100.0) * gs) / d : gs;
  // Written as negated comparisons so that a NaN is refused along with zero and negative speeds;
  // both values are divisors below.
  if (!(s > 0.0) || !(gs > 0.0)) return false;
  double burn = get_total_fuel_flow() * (d / s);
  // When the ground speed is above the mean, the factor s / gs cancels the s in d / s and leaves
  // flow * d / gs: 5000 an hour over 200 nm at 450 burns about 2222. Otherwise the burn stays flow
  // * d / s.
  if (gs > s) burn = burn * s / gs;
  *out = (get_fuel_on_board() - burn) / 1000.0;
  // The result is written to out even when it is refused, so callers must use it only on true.
  return std::isfinite(*out);
}

}  // namespace

void smiths_econ_clb_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "ECON  CLB");
  page.small(220, 5, "1 / 1");
  const bool entry = !smiths_scratchpad.empty();
  // Keys are handled before the values are drawn, so an accepted entry shows in the same frame.
  // Keys 1 to 3 need text in the scratchpad; with none they do nothing.
  switch (smiths_lsk) {
    case 1: if (entry) cruise_altitude_entry(); break;
    case 2: if (entry) target_speed_entry(climb_ias, climb_mach, UndoField::ClimbIas, UndoField::ClimbMach); break;
    case 3: if (entry) speed_restriction_entry(clb_spd_rest, clb_alt_rest); break;
    case 11: erase_if_modified(); break;
    case 12: open_progress_page(); break;
    default: break;
  }
  page.small(12, 22, "C R Z    A L T");
  draw_cruise_altitude(page);
  if (toc_passed == 0 && ground_speed > 60.0 && active_wpt_index != 999) {
    const RouteLeg* target = vnav_target_leg();
    const double d_toc = distance_to(toc_lat, toc_lon);
    // Without a target leg the distance to the top of climb stands in, and the test below then
    // takes the T / C branch. With a target 40 nm ahead and the top of climb 60 nm ahead, the
    // target is shown because it comes first.
    const double d_con = target != nullptr ? distance_to(target->lat, target->lon) : d_toc;
    if (target != nullptr && d_toc > d_con) {
      page.small(200, 22, format_label(kSmithsTextMax, "A T  %6s", target->ident.c_str()));
      page.large(200, 33, format_label(kSmithsTextMax, "%-5.2f", target->altitude));
      page.small(200, 55, format_label(kSmithsTextMax, "T O   %6s", target->ident.c_str()));
      page.large(150, 66, cdu_time_ahead_text(d_con, true) + format_label(kSmithsTextMax, "/%.0f NM", d_con));
    } else {
      page.small(200, 55, "T O   T / C");
      page.large(160, 66, cdu_time_ahead_text(d_toc, true) + format_label(kSmithsTextMax, " / %.1f", d_toc));
    }
  }
  draw_target_speed(page, climb_ias, climb_mach);
  draw_speed_restriction(page, clb_spd_rest, clb_alt_rest);
  page.large(12, 121, "- - - - - - - - - - - - - - - -");
  page.large(140, 151, "- - - - - - - - - - - - - - - -");
  // In state 4 key 11 erases, so ERASE replaces both MAX prompts.
  if (route_state != 4) {
    page.large(0, 165, "< MAX   RATE");
    page.large(0, 198, "< MAX   ANGLE");
  } else {
    page.large(0, 198, "< ERASE");
  }
  page.large(220, 198, "RTA >");
  page.bottom_line();
}

void smiths_econ_crz_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "ECON  CRZ");
  page.small(230, 0, "1 / 1");
  const bool entry = !smiths_scratchpad.empty();
  // Key 12 here toggles the pause at the top of descent, where the climb and descent pages open
  // page 33 instead. It has effect only while arm_pause_at_tod is 1, the same condition that draws
  // its label.
  switch (smiths_lsk) {
    case 1: if (entry) cruise_altitude_entry(); break;
    case 2: if (entry) target_speed_entry(cruise_ias, cruise_mach, UndoField::CruiseIas, UndoField::CruiseMach); break;
    case 11: erase_if_modified(); break;
    case 12: toggle_pause_at_tod(); break;
    default: break;
  }
  page.small(12, 22, "C R Z    A L T    O P T / M A X");
  draw_cruise_altitude(page);
  // Before the top of climb neither branch runs. Between the two points the distance to the top of
  // descent is shown, and after the second the distance to the VNAV target, whose ident is blank
  // when there is no such leg.
  if (toc_passed == 1 && tod_passed == 0) {
    page.small(200, 55, "T O   T / D");
    if (ground_speed > 60.0) draw_time_to(page, cdu_time_ahead_text(dist_to_tod, true), dist_to_tod);
  } else if (tod_passed == 1) {
    const RouteLeg* target = vnav_target_leg();
    page.small(190, 55, format_label(kSmithsTextMax, "T O  %6s", target != nullptr ? target->ident.c_str() : ""));
    if (ground_speed > 60.0) draw_time_to(page, cdu_time_ahead_text(dist_to_vnav_target, true), dist_to_vnav_target);
  }
  draw_target_speed(page, cruise_ias, cruise_mach);
  page.small(12, 88, "T U R B    N 1                  A C T U A L    W I N D");
  // In the two texts below, the space after \xB0 also ends the hex escape; a hex digit there would
  // be read as part of it.
  if (wind_speed > 0.0)
    page.large(180, 99, format_label(kSmithsTextMax, "%03.0f\xB0 / %3.0f", wind_direction_magnetic, wind_speed));
  else
    page.large(180, 99, "---\xB0 / ---");
  double fuel = 0.0;
  // fuel_at_destination is true only when the last leg exists, which is what lets dest be used in
  // the block without a null test.
  if (active_wpt_index != 999 && ground_speed > 60.0 && fuel_at_destination(&fuel)) {
    const RouteLeg* dest = active_leg(active_route_last);
    page.small(12, 121, format_label(kSmithsTextMax, "F U E L    A T %s", dest->ident.c_str()));
    page.large(0, 133, format_label(kSmithsTextMax, "%3.1f", fuel));
  }
  page.small(0, 165, "- - - - - - - - - - - - - - - - - - - - - - - -");
  page.large(0, 198, route_state == 4 ? "< ERASE" : "< LRC");
  if (arm_pause_at_tod == 1) page.large(95, 198, pause_at_tod == 1 ? "Pause at TOD (ON) >" : "Pause at TOD (OFF)  >");
  page.bottom_line();
}

namespace {

// Deviation shown in steps: above 1000 ft multiples of 50, from 200 multiples of 10, else of 5.
double stepped(double d) {
  // Expects d not negative; the caller subtracts the smaller altitude. The remainder is cut off,
  // not rounded: 1234 gives 1200, 987 gives 980 and 187 gives 185, while exactly 1000 still uses
  // steps of 10.
  const double step = d > 1000.0 ? 50.0 : (d >= 200.0 ? 10.0 : 5.0);
  return std::trunc(d / step) * step;
}

std::string vertical_deviation_text() {
  const double a = indicated_altitude;
  const double p = vnav_path_altitude;
  // A deviation is given only while the target is nearer than tod_to_constraint_dist. At 10234 ft
  // with the path at 9000 it reads 1200 HI; exactly on the path it falls through to the dashes.
  if (tod_to_constraint_dist > dist_to_vnav_target) {
    if (a > p) return format_label(kSmithsTextMax, "%5.0f HI", stepped(a - p));
    if (p > a) return format_label(kSmithsTextMax, "%5.0f LO", stepped(p - a));
  }
  return "----  --";
}

}  // namespace

void smiths_econ_path_des_page(DisplayState* state, gp::Graphics* g) {
  SmithsPage page(state, g);
  page.large(63, 0, "ECON  PATH  DES");
  page.small(230, 5, "1 / 1");
  const bool entry = !smiths_scratchpad.empty();
  switch (smiths_lsk) {
    case 2:
      if (entry) target_speed_entry(descent_ias, descent_mach, UndoField::DescentIas, UndoField::DescentMach);
      break;
    case 3: if (entry) speed_restriction_entry(desc_spd_rest, desc_alt_rest); break;
    case 5: toggle_pause_at_dist(); break;
    case 11: erase_if_modified(); break;
    case 12: open_progress_page(); break;
    default: break;
  }
  // A target index that no longer lies in the route draws the form without a target.
  const RouteLeg* target = active_wpt_index != 999 ? vnav_target_leg() : nullptr;
  page.small(12, 22, "E / D    A L T");
  if (target != nullptr) {
    page.large(0, 33, format_label(kSmithsTextMax, "%5.0f", target->altitude));
    page.small(190, 22, format_label(kSmithsTextMax, "A T  %6s", target->ident.c_str()));
    page.large(200, 33, format_label(kSmithsTextMax, "%5.0f", target->altitude));
  }
  if (toc_passed == 1 && tod_passed == 0) {
    page.small(200, 55, "T O   T / D");
    if (ground_speed > 60.0) draw_time_to(page, cdu_time_ahead_text(dist_to_tod, false, 5.5), dist_to_tod);
  } else if (tod_passed == 1) {
    page.small(190, 55, format_label(kSmithsTextMax, "T O  %6s", target != nullptr ? target->ident.c_str() : ""));
    if (ground_speed > 60.0) {
      draw_time_to(page, cdu_time_ahead_text(dist_to_vnav_target, false, 5.5), dist_to_vnav_target);
    }
  }
  draw_target_speed(page, descent_ias, descent_mach);
  draw_speed_restriction(page, desc_spd_rest, desc_alt_rest);
  page.small(180, 88, "W P T / A L T");
  if (target == nullptr) {
    page.small(160, 99, "- - - - - - / - - - - - -");
  } else {
    const std::string t = format_label(kSmithsTextMax, "%6s/%5.0f", target->ident.c_str(), target->altitude);
    page.large(right_265(t), 99, t);
  }
  page.small(12, 121, "V E R T  D E V");
  if (tod_passed == 1) page.large(5, 133, vertical_deviation_text());
  page.small(130, 121, "F P A  V / B        V / S");
  // Needs a target leg, the top of descent passed and more than 50 kt, which also keeps per_minute
  // above zero. A climb of 200 ft a minute or more leaves the figures out.
  if (vertical_speed < 200.0 && target != nullptr && toc_passed == 1 && tod_passed == 1 && ground_speed > 50.0) {
    // Both angles reduce to |vertical speed| / (nm a minute) / 100, which needs no altitude to go.
    const double per_minute = ground_speed / 60.0;
    // At 300 kt the aircraft covers 5 nm a minute, so 1500 ft a minute gives 1500 / 5 / 100 = 3.0.
    // The absolute value drops the sign; the V / S figure beside the angles is vnav_required_vs
    // with its sign kept.
    const double fpa_shown = std::fabs(vertical_speed) / per_minute / 100.0;
    const double vb = std::fabs(vnav_required_vs) / per_minute / 100.0;
    page.large(130, 133, format_label(kSmithsTextMax, "%2.1f   %2.1f     %4.0f", fpa_shown, vb, vnav_required_vs));
  }
  page.small(0, 151, "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -");
  const RouteLeg* dest = active_leg(active_route_last);
  // Key 5 toggles the pause this line reports, under the same armed flag. dest may be null here,
  // and the ident is then left empty.
  if (active_wpt_index != 999 && arm_pause_at_dist_from_dest == 1)
    page.large(0, 165, format_label(kSmithsTextMax,
                                    pause_at_dist_from_dest == 1 ? "PAUSE %d NM From (%s)(ON)" : "PAUSE %d NM From (%s)(OFF)",
                                    pause_dist_from_dest, dest != nullptr ? dest->ident.c_str() : ""));
  if (route_state == 4) page.large(0, 198, "< ERASE");
  page.large(220, 198, "RTA >");
  page.bottom_line();
}

void smiths_des_forecasts_page(DisplayState* state, gp::Graphics* g) {
  // A fixed form: no key is handled and no flight value is read here.
  SmithsPage page(state, g);
  page.large(63, 0, "DES  FORECASTS");
  page.small(230, 0, "1 / 1");
  page.small(12, 22, "T R A N S    L V L               T A I    O N / O F F");
  page.large(150, 33, "- - - - - / - - - - -");
  page.small(12, 55, "C A B I N    R A T E          I S A   D E V / Q N H");
  page.large(135, 77, "- - - \xB0   / - - - - - -");
  page.small(177, 81, "C");
  page.small(12, 99, "A L T");
  page.large(45, 93, "- - - - -");
  page.small(100, 99, "W I N D");
  page.large(145, 93, "- - - -");
  page.small(195, 99, "D I R / S P D");
  for (float y : {111.0f, 133.0f, 155.0f}) {
    page.large(0, y, "- - - - -                      - - - \xB0 / - - -");
    page.small(245, y + 5, "K T");
  }
}

}  // namespace vyr

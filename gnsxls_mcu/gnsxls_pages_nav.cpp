// The GNSXLS pages that show the flight: NAVIGATION (four sub-pages), VNAV and VNAV DATA.
#include <cmath>
#include <cstdlib>
#include <string>

#include "display/label_text.h"
#include "flightplan/leg_intents.h"
#include "gnsxls_mcu/gnsxls_mcu_reset.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_enter.h"
#include "gnsxls_mcu/gnsxls_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/gnsxls_page_text.h"
#include "gnsxls_mcu/gnsxls_pages.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;

// Draws the flight pages from the route, guidance and aircraft globals, taking the line key first
// so the drawing already shows its effect. The navigation page limits its sub-page, draws a header
// common to sub-pages 1 to 3 and then the body. The VNAV page counts its pages before it limits
// the sub-page, then shows either the present climb, cruise or descent figures or a list of legs
// with the climb and descent points slotted in. The helpers pass NAN on for a time that cannot be
// worked out, and the formatting turns it into dashes.
int32_t gnsxls_nav_time_mode = 1;

namespace {

// Must hold before active_route is read at active_wpt_index without a further check, as nav_header
// does. 999 is the mark for no active waypoint.
bool has_active_wpt() {
  return active_wpt_index != 999 && active_wpt_index >= 0 && active_wpt_index <= active_route_last &&
         active_wpt_index <= kRouteLastMax;
}

// Null for an index off either end, which lets nav_header ask for the leg before the first or
// after the last.
const RouteLeg* leg_at(int32_t i) {
  if (i < 0 || i > active_route_last || i > kRouteLastMax) return nullptr;
  return &active_route[i];
}

// Great-circle distance straight from the aircraft, not along the route. The bearing is worked out
// too but dropped.
double distance_to(double lat, double lon) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, lat, lon, d, b);
  return d;
}

// Minutes over a distance at a speed; not finite when the speed is 0 or below.
double minutes_for(double distance, double speed) {
  // Written as a negated test so that a NaN speed is caught as well as zero and below. At 400, a
  // distance of 100 takes 15 minutes.
  if (!(speed > 0.0)) return NAN;
  const double m = distance / speed * 60.0;
  return std::isfinite(m) ? m : NAN;
}

std::string clock_after(double minutes, const char* dashes) {
  // Has the same limits as gnsxls_clock_after, so a bad time gives the caller's dashes and not
  // that function's "--:--".
  if (!std::isfinite(minutes) || minutes < 0.0 || minutes > 6000000.0) return dashes;
  return gnsxls_clock_after(minutes, false);
}

const char* side_letter(uint32_t side) { return side == 1 ? "L" : "R"; }

// The smaller angle between two courses and the side the second lies on (1 left, 2 right).
double course_difference(double from, double to, uint32_t& side) {
  // Adding 540 keeps the left side positive for courses from 0 to 360, and taking 180 off gives
  // -180 up to just under 180. From 350 to 10 is 200 - 180 = 20, right; from 10 to 350 is 160 -
  // 180 = -20, left. Equal courses give 0 and right, opposite ones 180 and left.
  double d = std::fmod(to - from + 540.0, 360.0) - 180.0;
  if (!std::isfinite(d)) d = 0.0;
  side = d < 0.0 ? 1 : 2;
  return std::fabs(d);
}

// Moves and turns the drawing origin so that one set of points serves all four directions. x and y
// give the tip of the arrow.
void wind_arrow(GnsxlsPageText& t, float x, float y, float rotation) {
  gp::Graphics* g = t.graphics();
  if (g == nullptr) return;
  t.grid_transform();
  g->TranslateTransform(x, y);
  g->RotateTransform(rotation);
  gp::Pen pen(gp::Color(kGnsxlsGreen), 3.0f);
  // The path goes back through the tip between strokes, so a single DrawLines call makes both
  // barbs and the tail. Unrotated, the tail hangs below the tip and the arrow points up.
  const gp::PointF pts[6] = {{0, 0}, {9, 9}, {0, 0}, {-9, 9}, {0, 0}, {0, 24}};
  g->DrawLines(&pen, pts, 6);
  // Puts the page grid back; otherwise the text that follows would be drawn shifted and turned.
  t.grid_transform();
}

void nav_header(GnsxlsPageText& t, bool active) {
  const int32_t i = active_wpt_index;
  const HoldEntry& h = hold_list[1];
  const bool in_pattern = holds_present == 1 && pattern_leg_index >= 1;
  if (in_pattern) {
    t.text(30, 40, h.turn == 1 ? "HOLD RIGHT" : "HOLD LEFT", kGnsxlsYellow);
    t.text(30, 80, "AT", kGnsxlsMagenta);
    if (const RouteLeg* fix = leg_at(h.active_leg)) t.text(90, 80, fix->ident, kGnsxlsMagenta);
    if (hold_exit_mode == 2) {
      t.text(30, 100, "EXIT HOLD", kGnsxlsCyan);
      // Leg numbers above 4 are treated as 4, because points is walked from k up to index 4.
      const int32_t k = pattern_leg_index <= 4 ? pattern_leg_index : 4;
      // The way out is the aircraft to point k, on through the points to 4, then 4 to 0. The sum
      // is cut to whole miles at each step: 1.9, 4.7 and 4.6 give 1, then 5, then 9.
      double sum = std::trunc(distance_to(h.points[k].lat, h.points[k].lon));
      for (int32_t j = k; j <= 3; ++j) {
        double d = 0.0, b = 0.0;
        great_circle_dist_brg(h.points[j].lat, h.points[j].lon, h.points[j + 1].lat, h.points[j + 1].lon, d, b);
        sum = std::trunc(sum + d);
      }
      double d = 0.0, b = 0.0;
      great_circle_dist_brg(h.points[4].lat, h.points[4].lon, h.points[0].lat, h.points[0].lon, d, b);
      sum = std::trunc(sum + d);
      t.text(360, 100, gnsxls_duration_text(minutes_for(sum, ground_speed), "-----"), kGnsxlsCyan);
    } else {
      t.text(140, 110, "HOLDING", kGnsxlsGreen);
    }
  } else {
    // Leg 0 has no leg before it, so leg_at gets -1 and the row shows dashes, as it does when the
    // route starts from the present position.
    const RouteLeg* from = active && active_route_from_ppos != 1 ? leg_at(i - 1) : nullptr;
    t.text(30, 40, "FR", kGnsxlsYellow);
    t.field(90, 40, from != nullptr ? from->ident : std::string("------"), 360, kGnsxlsYellow);
    t.text(360, 40, from != nullptr && !from->ata.empty() ? from->ata : std::string("-----"), kGnsxlsCyan);
    t.text(30, 80, "TO", kGnsxlsMagenta);
    t.field(90, 80, active ? active_route[i].ident : std::string("------"), 360, kGnsxlsMagenta);
  }
  std::string time = "-----";
  if (active && ground_speed > 60.0 && gnsxls_nav_time_mode == 1) {
    // Hours and minutes are added separately and carried by gnsxls_clock_text: 1 hour 25.5 minutes
    // at 22:50 makes 23 and 75.5, shown as "00:15".
    time = gnsxls_clock_text(ete_active_wpt_hours + local_hour, ete_active_wpt_minutes + local_minute);
  } else if (gnsxls_nav_time_mode == 2 && vnav_target_index == active_wpt_index) {
    // The altitude appears just when the vertical target is the active waypoint; for another
    // waypoint it would mislead, so the dashes stay.
    time = format_label(16, "%5.0fA", vnav_target_alt);
  }
  if (gnsxls_ls(7) == 1) {
    // The box shows the entry if it starts with one of the two prompts. Otherwise it keeps the
    // value already worked out, so other typed text does not show here.
    const std::string e = gnsxls_entry.substr(0, 4);
    if (e == "ALT?" || e == "ETA?") time = e;
    t.boxed(360, 80, time, 5);
  } else {
    t.text(360, 80, time, kGnsxlsCyan);
  }
  const RouteLeg* next = active ? leg_at(i + 1) : nullptr;
  // The null test must stand before leg_has_position, which takes the leg by reference. The row is
  // held back during a hold pattern and on the last leg.
  if (ground_speed > 60.0 && active && ete_active_wpt_minutes < 1.0 && active_route_from_ppos == 0 &&
      i < active_route_last && pattern_leg_index == 0 && next != nullptr && leg_has_position(*next)) {
    // A next row that lies nowhere (a DISCO) has no time or distance to show.
    const double d = distance_to(next->lat, next->lon);
    t.text(30, 120, "NX", kGnsxlsYellow);
    t.field(90, 120, next->ident, 360, kGnsxlsYellow);
    // The time is for flying straight from the aircraft to the next waypoint, at true airspeed and
    // not ground speed.
    t.text(360, 120, clock_after(minutes_for(d, true_airspeed), "-----"), kGnsxlsCyan);
    // Sub-page 1 has free room beside its DIS and DTK rows, at the same heights, for the next
    // leg's figures in brackets. The distance is from the aircraft, the course from the active
    // waypoint.
    if (gnsxls_nav_subpage == 1) {
      t.text(160, 160, format_label(16, "(%.0f)", d), kGnsxlsGreen);
      double dd = 0.0, b = 0.0;
      great_circle_dist_brg(active_route[i].lat, active_route[i].lon, next->lat, next->lon, dd, b);
      double c = b - magnetic_variation;
      // North is shown as 360 and not 0: a result of 0.4 becomes 360.4 and prints "360", while -7
      // becomes 353.
      if (c < 0.5) c += 360.0;
      t.text(160, 240, format_label(16, "(%.0f)", c), kGnsxlsGreen);
    }
  }
}

// Both fields come from one call, and the flag picks the one to return.
std::string position_line(double lat, double lon, bool latitude) {
  std::string a, b;
  gnsxls_position_fields(lat, lon, false, a, b);
  return latitude ? a : b;
}

}  // namespace

void gnsxls_navigation_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  // The finite test and the saturation keep the conversion to an integer defined. A part below 1
  // is cut to 0, which sub-page 2 draws as dashes without an arrow.
  const int32_t head = std::isfinite(headwind) ? saturate_i32(std::trunc(headwind)) : 0;
  const int32_t cross = std::isfinite(crosswind) ? saturate_i32(std::trunc(crosswind)) : 0;
  // Written back to the global, so later key handling starts from a valid sub-page.
  if (gnsxls_nav_subpage < 1 || gnsxls_nav_subpage > 4) gnsxls_nav_subpage = 1;
  const int32_t sub = gnsxls_nav_subpage;
  t.text(90, 0, format_label(32, "NAVIGATION   %d/%d", sub, 4), kGnsxlsWhite);
  if (gnsxls_lsk == 7) {
    if (gnsxls_ls(7) == 0) {
      clear_gnsxls_line_keys();
      gnsxls_ls(7) = 1;
      // Starts empty, so the box shows the present time or altitude until a prompt is put into the
      // entry.
      gnsxls_entry.clear();
    } else {
      gnsxls_ls(7) = 0;
    }
  } else if (gnsxls_lsk == 10) {
    if (gnsxls_ls(10) == 0) {
      clear_gnsxls_line_keys();
      gnsxls_ls(10) = 1;
      // 0 means no choice made yet, and the box then shows the present mode.
      if (sub == 1) gnsxls_nav_mode_choice = 0;
    } else {
      gnsxls_ls(10) = 0;
    }
  }
  const bool active = has_active_wpt();
  // Sub-page 4 uses these rows for its own text, so it goes without the header.
  if (sub <= 3) nav_header(t, active);
  const bool fast = ground_speed > 60.0;
  if (sub == 1) {
    t.text(30, 160, "DIS", kGnsxlsGreen);
    t.text(320, 160, active ? format_label(16, "%7.1f", dist_to_active_wpt) : "-------", kGnsxlsGreen);
    t.text(30, 200, "ETE", kGnsxlsCyan);
    // The width in the minutes format does not pad with a zero, so one is added by hand below 10:
    // 1 hour and 5.3 minutes gives "01:05.3".
    t.text(320, 200,
           fast && active ? format_label(24, "%02.0f:%s%2.1f", ete_active_wpt_hours,
                                         ete_active_wpt_minutes < 10.0 ? "0" : "", ete_active_wpt_minutes)
                          : "-------",
           kGnsxlsCyan);
    // While a hold is present the row gives its inbound course in place of the desired track.
    if (holds_present != 0) {
      t.text(30, 240, "INBOUND CRS", kGnsxlsGreen);
      t.text(400, 240, format_label(8, "%03.0f", hold_list[1].inbound_course), kGnsxlsGreen);
    } else {
      t.text(30, 240, "DTK", kGnsxlsGreen);
      t.text(400, 240, active ? format_label(8, "%03.0f", desired_track) : "---", kGnsxlsGreen);
    }
    t.text(30, 280, "GS", kGnsxlsGreen);
    t.text(400, 280, fast ? format_label(8, "%3.0f", ground_speed) : "---", kGnsxlsGreen);
    t.text(30, 320, "WIND", kGnsxlsGreen);
    t.text(360, 320, wind_speed > 0.0 ? format_label(16, "%03.0f/%-3.0f", wind_direction_magnetic, wind_speed) : "---/---",
           kGnsxlsGreen);
    const std::string mode = lnav_engaged == 1 ? "-AUTO-" : "-MAN-";
    if (gnsxls_ls(10) == 1) {
      t.boxed(160, 360, gnsxls_nav_mode_choice == 1 ? "AUTO?" : gnsxls_nav_mode_choice == 2 ? "MAN?" : mode, 5);
    } else {
      t.text(160, 360, mode, kGnsxlsWhite);
    }
  } else if (sub == 2) {
    const RouteLeg* dest = active ? leg_at(active_route_last) : nullptr;
    // Stays empty without a destination, so the two labels below end at their hyphen.
    const std::string d = dest != nullptr ? dest->ident : std::string();
    t.text(30, 160, "WIND", kGnsxlsGreen);
    t.text(170, 160, head != 0 ? format_label(8, "%3d", std::abs(head)) : "---", kGnsxlsGreen);
    t.text(370, 160, cross != 0 ? format_label(8, "%3d", std::abs(cross)) : "---", kGnsxlsGreen);
    if (head != 0) {
      // A negative headwind comes from behind and points up; a positive one points down. The
      // different y values allow for the turn about the tip, so both arrows cover 163 to 187.
      if (headwind < 0.0) wind_arrow(t, 160, 163, 0);
      else wind_arrow(t, 160, 187, 180);
    }
    if (cross != 0) {
      // Turned 90 the arrow points right, turned 270 it points left, again placed by its tip.
      if (cross < 0) wind_arrow(t, 390, 176, 90);
      else wind_arrow(t, 440, 176, 270);
    }
    t.text(30, 200, "ETA-" + d, kGnsxlsGreen);
    // Straight to the destination and not along the legs, so on a bent route both the arrival time
    // and the fuel below come out on the hopeful side.
    const double to_dest = dest != nullptr ? distance_to(dest->lat, dest->lon) : NAN;
    const double m = active && fast ? minutes_for(to_dest, ground_speed) : NAN;
    t.text(360, 200, clock_after(m, "-----"), kGnsxlsCyan);
    t.text(30, 240, "FUEL-" + d, kGnsxlsGreen);
    // The fuel at the destination needs the time there: without it the line shows dashes.
    std::string fuel = "-----";
    if (std::isfinite(m)) {
      // A finite m already means a ground speed above 60, so the division holds. With 8000 on
      // board and a flow of 2000, 300 miles at 400 leave 8000 - 1500 = 6500.
      double f = get_fuel_on_board() - get_total_fuel_flow() * to_dest / ground_speed;
      // Any shortage is shown as -1, whatever its size.
      if (std::isfinite(f)) fuel = format_label(16, "%5.0f", f < 0.0 ? -1.0 : f);
    }
    t.text(360, 240, fuel, kGnsxlsGreen);
    uint32_t tke_side = 2;
    // The letter tells on which side of the desired track the ground track lies.
    const double tke = course_difference(desired_track, ground_track, tke_side);
    t.text(30, 280, "TKE", kGnsxlsGreen);
    t.text(340, 280, active ? format_label(16, "%s %03.0f", side_letter(tke_side), tke) : "  ---", kGnsxlsGreen);
    t.text(30, 320, "XTK   TRMNL", kGnsxlsGreen);
    t.text(340, 320, active ? format_label(16, "%s %2.2f", side_letter(cross_track_side), cross_track_error) : "-------",
           kGnsxlsGreen);
    t.text(30, 360, "SXTK", kGnsxlsGreen);
  } else if (sub == 3) {
    uint32_t drift_side = 2;
    const double drift = course_difference(heading_magnetic, desired_track, drift_side);
    t.text(30, 160, "DRIFT", kGnsxlsGreen);
    t.text(360, 160, active ? format_label(16, "%s %03.0f", side_letter(drift_side), drift) : "  ---", kGnsxlsGreen);
    const int32_t var = std::isfinite(magnetic_variation) ? saturate_i32(std::trunc(magnetic_variation)) : 0;
    t.text(30, 200, "VAR", kGnsxlsGreen);
    t.text(360, 200, format_label(16, "%s %3d", var < 0 ? "E" : "W", std::abs(var)), kGnsxlsGreen);
    t.text(30, 240, "TAS", kGnsxlsGreen);
    t.text(400, 240, true_airspeed > 40.0 ? format_label(8, "%3.0f", true_airspeed) : "---", kGnsxlsGreen);
    t.text(30, 280, "HDG", kGnsxlsGreen);
    t.text(400, 280, format_label(8, "%03.0f", heading_magnetic), kGnsxlsGreen);
    t.text(30, 320, "BRG", kGnsxlsGreen);
    t.text(400, 320, active ? format_label(8, "%03.0f", bearing_to_active_wpt) : "---", kGnsxlsGreen);
    t.text(30, 360, "TK", kGnsxlsGreen);
    t.text(400, 360, active ? format_label(8, "%03.0f", desired_track) : "---", kGnsxlsGreen);
  } else {
    t.text(90, 80, "IDENT    ------", kGnsxlsGreen);
    t.text(100, 120, "POS", kGnsxlsGreen);
    t.text(200, 120, position_line(aircraft_lat, aircraft_lon, true), kGnsxlsGreen);
    t.text(200, 160, position_line(aircraft_lat, aircraft_lon, false), kGnsxlsGreen);
    if (dec_lat_lon_disp == 1) {
      t.text(200, 200, format_label(24, "(%.6f)", aircraft_lat), kGnsxlsGreen);
      t.text(200, 240, format_label(24, "(%.6f)", aircraft_lon), kGnsxlsGreen);
    }
    const RouteLeg* dest = leg_at(active_route_last);
    // The pause row needs the option, an active waypoint and a destination. The key is tested
    // inside the other branch, so a press is ignored while the row is not offered.
    if (arm_pause_at_dist_from_dest != 1 || !active || dest == nullptr) {
      t.text(30, 280, "VPU", kGnsxlsGreen);
      t.text(150, 280, "----", kGnsxlsYellow);
    } else {
      if (gnsxls_lsk == 4) {
        if (pause_at_dist_from_dest == 0) {
          pause_at_dist_from_dest = 1;
          // Switching on also clears the done flag, so a pause that has already happened can
          // happen again. Switching off leaves the flag as it is.
          pause_at_dist_done = 0;
        } else {
          pause_at_dist_from_dest = 0;
        }
      }
      t.text_sized(30, 280,
                   format_label(48, pause_at_dist_from_dest != 0 ? "PAUSE %d FROM (%s)(ON)" : "PAUSE %d FROM (%s)(OFF)",
                                pause_dist_from_dest, dest->ident.c_str()),
                   kGnsxlsGreen, 30.0f);
    }
    t.text(30, 320, "GPS", kGnsxlsGreen);
    t.text(150, 320, "----", kGnsxlsYellow);
    if (display_mag_var_on_gnsxls_nav_page == 1) {
      t.text(240, 320, format_label(16, "MV(%3.1f)", magnetic_variation), kGnsxlsYellow);
    }
    if (arm_pause_at_tod == 1) {
      if (gnsxls_lsk == 5) {
        if (pause_at_tod != 0) {
          pause_at_tod = 0;
        } else {
          pause_at_tod = 1;
          // Same rule as for the distance pause: arming again clears the earlier result.
          pause_at_tod_done = 0;
        }
      }
      t.text(30, 360, pause_at_tod != 0 ? "PAUSE AT TOD (ON)" : "PAUSE AT TOD (OFF)", kGnsxlsGreen);
    }
  }
}

// --- VNAV ---

void gnsxls_vnav_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  if (gnsxls_lsk == 5) {
    if (gnsxls_ls(5) == 0) {
      clear_gnsxls_line_keys();
      gnsxls_ls(5) = 1;
    } else {
      gnsxls_ls(5) = 0;
    }
  }
  const bool active = has_active_wpt();
  if (!active) {
    gnsxls_vnav_pages = 2;
  } else {
    // Counts the list rows: the active leg to the last, both included, plus a row for each of the
    // climb and descent points not yet passed. With last 9, active 3 and both ahead that is 7 + 2
    // = 9 rows, and one page is added for the figures on sub-page 1.
    int64_t n = static_cast<int64_t>(active_route_last) - active_wpt_index + 1;
    if (toc_passed == 0) ++n;
    if (tod_passed == 0) ++n;
    gnsxls_vnav_pages = gnsxls_list_pages(static_cast<int32_t>(n), 7) + 1;
  }
  // Comes after the count, because the number of pages shrinks as legs and points are passed and
  // the old sub-page may no longer exist.
  if (gnsxls_vnav_subpage < 1 || gnsxls_vnav_subpage > gnsxls_vnav_pages) gnsxls_vnav_subpage = 1;
  const int32_t sub = gnsxls_vnav_subpage;
  t.text(90, 0, format_label(32, "VNAV   %d/%d", sub, gnsxls_vnav_pages), kGnsxlsWhite);
  std::string mode = "INVALID";
  if (active) {
    // The order matters: the climb test comes first, so the descent point is not looked at until
    // the top of climb has been passed. Without a cruise altitude the mode stays INVALID.
    if (toc_passed == 0 && cruise_altitude > 0) mode = "CLIMB";
    else if (tod_passed == 0 && cruise_altitude > 0) mode = "CRUISE";
    else if (tod_passed == 1 && cruise_altitude > 0) mode = "DESCENT";
  }
  t.text(30, 40, mode, mode == "INVALID" ? kGnsxlsYellow : kGnsxlsGreen);
  const RouteLeg* target = leg_at(vnav_target_index);
  // NAN makes comparisons false. With no target leg, the test of c against r fails and the top of
  // climb is not chosen as the next point.
  double r = NAN, c = NAN;
  if (active) {
    if (target != nullptr) r = distance_to(target->lat, target->lon);
    c = distance_to(toc_lat, toc_lon);
  }
  const double tod_ref = tod_passed == 0 ? tod_dist_from_destination : dist_to_next_vnav_point;
  if (sub == 1) {
    t.text(380, 40, format_label(16, "%5.0f", indicated_altitude), kGnsxlsCyan);
    std::string a = "TO ------", b = "-----", e = "------";
    double range = NAN, crossing_dist = dist_to_next_vnav_point;
    const bool fast = ground_speed > 50.0;
    const std::string target_ident = target != nullptr ? target->ident : std::string("------");
    // -999 on the leg marks no altitude limit and gives dashes. The figure shown otherwise is
    // vnav_target_alt, not the leg's own.
    const std::string target_alt =
        target != nullptr && target->altitude != -999.0 ? format_label(16, "%5.0f", vnav_target_alt) : "-----";
    if (active) {
      // The top of climb is the next point if it is nearer than the target waypoint; otherwise the
      // waypoint comes first even though the climb goes on.
      if (toc_passed == 0 && cruise_altitude > 0 && c < r) {
        a = "TO #TOC";
        b = format_label(16, "%5d", cruise_altitude);
        // The top of climb's distance is the straight one from the aircraft.
        range = c;
        crossing_dist = c;
        if (fast) e = gnsxls_duration_text(minutes_for(c, true_airspeed), "------");
      } else if (toc_passed == 0 && cruise_altitude > 0) {
        a = "TO " + target_ident;
        b = target_alt;
        range = dist_to_next_vnav_point;
        if (fast) e = gnsxls_duration_text(minutes_for(r, true_airspeed), "------");
      } else if (toc_passed == 1 && tod_passed == 0 && cruise_altitude > 0) {
        a = "TO #TOD";
        b = format_label(16, "%5d", cruise_altitude);
        range = dist_to_tod;
        if (fast) e = gnsxls_duration_text(minutes_for(dist_to_tod, true_airspeed), "------");
      } else {
        a = "TO " + target_ident;
        b = target_alt;
        range = dist_to_next_vnav_point;
      }
    }
    t.text(30, 80, a, kGnsxlsMagenta);
    t.text(380, 80, b, kGnsxlsCyan);
    // The label doubles as the state for the rows below, so a change to its wording must be made
    // in these comparisons too.
    const bool to_point = a == "TO #TOC" || a == "TO #TOD";
    if (to_point) {
      t.text(30, 120, "RANGE (NM)", kGnsxlsGreen);
      t.text(370, 120, std::isfinite(range) ? format_label(16, "%5.1f", range) : "-----", kGnsxlsGreen);
      t.text(30, 160, "ETE", kGnsxlsGreen);
      t.text(380, 160, e, kGnsxlsCyan);
    } else {
      t.text(30, 120, "EST CROSSING", kGnsxlsCyan);
      const double per_nm = ground_speed > 0.0 ? ground_speed / 60.0 : 0.0;
      // Present altitude plus the climb or descent over the time to the point. From 10000 at -1000
      // a minute, 20 miles at 300 take 4 minutes, so the crossing is at 6000.
      const double est = per_nm > 0.0 ? indicated_altitude + vertical_speed * crossing_dist / per_nm : NAN;
      t.text(380, 120, active && std::isfinite(est) ? format_label(16, "%5.0f", est) : "-----", kGnsxlsCyan);
    }
    if (active) {
      if (a == "TO #TOD") {
        t.text(30, 200, "@ #TOD   FM DN", kGnsxlsGreen);
        // A fixed descent rate, not one worked out from the path.
        t.text(400, 200, format_label(16, "%4.0f", 2000.0), kGnsxlsGreen);
      } else if (a != "TO #TOC") {
        t.text(30, 200, "REQUIRED FPM    ", kGnsxlsGreen);
        t.text(400, 200, fast ? format_label(16, "%4.0f", vnav_required_vs) : "----", kGnsxlsGreen);
      }
    }
    // The direction is given in words and the number below without its sign; level flight shows
    // neither UP nor DN.
    t.text(30, 240,
           format_label(32, "ACTUAL   FPM %s", vertical_speed > 0.0 ? "UP" : vertical_speed < 0.0 ? "DN" : ""),
           kGnsxlsGreen);
    t.text(400, 240, format_label(16, "%4.0f", std::fabs(vertical_speed)), kGnsxlsGreen);
    if (active) {
      if (toc_passed == 0) {
        // Feet a minute over miles a minute: 1800 at a ground speed of 300 is 1800 / 5 = 360 feet
        // a mile.
        const double grad = fast ? std::fabs(vertical_speed) / (ground_speed / 60.0) : 0.0;
        t.text(30, 320, "CLIMB GRAD", kGnsxlsGreen);
        t.text(340, 320, format_label(16, "%4.0f/NM", std::isfinite(grad) ? grad : 0.0), kGnsxlsGreen);
      } else if (tod_passed == 1) {
        // A deviation is shown just where the constraint is nearer than the length of the descent
        // to it. An altitude exactly on the path fits neither branch and gets dashes.
        if (tod_to_constraint_dist > dist_to_vnav_target && indicated_altitude > vnav_path_altitude) {
          t.text(30, 320, "VERT DEV HIGH", kGnsxlsGreen);
          t.text(340, 320, format_label(16, "%5.0f", indicated_altitude - vnav_path_altitude), kGnsxlsGreen);
        } else if (tod_to_constraint_dist > dist_to_vnav_target && indicated_altitude < vnav_path_altitude) {
          t.text(30, 320, "VERT DEV LOW", kGnsxlsGreen);
          t.text(340, 320, format_label(16, "%5.0f", vnav_path_altitude - indicated_altitude), kGnsxlsGreen);
        } else {
          t.text(30, 320, "VERT DEV", kGnsxlsGreen);
          t.text(340, 320, "-----", kGnsxlsGreen);
        }
      }
    }
  } else {
    t.text(340, 40, format_label(16, "%5.0f", indicated_altitude), kGnsxlsCyan);
    if (active) {
      // Makes up for the two rows the climb and descent points take from the legs on sub-page 2.
      // That page then has room for legs 1 to 5, and sub-page 3 starts at 21 - 13 - 2 = 6.
      const int32_t k = sub >= 3 && active_route_last >= 6 && toc_passed == 0 ? 2 : 0;
      int64_t s = 7LL * sub - 13 - k;
      if (s < 0) s = 0;
      bool toc_shown = false, tod_shown = false;
      if ((toc_passed == 0 || tod_passed == 0) && s > 1) {
        // Goes over the legs before this sub-page with the same tests as the row loop, to find
        // which of the two points an earlier page has already listed. Without it they would be
        // repeated.
        for (int64_t j = 1; j < s && j <= active_route_last && j <= kRouteLastMax; ++j) {
          const double d = distance_to(active_route[j].lat, active_route[j].lon);
          if (d > c) toc_shown = true;
          if (d > tod_ref) tod_shown = true;
          if (toc_shown && tod_shown) break;
        }
      }
      for (int32_t row = 0; row < 7; ++row) {
        const float y = static_cast<float>(80 + 40 * row);
        const RouteLeg* leg = s <= active_route_last ? leg_at(static_cast<int32_t>(s)) : nullptr;
        // A row past the last leg gets a distance beyond any real one, so points still unlisted
        // follow the last leg.
        const double d = leg != nullptr ? distance_to(leg->lat, leg->lon) : 1.0e9;
        // A point takes a row without moving s on, so the leg it pushed aside is drawn in the next
        // row. With the climb point at 40 and legs at 30 and 55, the rows are the first leg, #TOC,
        // the second leg.
        if (!toc_shown && toc_passed == 0 && d > c) {
          t.text(30, y, "#TOC", kGnsxlsMagenta);
          t.text(320, y, format_label(16, "%5d", cruise_altitude), kGnsxlsCyan);
          toc_shown = true;
        } else if (!tod_shown && tod_passed == 0 && d > tod_ref) {
          // Magenta marks the point now being flown to, which the descent point becomes once the
          // top of climb is passed.
          t.text(30, y, "#TOD", toc_passed == 1 ? kGnsxlsMagenta : kGnsxlsCyan);
          t.text(320, y, format_label(16, "%5d", cruise_altitude), kGnsxlsCyan);
          tod_shown = true;
        } else if (leg != nullptr) {
          t.text(30, y, leg->ident, kGnsxlsGreen);
          t.text(320, y, leg->altitude == -999.0 ? std::string("------") : format_label(16, "%5.0f", leg->altitude),
                 kGnsxlsCyan);
          ++s;
        }
      }
    }
  }
  if (gnsxls_ls(5) == 1) t.boxed(30, 360, "DATA?", 5);
  else t.text(30, 360, "DATA", kGnsxlsWhite);
  t.text(0, 330, "<", kGnsxlsWhite);
}

// --- VNAV DATA ---

void gnsxls_vnav_data_page(DisplayState* state, gp::Graphics* g) {
  GnsxlsPageText t(state, g);
  // Written to the global the VNAV page shares; that page works the count out again from its own
  // rows.
  gnsxls_vnav_pages = gnsxls_list_pages(active_route_last, 7) + 1;
  if (gnsxls_lsk == 7) {
    const int32_t before = gnsxls_ls(7);
    if (before == 0 || before == 1) {
      clear_gnsxls_line_keys();
      // The value loaded follows the state before the press, and the state set next is one higher:
      // 0 loads the cruise altitude and opens state 1.
      gnsxls_entry = format_label(16, "%6d", before == 0 ? cruise_altitude : trans_alt);
      gnsxls_ls(7) = before + 1;
      gnsxls_entry_clear_pending = 1;
      gnsxls_entry_open = 1;
    } else {
      gnsxls_ls(7) = 0;
    }
  } else if (gnsxls_lsk == 8) {
    if (gnsxls_ls(8) == 0) {
      clear_gnsxls_line_keys();
      gnsxls_ls(8) = 1;
      const std::string a = format_label(16, "%1.1f", std::isfinite(fpa) ? fpa : 0.0);
      // The entry holds the angle as two digits without the point, so "3.0" is loaded as "30".
      // This counts on one digit before the point.
      gnsxls_entry = a.size() >= 3 ? std::string{a[0], a[2]} : std::string("00");
      gnsxls_entry_clear_pending = 1;
      gnsxls_entry_open = 1;
    } else {
      gnsxls_ls(8) = 0;
    }
  }
  t.text(90, 0, "VNAV  DATA 1/1", kGnsxlsWhite);
  t.text(30, 80, "CRUISE ALT", kGnsxlsCyan);
  if (gnsxls_ls(7) == 1) t.boxed(340, 80, gnsxls_entry);
  else t.text(340, 80, cruise_altitude == 0 ? std::string("------") : format_label(16, "%6d", cruise_altitude), kGnsxlsCyan);
  t.text(30, 120, "TRANS LEVEL", kGnsxlsCyan);
  if (gnsxls_ls(7) == 2) t.boxed(340, 120, gnsxls_entry);
  else t.text(340, 120, format_label(16, "%6d", trans_alt), kGnsxlsCyan);
  t.text(30, 160, "DEFAULT FPA", kGnsxlsGreen);
  if (gnsxls_ls(8) == 1) {
    // Extra digits are cut from the shared entry itself, so they are also gone for whatever reads
    // it afterwards.
    if (gnsxls_entry.size() > 2) gnsxls_entry.resize(2);
    const std::string& e = gnsxls_entry;
    // Puts the point back for display: an empty entry gives " . ", "3" gives ".3" and "30" gives
    // "3.0".
    const std::string shown = e.empty() ? " . " : e.size() == 1 ? "." + e : std::string{e[0], '.', e[1]};
    t.boxed(400, 160, shown);
  } else {
    t.text(400, 160, fpa > 0.0 ? format_label(16, "%2.1f", fpa) : "---", kGnsxlsGreen);
  }
  t.text(30, 240, "PRESEL ALT", kGnsxlsCyan);
  t.text(360, 240, format_label(16, "%4.0f", planned_cruise_alt), kGnsxlsCyan);
  const bool active = has_active_wpt();
  // NAN without an active waypoint; it carries through minutes_for, so the time row falls back to
  // dashes as well.
  const double c = active ? distance_to(toc_lat, toc_lon) : NAN;
  t.text(30, 280, "RANGE (NM)", kGnsxlsGreen);
  t.text(360, 280, active ? format_label(16, "%4.1f", c) : "-----", kGnsxlsGreen);
  t.text(30, 320, "ETE", kGnsxlsCyan);
  const double m = active && ground_speed > 50.0 ? minutes_for(c, true_airspeed) : NAN;
  std::string ete = "------";
  // Column setting 2 shows the local time of arrival at the top of climb; other settings show the
  // time still to go.
  if (std::isfinite(m)) ete = gnsxls_fpl_column == 2 ? clock_after(m, "------") : gnsxls_duration_text(m, "------");
  t.text(360, 320, ete, kGnsxlsCyan);
}

}  // namespace vyr

namespace vyr {

// Back to the clock time in the header, the same value the definition gives.
void reset_gnsxls_pages_nav_globals() {
  gnsxls_nav_time_mode = 1;
}

}  // namespace vyr

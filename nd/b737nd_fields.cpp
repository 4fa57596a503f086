/*
 * Writes the figures and small symbols around the compass: distances, speeds, arrival time, radio
 * data, wind, heading box and heading bug. The mode decides which fields appear and where they
 * sit, and missing data is mostly shown as dashes. Upright fields are drawn first in the plain
 * design frame; the wind arrow and heading bug then switch to frames of their own with a rotation.
 * The plain frame is restored at the end, so the order of the later steps must be kept.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "display/colour.h"
#include "display/display_state.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "nd/b737nd.h"
#include "nd/b737nd_tools.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace b737nd_tools;

namespace {

// A host variable holding four BCD digits, read as its decimal number.
double bcd_variable(uint32_t number) {
  // The variable is looked up by number on every call. Its hex digits are read as decimal ones, so
  // 0x1030 comes back as 1030.
  ModuleVar v;
  v.number = number;
  lookup_var(v);
  return static_cast<double>(convert_digit_base(v.value.u, 16, 10));
}

bool in(int32_t mode, std::initializer_list<int32_t> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

void draw_data_fields_b737nd(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const int32_t mode = b737nd_mode;
  FontTool bold9("Arial", 9, true), bold10("Arial", 10, true), bold12("Arial", 12, true), bold15("Arial", 15, true);
  gp::SolidBrush white_b{gp::Color(kWhite)}, green_b{gp::Color(kGreen)}, cyan_b{gp::Color(kCyan)},
      yellow_b{gp::Color(kYellow)};
  // Has the same colour as the display background, so a rectangle filled with it wipes out the map
  // under a field.
  gp::SolidBrush background(gp::Color(
      colour_from_settings(qvb737nd_bkgrd_color_red, qvb737nd_bkgrd_color_green, qvb737nd_bkgrd_color_blue)));
  gp::Pen white1(gp::Color(kWhite), 1.0f), white2(gp::Color(kWhite), 2.0f), magenta(gp::Color(kMagenta), 2.0f);
  gp::Pen magenta_dash = dashed_pen(kMagenta, 2.0), green1(gp::Color(kPaleGreen), 1.0f);
  const bool has_active = active_wpt_index != 999;
  const double nav1_signal = get_nav1_signal();
  // Top of the heading box: lower in the rose formats, where the compass centre is at y 151.
  const int32_t h = mode <= 2 ? 30 : 5;

  design_frame(g, st);
  const bool nav_modes = in(mode, {1, 3, 5, 6, 7});
  // 1, 2. DME of the VOR/ILS formats.
  if (mode == 2 || mode == 4) {
    text(g, bold9, white_b, "DME", 5, 10);
    // Both a signal and a distance above 0 are needed; otherwise dashes are shown.
    const std::string dme = nav1_signal > 0.0 && nav1_dme_distance > 0.0
                                ? format_label(kLabelMax, "%.1f", nav1_dme_distance)
                                : std::string("- - -");
    text(g, bold12, white_b, dme, 30, 8);
  }
  if (nav_modes) {
    // 3, 4. Distance to the active waypoint.
    if (has_active) {
      const std::string dist = format_label(kLabelMax, "%.1f", dist_to_active_wpt);
      text(g, bold12, white_b, dist, 10, 8);
      // The unit follows the number at 8 units per character: "12.3" has four, so NM starts at 42.
      text(g, bold9, white_b, "NM", 8.0 * static_cast<double>(dist.size()) + 10.0, 10);
    }
    // 5, 6. True airspeed.
    text(g, bold9, white_b, "TAS", 10, 23);
    // Dashes are shown up to and including 100.
    const std::string tas =
        true_airspeed > 100.0 ? format_label(kLabelMax, "%3.0f", true_airspeed) : std::string("- - -");
    text(g, bold12, white_b, tas, 34, 20);
  }
  // 7. The first traffic target of the other module.
  if (mode == 1 && tcas_targets_var.pointer != nullptr) {
    TrafficTarget t;
    if (read_first_traffic_target(&t)) {
      text(g, bold9, yellow_b, format_label(kLabelMax, "ALT %d", saturate_i32(t.altitude)), 70, 240);
      text(g, bold9, yellow_b, format_label(kLabelMax, "GSP %d", saturate_i32(t.ground_speed)), 70, 250);
      text(g, bold9, yellow_b, format_label(kLabelMax, "Id %s", t.ident.c_str()), 70, 260);
    }
    // The count is written even when no target could be read.
    text(g, bold9, yellow_b, format_label(kLabelMax, "TCAS Items %d", tcas_target_count), 70, 270);
  }
  // 8. Traffic status.
  if (in(mode, {3, 4, 5, 6})) {
    const int32_t y0 = mode == 6 ? 33 : 95;
    if (nd_tcas_on != 1) {
      g->FillRectangle(&background, 10, y0, 30, 20);
      text(g, bold9, white_b, "TCAS", 10, y0);
      text(g, bold9, white_b, "OFF", 10, y0 + 10);
    } else {
      g->FillRectangle(&background, 10, y0, 20, 10);
      text(g, bold9, green_b, "TFC", 10, y0);
    }
  }
  // 9. Heading box.
  line(g, white1, 107, h, 107, h + 15);
  line(g, white1, 107, h + 15, 115, h + 15);
  line(g, white1, 115, h + 15, 122, h + 26);
  line(g, white1, 122, h + 26, 129, h + 15);
  line(g, white1, 129, h + 15, 137, h + 15);
  line(g, white1, 137, h + 15, 137, h);
  if (mode <= 2) line(g, white1, 137, h, 107, h);
  // 10. Vertical-path deviation.
  if (in(mode, {1, 3, 5, 6}) && descent_planned == 1 && has_active) {
    g->FillRectangle(&background, 218, 185, 25, 90);
    const double a = indicated_altitude;
    const double p = vnav_path_altitude;
    // The diamond is 8 units high and y is its top, so 226 centres it on the scale's middle mark
    // at 230.
    int32_t y = 226;
    // The deviation is used once the distance to the target is shorter than the stretch from the
    // TOD to the constraint: 60 against 40 moves the diamond, 60 against 80 leaves it centred.
    if (tod_to_constraint_dist > dist_to_vnav_target) {
      if (a > p) {
        // The limit keeps the figure to four digits.
        const double e = std::min(a - p, 9999.0);
        if (e < 400.0) {
          // The diamond stands for the path, so it sinks when the aircraft is above it: 200 too
          // high gives 15 units, y 241. The scale ends, 30 units from the middle, stand for 400.
          y = saturate_i32(e / 400.0 * 30.0 + 226.0);
        } else {
          // From 400 on the diamond parks just past the scale end and the amount is written beyond
          // it.
          y = 258;
          text(g, bold9, white_b, format_label(kLabelMax, "%4d", std::abs(saturate_i32(e))), 220, 265);
        }
      } else if (p > a) {
        const double e = std::min(p - a, 9999.0);
        if (e < 400.0) {
          // The mirror case: 200 below the path puts the diamond at 211.
          y = saturate_i32(226.0 - e / 400.0 * 30.0);
        } else {
          y = 194;
          text(g, bold9, white_b, format_label(kLabelMax, "%4d", std::abs(saturate_i32(e))), 220, 185);
        }
      }
    }
    line(g, white2, 230, 200, 230, 260);
    line(g, white2, 225, 200, 230, 200);
    line(g, white2, 220, 230, 230, 230);
    line(g, white2, 225, 260, 230, 260);
    polyline(g, magenta, {{235, y}, {240, y + 4}, {235, y + 8}, {230, y + 4}, {235, y}});
  }
  // 11. Heading.
  text(g, bold9, green_b, "HDG", 83, h + 3);
  // Cutting the fraction before the zero test makes 0.4 read 360 rather than 000, and 359.9 read
  // 359.
  double heading = std::trunc(heading_magnetic);
  if (heading == 0.0) heading = 360.0;
  text(g, bold15, white_b, format_label(kLabelMax, "%03.0f", heading), 107, h - 1);
  text(g, bold9, green_b, "M", 140, h + 3);
  // 12. ETA at the active waypoint, zulu.
  if (has_active) {
    double hours = std::trunc(ete_active_wpt_hours) + zulu_hour;
    double minutes = std::trunc(ete_active_wpt_minutes) + zulu_minute;
    // Minutes carry into hours and hours wrap at midnight: 23:50 plus 0 h 25 min gives 75 minutes,
    // then 24:15, shown as 0015. The tenths are appended without a carry.
    if (minutes >= 60.0) {
      hours += std::floor(minutes / 60.0);
      minutes = std::fmod(minutes, 60.0);
    }
    if (hours >= 24.0) hours = std::fmod(hours, 24.0);
    const double tenths = ete_active_wpt_tenths;
    const std::string eta = format_label(kLabelMax, "%02.0f%02.0f.%1.0f", hours, minutes, tenths);
    text(g, bold12, white_b, eta, 190, 8);
    text(g, bold9, white_b, "Z", 190.0 + 6.5 * static_cast<double>(eta.size()), 10);
  }
  // 13. Ground speed.
  text(g, bold9, white_b, "GS", 190, 20);
  text(g, bold12, white_b, format_label(kLabelMax, "%.0f", ground_speed), 206, 18);
  // 14. Navigation source.
  if (mode == 1 || mode == 3) {
    text(g, bold12, green_b, "NAV", 10, 285);
  } else if (mode == 2 || mode == 4) {
    // Needs both a localizer and a glideslope; a localizer alone keeps the VOR label.
    const bool ils = get_nav1_is_localizer() && get_nav1_has_glideslope();
    text(g, bold12, green_b, ils ? "ILS 1" : "VOR 1", 10, 285);
    // The BCD digits leave out the leading hundred: 1030 becomes 10.30 and then 110.30.
    const std::string freq = nav1_signal > 0.0 ? format_label(kLabelMax, "%3.2f", bcd_variable(24) / 100.0 + 100.0)
                                               : std::string("------");
    text(g, bold12, green_b, freq, 190, 285);
    // 15. ADF.
    if (adf_signal > 1.0) {
      text(g, bold12, cyan_b, "ADF 1", 10, 270);
      text(g, bold12, cyan_b, format_label(kLabelMax, "%04.1f", bcd_variable(16)), 190, 270);
    }
  }
  // 16. Wind.
  if (mode >= 1 && mode <= 6) {
    const bool wind = wind_speed >= 1.0;
    // The escape \xB0 is the degree sign in the Windows Latin code page. The slash after it also
    // ends the escape; a hex digit there would be read as part of it.
    const std::string wind_text = wind ? format_label(kLabelMax, "%03.0f\xB0/%2.0f", wind_direction_magnetic, wind_speed)
                                       : std::string("---\xB0/---");
    text(g, bold12, white_b, wind_text, 10, 255);
    if (wind) {
      // The arrow points where the wind blows to: from 270 gives 450, then 90, so on heading 0 it
      // points right.
      double to = std::trunc(wind_direction_magnetic + 180.0);
      if (to > 360.0) to -= 360.0;
      centred_frame(g, st, 15.0f, 247.0f);
      const double rotation = to - heading_magnetic;
      if (std::isfinite(rotation)) g->RotateTransform(static_cast<float>(rotation));
      fill(g, white_b, {{0, -9}, {3, -6}, {-3, -6}, {0, -9}});
      line(g, white2, 0, -6, 0, 9);
    }
  }
  // 17. Heading bug.
  if (mode >= 1 && mode <= 7) {
    // Measured from the nose: bug 120 on heading 90 stands 30 degrees to the right.
    const double rotation = heading_bug - heading_magnetic;
    int32_t reach = 0;
    if (mode <= 2 || mode == 6) {
      // The two radii straddle the card's edge: 79 and 87 around 80 for the rose, 99 and 107
      // around 100 for mode 6.
      const int32_t inner = mode == 6 ? 99 : 79;
      const int32_t outer = mode == 6 ? 107 : 87;
      centred_frame(g, st, 122.0f, mode == 6 ? 171.0f : 151.0f);
      if (std::isfinite(rotation)) g->RotateTransform(static_cast<float>(rotation));
      line(g, magenta, -10, -inner, 10, -inner);
      line(g, magenta, -10, -outer, 10, -outer);
      line(g, magenta, -10, -inner, -10, -outer);
      line(g, magenta, 0, -inner, 0, -outer);
      line(g, magenta, 10, -inner, 10, -outer);
      reach = outer;
    } else {
      centred_frame(g, st, 122.0f, 249.0f);
      if (std::isfinite(rotation)) g->RotateTransform(static_cast<float>(rotation));
      polyline(g, magenta, {{0, -218}, {-7, -226}, {-10, -226}, {-10, -218}, {10, -218}, {10, -226}, {6, -226},
                            {0, -218}});
      reach = 218;
    }
    // Relies on the rotated frame still being set, so the dashed line runs from the aircraft to
    // the bug. It must come before the next centred_frame call.
    if (mode != 7) line(g, magenta_dash, 0, 0, 0, -reach);
  }
  // 18. Lubber triangle of the rose, north arrow of the plan format.
  centred_frame(g, st, 122.0f, 151.0f);
  if (mode == 1 || mode == 2) {
    line(g, white2, 0, -80, 7, -70);
    line(g, white2, 7, -70, -7, -70);
    line(g, white2, -7, -70, 0, -80);
  } else if (mode == 7) {
    text(g, bold10, green_b, "N", 100, 50);
    line(g, green1, 105, 60, 105, 80);
    line(g, green1, 105, 60, 108, 63);
    line(g, green1, 105, 60, 102, 63);
  }
  design_frame(g, st);
}

}  // namespace vyr

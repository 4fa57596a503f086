/*
 * Writes the text and small symbols around the map: speeds, active waypoint, range, radio sources,
 * status, clock and wind. It works in the plain design grid and leaves it only for rotated marks,
 * going back afterwards. Plan mode takes a branch of its own with ring labels, while the other
 * modes show heading, station data and layer legends there. Station legends depend on both the
 * pointer switch and reception, worked out once and then used for ident, text and arrow. Values
 * come from globals and host variables, and the fields keep no state between calls.
 */
#include <cmath>
#include <string>

#include "display/colour.h"
#include "display/display_state.h"
#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace md11nd_tools;

namespace {

// Host variables of the radio idents and the NAV 1 frequency.
constexpr uint32_t kNav1IdentVar = 47;
constexpr uint32_t kNav2IdentVar = 56;
constexpr uint32_t kAdfIdentVar = 19;
constexpr uint32_t kNav1FrequencyVar = 24;

// Half the range, with the decimals a whole number would hide (2.5, 0.25).
std::string half_range_label(double range) { return ring_distance_label(range / 2.0); }

// A bearing brought below 360 by one turn, as the fields show it.
double less_one_turn(double b) { return b >= 360.0 ? b - 360.0 : b; }

}  // namespace

void draw_data_fields_md11nd(DisplayState* state, gp::Graphics* g) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  // The renderers that ran before leave their own transforms behind, so the plain grid is set
  // again before any text is placed.
  design_frame(g, st);

  const FontTool qv15("QV Arial", 15), a10("Arial", 10), a9("Arial", 9), a8("Arial", 8), a7("Arial", 7);
  const gp::SolidBrush white{gp::Color(kWhite)}, cyan{gp::Color(kBlue)}, magenta{gp::Color(kMagenta)},
      green{gp::Color(kGreen)};
  // Built from the same settings as the display's background, so the boxes filled behind range
  // labels blend in with it.
  const gp::SolidBrush background{gp::Color(
      colour_from_settings(qvmd11nd_bkgrd_color_red, qvmd11nd_bkgrd_color_green, qvmd11nd_bkgrd_color_blue))};
  const gp::Pen white1{gp::Color(kWhite), 1.0f}, white2{gp::Color(kWhite), 2.0f}, cyan1{gp::Color(kBlue), 1.0f},
      green1{gp::Color(kGreen), 1.0f};
  const uint32_t mode = md11nd_mode;
  const double range = md11nd_range;
  const double hdg = heading_magnetic;
  const double cx = md11nd_center_x;

  // 1. Speeds.
  text(g, a9, white, "GS", 10, 0);
  text(g, a10, white, format_label(kLabelMax, "%3.0f", ground_speed), 30, 0);
  text(g, a9, white, "TAS", 5, 10);
  text(g, a10, white, format_label(kLabelMax, "%3.0f", true_airspeed), 30, 10);

  // 2. Active waypoint.
  const bool have_wpt = active_wpt_index != 999;
  if (have_wpt) {
    // An index that is not 999 but lies outside the route array skips the ident, which would read
    // past its end; the distance is still shown.
    if (active_wpt_index >= 0 && active_wpt_index <= kRouteLastMax) {
      text(g, a9, magenta, format_label(kLabelMax, "%s", active_route[active_wpt_index].ident.c_str()), 159, 7);
    }
    // The time to go is added only above a ground speed of 30; at 12.5 nm and 3.2 minutes the
    // field reads 12.5NM/3.2.
    const std::string dist = ground_speed > 30.0
                                 ? format_label(kLabelMax, "%2.1fNM/%2.1f", dist_to_active_wpt, ete_active_wpt_minutes)
                                 : format_label(kLabelMax, "%2.1fNM", dist_to_active_wpt);
    text(g, a8, magenta, dist, 194, 9);
  }

  if (mode == 2) {
    // 3. North arrow and ring labels.
    text(g, a9, white, "N", 215, 200);
    line(g, white1, 220, 210, 220, 230);
    line(g, white1, 220, 210, 217, 215);
    line(g, white1, 220, 210, 223, 215);
    const std::string full = ring_distance_label(range, "%.0f");
    const std::string half = half_range_label(range);
    const double nf = static_cast<double>(full.size());
    const double nh = static_cast<double>(half.size());
    // Each character moves the start 2 units left, which keeps labels centred on their ring: "10"
    // starts at 20, "160" at 18. The anchors 24 and 71, like 165 and 212, are 47 apart, half the
    // plan radius of 94.
    text(g, a9, white, full, 24 - 2 * nf, 125);
    text(g, a9, white, half, 71 - 2 * nh, 125);
    g->FillRectangle(&background, static_cast<float>(166 - 2 * nh), 125.0f, static_cast<float>(6 * nh), 10.0f);
    text(g, a9, white, half, 165 - 2 * nh, 125);
    text(g, a9, white, full, 212 - 2 * nf, 125);
  } else {
    // 4. Heading, separators, range.
    text(g, a8, white, "HDG", cx - 38, 9);
    text(g, qv15, white, format_label(kLabelMax, "%03.0f", hdg), cx - 16, 5);
    text(g, a8, white, "MAG", cx + 15, 9);
    line(g, white1, 106, 5, 134, 5);
    line(g, white1, 106, 5, 106, 20);
    line(g, white1, 134, 5, 134, 20);
    line(g, white1, 106, 20, 115, 20);
    line(g, white1, 125, 20, 134, 20);
    line(g, white1, 115, 20, 120, 25);
    line(g, white1, 120, 25, 125, 20);
    line(g, white1, 0, 246, 87, 246);
    line(g, white1, 150, 246, 240, 246);
    if (mode == 3) {
      // Half the range is what counts: 10 nm shows 5 in the narrower box, while 20 nm shows 10 and
      // takes the wider one, with its text starting 2 units further left.
      if (range / 2.0 < 10.0) {
        g->FillRectangle(&background, 115, 248, 10, 10);
        text(g, a9, white, half_range_label(range), 116, 248);
      } else {
        g->FillRectangle(&background, 115, 248, 11, 10);
        text(g, a9, white, half_range_label(range), 114, 248);
      }
    } else if (mode == 1 || mode == 4 || mode == 5) {
      const std::string r = ring_distance_label(range, "%.0f");
      text(g, a10, white, r, 220, 60);
      // A three-digit range starts 4 units further left on this side, to make room for the extra
      // digit.
      text(g, a10, white, r, range >= 100.0 ? 4 : 8, 60);
    }

    // 5. NAV 1 frequency: the BCD digits 1090 are 110.90 MHz.
    const double nav1_mhz = host_bcd(kNav1FrequencyVar) / 100.0 + 100.0;

    // 6. Station idents and reception.
    const bool nav1_rx = get_nav1_signal() > 0.0;
    const bool nav2_rx = get_nav2_signal() > 0.0;
    const bool vor1 = md11nd_vor1_pointer_on == 1 && nav1_rx;
    // NAV 1 is considered first and excludes the ADF, so at most one of the two legends is written
    // at the shared position.
    const bool adf1 = !vor1 && md11nd_adf1_pointer_on == 1 && adf_signal > 0.0;
    const bool vor2 = md11nd_vor2_pointer_on == 1 && nav2_rx;
    std::string ident1;
    if (vor1) {
      ident1 = host_text(kNav1IdentVar);
    } else if (adf1 && get_adf_signal() > 0.0) {
      ident1 = host_text(kAdfIdentVar);
    }
    const std::string ident2 = vor2 ? host_text(kNav2IdentVar) : std::string();

    // 7. First pointer source.
    bool legend1 = false;
    if (vor1) {
      // The relative bearing plus heading gives the bearing to the station: 300 on heading 100
      // makes 400, shown as 040.
      const double b = less_one_turn(nav1_relative_bearing + hdg);
      const std::string s = nav1_dme_distance > 0.0
                                ? format_label(kLabelMax, "%03.0f\xB0 / %2.1fNM  %s", b, nav1_dme_distance, ident1.c_str())
                                : format_label(kLabelMax, "%03.0f\xB0 / ---  %s", b, ident1.c_str());
      text(g, a8, cyan, s, 0, 248);
      legend1 = true;
    } else if (adf1) {
      // The extra turn keeps a bearing left of the nose positive: -30 on heading 010 gives 340. As
      // the reduction stops below 361, due north appears as 360 and not 000.
      double b = adf_relative_bearing + 360.0 + hdg;
      // Large values come down in whole turns first, so the loop below runs at most once.
      if (std::isfinite(b)) {
        if (b >= 721.0) b = std::fmod(b, 360.0) + 360.0;
        while (b >= 361.0) b -= 360.0;
      }
      // \xB0 is the degree sign as a single Latin-1 byte. The blank after it also ends the escape;
      // a hex digit there would be read as part of it.
      text(g, a8, cyan, format_label(kLabelMax, "%03.0f\xB0 / %s", b, ident1.c_str()), 0, 248);
      legend1 = true;
    }
    if (legend1) {
      line(g, cyan1, 80, 252, 100, 252);
      line(g, cyan1, 80, 252, 84, 249);
      line(g, cyan1, 80, 252, 84, 255);
    }

    // 8. Second pointer source.
    if (vor2) {
      const double b2 = less_one_turn(nav2_relative_bearing + hdg);
      const std::string s =
          nav2_dme_distance > 0.0
              ? format_label(kLabelMax, "%s %03.0f\xB0 / %2.1fNM", ident2.c_str(), b2, nav2_dme_distance)
              : format_label(kLabelMax, "%03.0f\xB0 / ---  %s", b2, ident2.c_str());
      text(g, a8, green, s, cx + 45, 248);
      line(g, green1, 143, 251, 163, 251);
      line(g, green1, 143, 253, 163, 253);
      line(g, green1, 160, 249, 164, 252);
      line(g, green1, 160, 255, 164, 252);
    }

    // 9. Lower right.
    line(g, white2, 205, 190, 240, 190);
    line(g, white2, 205, 190, 205, 246);
    text(g, a8, white, "RNG " + ring_distance_label(range), 205, 205);

    // 10. Lower-left legends.
    if (mode == 4 || mode == 5) {
      // VOR and approach modes put the station's data on the rows that otherwise list the
      // switched-on map layers, so the two sets must stay in separate branches.
      text(g, a8, magenta, mode == 4 ? "VOR1" : "LOC1", 0, 215);
      text(g, a8, magenta, format_label(kLabelMax, "%3.2f", nav1_mhz), 0, 225);
      if (nav1_dme_distance > 0.0) text(g, a8, magenta, format_label(kLabelMax, "%3.1fNM", nav1_dme_distance), 0, 235);
    } else {
      if (md11nd_intersections_on == 1) text(g, a8, white, "WPT", 0, 205);
      if (md11nd_navaids_on == 1) {
        text(g, a8, white, "VOR", 0, 215);
        text(g, a8, white, "NDB", 0, 225);
      }
      if (md11nd_airports_on == 1) text(g, a8, white, "ARPT", 0, 235);
    }

    // 11. Mode label.
    const char* label = mode == 3 ? "MAP" : mode == 4 ? "VOR" : mode == 5 ? "APPR" : "";
    text(g, a8, white, label, 205, 215);
  }

  // 12. Lower-left frame.
  line(g, white2, 0, 190, 35, 190);
  line(g, white2, 35, 190, 35, 246);
  if (mode == 2) line(g, white2, 35, 200, 35, 258);

  // 13. Status.
  if (nd_tcas_on == 1) text(g, a8, white, "TRFC", 0, 195);
  // The settings switch hides only these status words; the source label below follows lnav_engaged
  // alone.
  if (display_lnav_status_on_md11nd == 1 && lnav_engaged == 1) text(g, a8, white, "LNAV", 0, 212);
  if (display_vnav_status_on_md11nd == 1 && vnav_engaged == 1) text(g, a8, white, "VNAV", 0, 229);

  // 14. Navigation source.
  text(g, a8, magenta, lnav_engaged == 1 ? "G/I" : "R/I", 40, 225);
  text(g, a8, magenta, "NAV", 40, 235);

  // 15. Clock and elapsed flight time.
  text(g, a7, white, format_label(kLabelMax, "%02.0f:%02.0f", zulu_hour, zulu_minute), 210, 30);
  int32_t hours = 0;
  int32_t minutes = 0;
  // Without an active waypoint, or with the value at exactly -99, the field stays at 00:00.
  // Otherwise 5025 seconds give 1 hour and 1425 / 60 = 23 minutes, shown as 01:23.
  if (flight_time_seconds != -99.0 && have_wpt) {
    const int32_t t = saturate_i32(flight_time_seconds);
    hours = t / 3600;
    minutes = (t % 3600) / 60;
  }
  text(g, a7, cyan, format_label(kLabelMax, "%02d:%02d", hours, minutes), 210, 38);
  g->DrawEllipse(&white1, 205, 23, 30, 30);
  for (int a = 0; a < 360; a += 30) {
    // The frame is centred on the clock ring, whose box of 30 from (205, 23) has its middle at
    // (220, 38); the ticks run inward from its radius of 15.
    centred_frame(g, st, 220, 38, a);
    line(g, white1, 0, -12, 0, -15);
  }
  // Without this the wind text would be drawn in the last tick's frame, turned by 330 degrees.
  design_frame(g, st);

  // 16. Wind.
  if (wind_speed >= 1.0) {
    text(g, a9, white, format_label(kLabelMax, "%03.0f\xB0/%2.0f", wind_direction_magnetic, wind_speed), 0, 40);
    // Wind is given as the direction it comes from, so half a turn makes the arrow point where it
    // blows. Wind 270 gives 450, reduced to 90; on heading 090 the arrow points straight up, a
    // tailwind.
    double a = std::trunc(wind_direction_magnetic + 180.0);
    if (a > 360.0) a -= 360.0;
    centred_frame(g, st, 15, 30, a - hdg);
    line(g, white1, 0, -10, 2, -5);
    line(g, white1, 0, -10, -2, -5);
    line(g, white1, 0, 0, 0, -10);
    line(g, white1, 0, 0, 0, 10);
    design_frame(g, st);
  } else {
    // Winds below 1 show dashes and no arrow, and so does NaN, since the comparison fails.
    text(g, a9, white, "---\xB0/---", 0, 40);
  }
}

}  // namespace vyr

// EFS 50 EHSI draw entry, route layer, data fields, lateral deviation scale and the TCAS ring,
// and the draw entry of the EFS50_TCAS gauge.
#include <cmath>

#include "display/draw_frame.h"
#include "display/label_text.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "guidance/tick_actions.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "nd/efs50.h"
#include "nd/efs50_tools.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"

namespace vyr {

using namespace efs50;

// Draws one EHSI frame from the shared navigation state on a 266 by 230 grid, and also supplies
// the TCAS ring, both as mode 8 and as a gauge of its own. The mode picks the compass and sets
// efs50_radius_px to 50 or 95 before any renderer needs it; map_scale then turns radius and range
// into the scale for route, hold and altitude arc. Those layers go over the compass and text
// fields, and appear only with the FMS as source in a map mode. The lateral deviation scale comes
// after them because it blanks its own background.
void draw_efs50_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  DisplayFrameSetup setup;
  setup.grid_width = kEfs50GridWidth;
  setup.grid_height = kEfs50GridHeight;
  setup.background = background_colour();
  DisplayFrame frame(state, hdc, width, height, draw_mode, setup);
  if (!frame.drawing()) return;
  DisplayState* st = frame.state();
  gp::Graphics* g = frame.graphics();
  const int32_t mode = efs50_mode;

  if (mode >= 1 && mode <= 3) {
    efs50_radius_px = 50.0;
    draw_rose_efs50(st, g, draw_mode);
  }
  if (mode >= 4 && mode <= 7) {
    efs50_radius_px = 95.0;
    draw_sector_efs50(st, g);
  }
  double s = 0.0;
  const bool scale_ok = map_scale(efs50_radius_px, efs50_range, &s);
  if (mode <= 7) draw_data_fields_efs50(st, g);
  const bool map_mode = mode == 2 || mode == 3 || mode == 5 || mode == 6;
  // A range the map cannot be drawn with draws no map layer.
  if (efs50_nav_source == 2 && map_mode && scale_ok) {
    const bool rose = mode == 2 || mode == 3;
    // The aircraft's position on the grid: the full compass is centred at y = 114, the sector at y
    // = 190.
    const int32_t cy = rose ? 114 : 190;
    // The value 999 in active_wpt_index means that there is no active waypoint, so no route is
    // drawn.
    if (active_wpt_index != 999) draw_route_efs50(st, g);
    if (guided_hold() > 0) {
      draw_holding_efs50(st, g, static_cast<int32_t>(efs50_radius_px), 129, cy, s);
    }
    if (dist_to_destination > 8.0 && show_tod_bod_indicators == 1) {
      // The markers take their centre as grid coordinates, 129 and cy, while the route layer
      // leaves the origin at the compass centre. Without this reset the offset would be applied
      // twice.
      frame.restore_grid_scale();
      if (rose) {
        gp::GraphicsPath circle;
        // The box from 29, 14 with sides of 200 is centred on 129, 114, so the clip matches the
        // 100-pixel edge of the card.
        circle.AddEllipse(29, 14, 200, 200);
        g->SetClip(&circle);
      }
      draw_tod_toc_markers(g, static_cast<int32_t>(efs50_radius_px), efs50_range, 129, static_cast<uint32_t>(cy), 5,
                           1.0, 1.0, aircraft_lat, aircraft_lon, heading_true);
    }
    // The arc is limited to a descent faster than 200 towards an altitude bug below the aircraft,
    // with the autopilot on and holding altitude.
    if (draw_bod_arc_on_efs50ehsi == 1 && ap_master == 1.0 && ap_altitude_hold == 1.0 &&
        indicated_altitude > ap_altitude_bug && vertical_speed < -200.0) {
      draw_altitude_arc_efs50(st, g, s);
    }
  }
  // Drops the circle set for the markers, which would otherwise cut the corners of the deviation
  // scale below the compass.
  g->ResetClip();
  if (mode >= 1 && mode <= 3) draw_lateral_deviation_efs50(st, g);
  if (mode == 8) draw_range_ring_efs50(st, g);
}

namespace {

// Types other than VOR, NDB and APT share kind 20, which is also the kind used for the origin of a
// direct leg.
uint32_t route_symbol_kind(const std::string& type) {
  if (type == "VOR" || type == "NDB") return 4;
  if (type == "APT") return 5;
  return 20;
}
int32_t symbol_lift(uint32_t kind) { return kind == 20 ? 6 : 3; }

}  // namespace

// Works with the origin at the aircraft, so positions are offsets from 0, 0. It sets the radius
// again for its own format and returns with the clip reset on both paths after the null check.
void draw_route_efs50(DisplayState* st, gp::Graphics* g) {
  if (st == nullptr || g == nullptr) return;
  const bool rose = efs50_mode < 4;
  centre_frame(st, g, 129.0, rose ? 114.0 : 190.0);
  if (efs50_mode == 2 || efs50_mode == 3) {
    efs50_radius_px = 50.0;
    gp::GraphicsPath circle;
    // Only the full compass clips the route to its circle; in the sector format the route is not
    // clipped here.
    circle.AddEllipse(-100, -100, 200, 200);
    g->SetClip(&circle);
  } else {
    efs50_radius_px = 95.0;
  }
  double s = 0.0;
  if (!map_scale(efs50_radius_px, efs50_range, &s)) {
    g->ResetClip();
    return;
  }
  // The frame already scales the design grid to the gauge: the symbols are drawn at design size.
  constexpr double fx = 1.0, fy = 1.0;
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  gp::Pen cyan2{gp::Color(kCyan), 2.0f};
  gp::Pen yellow_dash{gp::Color(kYellow), 2.0f};
  yellow_dash.SetDashStyle(gp::DashStyleDash);

  // Finds distance and bearing from the aircraft, then turns them into pixels with s and
  // heading_true. Leg start and route both go through it, so their lines and symbols meet at the
  // same pixels.
  auto place = [&](double lat, double lon, int32_t* x, int32_t* y) {
    double d = 0.0, b = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, lat, lon, d, b);
    polar_to_screen_int(heading_true, b, 0, 0, d * s, x, y);
    *x = pixel_offset(*x);
    *y = pixel_offset(*y);
  };
  // An index must lie within the filled legs and also within the array, because active_route_last
  // alone does not bound it to kRouteSlots.
  const auto leg_exists = [](int32_t i) { return i >= 0 && i <= active_route_last && i < kRouteSlots; };

  // Leg start: the previous waypoint or the origin of a direct leg.
  if (disp_prev_wpt == 1 && active_wpt_index >= 1 && efs50_range >= 5.0) {
    bool have = false;
    double lat = 0.0, lon = 0.0;
    std::string label;
    uint32_t kind = 20;
    // A direct leg starts where it was begun and not at the preceding waypoint, so its stored
    // origin is used and labelled DCT.
    if (direct_leg_active != 0) {
      lat = direct_origin_lat;
      lon = direct_origin_lon;
      label = "DCT";
      have = true;
    } else if (leg_exists(active_wpt_index - 1) && !is_marker_row(active_route[active_wpt_index - 1])) {
      const RouteLeg& leg = active_route[active_wpt_index - 1];
      lat = leg.lat;
      lon = leg.lon;
      label = leg.ident;
      kind = route_symbol_kind(leg.type);
      have = true;
    }
    if (have) {
      int32_t x = 0, y = 0;
      place(lat, lon, &x, &y);
      text(g, format_label(16, "%s", label.c_str()), "QV Arial", 12, kYellow, x + 7.0f, y - 7.0f);
      draw_map_symbol(g, x, y - symbol_lift(kind), kind, -99, fx, fy, 5, efs50_range);
      // The start can be drawn without a leg to join it to, so the active index is checked
      // separately before the dashed line is drawn.
      if (leg_exists(active_wpt_index)) {
        const RouteLeg& to = active_route[active_wpt_index];
        int32_t tx = 0, ty = 0;
        place(to.lat, to.lon, &tx, &ty);
        line(g, yellow_dash, x, y, tx, ty);
      }
    }
  }

  // The route from the aircraft through the active waypoint to the last leg.
  int32_t px = 0, py = 0;
  bool have_prev = true;  // the first line starts at the aircraft
  // A negative active index starts the loop at leg 0. No leg then matches the active index, so the
  // route is drawn in white throughout.
  const int32_t first = active_wpt_index < 0 ? 0 : active_wpt_index;
  const int32_t last = active_route_last < kRouteSlots - 1 ? active_route_last : kRouteSlots - 1;
  for (int32_t i = first; i <= last; ++i) {
    const RouteLeg& leg = active_route[i];
    // A DISCO or THEN row has no position: nothing drawn, and no line runs through it.
    if (is_marker_row(leg)) {
      have_prev = false;
      continue;
    }
    int32_t x = 0, y = 0;
    place(leg.lat, leg.lon, &x, &y);
    const uint32_t kind = route_symbol_kind(leg.type);
    const bool active = i == active_wpt_index;
    // The line into the active waypoint is cyan, later ones white. With rows A, DISCO, B, C the
    // lines are aircraft to A and B to C; B gets its symbol and label but no line into it.
    if (have_prev) line(g, active ? cyan2 : white2, px, py, x, y);
    have_prev = true;
    text(g, format_label(16, "%s", leg.ident.c_str()), "QV Arial", 12, active ? kCyan : kWhite, x + 7.0f,
         y - 7.0f);
    draw_map_symbol(g, x, y - symbol_lift(kind), kind, -99, fx, fy, active ? 1 : 0, efs50_range);
    px = x;
    py = y;
  }
  g->ResetClip();
}

// Writes the text around the compass in grid coordinates, green for NAV1 and cyan for the FMS.
// Steps that turn or move the frame come last, and grid_frame restores it at the end.
void draw_data_fields_efs50(DisplayState* st, gp::Graphics* g) {
  if (st == nullptr || g == nullptr) return;
  grid_frame(st, g);
  const int32_t mode = efs50_mode;
  const bool nav = efs50_nav_source == 1;
  const gp::ARGB src = nav ? kGreen : kCyan;
  const double hdg = heading_magnetic;
  const bool active = fms_has_active_wpt();
  const bool map_mode = mode == 2 || mode == 3 || mode == 5 || mode == 6;

  // 1. Course.
  if (nav) {
    text(g, format_label(8, "CRS %03.0f", nav1_obs), "Arial", 14, src, 0, 0);
  } else {
    text(g, active ? format_label(8, "DTK %03.0f", desired_track) : std::string("DTK ---"), "Arial", 14, src, 0, 0);
  }
  // 2. TO/FROM text.
  if (map_mode) {
    bool shown = false;
    double angle = 0.0;
    if (nav && get_nav1_signal() > 0.0) {
      double b = hdg + nav1_relative_bearing;
      if (b >= 360.0) b -= 360.0;
      angle = b - nav1_obs;
      shown = true;
    } else if (active) {
      angle = desired_track - hdg;
      shown = true;
    }
    if (shown) text(g, fold_angle(angle) < 90.0 ? "TO" : "FR", "Arial", 10, kWhite, 60, 3);
  }
  // 3. Wind speed.
  if (wind_speed >= 1.0) text(g, format_label(8, "%4.0f", wind_speed), "Arial", 14, src, 15, 15);
  // 4. Source letters.
  const char* letters[3] = {"F", "M", "S"};
  if (nav) {
    if (get_nav1_is_localizer()) {
      letters[0] = "L", letters[1] = "O", letters[2] = "C";
    } else {
      letters[0] = "V", letters[1] = "O", letters[2] = "R";
    }
  }
  for (int i = 0; i < 3; ++i) text(g, letters[i], "Arial", 14, src, 0, 90.0f + 15.0f * i);
  // 5. Distance.
  std::string dist = "---";
  if (nav && nav1_dme_distance > 0.0) {
    dist = trimmed(format_label(16, "%4.1f", nav1_dme_distance));
  } else if (!nav && active) {
    dist = trimmed(format_label(16, "%4.1f", dist_to_active_wpt));
  }
  // Start positions by text length, so that the number ends just before NM at 240. A distance of
  // 12.3 has four characters and starts at 210. Trimming must come first, as padding would count
  // towards the length.
  static constexpr float kDistX[5] = {218, 210, 202, 194, 187};
  const size_t dl = dist.size();
  if (dl >= 3 && dl <= 7) text(g, dist, "Arial", 14, src, kDistX[dl - 3], 0);
  text(g, "NM", "Arial", 14, src, 240, 0);
  // 6. Ground speed.
  const std::string gs = trimmed(format_label(16, "%4.0f", ground_speed));
  static constexpr float kGsX[4] = {230, 223, 214, 207};
  // The start of the ground speed is kept because the time to go falls back on it when its own
  // length is neither 4 nor 5.
  float gs_x = kGsX[3];
  if (gs.size() >= 1 && gs.size() <= 4) gs_x = kGsX[gs.size() - 1];
  if (gs.size() >= 1 && gs.size() <= 4) text(g, gs, "Arial", 14, src, gs_x, 15);
  text(g, "KT", "Arial", 14, src, 240, 15);
  // 7. Time to go.
  if (ground_speed > 50.0) {
    // A negative time means that none could be worked out. NAV1 divides by the DME speed and the
    // FMS by the ground speed, each only when its divisor is above zero.
    double t = -1.0;
    if (nav) {
      if (nav1_dme_distance > 0.0 && dme_speed > 0.0) t = nav1_dme_distance / dme_speed * 60.0;
    } else if (dist_to_active_wpt > 0.0) {
      t = dist_to_active_wpt / ground_speed * 60.0;
    }
    if (t >= 0.0 && std::isfinite(t)) {
      // 95 minutes gives h = 1 and m = 35, shown as 1:35; its four characters start at 230. Ten
      // hours or more needs five characters and starts at 222. A time of exactly zero is not
      // shown.
      const double h = std::trunc(t / 60.0);
      const double m = t - 60.0 * h;
      if (!(h == 0.0 && !(m > 0.0))) {
        const std::string ttg = trimmed(format_label(24, "%2.0f:%02.0f", h, m));
        const float x = ttg.size() == 4 ? 230.0f : ttg.size() == 5 ? 222.0f : gs_x;
        text(g, ttg, "Arial", 14, src, x, 30);
      }
    }
  }
  // 8, 9. Bearing pointer legends.
  const auto legend = [&](int32_t source, bool double_line) {
    if (source < 1 || source > 3) return;  // only the three sources have a legend
    // The single pointer's legend stands at the lower left and the double pointer's at the lower
    // right, in the colours of the pointers on the compass.
    const float x0 = double_line ? 210.0f : 30.0f;
    const gp::ARGB colour = double_line ? kMagenta : kCyan;
    gp::Pen pen1{gp::Color(colour), 1.0f};
    if (double_line) {
      fill_polygon(g, colour, {{200, 205}, {205, 210}, {195, 210}});
      line(g, pen1, 197, 210, 197, 220);
      line(g, pen1, 203, 210, 203, 220);
    } else {
      fill_polygon(g, colour, {{20, 205}, {25, 210}, {15, 210}});
      line(g, pen1, 20, 210, 20, 220);
    }
    std::string name;
    std::string value = "---";
    bool invalid = false;
    switch (source) {
      case 1:
        name = double_line ? "VOR 2" : "VOR 1";
        if ((double_line ? get_nav2_signal() : get_nav1_signal()) > 0.0) {
          value = format_label(16, "%3.1f", double_line ? nav2_dme_distance : nav1_dme_distance);
        } else {
          invalid = true;
        }
        break;
      case 2:
        name = "FMS";
        if (active) {
          value = format_label(16, "%4.1f", dist_to_active_wpt);
        } else {
          invalid = true;
        }
        break;
      case 3:
        name = "ADF";
        // The ADF gives no distance, so its value stays at dashes, and a signal below 1 only adds
        // the red cross over the name.
        invalid = adf_signal < 1.0;
        break;
      default:
        return;
    }
    text(g, name, "Arial", 14, colour, x0, 200);
    text(g, value, "Arial", 14, colour, x0, 210);
    static constexpr float kNmSingle[5] = {50, 59, 66, 74, 82};
    static constexpr float kNmDouble[5] = {231, 239, 247, 255, 263};
    // Here the value is not trimmed, so padding counts: an FMS distance of 5.0 is formatted to
    // four characters and puts NM at 59 on the left or 239 on the right.
    const size_t n = value.size();
    if (n >= 3 && n <= 7) text(g, "NM", "Arial", 14, colour, double_line ? kNmDouble[n - 3] : kNmSingle[n - 3], 210);
    if (invalid) {
      gp::Pen red{gp::Color(kRed), 1.0f};
      const int32_t x = static_cast<int32_t>(x0);
      line(g, red, x, 202, x + 30, 208);
      line(g, red, x, 208, x + 30, 202);
    }
  };
  legend(efs50_bearing_pointer_1, false);
  legend(efs50_bearing_pointer_2, true);
  // 10. Weather radar.
  if (mode == 2 || mode == 6 || mode == 7) text(g, "WX OFF", "Arial", 14, kWhite, 0, 190);
  // 11. No map reference.
  if (map_mode && (nav ? !(get_nav1_signal() > 0.0) : !active)) {
    text(g, "NO MAP", "Arial", 10, kWhite, 110, (mode == 2 || mode == 3) ? 155.0f : 45.0f);
  }
  // 12. Heading bug digits.
  const double bug = heading_bug == 0.0 ? 360.0 : heading_bug;
  // A bug at 0 is written as 360.
  const std::string bug_text = format_label(8, "%03.0f", bug);
  if (mode >= 1 && mode <= 3) {
    text(g, bug_text, "Arial", 14, kAmber, 208, 180);
  } else if (mode >= 4 && mode <= 7 && std::fabs(heading_bug - hdg) > 45.0) {
    bool right = false;
    // Picks the shorter way round to the bug. Heading 350 with bug 60 differs by 290, more than
    // half a turn, so the digits go right; heading 10 with bug 300 puts them left.
    if (hdg > bug) {
      right = hdg - bug > 180.0;
    } else {
      right = !(bug - hdg > 180.0);
    }
    if (right) {
      centre_frame(st, g, 220.0, 85.0, 40.0);
    } else {
      centre_frame(st, g, 15.0, 105.0, -40.0);
    }
    text(g, bug_text, "Arial", 14, kAmber, 0, 0);
  }
  // 13. Wind arrow.
  if (wind_speed >= 1.0) {
    // Wind direction is where the wind comes from, so half a turn makes the arrow point downwind.
    // Wind from 270 gives 450, wrapped to 90; on heading 90 the arrow points straight up, a
    // tailwind.
    double w = wind_direction_magnetic + 180.0;
    if (w > 360.0) w -= 360.0;
    centre_frame(st, g, 10.0, 22.0, w - hdg);
    fill_polygon(g, kWhite, {{0, -6}, {5, -1}, {-5, -1}});
    gp::Pen white2{gp::Color(kWhite), 2.0f};
    line(g, white2, 0, -1, 0, 6);
  }
  grid_frame(st, g);
}

void draw_lateral_deviation_efs50(DisplayState* st, gp::Graphics* g) {
  if (st == nullptr || g == nullptr) return;
  centre_frame(st, g, 129.0, 114.0);
  gp::SolidBrush bg{gp::Color(background_colour())};
  // Blanks the strip under the compass centre, covering card marks and map lines there before the
  // scale is drawn.
  g->FillRectangle(&bg, -56, 69, 112, 45);
  gp::Pen white2{gp::Color(kWhite), 2.0f};
  polyline(g, white2, {{-55, 80}, {-55, 70}, {55, 70}, {55, 80}});
  g->DrawEllipse(&white2, -52, 73, 7, 7);
  g->DrawEllipse(&white2, -28, 74, 5, 5);
  g->DrawEllipse(&white2, 20, 74, 5, 5);
  g->DrawEllipse(&white2, 44, 73, 7, 7);
  polyline(g, white2, {{0, 73}, {3, 77}, {0, 81}, {-3, 77}, {0, 73}});
  if (efs50_nav_source == 1) {
    if (get_nav1_signal() > 0.0) {
      gp::Pen amber3{gp::Color(kAmber), 3.0f};
      // A deviation of 127 gives 53 pixels, which still lies inside the bracket ending at 55.
      const int32_t n = pixel_offset(nav1_course_deviation / 2.39);
      line(g, amber3, n, 72, n, 82);
    }
  } else if (fms_has_active_wpt()) {
    gp::Pen cyan3{gp::Color(kCyan), 3.0f};
    double xt = 0.0;
    if (leg_geometry_safe()) {
      uint32_t ws = 0, ts = 0, hs = 0;
      double wa = 0.0, ha = 0.0;
      active_leg_geometry(ws, wa, ts, xt, hs, ha, 7);
      // Side code 1 makes the cross-track negative, which puts the bar left of the centre.
      if (ts == 1) xt = -xt;
    }
    int32_t n = pixel_offset(xt / 0.113);
    // A cross-track of 5 gives 44 pixels; from about 5.65 upwards the limit of 50 holds the bar
    // inside the bracket.
    n = n < -50 ? -50 : n > 50 ? 50 : n;
    line(g, cyan3, n, 72, n, 82);
  }
}

namespace {

// Both TCAS views share this ring and differ only in where the range label starts.
void draw_tcas_ring(DisplayState* st, gp::Graphics* g, float label_x) {
  if (st == nullptr || g == nullptr) return;
  gp::Pen cyan2{gp::Color(kCyan), 2.0f};
  gp::Pen white1{gp::Color(kWhite), 1.0f};
  gp::SolidBrush cyan{gp::Color(kCyan)};
  const double range = efs50_tcas_range;
  for (int32_t a = 0; a < 360; a += 10) {
    centre_frame(st, g, 129.0, 114.0, a);
    if (a % 30 == 0) {
      line(g, cyan2, 0, -90, 0, -100);
      // The outer ring of 100 pixels stands for the selected range, and the inner dots mark 2 nm:
      // 2 / 5 x 100 = 40, and likewise 20 at range 10 and 10 at range 20. Other ranges have no
      // inner dots. The exact comparison works because these rungs are whole numbers.
      if (range == 5.0) {
        g->FillEllipse(&cyan, 0, -40, 5, 5);
      } else if (range == 10.0) {
        g->FillEllipse(&cyan, 0, -20, 4, 4);
      } else if (range == 20.0) {
        g->FillEllipse(&cyan, 0, -10, 3, 3);
      }
    } else {
      g->FillEllipse(&cyan, 0, -100, 5, 5);
    }
  }
  centre_frame(st, g, 129.0, 114.0);
  aircraft_symbol(g, white1);
  text(g, format_label(8, "%2.0f", range), "Arial", 15, kWhite, label_x, 94);
}

}  // namespace

void draw_range_ring_efs50(DisplayState* st, gp::Graphics* g) { draw_tcas_ring(st, g, 80.0f); }
void draw_range_ring_efs50tcas(DisplayState* st, gp::Graphics* g) { draw_tcas_ring(st, g, 40.0f); }

void draw_efs50tcas_display(DisplayState* state, gp::HDC hdc, int32_t width, int32_t height, uint32_t draw_mode) {
  // Unlike the common frame this display clears before it tests the power and fills no background.
  if (hdc == nullptr || draw_mode == kDrawModeNotDrawn) return;
  DisplayState local;
  // A null state is replaced by a local one that lasts for this call, so the ring has a state to
  // draw with either way.
  DisplayState* st = state != nullptr ? state : &local;
  st->pixel_width = width;
  st->pixel_height = height;
  gp::Graphics g(hdc);
  g.SetSmoothingMode(gp::SmoothingModeHighQuality);
  // Clears to zero alpha, so a display without power, or one asked only to clear, is left fully
  // transparent.
  g.Clear(gp::Color(0x00000000u));
  if (display_power == 0 || draw_mode == kDrawModeClearOnly) return;
  if (width <= 0 || height <= 0) return;
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  draw_range_ring_efs50tcas(st, &g);
}

}  // namespace vyr

/*
 * Draws the route layer of the map and plan modes: runway depictions, the active route, a pending
 * modification, the tuned NAV 1 station, the selected runway's extended centreline and holds. One
 * RouteFrame, filled at the start of the draw call, carries the reference point, the up direction
 * and the scale; the placing helpers use it to turn a latitude and longitude into an offset from
 * the map centre. Those offsets fit only the transform of apply_route_frame, which is therefore
 * set before drawing, after the marker helper and again before the centreline.
 */
#include <cmath>
#include <string>

#include "cdu/cdu_state.h"
#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "nd/md11nd.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace md11nd_tools;

namespace {

// Handed to host_text, whose answer is both compared with leg idents and drawn as the station's
// label.
constexpr uint32_t kNav1IdentVar = 47;

// Holds for one draw call. sx and sy turn design pixels into frame units, ref_lat and ref_lon are
// the point under the map centre, map_up is the true bearing that points up the screen, and scale
// is design pixels per unit of distance.
struct RouteFrame {
  double sx = 0, sy = 0;
  double ref_lat = 0, ref_lon = 0, map_up = 0;
  double scale = 0;
};

// The axes shrink by width / s and height / s, while sx and sy hold s / 240 and s / 258, so
// together they stretch a 240 by 258 grid over the display. At 480 by 516 pixels s is 996 and sx
// is 4.15: a design x of 120 becomes 498 units and lands 240 pixels from the origin. The caller
// must rule out a zero size sum first.
void apply_route_frame(gp::Graphics* g, const DisplayState& st, const RouteFrame& f) {
  const double s = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width / s), static_cast<float>(st.pixel_height / s));
  g->TranslateTransform(static_cast<float>(md11nd_center_x * f.sx), static_cast<float>(md11nd_center_y * f.sy));
}

// A position on the map in route-frame units (the design offset times SX, SY).
gp::PointF place(const RouteFrame& f, double lat, double lon) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(f.ref_lat, f.ref_lon, lat, lon, d, b);
  double x = 0.0, y = 0.0;
  polar_to_screen(f.map_up, b, 0.0, 0.0, d * f.scale, &x, &y);
  return {static_cast<float>(x * f.sx), static_cast<float>(y * f.sy)};
}

// A runway point, placed with the mean factor instead of the per-axis ones.
gp::Point place_runway_point(const RouteFrame& f, double lat, double lon) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(f.ref_lat, f.ref_lon, lat, lon, d, b);
  int32_t x = 0, y = 0;
  // One factor for both axes gives runway lines the same length in frame units whatever their
  // direction.
  polar_to_screen_int(f.map_up, b, 0, 0, d * f.scale * (f.sx + f.sy) / 2.0, &x, &y);
  return {x, y};
}

// Degrees, latitude first; the brace initialisers depend on this order.
struct Pos {
  double lat, lon;
};
// The course is true, so callers that hold a magnetic heading add magnetic_variation first.
Pos along(Pos p, double course, double dist) {
  Pos out{};
  destination_point(p.lat, p.lon, course, dist, out.lat, out.lon);
  return out;
}

void runway_line(gp::Graphics* g, const gp::Pen& pen, const RouteFrame& f, Pos a, Pos b) {
  g->DrawLine(&pen, place_runway_point(f, a.lat, a.lon), place_runway_point(f, b.lat, b.lon));
}

// The selected runway record of a route airport slot, null when none is selected or it is not there.
const RunwayRecord* selected_record(int slot, int32_t index) {
  // Runway indices count from 1, so 0 and negative values mean no selection.
  if (index < 1) return nullptr;
  const AirportSlot& a = airport_slots[slot];
  // Element 0 is not used, so the last valid index is one below the array size. Testing it besides
  // runway_count prevents a read past the end if the count is too large.
  const int32_t capacity = static_cast<int32_t>(sizeof a.runways / sizeof a.runways[0]) - 1;
  if (index > a.runway_count || index > capacity) return nullptr;
  return &a.runways[index];
}

void draw_runway_depiction(gp::Graphics* g, const RouteFrame& f, const RunwayRecord& r, bool departure,
                           const gp::Pen& white, const gp::Pen& blue) {
  double dist = 0.0, brg = 0.0;
  great_circle_dist_brg(f.ref_lat, f.ref_lon, r.latitude, r.longitude, dist, brg);
  // Written as a negation so that a NaN distance returns as well.
  if (!(dist < 100.0)) return;
  const double len = r.length_ft / 5280.0;
  const double c = r.heading + magnetic_variation;
  const Pos thr{r.latitude, r.longitude};
  // On departure the blue line starts 0.7 of the length past the threshold and runs 18 further:
  // with len 2.0 it covers 1.4 to 19.4 along the runway course.
  if (departure) {
    const Pos a = along(thr, c, 0.7 * len);
    runway_line(g, blue, f, a, along(a, c, 18.0));
  } else {
    runway_line(g, white, f, thr, along(thr, c, len));
    // On arrival the blue line lies on the approach side, starting 0.2 of the length before the
    // threshold and running 18 outward, against the landing course.
    const Pos b = along(thr, c - 180.0, 0.2 * len);
    runway_line(g, blue, f, b, along(b, c - 180.0, 18.0));
  }
  // The edges start a fixed 0.5 to the left and right of the threshold, whatever the runway's
  // width.
  const Pos cl = along(thr, c - 90.0, 0.5);
  runway_line(g, white, f, cl, along(cl, c, len));
  const Pos er = along(thr, c + 90.0, 0.5);
  runway_line(g, white, f, er, along(er, c, len));
}

// Route lines join these whole-unit points, while symbols and labels keep the fractional position.
gp::Point truncated(const gp::PointF& p) { return {saturate_i32(p.X), saturate_i32(p.Y)}; }

}  // namespace

void draw_route_md11nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr) return;
  const DisplayState& st = *state;
  const double wh = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  // The size sum is a divisor in the frame setup and a non-finite scale would spoil the positions,
  // so both are checked before anything is drawn.
  if (st.pixel_width <= 0 || st.pixel_height <= 0 || !std::isfinite(scale)) return;

  RouteFrame f;
  f.sx = wh / 240.0;
  f.sy = wh / 258.0;
  f.scale = scale;
  const bool plan = md11nd_mode == 2;
  // The aircraft position is loaded first so that it remains the reference in plan mode when
  // plan_centre supplies no other.
  f.ref_lat = aircraft_lat;
  f.ref_lon = aircraft_lon;
  f.map_up = plan ? 0.0 : heading_true;
  if (plan) map_layer::plan_centre(&f.ref_lat, &f.ref_lon);
  apply_route_frame(g, st, f);

  // Pen widths are in frame units too, so 2 design pixels have to be multiplied by sy.
  const gp::Pen magenta(gp::Color(kMagenta), static_cast<float>(2.0 * f.sy));
  gp::Pen magenta_dashed(gp::Color(kMagenta), static_cast<float>(2.0 * f.sy));
  magenta_dashed.SetDashStyle(gp::DashStyleDash);
  const gp::Pen white_pen(gp::Color(kWhite), static_cast<float>(2.0 * f.sy));
  const gp::Pen blue_pen(gp::Color(kBlue), static_cast<float>(2.0 * f.sy));
  const gp::SolidBrush white{gp::Color(kWhite)}, blue{gp::Color(kBlue)}, magenta_brush{gp::Color(kMagenta)};
  const FontTool font("Arial", 10.0 * f.sy);
  const double range = md11nd_range;

  // 1. TOD, TOC and constraint markers.
  draw_tod_toc_markers(g, md11nd_radius_px, range, 0, 0, 9, f.sx, f.sy, f.ref_lat, f.ref_lon, f.map_up);
  // Set again so that the drawing below does not depend on the transform the marker helper leaves
  // behind.
  apply_route_frame(g, st, f);

  const bool nav1_rx = get_nav1_signal() > 0.0;
  const bool nav1_loc = get_nav1_is_localizer();
  const std::string nav1_ident = nav1_rx ? host_text(kNav1IdentVar) : std::string();

  // 999 stands for no active waypoint. It suppresses the pending modification as well as the
  // active route, but not the station, the centreline or the holds.
  if (active_wpt_index != 999) {
    // 3. Runway depictions at short ranges.
    if (range < 80.0) {
      if (const RunwayRecord* r = selected_record(1, dep_runway_index)) {
        draw_runway_depiction(g, f, *r, true, white_pen, blue_pen);
      }
      if (const RunwayRecord* r = selected_record(2, arr_runway_index)) {
        draw_runway_depiction(g, f, *r, false, white_pen, blue_pen);
      }
    }

    // 4. Active route.
    const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
    gp::PointF q(0.0f, 0.0f);
    // True only while q holds the position of the row just before, so the first row gets no line
    // from the origin.
    bool have_prev = false;
    for (int32_t i = 0; i <= last; ++i) {
      const RouteLeg& leg = active_route[i];
      // A DISCO or THEN row has no position: nothing drawn, and no line runs through it.
      if (is_marker_row(leg)) {
        have_prev = false;
        continue;
      }
      const gp::PointF p = place(f, leg.lat, leg.lon);
      const std::string ident = format_label(kLabelMax, "%s", leg.ident.c_str());
      if (i != active_wpt_index) {
        if (have_prev) g->DrawLine(&magenta, truncated(q), truncated(p));
        text(g, font, white, ident, p.X + 7 * f.sx, p.Y - 7 * f.sy);
        draw_map_symbol(g, p.X, p.Y - 6 * f.sy, star_symbol, -99, f.sx, f.sy, 0, range);
      } else {
        // A course above -1.0 replaces the line from the previous waypoint with a course line that
        // starts at this one, so it appears even on the first row or after a marker row.
        if (leg.course > -1.0) {
          Pos t{};
          destination_point(leg.lat, leg.lon, leg.course + magnetic_variation, 200.0, t.lat, t.lon);
          double d = 0.0, b = 0.0;
          great_circle_dist_brg(leg.lat, leg.lon, t.lat, t.lon, d, b);
          double x = 0.0, y = 0.0;
          polar_to_screen(f.map_up, b, 0.0, 0.0, 200.0 * f.scale, &x, &y);
          g->DrawLine(&magenta, truncated(p), truncated(gp::PointF(static_cast<float>(x * f.sx),
                                                                     static_cast<float>(y * f.sy))));
        } else if (have_prev) {
          g->DrawLine(&magenta, truncated(q), truncated(p));
        }
        // The tuned NAV 1 station marks the waypoint itself when it is that station.
        bool marked_by_nav1 = false;
        // Idents are reused around the world, so a match also needs a plausible distance: with a
        // DME reading of 40, a leg at 45 passes and one at 300 does not. On a match the star and
        // ident are left out, because step 6 draws the station there.
        if (nav1_rx && !nav1_loc && nav1_ident == leg.ident) {
          double d = 0.0, b = 0.0;
          great_circle_dist_brg(f.ref_lat, f.ref_lon, leg.lat, leg.lon, d, b);
          marked_by_nav1 = std::fabs(d - nav1_dme_distance) < 20.0;
        }
        if (!marked_by_nav1) {
          text(g, font, magenta_brush, ident, p.X + 7 * f.sx, p.Y - 7 * f.sy);
          draw_map_symbol(g, p.X, p.Y - 6 * f.sy, star_symbol, -99, f.sx, f.sy, 4, range);
        }
      }
      if (i == 0) {
        if (const RunwayRecord* r = selected_record(1, dep_runway_index)) {
          text(g, font, white, format_label(kLabelMax, "%s", r->designator), p.X + 7 * f.sx, p.Y + 17 * f.sy);
        }
      }
      // Compared with the unclamped index, so if the table limit cut the loop short, the arrival
      // runway is not labelled on a row that is not the last leg.
      if (i == active_route_last) {
        if (const RunwayRecord* r = selected_record(2, arr_runway_index)) {
          text(g, font, white, format_label(kLabelMax, "%s", r->designator), p.X + 7 * f.sx, p.Y + 17 * f.sy);
        }
      }
      q = p;
      have_prev = true;
    }

    // 5. Pending modification.
    if (route_state == 4) {
      // The modified route is drawn over the active one with dashed lines and the same marker-row
      // gaps, but no row is highlighted as active.
      const int32_t mlast = mod_route_last < kRouteLastMax ? mod_route_last : kRouteLastMax;
      gp::PointF mq(0.0f, 0.0f);
      bool have_mprev = false;
      for (int32_t i = 0; i <= mlast; ++i) {
        const RouteLeg& leg = mod_route[i];
        if (is_marker_row(leg)) {
          have_mprev = false;
          continue;
        }
        const gp::PointF p = place(f, leg.lat, leg.lon);
        if (have_mprev) g->DrawLine(&magenta_dashed, truncated(mq), truncated(p));
        have_mprev = true;
        text(g, font, white, format_label(kLabelMax, "%s", leg.ident.c_str()), p.X + 7 * f.sx, p.Y - 7 * f.sy);
        draw_map_symbol(g, p.X, p.Y - 6 * f.sy, star_symbol, -99, f.sx, f.sy, 0, range);
        mq = p;
      }
    }
  }

  // 6. The tuned NAV 1 station.
  if (nav1_rx && !nav1_loc) {
    double s = nav1_relative_bearing + heading_magnetic;
    if (std::isfinite(s)) {
      // Brings the magnetic bearing into 0 to 360: 300 relative on heading 100 gives 400, then 40.
      // The second step is needed because fmod keeps the sign, so -30 becomes 330.
      s = std::fmod(s, 360.0);
      if (s < 0.0) s += 360.0;
    }
    double x = 0.0, y = 0.0;
    // On the map the reference is the aircraft, so the received bearing and distance can be
    // plotted directly. The plan has another centre, so the station's position is first worked out
    // from the aircraft and then measured again from that centre.
    if (!plan) {
      polar_to_screen(f.map_up, s + magnetic_variation, 0.0, 0.0, nav1_dme_distance * f.scale, &x, &y);
    } else {
      Pos station{};
      destination_point(aircraft_lat, aircraft_lon, s + magnetic_variation, nav1_dme_distance, station.lat,
                        station.lon);
      double d = 0.0, b = 0.0;
      great_circle_dist_brg(f.ref_lat, f.ref_lon, station.lat, station.lon, d, b);
      polar_to_screen(f.map_up, b, 0.0, 0.0, d * f.scale, &x, &y);
    }
    const double px = (x - 2.0) * f.sx;
    const double py = (y - 4.0) * f.sy;
    draw_map_symbol(g, px, py, lobed_hexagon_symbol, -99, f.sx, f.sy, 1, range);
    text(g, font, blue, format_label(kLabelMax, "%s", nav1_ident.c_str()), px + 10 * f.sx, py - 3 * f.sy);
    // The circle is 16 design pixels wide and centred on the station itself, without the small
    // shift given to the symbol. A bearing or distance that is not finite would end up in these
    // coordinates, so the circle is then skipped.
    if (std::isfinite(x) && std::isfinite(y)) {
      g->DrawEllipse(&magenta, static_cast<float>((x - 8.0) * f.sx), static_cast<float>((y - 8.0) * f.sy),
                     static_cast<float>(16.0 * f.sx), static_cast<float>(16.0 * f.sy));
    }
  }

  // 7. Extended centreline of the selected runway.
  apply_route_frame(g, st, f);
  // -999 means no runway is selected.
  if (!plan && selected_runway != -999) {
    draw_runway_centerline(g, md11nd_radius_px, 0, 0, range, f.sx, f.sy);
  }
  // 8. Holds.
  if (guided_hold() > 0) draw_holding_md11nd(state, g, 0, 0, f.sx, f.sy, scale);
}

}  // namespace vyr

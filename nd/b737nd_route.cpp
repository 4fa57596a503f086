/*
 * Draws the moving parts of the map: the active route with its runways, a modified route, the
 * selected VOR course and the predicted turn. Positions become a distance and bearing from the map
 * centre, which the scale (design units per nm) and the map-up angle turn into screen offsets. The
 * centre is the aircraft with its heading up, or a leg with north up in the plan format. The
 * layers check the scale before drawing, and most then work in a map frame where lengths must also
 * be multiplied by the factors sx and sy. The mode, range and route tables are shared globals that
 * are read and not changed here.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "cdu/cdu_state.h"
#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/map_symbols.h"
#include "display/projection.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "navdb/airport_slots.h"
#include "navdb/geodesy.h"
#include "nd/b737nd.h"
#include "nd/b737nd_tools.h"
#include "nd/nd_state.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace b737nd_tools;

namespace {

// The label of a waypoint: its ident, cut to the longest label of the display.
std::string ident_label(const std::string& ident) { return format_label(kLabelMax, "%s", ident.c_str()); }

// Brings sums such as heading plus variation or course minus 180 into range: -90 becomes 270 and
// 370 becomes 10. A value that is not finite becomes 0.
double course_0_360(double c) {
  if (!std::isfinite(c)) return 0.0;
  c = std::fmod(c, 360.0);
  return c < 0.0 ? c + 360.0 : c;
}

// Map centre and map-up angle of a route layer.
struct MapCentre {
  double lat = 0;
  double lon = 0;
  // A true bearing, as it is filled from heading_true; 0 puts north at the top.
  double up = 0;
};

// The plan format centres on leg plan_center_leg (when above 0 and on the route), else on the
// given active leg, north up; the other formats on the aircraft, heading up.
MapCentre choose_centre(const RouteLeg* route, int32_t last, int32_t active, bool plan) {
  // The aircraft is also the fallback of the plan format, heading up, when no waypoint is active
  // or no leg can serve as centre.
  MapCentre c{aircraft_lat, aircraft_lon, heading_true};
  if (!plan || active == 999) return c;
  const int32_t leg = map_layer::plan_centre_leg(route, last, active);
  if (leg < 0) return c;
  c.lat = route[leg].lat;
  c.lon = route[leg].lon;
  c.up = 0.0;
  return c;
}

// Distance and bearing from the centre, projected: design units from the compass centre.
void place(const MapCentre& c, double lat, double lon, double scale, double* dx, double* dy) {
  double d = 0, b = 0;
  great_circle_dist_brg(c.lat, c.lon, lat, lon, d, b);
  // At a scale of 5, a point 10 nm away lands 50 units from the centre.
  polar_to_screen(c.up, b, 0.0, 0.0, d * scale, dx, dy);
}

}  // namespace

void draw_route_b737nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr || !std::isfinite(scale) || !(scale > 0.0)) return;
  const DisplayState& st = *state;
  const MapFactors f = map_factors(st);
  if (!f.valid) return;
  const int32_t mode = b737nd_mode;
  const bool plan = mode == 7;
  const double range = b737nd_range;
  // These values must agree with b737nd_center_y as set by draw_b737nd_display, or the route would
  // not fit the other layers and the compass.
  const double cy = (mode == 6 || mode == 7) ? 171.0 : 249.0;

  gp::SolidBrush white_b{gp::Color(kWhite)}, yellow_b{gp::Color(kYellow)}, magenta_b{gp::Color(kMagenta)};
  // Map-frame coordinates already contain the factors, so pen widths and the font size need them
  // too. The range arcs are drawn in the plain design frame and keep a fixed width of 2.
  const float w = static_cast<float>(2.0 * f.sy);
  gp::Pen white(gp::Color(kWhite), w), magenta(gp::Color(kMagenta), w), arcs(gp::Color(kWhite), 2.0f);
  gp::Pen white_dash = dashed_pen(kWhite, w), yellow_dash = dashed_pen(kYellow, w);
  FontTool font("QV Arial", 12.0 * f.sy, true);

  // 1. Weather-radar range arcs of the MAP format.
  centred_frame(g, st, 122.0f, static_cast<float>(cy));
  if (mode == 5 && b737nd_wxr_on == 1) {
    // The radii 54, 108 and 162 are a quarter, half and three quarters of the map radius 215, so a
    // range of 40 gives 10, 20 and 30 nm. The sweep from 180 degrees covers the upper half.
    g->DrawArc(&arcs, -54, -54, 108, 108, 180.0f, 180.0f);
    g->DrawArc(&arcs, -108, -108, 217, 217, 180.0f, 180.0f);
    g->DrawArc(&arcs, -162, -162, 325, 325, 180.0f, 180.0f);
  }

  // 2. Frame B and the map centre.
  map_frame(g, st, f, cy);
  // The limit keeps the loops and lookups within the last row the route table can have.
  const int32_t last = std::min(active_route_last, kRouteLastMax);
  const int32_t active = active_wpt_index;
  const MapCentre centre = choose_centre(active_route, last, active, plan);
  auto screen = [&](double lat, double lon, double* x, double* y) {
    double dx = 0, dy = 0;
    place(centre, lat, lon, scale, &dx, &dy);
    *x = dx * f.sx;
    *y = dy * f.sy;
  };
  auto label = [&](const std::string& s, const gp::Brush& brush, double x, double y) {
    // Labels start 7 design units to the right of the point and 7 above it.
    text(g, font, brush, ident_label(s), x + 7.0 * f.sx, y - 7.0 * f.sy);
  };
  auto symbol = [&](double x, double y, uint32_t style) {
    draw_map_symbol(g, x, y - 6.0 * f.sy, star_symbol, -99, f.sx, f.sy, style, range);
  };
  auto geo_line = [&](const gp::Pen& pen, double lat1, double lon1, double lat2, double lon2) {
    double x1, y1, x2, y2;
    screen(lat1, lon1, &x1, &y1);
    screen(lat2, lon2, &x2, &y2);
    line(g, pen, x1, y1, x2, y2);
  };
  // From the point `first` nm from p along c1 to the point `second` nm further along c2.
  auto runway_line = [&](const gp::Pen& pen, double lat, double lon, double c1, double first, double c2,
                         double second) {
    double a_lat, a_lon, b_lat, b_lon;
    // Going out in two steps allows lines beside the runway: 0.5 nm along c - 90, then the runway
    // length along c, gives a parallel line on the left.
    destination_point(lat, lon, course_0_360(c1), first, a_lat, a_lon);
    destination_point(a_lat, a_lon, course_0_360(c2), second, b_lat, b_lon);
    geo_line(pen, a_lat, a_lon, b_lat, b_lon);
  };
  // The runway record `index` of an airport slot, or null when the index is not one of its runways.
  auto slot_runway = [](int32_t slot, int32_t index) -> const RunwayRecord* {
    const AirportSlot& s = airport_slots[slot];
    // Runway records count from 1. Both the stated count and the slot's capacity limit the index,
    // so an unset or outdated one gives null.
    if (index < 1 || index > std::min(s.runway_count, slot_runway_capacity)) return nullptr;
    return &s.runways[index];
  };
  auto near_centre = [&](const RunwayRecord& r) {
    // Runways 100 nm or more from the map centre are left out.
    double d = 0, b = 0;
    great_circle_dist_brg(centre.lat, centre.lon, r.latitude, r.longitude, d, b);
    return d < 100.0;
  };

  // Index 999 or a negative one skips the legs and runways; the centreline of a selected runway
  // can still be drawn at the end.
  const bool has_active = active != 999 && active >= 0;
  if (has_active) {
    // 4. The origin at long ranges, the departure and arrival runways at short ones.
    if (range >= 80.0) {
      if (last >= 0) {
        double x, y;
        screen(active_route[0].lat, active_route[0].lon, &x, &y);
        label(active_route[0].ident, white_b, x, y);
        // The corner is moved back by half the size, which centres the circle on the origin.
        g->DrawEllipse(&white, static_cast<float>(x - 5.0 * f.sx), static_cast<float>(y - 5.0 * f.sy),
                       static_cast<float>(10.0 * f.sx), static_cast<float>(10.0 * f.sy));
      }
    } else {
      if (const RunwayRecord* r = slot_runway(1, dep_runway_index); r != nullptr && near_centre(*r)) {
        const double len = r->length_ft / 5280.0;
        // The runway heading plus the variation gives the true course that the geodesy helpers
        // work with: heading 90 with variation -5 gives 85.
        const double c = r->heading + magnetic_variation;
        // White runs 18 nm ahead from 0.7 of the runway length along the course; yellow runs 18 nm
        // the opposite way, from 0.2 of the length behind the record's point.
        runway_line(white_dash, r->latitude, r->longitude, c, 0.7 * len, c, 18.0);
        runway_line(yellow_dash, r->latitude, r->longitude, c - 180.0, 0.2 * len, c - 180.0, 18.0);
        runway_line(white_dash, r->latitude, r->longitude, c - 90.0, 0.5, c, len);
        runway_line(white_dash, r->latitude, r->longitude, c + 90.0, 0.5, c, len);
      }
      if (const RunwayRecord* r = slot_runway(2, arr_runway_index); r != nullptr && near_centre(*r)) {
        const double len = r->length_ft / 5280.0;
        const double c = r->heading + magnetic_variation;
        // Unlike the departure runway, the arrival runway also gets a line along its own length,
        // and the extensions at both ends are white.
        runway_line(white_dash, r->latitude, r->longitude, c, 0.0, c, len);
        runway_line(white_dash, r->latitude, r->longitude, c, 0.7 * len, c, 18.0);
        runway_line(white_dash, r->latitude, r->longitude, c - 180.0, 0.2 * len, c - 180.0, 18.0);
        runway_line(white_dash, r->latitude, r->longitude, c - 90.0, 0.5, c, len);
        runway_line(white_dash, r->latitude, r->longitude, c + 90.0, 0.5, c, len);
      }
    }
    // 5. and 6. The previous waypoint, yellow and dashed into the active one.
    map_frame(g, st, f, cy);
    // The lower bound matters because row active - 1 is read below, and the upper one because row
    // active is.
    if (disp_prev_wpt == 1 && active >= 1 && active <= last && range >= 5.0 && !plan) {
      double lat = 0, lon = 0;
      std::string name;
      bool drawn = true;
      // On a direct leg the line starts where the direct began, so the previous route row plays no
      // part.
      if (direct_leg_active != 0) {
        lat = direct_origin_lat;
        lon = direct_origin_lon;
        name = "DCT";
      } else {
        const RouteLeg& prev = active_route[active - 1];
        // A marker row has no position, so neither the symbol nor the line into the active
        // waypoint can be drawn.
        drawn = !is_marker_row(prev);
        lat = prev.lat;
        lon = prev.lon;
        name = prev.ident;
      }
      if (drawn) {
        double x, y, ax, ay;
        screen(lat, lon, &x, &y);
        screen(active_route[active].lat, active_route[active].lon, &ax, &ay);
        label(name, yellow_b, x, y);
        symbol(x, y, 0);
        line(g, yellow_dash, x, y, ax, ay);
      }
    }
    // 7. The legs from the active waypoint (from the origin in the plan format) to the destination.
    double px = 0, py = 0;  // the compass centre: the aircraft in modes 5 and 6
    bool have_prev = true;
    for (int32_t i = plan ? 0 : active; i <= last; ++i) {
      const RouteLeg& leg = active_route[i];
      if (is_marker_row(leg)) {
        // No position: no line into it, and the next leg starts a new line.
        have_prev = false;
        continue;
      }
      double x, y;
      screen(leg.lat, leg.lon, &x, &y);
      if (i == active) {
        // Any course above -1 counts as set, including 0. Such a leg is shown by a line along its
        // course, which takes the place of the line from the previous point.
        if (leg.course > -1.0) {
          double q_lat, q_lon, d, b;
          // A point 200 nm out along the course gives the bearing for the drawn line, whose length
          // is then 200 nm at the map scale.
          destination_point(leg.lat, leg.lon, course_0_360(leg.course + magnetic_variation), 200.0, q_lat, q_lon);
          great_circle_dist_brg(leg.lat, leg.lon, q_lat, q_lon, d, b);
          double ex, ey;
          polar_to_screen(centre.up, b, 0.0, 0.0, 200.0 * scale, &ex, &ey);
          // The course line leaves the waypoint itself.
          line(g, magenta, x, y, x + ex * f.sx, y + ey * f.sy);
        } else if (have_prev) {
          // For the first leg drawn, px and py are still 0, so outside the plan format this line
          // comes from the aircraft.
          line(g, magenta, px, py, x, y);
        }
        label(leg.ident, magenta_b, x, y);
        symbol(x, y, 4);
      } else {
        // Row 0 has no leg leading to it, so nothing is drawn from the map centre to the origin.
        if (i > 0 && have_prev) line(g, magenta, px, py, x, y);
        label(leg.ident, white_b, x, y);
        symbol(x, y, 0);
      }
      px = x;
      py = y;
      have_prev = true;
    }
  }
  // 8. TOD and TOC markers, 9. the selected runway's centreline.
  map_frame(g, st, f, cy);
  if (dist_to_destination > 8.0 && has_active && !plan) {
    draw_tod_toc_markers(g, b737nd_radius_px, range, 0, 0, 8, f.sx, f.sy, aircraft_lat, aircraft_lon, heading_true);
  }
  // -999 means no runway is selected.
  if (selected_runway != -999 && !plan) {
    draw_runway_centerline(g, b737nd_radius_px, 0, 0, range, f.sx, f.sy);
  }
}

// Works in plain design units and whole coordinates, without the factors used by
// draw_route_b737nd, so the pens and font have fixed sizes here.
void draw_mod_route_b737nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr || !std::isfinite(scale) || !(scale > 0.0)) return;
  const DisplayState& st = *state;
  const int32_t mode = b737nd_mode;
  const bool plan = mode == 7;
  const float cy = (mode == 6 || mode == 7) ? 171.0f : 249.0f;
  gp::Pen white_dash = dashed_pen(kWhite, 2.0), cyan_dash = dashed_pen(kCyan, 2.0);
  gp::SolidBrush white_b{gp::Color(kWhite)};
  FontTool font("QV Arial", 12, true);

  centred_frame(g, st, 122.0f, cy);
  const int32_t first = mod_wpt_index;
  if (first == 999 || first < 0) return;
  const int32_t last = std::min(mod_route_last, kRouteLastMax);
  MapCentre centre{aircraft_lat, aircraft_lon, heading_true};
  if (plan) centre = choose_centre(mod_route, last, first, true);
  // Route state 4 is drawn in white; the other states that bring draw_b737nd_display here, 1 and
  // 2, in cyan.
  const gp::Pen& pen = route_state == 4 ? white_dash : cyan_dash;
  int32_t px = 0, py = 0;
  bool have_prev = true;
  for (int32_t i = plan ? 0 : first; i <= last; ++i) {
    const RouteLeg& row = mod_route[i];
    if (is_marker_row(row)) {
      // A marker row breaks the line: nothing leads into it, and the next row is drawn without a
      // line from the row before.
      have_prev = false;
      continue;
    }
    double d = 0, b = 0;
    great_circle_dist_brg(centre.lat, centre.lon, row.lat, row.lon, d, b);
    int32_t x = 0, y = 0;
    polar_to_screen_int(centre.up, b, 0, 0, d * scale, &x, &y);
    // With first at 3 the opening line runs from the map centre to row 3; with first at 0 there is
    // none.
    if (i > 0 && have_prev) g->DrawLine(&pen, px, py, x, y);
    // The comparison is by row number, not by ident: the row with the active route's waypoint
    // number gets a symbol but no label.
    if (i != active_wpt_index) text(g, font, white_b, ident_label(row.ident), x + 7.0, y - 7.0);
    draw_map_symbol(g, x, y - 3.0, star_symbol, -99, 1.0, 1.0, 0, b737nd_range);
    px = x;
    py = y;
    have_prev = true;
  }
}

void draw_course_line_b737nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr || !std::isfinite(scale) || !(scale > 0.0)) return;
  const DisplayState& st = *state;
  const MapFactors f = map_factors(st);
  if (!f.valid) return;
  const int32_t mode = b737nd_mode;
  const double cy = (mode == 6 || mode == 7) ? 171.0 : 249.0;
  gp::Pen green = dashed_pen(kPaleGreen, 2.0 * st.pixel_height / 302.0);
  gp::SolidBrush green_b{gp::Color(kGreen)};
  FontTool font("Arial", 10.0 * f.sx, true);

  map_frame(g, st, f, cy);
  double x = 0, y = 0;
  // The true heading is both the map-up angle and part of the bearing, so it cancels out and the
  // station is placed by its relative bearing.
  polar_to_screen(heading_true, nav1_relative_bearing + heading_true, 0.0, 0.0, nav1_dme_distance * scale, &x, &y);
  draw_map_symbol(g, x * f.sx, y * f.sy, lobed_hexagon_symbol, -99, f.sx, f.sy, 3, b737nd_range);

  const double s = static_cast<double>(st.pixel_width) + static_cast<double>(st.pixel_height);
  const double tx = x * f.sx + std::trunc(122.0 * f.sx);
  const double ty = y * f.sy + std::trunc(cy * f.sy);
  // Checked before the transform is touched, as a bad distance or bearing would give a matrix that
  // cannot be used.
  if (!std::isfinite(tx) || !std::isfinite(ty)) return;
  // Moves the origin to the station, so that the rotation below turns the course line about it.
  // The translation comes after the scale and therefore counts in scaled units, which is why tx
  // and ty contain the factors.
  g->ResetTransform();
  g->ScaleTransform(static_cast<float>(st.pixel_width / s), static_cast<float>(st.pixel_height / s));
  g->TranslateTransform(static_cast<float>(tx), static_cast<float>(ty));
  const double c = nav1_obs;
  // Course 200 gives 380 and then 20; course 180 gives 360 and then 000.
  double r = c + 180.0;
  if (r >= 360.0) r -= 360.0;
  const std::string course = format_label(kLabelMax, "%03.0f", c);
  const std::string reciprocal = format_label(kLabelMax, "%03.0f", r);
  const bool clockwise = turn_side(c, heading_magnetic) == 1;
  // The line is drawn horizontally, so a quarter turn brings it onto the course: course 90 on
  // heading 0 with -90 needs no rotation. The two choices give the same line half a turn apart and
  // differ in how the labels stand.
  const double rotation = c - heading_magnetic + (clockwise ? 90.0 : -90.0);
  if (std::isfinite(rotation)) g->RotateTransform(static_cast<float>(rotation));
  line(g, green, std::trunc(-300.0 * f.sx), 0, std::trunc(300.0 * f.sy), 0);
  // The half turn also swaps the ends of the line, so the labels trade places. In both cases the
  // course figure is on the side the course leads to and the reciprocal on the other.
  if (clockwise) {
    text(g, font, green_b, course, -50.0 * f.sy, 0);
    text(g, font, green_b, reciprocal, 25.0 * f.sy, 0);
  } else {
    text(g, font, green_b, course, 25.0 * f.sy, 10);
    text(g, font, green_b, reciprocal, -50.0 * f.sy, 10);
  }
}

void draw_trend_vector_b737nd(DisplayState* state, gp::Graphics* g, double scale) {
  if (state == nullptr || g == nullptr || !std::isfinite(scale) || !(scale > 0.0)) return;
  const DisplayState& st = *state;
  const MapFactors f = map_factors(st);
  if (!f.valid) return;
  const int32_t mode = b737nd_mode;
  const double cy = (mode == 6 || mode == 7) ? 171.0 : 249.0;
  gp::Pen white(gp::Color(kWhite), static_cast<float>(2.0 * f.sy));
  map_frame(g, st, f, cy);

  const double v = ground_speed;
  const double bank = bank_angle;
  // At 250 knots and 25 degrees of bank the radius is about 11940 ft, and the rate below about
  // 2.03 degrees per second. The factor 0.01745 turns degrees into radians.
  const double radius_ft = v * v / (std::tan(std::fabs(bank) * 0.01745) * 11.23);
  // Wings level, no speed or bad samples: no turn to show.
  if (!std::isfinite(radius_ft) || !(radius_ft > 0.0)) return;
  const double rate = v * 96.7 / radius_ft;  // degrees per second
  if (!std::isfinite(rate)) return;
  // 6076.1 ft make one nm. The radius above is about 1.96 nm, so at a scale of 5 the diameter is
  // 19 units after truncation.
  const double diameter = std::trunc(radius_ft / 6076.1 * scale * 2.0);
  // Half the diameter up, so the turn circle's centre is level with the aircraft.
  const int32_t top = saturate_i32(-diameter * 0.5 * f.sy);
  const int32_t bw = saturate_i32(diameter * f.sx);
  const int32_t bh = saturate_i32(diameter * f.sy);
  const double range = b737nd_range;
  auto arc = [&](int32_t left, double start, double sweep) {
    g->DrawArc(&white, left, top, bw, bh, static_cast<float>(start), static_cast<float>(sweep));
  };
  // A negative bank is a right turn. The circle lies to the right with its leftmost point, at 180
  // degrees, on the aircraft, and a positive sweep runs clockwise, up and ahead.
  if (bank < 0.0) {
    // The first segment covers 30 seconds of turn: 2.03 degrees per second gives a sweep of 60.
    // The next two cover seconds 33 to 60 and 63 to 90, which leaves gaps of 3 seconds.
    arc(0, 180.0, std::trunc(rate * 30.0));
    // The range decides how far ahead the vector looks: one segment below 20, two at exactly 20,
    // three above it.
    if (range >= 20.0) arc(0, rate * 33.0 + 180.0, std::trunc(rate * 27.0));
    if (range > 20.0) arc(0, rate * 63.0 + 180.0, std::trunc(rate * 27.0));
  } else {
    // For a left turn the circle lies to the left, its rightmost point at 0 degrees is on the
    // aircraft, and the sweeps are negative to run the other way round.
    const int32_t left = saturate_i32(-diameter * f.sx);
    arc(left, 0.0, std::trunc(-rate * 30.0));
    if (range >= 20.0) arc(left, std::trunc(-rate * 33.0), std::trunc(-rate * 27.0));
    if (range > 20.0) arc(left, std::trunc(-rate * 63.0), std::trunc(-rate * 27.0));
  }
}

}  // namespace vyr

// Runways of the route airport: every runway as a line between its thresholds with its
// designators (the selected one in yellow) and, at the shortest ranges, the parking position; and
// for the selected runway the extended centreline with its chevron and traffic pattern.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "display/label_text.h"
#include "display/map_layer_common.h"
#include "display/map_layers.h"
#include "display/projection.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "platform/win32/number_field.h"

namespace vyr {

namespace {

using namespace map_layer;

constexpr gp::ARGB kRunwayRed = 0xFFC90101u;
constexpr gp::ARGB kRunwayYellow = 0xFFFFFF00u;
constexpr gp::ARGB kRunwayAmber = 0xFFE9B73Eu;
constexpr gp::ARGB kCentrelineColour = 0xFF5BE5A7u;

struct LatLon {
  double lat = 0.0, lon = 0.0;
};

// The course must be true, so callers add the magnetic variation first. The distance is in
// nautical miles.
LatLon along(const LatLon& from, double course, double distance) {
  LatLon out;
  destination_point(from.lat, from.lon, course, distance, out.lat, out.lon);
  return out;
}

// The record index of the selected runway: selected_runway itself, the runway's index in
// airport_runways as the MCU stores it and the tuning reads it (0 when it names no runway).
int32_t selected_runway_record() {
  // The subtraction gives an index only because the pointer points into airport_runways. Records
  // count from 1, which leaves 0 free to mean no selection.
  const RunwayRecord* rwy = selected_airport_runway();
  return rwy == nullptr ? 0 : static_cast<int32_t>(rwy - airport_runways);
}

// A direction reduced the way the pattern's courses are: above 360 less 360, exactly 360 is 0.
double reduce_course(double c) {
  // One subtraction is enough for sums up to 720: 370 becomes 10 and 360 becomes 0. A negative
  // course passes through unchanged.
  if (c > 360.0) c -= 360.0;
  if (c == 360.0) c = 0.0;
  return c;
}

}  // namespace

// Works out every corner as a position on the earth first and projects them afterwards. It draws
// nothing when no runway is selected. The origin and radius are in units before fx and fy, which
// project applies.
void draw_runway_centerline(gp::Graphics* g, int32_t radius_px, int32_t origin_x, int32_t origin_y, double range_nm,
                            double fx, double fy) {
  const KeepTransform keep_transform(g);
  if (g == nullptr || !map_range_usable(range_nm) || !usable_factor(fx) || !usable_factor(fy)) return;
  const double scale = static_cast<double>(radius_px) / range_nm;
  if (!std::isfinite(scale)) return;
  const int32_t s = selected_runway_record();
  if (s == 0) return;
  const RunwayRecord& rwy = airport_runways[s];
  gp::Pen pen = make_pen(kCentrelineColour, 2.0 * fx);
  gp::SolidBrush brush{gp::Color(kCentrelineColour)};
  LayerFont font("Arial", 12.0 * fy, gp::FontStyleRegular);
  const double var = magnetic_variation;
  const LatLon t{rwy.latitude, rwy.longitude};
  // The centreline runs out from the threshold against the landing direction: a display heading of
  // 90 gives 270. This course and the pattern's stay magnetic until var is added in each call of
  // along.
  const double c = reduce_course(rwy.display_heading + 180.0);
  const double hdg = rwy.heading;
  const bool right = rwy.right_pattern == 1;
  // Keeps both chevron courses within the circle: c of 20 gives 350 and 50, c of 340 gives 310 and
  // 10.
  double cm30 = c - 30.0;
  if (cm30 < 0.0) cm30 += 360.0;
  double cp30 = c + 30.0;
  if (cp30 > 360.0) cp30 -= 360.0;
  const LatLon e14 = along(t, c + var, 14.0);
  const LatLon e60 = along(t, c + var, 60.0);
  // The chevron's apex lies 14 miles out, and its two arms run on outwards from there, so it opens
  // away from the runway.
  const LatLon k1 = along(e14, cm30 + var, 15.0);
  const LatLon k2 = along(e14, cp30 + var, 15.0);
  // The pattern runs 3 miles past the threshold on the runway heading, 5 to the pattern side, 8
  // back and 5 in again. As 3 less 8 is -5, it ends about 5 miles before the threshold, near the
  // extended centreline. For heading 90 with a right pattern the courses are 90, 180, 270 and 360.
  const LatLon u = along(t, hdg + var, 3.0);
  const LatLon x = along(u, (right ? hdg + 90.0 : hdg - 90.0) + var, 5.0);
  const double reciprocal = reduce_course(hdg + 180.0);
  const LatLon d = along(x, reciprocal + var, 8.0);
  const LatLon b = along(d, (right ? hdg + 180.0 + 90.0 : hdg + 180.0 - 90.0) + var, 5.0);
  struct Screen {
    double x = 0, y = 0;
  };
  // Distances and bearings are taken from the aircraft with true heading up. The factors multiply
  // the finished point, origin included: an origin_x of 100 with fx 1.5 lands at 150.
  const auto project = [&](const LatLon& p) {
    double dist = 0.0, brg = 0.0;
    dist_brg(aircraft_lat, aircraft_lon, p.lat, p.lon, &dist, &brg);
    Screen out;
    polar_to_screen(heading_true, brg, origin_x, origin_y, dist * scale, &out.x, &out.y);
    out.x *= fx;
    out.y *= fy;
    return out;
  };
  const Screen st = project(t), s60 = project(e60), s14 = project(e14), sk1 = project(k1), sk2 = project(k2),
               su = project(u), sx = project(x), sd = project(d), sb = project(b);
  line_i(g, pen, st.x, st.y, s60.x, s60.y);
  line_i(g, pen, s14.x, s14.y, sk1.x, sk1.y);
  line_i(g, pen, s14.x, s14.y, sk2.x, sk2.y);
  line_i(g, pen, su.x, su.y, sx.x, sx.y);
  line_i(g, pen, sx.x, sx.y, sd.x, sd.y);
  line_i(g, pen, sd.x, sd.y, sb.x, sb.y);
  // The pattern altitudes stand on the airport's elevation: without a number there they are not
  // drawn. In 64 bits: a saturated elevation must not overflow the sums.
  const std::optional<double> elevation_ft = number_field(route_airport_elevation);
  if (disp_app_ptrn_alts == 1 && range_nm <= 20.0 && elevation_ft) {
    const int64_t elevation = saturate_i32(*elevation_ft);
    // The integer division drops the part below a hundred and the label format adds two zeros
    // back: an elevation of 650 gives 3650, then 36, shown as 3600, and the pattern shows 2100.
    const long long approach = static_cast<long long>((elevation + 3000) / 100);
    const long long pattern = static_cast<long long>((elevation + 1500) / 100);
    text_at(g, format_label(15, "%lld00", approach), font, brush, s14.x, s14.y + 7.0 * fy);
    text_at(g, format_label(15, "%lld00", pattern), font, brush, sx.x, sx.y + 7.0 * fy);
  }
}

// Besides drawing, this changes airport_runways: the threshold of a paired opposite runway is
// moved to the computed far end. Points are whole pixels in the caller's space, with no factors
// applied.
void draw_runways(gp::Graphics* g, int32_t radius_px, int32_t origin_x, int32_t origin_y, double range_nm) {
  const KeepTransform keep_transform(g);
  if (g == nullptr || !map_range_usable(range_nm)) return;
  const double scale = static_cast<double>(radius_px) / range_nm;
  if (!std::isfinite(scale)) return;
  LayerFont label_font("Arial", 10.0, gp::FontStyleRegular);
  LayerFont parking_font("Arial", 14.0, gp::FontStyleBold);
  gp::Pen red_pen = make_pen(kRunwayRed, 2.0), yellow_pen = make_pen(kRunwayYellow, 2.0),
          amber_pen = make_pen(kRunwayAmber, 2.0);
  gp::SolidBrush red{gp::Color(kRunwayRed)}, yellow{gp::Color(kRunwayYellow)}, amber{gp::Color(kRunwayAmber)};
  const int32_t selected = selected_runway_record();
  const double var = magnetic_variation;
  const auto project = [&](double lat, double lon, int32_t* x, int32_t* y) {
    double d = 0.0, b = 0.0;
    dist_brg(aircraft_lat, aircraft_lon, lat, lon, &d, &b);
    polar_to_screen_int(heading_true, b, origin_x, origin_y, d * scale, x, y);
  };
  // Designators already handled, each between spaces, so that 09 is not found inside 09L. The
  // leading space lets the first entry match too. A repeated designator, or one drawn as a
  // reciprocal, is skipped.
  std::string drawn = " ";
  const int32_t count = std::min(airport_runway_count, slot_runway_capacity);
  for (int32_t i = 1; i <= count; ++i) {
    RunwayRecord& rwy = airport_runways[i];
    const std::string designator(field_text(rwy.designator));
    if (drawn.find(" " + designator + " ") != std::string::npos) continue;
    int32_t ax = 0, ay = 0, bx = 0, by = 0;
    project(rwy.latitude, rwy.longitude, &ax, &ay);
    double far_lat = 0.0, far_lon = 0.0;
    // Feet over 6076 gives nautical miles, so 9114 ft is 1.5. The far end follows from heading and
    // length, not from the opposite record.
    destination_point(rwy.latitude, rwy.longitude, rwy.heading + var, rwy.length_ft / 6076.0, far_lat, far_lon);
    project(far_lat, far_lon, &bx, &by);
    drawn += designator + " ";
    // Runway numbers run 1..36; a designator without a number in 1..18 has no reciprocal here,
    // so a helipad or a text without digits never moves another record's threshold.
    const int32_t n = parse_int(designator);
    std::string reciprocal;
    int32_t j_found = 0;
    if (n >= 1 && n <= 18) {
      const char* suffix = "";
      // Left and right swap when seen from the other end while C stays, so 09L pairs with 27R.
      if (designator.find('L') != std::string::npos) suffix = "R";
      if (designator.find('R') != std::string::npos) suffix = "L";
      if (designator.find('C') != std::string::npos) suffix = "C";
      reciprocal = format_label(12, "%02d%s", n + 18, suffix);
      drawn += reciprocal + " ";
      for (int32_t j = i + 1; j <= count; ++j) {
        RunwayRecord& other = airport_runways[j];
        if (field_text(other.designator) != reciprocal) continue;
        // Both directions now share one line. The new position stays in the table, so
        // draw_runway_centerline starts from it when that runway is selected.
        if (other.latitude != far_lat) other.latitude = far_lat;
        if (other.longitude != far_lon) other.longitude = far_lon;
        j_found = j;
        break;
      }
    }
    const bool i_selected = selected != 0 && i == selected;
    const bool j_selected = selected != 0 && j_found != 0 && j_found == selected;
    // Either end being selected turns the whole line yellow, but only the selected end's
    // designator is yellow.
    const gp::Pen& line_pen = (i_selected || j_selected) ? yellow_pen : red_pen;
    g->DrawLine(&line_pen, ax, ay, bx, by);
    text_at(g, format_label(13, "%s", designator.c_str()), label_font, i_selected ? yellow : red, ax, ay);
    // The reciprocal is labelled at the far end even when no record matched it.
    if (!reciprocal.empty()) {
      text_at(g, format_label(13, "%s", reciprocal.c_str()), label_font, j_selected ? yellow : red, bx, by);
    }
  }
  // A latitude of exactly 0 counts as no parking position.
  if (range_nm <= 0.5 && parking_lat != 0.0) {
    int32_t x = 0, y = 0;
    project(parking_lat, parking_lon, &x, &y);
    gp::Matrix saved;
    g->GetTransform(&saved);
    // GDI+ puts each new step before the earlier ones, so translating first makes the rotation
    // turn about the parking point. A parking heading of 120 with the aircraft on 90 turns the
    // mark 30 degrees clockwise.
    g->TranslateTransform(static_cast<float>(x), static_cast<float>(y));
    g->RotateTransform(static_cast<float>(parking_heading - heading_magnetic));
    text_at(g, "P", parking_font, amber, 3.0, 0.0);
    // The arrow is in local coordinates with its tip on the parking point and its shaft 12 down
    // the y axis, so unrotated it points up the screen.
    g->DrawLine(&amber_pen, 0, 0, 4, 3);
    g->DrawLine(&amber_pen, 0, 0, -4, 3);
    g->DrawLine(&amber_pen, 0, 0, 0, 12);
    g->SetTransform(&saved);
  }
}

}  // namespace vyr

// The block of text above the PROLINE4 MFD map and plan: the data header, the waypoint table (the
// waypoint just passed, the active one, the next one and the destination) and the wind line.
#include <cmath>
#include <string>

#include "display/label_text.h"
#include "flightplan/route.h"
#include "frame/config.h"
#include "frame/sim_readers.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "mfd/pl4mfd.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace gp = gdiplus;
using namespace pl4mfd_tools;

namespace {

struct TableTools {
  gp::SolidBrush white{gp::Color(kWhite)};
  gp::SolidBrush cyan{gp::Color(kCyan)};
  gp::SolidBrush magenta{gp::Color(kMagenta)};
  gp::SolidBrush green{gp::Color(kGreen)};
  FontTool a9{"Arial", 9.0};
  FontTool a11{"Arial", 11.0};
  FontTool q11{"QV Arial", 11.0};
  FontTool c12{"Courier New", 12.0};
};

struct Rows {
  double header, from, to, next, dest, wind;
};
constexpr Rows kMapRows{10, 20, 30, 40, 50, 60};
constexpr Rows kPlanRows{9, 22, 31, 40, 49, 58};


double leg_distance(int32_t from, int32_t to) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(active_route[from].lat, active_route[from].lon, active_route[to].lat, active_route[to].lon,
                        d, b);
  return d;
}

// The right-aligned columns move left by 6.4 units for every character after the first.
double right_aligned_x(double x, const std::string& s) {
  const double n = static_cast<double>(s.size());
  return x - 6.4 * (n > 0.0 ? n - 1.0 : 0.0);
}

std::string weight_suffix() { return weight_unit == "KGS" ? "KG" : "LB"; }

class Table {
 public:
  Table(gp::Graphics* g, const Rows& rows, bool plan) : g_(g), rows_(rows), plan_(plan) {}

  void draw() {
    header();
    const int32_t last = active_route_last < kRouteSlots ? active_route_last : kRouteSlots - 1;
    const int32_t a = active_wpt_index;
    // An active index outside the route is treated as none, so no row reads a leg that is not there.
    if (a == 999 || a < 0 || a > last) {
      dashed(rows_.from, "%-8s---    -:--", t_.cyan);
      dashed(rows_.to, "%-8s---    -:-- --:--", t_.magenta);
      dashed(rows_.next, "%-8s---    -:-- --:--", t_.white);
      dashed(rows_.dest, "%-8s---    -:-- --:-- ----", t_.white);
      text(g_, t_.a11, t_.white, weight_suffix(), 225, rows_.dest);
    } else {
      from_row(a);
      to_row(a);
      next_and_dest_rows(a, last);
    }
    const std::string wind = plan_ ? format_label(kTextMax, "%03.0f / %-2.0f", wind_direction_magnetic, wind_speed)
                                   : format_label(kTextMax, "%03.0f/%-2.0f", wind_direction_magnetic, wind_speed);
    text(g_, t_.q11, t_.white, wind, 0, rows_.wind);
  }

 private:
  void header() {
    const double y = rows_.header;
    text(g_, t_.a11, t_.cyan, "WX", 0, 0);
    text(g_, t_.a9, t_.cyan, "UTC", 0, y);
    text(g_, t_.a9, t_.white, format_label(kTextMax, "%2.0f:%02.0f", zulu_hour, zulu_minute), plan_ ? 20 : 21, y);
    text(g_, t_.a9, t_.green, "TAS", 55, y);
    text(g_, t_.a9, t_.white, format_label(kTextMax, "%3.0f", true_airspeed), 82, y);
    text(g_, t_.a9, t_.green, "GS", 120, y);
    text(g_, t_.a9, t_.white, format_label(kTextMax, "%3.0f", ground_speed), 139, y);
    text(g_, t_.a9, t_.green, "SAT", 165, y);
    text(g_, t_.a9, t_.white, format_label(kTextMax, "%3.0f", outside_air_temp), plan_ ? 180 : 186, y);
    text(g_, t_.a9, t_.green, "TAT", 205, y);
    text(g_, t_.a9, t_.white, format_label(kTextMax, "%3.0f", get_total_air_temperature()), plan_ ? 220 : 226, y);
  }

  void dashed(double y, const char* format, const gp::SolidBrush& brush) {
    text(g_, t_.c12, brush, format_label(kTextMax, format, "-----"), 0, y);
    text(g_, t_.a11, brush, "NM", 81, y);
  }

  // Ident, distance and "NM" of a row.
  void leg_columns(const RouteLeg& leg, double distance, double y, const gp::SolidBrush& brush) {
    text(g_, t_.a11, brush, format_label(kTextMax, "%-6s", leg.ident.c_str()), 0, y);
    const std::string d = format_label(kTextMax, "%.0f", distance);
    text(g_, t_.q11, brush, d, right_aligned_x(73, d), y);
    text(g_, t_.a11, brush, "NM", 80, y);
  }

  // Time to go and arrival time (UTC) of a distance; false when there is nothing to show.
  bool times(double distance, double y, const gp::SolidBrush& brush) {
    double h = 0.0, m = 0.0;
    if (!split_minutes(distance / ground_speed * 60.0, &h, &m)) return false;
    const std::string hours = format_label(kTextMax, "%.0f", h);
    text(g_, t_.q11, brush, hours, right_aligned_x(113, hours), y);
    text(g_, t_.c12, brush, ":", 119, y);
    text(g_, t_.q11, brush, format_label(kTextMax, "%02.0f", m), 127, y);
    double arrival_h = h + zulu_hour, arrival_m = m + zulu_minute;
    if (arrival_m >= 60.0) {
      arrival_h += 1.0;
      arrival_m -= 60.0;
    }
    // A time to go of a day or more still gives an hour of the clock.
    arrival_h = std::fmod(arrival_h, 24.0);
    text(g_, t_.q11, brush, format_label(kTextMax, "%02.0f", arrival_h), 150, y);
    text(g_, t_.c12, brush, ":", 164, y);
    text(g_, t_.q11, brush, format_label(kTextMax, "%02d", saturate_i32(arrival_m)), 171, y);
    return true;
  }

  void from_row(int32_t a) {
    const double y = rows_.from;
    // Leg 0 has no leg before it; a marker row has no position to measure to: both show the
    // form of a waypoint not yet passed.
    if (a == 0 || is_marker_row(active_route[a - 1]) || active_route[a - 1].ata.empty()) {
      text(g_, t_.c12, t_.cyan, "-----", 0, y);
      text(g_, t_.q11, t_.cyan, "0", 73, y);
      text(g_, t_.a11, t_.cyan, "NM", 80, y);
      text(g_, t_.c12, t_.cyan, "  -:--", 97, y);
      return;
    }
    const RouteLeg& leg = active_route[a - 1];
    double d = 0.0, b = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, leg.lat, leg.lon, d, b);
    leg_columns(leg, d, y, t_.cyan);
    text(g_, t_.c12, t_.cyan, "  -:--", 97, y);
    text(g_, t_.a11, t_.cyan, format_label(kTextMax, "%s", leg.ata.c_str()), 150, y);
  }

  void to_row(int32_t a) {
    const double y = rows_.to;
    leg_columns(active_route[a], dist_to_active_wpt, y, t_.magenta);
    if (!(ground_speed > 30.0) || !times(dist_to_active_wpt, y, t_.magenta)) {
      text(g_, t_.c12, t_.magenta, "  -:-- --:--", 97, y);
    }
  }

  void next_and_dest_rows(int32_t a, int32_t last) {
    // The next waypoint with a position: discontinuities and airway markers are passed over.
    int32_t next = a + 1;
    while (next <= last && is_marker_row(active_route[next])) ++next;
    const bool fast = ground_speed > 30.0;
    if (next >= last) {
      dashed(rows_.next, "%-8s---    -:-- --:--", t_.white);
    } else {
      const double d = dist_to_active_wpt + leg_distance(a, next);
      leg_columns(active_route[next], d, rows_.next, t_.white);
      if (!fast || !times(d, rows_.next, t_.white)) text(g_, t_.c12, t_.white, "  -:-- --:--", 97, rows_.next);
    }
    double dest = dist_to_active_wpt;
    if (a < last && next <= last) {
      dest += leg_distance(a, next);
      if (next < last) dest += leg_distance(next, last);
    }
    const double y = rows_.dest;
    leg_columns(active_route[last], dest, y, t_.white);
    if (!fast || !times(dest, y, t_.white)) {
      text(g_, t_.c12, t_.white, "  -:-- --:-- ----", 97, y);
      text(g_, t_.a11, t_.white, weight_suffix(), 225, y);
      return;
    }
    text(g_, t_.a11, t_.white, toc_passed == 1 ? format_label(kTextMax, "%.0f%s", fuel_on_arrival(dest), weight_suffix().c_str())
                                               : "---" + weight_suffix(),
         190, y);
  }

  // Fuel on board at the destination: the last 100 nm flown at 85 per cent of the descent speed.
  static double fuel_on_arrival(double distance) {
    double v = ground_speed;
    if (distance > 100.0) v = (0.85 * descent_ias * 100.0 + (distance - 100.0) * ground_speed) / distance;
    // A descent speed setting of 0 or below would leave no speed to fly the last miles at.
    if (!(v > 0.0)) v = ground_speed;
    double burn = get_total_fuel_flow() * (distance / v);
    if (ground_speed > v) burn = burn * v / ground_speed;
    double f = get_fuel_on_board() - burn;
    if (weight_unit == "KGS") f *= kKgPerLb;
    return f;
  }

  gp::Graphics* g_;
  const Rows& rows_;
  bool plan_;
  TableTools t_;
};

}  // namespace

void draw_waypoint_table_pl4mfd(DisplayState* state, gp::Graphics* g, bool plan) {
  if (state == nullptr || g == nullptr) return;
  design_frame(g, *state);
  Table(g, plan ? kPlanRows : kMapRows, plan).draw();
}

}  // namespace vyr

#include "guidance/radio_tuning.h"

#include <cmath>
#include <string>
#include <vector>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "guidance/fms_state.h"
#include "guidance/lnav.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

namespace {

// A frequency-bearing leg farther than this is out of range of its station.
constexpr double kTuneRangeNm = 230.0;

// Magnetic course from one leg to the next.
double magnetic_leg_course(const RouteLeg& from, const RouteLeg& to) {
  double distance = 0.0;
  double bearing = 0.0;
  great_circle_dist_brg(from.lat, from.lon, to.lat, to.lon, distance, bearing);
  return magnetic_in_range(bearing - magnetic_variation);
}

void send_course(double course) {
  const int32_t whole = saturate_i32(course);
  if (whole != 0) trigger_key_event(key::kNav1Course, static_cast<uint32_t>(whole));
}

void send_nav1_frequency(uint32_t joined) {
  if (joined != 0) trigger_key_event(key::kNav1Frequency, convert_digit_base(joined, 10, 16));
}

// An NDB text is the frequency in kHz as it stands ("362").
void send_adf_frequency(std::string_view text) {
  const int32_t khz = parse_int(text);
  if (khz > 0) trigger_key_event(key::kAdfFrequency, convert_digit_base(static_cast<uint32_t>(khz), 10, 16));
}

// A leg made from a navigation record carries its kind: "N" is an NDB, or a VOR-DME; only the
// latter has a VHF frequency with a decimal point, and an NDB's kHz must not reach NAV1.
bool is_ndb_leg(const RouteLeg& leg) {
  return leg.type == "NDB" || (leg.type == "N" && leg.frequency.find('.') == std::string::npos);
}

void tune_from_selected_runway() {
  const RunwayRecord* rwy = selected_airport_runway();
  if (rwy == nullptr) return;
  send_course(rwy->display_heading);
  send_nav1_frequency(joined_frequency(rwy->ils_frequency));
}

void tune_from_flight_plan() {
  const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
  if (active_wpt_index < 0 || active_wpt_index > last) return;
  int32_t found = -1;
  for (int32_t i = active_wpt_index; i < last; ++i) {
    if (!active_route[i].frequency.empty()) {
      found = i;
      break;
    }
  }
  if (found > 0) {
    const RouteLeg& leg = active_route[found];
    double distance = 0.0;
    double bearing = 0.0;
    great_circle_dist_brg(aircraft_lat, aircraft_lon, leg.lat, leg.lon, distance, bearing);
    if (distance <= kTuneRangeNm) {
      send_course(magnetic_leg_course(active_route[found - 1], leg));
      if (is_ndb_leg(leg)) {
        send_adf_frequency(leg.frequency);
      } else {
        send_nav1_frequency(joined_frequency(leg.frequency));
      }
      return;
    }
  }
  // Nothing to tune ahead: at least the course away from the station just left.
  if (active_wpt_index < 1) return;
  const RouteLeg& previous = active_route[active_wpt_index - 1];
  if (previous.frequency.empty()) return;
  send_course(magnetic_leg_course(previous, active_route[active_wpt_index]));
}

}  // namespace

uint32_t joined_frequency(std::string_view text) {
  std::string cut(text.substr(0, 6));
  if (cut.size() >= 4) cut[3] = ' ';
  const std::vector<std::string_view> parts = split_tokens(cut);
  std::string joined(token_at(parts, 0));
  joined += token_at(parts, 1);
  const int32_t value = parse_int(joined);
  return value > 0 ? static_cast<uint32_t>(value) : 0;
}

void tune_enroute_radios(uint32_t request) {
  if (request == 1) {
    tune_from_selected_runway();
  } else if (request == 2) {
    tune_from_flight_plan();
  }
}

}  // namespace vyr

/*
 * Runs the optional actions of the FMS tick, which mostly fire once. Flags record that an action
 * ran, so a condition that stays true on later ticks does not send its key again. A load request
 * is a number that is cleared once served, and the autopilot master reading is kept from tick to
 * tick to detect the moment it drops.
 */
#include "guidance/tick_actions.h"
#include "guidance/guidance_reset.h"

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "frame/active_runways.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "frame/sim_readers.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/radio_tuning.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"

namespace vyr {

uint32_t dest_airport_setup = 0;
uint32_t dest_arrival_actions_done = 0;
int32_t radio_tune_request = 0;
int32_t route_load_request = 0;
double ap_master = 0.0;

namespace {

// The arrival actions run once the destination is this near.
constexpr double kArrivalActionsNm = 25.0;
// The destination airport is loaded once the aircraft is this far from the origin.
constexpr double kAwayFromOriginNm = 8.0;

void send(uint32_t id) { trigger_key_event(id, 0); }

}  // namespace

void tick_rate_and_pause_options() {
  if (tod_passed == 1) {
    if (lnav_1x_at_tod == 1 && lnav1x_done == 0) {
      // One step per tick until the host reads normal speed again.
      if (sim_rate == 1.0) {
        lnav1x_done = 1;
      } else if (sim_rate > 1.0) {
        send(key::kSimRateDown);
      } else {
        send(key::kSimRateUp);
      }
    }
    // The option is switched off along with setting its done flag. vnav_toc_check clears the done
    // flag at the next top of climb, but no second pause follows unless the option is set again.
    if (pause_at_tod == 1 && pause_at_tod_done == 0) {
      send(key::kPause);
      pause_at_tod = 0;
      pause_at_tod_done = 1;
    }
  }
  if (descent_planned == 1 && pause_at_dist_from_dest == 1 && pause_at_dist_done == 0) {
    // Along the route while LNAV flies it; straight to the destination otherwise.
    const double distance = lnav_engaged == 1 ? dist_to_destination : gc_dist_to_destination;
    if (distance < static_cast<double>(pause_dist_from_dest)) {
      send(key::kPause);
      pause_at_dist_from_dest = 0;
      pause_at_dist_done = 1;
    }
  }
}

void tick_arrival_actions() {
  // The negated comparison also returns when the distance is not a number.
  if (!(gc_dist_to_destination <= kArrivalActionsNm) || dest_arrival_actions_done != 0) return;
  if (set_dest_load_tower_view_dist > 0) set_tower_view();
  dest_arrival_actions_done = 1;
  if (set_wpt_baro == 1) send(key::kBarometricSet);
}

void tick_destination_airport_setup() {
  if (dest_airport_setup != 1) return;
  if (active_route_last < 0 || active_route_last > kRouteLastMax) return;
  const RouteLeg& dest = active_route[active_route_last];
  // A route that does not end at an airport leaves the request at 1, so it is tried again on the
  // next tick.
  if (dest.type != "APT") return;
  double from_origin = 0.0;
  double bearing = 0.0;
  great_circle_dist_brg(aircraft_lat, aircraft_lon, active_route[0].lat, active_route[0].lon,
                        from_origin, bearing);
  if (!(from_origin > kAwayFromOriginNm)) return;
  // A copy: the airport load may rewrite the route's last leg.
  const std::string ident = dest.ident;
  set_route_airport(ident, 1);
  // The value 2 fails the test at the top, so the airport is loaded once for each request.
  dest_airport_setup = 2;
  mcu_apt_ident = loaded_airport_ident;
  mcu_apt_elevation = loaded_airport_elevation;
  if (mcu_show_active_rwys == 1) query_active_runways(mcu_apt_ident);
  mcu_apt_cursor = -999;
  selected_runway = -999;
}

void tick_route_load_request() {
  if (route_load_request != 1 && route_load_request != 3) return;
  const int32_t request = route_load_request;
  load_route_file(request);
  route_load_request = 0;
}

void tick_ap_master_option() {
  const double reading = get_ap_master();
  // Speed hold is released on the tick where the master goes from 1 to 0; the next tick compares 0
  // with 0 and does nothing.
  if (set_spd_off_when_ap_master_set_off == 1 && ap_master == 1.0 && reading == 0.0 &&
      ap_airspeed_hold == 1.0) {
    send(key::kSpeedHoldOff);
  }
  // Stored even with the option off, so switching the option on later does not compare against an
  // old reading.
  ap_master = reading;
}

}  // namespace vyr

namespace vyr {

void reset_tick_actions_globals() {
  dest_airport_setup = 0;
  dest_arrival_actions_done = 0;
  radio_tune_request = 0;
  route_load_request = 0;
  ap_master = 0.0;
}

}  // namespace vyr

#include "guidance/vnav_plan.h"
#include "guidance/guidance_reset.h"

#include <algorithm>
#include <cmath>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/perf_tables.h"
#include "guidance/route_walk.h"
#include "guidance/vnav.h"
#include "navdb/geodesy.h"
#include "platform/win32/text.h"

namespace vyr {

int32_t cruise_altitude = 0;
double planned_cruise_alt = 0.0;
int32_t planned_climb_dist = 0;
double planned_descent_rate = 0.0;
double toc_lat = 0.0, toc_lon = 0.0;
int32_t toc_leg_index = 0;
double tod_lat = 0.0, tod_lon = 0.0;
double tod_alt = 0.0;
double planned_tod_lat = 0.0, planned_tod_lon = 0.0;
int32_t toc_passed = 0;
int32_t tod_passed = 0;
int32_t tod_planned = 0;
double dist_to_destination = 0.0;
double bearing_to_destination = 0.0;
double gc_dist_to_destination = 0.0;
double tod_dist_from_destination = 0.0;
double tod_to_constraint_dist = 0.0;
double dist_to_vnav_target = 0.0;
double dist_past_tod = 0.0;
double dist_to_next_vnav_point = 0.0;
double vnav_path_altitude = 0.0;
double dist_to_toc = 0.0;
double dist_to_tod = 0.0;
int32_t tod_passed_along_route = 0;

namespace {

constexpr double kDefaultRate = 1800.0;

bool active_valid() { return active_wpt_index >= 1 && active_wpt_index <= active_route_last; }

double gc_dist(double lat1, double lon1, double lat2, double lon2) {
  double d = 0.0, b = 0.0;
  great_circle_dist_brg(lat1, lon1, lat2, lon2, d, b);
  return d;
}

double leg_alt_or_zero(int32_t i) {
  if (i < 0 || i > active_route_last) return 0.0;
  return active_route[i].altitude > -999.0 ? active_route[i].altitude : 0.0;
}

bool flagged(int32_t i) { return active_route[i].altitude_set == 1; }

// Altitudes above 1000 ft are kept in whole hundreds.
double round_down_100(double alt) { return alt > 1000.0 ? std::floor(alt / 100.0) * 100.0 : alt; }

// Where a point placed on the route lies: the real leg whose segment (from the real leg before
// it) holds the point, and the distance from the point on to that leg; leg -1 when it lies on
// none. Only a point on a segment counts, so a later leg passing near it is never taken for it.
// A point at distance d and bearing brg from a leg's start, against the leg's course there: the
// distance along the leg's great circle to the point's abeam position (negative behind the
// start) and, in xtd, the signed distance off it.
double along_track(double d, double brg, double course, double& xtd) {
  const double off = (brg - course) * kDegToRad;
  xtd = std::asin(std::clamp(std::sin(d / kNmPerRadian) * std::sin(off), -1.0, 1.0)) * kNmPerRadian;
  const double c = std::cos(xtd / kNmPerRadian);
  double atd = c > 0.0 ? std::acos(std::clamp(std::cos(d / kNmPerRadian) / c, -1.0, 1.0)) * kNmPerRadian : 0.0;
  if (std::cos(off) < 0.0) atd = -atd;
  return atd;
}

struct PointOnRoute {
  int32_t leg = -1;
  double to_leg = 0.0;
};

PointOnRoute locate_on_route(double lat, double lon) {
  constexpr double kOnLeg = 0.01;  // nm: the points the walks place lie on the great circle
  PointOnRoute out;
  const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
  for (int32_t j = last; j >= 1; --j) {
    if (!route_leg_real(j)) continue;
    const int32_t p = route_prev_real_leg(j);
    if (p < 0) continue;
    double len = 0.0, course = 0.0, d = 0.0, brg = 0.0;
    great_circle_dist_brg(active_route[p].lat, active_route[p].lon, active_route[j].lat,
                          active_route[j].lon, len, course);
    great_circle_dist_brg(active_route[p].lat, active_route[p].lon, lat, lon, d, brg);
    if (!(d <= len + kOnLeg)) continue;
    double xtd = 0.0;
    const double atd = along_track(d, brg, course, xtd);
    if (!(std::fabs(xtd) <= kOnLeg)) continue;
    if (atd < -kOnLeg || atd > len + kOnLeg) continue;
    out.leg = j;
    out.to_leg = std::clamp(len - atd, 0.0, len);
    return out;
  }
  return out;
}

// Along the route from the TOD point to leg `target`: from where the point lies on the route,
// or, for a point on no leg (placed before the active waypoint when the legs ran out), through
// the active waypoint. 0 when the target lies before the point.
double tod_along_route_to(const PointOnRoute& at, int32_t target) {
  if (target > active_route_last) target = active_route_last;
  if (at.leg >= 0) {
    if (target < at.leg) return 0.0;
    return at.to_leg + route_length_between(at.leg + 1, target);
  }
  if (!active_valid() || target < active_wpt_index) return 0.0;
  return gc_dist(tod_lat, tod_lon, active_route[active_wpt_index].lat,
                 active_route[active_wpt_index].lon) +
         route_length_between(active_wpt_index + 1, target);
}

// Distance from the aircraft to the active leg plus the legs up to `target`.
double dist_aircraft_to_leg(int32_t target) {
  if (!active_valid()) return 0.0;
  double sum = gc_dist(aircraft_lat, aircraft_lon, active_route[active_wpt_index].lat,
                       active_route[active_wpt_index].lon);
  sum += route_length_between(active_wpt_index + 1, target);
  return sum;
}

int32_t target_index_in_route() {
  if (vnav_target_index >= 0 && vnav_target_index <= active_route_last) return vnav_target_index;
  return active_route_last;
}

// Along the route from the TOD point to the aircraft's abeam point on its active leg: the legs
// from the TOD to the active leg's start, plus the aircraft's along-track distance on that leg.
// The aircraft cuts the corners, so neither the distance it flew nor its straight line to the
// waypoint says where on the route it is; its abeam point does, and steps at a sequencing by
// no more than the corner the turn cuts. False when the active leg has no position.
bool along_route_past_tod(const PointOnRoute& tod_at, double& past) {
  if (!active_valid() || !route_leg_real(active_wpt_index)) return false;
  const int32_t from = route_prev_real_leg(active_wpt_index);
  if (from < 0) return false;
  const RouteLeg& start = active_route[from];
  const RouteLeg& wpt = active_route[active_wpt_index];
  double len = 0.0, course = 0.0, d = 0.0, brg = 0.0, xtd = 0.0;
  great_circle_dist_brg(start.lat, start.lon, wpt.lat, wpt.lon, len, course);
  great_circle_dist_brg(start.lat, start.lon, aircraft_lat, aircraft_lon, d, brg);
  const double to_go = len - along_track(d, brg, course, xtd);
  if (tod_at.leg >= 0) {
    // Both measured from the route's first leg: the TOD's position less the aircraft's.
    past = route_length_between(1, active_wpt_index) - to_go -
           (route_length_between(1, tod_at.leg) - tod_at.to_leg);
  } else {
    // A TOD on no leg lies before the active waypoint, on the way to it.
    past = gc_dist(tod_lat, tod_lon, wpt.lat, wpt.lon) - to_go;
  }
  return std::isfinite(past);
}

}  // namespace

double tod_along_route_to_leg(int32_t leg) {
  return tod_along_route_to(locate_on_route(tod_lat, tod_lon), leg);
}

double usable_rate(double rate) { return rate > 0.0 ? rate : kDefaultRate; }

double usable_tas(double tas) { return tas > 0.0 ? tas : ias_to_tas(220.0, 15000.0); }

double semicircular_parity(double altitude, double course) {
  const double thousands = std::floor(altitude / 1000.0);
  const bool odd = std::fmod(std::fabs(thousands), 2.0) == 1.0;
  const bool east = course < 180.0;
  if (east != odd) return (thousands - 1.0) * 1000.0;
  return thousands * 1000.0;
}

double semicircular_altitude(double altitude, double course) {
  const bool east = course < 180.0;
  if (altitude < 42000.0) return semicircular_parity(altitude, course);
  if (east) {
    if (altitude <= 49000.0) return 45000.0;
    if (altitude <= 53000.0) return 49000.0;
    if (altitude <= 57000.0) return 53000.0;
    return 57000.0;
  }
  if (altitude <= 47000.0) return 43000.0;
  if (altitude <= 51000.0) return 47000.0;
  if (altitude <= 55000.0) return 51000.0;
  return 55000.0;
}

void route_distances() {
  double gc = 0.0, brg = 0.0;
  const bool have_dest = active_route_last >= 0;
  if (have_dest) {
    great_circle_dist_brg(aircraft_lat, aircraft_lon, active_route[active_route_last].lat,
                          active_route[active_route_last].lon, gc, brg);
    dist_to_destination = gc;
    bearing_to_destination = brg;
    // Refreshed on every pass, so arrival actions keyed to it see the real distance at once.
    gc_dist_to_destination = gc;
  }
  const bool full = cruise_altitude > 1000;
  if (full) {
    tod_dist_from_destination = 0.0;
    tod_to_constraint_dist = 0.0;
    dist_to_vnav_target = 0.0;
    dist_to_next_vnav_point = 0.0;
    dist_to_toc = 0.0;
    dist_to_tod = 0.0;
  }

  // Along the route from the aircraft through the active leg to the last.
  double total = gc;
  if (active_valid()) {
    total = 0.0;
    bool found = false;
    double from_lat = aircraft_lat, from_lon = aircraft_lon;
    for (int32_t j = active_wpt_index; j <= active_route_last; ++j) {
      if (!route_leg_real(j)) continue;
      const double seg = gc_dist(from_lat, from_lon, active_route[j].lat, active_route[j].lon);
      if (full && !found) {
        const double plat = toc_passed == 0 ? toc_lat : tod_lat;
        const double plon = toc_passed == 0 ? toc_lon : tod_lon;
        const double d = gc_dist(from_lat, from_lon, plat, plon);
        if (seg > d) {
          found = true;
          (toc_passed == 0 ? dist_to_toc : dist_to_tod) = total + d;
        }
      }
      total += seg;
      if (full && toc_passed == 0 && !found && j == vnav_target_index) {
        dist_to_next_vnav_point = total;
      }
      from_lat = active_route[j].lat;
      from_lon = active_route[j].lon;
    }
  }

  if (full && (toc_passed != 0 || tod_passed != 0)) {
    const PointOnRoute tod_at = locate_on_route(tod_lat, tod_lon);
    const double tod_to_dest = tod_along_route_to(tod_at, active_route_last);
    if (toc_passed != 0) tod_dist_from_destination = tod_to_dest;
    tod_to_constraint_dist = tod_along_route_to(tod_at, target_index_in_route());
    if (tod_passed != 0) {
      dist_to_vnav_target = dist_aircraft_to_leg(vnav_target_index);
      // Short of the TOD (its passage counts from 1.5 nm before it) the path is still level.
      double past = 0.0;
      if (along_route_past_tod(tod_at, past)) dist_past_tod = std::max(past, 0.0);
    }
  }

  dist_to_destination = total;

  if (!full) return;
  if (toc_passed == 0) {
    if (dist_to_next_vnav_point == 0.0) dist_to_next_vnav_point = dist_to_toc;
  } else if (tod_passed == 0) {
    dist_to_next_vnav_point = dist_to_tod;
    if (tod_planned == 1 && tod_dist_from_destination >= dist_to_destination) {
      tod_passed = 1;
      tod_passed_along_route = 1;
      // A target leg without an altitude keeps the altitude being flown.
      const double alt = active_route[target_index_in_route()].altitude;
      if (vnav_altitude_is_real(alt)) vnav_target_alt = alt;
    }
  } else {
    dist_to_next_vnav_point = dist_to_vnav_target;
    // With no distance left between the TOD and the target the path is at the target; it ends
    // there, so an aircraft abeam past the target is on its altitude, not below it.
    if (tod_to_constraint_dist > 0.0) {
      const double part = std::min(dist_past_tod / tod_to_constraint_dist, 1.0);
      vnav_path_altitude = tod_alt - (tod_alt - vnav_target_alt) * part;
    } else {
      vnav_path_altitude = vnav_target_alt;
    }
  }
}

int32_t compute_toc_point(int32_t offset) {
  if (!active_valid()) return 0;
  const int32_t n = active_wpt_index + offset;
  double d = 0.0;
  for (int32_t i = 1; i <= n - 1 && i <= active_route_last; ++i) {
    d = std::trunc(d + route_leg_length(i));
  }
  int32_t result = -1;
  for (int32_t i = std::max(n, 1); i <= active_route_last - 1; ++i) {
    d = std::trunc(d + route_leg_length(i));
    const RouteLeg& leg = active_route[i];
    if (leg.altitude >= cruise_altitude) break;
    if (leg.altitude_set == 1 && vnav_altitude_is_real(leg.altitude)) {
      vnav_target_lat = leg.lat;
      vnav_target_lon = leg.lon;
      vnav_target_alt = leg.altitude;
      toc_leg_index = i;
      result = i;
      if (d < planned_climb_dist) {
        toc_lat = leg.lat;
        toc_lon = leg.lon;
      }
    }
  }
  if (result >= 0) return result;

  const double rate = usable_rate(climb_rate);
  const double tas = usable_tas(climb_tas);
  double climb = (cruise_altitude - indicated_altitude) / rate * tas / 60.0;
  if (climb < 0.0) climb = 0.0;  // already above: the TOC is here, not behind
  double lat = 0.0, lon = 0.0;
  const int32_t on = route_walk_forward(aircraft_lat, aircraft_lon, active_wpt_index,
                                        active_route_last - 1, climb, lat, lon);
  if (on < 0) return 0;
  toc_lat = lat;
  toc_lon = lon;
  vnav_target_lat = lat;
  vnav_target_lon = lon;
  if (offset == 0) toc_leg_index = on - 1;
  return on;
}

void compute_tod_point(int32_t mode) {
  if (!active_valid()) return;
  int32_t start = 0;
  double from_alt = 0.0;
  if (mode == 1) {
    start = active_wpt_index + 1;
    tod_passed = 0;
    cruise_altitude = saturate_i32(active_route[active_wpt_index].altitude);
    from_alt = cruise_altitude;
    if (smiths_page == 34 || (smiths_page == 36 && descent_planned == 0)) smiths_page = 35;
    route_distances();
  } else {
    start = active_wpt_index;
    from_alt = cruise_altitude;
    if (toc_passed != 0) from_alt = saturate_i32(indicated_altitude);
  }

  double end_alt = active_route[active_route_last].altitude;
  int32_t end_leg = active_route_last;
  for (int32_t j = active_route_last - 1; j >= start; --j) {
    const RouteLeg& leg = active_route[j];
    if (leg.altitude >= from_alt || j <= toc_leg_index) break;
    if (leg.altitude_set == 1) {
      end_alt = leg.altitude;
      end_leg = j;
    }
  }
  const double rate = usable_rate(planned_descent_rate);
  const double tas = usable_tas(descent_tas);
  double descent = saturate_i32(from_alt - end_alt) / rate * tas / 60.0;
  if (descent < 0.0) descent = 0.0;

  double lat = 0.0, lon = 0.0, remaining = 0.0;
  const int32_t on = route_walk_backward(end_leg, active_wpt_index, descent, lat, lon, remaining);
  if (on < 0) {
    // Short of legs: on from the active waypoint back towards the aircraft.
    const RouteLeg& act = active_route[active_wpt_index];
    double back = bearing_to_active_wpt + magnetic_variation + 180.0;
    back = std::fmod(back, 360.0);
    if (back < 0.0) back += 360.0;
    destination_point(act.lat, act.lon, back, remaining, lat, lon);
  }
  tod_lat = lat;
  tod_lon = lon;
  tod_alt = from_alt;
  tod_planned = 1;
  route_distances();
}

void apply_cost_index_speeds() {
  if (cost_index < 0) return;
  const double ci = cost_index;
  if (climb_ias == climb_ias_ref) {
    climb_ias = saturate_i32(climb_ias_min + (climb_ias_max - climb_ias_min) / 200.0 * ci);
  }
  if (cruise_ias == cruise_ias_ref) {
    cruise_ias = saturate_i32(cruise_ias_min + (cruise_ias_max - cruise_ias_min) / 200.0 * ci);
  }
  if (descent_ias == descent_ias_ref) {
    descent_ias =
        saturate_i32(descent_ias_min + (descent_ias_max - descent_ias_min) / 200.0 * ci);
  }
}

namespace {

void predict_legs(double rate, double climb_dist) {
  const int32_t last = active_route_last;
  const double ctas = usable_tas(climb_tas);
  const double cruise = cruise_altitude;
  // Along-route distance from the origin to each leg.
  double from_origin[kRouteSlots] = {};
  for (int32_t i = 1; i <= last && i < kRouteSlots; ++i) {
    from_origin[i] = from_origin[i - 1] + route_leg_length(i);
  }

  // Climb, forward from the origin's elevation.
  double prev_alt = leg_alt_or_zero(0);
  double dist_nm = 0.0;
  int32_t toc_leg = 0;
  bool toc_found = false;
  int32_t cap = 0;
  int32_t prev_flagged = 0;
  for (int32_t i = 1; i <= last - 1; ++i) {
    if (!route_leg_real(i)) continue;
    RouteLeg& leg = active_route[i];
    const double len = route_leg_length(i);
    const double pred = prev_alt + len / ctas * 60.0 * rate;
    dist_nm = std::trunc(dist_nm + len);

    cap = 0;
    for (int32_t k = i; k <= last - 1; ++k) {
      if (!flagged(k)) continue;
      // Only a constraint that lies within the climb caps it; one past the planned TOC is a
      // descent constraint and must not hold the whole cruise down.
      if (active_route[k].altitude < cruise && from_origin[k] <= climb_dist) {
        bool blocked = false;
        for (int32_t b = i + 1; b < k; ++b) {
          if (route_leg_real(b) && active_route[b].altitude >= cruise) blocked = true;
        }
        if (!blocked) cap = k;
      }
      break;
    }

    if (flagged(i)) {
      prev_alt = leg.altitude;
      if (!toc_found && leg.speed > 0.0) {
        for (int32_t j = i - 1; j > prev_flagged; --j) {
          if (route_leg_real(j) && active_route[j].speed > leg.speed) {
            active_route[j].speed = leg.speed;
          }
        }
      }
      if (toc_passed != 0 && !toc_found) {
        toc_leg = i;
        toc_found = true;
      }
      prev_flagged = i;
      continue;
    }
    double alt = round_down_100(pred);
    if (cap > 0 && alt > active_route[cap].altitude) alt = active_route[cap].altitude;
    double speed = climb_ias;
    if (clb_spd_rest > 0.0 && clb_spd_rest < climb_ias && alt < clb_alt_rest) speed = clb_spd_rest;
    if (!toc_found && dist_nm > climb_dist) {
      toc_leg = i;
      toc_found = true;
    }
    if (alt >= cruise) {
      alt = cruise;
      speed = cruise_ias;
      if (!toc_found) {
        toc_leg = i;
        toc_found = true;
      }
    }
    leg.altitude = alt;
    leg.speed = speed;
    prev_alt = alt;
  }
  if (cap > 0 && toc_passed == 0) {
    toc_lat = active_route[cap].lat;
    toc_lon = active_route[cap].lon;
    toc_leg_index = cap;
  }

  // Descent, backward from the destination's elevation.
  const double dtas = usable_tas(descent_tas);
  const double drate = usable_rate(planned_descent_rate);
  double next_alt = leg_alt_or_zero(last);
  int32_t next_leg = last;
  for (int32_t i = last - 1; i >= 1; --i) {
    if (!route_leg_real(i)) continue;
    RouteLeg& leg = active_route[i];
    const double len = gc_dist(leg.lat, leg.lon, active_route[next_leg].lat,
                               active_route[next_leg].lon);
    const double pred = next_alt + len / dtas * 60.0 * drate;
    int32_t k = 0;
    for (int32_t j = i - 1; j >= 1 && j >= toc_leg; --j) {
      if (route_leg_real(j) && flagged(j)) {
        k = j;
        break;
      }
    }
    double alt = 0.0;
    if (flagged(i)) {
      if (leg.speed == -999.0) leg.speed = descent_ias;
      alt = round_down_100(leg.altitude);
      leg.altitude = alt;
      if (alt >= cruise) break;
    } else {
      double speed = descent_ias;
      if (k > 0) {
        const RouteLeg& kl = active_route[k];
        alt = std::min(pred, kl.altitude);
        if (kl.speed > 0.0 && (descent_ias > kl.speed || leg.speed > kl.speed)) speed = kl.speed;
      } else {
        alt = pred;
      }
      alt = round_down_100(alt);
      if (desc_spd_rest > 0.0 && desc_spd_rest < speed && alt <= desc_alt_rest) {
        speed = desc_spd_rest;
      }
      if (alt >= cruise) {
        leg.altitude = cruise;
        leg.speed = cruise_ias;
        break;
      }
      leg.altitude = alt;
      leg.speed = speed;
    }
    next_alt = alt;
    next_leg = i;
  }
}

}  // namespace

void replan_active_route(uint32_t rearm_vnav) {
  // The altitude being flown to: past the TOC a target leg without an altitude keeps it, so a
  // change in the descent never sends the aircraft back up to the cruise altitude.
  const double held_alt = vnav_target_alt;
  cruise_altitude_plan(cruise_altitude, 1);
  if (toc_passed == 0) compute_toc_point(0);
  compute_tod_point(0);
  route_distances();

  vnav_target_lat = toc_lat;
  vnav_target_lon = toc_lon;
  vnav_target_alt = cruise_altitude;
  const int32_t last = active_route_last < kRouteLastMax ? active_route_last : kRouteLastMax;
  if (active_wpt_index <= last) vnav_target_index = vnav_target_leg_from(active_wpt_index);

  if (toc_passed == 0) {
    const int32_t t = compute_toc_point(1);
    if (vnav_target_index < t) vnav_target_to_leg(vnav_target_index);
  } else {
    compute_tod_point(0);
    vnav_target_alt = held_alt;
    if (vnav_target_to_leg(vnav_target_index) && vnav_target_index == last && last >= 0 &&
        active_route[last].type == "APT" && vnav_engaged == 1) {
      vnav_target_alt += 200.0;
    }
  }

  if (rearm_vnav != 0) rearm_vnav_commands();
}

void rearm_vnav_commands() {
  if (vnav_engaged != 1) return;
  vnav_force_speed = 1;
  vnav_speed_set = 0;
  vnav_alt_set = 0;
  vnav_commanded_alt = -999;
  vnav_commanded_speed = -999;
  if (vnav_set_spd == 2) vnav_set_spd = 1;
}

void start_new_vertical_plan() {
  toc_passed = 0;
  tod_passed = 0;
  tod_passed_along_route = 0;
  tod_planned = 0;
}

void cruise_altitude_plan(int32_t requested, uint32_t mode) {
  apply_cost_index_speeds();
  if (active_route_last < 1) return;

  const double length = route_length_between(1, active_route_last);
  double course = 0.0, dummy = 0.0;
  great_circle_dist_brg(active_route[0].lat, active_route[0].lon,
                        active_route[active_route_last].lat, active_route[active_route_last].lon,
                        dummy, course);
  double half = length / 2.0;
  if (half > 35.0) half -= 15.0;

  double rate = usable_rate(climb_rate);
  if (fpa > 0.0) {
    rate = usable_rate(std::trunc((usable_tas(climb_tas) / 60.0 * fpa * 100.0 + 50.0) / 100.0) *
                       100.0);
  }

  double alt = 0.0;
  bool climb_zero = false;
  if (requested > 0) {
    alt = requested;
  } else {
    alt = max_cruise_altitude();
    if (alt != 0.0) {
      rate = usable_rate(climb_rate);
      fpa = 0.0;
    } else {
      const double tas = usable_tas(climb_tas);
      bool stopped = false;
      for (int32_t n = 1; n <= 199; ++n) {
        const double t = n * tas / 60.0;
        const double h = indicated_altitude + n * rate;
        if (h >= max_cruise) {
          alt = semicircular_altitude(max_cruise, course);
          stopped = true;
          break;
        }
        alt = std::floor(h / 1000.0) * 1000.0;
        if (t >= half) {
          alt = semicircular_parity(alt, course);
          stopped = true;
          break;
        }
      }
      climb_zero = !stopped;
    }
  }

  double climb = 0.0;
  if (!climb_zero) climb = (alt - indicated_altitude) / rate * usable_tas(climb_tas) / 60.0;
  if (climb < 0.0) climb = 0.0;

  if (toc_passed == 0) {
    planned_climb_dist = saturate_i32(climb);
    planned_cruise_alt = alt;
    double lat = 0.0, lon = 0.0;
    const int32_t on = route_walk_forward(active_route[0].lat, active_route[0].lon, 1,
                                          active_route_last, climb, lat, lon);
    if (on >= 0) {
      toc_lat = lat;
      toc_lon = lon;
      toc_leg_index = on - 1;
    }
  }

  planned_descent_rate = usable_rate(descent_rate);
  if (fpa > 0.0) {
    planned_descent_rate = usable_rate(
        std::trunc((usable_tas(descent_tas) / 60.0 * fpa * 100.0 + 50.0) / 100.0) * 100.0);
  }
  double target_alt = leg_alt_or_zero(target_index_in_route());
  double descent = (alt - target_alt) / planned_descent_rate * usable_tas(descent_tas) / 60.0;
  if (descent < 0.0) descent = 0.0;
  {
    double lat = 0.0, lon = 0.0, remaining = 0.0;
    if (route_walk_backward(active_route_last, 0, descent, lat, lon, remaining) >= 0) {
      tod_lat = planned_tod_lat = lat;
      tod_lon = planned_tod_lon = lon;
      tod_planned = 1;
    }
  }

  if (cruise_altitude == 0) cruise_altitude = saturate_i32(planned_cruise_alt);

  if (mode != 1) {
    // descent_planned stays: a climbing aircraft must not fly the descent speeds.
    toc_passed = 0;
    tod_passed = 0;
    return;
  }
  predict_legs(rate, climb);
}

}  // namespace vyr

namespace vyr {

void reset_vnav_plan_globals() {
  cruise_altitude = 0;
  planned_cruise_alt = 0.0;
  planned_climb_dist = 0;
  planned_descent_rate = 0.0;
  toc_lat = 0.0;
  toc_lon = 0.0;
  toc_leg_index = 0;
  tod_lat = 0.0;
  tod_lon = 0.0;
  tod_alt = 0.0;
  planned_tod_lat = 0.0;
  planned_tod_lon = 0.0;
  toc_passed = 0;
  tod_passed = 0;
  tod_planned = 0;
  dist_to_destination = 0.0;
  bearing_to_destination = 0.0;
  gc_dist_to_destination = 0.0;
  tod_dist_from_destination = 0.0;
  tod_to_constraint_dist = 0.0;
  dist_to_vnav_target = 0.0;
  dist_past_tod = 0.0;
  dist_to_next_vnav_point = 0.0;
  vnav_path_altitude = 0.0;
  dist_to_toc = 0.0;
  dist_to_tod = 0.0;
  tod_passed_along_route = 0;
}

}  // namespace vyr

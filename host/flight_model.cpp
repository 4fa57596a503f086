#include "host/flight_model.h"

#include <algorithm>
#include <cmath>

namespace vyr::host {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kMetresPerSecondPerKnot = 0.514444;
constexpr double kGravity = 9.80665;  // m/s2

// Standard-atmosphere temperature in kelvin, with the tropopause at 36089 ft.
double isa_kelvin(double alt_ft) { return std::max(216.65, 288.15 - 0.0019812 * alt_ft); }

double speed_of_sound_kt(double alt_ft) { return 38.967854 * std::sqrt(isa_kelvin(alt_ft)); }

// A plain rule for the desk: true airspeed grows 2 % per thousand feet over indicated.
double tas_factor(double alt_ft) { return 1.0 + 0.02 * std::max(0.0, alt_ft) / 1000.0; }

double approach(double value, double target, double max_step) {
  if (std::fabs(target - value) <= max_step) return target;
  return value + (target > value ? max_step : -max_step);
}

}  // namespace

double wrap360(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0) d += 360.0;
  return d >= 360.0 ? 0.0 : d;
}

double wrap180(double deg) {
  double d = wrap360(deg);
  return d > 180.0 ? d - 360.0 : d;
}

double wrap_longitude(double deg) {
  if (deg >= -180.0 && deg <= 180.0) return deg;  // 180 east stays 180 east
  return wrap180(deg);
}

double FlightModel::tas() const { return ias * tas_factor(altitude); }
double FlightModel::mach() const { return tas() / speed_of_sound_kt(altitude); }

static void ground_vector(const FlightModel& m, double& north, double& east) {
  double t = m.tas();
  // On the ground the wheels hold the aircraft against the wind.
  double w = m.on_ground ? 0.0 : m.wind_speed;
  double to = (m.wind_direction + 180.0) * kRad;
  north = t * std::cos(m.heading_true * kRad) + w * std::cos(to);
  east = t * std::sin(m.heading_true * kRad) + w * std::sin(to);
}

double FlightModel::ground_speed() const {
  double n, e;
  ground_vector(*this, n, e);
  return std::hypot(n, e);
}

double FlightModel::track_true() const {
  double n, e;
  ground_vector(*this, n, e);
  if (n == 0.0 && e == 0.0) return heading_true;
  return wrap360(std::atan2(e, n) / kRad);
}

double FlightModel::heading_magnetic() const { return wrap360(heading_true - magnetic_variation); }

double FlightModel::outside_air_temperature() const { return isa_kelvin(altitude) - 273.15; }

double FlightModel::total_air_temperature() const {
  double m = mach();
  return isa_kelvin(altitude) * (1.0 + 0.2 * m * m) - 273.15;
}

double FlightModel::heading_hold_rate() const {
  const double v = tas() * kMetresPerSecondPerKnot;
  if (!(v > 0.0)) return turn_rate;
  return std::min(turn_rate, kGravity * std::tan(max_bank * kRad) / v / kRad);
}

void FlightModel::set_on_ground(bool on) {
  if (on_ground && !on) takeoff_climb = true;
  if (on) takeoff_climb = false;
  on_ground = on;
}

double FlightModel::radio_altitude() const { return std::max(0.0, altitude - ground_elevation); }

bool FlightModel::gear_is_down() const {
  switch (gear_mode) {
    case GearMode::kUp: return false;
    case GearMode::kDown: return true;
    case GearMode::kAuto: break;
  }
  if (on_ground) return true;
  if (radio_altitude() >= kGearApproachHeight) return false;
  return gear_down;
}

double FlightModel::power() const {
  if (on_ground) return 0.0;
  if (vertical_speed > 300.0) return 1.0;
  if (vertical_speed < -300.0) return 0.1;
  return kCruisePower;
}

double FlightModel::engine_fuel_flow() const {
  if (!engine_gauges) return fuel_flow_per_engine;
  // Idle burns under a third of the cruise flow, climb power about half as much again.
  const double p = power() / kCruisePower;
  return fuel_flow_per_engine * (0.3 + 0.7 * p * p);
}

double FlightModel::total_fuel_flow() const { return fuel_gallons > 0.0 ? engine_count * engine_fuel_flow() : 0.0; }

void FlightModel::step(double dt) {
  if (paused || dt <= 0.0) return;

  // Lateral: the heading hold turns the short way onto the bug at its rate (standard rate, or the
  // bank limit's at speed). The bank is that of a coordinated turn at the rate the heading
  // actually changes, rolled toward at the roll rate, so the small corrections of a straight leg
  // show wings level and a turn rolls in and out. After takeoff no autopilot rolls below
  // kTakeoffLevelHeight: the aircraft climbs wings level on its takeoff heading until then.
  if (takeoff_climb && !on_ground && radio_altitude() >= kTakeoffLevelHeight) takeoff_climb = false;
  double bank_target = 0.0;
  if (ap_master && heading_hold && !(takeoff_climb && !on_ground)) {
    double target = wrap360(heading_bug + magnetic_variation);
    double diff = wrap180(target - heading_true);
    const double max_rate = heading_hold_rate();
    double turn = std::min(std::fabs(diff), max_rate * dt);
    if (turn > 0.0) {
      heading_true = wrap360(heading_true + (diff > 0 ? turn : -turn));
      const double v = tas() * kMetresPerSecondPerKnot;
      const double rate = std::min(turn / dt, max_rate);
      bank_target = std::atan(v * rate * kRad / kGravity) / kRad * (diff > 0 ? 1.0 : -1.0);
    }
  }
  bank = on_ground ? 0.0 : approach(bank, bank_target, roll_rate * dt);

  // Speed: airspeed or Mach hold move the indicated airspeed toward the selection.
  if (ap_master && mach_hold) {
    double target_ias = mach_select * speed_of_sound_kt(altitude) / tas_factor(altitude);
    ias = approach(ias, target_ias, speed_change_rate * dt);
  } else if (ap_master && airspeed_hold) {
    ias = approach(ias, ias_select, speed_change_rate * dt);
  }

  // Vertical: the altitude hold moves toward the selected altitude at the selected rate and
  // levels off there; without it the selected vertical speed is flown.
  double start_alt = altitude;
  if (on_ground) {
    altitude = ground_elevation;
  } else if (ap_master && altitude_hold) {
    double diff = altitude_lock - altitude;
    double rate = std::fabs(vs_select);
    double max_step = rate * dt / 60.0;
    if (diff == 0.0 || rate == 0.0) {
      // holding
    } else if (std::fabs(diff) <= max_step) {
      altitude = altitude_lock;
      vs_select = 0.0;
    } else {
      altitude += diff > 0 ? max_step : -max_step;
    }
  } else if (ap_master) {
    altitude += vs_select * dt / 60.0;
  }
  if (altitude < ground_elevation) altitude = ground_elevation;
  vertical_speed = (altitude - start_alt) * 60.0 / dt;
  pitch = vertical_speed > 0 ? 2.5 : (vertical_speed < 0 ? -1.5 : 0.0);

  // The automatic gear below the approach height: down while descending, up once climbing away.
  if (on_ground) {
    gear_down = true;
  } else if (radio_altitude() < kGearApproachHeight) {
    if (vertical_speed < 0.0) gear_down = true;
    else if (vertical_speed > 0.0 && radio_altitude() > kGearUpHeight) gear_down = false;
  } else {
    gear_down = false;
  }

  // Position from the ground vector (flat steps on the sphere are plenty for a tick).
  double n, e;
  ground_vector(*this, n, e);
  flown_nm = on_ground ? 0.0 : flown_nm + std::hypot(n, e) * dt / 3600.0;
  latitude += n * dt / 3600.0 / 60.0;
  latitude = std::clamp(latitude, -89.9, 89.9);
  double c = std::max(0.01, std::cos(latitude * kRad));
  longitude = wrap_longitude(longitude + e * dt / 3600.0 / (60.0 * c));

  // Fuel at the engines' flow.
  if (fuel_weight_per_gallon > 0.0) {
    fuel_gallons = std::max(0.0, fuel_gallons - total_fuel_flow() * dt / 3600.0 / fuel_weight_per_gallon);
  }
}

}  // namespace vyr::host

// The desk host's aircraft: a small deterministic model that flies the autopilot's holds so that
// guidance can be flown end to end. Units are the readers' units: degrees, knots, feet, feet per
// minute, pounds, gallons. Angles are true unless named magnetic.
#pragma once
#include <cstdint>

namespace vyr::host {

constexpr int kTicksPerSecond = 18;

struct FlightModel {
  // Position and attitude.
  double latitude = 47.0;   // north positive
  double longitude = 8.0;   // east positive
  double altitude = 10000.0;
  double ground_elevation = 0.0;
  double heading_true = 90.0;
  double ias = 250.0;
  double vertical_speed = 0.0;  // actual, ft/min
  double bank = 0.0;            // positive right
  double pitch = 0.0;
  bool on_ground = false;  // on the ground: no wind drift, altitude at the ground elevation
  // Set when the aircraft leaves the ground (set_on_ground), cleared once it is kTakeoffLevelHeight
  // above the ground: until then it climbs wings level on the heading it lifted off on.
  bool takeoff_climb = false;
  static constexpr double kTakeoffLevelHeight = 400.0;  // ft above the ground
  // Puts the aircraft on the ground or takes it off; leaving the ground starts the takeoff climb.
  void set_on_ground(bool on);
  double flown_nm = 0.0;   // over the ground since the aircraft last left it

  // Environment. The desk simulation fills the variation from its magnetic model and the ground
  // elevation from the nearest airport of its data while these flags hold; a value set by a
  // test or a script clears its flag and then holds.
  double magnetic_variation = 0.0;  // east positive: magnetic = true - variation
  bool magvar_from_model = true;
  bool ground_from_airports = true;
  double wind_direction = 0.0;      // from, true
  double wind_speed = 0.0;
  double altimeter_mb = 1013.25;

  // Autopilot.
  bool ap_master = true;
  bool heading_hold = true;
  bool altitude_hold = true;
  bool airspeed_hold = true;
  bool mach_hold = false;
  bool nav1_hold = false;
  bool autothrottle = true;
  double heading_bug = 90.0;  // magnetic
  double altitude_lock = 10000.0;
  double vs_select = 0.0;     // ft/min, negative down
  double ias_select = 250.0;
  double mach_select = 0.78;

  // Gear: down on the ground and on approach (descending below kGearApproachHeight above the
  // ground), up in flight; or held where a script puts it.
  enum class GearMode { kAuto, kUp, kDown } gear_mode = GearMode::kAuto;
  bool gear_down = true;  // the automatic gear's last position below kGearApproachHeight
  static constexpr double kGearApproachHeight = 2500.0;  // ft above the ground
  static constexpr double kGearUpHeight = 300.0;         // ft: raised after takeoff above it
  bool gear_is_down() const;
  double radio_altitude() const;  // ft above the ground, never below 0

  // Engines and fuel.
  int engine_count = 2;
  // The engine gauges (N1, N2, EPR, EGT, oil, levers) and the fuel flow follow a power setting
  // taken from what the aircraft does; off, the gauges read what a test sets and 0 otherwise,
  // and every engine burns fuel_flow_per_engine.
  bool engine_gauges = false;
  double fuel_flow_per_engine = 2500.0;  // lb/h; with the engine gauges on, at cruise power
  double fuel_gallons = 5000.0;
  double fuel_weight_per_gallon = 6.7;

  // Rates.
  double turn_rate = 3.0;          // deg/s, standard rate
  double max_bank = 25.0;          // deg: the autopilot turns at standard rate or at this bank, the slower
  double roll_rate = 5.0;          // deg/s, an airliner's autopilot rolling into and out of a turn
  double speed_change_rate = 2.0;  // kt/s
  double sim_rate = 1.0;
  bool paused = false;

  // Derived values.
  // The heading hold's turn rate, deg/s: standard rate, or the rate of a coordinated turn at
  // max_bank at the true airspeed, whichever is less.
  double heading_hold_rate() const;
  double tas() const;
  double mach() const;
  double ground_speed() const;
  double track_true() const;
  double heading_magnetic() const;
  double outside_air_temperature() const;  // deg C, standard atmosphere
  double total_air_temperature() const;
  // Power setting 0 (idle: on the ground and in a descent) .. 1 (climb); cruise 0.75.
  double power() const;
  static constexpr double kCruisePower = 0.75;
  // Fuel flow of one running engine, lb/h.
  double engine_fuel_flow() const;
  double total_fuel_flow() const;

  // Advances the model by dt simulated seconds.
  void step(double dt);
};

// Wraps an angle into 0..360.
double wrap360(double deg);
// Wraps an angle difference into -180..180.
double wrap180(double deg);
// Wraps a longitude into -180..180 however many turns it is off; one in range is kept as it is.
double wrap_longitude(double deg);

}  // namespace vyr::host

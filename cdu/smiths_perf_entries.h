// Entries that several performance pages share (PERF INIT, ECON CLB, ECON CRZ, ECON PATH DES) and
// the state of those pages. Each entry reads the scratchpad of the unit being drawn; a refused
// entry shows "INVALID ENTRY" and changes no stored value.
#pragma once
#include <cstdint>
#include <string>

#include "flightplan/exec_erase.h"

namespace vyr {

// PERF INIT: cruise wind (degrees, knots) and the ISA deviation (deg C, -999 not set).
extern int32_t cruise_wind_dir;
extern int32_t cruise_wind_speed;
extern double isa_deviation;
extern int32_t smiths_perf_subpage_count;

// Cruise altitude: a leading "FL" is removed from the scratchpad (it stays removed when the entry
// is refused); 0 < v < 99999; below 1000 a flight level. Keeps the undo copy and makes an active
// route MOD.
void cruise_altitude_entry();
// TGT SPD "IAS", "/MACH" or "IAS/MACH": 50 <= IAS <= 500, 0 <= Mach <= 4; the undo copies are
// kept and an active route becomes MOD.
void target_speed_entry(int32_t& ias, double& mach, UndoField ias_undo, UndoField mach_undo);
// SPD/REST "SPD/ALT": the "/" at index 3 or later, speed >= 50, altitude >= 1000; no undo, no
// route state change.
void speed_restriction_entry(double& speed, double& altitude);

// Refuses the entry: "INVALID ENTRY" on the message line of the unit being drawn.
void refuse_entry();

}  // namespace vyr

// Settings that only the aircraft file sets (the keys vyr.cfg shares with it are in config.h),
// each a global with its built-in default. The aircraft-file loader overwrites them once per
// module load; the performance planner overwrites the speeds and rates whenever it runs.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// --- speeds and performance ---
extern int32_t best_hold_ias;        // BestHoldIas (kt), 220
extern double climb_ias_min;         // ClimbIasMin (kt), 180
extern double climb_ias_max;         // ClimbIasMax (kt), 250
extern double cruise_ias_min;        // CruiseIasMin (kt), 230
extern double cruise_ias_max;        // CruiseIasMax (kt), 280
extern double descent_ias_min;       // DescentIasMin (kt), 180
extern double descent_ias_max;       // DescentIasMax (kt), 250
extern int32_t climb_rate;           // ClimbRate (ft/min), 1800
extern double descent_rate;          // DescentRate (ft/min), 1800
extern int32_t cost_index;           // CostIndex, -1 none, else 0..200
extern int32_t max_cruise;           // MaxCruise (ft), 35000
extern double fpa;                   // FPA (degrees); above 0 the rates follow the path angle
extern std::string performance_data; // PerformanceData: the performance file, "" none
extern double clb_alt_rest;          // ClbAltRest (ft), 0 none
extern double clb_spd_rest;          // ClbSpdRest (kt), 0 none
extern double desc_alt_rest;         // DescAltRest (ft), 0 none
extern double desc_spd_rest;         // DescSpdRest (kt), 0 none

// --- VNAV ---
extern double max_vnav_climb_rate;      // MaxVnavClimbRate (ft/min), 2500
extern double max_vnav_desc_rate;       // MaxVnavDescRate (ft/min, positive), 3000
extern double min_vnav_climb_rate;      // MinVnavClimbRate (ft/min), 1500
extern double min_vnav_desc_rate;       // MinVnavDescRate (ft/min, positive), 1500
extern double min_vnav_climb_ias;       // MinVnavClimbIas (kt), 180
extern double min_vnav_ias;             // MinVnavIas (kt), 155
extern int32_t vnav_set_mach_cruise_spd;  // VnavSetMachCruiseSpd, 0
extern int32_t vnav_set_spd_rest_dist;    // VnavSetSpdRestDist (whole nm), 25

// --- reference speeds written at the end of the aircraft-file load (kt) ---
// The configured speeds the cost-index schedule, EXEC and route-file loads restore or compare
// with; until the loader runs they are the built-in defaults.
extern int32_t climb_ias_ref;        // 220
extern int32_t cruise_ias_ref;       // 250
extern int32_t descent_ias_ref;      // 220
extern int32_t cruise_ias_default;   // 250
extern int32_t descent_ias_default;  // 220

}  // namespace vyr

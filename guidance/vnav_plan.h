// The vertical plan of the active route: cruise altitude, top of climb and top of descent,
// planned rates, the predicted altitude and speed of each leg, and the along-route distances
// that VNAV, the displays and the control-unit pages read.
#pragma once
#include <cstdint>

namespace vyr {

// Units: feet, knots, feet per minute, nautical miles; positions in degrees.
extern int32_t cruise_altitude;          // 0 = none
extern double planned_cruise_alt;        // chosen by the last cruise_altitude_plan
extern int32_t planned_climb_dist;       // from the origin to the TOC (whole nm)
extern double planned_descent_rate;      // descent rate used for the TOD
extern double toc_lat, toc_lon;          // TOC point
extern int32_t toc_leg_index;            // the leg after which the TOC lies
extern double tod_lat, tod_lon;          // TOD point
extern double tod_alt;                   // the altitude the descent starts from
extern double planned_tod_lat, planned_tod_lon;  // the TOD as cruise_altitude_plan placed it
// Phase flags: climb while toc_passed is 0, cruise while toc_passed is 1 and tod_passed 0,
// descent once tod_passed is 1 (descent_planned lives with the FMS samples).
extern int32_t toc_passed;
extern int32_t tod_passed;
// 1 once a TOD has been placed for the current plan; no TOD passage is tested before, so an
// unplaced point (0/0 or one left from an earlier plan) is never "passed".
extern int32_t tod_planned;
extern double dist_to_destination;        // along the route from the aircraft to the last leg
extern double bearing_to_destination;     // true great-circle bearing to the last leg
extern double gc_dist_to_destination;     // great-circle distance to the last leg
extern double tod_dist_from_destination;  // along the route from the TOD to the destination
extern double tod_to_constraint_dist;     // along the route from the TOD to the VNAV target leg
extern double dist_to_vnav_target;        // along the route to the VNAV target leg (after TOD)
// Along the route from the TOD to the aircraft's abeam point on its active leg (after TOD; 0
// short of the TOD).
extern double dist_past_tod;
extern double dist_to_next_vnav_point;    // to the target or TOC in climb, TOD in cruise, target
                                          // in descent
extern double vnav_path_altitude;         // descent path altitude at the aircraft
// Along-route distances from the aircraft to the TOC and to the TOD of the last
// route_distances (0 when the point lies on no leg ahead).
extern double dist_to_toc;
extern double dist_to_tod;
// 1 when route_distances found the TOD passed by the along-route test and the TOD actions of
// the VNAV stage have not run for it yet.
extern int32_t tod_passed_along_route;

// Keeps the along-route distances current; run several times per FMS tick.
void route_distances();
// Along the route from the TOD point to leg `leg` (0 when the leg lies before the point).
double tod_along_route_to_leg(int32_t leg);
// Re-places the TOC from leg active_wpt_index + offset (1 from the FMS tick, 0 from route
// activation); returns the leg index the TOC belongs to (0 when the legs run out).
int32_t compute_toc_point(int32_t offset);
// Mode 1 re-plans from the active leg (a step descent: its altitude becomes the cruise
// altitude); mode 0 plans from the current cruise altitude.
void compute_tod_point(int32_t mode);
// Builds the plan. requested 0 chooses the altitude (performance tables, else the climb
// search); mode 1 (route activation) also predicts every leg's altitude and speed, other modes
// (cruise-altitude entries) reset toc_passed and tod_passed.
void cruise_altitude_plan(int32_t requested, uint32_t mode);
// A cruise altitude a control unit may set: above 0 and below 99999 ft (0 would clear it).
constexpr bool cruise_altitude_acceptable(double feet) { return feet > 0.0 && feet < 99999.0; }
// The vertical plan of the active route made afresh, as EXEC makes it: the plan with every
// leg's predicted altitude and speed, the TOC and TOD, the distances and the VNAV target. EXEC
// and every change made to the active route without EXEC run it, so each unit's route flies
// the same plan. With `rearm_vnav` and VNAV engaged the altitude and speed are commanded anew.
void replan_active_route(uint32_t rearm_vnav);
// With VNAV engaged: the altitude and speed are commanded anew at the next tick, for a route that
// replaced or changed the flown one.
void rearm_vnav_commands();
// A new plan climbs again: TOC and TOD not passed, no TOD placed until the plan places one.
void start_new_vertical_plan();
// With a cost index of 0 or more: each speed still at its configured value becomes
// min + (max - min) / 200 x CostIndex of its limits.
void apply_cost_index_speeds();

// The semicircular rule for a cruise altitude on a true course (eastbound below 180): odd
// thousands eastbound and even westbound below 42000 ft, the fixed levels above.
double semicircular_altitude(double altitude, double course);
// Only the parity of the rule (odd thousands eastbound, even westbound) at any altitude.
double semicircular_parity(double altitude, double course);

// The rates and true airspeeds the planning divides by, with the built-in defaults in place of
// a value of 0 or below (1800 ft/min, 282.7 kt).
double usable_rate(double rate);
double usable_tas(double tas);

}  // namespace vyr

// Vertical navigation: the phase transitions seen in the FMS tick, the VNAV target, and the
// speed, Mach, altitude and vertical-speed commands sent to the autopilot as key events.
#pragma once
#include <cstdint>

namespace vyr {

// Altitudes in feet, speeds in knots, vertical speeds in feet per minute.
extern double vnav_target_lat, vnav_target_lon;  // the target: a leg, the TOC or the TOD
extern double vnav_target_alt;
extern double vnav_required_vs;       // vertical speed needed to reach the target
extern int32_t vnav_vs_cmd;           // vertical speed to command (negative in descent)
extern int32_t vnav_vs_sent;          // last vertical speed sent; -999 none
extern int32_t vnav_low_speed;        // 1 while the climb is held at 0 ft/min for low airspeed
extern uint32_t vnav_alt_set;         // 1 once the altitude of the phase has been set
extern uint32_t vnav_speed_set;       // 1 once the speed of the leg and phase was commanded
extern uint32_t vnav_force_speed;     // 1 for the tick after engagement or activation
extern int32_t vnav_commanded_alt;    // last values commanded (Mach x 100); -999 none
extern int32_t vnav_commanded_speed;
extern int32_t vnav_commanded_mach;
// 1 when the last speed VNAV commanded was a Mach number, 0 when it was knots.
extern int32_t vnav_last_cmd_mach;
extern int32_t vnav_alt_cmd_tick;     // tick of the last altitude / speed command; -999 none
extern int32_t vnav_spd_cmd_tick;
extern int32_t commanded_mach_x100;   // Mach x 100 last sent
extern int32_t pending_mach_keys;     // ticks on which the cruise Mach is still to be sent
extern int32_t pending_descent_speed; // 1: send the descent speed on the next tick
extern double clb_spd_rest_active;    // 1.0 while the climb speed restriction is commanded
extern double desc_spd_rest_sent;     // 1.0 once the descent restriction was sent
extern int32_t desc_rest_dist_reached;  // 1 once a constrained descent leg was re-armed
extern int32_t tod_abeam_flag;        // set by the abeam test in cruise

// The whole tick counter of this tick, the reference of the command ticks.
int32_t vnav_tick();

// An altitude (ft) or a speed (kt) VNAV may command: not the -999 of "none" (nor 0 kt or the
// 999 of "none" for a speed). The autopilot is never sent anything else.
bool vnav_altitude_is_real(double feet);
bool vnav_speed_is_real(double knots);
// The VNAV target becomes leg i: its position, and its altitude when it has one (a leg
// without one keeps the target altitude being flown). True when the altitude was taken.
bool vnav_target_to_leg(int32_t i);
// The first leg from `first` on whose altitude was entered (with an altitude), else the last
// leg: the leg VNAV climbs or descends to.
int32_t vnav_target_leg_from(int32_t first);

// Start of every tick: the pending Mach and descent-speed keys, then the autopilot's own
// selections become the reference of the last commanded values.
void vnav_tick_start();
// The VNAV target at the waypoint change. Acts only while the active waypoint is nearer than
// the change distance, LNAV is engaged and the active waypoint is not the last.
void vnav_target_at_wpt_change();
// TOC passage (while a cruise altitude is set).
void vnav_toc_check();
// TOD passage, from the 1.5 nm test or from the along-route test of route_distances, and what
// follows it on the tick it is passed.
void vnav_tod_check();
// The vertical-speed and altitude commands of the phase.
void vnav_vs_command();
// The speed restrictions after the vertical-speed command, then vnav_speed_command.
void vnav_speed_restrictions();
// The speed of the active leg and phase, once per leg and phase.
void vnav_speed_command();

// The VNAV stages of the tick in their order: TOC and TOD detection, route_distances,
// vnav_vs_command, the speed restrictions and the speed command.
void vnav_tick_stage();

}  // namespace vyr

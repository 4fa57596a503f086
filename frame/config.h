// Settings of the configuration file "\vyr\vyr.cfg" and the aircraft file, each a global with
// its built-in default. load_config overwrites them once per module load; the aircraft file
// is read after it and overrides the keys both files know.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// --- settings of vyr.cfg (key in the comment) ---
extern int32_t adjust_turn_dist_for_angle;          // AdjustTurnDistforAngle
extern int32_t arm_pause_at_tod;                    // ArmPauseAtTod
extern int32_t pause_at_tod;                        // PauseAtTod (1 also arms it)
extern int32_t dec_lat_lon_disp;                    // DecLatLonDisp
extern int32_t disp_app_ptrn_alts;                  // DispAppPtrnAlts
extern int32_t disp_c17_spd_trend;                  // DispC17SpdTrend
extern int32_t disp_eta_local_time;                 // DispETALocalTime
extern int32_t disp_prev_wpt;                       // DispPrevWpt
extern int32_t draw_bod_arc_on_efs50ehsi;           // DrawBodArcOnEFS50EHSI
extern int32_t draw_bod_arc_on_p1000mfd;            // DrawBodArcOnP1000MFD
// DrawTcasWindowOnP1000MFD: 1 shows the TCAS window on the P1000 MFD while TCAS is on.
extern int32_t draw_tcas_window_on_p1000mfd;
extern int32_t eadi_dual_cue;                       // EadiDualCue
extern int32_t eadi_hdg_tape;                       // EADIHdgTape
extern int32_t ehsi_static_hdg_pointer;             // EhsiStaticHdgPointer
extern int32_t expand_eadi;                         // ExpandEADI
extern int32_t expand_eadi_lnav;                    // ExpandEADILnav
extern std::string flight_plans_folder;             // FlightPlansFolder ("" = the data folder)
extern double flyover_wpt_chg_dist;                 // FlyoverWptChgDist (nm)
extern int32_t hdg_hold_on_lnav_on;                 // HdgHoldOnLnavOn
extern int32_t load_fuel_on_flight_plan_load;       // LoadFuelonFlightPlanLoad
extern int32_t lnav_1x_at_tod;                      // Lnav1xAtTod
extern int32_t lnav_off_at_last_wpt;                // LnavOffAtLastWpt
extern int32_t lnav_set_en_route_freqs;             // LnavSetEnRouteFreqs
extern int32_t mcu_show_active_rwys;                // McuShowActiveRwys
// MinMapRange: the smallest range, in nm, that the gated map range ladders step down to.
extern double min_map_range;
extern std::string parking_file;                    // ParkingFile
extern int32_t save_fpl_cruise_alt;                 // SaveFPLCruiseAlt
extern int32_t sequence_fplan_wpts;                 // SequenceFPlanWpts
extern int32_t set_dest_load_tower_view_dist;       // SetDestLoadTowerViewDist
extern int32_t set_spd_off_when_ap_master_set_off;  // SetSpdOffwhenAPMasterSetOff
extern int32_t set_utc_time_on_fp_load;             // SetUTCTimeOnFPLoad
extern int32_t set_wpt_baro;                        // SetWptBaro
extern int32_t show_tod_bod_indicators;             // ShowTodBodIndicators
extern int32_t trans_alt;                           // TransAlt (ft)
extern int32_t vnav_off_at_last_wpt;                // VnavOffAtLastWpt
extern int32_t vnav_off_on_man_alt_chg;             // VnavOffOnManAltChg
extern int32_t vnav_set_alts;                       // VnavSetAlts
extern int32_t vnav_set_spd;                        // VnavSetSpd
extern int32_t vnav_set_spd_off_on_man_spd_chg;     // VnavSetSpdOffOnManSpdChg
extern std::string weight_unit;                     // WeightUnit, upper case: "LBS" or "KGS"
// Weights are held in pounds; these convert for a "KGS" display and entry.
inline constexpr double kLbPerKg = 2.20462262;
inline constexpr double kKgPerLb = 0.45359237;
extern double wpt_chg_dist;                         // WptChgDist (nm)
extern double wpt_chg_secs;                         // WptChgSecs (s)
extern double wpt_proc_chg_dist;                    // WptProcChgDist (nm)
extern double wpt_proc_chg_secs;                    // WptProcChgSecs (s)
extern int32_t arm_pause_at_dist_from_dest;         // ArmPauseAtDistFromDest
extern int32_t pause_at_dist_from_dest;             // PauseAtDistFromDest (flag)
extern int32_t pause_dist_from_dest;                // PauseAtDistFromDest (nm when above 0)
extern int32_t set_mcp_spd_on_flight_plan_load;     // SetMCPSpdOnFlightPlanLoad
extern int32_t synch_fplan_with_fsgps;              // synchfplanwithfsgps
extern int32_t auto_set_loc_freq;                   // AutoSetLOCFreq
extern int32_t lnav_on_nav_lock;                    // LnavOnNavLock
extern int32_t display_lnav_status_on_md11nd;       // DisplayLnavStatusOnMD11ND
extern int32_t display_vnav_status_on_md11nd;       // DisplayVnavStatusOnMD11ND
extern int32_t display_mag_var_on_gnsxls_nav_page;  // DisplayMagVarOnGnsxlsNavPage
extern double climb_mach;                           // ClimbMach
extern double cruise_mach;                          // CruiseMach
extern double descent_mach;                         // DescentMach

// --- speed schedule of the aircraft file (kt) ---
extern int32_t climb_ias;    // ClimbIas, 220
extern int32_t cruise_ias;   // CruiseIas, 250
extern int32_t descent_ias;  // DescentIas, 220
// True airspeeds at 15,000 ft of the climb and descent speeds; load_config sets them from the
// default indicated speeds (282.7 kt), the aircraft file again from its own.
extern double climb_tas;
extern double descent_tas;

// --- background colours of the map displays (aircraft file keys display + "BkgrdColorRed",
// "BkgrdColorGreen", "BkgrdColorBlue"; default black; the display uses each value's low byte) ---
extern int32_t qvb737nd_bkgrd_color_red;    // QVB737NDBkgrdColorRed
extern int32_t qvb737nd_bkgrd_color_green;  // QVB737NDBkgrdColorGreen
extern int32_t qvb737nd_bkgrd_color_blue;   // QVB737NDBkgrdColorBlue
extern int32_t qvmd11nd_bkgrd_color_red;    // QVMD11NDBkgrdColorRed
extern int32_t qvmd11nd_bkgrd_color_green;  // QVMD11NDBkgrdColorGreen
extern int32_t qvmd11nd_bkgrd_color_blue;   // QVMD11NDBkgrdColorBlue
extern int32_t efs50_bkgrd_color_red;       // EFS50EHSIBkgrdColorRed
extern int32_t efs50_bkgrd_color_green;     // EFS50EHSIBkgrdColorGreen
extern int32_t efs50_bkgrd_color_blue;      // EFS50EHSIBkgrdColorBlue
extern int32_t du1000_bkgrd_color_red;      // DU1000EHSIBkgrdColorRed
extern int32_t du1000_bkgrd_color_green;    // DU1000EHSIBkgrdColorGreen
extern int32_t du1000_bkgrd_color_blue;     // DU1000EHSIBkgrdColorBlue
extern int32_t md80_bkgrd_color_red;        // MD80EHSIBkgrdColorRed
extern int32_t md80_bkgrd_color_green;      // MD80EHSIBkgrdColorGreen
extern int32_t md80_bkgrd_color_blue;       // MD80EHSIBkgrdColorBlue

// --- start-up state ---
// 1 once load_config has run (also when the file is missing); nothing resets it.
extern uint32_t config_loaded;
// The host generation: 10 from module load on.
extern int32_t host_version;

// Reads "\vyr\vyr.cfg" under sim_folder into the settings and sets the start-up values (the
// climb and descent true airspeeds, the empty "------" CDU selections, the turn direction and
// fly-over texts, the flight-log start-up call and a forced text-display refresh). A missing
// file leaves every setting at its default.
void load_config();

// The line rules of the configuration files (vyr.cfg and the aircraft files): false for a
// comment line (first character ';'). Otherwise blanks become part of the words, the first '='
// separates the key from the value, and blanks and tabs split the two words; a blank before
// the '=' spoils the key, one after it is kept as a leading blank of the value, and a line
// without a value gives an empty one.
bool split_config_line(std::string_view line, std::string& key, std::string& value);

// Stores one vyr.cfg key (compared without regard to case) with its conversion; false when
// the key is not a vyr.cfg setting.
bool apply_config_setting(std::string_view key, std::string_view value);

// The configuration file's name, as a value of it not taken is reported.
inline constexpr std::string_view kConfigFileName = "vyr.cfg";

// apply_config_setting for a value that names its file and key (the aircraft file's values of
// the keys both files share): a value two settings read is reported once.
struct KeyValue;
bool apply_config_value(const KeyValue& value);

}  // namespace vyr

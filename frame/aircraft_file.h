// The aircraft file "\vyr\Aircraft\<aircraft_name>.cfg": per-aircraft settings over those of
// vyr.cfg (frame/config.h, frame/aircraft_settings.h), the initial display modes and colours,
// and the [Lvars] bindings (frame/lvars.h). Settings that only this file sets are here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

// --- LNAV and holds ---
extern double hold_leg_mins;  // HoldLegMins (min), 1.0; also the leg time of hold 1

// --- take-off and landing ---
extern int32_t to_flaps;              // TOFLAPS
extern std::string toflaps_range;     // TOFLAPSRANGE, stored as "," + list + ","
extern int32_t v1_speed;              // V1 (kt)
extern int32_t vr_speed;              // VR (kt)
extern int32_t v2_speed;              // V2 (kt)
extern int32_t ldg_flaps;             // LDGFLAPS
extern int32_t vref_speed;            // VREF (kt)
extern std::string appr_flaps_min;    // APPRFLAPSMIN, "15"
extern std::string appr_flaps_mid;    // APPRFLAPSMID, "30"
extern std::string appr_flaps_max;    // APPRFLAPSMAX, "40"
extern int32_t vref_flaps_min;        // VREFMIN (kt), 150
extern int32_t vref_flaps_mid;        // VREFMID (kt), 145
extern int32_t vref_flaps_max;        // VREFMAX (kt), 135
extern int32_t eng_thrust_k;          // EngThrust in thousands of lb (pounds above 1000 divided)

// --- identity, files and plan loading ---
extern std::string model_id;                       // ModelId
extern std::string aircraft_flight_plans_folder;   // FlightPlansFolder of the aircraft file
extern int32_t set_mcp_crz_alt_on_flight_plan_load;  // SetMCPCrzAltOnFlightPlanLoad

// --- display options only the aircraft file has ---
extern int32_t show_floating_tod_bod_indicators;  // ShowFloatingTodBodIndicators
extern int32_t disp_fpv;                          // DispFPV

// --- colours (key: display + part + "Color" + channel; the display uses the low byte) ---
extern int32_t a320eadi_bkgrd_color_red, a320eadi_bkgrd_color_green, a320eadi_bkgrd_color_blue;
extern int32_t a320eadi_tape_color_red, a320eadi_tape_color_green, a320eadi_tape_color_blue;
extern int32_t a320eadi_sky_color_red, a320eadi_sky_color_green, a320eadi_sky_color_blue;
extern int32_t a320eadi_grnd_color_red, a320eadi_grnd_color_green, a320eadi_grnd_color_blue;
extern int32_t b777pfd_bkgrd_color_red, b777pfd_bkgrd_color_green, b777pfd_bkgrd_color_blue;
extern int32_t b777pfd_tape_color_red, b777pfd_tape_color_green, b777pfd_tape_color_blue;
extern int32_t b777pfd_sky_color_red, b777pfd_sky_color_green, b777pfd_sky_color_blue;
extern int32_t b777pfd_grnd_color_red, b777pfd_grnd_color_green, b777pfd_grnd_color_blue;
extern int32_t p1000mfd_bkgrd_color_red, p1000mfd_bkgrd_color_green, p1000mfd_bkgrd_color_blue;
extern int32_t proline4mfd_bkgrd_color_red, proline4mfd_bkgrd_color_green, proline4mfd_bkgrd_color_blue;
extern int32_t c17mfd_bkgrd_color_red, c17mfd_bkgrd_color_green, c17mfd_bkgrd_color_blue;
extern int32_t c17mfd_sky_color_red, c17mfd_sky_color_green, c17mfd_sky_color_blue;
extern int32_t c17mfd_grnd_color_red, c17mfd_grnd_color_green, c17mfd_grnd_color_blue;

// --- Mach limits from the IAS limits at 15,000 ft (after the file) ---
extern double climb_mach_min, climb_mach_max;
extern double cruise_mach_min, cruise_mach_max;
extern double descent_mach_min, descent_mach_max;

// --- navigation-data identification (IDENT page) ---
extern std::string nav_data_cycle_text;     // "AIRAC " + the fourth word
extern std::string nav_data_validity_text;  // built from the fifth and seventh words

// Reads the navigation-data identification, then the aircraft file, then runs the steps after
// the file (also when the file is missing or the name is not a plain file name).
void load_aircraft_config();

// The identification from the first ";AIRAC" line of "\vyr\Navdata\navs.txt".
void read_nav_data_identification();

// Stores one aircraft-file key with its conversion; false when the key is not one.
bool apply_aircraft_setting(std::string_view key, std::string_view value);

// The same for a value that names its file and key, as the file's reader hands them on.
struct KeyValue;
bool apply_aircraft_value(const KeyValue& value);

// The aircraft file's name: the aircraft name and ".cfg".
std::string aircraft_file_name();

// Reads aircraft-file text (as load_aircraft_config reads the file): settings and [Lvars].
void read_aircraft_text(std::string_view text);

}  // namespace vyr

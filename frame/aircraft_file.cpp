/*
 * Turns the text of one aircraft's settings file into global values, laid over those already taken
 * from vyr.cfg. Each line is cut to length, split into key and value, and handed either to the
 * Lvar parser or to apply_aircraft_value, which tries the keys shared with vyr.cfg and then the
 * table here. After the last line a fixed run of steps checks the display modes and derives Mach
 * limits, true airspeeds and reference speeds from what the globals then hold. Since both config
 * files write to some of the same globals, vyr.cfg has to be loaded first for the aircraft's
 * values to win.
 */
#include "frame/aircraft_file.h"
#include "frame/frame_reset.h"

#include <cmath>
#include <vector>

#include "flightplan/holds.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/lvars.h"
#include "frame/module_state.h"
#include "frame/server_gauge.h"
#include "frame/setting_keys.h"
#include "guidance/perf_tables.h"
#include "guidance/vnav_plan.h"
#include "mfd/mfd_state.h"
#include "navdb/geodesy.h"
#include "nd/nd_state.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

// The initial values from here on stand when the file or a key is absent.
// reset_aircraft_file_globals repeats them one by one, so a changed default has to be changed in
// both places.
double hold_leg_mins = 1.0;
int32_t to_flaps = 0;
// The commas at both ends let a whole entry be looked for as ",5," without a hit inside ",15,".
// The TOFLAPSRANGE handler adds them, so the file gives the bare list: "1,5,15" is stored as
// ",1,5,15,".
std::string toflaps_range = ",1,5,10,15,25,";
int32_t v1_speed = 0;
int32_t vr_speed = 0;
int32_t v2_speed = 0;
int32_t ldg_flaps = 0;
int32_t vref_speed = 0;
std::string appr_flaps_min = "15";
std::string appr_flaps_mid = "30";
std::string appr_flaps_max = "40";
int32_t vref_flaps_min = 150;
int32_t vref_flaps_mid = 145;
int32_t vref_flaps_max = 135;
int32_t eng_thrust_k = 0;
std::string model_id;
// Separate from flight_plans_folder, which the same key name sets in vyr.cfg; neither value
// overwrites the other.
std::string aircraft_flight_plans_folder;
int32_t set_mcp_crz_alt_on_flight_plan_load = 0;
int32_t show_floating_tod_bod_indicators = 0;
int32_t disp_fpv = 0;

int32_t a320eadi_bkgrd_color_red = 0, a320eadi_bkgrd_color_green = 0, a320eadi_bkgrd_color_blue = 0;
int32_t a320eadi_tape_color_red = 100, a320eadi_tape_color_green = 100, a320eadi_tape_color_blue = 100;
int32_t a320eadi_sky_color_red = 41, a320eadi_sky_color_green = 165, a320eadi_sky_color_blue = 201;
int32_t a320eadi_grnd_color_red = 155, a320eadi_grnd_color_green = 103, a320eadi_grnd_color_blue = 53;
int32_t b777pfd_bkgrd_color_red = 0, b777pfd_bkgrd_color_green = 0, b777pfd_bkgrd_color_blue = 0;
int32_t b777pfd_tape_color_red = 100, b777pfd_tape_color_green = 100, b777pfd_tape_color_blue = 100;
int32_t b777pfd_sky_color_red = 40, b777pfd_sky_color_green = 117, b777pfd_sky_color_blue = 197;
int32_t b777pfd_grnd_color_red = 120, b777pfd_grnd_color_green = 102, b777pfd_grnd_color_blue = 28;
int32_t p1000mfd_bkgrd_color_red = 0, p1000mfd_bkgrd_color_green = 0, p1000mfd_bkgrd_color_blue = 0;
int32_t proline4mfd_bkgrd_color_red = 0, proline4mfd_bkgrd_color_green = 0, proline4mfd_bkgrd_color_blue = 0;
int32_t c17mfd_bkgrd_color_red = 0, c17mfd_bkgrd_color_green = 0, c17mfd_bkgrd_color_blue = 0;
int32_t c17mfd_sky_color_red = 2, c17mfd_sky_color_green = 138, c17mfd_sky_color_blue = 175;
int32_t c17mfd_grnd_color_red = 131, c17mfd_grnd_color_green = 73, c17mfd_grnd_color_blue = 9;

// Zero until steps_after_file fills them from the IAS limits; no key sets them directly.
double climb_mach_min = 0.0, climb_mach_max = 0.0;
double cruise_mach_min = 0.0, cruise_mach_max = 0.0;
double descent_mach_min = 0.0, descent_mach_max = 0.0;

std::string nav_data_cycle_text;
std::string nav_data_validity_text;

namespace {

constexpr double kRefAltitude = 15000.0;
// The line buffer of the aircraft file holds 199 characters; a longer line is cut there (its
// tail is not read as a line of its own).
constexpr size_t kLineMax = 199;

int32_t tas_ias(double tas) { return saturate_i32(tas_to_ias(tas, kRefAltitude)); }

// Keys the aircraft file shares with vyr.cfg, with the same globals and conversions.
const char* const kSharedKeys[] = {
    "LnavOffAtLastWpt", "LnavSetEnRouteFreqs", "HdgHoldOnLnavOn", "LnavOnNavLock", "SequenceFPlanWpts",
    "AdjustTurnDistforAngle", "SetWptBaro", "SetSpdOffwhenAPMasterSetOff", "FlyoverWptChgDist", "WptChgSecs",
    "WptProcChgDist", "WptProcChgSecs", "VnavSetAlts", "VnavSetSpd", "VnavSetSpdOffOnManSpdChg",
    "VnavOffAtLastWpt", "VnavOffOnManAltChg", "ParkingFile", "WeightUnit", "synchfplanwithfsgps",
    "DispAppPtrnAlts", "DispPrevWpt", "DrawBodArcOnP1000MFD", "DrawBodArcOnEFS50EHSI", "DrawTcasWindowOnP1000MFD",
    "EadiDualCue", "EADIHdgTape", "EhsiStaticHdgPointer", "ExpandEADI", "ExpandEADILnav", "ShowTodBodIndicators",
    "TransAlt", "DisplayLnavStatusOnMD11ND", "DisplayVnavStatusOnMD11ND", "MinMapRange", "ClimbMach",
    "CruiseMach", "DescentMach",
};

// Keys with a plain setter store one value; those with a handler of their own convert it, check a
// range or touch a second global. Lines apply in file order, so when two keys write the same
// global, as ClimbIas and ClimbTas do with climb_ias, the later line wins.
const SettingKey kKeys[] = {
    {"ClimbIas", set_real_whole<&climb_ias>},
    {"ClimbTas",
     [](const KeyValue& v) {
       const auto tas = setting_real(v);
       if (!tas) return;
       // The TAS as given lasts only until steps_after_file, which works it out again from the
       // whole-knot climb_ias. The IAS is the value that counts.
       climb_tas = *tas;
       climb_ias = tas_ias(climb_tas);
     }},
    {"CruiseIas", set_real_whole<&cruise_ias>},
    {"CruiseTas",
     [](const KeyValue& v) {
       // No cruise TAS is kept; the key is just another way to give cruise_ias.
       if (const auto tas = setting_real(v)) cruise_ias = tas_ias(*tas);
     }},
    {"DescentIas",
     [](const KeyValue& v) {
       const auto ias = setting_real(v);
       if (!ias) return;
       descent_ias = saturate_i32(*ias);
       // The hold speed follows the descent speed, so a BestHoldIas line counts only when it comes
       // after DescentIas: BestHoldIas=210 followed by DescentIas=240 leaves 240. DescentTas does
       // not touch the hold speed.
       best_hold_ias = descent_ias;
     }},
    {"DescentTas",
     [](const KeyValue& v) {
       const auto tas = setting_real(v);
       if (!tas) return;
       descent_tas = *tas;
       descent_ias = tas_ias(descent_tas);
     }},
    {"BestHoldIas", set_real_whole<&best_hold_ias>},
    {"ClimbIasMin", set_real<&climb_ias_min>},
    {"ClimbIasMax", set_real<&climb_ias_max>},
    {"CruiseIasMin", set_real<&cruise_ias_min>},
    {"CruiseIasMax", set_real<&cruise_ias_max>},
    {"DescentIasMin", set_real<&descent_ias_min>},
    {"DescentIasMax", set_real<&descent_ias_max>},
    {"ClimbRate", set_real_whole<&climb_rate>},
    {"DescentRate", set_real<&descent_rate>},
    // A cost index that is not a whole number within 0..200 is no cost index: the speeds stay at
    // their configured values.
    {"CostIndex",
     [](const KeyValue& v) {
       const auto ci = setting_int(v);
       if (!ci) return;
       // Both ends are taken: 0 and 200 are stored, while 201 is reported and leaves cost_index as
       // it was, -1 by default.
       if (*ci >= 0 && *ci <= 200) cost_index = *ci;
       else report_key_value_not_taken(v);
     }},
    {"MaxCruise", set_int<&max_cruise>},
    {"FPA", set_real<&fpa>},
    {"PerformanceData", set_text<&performance_data>},
    {"ClbAltRest", set_real<&clb_alt_rest>},
    {"ClbSpdRest", set_real<&clb_spd_rest>},
    {"DescAltRest", set_real<&desc_alt_rest>},
    {"DescSpdRest", set_real<&desc_spd_rest>},
    {"MaxVnavClimbRate", set_real<&max_vnav_climb_rate>},
    {"MaxVnavDescRate", set_real<&max_vnav_desc_rate>},
    {"MinVnavClimbRate", set_real<&min_vnav_climb_rate>},
    {"MinVnavDescRate", set_real<&min_vnav_desc_rate>},
    {"MinVnavClimbIas", set_real<&min_vnav_climb_ias>},
    {"MinVnavIas", set_real<&min_vnav_ias>},
    {"VnavSetMachCruiseSpd", set_int<&vnav_set_mach_cruise_spd>},
    {"VnavSetSpdRestDist",
     [](const KeyValue& v) {
       const auto n = setting_int(v);
       if (!n) return;
       if (*n > 0) vnav_set_spd_rest_dist = *n;
       else report_key_value_not_taken(v);
     }},
    // Below one whole mile the aircraft file's value is not taken.
    {"WptChgDist",
     [](const KeyValue& v) {
       const auto d = setting_real(v);
       if (!d) return;
       // Stricter than vyr.cfg, where any positive distance is taken, which is why this key is not
       // among the shared ones. WptChgDist=0.5 is stored from there but reported from here, and
       // the earlier distance stays.
       if (*d >= 1.0) wpt_chg_dist = *d;
       else report_key_value_not_taken(v);
     }},
    {"ResetApHdg", set_int<&reset_ap_hdg>},
    {"HoldLegMins",
     [](const KeyValue& v) {
       // A leg time that is not a positive number would make a hold without legs.
       const auto m = setting_real(v);
       if (!m) return;
       // Unlike the range checks above, a number that is zero or less is not skipped: it puts 1.0
       // back, even over a good value from an earlier line.
       hold_leg_mins = *m > 0.0 ? *m : 1.0;
       // The hold entry has its own copy of the leg time; setting hold_leg_mins alone would leave
       // that hold at its old time.
       hold_list[1].leg_minutes = hold_leg_mins;
     }},
    {"TOFLAPS", set_int<&to_flaps>},
    {"TOFLAPSRANGE", [](const KeyValue& v) { toflaps_range = "," + std::string(v.text) + ","; }},
    {"V1", set_int<&v1_speed>},
    {"VR", set_int<&vr_speed>},
    {"V2", set_int<&v2_speed>},
    {"LDGFLAPS", set_int<&ldg_flaps>},
    {"VREF", set_int<&vref_speed>},
    {"APPRFLAPSMIN", set_text<&appr_flaps_min>},
    {"APPRFLAPSMID", set_text<&appr_flaps_mid>},
    {"APPRFLAPSMAX", set_text<&appr_flaps_max>},
    {"VREFMIN", set_int<&vref_flaps_min>},
    {"VREFMID", set_int<&vref_flaps_mid>},
    {"VREFMAX", set_int<&vref_flaps_max>},
    {"EngThrust",
     [](const KeyValue& v) {
       const auto whole = setting_int(v);
       if (!whole) return;
       const int32_t n = *whole;
       // Takes pounds or thousands of pounds: 27300 becomes 27, the division dropping the rest,
       // and 27 stays 27. Exactly 1000 is not divided.
       eng_thrust_k = n > 1000 ? n / 1000 : n;
     }},
    {"ModelId", set_text<&model_id>},
    {"FlightPlansFolder", set_text<&aircraft_flight_plans_folder>},
    {"SetMCPCrzAltOnFlightPlanLoad", set_int<&set_mcp_crz_alt_on_flight_plan_load>},
    {"GPSSynch", set_int<&synch_fplan_with_fsgps>},
    {"ShowFloatingTodBodIndicators", set_int<&show_floating_tod_bod_indicators>},
    {"DispFPV", set_int<&disp_fpv>},
    {"EFS50HsiMode", set_int<&efs50_mode>},
    {"EFS50NavMode", set_int<&efs50_nav_source>},
    {"DU1000EHSIMode", set_uint<&du1000_mode>},
    {"QVB737NDMode", set_int<&b737nd_mode>},
    {"QVMD11NDMode", set_uint<&md11nd_mode>},
    {"MD80EHSIMode", set_uint<&md80_mode>},
    {"PROLINE4MFDMode", set_uint<&pl4mfd_mode>},
#define VYR_COLOUR(prefix, part, var)                                                    \
  {prefix part "ColorRed", set_int<&var##_color_red>}, {prefix part "ColorGreen", set_int<&var##_color_green>}, \
      {prefix part "ColorBlue", set_int<&var##_color_blue>}
    VYR_COLOUR("A320EADI", "Bkgrd", a320eadi_bkgrd),
    VYR_COLOUR("A320EADI", "Tape", a320eadi_tape),
    VYR_COLOUR("A320EADI", "Sky", a320eadi_sky),
    VYR_COLOUR("A320EADI", "Grnd", a320eadi_grnd),
    VYR_COLOUR("QVB737ND", "Bkgrd", qvb737nd_bkgrd),
    VYR_COLOUR("B777PFD", "Bkgrd", b777pfd_bkgrd),
    VYR_COLOUR("B777PFD", "Tape", b777pfd_tape),
    VYR_COLOUR("B777PFD", "Sky", b777pfd_sky),
    VYR_COLOUR("B777PFD", "Grnd", b777pfd_grnd),
    VYR_COLOUR("QVMD11ND", "Bkgrd", qvmd11nd_bkgrd),
    VYR_COLOUR("P1000MFD", "Bkgrd", p1000mfd_bkgrd),
    VYR_COLOUR("EFS50EHSI", "Bkgrd", efs50_bkgrd),
    VYR_COLOUR("DU1000EHSI", "Bkgrd", du1000_bkgrd),
    VYR_COLOUR("PROLINE4MFD", "Bkgrd", proline4mfd_bkgrd),
    VYR_COLOUR("MD80EHSI", "Bkgrd", md80_bkgrd),
    VYR_COLOUR("C17Mfd", "Bkgrd", c17mfd_bkgrd),
    VYR_COLOUR("C17Mfd", "Sky", c17mfd_sky),
    VYR_COLOUR("C17Mfd", "Grnd", c17mfd_grnd),
#undef VYR_COLOUR
};

// A mode out of range is not pulled to the nearest bound but replaced by the given value: with
// 1..7 and a fallback of 1, both 0 and 9 become 1.
template <class T>
void clamp_mode(T& mode, T low, T high, T otherwise) {
  if (mode < low || mode > high) mode = otherwise;
}

// Runs after the lines are read, and without a file too, so the built-in defaults pass through the
// same steps. The order matters: performance tables come before the cost-index speeds, and the TAS
// and reference speeds are taken from the IAS values in force after both.
void steps_after_file() {
  // Checked here because the setters in the table have no range for the modes; a mode given twice
  // is judged by its final value.
  clamp_mode<int32_t>(efs50_mode, 1, 7, 1);
  clamp_mode<int32_t>(efs50_nav_source, 1, 2, 1);
  clamp_mode<uint32_t>(du1000_mode, 0, 3, 0);
  clamp_mode<int32_t>(b737nd_mode, 1, 7, 1);
  clamp_mode<uint32_t>(md11nd_mode, 1, 5, 1);
  clamp_mode<uint32_t>(md80_mode, 0, 3, 0);
  clamp_mode<uint32_t>(pl4mfd_mode, 0, 3, 0);

  climb_mach_min = ias_to_mach(climb_ias_min, kRefAltitude);
  climb_mach_max = ias_to_mach(climb_ias_max, kRefAltitude);
  cruise_mach_min = ias_to_mach(cruise_ias_min, kRefAltitude);
  cruise_mach_max = ias_to_mach(cruise_ias_max, kRefAltitude);
  descent_mach_min = ias_to_mach(descent_ias_min, kRefAltitude);
  descent_mach_max = ias_to_mach(descent_ias_max, kRefAltitude);

  // An empty name means there is no performance file to load; the cost-index step is called either
  // way.
  if (!performance_data.empty()) load_performance_tables();
  apply_cost_index_speeds();

  // From here on both are 0, whatever either config file gave; climb_mach is not touched.
  cruise_mach = 0.0;
  descent_mach = 0.0;

  climb_tas = ias_to_tas(climb_ias, kRefAltitude);
  descent_tas = ias_to_tas(descent_ias, kRefAltitude);

  // Copied last, since a copy made before the cost-index step would miss any speed it changes.
  // Cruise and descent get two copies each, equal at this point.
  climb_ias_ref = climb_ias;
  cruise_ias_ref = cruise_ias;
  cruise_ias_default = cruise_ias;
  descent_ias_ref = descent_ias;
  descent_ias_default = descent_ias;
}

// Characters from 1-based position `from`, at most `count` of them.
std::string_view chars(std::string_view word, size_t from, size_t count) {
  // substr throws when the start lies past the end, so a short word gives an empty piece instead;
  // a count that is too large is cut by substr itself. For "abcd", position 5 gives nothing and
  // position 3 with a count of 5 gives "cd".
  if (from == 0 || from > word.size()) return {};
  return word.substr(from - 1, count);
}

// Line-by-line reader state of the aircraft text.
struct AircraftReader {
  // Built once per reader, so one reader serves one aircraft name.
  std::string file = aircraft_file_name();
  // Carried from line to line: a section without its [EndLvars] runs to the end of the text, and
  // none of its lines is read as a setting.
  bool in_lvars = false;
  std::string key, value;

  void line(std::string_view raw) {
    if (raw.size() > kLineMax) raw = raw.substr(0, kLineMax);
    if (!split_config_line(raw, key, value)) {
      // A comment inside the section is no binding either.
      return;
    }
    if (in_lvars) {
      // The heading has to stand without trailing blanks, as the split turns a blank into '*' and
      // "[EndLvars]*" does not match. The same holds for [Lvars].
      if (iequals(key, "[EndLvars]")) {
        in_lvars = false;
      } else {
        // The binding gets the raw line, since the split drops what follows the second word and
        // turns each '*' of the value into a blank.
        parse_lvar_line(raw, file);
      }
      return;
    }
    if (iequals(key, "[Lvars]")) {
      in_lvars = true;
      return;
    }
    apply_aircraft_value(KeyValue{file, key, value});
  }
};

}  // namespace

// A shared key goes through the table of vyr.cfg and so gets its limits as well. A vyr.cfg key
// that is not listed in kSharedKeys, such as PauseAtTod, has no effect in an aircraft file.
bool apply_aircraft_value(const KeyValue& value) {
  bool matched = false;
  for (const char* shared : kSharedKeys) {
    // The call stands left of the || so that it runs even when matched is already true; the return
    // below is ordered the same way for the table here.
    if (iequals(value.key, shared)) matched = apply_config_value(value) || matched;
  }
  return apply_setting_keys(kKeys, value) || matched;
}

// Keeps no section state: [Lvars] headings and binding lines are dealt with in AircraftReader, not
// here.
bool apply_aircraft_setting(std::string_view key, std::string_view value) {
  const std::string file = aircraft_file_name();
  return apply_aircraft_value(KeyValue{file, key, value});
}

std::string aircraft_file_name() { return aircraft_name + ".cfg"; }

// Leaves both texts as they were when the file does not open or has no ";AIRAC" line.
void read_nav_data_identification() {
  LineReader reader(sim_path("\\vyr\\Navdata\\navs.txt"));
  if (!reader.is_open()) return;
  std::string_view line;
  std::vector<std::string_view> words;
  while (reader.next(line)) {
    if (line.size() > kLineMax) line = line.substr(0, kLineMax);
    split_tokens(line, words);
    if (words.empty() || !iequals(words[0], ";AIRAC")) continue;
    // Missing words become empty views, so a short line gives "AIRAC " with nothing after it
    // instead of an index past the end.
    const std::string_view w4 = words.size() > 3 ? words[3] : std::string_view();
    const std::string_view w5 = words.size() > 4 ? words[4] : std::string_view();
    const std::string_view w7 = words.size() > 6 ? words[6] : std::string_view();
    nav_data_cycle_text = "AIRAC " + std::string(w4);
    // Picks characters by position. A fifth word "abcdefgh" and a seventh "ABCDEFGHIJK" give
    // "efg", "bc", "DEF", "AB", a slash and "JK". A seventh word of only nine characters passes
    // the test but leaves nothing after the slash.
    if (w5.size() >= 4 && w7.size() >= 9) {
      std::string v;
      v += chars(w5, 5, 3);
      v += chars(w5, 2, 2);
      v += chars(w7, 4, 3);
      v += chars(w7, 1, 2);
      v += "/";
      v += chars(w7, 10, 2);
      nav_data_validity_text = v;
    }
    return;
  }
}

// Stores values only; steps_after_file is not run, so modes stay unchecked and the derived speeds
// unchanged until load_aircraft_config.
void read_aircraft_text(std::string_view text) {
  AircraftReader r;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Text ending in a line break does not yield one more empty line: "A\nB\n" gives A and B.
    // Empty lines further up are passed on and match no key.
    if (!(end == text.size() && line.empty())) r.line(line);
    if (end == text.size()) break;
    pos = end + 1;
  }
}

// The identification comes from a file of its own and is read whatever the aircraft name is.
void load_aircraft_config() {
  read_nav_data_identification();
  // Only a plain file name is looked for: a parameter with a path in it reads nothing.
  if (is_valid_aircraft_name(aircraft_name)) {
    LineReader reader(sim_path(("\\vyr\\Aircraft\\" + aircraft_file_name()).c_str()));
    if (reader.is_open()) {
      AircraftReader r;
      std::string_view line;
      while (reader.next(line)) r.line(line);
    }
  }
  steps_after_file();
}

}  // namespace vyr

namespace vyr {

// Covers the globals defined above. The display modes and the leg time in hold_list[1], which the
// aircraft file also writes, are not put back here.
void reset_aircraft_file_globals() {
  hold_leg_mins = 1.0;
  to_flaps = 0;
  reset_value(toflaps_range, ",1,5,10,15,25,");
  v1_speed = 0;
  vr_speed = 0;
  v2_speed = 0;
  ldg_flaps = 0;
  vref_speed = 0;
  reset_value(appr_flaps_min, "15");
  reset_value(appr_flaps_mid, "30");
  reset_value(appr_flaps_max, "40");
  vref_flaps_min = 150;
  vref_flaps_mid = 145;
  vref_flaps_max = 135;
  eng_thrust_k = 0;
  reset_value(model_id);
  reset_value(aircraft_flight_plans_folder);
  set_mcp_crz_alt_on_flight_plan_load = 0;
  show_floating_tod_bod_indicators = 0;
  disp_fpv = 0;
  a320eadi_bkgrd_color_red = 0;
  a320eadi_bkgrd_color_green = 0;
  a320eadi_bkgrd_color_blue = 0;
  a320eadi_tape_color_red = 100;
  a320eadi_tape_color_green = 100;
  a320eadi_tape_color_blue = 100;
  a320eadi_sky_color_red = 41;
  a320eadi_sky_color_green = 165;
  a320eadi_sky_color_blue = 201;
  a320eadi_grnd_color_red = 155;
  a320eadi_grnd_color_green = 103;
  a320eadi_grnd_color_blue = 53;
  b777pfd_bkgrd_color_red = 0;
  b777pfd_bkgrd_color_green = 0;
  b777pfd_bkgrd_color_blue = 0;
  b777pfd_tape_color_red = 100;
  b777pfd_tape_color_green = 100;
  b777pfd_tape_color_blue = 100;
  b777pfd_sky_color_red = 40;
  b777pfd_sky_color_green = 117;
  b777pfd_sky_color_blue = 197;
  b777pfd_grnd_color_red = 120;
  b777pfd_grnd_color_green = 102;
  b777pfd_grnd_color_blue = 28;
  p1000mfd_bkgrd_color_red = 0;
  p1000mfd_bkgrd_color_green = 0;
  p1000mfd_bkgrd_color_blue = 0;
  proline4mfd_bkgrd_color_red = 0;
  proline4mfd_bkgrd_color_green = 0;
  proline4mfd_bkgrd_color_blue = 0;
  c17mfd_bkgrd_color_red = 0;
  c17mfd_bkgrd_color_green = 0;
  c17mfd_bkgrd_color_blue = 0;
  c17mfd_sky_color_red = 2;
  c17mfd_sky_color_green = 138;
  c17mfd_sky_color_blue = 175;
  c17mfd_grnd_color_red = 131;
  c17mfd_grnd_color_green = 73;
  c17mfd_grnd_color_blue = 9;
  climb_mach_min = 0.0;
  climb_mach_max = 0.0;
  cruise_mach_min = 0.0;
  cruise_mach_max = 0.0;
  descent_mach_min = 0.0;
  descent_mach_max = 0.0;
  // Has to be cleared here, because a later read that finds no ";AIRAC" line would otherwise leave
  // the old text standing.
  reset_value(nav_data_cycle_text);
  reset_value(nav_data_validity_text);
}

}  // namespace vyr

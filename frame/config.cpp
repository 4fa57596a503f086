/*
 * Reads vyr.cfg line by line into global settings and puts the route selections into their empty
 * state. A line passes through split_config_line, which yields a key and a value, and then through
 * a table that pairs each key with a setter or a small handler. The aircraft file uses the same
 * splitter and, for the keys it shares, the same table, so a change to either affects both files.
 * Some globals here have no key in vyr.cfg and are written by the aircraft file instead.
 */
#include "frame/config.h"
#include "frame/frame_reset.h"

#include "flightplan/route_selections.h"
#include "frame/module_state.h"
#include "frame/setting_keys.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/flight_log.h"
#include "navdb/geodesy.h"
#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace vyr {

// These initial values hold for a key that is missing or whose value is refused.
// reset_config_globals lists them again, and the two lists have to stay equal.
int32_t adjust_turn_dist_for_angle = 0;
int32_t arm_pause_at_tod = 0;
int32_t pause_at_tod = 0;
int32_t dec_lat_lon_disp = 0;
int32_t disp_app_ptrn_alts = 0;
int32_t disp_c17_spd_trend = 0;
int32_t disp_eta_local_time = 0;
int32_t disp_prev_wpt = 0;
int32_t draw_bod_arc_on_efs50ehsi = 0;
int32_t draw_bod_arc_on_p1000mfd = 0;
int32_t draw_tcas_window_on_p1000mfd = 1;
int32_t eadi_dual_cue = 0;
int32_t eadi_hdg_tape = 0;
int32_t ehsi_static_hdg_pointer = 1;
int32_t expand_eadi = 0;
int32_t expand_eadi_lnav = 0;
std::string flight_plans_folder;
double flyover_wpt_chg_dist = 1.5;
int32_t hdg_hold_on_lnav_on = 0;
int32_t load_fuel_on_flight_plan_load = 0;
int32_t lnav_1x_at_tod = 0;
int32_t lnav_off_at_last_wpt = 0;
int32_t lnav_set_en_route_freqs = 0;
int32_t mcu_show_active_rwys = 0;
double min_map_range = 10.0;
std::string parking_file;
int32_t save_fpl_cruise_alt = 0;
int32_t sequence_fplan_wpts = 0;
int32_t set_dest_load_tower_view_dist = 0;
int32_t set_spd_off_when_ap_master_set_off = 0;
int32_t set_utc_time_on_fp_load = 0;
int32_t set_wpt_baro = 0;
int32_t show_tod_bod_indicators = 1;
int32_t trans_alt = 18000;
int32_t vnav_off_at_last_wpt = 0;
int32_t vnav_off_on_man_alt_chg = 0;
int32_t vnav_set_alts = 1;
int32_t vnav_set_spd = 1;
int32_t vnav_set_spd_off_on_man_spd_chg = 0;
// Stored in upper case whatever the file has, so "lbs" becomes "LBS" and comparisons need just one
// spelling.
std::string weight_unit = "LBS";
double wpt_chg_dist = 3.0;
double wpt_chg_secs = 0.0;
double wpt_proc_chg_dist = 3.0;
double wpt_proc_chg_secs = 0.0;
int32_t arm_pause_at_dist_from_dest = 0;
int32_t pause_at_dist_from_dest = 0;
// Has no key of its own: a positive PauseAtDistFromDest replaces it, otherwise 20 stays.
int32_t pause_dist_from_dest = 20;
int32_t set_mcp_spd_on_flight_plan_load = 0;
int32_t synch_fplan_with_fsgps = 0;
int32_t auto_set_loc_freq = 0;
int32_t lnav_on_nav_lock = 0;
int32_t display_lnav_status_on_md11nd = 0;
int32_t display_vnav_status_on_md11nd = 0;
int32_t display_mag_var_on_gnsxls_nav_page = 0;
double climb_mach = 0.0;
// Set by key, but the aircraft-file load puts this one and descent_mach back to 0 at its end.
double cruise_mach = 0.0;
double descent_mach = 0.0;

// No key of vyr.cfg sets these speeds; the aircraft file does, as IAS or as a TAS converted to
// IAS.
int32_t climb_ias = 220;
int32_t cruise_ias = 250;
int32_t descent_ias = 220;
// Zero until load_config derives both from the IAS values; the aircraft-file load then derives
// them afresh.
double climb_tas = 0.0;
double descent_tas = 0.0;

// The background colours from here on are also filled by the aircraft file's table, not by
// vyr.cfg.
int32_t qvb737nd_bkgrd_color_red = 0;
int32_t qvb737nd_bkgrd_color_green = 0;
int32_t qvb737nd_bkgrd_color_blue = 0;
int32_t qvmd11nd_bkgrd_color_red = 0;
int32_t qvmd11nd_bkgrd_color_green = 0;
int32_t qvmd11nd_bkgrd_color_blue = 0;
int32_t efs50_bkgrd_color_red = 0;
int32_t efs50_bkgrd_color_green = 0;
int32_t efs50_bkgrd_color_blue = 0;
int32_t du1000_bkgrd_color_red = 0;
int32_t du1000_bkgrd_color_green = 0;
int32_t du1000_bkgrd_color_blue = 0;
int32_t md80_bkgrd_color_red = 0;
int32_t md80_bkgrd_color_green = 0;
int32_t md80_bkgrd_color_blue = 0;

uint32_t config_loaded = 0;
int32_t host_version = 10;

namespace {

// The separators of the two words of a line (what a "%s %s" scan skips).
bool is_separator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Reads the next word from pos; empty at the end of the line.
std::string_view next_word(std::string_view text, size_t& pos) {
  while (pos < text.size() && is_separator(text[pos])) ++pos;
  const size_t start = pos;
  while (pos < text.size() && !is_separator(text[pos])) ++pos;
  // At the end of the line start equals the text's size, which substr accepts, so the result is an
  // empty word and not an exception.
  return text.substr(start, pos - start);
}

// Distances and times that only a positive value may replace.
template <double* target>
void set_real_if_positive(const KeyValue& v) {
  const auto d = setting_real(v);
  if (!d) return;
  // Zero is refused as well, so WptChgSecs=0 in the aircraft file cannot cancel a positive time
  // from vyr.cfg; the earlier value stays.
  if (*d > 0.0) *target = *d;
  else report_key_value_not_taken(v);
}

// In table order; every key is tested on every line.
const SettingKey kSettings[] = {
    {"AdjustTurnDistforAngle", set_int<&adjust_turn_dist_for_angle>},
    {"ArmPauseAtTod", set_int<&arm_pause_at_tod>},
    {"PauseAtTod",
     [](const KeyValue& v) {
       const auto n = setting_int(v);
       if (!n) return;
       pause_at_tod = *n;
       // A 1 also arms the pause, but other values do not disarm it. As lines apply in order,
       // ArmPauseAtTod=0 after PauseAtTod=1 leaves it unarmed, while before it has no lasting
       // effect.
       if (pause_at_tod == 1) arm_pause_at_tod = 1;
     }},
    {"DecLatLonDisp", set_real_whole<&dec_lat_lon_disp>},
    {"DispAppPtrnAlts", set_int<&disp_app_ptrn_alts>},
    {"DispC17SpdTrend", set_int<&disp_c17_spd_trend>},
    {"DispETALocalTime", set_int<&disp_eta_local_time>},
    {"DispPrevWpt", set_int<&disp_prev_wpt>},
    {"DrawBodArcOnEFS50EHSI", set_int<&draw_bod_arc_on_efs50ehsi>},
    {"DrawBodArcOnP1000MFD", set_int<&draw_bod_arc_on_p1000mfd>},
    {"DrawTcasWindowOnP1000MFD", set_int<&draw_tcas_window_on_p1000mfd>},
    {"EadiDualCue", set_int<&eadi_dual_cue>},
    {"EADIHdgTape", set_int<&eadi_hdg_tape>},
    {"EhsiStaticHdgPointer", set_int<&ehsi_static_hdg_pointer>},
    {"ExpandEADI", set_int<&expand_eadi>},
    {"ExpandEADILnav", set_int<&expand_eadi_lnav>},
    {"FlightPlansFolder", [](const KeyValue& v) { flight_plans_folder.assign(v.text); }},
    {"FlyoverWptChgDist",
     [](const KeyValue& v) {
       // Only a value of at least one whole mile replaces the default.
       const auto d = setting_real(v);
       if (!d) return;
       // A value of 0.9 is reported and 1.5 stays. The aircraft file shares this key and so the
       // same limit.
       if (*d >= 1.0) flyover_wpt_chg_dist = *d;
       else report_key_value_not_taken(v);
     }},
    {"HdgHoldOnLnavOn", set_int<&hdg_hold_on_lnav_on>},
    {"LoadFuelonFlightPlanLoad", set_int<&load_fuel_on_flight_plan_load>},
    {"Lnav1xAtTod", set_int<&lnav_1x_at_tod>},
    {"LnavOffAtLastWpt", set_int<&lnav_off_at_last_wpt>},
    {"LnavSetEnRouteFreqs", set_int<&lnav_set_en_route_freqs>},
    {"McuShowActiveRwys", set_int<&mcu_show_active_rwys>},
    {"MinMapRange", set_real<&min_map_range>},
    {"ParkingFile", [](const KeyValue& v) { parking_file.assign(v.text); }},
    {"SaveFPLCruiseAlt", set_int<&save_fpl_cruise_alt>},
    {"SequenceFPlanWpts", set_int<&sequence_fplan_wpts>},
    {"SetDestLoadTowerViewDist", set_int<&set_dest_load_tower_view_dist>},
    {"SetSpdOffwhenAPMasterSetOff", set_int<&set_spd_off_when_ap_master_set_off>},
    {"SetUTCTimeOnFPLoad", set_int<&set_utc_time_on_fp_load>},
    {"SetWptBaro", set_int<&set_wpt_baro>},
    {"ShowTodBodIndicators", set_int<&show_tod_bod_indicators>},
    {"TransAlt", set_int<&trans_alt>},
    {"VnavOffAtLastWpt", set_int<&vnav_off_at_last_wpt>},
    {"VnavOffOnManAltChg", set_int<&vnav_off_on_man_alt_chg>},
    {"VnavSetAlts", set_int<&vnav_set_alts>},
    {"VnavSetSpd", set_int<&vnav_set_spd>},
    {"VnavSetSpdOffOnManSpdChg", set_int<&vnav_set_spd_off_on_man_spd_chg>},
    {"WeightUnit", [](const KeyValue& v) { weight_unit = to_upper_ascii(v.text); }},
    {"WptChgDist", set_real_if_positive<&wpt_chg_dist>},
    {"WptChgSecs", set_real_if_positive<&wpt_chg_secs>},
    {"WptProcChgDist", set_real_if_positive<&wpt_proc_chg_dist>},
    {"WptProcChgSecs", set_real_if_positive<&wpt_proc_chg_secs>},
    {"ArmPauseAtDistFromDest", set_int<&arm_pause_at_dist_from_dest>},
    {"PauseAtDistFromDest",
     [](const KeyValue& v) {
       const auto whole = setting_int(v);
       if (!whole) return;
       const int32_t n = *whole;
       pause_at_dist_from_dest = n;
       // One key carries both a switch and a distance: 50 sets the distance to 50, the switch to 1
       // and arms the pause. With 0 the switch is 0, while the distance and the arming stay as
       // they were.
       if (n > 0) {
         pause_dist_from_dest = n;
         pause_at_dist_from_dest = 1;
         arm_pause_at_dist_from_dest = 1;
       }
     }},
    {"SetMCPSpdOnFlightPlanLoad", set_int<&set_mcp_spd_on_flight_plan_load>},
    {"synchfplanwithfsgps", set_int<&synch_fplan_with_fsgps>},
    {"AutoSetLOCFreq", set_int<&auto_set_loc_freq>},
    {"LnavOnNavLock", set_int<&lnav_on_nav_lock>},
    {"DisplayLnavStatusOnMD11ND", set_int<&display_lnav_status_on_md11nd>},
    {"DisplayVnavStatusOnMD11ND", set_int<&display_vnav_status_on_md11nd>},
    {"DisplayMagVarOnGnsxlsNavPage", set_int<&display_mag_var_on_gnsxls_nav_page>},
    {"ClimbMach", set_real<&climb_mach>},
    {"CruiseMach", set_real<&cruise_mach>},
    {"DescentMach", set_real<&descent_mach>},
};

}  // namespace

// Gives false only for a comment line, with both strings empty. An empty line gives true with an
// empty key, which simply matches nothing.
bool split_config_line(std::string_view line, std::string& key, std::string& value) {
  key.clear();
  value.clear();
  // The line is text: it ends at a NUL byte as it would in a C buffer.
  const size_t nul = line.find('\0');
  if (nul != std::string_view::npos) line = line.substr(0, nul);
  // Only a ';' in the very first place makes a comment; after a leading blank the line is split
  // like any other.
  if (!line.empty() && line[0] == ';') return false;
  // Blanks are kept inside the words by turning them into '*' for the split; the first '='
  // becomes the one separator.
  std::string work(line);
  // Without this the word split would end a value at its first blank: "ParkingFile=My File.txt"
  // becomes "ParkingFile=My*File.txt" and the value stays in one piece. Tabs are not replaced, so
  // a tab still ends a word.
  for (char& c : work) {
    if (c == ' ') c = '*';
  }
  const size_t eq = work.find('=');
  // Just the first '=' is a separator, so "A=b=c" gives the key "A" and the value "b=c".
  if (eq != std::string::npos) work[eq] = ' ';
  size_t pos = 0;
  key.assign(next_word(work, pos));
  value.assign(next_word(work, pos));
  // The value gets its blanks back; the key keeps its '*', so "Key =" matches nothing.
  for (char& c : value) {
    // A '*' that stood in the file's value turns into a blank too. A blank after the '=' comes
    // back as a leading blank: "TransAlt= 18000" gives " 18000".
    if (c == '*') c = ' ';
  }
  return true;
}

// The value names its own file, so lines of vyr.cfg and shared keys of the aircraft file can both
// come through here.
bool apply_config_value(const KeyValue& value) { return apply_setting_keys(kSettings, value); }

// For values of vyr.cfg itself; the aircraft file calls apply_config_value so that its own name
// goes along.
bool apply_config_setting(std::string_view key, std::string_view value) {
  return apply_config_value(KeyValue{kConfigFileName, key, value});
}

// A missing vyr.cfg is no failure: the globals keep their values and the steps after the file
// still run.
void load_config() {
  // Can stand before the file is read, because no line of vyr.cfg changes climb_ias or
  // descent_ias.
  climb_tas = ias_to_tas(climb_ias, 15000.0);
  descent_tas = ias_to_tas(descent_ias, 15000.0);

  {
    // Lines come whole whatever their length, so the tail of a long line never reads as a
    // line of its own.
    LineReader reader(sim_path("\\vyr\\vyr.cfg"));
    if (reader.is_open()) {
      std::string key, value;
      std::string_view line;
      while (reader.next(line)) {
        if (!split_config_line(line, key, value)) continue;
        // The result is not used, so a key that is not in the table is passed over here and
        // reading goes on.
        apply_config_setting(key, value);
      }
    }
  }

  // Set whether or not the file could be opened, so it tells that the load has run, not that a
  // file was found.
  config_loaded = 1;

  // Six dashes stand for no selection. This runs on each call, so loading the config again also
  // drops the airports, runways and procedures chosen up to then.
  for (std::string* text :
       {&mod_origin_ident, &sid_legs_runway, &gnsxls_departure_airport, &sid_legs_transition, &mod_dest_ident,
        &gnsxls_arrival_airport,
        &star_legs_runway, &gnsxls_arrival_star, &star_legs_transition, &approach_name, &approach_transition,
        &gnsxls_entry, &sid_name, &sid_transition, &star_name, &star_transition, &gnsxls_approach_transition,
        &arr_runway, &dep_runway, &dest_ident, &origin_ident, &gnsxls_approach_name, &pending_sid_name,
        &pending_sid_transition, &pending_star_name, &pending_star_transition, &pending_approach_transition,
        &pending_arr_runway, &pending_dep_runway, &arr_airport_ident, &dep_airport_ident, &pending_approach_name}) {
    *text = "------";
  }
  wpt_turn_direction = "DEFAULT";
  gnsxls_flyover_text = "NO";

  flight_log_update(3);

  display_refresh_tick = 999;
}

}  // namespace vyr

namespace vyr {

// Puts back the globals defined in this source file. The dashed route texts, the turn direction
// and the flyover text that load_config writes are not among them.
void reset_config_globals() {
  adjust_turn_dist_for_angle = 0;
  arm_pause_at_tod = 0;
  pause_at_tod = 0;
  dec_lat_lon_disp = 0;
  disp_app_ptrn_alts = 0;
  disp_c17_spd_trend = 0;
  disp_eta_local_time = 0;
  disp_prev_wpt = 0;
  draw_bod_arc_on_efs50ehsi = 0;
  draw_bod_arc_on_p1000mfd = 0;
  draw_tcas_window_on_p1000mfd = 1;
  eadi_dual_cue = 0;
  eadi_hdg_tape = 0;
  ehsi_static_hdg_pointer = 1;
  expand_eadi = 0;
  expand_eadi_lnav = 0;
  reset_value(flight_plans_folder);
  flyover_wpt_chg_dist = 1.5;
  hdg_hold_on_lnav_on = 0;
  load_fuel_on_flight_plan_load = 0;
  lnav_1x_at_tod = 0;
  lnav_off_at_last_wpt = 0;
  lnav_set_en_route_freqs = 0;
  mcu_show_active_rwys = 0;
  min_map_range = 10.0;
  reset_value(parking_file);
  save_fpl_cruise_alt = 0;
  sequence_fplan_wpts = 0;
  set_dest_load_tower_view_dist = 0;
  set_spd_off_when_ap_master_set_off = 0;
  set_utc_time_on_fp_load = 0;
  set_wpt_baro = 0;
  show_tod_bod_indicators = 1;
  trans_alt = 18000;
  vnav_off_at_last_wpt = 0;
  vnav_off_on_man_alt_chg = 0;
  vnav_set_alts = 1;
  vnav_set_spd = 1;
  vnav_set_spd_off_on_man_spd_chg = 0;
  reset_value(weight_unit, "LBS");
  wpt_chg_dist = 3.0;
  wpt_chg_secs = 0.0;
  wpt_proc_chg_dist = 3.0;
  wpt_proc_chg_secs = 0.0;
  arm_pause_at_dist_from_dest = 0;
  pause_at_dist_from_dest = 0;
  pause_dist_from_dest = 20;
  set_mcp_spd_on_flight_plan_load = 0;
  synch_fplan_with_fsgps = 0;
  auto_set_loc_freq = 0;
  lnav_on_nav_lock = 0;
  display_lnav_status_on_md11nd = 0;
  display_vnav_status_on_md11nd = 0;
  display_mag_var_on_gnsxls_nav_page = 0;
  climb_mach = 0.0;
  cruise_mach = 0.0;
  descent_mach = 0.0;
  climb_ias = 220;
  cruise_ias = 250;
  descent_ias = 220;
  // Back to 0 and not to a converted speed; load_config has to run again before these two can be
  // used.
  climb_tas = 0.0;
  descent_tas = 0.0;
  qvb737nd_bkgrd_color_red = 0;
  qvb737nd_bkgrd_color_green = 0;
  qvb737nd_bkgrd_color_blue = 0;
  qvmd11nd_bkgrd_color_red = 0;
  qvmd11nd_bkgrd_color_green = 0;
  qvmd11nd_bkgrd_color_blue = 0;
  efs50_bkgrd_color_red = 0;
  efs50_bkgrd_color_green = 0;
  efs50_bkgrd_color_blue = 0;
  du1000_bkgrd_color_red = 0;
  du1000_bkgrd_color_green = 0;
  du1000_bkgrd_color_blue = 0;
  md80_bkgrd_color_red = 0;
  md80_bkgrd_color_green = 0;
  md80_bkgrd_color_blue = 0;
  // Cleared along with the settings, so the flag does not claim a load whose values are gone.
  config_loaded = 0;
  host_version = 10;
}

}  // namespace vyr

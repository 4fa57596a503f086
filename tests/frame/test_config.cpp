/*
 * Checks how vyr.cfg text turns into global settings: each test writes text into a temporary
 * simulator folder, runs load_config and compares the globals. A load overwrites what the file
 * gives and leaves the other settings as they stood, so tests that run several texts set the
 * globals they check by hand first. Lines are applied in file order, which decides between
 * repeated keys and between a pause key and its arm key. The last two tests skip the file and call
 * the two stages directly: split_config_line, which cuts a line into key and value, and
 * apply_config_setting, which matches the key and stores the value.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

#include "flightplan/route_selections.h"
#include "frame/config.h"
#include "frame/module_state.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "tests/support/temp_sim.h"

using namespace vyr;
using vyr::test::TempSim;

namespace {

// Writes the text byte for byte and adds no line end, so cases can try CRLF, a missing last line
// end or a NUL. The TempSim must outlive the call, because the file lies in its folder.
void load_with(TempSim& sim, const std::string& text) {
  sim.write("\\vyr\\vyr.cfg", text);
  load_config();
}

}  // namespace

// A missing file is no failure: config_loaded still becomes 1 and the start-up values are still
// set. An aircraft load later recomputes climb_tas from the indicated speed.
TEST(Config, NoFileKeepsDefaultsAndSetsStartUpValues) {
  TempSim sim;
  load_config();
  EXPECT_EQ(config_loaded, 1u);
  EXPECT_EQ(weight_unit, "LBS");
  EXPECT_EQ(trans_alt, 18000);
  EXPECT_EQ(wpt_chg_dist, 3.0);
  EXPECT_EQ(wpt_proc_chg_dist, 3.0);
  EXPECT_EQ(flyover_wpt_chg_dist, 1.5);
  EXPECT_EQ(min_map_range, 10.0);
  EXPECT_EQ(draw_tcas_window_on_p1000mfd, 1);
  EXPECT_EQ(ehsi_static_hdg_pointer, 1);
  EXPECT_EQ(show_tod_bod_indicators, 1);
  EXPECT_EQ(vnav_set_alts, 1);
  EXPECT_EQ(vnav_set_spd, 1);
  EXPECT_EQ(pause_dist_from_dest, 20);
  EXPECT_EQ(flight_plans_folder, "");
  EXPECT_EQ(host_version, 10);
  EXPECT_NEAR(climb_tas, 282.7, 1e-9);
  EXPECT_NEAR(descent_tas, 282.7, 1e-9);
  EXPECT_EQ(wpt_turn_direction, "DEFAULT");
  EXPECT_EQ(gnsxls_flyover_text, "NO");
  EXPECT_EQ(display_refresh_tick, 999);
  // These texts get six dashes as their "nothing selected" mark from the load itself, not from
  // their initial value: before a load origin_ident is empty, as the next test checks.
  for (const std::string* text :
       {&mod_origin_ident, &sid_legs_runway, &gnsxls_departure_airport, &sid_legs_transition, &mod_dest_ident,
        &gnsxls_arrival_airport, &star_legs_runway, &gnsxls_arrival_star, &star_legs_transition, &approach_name, &approach_transition,
        &gnsxls_entry, &sid_name, &sid_transition, &star_name, &star_transition, &gnsxls_approach_transition,
        &arr_runway, &dep_runway, &dest_ident, &origin_ident, &gnsxls_approach_name, &pending_sid_name,
        &pending_sid_transition, &pending_star_name, &pending_star_transition, &pending_approach_transition,
        &pending_arr_runway, &pending_dep_runway, &arr_airport_ident, &dep_airport_ident, &pending_approach_name}) {
    EXPECT_EQ(*text, "------");
  }
}

// Deliberately builds no TempSim and loads nothing. After a load config_loaded would be 1 and
// origin_ident would hold dashes, so these checks only hold on globals that no load has touched.
TEST(Config, DefaultsHoldBeforeAnyLoad) {
  EXPECT_EQ(config_loaded, 0u);
  EXPECT_EQ(host_version, 10);
  EXPECT_EQ(trans_alt, 18000);
  EXPECT_EQ(weight_unit, "LBS");
  EXPECT_EQ(climb_ias, 220);
  EXPECT_EQ(cruise_ias, 250);
  EXPECT_EQ(descent_ias, 220);
  EXPECT_EQ(origin_ident, "");
}

// Every key as the file spells it reaches its own global, whatever the letter case.
TEST(Config, EveryKeyReachesItsSetting) {
  using Target = std::variant<int32_t*, double*, std::string*>;
  // The type held in want must match the one target points to, or std::get throws. That is why
  // WptProcChgSecs is written as "7" in the file but expected as 7.0: a plain 7 would be stored as
  // an int32_t.
  struct Case { const char* key; const char* value; Target target; std::variant<int32_t, double, std::string> want; };
  // Most whole-number settings get a running number, so a value that lands in a neighbour's global
  // is noticed. The settings that are 1 by default get 0, since 1 would pass even if the key were
  // ignored. DecLatLonDisp=1.9 gives 1 because that key reads a real and cuts it.
  const Case cases[] = {
      {"AdjustTurnDistforAngle", "3", &adjust_turn_dist_for_angle, 3},
      {"ArmPauseAtTod", "4", &arm_pause_at_tod, 4},
      {"DecLatLonDisp", "1.9", &dec_lat_lon_disp, 1},
      {"DispAppPtrnAlts", "5", &disp_app_ptrn_alts, 5},
      {"DispC17SpdTrend", "6", &disp_c17_spd_trend, 6},
      {"DispETALocalTime", "7", &disp_eta_local_time, 7},
      {"DispPrevWpt", "8", &disp_prev_wpt, 8},
      {"DrawBodArcOnEFS50EHSI", "9", &draw_bod_arc_on_efs50ehsi, 9},
      {"DrawBodArcOnP1000MFD", "10", &draw_bod_arc_on_p1000mfd, 10},
      {"DrawTcasWindowOnP1000MFD", "0", &draw_tcas_window_on_p1000mfd, 0},
      {"EadiDualCue", "11", &eadi_dual_cue, 11},
      {"EADIHdgTape", "12", &eadi_hdg_tape, 12},
      {"EhsiStaticHdgPointer", "0", &ehsi_static_hdg_pointer, 0},
      {"ExpandEADI", "13", &expand_eadi, 13},
      {"ExpandEADILnav", "14", &expand_eadi_lnav, 14},
      {"FlightPlansFolder", "C:\\Plans", &flight_plans_folder, std::string("C:\\Plans")},
      {"FlyoverWptChgDist", "2.5", &flyover_wpt_chg_dist, 2.5},
      {"HdgHoldOnLnavOn", "15", &hdg_hold_on_lnav_on, 15},
      {"LoadFuelonFlightPlanLoad", "16", &load_fuel_on_flight_plan_load, 16},
      {"Lnav1xAtTod", "17", &lnav_1x_at_tod, 17},
      {"LnavOffAtLastWpt", "18", &lnav_off_at_last_wpt, 18},
      {"LnavSetEnRouteFreqs", "19", &lnav_set_en_route_freqs, 19},
      {"McuShowActiveRwys", "20", &mcu_show_active_rwys, 20},
      {"MinMapRange", "5.5", &min_map_range, 5.5},
      {"ParkingFile", "gates.txt", &parking_file, std::string("gates.txt")},
      {"SaveFPLCruiseAlt", "21", &save_fpl_cruise_alt, 21},
      {"SequenceFPlanWpts", "22", &sequence_fplan_wpts, 22},
      {"SetDestLoadTowerViewDist", "23", &set_dest_load_tower_view_dist, 23},
      {"SetSpdOffwhenAPMasterSetOff", "24", &set_spd_off_when_ap_master_set_off, 24},
      {"SetUTCTimeOnFPLoad", "25", &set_utc_time_on_fp_load, 25},
      {"SetWptBaro", "26", &set_wpt_baro, 26},
      {"ShowTodBodIndicators", "0", &show_tod_bod_indicators, 0},
      {"TransAlt", "6000", &trans_alt, 6000},
      {"VnavOffAtLastWpt", "27", &vnav_off_at_last_wpt, 27},
      {"VnavOffOnManAltChg", "28", &vnav_off_on_man_alt_chg, 28},
      {"VnavSetAlts", "0", &vnav_set_alts, 0},
      {"VnavSetSpd", "0", &vnav_set_spd, 0},
      {"VnavSetSpdOffOnManSpdChg", "29", &vnav_set_spd_off_on_man_spd_chg, 29},
      {"WeightUnit", "kgs", &weight_unit, std::string("KGS")},
      {"WptChgDist", "0.5", &wpt_chg_dist, 0.5},
      {"WptChgSecs", "12.5", &wpt_chg_secs, 12.5},
      {"WptProcChgDist", "1.25", &wpt_proc_chg_dist, 1.25},
      {"WptProcChgSecs", "7", &wpt_proc_chg_secs, 7.0},
      {"SetMCPSpdOnFlightPlanLoad", "30", &set_mcp_spd_on_flight_plan_load, 30},
      {"synchfplanwithfsgps", "1", &synch_fplan_with_fsgps, 1},
      {"AutoSetLOCFreq", "31", &auto_set_loc_freq, 31},
      {"LnavOnNavLock", "32", &lnav_on_nav_lock, 32},
      {"DisplayLnavStatusOnMD11ND", "33", &display_lnav_status_on_md11nd, 33},
      {"DisplayVnavStatusOnMD11ND", "34", &display_vnav_status_on_md11nd, 34},
      {"DisplayMagVarOnGnsxlsNavPage", "35", &display_mag_var_on_gnsxls_nav_page, 35},
      {"ClimbMach", "0.74", &climb_mach, 0.74},
      {"CruiseMach", "0.78", &cruise_mach, 0.78},
      {"DescentMach", "0.76", &descent_mach, 0.76},
  };
  // Round 0 uses the table's spelling, round 1 all capitals, round 2 all small letters. All keys
  // go into one file, so a key that disturbs another one's setting fails too.
  for (int spelling = 0; spelling < 3; ++spelling) {
    TempSim sim;
    std::string text;
    for (const auto& c : cases) {
      std::string key = c.key;
      for (char& ch : key) {
        // The cast to unsigned char is needed because toupper and tolower are undefined for
        // negative char values.
        if (spelling == 1) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (spelling == 2) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      }
      text += key + "=" + c.value + "\n";
    }
    load_with(sim, text);
    for (const auto& c : cases) {
      // get_if returns null for the types the variant does not hold, so exactly one branch runs
      // for each case.
      if (auto* p = std::get_if<int32_t*>(&c.target)) {
        EXPECT_EQ(**p, std::get<int32_t>(c.want)) << c.key;
      } else if (auto* q = std::get_if<double*>(&c.target)) {
        EXPECT_DOUBLE_EQ(**q, std::get<double>(c.want)) << c.key;
      } else if (auto* r = std::get_if<std::string*>(&c.target)) {
        EXPECT_EQ(**r, std::get<std::string>(c.want)) << c.key;
      }
    }
  }
}

// The other key between the two TransAlt lines shows that they need not be adjacent. The later
// 5000 wins by position, not by size.
TEST(Config, LastOccurrenceWinsWhateverTheCase) {
  TempSim sim;
  load_with(sim, "TransAlt=10000\nMinMapRange=5\nTRANSALT=5000\n");
  EXPECT_EQ(trans_alt, 5000);
  EXPECT_EQ(min_map_range, 5.0);
}

// Only text settings keep the blank: a number setting skips it, so "TransAlt= 5000" gives 5000.
// Code that compares weight_unit with "KGS" will not match " KGS".
TEST(Config, WeightUnitIsUpperCasedAndKeepsALeadingBlank) {
  {
    TempSim sim;
    load_with(sim, "weightunit=kgs\n");
    EXPECT_EQ(weight_unit, "KGS");
  }
  {
    TempSim sim;
    load_with(sim, "WeightUnit= KGS\n");
    EXPECT_EQ(weight_unit, " KGS");  // a blank after '=' belongs to the value
  }
}

TEST(Config, ConditionalDistancesAndTimes) {
  // WptChgDist takes values above zero, so 0.5 counts. FlyoverWptChgDist is tested on its whole
  // part: 0.8 becomes 0 and is ignored, 2.5 becomes 2 and the full 2.5 is stored. The aircraft
  // file is stricter with WptChgDist and refuses 0.5 there.
  struct Case { const char* line; double* target; double want; } cases[] = {
      {"WptChgDist=0", &wpt_chg_dist, 3.0},          {"WptChgDist=-2", &wpt_chg_dist, 3.0},
      {"WptChgDist=0.5", &wpt_chg_dist, 0.5},        {"WptChgDist", &wpt_chg_dist, 3.0},
      {"WptChgDist=", &wpt_chg_dist, 3.0},           {"WptChgDist=abc", &wpt_chg_dist, 3.0},
      {"FlyoverWptChgDist=0.8", &flyover_wpt_chg_dist, 1.5},  // whole part 0: ignored
      {"FlyoverWptChgDist=2.5", &flyover_wpt_chg_dist, 2.5},
      {"FlyoverWptChgDist=-3", &flyover_wpt_chg_dist, 1.5},
      {"FlyoverWptChgDist", &flyover_wpt_chg_dist, 1.5},
      {"WptChgSecs=0", &wpt_chg_secs, 0.0},          {"WptChgSecs=4", &wpt_chg_secs, 4.0},
      {"WptProcChgDist=0", &wpt_proc_chg_dist, 3.0}, {"WptProcChgSecs=-1", &wpt_proc_chg_secs, 0.0},
  };
  for (const auto& c : cases) {
    TempSim sim;
    // A refused value leaves the global alone, so without this reset a case could see the number
    // an earlier case stored, such as the 0.5 of WptChgDist.
    wpt_chg_dist = 3.0;
    flyover_wpt_chg_dist = 1.5;
    wpt_chg_secs = 0.0;
    wpt_proc_chg_dist = 3.0;
    wpt_proc_chg_secs = 0.0;
    load_with(sim, std::string(c.line) + "\n");
    EXPECT_DOUBLE_EQ(*c.target, c.want) << c.line;
  }
}

// One key drives three globals. A distance such as 35 is stored, switches the pause on and arms
// it; 0 only switches the pause off.
TEST(Config, PauseAtDistFromDest) {
  {
    TempSim sim;
    load_with(sim, "PauseAtDistFromDest=35\n");
    EXPECT_EQ(pause_dist_from_dest, 35);
    EXPECT_EQ(pause_at_dist_from_dest, 1);
    EXPECT_EQ(arm_pause_at_dist_from_dest, 1);
  }
  {
    TempSim sim;
    // Set by hand so that the effect of 0 is visible: the flag must fall from 1 to 0 while the
    // distance of 20 and the armed state survive.
    pause_at_dist_from_dest = 1;
    pause_dist_from_dest = 20;
    arm_pause_at_dist_from_dest = 1;
    load_with(sim, "PauseAtDistFromDest=0\n");
    EXPECT_EQ(pause_at_dist_from_dest, 0);
    EXPECT_EQ(pause_dist_from_dest, 20);
    EXPECT_EQ(arm_pause_at_dist_from_dest, 1);
  }
  {
    TempSim sim;
    // The arm line has to come second. PauseAtDistFromDest=35 arms the pause, and the later line
    // takes that back without touching the pause flag.
    load_with(sim, "PauseAtDistFromDest=35\nArmPauseAtDistFromDest=0\n");
    EXPECT_EQ(arm_pause_at_dist_from_dest, 0);
    EXPECT_EQ(pause_at_dist_from_dest, 1);
  }
}

// The value is stored as given, but only 1 also arms the pause. With 2, pause_at_tod becomes 2 and
// arm_pause_at_tod stays 0.
TEST(Config, PauseAtTodArmsOnlyOnOne) {
  {
    TempSim sim;
    load_with(sim, "PauseAtTod=1\n");
    EXPECT_EQ(pause_at_tod, 1);
    EXPECT_EQ(arm_pause_at_tod, 1);
  }
  {
    TempSim sim;
    load_with(sim, "PauseAtTod=1\nArmPauseAtTod=0\n");
    EXPECT_EQ(pause_at_tod, 1);
    EXPECT_EQ(arm_pause_at_tod, 0);
  }
  {
    TempSim sim;
    load_with(sim, "PauseAtTod=2\n");
    EXPECT_EQ(pause_at_tod, 2);
    EXPECT_EQ(arm_pause_at_tod, 0);
  }
}

TEST(Config, CommentsBlanksAndEquals) {
  // 18000 and an empty parking text mean that nothing was taken. A blank in the key part is turned
  // into '*', so "TransAlt =5000" looks for the key "TransAlt*" and finds none. For the same
  // reason a semicolon after a leading blank starts no comment, yet the line still has no effect.
  // Tabs and '=' separate key from value, and a run of them counts as one, which is how
  // "TransAlt\t=\t7000" gives 7000. TransAlt must be whole in value, not in spelling: 9000.0 and
  // 9e3 pass, 9000.5 does not.
  struct Case { const char* what; const char* text; int32_t trans; std::string parking; } cases[] = {
      {"comment line", ";TransAlt=5000\n", 18000, ""},
      {"comment with a blank first", " ;TransAlt=5000\n", 18000, ""},
      {"semicolon later is text", "ParkingFile=a;b\n", 18000, "a;b"},
      {"blank before '='", "TransAlt =5000\n", 18000, ""},
      {"blank before the key", " TransAlt=5000\n", 18000, ""},
      {"blank after '='", "TransAlt= 5000\n", 5000, ""},
      {"blank inside a value", "ParkingFile=my gates.txt\n", 18000, "my gates.txt"},
      {"trailing blanks kept", "ParkingFile=gates.txt  \n", 18000, "gates.txt  "},
      {"later '=' stay", "ParkingFile=a=b\n", 18000, "a=b"},
      // A number setting without a value, or with one that is not wholly a number, is absent.
      {"no '=' and no value", "TransAlt\n", 18000, ""},
      {"no value", "TransAlt=\nParkingFile=\n", 18000, ""},
      {"tabs separate", "TransAlt\t=\t7000\n", 7000, ""},
      // What follows a blank after the number is a comment.
      {"trailing comment text", "TransAlt=9000 ; feet\n", 9000, ""},
      {"trailing comment after a tab", "TransAlt=9000\t; feet\n", 9000, ""},
      {"trailing words", "TransAlt=9000 feet\n", 9000, ""},
      {"trailing unit", "TransAlt=9000ft\n", 18000, ""},
      {"comment without the number", "TransAlt= ; 9000\n", 18000, ""},
      {"not a number", "TransAlt=high\n", 18000, ""},
      {"a decimal for a whole number", "TransAlt=9000.5\n", 18000, ""},
      {"a whole number with a point", "TransAlt=9000.0\n", 9000, ""},
      {"an exponent", "TransAlt=9e3\n", 9000, ""},
      {"unknown key", "TransAltitude=5000\nFoo=1\n", 18000, ""},
      {"CRLF file", "TransAlt=8000\r\nParkingFile=p.txt\r\n", 8000, "p.txt"},
      {"no final line end", "TransAlt=8100", 8100, ""},
      {"blank lines", "\n\n   \nTransAlt=8200\n\n", 8200, ""},
      {"empty file", "", 18000, ""},
      {"beyond the whole-number range", "TransAlt=99999999999999999999\n", 18000, ""},
  };
  for (const auto& c : cases) {
    TempSim sim;
    // Most cases expect these two values to survive the load, so they must be put back before each
    // one; otherwise the 5000 of one case would show up in the next.
    trans_alt = 18000;
    parking_file.clear();
    load_with(sim, c.text);
    EXPECT_EQ(trans_alt, c.trans) << c.what;
    EXPECT_EQ(parking_file, c.parking) << c.what;
  }
}

TEST(Config, NulByteInsideALine) {
  TempSim sim;
  // The literal is split because "\000" would be read as one octal escape, a single NUL without
  // the two zeros. The explicit length is needed because a string built from a plain char pointer
  // would end at the first NUL. The line counts up to the NUL, so TransAlt is 71 and not 7100, and
  // the next line is still read.
  load_with(sim, std::string("TransAlt=71\0" "00\nMinMapRange=4\n", 30));
  EXPECT_EQ(trans_alt, 71);
  EXPECT_EQ(min_map_range, 4.0);
}

// An empty value clears a text setting; a number setting without a number keeps its value.
TEST(Config, EmptyValuesClearTextsOnly) {
  TempSim sim;
  // Filled beforehand so that the clearing can be seen; an empty start would pass even if the line
  // were ignored.
  flight_plans_folder = "plans";
  load_with(sim, "MinMapRange\nCruiseMach=\nVnavSetSpd\nFlightPlansFolder=\n");
  EXPECT_EQ(min_map_range, 10.0);
  EXPECT_EQ(cruise_mach, 0.0);
  EXPECT_EQ(vnav_set_spd, 1);
  EXPECT_EQ(flight_plans_folder, "");
}

// Every kind of number key of vyr.cfg: a value that is not wholly a number is absent, and the
// value an earlier line gave stays.
TEST(Config, ANumberKeyThatIsNotANumberIsAbsent) {
  // The readers capture nothing, so they convert to plain function pointers, and the cast to
  // double lets whole-number and real settings share one table.
  const struct {
    const char* key;
    const char* good;
    double expected;
    double (*read)();
  } keys[] = {
      {"SetWptBaro", "1", 1.0, [] { return static_cast<double>(set_wpt_baro); }},
      {"PauseAtTod", "2", 2.0, [] { return static_cast<double>(pause_at_tod); }},
      {"PauseAtDistFromDest", "40", 40.0, [] { return static_cast<double>(pause_dist_from_dest); }},
      {"DecLatLonDisp", "2.7", 2.0, [] { return static_cast<double>(dec_lat_lon_disp); }},
      {"MinMapRange", "5", 5.0, [] { return min_map_range; }},
      {"ClimbMach", "0.76", 0.76, [] { return climb_mach; }},
      {"WptChgSecs", "4.5", 4.5, [] { return wpt_chg_secs; }},
      {"FlyoverWptChgDist", "2.5", 2.5, [] { return flyover_wpt_chg_dist; }},
  };
  for (const auto& k : keys) {
    // Each value would slip through a looser parser: "12abc" as 12, "0x10" as 16, "1,5" as 1, and
    // "nan" or "-inf" as special reals.
    for (const char* bad : {"", "abc", "12abc", "nan", "-inf", "0x10", "1e999", "1,5", "+"}) {
      SCOPED_TRACE(std::string(k.key) + "=" + bad);
      TempSim sim;
      // The good line comes first, so a bad value that was read as 0 or put the default back would
      // fail as clearly as one that was stored.
      load_with(sim, std::string(k.key) + "=" + k.good + "\n" + k.key + "=" + bad + "\n");
      EXPECT_EQ(k.read(), k.expected);
    }
  }
  // PauseAtTod of a value that is not a number does not arm the pause either.
  TempSim sim;
  // Cleared first so that a 1 could only come from this load. "1x" begins with the one value that
  // arms, so a parser that stops at the first letter would arm the pause.
  arm_pause_at_tod = 0;
  load_with(sim, "PauseAtTod=1x\n");
  EXPECT_EQ(arm_pause_at_tod, 0);
}

// A real beyond the double range is no number; one within it is taken, and cut to a whole
// number where the setting is one.
TEST(Config, RealsBeyondTheRangeAreAbsent) {
  TempSim sim;
  // 1e999 does not fit a double and is refused. 1e300 does fit, so DecLatLonDisp takes it and
  // limits it to INT32_MAX instead of converting it directly, which would be undefined. TransAlt
  // differs: a number beyond the whole-number range is refused there.
  load_with(sim, "MinMapRange=1e999\nClimbMach=-1e999\nDecLatLonDisp=1e300\n");
  EXPECT_EQ(min_map_range, 10.0);
  EXPECT_EQ(climb_mach, 0.0);
  EXPECT_EQ(dec_lat_lon_disp, INT32_MAX);
}

TEST(Config, LongLinesStayWhole) {
  TempSim sim;
  // 609 characters with a blank near the end, so both a cut line and a value ended at a blank
  // would show. The aircraft file differs here: it cuts its lines to 199 characters.
  const std::string folder = "/plans/" + std::string(600, 'x') + " y";
  // The tail of a long comment must not read as a setting of its own.
  const std::string comment = ";" + std::string(297, 'c') + "TransAlt=5000";
  load_with(sim, comment + "\nFlightPlansFolder=" + folder + "\n");
  EXPECT_EQ(trans_alt, 18000);
  EXPECT_EQ(flight_plans_folder, folder);
}

// A folder of that name exists but cannot be read as a file. The load must end as it does without
// a file, with config_loaded at 1 and the dashes set.
TEST(Config, UnreadableFileKeepsDefaults) {
  TempSim sim;
  std::filesystem::create_directories(sim.path("\\vyr\\vyr.cfg"));  // a folder where the file should be
  load_config();
  EXPECT_EQ(config_loaded, 1u);
  EXPECT_EQ(trans_alt, 18000);
  EXPECT_EQ(origin_ident, "------");
}

// The load asks for the small-letter names, so on a file system that tells case apart the lookup
// itself has to ignore it.
TEST(Config, FileNameAndFolderMatchWithoutCase) {
  TempSim sim;
  sim.write("\\VYR\\VYR.CFG", "TransAlt=4000\n");
  load_config();
  EXPECT_EQ(trans_alt, 4000);
}

// These numbers mirror the vyr.cfg of the example folder, so a change there has to be repeated
// here. The distance of 2.0 proves that the file was read, because the default is 3.0; the unit
// and the transition altitude equal their defaults.
TEST(Config, ExampleSimulatorFolderLoads) {
  vyr::sim_folder = vyr::test::example_sim_folder();
  load_config();
  EXPECT_EQ(config_loaded, 1u);
  EXPECT_EQ(weight_unit, "LBS");
  EXPECT_EQ(trans_alt, 18000);
  EXPECT_EQ(lnav_set_en_route_freqs, 1);
  EXPECT_DOUBLE_EQ(wpt_chg_dist, 2.0);
}

TEST(ConfigLine, SplitRules) {
  // Only a semicolon in the very first place makes the result false. An empty line is true with an
  // empty key, so callers must cope with a key that matches nothing. Separators before the first
  // word are skipped, which makes "=Value" a key without a value. A tab also ends the value, while
  // blanks and later '=' signs stay in it.
  struct Case { const char* line; bool ok; const char* key; const char* value; } cases[] = {
      {"Key=Value", true, "Key", "Value"},
      {"Key = Value", true, "Key*", " Value"},
      {"Key=a b  c", true, "Key", "a b  c"},
      {"Key=a=b", true, "Key", "a=b"},
      {"Key", true, "Key", ""},
      {"=Value", true, "Value", ""},  // the value becomes the first word
      {"", true, "", ""},
      {";Key=Value", false, "", ""},
      {" ;Key=Value", true, "*;Key", "Value"},
      {"Key\tValue", true, "Key", "Value"},
      {"Key=Value\tMore", true, "Key", "Value"},
  };
  for (const auto& c : cases) {
    // Both start as "old" to show that they are overwritten in every case, even when the split
    // returns false for a comment.
    std::string key = "old", value = "old";
    EXPECT_EQ(split_config_line(c.line, key, value), c.ok) << c.line;
    EXPECT_EQ(key, c.key) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

// The result tells whether the key is known. "TransAlt*" is what the split makes of "TransAlt =",
// so this refusal is what makes a blank before '=' disable a line.
TEST(ConfigLine, ApplyReportsUnknownKeys) {
  EXPECT_TRUE(apply_config_setting("transalt", "1234"));
  EXPECT_EQ(trans_alt, 1234);
  EXPECT_FALSE(apply_config_setting("NoSuchKey", "1"));
  EXPECT_FALSE(apply_config_setting("TransAlt*", "1"));
}

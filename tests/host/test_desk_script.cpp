// The desk host's script reader: every command, and refusals with line numbers.
#include <gtest/gtest.h>

#include "host/desk_script.h"

namespace {

using vyr::host::CompareOp;
using vyr::host::FileError;
using vyr::host::Script;
using vyr::host::ScriptCommand;

// One script is read once, and the checks below go by position. Its first line is a comment, which
// gives no command but still counts as a line, so 22 lines of text become 21 commands and c[n]
// comes from line n + 2. A command inserted in the middle shifts all the indexes after it.
TEST(DeskScript, ReadsEveryCommand) {
  const char* text =
      "# a demo\n"
      "tick 18\n"
      "click MCU 10 20\n"
      "click QV_B737_EFIS_CNTR#2 -1 5 right\n"
      "click FMS_OPEN@4001 3 4\n"
      "key 0x10163 -5\n"
      "key 65536\n"
      "set vyr_lnav_clicked 1\n"
      "token 61 250.5\n"
      "token 61 clear\n"
      "show 4001\n"
      "hide 4001\n"
      "type KSEA  KPDX\n"
      "snapshot DEBUG debug.png\n"
      "echo hello there\n"
      "check named vyr_lnav == 1\n"
      "check var vyr_nd_range >= 10\n"
      "check leg 1 SEA\n"
      "check window 4001 hidden\n"
      "check keys 0x101FA > 0\n"
      "check text vyr_act_wpt_id  HOLD PPOS \n"
      "check text text text and more\n";
  Script s;
  FileError e;
  ASSERT_TRUE(vyr::host::parse_script_text(text, "demo.script", s, e)) << e.message();
  // Stops the test when the count is off, because the indexing below would run past the end of the
  // vector.
  ASSERT_EQ(s.commands.size(), 21u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, ScriptCommand::kTick);
  EXPECT_EQ(c[0].count, 18);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].kind, ScriptCommand::kClick);
  EXPECT_EQ(c[1].gauge.name, "MCU");
  EXPECT_EQ(c[1].x, 10);
  EXPECT_EQ(c[1].y, 20);
  // No button word was given, so the click falls back to a single left click; the word "right" on
  // the next command replaces that default.
  EXPECT_EQ(c[1].mouse, vyr::kMouseLeftSingle);
  // The suffix "#2" picks an instance of the gauge, while "@4001" in the command after it picks
  // the gauge by its window.
  EXPECT_EQ(c[2].gauge.instance, 2);
  EXPECT_EQ(c[2].x, -1);
  EXPECT_EQ(c[2].mouse, vyr::kMouseRightSingle);
  EXPECT_TRUE(c[3].gauge.by_window);
  EXPECT_EQ(c[3].gauge.window, 4001u);
  EXPECT_EQ(c[4].id, 0x10163u);
  // The event data is an unsigned 32-bit value, so -5 is carried as its two's complement,
  // 4294967291.
  EXPECT_EQ(c[4].data, static_cast<uint32_t>(-5));
  // Data left out of a key line reads as zero. The same line shows that the event id may be
  // decimal as well as hexadecimal.
  EXPECT_EQ(c[5].data, 0u);
  EXPECT_EQ(c[6].kind, ScriptCommand::kSet);
  EXPECT_EQ(c[6].name, "vyr_lnav_clicked");
  EXPECT_EQ(c[6].value, 1.0);
  EXPECT_EQ(c[7].kind, ScriptCommand::kToken);
  EXPECT_EQ(c[7].id, 61u);
  EXPECT_EQ(c[7].value, 250.5);
  // The word "clear" in place of a number gives a different kind of command, not a token with a
  // special value.
  EXPECT_EQ(c[8].kind, ScriptCommand::kTokenClear);
  EXPECT_EQ(c[9].kind, ScriptCommand::kShow);
  EXPECT_EQ(c[10].kind, ScriptCommand::kHide);
  // The text is taken as the rest of the line and not rebuilt from words, so the two blanks inside
  // it survive.
  EXPECT_EQ(c[11].text, "KSEA  KPDX");
  EXPECT_EQ(c[12].name, "debug.png");
  EXPECT_EQ(c[13].text, "hello there");
  EXPECT_EQ(c[14].kind, ScriptCommand::kCheckNamed);
  EXPECT_EQ(c[15].kind, ScriptCommand::kCheckVar);
  EXPECT_EQ(c[15].op, CompareOp::kGe);
  EXPECT_EQ(c[16].count, 1);
  EXPECT_EQ(c[16].name, "SEA");
  EXPECT_FALSE(c[17].visible);
  EXPECT_EQ(c[18].op, CompareOp::kGt);
  EXPECT_EQ(c[19].kind, ScriptCommand::kCheckText);
  EXPECT_EQ(c[19].name, "vyr_act_wpt_id");
  // Blanks around the text are dropped, two before and one after, but the one between the words
  // stays.
  EXPECT_EQ(c[19].text, "HOLD PPOS");
  // The first "text" names the kind of check, the second is read as the variable name, and what
  // follows is the wanted text even though it starts with the same word again.
  EXPECT_EQ(c[20].name, "text");
  EXPECT_EQ(c[20].text, "text and more");
}

TEST(DeskScript, RefusesUnknownCommandsAndBadArgumentsWithTheLine) {
  // A whole script with the line it must stop at. The reason is given as a fragment, so the rest
  // of the message can be reworded without touching the table.
  struct Case {
    const char* text;
    int line;
    const char* reason_part;
  };
  const Case cases[] = {
      {"tick 1\nfly home\n", 2, "unknown command 'fly'"},
      {"tick\n", 1, "argument"},
      {"tick -1\n", 1, "tick count"},
      {"tick 1.5\n", 1, "tick count"},
      {"\n\nclick MCU 1\n", 3, "argument"},
      {"click MCU x 1\n", 1, "bad x"},
      {"click MCU 1 2 thumb\n", 1, "button"},
      {"click M-CU 1 2\n", 1, "gauge"},
      {"click MCU#0 1 2\n", 1, "gauge"},
      {"key NAV1\n", 1, "key event id"},
      {"set vyr_lnav\n", 1, "argument"},
      {"set vyr_lnav one\n", 1, "value"},
      {"token 61 inf\n", 1, "value"},
      {"show main\n", 1, "window ident"},
      {"type\n", 1, "text"},
      {"type KSEA\xe9\n", 1, "no key"},
      {"type A{RETURN}\n", 1, "no key for '{RETURN}'"},
      {"type A{ENTER\n", 1, "no key"},
      {"snapshot DEBUG ../x.png\n", 1, "snapshot file"},
      {"snapshot DEBUG x.bmp\n", 1, "snapshot file"},
      {"check\n", 1, "check needs"},
      {"check thing 1\n", 1, "unknown check"},
      {"check named vyr_lnav = 1\n", 1, "comparison"},
      {"check leg one SEA\n", 1, "leg number"},
      {"check text vyr_act_wpt_id\n", 1, "the text"},
      {"check window 4001 open\n", 1, "window state"},
      {"check aircraft altitude > 1\n", 1, "unknown aircraft field 'altitude'"},
      {"button SMITHS_FMS A 1\n", 1, "argument"},
      {"button SMITHS_FMS#2 A 1 2\n", 1, "gauge name"},
      {"button SMITHS_FMS A 1 y\n", 1, "bad y"},
      {"press SMITHS_FMS\n", 1, "at least one button"},
      {"button SMITHS_FMS A 1 2\npress SMITHS_FMS A B\n", 2, "no button 'B' of SMITHS_FMS"},
      {"button SMITHS_FMS A 1 2\npress MCU A\n", 2, "no button 'A' of MCU"},
      {"until 10\n", 1, "frame count and a check"},
      {"until 0 var vyr_active == 1\n", 1, "frame count"},
      {"until 10 var vyr_active = 1\n", 1, "comparison"},
      {"until 10 thing 1\n", 1, "unknown check"},
      {"windowshot all ../up\n", 1, "snapshot prefix"},
      {"windowshot every x.png\n", 1, "window ident"},
      {"check path BTG < 500\n", 1, "leg number"},
      {"check path 7 ~ 500\n", 1, "comparison"},
      {"check path 7 < high\n", 1, "feet"},
      {"check abeam\n", 1, "argument"},
      {"check aircraft flown_nm > 1\n", 1, "unknown aircraft field"},
      {"token 46 ILS\n", 1, "integer value"},
  };
  for (const auto& c : cases) {
    // A fresh script and error for each case, so a result left by an earlier case cannot satisfy
    // this one.
    Script s;
    FileError e;
    EXPECT_FALSE(vyr::host::parse_script_text(c.text, "t.script", s, e)) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.message();
    EXPECT_NE(e.reason.find(c.reason_part), std::string::npos) << c.text << " -> " << e.message();
    // A reverse search limited to position 0 finds a match only at the very start, so the message
    // must begin with the file name and line, as in "t.script:3: ".
    EXPECT_EQ(e.message().rfind("t.script:" + std::to_string(c.line) + ": ", 0), 0u) << e.message();
  }
}

// The names are resolved while the script is read: a press carries the points themselves, and
// running it needs no table of buttons. Ten lines give seven commands because the three button
// lines are used up by the reader.
TEST(DeskScript, ButtonsNamePointsThatPressClicksInOrderAndUntilWrapsACheck) {
  const char* text =
      "button SMITHS_FMS K 30 470\n"
      "button SMITHS_FMS 1L 20 60\n"
      "press SMITHS_FMS K 1L K\n"
      "press SMITHS_FMS@4012 1L\n"
      "button SMITHS_FMS K 31 471\n"  // moved: later presses use the new point
      "press SMITHS_FMS K\n"
      "until 90 aircraft alt >= 5000\n"
      "until 18 text vyr_act_wpt_id  OLM \n"
      "check aircraft gs > 100\n"
      "windowshot all takeoff\n";
  Script s;
  FileError e;
  ASSERT_TRUE(vyr::host::parse_script_text(text, "demo.script", s, e)) << e.message();
  ASSERT_EQ(s.commands.size(), 7u);  // button lines run nothing
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, ScriptCommand::kPress);
  EXPECT_EQ(c[0].line, 3);
  using Points = std::vector<std::pair<int32_t, int32_t>>;
  // The points keep the order of the press line, and a name given twice gives its point twice,
  // since K 1L K is three clicks.
  EXPECT_EQ(c[0].points, (Points{{30, 470}, {20, 60}, {30, 470}}));
  EXPECT_EQ(c[0].point_names, (std::vector<std::string>{"K", "1L", "K"}));
  EXPECT_TRUE(c[1].gauge.by_window);
  // The buttons were named for SMITHS_FMS without a window, and they still apply when the press
  // picks that gauge by window 4012.
  EXPECT_EQ(c[1].points, (Points{{20, 60}}));
  // Only this later press gets the moved point; the first one, checked above, still holds 30, 470
  // because it took its points when its own line was read.
  EXPECT_EQ(c[2].points, (Points{{31, 471}}));
  EXPECT_EQ(c[3].kind, ScriptCommand::kUntil);
  EXPECT_EQ(c[3].count, 90);
  // The wrapped check is a full command of its own inside the until command, which adds the frame
  // count. The size is asserted first because the next lines index into the list.
  ASSERT_EQ(c[3].until.size(), 1u);
  EXPECT_EQ(c[3].until[0].kind, ScriptCommand::kCheckAircraft);
  EXPECT_EQ(c[3].until[0].name, "alt");
  EXPECT_EQ(c[3].until[0].op, CompareOp::kGe);
  EXPECT_EQ(c[3].until[0].value, 5000.0);
  ASSERT_EQ(c[4].until.size(), 1u);
  EXPECT_EQ(c[4].until[0].kind, ScriptCommand::kCheckText);
  // The text of a wrapped check is trimmed in the same way as that of a plain one.
  EXPECT_EQ(c[4].until[0].text, "OLM");
  EXPECT_EQ(c[5].kind, ScriptCommand::kCheckAircraft);
  EXPECT_EQ(c[6].kind, ScriptCommand::kWindowShotAll);
  EXPECT_EQ(c[6].name, "takeoff");
}

TEST(DeskScript, Comparisons) {
  using vyr::host::compare_values;
  // In doubles 0.1 + 0.2 is 0.30000000000000004, so an exact comparison would fail here. Equality
  // allows for such rounding, but a difference of 0.001 still counts as unequal.
  EXPECT_TRUE(compare_values(0.1 + 0.2, CompareOp::kEq, 0.3));
  EXPECT_FALSE(compare_values(1.0, CompareOp::kEq, 1.001));
  EXPECT_TRUE(compare_values(1.0, CompareOp::kNe, 1.001));
  EXPECT_TRUE(compare_values(0.3, CompareOp::kLe, 0.1 + 0.2));
  // The ordering operators share that tolerance: the left side is larger by a rounding error, yet
  // it counts as equal and so not as greater.
  EXPECT_FALSE(compare_values(0.1 + 0.2, CompareOp::kGt, 0.3));
  EXPECT_TRUE(compare_values(2.0, CompareOp::kGe, 1.0));
  EXPECT_TRUE(compare_values(-2.0, CompareOp::kLt, 1.0));
}

}  // namespace

namespace {

TEST(DeskScript, WindowShotsAndTheFlightModel) {
  Script s;
  FileError e;
  ASSERT_TRUE(vyr::host::parse_script_text("windowshot 0 panel.png\naircraft lat 47.45\naircraft paused 1\n", "s", s, e))
      << e.message();
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::kWindowShot);
  // Window ident 0 is accepted as a real ident, so a zero here does not mean that the ident was
  // left out.
  EXPECT_EQ(s.commands[0].id, 0u);
  EXPECT_EQ(s.commands[0].name, "panel.png");
  EXPECT_EQ(s.commands[1].kind, ScriptCommand::kAircraft);
  EXPECT_EQ(s.commands[1].name, "lat");
  EXPECT_EQ(s.commands[1].value, 47.45);
  // In order: an unknown field, a latitude past the pole, a pause flag other than 0 or 1, a rate
  // above 16, a window given by a word, a file name with a directory in it, and a missing value.
  const char* bad[] = {"aircraft speed 5\n", "aircraft lat 91\n", "aircraft paused 2\n", "aircraft sim_rate 100\n",
                       "windowshot main x.png\n", "windowshot 0 x/y.png\n", "aircraft lat\n"};
  for (const char* text : bad) {
    EXPECT_FALSE(vyr::host::parse_script_text(text, "s", s, e)) << text;
    EXPECT_EQ(e.line, 1) << text;
  }
}

}  // namespace

namespace {

// A script that sets an aircraft value outside what an aircraft can have stops at that line, with
// the range; a value that is not wholly a number stops it too.
TEST(DeskScript, AircraftValuesOutsideTheirRangeStopTheScriptAtTheirLine) {
  struct Case {
    const char* line;
    const char* reason;  // part of the reason
  };
  // A value such as 1e300 is a valid number and reaches the range test, whose message repeats it
  // as it was written. The words nan and inf, and 1e999, which is too large for a double, are
  // refused earlier as bad values. That matters most for heading, lon, wind_dir and bug, which
  // wrap and so have no range test to catch them.
  const Case cases[] = {
      {"aircraft alt 1e300", "alt out of range: '1e300' (-1500 to 60000 ft)"},
      {"aircraft alt -2000", "(-1500 to 60000 ft)"},
      {"aircraft ias -50", "ias out of range: '-50' (0 to 450 kt)"},
      {"aircraft ias 1000", "(0 to 450 kt)"},
      {"aircraft vs 1e300", "vs out of range: '1e300' (-10000 to 10000 ft/min)"},
      {"aircraft vs -12000", "(-10000 to 10000 ft/min)"},
      {"aircraft magvar 1e300", "magvar out of range: '1e300' (-180 to 180 degrees)"},
      {"aircraft magvar -181", "(-180 to 180 degrees)"},
      {"aircraft ground_elevation 1e300", "ground_elevation out of range: '1e300' (-1500 to 30000 ft)"},
      {"aircraft ground_elevation -1501", "(-1500 to 30000 ft)"},
      {"aircraft wind_speed 1e300", "wind_speed out of range: '1e300' (0 to 250 kt)"},
      {"aircraft wind_speed -1", "(0 to 250 kt)"},
      {"aircraft lat 90.5", "lat out of range: '90.5' (-90 to 90 degrees)"},
      {"aircraft lat -1e300", "(-90 to 90 degrees)"},
      {"aircraft sim_rate 0.2", "sim_rate out of range: '0.2' (0.25 to 16 times)"},
      {"aircraft heading nan", "bad value 'nan'"},
      {"aircraft lon inf", "bad value 'inf'"},
      {"aircraft alt 0x100", "bad value '0x100'"},
      {"aircraft ias 250kt", "bad value '250kt'"},
      {"aircraft wind_dir 1e999", "bad value '1e999'"},
      {"aircraft bug 1.2.3", "bad value '1.2.3'"},
      {"aircraft alt 1,5", "bad value '1,5'"},
      {"aircraft magvar -", "bad value '-'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Script s;
    FileError e;
    const std::string text = std::string("tick 1\naircraft alt 5000\n# a comment\n") + c.line + "\ntick 1\n";
    ASSERT_FALSE(vyr::host::parse_script_text(text, "f.script", s, e));
    EXPECT_EQ(e.line, 4);
    EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
  }
}

TEST(DeskScript, AircraftValuesAtTheEndsOfTheirRangeAreTaken) {
  // The limits themselves belong to the range. The last two entries show accepted spellings: a
  // leading plus with an exponent, and a fraction without a leading zero. None of the lines ends
  // in a newline, so the last line of a script need not have one.
  const char* lines[] = {
      "aircraft alt -1500",         "aircraft alt 60000",         "aircraft ias 0",        "aircraft ias 450",
      "aircraft vs -10000",         "aircraft vs 10000",          "aircraft magvar -180",  "aircraft magvar 180",
      "aircraft ground_elevation -1500", "aircraft ground_elevation 30000", "aircraft wind_speed 0",
      "aircraft wind_speed 250",    "aircraft lat -90",           "aircraft lat 90",       "aircraft sim_rate 0.25",
      "aircraft sim_rate 16",       "aircraft alt +5e3",          "aircraft ias .5",
  };
  for (const char* line : lines) {
    Script s;
    FileError e;
    EXPECT_TRUE(vyr::host::parse_script_text(line, "f.script", s, e)) << e.message();
  }
}

// Headings, the heading bug and the wind direction wrap into 0..360, longitudes into -180..180,
// however many turns they are off; the value the script carries is the wrapped one.
TEST(DeskScript, DirectionsAndLongitudesWrapWhole) {
  struct Case {
    const char* line;
    double value;
  };
  // For example, -360045 is 1001 turns below 315, and 1e3 is two turns and 280 degrees. The two
  // ranges end differently: a heading of 360 becomes 0, but a longitude of 180 or -180 stays as it
  // is.
  const Case cases[] = {
      {"aircraft heading 360045", 45.0},  // 1000 turns and 45 degrees
      {"aircraft heading -360045", 315.0},
      {"aircraft heading 360", 0.0},
      {"aircraft bug -30", 330.0},
      {"aircraft bug 7.2e5", 0.0},
      {"aircraft wind_dir 1e3", 280.0},
      {"aircraft lon 360010", 10.0},
      {"aircraft lon -360010", -10.0},
      {"aircraft lon 190", -170.0},
      {"aircraft lon -190", 170.0},
      {"aircraft lon 180", 180.0},
      {"aircraft lon -180", -180.0},
      {"aircraft lon -122.308", -122.308},
  };
  for (const Case& c : cases) {
    Script s;
    FileError e;
    ASSERT_TRUE(vyr::host::parse_script_text(c.line, "f.script", s, e)) << c.line << ": " << e.message();
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_NEAR(s.commands[0].value, c.value, 1e-9) << c.line;
  }
  // A heading of 1e300 comes back as some heading, not as 1e300.
  Script s;
  FileError e;
  ASSERT_TRUE(vyr::host::parse_script_text("aircraft heading 1e300\naircraft lon -1e300\n", "f.script", s, e));
  // Neighbouring doubles near 1e300 lie much further apart than 360, so no particular direction
  // can be expected and just the range is checked. A heading must stay below 360, while a
  // longitude may equal 180.
  EXPECT_GE(s.commands[0].value, 0.0);
  EXPECT_LT(s.commands[0].value, 360.0);
  EXPECT_GE(s.commands[1].value, -180.0);
  EXPECT_LE(s.commands[1].value, 180.0);
}

}  // namespace

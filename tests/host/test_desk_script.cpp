// The desk host's script reader: every command, and refusals with line numbers.
#include <gtest/gtest.h>

#include "host/desk_script.h"

namespace {

using vyr::host::CompareOp;
using vyr::host::FileError;
using vyr::host::Script;
using vyr::host::ScriptCommand;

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
  ASSERT_EQ(s.commands.size(), 21u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, ScriptCommand::kTick);
  EXPECT_EQ(c[0].count, 18);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].kind, ScriptCommand::kClick);
  EXPECT_EQ(c[1].gauge.name, "MCU");
  EXPECT_EQ(c[1].x, 10);
  EXPECT_EQ(c[1].y, 20);
  EXPECT_EQ(c[1].mouse, vyr::kMouseLeftSingle);
  EXPECT_EQ(c[2].gauge.instance, 2);
  EXPECT_EQ(c[2].x, -1);
  EXPECT_EQ(c[2].mouse, vyr::kMouseRightSingle);
  EXPECT_TRUE(c[3].gauge.by_window);
  EXPECT_EQ(c[3].gauge.window, 4001u);
  EXPECT_EQ(c[4].id, 0x10163u);
  EXPECT_EQ(c[4].data, static_cast<uint32_t>(-5));
  EXPECT_EQ(c[5].data, 0u);
  EXPECT_EQ(c[6].kind, ScriptCommand::kSet);
  EXPECT_EQ(c[6].name, "vyr_lnav_clicked");
  EXPECT_EQ(c[6].value, 1.0);
  EXPECT_EQ(c[7].kind, ScriptCommand::kToken);
  EXPECT_EQ(c[7].id, 61u);
  EXPECT_EQ(c[7].value, 250.5);
  EXPECT_EQ(c[8].kind, ScriptCommand::kTokenClear);
  EXPECT_EQ(c[9].kind, ScriptCommand::kShow);
  EXPECT_EQ(c[10].kind, ScriptCommand::kHide);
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
  EXPECT_EQ(c[19].text, "HOLD PPOS");
  EXPECT_EQ(c[20].name, "text");
  EXPECT_EQ(c[20].text, "text and more");
}

TEST(DeskScript, RefusesUnknownCommandsAndBadArgumentsWithTheLine) {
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
  };
  for (const auto& c : cases) {
    Script s;
    FileError e;
    EXPECT_FALSE(vyr::host::parse_script_text(c.text, "t.script", s, e)) << c.text;
    EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.message();
    EXPECT_NE(e.reason.find(c.reason_part), std::string::npos) << c.text << " -> " << e.message();
    EXPECT_EQ(e.message().rfind("t.script:" + std::to_string(c.line) + ": ", 0), 0u) << e.message();
  }
}

TEST(DeskScript, Comparisons) {
  using vyr::host::compare_values;
  EXPECT_TRUE(compare_values(0.1 + 0.2, CompareOp::kEq, 0.3));
  EXPECT_FALSE(compare_values(1.0, CompareOp::kEq, 1.001));
  EXPECT_TRUE(compare_values(1.0, CompareOp::kNe, 1.001));
  EXPECT_TRUE(compare_values(0.3, CompareOp::kLe, 0.1 + 0.2));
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
  EXPECT_EQ(s.commands[0].id, 0u);
  EXPECT_EQ(s.commands[0].name, "panel.png");
  EXPECT_EQ(s.commands[1].kind, ScriptCommand::kAircraft);
  EXPECT_EQ(s.commands[1].name, "lat");
  EXPECT_EQ(s.commands[1].value, 47.45);
  const char* bad[] = {"aircraft speed 5\n", "aircraft lat 91\n", "aircraft paused 2\n", "aircraft sim_rate 100\n",
                       "windowshot main x.png\n", "windowshot 0 x/y.png\n", "aircraft lat\n"};
  for (const char* text : bad) {
    EXPECT_FALSE(vyr::host::parse_script_text(text, "s", s, e)) << text;
    EXPECT_EQ(e.line, 1) << text;
  }
}

}  // namespace

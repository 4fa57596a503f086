// [Lvars] bindings: the section syntax and every action, against the desk simulation's named
// variables.
#include <gtest/gtest.h>

#include "display/display_state.h"
#include "display/efis_controls.h"
#include "flightplan/route.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "frame/lvars.h"
#include "frame/server_gauge.h"
#include "guidance/fms_state.h"
#include "guidance/lnav_vnav.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

int lnav_toggles = 0;

class Lvars : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.install();
    server_toggle_lnav = [] {
      ++lnav_toggles;
      lnav_engaged = lnav_engaged ? 0 : 1;
    };
  }
  host::DeskSim sim;
  test::TempSim tmp;
};

TEST_F(Lvars, ParsesNameTriggerActionAndParameter) {
  read_aircraft_text(
      "ClimbIas=230\n"
      "[Lvars]\n"
      "L:Efis Range Knob=2,MapRange=40.9,reset=1\n"
      "; a comment\n"
      "\n"
      "L:Efis#Range#Knob=3 , MapRange = 80\n"
      "no comma here\n"
      "x,TcasOn=0\n"
      "ND_MODE=1, NDMapMode = 0\n"
      "[EndLvars]\n"
      "CruiseIas=260\n"
      "L:After=1,NDArcMode=0\n");
  ASSERT_EQ(lvar_binding_count, 3);
  EXPECT_EQ(lvar_bindings[1].name, "L:Efis Range Knob");
  EXPECT_EQ(lvar_bindings[1].trigger, 2);
  EXPECT_EQ(lvar_bindings[1].action, "MapRange");
  EXPECT_EQ(lvar_bindings[1].param, 40);
  EXPECT_EQ(lvar_bindings[2].name, "L:Efis Range Knob");  // '#' stands for a blank
  EXPECT_EQ(lvar_bindings[2].trigger, 3);
  EXPECT_EQ(lvar_bindings[2].param, 80);
  EXPECT_EQ(lvar_bindings[3].name, "ND_MODE");
  EXPECT_EQ(lvar_bindings[3].action, "NDMapMode");
  // Keys outside the section are settings again; inside they are not.
  EXPECT_EQ(climb_ias, 230);
  EXPECT_EQ(cruise_ias, 260);
}

// A trigger or parameter that is not written is 0; one written that holds no number makes the
// line no binding, never a binding at 0 or at the digits it begins with.
TEST_F(Lvars, ATriggerOrParameterThatIsNotANumberMakesNoBinding) {
  const struct {
    const char* line;
    bool bound;
    int32_t trigger;
    int32_t param;
  } cases[] = {
      {"L:K=2,MapRange=40", true, 2, 40},        {"L:K=1e1,MapRange=2.5e1", true, 10, 25},
      {"L:K=,MapRange=", true, 0, 0},            {"L:K,MapRange", true, 0, 0},
      {"L:K= 3 ,MapRange= 80", true, 3, 80},     {"L:K=2,MapRange=40.9", true, 2, 40},
      {"L:K=2x,MapRange=40", false, 0, 0},       {"L:K=abc,NDMapMode=0", false, 0, 0},
      {"L:K=0x2,MapRange=40", false, 0, 0},      {"L:K=2,MapRange=4o", false, 0, 0},
      {"L:K=nan,MapRange=40", false, 0, 0},      {"L:K=2,MapRange=inf", false, 0, 0},
      {"L:K=1.5,MapRange=40", false, 0, 0},      {"L:K=99999999999,MapRange=40", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    lvar_binding_count = 0;
    ASSERT_EQ(parse_lvar_line(c.line), c.bound);
    ASSERT_EQ(lvar_binding_count, c.bound ? 1 : 0);
    if (!c.bound) continue;
    EXPECT_EQ(lvar_bindings[1].trigger, c.trigger);
    EXPECT_EQ(lvar_bindings[1].param, c.param);
  }
}

// "L:X=abc" is no trigger of 0: the switch at 0 selects nothing, the one written binding does.
TEST_F(Lvars, ATriggerThatIsNotANumberNeverFires) {
  read_aircraft_text(
      "[Lvars]\n"
      "L:X=abc,NDPlanMode=0\n"
      "L:X=1,NDArcMode=0\n"
      "L:R=0k,MapRange=160\n"
      "[EndLvars]\n");
  ASSERT_EQ(lvar_binding_count, 1);
  set_nd_mode(3);
  b737nd_range = 20.0;
  sim.set_named("L:X", 0.0);
  sim.set_named("L:R", 0.0);
  apply_lvar_bindings();
  EXPECT_EQ(common_nd_mode, 3);
  EXPECT_EQ(b737nd_range, 20.0);
  sim.set_named("L:X", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(common_nd_mode, 1);
}

TEST_F(Lvars, AHundredthBindingIsIgnored) {
  std::string text = "[lvars]\n";
  for (int i = 1; i <= 100; ++i) text += "V" + std::to_string(i) + "=1,NDArcMode=0\n";
  text += "[endlvars]\n";
  read_aircraft_text(text);
  EXPECT_EQ(lvar_binding_count, 99);
  EXPECT_EQ(lvar_bindings[99].name, "V99");
  EXPECT_FALSE(parse_lvar_line("V100=1,NDArcMode=0"));
}

TEST_F(Lvars, MapRangeHoldsWhileTheTriggerMatches) {
  parse_lvar_line("KNOB=2,MapRange=40");
  sim.set_named("KNOB", 2.0);
  apply_lvar_bindings();
  EXPECT_EQ(b737nd_range, 40.0);
  EXPECT_EQ(md11nd_range, 40.0);
  b737nd_range = 20.0;
  apply_lvar_bindings();  // every update while it holds
  EXPECT_EQ(b737nd_range, 40.0);
  sim.set_named("KNOB", 3.0);
  b737nd_range = 20.0;
  apply_lvar_bindings();
  EXPECT_EQ(b737nd_range, 20.0);
}

TEST_F(Lvars, TwoBindingsOnOneSwitchSelectArcOrMap) {
  parse_lvar_line("SW=0,NDArcMode=0");
  parse_lvar_line("SW=1,NDMapMode=0");
  sim.set_named("SW", 0.0);
  apply_lvar_bindings();
  EXPECT_EQ(common_nd_mode, 1);
  sim.set_named("SW", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(common_nd_mode, 3);
  sim.set_named("SW", 3.0);
  apply_lvar_bindings();
  EXPECT_EQ(common_nd_mode, 3);
}

TEST_F(Lvars, EveryModeAction) {
  const struct {
    const char* action;
    int32_t mode;
  } cases[] = {{"NDCompassMode", 0}, {"NDArcMode", 1}, {"NDPlanMode", 2}, {"NDMapMode", 3},
               {"NDVorMode", 4},     {"NDAppMode", 5}, {"NDCtrMapMode", 6}};
  for (const auto& c : cases) {
    lvar_binding_count = 0;
    parse_lvar_line(std::string("M=5,") + c.action + "=0");
    sim.set_named("M", 5.0);
    set_nd_mode(c.mode == 3 ? 0 : 3);
    apply_lvar_bindings();
    EXPECT_EQ(common_nd_mode, c.mode) << c.action;
  }
}

TEST_F(Lvars, OverlaySwitchesActOnceOnAChange) {
  sim.create_named("vyr_nd_apt");  // the SERVER creates it
  parse_lvar_line("APT=0,DisplayApts=0");
  parse_lvar_line("NAV=0,DisplayNavs=0");
  parse_lvar_line("INT=0,DisplayInts=0");
  sim.set_named("APT", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(nd_airports_on, 1u);
  EXPECT_EQ(sim.named("vyr_nd_apt"), 1.0);
  nd_airports_on = 0;  // another control switched it off: a switch left at 1 does not fight it
  apply_lvar_bindings();
  EXPECT_EQ(nd_airports_on, 0u);
  // Any non-zero position is "on", passed on as 1.
  sim.set_named("NAV", 5.0);
  sim.set_named("INT", -1.0);
  apply_lvar_bindings();
  EXPECT_EQ(nd_navaids_on, 1u);
  EXPECT_EQ(nd_intersections_on, 1u);
  EXPECT_EQ(lvar_display_navs_last, 1u);
  sim.set_named("NAV", 0.0);
  apply_lvar_bindings();
  EXPECT_EQ(nd_navaids_on, 0u);
}

TEST_F(Lvars, BearingPointersAndTcas) {
  parse_lvar_line("P1=0,Vor1BrgPtr=0");
  parse_lvar_line("P2=0,Vor2BrgPtr=0");
  parse_lvar_line("TC=0,TcasOn=0");
  sim.set_named("P1", 2.0);
  sim.set_named("TC", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(md11nd_vor1_pointer_on, 1u);
  EXPECT_EQ(md11nd_vor2_pointer_on, 0u);
  EXPECT_EQ(nd_tcas_on, 1u);
  apply_lvar_bindings();
  EXPECT_EQ(nd_tcas_on, 1u);  // follows the switch, does not flip back and forth
  sim.set_named("TC", 0.0);
  apply_lvar_bindings();
  EXPECT_EQ(nd_tcas_on, 0u);
}

TEST_F(Lvars, LnavOnActsWhenTheSwitchMoves) {
  parse_lvar_line("LNAVSW=0,LnavOn=0");
  active_wpt_index = 1;
  sim.set_named("LNAVSW", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(lnav_toggles, 1);
  EXPECT_EQ(lnav_engaged, 1u);
  // The FMS disengages LNAV at the last waypoint; the switch left at 1 does not engage it again.
  lnav_engaged = 0;
  for (int i = 0; i < 3; ++i) apply_lvar_bindings();
  EXPECT_EQ(lnav_toggles, 1);
  // Moving the switch off while LNAV is already off toggles nothing; on again engages.
  sim.set_named("LNAVSW", 0.0);
  apply_lvar_bindings();
  EXPECT_EQ(lnav_toggles, 1);
  sim.set_named("LNAVSW", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(lnav_toggles, 2);
  EXPECT_EQ(lnav_engaged, 1u);
}

// The LNAV switch is set before there is a route: LNAV engages once the route is there, once;
// switching off disengages it.
TEST_F(Lvars, ASwitchSetBeforeARouteEngagesLnavWhenItCan) {
  server_toggle_lnav = toggle_lnav;
  parse_lvar_line("LNAVSW=0,LnavOn=0");
  active_wpt_index = 999;
  sim.set_named("LNAVSW", 1.0);
  for (int i = 0; i < 3; ++i) apply_lvar_bindings();
  EXPECT_EQ(lnav_engaged, 0u);  // nothing to fly to yet
  active_route_last = 2;
  active_wpt_index = 1;
  apply_lvar_bindings();
  EXPECT_EQ(lnav_engaged, 1u);
  // Disengaged by the FMS: the switch left on does not engage it again.
  toggle_lnav();
  for (int i = 0; i < 3; ++i) apply_lvar_bindings();
  EXPECT_EQ(lnav_engaged, 0u);
  // On again, then off: engaged, then disengaged.
  sim.set_named("LNAVSW", 0.0);
  apply_lvar_bindings();
  sim.set_named("LNAVSW", 1.0);
  apply_lvar_bindings();
  EXPECT_EQ(lnav_engaged, 1u);
  sim.set_named("LNAVSW", 0.0);
  apply_lvar_bindings();
  EXPECT_EQ(lnav_engaged, 0u);
}

TEST_F(Lvars, MissingVariablesReadZeroAndUnknownActionsDoNothing) {
  parse_lvar_line("NOPE=0,NDPlanMode=0");
  parse_lvar_line("NOPE=0,Explode=1");
  parse_lvar_line("NOPE=0,ndplanmode=0");
  set_nd_mode(3);
  apply_lvar_bindings();
  EXPECT_EQ(common_nd_mode, 2);
}

}  // namespace
}  // namespace vyr

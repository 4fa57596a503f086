/*
 * Checks the shared EFIS actions that step or set the range, mode, overlay and bearing-pointer
 * globals of the display families. An action works on several families at once, so the tests
 * snapshot the globals with ranges_now() and modes_now() and compare what moved and what stayed.
 * Range steps follow one ladder per family, some stopping at the ends and some wrapping, with
 * min_map_range gating part of the way down. Overlay and TCAS actions also write a named host
 * variable when a host is installed and the variable exists. Several tests expect the globals to
 * hold their start values on entry and do not set them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "display/efis_controls.h"
#include "frame/config.h"
#include "host/desk_sim.h"
#include "mfd/mfd_state.h"
#include "nd/nd_state.h"
#include "pfd/pfd_state.h"

namespace vyr {
namespace {

// Every range of every family, so a test can see that an action touched nothing else.
struct Ranges {
  // Expected values are given by position, so the field order here, in ranges_now() and in each
  // Ranges literal must stay the same. The defaulted comparison is exact, and a NaN stored in a
  // field would make it fail.
  double b737, efs50, p1000, p1000_tcas, md11, du1000, pl4, md80, c17;
  bool operator==(const Ranges&) const = default;
};

Ranges ranges_now() {
  return {b737nd_range, efs50_range, p1000mfd_range, p1000mfd_tcas_range, md11nd_range,
          du1000_range, pl4mfd_range, md80_range,    c17mfd_range};
}

struct Modes {
  // Positional like Ranges. The nav source and the radius are included because a mode step can
  // change them without changing the mode itself.
  int32_t b737, efs50, efs50_src;
  uint32_t du1000, pl4, md80, md11;
  int32_t pl4_radius;
  bool operator==(const Modes&) const = default;
};

Modes modes_now() {
  return {b737nd_mode, efs50_mode, efs50_nav_source, du1000_mode,
          pl4mfd_mode, md80_mode,  md11nd_mode,      pl4mfd_radius_px};
}

std::string seq_text(const std::vector<double>& v) {
  std::string s;
  for (double d : v) s += std::to_string(d) + " ";
  return s;
}

// Steps one family's range n times from a start value and returns the values after each step.
std::vector<double> walk(double* range, double start, int steps, void (*step)()) {
  *range = start;
  std::vector<double> out;
  // Each step moves the other families too; only the one behind the pointer is read, so rows of
  // different families do not disturb each other's result.
  for (int i = 0; i < steps; ++i) {
    step();
    out.push_back(*range);
  }
  return out;
}

struct LadderWalk {
  // The length of after_each_step is also the number of steps taken. A repeated last value proves
  // that the ladder stops there, and a jump back to the other end proves that it wraps.
  const char* family;
  double* range;
  double min_range;
  double start;
  std::vector<double> after_each_step;
};

TEST(EfisRangeDown, EveryFamilyWalksItsLadderAndStopsOrWraps) {
  // The gate works differently by family. The B737 reaches 0.5 with a minimum of 0.5 but stops at
  // 1 with 0.25. The C-17 goes from 10 to 5 despite a minimum of 10 and stops there. The wrapping
  // families run below the minimum as if it were not set.
  const LadderWalk walks[] = {
      {"b737 gated at 10", &b737nd_range, 10, 320, {160, 80, 40, 20, 10, 10}},
      {"b737 gated at 5", &b737nd_range, 5, 20, {10, 5, 5}},
      {"b737 to 0.5", &b737nd_range, 0.5, 10, {5, 2.5, 1, 0.5, 0.5}},
      {"b737 0.25 stops at 1", &b737nd_range, 0.25, 10, {5, 2.5, 1, 1}},
      {"md80 gated at 10", &md80_range, 10, 320, {160, 80, 40, 20, 10, 10}},
      {"md80 to 0.5", &md80_range, 0.5, 5, {2.5, 1, 0.5, 0.5}},
      {"md11 from 640", &md11nd_range, 10, 640, {320, 160, 80, 40, 20, 10, 10}},
      {"md11 to 0.5", &md11nd_range, 0.5, 10, {5, 2.5, 1, 0.5, 0.5}},
      {"c17 10 to 5 ungated", &c17mfd_range, 10, 320, {160, 80, 40, 20, 10, 5, 5}},
      {"c17 to 0.5", &c17mfd_range, 0.5, 5, {2.5, 1, 0.5, 0.5}},
      {"c17 gated at 1", &c17mfd_range, 1, 5, {2.5, 1, 1}},
      {"du1000 gated at 15", &du1000_range, 15, 240, {120, 60, 30, 15, 15}},
      {"du1000 gated at 10", &du1000_range, 10, 15, {10, 10}},
      {"du1000 to 0.25", &du1000_range, 0.25, 15, {10, 5, 2.5, 1, 0.5, 0.25, 0.25}},
      {"du1000 to 0.05", &du1000_range, 0.05, 0.5, {0.25, 0.125, 0.05, 0.05}},
      {"efs50 wraps", &efs50_range, 10, 160, {80, 40, 25, 12.5, 5, 2.5, 1, 0.5, 160, 80}},
      {"p1000 map wraps", &p1000mfd_range, 10, 160, {80, 40, 25, 12.5, 5, 2.5, 1, 0.5, 160}},
      {"pl4 wraps", &pl4mfd_range, 160, 320, {160, 80, 40, 20, 10, 5, 320, 160}},
  };
  for (const auto& w : walks) {
    // The minimum has to be in place before the walk, because the step reads it from the global.
    min_map_range = w.min_range;
    const auto got = walk(w.range, w.start, static_cast<int>(w.after_each_step.size()), decrement_nd_range);
    EXPECT_EQ(got, w.after_each_step) << w.family << ": " << seq_text(got);
  }
}

TEST(EfisRangeUp, EveryFamilyWalksItsLadderAndStopsOrWraps) {
  // These rows start below the minimum of 10 and still climb. Only the MD-11 goes on to 640; the
  // EFS-50 and P1000 use 12.5 and 25 where the B737 has 10 and 20.
  const LadderWalk walks[] = {
      {"b737", &b737nd_range, 10, 0.5, {1, 2.5, 5, 10, 20, 40, 80, 160, 320, 320}},
      {"md80", &md80_range, 10, 0.5, {1, 2.5, 5, 10, 20, 40, 80, 160, 320, 320}},
      {"md11", &md11nd_range, 10, 0.5, {1, 2.5, 5, 10, 20, 40, 80, 160, 320, 640, 640}},
      {"c17", &c17mfd_range, 10, 0.5, {1, 2.5, 5, 10, 20, 40, 80, 160, 320, 320}},
      {"du1000", &du1000_range, 10, 0.05,
       {0.125, 0.25, 0.5, 1, 2.5, 5, 10, 15, 30, 60, 120, 240, 240}},
      {"efs50", &efs50_range, 10, 0.5, {1, 2.5, 5, 12.5, 25, 40, 80, 160, 0.5, 1}},
      {"p1000 map", &p1000mfd_range, 10, 0.5, {1, 2.5, 5, 12.5, 25, 40, 80, 160, 0.5}},
      {"pl4", &pl4mfd_range, 10, 5, {10, 20, 40, 80, 160, 320, 5, 10}},
  };
  for (const auto& w : walks) {
    min_map_range = w.min_range;
    const auto got = walk(w.range, w.start, static_cast<int>(w.after_each_step.size()), increment_nd_range);
    EXPECT_EQ(got, w.after_each_step) << w.family << ": " << seq_text(got);
  }
}

TEST(EfisRange, GatesDoNotApplyGoingUp) {
  // The gate only limits the way down: a small range set from outside still climbs the ladder.
  min_map_range = 10;
  b737nd_range = 1;
  du1000_range = 0.125;
  increment_nd_range();
  EXPECT_EQ(b737nd_range, 2.5);
  EXPECT_EQ(du1000_range, 0.25);
}

TEST(EfisRange, OneStepMovesEveryFamilyTogether) {
  const Ranges before = ranges_now();
  // Pins the start values that the traces below depend on, in the field order of Ranges.
  EXPECT_EQ(before, (Ranges{10, 12.5, 12.5, 12.5, 80, 60, 40, 20, 80}));
  decrement_nd_range();
  // The TCAS-window range is not stepped while TCAS is off.
  EXPECT_EQ(ranges_now(), (Ranges{10, 5, 5, 12.5, 40, 30, 20, 10, 40}));
  // Two steps up from the lowered values: the B737 goes 10, 20, 40 and the EFS-50 5, 12.5, 25. The
  // B737 ends higher than a mirrored path would give, because the gate held it at 10 on the way
  // down.
  increment_nd_range();
  increment_nd_range();
  EXPECT_EQ(ranges_now(), (Ranges{40, 25, 25, 12.5, 160, 120, 80, 40, 160}));
}

TEST(EfisRange, OffLadderValuesStayOnStoppingLaddersAndWrapOnTheOthers) {
  struct Case {
    const char* family;
    double* range;
    double start;
    double down, up;
  } cases[] = {
      // From 10 up the whole-number part decides, so 10.7 goes up to 20 and stays going down.
      {"b737 10.7", &b737nd_range, 10.7, 10.7, 20},
      {"b737 7", &b737nd_range, 7, 7, 7},
      {"b737 160.9", &b737nd_range, 160.9, 160.9, 320},
      {"md80 40.5", &md80_range, 40.5, 40.5, 80},
      {"md11 10.7", &md11nd_range, 10.7, 10.7, 10.7},
      {"c17 33", &c17mfd_range, 33, 33, 33},
      {"du1000 15.5", &du1000_range, 15.5, 15.5, 30},
      {"du1000 10.5", &du1000_range, 10.5, 10.5, 10.5},
      {"pl4 25", &pl4mfd_range, 25, 25, 25},
      {"efs50 33", &efs50_range, 33, 160, 0.5},
      {"p1000 33", &p1000mfd_range, 33, 160, 0.5},
  };
  for (const auto& c : cases) {
    *c.range = c.start;
    decrement_nd_range();
    EXPECT_EQ(*c.range, c.down) << c.family << " down";
    *c.range = c.start;
    // The start value is put back first, so the up step is judged on its own and not after the
    // down step.
    increment_nd_range();
    EXPECT_EQ(*c.range, c.up) << c.family << " up";
  }
}

TEST(EfisRange, P1000StepsItsTcasWindowRangeWhileTheWindowIsShown) {
  nd_tcas_on = 1;
  draw_tcas_window_on_p1000mfd = 1;
  p1000mfd_range = 40;
  // The window has its own ladder of four rungs, 40, 25, 12.5 and 5, which wraps both ways.
  // Starting at 40, the fourth step down comes back to 40.
  const auto down = walk(&p1000mfd_tcas_range, 40, 5, decrement_nd_range);
  EXPECT_EQ(down, (std::vector<double>{25, 12.5, 5, 40, 25})) << seq_text(down);
  const auto up = walk(&p1000mfd_tcas_range, 5, 5, increment_nd_range);
  EXPECT_EQ(up, (std::vector<double>{12.5, 25, 40, 5, 12.5})) << seq_text(up);
  // 160 and 80 step down into the window's ladder.
  const auto from160 = walk(&p1000mfd_tcas_range, 160, 2, decrement_nd_range);
  EXPECT_EQ(from160, (std::vector<double>{80, 40}));
  EXPECT_EQ(p1000mfd_range, 40);  // the map range rests meanwhile
}

TEST(EfisRange, P1000StepsItsMapRangeWhenTheWindowIsNotShown) {
  // The window counts as shown only when both TCAS and its setting are on. With either missing the
  // step goes to the map range, 40 to 25, and the window's 25 stays.
  const struct { uint32_t tcas; int32_t window; } cases[] = {{0, 1}, {1, 0}, {0, 0}};
  for (const auto& c : cases) {
    nd_tcas_on = c.tcas;
    draw_tcas_window_on_p1000mfd = c.window;
    p1000mfd_range = 40;
    p1000mfd_tcas_range = 25;
    decrement_nd_range();
    EXPECT_EQ(p1000mfd_range, 25) << c.tcas << c.window;
    EXPECT_EQ(p1000mfd_tcas_range, 25) << c.tcas << c.window;
  }
}

TEST(EfisRange, P1000IsLeftAloneWhileItsOwnControlPanelIsDrawn) {
  // This flag freezes both P1000 ranges. The test first steps with TCAS off and then with it on,
  // so both possible targets are covered.
  p1000mfd_cntr_active = 1;
  p1000mfd_range = 40;
  p1000mfd_tcas_range = 25;
  decrement_nd_range();
  increment_nd_range();
  increment_nd_range();
  EXPECT_EQ(p1000mfd_range, 40);
  nd_tcas_on = 1;
  increment_nd_range();
  EXPECT_EQ(p1000mfd_tcas_range, 25);
  EXPECT_EQ(efs50_range, 40);  // 12.5 -> 5 -> 12.5 -> 25 -> 40: the other families moved
}

TEST(EfisSetRange, SetsEveryFamilyOffTheLadder) {
  set_nd_range(33.3);
  // One value goes to the families unchanged, with no rounding to a rung and no gate. The fourth
  // field, the TCAS-window range, keeps its 12.5 because TCAS is off.
  EXPECT_EQ(ranges_now(), (Ranges{33.3, 33.3, 33.3, 12.5, 33.3, 33.3, 33.3, 33.3, 33.3}));
  // With the P1000 TCAS window shown it takes the window's range instead of the map range.
  nd_tcas_on = 1;
  // Depends on draw_tcas_window_on_p1000mfd being on at entry: only the TCAS flag is set here, and
  // the window setting is switched off further down.
  set_nd_range(40);
  EXPECT_EQ(p1000mfd_tcas_range, 40);
  EXPECT_EQ(p1000mfd_range, 33.3);
  EXPECT_EQ(b737nd_range, 40);
  // Without the setting the map range is set even while TCAS is on.
  draw_tcas_window_on_p1000mfd = 0;
  set_nd_range(5);
  EXPECT_EQ(p1000mfd_range, 5);
  EXPECT_EQ(p1000mfd_tcas_range, 40);
}

TEST(EfisSetRange, IgnoresARangeThatIsNotAPositiveNumber) {
  const double bad[] = {0.0, -0.0, -40.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity()};
  // The snapshot must match in full after each bad value. A stored NaN would show as well, since
  // NaN equals nothing.
  const Ranges before = ranges_now();
  for (double r : bad) {
    set_nd_range(r);
    EXPECT_EQ(ranges_now(), before) << r;
  }
  // With TCAS on, the P1000 range goes to another variable, so the refusal is checked on that path
  // too.
  nd_tcas_on = 1;
  set_nd_range(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(ranges_now(), before);
  // The smallest positive value is still a range.
  set_nd_range(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(b737nd_range, std::numeric_limits<double>::denorm_min());
}

TEST(EfisSetRange, HugeOffLadderRangeStaysPutOnTheStoppingLadders) {
  // 1e300 fits no integer type, and converting it to one is undefined in C++, so the whole-number
  // matching has to cope with such values without a bare conversion. The value must come through
  // both steps unchanged.
  set_nd_range(1e300);
  decrement_nd_range();
  increment_nd_range();
  EXPECT_EQ(b737nd_range, 1e300);
  EXPECT_EQ(du1000_range, 1e300);
  EXPECT_EQ(md80_range, 1e300);
  EXPECT_EQ(efs50_range, 0.5);  // wrapped: 160 going down, then 0.5 going up
}

// --- mode steps -------------------------------------------------------------------------------

TEST(EfisModeStep, B737WalksOneToSevenAndStopsAtBothEnds) {
  std::vector<int32_t> got;
  // Seven steps from mode 1 make six moves and one attempt past the end, which has to leave 7 in
  // place. The loop below does the same in the other direction.
  for (int i = 0; i < 7; ++i) {
    increment_nd_mode(kNdSelectB737);
    got.push_back(b737nd_mode);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 7}));
  got.clear();
  for (int i = 0; i < 7; ++i) {
    decrement_nd_mode(kNdSelectB737);
    got.push_back(b737nd_mode);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{6, 5, 4, 3, 2, 1, 1}));
}

// The step order is 0, 1, 3, 2, not numeric order: plan is stored as 2 but lies beyond map, stored
// as 3. Both ends stop, as the repeated last value shows.
TEST(EfisModeStep, RoseArcMapPlanOrderOfDu1000AndMd80) {
  struct Family { int32_t selector; uint32_t* mode; } families[] = {
      {kNdSelectDu1000, &du1000_mode}, {kNdSelectMd80, &md80_mode}};
  for (const auto& f : families) {
    *f.mode = 0;
    std::vector<uint32_t> up, down;
    for (int i = 0; i < 4; ++i) {
      increment_nd_mode(f.selector);
      up.push_back(*f.mode);
    }
    for (int i = 0; i < 4; ++i) {
      decrement_nd_mode(f.selector);
      down.push_back(*f.mode);
    }
    EXPECT_EQ(up, (std::vector<uint32_t>{1, 3, 2, 2})) << f.selector;
    EXPECT_EQ(down, (std::vector<uint32_t>{3, 1, 0, 0})) << f.selector;
  }
}

TEST(EfisModeStep, ProLine4WrapsAndSetsItsRadius) {
  // Going up the modes run 0, 3, 1, 2 and back to 0. Entering 3 sets the radius to 140 and
  // entering 2 sets it to 70, whichever direction the step came from; entering 0 or 1 leaves it.
  struct Case { uint32_t from; bool up; uint32_t to; int32_t radius; } cases[] = {
      {0, true, 3, 140}, {3, true, 1, 99}, {1, true, 2, 70}, {2, true, 0, 99},
      {0, false, 2, 70}, {2, false, 1, 99}, {1, false, 3, 140}, {3, false, 0, 99},
  };
  for (const auto& c : cases) {
    pl4mfd_mode = c.from;
    pl4mfd_radius_px = 99;  // 99: the step leaves the radius alone
    if (c.up) increment_nd_mode(kNdSelectPl4mfd); else decrement_nd_mode(kNdSelectPl4mfd);
    EXPECT_EQ(pl4mfd_mode, c.to) << c.from << (c.up ? " up" : " down");
    EXPECT_EQ(pl4mfd_radius_px, c.radius) << c.from << (c.up ? " up" : " down");
  }
}

TEST(EfisModeStep, Efs50UsesTheNavSourceBeyondItsLastSectorMode) {
  // The step from 6 to 7 leaves the source at 1. Only a further step up, taken at 7, moves the
  // source to 2, so mode and source never change in the same step here.
  efs50_mode = 6;
  increment_nd_mode(kNdSelectEfs50);
  EXPECT_EQ(efs50_mode, 7);
  EXPECT_EQ(efs50_nav_source, 1);
  // At 7 the knob switches the source to FMS; once there it does nothing more.
  increment_nd_mode(kNdSelectAll);
  EXPECT_EQ(efs50_mode, 7);
  EXPECT_EQ(efs50_nav_source, 2);
  increment_nd_mode(kNdSelectAll);
  EXPECT_EQ(efs50_mode, 7);
  EXPECT_EQ(efs50_nav_source, 2);
  // Down: the source returns to NAV first, then the mode steps down to 1 and stops.
  decrement_nd_mode(kNdSelectEfs50);
  EXPECT_EQ(efs50_mode, 7);
  EXPECT_EQ(efs50_nav_source, 1);
  // With the source back at 1 the mode walks down on its own, and the seventh step shows the stop
  // at 1.
  std::vector<int32_t> got;
  for (int i = 0; i < 7; ++i) {
    decrement_nd_mode(kNdSelectEfs50);
    got.push_back(efs50_mode);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{6, 5, 4, 3, 2, 1, 1}));
  // The TCAS ring mode 8 also counts as beyond the sector modes.
  efs50_mode = 8;
  // The mode has to stay 8 while the source moves from 1 to 2: a numeric step would leave the ring
  // mode.
  increment_nd_mode(kNdSelectEfs50);
  EXPECT_EQ(efs50_mode, 8);
  EXPECT_EQ(efs50_nav_source, 2);
}

TEST(EfisModeStep, SelectorPicksOneFamilyOrAll) {
  const Modes start = modes_now();
  EXPECT_EQ(start, (Modes{1, 1, 1, 0, 3, 3, 3, 140}));
  struct Case { int32_t selector; Modes after_up; } cases[] = {
      {kNdSelectAll, {2, 2, 1, 1, 1, 2, 3, 140}},
      {kNdSelectB737, {2, 1, 1, 0, 3, 3, 3, 140}},
      {kNdSelectEfs50, {1, 2, 1, 0, 3, 3, 3, 140}},
      {kNdSelectDu1000, {1, 1, 1, 1, 3, 3, 3, 140}},
      {kNdSelectPl4mfd, {1, 1, 1, 0, 1, 3, 3, 140}},
      {kNdSelectMd80, {1, 1, 1, 0, 3, 2, 3, 140}},
      // Any other selector changes nothing; the MD-11 has no mode step here.
      {1, start}, {3, start}, {9, start}, {13, start}, {-1, start},
  };
  for (const auto& c : cases) {
    // The full start state is rewritten for each selector, so a row does not depend on what the
    // row before it left behind.
    b737nd_mode = 1; efs50_mode = 1; efs50_nav_source = 1; du1000_mode = 0;
    pl4mfd_mode = 3; md80_mode = 3; md11nd_mode = 3; pl4mfd_radius_px = 140;
    increment_nd_mode(c.selector);
    EXPECT_EQ(modes_now(), c.after_up) << "selector " << c.selector;
    decrement_nd_mode(c.selector);
    if (c.selector != kNdSelectPl4mfd) {
      // Back where it started (the Pro Line 4 keeps the radius its up step set).
      EXPECT_EQ(modes_now(), start) << "selector " << c.selector << " up and down";
    }
  }
}

TEST(EfisModeStep, OutOfRangeModeIsNotStepped) {
  b737nd_mode = 9;
  increment_nd_mode(kNdSelectB737);
  EXPECT_EQ(b737nd_mode, 9);
  decrement_nd_mode(kNdSelectB737);
  EXPECT_EQ(b737nd_mode, 9);
  pl4mfd_mode = 7;
  du1000_mode = 7;
  increment_nd_mode(kNdSelectAll);
  decrement_nd_mode(kNdSelectAll);
  EXPECT_EQ(pl4mfd_mode, 7u);
  EXPECT_EQ(du1000_mode, 7u);
}

// --- common mode switch -----------------------------------------------------------------------

TEST(EfisSetMode, CommonModesSetEachFamily) {
  // '-1' in the table: that family keeps its mode (the start values are all distinct markers).
  struct Case { uint32_t mode; int32_t b737, efs50, du1000, pl4, md80, md11; } cases[] = {
      {0, 1, 1, 0, 0, 0, -1}, {1, 3, 4, 1, 1, 1, -1}, {2, 7, 7, 2, 2, 2, 2},
      {3, 5, 5, 3, 3, 3, 3},  {4, 2, 2, -1, -1, -1, 4}, {5, 4, -1, -1, -1, -1, 5},
      {6, 6, -1, -1, -1, -1, -1},
  };
  // 77 is no mode in the table, so a family that should keep its mode is told apart from one set
  // to a value it already had.
  constexpr int32_t kMark = 77;
  for (const auto& c : cases) {
    b737nd_mode = kMark; efs50_mode = kMark; du1000_mode = kMark; pl4mfd_mode = kMark;
    md80_mode = kMark; md11nd_mode = kMark; pl4mfd_radius_px = 99;
    set_nd_mode(c.mode);
    // Turns a table entry into the expected global: -1 means the marker must still be there,
    // anything else is the new mode. For mode 4 the DU1000 must still read 77 while the MD-11
    // reads 4.
    auto want = [&](int32_t v) { return v < 0 ? kMark : v; };
    EXPECT_EQ(b737nd_mode, want(c.b737)) << c.mode;
    EXPECT_EQ(efs50_mode, want(c.efs50)) << c.mode;
    EXPECT_EQ(du1000_mode, static_cast<uint32_t>(want(c.du1000))) << c.mode;
    EXPECT_EQ(pl4mfd_mode, static_cast<uint32_t>(want(c.pl4))) << c.mode;
    EXPECT_EQ(md80_mode, static_cast<uint32_t>(want(c.md80))) << c.mode;
    EXPECT_EQ(md11nd_mode, static_cast<uint32_t>(want(c.md11))) << c.mode;
    EXPECT_EQ(common_nd_mode, static_cast<int32_t>(c.mode));
    EXPECT_EQ(pl4mfd_radius_px, 99) << "the common switch changes only the format";
    // Modes 0 to 6 must not reach the TCAS toggle, which belongs to mode 7.
    EXPECT_EQ(nd_tcas_on, 0u);
  }
}

// Mode 7 is an action rather than a format: it is stored, flips TCAS and sends the EFS-50 to its
// ring mode, while the B737 stays at 1. The second call passes the same 7 and must act again, so
// an unchanged mode may not be skipped.
TEST(EfisSetMode, SevenTogglesTcas) {
  efs50_mode = 3;
  set_nd_mode(7);
  EXPECT_EQ(common_nd_mode, 7);
  EXPECT_EQ(nd_tcas_on, 1u);
  EXPECT_EQ(efs50_mode, 8);
  EXPECT_EQ(b737nd_mode, 1);
  set_nd_mode(7);
  EXPECT_EQ(nd_tcas_on, 0u);
  EXPECT_EQ(efs50_mode, 3);
}

TEST(EfisSetMode, AModeAboveSevenIsStoredAndSelectsNothing) {
  // The stored value is the same 32 bits read as signed: 0x80000000 becomes INT32_MIN and
  // 0xFFFFFFFF becomes -1.
  struct Case { uint32_t mode; int32_t stored; } cases[] = {
      {8u, 8}, {9u, 9}, {255u, 255}, {0x80000000u, INT32_MIN}, {0xFFFFFFFFu, -1},
  };
  set_nd_mode(1);
  const Modes before = modes_now();
  for (const Case& c : cases) {
    // Back to 1 before each call, so the stored value can only come from the call being checked.
    common_nd_mode = 1;
    set_nd_mode(c.mode);
    EXPECT_EQ(modes_now(), before) << c.mode;
    EXPECT_EQ(common_nd_mode, c.stored) << c.mode;
    EXPECT_EQ(nd_tcas_on, 0u) << c.mode;
  }
  // The next common mode is remembered over it.
  set_nd_mode(3);
  EXPECT_EQ(common_nd_mode, 3);
}

// --- TCAS, overlays and flags -----------------------------------------------------------------

TEST(EfisTcas, Efs50EntersItsRingModeAndReturnsToTheSavedMode) {
  efs50_mode = 3;
  toggle_nd_tcas();
  EXPECT_EQ(nd_tcas_on, 1u);
  EXPECT_EQ(efs50_mode, 8);
  // The mode is saved on the way into 8. The second toggle reads it back, which is why 3 returns
  // and not a fixed default.
  EXPECT_EQ(efs50_mode_before_tcas, 3);
  toggle_nd_tcas();
  EXPECT_EQ(nd_tcas_on, 0u);
  EXPECT_EQ(efs50_mode, 3);
}

// The EFS-50 side of the toggle looks at its own mode, not at the TCAS flag. The flag and ring
// mode 8 can therefore come apart once another action changes the mode in between.
TEST(EfisTcas, ModeChangedWhileTcasIsOnIsSavedByTheNextToggle) {
  efs50_mode = 5;
  toggle_nd_tcas();
  set_nd_mode(0);  // the common switch moves the EHSI out of the ring mode
  EXPECT_EQ(efs50_mode, 1);
  toggle_nd_tcas();  // TCAS off: the EHSI is not in mode 8, so this saves 1 and enters 8
  EXPECT_EQ(nd_tcas_on, 0u);
  EXPECT_EQ(efs50_mode, 8);
  EXPECT_EQ(efs50_mode_before_tcas, 1);
}

TEST(EfisTcas, AnyNonZeroFlagTogglesToZero) {
  nd_tcas_on = 5;
  toggle_nd_tcas();
  EXPECT_EQ(nd_tcas_on, 0u);
}

// Describes one overlay so that the same checks can run on each. The name is also the host
// variable that the overlay's actions write, and the pointers lead to the live globals, so writing
// through a const entry still changes them.
struct OverlayFlags {
  const char* name;
  uint32_t* master;
  std::vector<uint32_t*> copies;
  void (*toggle)();
  void (*set)(int32_t);
  uint32_t* lvar_last;
};

// Tests use the positions as well: entry 0 is airports, 1 navaids, 2 intersections.
std::vector<OverlayFlags> overlays() {
  return {
      {"vyr_nd_apt", &nd_airports_on,
       {&du1000_airports_on, &md11nd_airports_on, &p1000mfd_airports_on, &pl4mfd_airports_on,
        &md80_airports_on},
       toggle_nd_airports, set_nd_airports, &lvar_display_apts_last},
      {"vyr_nd_nav", &nd_navaids_on,
       {&du1000_navaids_on, &md11nd_navaids_on, &p1000mfd_navaids_on, &pl4mfd_navaids_on,
        &md80_navaids_on},
       toggle_nd_navaids, set_nd_navaids, &lvar_display_navs_last},
      {"vyr_nd_int", &nd_intersections_on,
       {&du1000_intersections_on, &md11nd_intersections_on, &p1000mfd_intersections_on,
        &pl4mfd_intersections_on, &md80_intersections_on},
       toggle_nd_intersections, set_nd_intersections, &lvar_display_ints_last},
  };
}

TEST(EfisOverlay, ToggleInvertsMasterAndEveryCopyEachByItself) {
  for (const auto& o : overlays()) {
    *o.master = 1;
    // The copies start as 0, 3, 0, 3, 0 and must end as 1, 0, 1, 0, 1. A toggle that handed the
    // master's new value to the copies would give five zeros.
    for (size_t i = 0; i < o.copies.size(); ++i) *o.copies[i] = (i % 2 == 0) ? 0 : 3;
    o.toggle();
    EXPECT_EQ(*o.master, 0u) << o.name;
    for (size_t i = 0; i < o.copies.size(); ++i)
      EXPECT_EQ(*o.copies[i], (i % 2 == 0) ? 1u : 0u) << o.name << " copy " << i;
    EXPECT_EQ(*o.lvar_last, 0u) << o.name << ": a toggle keeps the [Lvars] last value";
    o.toggle();
    EXPECT_EQ(*o.master, 1u) << o.name;
  }
}

TEST(EfisOverlay, ToggleTouchesOnlyItsOwnOverlay) {
  auto all = overlays();
  // Only the airports are toggled; the other two overlays are expected at their start value of 0,
  // which the test does not set itself.
  all[0].toggle();
  EXPECT_EQ(*all[0].master, 1u);
  EXPECT_EQ(*all[1].master, 0u);
  EXPECT_EQ(*all[2].master, 0u);
  for (uint32_t* c : all[1].copies) EXPECT_EQ(*c, 0u);
}

TEST(EfisOverlay, SetGivesMasterCopiesAndLastValueTheValue) {
  for (const auto& o : overlays()) {
    // The copies are raised to 1 first, otherwise set(0) could do nothing and still pass.
    for (uint32_t* c : o.copies) *c = 1;
    o.set(0);
    EXPECT_EQ(*o.master, 0u) << o.name;
    for (uint32_t* c : o.copies) EXPECT_EQ(*c, 0u) << o.name;
    o.set(1);
    EXPECT_EQ(*o.master, 1u) << o.name;
    for (uint32_t* c : o.copies) EXPECT_EQ(*c, 1u) << o.name;
    EXPECT_EQ(*o.lvar_last, 1u) << o.name;
  }
}

TEST(EfisFlags, BoundariesVorAdfAndBearingPointers) {
  md80_boundaries_on = 0;
  // The two toggles read 7 differently. This one turns on whatever is not 1, so 7 becomes 1;
  // toggle_boundaries() below turns off whatever is not 0, so 7 becomes 0.
  nd_boundaries_on = 7;  // not 1: the panels' toggle turns it on, and the MD-80 follows
  toggle_nd_boundaries();
  EXPECT_EQ(nd_boundaries_on, 1u);
  EXPECT_EQ(md80_boundaries_on, 1u);
  toggle_nd_boundaries();
  EXPECT_EQ(nd_boundaries_on, 0u);
  EXPECT_EQ(md80_boundaries_on, 0u);
  // The BDRY gauge's toggle leaves the MD-80 alone.
  toggle_boundaries();
  EXPECT_EQ(nd_boundaries_on, 1u);
  EXPECT_EQ(md80_boundaries_on, 0u);
  nd_boundaries_on = 7;
  toggle_boundaries();
  EXPECT_EQ(nd_boundaries_on, 0u);

  toggle_nd_vor_adf();
  EXPECT_EQ(b737nd_vor_adf_on, 1u);
  toggle_nd_vor_adf();
  EXPECT_EQ(b737nd_vor_adf_on, 0u);

  // A pointer set stores the value twice, in the display flag and in that pointer's last value.
  set_vor1_bearing_pointer(1);
  EXPECT_EQ(md11nd_vor1_pointer_on, 1u);
  EXPECT_EQ(lvar_vor1_pointer_last, 1u);
  EXPECT_EQ(md11nd_vor2_pointer_on, 0u);
  set_vor2_bearing_pointer(1);
  // Pointer 1 is cleared while pointer 2 is on, so the checks below show that the two do not share
  // state.
  set_vor1_bearing_pointer(0);
  EXPECT_EQ(md11nd_vor1_pointer_on, 0u);
  EXPECT_EQ(lvar_vor1_pointer_last, 0u);
  EXPECT_EQ(md11nd_vor2_pointer_on, 1u);
  EXPECT_EQ(lvar_vor2_pointer_last, 1u);
}

// --- named-variable writes through the host -------------------------------------------------

// The desk host with the overlay variables created, as the SERVER gauge creates them.
struct HostWithOverlayVars {
  // The host lives as long as this object, so a test keeps it as a local for its whole body.
  host::DeskSim sim;
  HostWithOverlayVars() {
    sim.install();
    for (const char* name : {"vyr_nd_apt", "vyr_nd_nav", "vyr_nd_int", "vyr_nd_tcas"})
      sim.create_named(name, -1.0);  // -1: not written yet
  }
};

TEST(EfisPanelVars, AirportToggleWritesTheMasterNotTheCopies) {
  HostWithOverlayVars h;
  // Master and copy start opposite, so after the toggle they are 0 and 1. The variable reading 0
  // proves that it was written from the master.
  nd_airports_on = 1;
  md80_airports_on = 0;
  toggle_nd_airports();
  EXPECT_EQ(nd_airports_on, 0u);
  EXPECT_EQ(md80_airports_on, 1u);
  EXPECT_EQ(h.sim.named("vyr_nd_apt"), 0.0);
  EXPECT_EQ(h.sim.named("vyr_nd_nav"), -1.0);
}

TEST(EfisPanelVars, EveryOverlayActionWritesItsOwnVariable) {
  HostWithOverlayVars h;
  // The masters start at 0, so the first toggle writes 1 and the second 0. After the loop the TCAS
  // variable still holds -1, which shows that no overlay action writes it.
  for (const auto& o : overlays()) {
    o.toggle();
    EXPECT_EQ(h.sim.named(o.name), 1.0) << o.name;
    o.toggle();
    EXPECT_EQ(h.sim.named(o.name), 0.0) << o.name;
    o.set(1);
    EXPECT_EQ(h.sim.named(o.name), 1.0) << o.name;
    o.set(0);
    EXPECT_EQ(h.sim.named(o.name), 0.0) << o.name;
  }
  EXPECT_EQ(h.sim.named("vyr_nd_tcas"), -1.0);
  toggle_nd_tcas();
  EXPECT_EQ(h.sim.named("vyr_nd_tcas"), 1.0);
  // Mode 7 goes through the same toggle, so it writes the variable too: TCAS was on from the line
  // before and the value drops to 0.
  set_nd_mode(7);
  EXPECT_EQ(h.sim.named("vyr_nd_tcas"), 0.0);
}

TEST(EfisPanelVars, RangeModeAndOtherFlagActionsWriteNoVariable) {
  HostWithOverlayVars h;
  const auto before = h.sim.named_variables();
  decrement_nd_range();
  increment_nd_range();
  set_nd_range(40);
  increment_nd_mode(kNdSelectAll);
  decrement_nd_mode(kNdSelectAll);
  // Stops at 6 because mode 7 toggles TCAS and would write its variable.
  for (uint32_t m = 0; m <= 6; ++m) set_nd_mode(m);
  toggle_nd_boundaries();
  toggle_boundaries();
  toggle_nd_vor_adf();
  set_vor1_bearing_pointer(1);
  set_vor2_bearing_pointer(1);
  EXPECT_EQ(h.sim.named_variables(), before);
}

TEST(EfisPanelVars, VariableIsLookedUpByNameOnEveryCall) {
  // Uses a bare host without the overlay variables. An action that finds no variable must not
  // remember that failure, or the write after create_named() would be lost.
  host::DeskSim sim;
  sim.install();
  // Not created yet: the toggle still works and creates nothing.
  toggle_nd_navaids();
  EXPECT_EQ(nd_navaids_on, 1u);
  EXPECT_FALSE(sim.has_named("vyr_nd_nav"));
  // Once the panel creates it, the next action writes it.
  sim.create_named("vyr_nd_nav", 5.0);
  // The flag went to 1 on the first toggle, so this one takes it to 0 and the variable changes
  // from 5 to 0.
  toggle_nd_navaids();
  EXPECT_EQ(sim.named("vyr_nd_nav"), 0.0);
}

// This test installs no host, so there is nothing to write the variables to. The flags have to
// change regardless of whether the write can happen.
TEST(EfisPanelVars, WithoutAHostTheActionsStillChangeTheFlags) {
  toggle_nd_intersections();
  toggle_nd_tcas();
  set_nd_airports(1);
  EXPECT_EQ(nd_intersections_on, 1u);
  EXPECT_EQ(nd_tcas_on, 1u);
  EXPECT_EQ(nd_airports_on, 1u);
}

// --- sets from panel variables ----------------------------------------------------------------

TEST(EfisPanelSets, B737ModeIsTakenOnlyWithinItsRange) {
  // The fraction is cut off, so 5.9 gives 5 and 7.99 gives 7, while 0.5 and 8 are refused. 1e12,
  // infinity and NaN do not fit an int32_t, so they must be refused before the conversion, which
  // is undefined for them.
  struct Case { double value; bool taken; int32_t mode; } cases[] = {
      {1, true, 1},   {7, true, 7},    {5.9, true, 5}, {0.5, false, 3}, {0, false, 3},
      {-2, false, 3}, {8, false, 3},   {7.99, true, 7}, {1e12, false, 3},
      {std::numeric_limits<double>::quiet_NaN(), false, 3},
      {std::numeric_limits<double>::infinity(), false, 3},
  };
  for (const auto& c : cases) {
    // 3 is restored each time, so a refused value has to leave exactly 3.
    b737nd_mode = 3;
    EXPECT_EQ(set_b737nd_mode_from_panel(c.value), c.taken) << c.value;
    EXPECT_EQ(b737nd_mode, c.mode) << c.value;
  }
}

TEST(EfisPanelSets, B737RangeIsTakenOnlyWhenPositiveAndFinite) {
  EXPECT_TRUE(set_b737nd_range_from_panel(40));
  EXPECT_EQ(b737nd_range, 40);
  EXPECT_TRUE(set_b737nd_range_from_panel(33.3));
  EXPECT_EQ(b737nd_range, 33.3);
  // The refused values must leave the 33.3 set just before, which also shows that an accepted
  // range need not be on the ladder.
  for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(set_b737nd_range_from_panel(bad)) << bad;
    EXPECT_EQ(b737nd_range, 33.3);
  }
  // 20 is the MD-80's start value, unlike set_nd_range(), which would have moved it too.
  EXPECT_EQ(md80_range, 20);  // only the B737 ND
}

}  // namespace
}  // namespace vyr

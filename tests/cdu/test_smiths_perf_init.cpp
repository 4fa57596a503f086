// PERF INIT and PERF LIMITS: the entries of every field (accepted, edge, refused), the lines as
// drawn, the weight unit, and ERASE bringing back the active values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cdu/cdu_state.h"
#include "cdu/smiths_perf_entries.h"
#include "flightplan/exec_erase.h"
#include "flightplan/route.h"
#include "frame/aircraft_file.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "tests/cdu/smiths_host_fixture.h"

namespace vyr {
namespace {

// Each test starts on page 3, sub-page 1, with 20,000 lb of fuel on board. The base SetUp runs
// first, so the values set here are the ones in force when the test begins.
class PerfInit : public test::SmithsCduWithHost {
 protected:
  void SetUp() override {
    SmithsCduWithHost::SetUp();
    smiths_page = 3;
    smiths_perf_subpage = 1;
    fuel_on_board(20000.0);
  }
};

TEST_F(PerfInit, EntriesPerFieldAcceptedAtTheirEdgesAndRefusedOutside) {
  struct Case {
    const char* text;
    const char* key;
    bool accepted;
    double expected;  // the stored value when accepted
  };
  // Small numbers are hundreds of feet: 5 gives 500 and 999 gives 99900, while 35000 is taken as
  // feet. The fraction is cut off before multiplying, so 1.5 gives 100, and 0.5 and 0.99 become 0
  // and are refused. The highest value accepted is 99998.
  const Case cruise[] = {{"FL350", "1R", true, 35000}, {"350", "1R", true, 35000}, {"35000", "1R", true, 35000},
                         {"5", "1R", true, 500},       {"999", "1R", true, 99900}, {"99998", "1R", true, 99998},
                         {"99999", "1R", false, 0},    {"0", "1R", false, 0},      {"FL", "1R", false, 0},
                         {"-350", "1R", false, 0},     {"ABC", "1R", false, 0},    {"0.5", "1R", false, 0},
                         {"FL.9", "1R", false, 0},     {"0.99", "1R", false, 0},   {"1.5", "1R", true, 100}};
  for (const Case& c : cruise) {
    SCOPED_TRACE(c.text);
    // A marker that none of the entries can produce, so a refused entry shows as an unchanged
    // 12345.
    cruise_altitude = 12345;
    enter(c.text, c.key);
    EXPECT_EQ(cruise_altitude, c.accepted ? static_cast<int32_t>(c.expected) : 12345);
    EXPECT_EQ(smiths_message, c.accepted ? "" : "INVALID ENTRY");
  }
  // A refused FL entry keeps the rest without the prefix.
  enter("FLABC", "1R");
  EXPECT_EQ(smiths_scratchpad, "ABC");

  // The range is 0 to 200, plus -1, the value that stands for an empty field. The text counts as
  // well as the number: 00 is refused although 0 is accepted.
  const Case cost[] = {{"0", "5L", true, 0},    {"200", "5L", true, 200},  {"-1", "5L", true, -1},
                       {"201", "5L", false, 0}, {"-2", "5L", false, 0},    {"00", "5L", false, 0},
                       {"X", "5L", false, 0},   {"45", "5L", true, 45}};
  for (const Case& c : cost) {
    SCOPED_TRACE(c.text);
    cost_index = 77;
    enter(c.text, c.key);
    EXPECT_EQ(cost_index, c.accepted ? static_cast<int32_t>(c.expected) : 77);
    // A refused text stays in the scratchpad, where it can be corrected; an accepted one is
    // removed.
    EXPECT_EQ(smiths_scratchpad, c.accepted ? "" : c.text);
  }

  // Both ends are included, 1 and 99999, unlike the cruise altitude, which stops one foot lower.
  const Case trans[] = {{"18000", "5R", true, 18000}, {"99999", "5R", true, 99999}, {"100000", "5R", false, 0},
                        {"0", "5R", false, 0},        {"1", "5R", true, 1}};
  for (const Case& c : trans) {
    SCOPED_TRACE(c.text);
    trans_alt = 5000;
    enter(c.text, c.key);
    EXPECT_EQ(trans_alt, c.accepted ? static_cast<int32_t>(c.expected) : 5000);
  }

  // ZFW 0 < x < 1000 thousand; RESERVES x > 0 and at most 2,000,000 lb.
  const Case zfw[] = {{"120.5", "3L", true, 120500}, {"999.9", "3L", true, 999900}, {"1000", "3L", false, 0},
                      {"0", "3L", false, 0}};
  for (const Case& c : zfw) {
    SCOPED_TRACE(c.text);
    zero_fuel_weight = 1.0;
    enter(c.text, c.key);
    EXPECT_NEAR(zero_fuel_weight, c.accepted ? c.expected : 1.0, 1e-6);
  }
  // An empty scratchpad refuses every entry key but the temperatures.
  for (const char* k : {"3L", "4L", "5L", "1R", "2R", "5R"}) {
    SCOPED_TRACE(k);
    enter("", k);
    EXPECT_EQ(smiths_message, "INVALID ENTRY");
  }
  for (const char* k : {"3R", "4R"}) {
    enter("", k);
    EXPECT_EQ(smiths_message, "");
  }
}

TEST_F(PerfInit, CruiseWindAndTemperatures) {
  cruise_altitude = 35000;
  enter("270/45", "2R");
  EXPECT_EQ(cruise_wind_dir, 270);
  EXPECT_EQ(cruise_wind_speed, 45);
  EXPECT_EQ(text_at(200, 66), "270\xC2\xB0/ 45");
  // The direction needs three digits, the speed may not be missing, and the slash must be the
  // fourth character; 2704/5 has it one place too late. A refusal keeps the earlier wind.
  for (const char* bad : {"27/45", "270/", "2704/5"}) {
    SCOPED_TRACE(bad);
    enter(bad, "2R");
    EXPECT_EQ(smiths_message, "INVALID ENTRY");
    EXPECT_EQ(cruise_wind_dir, 270);
  }
  // The standard temperature at 35,000 ft is 15 - 1.98 * 35 = -54.3, so a deviation of 10 gives an
  // outside temperature of -44.3.
  enter("10", "3R");
  EXPECT_DOUBLE_EQ(isa_deviation, 10.0);
  EXPECT_NEAR(tc_oat, -44.3, 1e-9);
  EXPECT_EQ(text_at(170, 103), "50 \xC2\xB0" "F / 10 \xC2\xB0" "C");
  // -44.3 C is -47.74 F. Both are rounded to the nearest degree, giving -44 and -48.
  EXPECT_EQ(text_at(170, 130), "-48\xC2\xB0" "F / -44\xC2\xB0" "C");
  // The reverse direction: entering the temperature recomputes the deviation, here -50 + 54.3 =
  // 4.3. Each of the two fields therefore overwrites the other.
  enter("-50", "4R");
  EXPECT_DOUBLE_EQ(tc_oat, -50.0);
  EXPECT_NEAR(isa_deviation, -50.0 - (15.0 - 1.98 * 35), 1e-9);
  // Zero is a valid deviation and must not be mistaken for an empty or unreadable entry.
  enter("0", "3R");
  EXPECT_DOUBLE_EQ(isa_deviation, 0.0);
  enter("X", "3R");
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  // Without a cruise altitude the temperature lines are hidden.
  cruise_altitude = 0;
  draw();
  EXPECT_FALSE(drew("I S A    D E V"));
}

TEST_F(PerfInit, WeightsInTheWeightUnitAndTheReserveNeverAboveTheFuelOnBoard) {
  // Weights are stored in pounds whatever the unit; the unit matters only on entry and when
  // drawing. 120.5 thousand kg is stored as about 265,657 lb and shown as 120.5 again.
  weight_unit = "KGS";
  enter("120.5", "3L");
  EXPECT_NEAR(zero_fuel_weight, 120500 * 2.20462262, 1e-3);
  EXPECT_EQ(text_at(0, 99), "120.5");
  // The limit of 2,000,000 lb applies after conversion: 950 thousand kg is about 2,094,000 lb and
  // is refused, though 950 thousand lb would be under the limit.
  enter("950", "4L");
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  EXPECT_DOUBLE_EQ(fuel_reserve, 0.0);
  weight_unit = "LBS";
  fuel_on_board(12000.0);
  // 30,000 lb is within the limit but above the 12,000 lb on board, so it is lowered to the fuel
  // on board instead of being refused.
  enter("30", "4L");
  EXPECT_DOUBLE_EQ(fuel_reserve, 12000.0);
  EXPECT_EQ(text_at(0, 133), "12.0");
  // GW = fuel on board + ZFW.
  zero_fuel_weight = 100000.0;
  draw();
  EXPECT_EQ(text_at(0, 33), "112.0");
  EXPECT_EQ(text_at(0, 66), "12.0");
}

TEST_F(PerfInit, LinesShowLevelsAboveTheTransitionAltitudeAndBoxesForEmptyFields) {
  trans_alt = 18000;
  cost_index = -1;
  cruise_altitude = 35000;
  draw();
  EXPECT_EQ(text_at(222, 33), "FL350");
  EXPECT_EQ(text_at(63, 0), "PERF  INIT");
  EXPECT_EQ(text_at(220, 0), " 1 /  2");
  EXPECT_EQ(text_at(210, 165), "18000");
  EXPECT_EQ(text_at(0, 198), "< INDEX");
  EXPECT_EQ(text_at(175, 198), "TAKEOFF >");
  // An altitude equal to the transition altitude is still shown in feet; the flight level form
  // needs a higher one.
  cruise_altitude = 18000;
  draw();
  EXPECT_EQ(text_at(222, 33), "18000");
  // Cost index boxes: three outlines at y 169.
  int boxes = 0;
  // The first point of an outline identifies it: y 169 is the cost index line, and x below 40
  // leaves out whatever is drawn further right.
  for (const gdiplus::DrawRecord* r : rec_.of_kind(gdiplus::RecordKind::DrawLines))
    if (!r->world.empty() && r->world[0].Y == 169.0f && r->world[0].X < 40.0f) ++boxes;
  EXPECT_EQ(boxes, 3);
}

TEST_F(PerfInit, EraseBringsBackTheActiveValuesEvenAfterSeveralEntriesAndAnOriginalZero) {
  test::active_plan({"KSEA", "L1", "KPDX"});
  // Zero is a real active value here. ERASE has to restore it and not take it for a sign that
  // nothing was saved.
  cruise_altitude = 0;
  cost_index = -1;
  enter("350", "1R");
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(text_at(0, 198), "< ERASE");
  // Further entries within the same modification must not replace the saved values, or ERASE would
  // return to 35000 or 0 instead of the values before the first entry.
  enter("370", "1R");
  enter("0", "5L");
  enter("80", "5L");
  EXPECT_EQ(cruise_altitude, 37000);
  EXPECT_EQ(cost_index, 80);
  // The key records its code, and the page acts on it during the draw that follows; the checks
  // would see the old values without that draw.
  key("6L");
  draw();
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(cruise_altitude, 0);
  EXPECT_EQ(cost_index, -1);
  // EXEC keeps the entries, and the next modification's ERASE goes back to them.
  enter("330", "1R");
  enter("50", "5L");
  key("EXEC");
  EXPECT_EQ(route_state, 3u);
  enter("FL390", "1R");
  enter("60", "5L");
  // Called directly here, without the 6L key, which shows that restoring these values is part of
  // the erase itself. The goal is 33000 and 50, the values that EXEC made active.
  erase_route_modifications();
  EXPECT_EQ(cruise_altitude, 33000);
  EXPECT_EQ(cost_index, 50);
}

TEST_F(PerfInit, LimitsEntriesAndPaging) {
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(smiths_perf_subpage, 2);
  EXPECT_EQ(text_at(63, 0), "PERF  LIMITS");
  // Zeros are appended before the checks, bringing texts of six or seven characters to eight, and
  // a refused text keeps them: 24/.780 becomes 24/.7800 and 250/78 becomes 250/7800. The five
  // characters of 240/. stay as they are. The speed needs three digits and may not be zero, and
  // the Mach number needs its point.
  const struct {
    const char* text;
    const char* key;
    double* ias;
    double* mach;
    double want_ias, want_mach;  // 0: refused
    const char* pad_after_refusal;
  } cases[] = {{"250/.78", "2L", &climb_ias_min, &climb_mach_min, 250, 0.78, ""},
               {"250/.8", "2R", &climb_ias_max, &climb_mach_max, 250, 0.8, ""},
               {"300/.820", "3R", &cruise_ias_max, &cruise_mach_max, 300, 0.82, ""},
               {"240/.", "4L", &descent_ias_min, &descent_mach_min, 0, 0, "240/."},
               {"24/.780", "4R", &descent_ias_max, &descent_mach_max, 0, 0, "24/.7800"},
               {"000/.78", "3L", &cruise_ias_min, &cruise_mach_min, 0, 0, "000/.780"},
               {"250/78", "3L", &cruise_ias_min, &cruise_mach_min, 0, 0, "250/7800"}};
  // Both targets get small marker values before the entry, so a refusal can be recognised by the
  // speed still being 1.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    *c.ias = 1;
    *c.mach = 0.001;
    enter(c.text, c.key);
    if (c.want_ias > 0) {
      EXPECT_DOUBLE_EQ(*c.ias, c.want_ias);
      EXPECT_NEAR(*c.mach, c.want_mach, 1e-12);
    } else {
      EXPECT_EQ(smiths_message, "INVALID ENTRY");
      EXPECT_DOUBLE_EQ(*c.ias, 1);
      EXPECT_EQ(smiths_scratchpad, c.pad_after_refusal);
    }
  }
  // Set directly, so the drawn line does not depend on the cases above. Mach numbers are drawn
  // with three decimals and no leading zero, 0.8 as .800.
  climb_ias_min = 250;
  climb_mach_min = 0.78;
  climb_ias_max = 290;
  climb_mach_max = 0.8;
  draw();
  EXPECT_EQ(text_at(0, 71), "250 /.780                     290 / .800");
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 33);
  EXPECT_EQ(smiths_progress_subpage, 2);
  // 6R has left for page 33, so the page is set back before paging goes on. With two sub-pages
  // both directions wrap: NEXT PAGE leads from 2 to 1, PREV PAGE from 1 to 2.
  smiths_page = 3;
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(smiths_perf_subpage, 1);
  key("PREV PAGE");
  draw();
  EXPECT_EQ(smiths_perf_subpage, 2);
}

TEST_F(PerfInit, IndexIsReachedFromInitRefAgain) {
  // An index other than 999 makes INIT REF open page 3. No modification is pending, so 6L means
  // INDEX there and not ERASE.
  active_wpt_index = 1;
  key("INIT REF");
  draw();
  EXPECT_EQ(smiths_page, 3);
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 23);
  // The draw that handled 6L only switched the page; the title of the index appears with this next
  // one.
  draw();
  EXPECT_EQ(text_at(63, 0), "INIT/REF   INDEX");
}

}  // namespace
}  // namespace vyr

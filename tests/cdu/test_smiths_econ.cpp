// ECON CLB, ECON CRZ, ECON PATH DES and DES FORECASTS: the speed and restriction entries, the
// time field on whole minutes across the hour and midnight, fuel at the destination, the
// vertical deviation steps, the path angles, the pause options and ERASE.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cdu/cdu_clock.h"
#include "cdu/cdu_state.h"
#include "flightplan/exec_erase.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "tests/cdu/smiths_host_fixture.h"

namespace vyr {
namespace {

// Checks the climb, cruise and descent pages (34, 35, 36), the static forecasts page (38) and the
// clock arithmetic behind their times. The fixture gives every page test the same five-leg plan,
// with KSEA at index 0 and KPDX at index 4, and the same time, 10:55 Zulu. A speed entry writes
// straight to the page's variables and raises route_state from 3 to 4; erasing puts the earlier
// values and state 3 back. The other tests set the aircraft, wind and fuel values themselves and
// read the drawn text at fixed positions.
class Econ : public test::SmithsCduWithHost {
 protected:
  void SetUp() override {
    SmithsCduWithHost::SetUp();
    test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
    zulu_hour = 10;
    // Five minutes before the hour, so even a short time ahead has to carry into hour 11.
    zulu_minute = 55;
    local_hour = 3;
  }
};

// The sum is made in whole minutes and wrapped by the day: 23:55 plus 10 is 1445, less 1440 leaves
// 0005. Part minutes are cut off, so 23:59 plus 0.99 stays 2359. A negative or absurdly large time
// ahead gives the present time.
TEST(CduClock, WholeMinutesCarryAtSixtyAndHoursWrapAtTwentyFour) {
  const struct {
    double hour, minute, ahead;
    const char* hhmm;
  } cases[] = {{10, 55, 8, "1103"},  {12, 50, 70, "1400"}, {12, 50, 10, "1300"}, {23, 55, 10, "0005"},
               {23, 59, 0.99, "2359"}, {0, 0, 24 * 60 * 3 + 5, "0005"}, {12, 0, -5, "1200"}, {12, 0, 1e300, "1200"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hhmm);
    zulu_hour = c.hour;
    zulu_minute = c.minute;
    EXPECT_EQ(cdu_clock_hhmm(cdu_clock_ahead(c.ahead, false)), c.hhmm);
  }
  zulu_minute = 0;
  EXPECT_EQ(cdu_clock_ahead(12.5, false).tenth, 5);
  // With true the local hour is used together with the Zulu minute: 23:58 plus 3 gives 0001. The
  // Zulu hour of 5 would have given 0601.
  local_hour = 23;
  zulu_hour = 5;
  zulu_minute = 58;
  EXPECT_EQ(cdu_clock_hhmm(cdu_clock_ahead(3, true)), "0001");
}

TEST_F(Econ, TargetSpeedAndRestrictionEntriesOnEachPage) {
  const struct {
    int32_t page;
    int32_t* ias;
    double* mach;
  } pages[] = {{34, &climb_ias, &climb_mach}, {35, &cruise_ias, &cruise_mach}, {36, &descent_ias, &descent_mach}};
  // Either half may be left out and then keeps its value: "280" leaves Mach at 0.5 and "/.78"
  // leaves 250 kt. Speeds from 50 to 500 pass with both ends included. One bad half refuses the
  // whole entry, so "49/.7" changes neither value.
  const struct {
    const char* text;
    bool ok;
    int32_t ias;
    double mach;
  } entries[] = {{"280", true, 280, 0.5},   {"/.78", true, 250, 0.78}, {"250/.74", true, 250, 0.74},
                 {"50", true, 50, 0.5},     {"500/4", true, 500, 4.0}, {"49", false, 0, 0},
                 {"501", false, 0, 0},      {"/5", false, 0, 0},       {"49/.7", false, 0, 0},
                 {"280/-0.1", false, 0, 0}};
  for (const auto& p : pages) {
    for (const auto& e : entries) {
      SCOPED_TRACE(std::to_string(p.page) + " " + e.text);
      smiths_page = p.page;
      // Starting from 3 makes the step to 4 visible for a good entry and its absence for a refused
      // one.
      route_state = 3;
      *p.ias = 250;
      *p.mach = 0.5;
      enter(e.text, "2L");
      EXPECT_EQ(*p.ias, e.ok ? e.ias : 250);
      EXPECT_DOUBLE_EQ(*p.mach, e.ok ? e.mach : 0.5);
      EXPECT_EQ(route_state, e.ok ? 4u : 3u);
      EXPECT_EQ(smiths_scratchpad, e.ok ? "" : e.text);
      // Run after refused entries too, where there is nothing to undo and the values must still be
      // 250 and 0.5.
      erase_route_modifications();
      EXPECT_EQ(*p.ias, 250);
      EXPECT_DOUBLE_EQ(*p.mach, 0.5);
    }
  }
  // Restrictions need both halves. The speed takes three digits, so "99" fails although it is
  // above 50 and "050" passes; the altitude must be at least 1000.
  const struct {
    const char* text;
    bool ok;
  } rest[] = {{"250/10000", true}, {"050/1000", true}, {"99/5000", false}, {"/5000", false},
              {"250/999", false},  {"049/5000", false}, {"250", false}};
  const struct {
    int32_t page;
    double* spd;
    double* alt;
  } rest_pages[] = {{34, &clb_spd_rest, &clb_alt_rest}, {36, &desc_spd_rest, &desc_alt_rest}};
  for (const auto& p : rest_pages) {
    for (const auto& r : rest) {
      SCOPED_TRACE(std::to_string(p.page) + " " + r.text);
      smiths_page = p.page;
      route_state = 4;
      *p.spd = 1;
      *p.alt = 1;
      enter(r.text, "3L");
      // The only accepted text starting with '0' is "050/1000", so the first character is enough
      // to pick the expected speed.
      EXPECT_DOUBLE_EQ(*p.spd, r.ok ? (r.text[0] == '0' ? 50 : 250) : 1);
      EXPECT_EQ(route_state, 4u);
    }
  }
  // 50 kt and 1000 ft are stored but not shown.
  smiths_page = 34;
  draw();
  EXPECT_EQ(text_at(5, 99), "");
  clb_spd_rest = 250;
  clb_alt_rest = 10000;
  draw();
  EXPECT_EQ(text_at(5, 99), "250 / 10000");
}

TEST_F(Econ, EraseRestoresTheActiveValueAfterTwoEntries) {
  smiths_page = 34;
  climb_ias = 0;  // an active value of 0 comes back too
  climb_mach = 0.7;
  enter("280", "2L");
  // The second entry must not replace the saved values: erasing returns to 0 and 0.7, not to 280.
  enter("300/.8", "2L");
  EXPECT_EQ(climb_ias, 300);
  EXPECT_EQ(text_at(0, 198), "< ERASE");
  EXPECT_FALSE(drew("< MAX   RATE"));
  key("6L");
  draw();
  EXPECT_EQ(climb_ias, 0);
  EXPECT_DOUBLE_EQ(climb_mach, 0.7);
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(text_at(0, 165), "< MAX   RATE");
  // 6L without a modification does nothing.
  key("6L");
  draw();
  EXPECT_EQ(route_state, 3u);
}

TEST_F(Econ, ClimbTimeFieldCarriesIntoTheNextHour) {
  smiths_page = 34;
  toc_passed = 0;
  ground_speed = 240;
  active_wpt_index = 1;
  // The TOC 32 nm ahead, the target leg farther: the top-of-climb case, 8 minutes.
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  // 32.01 nm at 240 kt takes just over 8 minutes, giving 11:03. The extra hundredth keeps rounding
  // from dropping the time to 11:02.
  destination_point(47.0, -122.0, 90.0, 32.01, toc_lat, toc_lon);
  vnav_target_index = 4;
  // Seven degrees of latitude is about 420 nm, well beyond the top of climb.
  active_route[4].lat = 40.0;
  draw();
  const std::string t = text_at(160, 66);
  EXPECT_EQ(t.substr(0, 5), "1103.") << dump();
  EXPECT_NE(t.find("Z / 32.0"), std::string::npos) << t;
  EXPECT_EQ(text_at(200, 55), "T O   T / C");
  // The constraint leg passed first: its ident, altitude and time at (150, 66).
  destination_point(47.0, -122.0, 90.0, 10.0, active_route[4].lat, active_route[4].lon);
  active_route[4].altitude = 12000;
  draw();
  EXPECT_EQ(text_at(200, 22), "A T    KPDX");
  EXPECT_EQ(text_at(200, 33), "12000.00");
  EXPECT_EQ(text_at(150, 66).substr(0, 4), "1057");
  // A target index left from a longer route draws the top-of-climb case.
  vnav_target_index = 150;
  draw();
  EXPECT_EQ(text_at(200, 55), "T O   T / C");
}

TEST_F(Econ, CruiseFuelAtDestinationWindAndPause) {
  smiths_page = 35;
  ground_speed = 450;
  descent_ias = 250;
  active_wpt_index = 1;
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  // Five degrees south is 300 nm, or 40 minutes at 450 kt. Two engines at 3000 an hour burn 4000
  // in that time, and 20000 less 4000 is shown in thousands as 16.0.
  active_route[4].lat = 47.0 - 300.0 / 60.0;
  active_route[4].lon = -122.0;
  sim.fm.engine_count = 2;
  sim.fm.fuel_flow_per_engine = 3000;
  fuel_on_board(20000);
  draw();
  EXPECT_EQ(text_at(12, 121), "F U E L    A T KPDX");
  EXPECT_EQ(text_at(0, 133), "16.0") << dump();
  wind_speed = 0;
  draw();
  EXPECT_EQ(text_at(180, 99), "---\xC2\xB0 / ---");
  wind_speed = 35;
  wind_direction_magnetic = 5;
  draw();
  EXPECT_EQ(text_at(180, 99), "005\xC2\xB0 /  35");
  // While the option is not armed, 6R must neither switch it nor draw its line.
  arm_pause_at_tod = 0;
  key("6R");
  draw();
  EXPECT_EQ(pause_at_tod, 0);
  EXPECT_FALSE(drew("Pause at TOD (OFF)  >"));
  arm_pause_at_tod = 1;
  // Left over from an earlier pause; switching the option on has to clear it.
  pause_at_tod_done = 1;
  key("6R");
  draw();
  EXPECT_EQ(pause_at_tod, 1);
  EXPECT_EQ(pause_at_tod_done, 0);
  EXPECT_EQ(text_at(95, 198), "Pause at TOD (ON) >");
  key("6R");
  draw();
  EXPECT_EQ(pause_at_tod, 0);
  // Before the TOD: the time and distance to it end near x 265.
  toc_passed = 1;
  tod_passed = 0;
  // 120 nm at 480 kt is 15 minutes, so 10:55 becomes 11:10.
  dist_to_tod = 120;
  ground_speed = 480;
  draw();
  const std::string t = "1110.0Z/120 NM";
  // The text is right-aligned at 9 units a character: 14 characters start at 265 - 126 = 139.
  EXPECT_EQ(text_at(265.0f - 9.0f * t.size(), 66), t) << dump();
}

TEST_F(Econ, PathDescentDeviationStepsAnglesAndPause) {
  smiths_page = 36;
  toc_passed = 1;
  tod_passed = 1;
  active_wpt_index = 1;
  vnav_target_index = 3;
  active_route[3].altitude = 4000;
  tod_to_constraint_dist = 50;
  dist_to_vnav_target = 20;
  // The deviation is indicated altitude less path altitude, HI above the path and LO below. Larger
  // values are shown more coarsely: 1234 becomes 1200, while 123 keeps its tens as 120.
  const struct {
    double above;
    const char* text;
  } steps[] = {{1234, " 1200 HI"}, {456, "  450 HI"}, {123, "  120 HI"}, {-1234, " 1200 LO"}, {0, "----  --"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.text);
    indicated_altitude = 10000 + s.above;
    vnav_path_altitude = 10000;
    draw();
    EXPECT_EQ(text_at(5, 133), s.text);
  }
  // FPA and V/B are |vs| / (nm a minute) / 100, also with no altitude left to lose.
  ground_speed = 300;
  vertical_speed = -1500;
  vnav_required_vs = -2000;
  indicated_altitude = vnav_target_alt = 4000;
  draw();
  EXPECT_EQ(text_at(130, 133), "3.0   4.0     -2000") << dump();
  EXPECT_EQ(text_at(0, 33), " 4000");
  EXPECT_EQ(text_at(190, 22), "A T      L3");
  // A target index outside the route draws the form without a target.
  vnav_target_index = 120;
  draw();
  EXPECT_EQ(text_at(160, 99), "- - - - - - / - - - - - -");
  EXPECT_EQ(text_at(0, 33), "");
  // PAUSE only while armed; switching it on re-arms the one-time pause.
  arm_pause_at_dist_from_dest = 1;
  pause_dist_from_dest = 20;
  pause_at_dist_from_dest = 0;
  pause_at_dist_done = 1;
  key("5L");
  draw();
  EXPECT_EQ(pause_at_dist_from_dest, 1);
  EXPECT_EQ(pause_at_dist_done, 0);
  EXPECT_EQ(text_at(0, 165), "PAUSE 20 NM From (KPDX)(ON)");
  // Disarmed, the key leaves the option as it was, here still on.
  arm_pause_at_dist_from_dest = 0;
  key("5L");
  draw();
  EXPECT_EQ(pause_at_dist_from_dest, 1);
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 33);
  EXPECT_EQ(smiths_progress_subpage, 2);
}

TEST_F(Econ, DescentForecastsIsStatic) {
  smiths_page = 38;
  draw();
  EXPECT_EQ(text_at(63, 0), "DES  FORECASTS");
  EXPECT_EQ(text_at(0, 155), "- - - - -                      - - - \xC2\xB0 / - - -");
  EXPECT_EQ(text_at(245, 160), "K T");
  // This page does not draw the scratchpad either.
  smiths_scratchpad = "X";
  draw();
  EXPECT_FALSE(drew("X"));
}

}  // namespace
}  // namespace vyr

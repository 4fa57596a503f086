// POS INIT, POS REF, POS SHIFT and REF NAV DATA: the position texts with the tenth of a minute
// from the seconds, the clock and date, the ident lookups per kind and the airport information.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_position_text.h"
#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "navdb/nav_tables.h"
#include "navdb/waypoint_lookup.h"
#include "tests/cdu/smiths_host_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

// Degrees from degrees, minutes and seconds (a little inside the second, as data rounds).
double dms(int d, int m, int s) { return d + m / 60.0 + (s + 0.2) / 3600.0; }

TEST(PositionText, TenthOfAMinuteIsTheSecondsDividedBySix) {
  const struct {
    double value;
    bool lat;
    const char* tenths;
    const char* seconds;
  } cases[] = {{dms(33, 37, 22), true, "N33\xB0" "37.3", "N33\xB0" "37'22"},
               {-dms(33, 37, 59), true, "S33\xB0" "37.9", "S33\xB0" "37'59"},
               {dms(47, 26, 5), true, "N47\xB0" "26.0", "N47\xB0" "26'05"},
               {-dms(111, 54, 36), false, "W111\xB0" "54.6", "W111\xB0" "54'36"},
               {dms(8, 5, 12), false, "E008\xB0" "05.2", "E008\xB0" "05'12"},
               {dms(7, 30, 12), false, "E007\xB0" "30.2", "E007\xB0" "30'12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenths);
    EXPECT_EQ(c.lat ? position_tenths_lat(c.value) : position_tenths_lon(c.value), c.tenths);
    EXPECT_EQ(c.lat ? position_seconds_lat(c.value) : position_seconds_lon(c.value), c.seconds);
  }
}

class PosPages : public test::SmithsCduWithHost {
 protected:
  void SetUp() override {
    SmithsCduWithHost::SetUp();
    smiths_page = 26;
    smiths_pos_subpage = 1;
    aircraft_lat = dms(33, 37, 22);
    aircraft_lon = -dms(111, 54, 36);
  }
};

TEST_F(PosPages, PosInitShowsPositionOriginAndTheClock) {
  sim.zulu_seconds = 14 * 3600 + 7 * 60 + 30;
  sim.zulu_day_of_year = 32;  // FEB 1
  clock_second = 30;
  test::active_plan({"KPHX", "L1", "KLAX"});
  active_wpt_index = 999;
  draw();
  EXPECT_EQ(text_at(63, 0), "POS   INIT");
  EXPECT_EQ(text_at(70, 33), "N33\xC2\xB0" "37.3");
  EXPECT_EQ(text_at(160, 33), "W111\xC2\xB0" "54.6");
  EXPECT_EQ(text_at(0, 66), "- - - -");
  EXPECT_EQ(text_at(0, 166), "1407.5 z  02/01") << dump();
  active_wpt_index = 1;
  clock_second = 59;
  draw();
  EXPECT_EQ(text_at(0, 66), "KPHX");
  EXPECT_EQ(text_at(0, 166).substr(0, 6), "1407.9");
}

// The host counts the day of the year from 1: its first day is JAN 1, its last DEC 31.
TEST_F(PosPages, PosInitDateFromTheHostDayOfTheYear) {
  struct Case { int year, day; const char* date; } cases[] = {
      {2026, 1, "01/01"}, {2026, 59, "02/28"}, {2026, 60, "03/01"}, {2026, 365, "12/31"},
      {2024, 60, "02/29"}, {2024, 366, "12/31"},
  };
  sim.zulu_seconds = 14 * 3600 + 7 * 60;
  clock_second = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << "/" << c.year);
    sim.zulu_year = c.year;
    sim.zulu_day_of_year = c.day;
    draw();
    EXPECT_EQ(text_at(0, 166), std::string("1407.0 z  ") + c.date) << dump();
  }
}

TEST_F(PosPages, SubPagesAndTheirKeys) {
  ground_speed = 245;
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(text_at(63, 0), "POS  REF");
  EXPECT_EQ(text_at(238 - 8 * 3, 33), "245");
  EXPECT_EQ(text_at(85, 33), "W111\xC2\xB0" "54.6");
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(text_at(63, 0), "POS  SHIFT");
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(smiths_pos_subpage, 1);
  key("PREV PAGE");
  draw();
  EXPECT_EQ(smiths_pos_subpage, 3);
  // 6R and 6L act on every sub-page, drawn or not.
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 22);
  smiths_page = 26;
  smiths_pos_subpage = 2;
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 23);
}

class RefNavData : public test::SmithsCduWithHost {
 protected:
  void SetUp() override {
    SmithsCduWithHost::SetUp();
    test::small_nav_world();
    magnetic_variation = 5;
    smiths_page = 28;
    smiths_waypoint_kind = 1;
  }
};

TEST_F(RefNavData, LookupsPerKind) {
  const struct {
    const char* ident;
    const char* key;
    int32_t kind;       // display after the key
    int32_t page;       // page after the key
    const char* message;
    const char* pad;    // the scratchpad after the key
  } cases[] = {{"GHI", "1L", 2, 28, "", ""},
               {"KSEA", "1L", 1, 28, "NOT IN DATABASE", "KSEA"},  // only intersections are searched
               {"DEF", "1R", 3, 28, "", ""},
               {"KSEA", "2L", 4, 28, "", ""},
               {"XXX", "1R", 1, 28, "NOT IN DATABASE", "XXX"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ident) + " " + c.key);
    smiths_waypoint_kind = 1;
    smiths_page = 28;
    enter(c.ident, c.key);
    EXPECT_EQ(smiths_waypoint_kind, c.kind);
    EXPECT_EQ(smiths_page, c.page);
    EXPECT_EQ(smiths_message, c.message);
    EXPECT_EQ(smiths_scratchpad, c.pad);
  }
  // An empty scratchpad does nothing.
  smiths_waypoint_kind = 1;
  enter("", "1L");
  EXPECT_EQ(smiths_message, "");
  // Two matches open SELECT WAYPOINT, which returns here with the pick.
  navaid_table[++navaid_count] = test::nav_record("ABC", 40.0, -100.0, "V", "112.00");
  build_navaid_letter_index();
  enter("ABC", "1R");
  EXPECT_EQ(smiths_page, 9);
  EXPECT_EQ(smiths_select_return_page, 28);
  draw();
  key("2L");
  draw();
  EXPECT_EQ(smiths_page, 28);
  EXPECT_EQ(smiths_waypoint_kind, 3);
}

TEST_F(RefNavData, DisplaysOfEachKind) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  enter("GHI", "1L");  // an intersection due west-ish: bearing made magnetic and kept in range
  draw();
  EXPECT_EQ(text_at(0, 33), "GHI");
  EXPECT_EQ(text_at(0, 99), "N47\xC2\xB0" "00.0");
  EXPECT_EQ(text_at(145, 99), "W122\xC2\xB0" "00.0");
  const std::string radial = text_at(165, 166);
  EXPECT_EQ(radial.substr(0, 3), "265") << radial;
  // A fix due north with variation +5 reads 355, not a negative number.
  picked_wpt_lat = 48.0;
  picked_wpt_lon = -122.0;
  draw();
  EXPECT_EQ(text_at(165, 166).substr(0, 3), "355");
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 1);
  EXPECT_EQ(smiths_waypoint_kind, 1);
}

TEST_F(RefNavData, AirportInformationFillsTheRunwayField) {
  test::TempSim tmp;
  tmp.write("\\vyr\\navdata\\vyr_apts.txt", "KSEA a b c d 16L_11901_X 34R_11901_X\n");
  enter("KSEA", "2L");
  EXPECT_EQ(smiths_waypoint_kind, 4);
  draw();
  EXPECT_EQ(text_at(150, 33), "- - -");
  EXPECT_EQ(text_at(150, 166), "");
  enter("16L", "1L");
  EXPECT_EQ(smiths_scratchpad, "");
  EXPECT_EQ(text_at(150, 33), "16L");
  EXPECT_EQ(text_at(150, 166), "11901FT 3627 M");
  enter("09", "1L");
  EXPECT_EQ(smiths_message, "NOT FOUND IN DATABASE");
  EXPECT_EQ(smiths_scratchpad, "09");
  EXPECT_EQ(text_at(150, 33), "16L");
}

}  // namespace
}  // namespace vyr

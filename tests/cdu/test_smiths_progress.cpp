// PROGRESS and NAV STATUS: the rows of the waypoints ahead with their ETAs and fuel, the
// conditions that hide them, the wind and deviation sub-page, the nearest VORs and the radios.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_state.h"
#include "cdu/smiths_progress.h"
#include "flightplan/route.h"
#include "flightplan/route_edit.h"
#include "frame/aircraft_settings.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav.h"
#include "guidance/vnav_plan.h"
#include "navdb/geodesy.h"
#include "navdb/nearby_lists.h"
#include "tests/cdu/smiths_host_fixture.h"

namespace vyr {
namespace {

class Progress : public test::SmithsCduWithHost {
 protected:
  void SetUp() override {
    SmithsCduWithHost::SetUp();
    smiths_page = 33;
    smiths_progress_subpage = 1;
    test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
    zulu_hour = 12;
    zulu_minute = 50;
    sim.fm.engine_count = 2;
    sim.fm.fuel_flow_per_engine = 2000;
    fuel_on_board(20000);
  }
  // Puts the legs due south of the aircraft at the given distances.
  void legs_south(std::initializer_list<double> nm) {
    int32_t i = 0;
    for (double d : nm) destination_point(aircraft_lat, aircraft_lon, 180.0, d, active_route[i].lat, active_route[i].lon), ++i;
  }
};

TEST_F(Progress, WaypointRowsWithEtaAndFuelOnWholeMinutes) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  legs_south({1, 50, 100, 150, 250});
  active_wpt_index = 2;
  last_passed_wpt = "L1";
  last_passed_alt = 24000;
  last_passed_time = "1230Z";
  last_passed_fuel = 21500;
  trans_alt = 18000;
  dist_to_active_wpt = 350;  // 70 minutes at 300 kt: 1400Z, never 1360Z
  bearing_to_active_wpt = 180;
  ground_speed = 300;
  descent_ias = 250;
  draw();
  EXPECT_EQ(text_at(0, 33), "L1   ");
  EXPECT_EQ(text_at(122 - 10 * 5, 33), "FL240");
  EXPECT_EQ(text_at(160, 33), "1230Z");
  EXPECT_EQ(text_at(227, 33), "21.5");
  EXPECT_EQ(text_at(0, 66), "L2   ");
  EXPECT_EQ(text_at(122 - 30, 66), "350");
  EXPECT_EQ(text_at(160, 66), "1400Z") << dump();
  // 70 minutes at 4000 lb/h: 4667 lb burnt.
  EXPECT_EQ(text_at(227, 66), "15.3");
  EXPECT_EQ(text_at(0, 99), "L3   ");
  EXPECT_EQ(text_at(30, 86), "180 \xC2\xB0");
  EXPECT_EQ(text_at(0, 131), "KPDX ");
  EXPECT_EQ(text_at(200, 166), "20.0");
  EXPECT_EQ(text_at(140, 198), "NAV  STATUS >");
  // The destination is the aircraft to L3 plus L3 to KPDX: 150 + 100 = 250 nm; the last 100 nm at
  // 80 % of the descent IAS: V = (250 x 0.8 x 100 + 150 x 300) / 250 = 260 kt.
  EXPECT_EQ(text_at(122 - 30, 131), "250");
  EXPECT_EQ(text_at(160, 131), "1347Z");  // 57.7 minutes after 1250Z
}

// A DISCO after the active leg lies nowhere: no next row is measured to it, and the destination
// is measured from the aircraft, not through the DISCO's 0/0.
TEST_F(Progress, NothingIsMeasuredToADiscoAfterTheActiveLeg) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  legs_south({1, 50, 100, 150, 250});
  make_disco_leg(active_route[3]);
  active_wpt_index = 2;
  dist_to_active_wpt = 50;
  bearing_to_active_wpt = 180;
  ground_speed = 300;
  draw();
  EXPECT_EQ(text_at(0, 66), "L2   ");
  EXPECT_EQ(text_at(0, 99), "") << "no next row for the DISCO\n" << dump();
  EXPECT_EQ(text_at(0, 131), "KPDX ");
  EXPECT_EQ(text_at(122 - 30, 131), "250") << dump();
}

TEST_F(Progress, RowsHideWithoutAnActiveWaypointOrSpeed) {
  legs_south({1, 50, 100, 150, 250});
  dist_to_active_wpt = 40;
  ground_speed = 75;
  active_wpt_index = 1;
  draw();
  EXPECT_EQ(text_at(0, 33), "");        // no FROM row before the second waypoint
  EXPECT_EQ(text_at(160, 66), "");      // 75 kt is not above 75
  EXPECT_EQ(text_at(122 - 20, 66), "40");
  active_wpt_index = 3;                 // the last but one: no next row
  ground_speed = 200;
  draw();
  EXPECT_EQ(text_at(0, 99), "");
  EXPECT_NE(text_at(160, 66), "");
  active_wpt_index = 999;
  draw();
  EXPECT_EQ(text_at(0, 66), "");
  EXPECT_EQ(text_at(122 - 20, 66), "40");
  EXPECT_EQ(text_at(160, 131), "");
  // An active index left from a longer route draws the rows it can.
  active_wpt_index = 180;
  draw();
  EXPECT_EQ(text_at(0, 33), "");
  EXPECT_EQ(text_at(0, 66), "");
  EXPECT_EQ(text_at(0, 131), "KPDX ");
}

TEST_F(Progress, WindsDeviationsAndTheRtaPage) {
  key("NEXT PAGE");
  headwind = -12.7;
  crosswind = -0.6;
  wind_direction_magnetic = 270;
  wind_speed = 13;
  outside_air_temp = -20;
  indicated_altitude = 20000;
  cross_track_side = 1;
  cross_track_error = 0.25;
  desired_track = 175;
  magnetic_variation = 15;
  true_airspeed = 400;
  draw();
  EXPECT_EQ(smiths_progress_subpage, 2);
  EXPECT_EQ(text_at(110, 0), "PROGRESS");
  EXPECT_EQ(text_at(12, 22), "T A I L W I N D                 C R O S S W I N D");
  EXPECT_EQ(text_at(0, 33), "12 KT                                0 KT");
  EXPECT_EQ(text_at(160, 66), "-20\xC2\xB0" "c /4 \xC2\xB0" "c");
  EXPECT_EQ(text_at(0, 99), "L 0.25 NM");
  EXPECT_EQ(text_at(0, 133), "190\xC2\xB0T");
  tod_passed = 1;
  vnav_target_index = 3;
  tod_lat = 50;
  vnav_path_altitude = 19500;
  draw();
  EXPECT_EQ(text_at(200, 99), "  500 HI");
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(text_at(55, 0), "RTA  PROGRESS");
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 3);
  EXPECT_EQ(smiths_perf_subpage, 2);
}

TEST(NearestVors, NearestFirstAndEmptyEntriesLast) {
  aircraft_lat = 47.0;
  aircraft_lon = -122.0;
  magnetic_variation = 0;
  nearby_navaids_count = 0;
  const struct {
    const char* ident;
    double nm;
    const char* kind;
  } navs[] = {{"FAR", 90, "V"}, {"NDB", 5, "N"}, {"MID", 40, "V"}, {"NEAR", 10, "V"}, {"MID2", 40, "V"}};
  for (const auto& n : navs) {
    NavRecord& r = nearby_navaids[++nearby_navaids_count];
    r = NavRecord{};
    set_text(r.ident, n.ident);
    set_text(r.kind, n.kind);
    destination_point(47.0, -122.0, 0.0, n.nm, r.latitude, r.longitude);
  }
  list_nearest_vors();
  EXPECT_STREQ(nearest_vors[1].ident, "NEAR");
  EXPECT_STREQ(nearest_vors[2].ident, "MID");
  EXPECT_STREQ(nearest_vors[3].ident, "MID2");
  EXPECT_STREQ(nearest_vors[4].ident, "FAR");
  for (int i = 5; i <= 9; ++i) {
    EXPECT_STREQ(nearest_vors[i].ident, "");
    EXPECT_DOUBLE_EQ(nearest_vors[i].distance, 9999.0);
  }
  // Twelve VORs: the nine nearest are kept.
  nearby_navaids_count = 0;
  for (int k = 12; k >= 1; --k) {
    NavRecord& r = nearby_navaids[++nearby_navaids_count];
    r = NavRecord{};
    set_text(r.ident, ("V" + std::to_string(k)).c_str());
    set_text(r.kind, "V");
    destination_point(47.0, -122.0, 90.0, 10.0 * k, r.latitude, r.longitude);
  }
  list_nearest_vors();
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(std::string(nearest_vors[i].ident), "V" + std::to_string(i));
}

TEST_F(Progress, NavStatusShowsTheReceivedStationsAndTheNearestVors) {
  test::small_nav_world();
  sim.nav1_ident = "SEA";
  sim.nav1_frequency_bcd = 0x11680;
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 31);
  EXPECT_STREQ(nearest_vors[1].ident, "DEF");  // 47.2 N 121.5 W is nearer than ABC
  EXPECT_STREQ(nearest_vors[2].ident, "ABC");
  draw();
  EXPECT_EQ(text_at(63, 0), "NAV  STATUS");
  const std::string row = text_at(0, 80);
  EXPECT_EQ(row.substr(0, 5), "DEF  ") << dump();
  EXPECT_NE(row.find("ABC"), std::string::npos);
  const std::string radios = text_at(0, 44);
  EXPECT_NE(radios.find("116.80"), std::string::npos) << radios;
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 26);
  EXPECT_EQ(smiths_pos_subpage, 3);
}

}  // namespace
}  // namespace vyr

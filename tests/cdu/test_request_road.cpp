// One request's road end to end in process: the SMITHS_FMS gauge made as the host makes it, keys
// pressed through their mouse-area handlers, the page acting at the gauge's next PRE_DRAW, and
// EXEC making the modified route the active one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/gauge_frame.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "navdb/waypoint_lookup.h"
#include "platform/win32/files.h"
#include "tests/cdu/smiths_fixture.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

namespace gp = gdiplus;
using Strings = std::vector<std::string>;

class RequestRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.install();
    test::small_nav_world();
    cdu.install();
    cdu.initialize();
    cdu.connect();
    // The start-up loads are done; the route is flown from leg 1.
    test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
  }
  void TearDown() override { cdu.disconnect(); }

  static void key(const char* name) {
    const SmithsKeyArea* a = find_smiths_key_area(name);
    ASSERT_NE(a, nullptr) << name;
    a->handler(a->w / 2, a->h / 2, kMouseLeftSingle);
  }
  static void type(const std::string& text) {
    for (char c : text) key(std::string(1, c).c_str());
  }
  // One host frame of the gauge: PRE_UPDATE (lights), then PRE_DRAW (the page acts and draws).
  gp::Recorder& frame() {
    gp::Recorder* rec = cdu.recorder(1);
    if (rec) rec->clear();
    cdu.update();
    cdu.draw();
    cdu.update();
    return *rec;
  }
  static std::string text_at(const gp::Recorder& rec, float x, float y) {
    for (const gp::DrawRecord* r : rec.of_kind(gp::RecordKind::DrawString))
      if (!r->world.empty() && r->world[0].X == x && r->world[0].Y == y) return r->text;
    return "";
  }

  host::DeskSim sim;
  test::TempSim tmp;
  test::GaugeInstance cdu{"SMITHS_FMS"};
};

TEST_F(RequestRoad, TypedIdentsGoThroughRteLegsIntoTheModifiedRouteAndExecActivatesIt) {
  ASSERT_TRUE(cdu.valid());
  ASSERT_NE(cdu.recorder(1), nullptr);
  key("LEGS");
  gp::Recorder& first = frame();
  EXPECT_EQ(text_at(first, 63, 0), "RTE    LEGS") << first.dump();
  EXPECT_EQ(text_at(first, 20, 0), "ACT");
  EXPECT_TRUE(cdu.hidden(2));  // EXEC light
  EXPECT_TRUE(cdu.hidden(3));  // MSG light

  // An ident the database does not hold.
  type("XYZ");
  key("2L");
  gp::Recorder& unknown = frame();
  EXPECT_EQ(smiths_message, "NOT IN DATABASE");
  EXPECT_EQ(text_at(unknown, 0, 227), "NOT IN DATABASE");
  EXPECT_EQ(smiths_scratchpad, "XYZ");
  EXPECT_FALSE(cdu.hidden(3));
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "L2", "L3", "KPDX"}));
  key("CLR");
  EXPECT_EQ(text_at(frame(), 0, 227), "XYZ");
  for (int i = 0; i < 3; ++i) key("CLR");

  // One candidate: inserted at the row's leg, the route modified, the EXEC light on.
  type("DEF");
  key("2L");
  gp::Recorder& one = frame();
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "DEF", "DISCO", "L2", "L3", "KPDX"}));
  EXPECT_EQ(route_state, 4u);
  EXPECT_TRUE(smiths_scratchpad.empty());
  EXPECT_FALSE(cdu.hidden(2));
  EXPECT_TRUE(cdu.hidden(3));
  EXPECT_EQ(text_at(one, 0, 66), "DEF  ") << one.dump();
  EXPECT_EQ(test::legs_of(active_route, active_route_last), (Strings{"KSEA", "L1", "L2", "L3", "KPDX"}));

  // Several candidates: SELECT WAYPOINT opens and the pick goes in at that leg.
  type("ABC");
  key("1L");
  frame();
  EXPECT_EQ(smiths_page, 9);
  EXPECT_EQ(candidate_count, 2);
  EXPECT_TRUE(smiths_scratchpad.empty());
  gp::Recorder& list = frame();
  EXPECT_EQ(text_at(list, 40, 0), "SELECT WAYPOINT") << list.dump();
  EXPECT_EQ(text_at(list, 220, 0), " 1/ 1");
  const std::string row1 = text_at(list, 40, 33);
  const std::string row2 = text_at(list, 40, 66);
  EXPECT_NE(row1.find("ABC"), std::string::npos);
  EXPECT_NE(row2.find("ABC"), std::string::npos);
  EXPECT_TRUE((row1.find("VOR  113.10") != std::string::npos) != (row2.find("VOR  113.10") != std::string::npos));
  const std::string second_kind = candidate_waypoints[2].kind;
  const double second_lat = candidate_waypoints[2].latitude;
  key("2R");
  frame();
  EXPECT_EQ(smiths_page, 6);
  ASSERT_EQ(test::legs_of(mod_route, mod_route_last),
            (Strings{"KSEA", "ABC", "DISCO", "L1", "DEF", "DISCO", "L2", "L3", "KPDX"}));
  EXPECT_DOUBLE_EQ(mod_route[1].lat, second_lat);
  EXPECT_EQ(mod_route[1].type, second_kind);
  EXPECT_EQ(route_state, 4u);

  // EXEC (it acts at once): the modified route becomes the active one.
  key("EXEC");
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(test::legs_of(active_route, active_route_last), test::legs_of(mod_route, mod_route_last));
  gp::Recorder& after = frame();
  EXPECT_TRUE(cdu.hidden(2));
  EXPECT_EQ(text_at(after, 20, 0), "ACT");
  EXPECT_EQ(text_at(after, 0, 33), "ABC  ");
}

TEST_F(RequestRoad, BothGaugesShareThePageAndTheScratchpad) {
  test::GaugeInstance brown("SMITHS_FMS_BR");
  brown.install();
  brown.initialize();
  brown.connect();
  key("LEGS");
  frame();
  type("DEF");
  key("3L");
  // The brown gauge draws next: the key acts there, once.
  brown.draw();
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "L2", "DEF", "DISCO", "L3", "KPDX"}));
  gp::Recorder& grey = frame();
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "L2", "DEF", "DISCO", "L3", "KPDX"}));
  EXPECT_EQ(text_at(grey, 0, 99), "DEF  ");
  brown.disconnect();
}

}  // namespace
}  // namespace vyr

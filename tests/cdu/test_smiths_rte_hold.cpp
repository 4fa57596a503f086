// RTE HOLD: the hold shown, its entries, NEXT HOLD, ERASE and EXIT HOLD.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "frame/aircraft_settings.h"
#include "guidance/fms_state.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;
using RteHold = SmithsCdu;

// Each test starts with a single hold at leg 2 (L2) of the active plan and with page 39 shown.
// Holds are numbered from 1, so that hold is hold_list[1]. If adding it fails, the fatal assertion
// in SetUp keeps the test body from running.
class RteHoldPage : public SmithsCdu {
 protected:
  void SetUp() override {
    SmithsCdu::SetUp();
    test::active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
    add_hold_at_leg(2, 0);
    ASSERT_EQ(hold_count, 1);
    smiths_page = 39;
  }
  // Clears the old message first, so a message found afterwards belongs to this entry. The key is
  // only carried out by the draw that follows it.
  void enter(const char* text, const char* line_key) {
    smiths_message.clear();
    smiths_scratchpad = text;
    key(line_key);
    draw();
  }
};

TEST_F(RteHoldPage, InboundCourseAndTurnEntries) {
  // Both parts are required, the turn letter may be lower case, and it is stored as 1 for R and 2
  // for L. A course of 360.5 still passes while 361 is refused.
  const struct {
    const char* entry;
    bool ok;
    double course;
    uint32_t turn;
  } cases[] = {{"270/L", true, 270, 2}, {"270/r", true, 270, 1}, {"360.5/R", true, 360.5, 1},
               {"270", false, 0, 0},    {"270/", false, 0, 0},    {"270/X", false, 0, 0},
               {"361/R", false, 0, 0},  {"/R", false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // Known values before each case: a refused entry must leave 90 in place, and an accepted 270
    // must not carry over into the next case.
    hold_list[1].inbound_course = 90;
    hold_list[1].turn = 1;
    enter(c.entry, "3L");
    if (c.ok) {
      EXPECT_EQ(hold_list[1].inbound_course, c.course);
      EXPECT_EQ(hold_list[1].turn, c.turn);
      EXPECT_TRUE(smiths_scratchpad.empty());
      EXPECT_TRUE(smiths_message.empty());
    } else {
      EXPECT_EQ(hold_list[1].inbound_course, 90);
      EXPECT_EQ(smiths_message, "INVALID ENTRY");
      EXPECT_EQ(smiths_scratchpad, c.entry);
    }
  }
  enter("270/L", "3L");
  draw();
  EXPECT_EQ(text_at(0, 99), "270 /  L  T U R N");
  EXPECT_EQ(text_at(63, 0), "RTE        HOLD");
  EXPECT_EQ(text_at(0, 33), "L2");
}

TEST_F(RteHoldPage, LegTimeAndLegDistanceChooseTheKind) {
  // A hold leg is measured by time (kind 1) or by distance (kind 2). Entering one selects it, and
  // the other row goes back to dashes.
  enter("1.5", "4L");
  EXPECT_EQ(hold_list[1].leg_kind, 1u);
  draw();
  EXPECT_EQ(text_at(0, 133), "1.5   M I N");
  EXPECT_EQ(text_at(0, 166), "--.-  - N M");
  enter("6", "5L");
  EXPECT_EQ(hold_list[1].leg_kind, 2u);
  draw();
  EXPECT_EQ(text_at(0, 133), "-.-   M I N");
  EXPECT_EQ(text_at(0, 166), "6.0 - N M");
  // Zero and negative figures are refused, and the 6.0 entered before survives.
  enter("0", "4L");
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  enter("-2", "5L");
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  EXPECT_EQ(hold_list[1].leg_nm, 6.0);
}

TEST_F(RteHoldPage, NextHoldEraseAndExitHold) {
  draw();
  EXPECT_EQ(text_at(0, 198), "< NEXT HOLD");
  EXPECT_EQ(text_at(180, 66), ". . / . . .");  // no ground speed
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_legs_mode, 2);

  smiths_page = 39;
  // EXIT HOLD only prepares the removal: the leg is noted as pending and the route becomes
  // modified (state 4).
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_legs_mode, 0);
  EXPECT_EQ(pending_hold_delete_leg, hold_list[1].active_leg);
  EXPECT_EQ(mod_route[2].hold_number, 0u);
  EXPECT_EQ(route_state, 4u);

  smiths_page = 39;
  draw();
  EXPECT_EQ(text_at(0, 198), "< ERASE");
  // The same key that offered NEXT HOLD now erases the modification, which also drops the pending
  // removal.
  key("6L");
  draw();
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(pending_hold_delete_leg, 0);
}

TEST_F(RteHoldPage, FiveHoldsOfferNoNextHoldAndNoExit) {
  // With the hold from SetUp, these three and the one below make five.
  for (int32_t leg : {1, 3, 4}) add_hold_at_leg(leg, 0);
  // A fifth at the destination.
  add_hold_at_leg(mod_route_last, 0);
  ASSERT_EQ(hold_count, 5);
  draw();
  EXPECT_EQ(text_at(0, 198), "");
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 39);
  key("6R");
  draw();
  EXPECT_EQ(smiths_page, 39);
  EXPECT_EQ(pending_hold_delete_leg, 0);
  // Five pages, NEXT on the last goes to the first.
  smiths_hold_number = 5;
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(smiths_hold_number, 1);
}

TEST_F(RteHoldPage, FixEtaWithGroundSpeed) {
  ground_speed = 120.0;
  zulu_hour = 10;
  zulu_minute = 15;
  aircraft_lat = hold_list[1].points[0].lat;
  // About 20 nm at 120 kt takes some 10 minutes, so from 10:15 the hour stays 10.
  aircraft_lon = hold_list[1].points[0].lon - 0.5;  // about 20 nm west at 47 N
  draw();
  const std::string eta = text_at(180, 66);
  // Four digits of hours and minutes, a point, one more digit and the Z.
  EXPECT_EQ(eta.size(), 7u) << eta;
  EXPECT_EQ(eta.substr(0, 2), "10");
  EXPECT_EQ(eta.back(), 'Z');
  EXPECT_EQ(eta.substr(4, 2), ".6");
}

}  // namespace
}  // namespace vyr

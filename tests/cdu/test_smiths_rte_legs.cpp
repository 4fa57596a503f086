// The draw entry, the page switch and the RTE LEGS page through the recorder.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_draw.h"
#include "cdu/smiths_rte_legs.h"
#include "flightplan/holds.h"
#include "flightplan/legs_entry.h"
#include "flightplan/route.h"
#include "flightplan/plan_intents.h"
#include "frame/config.h"
#include "frame/module_reset.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "display/label_text.h"
#include "nd/nd_state.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

namespace gp = gdiplus;
using test::active_plan;
using test::legs_of;
using test::SmithsCdu;
using Strings = std::vector<std::string>;

using SmithsDraw = SmithsCdu;
using RteLegs = SmithsCdu;

TEST_F(SmithsDraw, EveryPageNumberIsSafeAndPagesWithoutAFunctionShowAClearedScreen) {
  for (int32_t page : {INT_MIN, -1, 0, 2, 5, 7, 13, 21, 30, 32, 40, 1000, INT_MAX}) {
    SCOPED_TRACE(page);
    smiths_page = page;
    smiths_lsk = 11;
    draw();
    EXPECT_EQ(rec_.count(gp::RecordKind::Clear), 1);
    EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
    EXPECT_EQ(smiths_lsk, 0);
    EXPECT_EQ(smiths_page, page);
  }
  EXPECT_NE(smiths_page_function(6), nullptr);
  EXPECT_NE(smiths_page_function(9), nullptr);
  EXPECT_NE(smiths_page_function(22), nullptr);
}

TEST_F(SmithsDraw, TheScreenIsClearedAndTheGridScaledToThePixels) {
  smiths_page = 6;
  gp::PixelSurface big(564, 490);
  big.set_recorder(&rec_);
  draw_smiths_display(&smiths_state, big.hdc(), 564, 490);
  EXPECT_EQ(smiths_state.pixel_width, 564);
  EXPECT_EQ(smiths_state.pixel_height, 490);
  const gp::DrawRecord* title = rec_.find_text("RTE    LEGS");
  ASSERT_NE(title, nullptr) << dump();
  EXPECT_DOUBLE_EQ(title->transform[0], 2.0);
  EXPECT_DOUBLE_EQ(title->transform[3], 2.0);
  const gp::DrawRecord& clear = *rec_.of_kind(gp::RecordKind::Clear).front();
  EXPECT_EQ(clear.color, 0x00000000u);
  // 284 x 233: the bottom line at grid y 227 lies on pixel row 216.
  smiths_scratchpad = "ABC";
  draw();
  const gp::DrawRecord* pad = rec_.find_text("ABC");
  ASSERT_NE(pad, nullptr);
  EXPECT_NEAR(pad->device[0].Y, 216.0, 0.5);
  // A null device context draws nothing and leaves the keys pending.
  smiths_lsk = 3;
  draw_smiths_display(&smiths_state, nullptr, 284, 233);
  EXPECT_EQ(smiths_lsk, 3);
}

TEST_F(SmithsDraw, ThePlanCentreReturnsToTheActiveWaypointWithoutAPlanFormat) {
  smiths_page = 30;
  plan_center_leg = 3;
  b737nd_mode = 7;
  draw();
  EXPECT_EQ(plan_center_leg, 3);
  b737nd_mode = 5;
  draw();
  EXPECT_EQ(plan_center_leg, 0);
}

TEST_F(RteLegs, ActiveRouteRowsTitleAndColours) {
  active_plan({"KSEA", "ABC", "DEF", "GHI", "KPDX"});
  active_route[2].altitude = 12345;
  active_route[3].altitude = 35000;
  active_route[3].speed = 250;
  active_route[3].altitude_set = 1;
  trans_alt = 18000;
  smiths_page = 6;
  key("LEGS");
  draw();
  EXPECT_EQ(text_at(20, 0), "ACT");
  EXPECT_EQ(text_at(63, 0), "RTE    LEGS");
  EXPECT_EQ(text_at(220, 0), " 1 /  1");
  EXPECT_EQ(text_at(0, 33), "ABC  ");
  EXPECT_EQ(text_at(0, 66), "DEF  ");
  EXPECT_EQ(text_at(0, 99), "GHI  ");
  EXPECT_EQ(text_at(0, 132), "KPDX ");
  // The end of the list under the last row, and the legs-mode bottom lines.
  EXPECT_EQ(text_at(0, 162), "- - - - - -");
  EXPECT_EQ(text_at(160, 198), "RTE DATA >");
  // The active waypoint in black on a green box four characters wide.
  const gp::DrawRecord* abc = rec_.find_text("ABC  ");
  ASSERT_NE(abc, nullptr);
  EXPECT_EQ(abc->color, 0xFF000000u);
  bool box = false;
  for (const gp::DrawRecord* r : rec_.of_kind(gp::RecordKind::FillRectangle))
    if (r->color == 0xFF00FA00u && r->args.size() == 4 && r->args[0] == 0 && r->args[1] == 33 && r->args[2] == 42)
      box = true;
  EXPECT_TRUE(box) << dump();
  EXPECT_EQ(rec_.find_text("DEF  ")->color, 0xFF00FA00u);
  // Altitudes cut to hundreds while active; above the transition a flight level with its "A".
  EXPECT_TRUE(drew("12300")) << dump();
  EXPECT_TRUE(drew("FL350A"));
  EXPECT_TRUE(drew("  250"));
  EXPECT_EQ(rec_.find_texts_containing("NM").size(), 4u);
  EXPECT_TRUE(rec_.failures().empty()) << dump();
}

TEST_F(RteLegs, PageCountAndPageKeysWrap) {
  test::fill_legs(mod_route, mod_route_last, {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"});
  route_state = 1;
  active_wpt_index = 999;
  smiths_page = 6;
  draw();
  EXPECT_EQ(legs_page_count, 2);
  EXPECT_EQ(text_at(0, 33), "A1   ");
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(legs_page_number, 2);
  // The new page shows from the next frame: page 2 starts at leg 6.
  draw();
  EXPECT_EQ(text_at(0, 33), "A6   ");
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(legs_page_number, 1);
  key("PREV PAGE");
  draw();
  EXPECT_EQ(legs_page_number, 2);
  // A page number beyond the count is brought back into range.
  legs_page_number = 40;
  draw();
  EXPECT_EQ(legs_page_number, 2);
  EXPECT_EQ(text_at(220, 0), " 2 /  2");
}

// With a plan format shown, 6R steps the plan centre one waypoint on: DISCO and THEN rows have no
// position to centre on and are passed over, on the active route as on a modified one.
TEST_F(RteLegs, ThePlanCentreStepPassesOverMarkerRows) {
  struct Case { int32_t route_state; std::vector<int32_t> centres; };
  const Case cases[] = {{3, {3, 5, 0, 1, 3}}, {4, {3, 5, 0, 1, 3}}};
  for (const Case& c : cases) {
    active_plan({"KSEA", "AAA", "DISCO", "BBB", "THEN", "CCC", "KPDX"});
    route_state = c.route_state;
    b737nd_mode = 7;
    plan_center_leg = 0;
    legs_page_number = 1;
    smiths_page = 6;
    draw();
    EXPECT_EQ(plan_center_leg, 1);
    std::vector<int32_t> centres;
    for (size_t k = 0; k < c.centres.size(); ++k) {
      key("6R");
      draw();
      centres.push_back(plan_center_leg);
    }
    EXPECT_EQ(centres, c.centres) << c.route_state;
  }
}

TEST_F(RteLegs, TheOriginAloneHasOnePage) {
  test::fill_legs(mod_route, mod_route_last, {"KSEA"});
  route_state = 1;
  smiths_page = 6;
  key("PREV PAGE");
  draw();
  EXPECT_EQ(legs_page_count, 1);
  EXPECT_EQ(legs_page_number, 1);
  EXPECT_EQ(text_at(0, 30), "- - - - - -");
}

TEST_F(RteLegs, AHoldShowsItsRowAfterItsLeg) {
  active_plan({"KSEA", "L1", "L2", "L3", "L4", "L5", "L6", "KPDX"});
  add_hold_at_leg(3, 0);
  ASSERT_EQ(hold_count, 1);
  route_state = 4;
  smiths_page = 6;
  draw();
  EXPECT_EQ(text_at(0, 99), "L3   ");
  EXPECT_EQ(text_at(20, 121), "H O L D   A T");
  EXPECT_EQ(text_at(0, 132), "L3   ");
  EXPECT_EQ(text_at(0, 165), "L4   ");
  // DELETE and the hold row's left key remove the hold, not the leg.
  key("DEL");
  key("4L");
  draw();
  EXPECT_EQ(mod_route[3].hold_number, 0u);
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "L2", "L3", "L4", "L5", "L6", "KPDX"}));
  EXPECT_TRUE(smiths_message.empty());
}

TEST_F(RteLegs, LeftKeysCopyDeleteAndCloseTheRouteUp) {
  active_plan({"KSEA", "L1", "L2", "L3", "L4", "L5", "KPDX"});
  smiths_page = 6;
  key("LEGS");
  draw();
  // An empty scratchpad copies the row's ident.
  key("2L");
  draw();
  EXPECT_EQ(smiths_scratchpad, "L2");
  smiths_scratchpad.clear();
  // DELETE on the destination row is refused; a right key does not carry out a delete.
  active_plan({"KSEA", "L1", "L2", "KPDX"});
  key("DEL");
  key("3R");
  draw();
  EXPECT_EQ(smiths_message, "DELETE");
  key("3L");
  draw();
  EXPECT_EQ(smiths_message, "INVALID DELETE");
  EXPECT_EQ(mod_route_last, 3);
  smiths_message.clear();

  active_plan({"KSEA", "L1", "L2", "L3", "L4", "L5", "KPDX"});
  key("LEGS");
  draw();
  smiths_message = "DELETE";
  key("3L");
  draw();
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "L2", "DISCO", "L4", "L5", "KPDX"}));
  EXPECT_EQ(route_state, 4u);
  EXPECT_TRUE(smiths_message.empty());
  // The THEN row with its boxes, and the discontinuity label on the leg after it.
  EXPECT_TRUE(drew("T H E N")) << dump();
  EXPECT_TRUE(drew(". .  R O U T E  D I S C O N T I N U I T Y  ."));
  EXPECT_EQ(text_at(0, 198), "< ERASE");
  // The title row is drawn before the key acts: the tag changes from the next frame on.
  EXPECT_EQ(text_at(20, 0), "ACT");
  draw();
  EXPECT_EQ(text_at(18, 0), "MOD");
  EXPECT_EQ(rec_.find_text("MOD")->color, 0xFF000000u);

  // The ident of a leg further down removes the legs before it.
  type("L5");
  key("1L");
  draw();
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L5", "KPDX"}));
  EXPECT_TRUE(smiths_scratchpad.empty());
  // ERASE brings the active route back.
  key("6L");
  draw();
  EXPECT_EQ(route_state, 3u);
  EXPECT_EQ(legs_of(mod_route, mod_route_last), legs_of(active_route, active_route_last));
}

TEST_F(RteLegs, ConstraintEntries) {
  const struct {
    const char* entry;
    double altitude, speed;
    bool invalid;
    bool kept;
  } cases[] = {
      {"250/FL100", 10000, 250, false, false}, {"250/10000", 10000, 250, false, false},
      {"250/100", 10000, 250, false, false},   {"FL350", 35000, -999, false, false},
      {"/350", 35000, -999, false, false},     {"350", 35000, -999, false, false},
      {"250/", 25000, -999, false, false},     {"450/100", 10000, -999, true, false},
      {"0", -999, -999, true, true},           {"250/99500", -999, -999, true, true},
      {"10000/250", 25000, -999, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    active_plan({"KSEA", "L1", "L2", "KPDX"});
    smiths_message.clear();
    smiths_scratchpad = c.entry;
    smiths_page = 6;
    key("2R");
    draw();
    EXPECT_EQ(mod_route[2].altitude, c.altitude);
    EXPECT_EQ(mod_route[2].speed, c.speed);
    EXPECT_EQ(smiths_message, c.invalid ? "INVALID ENTRY" : "");
    EXPECT_EQ(smiths_scratchpad, c.kept ? c.entry : "");
    EXPECT_EQ(route_state, c.altitude > 0 ? 4u : 3u);
  }
  // An empty scratchpad copies both constraints as speed/altitude, and a second press stores
  // them again unchanged.
  active_plan({"KSEA", "L1", "L2", "KPDX"});
  active_route[2].altitude = mod_route[2].altitude = 10000;
  active_route[2].speed = mod_route[2].speed = 250;
  smiths_scratchpad.clear();
  smiths_message.clear();
  key("2R");
  draw();
  EXPECT_EQ(smiths_scratchpad, "250/10000");
  key("2R");
  draw();
  EXPECT_EQ(smiths_message, "");
  EXPECT_EQ(mod_route[2].altitude, 10000);
  EXPECT_EQ(mod_route[2].speed, 250);
  route_state = 3;
  // A right key on a row without a leg does nothing.
  smiths_scratchpad = "FL200";
  key("5R");
  draw();
  EXPECT_EQ(smiths_scratchpad, "FL200");
  EXPECT_EQ(route_state, 3u);
}

TEST_F(RteLegs, DirectToAndInterceptInDirIntcMode) {
  test::small_nav_world();
  active_plan({"KSEA", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "KPDX"});
  active_wpt_index = 4;
  mod_wpt_index = 4;
  smiths_page = 6;
  key("DIR INTC");
  draw();
  EXPECT_TRUE(drew("D I R E C T    T O                    I N T C    L E G")) << dump();
  type("DEF");
  key("6R");  // acts as 6L before a leg is entered
  draw();
  EXPECT_EQ(legs_of(mod_route, mod_route_last),
            (Strings{"KSEA", "L1", "L2", "L3", "DEF", "DISCO", "L4", "L5", "L6", "L7", "KPDX"}));
  EXPECT_EQ(dir_intc_open, 1u);
  EXPECT_EQ(dir_intc_leg, 4);
  EXPECT_EQ(route_state, 4u);
  // Then 6R takes a course for that leg, shown on the INTC CRS line.
  type("135");
  key("6R");
  draw();
  EXPECT_EQ(mod_route[4].course, 135.0);
  EXPECT_EQ(text_at(215, 193), "135\xC2\xB0");
  smiths_scratchpad.clear();
  key("6R");
  draw();
  EXPECT_EQ(mod_route[4].course, 135.0);
  // A course outside 0..360 is refused.
  type("999");
  key("6R");
  draw();
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  EXPECT_EQ(mod_route[4].course, 135.0);
}

TEST_F(RteLegs, InterceptOfANotedLegComputesItsCourse) {
  active_plan({"KSEA", "L1", "L2", "L3", "KPDX"});
  magnetic_variation = 10.0;
  smiths_page = 6;
  key("DIR INTC");
  draw();
  key("3L");
  draw();
  EXPECT_EQ(smiths_scratchpad, "L3");
  EXPECT_EQ(smiths_dir_intc_leg, 3);
  key("6L");
  draw();
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(dir_intc_leg, 3);
  EXPECT_EQ(dir_intc_open, 1u);
  double d = 0, b = 0;
  great_circle_dist_brg(mod_route[2].lat, mod_route[2].lon, mod_route[3].lat, mod_route[3].lon, d, b);
  EXPECT_NEAR(mod_route[3].course, b - 10.0, 1e-9);
  EXPECT_TRUE(smiths_scratchpad.empty());
}

// Behind a "DISCO" or "THEN" row (no position) a leg's inbound course comes from the nearest
// earlier leg that has one: the legs of this route run at about 019 degrees, 0/0 lies at 322.
TEST_F(RteLegs, InterceptAndHoldBehindAMarkerRowTakeTheCourseFromTheLastPlacedLeg) {
  const struct {
    const char* marker;
    int32_t leg;  // the leg behind the marker (legs 2, 3 are L2 and the marker)
  } cases[] = {{"DISCO", 4}, {"THEN", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker);
    active_plan({"KSEA", "L1", "L2", c.marker, "L4", "L5", "KPDX"});
    hold_count = 0;
    magnetic_variation = 0.0;
    smiths_message.clear();
    double d = 0, expected = 0;
    great_circle_dist_brg(active_route[2].lat, active_route[2].lon, active_route[4].lat, active_route[4].lon, d,
                          expected);
    ASSERT_NEAR(expected, 19.0, 1.0);

    // DIR INTC: 3L notes the leg behind the marker (row 3 is leg 4 with leg 1 active), 6L.
    smiths_page = 6;
    smiths_legs_mode = 0;
    key("DIR INTC");
    draw();
    key("4L");
    draw();
    ASSERT_EQ(smiths_dir_intc_leg, c.leg) << dump();
    key("6L");
    draw();
    EXPECT_EQ(smiths_message, "");
    EXPECT_EQ(dir_intc_leg, c.leg);
    EXPECT_NEAR(mod_route[c.leg].course, expected, 1e-9);
    EXPECT_EQ(text_at(215, 193), "019\xC2\xB0") << dump();

    // HOLD AT the same leg of the flown route: the same inbound course.
    active_plan({"KSEA", "L1", "L2", c.marker, "L4", "L5", "KPDX"});
    smiths_legs_mode = 0;
    dir_intc_open = 0;
    smiths_page = 6;
    key("HOLD");
    draw();
    key("4L");
    draw();
    key("6L");
    draw();
    ASSERT_EQ(hold_count, 1) << dump();
    EXPECT_EQ(hold_list[1].mod_leg, c.leg);
    EXPECT_NEAR(hold_list[1].inbound_course, expected, 1e-9);
  }
}

// A marker row has no place: a hold or an intercept noted on it, or a constraint typed on it, is
// refused with "INVALID ENTRY" and the route stays as it is.
TEST_F(RteLegs, MarkerRowsRefuseHoldInterceptAndConstraint) {
  for (const char* marker : {"DISCO", "THEN"}) {
    SCOPED_TRACE(marker);
    active_plan({"KSEA", "L1", "L2", marker, "L4", "KPDX"});
    hold_count = 0;
    smiths_page = 6;
    smiths_legs_mode = 0;
    smiths_message.clear();
    // Row 3 is the marker leg (leg 3) with leg 1 active.
    smiths_scratchpad = "250/FL100";
    key("3R");
    draw();
    EXPECT_EQ(smiths_message, "INVALID ENTRY");
    EXPECT_EQ(smiths_scratchpad, "250/FL100");
    EXPECT_EQ(mod_route[3].altitude, -999.0);
    EXPECT_EQ(mod_route[3].altitude_set, 0u);
    EXPECT_EQ(route_state, 3u);

    smiths_scratchpad.clear();
    smiths_message.clear();
    key("HOLD");
    draw();
    smiths_hold_at_leg = 3;  // as a left key on the row notes it
    smiths_scratchpad = marker;
    key("6L");
    draw();
    EXPECT_EQ(smiths_message, "INVALID ENTRY");
    EXPECT_EQ(hold_count, 0);
    EXPECT_EQ(smiths_page, 6);
    EXPECT_EQ(route_state, 3u);

    smiths_message.clear();
    smiths_legs_mode = 0;
    key("DIR INTC");
    draw();
    smiths_dir_intc_leg = 3;
    smiths_scratchpad = marker;
    key("6L");
    draw();
    EXPECT_EQ(smiths_message, "INVALID ENTRY");
    EXPECT_EQ(dir_intc_open, 0u);
    EXPECT_EQ(mod_route[3].course, -1.0);
    EXPECT_EQ(route_state, 3u);
  }
}

TEST_F(RteLegs, HoldAtALegAFixAndThePresentPosition) {
  test::small_nav_world();
  active_plan({"KSEA", "L1", "L2", "L3", "L4", "KPDX"});
  smiths_page = 6;
  key("HOLD");
  draw();
  EXPECT_TRUE(drew("H O L D  A T"));
  EXPECT_TRUE(drew("PPOS >"));
  key("2L");
  draw();
  key("6L");
  draw();
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(hold_list[1].mod_leg, 2);
  EXPECT_EQ(smiths_page, 39);

  // A fix (after EXEC, since 6L in the modified state is ERASE): "HOLD AT DEF" waits in the
  // scratchpad for the leg's left key.
  key("EXEC");
  ASSERT_EQ(route_state, 3u);
  smiths_page = 6;
  smiths_legs_mode = 2;
  type("DEF");
  key("6L");
  draw();
  EXPECT_EQ(smiths_scratchpad, "HOLD AT DEF");
  key("4L");  // row 4 is leg 3: the hold row of leg 2 stands in row 3
  draw();
  EXPECT_EQ(mod_route[3].ident, "DEF");
  EXPECT_EQ(hold_count, 2);
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_scratchpad, "HOLD AT DEF");
}

TEST_F(RteLegs, WithFiveHoldsEveryHoldAtPathIsRefusedAndChangesNothing) {
  test::small_nav_world();
  const std::vector<std::string> plan = {"KSEA", "L1", "L2", "L3", "L4", "L5", "L6", "KPDX"};
  active_plan(plan);
  for (int32_t leg = 1; leg <= 5; ++leg) add_hold_at_leg(leg, 0);
  ASSERT_EQ(hold_count, 5);
  const std::vector<std::string> before = legs_of(mod_route, mod_route_last);
  struct Path {
    const char* name;
    std::string scratchpad;
    std::vector<const char*> keys;
  };
  const Path paths[] = {{"fix on a row", "HOLD AT DEF", {"2L"}},
                        {"picked leg and 6L", "L6", {"6L"}},
                        {"present position", "", {"6R"}}};
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    smiths_page = 6;
    smiths_legs_mode = 2;
    hold_at_candidate = 0;
    smiths_hold_at_leg = p.keys[0] == std::string("6L") ? 6 : 0;
    if (p.scratchpad == "HOLD AT DEF") {
      lookup_ident = "DEF";
      lookup_waypoint_entry(0);
      hold_at_candidate = 1;
    }
    smiths_scratchpad = p.scratchpad;
    smiths_message.clear();
    route_state = 3;
    for (const char* k : p.keys) key(k);
    draw();
    EXPECT_EQ(smiths_message, "INVALID ENTRY");
    EXPECT_EQ(hold_count, 5);
    EXPECT_EQ(legs_of(mod_route, mod_route_last), before);
    EXPECT_EQ(route_state, 3u);
    EXPECT_EQ(smiths_page, 6);
  }
}

TEST_F(RteLegs, HoldAtThePresentPositionFromAnActiveRoute) {
  active_plan({"KSEA", "L1", "L2", "KPDX"});
  aircraft_lat = 47.7;
  aircraft_lon = -122.4;
  smiths_page = 6;
  key("HOLD");
  draw();
  key("6R");
  draw();
  EXPECT_EQ(route_state, 4u);
  EXPECT_EQ(mod_route[1].ident.substr(0, 3), "WPT");
  EXPECT_DOUBLE_EQ(mod_route[1].lat, 47.7);
  EXPECT_EQ(mod_route[2].ident, "L1");  // no discontinuity after the present position
  EXPECT_EQ(hold_count, 1);
  EXPECT_EQ(smiths_page, 39);
}

TEST_F(RteLegs, AWaypointBelowTheEndOfTheRouteIsAppended) {
  test::small_nav_world();
  test::fill_legs(mod_route, mod_route_last, {"KSEA", "L1"});
  route_state = 1;
  active_wpt_index = 999;
  smiths_page = 6;
  type("DEF");
  key("4L");
  draw();
  EXPECT_EQ(legs_of(mod_route, mod_route_last), (Strings{"KSEA", "L1", "DEF"}));
  EXPECT_TRUE(smiths_scratchpad.empty());
}

TEST_F(RteLegs, AFullRouteRefusesAnInsertion) {
  test::small_nav_world();
  std::vector<std::string> legs{"KSEA"};
  for (int i = 1; i < kRouteLastMax; ++i) legs.push_back("W" + std::to_string(i));
  legs.push_back("KPDX");
  active_plan(legs);
  smiths_page = 6;
  type("DEF");
  key("1L");
  draw();
  EXPECT_EQ(mod_route_last, kRouteLastMax);
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  EXPECT_EQ(smiths_scratchpad, "DEF");
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

using RteLegsLimit = test::SmithsCdu;

// "HOLD AT <fix>" is decided before the fix goes in: with an origin that was never set there is no
// leg to give the inbound course, so the entry is refused and neither the route nor its state
// changes.
TEST_F(RteLegsLimit, HoldAtAFixWithoutAnInboundCourseChangesNothing) {
  test::small_nav_world();
  // A route of one empty leg 0, as the pages copy it into mod_route.
  mod_route[0] = active_route[0] = RouteLeg{};
  mod_route_last = active_route_last = 0;
  active_wpt_index = 999;
  route_state = 0;
  smiths_page = 6;
  key("HOLD");
  draw();
  type("DEF");
  key("6L");
  draw();
  ASSERT_EQ(smiths_scratchpad, "HOLD AT DEF");
  key("1L");
  draw();
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  EXPECT_EQ(mod_route_last, 0);
  EXPECT_EQ(route_state, 0u);
  EXPECT_EQ(hold_count, 0);
  EXPECT_EQ(smiths_scratchpad, "HOLD AT DEF");
}

// Every insertion of the RTE LEGS page near the route's limit: it goes in whole within the limit
// of 198, or the unit says "INVALID ENTRY" and the route, its state and the holds stay as they
// were.
TEST_F(RteLegsLimit, EveryLegsInsertionAtTheLimitGoesInWholeOrChangesNothing) {
  enum Kind { kWaypoint, kBeforeDisco, kHoldAtFix, kHoldPpos, kDirectTo };
  const char* kNames[] = {"waypoint", "waypoint before a DISCO", "HOLD AT fix", "HOLD PPOS", "direct-to"};
  // Legs each brings: a waypoint inside the route takes a DISCO behind it, except before a DISCO
  // and at the present position.
  const int32_t kAdded[] = {2, 1, 2, 1, 2};
  for (const Kind kind : {kWaypoint, kBeforeDisco, kHoldAtFix, kHoldPpos, kDirectTo}) {
    for (int32_t last = 196; last <= kRouteLastMax; ++last) {
      SCOPED_TRACE(std::string(kNames[kind]) + " at last index " + std::to_string(last));
      reset_module_state();
      test::small_nav_world();
      std::vector<std::string> legs{"KSEA"};
      for (int32_t i = 1; i < last; ++i) legs.push_back(i == 3 ? "DISCO" : "W" + std::to_string(i));
      legs.push_back("KPDX");
      active_plan(legs);
      const std::vector<std::string> before = legs_of(mod_route, mod_route_last);
      smiths_page = 6;
      switch (kind) {
        case kWaypoint:
          type("DEF");
          key("1L");
          break;
        case kBeforeDisco:
          type("DEF");
          key("3L");  // the DISCO row
          break;
        case kHoldAtFix:
          key("HOLD");
          draw();
          type("DEF");
          key("6L");
          draw();
          key("1L");
          break;
        case kHoldPpos:
          key("HOLD");
          draw();
          key("6R");
          break;
        case kDirectTo:
          key("DIR INTC");
          draw();
          type("DEF");
          key("6L");
          break;
      }
      draw();
      if (last + kAdded[kind] <= kInsertionLastMax) {
        EXPECT_EQ(mod_route_last, last + kAdded[kind]);
        EXPECT_EQ(smiths_message, "");
        EXPECT_EQ(route_state, 4u);
        EXPECT_EQ(hold_count, kind == kHoldAtFix || kind == kHoldPpos ? 1 : 0);
        continue;
      }
      EXPECT_EQ(smiths_message, "INVALID ENTRY");
      EXPECT_EQ(legs_of(mod_route, mod_route_last), before);
      EXPECT_EQ(route_state, 3u);
      EXPECT_EQ(hold_count, 0);
      EXPECT_EQ(smiths_page, 6);
    }
  }
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

using RteLegsFigures = test::SmithsCdu;

// An ident longer than its field is cut to it with the continues mark, on the SMITHS_FMS and on
// the C-17 FLT PLAN, on a leg row and on a hold row; a short ident is drawn whole.
TEST_F(RteLegsFigures, ALongIdentIsCutToItsFieldWithAContinuesMark) {
  const std::string long_ident = "LONGINTERSECTN";
  active_plan({"KSEA", long_ident, "OLM", "KPDX"});
  smiths_page = 6;
  draw();
  // The recorder logs the text as UTF-8: the mark is "…".
  const std::string mark = "\xE2\x80\xA6";
  const std::string drawn = text_at(0, 33);
  ASSERT_GT(drawn.size(), mark.size()) << dump();
  ASSERT_EQ(drawn.substr(drawn.size() - mark.size()), mark) << drawn;
  const std::string kept = drawn.substr(0, drawn.size() - mark.size());
  EXPECT_LT(kept.size(), long_ident.size());
  EXPECT_EQ(long_ident.compare(0, kept.size(), kept), 0);
  const std::string shown = kept + kContinuesMark;  // as the page hands it to the drawing layer
  EXPECT_EQ(text_at(150, 33), "- - - -");  // the speed column keeps its place
  EXPECT_EQ(text_at(0, 66), "OLM  ");
  // Measured as the page draws it, the cut ident ends before the speed column.
  gdiplus::Graphics g(surface_.hdc());
  gdiplus::FontFamily arial(std::string_view("Arial"));
  gdiplus::Font font(&arial, 18.0f, gdiplus::FontStyleRegular, gdiplus::UnitPixel);
  gdiplus::RectF box;
  ASSERT_EQ(g.MeasureString(shown, &font, gdiplus::RectF(0, 0, 10000, 100), nullptr, &box), gdiplus::Ok);
  EXPECT_LE(box.Width, 150.0f);
  gdiplus::RectF whole;
  ASSERT_EQ(g.MeasureString(long_ident, &font, gdiplus::RectF(0, 0, 10000, 100), nullptr, &whole), gdiplus::Ok);
  EXPECT_GT(whole.Width, 150.0f) << "the fixture's ident must not fit";

  // A hold at the long ident: its hold row is cut the same way.
  add_hold_at_leg(1, 0);
  route_state = 4;
  mod_wpt_index = 1;
  draw();
  bool hold_row_cut = false;
  for (const std::string& t : texts())
    if (t.size() > 4 && t.find(mark) != std::string::npos && t.compare(0, 4, "LONG") == 0) hold_row_cut = true;
  EXPECT_TRUE(hold_row_cut) << dump();
  for (const std::string& t : texts()) EXPECT_EQ(t.find(long_ident), std::string::npos) << t;
}

// Rows without a position: an origin that was never set, a THEN row and a DISCO row show no
// course or distance, and the rows after them measure nothing from them.
TEST_F(RteLegsFigures, RowsWithoutAPositionShowNoCourseOrDistance) {
  struct Case {
    const char* name;
    std::vector<std::string> legs;
    bool origin_unset;
    std::vector<bool> measured;  // rows 1.. (legs 1..)
  };
  const Case cases[] = {
      {"origin never set", {"KSEA", "OLM", "KPDX"}, true, {false, true}},
      {"origin set", {"KSEA", "OLM", "KPDX"}, false, {true, true}},
      {"THEN row", {"KSEA", "L1", "THEN", "L2", "KPDX"}, false, {true, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::fill_legs(mod_route, mod_route_last, c.legs);
    if (c.origin_unset) mod_route[0] = RouteLeg{};
    active_route_last = -1;
    active_wpt_index = 999;
    mod_wpt_index = 1;
    route_state = 1;
    smiths_page = 6;
    draw();
    for (size_t r = 0; r < c.measured.size(); ++r) {
      const float y = 33.0f * static_cast<float>(r + 1) - 11.0f;
      const std::string dist = text_at(100, y);
      EXPECT_EQ(!dist.empty() && dist.find("NM") != std::string::npos, c.measured[r]) << "row " << r + 1 << " " << dump();
      EXPECT_EQ(!text_at(20, y).empty(), c.measured[r]) << "row " << r + 1;
    }
    for (const std::string& t : texts()) EXPECT_EQ(t.find("6705"), std::string::npos);
  }
}

// In DIR INTC and HOLD AT modes 6R is the mode's key: its prompt is the only one on that line.
TEST_F(RteLegsFigures, TheModePromptsNeverOverprintActivate) {
  test::small_nav_world();
  for (const uint32_t mode : {0u, 1u, 2u}) {
    SCOPED_TRACE(mode);
    test::fill_legs(mod_route, mod_route_last, {"KSEA", "L1", "KPDX"});
    active_route_last = -1;
    active_wpt_index = 999;
    route_state = 1;
    smiths_page = 6;
    smiths_legs_mode = mode;
    draw();
    EXPECT_EQ(drew("ACTIVATE >"), mode == 0) << dump();
    EXPECT_EQ(drew("PPOS >"), mode == 2);
  }
}

}  // namespace
}  // namespace vyr

// Procedures chosen on DEPARTURES and ARRIVALS of a route near its limit: a procedure goes in
// whole or the choice is refused with "INVALID ENTRY", and then nothing changes (route, state,
// selections, the pages' chosen marks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdu/c17cdu_draw.h"
#include "cdu/cdu_context.h"
#include "cdu/cdu_state.h"
#include "flightplan/approach_lists.h"
#include "flightplan/plan_intents.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "flightplan/selection_lists.h"
#include "frame/module_reset.h"
#include "navdb/airport_slots.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;

// Both CDUs that carry the DEPARTURES and ARRIVALS pages: the SMITHS_FMS and the C-17 set.
class RouteLimit : public SmithsCdu {
 protected:
  void SetUp() override {
    SmithsCdu::SetUp();
    c17_surface_.set_recorder(&rec_);
  }
  void show(int32_t page) { (c17_ ? c17cdu_page : smiths_page) = page; }
  // A line key of the unit (1..5 left, 6..10 right), then one frame.
  void line_key(int32_t lsk) {
    if (c17_) {
      c17cdu_lsk = lsk;
    } else {
      key(lsk <= 5 ? (std::to_string(lsk) + "L").c_str() : (std::to_string(lsk - 5) + "R").c_str());
    }
    frame();
  }
  void frame() {
    if (!c17_) {
      draw();
      return;
    }
    rec_.clear();
    display_power = 1;
    draw_c17cdu_display(&c17cdu_state, c17_surface_.hdc(), c17_surface_.width(), c17_surface_.height(), 1);
  }
  std::string& message() { return c17_ ? c17cdu_message : smiths_message; }

  bool c17_ = false;
  gdiplus::PixelSurface c17_surface_{365, 289};
};

std::string fix_name(int i) { return "W" + std::to_string(i); }

// KSEA .. KPDX with last index `last`, a DISCO row at 3, active and copied into mod_route.
void long_route(int last) {
  std::vector<std::string> idents{"KSEA"};
  for (int i = 1; i < last; ++i) idents.push_back(i == 3 ? "DISCO" : fix_name(i));
  idents.push_back("KPDX");
  test::active_plan(idents);
}

void put_leg(ProcedureLeg& leg, const std::string& fix, double lat, const char* role = "") {
  clear_procedure_leg(leg);
  set_proc_text(leg.fix, fix);
  leg.latitude = lat;
  leg.longitude = -122.0;
  set_proc_text(leg.role, role);
}

// KSEA with SID "S1" of F1 and the route's W1 (the SID joins the route there: one leg is merged);
// KPDX with STAR "A1" of U1, U2 and approach "I10R" on 10R: its first fix is the route's last
// en-route fix, then FF10R and the missed approach point.
void airports(int last) {
  AirportSlot& dep = airport_slots[1];
  set_text(dep.ident, "KSEA");
  dep.runway_count = 1;
  set_text(dep.runways[1].designator, "16L");
  dep.sid_count = 1;
  dep.sids[1] = ProcedureRecord{};
  set_text(dep.sids[1].name, "S1");
  dep.sids[1].leg_count = 2;
  put_leg(dep.sids[1].legs[1], "F1", 47.3);
  put_leg(dep.sids[1].legs[2], fix_name(1), 47.2);
  build_sid_list("------", "------");

  AirportSlot& arr = airport_slots[2];
  set_text(arr.ident, "KPDX");
  arr.runway_count = 1;
  set_text(arr.runways[1].designator, "10R");
  arr.star_count = 1;
  arr.stars[1] = ProcedureRecord{};
  set_text(arr.stars[1].name, "A1");
  arr.stars[1].leg_count = 2;
  put_leg(arr.stars[1].legs[1], "U1", 45.9);
  put_leg(arr.stars[1].legs[2], "U2", 45.8);
  build_star_list("------", "------");
  arr.approach_count = 1;
  ProcedureRecord& a = arr.approaches[1];
  a = ProcedureRecord{};
  set_text(a.proc_name, "I10R");
  a.runways = "10R";
  a.leg_count = 3;
  const char* roles[] = {"IAF", "FAF", "MAP"};
  const std::string fixes[] = {fix_name(last - 1), "FF10R", "RW10R"};
  for (int k = 0; k < 3; ++k) {
    put_leg(a.legs[k + 1], fixes[k], 45.6 - 0.05 * k, roles[k]);
    set_proc_text(a.legs[k + 1].proc_name, "I10R");
    set_proc_text(a.legs[k + 1].runway, "10R");
  }
  origin_ident = "KSEA";
  dest_ident = "KPDX";
  mod_dest_ident = "KPDX";
  sid_name = sid_transition = dep_runway = "------";
  star_name = star_transition = arr_runway = "------";
  approach_name = approach_transition = "------";
}

enum class Pick { kSid, kStar, kApproach };

struct Case {
  Pick pick;
  int last;
  bool fits;
  std::vector<std::string> tail;  // the route's last legs after a choice that fits
};

// The SID adds F1 and merges at W1 (one leg more), the STAR adds two legs, the approach replaces
// the last en-route fix by its own and adds FF10R (one leg more). The limit is 198.
const Case kCases[] = {
    {Pick::kSid, 196, true, {}},       {Pick::kSid, 197, true, {}},        {Pick::kSid, 198, false, {}},
    {Pick::kSid, 199, false, {}},      {Pick::kSid, 200, false, {}},       {Pick::kStar, 196, true, {"U1", "U2", "KPDX"}},
    {Pick::kStar, 197, false, {}},     {Pick::kStar, 198, false, {}},      {Pick::kStar, 199, false, {}},
    {Pick::kStar, 200, false, {}},     {Pick::kApproach, 196, true, {"W195", "FF10R", "KPDX"}},
    {Pick::kApproach, 197, true, {"W196", "FF10R", "KPDX"}},                {Pick::kApproach, 198, false, {}},
    {Pick::kApproach, 199, false, {}}, {Pick::kApproach, 200, false, {}},
};

const char* name_of(Pick p) { return p == Pick::kSid ? "SID" : p == Pick::kStar ? "STAR" : "approach"; }

TEST_F(RouteLimit, AProcedureGoesInWholeOrTheChoiceChangesNothing) {
  for (const bool c17 : {false, true}) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c17 ? "C-17 " : "SMITHS_FMS ") + name_of(c.pick) + " at last index " +
                 std::to_string(c.last));
    reset_module_state();
    c17_ = c17;
    long_route(c.last);
    airports(c.last);
    const std::vector<std::string> before = test::legs_of(mod_route, mod_route_last);
    const std::vector<std::string> flown = test::legs_of(active_route, active_route_last);
    show(c.pick == Pick::kSid ? 10 : 11);
    message().clear();
    frame();
    line_key(c.pick == Pick::kApproach ? 6 : 1);
    std::string& chosen = c.pick == Pick::kSid ? sid_name : c.pick == Pick::kStar ? star_name : approach_name;
    if (c.fits) {
      EXPECT_NE(chosen, "------");
      EXPECT_EQ(route_state, 4u);
      EXPECT_LE(mod_route_last, kInsertionLastMax);
      EXPECT_EQ(message(), "");
      const std::vector<std::string> after = test::legs_of(mod_route, mod_route_last);
      if (c.pick == Pick::kSid) {
        ASSERT_GE(after.size(), 3u);
        EXPECT_EQ(after[1], "F1");
        EXPECT_EQ(after[2], "W1");
        EXPECT_EQ(mod_route_last, c.last + 1);
      } else {
        ASSERT_GE(after.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(after.end() - static_cast<long>(c.tail.size()), after.end()), c.tail);
      }
      continue;
    }
    EXPECT_EQ(message(), "INVALID ENTRY");
    EXPECT_EQ(test::legs_of(mod_route, mod_route_last), before);
    EXPECT_EQ(test::legs_of(active_route, active_route_last), flown);
    EXPECT_EQ(route_state, 3u);  // nothing for EXEC
    EXPECT_EQ(chosen, "------");
    EXPECT_EQ(sid_name, "------");
    EXPECT_EQ(star_name, "------");
    EXPECT_EQ(approach_name, "------");
    // The page shows nothing as chosen and stays on its lists.
    frame();
    EXPECT_FALSE(drew("<ACT>"));
    EXPECT_FALSE(drew("<SEL>"));
    EXPECT_NE(smiths_arr_star_state, 1u);
    EXPECT_EQ(smiths_arr_approach_selected, 0u);
  }
  }
}

// A transition or a runway that lengthens a chosen procedure past the limit is refused in the
// same way: the procedure stays as it was chosen.
TEST_F(RouteLimit, ATransitionOrRunwayThatNoLongerFitsIsRefused) {
  long_route(197);
  airports(197);
  // S1 gains a transition T1 of two more fixes.
  ProcedureRecord& s1 = airport_slots[1].sids[1];
  s1.leg_count = 4;
  put_leg(s1.legs[3], "T1A", 47.4);
  set_proc_text(s1.legs[3].transition, "T1");
  put_leg(s1.legs[4], "T1B", 47.5);
  set_proc_text(s1.legs[4].transition, "T1");
  smiths_page = 10;
  draw();
  key("1L");
  draw();
  ASSERT_EQ(sid_name, "S1");
  ASSERT_EQ(mod_route_last, 198);
  const std::vector<std::string> with_sid = test::legs_of(mod_route, mod_route_last);
  ASSERT_EQ(airport_slots[1].transition_count, 1);
  key("2L");  // T1
  draw();
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  EXPECT_EQ(sid_transition, "------");
  EXPECT_EQ(dep_transition_chosen, 0u);
  EXPECT_EQ(test::legs_of(mod_route, mod_route_last), with_sid);
}

}  // namespace
}  // namespace vyr

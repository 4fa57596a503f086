// The one decision on whether a procedure fits a route: it is tried on a copy, so deciding leaves
// both routes, the holds, the active waypoint and every pending flag as they were, and its answer
// is what the insertion then does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flightplan/holds.h"
#include "flightplan/plan_intents.h"
#include "flightplan/procedure_insertion.h"
#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "tests/flightplan/proc_fixture.h"

using namespace vyr;
using namespace vyr::test;
using Strings = std::vector<std::string>;

namespace {

// Everything a decision must leave alone.
struct Snapshot {
  Strings active, mod;
  int32_t active_last, mod_last, wpt, mod_wpt, vnav, mod_vnav, holds;
  double wpt_lat, wpt_lon;
  std::vector<int32_t> hold_legs;
  uint32_t state, dep, arr, apch, direct;

  static Snapshot take() {
    Snapshot s{active_idents(), mod_idents(), active_route_last, mod_route_last, active_wpt_index, mod_wpt_index,
               vnav_target_index, mod_vnav_target_index, hold_count, active_wpt_lat, active_wpt_lon, {},
               route_state, gnsxls_dep_pending, gnsxls_arr_pending, gnsxls_apch_pending, direct_leg_active};
    for (int32_t h = 1; h <= hold_count; ++h) {
      s.hold_legs.push_back(hold_list[h].active_leg);
      s.hold_legs.push_back(hold_list[h].mod_leg);
    }
    return s;
  }
  bool operator==(const Snapshot& o) const {
    return active == o.active && mod == o.mod && active_last == o.active_last && mod_last == o.mod_last &&
           wpt == o.wpt && mod_wpt == o.mod_wpt && vnav == o.vnav && mod_vnav == o.mod_vnav && holds == o.holds &&
           wpt_lat == o.wpt_lat && wpt_lon == o.wpt_lon && hold_legs == o.hold_legs && state == o.state &&
           dep == o.dep && arr == o.arr && apch == o.apch && direct == o.direct;
  }
};

// A route of last index `last` in both routes: a DISCO at 3, a SID at 1..2, a STAR before the
// destination, flying to leg 6 with a hold at leg 8.
void long_routes(int32_t last) {
  set_airport_slots();
  Strings legs = numbered_route(last + 1);
  legs[3] = "DISCO";
  set_active(legs);
  set_mod(legs);
  for (RouteLeg* r : {active_route, mod_route}) {
    make_disco_leg(r[3]);
    mark(r, 1, 2, "SID");
    mark(r, last - 2, last - 1, "STAR");
  }
  active_wpt_index = 6;
  mod_wpt_index = 6;
  active_wpt_lat = active_route[6].lat;
  active_wpt_lon = active_route[6].lon;
  vnav_target_index = mod_vnav_target_index = last;
  route_state = 4;
  add_hold_at_leg(8, 0);
  gnsxls_dep_pending = gnsxls_arr_pending = gnsxls_apch_pending = 1;
  direct_leg_active = 1;
}

}  // namespace

TEST(ProcedureRoom, DecidingChangesNothingAndTheAnswerIsWhatTheInsertionDoes) {
  struct Kind {
    const char* name;
    ProcedureKind kind;
    void (*insert_mod)();
    void (*insert_active)();
  };
  const Kind kinds[] = {
      {"SID", ProcedureKind::kSid, [] { insert_sid_legs(); }, insert_sid_legs_active},
      {"STAR", ProcedureKind::kStar, [] { insert_star_legs(); }, insert_star_legs_active},
      {"approach", ProcedureKind::kApproach, [] { insert_approach_legs(0); }, insert_approach_legs_active},
  };
  for (const Kind& k : kinds) {
    for (const bool on_active : {false, true}) {
      for (int32_t last = 194; last <= kRouteLastMax; ++last) {
        SCOPED_TRACE(std::string(k.name) + (on_active ? " active " : " mod ") + std::to_string(last));
        long_routes(last);
        // Four new legs each: the old SID and STAR had two.
        set_sid({"S1", "S2", "S3", "S4"});
        set_star({"U1", "U2", "U3", "U4"});
        set_approach({{"A1", "IAF", ""}, {"A2", "FAF", ""}, {"A3", "", ""}, {"RW", "MAP", ""}});
        const BuiltLeg* built = k.kind == ProcedureKind::kSid    ? sid_built_legs
                                : k.kind == ProcedureKind::kStar ? star_built_legs
                                                                 : approach_built_legs;
        const int32_t count = k.kind == ProcedureKind::kSid    ? sid_built_leg_count
                              : k.kind == ProcedureKind::kStar ? star_built_leg_count
                                                               : approach_built_leg_count;
        const Snapshot before = Snapshot::take();
        const PlanIntentResult room = procedure_room(k.kind, on_active, 0, built, count);
        EXPECT_TRUE(Snapshot::take() == before) << "the decision changed something";
        // The SID and the STAR replace two legs by four; the approach puts three before the
        // destination, which stays.
        const int32_t grown = k.kind == ProcedureKind::kApproach ? 3 : 2;
        EXPECT_EQ(room == PlanIntentResult::kDone, last + grown <= kInsertionLastMax);
        if (room != PlanIntentResult::kDone) continue;
        (on_active ? k.insert_active : k.insert_mod)();
        const Strings after = on_active ? active_idents() : mod_idents();
        EXPECT_EQ(static_cast<int32_t>(after.size()) - 1, last + grown);
        for (int32_t j = 1; j <= count; ++j) {
          if (built[j].role == "MAP") break;
          EXPECT_NE(std::find(after.begin(), after.end(), built[j].ident), after.end()) << built[j].ident;
        }
      }
    }
  }
}

// The embedded data set's procedures load for its two main airports, every leg with an end point.
#include <gtest/gtest.h>

#include <string>

#include "frame/module_state.h"
#include "navdb/airport_slots.h"
#include "navdb/procedures.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

void expect_placed(const ProcedureRecord* recs, int32_t count, const char* what) {
  for (int32_t i = 1; i <= count; ++i) {
    ASSERT_GT(recs[i].leg_count, 0) << what << " " << i;
    for (int32_t k = 1; k <= recs[i].leg_count; ++k) {
      const ProcedureLeg& leg = recs[i].legs[k];
      SCOPED_TRACE(std::string(what) + " " + recs[i].name + recs[i].proc_name + " leg " + leg.fix);
      // The example airports lie between 45 and 48 N, 120 and 125 W.
      EXPECT_GT(leg.latitude, 44.5);
      EXPECT_LT(leg.latitude, 48.5);
      EXPECT_LT(leg.longitude, -120.0);
      EXPECT_GT(leg.longitude, -125.0);
      EXPECT_NE(leg.fix[0], '/');
    }
  }
}

}  // namespace

TEST(ExampleProcedures, SeattleAndPortland) {
  sim_folder = test::example_sim_folder();
  for (const char* ident : {"KSEA", "KPDX"}) {
    SCOPED_TRACE(ident);
    ASSERT_EQ(load_airport_slot(ident, 1), 1);
    EXPECT_GE(airport_slots[1].sid_count, 2);
    expect_placed(airport_slots[1].sids, airport_slots[1].sid_count, "SID");
    ASSERT_EQ(load_airport_slot(ident, 2), 1);
    EXPECT_GE(airport_slots[2].star_count, 2);
    EXPECT_GE(airport_slots[2].approach_count, 2);
    EXPECT_GE(airport_slots[2].transition_count, 2);
    expect_placed(airport_slots[2].stars, airport_slots[2].star_count, "STAR");
    expect_placed(airport_slots[2].approaches, airport_slots[2].approach_count, "approach");
    EXPECT_GE(approach_name_list_count, 2);
  }
  // The intercept of the Portland arrival ends before SCOOT on its inbound course.
  const ProcedureRecord& btg3 = airport_slots[2].stars[1];
  ASSERT_STREQ(btg3.name, "BTG3");
  EXPECT_STREQ(btg3.legs[8].fix, "HD220");
  EXPECT_STREQ(btg3.legs[9].fix, "SCOOT");
  EXPECT_LT(btg3.legs[8].longitude, btg3.legs[9].longitude);
}

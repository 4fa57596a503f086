// The compact leg records: texts cut to their field widths (the runway list whole), the bounded
// leg list of a procedure, and texts that stay readable while other slots are loaded.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "navdb/airport_slots.h"
#include "navdb/procedures.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

namespace {

const std::string kLong = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

TEST(LegRecord, TextsAreCutToTheirFieldsAndTheRunwayListStaysWhole) {
  const std::string runways = "01L,01C,01R,19L,19C,19R,04L,04R,22L,22R,13L,13R,31L,31R";
  ProcedureLeg leg;
  set_proc_text(leg.transition, kLong);
  set_proc_text(leg.fix, kLong);
  set_proc_text(leg.role, kLong);
  set_proc_text(leg.altitude_text, kLong);
  set_proc_text(leg.runway, runways);
  set_proc_text(leg.proc_name, kLong);
  set_proc_text(leg.marker, "**");
  struct Case {
    const char* field;
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {"transition", leg.transition, kLong.substr(0, 19)},
      {"fix", leg.fix, kLong.substr(0, 15)},
      {"role", leg.role, kLong.substr(0, 7)},
      {"altitude_text", leg.altitude_text, kLong.substr(0, 11)},
      {"proc_name", leg.proc_name, kLong.substr(0, 15)},
      {"marker", leg.marker, "*"},
      {"runway", leg.runway, runways},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(c.text), c.expected) << c.field;
  // A text set to empty reads empty and terminated.
  set_proc_text(leg.fix, "");
  EXPECT_STREQ(leg.fix, "");
  EXPECT_EQ(leg.fix[0], '\0');
  EXPECT_TRUE(leg.fix.empty());
}

TEST(LegRecord, LegListIsBoundedToItsIndices) {
  ProcedureRecord rec;
  for (int32_t k : {1, 17, procedure_leg_capacity}) set_proc_text(rec.legs[k].fix, "F" + std::to_string(k));
  // Writes outside 0..capacity go nowhere and reads there are empty legs.
  for (int32_t k : {-1, procedure_leg_capacity + 1, 100000}) {
    set_proc_text(rec.legs[k].fix, "LOST");
    rec.legs[k].latitude = 9.0;
    const ProcedureRecord& view = rec;
    EXPECT_STREQ(view.legs[k].fix, "") << k;
    EXPECT_EQ(view.legs[k].latitude, 0.0) << k;
  }
  const ProcedureRecord& view = rec;
  EXPECT_STREQ(view.legs[1].fix, "F1");
  EXPECT_STREQ(view.legs[17].fix, "F17");
  EXPECT_STREQ(view.legs[procedure_leg_capacity].fix, "F400");
  // A leg never written reads empty, in a stored block or beyond them.
  EXPECT_STREQ(view.legs[2].fix, "");
  EXPECT_STREQ(view.legs[200].fix, "");
}

TEST(LegRecord, CopiedRecordOwnsItsLegs) {
  ProcedureRecord a;
  a.leg_count = 2;
  set_proc_text(a.legs[1].fix, "ONE");
  set_proc_text(a.legs[2].fix, "TWO");
  ProcedureRecord b = a;
  set_proc_text(b.legs[1].fix, "NEW");
  set_proc_text(b.legs[40].fix, "FAR");
  EXPECT_STREQ(a.legs[1].fix, "ONE");
  EXPECT_STREQ(std::as_const(a).legs[40].fix, "");
  EXPECT_STREQ(b.legs[2].fix, "TWO");
  // Assigning an empty record leaves no leg of the old one behind.
  b = ProcedureRecord{};
  EXPECT_STREQ(std::as_const(b).legs[2].fix, "");
}

TEST(LegRecord, TextsOfOneSlotSurviveLoadsOfTheOther) {
  test::TempSim sim;
  sim.write("\\vyr\\navdata\\apts.txt",
            "KAAA A 100 47.0 -122.0 16L_9000_47.01_-122.0_163_110.30\n"
            "KBBB B 200 46.0 -121.0 34R_9000_46.01_-121.0_343_111.30\n");
  sim.write("\\vyr\\navdata\\sids.txt",
            "[KAAA]\nT DEP1 --- 16L\nDEP1 ALPHA 5000 16L 47.2 -122.1\n"
            "[KBBB]\nT DEP9 --- 34R\nDEP9 OMEGA 7000 34R 46.2 -121.1\n");
  sim.write("\\vyr\\navdata\\stars.txt", "[KBBB]\nARR1.ECHO ECHO 9000 34R 46.5 -121.5\n");
  ASSERT_EQ(load_airport_slot("KBBB", 2), 1);
  ASSERT_EQ(load_airport_slot("KAAA", 1), 1);
  ASSERT_EQ(load_airport_slot("KBBB", 1), 1);
  const ProcedureLeg& star_leg = airport_slots[2].stars[1].legs[1];
  EXPECT_STREQ(star_leg.fix, "ECHO");
  EXPECT_STREQ(star_leg.transition, "ARR1");
  EXPECT_STREQ(star_leg.runway, "34R");
  EXPECT_STREQ(airport_slots[1].sids[1].legs[1].fix, "OMEGA");
}

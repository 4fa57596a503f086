// FIX INFO: the fix lookup, the radial/distance pairs, deletion and the point ETA.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_state.h"
#include "flightplan/holds.h"
#include "guidance/fms_state.h"
#include "navdb/geodesy.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;

// Exercises a two-entry table of fixes, each with radial/distance pairs around it. SetUp() puts
// DEF into entry 1 by way of the page itself, so the tests begin with a fix to hang pairs on. 1L
// sets or deletes the fix, and 2L, 3L and 4L do the same for pairs 1, 2 and 3. The ETA test then
// places the aircraft relative to such a point.
class FixInfo : public SmithsCdu {
 protected:
  void SetUp() override {
    SmithsCdu::SetUp();
    test::small_nav_world();
    smiths_page = 37;
    smiths_scratchpad = "DEF";
    key("1L");
    draw();
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs without the
    // fix.
    ASSERT_EQ(fix_info_table[1].ident, "DEF");
  }
  void enter(const std::string& text, const char* k) {
    // Cleared first, so a message seen afterwards belongs to this entry.
    smiths_message.clear();
    smiths_scratchpad = text;
    key(k);
    draw();
  }
};

TEST_F(FixInfo, TheFixAndItsPairs) {
  EXPECT_EQ(fix_info_table[1].kind, "V");
  EXPECT_TRUE(smiths_scratchpad.empty());
  // The radial needs three digits and ends at 360, with 000 stored as 360. A half that is left out
  // is stored as 0, yet a typed distance of 0 is refused.
  const struct {
    const char* text;
    bool ok;
    double radial, distance;
  } cases[] = {{"090/25", true, 90, 25}, {"090", true, 90, 0},       {"/25", true, 0, 25},
               {"000/10", true, 360, 10}, {"90/25", false, 0, 0},     {"361/25", false, 0, 0},
               {"090/0", false, 0, 0},    {"090/999", false, 0, 0},  {"090/25.0000000", false, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An empty pair before each case means a refused entry reads back as 0 and 0.
    fix_info_table[1].rings[2] = FixInfoRing{};
    enter(c.text, "3L");
    EXPECT_EQ(smiths_message, c.ok ? "" : "INVALID ENTRY");
    EXPECT_EQ(fix_info_table[1].rings[2].radial, c.radial);
    EXPECT_EQ(fix_info_table[1].rings[2].distance, c.distance);
  }
  enter("090/25", "2L");
  draw();
  EXPECT_EQ(text_at(5, 33), "DEF");
  EXPECT_EQ(text_at(5, 66), "090");
  EXPECT_EQ(text_at(70, 66), "25.0");
  EXPECT_EQ(text_at(5, 99), "---");
  // Delete one pair, then the whole entry.
  key("DEL");
  key("2L");
  draw();
  EXPECT_EQ(fix_info_table[1].rings[1].radial, 0.0);
  EXPECT_TRUE(smiths_message.empty());
  // Pair 3 is filled so that deleting the fix can be seen to take its pairs along.
  enter("090/25", "4L");
  key("DEL");
  key("1L");
  draw();
  EXPECT_TRUE(fix_info_table[1].ident.empty());
  EXPECT_EQ(fix_info_table[1].rings[3].distance, 0.0);
  // A pair key without a fix is ignored and keeps the scratchpad.
  enter("090/25", "2L");
  EXPECT_EQ(smiths_scratchpad, "090/25");
  EXPECT_EQ(rec_.count(gdiplus::RecordKind::DrawLines), 5);
}

TEST_F(FixInfo, UnknownFixesAndTheSecondEntry) {
  enter("XYZ", "1L");
  EXPECT_EQ(smiths_message, "NOT IN DATABASE");
  EXPECT_EQ(fix_info_table[1].ident, "DEF");
  // The sub-page selects the table entry, so 1L now fills entry 2 and leaves DEF in entry 1.
  key("NEXT PAGE");
  draw();
  EXPECT_EQ(smiths_fix_subpage, 2);
  enter("GHI", "1L");
  EXPECT_EQ(fix_info_table[2].ident, "GHI");
  EXPECT_EQ(fix_info_table[1].ident, "DEF");
  key("PREV PAGE");
  draw();
  EXPECT_EQ(smiths_fix_subpage, 1);
}

TEST_F(FixInfo, PointEtaIsZuluAndWrapsAtMidnight) {
  ground_speed = 60.0;
  enter("090/10", "2L");
  draw();
  EXPECT_EQ(text_at(145, 66), "");  // 75 kt or less: no ETA
  ground_speed = 120.0;
  zulu_hour = 23;
  zulu_minute = 50;
  // The aircraft 30.2 nm from the point: just over 15 minutes at 120 kt.
  const FixInfoEntry& e = fix_info_table[1];
  double plat = 0, plon = 0;
  // Radials are magnetic and destination_point() gets a true bearing here, hence the added
  // variation.
  destination_point(e.lat, e.lon, 90.0 + magnetic_variation, 10.0, plat, plon);
  // At 2 nm a minute, 30.2 nm takes 15.1 minutes, and 23:50 plus that is 00:05.
  destination_point(plat, plon, 0.0, 30.2, aircraft_lat, aircraft_lon);
  draw();
  EXPECT_EQ(text_at(145, 66), "0005Z");
  EXPECT_EQ(text_at(230, 66), "30.2");
}

}  // namespace
}  // namespace vyr

// TAKEOFF REF: flaps and V-speed entries, the prompts and the pre-flight status.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_state.h"
#include "flightplan/route.h"
#include "flightplan/route_selections.h"
#include "frame/aircraft_file.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;

// Starts each test on page 27 with the flap list set and with dashes for origin and departure
// runway, so a test has to set only the values it changes.
class TakeoffRef : public SmithsCdu {
 protected:
  void SetUp() override {
    SmithsCdu::SetUp();
    smiths_page = 27;
    toflaps_range = ",1,5,10,15,25,";
    origin_ident = "------";
    dep_runway = "------";
  }
  // Runs one complete entry. The message is cleared first, so whatever it holds after the draw
  // comes from this key. The text replaces the scratchpad directly, and an empty text gives a key
  // press with nothing typed.
  void enter(const char* text, const char* k) {
    smiths_message.clear();
    smiths_scratchpad = text;
    key(k);
    draw();
  }
};

// Each row is one entry with the value it must leave. The speeds are tested at their limits: V1
// takes 249 but not 250, V2 takes 269 but not 270. "015" is refused although 15 is in the flap
// list, so equal numeric value is not enough.
TEST_F(TakeoffRef, FlapsAndSpeedsEntries) {
  const struct {
    const char* text;
    const char* key;
    int32_t* value;
    int32_t expected;  // 0: rejected
  } cases[] = {{"15", "1L", &to_flaps, 15},  {"20", "1L", &to_flaps, 0},  {"015", "1L", &to_flaps, 0},
               {"0", "1L", &to_flaps, 0},    {"249", "1R", &v1_speed, 249}, {"250", "1R", &v1_speed, 0},
               {"X1", "1R", &v1_speed, 0},   {"140", "2R", &vr_speed, 140}, {"269", "3R", &v2_speed, 269},
               {"270", "3R", &v2_speed, 0}};
  // The target is zeroed before each entry, otherwise 250 would seem accepted because of the 249
  // stored just before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    *c.value = 0;
    enter(c.text, c.key);
    EXPECT_EQ(*c.value, c.expected);
    EXPECT_EQ(smiths_message, c.expected ? "" : "INVALID ENTRY");
    // A rejected text stays in the scratchpad; an accepted one is removed.
    EXPECT_EQ(smiths_scratchpad, c.expected ? "" : c.text);
  }
  to_flaps = 15;
  v1_speed = 133;
  draw();
  // The two escaped bytes are the degree sign in UTF-8.
  EXPECT_EQ(text_at(20, 33), "15\xC2\xB0");
  EXPECT_EQ(text_at(245, 36), "133");
  EXPECT_EQ(text_at(0, 99), "-  -  . - %");
  // 10 was in the list from SetUp, so its refusal here shows that the current list decides.
  toflaps_range = ",5,15,";
  enter("10", "1L");
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
}

// With an empty scratchpad 1R, 2R and 3R act as 4R: the RTE page while there is no route,
// nothing with one.
TEST_F(TakeoffRef, EmptySpeedKeysActAsTheRoutePrompt) {
  for (uint32_t state : {0u, 3u}) {
    for (const char* k : {"1R", "2R", "3R", "4R"}) {
      SCOPED_TRACE(testing::Message() << k << " route state " << state);
      route_state = state;
      smiths_page = 27;
      // Starting from 3 makes the reset to 1 visible when the route page opens, and shows the
      // subpage untouched when nothing happens.
      smiths_rte_subpage = 3;
      v1_speed = vr_speed = v2_speed = 0;
      enter("", k);
      EXPECT_EQ(smiths_page, state == 0 ? 22 : 27);
      EXPECT_EQ(smiths_rte_subpage, state == 0 ? 1 : 3);
      EXPECT_EQ(smiths_message, "");
      EXPECT_EQ(vr_speed, 0);
      EXPECT_EQ(v2_speed, 0);
    }
  }
}

// The first half has no route, reserve, cruise altitude or runway, and the second half sets all
// four. The origin stays dashed throughout, so the complete status does not depend on it.
TEST_F(TakeoffRef, PromptsUntilThePreflightIsComplete) {
  route_state = 0;
  fuel_reserve = 0;
  cruise_altitude = 0;
  draw();
  EXPECT_EQ(text_at(55, 121), "P R E     F L T   S T A T U S");
  EXPECT_EQ(text_at(200, 133), "ROUTE>");
  EXPECT_EQ(text_at(0, 167), "<PERF  INIT");
  EXPECT_EQ(text_at(157, 167), "DEPARTURE>");
  key("1R");
  draw();
  EXPECT_EQ(smiths_page, 22);
  EXPECT_EQ(smiths_rte_key, 0);  // cleared at the end of the frame
  // The key before has left the page, so it is put back by hand before the next prompt is tried.
  smiths_page = 27;
  key("1L");
  draw();
  EXPECT_EQ(smiths_page, 3);
  smiths_page = 27;
  key("5R");  // no origin
  draw();
  EXPECT_EQ(smiths_page, 27);

  route_state = 3;
  fuel_reserve = 4000;
  cruise_altitude = 35000;
  dep_runway = "16L";
  draw();
  EXPECT_EQ(text_at(55, 121), "P R E     F L T   C O M P L E T E");
  EXPECT_FALSE(drew("ROUTE>"));
  EXPECT_FALSE(drew("<PERF  INIT"));
  EXPECT_FALSE(drew("DEPARTURE>"));
  // With the route prompt gone, the same key must leave the page alone.
  key("4R");
  draw();
  EXPECT_EQ(smiths_page, 27);
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 23);
}

}  // namespace
}  // namespace vyr

// APPROACH REF: the VREF table entries and the landing choice.
#include <gtest/gtest.h>

#include <string>

#include "cdu/cdu_state.h"
#include "frame/aircraft_file.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;
using ApproachRef = SmithsCdu;

// Each step follows the same cycle: key() records a press, the next draw() acts on it, and text
// that depends on the result is read after one more draw(). The test goes from the flaps and speed
// table to edits of one speed with 2R, and then to the landing choice with 4R, which takes a
// flaps/speed pair.
TEST_F(ApproachRef, SpeedEntriesAndTheLandingChoice) {
  smiths_page = 12;
  appr_flaps_min = "15";
  appr_flaps_mid = "30";
  appr_flaps_max = "40";
  vref_flaps_min = 150;
  vref_flaps_mid = 145;
  vref_flaps_max = 135;
  draw();
  EXPECT_EQ(text_at(63, 0), "APPROACH REF");
  EXPECT_EQ(text_at(160, 66), " 30\xC2\xB0");
  EXPECT_EQ(text_at(223, 71), "145 K T");
  // No landing choice has been made yet, so both halves of the field are dashes.
  EXPECT_EQ(text_at(215, 133), "- -  - - -");
  // An empty scratchpad brings the speed down; a number replaces it.
  key("2R");
  draw();
  EXPECT_EQ(smiths_scratchpad, "145");
  smiths_scratchpad = "140KT";
  key("2R");
  draw();
  EXPECT_EQ(vref_flaps_mid, 140);
  const struct {
    const char* text;
    const char* message;
    int32_t speed;
  } zero[] = {{"0", "", 0}, {"00", "INVALID ENTRY", 140}, {"A", "INVALID ENTRY", 140}, {"-5", "", 140}};
  for (const auto& c : zero) {
    SCOPED_TRACE(c.text);
    // Every case starts again from 140, so a refused entry shows up as 140 unchanged. A single "0"
    // clears the speed, while "00" is refused.
    vref_flaps_mid = 140;
    smiths_message.clear();
    smiths_scratchpad = c.text;
    key("2R");
    draw();
    EXPECT_EQ(vref_flaps_mid, c.speed);
    EXPECT_EQ(smiths_message, c.message);
  }
  vref_flaps_mid = 140;
  smiths_message.clear();
  smiths_scratchpad = "30/140";
  key("4R");
  draw();
  EXPECT_EQ(ldg_flaps, 30);
  EXPECT_EQ(vref_speed, 140);
  // The draw() above stored the pair; this one shows it.
  draw();
  EXPECT_EQ(text_at(210, 133), "30\xC2\xB0/140");
  smiths_scratchpad = "30/150";
  key("4R");
  draw();
  EXPECT_EQ(smiths_message, "INVALID ENTRY");
  smiths_message.clear();
  smiths_scratchpad = "5/150";  // a one-character flap part is not read
  key("4R");
  draw();
  EXPECT_TRUE(smiths_message.empty());
  EXPECT_EQ(smiths_scratchpad, "5/150");
  key("6L");
  draw();
  EXPECT_EQ(smiths_page, 23);
}

}  // namespace
}  // namespace vyr

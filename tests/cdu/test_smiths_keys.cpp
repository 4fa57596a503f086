// The SMITHS_FMS keys: scratchpad rules, function keys, the one-frame flags and the key areas.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "tests/cdu/smiths_fixture.h"

namespace vyr {
namespace {

using test::SmithsCdu;

using SmithsKeys = SmithsCdu;

// Typing 23 characters first and then one more shows that the 24th is still taken. The next A, the
// blank and the sign key would each be a 25th character; they are dropped silently, with no
// message raised.
TEST_F(SmithsKeys, CharacterKeysStopAtTwentyFourCharactersAndSoDoesTheBlank) {
  type("ABCDEFGHIJKLMNOPQRSTUVW");
  ASSERT_EQ(smiths_scratchpad.size(), 23u);
  key("A");
  EXPECT_EQ(smiths_scratchpad.size(), 24u);
  key("A");
  key("SP");
  key("+/-");
  EXPECT_EQ(smiths_scratchpad, "ABCDEFGHIJKLMNOPQRSTUVWA");
  EXPECT_TRUE(smiths_message.empty());
}

// The key looks at the last character only: a minus becomes a plus, a plus becomes a minus, and
// anything else, the empty scratchpad included, gets a minus appended. The last case is 24
// characters long; a full scratchpad refuses the key even though swapping the sign would not
// lengthen it.
TEST_F(SmithsKeys, PlusMinusTogglesTheLastSign) {
  struct Case {
    std::string before, after;
  } cases[] = {
      {"", "-"}, {"250-", "250+"}, {"250+", "250-"}, {"250", "250-"}, {"ABCDEFGHIJKLMNOPQRSTUVW-", "ABCDEFGHIJKLMNOPQRSTUVW-"},
  };
  for (const Case& c : cases) {
    smiths_scratchpad = c.before;
    key("+/-");
    EXPECT_EQ(smiths_scratchpad, c.after) << c.before;
  }
}

TEST_F(SmithsKeys, ClearSpaceAndDeleteFollowTheMessageLine) {
  smiths_scratchpad = "ABC";
  // CLR serves the message first: one press removes it and leaves ABC alone, and only the next
  // press takes a character.
  smiths_message = "INVALID ENTRY";
  key("CLR");
  EXPECT_TRUE(smiths_message.empty());
  EXPECT_EQ(smiths_scratchpad, "ABC");
  key("CLR");
  EXPECT_EQ(smiths_scratchpad, "AB");
  // Three presses for the two characters left, so the last one meets an empty scratchpad and must
  // do nothing.
  key("CLR");
  key("CLR");
  key("CLR");
  EXPECT_EQ(smiths_scratchpad, "");

  // DEL overwrites a message that is already showing. SP then treats DELETE specially: it drops
  // both the message and the scratchpad, and adds no blank.
  smiths_message = "INVALID ENTRY";
  key("DEL");
  EXPECT_EQ(smiths_message, "DELETE");
  smiths_scratchpad = "XY";
  key("SP");
  EXPECT_TRUE(smiths_message.empty());
  EXPECT_TRUE(smiths_scratchpad.empty());

  // With a message other than DELETE, SP is an ordinary character: the blank is appended and the
  // message stays.
  smiths_message = "NOT IN DATABASE";
  smiths_scratchpad = "XY";
  key("SP");
  EXPECT_EQ(smiths_message, "NOT IN DATABASE");
  EXPECT_EQ(smiths_scratchpad, "XY ");
  // Typing while a message shows goes into the hidden scratchpad.
  key("Z");
  EXPECT_EQ(smiths_scratchpad, "XY Z");
}

TEST_F(SmithsKeys, LineKeysRecordTheirCodesSixthRowElevenAndTwelve) {
  const struct {
    const char* name;
    int32_t code;
  } keys[] = {{"1L", 1}, {"2L", 2}, {"3L", 3}, {"4L", 4}, {"5L", 5}, {"6L", 11},
              {"1R", 6}, {"2R", 7}, {"3R", 8}, {"4R", 9}, {"5R", 10}, {"6R", 12}};
  for (const auto& k : keys) {
    key(k.name);
    EXPECT_EQ(smiths_lsk, k.code) << k.name;
  }
  // Codes outside 1 to 12 are ignored, so the 12 left by 6R, the last key of the loop, is still
  // there.
  press_smiths_line_key(13);
  press_smiths_line_key(-1);
  EXPECT_EQ(smiths_lsk, 12);
}

TEST_F(SmithsKeys, FunctionKeysOpenTheirPages) {
  // INIT REF chooses its page by active_wpt_index: 999 leads to page 26, an index of 2 to page 3.
  // The latter also goes back to sub-page 1.
  active_wpt_index = 999;
  key("INIT REF");
  EXPECT_EQ(smiths_page, 26);
  active_wpt_index = 2;
  smiths_perf_subpage = 2;
  key("INIT REF");
  EXPECT_EQ(smiths_page, 3);
  EXPECT_EQ(smiths_perf_subpage, 1);

  smiths_rte_subpage = 3;
  key("RTE");
  EXPECT_EQ(smiths_page, 22);
  EXPECT_EQ(smiths_rte_subpage, 1);
  EXPECT_EQ(smiths_rte_key, 1);

  const struct {
    const char* name;
    int32_t page;
  } pages[] = {{"CLB", 34}, {"CRZ", 35}, {"DES", 36}, {"DEP ARR", 24}, {"PROG", 33}, {"FIX", 37}};
  for (const auto& p : pages) {
    key(p.name);
    EXPECT_EQ(smiths_page, p.page) << p.name;
  }

  // Leftovers of the other uses of the LEGS page. The LEGS key has to reset them, or the page
  // would open in hold or direct mode with an old leg still chosen.
  smiths_legs_mode = 2;
  smiths_dir_intc_leg = 4;
  smiths_hold_at_leg = 3;
  smiths_legs_subpage = 3;
  key("LEGS");
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_legs_mode, 0);
  EXPECT_EQ(smiths_dir_intc_leg, 0);
  EXPECT_EQ(smiths_hold_at_leg, 0);
  EXPECT_EQ(legs_page_number, 1);
  EXPECT_EQ(smiths_legs_key, 1);
}

TEST_F(SmithsKeys, DirIntcNeedsARouteAndHoldChoosesBetweenHoldAtAndRteHold) {
  // A refused DIR INTC changes neither page nor mode. State 2 is enough for it to work, so the
  // route need not have been executed yet.
  route_state = 1;
  smiths_page = 25;
  key("DIR INTC");
  EXPECT_EQ(smiths_message, "NO ACTIVE ROUTE");
  EXPECT_EQ(smiths_page, 25);
  EXPECT_EQ(smiths_legs_mode, 0);
  route_state = 2;
  key("DIR INTC");
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_legs_mode, 1);

  // Without holds, HOLD opens the LEGS page in mode 2 so that a leg can be picked, and puts
  // plan_center_leg back to 0.
  hold_count = 0;
  plan_center_leg = 4;
  key("HOLD");
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_legs_mode, 2);
  EXPECT_EQ(plan_center_leg, 0);
  EXPECT_EQ(smiths_hold_key, 1);

  // With a hold present, the key opens page 39 at the first hold instead, and the legs mode keeps
  // the value it had.
  hold_count = 1;
  smiths_legs_mode = 1;
  smiths_hold_number = 3;
  key("HOLD");
  EXPECT_EQ(smiths_page, 39);
  EXPECT_EQ(smiths_hold_number, 1);
  EXPECT_EQ(smiths_legs_mode, 1);
}

TEST_F(SmithsKeys, ExecActsOnlyWhileARouteWaits) {
  test::active_plan({"KSEA", "ABC", "DEF", "KPDX"});
  // Only the modified route is changed, so the ident at index 2 of the active route tells whether
  // EXEC copied it: DEF means no copy, GHI means copied.
  mod_route[2].ident = "GHI";
  for (uint32_t state : {0u, 1u, 3u}) {
    route_state = state;
    key("EXEC");
    EXPECT_EQ(active_route[2].ident, "DEF") << state;
    EXPECT_EQ(route_state, state);
  }
  route_state = 4;
  key("EXEC");
  EXPECT_EQ(active_route[2].ident, "GHI");
  EXPECT_EQ(route_state, 3u);
}

// The flags last one frame so that a page sees each key press once. Page, mode, scratchpad and
// message must outlive the frame.
TEST_F(SmithsKeys, TheEndOfAFrameClearsOnlyTheOneFrameFlags) {
  smiths_lsk = 7;
  smiths_prev_page_key = smiths_next_page_key = smiths_legs_key = smiths_hold_key = smiths_rte_key = 1;
  smiths_page = 6;
  smiths_legs_mode = 2;
  smiths_scratchpad = "ABC";
  smiths_message = "DELETE";
  end_smiths_key_frame(&smiths_state);
  EXPECT_EQ(smiths_lsk, 0);
  for (int32_t f : {smiths_prev_page_key, smiths_next_page_key, smiths_legs_key, smiths_hold_key, smiths_rte_key})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(smiths_page, 6);
  EXPECT_EQ(smiths_legs_mode, 2);
  EXPECT_EQ(smiths_scratchpad, "ABC");
  EXPECT_EQ(smiths_message, "DELETE");
  // Values other than 1 (and a negative line key) stay.
  smiths_lsk = -3;
  // The clearing tests for exactly 1 in a flag and for a positive line key code, so 2 and -3
  // survive the second call.
  smiths_next_page_key = 2;
  end_smiths_key_frame(&smiths_state);
  EXPECT_EQ(smiths_lsk, -3);
  EXPECT_EQ(smiths_next_page_key, 2);
}

TEST_F(SmithsKeys, LettersGToZForgetTheHoldAtLegAndAToFDoNot) {
  smiths_hold_at_leg = 3;
  // The digits, the point and the slash keep the leg too, as do the letters A to F.
  type("ABCDEF0123./");
  EXPECT_EQ(smiths_hold_at_leg, 3);
  key("K");
  EXPECT_EQ(smiths_hold_at_leg, 0);
  // Even when the scratchpad is full.
  smiths_hold_at_leg = 3;
  // The leg is forgotten before or regardless of the length check: Z finds no room among the 24
  // characters, yet still resets it.
  smiths_scratchpad = std::string(24, 'X');
  key("Z");
  EXPECT_EQ(smiths_hold_at_leg, 0);
  EXPECT_EQ(smiths_scratchpad, std::string(24, 'X'));
}

TEST_F(SmithsKeys, KeyAreasLieOnTheBezelWithHandlersAndUniqueNames) {
  std::set<std::string> names;
  for (int32_t i = 0; i < smiths_key_area_count; ++i) {
    const SmithsKeyArea& a = smiths_key_areas[i];
    SCOPED_TRACE(a.name);
    // The insert fails on a repeated name. Names must be unique because find_smiths_key_area looks
    // areas up by them.
    EXPECT_TRUE(names.insert(a.name).second);
    EXPECT_NE(a.handler, nullptr);
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.w, 415 + 11);  // the right line keys reach over the bezel edge as drawn
    EXPECT_LE(a.y + a.h, 640);
    // The flags hold the single click alone, even for CLR. Its repeat is kept in the separate
    // repeats field, so a user of this table has to combine the two.
    EXPECT_EQ(a.mouse_flags, kMouseLeftSingle);
    EXPECT_EQ(a.repeats, std::string(a.name) == "CLR");
  }
  // 14 function keys, 12 line keys, 26 letters, 11 number keys, SP DEL / CLR +/- and the screen.
  EXPECT_EQ(smiths_key_area_count, 14 + 12 + 26 + 11 + 5 + 1);
  // For D the clickable width is child_w, which is held apart from the w of the area.
  const SmithsKeyArea* d = find_smiths_key_area("D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->child_w, 30);
  EXPECT_EQ(d->x, 293);
  EXPECT_EQ(d->y, 381);
  const SmithsKeyArea* six_r = find_smiths_key_area("6R");
  ASSERT_NE(six_r, nullptr);
  EXPECT_EQ(six_r->y, 230);
  // An unknown name gives a null pointer, so callers have to check the result before using it.
  EXPECT_EQ(find_smiths_key_area("N1 LIMIT"), nullptr);
}

}  // namespace
}  // namespace vyr

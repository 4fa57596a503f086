// MCU typed entry: the hook and the keyboard device of the desk simulation's keyboard provider,
// and the poll that turns the device state into entry text and key flags.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "host/desk_sim.h"
#include "platform/input/keyboard.h"

using namespace vyr;

namespace {

// Device key codes.
constexpr uint8_t kA = 0x1E, kB = 0x30, kE = 0x12, kK = 0x25, kS = 0x1F, kZ = 0x2C;
constexpr uint8_t k0 = 0x0B, k1 = 0x02, kKeypad7 = 0x47;
constexpr uint8_t kBackspace = 0x0E, kEnter = 0x1C, kKeypadEnter = 0x9C;
constexpr uint8_t kUp = 0xC8, kDown = 0xD0, kPageUp = 0xC9, kPageDown = 0xD1;
constexpr uint8_t kLeftShift = 0x2A, kRightCtrl = 0x9D, kLeftAlt = 0x38, kRightAlt = 0xB8;

// Every test gets its own desk simulation, installed before the body runs, because switching entry
// on needs the simulation's keyboard provider for both the hook and the device.
struct McuKeyboard : ::testing::Test {
  host::DeskSim sim;
  void SetUp() override { sim.install(); }
  // The keys down in this poll, all others up; then one poll.
  void poll(std::initializer_list<uint8_t> down) {
    // The whole state is cleared first, so a key left out of the list counts as released. A key
    // named in two polls running is therefore a held key, and an empty poll between them makes the
    // next one a new press.
    sim.keyboard.device_state.fill(0);
    for (uint8_t code : down) sim.keyboard.device_state[code] = 0x80;
    poll_mcu_keyboard_entry();
  }
  // The page is set before entry is switched on. A failed ASSERT here returns from this helper
  // only, so the calling test would still run on.
  void entry_on(int32_t page) {
    mcu_page = page;
    mcu_keyboard_entry_on();
    ASSERT_EQ(mcu_keyboard_capture, 1);
  }
};

// The desk's counters are running totals: they stay at 1 while set_keyboard_hook refuses a call
// with 0, and reach 2 only when entry is switched on a second time after a full release.
TEST_F(McuKeyboard, SwitchingOnInstallsOneHookAndOneDevice) {
  entry_on(2);
  EXPECT_EQ(keyboard_hook_on, 1);
  EXPECT_EQ(sim.keyboard.hooks_installed, 1);
  EXPECT_EQ(sim.keyboard.devices_created, 1);
  EXPECT_TRUE(sim.keyboard.device_live);
  EXPECT_EQ(set_keyboard_hook(1), 0);  // already installed
  EXPECT_EQ(sim.keyboard.hooks_installed, 1);
  EXPECT_EQ(set_keyboard_hook(2), 0);  // not an on/off value
  EXPECT_EQ(keyboard_hook_on, 1);

  mcu_keyboard_entry_off();
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(keyboard_hook_on, 0);
  EXPECT_EQ(sim.keyboard.hooks_removed, 1);
  EXPECT_EQ(sim.keyboard.devices_released, 1);
  EXPECT_EQ(keyboard_device, nullptr);
  EXPECT_EQ(set_keyboard_hook(0), 0);  // already removed

  entry_on(2);  // a new device
  EXPECT_EQ(sim.keyboard.devices_created, 2);
  EXPECT_EQ(sim.keyboard.hooks_installed, 2);
}

// The hook decides from the key state at the moment a message arrives. A letter counts whether it
// is held down or only has its toggle bit set, as the 'G' row shows, and a Shift, Ctrl or Alt that
// is down lets the message through.
TEST_F(McuKeyboard, TheHookSwallowsMessagesWhileSGOrZIsSetAndNoModifierIsDown) {
  entry_on(2);
  struct Case {
    int32_t vk;
    bool toggled;
    int32_t modifier;  // 0 none
    bool swallowed;
  } cases[] = {
      {'S', false, 0, true},           {'G', true, 0, true},     {'Z', false, 0, true},
      {'A', false, 0, false},          {'S', false, kVkShift, false}, {'Z', false, kVkControl, false},
      {'G', false, kVkMenu, false},
  };
  for (const Case& c : cases) {
    // Without this reset the letter or modifier of the case before would still be set and could
    // decide this one.
    sim.keyboard.key_state.fill(0);
    if (c.toggled) {
      sim.keyboard.set_key_toggled(c.vk, true);
    } else {
      sim.keyboard.set_key_down(c.vk, true);
    }
    if (c.modifier != 0) sim.keyboard.set_key_down(c.modifier, true);
    // passed_on keeps counting over the cases, so the difference is compared: 0 for a swallowed
    // message, 1 for one handed on.
    const int passed_before = sim.keyboard.passed_on;
    EXPECT_EQ(sim.keyboard_message(static_cast<uintptr_t>(c.vk)), c.swallowed) << char(c.vk) << c.modifier;
    EXPECT_EQ(sim.keyboard.passed_on - passed_before, c.swallowed ? 0 : 1);
  }
  mcu_keyboard_entry_off();
  sim.keyboard.key_state.fill(0);
  // 'S' held down was swallowed while entry was on, so a message that gets through now shows that
  // the hook itself is gone.
  sim.keyboard.set_key_down('S', true);
  EXPECT_FALSE(sim.keyboard_message('S'));  // no hook any more
}

// The failure is reported in the text display's entry, and neither the hook nor the capture flag
// stays behind.
TEST_F(McuKeyboard, WithoutAKeyboardProviderEntryDoesNotSwitchOn) {
  sim.keyboard.present = false;
  mcu_page = 2;
  mcu_keyboard_entry_on();
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(keyboard_hook_on, 0);
  EXPECT_EQ(keyboard_device, nullptr);
  EXPECT_EQ(textdisp_entry, "CreateDevice failed");
}

// One hook installed and one removed: the hook goes in before the device is known to work, so the
// failure path has to take it out again or it would outlive the entry.
TEST_F(McuKeyboard, ADeviceThatCannotBeCreatedTakesTheHookAwayAgain) {
  sim.keyboard.device_fails = true;
  mcu_page = 2;
  mcu_keyboard_entry_on();
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(sim.keyboard.hooks_installed, 1);
  EXPECT_EQ(sim.keyboard.hooks_removed, 1);
  EXPECT_EQ(keyboard_hook_on, 0);
}

TEST_F(McuKeyboard, TypingFourLettersInFourPollsGivesTheIdent) {
  entry_on(2);
  for (uint8_t key : {kK, kS, kE, kA}) {
    // A letter types on its change from up to down, so each key gets one poll down and one poll
    // with everything released.
    poll({key});
    poll({});
  }
  EXPECT_EQ(mcu_entry, "KSEA");
  EXPECT_EQ(mcu_redraw, 1);
}

// The device state tells which keys are down but not which came first, so the poll sets the order
// itself. It is not the order of the key codes, which would put 1 (0x02) before 0 (0x0B) and both
// before the letters.
TEST_F(McuKeyboard, KeysOfOnePollGoInAlphabeticalThenDigitOrder) {
  entry_on(7);
  poll({kB, k1, kA, k0});
  EXPECT_EQ(mcu_entry, "AB01");
}

TEST_F(McuKeyboard, AHeldLetterTypesOnceAndAHeldBackspaceRemovesOneCharacterAPoll) {
  entry_on(2);
  mcu_entry = "KS";
  poll({kZ});
  poll({kZ});
  poll({kZ});
  EXPECT_EQ(mcu_entry, "KSZ");
  // Backspace repeats while held, unlike a letter. Three polls empty "KSZ" and the last two find
  // an empty entry, which must stay empty.
  for (int i = 0; i < 5; ++i) poll({kBackspace});
  EXPECT_EQ(mcu_entry, "");
}

// A key pressed together with a modifier is still remembered as down. That is why letting go of
// the modifier alone does not type the A: it needs a release and a new press.
TEST_F(McuKeyboard, ModifiersTypeNothingNowOrLater) {
  entry_on(2);
  for (uint8_t modifier : {kLeftShift, kRightCtrl, kLeftAlt}) {
    mcu_entry = "X";
    poll({modifier, kA});
    EXPECT_EQ(mcu_entry, "X");
    poll({kA});  // the modifier released while A is still down: not an edge
    EXPECT_EQ(mcu_entry, "X");
    poll({});
  }
  // The right Alt and the keypad type nothing either, but do not stop the letters.
  poll({kRightAlt, kKeypad7, kB});
  EXPECT_EQ(mcu_entry, "XB");
}

// Enter ends entry, so the second round has to switch it on again. The flag is cleared by hand,
// which makes the keypad's Enter prove that it sets the flag too.
TEST_F(McuKeyboard, EnterConfirmsAndEndsEntry) {
  for (uint8_t enter : {kEnter, kKeypadEnter}) {
    entry_on(2);
    mcu_entry.clear();
    mcu_key_enter = 0;
    poll({enter});
    EXPECT_EQ(mcu_key_enter, 1);
    EXPECT_EQ(mcu_keyboard_capture, 0);
    EXPECT_EQ(keyboard_hook_on, 0);
    EXPECT_EQ(keyboard_device, nullptr);
    EXPECT_FALSE(sim.keyboard.device_live);
  }
}

// The A pressed in the same poll as the cursor keys must leave both entry texts alone while the
// four flags are still set.
TEST_F(McuKeyboard, CursorKeysSetTheFlagsOnEveryPageButTextOnlyWhereThePageTakesIt) {
  entry_on(19);  // the ALT/FL page: no text
  mcu_entry = "KSEA";
  mcu_legs_entry = "FL";
  poll({kA, kUp, kDown, kPageUp, kPageDown});
  EXPECT_EQ(mcu_entry, "KSEA");
  EXPECT_EQ(mcu_legs_entry, "FL");
  EXPECT_EQ(mcu_key_up, 1);
  EXPECT_EQ(mcu_key_down, 1);
  EXPECT_EQ(mcu_key_pgup, 1);
  EXPECT_EQ(mcu_key_pgdn, 1);
  // The flag is cleared here by the test, so finding it 0 after the next poll shows that a held
  // key does not set it again.
  mcu_key_up = 0;
  poll({kUp});  // held, not an edge
  EXPECT_EQ(mcu_key_up, 0);
}

// With the mode at 1 the digit goes onto the legs entry, "12" to "120", and the waypoint entry is
// untouched. With the mode at 0 the letter goes onto "WPT" and the result replaces the "120".
TEST_F(McuKeyboard, TheLegsPageTakesTheAltitudeEntryInItsAltitudeMode) {
  entry_on(6);
  mcu_alt_entry_mode = 1;
  mcu_legs_entry = "12";
  mcu_entry = "WPT";
  poll({k0});
  EXPECT_EQ(mcu_legs_entry, "120");
  EXPECT_EQ(mcu_entry, "WPT");
  mcu_alt_entry_mode = 0;  // the waypoint entry is the working text, written to the legs line
  poll({kB});
  EXPECT_EQ(mcu_legs_entry, "WPTB");
}

// The poll itself shuts entry down when the read fails: the text stays as it was, and the hook and
// the device are both given up.
TEST_F(McuKeyboard, ADeviceThatCannotBeReadEndsEntry) {
  entry_on(2);
  sim.keyboard.read_fails = true;
  mcu_entry = "KS";
  poll({kA});
  EXPECT_EQ(mcu_entry, "KS");
  EXPECT_EQ(mcu_keyboard_capture, 0);
  EXPECT_EQ(keyboard_hook_on, 0);
  EXPECT_EQ(keyboard_device, nullptr);
}

TEST_F(McuKeyboard, TheTextDisplayEntryTakesTypedTextAndItsOwnFlags) {
  entry_on(5);  // a page without typing: only the text display's entry changes
  textdisp_keyboard_entry = 1;
  textdisp_entry = "AB";
  // Capture is cleared directly, not through mcu_keyboard_entry_off, which would release the
  // device. The poll now has only the text display's flag to keep it working.
  mcu_keyboard_capture = 0;
  poll({kE, kDown});
  EXPECT_EQ(textdisp_entry, "ABE");
  EXPECT_EQ(textdisp_key_down, 1);
  EXPECT_EQ(mcu_key_down, 0);
  poll({kEnter});
  EXPECT_EQ(textdisp_key_enter, 1);
  EXPECT_EQ(textdisp_keyboard_entry, 0);
  EXPECT_EQ(mcu_key_enter, 0);
}

}  // namespace

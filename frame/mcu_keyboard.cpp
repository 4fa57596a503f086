/*
 * Runs typed keyboard entry from a keyboard hook and a polled device that are set up and taken
 * down together. Entry on sets the capture flag, installs the hook and creates the device. Each
 * poll then reads the whole key state, compares it with the previous one and adds new characters
 * to the entry text in use. Enter, a failed read or entry off removes both again, so the next
 * entry has to set them up anew.
 */
#include "frame/mcu_keyboard.h"
#include "frame/frame_reset.h"

#include <cstring>

#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "platform/input/keyboard.h"

namespace vyr {

int32_t keyboard_hook_on = 0;
void* keyboard_device = nullptr;
uint8_t keyboard_prev_state[256] = {};

std::string textdisp_entry;
int32_t textdisp_keyboard_entry = 0;
int32_t textdisp_key_enter = 0;
int32_t textdisp_key_up = 0;
int32_t textdisp_key_down = 0;
int32_t textdisp_key_pgup = 0;
int32_t textdisp_key_pgdn = 0;

namespace {

// The handle from the install, needed both to remove the hook and to pass messages on.
void* keyboard_hook = nullptr;

// Device key codes (keyboard scan codes).
constexpr uint8_t kLetterCodes[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A..M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N..Z
};
constexpr uint8_t kDigitCodes[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
constexpr uint8_t kBackspace = 0x0E;
constexpr uint8_t kUp = 0xC8;
constexpr uint8_t kDown = 0xD0;
constexpr uint8_t kPageUp = 0xC9;
constexpr uint8_t kPageDown = 0xD1;
constexpr uint8_t kEnter = 0x1C;
constexpr uint8_t kKeypadEnter = 0x9C;
constexpr uint8_t kModifiers[5] = {0x2A, 0x36, 0x1D, 0x9D, 0x38};  // Shifts, Ctrls, left Alt

// Virtual keys of the letters the hook keeps from the host.
constexpr int32_t kVkS = 'S';
constexpr int32_t kVkG = 'G';
constexpr int32_t kVkZ = 'Z';

bool held(const uint8_t* state, uint8_t code) { return (state[code] & 0x80) != 0; }
// True only in the first poll that sees the key down: 0x80 now after 0x00 before counts, 0x80 in
// both does not, so a letter kept down is typed once.
bool edge(const uint8_t* state, uint8_t code) {
  return held(state, code) && (keyboard_prev_state[code] & 0x80) == 0;
}
bool vk_down(int32_t vk) { return (input_get_key_state(vk) & 0x8000) != 0; }

// The hook and the device go with the module: nothing is left installed at unload.
struct KeyboardInputRelease {
  // Both calls return at once when entry is already off, so this works in either state.
  ~KeyboardInputRelease() {
    set_keyboard_hook(0);
    release_keyboard_input();
  }
} keyboard_input_release;

}  // namespace

int32_t set_keyboard_hook(int32_t on) {
  if (on == keyboard_hook_on) return 0;
  if (on == 0) {
    const int32_t removed = input_remove_keyboard_hook(keyboard_hook);
    keyboard_hook = nullptr;
    keyboard_hook_on = 0;
    return removed;
  }
  if (on != 1) return 0;
  keyboard_hook = input_install_keyboard_hook(&keyboard_hook_proc);
  // The flag stays 0 after a failed install, so a later call with 1 tries again.
  if (keyboard_hook == nullptr) return 0;
  keyboard_hook_on = 1;
  return 1;
}

intptr_t keyboard_hook_proc(int32_t code, uintptr_t key, intptr_t data) {
  // Windows requires a message with a negative code to go on to the next hook. The key argument is
  // not looked at: the states of the modifiers and the three letters decide.
  if (code >= 0 && !vk_down(kVkShift) && !vk_down(kVkControl) && !vk_down(kVkMenu) &&
      (input_get_key_state(kVkS) != 0 || input_get_key_state(kVkG) != 0 ||
       input_get_key_state(kVkZ) != 0)) {
    return 1;
  }
  return input_call_next_hook(keyboard_hook, code, key, data);
}

bool init_keyboard_input() {
  // A device that already exists is kept, so a second call creates no second one.
  if (keyboard_device == nullptr) keyboard_device = input_create_keyboard_device();
  if (keyboard_device != nullptr) return true;
  // No keyboard to read: entry would show as on and take nothing.
  textdisp_entry = "CreateDevice failed";
  release_keyboard_input();
  mcu_keyboard_capture = 0;
  // With no device there is nothing to poll, so the hook must not stay and hold keys back from the
  // host.
  set_keyboard_hook(0);
  return false;
}

void release_keyboard_input() {
  if (keyboard_device == nullptr) return;
  input_release_keyboard_device(keyboard_device);
  keyboard_device = nullptr;
}

void mcu_keyboard_entry_on() {
  mcu_keyboard_capture = 1;
  set_keyboard_hook(1);
  // Comes last because a failure here clears the flag and removes the hook set just before; called
  // first, it would leave both on without a device.
  init_keyboard_input();
}

void mcu_keyboard_entry_off() {
  mcu_keyboard_capture = 0;
  set_keyboard_hook(0);
  release_keyboard_input();
}

void poll_mcu_keyboard_entry() {
  uint8_t state[256];
  if (keyboard_device == nullptr || !input_read_keyboard_device(keyboard_device, state)) {
    mcu_keyboard_entry_off();
    return;
  }

  // The poll works on a copy of the entry text and stores it further down, so a poll with a
  // modifier held leaves the text as it was.
  std::string text;
  if (textdisp_keyboard_entry == 1) text = textdisp_entry;
  if (mcu_keyboard_capture == 1) text = mcu_alt_entry_mode == 1 && mcu_page == 6 ? mcu_legs_entry : mcu_entry;

  bool modifier = false;
  for (uint8_t code : kModifiers) modifier = modifier || held(state, code);
  if (!modifier) {
    // New keys of one poll go in this order, whatever order they went down in.
    for (int i = 0; i < 26; ++i) {
      if (edge(state, kLetterCodes[i])) text += static_cast<char>('A' + i);
    }
    for (int i = 0; i < 10; ++i) {
      if (edge(state, kDigitCodes[i])) text += static_cast<char>('0' + i);
    }
    if (held(state, kBackspace)) {
      // The test keeps pop_back off an empty string, where it is undefined.
      if (!text.empty()) text.pop_back();
      mcu_redraw = 1;
    }
    if (textdisp_keyboard_entry == 1) {
      textdisp_entry = text;
      if (edge(state, kUp)) textdisp_key_up = 1;
      if (edge(state, kDown)) textdisp_key_down = 1;
      if (edge(state, kPageUp)) textdisp_key_pgup = 1;
      if (edge(state, kPageDown)) textdisp_key_pgdn = 1;
    }
    if (mcu_keyboard_capture == 1) {
      // Only pages 2, 6 and 7 store the text; on another page the characters of this poll are
      // dropped.
      if (mcu_page == 2 || mcu_page == 7) {
        mcu_entry = text;
      } else if (mcu_page == 6) {
        mcu_legs_entry = text;
      }
      if (edge(state, kUp)) mcu_key_up = 1;
      if (edge(state, kDown)) mcu_key_down = 1;
      if (edge(state, kPageUp)) mcu_key_pgup = 1;
      if (edge(state, kPageDown)) mcu_key_pgdn = 1;
      mcu_redraw = 1;
    }
    // Handled after the text is stored, so characters that went down in the same poll as Enter
    // still belong to the confirmed entry.
    if (held(state, kEnter) || held(state, kKeypadEnter)) {
      if (textdisp_keyboard_entry == 1) {
        textdisp_key_enter = 1;
        textdisp_keyboard_entry = 0;
      }
      if (mcu_keyboard_capture == 1) {
        mcu_key_enter = 1;
        mcu_keyboard_capture = 0;
      }
      set_keyboard_hook(0);
      release_keyboard_input();
    }
  }
  // Saved even when a modifier was held: a letter pressed with Ctrl and kept down after Ctrl is
  // let go then shows no edge and types nothing.
  std::memcpy(keyboard_prev_state, state, sizeof keyboard_prev_state);
}

}  // namespace vyr

namespace vyr {

void reset_mcu_keyboard_globals() {
  // Hook and device go while their handles are still known; clearing the pointers first would
  // leave both in place with no way to release them.
  set_keyboard_hook(0);
  release_keyboard_input();
  keyboard_hook_on = 0;
  keyboard_device = nullptr;
  reset_value(keyboard_prev_state);
  reset_value(textdisp_entry);
  textdisp_keyboard_entry = 0;
  textdisp_key_enter = 0;
  textdisp_key_up = 0;
  textdisp_key_down = 0;
  textdisp_key_pgup = 0;
  textdisp_key_pgdn = 0;
  keyboard_hook = nullptr;
}

}  // namespace vyr

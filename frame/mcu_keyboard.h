// Typed keyboard entry for the MCU: a keyboard hook on the gauge thread that keeps typed letters
// from acting as host commands, and a keyboard device whose whole state the MCU polls once per
// drawn frame. Both exist only while entry is on.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// 1 while the hook is installed.
extern int32_t keyboard_hook_on;
// The keyboard device, null while none exists.
extern void* keyboard_device;
// The device state of the previous poll (bit 7 set = key down), per key code.
extern uint8_t keyboard_prev_state[256];

// The text display page set's typed entry: its text, 1 while typed text goes to it, and its
// one-frame key flags (the page set reads and clears them).
extern std::string textdisp_entry;
extern int32_t textdisp_keyboard_entry;
extern int32_t textdisp_key_enter;
extern int32_t textdisp_key_up;
extern int32_t textdisp_key_down;
extern int32_t textdisp_key_pgup;
extern int32_t textdisp_key_pgdn;

// on 1 installs the hook, on 0 removes it. 1 when a hook was installed, the removal's result
// when one was removed, 0 when nothing changed (already in that state, another value of on) or
// the install failed.
int32_t set_keyboard_hook(int32_t on);
// The hook procedure: swallows a key message (returns 1) while none of Shift, Ctrl and Alt is
// down and S, G or Z is down or toggled; passes every other message on.
intptr_t keyboard_hook_proc(int32_t code, uintptr_t key, intptr_t data);
// Creates and acquires the keyboard device. When it cannot be created, typed entry cannot work:
// "CreateDevice failed" goes into textdisp_entry and entry is switched off again
// (mcu_keyboard_capture 0, hook removed). True when a device is there.
bool init_keyboard_input();
// Releases the device (nothing when there is none).
void release_keyboard_input();

// The MCU keyboard key's two actions: entry on (flag, hook, device) and entry off.
void mcu_keyboard_entry_on();
void mcu_keyboard_entry_off();

// Once per drawn MCU frame while entry is on: new letters and digits go into the entry text of
// the page that takes typing, the cursor keys set the MCU key flags, Backspace removes a
// character per poll, Enter confirms and ends entry. A poll with Shift, Ctrl or left Alt held
// types nothing. Without a device, or when it cannot be read, entry is switched off.
void poll_mcu_keyboard_entry();

}  // namespace vyr

// The keyboard as the MCU's typed entry uses it: the state of single keys, a keyboard hook on
// the calling thread, and a keyboard device whose whole state can be read. They forward to a
// provider that the host installs; without one the hook and the device cannot be created and
// every key reads as up.
#pragma once
#include <cstdint>

namespace vyr {

// Hook procedure: (hook code, key message, message data) -> nonzero swallows the message.
using KeyboardHookProc = intptr_t (*)(int32_t code, uintptr_t key, intptr_t data);

// Virtual-key numbers the module tests.
constexpr int32_t kVkShift = 0x10;
constexpr int32_t kVkControl = 0x11;
constexpr int32_t kVkMenu = 0x12;  // Alt

struct InputProvider {
  uint32_t size;  // sizeof(InputProvider) as the host built it
  // Bit 15 set while the key is down, bit 0 its toggle state.
  int16_t (*get_key_state)(int32_t vk);
  void* (*install_keyboard_hook)(KeyboardHookProc proc);  // hook handle, null on failure
  int32_t (*remove_keyboard_hook)(void* hook);            // nonzero on success
  intptr_t (*call_next_hook)(void* hook, int32_t code, uintptr_t key, intptr_t data);
  // A keyboard device with the standard data format, non-exclusive and foreground, acquired.
  void* (*create_keyboard_device)();
  void (*release_keyboard_device)(void* device);
  // Fills 256 bytes of key state (bit 7 set while a key is down); nonzero on success.
  int32_t (*read_keyboard_device)(void* device, uint8_t* state);
};

void install_input_provider(const InputProvider* provider);

int16_t input_get_key_state(int32_t vk);
void* input_install_keyboard_hook(KeyboardHookProc proc);
int32_t input_remove_keyboard_hook(void* hook);
intptr_t input_call_next_hook(void* hook, int32_t code, uintptr_t key, intptr_t data);
void* input_create_keyboard_device();
void input_release_keyboard_device(void* device);
// False (and the state zeroed) when there is no device or the read fails.
bool input_read_keyboard_device(void* device, uint8_t state[256]);

}  // namespace vyr

/*
 * Forwards keyboard calls to a table of function pointers held in one process-wide pointer. Each
 * input call fetches that table afresh and returns zero, null or false, or does nothing, when the
 * table or the entry it needs is absent. Install a provider before expecting real input; a reset
 * drops it again.
 */
#include "platform/input/keyboard.h"
#include "platform/platform_reset.h"

#include <cstring>

namespace vyr {

namespace {

const InputProvider* g_provider = nullptr;

const InputProvider* provider() {
  // A table smaller than this build's struct counts as absent, since its later entries could lie
  // past its end.
  if (g_provider == nullptr || g_provider->size < sizeof(InputProvider)) return nullptr;
  return g_provider;
}

}  // namespace

// Only the pointer is kept, so the table must outlive its use; null uninstalls it.
void install_input_provider(const InputProvider* p) { g_provider = p; }

int16_t input_get_key_state(int32_t vk) {
  auto* p = provider();
  if (p == nullptr || p->get_key_state == nullptr || vk < 0 || vk > 255) return 0;
  return p->get_key_state(vk);
}

void* input_install_keyboard_hook(KeyboardHookProc proc) {
  auto* p = provider();
  if (p == nullptr || p->install_keyboard_hook == nullptr || proc == nullptr) return nullptr;
  return p->install_keyboard_hook(proc);
}

int32_t input_remove_keyboard_hook(void* hook) {
  auto* p = provider();
  if (p == nullptr || p->remove_keyboard_hook == nullptr || hook == nullptr) return 0;
  return p->remove_keyboard_hook(hook);
}

intptr_t input_call_next_hook(void* hook, int32_t code, uintptr_t key, intptr_t data) {
  auto* p = provider();
  // Unlike removal, a null hook is still passed on.
  if (p == nullptr || p->call_next_hook == nullptr) return 0;
  return p->call_next_hook(hook, code, key, data);
}

void* input_create_keyboard_device() {
  auto* p = provider();
  if (p == nullptr || p->create_keyboard_device == nullptr) return nullptr;
  return p->create_keyboard_device();
}

void input_release_keyboard_device(void* device) {
  auto* p = provider();
  if (p == nullptr || p->release_keyboard_device == nullptr || device == nullptr) return;
  p->release_keyboard_device(device);
}

bool input_read_keyboard_device(void* device, uint8_t state[256]) {
  if (state == nullptr) return false;
  std::memset(state, 0, 256);
  auto* p = provider();
  if (p == nullptr || p->read_keyboard_device == nullptr || device == nullptr) return false;
  if (p->read_keyboard_device(device, state) == 0) {
    // Wipes whatever a failed read may have partly written, so false with a non-null buffer means
    // 256 zeros.
    std::memset(state, 0, 256);
    return false;
  }
  return true;
}

}  // namespace vyr

namespace vyr {

void reset_keyboard_globals() {
  g_provider = nullptr;
}

}  // namespace vyr

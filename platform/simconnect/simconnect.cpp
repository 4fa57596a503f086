/*
 * Forwards client calls to a host-supplied table of function pointers, held in one global pointer.
 * A shared lookup treats an absent or undersized table as no provider; each call then checks its
 * arguments and the entry it needs, and returns the failure code rather than call through null.
 * Installing and resetting only swap the pointer, so clients still open are not closed by either.
 */
#include "platform/simconnect/simconnect.h"
#include "platform/platform_reset.h"

namespace vyr {

namespace {

const SimConnectProvider* g_provider = nullptr;

const SimConnectProvider* provider() {
  // A table built from a shorter struct is rejected whole, so entries beyond its end are not read.
  if (g_provider == nullptr || g_provider->size < sizeof(SimConnectProvider)) return nullptr;
  return g_provider;
}

}  // namespace

void install_simconnect_provider(const SimConnectProvider* p) { g_provider = p; }

int32_t simconnect_open(SimConnectHandle* handle, const char* name, void* window, uint32_t user_event,
                        void* event_handle, uint32_t config_index) {
  if (handle) *handle = nullptr;
  auto* p = provider();
  if (handle == nullptr || name == nullptr || p == nullptr || p->open == nullptr) return kSimConnectFail;
  void* client = p->open(name, config_index);
  if (client == nullptr) return kSimConnectFail;
  *handle = client;
  return kSimConnectOk;
}

int32_t simconnect_close(SimConnectHandle handle) {
  auto* p = provider();
  if (handle == nullptr || p == nullptr || p->close == nullptr) return kSimConnectFail;
  p->close(handle);
  return kSimConnectOk;
}

int32_t simconnect_flight_plan_load(SimConnectHandle handle, const char* path) {
  auto* p = provider();
  if (handle == nullptr || path == nullptr || p == nullptr || p->flight_plan_load == nullptr) {
    return kSimConnectFail;
  }
  return p->flight_plan_load(handle, path);
}

}  // namespace vyr

namespace vyr {

void reset_simconnect_globals() {
  g_provider = nullptr;
}

}  // namespace vyr

// The SimConnect client calls the module makes: open a client, close it, have the simulator
// load a flight-plan file. They forward to a provider that the host installs; without one the
// open fails and the other calls do nothing, as on a host without SimConnect.
#pragma once
#include <cstdint>

namespace vyr {

using SimConnectHandle = void*;

// Results: 0 success, negative failure.
constexpr int32_t kSimConnectOk = 0;
constexpr int32_t kSimConnectFail = -1;

// What the host offers. open gives a nonzero client handle or null when it refuses the client.
struct SimConnectProvider {
  uint32_t size;  // sizeof(SimConnectProvider) as the host built it
  void* (*open)(const char* name, uint32_t config_index);
  void (*close)(void* client);
  int32_t (*flight_plan_load)(void* client, const char* path);
};

// Installs the host's provider (null removes it). The table must outlive its use.
void install_simconnect_provider(const SimConnectProvider* provider);

// Opens a client; *handle is null when the open fails. Window, user event and event handle are
// accepted for the call's shape; no messages are ever received.
int32_t simconnect_open(SimConnectHandle* handle, const char* name, void* window, uint32_t user_event,
                        void* event_handle, uint32_t config_index);
int32_t simconnect_close(SimConnectHandle handle);
int32_t simconnect_flight_plan_load(SimConnectHandle handle, const char* path);

}  // namespace vyr

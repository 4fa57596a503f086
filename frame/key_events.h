// Key events: every id the module sends to the host, and the handler of the host's key events.
#pragma once
#include <cstdint>

namespace vyr {

// Sent to the host (the value is a whole number; reals go through send_key_event).
namespace key {
constexpr uint32_t kPause = 0x10019;              // 0: pause at a pause point
constexpr uint32_t kBarometricSet = 0x10030;      // 0: altimeter to the current pressure
constexpr uint32_t kNav1Frequency = 0x100AC;      // MHz x 100 as BCD
constexpr uint32_t kAdfFrequency = 0x100B2;       // kHz as BCD
constexpr uint32_t kNav1Course = 0x100B4;         // whole degrees
constexpr uint32_t kSimRateUp = 0x100FD;          // 0
constexpr uint32_t kSimRateDown = 0x100FE;        // 0
constexpr uint32_t kHeadingHoldOn = 0x1010F;      // 0: with LNAV engaged (HdgHoldOnLnavOn)
constexpr uint32_t kAfterLnavToggle = 0x1011B;    // 0: after each LNAV toggle (LnavOnNavLock)
constexpr uint32_t kSpeedHoldOff = 0x10143;       // 0: the autopilot master went off
constexpr uint32_t kMachCruiseFirst = 0x1022E;    // 0: first of the Mach-cruise pair
constexpr uint32_t kMachCruiseSecond = 0x1017B;   // 0: second of that pair
constexpr uint32_t kLeaveMachFirst = 0x1023E;     // 0: first of the pair at TOD
constexpr uint32_t kLeaveMachSecond = 0x10163;    // 0: second of that pair
constexpr uint32_t kApVerticalSpeed = 0x101F4;    // ft/min, negative down
constexpr uint32_t kApAirspeed = 0x101F5;         // kt
constexpr uint32_t kApMach = 0x101F6;             // Mach x 100
constexpr uint32_t kHeadingBug = 0x101FA;         // whole degrees
constexpr uint32_t kClockHours = 0x1021B;         // UTC hour
constexpr uint32_t kClockMinutes = 0x1021C;       // UTC minute
constexpr uint32_t kApAltitude = 0x1024C;         // ft
constexpr uint32_t kDecisionHeightUp = 0x10311;   // 0
constexpr uint32_t kDecisionHeightDown = 0x10312; // 0
constexpr uint32_t kEfs50Button7E = 0x1007E;      // 0
constexpr uint32_t kEfs50Button7F = 0x1007F;      // 0

// Received from the host by sim_key_event_handler.
constexpr uint32_t kToggleLnav = 0x10337;
constexpr uint32_t kNavLock = 0x100C1;            // toggles LNAV only while LnavOnNavLock is 1
constexpr uint32_t kToggleVnav = 0x10338;
constexpr uint32_t kToggleTcas = 0x10339;
constexpr uint32_t kToggleAirports = 0x10295;
constexpr uint32_t kToggleNavaids = 0x10296;
constexpr uint32_t kToggleIntersections = 0x10298;
constexpr uint32_t kRangeUp = 0x10299;
constexpr uint32_t kRangeDown = 0x102DE;
constexpr uint32_t kModeUp = 0x1029B;
constexpr uint32_t kModeDown = 0x102AF;
}  // namespace key

// One row of the handler's table: the id, the action, and whether the row applies only while
// the LnavOnNavLock setting is 1. Rows are tested in order; the first that applies acts.
struct KeyAction {
  uint32_t id;
  void (*action)();
  bool only_with_nav_lock;
};

constexpr int kKeyActionCount = 11;
// The handled ids in test order. Writable so that a test can watch the actions.
extern KeyAction key_actions[kKeyActionCount];

// The host's key events: (event id, event data, user data); only the id is used.
void sim_key_event_handler(uint32_t id, uint32_t data, void* user);

}  // namespace vyr

// The control units of a desk panel pressed as a pilot presses them: each key clicked in the middle
// of its box at the gauge's own size, then the frames that let the unit act on it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/stored_plans.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "host/desk_script.h"
#include "host/panel_runner.h"
#include "platform/gauge/gauge_records.h"

namespace vyr::test {

struct KeyBox {
  int32_t x, y, w, h;
};

// The GNSXLS keys as its bezel shows them (gauge pixels).
inline const std::map<std::string, KeyBox>& gnsxls_bezel_keys() {
  static const std::map<std::string, KeyBox> keys = [] {
    std::map<std::string, KeyBox> k = {
        {"NAV", {55, 11, 36, 28}},     {"VNAV", {99, 11, 36, 28}},    {"FPL", {188, 11, 36, 28}},
        {"PLAN", {363, 11, 36, 28}},   {"HOLD", {428, 48, 36, 28}},   {"PREV", {18, 140, 30, 38}},
        {"NEXT", {18, 185, 30, 38}},   {"DIRECT", {18, 228, 30, 38}}, {"ENTER", {242, 310, 62, 30}},
        {"BACK", {430, 262, 34, 26}},  {"D", {184, 310, 30, 30}},     {"#", {428, 218, 30, 36}},
        {"0", {462, 218, 30, 36}},
    };
    const int32_t ly[5] = {70, 115, 160, 204, 247};
    for (int32_t i = 0; i < 5; ++i) {
      k[std::to_string(i + 1) + "L"] = {i == 4 ? 57 : 60, ly[i], 24, 17};
      k[std::to_string(i + 1) + "R"] = {390, ly[i], 24, 17};
    }
    const int32_t x1[8] = {48, 94, 138, 184, 322, 368, 414, 460};
    for (int32_t i = 0; i < 8; ++i) {
      if (i != 3) k[std::string(1, static_cast<char>('A' + i))] = {x1[i], 310, 36, 30};
    }
    const int32_t x3[10] = {48, 94, 138, 184, 230, 276, 322, 368, 414, 460};
    for (int32_t i = 0; i < 10; ++i) k[std::string(1, static_cast<char>('I' + i))] = {x3[i], 350, 36, 30};
    for (int32_t i = 0; i < 9; ++i) {
      k[i == 8 ? std::string("*") : std::string(1, static_cast<char>('S' + i))] = {x3[i], 392, 36, 30};
    }
    const int32_t cx[3] = {428, 462, 498}, cy[3] = {84, 130, 174};
    for (int32_t i = 0; i < 9; ++i) k[std::string(1, static_cast<char>('1' + i))] = {cx[i % 3], cy[i / 3], 30, 36};
    return k;
  }();
  return keys;
}

// A left click at (x, y) of the gauge's own pixels.
inline void click_gauge(host::PanelRunner& runner, const char* gauge, int32_t x, int32_t y) {
  std::string why;
  ASSERT_TRUE(runner.click(host::GaugeRef{gauge}, x, y, kMouseLeftSingle, why)) << gauge << ": " << why;
}

inline void press_smiths(host::PanelRunner& runner, const std::string& key, int frames) {
  const SmithsKeyArea* a = find_smiths_key_area(key.c_str());
  ASSERT_NE(a, nullptr) << key;
  click_gauge(runner, "SMITHS_FMS", a->x + a->w / 2, a->y + a->h / 2);
  runner.frames(frames);
}

inline void press_gnsxls(host::PanelRunner& runner, const std::string& key, int frames) {
  const auto it = gnsxls_bezel_keys().find(key);
  ASSERT_NE(it, gnsxls_bezel_keys().end()) << key;
  const KeyBox& b = it->second;
  click_gauge(runner, "GNSXLS", b.x + b.w / 2, b.y + b.h / 2);
  runner.frames(frames);
}

inline void press_mcu(host::PanelRunner& runner, const std::string& label, int frames) {
  for (const McuKeyArea& k : mcu_key_areas) {
    if (label != k.label) continue;
    click_gauge(runner, "MCU", k.x + 5, k.y + 5);
    runner.frames(frames);
    return;
  }
  FAIL() << label;
}

// The catalogue entry of a stored plan (1 and a failure when it is not there).
inline int32_t catalogue_entry(const std::string& name) {
  for (int32_t i = 1; i <= stored_plan_count; ++i)
    if (stored_flight_plans[i].name == name) return i;
  ADD_FAILURE() << name << " is not in the catalogue";
  return 1;
}

// The stored plan of a catalogue entry loaded on the SMITHS_FMS and executed: INIT REF (PERF INIT
// once a waypoint is active, whose 6L is the INDEX), FLIGHT PLANS>, the plan's row, EXEC.
inline void smiths_load_and_exec(host::PanelRunner& runner, int32_t entry) {
  press_smiths(runner, "INIT REF", 2);
  if (smiths_page != 23) press_smiths(runner, "6L", 2);
  ASSERT_EQ(smiths_page, 23);
  press_smiths(runner, "2R", 2);
  ASSERT_EQ(smiths_page, 1);
  ASSERT_LE(entry, 5);
  press_smiths(runner, std::to_string(entry) + "L", 2);
  ASSERT_EQ(smiths_page, 22) << smiths_message;
  press_smiths(runner, "EXEC", 2);
}

// The stored plan of a catalogue entry picked on the GNSXLS FLIGHT PLAN LIST, which is showing, and
// SELECTed: its prompt stands one row below it (pressed once for an odd row, twice for an even one),
// ENTER picks it; SELECT? and ENTER make it the active route.
inline void gnsxls_pick_and_select(host::PanelRunner& runner, int32_t entry) {
  const int32_t row = entry - 1;
  const std::string key = std::to_string(2 + row / 2) + "R";
  press_gnsxls(runner, key, 1);
  if (row % 2 == 1) press_gnsxls(runner, key, 1);
  press_gnsxls(runner, "ENTER", 3);
  ASSERT_EQ(edit_in_mod_route, 1);
  press_gnsxls(runner, "5R", 1);
  press_gnsxls(runner, "ENTER", 3);
  ASSERT_EQ(gnsxls_fpl_mode, 1);
}

}  // namespace vyr::test

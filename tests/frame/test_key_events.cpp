/*
 * Checks both directions of simulator key events. Incoming ids go through sim_key_event_handler,
 * which looks them up in the key_actions table and runs the matching action; the tests call it
 * directly and once through the desk's registration. Outgoing events go through send_key_event,
 * whose conversion of real values is read back from the desk's key log. The handler works on
 * global settings and display state, so tests save the values they compare with or set them first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/display_state.h"
#include "frame/config.h"
#include "frame/key_events.h"
#include "frame/panel_services.h"
#include "guidance/lnav_vnav.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"

using namespace vyr;

namespace {

std::vector<const char*> g_calls;
void lnav_seen() { g_calls.push_back("lnav"); }
void vnav_seen() { g_calls.push_back("vnav"); }

// The engage toggles are watched through the handler's table.
void watch_toggles() {
  // Swaps the engage toggles for recorders so that no real engagement logic runs. Calling this
  // again finds nothing left to swap and just empties the record. The rows are not put back, so a
  // test that expects the real toggles, like the table test below, has to run before the first
  // call.
  for (auto& row : key_actions) {
    if (row.action == toggle_lnav) row.action = lnav_seen;
    if (row.action == toggle_vnav) row.action = vnav_seen;
  }
  g_calls.clear();
}

}  // namespace

TEST(KeyHandler, IdTableInTestOrder) {
  const uint32_t want[] = {0x10337, 0x100C1, 0x10338, 0x10339, 0x10295, 0x10296,
                           0x10298, 0x10299, 0x102DE, 0x1029B, 0x102AF};
  ASSERT_EQ(sizeof want / sizeof want[0], static_cast<size_t>(kKeyActionCount));
  for (int k = 0; k < kKeyActionCount; ++k) {
    EXPECT_EQ(key_actions[k].id, want[k]) << k;
    // Row 1, id 0x100C1, is the single row that depends on the nav lock setting. It shares its
    // action with row 0, which works without it.
    EXPECT_EQ(key_actions[k].only_with_nav_lock, want[k] == 0x100C1) << k;
  }
  EXPECT_EQ(key_actions[0].action, toggle_lnav);
  EXPECT_EQ(key_actions[1].action, toggle_lnav);
  EXPECT_EQ(key_actions[2].action, toggle_vnav);
}

TEST(KeyHandler, NavLockEventTogglesLnavOnlyWithTheSetting) {
  watch_toggles();
  lnav_on_nav_lock = 0;
  sim_key_event_handler(0x100C1, 0, nullptr);
  EXPECT_TRUE(g_calls.empty());
  sim_key_event_handler(0x10337, 0, nullptr);  // whatever the setting
  EXPECT_EQ(g_calls, (std::vector<const char*>{"lnav"}));
  // With the setting at 1, the two nav lock events and the direct one add three calls to the
  // earlier one, making four. The event value, 7 in the last, has no influence.
  lnav_on_nav_lock = 1;
  sim_key_event_handler(0x100C1, 0, nullptr);
  sim_key_event_handler(0x100C1, 0, nullptr);
  sim_key_event_handler(0x10337, 7, nullptr);
  EXPECT_EQ(g_calls.size(), 4u);  // once per event
  sim_key_event_handler(0x10338, 0, nullptr);
  EXPECT_EQ(g_calls.back(), std::string("vnav"));
  lnav_on_nav_lock = 2;  // only exactly 1 counts
  sim_key_event_handler(0x100C1, 0, nullptr);
  EXPECT_EQ(g_calls.size(), 5u);
}

TEST(KeyHandler, UnknownIdsAreIgnored) {
  watch_toggles();
  uint32_t before_apt = nd_airports_on, before_tcas = nd_tcas_on;
  double range = b737nd_range;
  // Several of these are direct neighbours of known ids, such as 0x10336 below 0x10337 and 0x10297
  // between 0x10296 and 0x10298, so a range test in place of an exact match would be caught.
  for (uint32_t id : {0u, 0x10000u, 0x10336u, 0x1033Au, 0x10297u, 0xFFFFFFFFu}) sim_key_event_handler(id, 0, nullptr);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(nd_airports_on, before_apt);
  EXPECT_EQ(nd_tcas_on, before_tcas);
  EXPECT_EQ(b737nd_range, range);
}

TEST(KeyHandler, OverlayAndTcasEventsToggleOncePerEvent) {
  struct Case { uint32_t id; uint32_t* flag; } cases[] = {
      {0x10295, &nd_airports_on}, {0x10296, &nd_navaids_on}, {0x10298, &nd_intersections_on}, {0x10339, &nd_tcas_on}};
  for (const auto& c : cases) {
    uint32_t before = *c.flag;
    sim_key_event_handler(c.id, 0, nullptr);
    // A toggle leaves exactly 0 or 1, and a second event restores the start value.
    EXPECT_EQ(*c.flag, before ? 0u : 1u) << std::hex << c.id;
    sim_key_event_handler(c.id, 0, nullptr);
    EXPECT_EQ(*c.flag, before) << std::hex << c.id;
  }
}

TEST(KeyHandler, RangeAndModeEventsStepEveryFamily) {
  double b737 = b737nd_range, md11 = md11nd_range, md80 = md80_range;
  // Range up followed by range down must land on the exact starting values in all three families.
  // This needs starting ranges below the top step, or the first event could not raise them.
  sim_key_event_handler(0x10299, 0, nullptr);
  EXPECT_GT(b737nd_range, b737);
  EXPECT_GT(md11nd_range, md11);
  EXPECT_GT(md80_range, md80);
  sim_key_event_handler(0x102DE, 0, nullptr);
  EXPECT_EQ(b737nd_range, b737);
  EXPECT_EQ(md11nd_range, md11);
  EXPECT_EQ(md80_range, md80);

  int32_t b737_mode = b737nd_mode;
  uint32_t md80_mode_before = md80_mode, du1000 = du1000_mode;
  sim_key_event_handler(0x1029B, 0, nullptr);
  EXPECT_NE(b737nd_mode, b737_mode);
  EXPECT_NE(md80_mode, md80_mode_before);
  EXPECT_NE(du1000_mode, du1000);
  sim_key_event_handler(0x102AF, 0, nullptr);
  EXPECT_EQ(b737nd_mode, b737_mode);
  EXPECT_EQ(md80_mode, md80_mode_before);
  EXPECT_EQ(du1000_mode, du1000);
}

TEST(KeyHandler, HostKeyEventsReachTheHandlerThroughTheDesk) {
  host::DeskSim sim;
  sim.install();
  register_key_event_handler(sim_key_event_handler, nullptr);
  uint32_t before = nd_airports_on;
  sim.host_key_event(0x10295);
  EXPECT_NE(nd_airports_on, before);
  unregister_key_event_handler(sim_key_event_handler, nullptr);
  // If the handler were still registered, this event would switch the flag back to its first value
  // and the last check would fail.
  sim.host_key_event(0x10295);
  EXPECT_NE(nd_airports_on, before);
}

// Values are cut toward zero, not rounded: 359.7 gives 359 and -0.5 gives 0. Negative results
// travel as their 32-bit two's complement pattern. Values beyond the int32 range stop at its
// limits, because a plain C++ cast of 1e300 would be undefined.
TEST(SentKeys, RealValuesGoThroughSaturatingTruncation) {
  host::DeskSim sim;
  sim.install();
  struct Case { uint32_t id; double value; uint32_t want; } cases[] = {
      {key::kApVerticalSpeed, -1500.7, static_cast<uint32_t>(int32_t{-1500})},
      {key::kHeadingBug, 359.7, 359},
      {key::kApAltitude, 35000.9, 35000},
      {key::kApAirspeed, 280.5, 280},
      {key::kApMach, 0.78 * 100.0, 78},
      {key::kApVerticalSpeed, -0.5, 0},
      {key::kApAltitude, 1e300, 0x7FFFFFFFu},
      {key::kApVerticalSpeed, -1e300, 0x80000000u},
  };
  for (const auto& c : cases) {
    // Emptied for each case so that entry 0 is the event just sent.
    sim.key_log.clear();
    send_key_event(c.id, c.value);
    ASSERT_EQ(sim.key_log.size(), 1u);
    EXPECT_EQ(sim.key_log[0].id, c.id);
    EXPECT_EQ(sim.key_log[0].value, c.want) << c.value;
  }
}

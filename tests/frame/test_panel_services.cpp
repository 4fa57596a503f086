/*
 * Exercises the calls a gauge makes to its host: named variables, key events, panel windows,
 * module variables, tokens, calculator expressions and the SimConnect client. The tests without a
 * host check the neutral results the wrappers give when panel_functions() is null or no SimConnect
 * provider exists. The others install a DeskSim, which plays the host and records what reached it,
 * so they can compare both sides of a call. Access to the host is global state, so a test without
 * one needs any earlier simulation to be gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/panel_services.h"
#include "host/desk_sim.h"
#include "platform/simconnect/simconnect.h"

using namespace vyr;

// The result for "no host" depends on the call: -1 for a variable id, since 0 can be a valid id,
// but 0 for a value or a window toggle.
TEST(PanelServicesNoHost, EveryCallIsHarmless) {
  EXPECT_EQ(panel_functions(), nullptr);
  EXPECT_FALSE(is_panel_window_visible_ident(0));
  EXPECT_EQ(panel_window_toggle(4001), 0);
  trigger_key_event(0x101FA, 90);
  EXPECT_EQ(check_named_variable("vyr_lnav"), -1);
  EXPECT_EQ(register_named_variable("vyr_lnav"), -1);
  EXPECT_EQ(read_named_variable("vyr_lnav"), 0.0);
  write_named_variable("vyr_lnav", 1.0);
  ModuleVar v;
  v.number = 71;
  v.value.n = 5.0;
  lookup_var(v);
  EXPECT_EQ(v.value.n, 5.0);  // untouched without a host
  // The slot starts at 7 to show that a failed calculation still writes 0 to it, whereas
  // lookup_var above leaves its value as it was.
  double f = 7.0;
  EXPECT_FALSE(execute_calculator_code("(A:INDICATED ALTITUDE, feet)", &f, nullptr, nullptr));
  EXPECT_EQ(f, 0.0);
  element_list_query(nullptr);
}

// The table states its own size, and one 8 bytes short is refused even though the function asked
// for is filled in. Correcting the size in place is enough to make it usable, so the check is not
// made just once.
TEST(PanelServicesNoHost, AnUndersizedTableIsNotUsed) {
  PanelFunctions t{};
  t.size = sizeof(PanelFunctions) - 8;
  t.check_named_variable = [](const char*) { return 5; };
  ImportTable.panels.pointer = &t;
  EXPECT_EQ(panel_functions(), nullptr);
  EXPECT_EQ(check_named_variable("x"), -1);
  t.size = sizeof(PanelFunctions);
  EXPECT_EQ(check_named_variable("x"), 5);
  // The table is a local of this test, so the global pointer has to be cleared before it goes out
  // of scope.
  ImportTable.panels.pointer = nullptr;
}

// The fraction is cut towards zero, values beyond the int32 range stop at its ends and NaN gives
// 0. The signed result is then passed as its bit pattern: -1500.7 becomes -1500, which is
// 0x100000000 - 0x5DC = 0xFFFFFA24.
TEST(KeyEventValue, SaturatingTruncationToTheI32BitPattern) {
  struct Case { double in; int32_t want; } cases[] = {
      {-1500.7, -1500}, {359.7, 359}, {0.99, 0}, {-0.99, 0}, {35000.0, 35000},
      {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), INT32_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(key_event_value(c.in), static_cast<uint32_t>(c.want)) << c.in;
  EXPECT_EQ(key_event_value(-1500.7), 0xFFFFFA24u);
}

// Writing by name does not create a variable, registering does, and registering the same name
// again returns the same id. An id that is not in use reads 0.
TEST(PanelServices, NamedVariablesRoundTripThroughTheHost) {
  host::DeskSim sim;
  sim.install();
  ASSERT_NE(panel_functions(), nullptr);
  EXPECT_EQ(check_named_variable("vyr_nd_apt"), -1);
  write_named_variable("vyr_nd_apt", 1.0);  // missing: nothing happens
  EXPECT_FALSE(sim.has_named("vyr_nd_apt"));
  int32_t id = register_named_variable("vyr_nd_apt");
  EXPECT_GE(id, 0);
  EXPECT_EQ(register_named_variable("vyr_nd_apt"), id);
  write_named_variable("vyr_nd_apt", 1.0);
  EXPECT_EQ(sim.named("vyr_nd_apt"), 1.0);
  sim.set_named("vyr_nd_tcas_clicked", -1.0);  // the panel creates it by writing
  EXPECT_EQ(read_named_variable("vyr_nd_tcas_clicked"), -1.0);
  EXPECT_EQ(get_named_variable_value(9999), 0.0);
  set_named_variable_value(9999, 3.0);  // out of range: ignored
}

TEST(PanelServices, KeyEventsAreLoggedAndWindowsToggle) {
  host::DeskSim sim;
  sim.install();
  send_key_event(0x101F4, -1500.7);
  send_key_event(0x101FA, 359.7);
  ASSERT_EQ(sim.key_log.size(), 2u);
  EXPECT_EQ(sim.key_log[0], (host::KeyEventRecord{0x101F4, 0xFFFFFA24u}));
  EXPECT_EQ(sim.key_log[1], (host::KeyEventRecord{0x101FA, 359u}));
  // The desk reads the logged 0xFFFFFA24 back as a signed number, so a negative selection survives
  // the unsigned event parameter.
  EXPECT_EQ(sim.fm.vs_select, -1500.0);

  EXPECT_TRUE(is_panel_window_visible_ident(0));
  EXPECT_FALSE(is_panel_window_visible_ident(4011));
  EXPECT_EQ(panel_window_toggle(4011), 1);
  EXPECT_TRUE(is_panel_window_visible_ident(4011));
  EXPECT_EQ(sim.window_toggles, std::vector<uint32_t>{4011});
}

TEST(PanelServices, ModuleVariablesAndOtherModulesBlocks) {
  host::DeskSim sim;
  sim.install();
  // Registration hands over the address, not a copy: the later 3.0 is seen without registering
  // again. The storage must therefore last as long as the registration.
  static double dist = 12.5;
  static uint32_t mode = 1;
  register_var_by_name(&dist, kVarTypeF64, "vyr_act_wpt_dist");
  register_var_by_name(&mode, kVarTypeU32, "vyr_lnav_mode");
  EXPECT_EQ(sim.module_var_f64("vyr_act_wpt_dist"), 12.5);
  dist = 3.0;
  EXPECT_EQ(sim.module_var_f64("vyr_act_wpt_dist"), 3.0);
  EXPECT_EQ(sim.module_var_u32("vyr_lnav_mode"), 1u);
  unregister_var_by_name("vyr_lnav_mode");
  EXPECT_FALSE(sim.has_module_var("vyr_lnav_mode"));

  // For a block supplied by another module the lookup yields the owner's address. A name nobody
  // supplies leaves the pointer null, so users have to test it.
  int targets[4] = {1, 2, 3, 4};
  sim.supply_module_block("tcas_targets", targets);
  ModuleVar v;
  initialize_var_by_name(v, "tcas_targets");
  EXPECT_EQ(v.pointer, targets);
  ModuleVar missing;
  initialize_var_by_name(missing, "FS2002 GPS DATA");
  EXPECT_EQ(missing.pointer, nullptr);
}

// lookup_var picks the token by v.number and fills v.value. The caller has to read the member that
// fits the token's kind: n for 500, u for 46, text for 900.
TEST(PanelServices, TokensAndCalculatorCode) {
  host::DeskSim sim;
  sim.install();
  sim.set_token_raw(500, 42.0);
  ModuleVar v;
  v.number = 500;
  lookup_var(v);
  EXPECT_EQ(v.value.n, 42.0);
  sim.set_token_integer(46, 0xC8);
  v.number = 46;
  lookup_var(v);
  EXPECT_EQ(v.value.u, 0xC8u);
  sim.set_token_text(900, "ABC");
  v.number = 900;
  lookup_var(v);
  EXPECT_STREQ(v.value.text, "ABC");
  v.number = 12345;  // unknown token: 0
  lookup_var(v);
  EXPECT_EQ(v.value.n, 0.0);

  sim.set_calculator("(A:DECISION HEIGHT,FEET)", 200.9);
  EXPECT_EQ(calculator_i32("(A:DECISION HEIGHT,FEET)"), 200);
  sim.set_calculator_integer("(A:AP_LOC_HOLD_ON,Enum)", 1);
  EXPECT_EQ(calculator_f64("(A:AP_LOC_HOLD_ON,Enum)"), 1.0);
  EXPECT_EQ(calculator_f64("(A:UNKNOWN, feet)"), 0.0);
  // No answer is set for this expression; the desk takes it from its flight model.
  sim.fm.altitude = 12345.0;
  EXPECT_EQ(calculator_f64("(A:INDICATED ALTITUDE, feet)"), 12345.0);
}

namespace {
// The count is not reset anywhere, so a second test using this handler would have to compare
// differences.
int g_handled = 0;
uint32_t g_last_id = 0;
void handler(uint32_t id, uint32_t, void*) {
  ++g_handled;
  g_last_id = id;
}
}  // namespace

// The event sent before registration is not counted. Registering twice still gives one call per
// event, and a single unregister is enough to stop them.
TEST(PanelServices, HostKeyEventsReachTheRegisteredHandlerOnly) {
  host::DeskSim sim;
  sim.install();
  sim.host_key_event(0x10337);
  EXPECT_EQ(g_handled, 0);
  register_key_event_handler(handler, nullptr);
  register_key_event_handler(handler, nullptr);  // once only
  sim.host_key_event(0x10337);
  EXPECT_EQ(g_handled, 1);
  EXPECT_EQ(g_last_id, 0x10337u);
  unregister_key_event_handler(handler, nullptr);
  sim.host_key_event(0x10338);
  EXPECT_EQ(g_handled, 1);
}

TEST(SimConnect, WithoutAProviderTheOpenFails) {
  // The handle starts out non-null so that the null afterwards proves a failed open clears it.
  SimConnectHandle h = reinterpret_cast<SimConnectHandle>(1);
  EXPECT_EQ(simconnect_open(&h, "System Event", nullptr, 0, nullptr, 0), kSimConnectFail);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(simconnect_flight_plan_load(h, "x.pln"), kSimConnectFail);
  EXPECT_EQ(simconnect_close(h), kSimConnectFail);
}

TEST(SimConnect, TheDeskRecordsOpenLoadsAndClose) {
  host::DeskSim sim;
  sim.install();
  SimConnectHandle h = nullptr;
  ASSERT_EQ(simconnect_open(&h, "System Event", nullptr, 0, nullptr, 0), kSimConnectOk);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(simconnect_flight_plan_load(h, "/sim/vyr/tmpfplan.pln"), kSimConnectOk);
  simconnect_close(h);
  EXPECT_EQ(sim.simconnect.opens, std::vector<std::string>{"System Event"});
  EXPECT_EQ(sim.simconnect.plan_loads, std::vector<std::string>{"/sim/vyr/tmpfplan.pln"});
  EXPECT_EQ(sim.simconnect.closes, 1);
  // After the close the client no longer loads plans.
  EXPECT_EQ(simconnect_flight_plan_load(h, "again.pln"), kSimConnectFail);

  // Taking the provider away makes the next open fail in the same way as with no desk installed: a
  // failure code and a null handle.
  sim.simconnect.present = false;
  EXPECT_EQ(simconnect_open(&h, "System Event", nullptr, 0, nullptr, 0), kSimConnectFail);
  EXPECT_EQ(h, nullptr);
}

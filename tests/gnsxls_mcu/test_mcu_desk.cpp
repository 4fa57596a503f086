// The MCU on a desk panel (the module linked in, the example simulator folder): keys clicked on
// the gauge, idents typed on the desk keyboard through the keyboard hook and device, the stored
// plans of the example folder loaded from the FPLN page, and a direct-to; a snapshot at the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "flightplan/route_files.h"
#include "flightplan/stored_plans.h"
#include "frame/mcu_keyboard.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "gnsxls_mcu/mcu_keys.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "platform/win32/files.h"
#include "tests/support/desk_bench.h"
#include "tests/support/temp_sim.h"

namespace {

using namespace vyr::host;

struct McuPanel {
  McuPanel() {
    std::filesystem::copy(vyr::test::example_sim_folder(), tmp.root(), std::filesystem::copy_options::recursive);
    FileError error;
    ok = parse_panel_text("[Window00]\ngauge00=vyr1!MCU, 0, 0\n", "panel.cfg", panel, error) &&
         runner.load(vyr::test::linked_module_in(tmp), panel, error);
    why = error.message();
  }
  // The avionics powered and the panel running a few frames.
  void power_up() {
    sim.set_token_raw(773, 1.0);
    runner.start();
    runner.frames(4);
  }
  void press(const char* label) {
    for (const vyr::McuKeyArea& k : vyr::mcu_key_areas) {
      if (std::string(k.label) != label) continue;
      std::string why_not;
      ASSERT_TRUE(runner.click(GaugeRef{"MCU"}, k.x + 5, k.y + 5, vyr::kMouseLeftSingle, why_not)) << why_not;
      runner.frame();
      return;
    }
    FAIL() << label;
  }
  vyr::test::TempSim tmp;
  DeskSim sim;
  PanelRunner runner{sim};
  PanelFile panel;
  bool ok = false;
  std::string why;
};

TEST(McuDesk, TypedAirportPlanLoadAndDirectTo) {
  McuPanel p;
  ASSERT_TRUE(p.ok) << p.why;
  p.power_up();

  p.press("APT");
  p.press("KBD");
  EXPECT_EQ(vyr::mcu_keyboard_capture, 1);
  p.runner.type_text("KPDX{ENTER}");
  p.runner.frames(2);
  EXPECT_EQ(vyr::mcu_keyboard_capture, 0);
  EXPECT_EQ(p.sim.keyboard.hooks_installed, p.sim.keyboard.hooks_removed);
  EXPECT_EQ(vyr::mcu_apt_ident, "KPDX");
  EXPECT_EQ(vyr::airport_runway_count, 6);

  p.press("FPLN");
  ASSERT_GE(vyr::stored_plan_count, 3);
  p.press("NEXT");  // KSEAKPDX.RTE
  p.press("ENTER");
  p.runner.frames(4);
  EXPECT_EQ(vyr::route_file_name, "KSEAKPDX.RTE");
  EXPECT_EQ(vyr::active_route[0].ident, "KSEA");
  EXPECT_EQ(vyr::mcu_page, 5);

  p.press("DIRTO");
  p.press("KBD");
  // Each typed letter searches again; the keyboard's Enter confirms the match and flies to it.
  p.runner.type_text("OLM{ENTER}");
  p.runner.frames(2);
  EXPECT_EQ(vyr::mcu_entry, "");
  EXPECT_EQ(vyr::active_route[0].ident, "DIRECT");
  EXPECT_EQ(vyr::active_route[1].ident, "OLM");
  EXPECT_EQ(vyr::active_route[vyr::active_route_last].ident, "KPDX");
  EXPECT_EQ(vyr::mcu_page, 5);

  std::string why;
  const std::string png = vyr::test::card_folder("mcu") + "/mcu_desk.png";
  EXPECT_TRUE(p.runner.snapshot(GaugeRef{"MCU"}, png, why)) << why;
  p.runner.stop();
}

// A stored plan cut short after the list was built, chosen on the FPLN page while the other plan
// is flown with LNAV: the load is refused, the flown route and LNAV stay, and the entry line says
// so on the APT page.
TEST(McuDesk, APlanCutAfterTheListWasBuiltLeavesTheFlownRoute) {
  McuPanel p;
  ASSERT_TRUE(p.ok) << p.why;
  p.power_up();
  p.press("FPLN");
  ASSERT_GE(vyr::stored_plan_count, 3);
  ASSERT_EQ(vyr::stored_flight_plans[1].name, "KPDXKSEA.RTE");
  p.press("NEXT");  // KSEAKPDX.RTE
  p.press("ENTER");
  p.runner.frames(4);
  ASSERT_EQ(vyr::active_route[0].ident, "KSEA");
  const int32_t last = vyr::active_route_last;
  ASSERT_GE(last, 2);
  p.press("LNAV");
  p.runner.frames(2);
  ASSERT_EQ(vyr::lnav_engaged, 1u);
  const int32_t active = vyr::active_wpt_index;
  ASSERT_NE(active, 999);

  p.press("FPLN");  // the list is built again: both plans are sound
  p.press("PREV");   // KPDXKSEA.RTE
  std::string whole;
  ASSERT_TRUE(vyr::read_file(p.tmp.path("\\vyr\\flightplans\\KPDXKSEA.RTE"), whole));
  const size_t last_line = whole.rfind("KSEA ");
  ASSERT_NE(last_line, std::string::npos);
  // Cut after the origin, cut inside the last leg's longitude, and whole but followed by junk.
  const std::string damaged[] = {
      "[FlightPlan]\r\nKPDX 45.58868 -122.59817 APT ---\r\n",
      whole.substr(0, last_line + 30),
      whole + std::string("\x7f" "ELF\x02\x01\x00\x00\xff\xfe\r\n", 12),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(text.size() > 40 ? text.size() - 40 : 0));
    p.tmp.write("\\vyr\\flightplans\\KPDXKSEA.RTE", text);
    vyr::mcu_entry.clear();
    p.press("ENTER");
    p.runner.frames(4);
    EXPECT_EQ(vyr::active_route_last, last);
    EXPECT_EQ(vyr::active_route[0].ident, "KSEA");
    EXPECT_EQ(vyr::active_route[last].ident, "KPDX");
    EXPECT_EQ(vyr::active_wpt_index, active);
    EXPECT_EQ(vyr::route_state, 3u);
    EXPECT_EQ(vyr::lnav_engaged, 1u);
    EXPECT_EQ(vyr::mcu_entry, "Unable to load FP");
  }
  p.press("APT");
  p.runner.frames(2);
  std::string why;
  const std::string png = vyr::test::card_folder("mcu") + "/mcu_desk_cut_plan.png";
  EXPECT_TRUE(p.runner.snapshot(GaugeRef{"MCU"}, png, why)) << why;
  p.runner.stop();
}

}  // namespace

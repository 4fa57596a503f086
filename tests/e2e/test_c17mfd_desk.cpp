// A C-17 panel in the desk host (the module linked in): four C17_MFD instances and the C17_MFCP
// at their own size, driven by a script that writes the "MFDXn mode" variables, presses bezel
// keys and control-panel keys, and saves the panel and each MFD as PNG files (build folder,
// mfd_cards/desk/); the keyword forms of the parameter on a second panel.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "flightplan/route.h"
#include "frame/gauge_table.h"
#include "host/desk_app.h"
#include "host/desk_script.h"
#include "host/desk_sim.h"
#include "host/panel_runner.h"
#include "mfd/mfd_state.h"
#include "navdb/nav_tables.h"
#include "tests/support/display_bench.h"
#include "tests/support/desk_bench.h"

namespace {

namespace fs = std::filesystem;
using namespace vyr::host;

struct C17Panel : vyr::test::DeskPanel {
  explicit C17Panel(const char* text) : DeskPanel(text) {}
  bool run(const std::string& text) {
    Script script;
    FileError error;
    std::vector<std::string> written;
    std::ostringstream log;
    const std::string out = vyr::test::card_folder("mfd_cards/desk");
    if (!parse_script_text(text, "c17.script", script, error) || !run_script(script, runner_, out, written, log, error)) {
      why_ = error.message() + "\n" + log.str();
      return false;
    }
    return true;
  }
  const GaugeInstance& mfd(int k) const {
    int seen = 0;
    for (const auto& g : runner_.instances()) {
      if (g->name() == "C17_MFD" && ++seen == k) return *g;
    }
    return *runner_.instances().front();
  }
  // The MFD's screen element (the bezel's child) and how many of its shown pixels are lit.
  const vyr::ElementHeader* screen(int k) const { return mfd(k).elements.at(1).get(); }
  int lit_pixels(int k) const {
    int lit = 0;
    for (const GaugeSurface& s : mfd(k).surfaces) {
      for (uint32_t p : s.shown.pixels) lit += (p & 0x00FFFFFFu) != 0;
    }
    return lit;
  }
};

constexpr const char* kFourMfds =
    "[Window00]\n"
    "gauge00=vyr1!C17_MFD, 0, 0, 0, 0, 1\n"
    "gauge01=vyr1!C17_MFD, 280, 0, 0, 0, 2\n"
    "gauge02=vyr1!C17_MFD, 560, 0, 0, 0, 3\n"
    "gauge03=vyr1!C17_MFD, 840, 0, 0, 0, 4\n"
    "gauge04=vyr1!C17_MFCP, 0, 320\n"
    "gauge05=vyr1!C17_MFD, 440, 320, 552, 624, 2\n";

TEST(C17Desk, FourMfdsFollowTheirVariablesBezelKeysAndTheControlPanel) {
  C17Panel p(kFourMfds);
  ASSERT_TRUE(p.ok_) << p.why_;
  p.runner_.start();
  ASSERT_GT(vyr::airport_count, 0);  // the C17_MFD did the start-up loads
  ASSERT_TRUE(vyr::test::fly_seattle_portland());
  ASSERT_TRUE(p.run(
      "aircraft lat 47.06\n"
      "aircraft lon -122.70\n"
      "aircraft heading 215\n"
      "tick 20\n"
      // The panel's own formats first: PFD, map view 3, engine pages 9 and 10.
      "snapshot C17_MFD#2 c17mfd_desk_map3.png\n"
      // MFD 2: HSI by a variable (slot 3, last navigation format 0, so 1 goes to map view 3, then
      // the plan, then the HSI), read back as 10 each time.
      "set \"MFDX2 mode\" 1\n"
      "tick 1\n"
      "check named \"MFDX2 mode\" == 10\n"
      "set \"MFDX2 mode\" 1\n"
      "tick 1\n"
      "set \"MFDX2 mode\" 1\n"
      "tick 2\n"
      "check named \"MFDX2 mode\" == 10\n"
      "snapshot C17_MFD#2 c17mfd_desk_hsi.png\n"
      // MFD 3: engine page 9 -> 10; MFD 4: the PFD; MFD 1 hidden on map view 3.
      "set \"MFDX3 mode\" 3\n"
      "set \"MFDX4 mode\" 0\n"
      "set \"MFDX1 mode\" 2\n"
      "tick 2\n"
      "check named \"MFDX3 mode\" == 10\n"
      "check named \"MFDX4 mode\" == 10\n"
      "check named \"MFDX1 mode\" == 2\n"));
  EXPECT_EQ(vyr::c17mfd2_format, 0u);
  EXPECT_EQ(vyr::c17mfd3_format, 10u);
  EXPECT_EQ(vyr::c17mfd4_format, 1u);
  EXPECT_EQ(vyr::c17mfd1_format, 3u);
  EXPECT_NE(p.screen(1)->image_flags & vyr::kImageHidden, 0u);
  EXPECT_EQ(p.screen(2)->image_flags & vyr::kImageHidden, 0u);
  EXPECT_GT(p.lit_pixels(2), 2000) << "the HSI is drawn";

  // Bezel keys at the gauges' real size: MFD 2's NAV key (HSI -> map view 3), MFD 3's ENG key
  // (10 -> 11); the control panel's overlays, map view and range keys.
  ASSERT_TRUE(p.run(
      "set \"MFDX1 mode\" 0\n"
      "tick 1\n"
      "click C17_MFD#2 103 283\n"
      "click C17_MFD#3 175 283\n"
      "click C17_MFCP 119 223\n"
      "click C17_MFCP 187 223\n"
      "click C17_MFCP 100 350\n"
      "click C17_MFCP 86 460\n"
      "tick 2\n"
      "snapshot C17_MFD#2 c17mfd_desk_map4.png\n"
      "click C17_MFCP 100 350\n"
      "tick 2\n"
      "snapshot C17_MFD#2 c17mfd_desk_map5.png\n"
      "click C17_MFD#2 103 283\n"
      "tick 2\n"
      "snapshot C17_MFD#2 c17mfd_desk_plan.png\n"
      "snapshot C17_MFD#5 c17mfd_desk_plan_double.png\n"
      "windowshot 0 c17mfd_desk_panel.png\n"));
  EXPECT_EQ(p.screen(1)->image_flags & vyr::kImageHidden, 0u);  // shown again, on the PFD
  EXPECT_EQ(vyr::c17mfd1_format, 1u);
  EXPECT_EQ(vyr::c17mfd2_format, 6u);
  EXPECT_EQ(vyr::c17mfd3_format, 11u);
  EXPECT_EQ(vyr::c17mfd_range, 40.0);
  EXPECT_EQ(vyr::pl4mfd_navaids_on, 1u);
  EXPECT_EQ(vyr::pl4mfd_airports_on, 1u);
  // The doubled instance draws on a surface of twice the design size.
  const auto& big = p.mfd(5);
  ASSERT_EQ(big.surfaces.size(), 1u);
  EXPECT_EQ(big.surfaces[0].element->pixel_width, 492);
  EXPECT_EQ(big.surfaces[0].element->pixel_height, 482);
  EXPECT_GT(p.lit_pixels(5), 4 * 1000);
  p.runner_.stop();
  EXPECT_EQ(vyr::c17mfd_instances_connected, 0);
  EXPECT_FALSE(vyr::c17mfd_variables_created);
}

TEST(C17Desk, KeywordInstancesHoldTheirFormatsAndTakeOnlyTheirOwnRequests) {
  C17Panel p(
      "[Window00]\n"
      "gauge00=vyr1!C17_MFD, 0, 0, 0, 0, PFD\n"
      "gauge01=vyr1!C17_MFD, 280, 0, 0, 0, MFD_WN\n"
      "gauge02=vyr1!C17_MFD, 560, 0, 0, 0, ENG\n"
      "gauge03=vyr1!C17_MFD, 840, 0, 0, 0, CFG_WN\n"
      "gauge04=vyr1!C17_MFCP, 0, 320\n");
  ASSERT_TRUE(p.ok_) << p.why_;
  p.runner_.start();
  ASSERT_TRUE(p.run(
      "tick 20\n"
      // Map view 4 chosen on the panel stays on the "MFD" instance.
      "click C17_MFCP 100 350\n"
      "tick 2\n"
      // A request for MFD 3 is taken by the ENG instance; MFD 1's by the PFD instance alone.
      "set \"MFDX3 mode\" 1\n"
      "set \"MFDX1 mode\" 3\n"
      "tick 2\n"
      "check named \"MFDX3 mode\" == 10\n"
      "check named \"MFDX1 mode\" == 10\n"
      "windowshot 0 c17mfd_desk_keywords.png\n"));
  EXPECT_EQ(vyr::c17mfd1_format, 1u);
  EXPECT_EQ(vyr::c17mfd2_format, 4u);
  EXPECT_EQ(vyr::c17mfd3_format, 9u);
  EXPECT_EQ(vyr::c17mfd4_format, 12u);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.screen(k)->image_flags & vyr::kImageHidden, 0u) << k;
  EXPECT_GT(p.lit_pixels(2), 2000) << "map view 4 is drawn";
  p.runner_.stop();
}

TEST(C17Desk, AnEngInstanceAloneLeavesMfdOnesRequestsAlone) {
  C17Panel p(
      "[Window00]\n"
      "gauge00=vyr1!C17_MFD, 0, 0, 0, 0, ENG\n");
  ASSERT_TRUE(p.ok_) << p.why_;
  p.runner_.start();
  ASSERT_TRUE(p.run(
      "set \"MFDX1 mode\" 2\n"
      "set \"MFDX3 mode\" 0\n"
      "tick 2\n"
      "check named \"MFDX1 mode\" == 2\n"
      "check named \"MFDX3 mode\" == 10\n"));
  EXPECT_EQ(p.screen(1)->image_flags & vyr::kImageHidden, 0u);
  p.runner_.stop();
  // A quote left open is refused with its line.
  Script s;
  FileError e;
  EXPECT_FALSE(parse_script_text("tick 1\nset \"MFDX1 mode 2\n", "t.script", s, e));
  EXPECT_EQ(e.line, 2);
}

}  // namespace

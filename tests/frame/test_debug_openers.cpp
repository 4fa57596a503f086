// The DEBUG gauge's readout through the recording surface, the popup openers and the click areas
// of the push-buttons.
#include <gtest/gtest.h>

#include "display/display_state.h"
#include "frame/debug_gauge.h"
#include "frame/module_state.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "frame/server_gauge.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/nd_state.h"
#include "tests/frame/gauge_instance.h"
#include "tests/support/temp_sim.h"

namespace vyr {
namespace {

// Runs gauges against a desk simulator that records window toggles, with a temporary simulator
// folder beside it. GoogleTest builds a new fixture object for each test, so the toggle list
// starts empty each time.
class DebugAndOpeners : public ::testing::Test {
 protected:
  // Must come before a gauge is created or clicked, so that the window calls reach this sim and
  // its record.
  void SetUp() override { sim.install(); }
  host::DeskSim sim;
  test::TempSim tmp;
};

TEST_F(DebugAndOpeners, DebugReadoutOnItsGrid) {
  test::GaugeInstance debug("DEBUG");
  debug.connect();
  // The numbers have more digits than needed to pin the rounding: 15.456 must appear as 15.46,
  // while the position keeps six decimals.
  aircraft_lat = 47.449889;
  aircraft_lon = -122.311777;
  magnetic_variation = 15.456;
  tcas_target_count = 3;
  debug.draw();
  gdiplus::Recorder* rec = debug.recorder(1);
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(rec->failures().empty()) << rec->dump();
  const struct {
    const char* text;
    float x, y;
  } lines[] = {{"plat=47.449889", 0, 255}, {"plon=-122.311777", 0, 270}, {"magvar=15.46", 0, 285},
               {"tcas_target=3", 170, 225}};
  for (const auto& l : lines) {
    const gdiplus::DrawRecord* r = rec->find_text(l.text);
    ASSERT_NE(r, nullptr) << l.text << "\n" << rec->dump();
    ASSERT_FALSE(r->device.empty());
    EXPECT_NEAR(r->device[0].X, l.x, 0.01) << l.text;  // 330 x 310 surface: grid = pixels
    EXPECT_NEAR(r->device[0].Y, l.y, 0.01) << l.text;
    EXPECT_EQ(r->color, 0xFFFFFF00u);
    EXPECT_EQ(r->font.family, "Arial");
    EXPECT_EQ(r->font.size, 14.0f);
    EXPECT_EQ(r->font.style, gdiplus::FontStyleBold);
  }
  // One clear per draw, to colour 0. Its alpha is zero, so the background is fully transparent and
  // not black.
  const auto clears = rec->of_kind(gdiplus::RecordKind::Clear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]->color, 0x00000000u);
  EXPECT_EQ(debug_state.pixel_width, 330);
  EXPECT_EQ(debug.element(1)->image_flags & kImageOnScreen, 0u);
}

// Calls the drawing function directly on a surface of its own, without a gauge, so the test has to
// start and stop GDI+ itself. 165 x 155 is half of 330 x 310, so the text at grid point 170, 225
// must land at 85, 112.5.
TEST_F(DebugAndOpeners, DebugReadoutAtHalfSize) {
  gdiplus::GdiplusStartupInput in;
  gdiplus::ULONG_PTR token = 0;
  ASSERT_EQ(gdiplus::GdiplusStartup(&token, &in, nullptr), gdiplus::Ok);
  gdiplus::PixelSurface surface(165, 155);
  gdiplus::Recorder rec;
  // Attached before drawing, because the recorder only sees calls made after that.
  surface.set_recorder(&rec);
  tcas_target_count = 0;
  draw_debug_display(&debug_state, surface.hdc(), 165, 155, 7);
  const gdiplus::DrawRecord* r = rec.find_text("tcas_target=0");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->device[0].X, 85.0, 0.01);
  EXPECT_NEAR(r->device[0].Y, 112.5, 0.01);
  gdiplus::GdiplusShutdown(token);
}

TEST_F(DebugAndOpeners, DebugWithoutDeviceContextOnlyRunsTheTick) {
  // The last argument withholds the device context. A pixel_width of 0 then shows that the draw
  // never got as far as storing its size, which is 330 in the full-size test.
  test::GaugeInstance debug("DEBUG", "", false);
  debug.connect();
  debug.draw();
  EXPECT_EQ(debug.element(1)->image_flags & kImageOnScreen, 0u);
  EXPECT_EQ(debug_state.pixel_width, 0);
  EXPECT_TRUE(debug.click(50, 50));  // its click area does nothing
  EXPECT_TRUE(sim.window_toggles.empty());
}

// The gauge is given "JET" as its parameter, and initialize must not take it over as the aircraft
// name.
TEST_F(DebugAndOpeners, DebugDoesNoStartUpLoads) {
  test::GaugeInstance debug("DEBUG", "JET");
  debug.initialize();
  EXPECT_TRUE(aircraft_name.empty());
}

TEST_F(DebugAndOpeners, OpenersToggleTheirWindows) {
  // Some openers share a window, such as FMS_OPEN and FMS_OPEN_LM with 4004. The second click of
  // each case closes the window again, so the next opener starts from a closed one.
  const struct {
    const char* gauge;
    uint32_t window;
  } cases[] = {{"MCU_OPEN", 4001},        {"P1000_MFD_OPEN", 4002}, {"P1000_MFD_CNTR_OPEN", 4003},
               {"FMS_OPEN", 4004},        {"FMS_OPEN_LM", 4004},    {"EHSI_CNTR_OPEN", 4007},
               {"EHSI_CNTR_OPEN_LM", 4007}, {"EHSI_TCAS_OPEN", 4010}, {"FMS2_OPEN", 4012},
               {"EFIS_CTRL_OPEN", 4013}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gauge);
    test::GaugeInstance g(c.gauge);
    sim.window_toggles.clear();
    // The area covers 7 to 41 in both directions: 7 + 35 = 42 is the first point outside. The
    // missed clicks must leave no toggle, which the list of exactly two entries confirms.
    EXPECT_FALSE(g.click(3, 3));  // outside the 35 x 35 area at 7,7
    EXPECT_TRUE(g.click(8, 8));
    EXPECT_TRUE(sim.window_visible(c.window));
    EXPECT_TRUE(g.click(41, 41));
    EXPECT_FALSE(sim.window_visible(c.window));
    EXPECT_EQ(sim.window_toggles, (std::vector<uint32_t>{c.window, c.window}));
    EXPECT_FALSE(g.click(42, 42));
  }
}

TEST_F(DebugAndOpeners, DisplayClickAreasToggleTheirPopup) {
  test::GaugeInstance nd("QV_B737_ND"), efs("EFS50_EHSI"), c17("C17_MFD", "1"), mcu_lm("MCU_LM"),
      gns_lm("GNSXLS_LM"), tcas("EFS50_TCAS");
  EXPECT_TRUE(nd.click(80, 110));
  EXPECT_TRUE(efs.click(140, 140));
  EXPECT_TRUE(c17.click(72, 75));
  EXPECT_TRUE(mcu_lm.click(100, 100));
  EXPECT_FALSE(gns_lm.click(100, 100));  // no screen area
  EXPECT_FALSE(tcas.click(150, 150));
  // Four entries for six clicks, in click order: the two gauges without a click area add nothing.
  // The MCU_LM display toggles 4001, the same window as MCU_OPEN.
  EXPECT_EQ(sim.window_toggles, (std::vector<uint32_t>{4011, 4008, 4025, 4001}));
}

// At namespace scope so that the lambdas below can count without capturing anything.
int lnav_presses = 0, vnav_presses = 0;
TEST_F(DebugAndOpeners, PushButtonsToggleLnavAndVnav) {
  server_toggle_lnav = [] { ++lnav_presses; };
  server_toggle_vnav = [] { ++vnav_presses; };
  test::GaugeInstance lnav("LNAV"), vnav("VNAV"), bdry("BDRY");
  EXPECT_TRUE(lnav.click(10, 10));
  EXPECT_TRUE(vnav.click(10, 10));
  EXPECT_EQ(lnav_presses, 1);
  EXPECT_EQ(vnav_presses, 1);
  // Compared with the state before the click, since the test does not set the boundaries itself
  // and only the change matters.
  const uint32_t before = nd_boundaries_on;
  EXPECT_TRUE(bdry.click(20, 20));
  EXPECT_NE(nd_boundaries_on, before);
}

}  // namespace
}  // namespace vyr

// The C-17 MFD's engine pages on a desk panel: MFD 3 in its bezel at its real size is switched
// through its engine pages and the configuration page with the bezel keys, one more MFD 3 at
// twice the size follows the same slots, and a picture of each page is written (c17_desk/).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "guidance/fms_state.h"
#include "mfd/mfd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/desk_bench.h"

namespace vyr::test {
namespace {

constexpr const char* kPanel =
    "[Window00]\n"
    "ident=MAIN_PANEL\n"
    "size_mm=1200,700\n"
    "visible=1\n"
    "gauge00=vyr1!C17_MFD, 0, 0, 0, 0, 3\n"
    "gauge01=vyr1!C17_MFD, 300, 0, 552, 624, 3\n";

// Centres of the bezel keys below the screen, in the bezel's pixels at its real size.
constexpr int32_t kKeyY = 267 + 16;
constexpr int32_t kPfdKeyX = 58 + 14, kEngKeyX = 157 + 18, kCfgKeyX = 192 + 20;

class C17EngineDesk : public DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load(kPanel)) << why_;
    // Four engines apart: engine 4 in reverse, engine 3 hot.
    const double n1[] = {62.0, 88.5, 99.6, 35.0}, egt[] = {540.0, 640.0, 660.0, 420.0};
    const double lever[] = {9000.0, 14000.0, 16383.0, -6000.0};
    const uint32_t n1_t[] = {626, 645, 664, 683}, egt_t[] = {567, 577, 587, 597}, lever_t[] = {128, 163, 198, 233};
    const uint32_t press_t[] = {562, 572, 582, 592}, temp_t[] = {561, 571, 581, 591}, qty_t[] = {149, 184, 219, 254};
    for (int n = 0; n < 4; ++n) {
      sim_.set_token_raw(n1_t[n], n1[n]);
      sim_.set_token_raw(egt_t[n], egt[n] * 9.0 / 5.0 + 491.69);
      sim_.set_token_raw(lever_t[n], lever[n]);
      sim_.set_token_raw(press_t[n], (60.0 + 20.0 * n) * 144.0);
      sim_.set_token_raw(temp_t[n], (80.0 + 30.0 * n) * 9.0 / 5.0 + 491.69);
      sim_.set_token_raw(qty_t[n], (4.0 + 5.0 * n) * 16384.0 / 30.0);
    }
    sim_.set_token_raw(342, 9000.0);
    runner_.start();
    runner_.frames(18);  // the display power is sampled once a second
  }

  host::GaugeSurface& screen(int instance) { return gauge("C17_MFD", instance)->surfaces.at(0); }
  // One frame with a recorder on both screens; the texts each showed.
  void frame() {
    shown_[0].clear();
    shown_[1].clear();
    screen(1).pixels->set_recorder(&shown_[0]);
    screen(2).pixels->set_recorder(&shown_[1]);
    runner_.frame();
    screen(1).pixels->set_recorder(nullptr);
    screen(2).pixels->set_recorder(nullptr);
  }
  bool shows(int instance, const std::string& text) const { return shown_[instance - 1].find_text(text) != nullptr; }
  void key(int32_t x) { click("C17_MFD", x, kKeyY); }
  void picture(const std::string& name) {
    snapshot("C17_MFD", "c17_desk", name + ".png");
    snapshot("C17_MFD", "c17_desk", name + "_large.png", 2);
  }

  gdiplus::Recorder shown_[2];
};

TEST_F(C17EngineDesk, EngineKeyStepsMfd3ThroughItsEnginePagesAndBack) {
  // What only each page draws.
  struct Page {
    const char* name;
    const char* text;
    uint32_t format;
  };
  const Page thrust{"thrust", "FF PPH", 9}, epr{"epr", "RPM", 10}, oil{"oil", "ENGINE OIL", 11},
      config{"config", "INDEX 100", 12}, pfd{"pfd", "M", 1};
  auto expect_page = [&](const Page& p) {
    frame();
    SCOPED_TRACE(p.name);
    for (int i : {1, 2}) {
      EXPECT_TRUE(shows(i, p.text)) << "MFD 3, instance " << i;
      for (const Page* other : {&thrust, &epr, &oil, &config})
        if (other->format != p.format) { EXPECT_FALSE(shows(i, other->text)) << other->name; }
    }
    EXPECT_EQ(c17mfd3_format, p.format);
  };
  expect_page(thrust);  // MFD 3 starts on its first engine page
  EXPECT_TRUE(shows(1, "REV"));
  EXPECT_TRUE(shows(1, "MAX EGT 655\xC2\xB0" "C"));
  picture("c17_mfd3_format9");
  key(kEngKeyX);
  expect_page(epr);
  picture("c17_mfd3_format10");
  key(kEngKeyX);
  expect_page(oil);
  picture("c17_mfd3_format11");
  key(kEngKeyX);
  expect_page(thrust);
  key(kEngKeyX);
  expect_page(epr);
  // The configuration page, then the engine key goes back to the last engine page.
  key(kCfgKeyX);
  expect_page(config);
  picture("c17_mfd3_format12");
  key(kEngKeyX);
  expect_page(epr);
  key(kPfdKeyX);
  expect_page(pfd);
  EXPECT_TRUE(shows(1, "VV 00"));
  key(kEngKeyX);
  expect_page(epr);
}

TEST_F(C17EngineDesk, FuelUsedCountsOnTheTickAndTheOilPageShowsIt) {
  runner_.frame();
  for (int i = 0; i < 2; ++i) key(kEngKeyX);  // thrust, EPR, oil
  const double before = engine_fuel_used[0];
  runner_.frames(18 * 10);
  EXPECT_GT(engine_fuel_used[0], before);
  frame();
  // Engine 1's column, below its oil dials: the pounds it has used, whole.
  char used[32];
  std::snprintf(used, sizeof used, "%5.0f", engine_fuel_used[0]);
  const gdiplus::DrawRecord* r = shown_[0].find_text(used);
  ASSERT_NE(r, nullptr) << used;
  EXPECT_EQ(r->color, 0xFF18C2E7u);
  EXPECT_NEAR(r->device.at(0).X, 17, 0.05);
  EXPECT_NEAR(r->device.at(0).Y, 216, 0.05);
  EXPECT_TRUE(shows(1, "ENGINE OIL"));
}

}  // namespace
}  // namespace vyr::test

// The DU-1000 EHSI on a desk panel with its A300_EFIS_CTRL panel, both at their real size: the
// panel's knobs and buttons, clicked through the host, change what the EHSI draws, and the popup
// window opens from the EHSI's own click area.
#include <gtest/gtest.h>

#include <string>

#include "frame/gauge_table.h"
#include "guidance/fms_state.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/desk_bench.h"

namespace {

using namespace vyr::host;
namespace gp = vyr::gdiplus;

class Du1000Desk : public vyr::test::DeskBench {
 protected:
  void SetUp() override {
    ASSERT_TRUE(load("[Window00]\n"
                     "gauge00=vyr1!A300_EFIS_CTRL, 0, 0\n"
                     "gauge01=vyr1!DU_1000_EHSI, 400, 0\n"
                     "[Window01]\n"
                     "ident=4017\n"))
        << why_;
    runner_.start();
    auto& surfaces = runner_.instances()[1]->surfaces;
    ASSERT_EQ(surfaces.size(), 1u);
    ASSERT_EQ(surfaces[0].element->pixel_width, 318);
    surfaces[0].pixels->set_recorder(&rec_);
    runner_.frames(20);
  }

  void click_panel(int32_t x, int32_t y) { click("A300_EFIS_CTRL", x, y); }
  void frame() {
    rec_.clear();
    runner_.frame();
  }
  // The widest white circle the EHSI drew: 200 on the rose, 468 on the arcs, 280 on the plan.
  double widest_circle() const {
    double widest = 0.0;
    for (const gp::DrawRecord* r : rec_.of_kind(gp::RecordKind::DrawEllipse)) {
      if (r->pen.color == 0xFFDEE6E9u && r->args.size() >= 3 && r->args[2] > widest) widest = r->args[2];
    }
    return widest;
  }
  void snapshot(const char* name) { DeskBench::snapshot("DU_1000_EHSI", "nd_cards", name); }
};

TEST_F(Du1000Desk, ModeKnobStepsTheFormatsTheEhsiDraws) {
  frame();
  EXPECT_EQ(widest_circle(), 200.0);  // the rose
  const struct {
    uint32_t mode;
    double circle;
  } steps[] = {{1, 468.0}, {3, 468.0}, {2, 280.0}};
  for (const auto& s : steps) {
    click_panel(53 + 50, 145 + 10);  // mode knob, right half
    frame();
    EXPECT_EQ(vyr::du1000_mode, s.mode);
    EXPECT_EQ(widest_circle(), s.circle) << s.mode;
  }
  snapshot("du1000_desk_plan.png");
}

TEST_F(Du1000Desk, RangeKnobChangesTheRangeLabels) {
  click_panel(53 + 50, 145 + 10);  // arc
  frame();
  EXPECT_NE(rec_.find_text(" 40"), nullptr);  // two thirds of 60
  click_panel(240 + 10, 145 + 10);            // range knob, left half: 30
  frame();
  EXPECT_EQ(vyr::du1000_range, 30.0);
  EXPECT_NE(rec_.find_text(" 20"), nullptr);
  EXPECT_NE(rec_.find_text(" 10"), nullptr);
  EXPECT_EQ(rec_.find_text(" 40"), nullptr);
  snapshot("du1000_desk_arc.png");
}

TEST_F(Du1000Desk, AirportButtonPutsTheNearbyAirportsOnTheMap) {
  // The desk aircraft flies near Seattle in the embedded data set.
  sim_.fm.latitude = 47.45;
  sim_.fm.longitude = -122.31;
  runner_.frames(2);
  for (int i = 0; i < 2; ++i) click_panel(53 + 50, 145 + 10);  // rose, arc, arc with map
  frame();
  ASSERT_EQ(vyr::du1000_mode, 3u);
  const bool before = vyr::du1000_airports_on == 1;
  click_panel(284 + 5, 232 + 5);  // ARPT
  frame();
  ASSERT_NE(vyr::du1000_airports_on == 1, before);
  if (!before) {
    EXPECT_NE(rec_.find_text("KSEA"), nullptr);
  } else {
    EXPECT_EQ(rec_.find_text("KSEA"), nullptr);
  }
  snapshot("du1000_desk_map.png");
}

TEST_F(Du1000Desk, EhsiClickAreaTogglesItsPopup) {
  std::string why;
  ASSERT_TRUE(runner_.click({"DU_1000_EHSI", 1, false, 0}, 180, 180, vyr::kMouseLeftSingle, why)) << why;
  EXPECT_TRUE(sim_.window_visible(4017));
  EXPECT_EQ(sim_.window_toggles, (std::vector<uint32_t>{4017}));
}

}  // namespace

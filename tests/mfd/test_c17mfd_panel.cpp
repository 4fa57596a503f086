// The C-17 MFD's keys through the gauges' own click areas at their real size: the five bezel keys
// of each MFD instance and the C17_MFCP panel (overlays, route and course deviation switches,
// range knob, map-view keys).
#include "display/display_state.h"
#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/module_state.h"
#include "tests/frame/gauge_instance.h"
#include "tests/mfd/c17mfd_fixture.h"

namespace vyr::test {
namespace {

// Centres of the bezel keys (gauge coordinates) and of the popup area.
constexpr int32_t kKeyY = 283;
constexpr int32_t kPfdX = 72, kNavX = 103, kBlankX = 139, kEngX = 175, kCfgX = 212;

class C17Bezel : public C17mfd {
 protected:
  std::unique_ptr<GaugeInstance> mfd(const char* parameter) {
    auto g = std::make_unique<GaugeInstance>("C17_MFD", parameter);
    g->install();  // the instance takes the click areas of its MFD
    return g;
  }
};

TEST_F(C17Bezel, TheBezelHoldsTheScreenAtItsDesignSizeAndEveryKeyBox) {
  GaugeInstance g("C17_MFD", "1");
  const ElementHeader* bezel = g.element(0);
  const ElementHeader* screen = g.element(1);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->width, 246);
  EXPECT_EQ(screen->height, 241);
  EXPECT_NE(screen->image_flags & kImageCreateDibSection, 0u);
  for (const MouseRect* r = g.header()->mouse_rect; r->rect_type != kMouseEnd; ++r) {
    if (r->rect_type != kMouseParent) continue;
    EXPECT_LE(r->x + r->width, bezel->width) << r->x;
    EXPECT_LE(r->y + r->height, bezel->height) << r->y;
  }
  EXPECT_LE(screen->x + screen->width, bezel->width);
  EXPECT_LT(screen->y + screen->height, 267);  // the keys lie below the screen
}

TEST_F(C17Bezel, EachInstancesKeysStepItsOwnMfd) {
  auto one = mfd("1"), two = mfd("2"), three = mfd("3"), four = mfd("4");
  EXPECT_TRUE(two->click(kNavX, kKeyY));  // map view 3 -> plan
  EXPECT_EQ(c17mfd2_format, 6u);
  EXPECT_EQ(c17mfd2_last_nav_format, 6u);
  EXPECT_TRUE(three->click(kEngX, kKeyY));  // engine page 9 -> 10
  EXPECT_EQ(c17mfd3_format, 10u);
  EXPECT_EQ(c17mfd3_last_engine_format, 10u);
  EXPECT_EQ(c17mfd4_format, 10u);  // the other MFDs keep theirs
  EXPECT_TRUE(four->click(kCfgX, kKeyY));
  EXPECT_EQ(c17mfd4_format, 12u);
  EXPECT_TRUE(four->click(kEngX, kKeyY));  // back to the last engine page
  EXPECT_EQ(c17mfd4_format, 9u);
  EXPECT_TRUE(one->click(kNavX, kKeyY));  // the PFD: no navigation step
  EXPECT_EQ(c17mfd1_format, 1u);
  EXPECT_TRUE(one->click(kBlankX, kKeyY));
  EXPECT_EQ(c17mfd1_format, 1u);
  EXPECT_TRUE(two->click(kPfdX, kKeyY));
  EXPECT_EQ(c17mfd2_format, 1u);
  // What the key chose is what the next draw of that MFD shows.
  EXPECT_TRUE(two->click(kCfgX, kKeyY));
  EXPECT_TRUE(two->click(kNavX, kKeyY));  // configuration -> the last navigation format, the plan
  c17mfd_range = 40.0;
  draw(2);
  EXPECT_NE(text("40 NM"), nullptr);
  // The popup area toggles the display's window.
  EXPECT_TRUE(two->click(100, 100));
  EXPECT_TRUE(sim_.window_visible(4025));
  EXPECT_FALSE(two->click(5, 5));
}

TEST_F(C17Bezel, AnInstanceWithoutAnMfdNumberKeysTheCurrentState) {
  auto none = mfd("");
  c17mfd_format = 0;
  c17mfd2_format = 3;
  EXPECT_TRUE(none->click(kNavX, kKeyY));
  EXPECT_EQ(c17mfd_format, 3u);
  EXPECT_EQ(c17mfd2_format, 3u);
}

class C17Mfcp : public C17mfd {
 protected:
  void SetUp() override {
    C17mfd::SetUp();
    for (const char* v : {"vyr_nd_int", "vyr_nd_apt", "vyr_nd_nav", "vyr_nd_tcas"}) sim_.create_named(v);
    panel_ = std::make_unique<GaugeInstance>("C17_MFCP");
    ASSERT_TRUE(panel_->valid());
  }
  void click(int32_t x, int32_t y) { EXPECT_TRUE(panel_->click(x, y)) << x << "," << y; }
  std::unique_ptr<GaugeInstance> panel_;
};

TEST_F(C17Mfcp, ItsBitmapHoldsEveryKey) {
  const ElementHeader* e = panel_->element(0);
  for (const MouseRect* r = panel_->header()->mouse_rect; r->rect_type != kMouseEnd; ++r) {
    if (r->rect_type != kMouseParent) continue;
    EXPECT_LE(r->x + r->width, e->width) << r->x;
    EXPECT_LE(r->y + r->height, e->height) << r->y;
  }
}

TEST_F(C17Mfcp, MapViewKeysMoveEveryMfdOnAMapViewWithoutWrapping) {
  c17mfd2_format = 3;
  c17mfd3_format = 9;
  c17mfd_format = 4;
  click(100, 350);  // left increment key
  click(375, 350);  // right increment key
  EXPECT_EQ(c17mfd2_format, 5u);
  EXPECT_EQ(c17mfd3_format, 9u);
  EXPECT_EQ(c17mfd_format, 5u);
  click(375, 350);
  EXPECT_EQ(c17mfd2_format, 5u);  // 5 stays 5
  click(100, 310);  // left decrement key
  EXPECT_EQ(c17mfd2_format, 4u);
  click(375, 310);
  click(375, 310);
  EXPECT_EQ(c17mfd2_format, 3u);  // 3 stays 3
  EXPECT_EQ(c17mfd3_format, 9u);
}

TEST_F(C17Mfcp, RangeKnobStepsTheLadderDownToTheSmallestRangeAllowed) {
  min_map_range = 10.0;
  c17mfd_range = 10.0;
  click(86, 460);  // left half: down
  EXPECT_EQ(c17mfd_range, 5.0);
  click(86, 460);
  EXPECT_EQ(c17mfd_range, 5.0);
  for (const double r : {10.0, 20.0, 40.0, 80.0, 160.0, 320.0, 320.0}) {
    click(128, 460);  // right half: up
    EXPECT_EQ(c17mfd_range, r);
  }
  min_map_range = 0.5;
  c17mfd_range = 2.5;
  click(86, 460);
  EXPECT_EQ(c17mfd_range, 1.0);
  click(86, 460);
  EXPECT_EQ(c17mfd_range, 0.5);
}

TEST_F(C17Mfcp, SwitchesToggleAndTheRouteSwitchEmptiesThePlan) {
  click(368, 154);  // route
  EXPECT_EQ(c17mfd_route_on, 0u);
  click(59, 155);  // course deviation
  EXPECT_EQ(c17mfd_course_dev_on, 0u);
  c17mfd_course_dev_on = 7;  // any other value counts as on
  click(59, 155);
  EXPECT_EQ(c17mfd_course_dev_on, 0u);
  click(59, 155);
  EXPECT_EQ(c17mfd_course_dev_on, 1u);
  pl4mfd_navaids_on = 0;
  pl4mfd_airports_on = 1;
  click(119, 223);
  click(187, 223);
  EXPECT_EQ(pl4mfd_navaids_on, 1u);
  EXPECT_EQ(pl4mfd_airports_on, 0u);
  EXPECT_FALSE(panel_->click(10, 10));
}

TEST_F(C17Mfcp, StartUpKeepsTheViewKeywordsOutOfTheAircraftName) {
  GaugeInstance vc2("C17_MFCP", "VC2");
  vc2.initialize();
  EXPECT_EQ(aircraft_name, "");
}

}  // namespace
}  // namespace vyr::test

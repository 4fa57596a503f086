// The B737 EFIS panels and the QV B737 ND as the gauge table hands them to the host: the panels'
// click areas reach their keys, PRE_UPDATE sets the knob pictures, QV_B737_ND_NB keeps the other
// module's traffic, and a fresh desk powers the avionics so the display draws.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/gauge_frame.h"
#include "frame/gauge_table.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/b737nd.h"
#include "nd/nd_state.h"
#include "platform/gauge/gauge_records.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

namespace gp = gdiplus;

// The desk's panel runner answers a click with the last child area that holds the point (the
// topmost); the instance helper takes the first. The TFC key lies over the range knob, so it is
// reached only the desk's way.
bool click_topmost(GaugeHeader* gauge, int32_t x, int32_t y) {
  const MouseRect* hit = nullptr;
  int32_t px = 0, py = 0, hx = 0, hy = 0;
  for (const MouseRect* r = gauge->mouse_rect; r != nullptr && r->rect_type != kMouseEnd; ++r) {
    if (r->rect_type == kMouseParent) {
      px = r->x;
      py = r->y;
    } else if (r->rect_type == kMouseParentEnd) {
      px = py = 0;
    } else if (r->rect_type == kMouseChild) {
      const int32_t ax = px + r->x, ay = py + r->y;
      if (x >= ax && x < ax + r->width && y >= ay && y < ay + r->height) {
        hit = r;
        hx = x - ax;
        hy = y - ay;
      }
    }
  }
  if (hit == nullptr || hit->handler == nullptr || (hit->mouse_flags & kMouseLeftSingle) == 0) return false;
  hit->handler(hx, hy, kMouseLeftSingle);
  return true;
}

class B737efisWiring : public ::testing::Test {
 protected:
  void SetUp() override { sim_.install(); }
  host::DeskSim sim_;
};

TEST_F(B737efisWiring, HeaderCarriesThePanelsWholeClickList) {
  for (const char* name : {"QV_B737_EFIS_CNTR", "QV_B737_EFIS_CNTR_BR"}) {
    SCOPED_TRACE(name);
    const GaugeHeader* h = find_gauge(name);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->mouse_rect, nullptr);
    const MouseRect* own = b737efis_mouse_rects(std::strcmp(name, "QV_B737_EFIS_CNTR_BR") == 0);
    int n = 0;
    for (; own[n].rect_type != kMouseEnd; ++n) {
      EXPECT_EQ(h->mouse_rect[n].rect_type, own[n].rect_type) << n;
      EXPECT_EQ(h->mouse_rect[n].x, own[n].x) << n;
      EXPECT_EQ(h->mouse_rect[n].y, own[n].y) << n;
      EXPECT_EQ(h->mouse_rect[n].width, own[n].width) << n;
      EXPECT_EQ(h->mouse_rect[n].handler, own[n].handler) << n;
    }
    EXPECT_EQ(n, 9 + 11 + 9);  // nine parents, eleven children, nine parent ends
    EXPECT_EQ(h->mouse_rect[n].rect_type, kMouseEnd);
  }
}

TEST_F(B737efisWiring, ClicksReachTheirActionsOnBothPanels) {
  for (const char* name : {"QV_B737_EFIS_CNTR", "QV_B737_EFIS_CNTR_BR"}) {
    SCOPED_TRACE(name);
    test::GaugeInstance panel(name);
    ASSERT_TRUE(panel.valid());
    b737nd_mode = 5;
    b737nd_range = 40.0;
    min_map_range = 10.0;
    nd_intersections_on = nd_airports_on = nd_navaids_on = nd_boundaries_on = nd_tcas_on = 0;
    b737nd_vor_adf_on = 0;
    b737nd_wxr_on = 0;
    struct Case {
      int32_t x, y;
      const char* what;
      std::function<bool()> after;
    };
    const std::vector<Case> cases = {
        {150, 50, "mode knob, left half", [] { return b737nd_mode == 4; }},
        {190, 70, "mode knob, right half", [] { return b737nd_mode == 5; }},
        {190, 70, "mode knob, right half again", [] { return b737nd_mode == 6; }},
        {240, 70, "range knob, left half", [] { return b737nd_range == 20.0; }},
        {285, 70, "range knob, right half", [] { return b737nd_range == 40.0; }},
        {260, 180, "WPT", [] { return nd_intersections_on == 1u; }},
        {195, 180, "ARPT", [] { return nd_airports_on == 1u; }},
        {160, 200, "NAV AID", [] { return nd_navaids_on == 1u; }},
        {125, 180, "VOR/ADF", [] { return b737nd_vor_adf_on == 1u; }},
        {230, 180, "RTE DATA", [] { return nd_boundaries_on == 1u; }},
        {260, 120, "WXR", [] { return b737nd_wxr_on == 1u; }},
        {260, 120, "WXR again", [] { return b737nd_wxr_on == 0u; }},
    };
    for (const Case& c : cases) {
      EXPECT_TRUE(panel.click(c.x, c.y)) << c.what;
      EXPECT_TRUE(c.after()) << c.what;
    }
    // Artwork without a key takes no click.
    EXPECT_FALSE(panel.click(20, 20));
    EXPECT_EQ(nd_tcas_on, 0u);
    EXPECT_TRUE(click_topmost(panel.header(), 260, 52));  // TFC
    EXPECT_EQ(nd_tcas_on, 1u);
    EXPECT_EQ(b737nd_range, 40.0);
  }
}

TEST_F(B737efisWiring, PreUpdateSetsTheKnobPictures) {
  test::GaugeInstance grey("QV_B737_EFIS_CNTR");
  test::GaugeInstance brown("QV_B737_EFIS_CNTR_BR");
  ASSERT_TRUE(grey.valid());
  ASSERT_TRUE(brown.valid());
  for (int k = 1; k <= 11; ++k) {
    EXPECT_TRUE(grey.hidden(k)) << k;  // hidden until the first update
  }
  struct Case {
    int32_t mode;
    double range;
    int mode_shown, grey_range, brown_range;  // 0: none shown
  };
  for (const Case c : {Case{3, 40.0, 3, 8, 8}, Case{7, 20.0, 0, 0, 0}, Case{1, 5.0, 1, 0, 7}, Case{6, 320.0, 6, 11, 11},
                       Case{5, 10.0, 5, 7, 7}}) {
    b737nd_mode = c.mode;
    b737nd_range = c.range;
    grey.update();
    brown.update();
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(grey.hidden(k), k != c.mode_shown) << "grey " << k << " mode " << c.mode;
      EXPECT_EQ(brown.hidden(k), k != c.mode_shown) << "brown " << k << " mode " << c.mode;
    }
    for (int k = 7; k <= 11; ++k) {
      EXPECT_EQ(grey.hidden(k), k != c.grey_range) << "grey " << k << " range " << c.range;
      EXPECT_EQ(brown.hidden(k), k != c.brown_range) << "brown " << k << " range " << c.range;
    }
  }
  // A click followed by the next update moves the picture.
  b737nd_mode = 5;
  grey.update();
  ASSERT_TRUE(grey.click(190, 70));
  EXPECT_FALSE(grey.hidden(5));
  grey.update();
  EXPECT_TRUE(grey.hidden(5));
  EXPECT_FALSE(grey.hidden(6));
}

TEST_F(B737efisWiring, NarrowBezelKeepsTheOtherModulesTraffic) {
  unsigned char targets[256] = {};
  int32_t count = 3;
  sim_.supply_module_block("tcas_targets", targets);
  sim_.supply_module_block("tcas_target_cnt", &count);
  test::GaugeInstance bezel("QV_B737_ND");
  test::GaugeInstance nb("QV_B737_ND_NB");
  ASSERT_TRUE(nb.valid());
  bezel.install();
  bezel.initialize();
  bezel.update();  // only the narrow-bezel gauge takes traffic
  EXPECT_EQ(tcas_target_list, nullptr);
  EXPECT_EQ(tcas_target_count, 0);
  nb.install();
  nb.initialize();
  EXPECT_EQ(tcas_target_count, 0);  // copied at the update, not at the binding
  nb.update();
  EXPECT_EQ(tcas_target_list, static_cast<const void*>(targets));
  EXPECT_EQ(tcas_target_count, 3);
  count = 1;
  nb.update();
  EXPECT_EQ(tcas_target_count, 1);
}

TEST_F(B737efisWiring, NarrowBezelWithoutPublisherKeepsNoTraffic) {
  test::GaugeInstance nb("QV_B737_ND_NB");
  nb.install();
  nb.initialize();
  nb.update();
  EXPECT_EQ(tcas_target_list, nullptr);
  EXPECT_EQ(tcas_target_count, 0);
}

// A fresh desk counts as powered, so a display drawn through a whole tick cycle shows its
// picture; a test can still switch the avionics off.
TEST_F(B737efisWiring, FreshDeskPowersTheDisplay) {
  struct Case {
    bool switch_off;
    int32_t power;
    bool drawn;
  };
  for (const Case c : {Case{false, 1, true}, Case{true, 0, false}}) {
    SCOPED_TRACE(c.switch_off ? "switched off" : "fresh");
    host::DeskSim sim;
    sim.install();
    if (c.switch_off) sim.set_token_raw(773, 0.0);
    test::GaugeInstance nd("QV_B737_ND");
    ASSERT_TRUE(nd.valid());
    nd.install();
    nd.initialize();
    nd.connect();
    display_power = c.switch_off ? 1 : 0;  // the value the tick must replace
    for (int i = 0; i < 18; ++i) {  // the power is sampled once per 18-tick cycle
      sim.tick();
      nd.update();
      nd.draw();
    }
    EXPECT_EQ(display_power, c.power);
    gp::Recorder* rec = nd.recorder(1);
    ASSERT_NE(rec, nullptr);
    rec->clear();
    sim.tick();
    nd.draw();
    EXPECT_EQ(rec->count(gp::RecordKind::DrawString) > 0, c.drawn);
    nd.disconnect();
  }
}

}  // namespace
}  // namespace vyr

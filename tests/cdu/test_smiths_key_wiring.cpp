// The SMITHS_FMS keys as the gauges' mouse rectangles: the header of both gauges carries one parent
// area with one child per key, and clicks on the bezel reach the key handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "cdu/smiths_keys.h"
#include "flightplan/route.h"
#include "frame/gauge_table.h"
#include "host/desk_sim.h"
#include "tests/cdu/smiths_fixture.h"
#include "tests/frame/gauge_instance.h"

namespace vyr {
namespace {

struct Child {
  int32_t x, y, w, h;  // on the bezel
  uint32_t cursor, flags;
  MouseHandler handler;
};

// The child areas of a list, with the parent's place added; fails the test on a malformed list.
std::vector<Child> children_of(const MouseRect* r) {
  std::vector<Child> out;
  if (r == nullptr) return out;
  int32_t px = 0, py = 0;
  bool open = false;
  for (int k = 0; k < 4096 && r[k].rect_type != kMouseEnd; ++k) {
    if (r[k].rect_type == kMouseParent) {
      EXPECT_FALSE(open) << "parent " << k << " opened inside another";
      px = r[k].x, py = r[k].y, open = true;
    } else if (r[k].rect_type == kMouseParentEnd) {
      EXPECT_TRUE(open) << "end " << k << " without a parent";
      open = false;
    } else if (r[k].rect_type == kMouseChild) {
      EXPECT_TRUE(open) << "child " << k << " outside a parent";
      out.push_back({px + r[k].x, py + r[k].y, r[k].width, r[k].height, r[k].cursor, r[k].mouse_flags, r[k].handler});
    }
  }
  EXPECT_FALSE(open);
  return out;
}

TEST(SmithsKeyWiring, BothHeadersCarryEveryKeyAreaAsParentAndChild) {
  for (const char* name : {"SMITHS_FMS", "SMITHS_FMS_BR"}) {
    SCOPED_TRACE(name);
    const GaugeHeader* h = find_gauge(name);
    ASSERT_NE(h, nullptr);
    const std::vector<Child> kids = children_of(h->mouse_rect);
    ASSERT_EQ(static_cast<int32_t>(kids.size()), smiths_key_area_count);
    for (int32_t i = 0; i < smiths_key_area_count; ++i) {
      const SmithsKeyArea& a = smiths_key_areas[i];
      const Child& c = kids[static_cast<size_t>(i)];
      SCOPED_TRACE(a.name);
      EXPECT_EQ(h->mouse_rect[3 * i].rect_type, kMouseParent);
      EXPECT_EQ(h->mouse_rect[3 * i].width, a.w);
      EXPECT_EQ(h->mouse_rect[3 * i].height, a.h);
      EXPECT_EQ(h->mouse_rect[3 * i + 2].rect_type, kMouseParentEnd);
      EXPECT_EQ(c.x, a.x);
      EXPECT_EQ(c.y, a.y);
      EXPECT_EQ(c.w, a.child_w);
      EXPECT_EQ(c.h, a.h);
      EXPECT_EQ(c.cursor, kCursorHand);
      EXPECT_EQ(c.handler, a.handler);
      const bool clr = std::string(a.name) == "CLR";
      EXPECT_EQ(c.flags, kMouseLeftSingle | (clr ? kMouseDownRepeat : 0u));
    }
    EXPECT_EQ(h->mouse_rect[3 * smiths_key_area_count].rect_type, kMouseEnd);
  }
}

TEST(SmithsKeyWiring, TheScreenAndTheNarrowDAreWhereTheBezelHasThem) {
  const std::vector<Child> kids = children_of(find_gauge("SMITHS_FMS")->mouse_rect);
  bool screen = false, d = false;
  for (const Child& c : kids) {
    if (c.x == 160 && c.y == 100 && c.w == 92 && c.h == 92) screen = true;
    if (c.x == 293 && c.y == 381 && c.w == 30 && c.h == 36) d = true;
  }
  EXPECT_TRUE(screen);
  EXPECT_TRUE(d);
}

// The desk answers a click with the topmost area, the test instance with the first. The line-key
// rows overlap by two pixels (as the bezel lays them out); nothing else overlaps, and every key's
// centre lies in its own area only, so both pick the same key there.
TEST(SmithsKeyWiring, OnlyNeighbouringLineKeysOverlapAndNoCentreIsShared) {
  const std::vector<Child> kids = children_of(find_gauge("SMITHS_FMS")->mouse_rect);
  ASSERT_EQ(static_cast<int32_t>(kids.size()), smiths_key_area_count);
  auto holds = [](const Child& c, int32_t x, int32_t y) {
    return x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
  };
  std::vector<std::string> overlaps;
  for (size_t i = 0; i < kids.size(); ++i) {
    const Child& a = kids[i];
    for (size_t j = 0; j < kids.size(); ++j) {
      if (i == j) continue;
      const Child& b = kids[j];
      EXPECT_FALSE(holds(b, a.x + a.w / 2, a.y + a.h / 2))
          << smiths_key_areas[i].name << " centre in " << smiths_key_areas[j].name;
      if (j > i && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) {
        overlaps.push_back(std::string(smiths_key_areas[i].name) + "/" + smiths_key_areas[j].name);
      }
    }
  }
  EXPECT_EQ(overlaps, (std::vector<std::string>{"1L/2L", "2L/3L", "3L/4L", "4L/5L", "5L/6L", "1R/2R", "2R/3R", "3R/4R",
                                                "4R/5R", "5R/6R"}));
}

class SmithsKeyClicks : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { sim.install(); }
  // A click at the centre of a key's child area.
  bool click(const char* key) {
    const SmithsKeyArea* a = find_smiths_key_area(key);
    EXPECT_NE(a, nullptr) << key;
    if (a == nullptr) return false;
    return cdu.click(a->x + a->child_w / 2, a->y + a->h / 2);
  }
  host::DeskSim sim;
  test::GaugeInstance cdu{GetParam()};
};

TEST_P(SmithsKeyClicks, LettersAndDigitsAppendAndClrRemovesOne) {
  ASSERT_TRUE(cdu.valid());
  smiths_scratchpad.clear();
  smiths_message.clear();
  for (const char* k : {"K", "D", "/", "2", "0", "."}) EXPECT_TRUE(click(k)) << k;
  EXPECT_EQ(smiths_scratchpad, "KD/20.");
  EXPECT_TRUE(click("CLR"));
  EXPECT_EQ(smiths_scratchpad, "KD/20");
  // CLR repeats while held: the repeated call removes one more.
  const SmithsKeyArea* clr = find_smiths_key_area("CLR");
  EXPECT_TRUE(cdu.click(clr->x + 1, clr->y + 1, kMouseDownRepeat));
  EXPECT_EQ(smiths_scratchpad, "KD/2");
  // A letter key takes no repeat.
  EXPECT_TRUE(click("A"));
  const SmithsKeyArea* a = find_smiths_key_area("A");
  EXPECT_FALSE(cdu.click(a->x + 1, a->y + 1, kMouseDownRepeat));
  EXPECT_EQ(smiths_scratchpad, "KD/2A");
}

TEST_P(SmithsKeyClicks, LineKeysRecordTheirCodes) {
  const struct {
    const char* key;
    int32_t code;
  } cases[] = {{"1L", 1}, {"5L", 5}, {"6L", 11}, {"1R", 6}, {"5R", 10}, {"6R", 12}};
  for (const auto& c : cases) {
    smiths_lsk = 0;
    EXPECT_TRUE(click(c.key)) << c.key;
    EXPECT_EQ(smiths_lsk, c.code) << c.key;
  }
}

TEST_P(SmithsKeyClicks, PageKeysAndTheScreenAct) {
  EXPECT_TRUE(click("DEP ARR"));
  EXPECT_EQ(smiths_page, 24);
  EXPECT_TRUE(click("DEL"));
  EXPECT_EQ(smiths_message, "DELETE");
  sim.window_toggles.clear();
  EXPECT_TRUE(cdu.click(206, 146));  // the middle of the screen
  EXPECT_EQ(sim.window_toggles, (std::vector<uint32_t>{4012}));
  // The bezel outside every key takes no click.
  EXPECT_FALSE(cdu.click(5, 5));
  EXPECT_FALSE(cdu.click(100, 150));
}

TEST_P(SmithsKeyClicks, ExecActivatesOnlyAWaitingRoute) {
  const struct {
    uint32_t state;
    bool activates;
  } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    active_route_last = -1;
    test::fill_legs(mod_route, mod_route_last, {"KSEA", "L1", "KPDX"});
    route_state = c.state;
    EXPECT_TRUE(click("EXEC"));
    if (c.activates) {
      EXPECT_EQ(route_state, 3u);
      EXPECT_EQ(test::legs_of(active_route, active_route_last), (std::vector<std::string>{"KSEA", "L1", "KPDX"}));
    } else {
      EXPECT_EQ(route_state, c.state);
      EXPECT_EQ(active_route_last, -1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothGauges, SmithsKeyClicks, ::testing::Values("SMITHS_FMS", "SMITHS_FMS_BR"));

}  // namespace
}  // namespace vyr

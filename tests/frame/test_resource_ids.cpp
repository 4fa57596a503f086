// One bitmap number names one picture: no element of any gauge may use a resource id at another
// size than the other elements that use it (the host would load one picture for both).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "frame/gauge_table.h"

namespace vyr {
namespace {

struct Use {
  int32_t width, height;
  std::string gauge;
};

// Every element below `e` (itself and its children, depth first), guarded against cycles.
void walk(const ElementHeader* e, const std::string& gauge, std::set<const ElementHeader*>& seen,
          std::multimap<uint32_t, Use>& uses, int depth = 0) {
  if (e == nullptr || depth > 64 || !seen.insert(e).second) return;
  if (e->resource_id != 0) uses.insert({e->resource_id, {e->width, e->height, gauge}});
  if (e->next_element == nullptr) return;
  for (int k = 0; k < 256 && e->next_element[k] != nullptr; ++k) walk(e->next_element[k], gauge, seen, uses, depth + 1);
}

std::multimap<uint32_t, Use> all_uses() {
  std::multimap<uint32_t, Use> uses;
  for (int i = 0; i < kGaugeCount; ++i) {
    const GaugeHeader& h = gauge_headers[i];
    if (h.elements_list == nullptr) continue;
    std::set<const ElementHeader*> seen;
    for (int k = 0; k < 16 && h.elements_list[k] != nullptr; ++k) walk(h.elements_list[k], h.gauge_name, seen, uses);
  }
  return uses;
}

TEST(ResourceIds, NoBitmapIdIsUsedAtTwoSizes) {
  const auto uses = all_uses();
  ASSERT_FALSE(uses.empty());
  for (auto it = uses.begin(); it != uses.end();) {
    const auto range = uses.equal_range(it->first);
    const Use& first = range.first->second;
    for (auto u = range.first; u != range.second; ++u) {
      EXPECT_TRUE(u->second.width == first.width && u->second.height == first.height)
          << "bitmap " << it->first << ": " << first.width << "x" << first.height << " in " << first.gauge << ", "
          << u->second.width << "x" << u->second.height << " in " << u->second.gauge;
    }
    it = range.second;
  }
}

// The walk reaches children: the B737 EFIS panels' knob pictures (first-level children of the
// panel bitmap) and the surfaces below the display bezels are among the uses.
TEST(ResourceIds, WalkReachesChildElements) {
  const auto uses = all_uses();
  auto used_by = [&](uint32_t id, const std::string& gauge) {
    const auto range = uses.equal_range(id);
    for (auto u = range.first; u != range.second; ++u) {
      if (u->second.gauge == gauge) return true;
    }
    return false;
  };
  for (uint32_t id : {330u, 332u, 334u, 336u, 338u, 340u, 342u, 344u, 346u, 348u, 349u}) {
    EXPECT_TRUE(used_by(id, "QV_B737_EFIS_CNTR")) << id;
    EXPECT_TRUE(used_by(id, "QV_B737_EFIS_CNTR_BR")) << id;
  }
  EXPECT_TRUE(used_by(318, "QV_B737_ND"));
}

}  // namespace
}  // namespace vyr

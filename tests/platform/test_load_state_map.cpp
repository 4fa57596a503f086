// The reset of a large table and the kernel's page map it trusts: a map that does not show a page
// just written is no map, and every record is reset as without one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/load_state.h"
#include "tests/support/temp_sim.h"

namespace {

struct Row {
  int32_t number = 7;
  char text[60] = {};
};

// Large enough to be reset record by record where it was written (256 KB).
Row g_rows[4096];
Row g_untouched_rows[4096];

void fill_rows() {
  for (Row& r : g_rows) {
    r.number = 99;
    r.text[0] = 'x';
  }
}

int rows_not_reset() {
  int n = 0;
  for (const Row& r : g_rows) n += r.number != 7 || r.text[0] != '\0';
  return n;
}

// A map that opens but tells nothing true (all zeros), one cut short (empty) and one that cannot be
// opened: no page may count as holding the load image, so no row keeps the last load's values.
TEST(PageMap, AMapThatDoesNotShowAWrittenPageIsNoMap) {
  const vyr::test::TempFolder folder;
  const std::string empty = folder.write("empty_pagemap", "");
  const std::string maps[] = {"/dev/zero", empty, folder.file("missing_pagemap")};
  for (const std::string& map : maps) {
    SCOPED_TRACE(map);
    fill_rows();
    vyr::load_state_detail::reset_written_records(g_rows, map.c_str());
    EXPECT_EQ(rows_not_reset(), 0);
  }
}

// The kernel's own map resets every written row and leaves the pages nothing wrote unwritten.
TEST(PageMap, TheKernelsMapResetsWrittenRowsAndLeavesUnwrittenPagesAlone) {
  const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  const long page = ::sysconf(_SC_PAGESIZE);
  ASSERT_GT(page, 0);
  const bool usable = fd >= 0 && vyr::load_state_detail::map_shows_writes(fd, static_cast<std::uintptr_t>(page));
  if (fd >= 0) ::close(fd);
  if (!usable) GTEST_SKIP() << "this machine's page map does not show writes";
  fill_rows();
  vyr::reset_value(g_rows);
  EXPECT_EQ(rows_not_reset(), 0);
  vyr::reset_value(g_untouched_rows);
  const vyr::load_state_detail::LoadImage image(g_untouched_rows, sizeof g_untouched_rows);
  // The middle of the table: pages wholly inside it, which nothing else shares.
  EXPECT_TRUE(image.holds_load_image(&g_untouched_rows[2048], sizeof(Row) * 64));
}

}  // namespace

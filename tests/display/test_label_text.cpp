#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "display/label_text.h"

namespace vyr {
namespace {

TEST(FormatLabel, FormatsAnyValueAndCutsToTheRoomGiven) {
  EXPECT_EQ(format_label(5, "%3.0f", 10.0), " 10");
  EXPECT_EQ(format_label(5, "%2.1f", 12.5), "12.5");
  EXPECT_EQ(format_label(3, "%s", "ABCDEF"), "ABC");
  EXPECT_EQ(format_label(0, "%d", 42), "");
  // The widest double there is: formatted whole, then cut.
  const std::string huge = format_label(1000, "%3.0f", -DBL_MAX);
  EXPECT_EQ(huge.size(), 310u);
  EXPECT_EQ(huge.substr(0, 4), "-179");
  EXPECT_EQ(format_label(5, "%3.0f", -DBL_MAX), "-1797");
  EXPECT_EQ(format_label(8, "%05.1f%s", 7.25, "NM"), "007.2NM");
  EXPECT_EQ(format_label(5, "%3.0f", std::nan("")), "nan");
  EXPECT_EQ(format_label(5, "%c%c", 'A', static_cast<char>(0xB0)), std::string("A\xB0"));
  EXPECT_EQ(format_label(5, nullptr), "");
}

}  // namespace
}  // namespace vyr

namespace vyr {
namespace {

// A distance label reads the distance: the display's own format when that shows it, else its
// decimals, and two figures for a distance no three decimals write.
TEST(RingDistanceLabel, ShowsTheDistanceInTheDisplaysFormatOrWithItsDecimals) {
  struct Case {
    double nm;
    const char* format;
    const char* label;
  };
  const Case cases[] = {
      {5, "%2.0f", " 5"},     {10, "%2.0f", "10"},     {0.5, "%2.0f", "0.5"},    {0.25, "%3.0f", "0.25"},
      {0.125, "%2.0f", "0.125"}, {2.5, "%3.1f", "2.5"}, {2, "%3.1f", "2.0"},      {0.25, "%3.1f", "0.25"},
      {1.25, "%3.1f", "1.25"}, {320, "%.0f", "320"},    {0.5, "%.0f", "0.5"},     {10.0 / 3, "%3.0f", "3.3"},
      {20.0 / 3, "%3.0f", "6.7"}, {2.5 / 3, "%3.0f", "0.83"}, {0.05 / 3, "%3.0f", "0.017"}, {40.0 / 3, "%3.0f", "13.3"},
  };
  for (const Case& c : cases) EXPECT_EQ(ring_distance_label(c.nm, c.format), c.label) << c.nm << " " << c.format;
  EXPECT_EQ(ring_distance_label(7.5), "7.5");
}

}  // namespace
}  // namespace vyr

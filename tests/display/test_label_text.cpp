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

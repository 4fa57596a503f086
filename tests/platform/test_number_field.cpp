/*
 * Table-driven checks of two strict field parsers that answer with an optional: number_field for a
 * double, whole_number_field for a 32-bit integer. A field counts only when its whole text, less
 * the blanks around it, is one finite decimal number. Text left over after a number refuses the
 * field, where parse_double would keep the leading part. In the tables nullopt stands for a
 * refusal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/win32/number_field.h"

using namespace vyr;

TEST(NumberField, TakesAWholeNumberAndNothingElse) {
  struct Case { const char* text; std::optional<double> want; } cases[] = {
      // the files' usual shapes
      {"47.43540", 47.43540}, {"-122.31000", -122.31}, {"433", 433.0}, {"+3", 3.0},
      {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0}, {"2.5E-2", 0.025}, {"-0", -0.0},
      {"  12.5\t", 12.5}, {"12.5\r", 12.5}, {"1e-400", 0.0},
      {"1.e5", 100000.0}, {"+.5", 0.5}, {"-.5e-1", -0.05}, {"0012.50", 12.5}, {"1e+05", 100000.0},
      {"4.9e-324", 4.9e-324}, {"-122.309998", -122.309998},
      // texts that are not numbers
      {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt},
      {".", std::nullopt}, {"nan", std::nullopt}, {"NAN", std::nullopt}, {"-nan", std::nullopt},
      {"inf", std::nullopt}, {"-Infinity", std::nullopt}, {"0x1A", std::nullopt},
      {"abc", std::nullopt}, {"N47.5", std::nullopt}, {"47,43540", std::nullopt},
      {"122.31000W", std::nullopt}, {"47:26:07", std::nullopt}, {"47.4x540", std::nullopt},
      {"1.2.3", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt}, {"e5", std::nullopt},
      {"1e400", std::nullopt}, {"-1e400", std::nullopt}, {"12 5", std::nullopt},
      {"--5", std::nullopt}, {"5-", std::nullopt}, {"1_000", std::nullopt},
      {"1e5x", std::nullopt}, {".e5", std::nullopt}, {"1e99999", std::nullopt}, {"0x", std::nullopt},
      {"1p3", std::nullopt}, {"\xEF\xBC\x91", std::nullopt}, {"47\xB0", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> got = number_field(c.text);
    // This has to stop the test on a mismatch: the lines below read c.want whenever got holds a
    // value, which is valid only once both are known to agree.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << '"' << c.text << '"';
    if (got) {
      EXPECT_EQ(*got, *c.want) << c.text;
      // -0.0 == 0.0 is true, so the sign needs its own check: "-0" must stay negative, while
      // "1e-400" underflows to a positive zero.
      EXPECT_EQ(std::signbit(*got), std::signbit(*c.want)) << c.text;
    }
  }
}

TEST(NumberField, ReadsLongFieldsWithoutCuttingThem) {
  // 200 ones are about 1.1e199, well below the largest double (about 1.8e308), so the length alone
  // must not refuse the field.
  const std::string long_number = std::string(200, '1') + ".5";
  ASSERT_TRUE(number_field(long_number));
  EXPECT_TRUE(std::isfinite(*number_field(long_number)));
  EXPECT_FALSE(number_field(std::string(200, '1') + "x"));
  // a field that is a view into a longer line ends where the view ends
  const std::string line = "47.5 -122.25";
  EXPECT_EQ(number_field(std::string_view(line).substr(0, 4)), 47.5);
  // a NUL inside the field is part of it, not its end
  EXPECT_FALSE(number_field(std::string_view("12\0" "5", 4)));
  EXPECT_FALSE(number_field(std::string_view("12\0", 3)));
  // A default view has length 0 and a null data pointer; it is refused like the empty text.
  EXPECT_FALSE(number_field(std::string_view()));
}

TEST(WholeNumberField, TakesOnlyWholeNumbersInRange) {
  // The value decides, not the spelling: "1e2" is 100 and passes, "1.5" does not. One past the
  // maximum, 2147483648, is refused where parse_int would clamp it. The minimum is written as a
  // subtraction because the literal 2147483648 does not fit an int.
  struct Case { const char* text; std::optional<int32_t> want; } cases[] = {
      {"12", 12}, {"-3", -3}, {"1e2", 100}, {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"0", 0},
      {"1.5", std::nullopt}, {"2147483648", std::nullopt}, {"4000000000", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {"nan", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(whole_number_field(c.text), c.want) << c.text;
}

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "navdb/nav_text.h"
#include "platform/win32/text.h"

namespace {

void expect_same(const std::string& s) {
  EXPECT_EQ(std::bit_cast<uint64_t>(vyr::parse_coordinate(s)), std::bit_cast<uint64_t>(vyr::parse_double(s)))
      << "'" << s << "' gives " << vyr::parse_coordinate(s) << " and " << vyr::parse_double(s);
}

TEST(ParseCoordinate, SameAsParseDoubleOnEdgeCases) {
  const char* cases[] = {"", "-", "+", ".", "-.", "0", "-0", "-0.0", "+1.5", "47.449", "-122.309998", "180",
                         "-180.000000", ".5", "5.", "1.2.3", "12abc", "1e5", "1E", "-2.5e-3", "0x10", "inf", "nan",
                         " 12.5", "\t3", "0000000000000000000012.5", "123456789012345", "1234567890123456",
                         "0.1234567890123456789", "0.0000000000000000000001", "0.00000000000000000000001",
                         "9007199254740993", "1e400", "-1e400", "99999999999999999999999999", "N47", "47N",
                         "47,5", "--1", "+-1", "1..2"};
  for (const char* c : cases) expect_same(c);
}

TEST(ParseCoordinate, SameAsParseDoubleOnRandomDecimals) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 200000; ++i) {
    std::string s;
    if (rng() % 2) s += '-';
    int int_digits = static_cast<int>(rng() % 4);
    int frac_digits = static_cast<int>(rng() % 17);
    for (int d = 0; d < int_digits; ++d) s += static_cast<char>('0' + rng() % 10);
    if (rng() % 8) s += '.';
    for (int d = 0; d < frac_digits; ++d) s += static_cast<char>('0' + rng() % 10);
    expect_same(s);
    if (HasFailure()) return;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "navdb/nav_text.h"
#include "platform/win32/text.h"

namespace {

void expect_same(const std::string& s) {
  EXPECT_EQ(std::bit_cast<uint64_t>(vyr::parse_coordinate(s)), std::bit_cast<uint64_t>(vyr::parse_double(s)))
      << "'" << s << "' gives " << vyr::parse_coordinate(s) << " and " << vyr::parse_double(s);
}

TEST(ParseCoordinate, SameAsParseDoubleOnEdgeCases) {
  const char* cases[] = {"", "-", "+", ".", "-.", "0", "-0", "-0.0", "+1.5", "47.449", "-122.309998", "180",
                         "-180.000000", ".5", "5.", "1.2.3", "12abc", "1e5", "1E", "-2.5e-3", "0x10", "-0x10", "+0X1p3", "-0x", "10x5", "inf", "nan",
                         " 12.5", "\t3", "0000000000000000000012.5", "123456789012345", "1234567890123456",
                         "0.1234567890123456789", "0.0000000000000000000001", "0.00000000000000000000001",
                         "9007199254740993", "1e400", "-1e400", "99999999999999999999999999", "N47", "47N",
                         "47,5", "--1", "+-1", "1..2"};
  for (const char* c : cases) expect_same(c);
}

TEST(ParseCoordinate, SameAsParseDoubleOnRandomDecimals) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 400000; ++i) {
    std::string s;
    if (rng() % 2) s += '-';
    int int_digits = static_cast<int>(rng() % (rng() % 4 ? 4 : 10));
    int frac_digits = static_cast<int>(rng() % 18);
    for (int d = 0; d < int_digits; ++d) s += static_cast<char>('0' + rng() % 10);
    if (rng() % 8) s += '.';
    for (int d = 0; d < frac_digits; ++d) s += static_cast<char>('0' + rng() % 10);
    // Now and then one character that is not a digit, anywhere: a second point, a sign, an
    // exponent, a blank, a byte above ASCII.
    if (!s.empty() && rng() % 6 == 0) s[rng() % s.size()] = ".-+eE x/:\xFA\xFF"[rng() % 12];
    expect_same(s);
    if (HasFailure()) return;
  }
}

// Lines of every length around the 16- and 64-byte steps the splitter takes, blanks and tabs in
// runs, tokens across the steps; each line in a buffer of exactly its size, so that a read past
// its end shows under the address sanitizer.
TEST(FirstTokens, SameAsSplitTokens) {
  std::mt19937_64 rng(3);
  const char pieces[] = {' ', '\t', 'A', '7', '.', '-', ';', '\r', '\xE9'};
  std::vector<std::string_view> all;
  std::string_view got[8];
  for (int i = 0; i < 60000; ++i) {
    const size_t len = i < 300 ? static_cast<size_t>(i) : static_cast<size_t>(rng() % 200);
    std::unique_ptr<char[]> buf(new char[len == 0 ? 1 : len]);
    // Runs of one kind of byte, so that tokens and gaps of every length occur.
    for (size_t at = 0; at < len;) {
      const char c = pieces[rng() % sizeof pieces];
      for (size_t run = 1 + rng() % 20; run > 0 && at < len; --run) buf[at++] = c == ' ' || c == '\t' ? c : pieces[2 + rng() % 7];
    }
    const std::string_view line(buf.get(), len);
    vyr::split_tokens(line, all);
    for (size_t wanted = 1; wanted <= 8; ++wanted) {
      const size_t n = vyr::first_tokens(line, got, wanted);
      ASSERT_EQ(n, std::min(wanted, all.size())) << "line " << i << " '" << line << "'";
      for (size_t k = 0; k < n; ++k) {
        // The same bytes of the line, not a copy that happens to match.
        ASSERT_EQ(got[k].data(), all[k].data()) << "line " << i << " token " << k;
        ASSERT_EQ(got[k].size(), all[k].size()) << "line " << i << " token " << k;
      }
    }
  }
}

}  // namespace

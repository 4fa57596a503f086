#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "navdb/nav_text.h"
#include "platform/win32/number_field.h"
#include "platform/win32/text.h"

namespace {

// The fast coordinate reading gives number_field's value bit for bit, and NaN where the field is
// not wholly a number.
void expect_same(const std::string& s) {
  const std::optional<double> want = vyr::number_field(s);
  const double got = vyr::parse_coordinate(s);
  if (!want) {
    EXPECT_TRUE(std::isnan(got)) << "'" << s << "' is no number but gives " << got;
    return;
  }
  EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(*want))
      << "'" << s << "' gives " << got << " and " << *want;
}

TEST(ParseCoordinate, SameAsNumberFieldOnEdgeCases) {
  const char* cases[] = {"", "-", "+", ".", "-.", "0", "-0", "-0.0", "+1.5", "47.449", "-122.309998", "180",
                         "-180.000000", ".5", "5.", "1.2.3", "12abc", "1e5", "1E", "-2.5e-3", "0x10", "-0x10", "+0X1p3", "-0x", "10x5", "inf", "nan",
                         " 12.5", "\t3", "0000000000000000000012.5", "123456789012345", "1234567890123456",
                         "0.1234567890123456789", "0.0000000000000000000001", "0.00000000000000000000001",
                         "9007199254740993", "1e400", "-1e400", "99999999999999999999999999", "N47", "47N",
                         "47,5", "--1", "+-1", "1..2", "12.5\r", "12.5 ", "47.4x540", "-122.31000W",
                         "-122.309998x", "+47.43540", "47:26:07", "-0x1A", "1e-400", "NAN", "-inf"};
  for (const char* c : cases) expect_same(c);
}

TEST(ParseCoordinate, SameAsNumberFieldOnRandomDecimals) {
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

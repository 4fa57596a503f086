/*
 * Checks the text and file helpers on small literal inputs, from number parsing and token
 * splitting to line reading, path lookup and file replacement. The parsers here are lenient: they
 * read the number a text starts with, ignore what follows and give 0 when there is none. The file
 * cases each make their own TempSim and work under its root.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/win32/files.h"
#include "platform/win32/text.h"
#include "tests/support/temp_sim.h"

using namespace vyr;

TEST(ParseDouble, FollowsAtofInTheCLocale) {
  // Reading stops at the first character that cannot continue a decimal number: "1,5" gives 1 and
  // "0x1A" gives the 0 before the x. The words nan and inf count as no number, though the standard
  // atof accepts them.
  struct Case { const char* text; double want; } cases[] = {
      {"12.5", 12.5},     {"  -7.25xyz", -7.25}, {"+3", 3.0},   {"1e3", 1000.0}, {".5", 0.5},
      {"abc", 0.0},       {"", 0.0},             {"-", 0.0},    {"nan", 0.0},    {"inf", 0.0},
      {"0x1A", 0.0},      {"1,5", 1.0},          {"\t42", 42.0}, {"1e-400", 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(parse_double(c.text), c.want) << c.text;
  // Overflow clamps to the largest finite double instead of giving infinity, so callers get a
  // finite value from an oversized number too.
  EXPECT_EQ(parse_double("1e400"), DBL_MAX);
  EXPECT_EQ(parse_double("-1e400"), -DBL_MAX);
  std::string longnum(300, '9');
  EXPECT_TRUE(std::isfinite(parse_double(longnum)));
}

TEST(ParseInt, SaturatesAndStopsAtNonDigits) {
  // Digits past the int32 range clamp to the nearer limit instead of wrapping. "12.9" stops at the
  // point and gives 12, with no rounding.
  struct Case { const char* text; int32_t want; } cases[] = {
      {"42", 42},  {"  -17abc", -17}, {"+8", 8}, {"x9", 0}, {"", 0}, {"12.9", 12},
      {"99999999999999999999", INT32_MAX}, {"-99999999999999999999", INT32_MIN},
      {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_int(c.text), c.want) << c.text;
}

TEST(SaturateI32, TruncatesTowardZeroAndClamps) {
  EXPECT_EQ(saturate_i32(-1500.7), -1500);
  EXPECT_EQ(saturate_i32(1500.7), 1500);
  // A plain cast of NaN or of an out-of-range double to an integer is undefined in C++, so these
  // inputs need results of their own: 0 for NaN, the nearer limit for the rest.
  EXPECT_EQ(saturate_i32(NAN), 0);
  EXPECT_EQ(saturate_i32(1e300), INT32_MAX);
  EXPECT_EQ(saturate_i32(-INFINITY), INT32_MIN);
  // Halves round away from zero. floor(x + 0.5) would give -2 for -2.5, and rounding halves to
  // even would give 2 for 2.5.
  EXPECT_EQ(round_i32(2.5), 3);
  EXPECT_EQ(round_i32(-2.5), -3);
}

TEST(Tokens, SplitOnBlanksAndTabs) {
  auto t = split_tokens("  KSEA\t47.45  -122.31 \t");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "KSEA");
  EXPECT_EQ(t[1], "47.45");
  EXPECT_EQ(t[2], "-122.31");
  // Index 3 is one past the last of three tokens: a missing token reads as empty, so a short line
  // needs no size check first.
  EXPECT_EQ(token_at(t, 3), "");
  EXPECT_TRUE(split_tokens("   \t ").empty());
}

// An empty view may carry no data pointer at all (a token a line lacks): nothing is copied from it.
TEST(CopyBounded, CutsToTheBufferAndTakesEmptyViews) {
  char buf[6] = "xxxxx";
  copy_bounded(buf, sizeof buf, std::string_view());
  EXPECT_STREQ(buf, "");
  // Six bytes hold five characters and the closing zero; a size of 1 leaves room for the zero
  // alone.
  copy_bounded(buf, sizeof buf, "WMM-2005");
  EXPECT_STREQ(buf, "WMM-2");
  copy_bounded(buf, 1, "abc");
  EXPECT_STREQ(buf, "");
}

TEST(LineReader, StripsLineEndsAndKeepsLongLinesWhole) {
  test::TempSim sim;
  std::string big(200000, 'x');
  // The text mixes "\r\n" and "\n" ends, has an empty line third, and closes without a line end,
  // which must not lose "last".
  std::string p = sim.write("\\a.txt", "one\r\ntwo\n\r\n" + big + "\r\nlast");
  LineReader r(p);
  ASSERT_TRUE(r.is_open());
  std::string_view line;
  std::vector<std::string> got;
  while (r.next(line)) got.emplace_back(line);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0], "one");
  EXPECT_EQ(got[1], "two");
  EXPECT_EQ(got[2], "");
  EXPECT_EQ(got[3], big);
  EXPECT_EQ(got[4], "last");
  LineReader missing(sim.root() + "/nope.txt");
  EXPECT_FALSE(missing.is_open());
  EXPECT_FALSE(missing.next(line));
}

TEST(DataPath, ResolvesEachComponentWithoutRegardToCase) {
  test::TempSim sim;
  sim.write("\\Vyr\\NavData\\NAVS.txt", "x");
  EXPECT_EQ(resolve_data_path(sim.root(), "\\vyr\\navdata\\navs.txt"), sim.root() + "/Vyr/NavData/NAVS.txt");
  // Folders that exist take their spelling on disk (Navdata becomes NavData); new.txt does not
  // exist and keeps the spelling asked for, so the path can serve to create it.
  EXPECT_EQ(resolve_data_path(sim.root(), "\\Vyr\\Navdata\\new.txt"), sim.root() + "/Vyr/NavData/new.txt");
  EXPECT_EQ(resolve_data_path(sim.root(), "vyr/missing/x.txt"), sim.root() + "/Vyr/missing/x.txt");
}

TEST(AtomicWrite, ReplacesWholeFileAndListsFiles) {
  test::TempSim sim;
  std::string p = sim.root() + "/plan.RTE";
  ASSERT_TRUE(write_file_atomic(p, "first"));
  ASSERT_TRUE(write_file_atomic(p, "second"));
  std::string content;
  ASSERT_TRUE(read_file(p, content));
  EXPECT_EQ(content, "second");
  EXPECT_FALSE(write_file_atomic(sim.root() + "/no/such/dir/x", "y"));
  sim.write("\\b.rte", "");
  auto names = list_files(sim.root(), ".rte");
  // The extension matches without regard to case, so ".rte" also finds plan.RTE; names come back
  // without their folder.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "b.rte");
  EXPECT_EQ(names[1], "plan.RTE");
}

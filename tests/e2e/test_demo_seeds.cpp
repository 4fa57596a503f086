// The fuzzers' seeds and dictionaries: fuzz/make_seeds gives every text fuzz target a seed
// folder within the fuzzers' input limit, procedure seeds are airport sections without their
// section line, and every dictionary line is one a fuzzer accepts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_sim.h"

namespace {

namespace fs = std::filesystem;

std::string source(const std::string& rel) { return std::string(VYR_SOURCE_DIR) + "/" + rel; }

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Seeds : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = folder_.file("seeds");
    const std::string cmd = "'" + source("fuzz/make_seeds") + "' '" + out_.string() + "' '" + VYR_SHARED_DATA + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  vyr::test::TempFolder folder_;
  fs::path out_;
};

TEST_F(Seeds, EveryTextTargetStartsFromSeedsWithinTheInputLimit) {
  int targets = 0;
  for (const auto& e : fs::directory_iterator(source("fuzz"))) {
    const std::string name = e.path().stem().string();
    if (e.path().extension() != ".cpp" || name.rfind("fuzz_", 0) != 0) continue;
    ++targets;
    if (name == "fuzz_gdiplus_calls") continue;  // raw call records, not a text format
    // The coefficient rows come only from the reference data, which a checkout may lack.
    if (name == "fuzz_wmm_rows" && !fs::exists(std::string(VYR_SHARED_DATA) + "/WMM2005.COF")) continue;
    const fs::path folder = out_ / name;
    ASSERT_TRUE(fs::is_directory(folder)) << name << " has no seed folder";
    int seeds = 0;
    for (const auto& s : fs::directory_iterator(folder)) {
      ++seeds;
      EXPECT_GT(fs::file_size(s.path()), 0u) << s.path();
      EXPECT_LE(fs::file_size(s.path()), 65536u) << s.path();
    }
    EXPECT_GT(seeds, 0) << name;
  }
  EXPECT_GT(targets, 20);
  // The large reference files are cut at line ends into several seeds.
  int apts = 0;
  for (const auto& s : fs::directory_iterator(out_ / "fuzz_apts")) {
    const std::string text = read_all(s.path());
    EXPECT_EQ(text.back(), '\n') << s.path();
    ++apts;
  }
  if (fs::exists(std::string(VYR_SHARED_DATA) + "/world/apts.txt")) { EXPECT_GT(apts, 2); }
  // Procedure seeds are section bodies: the targets put the section line first themselves.
  for (const char* t : {"fuzz_sids", "fuzz_stars", "fuzz_approaches"}) {
    for (const auto& s : fs::directory_iterator(out_ / t)) {
      const std::string text = read_all(s.path());
      EXPECT_EQ(text.find('['), std::string::npos) << s.path();
      EXPECT_FALSE(text.empty()) << s.path();
    }
  }
}

TEST(FuzzDictionaries, EveryLineIsACommentOrOneQuotedEntry) {
  int files = 0;
  for (const auto& e : fs::directory_iterator(source("fuzz/dict"))) {
    ++files;
    std::ifstream in(e.path());
    std::string line;
    int entries = 0, number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (line.empty() || line[0] == '#') continue;
      ++entries;
      ASSERT_GE(line.size(), 3u) << e.path() << ":" << number;
      EXPECT_EQ(line.front(), '"') << e.path() << ":" << number;
      EXPECT_EQ(line.back(), '"') << e.path() << ":" << number;
      // Inside: printable bytes, a quote or backslash only escaped, \xNN with two hex digits.
      for (size_t k = 1; k + 1 < line.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(line[k]);
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << e.path() << ":" << number;
        EXPECT_NE(c, '"') << e.path() << ":" << number;
        if (c != '\\') continue;
        ASSERT_LT(k + 2, line.size()) << e.path() << ":" << number;
        const char n = line[k + 1];
        if (n == 'x') {
          EXPECT_TRUE(k + 3 < line.size() - 1 && std::isxdigit(static_cast<unsigned char>(line[k + 2])) &&
                      std::isxdigit(static_cast<unsigned char>(line[k + 3])))
              << e.path() << ":" << number;
          k += 3;
        } else {
          EXPECT_TRUE(n == '\\' || n == '"') << e.path() << ":" << number;
          k += 1;
        }
      }
    }
    EXPECT_GT(entries, 5) << e.path();
  }
  EXPECT_GT(files, 10);
}

}  // namespace

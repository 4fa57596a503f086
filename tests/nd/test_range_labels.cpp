// Range and range-ring labels show their distance at every rung of their display's range ladder,
// the least range included: a half range of 0.25 reads "0.25", never "0" or "0.2", and a third of
// 10 nm "3.3", never "3". Whole distances keep each display's own format (" 5", "  5", "10").
#include <string>

#include "tests/nd/b737nd_fixture.h"
#include "tests/nd/du1000_fixture.h"
#include "tests/nd/md11nd_fixture.h"
#include "tests/nd/md80_fixture.h"

namespace vyr::test {
namespace {

TEST_F(Md11nd, RangeAndRingLabelsShowTheirDistanceOnTheWholeLadder) {
  struct Rung {
    double range;
    const char* full;  // the range rings' outer label (PLAN) and the range figures (ARC)
    const char* half;  // the half-range ring's label
    const char* rng;   // the range box at the lower right
  };
  const Rung ladder[] = {
      {0.5, "0.5", "0.25", "RNG 0.5"}, {1, "1", "0.5", "RNG  1"},    {2.5, "2.5", "1.25", "RNG 2.5"},
      {5, "5", "2.5", "RNG  5"},       {10, "10", " 5", "RNG 10"},   {20, "20", "10", "RNG 20"},
      {40, "40", "20", "RNG 40"},      {80, "80", "40", "RNG 80"},   {160, "160", "80", "RNG 160"},
      {320, "320", "160", "RNG 320"},  {640, "640", "320", "RNG 640"},
  };
  for (const Rung& r : ladder) {
    SCOPED_TRACE(testing::Message() << "range " << r.range);
    md11nd_range = r.range;
    const double nf = std::string(r.full).size(), nh = std::string(r.half).size();

    md11nd_mode = 3;  // MAP
    draw();
    EXPECT_NE(text_near(r.half, r.range / 2 < 10 ? 116 : 114, 248), nullptr) << dump();
    EXPECT_NE(text_near(r.rng, 205, 205), nullptr) << dump();

    md11nd_mode = 2;  // PLAN: both rings labelled on either side
    draw();
    EXPECT_NE(text_near(r.full, 24 - 2 * nf, 125), nullptr) << dump();
    EXPECT_NE(text_near(r.full, 212 - 2 * nf, 125), nullptr) << dump();
    EXPECT_NE(text_near(r.half, 71 - 2 * nh, 125), nullptr) << dump();
    EXPECT_NE(text_near(r.half, 165 - 2 * nh, 125), nullptr) << dump();

    md11nd_mode = 1;  // ARC
    draw();
    EXPECT_NE(text_near(r.full, 220, 60), nullptr) << dump();
  }
}

TEST_F(B737nd, HalfRangeLabelShowsItsDistanceOnTheWholeLadder) {
  struct Rung {
    double range;
    const char* half;
  };
  const Rung ladder[] = {{0.5, "0.25"}, {1, "0.5"},   {2.5, "1.25"},  {5, "2.5"},     {10, "  5"},   {20, " 10"},
                         {40, " 20"},   {80, " 40"}, {160, " 80"}, {320, "160"}, {640, "320"}};
  for (const Rung& r : ladder) {
    SCOPED_TRACE(testing::Message() << "range " << r.range);
    b737nd_range = r.range;
    // Four characters start a character further left, clear of the lubber line.
    const double x = 122 - 20 - (std::string(r.half).size() > 3 ? 6 : 0);
    b737nd_mode = 5;  // MAP, on the arc
    draw();
    EXPECT_NE(text_near(r.half, x, 249 - 120), nullptr) << dump();
    b737nd_mode = 6;  // CTR MAP, on the rose
    draw();
    EXPECT_NE(text_near(r.half, x, 171 - 60), nullptr) << dump();
  }
}

TEST_F(Md80, HalfRangeLabelShowsItsDistanceOnTheWholeLadder) {
  struct Rung {
    double range;
    const char* half;
  };
  const Rung ladder[] = {{0.5, "0.25"}, {1, "0.5"},  {2.5, "1.25"}, {5, "2.5"},   {10, "  5"},
                         {20, " 10"},   {40, " 20"}, {80, " 40"},  {160, " 80"}, {320, "160"}};
  for (const Rung& r : ladder) {
    SCOPED_TRACE(testing::Message() << "range " << r.range);
    md80_range = r.range;
    md80_mode = 1;  // arc
    draw();
    EXPECT_NE(text_near(r.half, 133 - 85, 204 - 54), nullptr) << dump();
  }
}

TEST_F(Du1000, RingLabelsShowTheirDistanceOnTheWholeLadder) {
  struct Rung {
    double range;
    const char* outer;  // two thirds of the range
    const char* inner;  // a third
  };
  const Rung ladder[] = {
      {0.05, "0.033", "0.017"}, {0.125, "0.083", "0.042"}, {0.25, "0.17", "0.083"}, {0.5, "0.33", "0.17"},
      {1, "0.67", "0.33"},      {2.5, "1.7", "0.83"},      {5, "3.3", "1.7"},       {10, "6.7", "3.3"},
      {15, " 10", "  5"},       {30, " 20", " 10"},        {60, " 40", " 20"},      {120, " 80", " 40"},
      {240, "160", " 80"},
  };
  for (const Rung& r : ladder) {
    SCOPED_TRACE(testing::Message() << "range " << r.range);
    du1000_range = r.range;
    du1000_mode = 1;  // arc
    draw();
    EXPECT_NE(text_near(r.outer, 12, 162), nullptr) << dump();
    EXPECT_NE(text_near(r.inner, 68, 217), nullptr) << dump();
  }
}

// The four displays at their least range, at their design size and twice it, written as cards
// (range_labels/) for a person to look at: each shows its least range's labels at both sizes.
TEST_F(Md11nd, LeastRangeCardsAtTwoSizes) {
  md11nd_range = 0.5;
  for (int scale : {1, 2}) {
    for (uint32_t mode : {2u, 3u}) {
      md11nd_mode = mode;
      draw(1, 240 * scale, 258 * scale);
      EXPECT_NE(text("0.25"), nullptr) << dump();
      write_card("range_labels", "md11nd_mode" + std::to_string(mode) + "_x" + std::to_string(scale) + ".png");
    }
  }
}

TEST_F(B737nd, LeastRangeCardsAtTwoSizes) {
  b737nd_range = 0.5;
  b737nd_mode = 5;
  for (int scale : {1, 2}) {
    draw(1, 244 * scale, 302 * scale);
    EXPECT_NE(text("0.25"), nullptr) << dump();
    write_card("range_labels", "b737nd_x" + std::to_string(scale) + ".png");
  }
}

TEST_F(Md80, LeastRangeCardsAtTwoSizes) {
  md80_range = 0.5;
  md80_mode = 1;
  for (int scale : {1, 2}) {
    draw(1, 266 * scale, 232 * scale);
    EXPECT_NE(text("0.25"), nullptr) << dump();
    write_card("range_labels", "md80_x" + std::to_string(scale) + ".png");
  }
}

TEST_F(Du1000, LeastRangeCardsAtTwoSizes) {
  du1000_range = 0.05;
  du1000_mode = 1;
  for (int scale : {1, 2}) {
    draw(1, 318 * scale, 310 * scale);
    EXPECT_NE(text("0.033"), nullptr) << dump();
    EXPECT_NE(text("0.017"), nullptr) << dump();
    write_card("range_labels", "du1000_x" + std::to_string(scale) + ".png");
  }
}

}  // namespace
}  // namespace vyr::test

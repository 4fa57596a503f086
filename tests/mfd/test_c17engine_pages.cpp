// The C-17 MFD's engine pages (formats 9, 10 and 11) through the recorder, at the gauge's size and
// at twice it: values at the ends of the dials, colour limits, EPR from thrust and from N1, the
// time lines with their timers, reverse rings and the oil and fuel-used columns.
#include <cmath>
#include <limits>

#include "mfd/c17mfd_engine_page.h"
#include "tests/mfd/c17pfd_fixture.h"

namespace vyr::test {
namespace {

// The tests write raw simulator tokens, timers and fuel totals, draw a page into a recorder, then
// search the records by text, colour and grid position. The fixture first loads ordinary readings,
// so a test changes just the values it is about; values must be in place before the draw, since
// the checks read what that draw recorded. Token and position arrays share one index, engine 1 at
// 0 to engine 4 at 3. Two tests need no drawing and call the N1-to-EPR curve and the time
// formatter directly.
constexpr uint32_t kN1[] = {626, 645, 664, 683}, kN2[] = {625, 644, 663, 682}, kEgt[] = {567, 577, 587, 597};
constexpr uint32_t kFlow[] = {421, 460, 499, 538}, kThrust[] = {633, 652, 671, 690}, kLever[] = {128, 163, 198, 233};
constexpr uint32_t kPress[] = {562, 572, 582, 592}, kTemp[] = {561, 571, 581, 591}, kQty[] = {149, 184, 219, 254};
// Left edges of the four dials in grid units. A dial's centre is 25 further right, and its value
// text starts 15 further right: 7 + 15 = 22 for engine 1, as in kValueX.
constexpr double kDialLeft[] = {7, 62, 138, 193};
constexpr double kValueX[] = {22, 77, 153, 208};

// The second size is exactly double the first. Checks go through grid units, so the same expected
// positions serve for both.
const std::pair<int32_t, int32_t> kSizes[] = {{246, 241}, {492, 482}};

class C17Engine : public C17Test {
 protected:
  void SetUp() override {
    C17Test::SetUp();
    sim_.set_token_raw(342, 10000.0);
    for (int n = 0; n < 4; ++n) {
      sim_.set_token_raw(kN1[n], 50.0);
      sim_.set_token_raw(kN2[n], 50.0);
      sim_.set_token_raw(kEgt[n], rankine(400.0));
      // The raw pressure is 144 times the number shown, so 100 is stored as 14400.
      sim_.set_token_raw(kPress[n], 100.0 * 144.0);
      sim_.set_token_raw(kTemp[n], rankine(100.0));
      // A raw quantity of 16384 stands for 30 on the page, so 10 is stored as about 5461.3.
      sim_.set_token_raw(kQty[n], 10.0 * 16384.0 / 30.0);
    }
    // At zero neither timer puts a time line on a page, so such a line appears just where a test
    // asks for it.
    max_thrust_seconds = egt_limit_seconds = 0.0;
  }
  // The brush colour of the one text s at grid (x, y); 0 when there is none.
  gp::ARGB colour_at(const std::string& s, double x, double y) const {
    // Returning 0 for a missing text makes the caller's colour comparison fail with a plain
    // message instead of reading through a null pointer.
    const gp::DrawRecord* r = text_at(s, x, y);
    return r == nullptr ? 0u : r->color;
  }
  // The needle of a dial: the line of colour c from the dial's centre. Its angle (degrees clockwise
  // from the 9-o'clock direction) through *angle.
  bool needle(double left, double top, gp::ARGB c, double* angle) const {
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, c)) {
      // A needle starts at the dial's centre, while the limit marks start 25 units out, so the
      // start point tells them apart even when they share a colour. The first match wins.
      if (std::fabs(gx(r) - (left + 25)) > 0.05 || std::fabs(gy(r) - (top + 25)) > 0.05) continue;
      // y grows downwards, so both differences are negated for the angle: a needle pointing left
      // (dx < 0, dy = 0) gives 0 and one pointing straight up (dx = 0, dy < 0) gives 90.
      const double dx = gx(r, 1) - gx(r), dy = gy(r, 1) - gy(r);
      *angle = std::atan2(-dy, -dx) * 180.0 / M_PI;
      return true;
    }
    return false;
  }
};

TEST_F(C17Engine, EprPageDialColoursAndNeedlesAtTheLimits) {
  struct Case {
    double n1, egt;
    const char *n1_text, *egt_text;
    gp::ARGB n1_colour, egt_colour;
    double n1_angle, egt_angle;  // the needle, from 9 o'clock
  };
  // One engine per case, so each column shows its own engine's values.
  const Case cases[] = {
      {14.9, 625.0, "14.9", "625", kYellow, kGreen, 24 - 45, 148 - 45},
      {15.0, 625.1, "15.0", "625", kGreen, kYellow, 24 - 45, 148 - 45},
      {100.5, 655.0, "100.5", "655", kGreen, kYellow, 164 - 45, 155 - 45},
      {100.6, 655.1, "100.6", "655", kRed, kRed, 164 - 45, 155 - 45},
      {-5.0, 800.0, "-5.0", "800", kYellow, kRed, -45, 180 - 45},
      {130.0, 0.0, "130.0", "  0", kRed, kGreen, 180 - 45, -45},
  };
  for (auto [w, h] : kSizes) {
    // Six cases go onto four engines in two draws: the first shows cases 0 to 3, the second 4, 5,
    // 0 and 1. The modulo keeps the index in range, and the check loop must use the same formula
    // as the loop that sets the values.
    for (size_t i = 0; i < std::size(cases); i += 4) {
      for (int n = 0; n < 4; ++n) {
        const Case& c = cases[(i + n) % std::size(cases)];
        sim_.set_token_raw(kN1[n], c.n1);
        sim_.set_token_raw(kEgt[n], rankine(c.egt));
      }
      render(draw_engine_epr_c17mfd, 10, w, h);
      for (int n = 0; n < 4; ++n) {
        const Case& c = cases[(i + n) % std::size(cases)];
        SCOPED_TRACE(::testing::Message() << "size " << w << " engine " << n + 1 << " N1 " << c.n1 << " EGT " << c.egt);
        EXPECT_EQ(colour_at(c.n1_text, kValueX[n], 105), c.n1_colour);
        EXPECT_EQ(colour_at(c.egt_text, kValueX[n], 215), c.egt_colour);
        double a = 0;
        // The search is by the value's colour, so this also proves that needle and text agree. It
        // has to be an ASSERT because the angle is not written when no needle is found.
        ASSERT_TRUE(needle(kDialLeft[n], 70, c.n1_colour, &a));
        EXPECT_NEAR(a, c.n1_angle, 0.01);
        ASSERT_TRUE(needle(kDialLeft[n], 180, c.egt_colour, &a));
        EXPECT_NEAR(a, c.egt_angle, 0.01);
      }
    }
  }
}

TEST_F(C17Engine, EprPageMarksArcsAndLabels) {
  render(draw_engine_epr_c17mfd, 10);
  // Engine 2's N1 dial: the arc from the lower left over the top, and its two marks just outside.
  const gp::DrawRecord* arc = nullptr;
  // An arc's position is the top left corner of its bounding square, here that of engine 2's dial,
  // not its centre.
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawArc, kWhite))
    if (std::fabs(gx(r) - 62) < 0.01 && std::fabs(gy(r) - 70) < 0.01) arc = r;
  ASSERT_NE(arc, nullptr);
  // GDI+ measures arc angles clockwise from 3 o'clock. Starting at 135 and sweeping 180 runs from
  // lower left to upper right, the same range as needle angles -45 to 135.
  EXPECT_FLOAT_EQ(static_cast<float>(arc->args.at(4)), 135.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(arc->args.at(5)), 180.0f);
  // The red mark at +119 degrees on N1: from radius 25 to 30 about (87, 95).
  const double t = 119.0 * M_PI / 180.0;
  // The angle counts from 9 o'clock, hence the minus signs. At 119 degrees the mark runs from
  // about (99.1, 73.1) to (101.5, 68.8), in line with the needle for N1 100.5, whose angle is 164
  // - 45 = 119.
  EXPECT_NE(line_at(kRed, 87 - 25 * std::cos(t), 95 - 25 * std::sin(t), 87 - 30 * std::cos(t), 95 - 30 * std::sin(t)),
            nullptr);
  // The degree sign and the C are separate literals because a hex escape takes in all hex digits
  // that follow, and C is one of them.
  for (auto [s, x, y] : {std::tuple{"EPR", 113, 50}, {"N1", 117, 80}, {"%", 119, 90}, {"RPM", 113, 155},
                         {"\xC2\xB0" "C", 118, 190}, {"FF", 117, 223}, {"PPH", 113, 230}}) {
    EXPECT_NE(text_at(s, x, y), nullptr) << s;
  }
  EXPECT_NE(text_at("RATING  1.22 MCT", 0, 43), nullptr);
}

TEST_F(C17Engine, EprFromThrustOverAmbientPressureAndWithoutAPressure) {
  const double thrust[] = {10000.0, 10000.0, 20000.0, -5000.0};
  for (int n = 0; n < 4; ++n) sim_.set_token_raw(kThrust[n], thrust[n]);
  struct Case {
    double ambient;
    const char* texts[4];
  };
  // Engines 1 and 2 have equal thrust but expect 1.32 and 1.31, so the result depends on the
  // engine as well as on thrust over pressure. A pressure that is zero, negative, NaN or infinite
  // must give dashes, never a number from the division.
  const Case cases[] = {
      {10000.0, {"1.32", "1.31", "1.63", "0.84"}},
      {0.0, {"-.--", "-.--", "-.--", "-.--"}},
      {-300.0, {"-.--", "-.--", "-.--", "-.--"}},
      {std::numeric_limits<double>::quiet_NaN(), {"-.--", "-.--", "-.--", "-.--"}},
      {std::numeric_limits<double>::infinity(), {"-.--", "-.--", "-.--", "-.--"}},
  };
  for (const Case& c : cases) {
    sim_.set_token_raw(342, c.ambient);
    render(draw_engine_epr_c17mfd, 10);
    // The dashes keep the green of a normal reading, so one colour check covers all the rows.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(colour_at(c.texts[n], kValueX[n], 55), kGreen) << c.ambient << " engine " << n + 1;
    EXPECT_TRUE(rec_.failures().empty()) << dump();
  }
}

TEST_F(C17Engine, FuelFlowInWholeTensTowardsZero) {
  const struct {
    double flow;
    // The flow is cut to tens, not rounded: 1237.9 becomes 1230 and 9.9 becomes 0. Short numbers
    // are padded to four characters, and 12340 simply runs wider.
    const char* text;
  } cases[] = {{9.9, "   0"}, {12345.6, "12340"}, {1237.9, "1230"}, {0.0, "   0"}};
  for (int n = 0; n < 4; ++n) sim_.set_token_raw(kFlow[n], cases[n].flow);
  render(draw_engine_epr_c17mfd, 10);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(colour_at(cases[n].text, kValueX[n], 226), kGreen) << cases[n].flow;
}

TEST_F(C17Engine, MaxThrustTimeLineOnBothThrustPages) {
  // Up to and including 900 s the line counts up as OVER; after that it shows what is left of 1200
  // s, so 901 gives 299 s or 04:59. Past 1200 the remainder stays at 00:00 instead of going
  // negative.
  const struct {
    double seconds;
    const char* text;  // null: no line
  } cases[] = {
      {0.0, nullptr},
      {59.6, "MAX THR TIME OVER 01:00"},  // rounded before it is split
      {899.7, "MAX THR TIME OVER 15:00"},
      {900.0, "MAX THR TIME OVER 15:00"},
      {901.0, "MAX THR TIME REM 04:59"},
      {1140.4, "MAX THR TIME REM 01:00"},  // 59.6 s left
      {1200.0, "MAX THR TIME REM 00:00"},
      {1260.0, "MAX THR TIME REM 00:00"},
      {3700.0, "MAX THR TIME REM 00:00"},
  };
  for (Renderer fn : {Renderer(draw_engine_epr_c17mfd), Renderer(draw_engine_egt_c17mfd)}) {
    for (const auto& c : cases) {
      max_thrust_seconds = c.seconds;
      // The format number has to go with the renderer: 10 for the EPR page, 9 for the EGT page.
      render(fn, fn == draw_engine_epr_c17mfd ? 10 : 9);
      const auto lines = rec_.find_texts_containing("MAX THR TIME");
      if (c.text == nullptr) {
        EXPECT_TRUE(lines.empty()) << c.seconds;
        continue;
      }
      // Stops the test before lines[0] is read when the line is missing.
      ASSERT_EQ(lines.size(), 1u) << c.seconds;
      EXPECT_EQ(lines[0]->text, c.text) << c.seconds;
      EXPECT_EQ(lines[0]->color, kC17pCyan);
      EXPECT_NEAR(gx(lines[0]), 0.0, 0.01);
      EXPECT_NEAR(gy(lines[0]), 0.0, 0.01);
    }
  }
}

TEST_F(C17Engine, ReverseRingOnlyForALeverBelowZero) {
  // Zero and full forward must give no ring, while -1 is already enough for one. That leaves
  // engines 3 and 4, the two REV texts expected below.
  const double levers[] = {0.0, 16383.0, -1.0, -16383.0};
  for (int n = 0; n < 4; ++n) sim_.set_token_raw(kLever[n], levers[n]);
  for (auto [fn, format, y0] : {std::tuple{Renderer(draw_engine_epr_c17mfd), 10u, 15.0}, {Renderer(draw_engine_egt_c17mfd), 9u, 10.0}}) {
    render(fn, format);
    const auto revs = texts("REV");
    ASSERT_EQ(revs.size(), 2u) << format;
    EXPECT_NEAR(gx(revs[0]), 122 + 52 - 2, 0.01);
    EXPECT_NEAR(gy(revs[0]), y0 + 5, 0.01);
    EXPECT_NEAR(gx(revs[1]), 122 + 92 - 2, 0.01);
    const auto arcs = strokes(gp::RecordKind::DrawArc, kC17pCyan);
    // Each of the two rings is made of two arcs, and the first two start half a turn apart, at 210
    // and 30 degrees.
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_NEAR(gx(arcs[0]), 174, 0.01);
    EXPECT_NEAR(gy(arcs[0]), y0, 0.01);
    EXPECT_EQ(arcs[0]->args.at(4), 210.0);
    EXPECT_EQ(arcs[1]->args.at(4), 30.0);
  }
}

TEST(C17EngineCurve, ThrustEprFromN1ThroughTheCurve) {
  struct Case {
    double n1, ambient, epr;
  };
  // N1 is first turned into a percentage p of the span between idle and maximum, which depends on
  // ambient pressure: 24 to 100.5 at 16213, 40 to 104 at 300. So 62.25 and 72 are both p = 50 and
  // must give the same 1.3404. Outside the span the result stays at 0.85 or 1.85, and NaN takes
  // the low end.
  const Case cases[] = {
      {24.0, 16213.0, 0.85},    {100.5, 16213.0, 1.85}, {120.0, 16213.0, 1.85}, {62.25, 16213.0, 1.3404},
      {10.0, 16213.0, 0.85},    {40.0, 300.0, 0.85},    {104.0, 300.0, 1.85},   {72.0, 300.0, 1.3404},
      // On a breakpoint: p = 13.4 gives 1.00, p = 98.2 gives 1.80.
      {40.0 + 0.134 * 64.0, 300.0, 1.0}, {40.0 + 0.982 * 64.0, 300.0, 1.8},
      {std::numeric_limits<double>::quiet_NaN(), 300.0, 0.85},
  };
  for (const Case& c : cases) EXPECT_NEAR(c17eng::thrust_epr(c.n1, c.ambient), c.epr, 1e-4) << c.n1 << " " << c.ambient;
}

TEST(C17EngineCurve, MinutesAndSecondsNeverShowSixty) {
  // Seconds are rounded before minutes are split off, so 59.6 becomes 01:00 and not 00:60. Whole
  // hours are dropped: 3599.7 rounds to 3600 and shows 00:00, and 3725 shows 02:05. Negative and
  // NaN times show 00:00.
  const std::pair<double, const char*> cases[] = {{0.0, "00:00"},   {59.4, "00:59"}, {59.6, "01:00"},
                                                  {299.0, "04:59"}, {3599.7, "00:00"}, {3725.0, "02:05"},
                                                  {-5.0, "00:00"},  {std::numeric_limits<double>::quiet_NaN(), "00:00"}};
  for (auto [s, text] : cases) EXPECT_EQ(c17eng::minutes_seconds(s), text) << s;
}

TEST_F(C17Engine, ThrustBarsScaleAndCarets) {
  sim_.set_token_raw(342, 16213.0);  // idle N1 24, maximum 100.5
  const double n1[] = {24.0, 100.5, 62.25, 10.0};
  // Idle, full forward, reverse and exactly half. A caret moves 118 units over the full 16383, by
  // the lever's absolute value: for -4000 that is 59 - 118 * 4000 / 16383, about 30.2, expected at
  // 30.
  const double levers[] = {0.0, 16383.0, -4000.0, 8191.5};
  for (int n = 0; n < 4; ++n) {
    sim_.set_token_raw(kN1[n], n1[n]);
    sim_.set_token_raw(kLever[n], levers[n]);
  }
  for (auto [w, h] : kSizes) {
    render(draw_engine_egt_c17mfd, 9, w, h);
    SCOPED_TRACE(w);
    // Offsets from the page centre (122, 121). A full bar is 120 units high, from y 61 down to its
    // foot at 181.
    const double bar_x[] = {-83, -43, 37, 77};
    const double fill_top[] = {60, -60, 0, 60};  // from 0.85 (empty), 1.85 (full), 1.34
    const auto fillsg = fills(gp::RecordKind::FillRectangle, kGreen);
    // An empty bar is still filled, as a rectangle of no height at the foot, so engines 1 and 4
    // count too.
    ASSERT_EQ(fillsg.size(), 4u);
    for (int n = 0; n < 4; ++n) {
      EXPECT_NEAR(gx(fillsg[n]), 122 + bar_x[n], 0.01);
      EXPECT_NEAR(gy(fillsg[n]), 121 + fill_top[n], 0.01);
      EXPECT_NEAR(gy(fillsg[n], 2), 181, 0.01);  // down to the bar's foot
    }
    for (auto [s, x] : {std::pair{"0.85", 20}, {"1.85", 65}, {"1.34", 155}, {"0.85", 195}})
      EXPECT_EQ(colour_at(s, x, 191), kGreen) << s;
    // N1 62.25 is an exact tie between two tenths and must read 62.2.
    for (auto [s, x] : {std::pair{"24.0", 20}, {"100.5", 70}, {"62.2", 155}, {"10.0", 195}})
      EXPECT_EQ(colour_at(s, x, 211), kGreen) << s;
    EXPECT_NE(text_at("EPR", 112, 191), nullptr);
    EXPECT_NE(text_at("N1", 112, 206), nullptr);
    EXPECT_NE(text_at("%RPM", 102, 221), nullptr);
    // The scale: 1.8 at the top tick, " .9" at the last; ticks beside every bar.
    EXPECT_EQ(colour_at("1.8", 113, 121 - 54 - 5), kWhite);
    // A tenth of EPR is 12 units, so 1.0 lies 12 above the .9 tick, at +42. Labels start 5 units
    // above their tick.
    EXPECT_EQ(colour_at("1.0", 113, 121 + 42 - 5), kWhite);
    EXPECT_EQ(colour_at(" .9", 116, 121 + 54 - 5), kWhite);
    EXPECT_NE(line_at(kWhite, 122 - 77, 121 - 54, 122 - 67, 121 - 54), nullptr);
    EXPECT_NE(line_at(kWhite, 122 + 37, 121 + 54, 122 + 30, 121 + 54), nullptr);
    // Carets: idle at 59, full forward at -59, reverse -4000 by its size at 30, half at 0.
    EXPECT_NE(line_at(kC17pCyan, 122 - 84, 121 + 59, 122 - 89, 121 + 54), nullptr);
    // Carets sit on the outer side of the bars, opening to the left for engines 1 and 2 and to the
    // right for 3 and 4.
    EXPECT_NE(line_at(kC17pCyan, 122 - 44, 121 - 59, 122 - 49, 121 - 64), nullptr);
    EXPECT_NE(line_at(kC17pCyan, 122 + 44, 121 + 30, 122 + 49, 121 + 35), nullptr);
    EXPECT_NE(line_at(kC17pCyan, 122 + 84, 121 + 0, 122 + 89, 121 - 5), nullptr);
  }
}

TEST_F(C17Engine, ThrustPageWithoutAPressureShowsNoRatioAndEmptyBars) {
  // An N1 well above idle, so that empty bars can come just from the unusable pressure.
  for (int n = 0; n < 4; ++n) sim_.set_token_raw(kN1[n], 90.0);
  for (double ambient : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    sim_.set_token_raw(342, ambient);
    render(draw_engine_egt_c17mfd, 9);
    EXPECT_EQ(texts("-.--").size(), 4u) << ambient;
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillRectangle, kGreen)) EXPECT_NEAR(gy(r), 181, 0.01);
    EXPECT_TRUE(rec_.failures().empty()) << dump();
  }
}

TEST_F(C17Engine, EgtLimitLineAndTimeFromTheTimerAlone) {
  struct Case {
    double egt[4];
    const char* limit;
    gp::ARGB limit_colour;
  };
  // The line names the limit that was passed, not the highest reading, and one engine is enough to
  // bring it up. Exactly 625 has not passed it.
  const Case limits[] = {
      {{600, 640, 630, 610}, "MAX EGT 625\xC2\xB0" "C", kYellow},
      {{600, 656, 630, 610}, "MAX EGT 655\xC2\xB0" "C", kRed},
      {{600, 625, 620, 610}, nullptr, 0},
  };
  for (const Case& c : limits) {
    for (int n = 0; n < 4; ++n) sim_.set_token_raw(kEgt[n], rankine(c.egt[n]));
    render(draw_engine_egt_c17mfd, 9);
    const auto found = rec_.find_texts_containing("MAX EGT");
    if (c.limit == nullptr) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    EXPECT_EQ(colour_at(c.limit, 167, 33), c.limit_colour) << c.limit;
  }
  struct Timer {
    double seconds;
    const char* text;
    gp::ARGB colour;
    double y;
  };
  // The first 300 s count down in green and the next 300 s in yellow, so 301 starts again at
  // 04:59. Past 600 the line is red and stays at 00:00. The EGTs left over from the last limit
  // case are within limits, which shows that this line needs the timer alone.
  const Timer timers[] = {
      {0, nullptr, 0, 0},
      {1, "TIME REM 04:59", kGreen, 43},
      {299, "TIME REM 00:01", kGreen, 43},
      {300, "TIME REM 00:00", kGreen, 43},
      {301, "TIME REM 04:59", kYellow, 40},
      {599.6, "TIME REM 00:00", kYellow, 40},
      {601, "TIME REM 00:00", kRed, 40},
      {5000, "TIME REM 00:00", kRed, 40},
  };
  for (const Timer& t : timers) {
    egt_limit_seconds = t.seconds;
    // Drawn twice in a row, so that a draw which advanced or reset the timer would show up in the
    // check that follows.
    render(draw_engine_egt_c17mfd, 9);
    render(draw_engine_egt_c17mfd, 9);
    // Drawing never moves the tick's timer.
    EXPECT_EQ(egt_limit_seconds, t.seconds);
    // This search would also match "MAX THR TIME REM"; the zero max_thrust_seconds from SetUp
    // keeps that line off the page.
    const auto found = rec_.find_texts_containing("TIME REM");
    if (t.text == nullptr) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    EXPECT_EQ(colour_at(t.text, 162, t.y), t.colour) << t.seconds;
  }
}

TEST_F(C17Engine, TotalFuelFlowBox) {
  // The flows add up to 10002.5, shown as 10002. Cutting each to a whole number first would give
  // 10001, so the sum must be taken before the fraction is dropped. Unlike the EPR page, the total
  // is not cut to tens.
  for (int n = 0; n < 4; ++n) sim_.set_token_raw(kFlow[n], 1000.25 * (n + 1));
  render(draw_engine_egt_c17mfd, 9);
  EXPECT_EQ(colour_at("10002", 107, 26), kGreen);
  EXPECT_EQ(colour_at("FF PPH", 107, 10), kWhite);
  const auto boxes = strokes(gp::RecordKind::DrawRectangle, kWhite);
  ASSERT_FALSE(boxes.empty());
  EXPECT_NEAR(gx(boxes[0]), 107, 0.01);
  EXPECT_NEAR(gy(boxes[0]), 25, 0.01);
  // Point 2 of a recorded rectangle is the corner opposite point 0, which makes the box 35 by 12.
  EXPECT_NEAR(gx(boxes[0], 2), 142, 0.01);
  EXPECT_NEAR(gy(boxes[0], 2), 37, 0.01);
}

TEST_F(C17Engine, OilPageColoursNeedlesAndFuelUsed) {
  struct Case {
    double press, temp, qty;
    const char *press_text, *temp_text, *qty_text;
    gp::ARGB press_colour, temp_text_colour, temp_needle, qty_colour;
  };
  // Temperature needs two colours because text and needle change at different values: at 163.5 the
  // text is still green with a yellow needle, at 177.2 it is yellow with a red one. Pressure and
  // quantity are judged before rounding, so 69.9 reads 70 but is red, and 3.9 reads 4 but is
  // yellow.
  const Case cases[] = {
      {69.9, 38, 3.9, " 70", "38", "  4", kRed, kYellow, kYellow, kYellow},
      {70, 39.01, 4.0, " 70", "39", "  4", kGreen, kGreen, kGreen, kGreen},
      {300, 163.5, 23, "300", "164", " 23", kGreen, kGreen, kYellow, kGreen},
      {100, 177.2, 30, "100", "177", " 30", kGreen, kYellow, kRed, kGreen},
      {100, 178, 10, "100", "178", " 10", kGreen, kRed, kRed, kGreen},
      {100, 170, 10, "100", "170", " 10", kGreen, kYellow, kYellow, kGreen},
  };
  const double used[] = {1234.6, 0.0, 99999.4, 12.5};
  for (auto [w, h] : kSizes) {
    for (size_t i = 0; i < std::size(cases); i += 4) {
      for (int n = 0; n < 4; ++n) {
        const Case& c = cases[(i + n) % std::size(cases)];
        sim_.set_token_raw(kPress[n], c.press * 144.0);
        sim_.set_token_raw(kTemp[n], rankine(c.temp));
        sim_.set_token_raw(kQty[n], c.qty * 16384.0 / 30.0);
        engine_fuel_used[n] = used[n];
      }
      render(draw_engine_oil_fuel_c17mfd, 11, w, h);
      for (int n = 0; n < 4; ++n) {
        const Case& c = cases[(i + n) % std::size(cases)];
        SCOPED_TRACE(::testing::Message() << "size " << w << " engine " << n + 1 << " " << c.press << " " << c.temp << " " << c.qty);
        EXPECT_EQ(colour_at(c.press_text, kValueX[n], 75), c.press_colour);
        EXPECT_EQ(colour_at(c.temp_text, kValueX[n], 130), c.temp_text_colour);
        EXPECT_EQ(colour_at(c.qty_text, kValueX[n], 185), c.qty_colour);
        double a = 0;
        ASSERT_TRUE(needle(kDialLeft[n], 40, c.press_colour, &a));
        // Pressure reaches the end of its 180-degree sweep at 250: 70 gives 50.4, cut to 50, so 5
        // after the offset, and 300 would give 216 but stops at 180. Quantity works the same way
        // with its end at 23.
        EXPECT_NEAR(a, std::min(std::trunc(c.press / 250 * 180), 180.0) - 45, 0.01);
        ASSERT_TRUE(needle(kDialLeft[n], 95, c.temp_needle, &a));
        ASSERT_TRUE(needle(kDialLeft[n], 150, c.qty_colour, &a));
        EXPECT_NEAR(a, std::min(std::trunc(c.qty / 23 * 180), 180.0) - 45, 0.01);
      }
      const double fuel_x[] = {17, 72, 148, 203};
      // Totals are rounded to the nearest whole number and padded to five characters. The tie 12.5
      // goes down to 12, while 1234.6 goes up to 1235.
      const char* fuel[] = {" 1235", "    0", "99999", "   12"};
      for (int n = 0; n < 4; ++n) EXPECT_EQ(colour_at(fuel[n], fuel_x[n], 216), kC17pCyan) << fuel[n];
    }
  }
  EXPECT_EQ(colour_at("ENGINE OIL", 97, 20), kWhite);
  EXPECT_EQ(colour_at("\xC2\xB0" "C", 118, 115), kWhite);
  EXPECT_TRUE(rec_.find_texts_containing("MAX THR").empty());
  EXPECT_TRUE(texts("REV").empty());
}

TEST_F(C17Engine, NothingIsDrawnOnASurfaceWithoutPixels) {
  for (Renderer fn : {Renderer(draw_pfd_c17mfd), Renderer(draw_engine_egt_c17mfd), Renderer(draw_engine_epr_c17mfd),
                      Renderer(draw_engine_oil_fuel_c17mfd), Renderer(draw_config_c17mfd)}) {
    for (auto [w, h] : {std::pair{0, 241}, {246, 0}, {-246, 241}, {0, 0}}) {
      // A normal draw first creates a valid surface and some records. The bad size is then set in
      // the state alone, so it is the renderer that has to refuse it.
      render(fn, 10, 246, 241);
      state_.pixel_width = w;
      state_.pixel_height = h;
      gp::Graphics g(surface_->hdc());
      // Counted just before the call, because the normal draw has already left its records.
      const size_t before = rec_.records.size();
      fn(&state_, &g);
      EXPECT_EQ(rec_.records.size(), before) << w << " x " << h;
    }
    // Null arguments must be turned away before either is used; there is nothing to compare, and a
    // crash would be the failure.
    fn(nullptr, nullptr);
  }
}

TEST_F(C17Engine, AbsurdValuesDrawWithinTheirBounds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int n = 0; n < 4; ++n) {
    for (uint32_t t : {kN1[n], kN2[n], kEgt[n], kFlow[n], kThrust[n], kLever[n], kPress[n], kTemp[n], kQty[n]})
      sim_.set_token_raw(t, n % 2 == 0 ? nan : 1e300);
    engine_fuel_used[n] = n % 2 == 0 ? nan : -1e300;
  }
  max_thrust_seconds = 1e300;
  egt_limit_seconds = nan;
  for (auto [fn, format] : {std::pair{Renderer(draw_engine_egt_c17mfd), 9u}, {Renderer(draw_engine_epr_c17mfd), 10u}, {Renderer(draw_engine_oil_fuel_c17mfd), 11u}}) {
    render(fn, format);
    EXPECT_TRUE(rec_.failures().empty()) << format << "\n" << dump();
    // Written out in full, 1e300 has 301 digits, so this catches a number printed without a bound.
    // The longest normal time line, "MAX THR TIME OVER 15:00", takes 23 characters. Size counts
    // bytes, and the degree sign takes two.
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString)) EXPECT_LE(r->text.size(), 24u) << r->text;
  }
}

}  // namespace
}  // namespace vyr::test

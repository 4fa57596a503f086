// The C-17 MFD's PFD instruments through the recorder at the gauge's size (and at twice it): the
// speed tape running downwards with its readout, drum, trend caret and bug; the altitude tape with
// its readout, drum and bug; the heading scale, ILS scales, marker box and NAV1 texts; the data
// texts, warnings and mode annunciations. Grid units; C is (122, 110).
#include <cmath>
#include <limits>

#include "frame/config.h"
#include "tests/mfd/c17pfd_fixture.h"

namespace vyr::test {
namespace {

constexpr double kCx = 122, kCy = 110;
// The second size doubles both sides of the first, so a test that loops over the pair can expect
// the same grid coordinates from both drawings. A position that fails to scale with the surface
// shows up at 492 by 482.
const std::pair<int32_t, int32_t> kSizes[] = {{246, 241}, {492, 482}};

// Holds a quiet starting state and the lookups the tests share. Inputs keep their values from one
// draw to the next within a test, so a later check builds on whatever the earlier ones set, while
// counts such as "one caret" refer to the latest drawing alone.
class C17Pfd : public C17Test {
 protected:
  // The base set-up runs first so that these values win. At 9000 ft of radio altitude neither the
  // RA text nor a height warning appears, and with the autopilot values at zero a test switches on
  // just the modes it is about.
  void SetUp() override {
    C17Test::SetUp();
    radio_altitude = 9000.0;
    vertical_speed = 0.0;
    indicated_airspeed = 250.0;
    indicated_altitude = 10050.0;
    heading_magnetic = 0.0;
    heading_bug = 0.0;
    nav1_obs = 0.0;
    ap_master = ap_airspeed_hold = ap_mach_hold = ap_altitude_hold = 0.0;
    ap_heading_hold = 0;
    lnav_engaged = vnav_engaged = 0;
    // The warning cases expect TERRAIN at 300 ft and -1000 ft/min when this value is 15999 but
    // nothing at 16383, so the full value keeps that warning out of tests that fly low for other
    // reasons.
    sim_.set_token_raw(332, 16383);  // nose gear down
  }
  void draw(int32_t w = 246, int32_t h = 241) { render(draw_pfd_c17mfd, 1, w, h); }
  // Gives 0 when the text is not at that position, so a comparison with a nonzero colour checks
  // wording, place and colour in one step.
  gp::ARGB colour_at(const std::string& s, double x, double y) const {
    const gp::DrawRecord* r = text_at(s, x, y);
    return r == nullptr ? 0u : r->color;
  }
  // Centre-frame line (relative to C).
  const gp::DrawRecord* cline(gp::ARGB c, double x1, double y1, double x2, double y2, double tol = 0.05) const {
    // The tolerance is in grid units. Checks of the two tapes' marks pass a wider 0.07, still far
    // below the distance between neighbouring marks.
    return line_at(c, kCx + x1, kCy + y1, kCx + x2, kCy + y2, tol);
  }
  std::vector<std::string> texts_of(gp::ARGB colour, double x0, double x1, double y0, double y1) const {
    std::vector<std::string> out;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString))
      if (r->color == colour && gx(r) >= x0 && gx(r) <= x1 && gy(r) >= y0 && gy(r) <= y1) out.push_back(r->text);
    return out;
  }
};

TEST_F(C17Pfd, SpeedTapeRunsDownwardsInWholeKnots) {
  for (auto [w, h] : kSizes) {
    // The tape uses the whole knots, 250, at 1.75 units a knot with faster speeds further down:
    // 260 lies at 10 * 1.75 = 17.5 and 300 at 87.5. Had the 0.4 knot moved the tape, each mark
    // would be 0.7 units off, ten times the tolerance. Labels sit 5 units above their marks, and
    // long marks fall on multiples of 20.
    indicated_airspeed = 250.4;
    draw(w, h);
    SCOPED_TRACE(w);
    // 250 at the centre line: short; 260 below with its label, 240 above; 270 and 230 short.
    EXPECT_NE(cline(kWhite, -85, 0, -90, 0, 0.07), nullptr);
    EXPECT_NE(cline(kWhite, -85, 17.5, -95, 17.5, 0.07), nullptr);
    EXPECT_NE(cline(kWhite, -85, -17.5, -95, -17.5, 0.07), nullptr);
    EXPECT_NE(cline(kWhite, -85, 35, -90, 35, 0.07), nullptr);
    EXPECT_NE(cline(kWhite, -85, -35, -90, -35, 0.07), nullptr);
    EXPECT_EQ(colour_at("260", 7, kCy + 12.5), kWhite);
    EXPECT_EQ(colour_at("240", 7, kCy - 22.5), kWhite);
    EXPECT_EQ(colour_at("300", 7, kCy + 87.5 - 5), kWhite);  // 50 knots on, past the clip
    EXPECT_TRUE(texts("320").empty());
    // Readout: hundreds and tens, then the units drum moving up 4 units for the tenths.
    EXPECT_EQ(colour_at("2", 4, kCy - 6), kGreen);
    // A still drum has its current digit at -6, as the check at half a knot below shows. Here 0.4
    // of the 10-unit digit spacing lifts the 0 to -10, with 1 following from below at 0 and 9
    // above at -20.
    EXPECT_EQ(colour_at("5", 13, kCy - 6), kGreen);
    for (auto [s, y] : {std::pair{"8", -30}, {"9", -20}, {"0", -10}, {"1", 0}, {"2", 10}})
      EXPECT_EQ(colour_at(s, 22, kCy + y), kGreen) << s;
  }
  // Below a knot: labels only from 0 up, marks on both sides, a still drum and blanks in front.
  indicated_airspeed = 0.5;
  draw();
  EXPECT_NE(text_at("  0", 7, kCy - 5), nullptr);
  EXPECT_NE(text_at(" 20", 7, kCy + 30), nullptr);
  EXPECT_NE(text_at(" 40", 7, kCy + 65), nullptr);
  EXPECT_TRUE(texts("-20").empty());
  EXPECT_NE(cline(kWhite, -85, -35, -95, -35, 0.07), nullptr);  // -20 is a long mark all the same
  EXPECT_NE(cline(kWhite, -85, -17.5, -90, -17.5, 0.07), nullptr);
  EXPECT_NE(text_at(" ", 4, kCy - 6), nullptr);
  EXPECT_NE(text_at(" ", 13, kCy - 6), nullptr);
  EXPECT_EQ(colour_at("0", 22, kCy - 6), kGreen);
  EXPECT_EQ(colour_at("9", 22, kCy - 16), kGreen);
}

TEST_F(C17Pfd, SpeedTrendCaretAndSpeedBug) {
  disp_c17_spd_trend = 1;
  struct Trend {
    double trend;
    double tip_y;
  };
  // A positive trend points the tip up, although higher speeds lie lower on the tape. A trend as
  // small as 0.005 still moves the tip a whole unit, and a zero trend still draws the caret, with
  // its tip level with C.
  for (Trend c : {Trend{0.1, -17}, Trend{-0.1, 17}, Trend{0.005, -1}, Trend{0.0, 0}}) {
    airspeed_trend = c.trend;
    draw();
    const auto caret = fills(gp::RecordKind::FillPolygon, kWhite);
    ASSERT_EQ(caret.size(), 1u) << c.trend;
    // The polygon's second point is the tip. Its x stays the same for every trend, so the trend
    // shows in y alone.
    EXPECT_NEAR(gx(caret[0], 1), kCx - 19, 0.07) << c.trend;
    EXPECT_NEAR(gy(caret[0], 1), kCy + c.tip_y, 0.07) << c.trend;
  }
  disp_c17_spd_trend = 0;
  draw();
  EXPECT_TRUE(fills(gp::RecordKind::FillPolygon, kWhite).empty());

  struct Bug {
    double hold, above;
    bool drawn, outer;
    double y;
  };
  // Bugs 50 and -45 knots away are held at 67 units and gain a second, outer mark. The -39.9 case
  // rounds to the same -67 without being held, so position alone cannot tell the two states apart
  // and the outer mark has to be checked too.
  for (Bug c : {Bug{1, 50, true, true, 67}, Bug{1, 39, true, false, 65}, Bug{1, -45, true, true, -67},
                Bug{1, -39.9, true, false, -67}, Bug{0, 10, false, false, 0}}) {
    ap_airspeed_hold = c.hold;
    ap_speed_bug = indicated_airspeed + c.above;
    draw();
    SCOPED_TRACE(c.above);
    const auto cyan = strokes(gp::RecordKind::DrawLine, kC17pCyan);
    // The heading bug is cyan too: count only the lines left of the tape's base line.
    size_t left = 0;
    for (const gp::DrawRecord* r : cyan) left += gx(r) < 50 ? 1 : 0;
    if (!c.drawn) {
      EXPECT_EQ(left, 0u);
      continue;
    }
    // One mark is two strokes, so a held bug has four. The outer mark starts 3 units to the right
    // of the inner one; the last check also makes sure it is missing when the bug is in range.
    EXPECT_EQ(left, c.outer ? 4u : 2u);
    EXPECT_NE(cline(kC17pCyan, -85, c.y, -80, c.y - 5), nullptr);
    EXPECT_EQ(cline(kC17pCyan, -82, c.y, -77, c.y + 5) != nullptr, c.outer);
  }
}

TEST_F(C17Pfd, AltitudeTapeReadoutAndDrum) {
  for (auto [w, h] : kSizes) {
    // Altitude runs upwards at 0.065 units a foot, opposite to the speed tape: 5000 is 234 ft
    // lower and lies 234 * 0.065 = 15.21 units below C, while 5500 lies 17.29 above it. Labels
    // come every 500 ft, padded to five characters.
    indicated_altitude = 5234;
    draw(w, h);
    SCOPED_TRACE(w);
    EXPECT_EQ(colour_at(" 5000", 2 * kCx - 27, kCy + 15.21 - 5), kWhite);
    EXPECT_EQ(colour_at(" 5500", 2 * kCx - 27, kCy - 17.29 - 5), kWhite);
    EXPECT_NE(cline(kWhite, kCx - 38, 15.21, kCx - 28, 15.21, 0.07), nullptr);
    for (double v : {5100.0, 5200.0, 5300.0, 5400.0}) {
      const double y = 0.065 * (5234 - v);
      EXPECT_NE(cline(kWhite, kCx - 38, y, kCx - 33, y, 0.07), nullptr) << v;
    }
    // Every hundred within 1199 ft either way, and no other mark.
    size_t marks = 0;
    // Horizontal lines starting at the tape's left edge are its marks; the two conditions leave
    // out the rest of the white drawing. 4000 and 6500 are 1234 and 1266 ft away, just out of
    // reach, which leaves 41 to 64 hundreds, or 24 marks.
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kWhite))
      if (std::fabs(gx(r) - (2 * kCx - 38)) < 0.07 && std::fabs(gy(r) - gy(r, 1)) < 0.01) ++marks;
    EXPECT_EQ(marks, 24u);  // 4100 .. 6400
    EXPECT_NE(text_at(" ", kCx - 36 + kCx, kCy - 6), nullptr);
    EXPECT_EQ(colour_at("5", 2 * kCx - 29, kCy - 6), kGreen);
    EXPECT_EQ(colour_at("2", 2 * kCx - 22, kCy - 6), kGreen);
    // The drum shows tens of feet, 12 units apart, higher values above. At 5234 the 4 ft past 30
    // are 0.4 * 12 = 4.8 units, cut to 4, so 30 moves down from its rest at -6 to -2.
    for (auto [s, y] : {std::pair{"50", -26}, {"40", -14}, {"30", -2}, {"20", 10}, {"10", 22}})
      EXPECT_EQ(colour_at(s, 2 * kCx - 14, kCy + y), kGreen) << s;
  }
  // An exact ten leaves the drum at rest, with 50 at -6. Unlike the speed tape, this one labels
  // values below zero: -500 is 550 ft down, at 35.75 units.
  indicated_altitude = 50;
  draw();
  EXPECT_EQ(colour_at("50", 2 * kCx - 14, kCy - 6), kGreen);
  EXPECT_EQ(colour_at("70", 2 * kCx - 14, kCy - 30), kGreen);
  EXPECT_EQ(colour_at("    0", 2 * kCx - 27, kCy + 0.065 * 50 - 5), kWhite);
  EXPECT_EQ(colour_at(" -500", 2 * kCx - 27, kCy + 0.065 * 550 - 5), kWhite);
  // A readout past its design keeps to its five characters.
  indicated_altitude = 1e12;
  draw();
  EXPECT_TRUE(rec_.failures().empty());
  EXPECT_EQ(colour_at("9", 2 * kCx - 36, kCy - 6), kGreen);
}

TEST_F(C17Pfd, AltitudeBugByAutopilotAndHold) {
  struct Case {
    double master, hold, bug_below;
    bool drawn, outer;
    double y;
    gp::ARGB inner;
  };
  // The master switch decides whether the bug is drawn, and the hold merely picks its colours: the
  // inner mark is cyan with the hold and dark green without. 500 ft gives 32.5 units, cut to 32;
  // 2000 and -1100 ft would pass 65 units and are held there with an outer mark.
  const Case cases[] = {
      {1, 0, 2000, true, true, 65, kDarkGreen}, {1, 1, 2000, true, true, 65, kC17pCyan},
      {1, 1, 500, true, false, 32, kC17pCyan},     {1, 0, -1100, true, true, -65, kDarkGreen},
      {0, 1, 500, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    ap_master = c.master;
    ap_altitude_hold = c.hold;
    ap_altitude_bug = indicated_altitude - c.bug_below;
    draw();
    SCOPED_TRACE(::testing::Message() << c.master << " " << c.hold << " " << c.bug_below);
    const gp::DrawRecord* inner = cline(c.inner, 83, c.y, 78, c.y - 5);
    if (!c.drawn) {
      // The heading index and heading bug use these two colours as well, further left, so lines
      // are ruled out by position and not by colour.
      for (gp::ARGB col : {kDarkGreen, kC17pCyan})
        for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, col)) EXPECT_LT(gx(r), 200) << dump();
      continue;
    }
    ASSERT_NE(inner, nullptr);
    // The outer mark takes whichever of the two colours the inner one does not.
    const gp::ARGB outer_colour = c.inner == kC17pCyan ? kDarkGreen : kC17pCyan;
    EXPECT_EQ(cline(outer_colour, 80, c.y, 75, c.y + 5) != nullptr, c.outer);
  }
}

TEST_F(C17Pfd, HeadingScaleBugAndCourse) {
  for (auto [w, h] : kSizes) {
    // The scale uses whole degrees at 2 units each: 2.4 becomes 2, so north is at -4 and the
    // 5-degree marks follow 10 units apart. Labels give tens of degrees and start 7 units left of
    // their mark, which puts 00 at -11 and 35 at -31.
    heading_magnetic = 2.4;
    draw(w, h);
    SCOPED_TRACE(w);
    for (auto [s, x] : {std::pair{"00", -11}, {"35", -31}, {"01", 9}, {"02", 29}})
      EXPECT_EQ(colour_at(s, kCx + x, 231), kWhite) << s;
    EXPECT_NE(line_at(kWhite, kCx - 4, 229, kCx - 4, 221), nullptr);
    EXPECT_NE(line_at(kWhite, kCx + 6, 229, kCx + 6, 225), nullptr);
    EXPECT_NE(line_at(kWhite, kCx - 14, 229, kCx - 14, 225), nullptr);
    EXPECT_EQ(colour_at("M", kCx + 60, 231), kWhite);
    EXPECT_NE(line_at(kDarkGreen, kCx, 221, kCx - 3, 213), nullptr);  // the index
  }
  // Cut to 358, this leaves north 2 degrees ahead, at +4, so the scale has to carry on across 360.
  heading_magnetic = 358.7;
  draw();
  EXPECT_NE(line_at(kWhite, kCx + 4, 229, kCx + 4, 221), nullptr);
  EXPECT_NE(text_at("00", kCx - 3, 231), nullptr);

  struct Bug {
    double heading, bug;
    double x;
    const char* readout;
  };
  // The difference takes the short way round: from 350 to 10 is +20 degrees, or 40 units. It is
  // not cut to whole degrees first, since -4.4 degrees gives -8.8 units, cut to -8. Beyond 55
  // units either way the bug is held and its heading is written out.
  for (Bug c : {Bug{350, 10, 40, nullptr}, Bug{0, 100, 55, "100"}, Bug{10, 300, -55, "300"}, Bug{90, 85.6, -8, nullptr},
                Bug{0, 360, 0, nullptr}}) {
    heading_magnetic = c.heading;
    heading_bug = c.bug;
    draw();
    SCOPED_TRACE(c.bug);
    EXPECT_NE(line_at(kC17pCyan, kCx + c.x, 219, kCx + c.x, 224), nullptr);
    EXPECT_NE(line_at(kC17pCyan, kCx + c.x - 5, 219, kCx + c.x + 5, 219), nullptr);
    if (c.readout == nullptr) {
      // Size 7 marks the readout's font, so its absence can be checked without knowing what text
      // would have appeared.
      for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString)) EXPECT_NE(r->font.size, 7.0f) << r->text;
    } else {
      EXPECT_EQ(colour_at(c.readout, kCx + c.x - 7, 209), kWhite);
    }
  }
  // The course is 25 degrees to the left across north, at 2 units a degree: a cross centred on
  // -50.
  heading_magnetic = 20;
  nav1_obs = 355;
  draw();
  EXPECT_NE(line_at(kWhite, kCx - 50, 215, kCx - 50, 223), nullptr);
  EXPECT_NE(line_at(kWhite, kCx - 54, 219, kCx - 46, 219), nullptr);
}

TEST_F(C17Pfd, IlsScalesAndMarkerBox) {
  sim_.set_token_raw(49, 1);
  sim_.set_token_integer(46, 0xC0);
  struct Case {
    double loc, gs;
    double x, y;
  };
  // A deviation of 127 is 50 units across or 38 down, and the results are cut to whole units.
  // There is no limit at 127: 300 gives 118 and -300 gives -89.
  for (Case c : {Case{127, 127, 50, 38}, Case{-63.5, -63.5, -25, -19}, Case{300, -300, 118, -89}}) {
    nav1_course_deviation = c.loc;
    nav1_glideslope_deviation = c.gs;
    draw();
    SCOPED_TRACE(c.loc);
    const auto diamonds = strokes(gp::RecordKind::DrawLines, kMagenta);
    ASSERT_EQ(diamonds.size(), 2u);
    // The localizer diamond is drawn first, and the glideslope's second. The recorded position is
    // a diamond's top corner, 5 units above its centre.
    EXPECT_NEAR(gx(diamonds[0]), kCx + c.x, 0.01);
    EXPECT_NEAR(gy(diamonds[0]), kCy + 85 - 5, 0.01);
    EXPECT_NEAR(gx(diamonds[1]), kCx + 75, 0.01);
    EXPECT_NEAR(gy(diamonds[1]), kCy + c.y - 5, 0.01);
  }
  // Dots of both scales, and the aircraft symbol's centre.
  EXPECT_EQ(strokes(gp::RecordKind::DrawEllipse, kWhite).size(), 9u);
  // No signal: no localizer scale and no NAV1 texts; the glideslope still shows.
  sim_.set_token_raw(49, 0);
  draw();
  EXPECT_EQ(strokes(gp::RecordKind::DrawLines, kMagenta).size(), 1u);
  EXPECT_TRUE(texts("V1").empty());
  sim_.set_token_integer(46, 0);
  draw();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLines, kMagenta).empty());

  struct Marker {
    double value;
    gp::ARGB box;
    const char* letter;
  };
  for (Marker m : {Marker{1, kAmber, "O"}, Marker{2, kC17pCyan, "M"}, Marker{3, kWhite, "I"}, Marker{0, 0, nullptr}}) {
    sim_.set_token_raw(354, m.value);
    draw();
    const auto boxes = fills(gp::RecordKind::FillPolygon, m.box);
    if (m.letter == nullptr) {
      // M is left out because the heading scale always writes an M of its own, as the heading test
      // expects.
      EXPECT_TRUE(texts("O").empty() && texts("I").empty());
      continue;
    }
    const gp::DrawRecord* box = nullptr;
    // Other filled polygons can share the box's colour, so it is picked out by its corner as well.
    for (const gp::DrawRecord* r : boxes)
      if (std::fabs(gx(r) - (kCx - 5)) < 0.01 && std::fabs(gy(r) - 202) < 0.01) box = r;
    EXPECT_NE(box, nullptr) << m.value;
    EXPECT_EQ(colour_at(m.letter, kCx - 5, 202), kBlack) << m.value;
  }
}

TEST_F(C17Pfd, Nav1TextsAndTheIdentifierReadForEightBytes) {
  sim_.set_token_raw(49, 1);
  sim_.set_token_raw(31, 12.44);
  nav1_obs = 7.4;
  // Sixteen characters go in and the first eight are shown; the shorter name afterwards must end
  // at its own length, without padding.
  sim_.nav1_ident = "ABCDEFGHIJKLMNOP";
  draw();
  EXPECT_EQ(colour_at("007", 40, 178), kC17pCyan);
  EXPECT_EQ(colour_at("V1", 40, 188), kC17pCyan);
  EXPECT_EQ(colour_at("D12.4", 40, 198), kC17pCyan);
  EXPECT_EQ(colour_at("ABCDEFGH", 40, 208), kC17pCyan);
  sim_.nav1_ident = "ISEA";
  draw();
  EXPECT_EQ(colour_at("ISEA", 40, 208), kC17pCyan);
}

TEST_F(C17Pfd, DataTexts) {
  struct Case {
    double gs, mach, vs, ra, dh, g;
    std::vector<std::pair<std::string, double>> shown;  // text and its grid y
    std::vector<std::string> absent;
  };
  // Values are rounded, with 287.6 shown as 288 and 1.26 as 1.3, and a vertical speed of zero is
  // written 00. The RA text is there at 2400 and gone at 2500; the DH text needs a lower height,
  // present at 1500 but not at 2400.
  const Case cases[] = {
      {287.6, 0.452, -1234.4, 2400, 200, 1.26, {{"GS 288", 188}, {"M  .45", 198}, {"VV -1234", 190}, {"RA 2400", 200}, {"1.3 G", 220}}, {"DH  200"}},
      {0, 0, 0, 1500, 200, 1.0, {{"GS   0", 188}, {"M  .00", 198}, {"VV 00", 190}, {"RA 1500", 200}, {"DH  200", 210}}, {}},
      {0, 0, 0, 2500, 200, 1.0, {}, {"RA 2500", "DH  200"}},
  };
  for (const Case& c : cases) {
    ground_speed = c.gs;
    // The inverse of the gauge's scaling, so that the page reads back the Mach number in the
    // table; the load factor below is treated the same way.
    sim_.set_token_raw(64, c.mach * 65536 / 3.2);
    vertical_speed = c.vs;
    radio_altitude = c.ra;
    sim_.set_calculator_integer("(A:DECISION HEIGHT,FEET)", static_cast<int64_t>(c.dh));
    sim_.set_token_raw(351, c.g * 624);
    draw();
    // Ground speed and Mach are in the left column at x 0, the others at x 200. The first letter
    // is enough to tell them apart, as the load factor's text starts with its number.
    for (const auto& [s, y] : c.shown) EXPECT_EQ(colour_at(s, s[0] == 'G' || s[0] == 'M' ? 0 : 200, y), kGreen) << s;
    for (const std::string& s : c.absent) EXPECT_TRUE(texts(s).empty()) << s;
  }
}

TEST_F(C17Pfd, WarningsFirstRowThatHolds) {
  struct Case {
    double ra, vs, gear, stall, overspeed, dh;
    const char* text;
    double x;
  };
  // TERRAIN comes before STALL, and STALL before OVERSPEED. Lower heights need less descent: 3900
  // ft is tested at -16500 ft/min, 300 ft at -2000. DH shows 5 ft above the decision height but
  // not 15 ft above it, and not at a descent of only 50 ft/min.
  const Case cases[] = {
      {3900, -16500, 16383, 0, 0, 200, "TERRAIN", -40}, {2900, -8500, 16383, 0, 0, 200, "TERRAIN", -40},
      {1500, -5000, 16383, 0, 0, 200, "TERRAIN", -40},  {1500, -3900, 16383, 0, 0, 200, nullptr, 0},
      {300, -1000, 15999, 0, 0, 200, "TERRAIN", -40},   {300, -1000, 16383, 0, 0, 200, nullptr, 0},
      {300, -2000, 16383, 0, 0, 200, "TERRAIN", -40},   {300, -1000, 16383, 1, 1, 200, "STALL", -30},
      {1500, -5000, 16383, 1, 1, 200, "TERRAIN", -40},  {9000, 0, 16383, 0, 1, 200, "OVERSPEED", -60},
      {205, -500, 16383, 0, 0, 200, "DH", -20},          {215, -500, 16383, 0, 0, 200, nullptr, 0},
      {205, -50, 16383, 0, 0, 200, nullptr, 0},
  };
  for (const Case& c : cases) {
    radio_altitude = c.ra;
    vertical_speed = c.vs;
    sim_.set_token_raw(332, c.gear);
    sim_.set_token_raw(67, c.stall);
    sim_.set_token_raw(68, c.overspeed);
    sim_.set_calculator_integer("(A:DECISION HEIGHT,FEET)", static_cast<int64_t>(c.dh));
    draw();
    SCOPED_TRACE(::testing::Message() << c.ra << " " << c.vs << " " << c.gear);
    // Collecting by colour rather than by wording also catches a second warning drawn alongside
    // the expected one.
    std::vector<const gp::DrawRecord*> red;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString))
      if (r->color == kRed) red.push_back(r);
    if (c.text == nullptr) {
      EXPECT_TRUE(red.empty());
      continue;
    }
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->text, c.text);
    EXPECT_NEAR(gx(red[0]), kCx + c.x, 0.01);
    EXPECT_NEAR(gy(red[0]), kCy - 45, 0.01);
  }
}

TEST_F(C17Pfd, ModeAnnunciations) {
  struct Case {
    double master, ias_hold, mach_hold, alt_hold, gs_hold, loc_hold, appr_hold, att_hold;
    int32_t hdg_hold;
    uint32_t lnav, vnav;
    std::vector<std::tuple<std::string, double, double, gp::ARGB>> shown;  // text, grid x, y, colour
  };
  // With the master on, G/S1 replaces VNAV and VNAV replaces ALT; LOC1 replaces LNAV, and LNAV
  // replaces HDG. APPR is white in the lower row beside HDG but green in the upper row when alone.
  // With the master off, ALT and HDG go white in the lower row and VNAV and LNAV give way to them,
  // while the speed modes stay green, IAS before MACH.
  const Case cases[] = {
      {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, {{"VNAV", 200, 5, kGreen}}},
      {1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, {{"G/S1 CAP", 200, 5, kGreen}}},
      {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {{"ALT 350", 200, 5, kGreen}}},
      {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, {{"ALT 350", 200, 16, kWhite}}},
      {1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, {{"HDG 095", 10, 220, kGreen}, {"APPR", 10, 231, kWhite}}},
      {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, {{"APPR", 10, 220, kGreen}}},
      {1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, {{"LOC1 CAP", 10, 220, kGreen}}},
      {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, {{"LNAV", 10, 220, kGreen}}},
      {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, {{"HDG 095", 10, 231, kWhite}}},
      {0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, {{"IAS 250", 10, 5, kGreen}, {"ATT", 180, 10, kC17pCyan}}},
      {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, {{"MACH 0.78", 10, 5, kGreen}}},
  };
  for (const Case& c : cases) {
    ap_master = c.master;
    ap_airspeed_hold = c.ias_hold;
    ap_mach_hold = c.mach_hold;
    ap_altitude_hold = c.alt_hold;
    ap_heading_hold = c.hdg_hold;
    lnav_engaged = c.lnav;
    vnav_engaged = c.vnav;
    // These fixed values give the figures in the table: 250.2 is shown as 250, 35000 in hundreds
    // as 350, and 95 with three digits as 095.
    ap_speed_bug = 250.2;
    ap_mach_bug = 0.78;
    ap_altitude_bug = 35000;
    heading_bug = 95;
    sim_.set_token_raw(111, c.gs_hold);
    sim_.set_token_raw(112, c.appr_hold);
    sim_.set_token_raw(110, c.att_hold);
    sim_.set_calculator_integer("(A:AP_LOC_HOLD_ON,Enum)", static_cast<int64_t>(c.loc_hold));
    draw();
    SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
    // Annunciation texts are the only design-font texts in the corner areas (the tapes and the
    // ladder, clipped there, have fonts of the fine frame).
    std::vector<std::string> got;
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString)) {
      if (r->font.size > 9.0f) continue;
      // The limit at x 60 keeps out the heading labels at y 231 and the load factor at y 220,
      // which are low enough but further right.
      const bool top = gy(r) < 20, bottom = gy(r) > 218 && gx(r) < 60;
      if (top || bottom) got.push_back(r->text);
    }
    // The count catches an annunciation that should not be there, which looking up the expected
    // texts would miss.
    ASSERT_EQ(got.size(), c.shown.size()) << ::testing::PrintToString(got);
    for (const auto& [s, x, y, colour] : c.shown) EXPECT_EQ(colour_at(s, x, y), colour) << s;
    // One box per annunciation line, 43 by 11 above each text.
    size_t boxes = 0;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawRectangle, kWhite))
      if (std::fabs(gx(r, 2) - gx(r) - 43) < 0.01 && std::fabs(gy(r, 2) - gy(r) - 11) < 0.01) ++boxes;
    // ATT has no box. The test looks for it in the last place of a case's list, so a new case with
    // ATT must put it there.
    EXPECT_EQ(boxes, c.shown.size() - (std::get<0>(c.shown.back()) == "ATT" ? 1 : 0));
  }
}

}  // namespace
}  // namespace vyr::test

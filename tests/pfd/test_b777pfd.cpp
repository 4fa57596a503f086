// The B777 PFD through the recorder, on a 260 x 260 surface: device = design units, and the fine
// grid has 32 fine units per design unit on both axes about the centre (115, 130).
#include <cmath>
#include <limits>

#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/tick_actions.h"
#include "tests/pfd/pfd_fixture.h"

namespace vyr::test {
namespace {

// The tests truncate to whole fine units, so a design offset such as 10.6 becomes 339 (10.6 x 32 =
// 339.2), and an expected position can be up to 1/32 of a design unit nearer the centre than the
// plain sum.
constexpr double kF = 32.0;

struct Dev {
  double x, y;
};
// Truncates towards zero before it rotates; the other order would give other positions in a bank.
// With y downwards, a positive bank turns the picture clockwise. Example: y = 12.6 gives 403 fine
// units, which is 12.594 + 130 = 142.594 on the surface.
Dev fine_dev(double x, double y, double bank = 0.0) {
  const double X = std::trunc(x * kF), Y = std::trunc(y * kF);
  const double c = std::cos(bank * M_PI / 180.0), s = std::sin(bank * M_PI / 180.0);
  return {(X * c - Y * s) / kF + 115.0, (X * s + Y * c) / kF + 130.0};
}

// The lookups search the records of the last draw and give back null when nothing matches, so a
// test looks things up again after each draw.
class B777Pfd : public PfdTest {
 protected:
  // The base SetUp runs first because it starts the bench and gives every flight input a known
  // value; what is set after it applies to these tests alone.
  void SetUp() override {
    PfdTest::SetUp();
    fd_bank_bar = 0.0;
    fd_pitch_bar = 0.0;
    // The token holds 128 raw units per knot, so 350 knots is 44800.
    sim_.set_token_raw(63, 350 * 128.0);  // maximum speed 350 kt
  }
  // Searches by place as well as by text, since a string such as "1" or "40" can stand in more
  // than one scale. The tolerance of 0.02 is smaller than one fine unit (0.031), so a text one
  // fine unit off is not accepted.
  const gp::DrawRecord* text_at(const std::string& s, Dev d, double tol = 0.02) const {
    for (auto* r : texts(s))
      if (std::fabs(r->device[0].X - d.x) < tol && std::fabs(r->device[0].Y - d.y) < tol) return r;
    return nullptr;
  }
  // For texts laid out directly in design units: the offset from the centre is not truncated to
  // the fine grid as it is in fine_dev.
  const gp::DrawRecord* design_text(const std::string& s, double x, double y) const {
    return text_at(s, Dev{115.0 + x, 130.0 + y});
  }
  // The DrawLine whose first world point is the fine point (x, y).
  const gp::DrawRecord* fine_line_from(double x, double y, gp::ARGB colour) const {
    // World points are taken before the transform, so one lookup serves every bank angle. Exact
    // comparison works because both sides are whole fine units, which a float holds exactly at
    // this size. Only a line's first point is compared, so the direction of drawing matters.
    const float X = static_cast<float>(std::trunc(x * kF)), Y = static_cast<float>(std::trunc(y * kF));
    for (auto* r : strokes(gp::RecordKind::DrawLine, colour))
      if (r->world[0].X == X && r->world[0].Y == Y) return r;
    return nullptr;
  }
  void expect_device(const gp::DrawRecord* r, Dev d, size_t i = 0, double tol = 0.02) const {
    // A failed ASSERT leaves only this helper, not the test that called it. A test that goes on to
    // use the record itself needs its own null check.
    ASSERT_NE(r, nullptr);
    ASSERT_GT(r->device.size(), i);
    EXPECT_NEAR(r->device[i].X, d.x, tol);
    EXPECT_NEAR(r->device[i].Y, d.y, tol);
  }
};

TEST_F(B777Pfd, HorizonAndLadderFollowPitchAndBank) {
  struct Case {
    double pitch, bank;
  };
  for (Case c : {Case{0, 0}, Case{5, 0}, Case{-10, 0}, Case{5, 30}, Case{2.5, -20}}) {
    pitch_angle = c.pitch;
    bank_angle = c.bank;
    draw_b777();
    // Three units per degree with y downwards: pitch 5 puts the horizon 15 units above the centre,
    // and pitch -10 puts it 30 units below.
    const double H = -3.0 * c.pitch;
    const gp::DrawRecord* horizon = fine_line_from(-130, H, kWhite);
    ASSERT_NE(horizon, nullptr) << c.pitch << " " << c.bank;
    expect_device(horizon, fine_dev(-130, H, c.bank), 0);
    expect_device(horizon, fine_dev(130, H, c.bank), 1);
    // 32 fine units, which is one design unit.
    EXPECT_FLOAT_EQ(horizon->pen.width, 32.0f);
    // The 10-degree lines 30 units either side, with labels 5 units above each.
    EXPECT_NE(fine_line_from(-32, H - 30, kWhite), nullptr);
    EXPECT_NE(fine_line_from(-32, H + 30, kWhite), nullptr);
    // The labels come in drawing order: right then left of the upper line, then the same for the
    // lower one. The count of four also relies on the fixture's heading of 0, because the compass
    // writes a "10" of its own near heading 90.
    auto tens = texts("10");
    ASSERT_EQ(tens.size(), 4u);
    expect_device(tens[0], fine_dev(32, H - 35, c.bank));
    expect_device(tens[1], fine_dev(-45, H - 35, c.bank));
    expect_device(tens[3], fine_dev(-45, H + 25, c.bank));
    // Short marks 8 units inside every line.
    EXPECT_NE(fine_line_from(-8, H - 15 + 8, kWhite), nullptr);
    EXPECT_NE(fine_line_from(-8, H + 15 - 8, kWhite), nullptr);
  }
  // On the ground too the whole ladder is drawn.
  sim_.set_token_raw(60, 1);
  // The last case's pitch of 2.5 and bank of -20 still hold for this draw.
  draw_b777();
  EXPECT_EQ(texts("10").size(), 4u);
}

// Ladder lines that can show in the ladder's clip (within 103 units of the centre; labels and
// marks reach 10 units from a line) are drawn at every pitch and bank; those far beyond it are
// left out.
TEST_F(B777Pfd, LadderLinesAreDrawnWhereverTheClipCanShowThem) {
  expect_ladder_where_it_can_show(
      [&](double pitch, double bank) {
        pitch_angle = pitch;
        bank_angle = bank;
        draw_b777();
      },
      [](double pitch) { return -3.0 * pitch; }, 3.0, 110.0, 140.0,
      [&](int d) {
        // The column has to be checked because the altitude drum can write 20, 40 or 60 as well.
        // Both columns are whole fine units (1024 and -1440), so exact comparison holds.
        int n = 0;  // the ladder's labels, laid out at 32 and -45 units
        for (const gp::DrawRecord* r : texts(std::to_string(d)))
          if (r->world[0].X == 32 * kF || r->world[0].X == -45 * kF) ++n;
        return n;
      },
      {0.0, 35.0, -160.0});
}

TEST_F(B777Pfd, PitchLimitMarksWithFlapsOut) {
  struct Case {
    double flaps, limit;
    bool shown;
    double y;
  };
  indicated_airspeed = 250.0;  // far from the low-speed band, which is amber too
  // From 37 at a raw limit of 0 to -3 at 12500 is a rise of 40 units. At that rate 30000 would
  // give -59, but the mark is expected to stop at -40.
  for (Case c : {Case{0, 0, false, 0}, Case{1000, 0, true, 37}, Case{1000, 30000, true, -40},
                 Case{1000, 12500, true, -3}}) {
    sim_.set_token_raw(907, c.flaps);
    sim_.set_token_raw(349, c.limit);
    draw_b777();
    const gp::DrawRecord* mark = fine_line_from(30, c.y, kAmber);
    if (!c.shown) {
      EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kAmber).empty());
      continue;
    }
    ASSERT_NE(mark, nullptr) << c.limit;
    expect_device(mark, fine_dev(30, c.y - 6), 1);
    // Counts every amber line of the frame, so any other amber line drawn at this speed would
    // break it.
    EXPECT_EQ(strokes(gp::RecordKind::DrawLine, kAmber).size(), 10u);
  }
}

TEST_F(B777Pfd, AircraftSymbolAndFlightDirectorByDualCue) {
  sim_.set_token_raw(792, 1);
  // The bars keep their values between draws and move towards a target. Starting them on their
  // targets makes the first frame a settled one with known positions.
  fd_bank_bar = 10.0;
  fd_bank_command = 0.0;
  bank_angle = 10.0;  // target -(0 - 10) = 10: the bar stays
  fd_pitch_bar = 2.0;
  fd_pitch_command = 2.0;
  pitch_angle = 0.0;  // target |0 + 2| = 2
  // The setting works the other way round from the A320 test: here zero gives the single white
  // chevron and non-zero the three polygons.
  eadi_dual_cue = 0;
  draw_b777();
  const auto chevron = strokes(gp::RecordKind::DrawPolygon, kWhite);
  ASSERT_EQ(chevron.size(), 1u);
  EXPECT_FLOAT_EQ(chevron[0]->pen.width, 2.0f);
  std::vector<const gp::DrawRecord*> vbar;
  // The compass bug is also a magenta outline, so the V-bar is picked by its 13 points.
  for (auto* r : strokes(gp::RecordKind::DrawLines, kMagenta))
    if (r->world.size() == 13) vbar.push_back(r);
  ASSERT_EQ(vbar.size(), 1u);
  // The V-bar rotated by the bar's 10 degrees; its apex at yp = trunc(2 x 3) = 6 below the centre.
  const double c = std::cos(10 * M_PI / 180), s = std::sin(10 * M_PI / 180);
  // The apex (0, 6) turned by 10 degrees: x is 115 - 6 sin 10 = 113.96 and y is 130 + 6 cos 10 =
  // 135.91. The next point is (50, 16) before the turn.
  EXPECT_NEAR(vbar[0]->device[0].X, 115 - 6 * s, 1e-3);
  EXPECT_NEAR(vbar[0]->device[0].Y, 130 + 6 * c, 1e-3);
  EXPECT_NEAR(vbar[0]->device[1].X, 115 + 50 * c - 16 * s, 1e-3);
  eadi_dual_cue = 1;
  draw_b777();
  EXPECT_EQ(strokes(gp::RecordKind::DrawPolygon, kWhite).size(), 3u);
  const auto bars = strokes(gp::RecordKind::DrawLine, kMagenta);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_FLOAT_EQ(bars[0]->device[0].X, 115.0f + 24.0f);  // trunc(10 x 2.4)
  EXPECT_FLOAT_EQ(bars[1]->device[0].Y, 130.0f + 6.0f);
  // Off: no bars, and they keep their places.
  sim_.set_token_raw(792, 0);
  // With the director on, this command would set a target of -(20 - 10) = -10, so a bar still at
  // 10 proves that it does not move while off.
  fd_bank_command = 20.0;
  draw_b777();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kMagenta).empty());
  EXPECT_DOUBLE_EQ(fd_bank_bar, 10.0);
}

TEST_F(B777Pfd, RadioAltitudeBox) {
  // The limits differ from the A320 sphere: here 0 is shown, padded to four characters, and 2500
  // is already hidden.
  radio_altitude = 0.0;
  draw_b777();
  EXPECT_NE(design_text("   0", -20, 53), nullptr);
  radio_altitude = 2500.0;
  draw_b777();
  EXPECT_EQ(design_text("2500", -20, 53), nullptr);
}

TEST_F(B777Pfd, DeviationOfFullScaleLies34UnitsOut) {
  // Both signal bits are set. In the A320 test, dropping 0x80 leaves only the glideslope diamond.
  sim_.set_token_integer(46, 0xC0);
  sim_.set_token_raw(49, 1);
  nav1_glideslope_deviation = 127.0;
  nav1_course_deviation = -127.0;
  draw_b777();
  // The glideslope diamond is drawn first and moves along y, the localizer diamond second and
  // along x. Positive glideslope deviation goes down and negative course deviation goes left.
  const auto diamonds = fills(gp::RecordKind::FillPolygon, kMagenta);
  ASSERT_EQ(diamonds.size(), 2u);
  EXPECT_FLOAT_EQ(diamonds[0]->device[0].Y, 130.0f + 34.0f);
  EXPECT_FLOAT_EQ(diamonds[1]->device[0].X, 115.0f - 34.0f);
}

TEST_F(B777Pfd, SpeedReadoutAndDrum) {
  struct Case {
    double ias;
    const char* c1;
    const char* c2;
    int o;
    const char* d;
    const char* above;
    const char* below;
  };
  // Drum digits stand 12 units apart with the higher digit above, and they wrap: 9 lies below 0,
  // and 0 above 9. Leading zeros are blanks, and at 99.99 the tens digit is still 9, with no carry
  // to 100.
  for (Case c : {Case{154.37, "1", "5", -1, "4", "5", "3"}, Case{0.5, " ", " ", -7, "0", "1", "9"},
                 Case{99.99, " ", "9", 7, "9", "0", "8"}}) {
    indicated_airspeed = c.ias;
    draw_b777();
    EXPECT_NE(text_at(c.c1, fine_dev(-117, -7)), nullptr) << c.ias;
    EXPECT_NE(text_at(c.c2, fine_dev(-109, -7)), nullptr) << c.ias;
    EXPECT_NE(text_at(c.d, fine_dev(-101, c.o)), nullptr) << c.ias;
    EXPECT_NE(text_at(c.above, fine_dev(-101, c.o - 12)), nullptr) << c.ias;
    EXPECT_NE(text_at(c.below, fine_dev(-101, c.o + 12)), nullptr) << c.ias;
  }
}

TEST_F(B777Pfd, SpeedTapeLabelsBandsAndTrend) {
  indicated_airspeed = 154.37;
  radio_altitude = 150.0;
  airspeed_trend = -0.05;
  draw_b777();
  for (int s : {100, 160, 220}) {
    char buf[8];
    // Labels are padded to three characters, so the check that 80 is absent must look for " 80"; a
    // search for "80" could never find the label.
    std::snprintf(buf, sizeof buf, "%3d", s);
    EXPECT_NE(text_at(buf, fine_dev(-110, (154.37 - s) * 1.5 - 5)), nullptr) << s;
  }
  // At 1.5 units per knot, 240 would lie 128 units above the window and 80 would lie 112 below,
  // while the labels found reach from 98 above to 82 below.
  EXPECT_EQ(text("240"), nullptr);
  EXPECT_EQ(text(" 80"), nullptr);
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kRed).empty());  // no bands at 150 feet
  // Trend: e = 0.05 x 180 x 1.4 = 12.6, an arrow downwards.
  const gp::DrawRecord* trend = fine_line_from(-83, 0, kGreen);
  ASSERT_NE(trend, nullptr);
  expect_device(trend, fine_dev(-83, 12.6), 1);
  // One side of the arrowhead starts 2 units left of the tip and 2 units above it.
  EXPECT_NE(fine_line_from(-85, 10.6, kGreen), nullptr);
  // 340 knots near the 350 maximum above 200 feet: the overspeed dashes, 40 of them.
  indicated_airspeed = 340.0;
  radio_altitude = 1000.0;
  draw_b777();
  EXPECT_EQ(strokes(gp::RecordKind::DrawLine, kRed).size(), 40u);
  // The first dash stands at the maximum speed: (340 - 350) x 1.5 = -15.
  expect_device(strokes(gp::RecordKind::DrawLine, kRed)[0], fine_dev(-75, -15));
}

TEST_F(B777Pfd, TakeOffAndReferenceSpeeds) {
  struct Case {
    int v1, vr, v2, vref;
    double ra;
    std::vector<std::string> shown;
  };
  // With VR alone, V1 takes its value and the two share the single label "R". V1 and VR are gone
  // by 500 feet while V2 stays. REF is absent at 200 feet and present at 301, and the notice for
  // missing speeds does not appear once a reference speed is set.
  const std::vector<Case> cases = {
      {0, 140, 0, 0, 10, {"R"}},
      {120, 135, 150, 0, 10, {"V1", "VR", "V2"}},
      {120, 135, 150, 0, 500, {"V2"}},
      {0, 0, 0, 0, 10, {"NO", "V", "S", "P", "D"}},
      {0, 0, 0, 130, 200, {}},
      {0, 0, 0, 130, 301, {"REF"}},
  };
  indicated_airspeed = 130.0;
  for (const Case& c : cases) {
    // All four speeds are set for every case because a draw can write v1_speed, and that value
    // would carry over into the next case.
    v1_speed = c.v1;
    vr_speed = c.vr;
    v2_speed = c.v2;
    vref_speed = c.vref;
    radio_altitude = c.ra;
    draw_b777();
    std::vector<std::string> shown;
    // Picks the speed labels by their two font sizes, 6.5 and 5 design units in the fine frame
    // (208 and 160), in drawing order. Another text in either size would be picked up too.
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == gp::RecordKind::DrawString && (r.font.pixel_size == 6.5f * 32 || r.font.pixel_size == 5.0f * 32))
        shown.push_back(r.text);
    EXPECT_EQ(shown, c.shown) << c.vr << " " << c.ra;
  }
  v1_speed = 0;
  vr_speed = 140;
  radio_altitude = 10;
  draw_b777();
  EXPECT_EQ(v1_speed, 140);
  EXPECT_NE(text_at("R", fine_dev(-78, (130 - 140) * 1.5 - 7)), nullptr);
}

TEST_F(B777Pfd, AltitudeReadoutDrumAndTicks) {
  indicated_altitude = 12355.7;
  draw_b777();
  // The ten-thousands, thousands and hundreds are separate texts. The last two digits are a drum
  // in steps of 20, 12 units apart, with 60 above 40 and 20 below it.
  EXPECT_NE(text_at("1", fine_dev(91, -6)), nullptr);
  EXPECT_NE(text_at("2", fine_dev(99, -6)), nullptr);
  EXPECT_NE(text_at("3", fine_dev(107, -5)), nullptr);
  EXPECT_NE(text_at("40", fine_dev(113, 4)), nullptr);
  EXPECT_NE(text_at("60", fine_dev(113, -8)), nullptr);
  EXPECT_NE(text_at("20", fine_dev(113, 16)), nullptr);
  int ticks = 0;
  // The tape uses the altitude cut to 12355, at 0.2455 units per foot: 11900 lies 112 units below
  // the centre and 12800 lies 109 above. The next tick, 11800, would be 136 below and is left out.
  for (int v = 11900; v <= 12800; v += 100) {
    ticks += fine_line_from(85, (12355.0 - v) * 0.2455, kWhite) != nullptr;
    if (v % 200 == 0) {
      EXPECT_NE(text_at(std::to_string(v), fine_dev(93, (12355.0 - v) * 0.2455 - 5)), nullptr) << v;
    }
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(fine_line_from(85, (12355.0 - 11800) * 0.2455, kWhite), nullptr);
  // Near zero: the zero label with its two bars.
  indicated_altitude = 10.0;
  draw_b777();
  EXPECT_NE(text_at("000", fine_dev(93, 10 * 0.2455 - 5)), nullptr);
  EXPECT_NE(fine_line_from(85, 10 * 0.2455 - 5, kWhite), nullptr);
  EXPECT_NE(fine_line_from(85, 10 * 0.2455 + 5, kWhite), nullptr);
}

TEST_F(B777Pfd, VerticalSpeedPointerAndDigits) {
  struct Case {
    double vs;
    int end_y;
    const char* up;
    const char* down;
  };
  // The scale is not linear: 1500 moves the pointer 38 units, but 7000 only 64. The digits are cut
  // to whole hundreds and carry no sign (-450 reads " 400"); climb is written above the scale and
  // descent below it. At 80 there are no digits.
  for (Case c : {Case{1500, -38, "1500", nullptr}, Case{80, -2, nullptr, nullptr}, Case{-7000, 64, nullptr, "7000"},
                 Case{-450, 12, nullptr, " 400"}}) {
    vertical_speed = c.vs;
    draw_b777();
    const gp::DrawRecord* ptr = nullptr;
    // The pointer starts at the fixed point (145, 0) in design units, and only its second point
    // moves.
    for (auto* r : strokes(gp::RecordKind::DrawLine, kWhite))
      if (r->world[0].X == 145 && r->world[0].Y == 0) ptr = r;
    ASSERT_NE(ptr, nullptr) << c.vs;
    EXPECT_FLOAT_EQ(ptr->device[1].Y, 130.0f + c.end_y) << c.vs;
    const auto up = texts_in(122, 124, -84, -82);
    const auto down = texts_in(122, 124, 72, 74);
    EXPECT_EQ(up.size(), c.up ? 1u : 0u) << c.vs;
    EXPECT_EQ(down.size(), c.down ? 1u : 0u) << c.vs;
    // A failed EXPECT does not stop the test, so the emptiness check keeps the first element from
    // being read when the text is missing.
    if (c.up && !up.empty()) { EXPECT_EQ(up[0], c.up); }
    if (c.down && !down.empty()) { EXPECT_EQ(down[0], c.down); }
  }
}

TEST_F(B777Pfd, CompassLabelsAndBug) {
  heading_magnetic = 90.0;
  heading_bug = 90.0;
  ground_track = 90.0;
  draw_b777();
  std::vector<std::string> labels;
  // Every compass label has the same y before it is rotated about the centre of the rose, so the
  // world point finds them all while their device positions differ. They run 50 degrees to either
  // side of the heading.
  for (const gp::DrawRecord& r : rec_.records)
    if (r.kind == gp::RecordKind::DrawString && r.world[0].Y == -127) labels.push_back(r.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14"}));
  for (const char* big : {"06", "09", "12"}) EXPECT_FLOAT_EQ(text(big)->font.pixel_size, 10.0f) << big;
  EXPECT_FLOAT_EQ(text("07")->font.pixel_size, 7.0f);
  // The 9 label stands under the lubber mark: rotated by 0, at (-9, -127) about K = (115, 360).
  expect_device(text("09"), Dev{115 - 9, 360 - 127});
  EXPECT_NE(design_text("090", -30, 230 - 111), nullptr);

  // Heading 358 and the bug at 10: the bug 12 degrees right of the lubber mark.
  heading_magnetic = 358.0;
  // The difference 10 - 358 = -348 has to wrap to 12; without the wrap the bug would turn the
  // wrong way round the rose.
  heading_bug = 10.0;
  draw_b777();
  std::vector<const gp::DrawRecord*> bug;
  for (auto* r : strokes(gp::RecordKind::DrawLines, kMagenta))
    if (r->world[0].X == 0 && r->world[0].Y == -130) bug.push_back(r);
  ASSERT_EQ(bug.size(), 1u);
  EXPECT_NEAR(bug[0]->device[0].X, 115 + 130 * std::sin(12 * M_PI / 180), 1e-3);
  EXPECT_NEAR(bug[0]->device[0].Y, 360 - 130 * std::cos(12 * M_PI / 180), 1e-3);
  // The speed drum can also show a "0", so the place is checked too. North is a single digit, set
  // 6 units left of its mark instead of the 9 for two digits.
  bool north = false;
  for (const gp::DrawRecord& r : rec_.records)
    north |= r.kind == gp::RecordKind::DrawString && r.text == "0" && r.world[0].Y == -127 && r.world[0].X == -6;
  EXPECT_TRUE(north);  // north, 2 degrees left
}

TEST_F(B777Pfd, AnnunciatorBand) {
  struct Case {
    double ap, alt_hold, spd_hold, appr;
    int32_t hdg_hold;
    uint32_t lnav, vnav, fd;
    int32_t set_spd;
    std::vector<std::string> shown;
  };
  // The first row has both the autopilot and the flight director on, and the autopilot's text
  // wins. With altitude hold and VNAV on, vnav_set_spd chooses PTH for 2 and SPD for 1. Approach
  // hold hides VNAV.
  const std::vector<Case> cases = {
      {1.0, 0, 0, 0, 0, 0, 0, 1, 1, {"A/P"}},
      {0.0, 0, 0, 0, 0, 0, 0, 1, 1, {"FLT DIR"}},
      {0.0, 0, 0, 0, 0, 1, 0, 0, 1, {"LNAV"}},
      {0.0, 0, 0, 0, 1, 0, 0, 0, 1, {"HDG SEL"}},
      {0.0, 1.0, 1.0, 0, 0, 0, 1, 0, 2, {"SPD", "VNAV PTH"}},
      {0.0, 1.0, 1.0, 0, 0, 0, 1, 0, 1, {"SPD", "VNAV SPD"}},
      {0.0, 1.0, 0, 0, 0, 0, 0, 0, 1, {"ALT"}},
      {0.0, 0, 0, 1.0, 0, 0, 1, 0, 1, {"APP"}},
      {0.0, 0, 0, 0, 0, 0, 1, 0, 1, {"VNAV"}},
  };
  for (const Case& c : cases) {
    ap_master = c.ap;
    ap_altitude_hold = c.alt_hold;
    ap_airspeed_hold = c.spd_hold;
    ap_approach_hold = c.appr;
    ap_heading_hold = c.hdg_hold;
    lnav_engaged = c.lnav;
    vnav_engaged = c.vnav;
    vnav_set_spd = c.set_spd;
    sim_.set_token_raw(792, c.fd);
    draw_b777();
    std::vector<std::string> shown;
    for (const gp::DrawRecord& r : rec_.records) {
      // Fonts of the fine grid are 32 times larger (5 units is 160 pixels), so a limit of 20
      // separates the two kinds.
      if (r.kind != gp::RecordKind::DrawString || r.font.pixel_size > 20) continue;  // design fonts only
      const double x = rel_x(&r), y = rel_y(&r);
      if (x >= -74 && x <= 78 && y >= -131 && y <= -89) shown.push_back(r.text);
    }
    EXPECT_EQ(shown, c.shown) << c.shown.size();
  }
  // The armed LNAV is white on the second row.
  ap_heading_hold = 0;
  lnav_engaged = 1;
  draw_b777();
  const gp::DrawRecord* armed = design_text("LNAV", -15, -118);
  ASSERT_NE(armed, nullptr);
  EXPECT_EQ(armed->color, kWhite);
}

TEST_F(B777Pfd, DataFieldsAndMarkerBeacon) {
  altimeter_setting_mb = 1013.25;
  draw_b777();
  EXPECT_NE(design_text("STD", 85, 105), nullptr);
  EXPECT_TRUE(rec_.find_texts_containing("HPA").empty());
  // Only 0.15 from standard, yet STD must give way to the figures, with the millibars shown as
  // 1013.
  altimeter_setting_mb = 1013.4;
  altimeter_setting_inhg = 29.92;
  sim_.set_token_raw(49, 1);
  sim_.nav1_ident = "IPDX";
  nav1_obs = 101.0;
  nav1_dme_distance = 0.0;
  mach_number = 0.785;
  ap_mach_hold = 0.0;
  ap_speed_bug = 250.0;
  ap_altitude_bug = 12000.0;
  draw_b777();
  EXPECT_NE(design_text("29.92 IN", 85, 100), nullptr);
  EXPECT_NE(design_text("1013 HPA", 85, 115), nullptr);
  EXPECT_NE(design_text("IPDX/101", -70, -100), nullptr);
  EXPECT_NE(design_text("DME 0.0", -70, -90), nullptr);
  EXPECT_NE(design_text(".785", -110, 100), nullptr);
  EXPECT_NE(design_text("250", -110, -118), nullptr);
  EXPECT_NE(design_text("12000", 80, -118), nullptr);
  EXPECT_NE(design_text("BARO", 45, 80), nullptr);

  // The marker text flashes with the frame counter, shown at 3 and hidden at 10, so the test sets
  // the counter itself.
  sim_.set_token_raw(354, 2);
  fms_frame_counter = 10;
  draw_b777();
  EXPECT_EQ(text("MM"), nullptr);
  fms_frame_counter = 3;
  draw_b777();
  const gp::DrawRecord* mm = design_text("MM", 50, -70);
  ASSERT_NE(mm, nullptr);
  EXPECT_EQ(mm->color, kAmber);
}

TEST_F(B777Pfd, ClearOnlyModeAndPower) {
  // Mode 2 only clears the surface here, whereas the A320 draws its full picture in every mode.
  draw_b777(2);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  ASSERT_EQ(rec_.of_kind(gp::RecordKind::Clear).size(), 1u);
  EXPECT_EQ(surface_->pixel(100, 100), 0u);
  display_power = 0;
  draw_b777(1);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  display_power = 1;
  // At this size the fine grid no longer has 32 units per design unit, so only the number of texts
  // and the stored size are checked.
  draw_b777(1, 247, 294);
  EXPECT_GT(rec_.count(gp::RecordKind::DrawString), 20);
  EXPECT_EQ(state_.pixel_width, 247);
  EXPECT_EQ(state_.pixel_height, 294);
}

TEST_F(B777Pfd, AbsurdValuesStayOnTheirScales) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN fails every ordered comparison, so a limit written as a plain pair of comparisons can let
  // it through; the infinities and huge values test the limits and the conversions to integers.
  for (double v : {nan, inf, -inf, 1e300, -1e300, -5000.0, 2e9}) {
    set_flight_inputs(v);
    nav1_dme_distance = v;
    nav1_obs = v;
    sim_.set_token_raw(49, 1);
    draw_b777();
    // Speed labels keep within the tape's reach of the window.
    expect_bounded_draw(v, -111, -109, std::numeric_limits<double>::infinity(), 120);
    // Both readouts keep their drums.
    EXPECT_EQ(texts_in(-102, -100, -40, 40).size(), 5u) << v;
    // An exact count, so a drum that loses digits and one that draws extra ones both fail.
    EXPECT_EQ(texts_in(112, 114, -40, 40).size(), 5u) << v;
  }
}

}  // namespace
}  // namespace vyr::test

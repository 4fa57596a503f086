// The A320 EADI through the recorder, on a surface of its design grid (318 x 310), so a device
// position minus the centre (149, 155) is the design position relative to it. Positions of the
// fine grid are checked against their hand-computed fine coordinates.
#include <cmath>
#include <limits>

#include "display/label_text.h"
#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "guidance/tick_actions.h"
#include "tests/pfd/pfd_fixture.h"

namespace vyr::test {
namespace {

constexpr double kW = 318, kH = 310;
constexpr double kFx = 16.0 * (kW + kH) / 318.0;
constexpr double kFy = 16.0 * (kW + kH) / 310.0;
constexpr double kKx = kW / (kW + kH), kKy = kH / (kW + kH);

// Device position of a fine-grid point given in design units, in a frame rotated by bank.
struct Dev {
  double x, y;
};
Dev fine_dev(double x, double y, double bank = 0.0) {
  const double X = std::trunc(x * kFx), Y = std::trunc(y * kFy);
  const double c = std::cos(bank * M_PI / 180.0), s = std::sin(bank * M_PI / 180.0);
  return {kKx / 16.0 * (X * c - Y * s) + 149.0, kKy / 16.0 * (X * s + Y * c) + 155.0};
}

class A320Eadi : public PfdTest {
 protected:
  void SetUp() override {
    PfdTest::SetUp();
    fd_bank_bar = 0.0;
    fd_pitch_bar = 0.0;
  }
  // The DrawLine records whose first world point is the fine point (x, y).
  std::vector<const gp::DrawRecord*> fine_lines_from(double x, double y) const {
    std::vector<const gp::DrawRecord*> out;
    const float X = static_cast<float>(std::trunc(x * kFx)), Y = static_cast<float>(std::trunc(y * kFy));
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == gp::RecordKind::DrawLine && !r.world.empty() && r.world[0].X == X && r.world[0].Y == Y)
        out.push_back(&r);
    return out;
  }
  const gp::DrawRecord* text_at(const std::string& s, Dev d, double tol = 0.02) const {
    for (auto* r : texts(s))
      if (std::fabs(r->device[0].X - d.x) < tol && std::fabs(r->device[0].Y - d.y) < tol) return r;
    return nullptr;
  }
  std::vector<const gp::DrawRecord*> lines_of(gp::ARGB colour, double width) const {
    std::vector<const gp::DrawRecord*> out;
    for (auto* r : strokes(gp::RecordKind::DrawLine, colour))
      if (r->pen.width == static_cast<float>(width)) out.push_back(r);
    return out;
  }
  void expect_device(const gp::DrawRecord* r, Dev d, size_t i = 0, double tol = 0.02) const {
    ASSERT_NE(r, nullptr);
    ASSERT_GT(r->device.size(), i);
    EXPECT_NEAR(r->device[i].X, d.x, tol) << r->text;
    EXPECT_NEAR(r->device[i].Y, d.y, tol) << r->text;
  }
};

TEST_F(A320Eadi, HorizonAndLadderFollowPitchAndBank) {
  struct Case {
    double pitch, bank;
  };
  for (Case c : {Case{0, 0}, Case{5, 0}, Case{-7.5, 0}, Case{5, 30}, Case{10, -45}}) {
    pitch_angle = c.pitch;
    bank_angle = c.bank;
    draw_a320();
    const double H = -4.1 * c.pitch;
    // Horizon from x -149 to 149 at H.
    auto horizon = fine_lines_from(-149, H);
    ASSERT_EQ(horizon.size(), 1u) << c.pitch << " " << c.bank;
    expect_device(horizon[0], fine_dev(-149, H, c.bank), 0);
    expect_device(horizon[0], fine_dev(149, H, c.bank), 1);
    EXPECT_EQ(horizon[0]->pen.color, kWhite);
    EXPECT_FLOAT_EQ(horizon[0]->pen.width, static_cast<float>(2 * kFy));
    // The 10-degree line above the horizon and its two labels, 41 units up.
    const double yu = H - 41.0;
    ASSERT_EQ(fine_lines_from(-25, yu).size(), 1u);
    auto tens = texts("10");
    ASSERT_EQ(tens.size(), 4u);
    expect_device(tens[0], fine_dev(30, yu - 8, c.bank));
    expect_device(tens[1], fine_dev(-50, yu - 8, c.bank));
    expect_device(tens[2], fine_dev(30, H + 41.0 - 8, c.bank));
    // The 5-degree line and its short mark 8 units below it.
    ASSERT_EQ(fine_lines_from(-15, H - 20.5).size(), 1u);
    ASSERT_EQ(fine_lines_from(-10, H - 20.5 + 8).size(), 1u);
  }
}

TEST_F(A320Eadi, OnTheGroundOnlyTheUpperLadderIsDrawn) {
  sim_.set_token_raw(60, 1);
  draw_a320();
  EXPECT_EQ(texts("10").size(), 2u);
  EXPECT_TRUE(fine_lines_from(-10, 8 - 20.5).empty());  // no short marks
  EXPECT_TRUE(fine_lines_from(-25, 41).empty());        // nothing below the horizon
  // Nose down, the top of the ladder comes into the sphere, and still nothing below.
  pitch_angle = -85.0;
  draw_a320();
  EXPECT_EQ(texts("90").size(), 2u);
  EXPECT_TRUE(texts("10").empty());
  pitch_angle = 0.0;
  sim_.set_token_raw(60, 0);
  draw_a320();
  EXPECT_EQ(texts("10").size(), 4u);
}

// Rungs that can show in the sphere (radius 104; labels and marks reach 20 units from a rung)
// are drawn at every pitch and bank; those far beyond it are left out.
TEST_F(A320Eadi, RungsAreDrawnWhereverTheSphereCanShowThem) {
  expect_ladder_where_it_can_show(
      [&](double pitch, double bank) {
        pitch_angle = pitch;
        bank_angle = bank;
        draw_a320();
      },
      [](double pitch) { return -4.1 * pitch; }, 4.1, 124.0, 150.0,
      [&](int d) {
        int n = 0;  // the ladder's labels: the texts of 15 design units in the fine frame
        for (const gp::DrawRecord* r : texts(std::to_string(d)))
          if (std::fabs(r->font.size - 15.0 * kFx) < 1e-3) ++n;
        return n;
      },
      {0.0, 40.0, -150.0});
}

TEST_F(A320Eadi, MasksCoverTheLadderBeyondEightyUnits) {
  draw_a320();
  const auto sky = fills(gp::RecordKind::FillRectangle, 0xFF29A5C9u);
  ASSERT_EQ(sky.size(), 1u);
  expect_device(sky[0], fine_dev(-80, -120));
  expect_device(sky[0], fine_dev(80, -80), 2, 0.05);
  const auto ground = fills(gp::RecordKind::FillRectangle, 0xFF9B6735u);
  ASSERT_EQ(ground.size(), 1u);
  expect_device(ground[0], fine_dev(-80, 80));
}

TEST_F(A320Eadi, RadioAltitudeInTheSphere) {
  radio_altitude = 2500.0;
  draw_a320();
  const gp::DrawRecord* ra = text("2500");
  ASSERT_NE(ra, nullptr);
  EXPECT_EQ(ra->color, kAmber);
  expect_device(ra, fine_dev(-20, 80));
  for (double v : {2501.0, 0.0}) {
    radio_altitude = v;
    draw_a320();
    EXPECT_TRUE(texts_in(-30, 10, 70, 90).empty()) << v;
  }
}

TEST_F(A320Eadi, FlightDirectorBarsGlideToTheCommandWhileOn) {
  sim_.set_token_raw(792, 1);
  fd_bank_command = 10.7;
  fd_pitch_command = 5.0;
  pitch_angle = 2.0;
  for (int i = 0; i < 30; ++i) draw_a320();
  EXPECT_NEAR(fd_bank_bar, -9.9, 1e-9);
  draw_a320();
  EXPECT_DOUBLE_EQ(fd_bank_bar, -10.0);
  EXPECT_DOUBLE_EQ(fd_pitch_bar, 3.0);  // 31 steps of 0.11 reach the target of 5 - 2
  // Green bars: vertical at trunc(-10 x 1.8) = -18, horizontal at trunc(3 x 1.8) = 5.
  const auto bars = lines_of(kGreen, 2);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_FLOAT_EQ(bars[0]->device[0].X, 149.0f - 18.0f);
  EXPECT_FLOAT_EQ(bars[0]->device[0].Y, 155.0f - 33.0f);
  EXPECT_FLOAT_EQ(bars[1]->device[0].Y, 155.0f + 5.0f);
  EXPECT_TRUE(text("1FD") != nullptr);

  // Off: the bars stay where they are and are not drawn.
  sim_.set_token_raw(792, 0);
  fd_bank_command = -20.0;
  draw_a320();
  EXPECT_DOUBLE_EQ(fd_bank_bar, -10.0);
  EXPECT_TRUE(lines_of(kGreen, 2).empty());
  EXPECT_EQ(text("1FD"), nullptr);
}

TEST_F(A320Eadi, AircraftSymbolByDualCueSetting) {
  eadi_dual_cue = 0;
  draw_a320();
  EXPECT_EQ(strokes(gp::RecordKind::DrawPolygon, kAmber).size(), 3u);
  eadi_dual_cue = 99;
  draw_a320();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawPolygon, kAmber).empty());
  const auto chevron = strokes(gp::RecordKind::DrawPolygon, kWhite);
  ASSERT_EQ(chevron.size(), 1u);
  EXPECT_FLOAT_EQ(chevron[0]->device[1].X, 149.0f + 40.0f);
}

TEST_F(A320Eadi, FlightPathVectorFlashesAtItsLimits) {
  disp_fpv = 1;
  ground_speed = 240.0;
  drift_angle = 2.0;
  sim_.set_token(65, 1200.0);  // ft/min: y = trunc(-2.4 x 1200 / 240) = -12
  fms_frame_counter = 10;
  draw_a320();
  auto circles = strokes(gp::RecordKind::DrawEllipse, kWhite);
  // The four glideslope dots are white ellipses too; the vector is the 12 x 12 one.
  const gp::DrawRecord* fpv = nullptr;
  for (auto* r : circles)
    if (r->args.size() >= 4 && r->args[2] == 12) fpv = r;
  ASSERT_NE(fpv, nullptr);
  EXPECT_FLOAT_EQ(fpv->device[0].X, 149.0f + 8 - 6);
  EXPECT_FLOAT_EQ(fpv->device[0].Y, 155.0f - 12 - 6);
  // Drift 30 gives x 120, held at 83: shown only on frames 0..7.
  drift_angle = 30.0;
  draw_a320();
  fpv = nullptr;
  for (auto* r : strokes(gp::RecordKind::DrawEllipse, kWhite))
    if (r->args.size() >= 4 && r->args[2] == 12) fpv = r;
  EXPECT_EQ(fpv, nullptr);
  fms_frame_counter = 7;
  draw_a320();
  for (auto* r : strokes(gp::RecordKind::DrawEllipse, kWhite))
    if (r->args.size() >= 4 && r->args[2] == 12) fpv = r;
  ASSERT_NE(fpv, nullptr);
  EXPECT_FLOAT_EQ(fpv->device[0].X, 149.0f + 83 - 6);
}

TEST_F(A320Eadi, DeviationDiamonds) {
  sim_.set_token_integer(46, 0xC0);
  sim_.set_token_raw(49, 1);
  nav1_glideslope_deviation = 127.0;
  nav1_course_deviation = -127.0;
  draw_a320();
  const auto diamonds = strokes(gp::RecordKind::DrawLines, kMagenta);
  ASSERT_EQ(diamonds.size(), 2u);
  // g = trunc(127 / 1.8142857 + 6) = 76; l = trunc(-127 / 1.8142857 - 6) = -76.
  EXPECT_FLOAT_EQ(diamonds[0]->device[0].Y, 155.0f + 76);
  EXPECT_FLOAT_EQ(diamonds[1]->device[0].X, 149.0f - 76);
  // Not a localizer: no localizer scale; the glideslope dots follow their own flag.
  sim_.set_token_integer(46, 0x40);
  draw_a320();
  EXPECT_EQ(strokes(gp::RecordKind::DrawLines, kMagenta).size(), 1u);
}

TEST_F(A320Eadi, SpeedTapeLabelsFollowTheAirspeed) {
  indicated_airspeed = 250.4;
  draw_a320();
  for (int s : {200, 220, 240, 260, 280}) {
    const gp::DrawRecord* r = text(format_label(8, "%03d", s));
    ASSERT_NE(r, nullptr) << s;
    expect_device(r, fine_dev(-149, (250 - s + 0.4) * 2.53 - 8));
  }
  EXPECT_EQ(text("300"), nullptr);
  EXPECT_EQ(text("180"), nullptr);
  // Below 30 knots the scale is held at 30 (plus the fraction); nothing below 40.
  indicated_airspeed = 12.25;
  draw_a320();
  const gp::DrawRecord* r = text("060");
  ASSERT_NE(r, nullptr);
  expect_device(r, fine_dev(-149, (30 - 60 + 0.25) * 2.53 - 8));
  EXPECT_NE(text("040"), nullptr);
  EXPECT_EQ(text("020"), nullptr);
}

TEST_F(A320Eadi, SpeedBandsOnlyAboveTwoHundredFeet) {
  indicated_airspeed = 200.0;  // max speed reads 0: becomes IAS - 70 = 130
  sim_.set_token_raw(63, 0);
  radio_altitude = 1000.0;
  draw_a320();
  const auto red = strokes(gp::RecordKind::DrawLine, kRed);
  // k = trunc((200 + 70 - 130) / 3) = 46 dashes and the joining line; the first dash at y0 = 177.
  ASSERT_EQ(red.size(), 47u);
  expect_device(red[0], fine_dev(-108, 177.0 ));
  radio_altitude = 150.0;
  draw_a320();
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kRed).empty());
}

TEST_F(A320Eadi, TakeOffSpeedsFillInV1) {
  vr_speed = 140;
  v1_speed = 0;
  v2_speed = 150;
  indicated_airspeed = 120.0;
  radio_altitude = 10.0;
  draw_a320();
  EXPECT_EQ(v1_speed, 140);
  const gp::DrawRecord* one = text("1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->color, kGreen);
  expect_device(one, fine_dev(-113, -(140 - 120) * 2.53 - 7));
  radio_altitude = 40.0;
  draw_a320();
  EXPECT_EQ(text("1"), nullptr);
  EXPECT_EQ(lines_of(kGreen, 2 * kFx).size(), 2u);  // the V2 marks stay
}

TEST_F(A320Eadi, MachAndSelectedSpeedTexts) {
  struct Case {
    double mach;
    const char* text;
  };
  for (Case c : {Case{0.785, ".785"}, Case{1.05, "1.05"}}) {
    mach_number = c.mach;
    draw_a320();
    const gp::DrawRecord* r = text(c.text);
    ASSERT_NE(r, nullptr) << c.text;
    EXPECT_FLOAT_EQ(r->device[0].X, 149.0f - 150.0f);
    EXPECT_FLOAT_EQ(r->device[0].Y, 155.0f + 120.0f);
  }
  mach_number = 0.39;
  draw_a320();
  EXPECT_TRUE(texts_in(-151, -140, 119, 121).empty());

  indicated_airspeed = 250.0;
  ap_speed_bug = 300.0;
  draw_a320();
  const gp::DrawRecord* r = text(" 300");
  ASSERT_NE(r, nullptr);
  EXPECT_FLOAT_EQ(r->device[0].Y, 155.0f - 119.0f);
  ap_speed_bug = 0.0;
  draw_a320();
  EXPECT_TRUE(texts_in(-151, -140, -120, -118).empty());
}

TEST_F(A320Eadi, AltitudeReadoutAndDrum) {
  struct Case {
    double a;
    const char* big[3];
    double o;
    const char* d;
    const char* next;
    const char* prev;
  };
  for (Case c : {Case{12345, {"1", "2", "3"}, -3, "40", "60", "20"}, Case{12355, {"1", "2", "3"}, 3, "40", "60", "20"},
                 Case{57, {" ", " ", " "}, 4, "40", "60", "20"}, Case{1980, {" ", "1", "9"}, -6, "80", "00", "60"}}) {
    indicated_altitude = c.a;
    draw_a320();
    const double xs[] = {105, 115, 125};
    for (int i = 0; i < 3; ++i) {
      bool found = false;
      for (auto* r : texts(c.big[i])) {
        const Dev d = fine_dev(xs[i], -9);
        if (std::fabs(r->device[0].X - d.x) < 0.02 && std::fabs(r->device[0].Y - d.y) < 0.02) {
          found = true;
          EXPECT_NEAR(r->font.pixel_size, 17 * kFx, 1e-3);
        }
      }
      EXPECT_TRUE(found) << c.a << " digit " << i;
    }
    auto at = [&](const char* s, double y) {
      for (auto* r : texts(s)) {
        const Dev d = fine_dev(137, y);
        if (std::fabs(r->device[0].X - d.x) < 0.02 && std::fabs(r->device[0].Y - d.y) < 0.02) return true;
      }
      return false;
    };
    EXPECT_TRUE(at(c.d, c.o)) << c.a;
    EXPECT_TRUE(at(c.next, c.o - 12)) << c.a;
    EXPECT_TRUE(at(c.prev, c.o + 12)) << c.a;
  }
}

TEST_F(A320Eadi, AltitudeTapeLabelsAndSelectedAltitude) {
  indicated_altitude = 12345.0;
  ap_altitude_bug = 15000.0;
  draw_a320();
  for (int v : {12500, 12000}) {
    const gp::DrawRecord* r = text(format_label(8, "%03.0f", v / 100.0));
    ASSERT_NE(r, nullptr) << v;
    expect_device(r, fine_dev(108, (12345.0 - v) * 0.18 - 8));
  }
  EXPECT_EQ(text("130"), nullptr);
  const gp::DrawRecord* sel = text("15000");
  ASSERT_NE(sel, nullptr);
  EXPECT_FLOAT_EQ(sel->device[0].Y, 155.0f - 119.0f);
  EXPECT_EQ(sel->color, kA320Cyan);
}

TEST_F(A320Eadi, VerticalSpeedPointerAndDigits) {
  struct Case {
    double vs;
    int end_y;
    const char* digits;
  };
  for (Case c : {Case{-150, 8, nullptr}, Case{-2500, 74, "25"}, Case{1500, -64, "15"}, Case{500, -28, "5"},
                 Case{0, 0, nullptr}}) {
    vertical_speed = c.vs;
    draw_a320();
    const gp::DrawRecord* ptr = nullptr;
    for (auto* r : strokes(gp::RecordKind::DrawLine, kGreen))
      if (r->world[0].X == 206) ptr = r;
    ASSERT_NE(ptr, nullptr) << c.vs;
    EXPECT_FLOAT_EQ(ptr->device[1].Y, 155.0f + c.end_y) << c.vs;
    const auto digits = texts_in(155, 157, -100, 100);
    if (c.digits == nullptr) {
      EXPECT_TRUE(digits.empty()) << c.vs;
    } else {
      ASSERT_EQ(digits.size(), 1u) << c.vs;
      EXPECT_EQ(digits[0], c.digits);
    }
  }
}

TEST_F(A320Eadi, HeadingTapeLabelsTrackAndBug) {
  heading_magnetic = 90.0;
  ground_track = 90.0;
  heading_bug = 90.0;
  draw_a320();
  const gp::DrawRecord* nine = text(" 9");
  ASSERT_NE(nine, nullptr);
  expect_device(nine, fine_dev(-10, 138));
  EXPECT_NEAR(nine->font.pixel_size, 15 * kFx, 1e-3);
  const gp::DrawRecord* ten = text_at("10", fine_dev(36 - 8, 140));
  ASSERT_NE(ten, nullptr);
  EXPECT_NEAR(ten->font.pixel_size, 12 * kFx, 1e-3);
  expect_device(text("12"), fine_dev(108 - 8, 138));
  expect_device(text(" 6"), fine_dev(-108 - 10, 138));

  // Across north: heading 359.5, track 0.5: the diamond 3.6 units right, trunc to 3.
  heading_magnetic = 359.5;
  ground_track = 0.5;
  draw_a320();
  const auto green = strokes(gp::RecordKind::DrawLines, kGreen);
  ASSERT_EQ(green.size(), 1u);
  expect_device(green[0], fine_dev(3, 132));

  // The bug 30 degrees right: a readout; exactly 25: the triangle at x = 90.
  heading_magnetic = 10.0;
  heading_bug = 40.0;
  draw_a320();
  EXPECT_NE(text_at("040", fine_dev(68, 118)), nullptr);
  heading_bug = 35.0;
  draw_a320();
  EXPECT_EQ(text_at("035", fine_dev(68, 118)), nullptr);
  const auto tri = strokes(gp::RecordKind::DrawLines, kA320Cyan);
  ASSERT_FALSE(tri.empty());
  expect_device(tri.back(), fine_dev(90, 130));
}

TEST_F(A320Eadi, BarometricSetting) {
  altimeter_setting_mb = 1013.25;
  draw_a320();
  EXPECT_NE(text("STD"), nullptr);
  EXPECT_EQ(text("QNH"), nullptr);
  altimeter_setting_mb = 1013.4;
  altimeter_setting_inhg = 29.92;
  draw_a320();
  EXPECT_EQ(text("STD"), nullptr);
  EXPECT_NE(text("QNH"), nullptr);
  EXPECT_NE(text("1013"), nullptr);
  EXPECT_NE(text("29.92 IN"), nullptr);
}

TEST_F(A320Eadi, FlightModeAnnunciations) {
  struct Case {
    double alt_hold;
    uint32_t vnav;
    double vs_bug;
    int32_t hdg_hold;
    uint32_t lnav;
    double nav1_hold;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {1.0, 0, 150, 0, 0, 0, {"ALT"}},
      {1.0, 0, -1500, 0, 0, 0, {"V/S -1500", "ALT"}},
      {1.0, 0, 1200, 0, 0, 0, {"V/S +1200", "ALT"}},
      {1.0, 1, 0, 0, 0, 0, {"ALT"}},
      {1.0, 1, 800, 0, 0, 0, {"CLB"}},
      {1.0, 1, -800, 0, 0, 0, {"DES"}},
      {0.0, 1, -800, 1, 1, 0, {"NAV"}},
      {0.0, 0, 0, 1, 0, 0, {"HDG"}},
      {0.0, 0, 0, 0, 0, 1.0, {"GPS NAV"}},
  };
  for (const Case& c : cases) {
    ap_altitude_hold = c.alt_hold;
    vnav_engaged = c.vnav;
    ap_vs_bug = c.vs_bug;
    ap_heading_hold = c.hdg_hold;
    lnav_engaged = c.lnav;
    ap_nav1_hold = c.nav1_hold;
    draw_a320();
    // The vertical modes stand at x -80, the lateral ones at 0 and -5.
    std::vector<std::string> shown = texts_in(-81, -79, -156, -126);
    for (const std::string& t : texts_in(-6, 1, -156, -126)) shown.push_back(t);
    EXPECT_EQ(shown, c.shown) << c.vs_bug;
  }
  ap_master = 1.0;
  autothrottle_on = 1.0;
  ap_airspeed_hold = 0.0;
  ap_mach_hold = 1.0;
  draw_a320();
  EXPECT_NE(text("AP1"), nullptr);
  EXPECT_NE(text("A/THR"), nullptr);
  EXPECT_NE(text("MACH"), nullptr);
  EXPECT_EQ(text("SPEED"), nullptr);
}

TEST_F(A320Eadi, IlsDataBlockBelowMachPointFour) {
  sim_.set_token_raw(49, 1);
  sim_.nav1_ident = "ISEA";
  sim_.set_token_integer(24, 0x0830);
  nav1_dme_distance = 12.34;
  mach_number = 0.3;
  draw_a320();
  EXPECT_NE(text("ISEA"), nullptr);
  const gp::DrawRecord* f = text("108.30");
  ASSERT_NE(f, nullptr);
  EXPECT_FLOAT_EQ(f->device[0].Y, 155.0f + 130.0f);
  EXPECT_NE(text("12.3 NM"), nullptr);
  mach_number = 0.45;
  draw_a320();
  EXPECT_EQ(text("ISEA"), nullptr);
  // A station identifier that is not a text reads as none.
  mach_number = 0.3;
  sim_.set_token(47, 5.0);
  draw_a320();
  EXPECT_NE(text("108.30"), nullptr);
  EXPECT_EQ(text("ISEA"), nullptr);
}

TEST_F(A320Eadi, DrawModesAndPower) {
  draw_a320(2);
  EXPECT_NE(text("QNH"), nullptr);  // the A320 draws in every mode
  draw_a320(3);
  EXPECT_NE(text("QNH"), nullptr);
  display_power = 0;
  draw_a320(1);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
  const auto clears = rec_.of_kind(gp::RecordKind::Clear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0]->color, 0x00000000u);
  EXPECT_EQ(surface_->pixel(100, 100), 0u);
  // No device context and an empty surface draw nothing and do not fail.
  draw_a320eadi_display(&state_, nullptr, 318, 310, 1);
  display_power = 1;
  draw_a320(1, 0, 0);
  EXPECT_EQ(rec_.count(gp::RecordKind::DrawString), 0);
}

TEST_F(A320Eadi, AbsurdValuesStayOnTheirScales) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double v : {nan, inf, -inf, 1e300, -1e300, -5000.0, 2e9}) {
    set_flight_inputs(v);
    nav1_glideslope_deviation = v;
    nav1_course_deviation = v;
    draw_a320();
    // The speed labels stay on the tape (the scale follows an airspeed held within 0..999).
    expect_bounded_draw(v, -150, -148, 160, 140);
    // The altitude readout always has its five-character field.
    EXPECT_FALSE(texts_in(136, 138, -40, 40).empty()) << v;
  }
}

}  // namespace
}  // namespace vyr::test

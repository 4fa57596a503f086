// The C-17 MFD's PFD through the recorder at the gauge's size (and at twice it): the sphere and
// its ladder with pitch and bank, the attitude clip, the bank scale, the flight director bars and
// the flight path vector. Positions are design-grid units; the centre C is (122, 110).
#include <cmath>
#include <limits>

#include "frame/aircraft_file.h"
#include "frame/config.h"
#include "tests/mfd/c17pfd_fixture.h"

namespace vyr::test {
namespace {

constexpr double kCx = 122, kCy = 110;

class C17PfdAttitude : public C17Test {
 protected:
  void SetUp() override {
    C17Test::SetUp();
    radio_altitude = 9000.0;
    indicated_airspeed = 250.0;
    indicated_altitude = 10050.0;  // no ladder label among the drum's figures
    pitch_angle = bank_angle = 0.0;
  }
  void draw(int32_t w = 246, int32_t h = 241) {
    render(draw_pfd_c17mfd, 1, w, h);
    fx_ = 16.0 * (w + h) / 246.0;
    fy_ = 16.0 * (w + h) / 241.0;
  }
  // Grid position of a design point relative to C drawn in the fine frame rotated by bank.
  std::pair<double, double> fine(double x, double y, double bank = 0.0) const {
    const double X = std::trunc(x * fx_), Y = std::trunc(y * fy_);
    const double c = std::cos(bank * M_PI / 180.0), s = std::sin(bank * M_PI / 180.0);
    return {kCx + (X * c - Y * s) / fx_, kCy + (X * s + Y * c) / fy_};
  }
  const gp::DrawRecord* fine_line(gp::ARGB colour, double x1, double y1, double x2, double y2, double bank = 0.0) const {
    auto [ax, ay] = fine(x1, y1, bank);
    auto [bx, by] = fine(x2, y2, bank);
    return line_at(colour, ax, ay, bx, by, 0.02);
  }
  // Grid position of a point relative to C turned by angle degrees in the centre frame.
  static std::pair<double, double> turned(double x, double y, double angle) {
    const double c = std::cos(angle * M_PI / 180.0), s = std::sin(angle * M_PI / 180.0);
    return {kCx + x * c - y * s, kCy + x * s + y * c};
  }
  size_t index_of(const gp::DrawRecord* r) const {
    for (size_t i = 0; i < rec_.records.size(); ++i)
      if (&rec_.records[i] == r) return i;
    return SIZE_MAX;
  }
  double fx_ = 1, fy_ = 1;
};

TEST_F(C17PfdAttitude, HorizonAndLadderFollowPitchAndBank) {
  struct Case {
    double pitch, bank;
  };
  // The real size, twice it, and a wider surface, where the fine frame's two axes differ more.
  for (auto [w, h] : {std::pair{246, 241}, {492, 482}, {330, 241}}) {
    for (Case c : {Case{0, 0}, Case{-10, 0}, Case{5, 30}, Case{-3, -45}, Case{12.5, 179}}) {
      pitch_angle = c.pitch;
      bank_angle = c.bank;
      draw(w, h);
      SCOPED_TRACE(::testing::Message() << w << " pitch " << c.pitch << " bank " << c.bank);
      const double H = -4.5 * c.pitch;
      const gp::DrawRecord* horizon = fine_line(kWhite, -kCx, H, kCx, H, c.bank);
      ASSERT_NE(horizon, nullptr);
      EXPECT_NEAR(horizon->pen.width, 1.5 * fy_, 1e-3);
      // The 10-degree lines: ticks towards the horizon, bars inwards, labels outside.
      EXPECT_NE(fine_line(kWhite, -48, H - 45, -48, H - 37, c.bank), nullptr);
      EXPECT_NE(fine_line(kWhite, 20, H - 45, 48, H - 45, c.bank), nullptr);
      EXPECT_NE(fine_line(kWhite, 48, H + 45, 48, H + 37, c.bank), nullptr);
      // 15 degrees: short, not bent (the line of the two nearer the centre).
      const double y15 = std::fabs(H - 67.5) < std::fabs(H + 67.5) ? H - 67.5 : H + 67.5;
      EXPECT_NE(fine_line(kWhite, -40, y15, -20, y15, c.bank), nullptr);
      const auto tens = texts("10");
      ASSERT_EQ(tens.size(), 4u);
      const double cb = std::cos(c.bank * M_PI / 180), sb = std::sin(c.bank * M_PI / 180);
      const double lx = 50 * fx_, ly = (H - 45 - 6) * fy_;  // unrounded layout point
      EXPECT_NEAR(gx(tens[0]), kCx + (lx * cb - ly * sb) / fx_, 0.02);
      EXPECT_NEAR(gy(tens[0]), kCy + (lx * sb + ly * cb) / fy_, 0.02);
      EXPECT_TRUE(texts("95").empty());
    }
  }
}

TEST_F(C17PfdAttitude, LinesOfThirtyDegreesAndMoreBendTowardsTheHorizon) {
  // Drawn where each line comes to the centre: the 30-degree line above the horizon at pitch
  // -30, the one below it at pitch 30.
  for (double bank : {0.0, 30.0}) {
    bank_angle = bank;
    pitch_angle = -30.0;
    draw();
    double H = -4.5 * pitch_angle;
    EXPECT_NE(fine_line(kWhite, -30, H - 135, -20, H - 120, bank), nullptr) << bank;
    pitch_angle = 30.0;
    draw();
    H = -4.5 * pitch_angle;
    EXPECT_NE(fine_line(kWhite, 30, H + 135, 20, H + 120, bank), nullptr) << bank;
  }
}

// Lines that can show in the sphere (radius 80; a line's ticks, bends and labels reach 20 units
// from it) are drawn at every pitch and bank; those far beyond it are left out.
TEST_F(C17PfdAttitude, LadderLinesAreDrawnWhereverTheSphereCanShowThem) {
  expect_ladder_where_it_can_show(
      [&](double pitch, double bank) {
        pitch_angle = pitch;
        bank_angle = bank;
        draw();
        EXPECT_TRUE(texts("95").empty());  // the ladder ends at 90 degrees
      },
      [](double pitch) { return -4.5 * pitch; }, 4.5, 100.0, 120.0,
      [&](int d) {
        int n = 0;  // the ladder's labels, the only texts of 11 design units in the fine frame
        for (const gp::DrawRecord* r : texts(std::to_string(d)))
          if (std::fabs(r->font.size - 11.0 * fx_) < 1e-3) ++n;
        return n;
      },
      {0.0, 50.0, -135.0});
}

TEST_F(C17PfdAttitude, LinesBelowTheHorizonAreDashedWithAThinLeftTickWhenLabelled) {
  draw();
  const gp::DrawRecord* bar = fine_line(kWhite, -48, 45, -20, 45);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->pen.dash, gp::DashStyleDash);
  EXPECT_NEAR(bar->pen.width, 1.5 * fx_, 1e-3);
  const gp::DrawRecord* thin = fine_line(kWhite, -48, 45, -48, 37);
  ASSERT_NE(thin, nullptr);
  EXPECT_NEAR(thin->pen.width, 1.0 * fx_, 1e-3);
  EXPECT_EQ(thin->pen.dash, gp::DashStyleSolid);
  const gp::DrawRecord* right = fine_line(kWhite, 48, 45, 48, 37);
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR(right->pen.width, 1.5 * fy_, 1e-3);
  const gp::DrawRecord* above = fine_line(kWhite, -48, -45, -20, -45);
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(above->pen.dash, gp::DashStyleSolid);
}

TEST_F(C17PfdAttitude, SkyAndGroundInsideTheFlattenedCircle) {
  pitch_angle = 4.0;
  draw();
  const auto sky = fills(gp::RecordKind::FillPolygon, 0xFF028AAFu);
  const auto ground = fills(gp::RecordKind::FillPolygon, 0xFF834909u);
  ASSERT_EQ(sky.size(), 1u);
  ASSERT_EQ(ground.size(), 1u);
  auto [x, y] = fine(278, -18);
  EXPECT_NEAR(gx(sky[0], 2), x, 0.02);
  EXPECT_NEAR(gy(sky[0], 2), y, 0.02);
  // The clip is set before the sphere and reset before the fixed symbols; the warning is inside.
  radio_altitude = 1500;
  vertical_speed = -5000;
  draw();
  // The sky and the ground go through the circle's pixels as boxes, the rest through the circle.
  const auto clips = of(gp::RecordKind::SetClipPath);
  ASSERT_GE(clips.size(), 2u);
  const gp::DrawRecord* boxes = clips[0];
  const gp::DrawRecord* clip = clips[1];
  EXPECT_NEAR(gx(clip, 0), kCx - 80 * std::cos(M_PI / 6), 0.05);  // the arc starts at 210 degrees
  EXPECT_NEAR(gy(clip, 0), kCy - 40, 0.05);
  double min_x = 1e9, max_x = -1e9, min_y = 1e9, max_y = -1e9;
  for (const gp::PointF& p : clip->device) {
    min_x = std::min<double>(min_x, p.X), max_x = std::max<double>(max_x, p.X);
    min_y = std::min<double>(min_y, p.Y), max_y = std::max<double>(max_y, p.Y);
  }
  EXPECT_NEAR(min_x, kCx - 69.3, 0.1);
  EXPECT_NEAR(max_x, kCx + 69.3, 0.1);
  EXPECT_NEAR(min_y, kCy - 80, 0.1);
  EXPECT_NEAR(max_y, kCy + 80, 0.1);
  const size_t set = index_of(clip);
  const size_t reset = index_of(of(gp::RecordKind::ResetClip)[0]);
  const gp::DrawRecord* warning = rec_.find_text("TERRAIN");
  ASSERT_NE(warning, nullptr);
  EXPECT_LT(index_of(boxes), index_of(fills(gp::RecordKind::FillPolygon, 0xFF028AAFu)[0]));
  EXPECT_GT(set, index_of(fills(gp::RecordKind::FillPolygon, 0xFF834909u)[0]));
  EXPECT_LT(set, index_of(fine_line(kWhite, -kCx, -4.5 * pitch_angle, kCx, -4.5 * pitch_angle)));
  EXPECT_LT(index_of(warning), reset);
  EXPECT_GT(index_of(line_at(kWhite, kCx, kCy + 1, kCx - 5, kCy + 7)), reset);
  // It ends without a clip.
  const gp::DrawRecord* last_clip = nullptr;
  for (const gp::DrawRecord& r : rec_.records)
    if (r.kind == gp::RecordKind::ResetClip || r.kind == gp::RecordKind::SetClipPath) last_clip = &r;
  EXPECT_EQ(last_clip->kind, gp::RecordKind::ResetClip);
}

TEST_F(C17PfdAttitude, BankPointerAndSlipBarTurnTheScaleAndSymbolStay) {
  bank_angle = 30.0;
  sim_.set_token_raw(69, 15.875 * 8);  // the ball 8 units right
  draw();
  const auto pointers = strokes(gp::RecordKind::DrawLines, kWhite);
  const gp::DrawRecord* pointer = nullptr;
  for (const gp::DrawRecord* r : pointers)
    if (r->world.size() == 4 && r->world[1].Y == -72.0f) pointer = r;
  ASSERT_NE(pointer, nullptr);
  auto [px, py] = turned(0, -80, 30);
  EXPECT_NEAR(gx(pointer), px, 0.02);
  EXPECT_NEAR(gy(pointer), py, 0.02);
  const auto slip = fills(gp::RecordKind::FillRectangle, kWhite);
  ASSERT_EQ(slip.size(), 1u);
  auto [sx, sy] = turned(3, -72, 30);
  EXPECT_NEAR(gx(slip[0]), sx, 0.02);
  EXPECT_NEAR(gy(slip[0]), sy, 0.02);
  // The scale: long ticks at 30 and 60, short at 10, 20 and 45, the zero mark a triangle.
  for (int a : {-60, -30, 30, 60}) {
    auto [x1, y1] = turned(0, -80, a);
    auto [x2, y2] = turned(0, -90, a);
    EXPECT_NE(line_at(kWhite, x1, y1, x2, y2, 0.02), nullptr) << a;
  }
  for (int a : {-45, -20, -10, 10, 20, 45}) {
    auto [x1, y1] = turned(0, -80, a);
    auto [x2, y2] = turned(0, -85, a);
    EXPECT_NE(line_at(kWhite, x1, y1, x2, y2, 0.02), nullptr) << a;
  }
  // The aircraft symbol does not turn.
  EXPECT_NE(line_at(kWhite, kCx + 10, kCy, kCx + 15, kCy), nullptr);
  EXPECT_NE(line_at(kWhite, kCx - 5, kCy + 7, kCx - 10, kCy), nullptr);
}

TEST_F(C17PfdAttitude, FlightDirectorBarsStepTowardsTheirTargets) {
  sim_.set_token_raw(792, 1);
  struct Case {
    double bank_cmd, bank, pitch_cmd, pitch;
    double bar0_bank, bar0_pitch;
    int frames;
    double bank_bar, pitch_bar;
  };
  const Case cases[] = {
      // 40 degrees away: the target is held at 25, reached at 0.33 per frame.
      {40, 0, 0, 0, 0, 0, 3, -0.99, 0},
      {-40, 0, 0, 0, 0, 0, 3, 0.99, 0},
      {40, 0, 0, 0, -24.9, 0, 1, -25, 0},
      // Pitch: command 5 and pitch 2 have different signs after negation: target 5 - 2 = 3.
      {0, 0, 5, 2, 0, 0, 2, 0, 0.22},
      {0, 0, -5, -2, 0, 0, 1, 0, -0.11},
      {0, 0, 5, 2, 0, 2.95, 1, 0, 3},
  };
  for (const Case& c : cases) {
    fd_bank_command = c.bank_cmd;
    bank_angle = c.bank;
    fd_pitch_command = c.pitch_cmd;
    pitch_angle = c.pitch;
    fd_bank_bar = c.bar0_bank;
    fd_pitch_bar = c.bar0_pitch;
    for (int i = 0; i < c.frames; ++i) draw();
    SCOPED_TRACE(::testing::Message() << c.bank_cmd << " " << c.pitch_cmd << " " << c.pitch);
    EXPECT_NEAR(fd_bank_bar, c.bank_bar, 1e-9);
    EXPECT_NEAR(fd_pitch_bar, c.pitch_bar, 1e-9);
    const auto bars = strokes(gp::RecordKind::DrawLine, kMagenta);
    ASSERT_EQ(bars.size(), 2u);
    const double x = std::trunc(2.28 * c.bank_bar), y = std::trunc(2.28 * c.pitch_bar);
    EXPECT_NE(line_at(kMagenta, kCx + x, kCy - 50, kCx + x, kCy + 50), nullptr);
    EXPECT_NE(line_at(kMagenta, kCx - 50, kCy + y, kCx + 50, kCy + y), nullptr);
    EXPECT_EQ(bars[0]->pen.width, 3.0f);
  }
  // Switched off, the bars stay where they were and are not drawn.
  sim_.set_token_raw(792, 0);
  fd_bank_command = 40;
  fd_bank_bar = 7.0;
  draw();
  EXPECT_EQ(fd_bank_bar, 7.0);
  EXPECT_TRUE(strokes(gp::RecordKind::DrawLine, kMagenta).empty());
}

TEST_F(C17PfdAttitude, FlightPathVectorAndItsFlashing) {
  disp_fpv = 1;
  struct Case {
    double vs, gs, drift;
    uint32_t frame;
    bool drawn;
    double x, y;
  };
  const Case cases[] = {
      {1000, 300, 0, 10, true, 0, -9},          // trunc(-4.5 * 200 / 100)
      {-4000, 180, 2, 10, false, 0, 0},         // 60 below C: outside, and frame 10 is dark
      {-4000, 180, 2, 7, true, 9, 60},
      {-4000, 180, 2, 8, false, 0, 0},
      {0, 60, 0, 0, false, 0, 0},               // 60 knots exactly: none
      {0, 61, 13, 12, false, 0, 0},             // drift 58.5 units: off to the side
      {0, 61, 12, 12, true, 54, 0},
  };
  for (const Case& c : cases) {
    vertical_speed = c.vs;
    ground_speed = c.gs;
    drift_angle = c.drift;
    fms_frame_counter = c.frame;
    draw();
    SCOPED_TRACE(::testing::Message() << c.vs << " " << c.gs << " " << c.drift << " frame " << c.frame);
    const gp::DrawRecord* circle = nullptr;
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawEllipse, kWhite))
      if (r->pen.width == 2.0f && std::fabs(gx(r, 2) - gx(r) - 12) < 0.01) circle = r;
    if (!c.drawn) {
      EXPECT_EQ(circle, nullptr);
      continue;
    }
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(gx(circle), kCx + c.x - 6, 0.01);
    EXPECT_NEAR(gy(circle), kCy + c.y - 6, 0.01);
    EXPECT_NE(line_at(kWhite, kCx + c.x + 6, kCy + c.y, kCx + c.x + 12, kCy + c.y), nullptr);
  }
  disp_fpv = 0;
  vertical_speed = 1000;
  ground_speed = 300;
  draw();
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawEllipse, kWhite))
    EXPECT_NE(std::lround(gx(r, 2) - gx(r)), 12);
}

TEST_F(C17PfdAttitude, AbsurdValuesDrawWithinBounds) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  sim_.set_token_raw(792, 1);
  disp_fpv = 1;
  disp_c17_spd_trend = 1;
  ap_master = ap_airspeed_hold = ap_altitude_hold = 1.0;
  for (double v : {nan, inf, -inf, 1e300}) {
    pitch_angle = bank_angle = indicated_airspeed = indicated_altitude = vertical_speed = v;
    ground_speed = drift_angle = heading_magnetic = heading_bug = nav1_obs = v;
    fd_bank_command = fd_pitch_command = airspeed_trend = ap_speed_bug = ap_altitude_bug = v;
    nav1_course_deviation = nav1_glideslope_deviation = radio_altitude = v;
    fd_bank_bar = fd_pitch_bar = v;
    for (uint32_t t : {64u, 69u, 351u, 31u, 354u}) sim_.set_token_raw(t, v);
    draw();
    EXPECT_TRUE(rec_.failures().empty()) << v << "\n" << dump();
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawString)) EXPECT_LE(r->text.size(), 16u) << r->text;
    EXPECT_TRUE(std::isfinite(fd_bank_bar) && std::isfinite(fd_pitch_bar));
  }
}

}  // namespace
}  // namespace vyr::test

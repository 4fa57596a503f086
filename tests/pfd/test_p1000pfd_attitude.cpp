// P1000 PFD attitude sphere and flight directors: horizon, ladder, sky pointer, radio altitude,
// glideslope pointer, and the bars gliding towards their limited targets.
#include <cmath>

#include "display/label_text.h"
#include "frame/sim_readers.h"
#include "tests/pfd/p1000pfd_fixture.h"

namespace vyr::test {
namespace {

class P1000Attitude : public P1000Pfd {
 protected:
  // The white sky pointer's tip, 60 above the sphere centre in the frame turned by the bank.
  bool sky_pointer(double bank = 0.0) const {
    const double r = bank * 3.14159265358979323846 / 180.0;
    const double x = 134 + 60 * std::sin(r), y = 86 - 60 * std::cos(r);
    for (const gp::DrawRecord* f : fills(gp::RecordKind::FillPolygon, kP1000pfdWhite)) {
      if (std::fabs(f->device[0].X - x) < 0.01 && std::fabs(f->device[0].Y - y) < 0.01) return true;
    }
    return false;
  }
};

TEST_F(P1000Attitude, LevelAttitudeHorizonAndLadder) {
  pitch_angle = 0.0;
  bank_angle = 0.0;
  radio_altitude = 9000.0;
  draw();
  bool horizon = false;
  for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, kP1000pfdWhite)) {
    horizon = horizon || (r->device[0].X == 0 && r->device[0].Y == 86 && r->device[1].X == 268 && r->device[1].Y == 86);
  }
  EXPECT_TRUE(horizon);
  int tens = 0, twenties = 0;
  for (const gp::DrawRecord& r : rec_.records) {
    if (r.kind != gp::RecordKind::DrawString || r.color != kP1000pfdWhite) continue;
    tens += r.text == "10";
    twenties += r.text == "20";
  }
  EXPECT_EQ(tens, 4);  // above and below, both sides
  EXPECT_GE(twenties, 4);
  EXPECT_TRUE(sky_pointer());
  EXPECT_EQ(text(format_label(8, "%4.0f", 9000.0)), nullptr);
}

TEST_F(P1000Attitude, SteepBankHidesTheSkyPointer) {
  bank_angle = 61.0;
  draw();
  EXPECT_TRUE(sky_pointer(61.0));
  bank_angle = 70.0;
  draw();
  EXPECT_FALSE(sky_pointer(70.0));
}

TEST_F(P1000Attitude, GlideslopePointerAndRadioAltitude) {
  nav1_glideslope_deviation = 63.0;
  radio_altitude = 420.0;
  draw();
  const gp::DrawRecord* pointer = nullptr;
  for (const gp::DrawRecord* r : fills(gp::RecordKind::FillPolygon, kP1000pfdGreen)) {
    if (std::fabs(r->device[0].X - (134 + 60)) < 0.01) pointer = r;
  }
  ASSERT_NE(pointer, nullptr);
  EXPECT_NEAR(pointer->device[0].Y, 86 + 14, 0.01);
  EXPECT_NE(text(" 420"), nullptr);
  // On an incremental frame with the needle still, the scale is not erased.
  settle();
  display_refresh_tick = 10;
  draw();
  EXPECT_FALSE(erased(59, -35, 9, 70));
  // A moved needle erases and draws the scale again.
  nav1_glideslope_deviation = 20.0;
  draw();
  EXPECT_TRUE(erased(59, -35, 9, 70));
}

class P1000FlightDirector : public P1000Pfd {
 protected:
  void SetUp() override {
    P1000Pfd::SetUp();
    sim_.set_token_raw(792, 1);
    fd_bank_bar = 0.0;
    fd_pitch_bar = 0.0;
  }
};

TEST_F(P1000FlightDirector, OffDrawsOnlyTheSymbolAndKeepsTheBars) {
  sim_.set_token_raw(792, 0);
  fd_bank_bar = 3.0;
  fd_bank_command = 20.0;
  draw();
  EXPECT_EQ(fd_bank_bar, 3.0);
  EXPECT_TRUE(fills(gp::RecordKind::FillPolygon, kP1000pfdPink).empty());
  EXPECT_EQ(strokes(gp::RecordKind::DrawPolygon, kP1000pfdAmber).size(), 3u);  // delta and two wing bars
}

TEST_F(P1000FlightDirector, BankBarGlidesToItsLimitedTarget) {
  fd_bank_command = 40.0;
  bank_angle = 0.0;
  int frames = 0;
  while (fd_bank_bar != -25.0 && frames < 200) {
    display_refresh_tick = 10;
    draw();
    ++frames;
  }
  EXPECT_EQ(fd_bank_bar, -25.0);
  EXPECT_EQ(frames, 76);
}

TEST_F(P1000FlightDirector, PitchTargetsOfBothVariants) {
  // Variant 2 limits its target to 20.
  p1000pfd_fd_mode = 2;
  pitch_angle = 0.0;
  fd_pitch_command = 35.0;
  for (int i = 0; i < 400; ++i) draw();
  EXPECT_NEAR(fd_pitch_bar, 20.0, 1e-9);
  // Mixed signs give the sum: A 5, P -5 is a target of 0.
  p1000pfd_fd_mode = 1;
  pitch_angle = 5.0;
  fd_pitch_command = -5.0;
  for (int i = 0; i < 400; ++i) draw();
  EXPECT_NEAR(fd_pitch_bar, 0.0, 1e-9);
  const auto bar = fills(gp::RecordKind::FillPolygon, kP1000pfdPink);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_NEAR(bar[0]->device[0].Y, 86 - 1, 0.01);
}

}  // namespace
}  // namespace vyr::test

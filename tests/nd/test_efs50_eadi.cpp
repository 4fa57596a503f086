// The EFS 50 EADI drawn through the recorder.
#include <gtest/gtest.h>

#include "guidance/tick_actions.h"
#include "pfd/pfd_state.h"
#include "tests/nd/efs50_fixture.h"
#include "tests/support/temp_sim.h"

namespace vyr::test {
namespace {

using gp::RecordKind;

// The attitude, autopilot and flight director values are globals that outlive a test, so SetUp
// gives them neutral values after the base fixture has run, and each test changes what it checks.
class Efs50Eadi : public Efs50 {
 protected:
  void SetUp() override {
    Efs50::SetUp();
    pitch_angle = 0.0;
    bank_angle = 0.0;
    lnav_engaged = 0;
    expand_eadi = 0;
    expand_eadi_lnav = 0;
    eadi_dual_cue = 0;
    eadi_hdg_tape = 0;
    radio_altitude = 5000.0;
    ap_master = 0.0;
    ap_speed_bug = 0.0;
    indicated_airspeed = 250.0;
    fd_bank_bar = 0.0;
    fd_pitch_bar = 0.0;
  }
  void draw_eadi(uint32_t mode = 1) {
    surface_ = std::make_unique<gp::PixelSurface>(266, 230);
    // Cleared before the recorder is attached, so counts and records[0] refer to the latest draw
    // alone. Record pointers taken from an earlier draw must not be used after this.
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_efs50eadi_display(&state_, surface_->hdc(), 266, 230, mode);
  }
};

TEST_F(Efs50Eadi, HorizonAndLadderAtPitchTen) {
  pitch_angle = 10.0;
  draw_eadi();
  const auto horizon = strokes(RecordKind::DrawLine, kWhite);
  const gp::DrawRecord* h = nullptr;
  for (const gp::DrawRecord* r : horizon) {
    if (std::fabs(r->world[0].X + 99.5) < 1e-3) h = r;
  }
  ASSERT_NE(h, nullptr);
  EXPECT_NEAR(h->device[0].Y, 114 - 38, 1e-3);
  // Zero rung 30 above the centre, 8 below the horizon.
  bool zero = false;
  // Ladder and horizon move at different rates: pitch 10 puts the horizon at device Y 76 and the
  // zero rung at 84, so the rung is matched by its ends and its height.
  for (const gp::DrawRecord* r : strokes(RecordKind::DrawLine, kWhite)) {
    zero |= r->world[0].X == -30 && r->world[1].X == 30 && std::fabs(r->device[0].Y - (114 - 30)) < 1e-3;
  }
  EXPECT_TRUE(zero);
  EXPECT_EQ(rec_.records[0].kind, RecordKind::CreateGraphics);
}

// Rungs that can show in the ladder's circle (radius 75; labels reach 20 units from a rung) are
// drawn at every pitch and bank; those far beyond it are left out.
TEST_F(Efs50Eadi, RungsAreDrawnWhereverTheCircleCanShowThem) {
  // The expected ladder offset truncates toward zero: pitch 2.5 gives -7.5, then -7.
  expect_ladder_where_it_can_show(
      [&](double pitch, double bank) {
        pitch_angle = pitch;
        bank_angle = bank;
        draw_eadi();
      },
      [](double pitch) { return std::trunc(-3.0 * pitch); }, 3.0, 95.0, 125.0,
      [&](int d) {
        int n = 0;  // the ladder's labels, laid out at 30 and -55
        for (const gp::DrawRecord* r : texts(std::to_string(d)))
          if (r->world[0].X == 30.0f || r->world[0].X == -55.0f) ++n;
        return n;
      },
      {0.0, 45.0, -120.0});
}

TEST_F(Efs50Eadi, FlightDirectorSteps) {
  sim_.set_token(792, 1.0);
  fd_bank_command = 10.0;
  draw_eadi();
  EXPECT_NEAR(fd_bank_bar, -0.33, 1e-12);
  // A draw moves the bar at most 0.33 toward the negated command. A full step from -9.8 would
  // reach -10.13, so the exact -10 shows that the last step is shortened.
  fd_bank_bar = -9.8;
  draw_eadi();
  EXPECT_DOUBLE_EQ(fd_bank_bar, -10.0);
  fd_bank_command = 80.0;  // limited to 25
  // Going from -10 to -25 takes 46 steps of 0.33, so 200 draws also show that the bar stops at the
  // limit.
  for (int i = 0; i < 200; ++i) draw_eadi();
  EXPECT_DOUBLE_EQ(fd_bank_bar, -25.0);
  sim_.set_token(792, 0.0);
  draw_eadi();
  EXPECT_DOUBLE_EQ(fd_bank_bar, -25.0);  // kept while off
}

TEST_F(Efs50Eadi, RadioAltitudeSpeedAndMarkers) {
  for (const auto& [ra, shown] : {std::pair{2500.0, true}, {2501.0, false}, {-20.0, true}, {-21.0, false}}) {
    radio_altitude = ra;
    draw_eadi();
    EXPECT_EQ(text("RA") != nullptr, shown) << ra;
  }
  ap_speed_bug = 270.0;
  draw_eadi();
  expect_text_at(text("A"), 129 - 124, 114 + 28);
  sim_.set_token(354, 2.0);
  draw_eadi();
  EXPECT_NE(text("MM"), nullptr);
  EXPECT_EQ(text("OM"), nullptr);
  EXPECT_EQ(text("IM"), nullptr);
  EXPECT_EQ(strokes(RecordKind::DrawLines, kCyan).size(), 1u);
}

TEST_F(Efs50Eadi, UnpoweredClearsOnly) {
  display_power = 0;
  draw_eadi();
  EXPECT_EQ(rec_.count(RecordKind::DrawString), 0);
  EXPECT_EQ(surface_->pixel(129, 114), 0u);
  display_power = 1;
  // NaN fails every ordered comparison, so a plain range check can let it through to the drawing
  // calls.
  pitch_angle = NAN;
  bank_angle = INFINITY;
  draw_eadi();
  EXPECT_TRUE(rec_.failures().empty()) << dump();
  EXPECT_TRUE(gp::write_png(surface_->context(), vyr::test::card_folder("efs50") + "/efs50_eadi.png"));
}

}  // namespace
}  // namespace vyr::test

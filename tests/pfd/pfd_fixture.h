// The A320 EADI and the B777 PFD drawn through the recorder: the drawing library started, the
// avionics powered, a desk simulation behind the readers, and helpers that find what was drawn
// and give back its design-unit position.
#pragma once
#include <limits>

#include "pfd/pfd_draw.h"
#include "pfd/pfd_state.h"
#include "tests/support/display_bench.h"

namespace vyr::test {

inline constexpr gp::ARGB kA320Cyan = 0xFF26C2FFu;

class PfdTest : public DisplayBench {
 protected:
  void SetUp() override {
    DisplayBench::SetUp();
    indicated_airspeed = 0.0;
    indicated_altitude = 0.0;
    radio_altitude = 5000.0;
    altimeter_setting_mb = 1020.0;
    altimeter_setting_inhg = 30.12;
    pitch_angle = bank_angle = 0.0;
    heading_magnetic = ground_track = heading_bug = 0.0;
    vertical_speed = airspeed_trend = mach_number = 0.0;
    ap_speed_bug = ap_altitude_bug = 0.0;
    fd_pitch_command = fd_bank_command = 0.0;
    fd_bank_bar = fd_pitch_bar = 0.0;
    ap_airspeed_hold = ap_mach_hold = ap_altitude_hold = ap_approach_hold = ap_nav1_hold = 0.0;
    ap_heading_hold = 0;
    lnav_engaged = vnav_engaged = 0;
  }

  // One call of the A320 entry on a surface of its design grid (so device = design units).
  void draw_a320(uint32_t mode = 1, int32_t w = 318, int32_t h = 310) {
    centre(149.0, 155.0, 318.0, 310.0, w, h);
    draw_with(draw_a320eadi_display, mode, w, h);
  }
  void draw_b777(uint32_t mode = 1, int32_t w = 260, int32_t h = 260) {
    centre(115.0, 130.0, 260.0, 260.0, w, h);
    draw_with(draw_b777pfd_display, mode, w, h);
  }

  // Device position of a record's first point, as design units relative to the centre.
  double rel_x(const gp::DrawRecord* r, size_t i = 0) const { return (r->device.at(i).X - cx_) / sx_; }
  double rel_y(const gp::DrawRecord* r, size_t i = 0) const { return (r->device.at(i).Y - cy_) / sy_; }

  // Texts (in drawing order) whose layout origin lies in a design-unit box about the centre.
  std::vector<std::string> texts_in(double x0, double x1, double y0, double y1) const {
    std::vector<std::string> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != gp::RecordKind::DrawString || r.device.empty()) continue;
      const double x = rel_x(&r), y = rel_y(&r);
      if (x >= x0 && x <= x1 && y >= y0 && y <= y1) out.push_back(r.text);
    }
    return out;
  }

  // Every flight input both displays read set to one value, the flight path vector on.
  void set_flight_inputs(double v) {
    indicated_airspeed = v;
    indicated_altitude = v;
    pitch_angle = v;
    bank_angle = v;
    heading_magnetic = v;
    ground_track = v;
    heading_bug = v;
    vertical_speed = v;
    ap_speed_bug = v;
    ap_altitude_bug = v;
    airspeed_trend = v;
    mach_number = v;
    radio_altitude = v;
    altimeter_setting_mb = v;
    altimeter_setting_inhg = v;
    fd_pitch_command = v;
    fd_bank_command = v;
    drift_angle = v;
    ground_speed = v;
    disp_fpv = 1;
    sim_.set_token_raw(792, 1);
  }
  // After a draw with absurd inputs (v): the bars stay finite, every text is short and holds no
  // "nan" or "inf", there are fewer than 200 texts, and the texts of the speed tape's label column
  // (x0..x1, within `reach` above and below the centre, or anywhere when the reach is infinite)
  // stay within `shown` of it.
  void expect_bounded_draw(double v, double x0, double x1, double reach, double shown) const {
    EXPECT_TRUE(std::isfinite(fd_bank_bar) && std::isfinite(fd_pitch_bar)) << v;
    int strings = 0;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != gp::RecordKind::DrawString) continue;
      ++strings;
      EXPECT_LE(r.text.size(), 12u) << v;
      EXPECT_EQ(r.text.find("nan"), std::string::npos) << v;
      EXPECT_EQ(r.text.find("inf"), std::string::npos) << v;
    }
    EXPECT_LT(strings, 200) << v;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != gp::RecordKind::DrawString || r.device.empty()) continue;
      const double x = rel_x(&r), y = rel_y(&r);
      if (x > x0 && x < x1 && (std::isinf(reach) || (y > -reach && y < reach))) {
        EXPECT_GT(y, -shown) << v << " " << r.text;
        EXPECT_LT(y, shown) << v << " " << r.text;
      }
    }
  }

  double cx_ = 0, cy_ = 0, sx_ = 1, sy_ = 1;

 private:
  // The design centre (x, y) of a grid_w x grid_h grid drawn at w x h pixels.
  void centre(double x, double y, double grid_w, double grid_h, int32_t w, int32_t h) {
    cx_ = x * w / grid_w;
    cy_ = y * h / grid_h;
    sx_ = w / grid_w;
    sy_ = h / grid_h;
  }
};

}  // namespace vyr::test

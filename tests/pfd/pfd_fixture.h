// The A320 EADI and the B777 PFD drawn through the recorder: the drawing library started, the
// avionics powered, a desk simulation behind the readers, and helpers that find what was drawn
// and give back its design-unit position.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "pfd/pfd_draw.h"
#include "pfd/pfd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kAmber = 0xFFE9B73Eu;
inline constexpr gp::ARGB kA320Cyan = 0xFF26C2FFu;
inline constexpr gp::ARGB kRed = 0xFFFF0000u;

class PfdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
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
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  // One call of the A320 entry on a surface of its design grid (so device = design units).
  void draw_a320(uint32_t mode = 1, int32_t w = 318, int32_t h = 310) {
    cx_ = 149.0 * w / 318.0;
    cy_ = 155.0 * h / 310.0;
    sx_ = w / 318.0;
    sy_ = h / 310.0;
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_a320eadi_display(&state_, surface_->hdc(), w, h, mode);
  }
  void draw_b777(uint32_t mode = 1, int32_t w = 260, int32_t h = 260) {
    cx_ = 115.0 * w / 260.0;
    cy_ = 130.0 * h / 260.0;
    sx_ = w / 260.0;
    sy_ = h / 260.0;
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_b777pfd_display(&state_, surface_->hdc(), w, h, mode);
  }

  // Device position of a record's first point, as design units relative to the centre.
  double rel_x(const gp::DrawRecord* r, size_t i = 0) const { return (r->device.at(i).X - cx_) / sx_; }
  double rel_y(const gp::DrawRecord* r, size_t i = 0) const { return (r->device.at(i).Y - cy_) / sy_; }

  std::vector<const gp::DrawRecord*> texts(const std::string& s) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == gp::RecordKind::DrawString && r.text == s) out.push_back(&r);
    return out;
  }
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  // Stroke records of a kind with a pen colour.
  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == kind && r.has_pen && r.pen.color == colour) out.push_back(&r);
    return out;
  }
  std::vector<const gp::DrawRecord*> fills(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == kind && r.has_brush && r.color == colour) out.push_back(&r);
    return out;
  }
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
  std::string dump() const { return rec_.dump(); }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
  double cx_ = 0, cy_ = 0, sx_ = 1, sy_ = 1;
};

}  // namespace vyr::test

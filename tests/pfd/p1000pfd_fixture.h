// The P1000 PFD drawn through the recorder onto a surface that keeps its picture between frames,
// as the image surface of a gauge would: the drawing library started, the avionics powered, a
// desk simulation behind the host readers, and the design grid's size (272 x 314) unless a test
// asks for another.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "guidance/tick_actions.h"
#include "host/desk_sim.h"
#include "pfd/p1000pfd.h"
#include "pfd/pfd_state.h"
#include "platform/gdiplus/gdiplus.h"
#include "tests/support/recorder_queries.h"

namespace vyr::test {

namespace gp = gdiplus;

class P1000Pfd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    display_refresh_tick = 0;
    active_wpt_index = 999;
  }
  void TearDown() override {
    surface_.reset();
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  // One frame; the surface is kept while its size stays.
  void draw(int32_t w = 272, int32_t h = 314) {
    if (!surface_ || surface_->width() != w || surface_->height() != h) {
      surface_ = std::make_unique<gp::PixelSurface>(w, h);
    }
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_p1000pfd_display(&state_, surface_->hdc(), w, h);
  }
  // The tick's previous samples equal to the values: nothing changed since the last frame.
  static void settle() {
    prev_ap_altitude_bug = ap_altitude_bug;
    prev_ap_speed_bug = ap_speed_bug;
    prev_ap_vs_bug = ap_vs_bug;
    prev_vertical_speed = vertical_speed;
    prev_indicated_altitude = indicated_altitude;
    prev_heading_bug = heading_bug;
    prev_altimeter_setting_mb = altimeter_setting_mb;
    prev_nav1_glideslope_deviation = nav1_glideslope_deviation;
    prev_desired_track = desired_track;
    prev_dist_to_active_wpt = dist_to_active_wpt;
  }

  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  const gp::DrawRecord* text_near(const std::string& s, double x, double y, double tol = 0.05) const {
    return text_near_in(rec_, s, x, y, tol);
  }
  std::vector<const gp::DrawRecord*> of(gp::RecordKind kind) const { return rec_.of_kind(kind); }
  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour) const {
    return strokes_of(rec_, kind, colour);
  }
  std::vector<const gp::DrawRecord*> fills(gp::RecordKind kind, gp::ARGB colour) const {
    return fills_of(rec_, kind, colour);
  }
  // A black erase rectangle at (x, y, w, h) of the design grid.
  bool erased(double x, double y, double w, double h) const {
    for (const gp::DrawRecord* r : fills(gp::RecordKind::FillRectangle, kP1000pfdBlack)) {
      if (r->args.size() >= 4 && r->args[0] == x && r->args[1] == y && r->args[2] == w && r->args[3] == h) return true;
    }
    return false;
  }
  std::string dump() const { return rec_.dump(); }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
};

}  // namespace vyr::test

// The EFS 50 EHSI drawn through the recorder on a surface of its design grid's size (device
// coordinates are design coordinates), with a desk simulation behind the host readers.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "frame/config.h"
#include "guidance/fms_state.h"
#include "guidance/vnav_plan.h"
#include "host/desk_sim.h"
#include "nd/efs50.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

inline constexpr gp::ARGB kEfsWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kEfsAmber = 0xFFE9B73Eu;
inline constexpr gp::ARGB kEfsGreen = 0xFF25C817u;
inline constexpr gp::ARGB kEfsCyan = 0xFF02A7EBu;
inline constexpr gp::ARGB kEfsMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kEfsRed = 0xFFFF0000u;
inline constexpr gp::ARGB kEfsYellow = 0xFFFFFF00u;

class Efs50 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
    heading_bug = 0.0;
    magnetic_variation = 0.0;
    efs50_mode = 1;
    efs50_nav_source = 1;
    efs50_range = 12.5;
    efs50_tcas_range = 5.0;
    efs50_bearing_pointer_1 = 0;
    efs50_bearing_pointer_2 = 0;
    active_wpt_index = 999;
    active_route_last = -1;
    nd_boundaries_on = 0;
    selected_runway = -999;
    airport_runway_count = 0;
    ehsi_static_hdg_pointer = 1;
    hold_list[1].active_leg = 0;
    dist_to_destination = 0.0;
    ground_speed = 0.0;
    wind_speed = 0.0;
    nav1_course_deviation = 0.0;
    nav1_obs = 0.0;
    nav1_dme_distance = 0.0;
    disp_prev_wpt = 0;
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 266, int32_t h = 230) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_efs50_display(&state_, surface_->hdc(), w, h, draw_mode);
  }
  void draw_tcas(uint32_t draw_mode = 1) {
    surface_ = std::make_unique<gp::PixelSurface>(266, 230);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_efs50tcas_display(&state_, surface_->hdc(), 266, 230, draw_mode);
  }

  // NAV1 received (signal, flags: 0x40 glideslope, 0x80 localizer).
  void nav1_received(bool on, int64_t flags = 0) {
    sim_.set_token(49, on ? 1.0 : 0.0);
    sim_.set_token_integer(46, flags);
  }

  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == kind && r.has_pen && r.pen.color == colour) out.push_back(&r);
    }
    return out;
  }
  std::vector<const gp::DrawRecord*> fills(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == kind && r.has_brush && r.color == colour) out.push_back(&r);
    }
    return out;
  }
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  int text_count(const std::string& s) const {
    int n = 0;
    for (const gp::DrawRecord& r : rec_.records) n += r.kind == gp::RecordKind::DrawString && r.text == s;
    return n;
  }
  std::string dump() const { return rec_.dump(); }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
};

inline void expect_at(const gp::DrawRecord* r, double x, double y, double tol = 0.01) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

}  // namespace vyr::test

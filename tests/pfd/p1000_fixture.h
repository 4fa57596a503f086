// The P1000 MFD drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size, so device
// coordinates are design coordinates.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gnsxls_mcu/gnsxls_mcu_state.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "pfd/p1000mfd.h"
#include "pfd/pfd_draw.h"
#include "pfd/pfd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

class P1000 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    display_refresh_tick = 0;
    heading_magnetic = 0.0;
    heading_true = 0.0;
    heading_bug = 0.0;
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  void draw(uint32_t mode = 1, int32_t w = 272, int32_t h = 314) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_p1000mfd_display(&state_, surface_->hdc(), w, h, mode);
  }

  std::vector<const gp::DrawRecord*> of(gp::RecordKind kind) const { return rec_.of_kind(kind); }
  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == kind && r.has_pen && r.pen.color == colour) out.push_back(&r);
    }
    return out;
  }
  int text_count(const std::string& s) const {
    int n = 0;
    for (const gp::DrawRecord& r : rec_.records) n += r.kind == gp::RecordKind::DrawString && r.text == s;
    return n;
  }
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
};

}  // namespace vyr::test

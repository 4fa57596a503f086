// A QV B737 ND drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (so device
// coordinates are design coordinates), with helpers to find what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/draw_frame.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/b737nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

class B737nd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  // Draws the display once into a fresh surface with a recorder; the records are kept in rec_.
  void draw(uint32_t draw_mode = 1, int32_t w = 244, int32_t h = 302) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_b737nd_display(&state_, surface_->hdc(), w, h, draw_mode);
  }

  // Records of one kind with the pen colour (and dash style when given).
  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour, int dash = -1) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != kind || !r.has_pen || r.pen.color != colour) continue;
      if (dash >= 0 && r.pen.dash != dash) continue;
      out.push_back(&r);
    }
    return out;
  }
  // The first text record, or null.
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

// The device position of a text's layout origin.
inline void expect_text_at(const gp::DrawRecord* r, double x, double y, double tol = 0.01) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

inline constexpr gp::ARGB kWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kCyan = 0xFF02A7EBu;
inline constexpr gp::ARGB kGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kYellow = 0xFFFFFF00u;

}  // namespace vyr::test

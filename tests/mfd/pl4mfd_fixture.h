// The PROLINE4 MFD drawn through the recorder on a surface of the gauge's real size (247 x 285,
// which is also its design grid, so device coordinates are design coordinates): the drawing
// library started, the avionics powered and a desk simulation behind the host services.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "mfd/pl4mfd.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

inline constexpr gp::ARGB kPlWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kPlCyan = 0xFF02A7EBu;
inline constexpr gp::ARGB kPlMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kPlGreen = 0xFF00FA00u;

class Pl4mfd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
    heading_bug = 0.0;
    ground_track = 0.0;
    wind_speed = 0.0;
    ground_speed = 0.0;
    true_airspeed = 0.0;
    active_wpt_index = 999;
    active_route_last = -1;
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 247, int32_t h = 285) {
    surface_ = std::make_unique<gp::PixelSurface>(w > 0 ? w : 1, h > 0 ? h : 1);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_pl4mfd_display(&state_, surface_->hdc(), w, h, draw_mode);
  }

  // Records of a kind drawn with a pen (or, for fills and texts, a brush) of the colour.
  std::vector<const gp::DrawRecord*> of(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != kind) continue;
      if ((r.has_pen && r.pen.color == colour) || (!r.has_pen && r.has_brush && r.color == colour)) out.push_back(&r);
    }
    return out;
  }
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  // The text drawn with its corner at (x, y), or null.
  const gp::DrawRecord* text_at(double x, double y, double tol = 0.05) const {
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && !r.device.empty() && std::fabs(r.device[0].X - x) <= tol &&
          std::fabs(r.device[0].Y - y) <= tol) {
        return &r;
      }
    }
    return nullptr;
  }
  // A line given in its own (world) frame with these end points, either way round.
  const gp::DrawRecord* world_line(gp::ARGB colour, double x1, double y1, double x2, double y2) const {
    for (const gp::DrawRecord* r : of(gp::RecordKind::DrawLine, colour)) {
      if (r->world.size() < 2) continue;
      const auto at = [](const gp::PointF& p, double x, double y) {
        return std::fabs(p.X - x) < 1e-3 && std::fabs(p.Y - y) < 1e-3;
      };
      if ((at(r->world[0], x1, y1) && at(r->world[1], x2, y2)) || (at(r->world[0], x2, y2) && at(r->world[1], x1, y1)))
        return r;
    }
    return nullptr;
  }
  std::string dump() const { return rec_.dump(); }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
};

inline void expect_at(const gp::DrawRecord* r, double x, double y, double tol = 0.05) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

// A leg of a hand-made route.
inline void set_leg(int32_t i, const char* ident, double lat, double lon, const char* ata = "") {
  active_route[i].ident = ident;
  active_route[i].lat = lat;
  active_route[i].lon = lon;
  active_route[i].ata = ata;
}

}  // namespace vyr::test

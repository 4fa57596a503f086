// A QV MD-11 ND drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (240 x 258),
// so device coordinates are design coordinates.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cdu/cdu_state.h"
#include "display/display_state.h"
#include "display/draw_frame.h"
#include "flightplan/route.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/md11nd.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

inline constexpr gp::ARGB kMdWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kMdBlue = 0xFF02A7EBu;
inline constexpr gp::ARGB kMdMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kMdGreen = 0xFF00FA00u;

// Tokens of the desk simulation the display reads.
inline constexpr uint32_t kNav1SignalToken = 49;
inline constexpr uint32_t kNav2SignalToken = 58;
inline constexpr uint32_t kAdfSignalToken = 20;
inline constexpr uint32_t kNav1FlagsToken = 46;
inline constexpr uint32_t kNav1IdentToken = 47;
inline constexpr uint32_t kNav2IdentToken = 56;
inline constexpr uint32_t kAdfIdentToken = 19;
inline constexpr uint32_t kNav1FrequencyToken = 24;

class Md11nd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
    heading_bug = 0.0;
    ground_track = 0.0;
    magnetic_variation = 0.0;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    md11nd_mode = 3;
    md11nd_range = 80.0;
    md11nd_vor1_pointer_on = 0;
    md11nd_adf1_pointer_on = 0;
    md11nd_vor2_pointer_on = 0;
    nd_tcas_on = 0;
    plan_center_leg = 0;
    route_state = 0;
    active_route_last = -1;
    active_wpt_index = 999;
    sim_.set_token_raw(kNav1SignalToken, 0.0);
    sim_.set_token_raw(kNav2SignalToken, 0.0);
    sim_.set_token_raw(kAdfSignalToken, 0.0);
    sim_.set_token_integer(kNav1FlagsToken, 0);
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 240, int32_t h = 258) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_md11nd_display(&state_, surface_->hdc(), w, h, draw_mode);
  }

  // Records of one kind drawn with a pen of the colour.
  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour, int dash = -1) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind != kind || !r.has_pen || r.pen.color != colour) continue;
      if (dash >= 0 && r.pen.dash != dash) continue;
      out.push_back(&r);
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
  // A line record whose device end points are near (x1, y1) and (x2, y2) in either order.
  const gp::DrawRecord* line_near(gp::ARGB colour, double x1, double y1, double x2, double y2,
                                  double tol = 0.6) const {
    for (const gp::DrawRecord* r : strokes(gp::RecordKind::DrawLine, colour)) {
      if (r->device.size() < 2) continue;
      const auto near = [&](const gp::PointF& p, double x, double y) {
        return std::fabs(p.X - x) <= tol && std::fabs(p.Y - y) <= tol;
      };
      if ((near(r->device[0], x1, y1) && near(r->device[1], x2, y2)) ||
          (near(r->device[0], x2, y2) && near(r->device[1], x1, y1))) {
        return r;
      }
    }
    return nullptr;
  }
  std::string dump() const { return rec_.dump(); }

  // A route leg at a position (degrees).
  static void set_leg(int i, const char* ident, double lat, double lon, double course = -1.0) {
    active_route[i] = RouteLeg{};
    active_route[i].ident = ident;
    active_route[i].lat = lat;
    active_route[i].lon = lon;
    active_route[i].course = course;
  }

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
};

inline void expect_text_at(const gp::DrawRecord* r, double x, double y, double tol = 0.01) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

}  // namespace vyr::test

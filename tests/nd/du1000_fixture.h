// A DU-1000 EHSI drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (318 x 310),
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
#include "flightplan/holds.h"
#include "flightplan/route.h"
#include "flightplan/route_airports.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "nd/du1000.h"
#include "nd/nd_draw.h"
#include "nd/nd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

class Du1000 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
    heading_bug = 0.0;
    ground_track = 0.0;
    nav1_obs = 0.0;
    wind_speed = 0.0;
    adf_signal = 0.0;
    du1000_mode = 0;
    du1000_range = 60.0;
    du1000_radius_px = 234;
    du1000_navaids_on = du1000_ndbs_on = du1000_airports_on = du1000_intersections_on = 0;
    nd_tcas_on = nd_boundaries_on = 0;
    active_wpt_index = 999;
    active_route_last = -1;
    selected_runway = -999;
    airport_runway_count = 0;
    plan_center_leg = 0;
    dep_runway_index = arr_runway_index = 0;
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  void draw(uint32_t draw_mode = 1, int32_t w = 318, int32_t h = 310) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_du1000_display(&state_, surface_->hdc(), w, h, draw_mode);
  }

  // A route leg at (lat, lon).
  static void leg(int32_t i, const char* ident, double lat, double lon, const char* type = "WPT") {
    active_route[i] = RouteLeg{};
    active_route[i].ident = ident;
    active_route[i].lat = lat;
    active_route[i].lon = lon;
    active_route[i].type = type;
    if (i > active_route_last) active_route_last = i;
  }

  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == kind && r.has_pen && r.pen.color == colour) out.push_back(&r);
    }
    return out;
  }
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  // The text s drawn with its top-left corner within tol of (x, y), or null.
  const gp::DrawRecord* text_near(const std::string& s, double x, double y, double tol = 0.05) const {
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == gp::RecordKind::DrawString && r.text == s && !r.device.empty() &&
          std::fabs(r.device[0].X - x) <= tol && std::fabs(r.device[0].Y - y) <= tol) {
        return &r;
      }
    }
    return nullptr;
  }
  int text_count(const std::string& s) const {
    int n = 0;
    for (const gp::DrawRecord& r : rec_.records) n += r.kind == gp::RecordKind::DrawString && r.text == s;
    return n;
  }
  int count(gp::RecordKind kind) const { return rec_.count(kind); }
  // A line (either direction) with its ends within tol of the given device points.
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

  host::DeskSim sim_;
  gp::ULONG_PTR token_ = 0;
  DisplayState state_;
  std::unique_ptr<gp::PixelSurface> surface_;
  gp::Recorder rec_;
};

inline constexpr gp::ARGB kDuWhite = 0xFFDEE6E9u;
inline constexpr gp::ARGB kDuGreen = 0xFF00FA00u;
inline constexpr gp::ARGB kDuBlue = 0xFF02A7EBu;
inline constexpr gp::ARGB kDuMagenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kDuAmber = 0xFFE3CF8Au;

inline void du_text_at(const gp::DrawRecord* r, double x, double y, double tol = 0.05) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

// Where the point (x, y) of a frame at (cx, cy) rotated by a degrees clockwise lands.
inline gp::PointF du_rotated(double cx, double cy, double a, double x, double y) {
  const double r = a * 3.14159265358979323846 / 180.0;
  return gp::PointF(static_cast<float>(cx + x * std::cos(r) - y * std::sin(r)),
                    static_cast<float>(cy + x * std::sin(r) + y * std::cos(r)));
}

}  // namespace vyr::test

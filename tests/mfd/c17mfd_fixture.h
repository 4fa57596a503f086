// A C-17 MFD drawn through the recorder: the drawing library started, the avionics powered, a
// desk simulation behind the host services, and a surface of the design grid's size (246 x 241)
// unless a test asks for another, so device coordinates are design coordinates.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "display/display_state.h"
#include "guidance/fms_state.h"
#include "host/desk_sim.h"
#include "tests/nd/md80_fixture.h"  // expect_text_at, rotated
#include "mfd/c17mfd_nav.h"
#include "mfd/mfd_draw.h"
#include "mfd/mfd_state.h"
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

inline constexpr gp::ARGB kC17White = 0xFFDEE6E9u;
inline constexpr gp::ARGB kC17Green = 0xFF00FA00u;
inline constexpr gp::ARGB kC17Magenta = 0xFFFF13D5u;
inline constexpr gp::ARGB kC17Cyan = 0xFF18C2E7u;

// Host variables of NAV1 and NAV2.
inline constexpr uint32_t kNav1SignalVar = 49;
inline constexpr uint32_t kNav1CodeVar = 46;
inline constexpr uint32_t kNav1IdentVar = 47;
inline constexpr uint32_t kNav2SignalVar = 58;

class C17mfd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
    heading_bug = 0.0;
    ground_track = 0.0;
    ground_speed = 0.0;
    nav1_obs = 0.0;
    nav1_course_deviation = 0.0;
    nav1_glideslope_deviation = 0.0;
    nav1_relative_bearing = 0.0;
    nav2_relative_bearing = 0.0;
    nav1_dme_distance = 0.0;
    adf_signal = 0.0;
    aircraft_lat = 0.0;
    aircraft_lon = 0.0;
    c17mfd_range = 80.0;
  }
  void TearDown() override {
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  // NAV1 received (signal 1), with the station code bits (0x40 glideslope, 0x80 localizer).
  void nav1(bool received, uint32_t code = 0) {
    sim_.set_token_raw(kNav1SignalVar, received ? 1.0 : 0.0);
    sim_.set_token_integer(kNav1CodeVar, code);
  }

  // Draws MFD `mfd` on a fresh surface.
  void draw(uint32_t mfd = 1, int32_t w = 246, int32_t h = 241) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    draw_c17mfd_display(&state_, surface_->hdc(), w, h, mfd);
  }
  // Draws MFD 1 showing a format.
  void draw_format(uint32_t format, int32_t w = 246, int32_t h = 241) {
    c17mfd1_format = format;
    draw(1, w, h);
  }

  std::vector<const gp::DrawRecord*> strokes(gp::RecordKind kind, gp::ARGB colour) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records) {
      if (r.kind == kind && r.has_pen && r.pen.color == colour) out.push_back(&r);
    }
    return out;
  }
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  int count(gp::RecordKind kind) const { return rec_.count(kind); }
  // A line or polyline of that colour through (x1, y1) and (x2, y2), either way round, in device
  // coordinates.
  const gp::DrawRecord* line_near(gp::ARGB colour, double x1, double y1, double x2, double y2,
                                  double tol = 0.6) const {
    const auto near = [&](const gp::PointF& p, double x, double y) {
      return std::fabs(p.X - x) <= tol && std::fabs(p.Y - y) <= tol;
    };
    for (const gp::DrawRecord& r : rec_.records) {
      if (!r.has_pen || r.pen.color != colour) continue;
      if (r.kind != gp::RecordKind::DrawLine && r.kind != gp::RecordKind::DrawLines) continue;
      for (size_t i = 0; i + 1 < r.device.size(); ++i) {
        if ((near(r.device[i], x1, y1) && near(r.device[i + 1], x2, y2)) ||
            (near(r.device[i], x2, y2) && near(r.device[i + 1], x1, y1))) {
          return &r;
        }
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

}  // namespace vyr::test

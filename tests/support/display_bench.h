// The bench every display test draws on: the drawing library started, a desk simulation behind
// the host services, the avionics powered, a fresh recording surface of a given size per draw, and
// the queries that find what was drawn. Each display's fixture adds its own state and draw call.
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
#include "platform/gdiplus/gdiplus.h"

namespace vyr::test {

namespace gp = gdiplus;

// A draw entry of a display: state, device context, pixel size, draw mode (or MFD number).
using DrawEntry = void (*)(DisplayState*, gp::HDC, int32_t, int32_t, uint32_t);

class DisplayBench : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(gp::GdiplusStartup(&token_, nullptr, nullptr), gp::Ok);
    sim_.install();
    display_power = 1;
    heading_magnetic = 0.0;
    heading_true = 0.0;
  }
  void TearDown() override {
    layer_g_.reset();
    sim_.uninstall();
    gp::GdiplusShutdown(token_);
  }

  // Draws once into a fresh w x h surface with a recorder; the records are kept in rec_.
  void draw_with(DrawEntry entry, uint32_t mode, int32_t w, int32_t h) {
    surface_ = std::make_unique<gp::PixelSurface>(w, h);
    rec_.clear();
    surface_->set_recorder(&rec_);
    entry(&state_, surface_->hdc(), w, h, mode);
  }

  // A graphics object of its own on a w x h recording context without pixels, for layers drawn
  // outside a draw entry; the state carries the same size.
  gp::Graphics* layer_graphics(int32_t w, int32_t h) {
    layer_g_.reset();
    rec_.clear();
    layer_dc_ = gp::DeviceContext{};
    layer_dc_.width = w;
    layer_dc_.height = h;
    layer_dc_.stride = 4 * w;
    layer_dc_.recorder = &rec_;
    state_.pixel_width = w;
    state_.pixel_height = h;
    layer_g_ = std::make_unique<gp::Graphics>(&layer_dc_);
    return layer_g_.get();
  }
  gp::Graphics* layer_graphics() { return layer_g_.get(); }

  std::vector<const gp::DrawRecord*> of(gp::RecordKind kind) const { return rec_.of_kind(kind); }
  // Records of one kind drawn with a pen of the colour (and the dash style when given).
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
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == kind && r.has_brush && r.color == colour) out.push_back(&r);
    return out;
  }
  // The first text record, or null; every text record of the text; how many there are.
  const gp::DrawRecord* text(const std::string& s) const { return rec_.find_text(s); }
  std::vector<const gp::DrawRecord*> texts(const std::string& s) const {
    std::vector<const gp::DrawRecord*> out;
    for (const gp::DrawRecord& r : rec_.records)
      if (r.kind == gp::RecordKind::DrawString && r.text == s) out.push_back(&r);
    return out;
  }
  int text_count(const std::string& s) const { return static_cast<int>(texts(s).size()); }
  int string_count() const { return rec_.count(gp::RecordKind::DrawString); }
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

  // A leg of the active route at a position (degrees).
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

 private:
  gp::DeviceContext layer_dc_;
  std::unique_ptr<gp::Graphics> layer_g_;
};

// The device position of a text's layout origin (or of a record's first point).
inline void expect_text_at(const gp::DrawRecord* r, double x, double y, double tol = 0.01) {
  ASSERT_NE(r, nullptr);
  ASSERT_FALSE(r->device.empty());
  EXPECT_NEAR(r->device[0].X, x, tol) << r->text;
  EXPECT_NEAR(r->device[0].Y, y, tol) << r->text;
}

}  // namespace vyr::test
